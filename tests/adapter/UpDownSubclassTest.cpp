// The adapter's up-down control on the headless screen: each half is the skin's "resizebutton"
// in its state with an arrow pointing its way, the halves split by orientation, the middle row of
// an odd height answers neither, and the control is native again once the adapter goes.

#include "BarFixture.h"

#include "platform/comctrls/UpDown.h"

namespace zp::test {
namespace {

class UpDownSubclassTest : public BarFixture {
protected:
    TUpDown* MakeUpDown(TUDOrientation orientation)
    {
        auto* u = Make<TUpDown>(
            orientation == udVertical ? TRect::FromSize(20, 20, 20, 21) : TRect::FromSize(20, 20, 41, 18));
        u->SetOrientation(orientation);
        ProcessMessages();
        return u;
    }
    TzpaUpDownSubclass* Adapt(TUpDown* u, const char* skin = "obsidian")
    {
        adapter = MakeListAdapter(TzpaList::UpDown, "tupdown", Skin(skin));
        Shot(u);
        return dynamic_cast<TzpaUpDownSubclass*>(SubclassOf(adapter, u));
    }
    // Inside the half's corners the state rectangle S shows 1:1 (two pixels in, clear of where
    // the corners of a half smaller than the picture overlap).
    bool ShowsState(const Bitmap& shown, const TRect& E, const TRect& S)
    {
        const Bitmap& picture = Picture(Desc<TzpDataSkinButtonControl>("resizebutton"));
        return shown.GetPixel(E.left + 2, E.top + 2) == picture.GetPixel(S.left + 2, S.top + 2)
            && shown.GetPixel(E.right - 3, E.bottom - 3) == picture.GetPixel(S.right - 3, S.bottom - 3);
    }
    // The sample skin tells the states apart at those pixels.
    void ExpectStatesDiffer()
    {
        const auto& d = Desc<TzpDataSkinButtonControl>("resizebutton");
        const Bitmap& picture = Picture(d);
        const auto at = [&](const TRect& S) { return picture.GetPixel(S.left + 2, S.top + 2); };
        ASSERT_NE(at(d.skinrect), at(d.activeskinrect));
        ASSERT_NE(at(d.skinrect), at(d.downskinrect));
        ASSERT_NE(at(d.activeskinrect), at(d.downskinrect));
    }
    // The rows (or columns) of E with pixels of color, counted along the arrow's axis: the tip of
    // the arrow is the shortest line.
    std::vector<int> ArrowLines(const Bitmap& shown, const TRect& E, TColor color, bool rows)
    {
        std::vector<int> lines;
        const TColor c = ColorToRGB(color);
        const int outer = rows ? E.Height() : E.Width(), inner = rows ? E.Width() : E.Height();
        for (int i = 0; i < outer; ++i) {
            int n = 0;
            for (int j = 0; j < inner; ++j)
                n += (rows ? shown.GetPixel(E.left + j, E.top + i) : shown.GetPixel(E.left + i, E.top + j))
                    == c;
            if (n > 0)
                lines.push_back(n);
        }
        return lines;
    }
    TzpaMantler* adapter = nullptr;
};

TEST_F(UpDownSubclassTest, HalvesAndArrowsByOrientation)
{
    struct Case {
        TUDOrientation orientation;
        TRect first, second;
    };
    // 21 rows paint as 10 and 11; 41 columns as 20 and 21.
    const Case cases[] = {
        {udVertical, {0, 0, 20, 10}, {0, 10, 20, 21}},
        {udHorizontal, {0, 0, 20, 18}, {20, 0, 41, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation == udVertical ? "vertical" : "horizontal");
        TUpDown* u = MakeUpDown(c.orientation);
        TzpaUpDownSubclass* s = Adapt(u);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->FirstHalf(), c.first);
        EXPECT_EQ(s->SecondHalf(), c.second);
        const auto& d = Desc<TzpDataSkinButtonControl>("resizebutton");
        const Bitmap shown = Shot(u);
        EXPECT_TRUE(ShowsState(shown, c.first, d.skinrect));
        EXPECT_TRUE(ShowsState(shown, c.second, d.skinrect));
        // Up and left arrows widen away from their tip, down and right towards their end.
        const bool rows = c.orientation == udVertical;
        const std::vector<int> first = ArrowLines(shown, c.first, d.fontcolor, rows);
        const std::vector<int> second = ArrowLines(shown, c.second, d.fontcolor, rows);
        ASSERT_GE(first.size(), 2u);
        ASSERT_GE(second.size(), 2u);
        EXPECT_LT(first.front(), first.back()) << "first half points up or left";
        EXPECT_GT(second.front(), second.back()) << "second half points down or right";
        delete adapter;
        delete u;
    }
}

// A vertical control 21 rows high: the first 10 rows hit the first half, the last 10 the second,
// and the row between answers neither.
TEST_F(UpDownSubclassTest, PressesAndTheHotHalf)
{
    TUpDown* u = MakeUpDown(udVertical);
    TzpaUpDownSubclass* s = Adapt(u);
    ASSERT_NE(s, nullptr);
    ExpectStatesDiffer();
    const auto& d = Desc<TzpDataSkinButtonControl>("resizebutton");
    struct Case {
        int row;
        bool first, second;
    };
    for (const Case& c : {Case {0, true, false}, Case {9, true, false}, Case {10, false, false},
             Case {11, false, true}, Case {20, false, true}}) {
        SCOPED_TRACE(c.row);
        const TPoint p = u->ClientToScreen({10, c.row});
        screen.MoveTo(p);
        PumpFor(50);
        screen.Press(p);
        EXPECT_EQ(s->FirstPressed(), c.first);
        EXPECT_EQ(s->SecondPressed(), c.second);
        const Bitmap shown = Shot(u);
        EXPECT_EQ(ShowsState(shown, s->FirstHalf(), d.downskinrect), c.first);
        EXPECT_EQ(ShowsState(shown, s->SecondHalf(), d.downskinrect), c.second);
        screen.Release(p);
        EXPECT_FALSE(s->FirstPressed() || s->SecondPressed());
        // The half under the pointer is hot while the pointer stays in the control.
        const Bitmap hot = Shot(u);
        EXPECT_EQ(ShowsState(hot, s->FirstHalf(), d.activeskinrect), c.first);
        EXPECT_EQ(ShowsState(hot, s->SecondHalf(), d.activeskinrect), c.second);
    }
    screen.MoveTo({5, 5});
    PumpFor(100);
    const Bitmap away = Shot(u);
    EXPECT_TRUE(ShowsState(away, s->SecondHalf(), d.skinrect)) << "the pointer left: nothing is hot";
}

// Across a horizontal control 41 columns wide the middle column answers neither half.
TEST_F(UpDownSubclassTest, HorizontalPressesByColumn)
{
    TUpDown* u = MakeUpDown(udHorizontal);
    TzpaUpDownSubclass* s = Adapt(u);
    ASSERT_NE(s, nullptr);
    struct Case {
        int column;
        bool first, second;
    };
    for (const Case& c : {Case {19, true, false}, Case {20, false, false}, Case {21, false, true}}) {
        SCOPED_TRACE(c.column);
        const TPoint p = u->ClientToScreen({c.column, 9});
        screen.Press(p);
        EXPECT_EQ(s->FirstPressed(), c.first);
        EXPECT_EQ(s->SecondPressed(), c.second);
        screen.Release(p);
    }
}

TEST_F(UpDownSubclassTest, ASkinSwitchAndTheAdapterGoingAway)
{
    TUpDown* u = MakeUpDown(udVertical);
    const TRect all {0, 0, u->Width(), u->Height()};
    const Bitmap native = Shot(u);
    Adapt(u);
    const Bitmap obsidian = Shot(u);
    EXPECT_FALSE(Same(obsidian, native, all));
    Skin("glacier");
    u->Invalidate();
    const Bitmap glacier = Shot(u);
    EXPECT_FALSE(Same(glacier, obsidian, all));
    EXPECT_TRUE(ShowsState(glacier, {0, 0, 20, 10}, Desc<TzpDataSkinButtonControl>("resizebutton").skinrect));
    delete adapter;
    PumpFor(50);
    EXPECT_TRUE(Same(Shot(u), native, all)) << "native again";
    screen.Click(u->ClientToScreen({10, 3}));
    EXPECT_EQ(u->Position(), 1) << "the upper arrow still steps up";
}

} // namespace
} // namespace zp::test
