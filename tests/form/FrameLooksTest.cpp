// How skinned forms look and move in their special states, each against a fault once seen:
// caption buttons in a layered caption band, a maximized layered border, the rolled-up frame,
// and magnetic snapping of a drag by the layered border's caption.

#include "FormCoreFixture.h"
#include "form/caption/CaptionObjects.h"
#include "form/frame/FrameEffects.h"
#include "form/layered/LayeredBorder.h"
#include "platform/win/MessageQueue.h"
#include "skin/SkinData.h"

namespace zp::test {
namespace {

class FrameLooks : public FormCoreFixture {
protected:
    TzpFormLayerBorder& Border() { return *zf->LayerBorder(); }

    TzpActiveSkinObject* CaptionButton(TzpStdCommand command)
    {
        for (auto& o : zf->ActiveObjects)
            if (auto* b = dynamic_cast<TzpSkinStdButtonObject*>(o.get()); b && b->Command == command)
                return b;
        return nullptr;
    }

    // The middle of the caption in the top band, on the screen.
    TPoint BorderCaptionPoint()
    {
        for (auto& o : zf->ActiveObjects)
            if (auto* c = dynamic_cast<TzpSkinCaptionObject*>(o.get())) {
                const TRect top = GetWindowRect(Border().TopWindow()->Handle());
                return {top.left + c->ObjectRect.left + 40,
                    top.top + c->ObjectRect.top + c->ObjectRect.Height() / 2};
            }
        ADD_FAILURE() << "no caption object";
        return {};
    }

    const TColor kDesktop = headless::ScreenOptions().desktopColor;
};

// Regression: the glass gems were copied into the caption band with their transparent corners,
// so the desktop showed through a square around every button, plainly so while the border faded
// in. Blended over the band, the corners keep the glass.
TEST_F(FrameLooks, LayeredCaptionButtonsKeepTheGlassAroundThem)
{
    MakeForm("glacier", 500, 400, true);
    ASSERT_TRUE(zf->BorderShown());
    for (TzpStdCommand command : {zpcmClose, zpcmMaximize, zpcmMinimize, zpcmRollUp}) {
        TzpActiveSkinObject* button = CaptionButton(command);
        ASSERT_NE(button, nullptr);
        const TRect b = button->ObjectRect;
        // The gem is round: its corner pixels are the band's glass, not holes.
        for (TPoint corner : {b.TopLeft(), TPoint(b.right - 1, b.top), TPoint(b.left, b.bottom - 1),
                 TPoint(b.right - 1, b.bottom - 1)})
            EXPECT_GT(Border().TopBand()->GetPixel(corner.x, corner.y) >> 24, 0u)
                << "button " << int(command) << " at " << corner.x << "," << corner.y;
    }

    // Half way through the fade-in, form and border at half opacity: the glass at a button's
    // corner tints the desktop as the glass beside the button does.
    Border().SetBorderAlpha(128, true);
    SetLayeredWindowAttributes(Handle(), 0, 128, LWA_ALPHA);
    const TRect top = GetWindowRect(Border().TopWindow()->Handle());
    const TRect close = CaptionButton(zpcmClose)->ObjectRect;
    EXPECT_NE(screen.PixelAt({top.left + close.left, top.top + close.top}), kDesktop);
    EXPECT_NE(screen.PixelAt({top.left + close.right - 1, top.top + close.bottom - 1}), kDesktop);
    Border().SetBorderAlpha(255, true);
    EXPECT_NE(screen.PixelAt({top.left + close.left, top.top + close.top}), kDesktop);
}

// Regression: with "fullborder" the rim fits the work area exactly, but the soft halo of the
// layer picture beyond the rim was drawn over the task bar.
TEST_F(FrameLooks, MaximizedLayeredBorderStaysInTheWorkArea)
{
    MakeForm("glacier", 500, 400, true);
    PumpFor(500);
    const TRect m = Border().Margins();
    const TRect work(0, 0, 1280, 760);
    zf->SetWindowState(wsMaximized);
    ASSERT_TRUE(zf->BorderShown());
    // Form and rim together fill the work area.
    EXPECT_EQ(form->BoundsRect(),
        TRect(work.left + m.left, work.top + m.top, work.right - m.right, work.bottom - m.bottom));
    const Bitmap shot = screen.Capture();
    const int midX = work.Width() / 2, midY = work.Height() / 2;
    for (TPoint rim : {TPoint(work.left, midY), TPoint(work.right - 1, midY), TPoint(midX, work.top),
             TPoint(midX, work.bottom - 1)})
        EXPECT_NE(shot.GetPixel(rim.x, rim.y), kDesktop) << "rim at " << rim.x << "," << rim.y;
    // Nothing of the border beyond the work area: the task bar rows show the plain desktop.
    int spilled = 0;
    for (int y = work.bottom; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            spilled += shot.GetPixel(x, y) != kDesktop;
    EXPECT_EQ(spilled, 0);
    for (auto* w :
        {Border().LeftWindow(), Border().TopWindow(), Border().RightWindow(), Border().BottomWindow()}) {
        WindowPresentation p;
        ASSERT_TRUE(GetWindowPresentation(w->Handle(), p));
        for (int y = 0; y < p.pixels->Height(); ++y)
            for (int x = 0; x < p.pixels->Width(); ++x)
                if (p.pixels->GetPixel32(x, y) >> 24) {
                    ASSERT_TRUE(work.Contains({p.screenRect.left + x, p.screenRect.top + y}))
                        << "band pixel at " << p.screenRect.left + x << "," << p.screenRect.top + y;
                }
    }

    // Restored, the halo is back around the rim.
    zf->SetWindowState(wsNormal);
    const TzpBitmap& bottom = *Border().BottomBand();
    uint32_t haloAlpha = 0; // the rows below the rim
    for (int y = m.bottom; y < bottom.Height(); ++y)
        for (int x = 0; x < bottom.Width(); ++x)
            haloAlpha = std::max(haloAlpha, bottom.GetPixel(x, y) >> 24);
    EXPECT_GT(haloAlpha, 0u);
}

// Regression: "formminheight" is also the rolled-up height; the sample skins set it to the caption
// plus sixty pixels, so a rolled-up form showed a strip of client area. Rolled up, the form is
// its caption bar on top of the frame's bottom edge, as the unrolled form draws them.
TEST_F(FrameLooks, RolledUpFormShowsTheCaptionBarAndTheBottomEdge)
{
    for (const char* skin : {"classic", "obsidian"}) {
        SCOPED_TRACE(skin);
        MakeForm(skin, 420, 300);
        const TRect client = skinData->FormInfo().clientrect;
        const int captionH = client.top, edgeH = skinData->Picture().Height() - client.bottom;
        const Bitmap before = screen.Capture();
        zf->ToggleRollUp(true);
        ASSERT_TRUE(zf->RollUpState());
        EXPECT_EQ(form->Height(), captionH + edgeH);
        EXPECT_EQ(form->ClientHeight(), 0);
        // The left half (the buttons on the right change their look) row for row.
        const Bitmap after = screen.Capture();
        const int L = form->Left(), T = form->Top(), H = form->Height();
        int differing = 0;
        for (int x = L; x < L + form->Width() / 2; ++x) {
            for (int y = 0; y < captionH; ++y)
                differing += after.GetPixel(x, T + y) != before.GetPixel(x, T + y);
            for (int y = 0; y < edgeH; ++y)
                differing += after.GetPixel(x, T + H - edgeH + y) != before.GetPixel(x, T + 300 - edgeH + y);
        }
        EXPECT_EQ(differing, 0);
        // Below it, the desktop.
        EXPECT_EQ(after.GetPixel(L + 40, T + H + 2), kDesktop);
        zf->ToggleRollUp(false);
        EXPECT_EQ(form->Height(), 300);
        Application->Reset();
    }
}

// Regression: a drag by the layered border's caption moved the form without the magnet. It now
// snaps as the form's own caption drag does, with the rim as the edge that sticks.
TEST_F(FrameLooks, BorderCaptionDragSnapsTheRimToTheWorkArea)
{
    MakeForm("glacier", 500, 400, true);
    PumpFor(500);
    zf->Magnetic = true;
    zf->MagneticSize = 5;
    const TRect m = Border().Margins();
    ASSERT_GT(m.top, 0);
    form->SetBounds(40 + m.left, 200, 500, 400); // the rim's left edge at 40
    const TPoint grab = BorderCaptionPoint();
    ASSERT_EQ(WindowFromPoint(grab), Border().TopWindow()->Handle());
    auto rimLeft = [&] { return form->Left() - m.left; };
    screen.Press(grab);
    screen.MoveTo(grab + TPoint(-20, 0)); // rim at 20: free
    EXPECT_EQ(rimLeft(), 20);
    screen.MoveTo(grab + TPoint(-36, 0)); // rim would be at 4: snaps to 0
    EXPECT_EQ(rimLeft(), 0);
    screen.MoveTo(grab + TPoint(-39, 0)); // 3 pixels on: still stuck
    EXPECT_EQ(rimLeft(), 0);
    screen.MoveTo(grab + TPoint(-28, 0)); // 8 pixels back from the stick point: follows the mouse
    EXPECT_EQ(rimLeft(), 8);
    screen.MoveTo(grab);
    EXPECT_EQ(rimLeft(), 40);
    // The bottom of the rim sticks to the end of the work area (760).
    const int rimBottom = form->Top() + form->Height() + m.bottom;
    screen.MoveTo(grab + TPoint(0, 757 - rimBottom));
    EXPECT_EQ(form->Top() + form->Height() + m.bottom, 760);
    screen.Release(grab + TPoint(0, 757 - rimBottom));
    // The border windows followed the form.
    const TRect bounds = Border().BorderBounds(form->Left(), form->Top(), form->Width(), form->Height());
    EXPECT_EQ(GetWindowRect(Border().TopWindow()->Handle()).TopLeft(), bounds.TopLeft());

    // Without the magnet the drag goes where the mouse goes.
    zf->Magnetic = false;
    const TPoint again = BorderCaptionPoint();
    const int left = form->Left();
    screen.Drag(again, again + TPoint(-(rimLeft() - 3), 0));
    EXPECT_EQ(form->Left(), left - (left - m.left - 3));
}

// Regression: `zpskin render --maximized` placed the form over the work area without putting it
// into the maximized state, so its maximize button kept the normal look. A maximized form, active
// or not, maximized by the command or shown maximized, shows the restore look there.
TEST_F(FrameLooks, MaximizedFormsShowTheRestoreLookAtTheMaximizeButton)
{
    for (const char* skin : {"obsidian", "glacier", "classic"}) {
        for (bool shownMaximized : {false, true}) {
            SCOPED_TRACE(
                std::string(skin) + (shownMaximized ? ", shown maximized" : ", maximized by its command"));
            if (shownMaximized) {
                TForm* f = Application->CreateForm<TForm>();
                f->SetBounds(100, 100, 500, 400);
                zf = new TzpZephraForm(f);
                skinData = new TzpSkinData(f);
                skinData->SetShowLayeredBorders(false);
                LoadSkin(skin);
                zf->SetSkinData(skinData);
                zf->SetWindowState(wsMaximized); // before the first show
                f->Show();
                form = f;
            } else {
                MakeForm(skin);
                zf->ExecuteCommand(zpcmMaximize);
            }
            ASSERT_EQ(form->BoundsRect(), TRect(0, 0, 1280, 760));
            auto* button = dynamic_cast<TzpSkinStdButtonObject*>(CaptionButton(zpcmMaximize));
            ASSERT_NE(button, nullptr);
            ASSERT_FALSE(button->RestoreRect.IsEmpty());
            for (bool active : {true, false}) {
                HWND other = nullptr;
                if (!active) {
                    RegisterClass(WNDCLASS {0, DefWindowProc, clBtnFace, "FrameLooksOther"});
                    other = CreateWindowEx(
                        WS_EX_TOOLWINDOW, "FrameLooksOther", "", WS_POPUP, 1200, 0, 8, 8, nullptr);
                    ShowWindow(other, SW_SHOW);
                    SetActiveWindow(other);
                }
                const TRect look = !active && !button->RestoreInActiveRect.IsEmpty()
                    ? button->RestoreInActiveRect
                    : button->RestoreRect;
                const TRect at = button->ObjectRect;
                ASSERT_EQ(at.Size(), look.Size());
                // The look as the frame shows it: through the skin's inactive effect when it asks.
                Bitmap expected(look.Width(), look.Height(), PixelFormat::Bgr24);
                for (int y = 0; y < look.Height(); ++y)
                    for (int x = 0; x < look.Width(); ++x)
                        expected.SetPixel(x, y, button->ActivePicture->GetPixel(look.left + x, look.top + y));
                const TzpSkinFormInfo& fi = skinData->FormInfo();
                if (!active && fi.autorenderinginactiveimage)
                    expected = frame::WithInactiveEffect(expected, int(fi.inactiveeffect));
                const Bitmap shown = screen.Capture();
                int differing = 0;
                for (int y = 0; y < at.Height(); ++y)
                    for (int x = 0; x < at.Width(); ++x)
                        differing += shown.GetPixel(form->Left() + at.left + x, form->Top() + at.top + y)
                            != expected.GetPixel(x, y);
                EXPECT_EQ(differing, 0) << (active ? "active" : "inactive");
                if (other)
                    DestroyWindow(other);
            }
            Application->Reset();
        }
    }
}

} // namespace
} // namespace zp::test
