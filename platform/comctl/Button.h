#pragma once
// The BUTTON control (WC_BUTTON): push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons, by the type in the low bits of the style (BS_TYPEMASK).
//
//   mouse      a press captures the mouse and shows the button pushed while the cursor is over
//              it; releasing over it clicks. A double click sends BN_DBLCLK instead of a second
//              press for radio and owner-drawn buttons and with BS_NOTIFY.
//   keyboard   Space pushes, its release clicks; the arrows move the focus among the radio
//              buttons of a group (in z-order from a sibling with WS_GROUP up to the next one)
//              and click the one they reach.
//   click      BN_CLICKED to the parent; automatic check boxes toggle (three-state ones through
//              checked, indeterminate, unchecked), an automatic radio button checks itself and
//              unchecks the other automatic radio buttons of its group.
//   colours    push buttons ask the parent with WM_CTLCOLORBTN, the others with
//              WM_CTLCOLORSTATIC; the text is drawn in the DC's text colour the parent leaves.
//   owner draw BS_OWNERDRAW paints nothing itself: WM_DRAWITEM (ODT_BUTTON) to the parent.
//   font       WM_SETFONT / WM_GETFONT with an HFONT, as every control class (ComCtl.h).

#include "platform/win/Types.h"

namespace zp {

enum : DWORD {
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_CHECKBOX = 0x2,
    BS_AUTOCHECKBOX = 0x3,
    BS_RADIOBUTTON = 0x4,
    BS_3STATE = 0x5,
    BS_AUTO3STATE = 0x6,
    BS_GROUPBOX = 0x7,
    BS_USERBUTTON = 0x8,
    BS_AUTORADIOBUTTON = 0x9,
    BS_PUSHBOX = 0xA,
    BS_OWNERDRAW = 0xB,
    BS_TYPEMASK = 0xF,
    BS_LEFTTEXT = 0x20,
    BS_RIGHTBUTTON = BS_LEFTTEXT,
    BS_TEXT = 0x0,
    BS_ICON = 0x40,
    BS_BITMAP = 0x80,
    BS_LEFT = 0x100,
    BS_RIGHT = 0x200,
    BS_CENTER = 0x300,
    BS_TOP = 0x400,
    BS_BOTTOM = 0x800,
    BS_VCENTER = 0xC00,
    BS_PUSHLIKE = 0x1000,
    BS_MULTILINE = 0x2000,
    BS_NOTIFY = 0x4000,
    BS_FLAT = 0x8000,
};

enum : UINT {
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    BM_GETSTATE = 0x00F2,
    BM_SETSTATE = 0x00F3,
    BM_SETSTYLE = 0x00F4,
    BM_CLICK = 0x00F5,
    BM_GETIMAGE = 0x00F6,
    BM_SETIMAGE = 0x00F7,
    BM_SETDONTCLICK = 0x00F8,
};

enum : UINT {
    BST_UNCHECKED = 0x0,
    BST_CHECKED = 0x1,
    BST_INDETERMINATE = 0x2,
    BST_PUSHED = 0x4,
    BST_FOCUS = 0x8,
    BST_HOT = 0x200,
};

// Notification codes (WM_COMMAND).
enum : WORD {
    BN_CLICKED = 0,
    BN_PAINT = 1,
    BN_HILITE = 2,
    BN_PUSHED = BN_HILITE,
    BN_UNHILITE = 3,
    BN_UNPUSHED = BN_UNHILITE,
    BN_DISABLE = 4,
    BN_DOUBLECLICKED = 5,
    BN_DBLCLK = BN_DOUBLECLICKED,
    BN_SETFOCUS = 6,
    BN_KILLFOCUS = 7,
};

// BM_SETIMAGE / BM_GETIMAGE image kinds; a button with BS_BITMAP or BS_ICON shows the image of
// that kind (platform/comctl/ImageHandle.h) in place of its text.
enum : WPARAM { IMAGE_BITMAP = 0, IMAGE_ICON = 1 };

} // namespace zp
