#pragma once
// The status bar (WC_STATUSBAR): a strip along the bottom (CCS_TOP: the top) of its parent,
// divided into parts that each show a text, or, in simple mode, one text across the whole bar.
//
//   parts     SB_SETPARTS takes the right edge of each part (at most 256; -1: to the right edge
//             of the bar); SB_GETPARTS copies them and answers their number; SB_GETRECT answers a
//             part's rectangle (FALSE for a bad part).
//   text      SB_SETTEXT wParam = part | drawing type (SBT_NOBORDERS, SBT_POPOUT, SBT_OWNERDRAW:
//             lParam is then a value for the owner, drawn by WM_DRAWITEM to the parent); part 255
//             (SB_SIMPLEID) is the simple mode's own text. A text is split at tabs: before the
//             first tab left-aligned, then centred, then right-aligned. SB_GETTEXT copies the
//             text into lParam (size it by SB_GETTEXTLENGTH + 1) and answers
//             MAKELRESULT(length, type); for an owner-drawn part it answers the value.
//   layout    on WM_SIZE (a parent forwards its own) the bar takes its parent's width and a
//             height of the font's line plus its borders, at least SB_SETMINHEIGHT, at the
//             bottom or top edge; CCS_NORESIZE keeps the rectangle it was given,
//             CCS_NOPARENTALIGN its vertical place.
//   grip      SBARS_SIZEGRIP draws a size grip in the bottom-right corner; over it WM_NCHITTEST
//             answers HTBOTTOMRIGHT while the top-level window can be sized (sizing frame, not
//             maximized), and a press there sizes that window.
//   SB_GETBORDERS fills int[3]: horizontal border, vertical border, gap between parts.

#include "platform/win/Messages.h"
#include "platform/win/Types.h"

namespace zp {

enum : UINT {
    SB_SETTEXTA = WM_USER + 1,
    SB_GETTEXTA = WM_USER + 2,
    SB_GETTEXTLENGTHA = WM_USER + 3,
    SB_SETPARTS = WM_USER + 4,
    SB_GETPARTS = WM_USER + 6,
    SB_GETBORDERS = WM_USER + 7,
    SB_SETMINHEIGHT = WM_USER + 8,
    SB_SIMPLE = WM_USER + 9,
    SB_GETRECT = WM_USER + 10,
    SB_SETTEXTW = WM_USER + 11,
    SB_GETTEXTLENGTHW = WM_USER + 12,
    SB_GETTEXTW = WM_USER + 13,
    SB_ISSIMPLE = WM_USER + 14,
    // Text is UTF-8 either way; the wide names are the ones programs use.
    SB_SETTEXT = SB_SETTEXTW,
    SB_GETTEXT = SB_GETTEXTW,
    SB_GETTEXTLENGTH = SB_GETTEXTLENGTHW,
};

enum : WPARAM {
    SBT_OWNERDRAW = 0x1000,
    SBT_NOBORDERS = 0x0100,
    SBT_POPOUT = 0x0200,
    SBT_RTLREADING = 0x0400,
    SBT_NOTABPARSING = 0x0800,
};

inline constexpr int SB_SIMPLEID = 0xFF;

enum : DWORD { SBARS_SIZEGRIP = 0x0100, SBARS_TOOLTIPS = 0x0800 };

} // namespace zp
