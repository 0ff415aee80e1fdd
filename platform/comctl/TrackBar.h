#pragma once
// The track bar (WC_TRACKBAR): a thumb that slides along a channel over a range, with tick marks
// beside it and an optional selection range drawn in the channel.
//
//   values    TBM_SETPOS / TBM_SETRANGE / TBM_SETRANGEMIN / TBM_SETRANGEMAX (wParam: redraw),
//             positions clamped to the range; a new bar's range is 0..100, line size 1, page
//             size 20 (a fifth of the range until set).
//   ticks     the two ends always (unless TBS_NOTICKS), plus the positions given by TBM_SETTIC,
//             or every TBM_SETTICFREQ positions with TBS_AUTOTICKS. TBM_GETNUMTICS counts the
//             ends, TBM_GETTIC / TBM_GETTICPOS index the others (-1 for a bad index).
//   geometry  one value (channel, thumb, tick positions) read by painting, hit testing and the
//             messages. TBM_GETCHANNELRECT reports a vertical bar's channel turned (x and y
//             swapped), as the system does; TBM_GETTHUMBRECT is in client coordinates.
//   input     a press on the thumb drags it (capture; TB_THUMBTRACK on each move, TB_THUMBPOSITION
//             and TB_ENDTRACK on release); a press beside it pages towards the press, repeating
//             while held; arrows step a line, Page keys a page, Home and End go to the ends, the
//             wheel steps lines. Requests go to the parent as WM_HSCROLL (WM_VSCROLL with
//             TBS_VERT), lParam the control, the position in the high word for the thumb codes.

#include "platform/win/Messages.h"
#include "platform/win/Types.h"

namespace zp {

enum : UINT {
    TBM_GETPOS = WM_USER,
    TBM_GETRANGEMIN = WM_USER + 1,
    TBM_GETRANGEMAX = WM_USER + 2,
    TBM_GETTIC = WM_USER + 3,
    TBM_SETTIC = WM_USER + 4,
    TBM_SETPOS = WM_USER + 5,
    TBM_SETRANGE = WM_USER + 6,
    TBM_SETRANGEMIN = WM_USER + 7,
    TBM_SETRANGEMAX = WM_USER + 8,
    TBM_CLEARTICS = WM_USER + 9,
    TBM_SETSEL = WM_USER + 10,
    TBM_SETSELSTART = WM_USER + 11,
    TBM_SETSELEND = WM_USER + 12,
    TBM_GETTICPOS = WM_USER + 15,
    TBM_GETNUMTICS = WM_USER + 16,
    TBM_GETSELSTART = WM_USER + 17,
    TBM_GETSELEND = WM_USER + 18,
    TBM_CLEARSEL = WM_USER + 19,
    TBM_SETTICFREQ = WM_USER + 20,
    TBM_SETPAGESIZE = WM_USER + 21,
    TBM_GETPAGESIZE = WM_USER + 22,
    TBM_SETLINESIZE = WM_USER + 23,
    TBM_GETLINESIZE = WM_USER + 24,
    TBM_GETTHUMBRECT = WM_USER + 25,
    TBM_GETCHANNELRECT = WM_USER + 26,
    TBM_SETTHUMBLENGTH = WM_USER + 27,
    TBM_GETTHUMBLENGTH = WM_USER + 28,
};

enum : DWORD {
    TBS_AUTOTICKS = 0x0001,
    TBS_HORZ = 0x0000,
    TBS_VERT = 0x0002,
    TBS_BOTTOM = 0x0000,
    TBS_RIGHT = 0x0000,
    TBS_TOP = 0x0004,
    TBS_LEFT = 0x0004,
    TBS_BOTH = 0x0008,
    TBS_NOTICKS = 0x0010,
    TBS_ENABLESELRANGE = 0x0020,
    TBS_FIXEDLENGTH = 0x0040,
    TBS_NOTHUMB = 0x0080,
};

// Request codes (low word of WM_HSCROLL / WM_VSCROLL).
enum : int {
    TB_LINEUP = 0,
    TB_LINEDOWN = 1,
    TB_PAGEUP = 2,
    TB_PAGEDOWN = 3,
    TB_THUMBPOSITION = 4,
    TB_THUMBTRACK = 5,
    TB_TOP = 6,
    TB_BOTTOM = 7,
    TB_ENDTRACK = 8,
};

} // namespace zp
