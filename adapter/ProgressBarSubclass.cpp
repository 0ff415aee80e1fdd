/*
 * Paints a progress bar from the skin's "gauge" or "vgauge" description into one buffered bitmap
 * of the client size. The well is the description's skin rectangle recomposed to that size with
 * its ends kept. The filled part is the progress area grown with the bitmap and cut to the
 * position's fraction of the range. Its image comes from the description's progress rectangle and
 * is drawn onto the well, keyed by a transparent colour when the description asks for it. Only
 * then is the bitmap drawn into the DC. The non-client ring is filled with the skin's button face,
 * and background erasing is suppressed.
 */
#include "adapter/ProgressBarSubclass.h"

#include "adapter/SkinLookup.h"
#include "graphics/zpUtils.h"
#include "platform/comctl/ProgressBar.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/Painting.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

// The well: the description's skin rectangle grown to the bitmap, its ends kept along the bar.
void ComposeWell(const TzpDataSkinGaugeControl& d, const Bitmap& picture, bool vertical, Bitmap& B)
{
    // With skinrect 100x18 and corner x values 6 and 94, the stretched centre is {6,6,94,12}.
    const TRect& S = d.skinrect;
    const int W = S.Width(), H = S.Height();
    if (!vertical) {
        if (d.stretcheffect) {
            ComposeStretchedSkinImage(
                B, picture, S, {d.lefttoppoint.x, H / 3, d.righttoppoint.x, H - H / 3}, true);
            return;
        }
        Bitmap strip;
        // The strip keeps ends of lefttoppoint.x and W - righttoppoint.x pixels and is grown to
        // B's width; the stretch below then fits it to B's height.
        ComposeHorzSkinImage(d.lefttoppoint.x, W - d.righttoppoint.x, strip, false, B.Width(), picture, S);
        const TRect C {
            d.lefttoppoint.x, H / 3, strip.Width() - (W - d.righttoppoint.x), strip.Height() - H / 3};
        ComposeStretchedSkinImage(B, strip, strip.Bounds(), C, true);
        return;
    }
    if (d.stretcheffect) {
        ComposeStretchedSkinImage(
            B, picture, S, {W / 3, d.lefttoppoint.y, W - W / 3, d.leftbottompoint.y}, true);
        return;
    }
    Bitmap strip;
    // The vertical case keeps ends of lefttoppoint.y and H - leftbottompoint.y pixels along the
    // bar's height.
    ComposeVertSkinImage(d.lefttoppoint.y, H - d.leftbottompoint.y, strip, false, B.Height(), picture, S);
    const TRect C {
        W / 3, d.lefttoppoint.y, strip.Width() - W / 3, strip.Height() - (H - d.leftbottompoint.y)};
    ComposeStretchedSkinImage(B, strip, strip.Bounds(), C, true);
}

// The fill image M (already of the filled part's size) from "progressrect"; false when the
// composition leaves nothing to show (a fill too thin for its cut).
bool ComposeFill(const TzpDataSkinGaugeControl& d, const Bitmap& picture, bool vertical, Bitmap& M)
{
    const TRect& R = d.progressrect;
    const int W = R.Width(), H = R.Height();
    const int b = d.beginoffset, e = d.endoffset;
    if (!vertical) {
        // With progressrect 40x12 and offsets b = e = 4, the centre is {4,4,36,8}.
        TRect C {b, H / 3, W - e, H - H / 3};
        if (d.progressstretch) {
            if (C.IsEmpty())
                return false;
            ComposeStretchedSkinImage(M, picture, R, C, true);
            return true;
        }
        Bitmap strip;
        ComposeHorzSkinImage(b, e, strip, false, M.Width(), picture, R);
        C = {b, H / 3, strip.Width() - e, strip.Height() - H / 3};
        // A fill narrower than its two ends is cut at thirds instead.
        if (C.IsEmpty() && strip.Width() > 2) {
            C.left = strip.Width() / 3;
            C.right = strip.Width() - C.left;
        }
        // A strip of 2 pixels or fewer stays empty, and nothing is drawn.
        if (C.IsEmpty())
            return false;
        ComposeStretchedSkinImage(M, strip, strip.Bounds(), C, true);
        return true;
    }
    TRect C {W / 3, b, W - W / 3, H - e};
    if (d.progressstretch) {
        if (C.IsEmpty())
            return false;
        ComposeStretchedSkinImage(M, picture, R, C, true);
        return true;
    }
    Bitmap strip;
    ComposeVertSkinImage(b, e, strip, false, M.Height(), picture, R);
    C = {W / 3, b, strip.Width() - W / 3, strip.Height() - e};
    if (C.IsEmpty() && strip.Height() > 2) {
        C.top = strip.Height() / 3;
        C.bottom = strip.Height() - C.top;
    }
    if (C.IsEmpty())
        return false;
    ComposeStretchedSkinImage(M, strip, strip.Bounds(), C, true);
    return true;
}

} // namespace

TzpaProgressBarSubclass::TzpaProgressBarSubclass()
{
    m_paintOwn = true;
    m_buffered = true;
}

const TzpaSubclassClass& TzpaProgressBarSubclass::Class()
{
    return SubclassClassFor<TzpaProgressBarSubclass>("TzpaProgressBarSubclass");
}

const TzpaMessageTable& TzpaProgressBarSubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(WM_NCPAINT, &TzpaProgressBarSubclass::WMNCPaint)
            .On(WM_ERASEBKGND, &TzpaProgressBarSubclass::WMEraseBkgnd);
        return t;
    }();
    return table;
}

void TzpaProgressBarSubclass::Paint(TCanvas& canvas)
{
    const HWND wnd = Window();
    HDC dc = canvas.Handle();
    if (!SkinActive() || !wnd || !dc)
        return;
    const TRect client = GetClientRect(wnd);
    if (client.Width() < 1 || client.Height() < 1)
        return;
    // The PBS_VERTICAL style picks the "vgauge" description and bottom-up filling.
    const bool vertical = (GetWindowLong(wnd, GWL_STYLE) & PBS_VERTICAL) != 0;
    const TzpSkinData* skin = SkinData();
    // A skin without the bar's description shows a plain face rather than the empty buffer.
    dc->FillRect(client, skin->SkinColors().cbtnface);
    const auto* d = FindDescription<TzpDataSkinGaugeControl>(skin, vertical ? "vgauge" : "gauge");
    if (!d)
        return;
    const Bitmap* picture = DescriptionPicture(*skin, *d);
    if (!picture || d->skinrect.IsEmpty())
        return;

    // The well bitmap has the client's size, and every part is composed on it before one blit.
    Bitmap B(client.Width(), client.Height(), PixelFormat::Bgr24);
    ComposeWell(*d, *picture, vertical, B);

    // A wParam of 1 answers the low limit of the range and 0 the high one.
    const int low = int(SendMessage(wnd, PBM_GETRANGE, 1, 0));
    const int high = int(SendMessage(wnd, PBM_GETRANGE, 0, 0));
    const int pos = int(SendMessage(wnd, PBM_GETPOS, 0, 0));
    // An empty range fills nothing; a position outside the range is held at its ends.
    const double f = low == high ? 0.0 : std::clamp(double(pos - low) / double(high - low), 0.0, 1.0);

    TRect A = d->progressarea;
    // The progress area grows with the bitmap: a 100-wide skinrect drawn 300 wide widens it by
    // 200.
    A.right += B.Width() - d->skinrect.Width();
    A.bottom += B.Height() - d->skinrect.Height();
    TRect F = A;
    // Vertical bars fill up from the bottom and horizontal ones from the left; truncation drops a
    // partial pixel (f = 0.25 of 282 gives 70).
    if (vertical)
        F.top = A.bottom - int(std::trunc(f * A.Height()));
    else
        F.right = A.left + int(std::trunc(f * A.Width()));
    // An empty fill, or a description without a progress rectangle, leaves the well alone.
    if (F.Width() > 0 && F.Height() > 0 && !d->progressrect.IsEmpty()) {
        Bitmap M(F.Width(), F.Height(), PixelFormat::Bgr24);
        if (ComposeFill(*d, *picture, vertical, M)) {
            DC onB(&B);
            // Pixels of the description's transparent colour leave the well showing through.
            if (d->progresstransparent)
                DrawBitmapKeyed(onB, F.TopLeft(), M, d->progresstransparentcolor);
            else
                onB.DrawBitmap(F.TopLeft(), M);
        }
    }
    dc->DrawBitmap({0, 0}, B);
}

// The ring between the window's edge and its client area takes the skin's button face.
void TzpaProgressBarSubclass::WMNCPaint(TMessage& message)
{
    const HWND wnd = Window();
    if (!SkinActive() || !wnd) {
        CallPrevious(message);
        return;
    }
    // Half the difference between the window and client widths is taken as the border on every
    // side: a width of 204 with a client of 200 gives k = 2.
    const int cw = ControlWidth(), ch = ControlHeight();
    const int k = (cw - GetClientRect(wnd).Width()) / 2;
    if (auto dc = GetWindowDC(wnd)) {
        // Excluding the client area confines the fill to the ring.
        dc->ExcludeClipRect({k, k, cw - k, ch - k});
        dc->FillRect({0, 0, cw, ch}, SkinData()->SkinColors().cbtnface);
        ReleaseDC(wnd, std::move(dc));
    }
    // While the skin is active, the previous procedure never paints the frame.
    SetHandled(true);
}

// The whole client area is painted from the skin: nothing to erase.
void TzpaProgressBarSubclass::WMEraseBkgnd(TMessage&) { SetHandled(true); }

} // namespace zp
