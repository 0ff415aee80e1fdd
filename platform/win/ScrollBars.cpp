/*
 * Keeps a scroll bar's values and turns them into pixels. ScrollBarState clamps range, page and
 * position, and ComputeScrollBarGeometry converts them to arrow and thumb offsets. PartAt and
 * PosAt map offsets back to parts and positions for hit testing and dragging. The public calls act
 * on the window's vscroll and hscroll states for standard bars and forward SB_CTL or OBJID_CLIENT
 * to the control as SBM_* messages. Setting range or page can show, hide or disable a standard
 * bar, and FillBarInfo reports the same geometry as SCROLLBARINFO.
 */
#include "platform/win/ScrollBars.h"

#include "platform/win/Constants.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Monitors.h"
#include "platform/win/NonClient.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace zp {

using namespace detail;

// --- the values ------------------------------------------------------------------------------

int ScrollBarState::MaxPos() const { return std::max(min, max - std::max(int(page) - 1, 0)); }

// A page of 0 means no page. Otherwise the page must not exceed max - min: with min 0 and max 99,
// page 99 can scroll and page 100 cannot. The difference is taken in 64 bits so extreme ranges do
// not overflow.
bool ScrollBarState::CanScroll() const
{
    if (max <= min)
        return false;
    return page == 0 || int64_t(page) <= int64_t(max) - min;
}

// max is raised to nMin when given below it, and the page is cut to the number of values. pos and
// trackPos are re-clamped even when only range or page changed: with range 0..99 and page 10,
// MaxPos is 90, so a pos of 95 becomes 90.
int ScrollBarState::Apply(const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        min = info.nMin;
        max = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE)
        page = info.nPage;
    const int64_t span = int64_t(max) - min + 1;
    // span is the count of values, max - min + 1, which can exceed int range, hence 64 bits.
    if (int64_t(page) > span)
        page = UINT(span);
    if (info.fMask & SIF_POS)
        pos = info.nPos;
    pos = std::clamp(pos, min, MaxPos());
    trackPos = std::clamp(trackPos, min, MaxPos());
    return pos;
}

void ScrollBarState::Fill(SCROLLINFO& info) const
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = min;
        info.nMax = max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = page;
    if (info.fMask & SIF_POS)
        info.nPos = pos;
    // Outside a drag the track position reads as pos.
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = tracking ? trackPos : pos;
}

// --- geometry --------------------------------------------------------------------------------

ScrollBarGeometry ComputeScrollBarGeometry(const ScrollBarState& s, int length, int thickness)
{
    ScrollBarGeometry g;
    g.length = std::max(0, length);
    g.thickness = std::max(0, thickness);
    // Arrows are square while they fit; a short bar splits its length between them.
    g.arrow = std::min(g.thickness, g.length / 2);
    const int track = g.length - 2 * g.arrow;
    const int64_t span = int64_t(s.max) - s.min + 1;
    if (!s.CanScroll() || track <= 0)
        return g;
    // The thumb is at least 8 pixels or half the thickness, but no longer than the track. With no
    // page it is as long as the bar is thick.
    const int minThumb = std::min(track, std::max(8, g.thickness / 2));
    int thumb = s.page == 0 ? std::min(track, g.thickness)
                            : int(std::max<int64_t>(minThumb, track * int64_t(s.page) / span));
    if (thumb >= track) {
        return g; // the thumb would fill the track: none is shown
    }
    const int64_t room = int64_t(s.MaxPos()) - s.min;
    const int p = (s.tracking ? s.trackPos : s.pos) - s.min;
    // The free run (track - thumb) is spread over positions 0..room, rounded to nearest. A run of
    // 180, room 90 and p 45 give (8100 + 45) / 90 = 90. During a drag the thumb is placed by
    // trackPos.
    const int offset = room > 0 ? int((int64_t(track - thumb) * p + room / 2) / room) : 0;
    g.thumbTop = g.arrow + offset;
    g.thumbBottom = g.thumbTop + thumb;
    return g;
}

// Inverts the layout: the offset is clamped into the run and scaled back with rounding. With arrow
// 16, run 180 and room 90, an offset of 106 is 90 pixels in, giving min + (8100 + 90) / 180 = min
// + 45. With no thumb it returns pos unchanged.
int ScrollBarGeometry::PosAt(const ScrollBarState& s, int thumbTopOffset) const
{
    const int track = length - 2 * arrow;
    const int thumb = thumbBottom - thumbTop;
    if (thumb <= 0 || track <= thumb)
        return s.pos;
    const int64_t room = int64_t(s.MaxPos()) - s.min;
    const int64_t offset = std::clamp(thumbTopOffset - arrow, 0, track - thumb);
    return int(s.min + (room * offset + (track - thumb) / 2) / (track - thumb));
}

// Arrows are tested first, so they take the ends. With no thumb, everything between the arrows is
// part 4.
int ScrollBarGeometry::PartAt(int offset) const
{
    if (offset < 0 || offset >= length)
        return 0;
    if (offset < arrow)
        return 1;
    if (offset >= length - arrow)
        return 5;
    if (thumbBottom > thumbTop) {
        if (offset < thumbTop)
            return 2;
        if (offset < thumbBottom)
            return 3;
    }
    return 4;
}

// --- the standard bars -----------------------------------------------------------------------

namespace {

// Null for a missing window and for any bar other than SB_VERT and SB_HORZ.
ScrollBarState* StandardBar(Window* w, int bar)
{
    if (!w)
        return nullptr;
    if (bar == SB_VERT)
        return &w->vscroll;
    if (bar == SB_HORZ)
        return &w->hscroll;
    return nullptr;
}

DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// Shows or hides a standard bar: the style changes and the frame is recomputed.
void SetBarShown(HWND hwnd, int bar, bool show)
{
    Window* w = Get(hwnd);
    // Nothing happens when the style already matches, so the frame is recomputed only on a real
    // change.
    if (!w || ((w->style & StyleBit(bar)) != 0) == show)
        return;
    if (show)
        w->style |= StyleBit(bar);
    else
        w->style &= ~StyleBit(bar);
    // SWP_FRAMECHANGED, with position, size and order kept, recomputes the frame and with it where
    // the bars lie.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RedrawFrame(HWND hwnd)
{
    if (Get(hwnd))
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

} // namespace

// Only a range or page change decides visibility. A bar with something to scroll is shown (and
// re-enabled under SIF_DISABLENOSCROLL). Otherwise it is disabled under SIF_DISABLENOSCROLL or
// hidden. Returns the clamped position.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw)
{
    if (bar == SB_CTL)
        return int(SendMessage(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(&info)));
    ScrollBarState* s = StandardBar(Get(hwnd), bar);
    if (!s)
        return 0;
    const int pos = s->Apply(info);
    if (info.fMask & (SIF_RANGE | SIF_PAGE)) {
        if (s->CanScroll()) {
            SetBarShown(hwnd, bar, true);
            if (info.fMask & SIF_DISABLENOSCROLL)
                s->disabledArrows = ESB_ENABLE_BOTH;
        } else if (info.fMask & SIF_DISABLENOSCROLL) {
            s->disabledArrows = ESB_DISABLE_BOTH;
        } else {
            SetBarShown(hwnd, bar, false);
        }
    }
    if (redraw)
        RedrawFrame(hwnd);
    return pos;
}

bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO& info)
{
    if (bar == SB_CTL)
        return SendMessage(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info)) != 0;
    const ScrollBarState* s = StandardBar(Get(hwnd), bar);
    // Fails when the mask asks for none of the values.
    if (!s || !(info.fMask & SIF_ALL))
        return false;
    s->Fill(info);
    return true;
}

int SetScrollPos(HWND hwnd, int bar, int pos, bool redraw)
{
    if (bar == SB_CTL)
        return int(SendMessage(hwnd, SBM_SETPOS, WPARAM(pos), redraw));
    ScrollBarState* s = StandardBar(Get(hwnd), bar);
    if (!s)
        return 0;
    // Returns the position from before the call; the new one goes through Apply and is clamped.
    const int previous = s->pos;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    s->Apply(info);
    if (redraw)
        RedrawFrame(hwnd);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar)
{
    SCROLLINFO info;
    info.fMask = SIF_POS;
    // 0 when the bar cannot be read.
    return GetScrollInfo(hwnd, bar, info) ? info.nPos : 0;
}

bool SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, bool redraw)
{
    if (bar == SB_CTL) {
        SendMessage(hwnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, WPARAM(minPos), LPARAM(maxPos));
        // For a control, success means only that the window still exists after the message.
        return IsWindow(hwnd);
    }
    if (!StandardBar(Get(hwnd), bar))
        return false;
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    // Goes through SetScrollInfo, so a new range can also show or hide the bar.
    SetScrollInfo(hwnd, bar, info, redraw);
    return true;
}

bool GetScrollRange(HWND hwnd, int bar, int& minPos, int& maxPos)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    if (!GetScrollInfo(hwnd, bar, info))
        return false;
    minPos = info.nMin;
    maxPos = info.nMax;
    return true;
}

bool ShowScrollBar(HWND hwnd, int bar, bool show)
{
    if (!Get(hwnd))
        return false;
    if (bar == SB_CTL) {
        // A control's bar is the whole window, so showing it shows the window.
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return true;
    }
    if (bar == SB_BOTH || bar == SB_VERT)
        SetBarShown(hwnd, SB_VERT, show);
    if (bar == SB_BOTH || bar == SB_HORZ)
        SetBarShown(hwnd, SB_HORZ, show);
    return true;
}

bool EnableScrollBar(HWND hwnd, int bar, UINT arrows)
{
    if (bar == SB_CTL)
        return SendMessage(hwnd, SBM_ENABLE_ARROWS, arrows, 0) != 0;
    Window* w = Get(hwnd);
    if (!w)
        return false;
    bool changed = false;
    // SB_BOTH updates both bars, and bits outside ESB_DISABLE_BOTH are dropped. Reports and
    // redraws only when something changed.
    for (int b : {SB_VERT, SB_HORZ}) {
        if (bar != b && bar != SB_BOTH)
            continue;
        ScrollBarState* s = StandardBar(w, b);
        changed |= s->disabledArrows != (arrows & ESB_DISABLE_BOTH);
        s->disabledArrows = arrows & ESB_DISABLE_BOTH;
    }
    if (changed)
        RedrawFrame(hwnd);
    return changed;
}

namespace {

// rgstate[0] is invisible when the bar is not shown, and unavailable when both arrows are disabled
// or nothing can scroll. The arrows follow disabledArrows, the thumb is invisible when the
// geometry has none, and the held part is marked pressed.
void FillBarInfo(
    const ScrollBarState& s, const TRect& screenBar, bool vertical, bool shown, SCROLLBARINFO& info)
{
    info.rcScrollBar = screenBar;
    const int length = vertical ? screenBar.Height() : screenBar.Width();
    const int thickness = vertical ? screenBar.Width() : screenBar.Height();
    const ScrollBarGeometry g = ComputeScrollBarGeometry(s, length, thickness);
    info.dxyLineButton = g.arrow;
    info.xyThumbTop = g.thumbTop;
    info.xyThumbBottom = g.thumbBottom;
    std::fill(std::begin(info.rgstate), std::end(info.rgstate), 0);
    if (!shown)
        info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
    else if (s.disabledArrows == ESB_DISABLE_BOTH || !s.CanScroll())
        info.rgstate[0] = STATE_SYSTEM_UNAVAILABLE;
    if (s.disabledArrows & ESB_DISABLE_LTUP)
        info.rgstate[1] |= STATE_SYSTEM_UNAVAILABLE;
    if (s.disabledArrows & ESB_DISABLE_RTDN)
        info.rgstate[5] |= STATE_SYSTEM_UNAVAILABLE;
    if (g.thumbBottom <= g.thumbTop)
        info.rgstate[3] |= STATE_SYSTEM_INVISIBLE;
    if (s.pressedPart > 0 && s.pressedPart < 6)
        info.rgstate[s.pressedPart] |= STATE_SYSTEM_PRESSED;
}

} // namespace

bool GetScrollBarInfo(HWND hwnd, LONG objectId, SCROLLBARINFO& info)
{
    if (objectId == OBJID_CLIENT)
        return SendMessage(hwnd, SBM_GETSCROLLBARINFO, 0, reinterpret_cast<LPARAM>(&info)) != 0;
    Window* w = Get(hwnd);
    if (!w || (objectId != OBJID_VSCROLL && objectId != OBJID_HSCROLL))
        return false;
    const bool vertical = objectId == OBJID_VSCROLL;
    const PlainFrame f = PlainFrameOf(hwnd);
    const TRect bar = vertical ? f.vscroll : f.hscroll;
    const TPoint origin = WindowOriginOnScreen(w);
    FillBarInfo(vertical ? w->vscroll : w->hscroll, bar.Translated(origin.x, origin.y), vertical,
        !bar.IsEmpty(), info);
    return true;
}

void FillScrollBarInfo(
    const ScrollBarState& s, const TRect& screenBar, bool vertical, bool shown, SCROLLBARINFO& info)
{
    FillBarInfo(s, screenBar, vertical, shown, info);
}

} // namespace zp
