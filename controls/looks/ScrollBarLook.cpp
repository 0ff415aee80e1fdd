/*
 * The scroll bar's geometry and drawing, computed from min, max, page and position, plus an
 * optional skin description. ComputeScrollBarLayout turns the position into a fraction of the
 * thumb's travel between nearCentre and farCentre and places the buttons, track and thumb.
 * ScrollPositionFromDrag reverses that, mapping a drag offset back to a position, so it needs a
 * layout computed from the same parameters. ClampScrollPosition keeps a position within the range
 * a page allows. The drawing routines paint a built-in part or compose a skinned thumb off-screen
 * before blitting it.
 */
#include "controls/looks/ScrollBarLook.h"

#include "controls/looks/SkinPart.h"
#include "graphics/Arrow.h"
#include "graphics/zpUtils.h"
#include "skin/SkinControls.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

// Nearest integer, halves to the even neighbour.
int Round(double v) { return int(std::nearbyint(v)); }

int Near(const TRect& r, bool vertical) { return vertical ? r.top : r.left; }
int Far(const TRect& r, bool vertical) { return vertical ? r.bottom : r.right; }
int Length(const TRect& r, bool vertical) { return vertical ? r.Height() : r.Width(); }
int Thickness(const TRect& r, bool vertical) { return vertical ? r.Width() : r.Height(); }

} // namespace

int ClampScrollPosition(const TzpScrollBarParams& p, int position)
{
    // With a page, the last position at which a whole page still fits: min 0, max 99 and page 10
    // give 90.
    const int upper = p.page > 0 ? p.max - p.page + 1 : p.max;
    // Above the upper bound first, then below the minimum: a minimum above the maximum wins.
    if (position > upper)
        position = upper;
    if (position < p.min)
        position = p.min;
    return position;
}

TzpScrollBarLayout ComputeScrollBarLayout(
    const TzpScrollBarParams& p, TSize size, const TzpDataSkinScrollBarControl* d)
{
    const bool v = p.vertical;
    double f = 0;
    // f is the position's fraction of the travel. With page 10 over 0..99, position 45 gives 45/90
    // = 0.5. When the page covers the whole range, the thumb sits at the top of a vertical bar and
    // the right end of a horizontal one.
    if (p.page <= 0)
        f = p.max == p.min ? 0 : double(p.position - p.min) / double(p.max - p.min);
    else if (const double div = double(p.max) - p.min + 1 - p.page; div > 0)
        f = double(p.position - p.min) / div;
    else
        f = v ? 0 : 1;
    f = std::clamp(f, 0.0, 1.0); // a range turned upside down keeps the thumb on the track
    const double range = double(p.max) - p.min + 1;
    // r is the page's share of the range and sets the thumb's length.
    const double r = range > 0 ? std::clamp(double(p.page) / range, 0.0, 1.0) : 0;

    TzpScrollBarLayout l;
    int L = 0, thick = 0;
    // The built-in bar has 17-pixel buttons inset 1 pixel, with the track between them. A
    // horizontal bar with both set leaves bothMarkerWidth at its right. The thumb is at least 16
    // long: a track 200 long with r=0.1 gives 20.
    if (!d) {
        const int W = size.cx, H = size.cy;
        if (!v) {
            const int w = p.both ? W - p.bothMarkerWidth : W;
            l.decrease = TRect(1, 1, 17, H - 1);
            l.increase = TRect(w - 17, 1, w - 1, H - 1);
            l.track = TRect(17, 1, w - 17, H - 1);
        } else {
            l.decrease = TRect(1, 1, W - 1, 17);
            l.increase = TRect(1, H - 17, W - 1, H - 1);
            l.track = TRect(1, 17, W - 1, H - 17);
        }
        L = p.page > 0 ? std::max(16, Round(Length(l.track, v) * r)) : 16;
        thick = Thickness(l.track, v);
    } else {
        // The skinned track's far edge grows by the difference between the control's length and
        // the skin's.
        const int delta = (v ? size.cy : size.cx) - Length(d->skinrect, v);
        l.track = d->trackarea;
        (v ? l.track.bottom : l.track.right) += delta;
        // A button in the fixed far end (starting where that end starts, or beyond) moves with it.
        auto place = [&](TRect b) {
            // A button at or past the far fixed point moves with the far end; a button before it
            // stays put.
            if (!b.IsEmpty() && (v ? b.top >= d->leftbottompoint.y : b.left >= d->righttoppoint.x))
                b = v ? b.Translated(0, delta) : b.Translated(delta, 0);
            return b;
        };
        l.increase = place(d->upbuttonrect);
        l.decrease = place(d->downbuttonrect);
        // The minimum thumb length is thumbminsize, or the thumb picture's length when
        // thumbminsize is 0. Without a page, the thumb uses thumbminpagesize when set.
        const int m = d->thumbminsize != 0 ? d->thumbminsize : Length(d->thumbrect, v);
        L = p.page > 0 ? std::max(m, Round(Length(l.track, v) * r))
                       : (d->thumbminpagesize != 0 ? d->thumbminpagesize : m);
        thick = Thickness(d->thumbrect, v);
    }
    // The thumb is 2*half long, so an odd L loses a pixel. With a track of 17..217 and L=20, the
    // centres are 27 and 207, and f=0.5 gives offset 90 and a thumb of 107..127.
    const int half = L / 2;
    const int nearT = Near(l.track, v);
    l.nearCentre = nearT + half;
    l.farCentre = Far(l.track, v) - half;
    l.thumbOffset = Round(f * (l.farCentre - l.nearCentre));
    const int across = (v ? l.track.left : l.track.top) + Thickness(l.track, v) / 2 - thick / 2;
    const int start = nearT + l.thumbOffset, end = start + 2 * half;
    l.thumb = v ? TRect(across, start, across + thick, end) : TRect(start, across, end, across + thick);
    return l;
}

int ScrollPositionFromDrag(const TzpScrollBarParams& p, const TzpScrollBarLayout& l, int offset)
{
    const bool v = p.vertical;
    int nearC = l.nearCentre, farC = l.farCentre;
    if (p.page > 0) {
        // With a page, the end centres come from the thumb's laid-out length.
        nearC = Near(l.track, v) + Length(l.thumb, v) / 2;
        farC = Far(l.track, v) - Length(l.thumb, v) / 2;
    }
    // A travel of zero or less maps every offset to min.
    double g = farC - nearC > 0 ? double(offset) / double(farC - nearC) : 0;
    g = std::clamp(g, 0.0, 1.0);
    // With page 10 over 0..99, the span is 90; an offset of 90 out of a travel of 180 gives
    // position 45.
    const double span = p.page > 0 ? double(p.max) - p.min - p.page + 1 : double(p.max) - p.min;
    return p.min + Round(span * g);
}

void DrawDefaultScrollPart(DC& dc, const TRect& r, bool pressedLook, bool hotLook, int arrowDirection)
{
    // The pressed look beats hot. An arrowDirection of 0 draws no arrow; any other direction draws
    // it 1 pixel inside the part.
    if (pressedLook)
        DrawFramedFill(dc, r, kDefaultHotFrame, kDefaultPressedFill);
    else if (hotLook)
        DrawFramedFill(dc, r, kDefaultHotFrame, kDefaultHotFill);
    else
        DrawFramedFill(dc, r, clBtnShadow, clBtnFace);
    if (arrowDirection != 0)
        DrawArrow(dc, r.Inflated(-1, -1), clBlack, arrowDirection);
}

void DrawSkinScrollThumb(DC& dc, const Bitmap& picture, const TzpDataSkinScrollBarControl& d,
    const TRect& thumb, bool vertical, bool composed, bool pressedLook, bool hotLook)
{
    if (thumb.IsEmpty())
        return;
    // Pressed beats hot, which beats normal. When the chosen rectangle is empty, nothing from the
    // picture is drawn into the bitmap.
    const TRect S = pressedLook ? d.downthumbrect : hotLook ? d.activethumbrect : d.thumbrect;
    Bitmap bmp(thumb.Width(), thumb.Height(), PixelFormat::Bgr24);
    if (!S.IsEmpty()) {
        // A composed thumb keeps its ends (thumboffset1 and thumboffset2) and stretches its middle
        // along the bar. Otherwise the whole picture is stretched to the thumb.
        if (composed) {
            if (vertical)
                ComposeVertSkinImage(
                    d.thumboffset1, d.thumboffset2, bmp, d.thumbstretcheffect, thumb.Height(), picture, S);
            else
                ComposeHorzSkinImage(
                    d.thumboffset1, d.thumboffset2, bmp, d.thumbstretcheffect, thumb.Width(), picture, S);
        } else {
            DC to(&bmp);
            DC from(const_cast<Bitmap*>(&picture));
            to.StretchBlt({0, 0, bmp.Width(), bmp.Height()}, from, S);
        }
    }
    const TRect G = pressedLook ? d.downglyphrect : hotLook ? d.activeglyphrect : d.glyphrect;
    // The glyph is centred on the thumb, and only when it is shorter than the thumb along the bar.
    if (!G.IsEmpty() && (vertical ? G.Height() < bmp.Height() : G.Width() < bmp.Width())) {
        DC to(&bmp);
        DC from(const_cast<Bitmap*>(&picture));
        const TRect at = TRect::FromSize(
            bmp.Width() / 2 - G.Width() / 2, bmp.Height() / 2 - G.Height() / 2, G.Width(), G.Height());
        if (d.glyphtransparent)
            to.TransparentBlt(at, from, G, d.glyphtransparentcolor);
        else
            to.BitBlt(at, from, G.TopLeft());
    }
    DC src(&bmp);
    // The composed thumb is blitted keyed on thumbtransparentcolor when thumbtransparent is set,
    // otherwise opaquely.
    if (d.thumbtransparent)
        dc.TransparentBlt(thumb, src, {0, 0, bmp.Width(), bmp.Height()}, d.thumbtransparentcolor);
    else
        dc.BitBlt(thumb, src, {0, 0});
}

} // namespace zp
