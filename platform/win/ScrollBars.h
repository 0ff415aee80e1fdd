#pragma once
// Scroll bars: the standard ones of any window with WS_VSCROLL / WS_HSCROLL (drawn in the
// non-client area by the default procedure) and, through SB_CTL, scroll-bar controls (the
// SCROLLBAR window class answers the SBM_* messages these calls send).
//
// Values follow the window system: the range is [nMin, nMax], the page nPage is clamped to
// [0, nMax - nMin + 1], the position to [nMin, nMax - max(nPage - 1, 0)]. A standard bar whose
// range and page leave nothing to scroll is hidden (or disabled with SIF_DISABLENOSCROLL) and
// shown again when there is something to scroll; hiding or showing it changes the window's style
// and recomputes its frame.
//
// Geometry is one value (ScrollBarGeometry) read by painting, hit testing, tracking and
// GetScrollBarInfo alike.

#include "platform/base/Geometry.h"
#include "platform/win/Types.h"

namespace zp {

enum : int { SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3 };

// Scroll request codes (low word of WM_VSCROLL / WM_HSCROLL).
enum : int {
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_LEFT = 6,
    SB_BOTTOM = 7,
    SB_RIGHT = 7,
    SB_ENDSCROLL = 8,
};

enum : UINT {
    SIF_RANGE = 0x1,
    SIF_PAGE = 0x2,
    SIF_POS = 0x4,
    SIF_DISABLENOSCROLL = 0x8,
    SIF_TRACKPOS = 0x10,
    SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS,
};

// EnableScrollBar / SBM_ENABLE_ARROWS.
enum : UINT { ESB_ENABLE_BOTH = 0, ESB_DISABLE_LTUP = 1, ESB_DISABLE_RTDN = 2, ESB_DISABLE_BOTH = 3 };

// Scroll-bar control messages and styles.
enum : UINT {
    SBM_SETPOS = 0x00E0,
    SBM_GETPOS = 0x00E1,
    SBM_SETRANGE = 0x00E2,
    SBM_GETRANGE = 0x00E3,
    SBM_ENABLE_ARROWS = 0x00E4,
    SBM_SETRANGEREDRAW = 0x00E6,
    SBM_SETSCROLLINFO = 0x00E9,
    SBM_GETSCROLLINFO = 0x00EA,
    SBM_GETSCROLLBARINFO = 0x00EB,
};
enum : DWORD { SBS_HORZ = 0x0, SBS_VERT = 0x1, SBS_SIZEBOX = 0x8, SBS_SIZEGRIP = 0x10 };

// Objects of GetScrollBarInfo and the states it reports.
enum : LONG { OBJID_CLIENT = -4, OBJID_VSCROLL = -5, OBJID_HSCROLL = -6 };
enum : DWORD {
    STATE_SYSTEM_UNAVAILABLE = 0x1,
    STATE_SYSTEM_PRESSED = 0x8,
    STATE_SYSTEM_INVISIBLE = 0x8000,
    STATE_SYSTEM_OFFSCREEN = 0x10000,
};

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// rgstate: 0 the bar, 1 the up/left arrow, 2 the page-up area, 3 the thumb, 4 the page-down
// area, 5 the down/right arrow. xyThumbTop/xyThumbBottom are offsets from the bar's top (left).
struct SCROLLBARINFO {
    DWORD cbSize = 60; // the size of the system's structure
    TRect rcScrollBar; // screen coordinates
    int dxyLineButton = 0;
    int xyThumbTop = 0;
    int xyThumbBottom = 0;
    int reserved = 0;
    DWORD rgstate[6] = {};
};

// The state of one scroll bar: its values, which arrows are disabled, and the thumb while it
// is dragged. Held by the window for its standard bars and by a SCROLLBAR control for itself.
struct ScrollBarState {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool tracking = false; // the thumb is being dragged
    UINT disabledArrows = ESB_ENABLE_BOTH; // ESB_DISABLE_* bits
    int pressedPart = 0; // while held: the rgstate index of the pressed part, else 0

    // Applies the masked fields of info and clamps page and position; returns the position.
    int Apply(const SCROLLINFO& info);
    void Fill(SCROLLINFO& info) const; // by info.fMask
    // There is something to scroll: the page does not cover the whole range.
    bool CanScroll() const;
    int MaxPos() const; // the highest position the page allows
};

// Parts of a bar along its length, in the bar's own coordinates (0 = top or left edge).
struct ScrollBarGeometry {
    int length = 0; // of the whole bar
    int thickness = 0;
    int arrow = 0; // length of each arrow button
    int thumbTop = 0, thumbBottom = 0; // thumbTop == thumbBottom: no thumb (too small, nothing to scroll)
    // Position that puts the thumb's top at offset (for dragging), clamped to the range.
    int PosAt(const ScrollBarState& s, int thumbTopOffset) const;
    // The rgstate index (1..5) at an offset along the bar, or 0 outside it.
    int PartAt(int offset) const;
};
ScrollBarGeometry ComputeScrollBarGeometry(const ScrollBarState& s, int length, int thickness);

// The standard scroll bars; bar is SB_HORZ, SB_VERT or SB_CTL (sent on to the control).
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw = true);
bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO& info);
int SetScrollPos(HWND hwnd, int bar, int pos, bool redraw = true); // returns the previous position
int GetScrollPos(HWND hwnd, int bar);
bool SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, bool redraw = true);
bool GetScrollRange(HWND hwnd, int bar, int& minPos, int& maxPos);
bool ShowScrollBar(HWND hwnd, int bar, bool show); // also SB_BOTH
bool EnableScrollBar(HWND hwnd, int bar, UINT arrows); // ESB_*
// objectId: OBJID_VSCROLL, OBJID_HSCROLL, or OBJID_CLIENT for a scroll-bar control.
bool GetScrollBarInfo(HWND hwnd, LONG objectId, SCROLLBARINFO& info);
// Fills info for a bar of the given state at screenBar (for the SCROLLBAR control, which keeps
// its own state and answers SBM_GETSCROLLBARINFO with this).
void FillScrollBarInfo(
    const ScrollBarState& s, const TRect& screenBar, bool vertical, bool shown, SCROLLBARINFO& info);

} // namespace zp
