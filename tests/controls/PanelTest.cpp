// The skinned panel: the built-in frame and caption strip, the caption's check box and roll-up
// button by injected clicks, the group-box look of a transparent panel, EmptyDrawing, the paint
// event, the children's area with and without a skin, and the properties of a form resource.

#include "ControlsFixture.h"

#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class PanelTest : public ControlsFixture {
protected:
    TzpSkinPanel* MakePanel(TRect r, TzpSkinData* skin = nullptr) { return Make<TzpSkinPanel>(r, skin); }
    // A child of the panel (a plain skinned panel of its own).
    TzpSkinPanel* Child(TzpSkinPanel* parent, TRect r, TAlign align = alNone)
    {
        // Child is owned by the form but parented to the panel, so SetBounds is in the panel's
        // client coordinates. SetAlign comes after the bounds so alClient stretches it over the
        // children's area. ProcessMessages lets the alignment settle before a test reads the
        // bounds.
        auto* c = new TzpSkinPanel(form);
        c->SetParent(parent);
        c->SetBounds(r.left, r.top, r.Width(), r.Height());
        c->SetAlign(align);
        ProcessMessages();
        return c;
    }
    const TzpDataSkinPanelControl& PanelDescription(TzpSkinData* skin)
    {
        // Looks up the skin's "panel" entry. The dynamic_cast to a reference throws std::bad_cast
        // if that entry is not a panel description.
        const int i = skin->FindSkinControl("panel");
        EXPECT_GE(i, 0);
        return dynamic_cast<const TzpDataSkinPanelControl&>(*skin->SkinControls()[size_t(i)]);
    }
    // Turns system colour constants such as clBtnShadow into the plain RGB that Pixel returns, so
    // both sides of a comparison have the same form.
    static TColor Rgb(TColor c) { return ColorToRGB(c); }
};

TEST_F(PanelTest, BuiltInFrameFollowsTheBorderStyle)
{
    // Each case gives the colour expected on the top and left edges and on the bottom and right
    // edges. With bvNone no frame is drawn, so both are the face colour.
    struct Case {
        TzpSkinBorderStyle style;
        TColor topLeft, bottomRight;
    };
    const Case cases[] = {
        {TzpSkinBorderStyle::bvFrame, clBtnShadow, clBtnShadow},
        {TzpSkinBorderStyle::bvRaised, clBtnHighlight, clBtnShadow},
        {TzpSkinBorderStyle::bvLowered, clBtnShadow, clBtnHighlight},
        {TzpSkinBorderStyle::bvNone, clBtnFace, clBtnFace},
    };
    auto* p = MakePanel(TRect::FromSize(20, 20, 100, 80));
    for (const Case& c : cases) {
        p->SetBorderStyle(c.style);
        SCOPED_TRACE(int(c.style));
        // On a 100 x 80 panel, (0,0) and (0,40) lie on the top-left edges, (99,79) and (50,79) on
        // the bottom-right edges, and (50,40) inside stays the face colour for every style.
        EXPECT_EQ(Pixel(p, {0, 0}), Rgb(c.topLeft));
        EXPECT_EQ(Pixel(p, {0, 40}), Rgb(c.topLeft));
        EXPECT_EQ(Pixel(p, {99, 79}), Rgb(c.bottomRight));
        EXPECT_EQ(Pixel(p, {50, 79}), Rgb(c.bottomRight));
        EXPECT_EQ(Pixel(p, {50, 40}), Rgb(clBtnFace));
    }
}

TEST_F(PanelTest, CaptionStripTakesItsPartOfTheClientArea)
{
    // Top strip, then at the bottom with RibbonStyle: drawn there, and the children's area loses it.
    auto* p = MakePanel(TRect::FromSize(20, 20, 120, 100));
    auto* child = Child(p, TRect::FromSize(0, 0, 10, 10), alClient);
    // With only the frame, the 120 x 100 panel loses one pixel per side: (1,1)-(119,99).
    EXPECT_EQ(child->BoundsRect(), TRect(1, 1, 119, 99)) << "the frame alone";
    p->SetCaptionMode(true);
    ProcessMessages();
    // The strip is 20 pixels high, so y 5 is inside it and y 95 is client face. The child's top
    // becomes 1 + 20 = 21.
    EXPECT_EQ(Pixel(p, {60, 5}), Rgb(clBtnShadow));
    EXPECT_EQ(Pixel(p, {60, 95}), Rgb(clBtnFace));
    EXPECT_EQ(child->BoundsRect(), TRect(1, 21, 119, 99));
    p->SetRibbonStyle(true);
    ProcessMessages();
    EXPECT_EQ(Pixel(p, {60, 5}), Rgb(clBtnFace));
    EXPECT_EQ(Pixel(p, {60, 95}), Rgb(clBtnShadow));
    // RibbonStyle moves the strip to the bottom, so the child's bottom becomes 99 - 20 = 79 and
    // its top goes back to 1.
    EXPECT_EQ(child->BoundsRect(), TRect(1, 1, 119, 79));
    p->SetDefaultCaptionHeight(-5);
    EXPECT_EQ(p->DefaultCaptionHeight(), 0) << "a negative height is clamped";
}

TEST_F(PanelTest, CaptionClickTogglesTheCheckBoxAndTheChildren)
{
    auto* p = MakePanel(TRect::FromSize(20, 20, 160, 120));
    p->SetCaptionMode(true);
    p->SetCheckedMode(true);
    auto* a = Child(p, TRect::FromSize(10, 30, 40, 20));
    auto* b = Child(p, TRect::FromSize(10, 60, 40, 20));
    int fired = 0;
    p->OnChecked = [&](TObject*) { ++fired; };
    // The check box sits at the strip's left: 13 x 13 at (5, 4); the mark's corner stroke at (10, 13).
    EXPECT_EQ(Pixel(p, {10, 13}), Rgb(clWindow));

    // The click is at x 80, far from the check box at the strip's left. A click anywhere in the
    // strip toggles the check.
    screen.Click(ScreenPt(p, {80, 10}));
    EXPECT_TRUE(p->Checked());
    EXPECT_TRUE(a->Enabled() && b->Enabled());
    EXPECT_EQ(Pixel(p, {10, 13}), Rgb(clBtnText)) << "the check mark";
    screen.Click(ScreenPt(p, {80, 10}));
    EXPECT_FALSE(p->Checked());
    // With AutoEnabledControls on, unchecking disables every child. The handler fired once per
    // toggle.
    EXPECT_FALSE(a->Enabled() || b->Enabled());
    EXPECT_EQ(fired, 2);

    screen.Click(ScreenPt(p, {80, 100}));
    EXPECT_FALSE(p->Checked()) << "a click below the caption";
    // After this the children keep the state they had, so re-checking leaves them disabled.
    p->SetAutoEnabledControls(false);
    screen.Click(ScreenPt(p, {80, 10}));
    EXPECT_TRUE(p->Checked());
    EXPECT_FALSE(a->Enabled()) << "without AutoEnabledControls the children stay as they are";
}

TEST_F(PanelTest, RollUpShrinksToTheCaptionAndBack)
{
    auto* p = MakePanel(TRect::FromSize(20, 20, 160, 120));
    p->SetCaptionMode(true);
    p->SetRollUpState(true);
    // RollUpState is refused while RollUpMode is off.
    EXPECT_FALSE(p->RollUpState()) << "no roll-up without RollUpMode";
    p->SetRollUpMode(true);
    auto* shown = Child(p, TRect::FromSize(10, 30, 40, 20));
    auto* hidden = Child(p, TRect::FromSize(10, 60, 40, 20));
    // This child is hidden by the application before any roll-up. Unrolling must leave it hidden.
    hidden->Hide();
    int fired = 0;
    p->OnChangeRollUpState = [&](TObject*) { ++fired; };

    screen.Click(ScreenPt(p, {60, 10}));
    EXPECT_TRUE(p->RollUpState());
    // Rolled up, the panel keeps the 20-pixel strip plus one frame pixel. RealHeight keeps the
    // unrolled 120 and goes back to -1 once unrolled.
    EXPECT_EQ(p->Height(), 21) << "the built-in strip and one pixel";
    EXPECT_EQ(p->RealHeight(), 120);
    EXPECT_FALSE(shown->Visible());
    screen.Click(ScreenPt(p, {60, 10}));
    EXPECT_FALSE(p->RollUpState());
    EXPECT_EQ(p->Height(), 120);
    EXPECT_EQ(p->RealHeight(), -1);
    EXPECT_TRUE(shown->Visible());
    // Regression: unrolling showed every child, also one the application had hidden.
    EXPECT_FALSE(hidden->Visible());
    EXPECT_EQ(fired, 2);

    // Switching the button off while rolled up unrolls: nothing could unroll it afterwards.
    p->SetRollUpState(true);
    p->SetRollUpMode(false);
    EXPECT_FALSE(p->RollUpState());
    EXPECT_EQ(p->Height(), 120);
    EXPECT_TRUE(shown->Visible());
}

TEST_F(PanelTest, SkinnedRollUpKeepsTheFrameOnly)
{
    TzpSkinData* skin = Skin("obsidian");
    auto* p = MakePanel(TRect::FromSize(20, 20, 160, 120), skin);
    p->SetCaptionMode(true);
    p->SetRollUpMode(true);
    auto* child = Child(p, TRect::FromSize(0, 0, 10, 10), alClient);
    const auto& d = PanelDescription(skin);
    // The children's area is the description's client part at the panel's size.
    const TRect C = d.clientrect;
    // The right and bottom margins are the skin picture's size less the client part's right and
    // bottom edges. For example, a 100-wide picture with C.right 95 leaves 5, so the child's right
    // edge is 160 - 5 = 155.
    const int right = d.skinrect.Width() - C.right, bottom = d.skinrect.Height() - C.bottom;
    EXPECT_EQ(child->BoundsRect(), TRect(C.left, C.top, 160 - right, 120 - bottom));

    p->SetRollUpState(true);
    // Rolled up, only the top margin (C.top) and the bottom margin stay; the client part collapses
    // to zero height.
    EXPECT_EQ(p->Height(), C.top + bottom) << "the height less the client part's";
    EXPECT_FALSE(child->Visible());
    p->SetRollUpState(false);
    EXPECT_EQ(p->Height(), 120);
    EXPECT_TRUE(child->Visible());
    EXPECT_EQ(child->BoundsRect(), TRect(C.left, C.top, 160 - right, 120 - bottom));
}

TEST_F(PanelTest, SkinnedCaptionSitsOnItsPlateAndTakesTheClicks)
{
    // The sample skins' "groupbox" is a panel description with a caption rectangle and a plate.
    TzpSkinData* skin = Skin("obsidian");
    // Both group boxes are built the same way except for the caption text, so comparing their
    // shots isolates what the caption draws.
    auto makeGroup = [&](int left, const char* caption) {
        auto* p = MakePanel(TRect::FromSize(left, 20, 160, 100), skin);
        p->SetSkinDataName("groupbox");
        p->SetCaptionMode(true);
        p->SetCheckedMode(true);
        p->SetCaption(caption);
        return p;
    };
    auto* plain = makeGroup(20, "");
    auto* titled = makeGroup(200, "Settings");
    const Bitmap a = Shot(plain), b = Shot(titled);
    const TRect band = titled->CaptionHitRect();
    ASSERT_FALSE(band.IsEmpty());
    EXPECT_GT(Differences(a, b, band), 20) << "the caption on its plate";
    EXPECT_EQ(Differences(a, b, {0, band.bottom, 160, 100}), 0) << "nothing below the caption";
    // A click near the band's left edge, at its vertical middle, checks the box. A click 10 pixels
    // below the band must not toggle it back.
    screen.Click(ScreenPt(titled, {band.left + 4, band.top + band.Height() / 2}));
    EXPECT_TRUE(titled->Checked());
    screen.Click(ScreenPt(titled, {band.left + 4, band.bottom + 10}));
    EXPECT_TRUE(titled->Checked()) << "a click below the caption";
}

TEST_F(PanelTest, TransparentCaptionDrawsTheGroupBoxFrame)
{
    TzpSkinData* skin = Skin("obsidian");
    // A distinctive form colour makes the pixels that show through the transparent panel
    // recognisable.
    form->SetColor(RGB(200, 30, 40));
    auto* p = MakePanel(TRect::FromSize(20, 20, 200, 100), skin);
    p->SetCaption("Group");
    p->SetTransparentMode(true);
    p->SetCaptionMode(true);
    p->SetCheckedMode(true);
    const auto& d = PanelDescription(skin);
    const TColor line = skin->SkinColors().cbtnshadow, behind = RGB(200, 30, 40);
    DC measure;
    measure.SetFont(SkinFontSpec(d.fontname, d.fontheight, d.fontstyle));
    // The caption is measured with the description's font. m = (th + 5) / 2 is the middle of the
    // th + 5 high caption band, where the frame's top line runs; for example, th 16 gives m 10.
    const int th = measure.GetTextMetrics().height, tw = measure.GetTextExtent("Group").cx;
    const int m = (th + 5) / 2;
    // "panel" has no check pictures: the built-in 14-pixel square at x 5 moves the text to 24.
    const int x = 5 + 14 + 5;
    ProcessMessages();
    // The top line runs from x 0 to 3 and breaks at x 4. It resumes 3 pixels after the text, which
    // starts at x = 24 and ends at 24 + tw.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Pixel(p, {i, m}), line) << i;
    EXPECT_EQ(Pixel(p, {4, m}), behind) << "the frame breaks for the caption";
    EXPECT_EQ(Pixel(p, {7, m}), Rgb(clWindow)) << "the built-in check square";
    EXPECT_EQ(Pixel(p, {x + tw + 1, m}), behind);
    EXPECT_EQ(Pixel(p, {x + tw + 3, m}), line) << "and runs on 3 pixels after the text";
    // The remaining sides are checked at the panel's far edges: x 199, y 99 and x 0.
    EXPECT_EQ(Pixel(p, {198, m}), line);
    EXPECT_EQ(Pixel(p, {199, 60}), line);
    EXPECT_EQ(Pixel(p, {100, 99}), line);
    EXPECT_EQ(Pixel(p, {0, 60}), line);
    EXPECT_EQ(Pixel(p, {100, 60}), behind) << "what lies behind shows inside";
    // The caption band is where a click toggles the check.
    EXPECT_EQ(p->CaptionHitRect(), TRect(5, 0, 200, th + 5));
    screen.Click(ScreenPt(p, {30, 3}));
    EXPECT_TRUE(p->Checked());

    // Without a caption: an outline.
    p->SetCaptionMode(false);
    // With no caption band, the top line moves up to y 0.
    EXPECT_EQ(Pixel(p, {100, 0}), line);
    EXPECT_EQ(Pixel(p, {100, 60}), behind);
}

// Regression: the sample skins' "groupbox" wrote its top points and client rectangle twice and the
// panel's values won, so a rolled-up group box was 6 pixels high with its caption cut off.
TEST_F(PanelTest, RolledUpGroupBoxKeepsItsCaption)
{
    TzpSkinData* skin = Skin("glacier");
    auto* p = MakePanel(TRect::FromSize(20, 20, 160, 120), skin);
    p->SetSkinDataName("groupbox");
    p->SetCaptionMode(true);
    p->SetRollUpMode(true);
    p->SetCaption("Options");
    ProcessMessages();
    const TRect caption = p->CaptionHitRect();
    ASSERT_FALSE(caption.IsEmpty());
    p->SetRollUpState(true);
    ProcessMessages();
    // A rolled-up group box must be at least as high as the caption's bottom, yet well under the
    // unrolled 120.
    EXPECT_GE(p->Height(), caption.bottom) << "the caption stays whole";
    EXPECT_LT(p->Height(), 40) << "only the caption band stays";
}

// Regression: a caption check box of a description without check pictures drew nothing.
TEST_F(PanelTest, CaptionCheckWithoutPicturesIsTheBuiltInSquare)
{
    TzpSkinData* skin = Skin("obsidian");
    auto* p = MakePanel(TRect::FromSize(20, 20, 160, 100), skin);
    p->SetSkinDataName("groupbox");
    p->SetCaptionMode(true);
    p->SetCheckedMode(true);
    p->SetCaption("Settings");
    const Bitmap unchecked = Shot(p);
    const TRect band = p->CaptionHitRect();
    ASSERT_FALSE(band.IsEmpty());
    // The square's 14 pixels at the caption's left, centred in it.
    const TRect square = TRect::FromSize(band.left, band.top + band.Height() / 2 - 7, 14, 14);
    // Counts the pixels in r that are the window colour. More than 100 of the square's 196 means
    // an empty white box was drawn.
    auto white = [](const Bitmap& b, TRect r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += b.GetPixel(x, y) == ColorToRGB(clWindow);
        return n;
    };
    EXPECT_GT(white(unchecked, square), 100) << "the empty square";
    screen.Click(ScreenPt(p, {band.left + 7, band.top + band.Height() / 2}));
    ASSERT_TRUE(p->Checked());
    const Bitmap checked = Shot(p);
    EXPECT_GT(Differences(unchecked, checked, square), 10) << "the check mark";
    // Checking may change only the square. The area from 40 pixels past it to the panel's right
    // must stay identical.
    EXPECT_EQ(Differences(unchecked, checked, {square.right + 40, 0, 160, 100}), 0);
}

TEST_F(PanelTest, TransparentChildrenShowThePanelsSkin)
{
    // Regression: a flat check box on a skinned panel showed the form's colour around its text.
    auto* p = MakePanel(TRect::FromSize(20, 20, 200, 100), Skin("obsidian"));
    const Bitmap before = Shot(p);
    auto* box = new TzpSkinCheckRadioBox(form);
    box->SetParent(p);
    box->SetBounds(100, 40, 90, 25);
    const Bitmap after = Shot(p);
    // Left of x 120 the check box's own picture changes the shot. Its area beside the text shows
    // the panel's skin unchanged.
    EXPECT_EQ(Differences(before, after, {160, 42, 190, 63}), 0) << "the panel shows beside the check";
    EXPECT_GT(Differences(before, after, {100, 40, 120, 65}), 0) << "the check itself is drawn";
}

TEST_F(PanelTest, EmptyDrawingShowsWhatLiesBehind)
{
    form->SetColor(RGB(10, 120, 200));
    int left = 20;
    // The same checks run once with the built-in look and once skinned. Each panel moves 150
    // pixels right so it does not overlap the last one.
    for (const char* skinName : {"", "obsidian"}) {
        SCOPED_TRACE(skinName);
        auto* p = MakePanel(TRect::FromSize(left, 20, 100, 80), *skinName ? Skin(skinName) : nullptr);
        left += 150;
        p->SetCaptionMode(true);
        auto* child = Child(p, TRect::FromSize(0, 0, 10, 10), alClient);
        // The alClient child is hidden so the sampled pixels belong to the panel itself.
        child->SetVisible(false);
        p->SetEmptyDrawing(true);
        // With EmptyDrawing nothing is painted, not even the frame corner or the caption strip, so
        // the form's colour shows.
        EXPECT_EQ(Pixel(p, {0, 0}), RGB(10, 120, 200));
        EXPECT_EQ(Pixel(p, {50, 10}), RGB(10, 120, 200));
        child->SetVisible(true);
        // The children's area is the whole 100 x 80, with no frame or strip taken off.
        EXPECT_EQ(child->BoundsRect(), TRect(0, 0, 100, 80)) << "the children's area is not reduced";
    }
}

TEST_F(PanelTest, PaintEventDrawsOverThePanel)
{
    int left = 20;
    for (const char* skinName : {"", "glacier"}) {
        SCOPED_TRACE(skinName);
        auto* p = Make<TzpSkinPaintPanel>(
            TRect::FromSize(left, 20, 100, 80), *skinName ? Skin(skinName) : nullptr);
        left += 150;
        TRect given;
        // The handler records the rectangle it is given and paints a green square from (40,30) to
        // (60,50).
        p->OnPanelPaint = [&](TObject*, TCanvas* canvas, TRect r) {
            given = r;
            canvas->Handle()->FillRect({40, 30, 60, 50}, RGB(0, 200, 0));
        };
        p->Invalidate();
        EXPECT_EQ(Pixel(p, {50, 40}), RGB(0, 200, 0));
        // The event gets the whole client rectangle, with or without a skin.
        EXPECT_EQ(given, TRect(0, 0, 100, 80));
        // Outside the square the panel's own drawing remains, so the event paints over the panel
        // rather than replacing it.
        EXPECT_NE(Pixel(p, {10, 40}), RGB(0, 200, 0));
    }
}

// Several values lie outside their ranges: NumGlyphs 7, Spacing -4, CaptionImageIndex -9,
// ScrollOffset -3 and ScrollTimerInterval 0. Inner1 is read after Panel1's Checked and
// RollUpState. The status bar sets no Align and the toolbar no Height, so both defaults are
// tested.
constexpr std::string_view kResource = R"(object Form1: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  object Panel1: TzpSkinPanel
    Left = 8
    Top = 8
    Width = 180
    Height = 150
    Caption = 'Options'
    CaptionMode = True
    CheckedMode = True
    Checked = False
    RollUpMode = True
    RollUpState = True
    BorderStyle = bvRaised
    DefaultAlignment = taCenter
    DefaultCaptionHeight = 24
    ImagePosition = zpipLeft
    NumGlyphs = 7
    Spacing = -4
    CaptionImageIndex = -9
    object Inner1: TzpSkinPanel
      Left = 10
      Top = 40
      Width = 50
      Height = 30
    end
  end
  object Status1: TzpSkinStatusBar
    SizeGrip = True
  end
  object Tools1: TzpSkinToolBar
    Left = 0
    Top = 0
    Width = 300
    CanScroll = True
    HotScroll = True
    ScrollOffset = -3
    ScrollTimerInterval = 0
    Flat = True
    AdjustControls = False
    WidthWithCaptions = 280
    WidthWithoutCaptions = 200
  end
end
)";

TEST(PanelResource, PropertiesAreReadAndClamped)
{
    // The test runs without the fixture and sets up its own headless screen. The FormsGo
    // destructor resets Application even when an ASSERT returns early.
    headless::HeadlessScreen screen;
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;
    // RegisterSkinControls is called before ReadResource reads the skin classes named in the
    // resource.
    RegisterSkinControls();
    TForm* form = Application->CreateForm<TForm>();
    form->ReadResource(kResource, "PanelResource");
    auto* panel = dynamic_cast<TzpSkinPanel*>(form->FindComponent("Panel1"));
    auto* inner = dynamic_cast<TzpSkinPanel*>(form->FindComponent("Inner1"));
    ASSERT_TRUE(panel && inner);
    EXPECT_EQ(panel->Caption(), "Options");
    EXPECT_EQ(panel->BorderStyle(), TzpSkinBorderStyle::bvRaised);
    EXPECT_EQ(panel->DefaultAlignment(), taCenter);
    EXPECT_EQ(panel->DefaultCaptionHeight(), 24);
    EXPECT_EQ(panel->ImagePosition(), zpipLeft);
    // Out-of-range values are clamped: 7 glyphs to 2, spacing -4 to 0, and image index -9 to -1.
    EXPECT_EQ(panel->NumGlyphs(), 2);
    EXPECT_EQ(panel->Spacing(), 0);
    EXPECT_EQ(panel->CaptionImageIndex(), -1);
    // The state the resource gives reaches the children read after the panel.
    EXPECT_FALSE(inner->Enabled()) << "unchecked: its children are disabled";
    EXPECT_TRUE(panel->RollUpState());
    // Rolled up, the height is DefaultCaptionHeight 24 plus one frame pixel. RealHeight is the
    // resource's 150.
    EXPECT_EQ(panel->Height(), 25);
    EXPECT_EQ(panel->RealHeight(), 150);
    EXPECT_FALSE(inner->Visible());

    auto* status = dynamic_cast<TzpSkinStatusBar*>(form->FindComponent("Status1"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->SizeGrip());
    // The status bar aligns to the bottom and uses the "statusbar" skin entry, although the
    // resource sets neither.
    EXPECT_EQ(status->Align(), alBottom);
    EXPECT_EQ(status->SkinDataName(), "statusbar");

    auto* bar = dynamic_cast<TzpSkinToolBar*>(form->FindComponent("Tools1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->CanScroll());
    EXPECT_TRUE(bar->HotScroll());
    // ScrollOffset -3 is refused and stays 0. Interval 0 keeps the earlier 50.
    EXPECT_EQ(bar->ScrollOffset(), 0) << "a negative page is refused";
    EXPECT_EQ(bar->ScrollTimerInterval(), 50) << "0 keeps the previous interval";
    EXPECT_TRUE(bar->Flat());
    EXPECT_FALSE(bar->AdjustControls());
    EXPECT_EQ(bar->WidthWithCaptions(), 280);
    // The toolbar gets a height of 25, though the resource gives none.
    EXPECT_EQ(bar->Height(), 25);
}

} // namespace
} // namespace zp::test
