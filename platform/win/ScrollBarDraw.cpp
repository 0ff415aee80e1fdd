/*
 * Paints one scroll bar from its state. The length and thickness are taken from r according to
 * vertical, and ComputeScrollBarGeometry lays the parts out. The arrows, the page areas and the
 * thumb are then drawn in that order. Parts are numbered like the rgstate indices (1 and 5 arrows,
 * 2 and 4 page areas, 3 thumb), so the pressedPart set by tracking is compared with them directly.
 */
#include "platform/win/ScrollBarDraw.h"

#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"

namespace zp {

namespace {

// A span along the bar as a rectangle of r.
TRect Span(const TRect& r, bool vertical, int from, int to)
{
    // from and to are offsets along the bar, and the span keeps r's full thickness: a vertical r
    // with top 10 and span 16..40 gives top 26, bottom 50.
    return vertical ? TRect(r.left, r.top + from, r.right, r.top + to)
                    : TRect(r.left + from, r.top, r.left + to, r.bottom);
}

} // namespace

void DrawScrollBar(
    HDC dc, const TRect& r, bool vertical, const ScrollBarState& s, bool enabled, std::optional<TColor> track)
{
    if (!dc || r.IsEmpty())
        return;
    const int length = vertical ? r.Height() : r.Width();
    const int thickness = vertical ? r.Width() : r.Height();
    const ScrollBarGeometry g = ComputeScrollBarGeometry(s, length, thickness);
    // When whole is false (disabled window, both arrows disabled, or nothing to scroll), every
    // arrow is inactive, no part shows pressed and no thumb is drawn.
    const bool whole = enabled && s.disabledArrows != ESB_DISABLE_BOTH && s.CanScroll();

    auto arrow = [&](int part, UINT direction, bool disabled) {
        const TRect a
            = part == 1 ? Span(r, vertical, 0, g.arrow) : Span(r, vertical, length - g.arrow, length);
        UINT state = direction;
        if (!whole || disabled)
            state |= DFCS_INACTIVE;
        else if (s.pressedPart == part)
            state |= DFCS_PUSHED;
        DrawFrameControl(dc, a, DFC_SCROLL, state);
    };
    arrow(1, vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT, (s.disabledArrows & ESB_DISABLE_LTUP) != 0);
    arrow(5, vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT, (s.disabledArrows & ESB_DISABLE_RTDN) != 0);

    const bool thumb = whole && g.thumbBottom > g.thumbTop;
    const int trackEnd = length - g.arrow;
    auto page = [&](int part, int from, int to) {
        if (to <= from)
            return;
        const TRect p = Span(r, vertical, from, to);
        if (whole && s.pressedPart == part)
            dc->FillRect(p, cl3DDkShadow); // the held page area shows dark, as the system does
        else if (track)
            dc->FillRect(p, *track);
    };
    // With no thumb, the track between the arrows is filled as a single area.
    if (!thumb) {
        page(0, g.arrow, trackEnd);
        return;
    }
    page(2, g.arrow, g.thumbTop);
    page(4, g.thumbBottom, trackEnd);
    TRect t = Span(r, vertical, g.thumbTop, g.thumbBottom);
    DrawEdge(dc, t, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

} // namespace zp
