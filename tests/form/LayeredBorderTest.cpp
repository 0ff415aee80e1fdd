// The layered border around skinned forms on the headless screen.
//
// The skins are used for: obsidian (a soft per-pixel shadow without a rim: mouse-transparent
// windows, an inactive opacity of 150) and glacier ("fullborder": the top band carries the
// caption and its buttons, the rim and caption take the mouse).

#include "form/LayeredBorder.h"
#include "FormCoreFixture.h"
#include "form/CaptionObjects.h"
#include "skin/SkinDataBroadcast.h"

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
