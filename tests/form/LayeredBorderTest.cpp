// The layered border around skinned forms on the headless screen.
//
// The skins are used for: obsidian (a soft per-pixel shadow without a rim: mouse-transparent
// windows, an inactive opacity of 150) and glacier ("fullborder": the top band carries the
// caption and its buttons, the rim and caption take the mouse).

#include "form/layered/LayeredBorder.h"
#include "FormCoreFixture.h"
#include "form/caption/CaptionObjects.h"
#include "form/frame/FramePainter.h"
#include "skin/SkinDataBroadcast.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zp::test {
namespace {

uint32_t ClampedToAlpha(uint32_t s)
{
    const uint32_t a = s >> 24;
    uint32_t out = s & 0xFF000000u;
    for (int k = 0; k < 24; k += 8)
        out |= std::min((s >> k) & 0xFF, a) << k;
    return out;
}

class LayeredBorder : public FormCoreFixture {
protected:
    TzpFormLayerBorder& Border() { return *zf->LayerBorder(); }
    const TzpDataSkinLayerFrame& Frame() { return skinData->LayerFrame(); }

    // Where the four windows must be for the form's current bounds.
    void ExpectWindowsAroundForm()
    {
        const auto& lf = Frame();
        const int PW = lf.ActiveLayer->bitmap.Width(), PH = lf.ActiveLayer->bitmap.Height();
        const TRect C = lf.clientrect;
        const int X = form->Left() + lf.leftoffset - C.left, Y = form->Top() + lf.topoffset - C.top;
        const int W = form->Width() + lf.widthoffset + PW - C.Width();
        const int H = form->Height() + lf.heightoffset + PH - C.Height();
        const int Th = std::max(lf.lefttoppoint.y, lf.righttoppoint.y);
        const int g = PH - std::min(lf.leftbottompoint.y, lf.rightbottompoint.y);
        ASSERT_TRUE(Border().Shown());
        EXPECT_EQ(GetWindowRect(Border().TopWindow()->Handle()), TRect::FromSize(X, Y, W, Th));
        EXPECT_EQ(GetWindowRect(Border().BottomWindow()->Handle()), TRect::FromSize(X, Y + H - g, W, g));
        EXPECT_EQ(
            GetWindowRect(Border().LeftWindow()->Handle()), TRect::FromSize(X, Y + Th, C.left, H - Th - g));
        EXPECT_EQ(GetWindowRect(Border().RightWindow()->Handle()),
            TRect::FromSize(X + W - (PW - C.right), Y + Th, PW - C.right, H - Th - g));
        for (auto* w :
            {Border().TopWindow(), Border().BottomWindow(), Border().LeftWindow(), Border().RightWindow()})
            EXPECT_TRUE(IsWindowVisible(w->Handle()));
    }

    BYTE PresentedAlpha(TzpFormLayerWindow* w)
    {
        WindowPresentation p;
        EXPECT_TRUE(GetWindowPresentation(w->Handle(), p));
        EXPECT_TRUE(p.perPixelAlpha);
        return p.constantAlpha;
    }

    std::vector<HWND> BorderWindows()
    {
        std::vector<HWND> out;
        for (HWND h : EnumTopLevelWindows())
            if (GetClassName(h) == "TzpFormLayerWindow")
                out.push_back(h);
        return out;
    }

    // The shown border windows lie directly below the form (below = true: nothing comes between
    // them and the form) or all above it.
    void ExpectBorderStacked(bool below, const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_TRUE(Border().Shown());
        const std::vector<HWND> order = EnumTopLevelWindows(); // top first
        const auto formAt = std::find(order.begin(), order.end(), form->Handle());
        ASSERT_NE(formAt, order.end());
        size_t shown = 0;
        for (HWND h : BorderWindows()) {
            if (!IsWindowVisible(h))
                continue;
            ++shown;
            const auto at = std::find(order.begin(), order.end(), h);
            if (below)
                EXPECT_TRUE(at > formAt && at <= formAt + 4) << "a border window lies away from the form";
            else
                EXPECT_LT(at, formAt) << "a border window lies below the form";
        }
        EXPECT_EQ(shown, 4u);
        if (below) {
            for (auto it = formAt + 1; it != formAt + 1 + ptrdiff_t(shown) && it != order.end(); ++it)
                EXPECT_EQ(GetClassName(*it), "TzpFormLayerWindow") << "another window came between";
        }
    }

    // What the screen shows inside the form's window region; outside it, 0.
    std::vector<uint32_t> FormPixels()
    {
        ProcessMessages();
        const Bitmap shot = screen.Capture();
        const TRect r = form->BoundsRect();
        Region shape;
        const bool shaped = GetWindowRgn(form->Handle(), shape) != RGN_ERROR;
        std::vector<uint32_t> out;
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.push_back(shaped && !shape.Contains({x, y}) ? 0 : shot.GetPixel32(r.left + x, r.top + y));
        return out;
    }

    // The description of a sample skin, copied with extra keys put at the top of a section.
    std::string SkinCopyWith(const std::string& name, const std::string& section, const std::string& keys)
    {
        namespace fs = std::filesystem;
        const fs::path dir = fs::path(::testing::TempDir()) / ("zp-layer-" + name);
        fs::remove_all(dir);
        fs::copy(fs::path(ZP_SKINS_DIR) / name, dir, fs::copy_options::recursive);
        std::stringstream text;
        text << std::ifstream(dir / "skin.ini").rdbuf();
        std::string ini = text.str();
        const std::string head = "[" + section + "]\n";
        const size_t at = ini.find(head);
        EXPECT_NE(at, std::string::npos) << "the sample description has no " << head;
        if (at != std::string::npos)
            ini.insert(at + head.size(), keys);
        std::ofstream(dir / "skin.ini", std::ios::trunc) << ini;
        return (dir / "skin.ini").string();
    }

    // MakeForm with a skin read from a description file.
    void MakeFormFromDescription(const std::string& path, bool layeredBorders)
    {
        TForm* f = Application->CreateForm<TForm>();
        f->SetBounds(100, 100, 500, 400);
        zf = new TzpZephraForm(f);
        skinData = new TzpSkinData(f);
        skinData->SetShowLayeredBorders(layeredBorders);
        TzpCompressedStoredSkin stored(nullptr);
        stored.LoadFromDescriptionFile(path);
        skinData->LoadFromStoredSkin(stored);
        zf->SetSkinData(skinData);
        f->Show();
        form = f;
    }

    TForm* ShowOtherForm(TRect bounds)
    {
        TForm* other = Application->CreateForm<TForm>();
        other->SetBoundsRect(bounds);
        other->Show();
        ProcessMessages();
        return other;
    }
};

TEST_F(LayeredBorder, ShadowFollowsMovesAndSizesOfTheForm)
{
    MakeForm("obsidian", 500, 400, true);
    PumpFor(1000); // the form's fade-in brings the border's opacity up with it
    ASSERT_TRUE(Frame().HasPicture());
    ASSERT_TRUE(zf->BorderShown());
    ASSERT_EQ(BorderWindows().size(), 4u);
    ExpectWindowsAroundForm();
    // No rim: the windows let the mouse through.
    for (HWND h : BorderWindows())
        EXPECT_TRUE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    EXPECT_EQ(zf->BorderMargins(), TRect());

    // The top band is the layer picture's top rows: corners 1:1, clamped to their alpha.
    const Bitmap& S = Frame().ActiveLayer->bitmap;
    const TzpBitmap& top = *Border().TopBand();
    const int LTx = Frame().lefttoppoint.x, RTx = Frame().righttoppoint.x;
    for (int y = 0; y < top.Height(); y += 3) {
        for (int x = 0; x < LTx; x += 2) {
            ASSERT_EQ(top.GetPixel(x, y), ClampedToAlpha(S.GetPixel32(x, y))) << x << "," << y;
        }
        const int dx = top.Width() - S.Width();
        for (int x = RTx; x < S.Width(); x += 2)
            ASSERT_EQ(top.GetPixel(x + dx, y) >> 24, S.GetPixel32(x, y) >> 24) << x << "," << y;
    }

    // Moves only move the windows; sizes recompose.
    form->SetBounds(160, 130, 500, 400);
    ExpectWindowsAroundForm();
    form->SetBounds(160, 130, 640, 460);
    ExpectWindowsAroundForm();
    EXPECT_EQ(Border().TopBand()->Width(), GetWindowRect(Border().TopWindow()->Handle()).Width());

    // Clicks on the shadow reach what lies below it.
    const TRect left = GetWindowRect(Border().LeftWindow()->Handle());
    EXPECT_NE(
        WindowFromPoint({left.left + left.Width() / 2, left.top + 20}), Border().LeftWindow()->Handle());

    // Deactivated: the inactive opacity; active again: the active one.
    EXPECT_EQ(PresentedAlpha(Border().TopWindow()), 255);
    TForm* other = Application->CreateForm<TForm>();
    other->SetBounds(900, 500, 200, 100);
    other->Show();
    ASSERT_FALSE(zf->FormActive);
    EXPECT_EQ(PresentedAlpha(Border().TopWindow()), Frame().inactivealphablendvalue);
    SetActiveWindow(form->Handle());
    ProcessMessages();
    EXPECT_EQ(PresentedAlpha(Border().TopWindow()), Frame().alphablendvalue);
    EXPECT_EQ(BorderWindows().size(), 4u); // re-placed, not duplicated

    // Suspended and resumed; hidden with the form.
    SendMessage(form->Handle(), WM_LAYERBORDER_SUSPEND);
    EXPECT_FALSE(zf->BorderShown());
    EXPECT_TRUE(BorderWindows().empty());
    SendMessage(form->Handle(), WM_LAYERBORDER_RESUME);
    ASSERT_TRUE(zf->BorderShown());
    ExpectWindowsAroundForm();
    EXPECT_EQ(Border().ActiveAlpha(), 255);
    form->Hide();
    EXPECT_FALSE(zf->BorderShown());
    EXPECT_TRUE(BorderWindows().empty());
}

TEST_F(LayeredBorder, BorderAlphaScalesBothOpacities)
{
    MakeForm("obsidian", 400, 300, true);
    PumpFor(1000);
    Border().SetBorderAlpha(128, true);
    EXPECT_EQ(Border().ActiveAlpha(), 128); // 255 * 128 / 255
    EXPECT_EQ(Border().InactiveAlpha(), 75); // 150 * 128 / 255 = 75.29
    EXPECT_EQ(PresentedAlpha(Border().TopWindow()), 128);
    Border().SetBorderAlpha(255, true);
    EXPECT_EQ(PresentedAlpha(Border().TopWindow()), 255);
}

TEST_F(LayeredBorder, FullBorderCarriesTheCaptionAndMovesTheFormByIt)
{
    MakeForm("glacier", 500, 400, true);
    ASSERT_TRUE(Frame().fullborder);
    ASSERT_TRUE(zf->BorderShown());
    ExpectWindowsAroundForm();
    for (HWND h : BorderWindows())
        EXPECT_FALSE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TRANSPARENT);

    // The caption buttons sit in the top band, right-aligned in "buttonsrect", and draw there.
    TzpSkinStdButtonObject* close = nullptr;
    TzpSkinCaptionObject* caption = nullptr;
    for (auto& o : zf->ActiveObjects) {
        if (auto* b = dynamic_cast<TzpSkinStdButtonObject*>(o.get()); b && b->Command == zpcmClose)
            close = b;
        if (auto* c = dynamic_cast<TzpSkinCaptionObject*>(o.get()))
            caption = c;
    }
    ASSERT_NE(close, nullptr);
    ASSERT_NE(caption, nullptr);
    const TzpBitmap& top = *Border().TopBand();
    const int dx = top.Width() - Frame().ActiveLayer->bitmap.Width();
    EXPECT_EQ(close->ObjectRect.right, Frame().buttonsrect.right + dx);
    EXPECT_LT(caption->ObjectRect.right, close->ObjectRect.left);
    // Where the close button is, the band is no longer the plain layer picture.
    const TRect b = close->ObjectRect;
    int differing = 0;
    {
        const Bitmap& S = Frame().ActiveLayer->bitmap;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) {
                const int sx = x - dx; // right part of the caption row comes 1:1 from the picture
                if (sx >= Frame().righttoppoint.x
                    && top.GetPixel(x, y) != ClampedToAlpha(S.GetPixel32(sx, y)))
                    ++differing;
            }
    }
    EXPECT_GT(differing, 0);

    // The form's own frame is empty: the whole window is client area.
    EXPECT_EQ(form->ClientWidth(), form->Width());

    // Dragging the caption in the top band moves the form; the border follows.
    const TRect topRect = GetWindowRect(Border().TopWindow()->Handle());
    const TPoint grab(topRect.left + caption->ObjectRect.left + caption->ObjectRect.Width() / 2,
        topRect.top + caption->ObjectRect.top + caption->ObjectRect.Height() / 2);
    ASSERT_EQ(WindowFromPoint(grab), Border().TopWindow()->Handle());
    const TPoint before(form->Left(), form->Top());
    screen.Drag(grab, grab + TPoint(40, 25), 5);
    EXPECT_EQ(TPoint(form->Left(), form->Top()), before + TPoint(40, 25));
    ExpectWindowsAroundForm();
    EXPECT_FALSE(zf->BorderSizing);
}

// Two full borders of one skin and size start from the same composed bands; each draws its own
// caption into its own top band, and neither reaches the other's.
TEST_F(LayeredBorder, FullBordersOfOneSizeDrawTheirCaptionsIntoTheirOwnBands)
{
    MakeForm("glacier", 500, 400, true);
    form->SetCaption("");
    TForm* other = Application->CreateForm<TForm>();
    other->SetBounds(160, 140, 500, 400);
    auto* otherZf = new TzpZephraForm(other);
    otherZf->SetSkinData(skinData);
    other->SetCaption("");
    other->Show();
    // A third form takes the activation, so both borders show the same (inactive) layer.
    TForm* active = Application->CreateForm<TForm>();
    active->SetBounds(700, 600, 100, 80);
    active->Show();
    ProcessMessages();
    ASSERT_FALSE(IsDrawnActive(*zf));
    ASSERT_FALSE(IsDrawnActive(*otherZf));
    auto topOf = [](TzpZephraForm* z) { return z->LayerBorder()->TopBand(); };
    ASSERT_TRUE(topOf(zf) && topOf(otherZf));
    ASSERT_EQ(topOf(zf)->Width(), topOf(otherZf)->Width());

    // A caption drawn into one band leaves the other as it was, both ways round.
    const Bitmap first = topOf(zf)->Pixels(), second = topOf(otherZf)->Pixels();
    other->SetCaption("A caption drawn into the band");
    ProcessMessages();
    EXPECT_FALSE(std::ranges::equal(topOf(otherZf)->Pixels().Bits(), second.Bits())) << "the caption shows";
    EXPECT_TRUE(std::ranges::equal(topOf(zf)->Pixels().Bits(), first.Bits()))
        << "the first band is untouched";
    const Bitmap secondWithCaption = topOf(otherZf)->Pixels();
    form->SetCaption("Now the first one has a caption too");
    ProcessMessages();
    EXPECT_FALSE(std::ranges::equal(topOf(zf)->Pixels().Bits(), first.Bits()));
    EXPECT_TRUE(std::ranges::equal(topOf(otherZf)->Pixels().Bits(), secondWithCaption.Bits()));
}

// The buttons in a full border's caption band hover and hold like the form's own: the leave of
// the band's window ends a hover, and a press on one button released over another carries out
// neither.
TEST_F(LayeredBorder, FullBorderButtonsHoverAndHoldLikeTheFormsOwn)
{
    MakeForm("glacier", 500, 400, true);
    ASSERT_TRUE(zf->BorderShown());
    auto button = [&](TzpStdCommand command) -> TzpSkinStdButtonObject* {
        for (auto& o : zf->ActiveObjects)
            if (auto* b = dynamic_cast<TzpSkinStdButtonObject*>(o.get()); b && b->Command == command)
                return b;
        return nullptr;
    };
    TzpSkinStdButtonObject* maximize = button(zpcmMaximize);
    TzpSkinStdButtonObject* minimize = button(zpcmMinimize);
    ASSERT_NE(maximize, nullptr);
    ASSERT_NE(minimize, nullptr);
    const TRect topRect = GetWindowRect(Border().TopWindow()->Handle());
    auto centre = [&](const TzpActiveSkinObject* o) {
        return TPoint(topRect.left + (o->ObjectRect.left + o->ObjectRect.right) / 2,
            topRect.top + (o->ObjectRect.top + o->ObjectRect.bottom) / 2);
    };
    screen.MoveTo(centre(maximize));
    EXPECT_TRUE(maximize->Active);
    screen.MoveTo(TPoint(1000, 700)); // the desktop
    ProcessMessages();
    EXPECT_FALSE(maximize->Active) << "the band's leave ends the hover";

    screen.Press(centre(maximize));
    EXPECT_EQ(GetCapture(), Border().TopWindow()->Handle());
    screen.MoveTo(centre(minimize));
    EXPECT_FALSE(minimize->Active) << "no other button turns hot while one is held";
    screen.Release(centre(minimize));
    EXPECT_EQ(zf->ActualWindowState(), wsNormal);
    EXPECT_EQ(Border().HeldObject(), -1);

    screen.MoveTo(centre(maximize));
    screen.Click(centre(maximize));
    EXPECT_EQ(zf->ActualWindowState(), wsMaximized);
}

TEST_F(LayeredBorder, FullBorderRimSizesTheForm)
{
    MakeForm("glacier", 500, 400, true);
    ASSERT_TRUE(zf->BorderShown());
    const TRect m = Border().Margins();
    ASSERT_GT(m.right, 0);
    // The middle of the right rim.
    const TPoint grab(form->Left() + form->Width() + m.right - 2, form->Top() + form->Height() / 2);
    ASSERT_EQ(WindowFromPoint(grab), Border().RightWindow()->Handle());
    const int width = form->Width(), left = form->Left();
    screen.Drag(grab, grab + TPoint(60, 0), 6);
    EXPECT_EQ(form->Width(), width + 60);
    EXPECT_EQ(form->Left(), left);
    ExpectWindowsAroundForm();

    // The left rim dragged inward past the minimum width keeps the right edge where it is.
    const int right = form->Left() + form->Width();
    const TPoint leftGrab(form->Left() - m.left + 2, form->Top() + form->Height() / 2);
    ASSERT_EQ(WindowFromPoint(leftGrab), Border().LeftWindow()->Handle());
    screen.Drag(leftGrab, leftGrab + TPoint(form->Width() + 100, 0), 8);
    EXPECT_EQ(form->Left() + form->Width(), right);
    EXPECT_GE(form->Width(), zf->GetMinWidth());
    ExpectWindowsAroundForm();
}

// Regression: the decoration border's windows were stacked above the form, so where its shadow
// overlapped the form (the caption, the bottom rows) it was blended over the form's own pixels.
// The form must look exactly as without the border, active and inactive, also for a shadow that
// reaches well into the form (the shifted copy), since the form hides it.
TEST_F(LayeredBorder, DecorationShadowNeverShowsOverItsForm)
{
    const std::string shifted = SkinCopyWith("obsidian", "LAYERFRAME", "topoffset=10\nleftoffset=6\n");
    for (const std::string& skin : {std::string("obsidian"), shifted}) {
        SCOPED_TRACE(skin);
        std::vector<uint32_t> shots[2][2]; // [layered][active]
        for (bool layered : {false, true}) {
            Application->Reset();
            if (skin == "obsidian")
                MakeForm(skin, 500, 400, layered);
            else
                MakeFormFromDescription(skin, layered);
            PumpFor(1000);
            ASSERT_EQ(zf->BorderShown(), layered);
            ASSERT_TRUE(zf->FormActive);
            shots[layered][1] = FormPixels();
            ShowOtherForm(TRect(900, 600, 1100, 700));
            ASSERT_FALSE(zf->FormActive);
            shots[layered][0] = FormPixels();
            if (layered && skin != "obsidian") {
                // The copy's top band does reach into the form, with pixels that are not clear.
                const TRect band = GetWindowRect(Border().TopWindow()->Handle());
                ASSERT_GT(band.bottom, form->Top() + 10);
                int visible = 0;
                for (int x = 0; x < Border().TopBand()->Width(); ++x)
                    visible += (Border().TopBand()->GetPixel(x, form->Top() + 2 - band.top) >> 24) != 0;
                ASSERT_GT(visible, 100);
            }
        }
        for (int active : {1, 0}) {
            SCOPED_TRACE(active ? "active" : "inactive");
            const auto& plain = shots[0][active];
            const auto& bordered = shots[1][active];
            ASSERT_EQ(plain.size(), bordered.size());
            size_t differ = 0, first = plain.size();
            for (size_t i = 0; i < plain.size(); ++i)
                if (plain[i] != bordered[i]) {
                    ++differ;
                    first = std::min(first, i);
                }
            EXPECT_EQ(differ, 0u) << "first at (" << first % 500 << ", " << first / 500 << ")";
        }
    }
}

// A decoration border stays directly below its form through everything that moves the form in the
// z-order or re-places the border; a full border, whose top band carries the caption, stays above.
TEST_F(LayeredBorder, BorderKeepsItsPlaceInTheZOrder)
{
    for (auto [skin, below] : {std::pair {"obsidian", true}, std::pair {"glacier", false}}) {
        SCOPED_TRACE(skin);
        Application->Reset();
        MakeForm(skin, 500, 400, true);
        PumpFor(1000);
        ExpectBorderStacked(below, "shown and faded in");
        // A window over part of the form and its border takes the activation.
        TForm* other = ShowOtherForm(TRect(300, 300, 800, 700));
        ASSERT_FALSE(zf->FormActive);
        ExpectBorderStacked(below, "deactivated");
        const std::vector<HWND> order = EnumTopLevelWindows();
        EXPECT_LT(std::find(order.begin(), order.end(), other->Handle()),
            std::find(order.begin(), order.end(), form->Handle()));
        SetActiveWindow(form->Handle());
        ProcessMessages();
        ASSERT_TRUE(zf->FormActive);
        ExpectBorderStacked(below, "activated again");
        // The other window put directly below the form, between it and its border.
        SetWindowPos(other->Handle(), form->Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        form->SetBounds(140, 120, 500, 400);
        ExpectBorderStacked(below, "moved");
        form->SetBounds(140, 120, 560, 430);
        ProcessMessages();
        ExpectBorderStacked(below, "sized");
        if (below) {
            // Raised without a move while active: the border comes along.
            SetWindowPos(other->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            BringWindowToTop(form->Handle());
            ProcessMessages();
            ExpectBorderStacked(below, "brought to the top");
        }
        // A skin switch round trip shows the border again.
        LoadSkin("classic");
        PumpFor(500);
        EXPECT_FALSE(zf->BorderShown());
        LoadSkin(skin);
        PumpFor(1000);
        ExpectBorderStacked(below, "after a skin switch round trip");
        // Hidden and shown again: the fade-in.
        form->Hide();
        form->Show();
        PumpFor(1000);
        ExpectBorderStacked(below, "shown again");
    }
}

// A skin switch keeps the border's windows when the new skin would make them alike (destroying
// and creating them was much of what a switch cost the border), with their mouse transparency set
// in place; it makes new ones when their owner differs, and leaves none behind for a skin without
// a layer frame. Kept or new, the windows sit around their form, on the right side of it in the
// z-order, with the new skin's bands.
TEST_F(LayeredBorder, SkinSwitchKeepsTheBorderWindowsItCanTakeOver)
{
    const std::string shifted = SkinCopyWith("obsidian", "LAYERFRAME", "topoffset=10\nleftoffset=6\n");
    MakeForm("obsidian", 500, 400, true);
    TForm* main = form;
    TzpZephraForm* mainZf = zf;
    // A second form is owned by the main form: so are both kinds of its border windows. The main
    // form's decoration border has no owner, its full border is owned by the main form itself.
    TForm* second = Application->CreateForm<TForm>();
    second->SetBounds(300, 250, 450, 350);
    auto* secondZf = new TzpZephraForm(second);
    secondZf->SetSkinData(skinData);
    second->Show();
    PumpFor(1000);

    auto windowsOf = [](TzpZephraForm* z) {
        TzpFormLayerBorder& b = *z->LayerBorder();
        std::vector<HWND> v;
        for (auto* w : {b.TopWindow(), b.BottomWindow(), b.LeftWindow(), b.RightWindow()})
            v.push_back(w ? w->Handle() : nullptr);
        std::sort(v.begin(), v.end());
        return v;
    };
    auto expectAround = [&](TForm* f, TzpZephraForm* z, bool below, bool transparent) {
        form = f;
        zf = z;
        ExpectWindowsAroundForm();
        const std::vector<HWND> order = EnumTopLevelWindows();
        const auto formAt = std::find(order.begin(), order.end(), f->Handle());
        const std::pair<TzpFormLayerWindow*, const TzpBitmap*> sides[]
            = {{Border().TopWindow(), Border().TopBand()}, {Border().BottomWindow(), Border().BottomBand()},
                {Border().LeftWindow(), Border().LeftBand()}, {Border().RightWindow(), Border().RightBand()}};
        for (auto [window, band] : sides) {
            EXPECT_EQ(std::find(order.begin(), order.end(), window->Handle()) > formAt, below);
            WindowPresentation p;
            ASSERT_TRUE(GetWindowPresentation(window->Handle(), p));
            EXPECT_EQ(p.mouseTransparent, transparent);
            ASSERT_TRUE(p.pixels && band);
            ASSERT_EQ(p.pixels->Bounds(), band->Pixels().Bounds());
            size_t differ = 0;
            for (int y = 0; y < band->Height(); ++y)
                for (int x = 0; x < band->Width(); ++x)
                    differ += p.pixels->GetPixel32(x, y) != band->Pixels().GetPixel32(x, y);
            EXPECT_EQ(differ, 0u) << "a window still shows the old skin's band";
        }
    };
    const std::vector<HWND> mainFirst = windowsOf(mainZf), secondFirst = windowsOf(secondZf);
    ASSERT_EQ(BorderWindows().size(), 8u);

    // Another skin with a decoration border: both forms keep their windows.
    TzpCompressedStoredSkin stored(nullptr);
    stored.LoadFromDescriptionFile(shifted);
    skinData->LoadFromStoredSkin(stored);
    PumpFor(1000);
    EXPECT_EQ(windowsOf(mainZf), mainFirst);
    EXPECT_EQ(windowsOf(secondZf), secondFirst);
    expectAround(main, mainZf, true, true);
    expectAround(second, secondZf, true, true);

    // A full border lies above its form and takes the mouse: the second form keeps its windows,
    // the main form's are made anew; no window is left over.
    LoadSkin("glacier");
    PumpFor(1000);
    const std::vector<HWND> mainFull = windowsOf(mainZf);
    for (HWND h : mainFull)
        EXPECT_EQ(std::count(mainFirst.begin(), mainFirst.end(), h), 0);
    EXPECT_EQ(windowsOf(secondZf), secondFirst);
    EXPECT_EQ(BorderWindows().size(), 8u);
    expectAround(main, mainZf, false, false);
    expectAround(second, secondZf, false, false);

    // No layer frame: no window left over.
    LoadSkin("classic");
    PumpFor(500);
    EXPECT_FALSE(mainZf->BorderShown());
    EXPECT_TRUE(BorderWindows().empty());
    for (HWND h : mainFull)
        EXPECT_FALSE(IsWindow(h));
}

// The border's windows declare themselves out of the skin data's broadcast (they hear a skin
// change through their form); the form itself stays in.
TEST_F(LayeredBorder, BorderWindowsAreLeftOutOfTheSkinDataBroadcast)
{
    MakeForm("obsidian", 500, 400, true);
    PumpFor(1000);
    ASSERT_EQ(BorderWindows().size(), 4u);
    int skipped = 0;
    bool formListed = false;
    for (const TzpBroadcastTarget& t : SkinDataBroadcastTargets()) {
        EXPECT_EQ(t.skipped, GetClassName(t.handle) == "TzpFormLayerWindow");
        skipped += t.skipped;
        formListed |= t.handle == form->Handle() && !t.skipped;
    }
    EXPECT_EQ(skipped, 4);
    EXPECT_TRUE(formListed);
}

} // namespace
} // namespace zp::test
