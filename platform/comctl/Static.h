#pragma once
// The STATIC control (WC_STATIC): text, filled rectangles and frames, etched lines and
// owner-drawn statics, by the type in the low bits of the style (SS_TYPEMASK).
//
//   text      SS_LEFT / SS_CENTER / SS_RIGHT wrap at word breaks, SS_LEFTNOWORDWRAP does not,
//             SS_SIMPLE is one line; "&" underlines the next letter unless SS_NOPREFIX. The
//             background and text colour come from the parent's WM_CTLCOLORSTATIC answer;
//             disabled text is grey.
//   shapes    SS_BLACKRECT / SS_GRAYRECT / SS_WHITERECT fill with the dark shadow, shadow and
//             highlight colours, the *FRAME types outline with them; SS_ETCHEDHORZ draws an
//             etched line along the top, SS_ETCHEDVERT along the left, SS_ETCHEDFRAME all round.
//   SS_SUNKEN a sunken edge (WS_EX_STATICEDGE) in the frame.
//   mouse     transparent to the mouse unless SS_NOTIFY, which sends STN_CLICKED on a press and
//             STN_DBLCLK on a double click (and STN_ENABLE / STN_DISABLE when enabled or not).
//   owner     SS_OWNERDRAW paints nothing itself: WM_DRAWITEM (ODT_STATIC) to the parent.
//   font      WM_SETFONT takes an HFONT (ComCtl.h).
// Images (SS_ICON, SS_BITMAP) set by STM_SETIMAGE / STM_SETICON are drawn at the top-left corner,
// or centred with SS_CENTERIMAGE (platform/comctl/ImageHandle.h says what a handle is).

#include "platform/win/Types.h"

namespace zp {

enum : DWORD {
    SS_LEFT = 0x0,
    SS_CENTER = 0x1,
    SS_RIGHT = 0x2,
    SS_ICON = 0x3,
    SS_BLACKRECT = 0x4,
    SS_GRAYRECT = 0x5,
    SS_WHITERECT = 0x6,
    SS_BLACKFRAME = 0x7,
    SS_GRAYFRAME = 0x8,
    SS_WHITEFRAME = 0x9,
    SS_USERITEM = 0xA,
    SS_SIMPLE = 0xB,
    SS_LEFTNOWORDWRAP = 0xC,
    SS_OWNERDRAW = 0xD,
    SS_BITMAP = 0xE,
    SS_ENHMETAFILE = 0xF,
    SS_ETCHEDHORZ = 0x10,
    SS_ETCHEDVERT = 0x11,
    SS_ETCHEDFRAME = 0x12,
    SS_TYPEMASK = 0x1F,
    SS_REALSIZECONTROL = 0x40,
    SS_NOPREFIX = 0x80,
    SS_NOTIFY = 0x100,
    SS_CENTERIMAGE = 0x200,
    SS_RIGHTJUST = 0x400,
    SS_REALSIZEIMAGE = 0x800,
    SS_SUNKEN = 0x1000,
    SS_EDITCONTROL = 0x2000,
    SS_ENDELLIPSIS = 0x4000,
    SS_PATHELLIPSIS = 0x8000,
    SS_WORDELLIPSIS = 0xC000,
    SS_ELLIPSISMASK = 0xC000,
};

enum : UINT { STM_SETICON = 0x0170, STM_GETICON = 0x0171, STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173 };

// Notification codes (WM_COMMAND), with SS_NOTIFY.
enum : WORD { STN_CLICKED = 0, STN_DBLCLK = 1, STN_ENABLE = 2, STN_DISABLE = 3 };

} // namespace zp
