// The skinned scroll bar: its layout, its mouse and keyboard behaviour, the repeat timing and the
// limits of its values.

#include "ControlsFixture.h"

#include "skin/SkinControls.h"

namespace zp::test {
namespace {

// Layouts computed without a skin (nullptr). Each case checks only the thumb and the increase
// button.
TEST(ScrollBarLayout, BuiltInSizes)
{
    struct Case {
        const char* name;
        TzpScrollBarParams p;
        TSize size;
        TRect thumb, increase;
    };
    TzpScrollBarParams half;
    half.position = 50;
    TzpScrollBarParams both = half;
    both.both = true;
    TzpScrollBarParams fullPage;
    fullPage.page = 101;
    TzpScrollBarParams fullPageV = fullPage;
    fullPageV.vertical = true;
    // The position 20 lies outside both ends of the upside-down range, and the thumb is expected
    // at the track start, 17.
    TzpScrollBarParams upside; // a minimum above the maximum is not a crash
    upside.min = 10;
    upside.max = -5;
    upside.position = 20;
    // For "middle": the arrows leave 200 - 2 x 17 = 166, and less the 16 px thumb that is 150, so
    // the thumb starts at 17 + 75 = 92. In "pair" the increase button sits at 164, which leaves
    // 131, and Round(65.5) = 66 gives 83. A page of 101 fills the whole track, 17 to 183.
    const Case cases[] = {
        {"middle: 17 + Round(0.5 x 150)", half, {200, 19}, TRect(92, 1, 108, 18), TRect(183, 1, 199, 18)},
        {"pair: 17 + Round(0.5 x 131), halves to even", both, {200, 19}, TRect(83, 1, 99, 18),
            TRect(164, 1, 180, 18)},
        {"whole range: the track", fullPage, {200, 19}, TRect(17, 1, 183, 18), TRect(183, 1, 199, 18)},
        {"vertical whole range", fullPageV, {19, 200}, TRect(1, 17, 18, 183), TRect(1, 183, 18, 199)},
        {"upside-down range", upside, {200, 19}, TRect(17, 1, 33, 18), TRect(183, 1, 199, 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TzpScrollBarLayout l = ComputeScrollBarLayout(c.p, c.size, nullptr);
        EXPECT_EQ(l.thumb, c.thumb);
        EXPECT_EQ(l.increase, c.increase);
    }
}

// MakeBar gives a 200 x 19 bar whose OnChange increments changes.
class ScrollBarTest : public ControlsFixture {
protected:
    TzpSkinScrollBar* MakeBar(TzpSkinData* skin = nullptr)
    {
        auto* b = Make<TzpSkinScrollBar>(TRect::FromSize(20, 20, 200, 19), skin);
        b->OnChange = [this](TObject*) { ++changes; };
        return b;
    }
    int changes = 0;
};

TEST_F(ScrollBarTest, ArrowRepeatsAfterTheDelayAndPausesOffTheButton)
{
    auto* b = MakeBar();
    b->SetPosition(50);
    // The counter is reset after SetPosition so only steps made by the mouse count. The six are
    // one at the press, one after the delay, two at 50 ms, and two after returning.
    changes = 0;
    const TPoint dec = ScreenPt(b, {8, 9});
    screen.Press(dec);
    EXPECT_EQ(b->Position(), 49) << "one step at once";
    PumpFor(520);
    EXPECT_EQ(b->Position(), 49) << "the first tick only ends the delay";
    PumpFor(60);
    EXPECT_EQ(b->Position(), 48);
    PumpFor(100);
    EXPECT_EQ(b->Position(), 46);
    // y = 60 lies below the 19 px bar, so the still-pressed pointer is off the button.
    screen.MoveTo(ScreenPt(b, {100, 60}));
    PumpFor(200);
    EXPECT_EQ(b->Position(), 46) << "off the button the repeat pauses";
    screen.MoveTo(dec);
    // 105 ms holds two 50 ms ticks: 46 to 44.
    PumpFor(105);
    EXPECT_EQ(b->Position(), 44) << "back on it, every 50 ms again";
    screen.Release(dec);
    PumpFor(200);
    EXPECT_EQ(b->Position(), 44);
    EXPECT_EQ(changes, 6);
}

TEST_F(ScrollBarTest, ThumbDragPastTheEndGivesTheMaximumAndOneLastChange)
{
    auto* b = MakeBar();
    int last = 0;
    b->OnLastChange = [&](TObject*) { ++last; };
    const TRect thumb = b->Layout().thumb;
    screen.Drag(ScreenPt(b, {thumb.left + 4, 9}), ScreenPt(b, {400, 9}));
    EXPECT_EQ(b->Position(), 100);
    EXPECT_EQ(last, 1);
    EXPECT_FALSE(b->Dragging());
    b->SetParams(0, 100, 10, 0);
    const TRect paged = b->Layout().thumb;
    screen.Drag(ScreenPt(b, {paged.left + 4, 9}), ScreenPt(b, {400, 9}));
    EXPECT_EQ(b->Position(), 91) << "with a page: Max - PageSize + 1";
}

TEST_F(ScrollBarTest, PageRepeatEndsAtThePointer)
{
    auto* b = MakeBar();
    b->SetLargeChange(10);
    const TPoint at = ScreenPt(b, {120, 9});
    screen.Press(at);
    // x = 120 lies right of the thumb at 17, so the press pages at once by LargeChange, from 0 to
    // 10. The repeat ticks do the rest.
    EXPECT_EQ(b->Position(), 10);
    PumpFor(1500);
    screen.Release(at);
    // The thumb stops once it reaches the pointer: 17 + Round(f x 150) <= 120 < thumb end.
    const TRect thumb = b->Layout().thumb;
    EXPECT_LE(thumb.left, 120);
    EXPECT_GT(thumb.right + 15, 120);
    EXPECT_LT(b->Position(), 100);
}

TEST_F(ScrollBarTest, KeysAndWheelOnlyWhenItMayTakeTheFocus)
{
    auto* b = MakeBar();
    b->SetPosition(50);
    // While CanFocused is false the wheel leaves 50 unchanged.
    screen.Wheel(Centre(b), 120);
    EXPECT_EQ(b->Position(), 50);
    b->SetCanFocused(true);
    screen.Click(ScreenPt(b, {60, 9})); // a page click also gives the focus
    ASSERT_TRUE(b->Focused());
    const int p = b->Position();
    // Right adds one step and Up takes one away. A negative wheel delta then adds one.
    screen.KeyPress(VK_RIGHT);
    EXPECT_EQ(b->Position(), p + 1);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(b->Position(), p);
    screen.Wheel(Centre(b), -120);
    EXPECT_EQ(b->Position(), p + 1);
}

TEST_F(ScrollBarTest, ValuesAreClampedAndSetParamsIsSilent)
{
    auto* b = MakeBar();
    b->SetParams(0, 10, 0, 50);
    EXPECT_EQ(b->Position(), 10);
    EXPECT_EQ(changes, 0) << "SetParams reports nothing";
    b->SetPosition(10);
    EXPECT_EQ(changes, 0) << "the same position reports nothing";
    b->SetPosition(-4);
    EXPECT_EQ(b->Position(), 0);
    EXPECT_EQ(changes, 1);
    // With the minimum 20 above the maximum 5, the position 7 becomes the minimum, 20.
    b->SetParams(20, 5, 3, 7); // a minimum above the maximum
    EXPECT_EQ(b->Position(), 20);
    b->SetBounds(20, 20, -30, -5);
    EXPECT_GE(b->Width(), 0);
    // Lets the paint of the bar with negative bounds run. The test only needs it not to crash.
    ProcessMessages();
}

TEST_F(ScrollBarTest, UpButtonEventReplacesTheStep)
{
    auto* b = MakeBar();
    int ups = 0;
    b->OnUpButtonClick = [&](TObject*) { ++ups; };
    // x = 191 lies in the increase button (183 to 199). With the handler set, the position stays
    // 0.
    screen.Click(ScreenPt(b, {191, 9}));
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(b->Position(), 0);
}

// With a skin the track is the description's picture and the thumb its "thumbrect".
TEST_F(ScrollBarTest, SkinnedBarDrawsItsDescription)
{
    TzpSkinData* skin = Skin("glacier");
    auto* b = MakeBar(skin);
    const auto& d = dynamic_cast<const TzpDataSkinScrollBarControl&>(
        *skin->SkinControls()[size_t(skin->FindSkinControl("hscrollbar"))]);
    EXPECT_EQ(b->Height(), d.skinrect.Height());
    const Bitmap& picture = *skin->ActivePictures()[size_t(d.pictureindex)];
    // A page of 50 widens the thumb. Its first thumboffset1 columns are copied unstretched from
    // thumbrect and compared pixel by pixel below.
    b->SetParams(0, 100, 50, 0); // a page: the thumb is composed with its fixed ends
    const TRect thumb = b->Layout().thumb;
    // The thumb's fixed left end, 1:1.
    const Bitmap shot = Shot(b);
    int differ = 0;
    for (int y = 0; y < thumb.Height(); ++y)
        for (int x = 0; x < d.thumboffset1; ++x)
            if (shot.GetPixel(thumb.left + x, thumb.top + y)
                != picture.GetPixel(d.thumbrect.left + x, d.thumbrect.top + y))
                ++differ;
    EXPECT_EQ(differ, 0);
    // The decrease button's hot picture while hovered.
    screen.MoveTo(ScreenPt(b, {d.downbuttonrect.left + 3, 5}));
    const Bitmap hot = Shot(b);
    EXPECT_EQ(hot.GetPixel(d.downbuttonrect.left + 3, 5),
        picture.GetPixel(d.activedownbuttonrect.left + 3, d.activedownbuttonrect.top + 5));
}

// A button that starts where the description's fixed far end starts belongs to that end: on a
// bar longer than the picture it stays at the far edge instead of under the stretched track.
TEST_F(ScrollBarTest, SkinnedIncreaseButtonFollowsTheFarEnd)
{
    // For each skin the bar is 300 px longer than the picture. The increase button shifts by
    // exactly 300 and the decrease button stays put. Each bar is deleted before the next skin's
    // bar is made.
    for (const char* name : {"glacier", "classic", "obsidian"}) {
        SCOPED_TRACE(name);
        TzpSkinData* skin = Skin(name);
        const auto& d = dynamic_cast<const TzpDataSkinScrollBarControl&>(
            *skin->SkinControls()[size_t(skin->FindSkinControl("hscrollbar"))]);
        auto* b = MakeBar(skin);
        b->SetWidth(d.skinrect.Width() + 300);
        ASSERT_FALSE(d.upbuttonrect.IsEmpty());
        EXPECT_EQ(b->Layout().increase, d.upbuttonrect.Translated(300, 0));
        EXPECT_EQ(b->Layout().decrease, d.downbuttonrect);
        delete b;
    }
}

} // namespace
} // namespace zp::test
