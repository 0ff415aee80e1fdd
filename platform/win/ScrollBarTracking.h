#pragma once
// Mouse tracking of a scroll bar, the same for the standard bars of a window and for the
// SCROLLBAR control. Like the move/size loop it is a state of the window system, not a nested
// loop: the press starts it (the default procedure on WM_NCLBUTTONDOWN over HTVSCROLL /
// HTHSCROLL, the control on WM_LBUTTONDOWN), the window takes the capture and the mouse input
// that follows is consumed by the tracking until the left button is released.
//
//   arrows, page areas   the scroll request (SB_LINE*, SB_PAGE*) goes out at the press, again
//                        after kScrollFirstDelay and then every kScrollRepeatDelay while the
//                        cursor stays over the held part (a page area stops repeating once the
//                        thumb has reached the cursor); the part is drawn pressed while the
//                        cursor is over it.
//   thumb                each move that changes the track position sends SB_THUMBTRACK with it
//                        (GetScrollInfo SIF_TRACKPOS reads it); the release sends
//                        SB_THUMBPOSITION with the last one.
//   release              SB_ENDSCROLL, always last.
//
// Requests go to the window itself for its standard bars (WM_VSCROLL / WM_HSCROLL, lParam 0)
// and to the control's parent for a control (lParam the control). GetScrollBarInfo reports the
// pressed part while it is held.

#include "platform/base/Geometry.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Types.h"

namespace zp {

inline constexpr UINT kScrollFirstDelay = 200; // ms before an held arrow repeats
inline constexpr UINT kScrollRepeatDelay = 50; // ms between repeats

// Gives the state of a scroll-bar control (SB_CTL), which the control keeps itself.
using ScrollBarStateOf = ScrollBarState* (*)(HWND);

// Starts tracking a press at screenPt on bar (SB_VERT / SB_HORZ: the standard bars of hwnd;
// SB_CTL: hwnd is a scroll-bar control whose state controlState gives and whose whole client area
// is the bar, vertical with SBS_VERT). False when the press hits no enabled part.
bool StartScrollBarTracking(HWND hwnd, int bar, TPoint screenPt, ScrollBarStateOf controlState = nullptr);

// Sends a scroll request of bar as tracking does: WM_VSCROLL / WM_HSCROLL with MAKEWPARAM(code,
// pos) to the window, or to the control's parent.
void SendScrollRequest(HWND hwnd, int bar, int code, int pos = 0);

} // namespace zp

namespace zp::detail {
struct RawInput;
// Used by the window system's input routing and dispatch.
bool ScrollTrackerConsumes(const RawInput& in);
void ScrollTrackerEnd();
// The repeat timer of a held arrow or page area: true when msg was it (and has been handled).
bool ScrollTrackerTimer(const MSG& msg);
} // namespace zp::detail
