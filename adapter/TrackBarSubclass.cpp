/*
 * Paints a track bar itself, into a buffer, and follows the messages that change its look. Paint
 * reads the window style and asks the control for its channel, thumb and tick count, then draws
 * the parent image, ruler, ticks, thumb and focus frame in that order. The button handlers keep
 * m_thumbPressed, which Paint uses to pick the thumb picture. Scroll, position and
 * parent-background messages only ask for a new paint.
 */
#include "adapter/TrackBarSubclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/ParentImage.h"
#include "adapter/SkinLookup.h"
#include "controls/looks/SkinPart.h"
#include "graphics/zpUtils.h"
#include "platform/comctl/TrackBar.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Windows.h"

#include <cmath>
#include <utility>

namespace zp {

namespace {

// The thumb picture turned for ticks on the other side: upside down or left to right.
Bitmap Flipped(const Bitmap& in, bool upsideDown)
{
    Bitmap out(in.Width(), in.Height(), PixelFormat::Bgr24);
    // With upsideDown, row y takes the input's row Height-1-y; otherwise column x takes column
    // Width-1-x, so in a 4-wide picture column 0 takes column 3.
    for (int y = 0; y < in.Height(); ++y)
        for (int x = 0; x < in.Width(); ++x)
            out.SetPixel(
                x, y, upsideDown ? in.GetPixel(x, in.Height() - 1 - y) : in.GetPixel(in.Width() - 1 - x, y));
    return out;
}

// One tick mark across the bar at p along it, from a to b (b not drawn).
void Mark(DC& dc, bool vertical, int p, int a, int b)
{
    // For a vertical bar p is a y and a to b run in x; for a horizontal bar it is the other way
    // round.
    if (vertical) {
        dc.MoveTo({a, p});
        dc.LineTo({b, p});
    } else {
        dc.MoveTo({p, a});
        dc.LineTo({p, b});
    }
}

} // namespace

TzpaTrackBarSubclass::TzpaTrackBarSubclass()
{
    m_paintOwn = true;
    m_buffered = true;
}

const TzpaSubclassClass& TzpaTrackBarSubclass::Class()
{
    return SubclassClassFor<TzpaTrackBarSubclass>("TzpaTrackBarSubclass");
}

const TzpaMessageTable& TzpaTrackBarSubclass::Messages() const
{
    // The table is built once, on the first call, from the base table with these handlers added,
    // and every instance shares it.
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(WM_LBUTTONDOWN, &TzpaTrackBarSubclass::WMLButtonDown)
            .On(WM_LBUTTONUP, &TzpaTrackBarSubclass::WMLButtonUp)
            .On(TBM_SETPOS, &TzpaTrackBarSubclass::TBMSetPos)
            .On(CN_HSCROLL, &TzpaTrackBarSubclass::Invalidated)
            .On(CN_VSCROLL, &TzpaTrackBarSubclass::Invalidated)
            .On(WM_PARENT_BG_CHANGED, &TzpaTrackBarSubclass::Invalidated)
            .On(WM_ERASEBKGND, &TzpaTrackBarSubclass::WMEraseBkgnd);
        return t;
    }();
    return table;
}

void TzpaTrackBarSubclass::Paint(TCanvas& canvas)
{
    const HWND wnd = Window();
    HDC dc = canvas.Handle();
    if (!SkinActive() || !wnd || !dc)
        return;
    const DWORD style = DWORD(GetWindowLong(wnd, GWL_STYLE));
    const bool vertical = (style & TBS_VERT) != 0;
    // TBS_TOP puts the ticks above a horizontal bar or left of a vertical one, and flips the
    // slider thumb. TBS_BOTH puts ticks on both sides and takes the thumb from the track
    // description instead.
    const bool topLeft = (style & TBS_TOP) != 0, both = (style & TBS_BOTH) != 0;
    // What lies behind comes first, so that a skin without the bar's descriptions leaves the
    // control see-through rather than showing the empty buffer.
    DrawParentImage(Control(), canvas);
    const TzpSkinData* skin = SkinData();
    const auto* slider = FindDescription<TzpDataSkinSlider>(skin, "slider");
    const auto* track
        = FindDescription<TzpDataSkinTrackBarControl>(skin, vertical ? "trackbar" : "htrackbar");
    // Without either description nothing more is drawn, and the control shows only the parent
    // image.
    if (!slider || !track)
        return;
    const Bitmap* sliderPicture = DescriptionPicture(*skin, *slider);

    // The ruler along the channel, which the control reports turned for a vertical bar.
    TRect K;
    SendMessage(wnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&K));
    // Swapping x and y puts K in window coordinates, with its height running along a vertical bar.
    if (vertical)
        K = {K.top, K.left, K.bottom, K.right};
    // U keeps its initial value when no ruler is drawn, and the thumb is still centred across the
    // bar on it.
    TRect U;
    if (sliderPicture) {
        Bitmap strip;
        const int e = slider->edgesize;
        if (!vertical && !slider->hrulerrect.IsEmpty()) {
            // The strip is built to the channel's length with edge size e at both ends, then
            // centred across the channel.
            ComposeHorzSkinImage(e, e, strip, false, K.Width(), *sliderPicture, slider->hrulerrect);
            U = TRect::FromSize(
                K.left, K.top + K.Height() / 2 - strip.Height() / 2, strip.Width(), strip.Height());
        } else if (vertical && !slider->vrulerrect.IsEmpty()) {
            ComposeVertSkinImage(e, e, strip, false, K.Height(), *sliderPicture, slider->vrulerrect);
            U = TRect::FromSize(
                K.left + K.Width() / 2 - strip.Width() / 2, K.top, strip.Width(), strip.Height());
        }
        // The strip's bottom-left pixel is taken as its see-through colour.
        if (!strip.IsEmpty())
            DrawBitmapKeyed(*dc, U.TopLeft(), strip, strip.GetPixel(0, strip.Height() - 1));
    }

    TRect T;
    SendMessage(wnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&T));
    if (!(style & TBS_NOTICKS)) {
        // Along the bar the channel's left and right count; across it its top and bottom.
        SendMessage(wnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&K));
        const int n = int(SendMessage(wnd, TBM_GETNUMTICS, 0, 0));
        // A disabled bar draws its ticks in the skin's button-highlight colour.
        dc->SetPen(
            {IsEnabled() ? slider->pointscolor : skin->SkinColors().cbtnhighlight, 1, PenStyle::Solid});
        const int t = vertical ? T.Height() : T.Width();
        // The end marks stand where the thumb's centre lies at either end, half the thumb length
        // in from each channel end.
        const int p0 = K.left + t / 2, p1 = K.right - t / 2;
        const bool sideOne = topLeft || both, sideTwo = !topLeft || both;
        const auto marks = [&](int p, int length) {
            if (sideOne)
                Mark(*dc, vertical, p, K.top - 3 - length, K.top - 3);
            if (sideTwo)
                Mark(*dc, vertical, p, K.bottom + 3, K.bottom + 3 + length);
        };
        marks(p0, 4);
        marks(p1, 4);
        // With n = 5, p0 = 10 and p1 = 110, the shorter marks fall at 35, 60, 85 and 110, the last
        // on the end mark's place. With n of 1 or less, only the end marks are drawn.
        for (int k = 1; n > 1 && k <= n - 1; ++k)
            marks(p0 + int(std::lround(double(k) / double(n - 1) * double(p1 - p0))), 3);
    }

    if (!(style & TBS_NOTHUMB)) {
        Bitmap image;
        bool keyed = true;
        TColor key = clBlack;
        // Ticks on both sides take the track description's button, its active rectangle while
        // pressed, keyed as that description says.
        if (both) {
            if (const Bitmap* picture = DescriptionPicture(*skin, *track))
                image = CutPicture(*picture, m_thumbPressed ? track->activebuttonrect : track->buttonrect);
            keyed = track->buttontransparent;
            key = track->buttontransparentcolor;
        } else if (sliderPicture) {
            // The thumb rectangle holds two pictures side by side: a 40-wide rectangle gives
            // columns 0 to 19 normally and columns 20 to 39 while pressed.
            const TRect& whole = vertical ? slider->vthumbrect : slider->hthumbrect;
            const int half = whole.Width() / 2;
            const TRect src = m_thumbPressed ? TRect {whole.left + half, whole.top, whole.right, whole.bottom}
                                             : TRect {whole.left, whole.top, whole.left + half, whole.bottom};
            image = CutPicture(*sliderPicture, src);
            // Ticks above turn a horizontal thumb upside down; ticks on the left mirror a vertical
            // thumb left to right.
            if (topLeft && !image.IsEmpty())
                image = Flipped(image, !vertical);
            // The key is read from the horizontal thumb rectangle's bottom-left pixel, for
            // vertical bars too.
            key = sliderPicture->GetPixel(slider->hthumbrect.left, slider->hthumbrect.bottom - 1);
        }
        if (!image.IsEmpty()) {
            // Along the bar the picture is centred on the thumb rectangle the control reports.
            TPoint at {
                T.left + T.Width() / 2 - image.Width() / 2, T.top + T.Height() / 2 - image.Height() / 2};
            // Across the bar the thumb sits on the ruler.
            if (vertical)
                at.x = U.left + U.Width() / 2 - image.Width() / 2;
            else
                at.y = U.top + U.Height() / 2 - image.Height() / 2;
            if (keyed)
                DrawBitmapKeyed(*dc, at, image, key);
            else
                dc->DrawBitmap(at, image);
        }
    }

    // The dotted focus frame runs round the whole control, not only the thumb.
    if (IsFocused()) {
        canvas.Font()->SetColor(skin->SkinColors().cbtntext);
        DrawDottedFrame(*dc, {0, 0, ControlWidth(), ControlHeight()}, skin->SkinColors().cbtntext);
    }
}

void TzpaTrackBarSubclass::WMLButtonDown(TMessage& message)
{
    const HWND wnd = Window();
    if (!wnd || (GetWindowLong(wnd, GWL_STYLE) & TBS_NOTHUMB))
        return;
    TRect T;
    SendMessage(wnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&T));
    // Only a press inside the thumb rectangle marks it pressed; a press elsewhere leaves the flag
    // as it was but still repaints.
    if (T.Contains(LParamToPoint(message.LParam)))
        m_thumbPressed = true;
    Repaint();
}

void TzpaTrackBarSubclass::WMLButtonUp(TMessage&)
{
    const HWND wnd = Window();
    if (!wnd || (GetWindowLong(wnd, GWL_STYLE) & TBS_NOTHUMB))
        return;
    // Any release clears the pressed look, wherever the pointer is.
    m_thumbPressed = false;
    Repaint();
}

// The control moves its thumb after this; the repaint comes later and shows the new place.
void TzpaTrackBarSubclass::TBMSetPos(TMessage&) { Repaint(); }

void TzpaTrackBarSubclass::Invalidated(TMessage&)
{
    if (const HWND wnd = Window())
        InvalidateRect(wnd, nullptr, false);
}

void TzpaTrackBarSubclass::WMEraseBkgnd(TMessage& message)
{
    // Reporting the background as erased, and marking the message handled, stops the default
    // erase; Paint draws the parent image behind everything instead.
    message.Result = 1;
    SetHandled(true);
}

} // namespace zp
