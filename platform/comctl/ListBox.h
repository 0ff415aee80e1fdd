#pragma once
// The LISTBOX window class: its messages, styles, notifications and the structures its owner
// receives. Text travels as NUL-terminated UTF-8 (lParam = const char*); lengths answered by
// LB_GETTEXTLEN count bytes, as WM_GETTEXTLENGTH does, so a buffer of that size plus one holds
// the text. Indexes and counts are items. An index outside the list answers LB_ERR.
//
// Owner-drawn lists (LBS_OWNERDRAWFIXED / LBS_OWNERDRAWVARIABLE) ask their parent for item
// heights (WM_MEASUREITEM), let it draw each visible row (WM_DRAWITEM) and tell it when items
// with data go (WM_DELETEITEM). Without LBS_HASSTRINGS such a list keeps lParam as the item's
// data instead of text, and LB_FINDSTRING compares data.

#include "platform/comctl/ComCtl.h"

#include <string>
#include <string_view>

namespace zp {

enum : UINT {
    LB_ADDSTRING = 0x0180,
    LB_INSERTSTRING = 0x0181,
    LB_DELETESTRING = 0x0182,
    LB_SELITEMRANGEEX = 0x0183,
    LB_RESETCONTENT = 0x0184,
    LB_SETSEL = 0x0185,
    LB_SETCURSEL = 0x0186,
    LB_GETSEL = 0x0187,
    LB_GETCURSEL = 0x0188,
    LB_GETTEXT = 0x0189,
    LB_GETTEXTLEN = 0x018A,
    LB_GETCOUNT = 0x018B,
    LB_SELECTSTRING = 0x018C,
    LB_GETTOPINDEX = 0x018E,
    LB_FINDSTRING = 0x018F,
    LB_GETSELCOUNT = 0x0190,
    LB_GETSELITEMS = 0x0191,
    LB_GETHORIZONTALEXTENT = 0x0193,
    LB_SETHORIZONTALEXTENT = 0x0194,
    LB_SETCOLUMNWIDTH = 0x0195,
    LB_SETTOPINDEX = 0x0197,
    LB_GETITEMRECT = 0x0198,
    LB_GETITEMDATA = 0x0199,
    LB_SETITEMDATA = 0x019A,
    LB_SELITEMRANGE = 0x019B,
    LB_SETANCHORINDEX = 0x019C,
    LB_GETANCHORINDEX = 0x019D,
    LB_SETCARETINDEX = 0x019E,
    LB_GETCARETINDEX = 0x019F,
    LB_SETITEMHEIGHT = 0x01A0,
    LB_GETITEMHEIGHT = 0x01A1,
    LB_FINDSTRINGEXACT = 0x01A2,
    LB_INITSTORAGE = 0x01A8,
    LB_ITEMFROMPOINT = 0x01A9,
};

inline constexpr LRESULT LB_OKAY = 0, LB_ERR = -1, LB_ERRSPACE = -2;

// Notifications (WM_COMMAND, with LBS_NOTIFY).
enum : WORD {
    LBN_ERRSPACE = WORD(-2),
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    LBN_SELCANCEL = 3,
    LBN_SETFOCUS = 4,
    LBN_KILLFOCUS = 5,
};

// Styles (plain values, so that they combine with the WS_* styles).
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_MULTICOLUMN = 0x0200;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr DWORD LBS_NOSEL = 0x4000;
inline constexpr DWORD LBS_COMBOBOX = 0x8000; // the list of a combo box
inline constexpr DWORD LBS_STANDARD
    = LBS_NOTIFY | LBS_SORT | 0x00200000 /* WS_VSCROLL */ | 0x00800000 /* WS_BORDER */;

// WM_COMPAREITEM (wParam = control id): a sorted owner-drawn list without strings asks its owner
// how item 1 (in the list) and item 2 (the one being placed, itemID2 = -1) compare; the answer is
// -1 (1 sorts first), 0 or 1.
struct COMPAREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    HWND hwndItem = nullptr;
    UINT itemID1 = 0;
    ULONG_PTR itemData1 = 0;
    UINT itemID2 = 0;
    ULONG_PTR itemData2 = 0;
    DWORD dwLocaleId = 0;
};

// WM_DELETEITEM (lParam = DELETEITEMSTRUCT*, wParam = the control's id).
struct DELETEITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    HWND hwndItem = nullptr;
    ULONG_PTR itemData = 0;
};

// The text of item index, or an empty string for a bad index.
std::string GetListBoxText(HWND listBox, int index);

// The order a sorted list keeps (LBS_SORT, CBS_SORT): letter case ignored for ASCII letters,
// other text by its bytes. Negative, zero or positive as a is before, equal to or after b.
int CompareListText(std::string_view a, std::string_view b);

} // namespace zp
