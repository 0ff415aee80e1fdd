// The adapter's track bar on the headless screen: the slider's ruler and thumb follow the
// control's channel and thumb rectangles, the thumb shows pressed only from a press on it, the
// tick marks follow the tick style, and the bar is native again once the adapter goes.

#include "BarFixture.h"

#include "platform/comctl/TrackBar.h"
#include "platform/comctrls/TrackBar.h"

namespace zp::test {
namespace {

class TrackBarSubclassTest : public BarFixture {
protected:
    TTrackBar* MakeBar(TTrackBarOrientation orientation = trHorizontal, TTickMark marks = tmBottomRight,
        TTickStyle ticks = tsAuto)
    {
        auto* bar = Make<TTrackBar>(orientation == trHorizontal ? TRect::FromSize(20, 20, 200, 44)
                                                                : TRect::FromSize(20, 20, 44, 200));
        bar->SetOrientation(orientation);
        bar->SetTickMarks(marks);
        bar->SetTickStyle(ticks);
        ProcessMessages();
        return bar;
    }
    TzpaMantler* Adapt(const char* skin = "obsidian")
    {
        return MakeListAdapter(TzpaList::TrackBar, "ttrackbar", Skin(skin));
    }
    TButton* other = nullptr;
    static TRect Rect(TTrackBar* bar, UINT msg)
    {
        TRect r;
        SendMessage(bar->Handle(), msg, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    static TPoint Middle(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
    static TRect Thumb(TTrackBar* bar) { return Rect(bar, TBM_GETTHUMBRECT); }
    static TRect Channel(TTrackBar* bar) { return Rect(bar, TBM_GETCHANNELRECT); }
    // Where the thumb image of size s lands on a horizontal bar: centred on the thumb along the
    // bar and on the ruler across it.
    TPoint ThumbAt(TTrackBar* bar, TSize s)
    {
        const auto& slider = Desc<TzpDataSkinSlider>("slider");
        const TRect T = Thumb(bar), K = Channel(bar);
        const int rulerTop = K.top + K.Height() / 2 - slider.hrulerrect.Height() / 2;
        return {T.left + T.Width() / 2 - s.cx / 2, rulerTop + slider.hrulerrect.Height() / 2 - s.cy / 2};
    }
    // Every pixel of the picture's piece src that is not the key shows at at, read through map.
    template<class Map>
    int Mismatches(
        const Bitmap& shown, TPoint at, const Bitmap& picture, const TRect& src, TColor key, Map map)
    {
        int n = 0;
        for (int y = 0; y < src.Height(); ++y)
            for (int x = 0; x < src.Width(); ++x) {
                const TColor p = picture.GetPixel(src.left + x, src.top + y);
                const TPoint q = map(x, y);
                if (p != key && shown.GetPixel(at.x + q.x, at.y + q.y) != p)
                    ++n;
            }
        return n;
    }
    int ThumbMismatches(TTrackBar* bar, bool pressed, bool flipped = false)
    {
        const auto& slider = Desc<TzpDataSkinSlider>("slider");
        const TRect& H = slider.hthumbrect;
        const int half = H.Width() / 2;
        const TRect src = pressed ? TRect {H.left + half, H.top, H.right, H.bottom}
                                  : TRect {H.left, H.top, H.left + half, H.bottom};
        const Bitmap& picture = Picture(slider);
        const TColor key = picture.GetPixel(H.left, H.bottom - 1);
        return Mismatches(
            Shot(bar), ThumbAt(bar, {src.Width(), src.Height()}), picture, src, key, [&](int x, int y) {
                return TPoint {x, flipped ? src.Height() - 1 - y : y};
            });
    }
};

TEST_F(TrackBarSubclassTest, TheThumbFollowsThePositionAndShowsPressedFromAPressOnIt)
{
    for (const char* skin : {"obsidian", "glacier", "classic"}) {
        SCOPED_TRACE(skin);
        TTrackBar* bar = MakeBar();
        TzpaMantler* a = Adapt(skin);
        EXPECT_EQ(ThumbMismatches(bar, false), 0) << "at the start";
        const TRect before = Thumb(bar);
        bar->SetPosition(7);
        ProcessMessages();
        ASSERT_GT(Thumb(bar).left, before.left);
        EXPECT_EQ(ThumbMismatches(bar, false), 0) << "moved with the position";

        const TPoint onThumb = bar->ClientToScreen(Middle(Thumb(bar)));
        screen.Press(onThumb);
        EXPECT_EQ(ThumbMismatches(bar, true), 0) << "pressed";
        screen.Release(onThumb);
        EXPECT_EQ(ThumbMismatches(bar, false), 0) << "released";

        // A press beside the thumb pages towards it, the thumb never showing pressed.
        const TPoint beside = bar->ClientToScreen({Channel(bar).left + 2, Middle(Channel(bar)).y});
        screen.Press(beside);
        EXPECT_LT(bar->Position(), 7);
        EXPECT_EQ(ThumbMismatches(bar, false), 0) << "pressed beside";
        screen.Release(beside);
        delete a;
        delete bar;
    }
}

TEST_F(TrackBarSubclassTest, TheThumbImageByTickSide)
{
    {
        SCOPED_TRACE("ticks on top: the slider's thumb upside down");
        TTrackBar* bar = MakeBar(trHorizontal, tmTopLeft);
        TzpaMantler* a = Adapt();
        EXPECT_EQ(ThumbMismatches(bar, false, true), 0);
        delete a;
        delete bar;
    }
    {
        SCOPED_TRACE("ticks on both sides: the track description's button");
        TTrackBar* bar = MakeBar(trHorizontal, tmBoth);
        TzpaMantler* a = Adapt();
        const auto& track = Desc<TzpDataSkinTrackBarControl>("htrackbar");
        const auto check = [&](const TRect& src) {
            return Mismatches(Shot(bar), ThumbAt(bar, {src.Width(), src.Height()}), Picture(track), src,
                clNone, [](int x, int y) {
                    return TPoint {x, y};
                });
        };
        EXPECT_EQ(check(track.buttonrect), 0);
        const TPoint onThumb = bar->ClientToScreen(Middle(Thumb(bar)));
        screen.Press(onThumb);
        EXPECT_EQ(check(track.activebuttonrect), 0) << "pressed";
        screen.Release(onThumb);
        delete a;
        delete bar;
    }
}

// The end marks are 4 pixels long, those between 3, all in the slider's points colour; a bar with
// only its two end ticks shows just the end marks.
TEST_F(TrackBarSubclassTest, TickMarksFollowTheTickStyle)
{
    struct Case {
        TTickStyle style;
        bool inner;
    };
    for (const Case& c : {Case {tsAuto, true}, Case {tsManual, false}, Case {tsNone, false}}) {
        SCOPED_TRACE(int(c.style));
        TTrackBar* bar = MakeBar(trHorizontal, tmBottomRight, c.style);
        bar->SetPosition(3); // the thumb clear of the marks looked at
        TzpaMantler* a = Adapt();
        const TColor points = ColorToRGB(Desc<TzpDataSkinSlider>("slider").pointscolor);
        const Bitmap shown = Shot(bar);
        const TRect K = Channel(bar), T = Thumb(bar);
        const int p0 = K.left + T.Width() / 2, p1 = K.right - T.Width() / 2;
        const auto markLength = [&](int x) {
            int n = 0;
            for (int y = K.bottom + 3; y < K.bottom + 8; ++y)
                n += shown.GetPixel(x, y) == points;
            return n;
        };
        const bool ticks = c.style != tsNone;
        EXPECT_EQ(markLength(p0), ticks ? 4 : 0);
        EXPECT_EQ(markLength(p1), ticks ? 4 : 0);
        // Range 0..10 with a tick at every position: the fifth inner mark is at the middle.
        const int middle = p0 + (p1 - p0) / 2;
        EXPECT_EQ(markLength(middle), c.inner ? 3 : 0);
        EXPECT_EQ(markLength(middle + 3), 0) << "between marks";
        delete a;
        delete bar;
    }
}

// Without a thumb a press changes nothing in the look; the focused bar shows the dotted frame.
TEST_F(TrackBarSubclassTest, NoThumbAndTheFocusFrame)
{
    TTrackBar* bar = MakeBar();
    TzpaMantler* a = Adapt();
    const TRect all {0, 0, bar->Width(), bar->Height()};
    const TColor text = ColorToRGB(skinData->SkinColors().cbtntext);
    other = Make<TButton>(TRect::FromSize(300, 20, 60, 24));
    other->SetFocus();
    ProcessMessages();
    EXPECT_NE(Shot(bar).GetPixel(0, 0), text);
    bar->SetFocus();
    EXPECT_EQ(Shot(bar).GetPixel(0, 0), text) << "focused";

    // The press focuses the bar: it has the focus already, so that only the press could show.
    SetWindowLong(bar->Handle(), GWL_STYLE, GetWindowLong(bar->Handle(), GWL_STYLE) | TBS_NOTHUMB);
    bar->Invalidate();
    const Bitmap before = Shot(bar);
    const TPoint onThumb = bar->ClientToScreen(Middle(Thumb(bar)));
    screen.Press(onThumb);
    auto* s = dynamic_cast<TzpaTrackBarSubclass*>(SubclassOf(a, bar));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->ThumbPressed());
    EXPECT_TRUE(Same(Shot(bar), before, all));
    screen.Release(onThumb);
}

TEST_F(TrackBarSubclassTest, AVerticalBarUsesTheVerticalParts)
{
    TTrackBar* bar = MakeBar(trVertical);
    TzpaMantler* a = Adapt("obsidian");
    const auto& slider = Desc<TzpDataSkinSlider>("slider");
    const TRect& V = slider.vthumbrect;
    const TRect src {V.left, V.top, V.left + V.Width() / 2, V.bottom};
    const Bitmap& picture = Picture(slider);
    const TColor key = picture.GetPixel(slider.hthumbrect.left, slider.hthumbrect.bottom - 1);
    const auto mismatches = [&] {
        TRect K = Channel(bar);
        K = {K.top, K.left, K.bottom, K.right}; // reported turned
        const TRect T = Thumb(bar);
        const int rulerLeft = K.left + K.Width() / 2 - slider.vrulerrect.Width() / 2;
        const TPoint at {rulerLeft + slider.vrulerrect.Width() / 2 - src.Width() / 2,
            T.top + T.Height() / 2 - src.Height() / 2};
        return Mismatches(Shot(bar), at, picture, src, key, [](int x, int y) { return TPoint {x, y}; });
    };
    EXPECT_EQ(mismatches(), 0);
    bar->SetPosition(10);
    ProcessMessages();
    EXPECT_EQ(mismatches(), 0) << "at the far end";
    delete a;
}

TEST_F(TrackBarSubclassTest, WithoutTheAdapterTheBarIsNativeAndWorks)
{
    TTrackBar* bar = MakeBar();
    const TRect all {0, 0, bar->Width(), bar->Height()};
    const Bitmap native = Shot(bar);
    TzpaMantler* a = Adapt();
    EXPECT_FALSE(Same(Shot(bar), native, all));
    const Bitmap obsidian = Shot(bar);
    Skin("glacier");
    bar->Invalidate();
    EXPECT_FALSE(Same(Shot(bar), obsidian, all)) << "the new skin shows";
    EXPECT_EQ(ThumbMismatches(bar, false), 0);
    delete a;
    PumpFor(50);
    EXPECT_TRUE(Same(Shot(bar), native, all)) << "native again";
    bar->SetFocus();
    screen.KeyPress(VK_END);
    EXPECT_EQ(bar->Position(), bar->Max()) << "the keyboard still moves it";
}

} // namespace
} // namespace zp::test
