#pragma once
// The up-down control (WC_UPDOWN): a pair of arrow buttons that step a position within a range,
// optionally tied to a buddy window that shows the number.
//
//   range     UDM_SETRANGE (lParam MAKELPARAM(upper, lower), 16-bit) / UDM_SETRANGE32 (wParam
//             lower, lParam upper); a new control's range is lower 100, upper 0 as the system
//             has it. The up (right) arrow steps towards the upper limit, whichever is larger.
//   position  UDM_SETPOS / UDM_SETPOS32 answer the previous position, clamped to the range.
//             UDM_GETPOS answers MAKELRESULT(pos, error) and UDM_GETPOS32 the position with the
//             error in *lParam: with UDS_SETBUDDYINT the number is read back from the buddy's
//             text first, and text that is no number is an error (the position stays).
//   buddy     UDM_SETBUDDY answers the previous buddy. UDS_ALIGNRIGHT / UDS_ALIGNLEFT place the
//             control against the buddy's right or left edge (the buddy gives up that width),
//             UDS_SETBUDDYINT writes the position into the buddy's text (base 10 with thousands
//             separators unless UDS_NOTHOUSANDS, or base 16 after UDM_SETBASE 16), and
//             UDS_ARROWKEYS lets Up and Down in the buddy step the control (the buddy's
//             procedure is hooked while it is the buddy and given back after).
//   stepping  a press on an arrow steps once, then again after 500 ms and every 100 ms while held,
//             by the increment of the acceleration in force for the time held (UDM_SETACCEL;
//             default 1, 5 after 2 s, 20 after 5 s). Past an end the position stops, or with
//             UDS_WRAP continues from the other end.
//   notices   before each step UDN_DELTAPOS (WM_NOTIFY with NMUPDOWN: position, proposed delta
//             the parent may change) - a non-zero answer cancels the step; after it WM_VSCROLL
//             (WM_HSCROLL with UDS_HORZ) SB_THUMBPOSITION with the new position in the high word,
//             lParam the control; on release SB_ENDSCROLL.

#include "platform/comctl/ComCtl.h"
#include "platform/win/Messages.h"
#include "platform/win/Types.h"

namespace zp {

enum : UINT {
    UDM_SETRANGE = WM_USER + 101,
    UDM_GETRANGE = WM_USER + 102,
    UDM_SETPOS = WM_USER + 103,
    UDM_GETPOS = WM_USER + 104,
    UDM_SETBUDDY = WM_USER + 105,
    UDM_GETBUDDY = WM_USER + 106,
    UDM_SETACCEL = WM_USER + 107,
    UDM_GETACCEL = WM_USER + 108,
    UDM_SETBASE = WM_USER + 109,
    UDM_GETBASE = WM_USER + 110,
    UDM_SETRANGE32 = WM_USER + 111,
    UDM_GETRANGE32 = WM_USER + 112,
    UDM_SETPOS32 = WM_USER + 113,
    UDM_GETPOS32 = WM_USER + 114,
};

enum : DWORD {
    UDS_WRAP = 0x0001,
    UDS_SETBUDDYINT = 0x0002,
    UDS_ALIGNRIGHT = 0x0004,
    UDS_ALIGNLEFT = 0x0008,
    UDS_AUTOBUDDY = 0x0010,
    UDS_ARROWKEYS = 0x0020,
    UDS_HORZ = 0x0040,
    UDS_NOTHOUSANDS = 0x0080,
    UDS_HOTTRACK = 0x0100,
};

inline constexpr int UD_MAXVAL = 0x7FFF;
inline constexpr int UD_MINVAL = -UD_MAXVAL;

inline constexpr int UDN_FIRST = -721;
inline constexpr int UDN_DELTAPOS = UDN_FIRST - 1;

struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};

struct UDACCEL {
    UINT nSec = 0;
    UINT nInc = 0;
};

} // namespace zp
