// The adapter's progress bar on the headless screen: the well and the fill come from the skin's
// gauge, the fill covers the position's share of the progress area (from the bottom for a
// vertical bar), and the bar is native again once the adapter goes.

#include "BarFixture.h"

#include "platform/comctrls/ProgressBar.h"

namespace zp::test {
namespace {

class ProgressBarSubclassTest : public BarFixture {
protected:
    // A bar whose progress area is 100 pixels long, so that a position is a pixel count (the
    // window has a one-pixel edge around its client area).
    TProgressBar* MakeBar(bool vertical = false)
    {
        auto* bar = Make<TProgressBar>(
            vertical ? TRect::FromSize(20, 20, 18, 106) : TRect::FromSize(20, 20, 106, 18));
        if (vertical)
            bar->SetOrientation(pbVertical);
        ProcessMessages();
        return bar;
    }
    TProgressBar* Position(TProgressBar* bar, int position)
    {
        bar->SetPosition(position);
        ProcessMessages();
        return bar;
    }
    // The progress area of the gauge grown to the bar.
    TRect Area(const TzpDataSkinGaugeControl& d, TProgressBar* bar)
    {
        TRect A = d.progressarea;
        A.right += bar->ClientWidth() - d.skinrect.Width();
        A.bottom += bar->ClientHeight() - d.skinrect.Height();
        return A;
    }
    // The fill's corners are the progress picture's corners (its far end only where the picture
    // is stretched, or tiled a whole number of times).
    void ExpectFillCorners(
        const Bitmap& shown, const TzpDataSkinGaugeControl& d, const TRect& F, bool farEnd = true)
    {
        const Bitmap& picture = Picture(d);
        const TRect& R = d.progressrect;
        EXPECT_EQ(shown.GetPixel(F.left, F.top), picture.GetPixel(R.left, R.top)) << "top left";
        if (farEnd) {
            EXPECT_EQ(shown.GetPixel(F.right - 1, F.bottom - 1), picture.GetPixel(R.right - 1, R.bottom - 1))
                << "bottom right";
        }
    }
};

TEST_F(ProgressBarSubclassTest, TheFillCoversThePositionsShareOfTheArea)
{
    for (const char* name : {"obsidian", "glacier", "classic"}) {
        SCOPED_TRACE(name);
        TProgressBar* bar = MakeBar();
        const Bitmap native = Shot(bar);
        TzpaMantler* a = MakeListAdapter(TzpaList::ProgressBar, "tprogressbar", Skin(name));
        const auto& d = Desc<TzpDataSkinGaugeControl>("gauge");
        const TRect A = Area(d, bar);
        ASSERT_EQ(A.Width(), 100);
        const TRect all {0, 0, bar->ClientWidth(), bar->ClientHeight()};

        const Bitmap empty = Shot(bar);
        EXPECT_FALSE(Same(empty, native, all)) << "skinned";
        // The well's ends are the gauge's own ends.
        EXPECT_EQ(empty.GetPixel(0, 0), Picture(d).GetPixel(d.skinrect.left, d.skinrect.top));
        EXPECT_EQ(empty.GetPixel(bar->ClientWidth() - 1, bar->ClientHeight() - 1),
            Picture(d).GetPixel(d.skinrect.right - 1, d.skinrect.bottom - 1));
        // The window's edge takes the skin's button face.
        const TPoint outer = bar->ClientToScreen({-1, -1});
        EXPECT_EQ(screen.Capture().GetPixel(outer.x, outer.y), ColorToRGB(skinData->SkinColors().cbtnface));

        const Bitmap full = Shot(Position(bar, 100));
        ExpectFillCorners(full, d, A);
        EXPECT_TRUE(Same(full, empty, {0, 0, A.left, bar->ClientHeight()})) << "outside the area";
        EXPECT_TRUE(Same(full, empty, {A.right, 0, bar->ClientWidth(), bar->ClientHeight()}))
            << "outside the area";

        const Bitmap part = Shot(Position(bar, 37));
        ExpectFillCorners(part, d, {A.left, A.top, A.left + 37, A.bottom}, d.progressstretch);
        EXPECT_FALSE(Same(part, empty, {A.left, A.top, A.left + 37, A.bottom})) << "the fill";
        EXPECT_TRUE(Same(part, empty, {A.left + 37, 0, bar->ClientWidth(), bar->ClientHeight()}))
            << "beyond the fill";

        EXPECT_TRUE(Same(Shot(Position(bar, 0)), empty, all)) << "at the low limit nothing is filled";
        delete a;
        delete bar;
    }
}

TEST_F(ProgressBarSubclassTest, AVerticalBarFillsFromTheBottom)
{
    TProgressBar* bar = MakeBar(true);
    Skin("obsidian");
    TzpaMantler* a = MakeListAdapter(TzpaList::ProgressBar, "tprogressbar", skinData);
    const auto& d = Desc<TzpDataSkinGaugeControl>("vgauge");
    const TRect A = Area(d, bar);
    ASSERT_EQ(A.Height(), 100);
    const Bitmap empty = Shot(bar);
    const Bitmap shown = Shot(Position(bar, 40));
    const TRect F {A.left, A.bottom - 40, A.right, A.bottom};
    ExpectFillCorners(shown, d, F);
    EXPECT_TRUE(Same(shown, empty, {0, 0, bar->ClientWidth(), F.top})) << "above the fill";
    EXPECT_FALSE(Same(shown, empty, {A.left, F.top, A.right, F.top + 1})) << "the fill's top row";

    // A vertical bar does not take the horizontal description.
    skinData->SkinControl("vgauge")->SectionName = "nogauge";
    bar->Invalidate();
    EXPECT_FALSE(Same(Shot(bar), shown, {0, 0, bar->ClientWidth(), bar->ClientHeight()}));
    delete a;
}

// Without stretching, a fill no longer than its two fixed ends is cut at thirds of its length,
// and one of 2 pixels or less is not drawn.
TEST_F(ProgressBarSubclassTest, AShortFillWithoutStretching)
{
    TProgressBar* bar = MakeBar();
    Skin("obsidian");
    auto& d = Desc<TzpDataSkinGaugeControl>("gauge");
    d.progressstretch = false;
    d.beginoffset = d.endoffset = 3;
    MakeListAdapter(TzpaList::ProgressBar, "tprogressbar", skinData);
    const TRect A = Area(d, bar);
    const Bitmap empty = Shot(bar);
    struct Case {
        int length;
        bool drawn;
    };
    for (const Case& c :
        {Case {1, false}, Case {2, false}, Case {3, true}, Case {6, true}, Case {40, true}}) {
        SCOPED_TRACE(c.length);
        const Bitmap shown = Shot(Position(bar, c.length));
        EXPECT_EQ(!Same(shown, empty, A), c.drawn);
        EXPECT_TRUE(Same(shown, empty, {A.left + c.length, 0, bar->ClientWidth(), bar->ClientHeight()}));
        if (c.drawn) {
            EXPECT_EQ(
                shown.GetPixel(A.left, A.top), Picture(d).GetPixel(d.progressrect.left, d.progressrect.top));
        }
    }
}

TEST_F(ProgressBarSubclassTest, ASkinSwitchAndTheAdapterGoingAway)
{
    TProgressBar* bar = Position(MakeBar(), 50);
    const TRect all {0, 0, bar->ClientWidth(), bar->ClientHeight()};
    const Bitmap native = Shot(bar);
    TzpaMantler* a = MakeListAdapter(TzpaList::ProgressBar, "tprogressbar", Skin("obsidian"));
    const Bitmap obsidian = Shot(bar);
    Skin("classic");
    a->ChangeSkinData(); // what the skinned form relays
    const Bitmap classic = Shot(bar);
    EXPECT_FALSE(Same(classic, obsidian, all));
    const auto& d = Desc<TzpDataSkinGaugeControl>("gauge");
    EXPECT_EQ(classic.GetPixel(0, 0), Picture(d).GetPixel(d.skinrect.left, d.skinrect.top));

    delete a;
    PumpFor(50);
    EXPECT_TRUE(Same(Shot(bar), native, all)) << "native again";
    const Bitmap nativeFull = Shot(Position(bar, 100));
    EXPECT_FALSE(Same(nativeFull, native, all)) << "and it still follows its position";
}

} // namespace
} // namespace zp::test
