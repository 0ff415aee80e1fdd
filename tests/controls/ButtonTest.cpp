// The skinned push button: its pictures per state, with and without a skin, and its behaviour
// under injected mouse and keyboard input.

#include "ControlsFixture.h"

#include "graphics/LayerWindow.h"
#include "graphics/zpUtils.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class ButtonTest : public ControlsFixture {
protected:
    TzpSkinButton* MakeButton(TzpSkinData* skin = nullptr)
    {
        auto* b = Make<TzpSkinButton>(TRect::FromSize(20, 20, 120, 23), skin);
        b->OnClick = [this](TObject*) { ++clicks; };
        return b;
    }
    const TzpDataSkinButtonControl& Desc()
    {
        return dynamic_cast<const TzpDataSkinButtonControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("button"))]);
    }
    // The description's rectangle S as the button shows it at width w: fixed ends, stretched middle.
    Bitmap Expected(const TRect& S, int w)
    {
        const auto& d = Desc();
        Bitmap out(w, S.Height(), PixelFormat::Bgr24);
        ComposeHorzSkinImage(d.lefttoppoint.x, d.skinrect.Width() - d.righttoppoint.x, out, d.stretcheffect,
            w, *skinData->ActivePictures()[size_t(d.pictureindex)], S);
        return out;
    }
    int clicks = 0;
};

TEST_F(ButtonTest, WithoutSkinTheBuiltInLookFollowsHoverAndPress)
{
    TzpSkinButton* b = MakeButton();
    b->SetCanFocused(false);
    EXPECT_EQ(Pixel(b, {0, 0}), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(b, {5, 5}), ColorToRGB(clBtnFace));
    screen.MoveTo(Centre(b));
    EXPECT_EQ(Pixel(b, {0, 0}), RGB(59, 107, 183));
    EXPECT_EQ(Pixel(b, {5, 5}), RGB(193, 212, 243));
    screen.Press(Centre(b));
    EXPECT_EQ(Pixel(b, {5, 5}), RGB(162, 188, 228));
    screen.Release(Centre(b));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Pixel(b, {5, 5}), RGB(193, 212, 243));
}

// Each state shows its own rectangle of the description, composed at the button's width.
TEST_F(ButtonTest, EachStateShowsItsRectangle)
{
    for (const char* skin : {"obsidian", "glacier", "classic"}) {
        SCOPED_TRACE(skin);
        TzpSkinButton* b = MakeButton(Skin(skin));
        skinData->ShowButtonGlowFrames = false; // the glow lies over the button: its own test
        b->SetCanFocused(false);
        const auto& d = Desc();
        EXPECT_EQ(b->Height(), d.skinrect.Height()) << "a width-only description fixes the height";
        EXPECT_EQ(Differences(Shot(b), Expected(d.skinrect, 120), {0, 0, 120, b->Height()}), 0) << "normal";
        screen.MoveTo(Centre(b));
        PumpFor(200); // any morph runs to its end
        EXPECT_EQ(Differences(Shot(b), Expected(d.activeskinrect, 120), {0, 0, 120, b->Height()}), 0)
            << "hot";
        screen.Press(Centre(b));
        EXPECT_EQ(Differences(Shot(b), Expected(d.downskinrect, 120), {0, 0, 120, b->Height()}), 0) << "down";
        screen.Release(Centre(b));
        screen.MoveTo({5, 5});
        PumpFor(200);
        b->SetEnabled(false);
        EXPECT_EQ(Differences(Shot(b), Expected(d.disabledskinrect, 120), {0, 0, 120, b->Height()}), 0)
            << "disabled";
        b->SetEnabled(true);
        b->SetCanFocused(true);
        b->SetFocus();
        PumpFor(200);
        // A skin with "showfocus" adds the dotted frame just inside the text rectangle.
        const Bitmap focused = Shot(b);
        const Bitmap expected = Expected(d.focusedskinrect, 120);
        const TRect T(d.clientrect.left, d.clientrect.top, d.clientrect.right + 120 - d.skinrect.Width() - 1,
            d.clientrect.bottom - 1);
        int outside = 0, onFrame = 0;
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < 120; ++x)
                if (focused.GetPixel(x, y) != expected.GetPixel(x, y)) {
                    const bool frame = T.Contains(TPoint(x, y))
                        && (x == T.left || x == T.right - 1 || y == T.top || y == T.bottom - 1);
                    ++(frame ? onFrame : outside);
                }
        EXPECT_EQ(outside, 0) << "focused";
        EXPECT_EQ(onFrame > 0, d.showfocus) << "focused";
        delete b;
    }
}

TEST_F(ButtonTest, CaptionLiesInsideTheClientRectangle)
{
    TzpSkinButton* b = MakeButton(Skin("glacier"));
    b->SetCaption("Change skin...");
    const auto& d = Desc();
    const Bitmap shot = Shot(b);
    const Bitmap plain = Expected(d.skinrect, 120);
    const TRect inside(d.clientrect.left, d.clientrect.top, d.clientrect.right + 120 - d.skinrect.Width(),
        d.clientrect.bottom);
    EXPECT_GT(Differences(shot, plain, inside), 20) << "the caption is drawn";
    const int all = Differences(shot, plain, {0, 0, 120, b->Height()});
    EXPECT_EQ(all, Differences(shot, plain, inside)) << "nothing outside the client rectangle changes";
}

TEST_F(ButtonTest, MorphShowsIntermediatePicturesThenTheHotOne)
{
    TzpSkinButton* b = MakeButton(Skin("obsidian"));
    b->SetCanFocused(false);
    ASSERT_TRUE(b->Morphing());
    screen.MoveTo(Centre(b));
    std::vector<double> seen;
    for (int i = 0; i < 6; ++i) {
        PumpFor(TzpSkinButton::kMorphInterval);
        seen.push_back(b->MorphProgress());
    }
    EXPECT_NEAR(seen[0], 0.2, 1e-9);
    EXPECT_NEAR(seen[3], 0.8, 1e-9);
    EXPECT_EQ(seen[5], 1.0);
    screen.MoveTo({5, 5});
    PumpFor(200);
    EXPECT_EQ(b->MorphProgress(), 0.0);
    EXPECT_EQ(Differences(Shot(b), Expected(Desc().skinrect, 120), {0, 0, 120, b->Height()}), 0);
}

// The soft sample skin gives its buttons a glow frame in a layer window while the mouse is over
// them.
TEST_F(ButtonTest, GlowFrameFollowsTheMouse)
{
    TzpSkinButton* b = MakeButton(Skin("obsidian"));
    b->SetCanFocused(false);
    ASSERT_GE(Desc().glowlayerpictureindex, 0);
    screen.MoveTo(Centre(b));
    PumpFor(300);
    ASSERT_NE(b->GlowLayer(), nullptr);
    EXPECT_TRUE(b->GlowLayer()->IsVisible());
    const TPoint origin = b->ClientToScreen({0, 0});
    TRect r;
    ASSERT_TRUE(GetWindowRect(b->GlowLayer()->LayerWindow()->Handle(), r));
    EXPECT_EQ(r.left, origin.x - Desc().glowlayershowoffsetx);
    screen.MoveTo({5, 5});
    PumpFor(300);
    EXPECT_FALSE(b->GlowLayer()->IsVisible());
    // Switched off in the skin data: no glow.
    skinData->ShowButtonGlowFrames = false;
    screen.MoveTo(Centre(b));
    PumpFor(300);
    EXPECT_FALSE(b->GlowLayer()->IsVisible());
}

TEST_F(ButtonTest, ClickNeedsTheReleaseInside)
{
    TzpSkinButton* b = MakeButton(Skin("classic"));
    screen.Click(Centre(b));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->Focused()) << "a press gives it the focus";
    screen.Press(Centre(b));
    EXPECT_TRUE(b->Down());
    screen.MoveTo(ScreenPt(b, {200, 10}));
    screen.Release(ScreenPt(b, {200, 10}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->Down());
    EXPECT_FALSE(b->Held());
}

// Guards against the press behaviour staying attached to a window that was made anew: the
// hover and the capture follow the new window.
TEST_F(ButtonTest, HoverAndClickAfterTheWindowIsMadeAnew)
{
    TzpSkinButton* b = MakeButton();
    b->RecreateWnd();
    ProcessMessages();
    screen.MoveTo(Centre(b));
    EXPECT_TRUE(b->MouseIn());
    screen.MoveTo({5, 5});
    ProcessMessages();
    EXPECT_FALSE(b->MouseIn());
    screen.Click(Centre(b));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, KeyboardSpaceEnterAndEscape)
{
    TzpSkinButton* b = MakeButton();
    auto* other = Make<TzpSkinButton>(TRect::FromSize(20, 60, 75, 25));
    int otherClicks = 0;
    other->OnClick = [&](TObject*) { ++otherClicks; };
    b->SetFocus();
    screen.KeyDown(VK_SPACE);
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(clicks, 0);
    screen.KeyUp(VK_SPACE);
    EXPECT_EQ(clicks, 1);
    // Enter on a focused button clicks it; the other button is the default only while the focus
    // is on no button.
    other->SetDefault(true);
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(otherClicks, 0);
    // Escape clicks the cancel button wherever the focus is.
    other->SetCancel(true);
    screen.KeyPress(VK_ESCAPE);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(ButtonTest, DefaultButtonAnswersEnterFromAnotherControl)
{
    auto* edit = Make<TzpSkinScrollBar>(TRect::FromSize(20, 100, 150, 17));
    edit->SetCanFocused(true);
    TzpSkinButton* b = MakeButton();
    b->SetDefault(true);
    edit->SetFocus();
    EXPECT_TRUE(b->ActiveDefault());
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(clicks, 1);
    // The default button looks hot while the focus is elsewhere.
    EXPECT_EQ(Pixel(b, {5, 5}), RGB(193, 212, 243));
}

TEST_F(ButtonTest, GroupedButtonReleasesTheOthers)
{
    auto* a = MakeButton();
    auto* b = Make<TzpSkinButton>(TRect::FromSize(20, 60, 75, 25));
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    EXPECT_FALSE(a->CanFocused()) << "a grouped button takes no focus";
    screen.Click(Centre(a));
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(clicks, 1) << "a grouped button clicks on the press";
    screen.Click(Centre(b));
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    // With AllowAllUp a second press on the down button releases it.
    b->SetAllowAllUp(true);
    screen.Click(Centre(b));
    EXPECT_FALSE(b->Down());
}

TEST_F(ButtonTest, CheckedModeClicksOnEachToggle)
{
    auto* b = MakeButton();
    b->SetCheckedMode(true);
    EXPECT_EQ(b->GroupIndex(), -1);
    screen.Click(Centre(b));
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(clicks, 1);
    screen.Click(Centre(b));
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, RepeatButtonFiresAtItsIntervalWhileHeld)
{
    auto* b = MakeButton();
    b->SetRepeatMode(true);
    b->SetRepeatInterval(100);
    screen.Press(Centre(b));
    EXPECT_EQ(clicks, 0) << "no click on the press itself";
    PumpFor(550);
    EXPECT_EQ(clicks, 0) << "the first 500 ms only wait";
    PumpFor(255);
    EXPECT_EQ(clicks, 3) << "600, 700 and 800 ms";
    // Off the button the repeat stops; back on it starts again with the delay.
    screen.MoveTo(ScreenPt(b, {300, 10}));
    PumpFor(300);
    EXPECT_EQ(clicks, 3);
    screen.MoveTo(Centre(b));
    PumpFor(450);
    EXPECT_EQ(clicks, 3);
    PumpFor(160);
    EXPECT_EQ(clicks, 4);
    screen.Release(Centre(b));
    EXPECT_EQ(clicks, 5) << "once more on the release";
}

TEST_F(ButtonTest, SkinSwitchRepaintsAndAMissingDescriptionFallsBack)
{
    TzpSkinButton* b = MakeButton(Skin("classic"));
    b->SetCanFocused(false);
    EXPECT_EQ(Differences(Shot(b), Expected(Desc().skinrect, 120), {0, 0, 120, b->Height()}), 0);
    Skin("glacier");
    b->ChangeSkinData();
    EXPECT_EQ(Differences(Shot(b), Expected(Desc().skinrect, 120), {0, 0, 120, b->Height()}), 0);
    b->SetSkinDataName("no such description");
    b->ChangeSkinData();
    EXPECT_EQ(Pixel(b, {0, 0}), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(b, {5, 5}), ColorToRGB(clBtnFace));
}

} // namespace
} // namespace zp::test
