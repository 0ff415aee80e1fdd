// The plain look of a track bar: the parent's background (WM_CTLCOLORSTATIC), a sunken channel
// with the selection range in the highlight colour, tick marks beside the thumb's path, a raised
// thumb (lighter while dragged) and the focus rectangle around the whole control.
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/TrackBarState.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

namespace {

// A mark across the bar at along-pixel p, from a to b (exclusive) across it.
void Mark(HDC dc, const TrackBarGeometry& g, int p, int a, int b, TColor color)
{
    if (g.vertical)
        dc->FillRect(TRect(a, p, b, p + 1), color);
    else
        dc->FillRect(TRect(p, a, p + 1, b), color);
}

void PaintTicks(HDC dc, const TrackBarState& s, DWORD style, const TrackBarGeometry& g)
{
    const TColor color = clBtnText;
    const int before = g.vertical ? g.thumb.left : g.thumb.top;
    const int after = g.vertical ? g.thumb.right : g.thumb.bottom;
    auto draw = [&](int value, bool end) {
        const int p = g.PixelOf(s, value);
        const int length = end ? 5 : 4;
        if (g.ticksBefore)
            Mark(dc, g, p, before - 1 - length, before - 1, color);
        if (g.ticksAfter)
            Mark(dc, g, p, after + 1, after + 1 + length, color);
    };
    draw(s.min, true);
    draw(s.max, true);
    for (int v : s.InnerTics(style))
        draw(v, false);
}

} // namespace

void PaintTrackBar(HWND hwnd, const TrackBarState& s, HDC dc)
{
    const TRect client = GetClientRect(hwnd);
    const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    const TrackBarGeometry g = ComputeTrackBarGeometry(s, style, TSize(client.Width(), client.Height()));
    if (auto back = AskParentColors(hwnd, dc, WM_CTLCOLORSTATIC, clBtnFace))
        dc->FillRect(client, *back);

    TRect channel = g.channel;
    DrawEdge(dc, channel, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    dc->FillRect(channel, clWindow);
    if ((style & TBS_ENABLESELRANGE) && s.selEnd > s.selStart) {
        const int a = g.PixelOf(s, s.selStart), b = g.PixelOf(s, s.selEnd);
        const TRect sel = g.vertical ? TRect(channel.left, a, channel.right, b + 1)
                                     : TRect(a, channel.top, b + 1, channel.bottom);
        dc->FillRect(sel.Intersected(channel), clHighlight);
    }
    if (g.ticksBefore || g.ticksAfter)
        PaintTicks(dc, s, style, g);
    if (g.hasThumb) {
        TRect thumb = g.thumb;
        DrawEdge(dc, thumb, EDGE_RAISED, BF_RECT | BF_ADJUST);
        const bool dragged = s.mouse == TrackBarState::Mouse::Drag;
        dc->FillRect(thumb, dragged ? TColor(clBtnHighlight) : TColor(clBtnFace));
    }
    if (s.focused)
        DrawFocusRect(dc, client);
}

} // namespace zp::comctl
