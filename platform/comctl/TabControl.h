#pragma once
// The tab control class (WC_TABCONTROL): its messages, styles, notification codes and structures,
// with the window system's standard values. Text is UTF-8 of any length; the A and W message
// numbers are answered alike.
//
// A single row of tabs that does not fit gets a scroller: a child window of class WC_UPDOWN with
// the horizontal style at the right end of the row, whose range is the tabs that can come first
// and whose WM_HSCROLL (SB_THUMBPOSITION, position = the first tab shown) scrolls the row.

#include "platform/comctl/ComCtl.h"

namespace zp {

enum : UINT {
    TCM_FIRST = 0x1300,
    TCM_GETIMAGELIST = TCM_FIRST + 2,
    TCM_SETIMAGELIST = TCM_FIRST + 3,
    TCM_GETITEMCOUNT = TCM_FIRST + 4,
    TCM_GETITEM = TCM_FIRST + 5,
    TCM_SETITEM = TCM_FIRST + 6,
    TCM_INSERTITEM = TCM_FIRST + 7,
    TCM_DELETEITEM = TCM_FIRST + 8,
    TCM_DELETEALLITEMS = TCM_FIRST + 9,
    TCM_GETITEMRECT = TCM_FIRST + 10,
    TCM_GETCURSEL = TCM_FIRST + 11,
    TCM_SETCURSEL = TCM_FIRST + 12,
    TCM_HITTEST = TCM_FIRST + 13,
    TCM_ADJUSTRECT = TCM_FIRST + 40,
    TCM_SETITEMSIZE = TCM_FIRST + 41,
    TCM_SETPADDING = TCM_FIRST + 43,
    TCM_GETROWCOUNT = TCM_FIRST + 44,
    TCM_GETCURFOCUS = TCM_FIRST + 47,
    TCM_SETCURFOCUS = TCM_FIRST + 48,
    TCM_SETMINTABWIDTH = TCM_FIRST + 49,
    TCM_GETITEMW = TCM_FIRST + 60,
    TCM_SETITEMW = TCM_FIRST + 61,
    TCM_INSERTITEMW = TCM_FIRST + 62,
};

// Styles.
enum : DWORD {
    TCS_SCROLLOPPOSITE = 0x0001,
    TCS_BOTTOM = 0x0002,
    TCS_RIGHT = 0x0002,
    TCS_MULTISELECT = 0x0004,
    TCS_FLATBUTTONS = 0x0008,
    TCS_FORCEICONLEFT = 0x0010,
    TCS_FORCELABELLEFT = 0x0020,
    TCS_HOTTRACK = 0x0040,
    TCS_VERTICAL = 0x0080,
    TCS_TABS = 0x0000,
    TCS_BUTTONS = 0x0100,
    TCS_SINGLELINE = 0x0000,
    TCS_MULTILINE = 0x0200,
    TCS_RIGHTJUSTIFY = 0x0000,
    TCS_FIXEDWIDTH = 0x0400,
    TCS_RAGGEDRIGHT = 0x0800,
    TCS_FOCUSONBUTTONDOWN = 0x1000,
    TCS_OWNERDRAWFIXED = 0x2000,
    TCS_TOOLTIPS = 0x4000,
    TCS_FOCUSNEVER = 0x8000,
};

// TCITEM::mask.
enum : UINT { TCIF_TEXT = 0x1, TCIF_IMAGE = 0x2, TCIF_RTLREADING = 0x4, TCIF_PARAM = 0x8, TCIF_STATE = 0x10 };
// TCITEM::dwState.
enum : DWORD { TCIS_BUTTONPRESSED = 0x1, TCIS_HIGHLIGHTED = 0x2 };

// TCHITTESTINFO::flags.
enum : UINT { TCHT_NOWHERE = 0x1, TCHT_ONITEMICON = 0x2, TCHT_ONITEMLABEL = 0x4, TCHT_ONITEM = 0x6 };

// Notification codes.
enum : int {
    TCN_FIRST = -550,
    TCN_KEYDOWN = TCN_FIRST - 0,
    TCN_SELCHANGE = TCN_FIRST - 1,
    TCN_SELCHANGING = TCN_FIRST - 2,
};

// A tab's fields; mask says which are meant. pszText: the text to set (NUL-terminated UTF-8), or
// a buffer of cchTextMax bytes that TCM_GETITEM fills (cut at a character, NUL-terminated).
struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

struct TCHITTESTINFO {
    TPoint pt; // client coordinates
    UINT flags = 0;
};

struct NMTCKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

} // namespace zp
