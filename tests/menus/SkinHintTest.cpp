// The skinned hints on the headless screen with the sample skins: the application's hints of the
// engine's controls (title, image, pauses), the window's size, place, shape and frame against the
// skin's hint-window description, the fade, the plain look, and the caption objects' hints.

#include "controls/looks/SkinPart.h"
#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "graphics/SystemServices.h"
#include "menus/zpSkinHint.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Picture.h"
#include "platform/win/MessageQueue.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <string>

namespace zp::test {
namespace {

constexpr TColor kImageColour = RGB(0, 200, 0);

class SkinHintTest : public ::testing::Test {
protected:
    SkinHintTest()
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 420, 320);
        hint = new TzpSkinHint(form);
        form->Show();
        ProcessMessages();
    }
    ~SkinHintTest() override
    {
        BindSystemEntries();
        Application->Reset();
    }

    TzpSkinData* Skin(const std::string& name)
    {
        if (!skinData)
            skinData = new TzpSkinData(form);
        auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
        stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        skinData->LoadFromStoredSkin(*stored);
        hint->SetSkinData(skinData);
        return skinData;
    }

    // A 16 x 16 image list with one green square.
    TImageList* Images()
    {
        auto* list = new TImageList(form);
        list->SetWidth(16);
        list->SetHeight(16);
        TBitmap square(16, 16);
        square.Canvas()->Brush()->SetColor(kImageColour);
        square.Canvas()->FillRect(TRect(0, 0, 16, 16));
        list->Add(square, nullptr);
        return list;
    }

    TzpSkinButton* Button(const std::string& text)
    {
        auto* b = new TzpSkinButton(form);
        b->SetParent(form);
        b->SetBounds(20, 20, 120, 40);
        b->SetHint(text);
        b->SetShowHint(true);
        if (skinData)
            b->SetSkinData(skinData);
        ProcessMessages();
        return b;
    }

    TSize Measure(const std::string& text, bool bold = false) const
    {
        Bitmap scratch(1, 1, PixelFormat::Bgr24);
        DC dc(&scratch);
        FontSpec font = FontOfHint();
        font.bold = font.bold || bold;
        dc.SetFont(font);
        TRect r;
        dc.DrawText(text, r, DT_CALCRECT);
        return {r.Width(), r.Height()};
    }
    FontSpec FontOfHint() const
    {
        if (!skinData)
            return hint->DefaultFont()->Spec();
        const TzpDataSkinHintWindow& d = skinData->HintWindow();
        return SkinFontSpec(d.fontname, d.fontheight, d.fontstyle);
    }
    const Bitmap& HintPicture() const
    {
        return *skinData->ActivePictures()[size_t(skinData->HintWindow().windowpictureindex)];
    }

    TzpSkinHintWindow* AppWindow() const
    {
        return dynamic_cast<TzpSkinHintWindow*>(Application->HintWindow());
    }
    TRect WindowRect(THintWindow* w) const { return GetWindowRect(w->Handle()); }
    TPoint Centre(TControl* c) const { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    Bitmap ShotOf(THintWindow* w)
    {
        const TRect r = WindowRect(w);
        const Bitmap all = screen.Capture();
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(r.left + x, r.top + y));
        return out;
    }
    static int Count(const Bitmap& b, TRect r, const std::function<bool(TColor)>& pred)
    {
        int n = 0;
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, b.Height()); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.right, b.Width()); ++x)
                n += pred(b.GetPixel(x, y));
        return n;
    }

    headless::HeadlessScreen screen;
    TForm* form = nullptr;
    TzpSkinHint* hint = nullptr;
    TzpSkinData* skinData = nullptr;
};

// At 499 ms nothing shows and 2 ms later it does, so the pause before the hint is 500 ms; the
// title and the image list are set on the button and reach the hint through it.
TEST_F(SkinHintTest, AButtonsHintShowsItsBoldTitleAboveTheTextAndItsImageAfterThePause)
{
    Skin("glacier");
    TzpSkinButton* b = Button("Writes the file");
    b->SetHintTitle("Save");
    b->SetHintImageList(Images());
    screen.MoveTo(Centre(b));
    PumpFor(499);
    EXPECT_FALSE(Application->HintWindow() && Application->HintWindow()->IsHintShowing());
    PumpFor(2);
    TzpSkinHintWindow* w = AppWindow();
    ASSERT_NE(w, nullptr) << "the application's hint window is the skinned one";
    ASSERT_TRUE(w->IsHintShowing());
    EXPECT_TRUE(w->Titled());
    EXPECT_EQ(w->UsableSkin(), skinData);
    EXPECT_EQ(hint->HintTitle(), "Save");

    // Size: text and title measured with the skin's font, the image beside them.
    const TRect C = skinData->HintWindow().clientrect;
    const TSize pic(HintPicture().Width(), HintPicture().Height());
    const TSize text = Measure("Writes the file"), title = Measure("Save");
    // The width is the wider of text and title, plus 16 for the image, plus 10 and 10 of spacing,
    // plus the frame's margins from the client rectangle: C.left on the left and pic.cx - C.right
    // on the right. For example, a 60-pixel picture with C from 8 to 52 and a widest line of 80
    // gives 80 + 16 + 20 + 8 + 8 = 132.
    const int expectedW = std::max(text.cx, title.cx) + 16 + 10 + 10 + C.left + pic.cx - C.right;
    // The height takes the taller of two columns: text under title with 10 between, or the image
    // under title with 5 between. The frame's top margin C.top and bottom margin pic.cy - C.bottom
    // are then added.
    const int expectedH = std::max(text.cy + title.cy + 10, 16 + title.cy + 5) + C.top + pic.cy - C.bottom;
    const TRect r = WindowRect(w);
    EXPECT_EQ(r.Width(), expectedW);
    EXPECT_EQ(r.Height(), expectedH);

    // Title in bold at (D.left + 5, D.top), the image under it, the text right of the image.
    const Bitmap shot = ShotOf(w);
    // D is the window's content rectangle; title, image and text are placed relative to it.
    const TRect D = w->Layout().D;
    // Image and text both start this far below D.top, leaving the title's height plus 5 above
    // them.
    const int a = title.cy + 5;
    const TRect image = TRect::FromSize(D.left + 5, D.top + a, 16, 16);
    // All 256 pixels exactly green means the whole image was drawn at that place without scaling.
    EXPECT_EQ(Count(shot, image, [](TColor c) { return c == kImageColour; }), 16 * 16);
    const TColor ink = ColorToRGB(skinData->HintWindow().fontcolor);
    // Sums the differences of the three channels and accepts under 60, so anti-aliased edges of
    // glyphs still count as ink.
    auto inkNear = [&](TColor c) {
        return std::abs(GetRValue(c) - GetRValue(ink)) + std::abs(GetGValue(c) - GetGValue(ink))
            + std::abs(GetBValue(c) - GetBValue(ink))
            < 60;
    };
    const TSize boldTitle = Measure("Save", true);
    EXPECT_GT(boldTitle.cx, title.cx) << "the sample font has a bolder face";
    // The bold title's ink reaches past where the regular title would end.
    EXPECT_GT(Count(shot, TRect::FromSize(D.left + 5 + title.cx, D.top, boldTitle.cx - title.cx, title.cy),
                  inkNear),
        0);
    // The text starts 5 pixels right of the image and at the image's top. More than 20 ink pixels
    // there shows it was drawn.
    EXPECT_GT(Count(shot, TRect::FromSize(image.right + 5, D.top + a, text.cx, text.cy), inkNear), 20);
    // The 4-pixel strip under the image must stay free of ink.
    EXPECT_EQ(Count(shot, TRect::FromSize(D.left + 5, D.top + a + 16, 16, 4), inkNear), 0);

    // The hide pause ends it; title and image belong to that hint only.
    PumpFor(2500);
    EXPECT_FALSE(w->IsHintShowing());
}

// Guards against the list inside a list box answering for it: the hint's text came from the list
// box but its title and image did not.
TEST_F(SkinHintTest, AListBoxsHintShowsItsTitleAndImageOverItsRows)
{
    // Title, image and hint are set on the list box, but the pointer rests on its inner list
    // control, which answers the hit test.
    Skin("obsidian");
    auto* list = new TzpSkinListBox(form);
    list->SetParent(form);
    list->SetBounds(20, 20, 160, 120);
    list->SetSkinData(skinData);
    list->Items()->Add("Amsterdam");
    list->Items()->Add("Berlin");
    list->SetHint("Cities");
    list->SetShowHint(true);
    list->SetHintTitle("List box");
    list->SetHintImageList(Images());
    ProcessMessages();
    TControl* rows = list->ListBox();
    ASSERT_NE(rows, nullptr);
    screen.MoveTo(Centre(rows));
    // Just past the 500 ms pause.
    PumpFor(501);
    TzpSkinHintWindow* w = AppWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->IsHintShowing());
    EXPECT_TRUE(w->Titled());
    EXPECT_EQ(hint->HintTitle(), "List box");
    const Bitmap shot = ShotOf(w);
    // Counts over the whole shot, so only the presence of the full image matters, not its place.
    EXPECT_EQ(
        Count(shot, {0, 0, shot.Width(), shot.Height()}, [](TColor c) { return c == kImageColour; }), 16 * 16)
        << "the list box's image";
}

// The '@' in a hint becomes a line break. A hint without a title is sized by the frame's margins,
// with no room for an image.
TEST_F(SkinHintTest, APlainHintIsSizedByTheFramesClientRectAndTheSeparatorBreaksLines)
{
    Skin("obsidian");
    TzpSkinButton* b = Button("Two@Words");
    screen.MoveTo(Centre(b));
    PumpFor(600);
    TzpSkinHintWindow* w = AppWindow();
    ASSERT_TRUE(w && w->IsHintShowing());
    EXPECT_FALSE(w->Titled());
    EXPECT_EQ(w->Caption(), "Two\r\nWords");
    const TRect C = skinData->HintWindow().clientrect;
    const TSize pic(HintPicture().Width(), HintPicture().Height());
    const TSize one = Measure("Words"), two = Measure("Two\r\nWords");
    // Two lines exactly twice the height of one means the separator gave one line break and no
    // empty line between.
    EXPECT_EQ(two.cy, 2 * one.cy) << "two lines, no empty one between";
    const TRect r = WindowRect(w);
    // Unlike the titled layout, the plain one adds 5 to the text's width beyond the frame's
    // margins.
    EXPECT_EQ(r.Width(), two.cx + C.left + pic.cx - C.right + 5);
    EXPECT_EQ(r.Height(), two.cy + C.top + pic.cy - C.bottom);
}

TEST_F(SkinHintTest, TheFrameIsTheSkinsPictureCutInNinePartsAndShapedByItsMask)
{
    // The picture's corners are copied unchanged and its middle stretched to the window's size,
    // and the mask cuts the window's shape.
    Skin("glacier");
    const TzpDataSkinHintWindow& d = skinData->HintWindow();
    ASSERT_NE(d.maskpictureindex, -1) << "the sample skin shapes its hints";
    // Away from the form, so the desktop shows where the mask cuts.
    hint->HintWindow()->ActivateHint(TRect(700, 500, 700, 500), "A hint with some width to it");
    TzpSkinHintWindow* w = hint->HintWindow();
    ASSERT_TRUE(w->IsHintShowing());
    const Bitmap shot = ShotOf(w);
    const Bitmap& pic = HintPicture();
    const Bitmap& mask = *skinData->ActivePictures()[size_t(d.maskpictureindex)];
    // The window must be wider than the picture so the stretched middle separates the two corners
    // being compared.
    const int dW = shot.Width() - pic.Width(), dH = shot.Height() - pic.Height();
    ASSERT_GT(dW, 0);
    const TColor desktop = screen.Options().desktopColor;
    // The corners come from the picture's corners unchanged where the mask keeps them, and the
    // desktop shows where it cuts them away.
    int kept = 0, cut = 0, wrong = 0;
    // Corner pixels outside the client rectangle, where the text may reach.
    auto check = [&](int x, int y, int px, int py) {
        // Skips pixels inside the content rectangle, where the text may overdraw the frame.
        if (w->Layout().D.Contains({x, y}))
            return;
        // A black mask pixel keeps the picture's pixel; any other value cuts it, leaving the
        // desktop colour.
        const bool in = mask.GetPixel(px, py) == clBlack;
        const TColor expected = in ? pic.GetPixel(px, py) : desktop;
        (in ? kept : cut)++;
        wrong += shot.GetPixel(x, y) != expected;
    };
    // The top-left corner is the lefttoppoint size and maps one to one. The bottom-right one is
    // checked mirrored, from the window's far corner against the picture's far corner, so a
    // stretch would show as a mismatch.
    for (int y = 0; y < d.lefttoppoint.y; ++y)
        for (int x = 0; x < d.lefttoppoint.x; ++x) {
            check(x, y, x, y);
            check(shot.Width() - 1 - x, shot.Height() - 1 - y, pic.Width() - 1 - x, pic.Height() - 1 - y);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(kept, 0);
    EXPECT_GT(cut, 0) << "the sample mask rounds the corners";
    (void)dH;
}

TEST_F(SkinHintTest, AHintPassingTheWorkAreaMovesByItsOwnSizePlusTwo)
{
    Skin("classic");
    TzpSkinHintWindow* w = hint->HintWindow();
    // The default screen's work area is 1280 x 760.
    w->ActivateHint(TRect(1250, 100, 1250, 100), "Near the right edge");
    TRect r = WindowRect(w);
    EXPECT_EQ(r.left, 1250 - r.Width() - 2);
    EXPECT_EQ(r.top, 100);
    // Likewise near the bottom edge at 760: it moves up by its height plus 2 and keeps its left.
    w->ActivateHint(TRect(100, 750, 100, 750), "Near the bottom");
    r = WindowRect(w);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 750 - r.Height() - 2);
}

TEST_F(SkinHintTest, TheTranslucentHintFadesInInTenthsOfItsOpacity)
{
    std::vector<int> alphas;
    // Replaces the system call with one that records each opacity applied, in order; the fixture's
    // destructor binds the system entries again.
    SystemEntries().SetLayeredWindowAttributes = [&](HWND, TColor, BYTE alpha, DWORD) {
        alphas.push_back(alpha);
        return true;
    };
    hint->SetAlphaBlend(true);
    hint->SetAlphaBlendValue(200);
    hint->SetAlphaBlendAnimation(true);
    hint->HintWindow()->ActivateHint(TRect(300, 300, 300, 300), "Fading");
    // The fade starts from 0 and rises in tenths of the target: 200 / 10 = 20 per step, ending at
    // exactly 200.
    std::vector<int> expected {0};
    for (int a = 20; a <= 200; a += 20)
        expected.push_back(a);
    EXPECT_EQ(alphas, expected);
    EXPECT_TRUE(GetWindowLong(hint->HintWindow()->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);

    // Without the animation the value is applied once; without AlphaBlend the window is opaque.
    alphas.clear();
    hint->SetAlphaBlendAnimation(false);
    hint->SetAlphaBlendValue(120);
    hint->HintWindow()->ActivateHint(TRect(300, 300, 300, 300), "Still");
    EXPECT_EQ(alphas, std::vector<int> {120});
    hint->SetAlphaBlend(false);
    hint->HintWindow()->ActivateHint(TRect(300, 300, 300, 300), "Opaque");
    EXPECT_FALSE(GetWindowLong(hint->HintWindow()->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    // Layered again: the opacity is applied again even though the value did not change.
    alphas.clear();
    hint->SetAlphaBlend(true);
    hint->HintWindow()->ActivateHint(TRect(300, 300, 300, 300), "Again");
    EXPECT_EQ(alphas, std::vector<int> {120});
}

TEST_F(SkinHintTest, WithoutASkinThePlainTooltipLook)
{
    TzpSkinButton* b = Button("No skin here");
    b->SetHintTitle("Title");
    b->SetHintImageList(Images());
    // The title still shows, but an index outside the list draws no image and leaves no room for
    // it.
    b->SetHintImageIndex(5); // outside the list: no image, no room for it
    screen.MoveTo(Centre(b));
    PumpFor(600);
    TzpSkinHintWindow* w = AppWindow();
    ASSERT_TRUE(w && w->IsHintShowing());
    EXPECT_EQ(w->UsableSkin(), nullptr);
    const TSize text = Measure("No skin here"), title = Measure("Title");
    const TRect r = WindowRect(w);
    // Without a skin the width is the wider line plus 4. The height stacks title and text with 10
    // between, plus 4.
    EXPECT_EQ(r.Width(), std::max(text.cx, title.cx) + 4);
    EXPECT_EQ(r.Height(), text.cy + title.cy + 10 + 4);
    const Bitmap shot = ShotOf(w);
    // The corner is drawn in the button-shadow colour and the inside filled with the info
    // background colour.
    EXPECT_EQ(shot.GetPixel(0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(shot.GetPixel(shot.Width() - 2, shot.Height() - 2), ColorToRGB(clInfoBk));
    EXPECT_EQ(
        Count(shot, TRect(0, 0, shot.Width(), shot.Height()), [](TColor c) { return c == kImageColour; }), 0);
    // More than 20 pixels inside the border differ from the background, so the text was drawn.
    EXPECT_GT(Count(shot, TRect(1, 1, shot.Width() - 1, shot.Height() - 1),
                  [](TColor c) { return c != ColorToRGB(clInfoBk); }),
        20);
}

// Activating one component deactivates the other, and FindActiveSkinHint returns the active one.
TEST_F(SkinHintTest, OneActiveComponentServesAndWithoutOneNothingShows)
{
    auto* second = new TzpSkinHint(form);
    EXPECT_TRUE(hint->Active());
    second->SetActive(true);
    EXPECT_FALSE(hint->Active());
    EXPECT_EQ(FindActiveSkinHint(), second);
    second->SetActive(false);
    EXPECT_EQ(FindActiveSkinHint(), nullptr);
    // With no active component, ActivateHint shows nothing.
    hint->HintWindow()->ActivateHint(TRect(300, 300, 300, 300), "Nobody serves");
    EXPECT_FALSE(hint->HintWindow()->IsHintShowing());

    // When the last component goes, the application's plain hints come back.
    delete second;
    delete hint;
    hint = nullptr;
    TzpSkinButton* b = new TzpSkinButton(form);
    b->SetParent(form);
    b->SetBounds(20, 20, 120, 40);
    b->SetHint("Plain again");
    b->SetShowHint(true);
    ProcessMessages();
    screen.MoveTo(Centre(b));
    PumpFor(600);
    ASSERT_NE(Application->HintWindow(), nullptr);
    EXPECT_EQ(AppWindow(), nullptr);
    EXPECT_TRUE(Application->HintWindow()->IsHintShowing());
    EXPECT_EQ(Application->HintShortPause, 50);
}

TEST_F(SkinHintTest, FreeingTheServingComponentOrTheSkinLeavesTheWindowSafe)
{
    // Guards against the window painting through a component or skin freed since it was shown.
    Skin("glacier");
    auto* second = new TzpSkinHint(form);
    // The fixture's hint serves while a second, inactive one stays alive.
    second->SetActive(false);
    hint->SetActive(true);
    TzpSkinButton* b = Button("Shown");
    screen.MoveTo(Centre(b));
    PumpFor(600);
    TzpSkinHintWindow* w = AppWindow();
    ASSERT_TRUE(w && w->IsHintShowing());
    // The skin is freed while the hint shows. The forced repaint must find no usable skin rather
    // than draw through the freed one.
    delete skinData;
    skinData = nullptr;
    InvalidateRect(w->Handle(), nullptr, true);
    ProcessMessages();
    EXPECT_EQ(w->UsableSkin(), nullptr);
    // With the serving component freed, the window stays the application's hint window because the
    // second component exists. It loses its component and hides.
    delete hint;
    hint = nullptr;
    EXPECT_EQ(AppWindow(), w) << "another component still serves";
    EXPECT_EQ(w->HintComponent(), nullptr);
    EXPECT_FALSE(w->IsHintShowing());
    // Painting once more with neither component nor skin must still run.
    InvalidateRect(w->Handle(), nullptr, true);
    ProcessMessages();
}

TEST_F(SkinHintTest, DelayedHintsAtThePointerFollowThePauseAndTheHidePause)
{
    Skin("glacier");
    screen.MoveTo({500, 400});
    hint->ActivateHintDelayed("Close");
    PumpFor(499);
    EXPECT_FALSE(hint->HintWindow()->IsHintShowing());
    PumpFor(2);
    ASSERT_TRUE(hint->HintWindow()->IsHintShowing());
    // A delayed hint appears at the pointer's x, below the pointer by the cursor height margin.
    EXPECT_EQ(WindowRect(hint->HintWindow()).TopLeft(), TPoint(500, 400 + GetCursorHeightMargin()));
    // A new one starts again from the pause; HideHint ends any state.
    hint->ActivateHintDelayed("Minimize");
    PumpFor(2999);
    EXPECT_TRUE(hint->HintWindow()->IsHintShowing());
    EXPECT_EQ(hint->HintWindow()->Caption(), "Minimize");
    PumpFor(2);
    EXPECT_FALSE(hint->HintWindow()->IsHintShowing()) << "shown at 500 ms, hidden 2500 ms later";
    hint->ActivateHintDelayed("Maximize");
    PumpFor(100);
    // HideHint before the 500 ms pause ends keeps the pending hint from ever showing.
    hint->HideHint();
    PumpFor(1000);
    EXPECT_FALSE(hint->HintWindow()->IsHintShowing());
}

} // namespace
} // namespace zp::test
