#pragma once
// The COMBOBOX window class: its messages, styles, notifications and GetComboBoxInfo. A combo
// box keeps its items in a list box (a child below the edit with CBS_SIMPLE, else a drop-down
// window of class ComboLBox) and forwards the item messages to it, so items, text and lengths
// follow the list box's rules (ListBox.h): UTF-8 text, lengths in bytes, CB_ERR for a bad index.
// CBS_DROPDOWN and CBS_SIMPLE show the text in an EDIT child; CBS_DROPDOWNLIST draws the
// selected item itself. The height given at creation of a drop-down combo box is not its own:
// the control keeps the height of its selection field.

#include "platform/comctl/ComCtl.h"

namespace zp {

enum : UINT {
    CB_GETEDITSEL = 0x0140,
    CB_LIMITTEXT = 0x0141,
    CB_SETEDITSEL = 0x0142,
    CB_ADDSTRING = 0x0143,
    CB_DELETESTRING = 0x0144,
    CB_GETCOUNT = 0x0146,
    CB_GETCURSEL = 0x0147,
    CB_GETLBTEXT = 0x0148,
    CB_GETLBTEXTLEN = 0x0149,
    CB_INSERTSTRING = 0x014A,
    CB_RESETCONTENT = 0x014B,
    CB_FINDSTRING = 0x014C,
    CB_SELECTSTRING = 0x014D,
    CB_SETCURSEL = 0x014E,
    CB_SHOWDROPDOWN = 0x014F,
    CB_GETITEMDATA = 0x0150,
    CB_SETITEMDATA = 0x0151,
    CB_GETDROPPEDCONTROLRECT = 0x0152,
    CB_SETITEMHEIGHT = 0x0153,
    CB_GETITEMHEIGHT = 0x0154,
    CB_GETDROPPEDSTATE = 0x0157,
    CB_FINDSTRINGEXACT = 0x0158,
    CB_GETTOPINDEX = 0x015B,
    CB_SETTOPINDEX = 0x015C,
    CB_GETHORIZONTALEXTENT = 0x015D,
    CB_SETHORIZONTALEXTENT = 0x015E,
    CB_GETDROPPEDWIDTH = 0x015F,
    CB_SETDROPPEDWIDTH = 0x0160,
    CB_INITSTORAGE = 0x0161,
    CB_GETCOMBOBOXINFO = 0x0164,
    CB_SETMINVISIBLE = 0x1701,
    CB_GETMINVISIBLE = 0x1702,
};

inline constexpr LRESULT CB_OKAY = 0, CB_ERR = -1, CB_ERRSPACE = -2;

// Notifications (WM_COMMAND).
enum : WORD {
    CBN_ERRSPACE = WORD(-1),
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_EDITCHANGE = 5,
    CBN_EDITUPDATE = 6,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    CBN_SELENDOK = 9,
    CBN_SELENDCANCEL = 10,
};

// Styles (plain values, so that they combine with the WS_* styles).
inline constexpr DWORD CBS_SIMPLE = 0x0001;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
inline constexpr DWORD CBS_SORT = 0x0100;
inline constexpr DWORD CBS_HASSTRINGS = 0x0200;
inline constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
inline constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;

// The ids of a combo box's children.
inline constexpr int kComboListId = 1000;
inline constexpr int kComboEditId = 1001;

// CB_GETCOMBOBOXINFO. rcItem and rcButton are in the combo box's client coordinates;
// stateButton is STATE_SYSTEM_PRESSED while the button is down, STATE_SYSTEM_INVISIBLE for a
// CBS_SIMPLE combo box; hwndItem is the edit (the combo box itself for CBS_DROPDOWNLIST).
struct COMBOBOXINFO {
    DWORD cbSize = sizeof(COMBOBOXINFO);
    TRect rcItem;
    TRect rcButton;
    DWORD stateButton = 0;
    HWND hwndCombo = nullptr;
    HWND hwndItem = nullptr;
    HWND hwndList = nullptr;
};
bool GetComboBoxInfo(HWND combo, COMBOBOXINFO* info);

} // namespace zp
