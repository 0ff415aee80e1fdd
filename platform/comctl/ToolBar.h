#pragma once
// The TOOLBAR window class: a row (or rows) of buttons with images from image lists and
// optional captions. Its messages, button and bar styles, states, notifications and structures.
//
// Text travels as NUL-terminated UTF-8; the A and W forms of a message are answered alike.
// Indexes count every button, separators included; "by command" messages take the button's
// command identifier. A bad index or command answers -1 or FALSE. The tool bar never owns the
// image lists it is given (ImageList.h). TB_GETBUTTON answers a caption as a pointer to the
// button's own text (iString), valid until the button changes.
//
// Structure sizes: TB_BUTTONSTRUCTSIZE and TBBUTTONINFO::cbSize accept this platform's sizes and
// the compact sizes of the system's 32-bit layout (20 for TBBUTTON, 32 for TBBUTTONINFO), which
// callers written for it pass; the structures themselves are always these ones.

#include "platform/comctl/ComCtl.h"
#include "platform/comctl/ImageList.h"
#include "platform/win/Messages.h"

namespace zp {

enum : UINT {
    TB_ENABLEBUTTON = WM_USER + 1,
    TB_CHECKBUTTON = WM_USER + 2,
    TB_PRESSBUTTON = WM_USER + 3,
    TB_HIDEBUTTON = WM_USER + 4,
    TB_INDETERMINATE = WM_USER + 5,
    TB_ISBUTTONENABLED = WM_USER + 9,
    TB_ISBUTTONCHECKED = WM_USER + 10,
    TB_ISBUTTONPRESSED = WM_USER + 11,
    TB_ISBUTTONHIDDEN = WM_USER + 12,
    TB_ISBUTTONINDETERMINATE = WM_USER + 13,
    TB_SETSTATE = WM_USER + 17,
    TB_GETSTATE = WM_USER + 18,
    TB_ADDBUTTONSA = WM_USER + 20,
    TB_INSERTBUTTONA = WM_USER + 21,
    TB_DELETEBUTTON = WM_USER + 22,
    TB_GETBUTTON = WM_USER + 23,
    TB_BUTTONCOUNT = WM_USER + 24,
    TB_COMMANDTOINDEX = WM_USER + 25,
    TB_ADDSTRINGA = WM_USER + 28,
    TB_GETITEMRECT = WM_USER + 29,
    TB_BUTTONSTRUCTSIZE = WM_USER + 30,
    TB_SETBUTTONSIZE = WM_USER + 31,
    TB_SETBITMAPSIZE = WM_USER + 32,
    TB_AUTOSIZE = WM_USER + 33,
    TB_SETROWS = WM_USER + 39,
    TB_GETROWS = WM_USER + 40,
    TB_SETCMDID = WM_USER + 42,
    TB_GETBUTTONTEXTA = WM_USER + 45,
    TB_SETIMAGELIST = WM_USER + 48,
    TB_GETIMAGELIST = WM_USER + 49,
    TB_GETRECT = WM_USER + 51,
    TB_SETHOTIMAGELIST = WM_USER + 52,
    TB_GETHOTIMAGELIST = WM_USER + 53,
    TB_SETDISABLEDIMAGELIST = WM_USER + 54,
    TB_GETDISABLEDIMAGELIST = WM_USER + 55,
    TB_SETSTYLE = WM_USER + 56,
    TB_GETSTYLE = WM_USER + 57,
    TB_GETBUTTONSIZE = WM_USER + 58,
    TB_GETBUTTONINFOW = WM_USER + 63,
    TB_SETBUTTONINFOW = WM_USER + 64,
    TB_GETBUTTONINFOA = WM_USER + 65,
    TB_SETBUTTONINFOA = WM_USER + 66,
    TB_INSERTBUTTONW = WM_USER + 67,
    TB_ADDBUTTONSW = WM_USER + 68,
    TB_HITTEST = WM_USER + 69,
    TB_GETHOTITEM = WM_USER + 71,
    TB_SETHOTITEM = WM_USER + 72,
    TB_GETBUTTONTEXTW = WM_USER + 75,
    TB_ADDSTRINGW = WM_USER + 77,
    TB_GETMAXSIZE = WM_USER + 83,
    TB_SETEXTENDEDSTYLE = WM_USER + 84,
    TB_GETEXTENDEDSTYLE = WM_USER + 85,
    TB_GETITEMDROPDOWNRECT = WM_USER + 103,

    TB_ADDBUTTONS = TB_ADDBUTTONSA,
    TB_INSERTBUTTON = TB_INSERTBUTTONA,
    TB_ADDSTRING = TB_ADDSTRINGA,
    TB_GETBUTTONTEXT = TB_GETBUTTONTEXTA,
    TB_GETBUTTONINFO = TB_GETBUTTONINFOA,
    TB_SETBUTTONINFO = TB_SETBUTTONINFOA,
};

// Button states (TBBUTTON::fsState).
enum : BYTE {
    TBSTATE_CHECKED = 0x01,
    TBSTATE_PRESSED = 0x02,
    TBSTATE_ENABLED = 0x04,
    TBSTATE_HIDDEN = 0x08,
    TBSTATE_INDETERMINATE = 0x10,
    TBSTATE_WRAP = 0x20, // the row breaks after this button
};

// Button styles (TBBUTTON::fsStyle).
enum : BYTE {
    BTNS_BUTTON = 0x00,
    BTNS_SEP = 0x01,
    BTNS_CHECK = 0x02,
    BTNS_GROUP = 0x04,
    BTNS_CHECKGROUP = BTNS_GROUP | BTNS_CHECK,
    BTNS_DROPDOWN = 0x08,
    BTNS_AUTOSIZE = 0x10,
    BTNS_NOPREFIX = 0x20,
    BTNS_SHOWTEXT = 0x40,
    BTNS_WHOLEDROPDOWN = 0x80,
    TBSTYLE_BUTTON = BTNS_BUTTON,
    TBSTYLE_SEP = BTNS_SEP,
    TBSTYLE_CHECK = BTNS_CHECK,
    TBSTYLE_GROUP = BTNS_GROUP,
    TBSTYLE_CHECKGROUP = BTNS_CHECKGROUP,
    TBSTYLE_DROPDOWN = BTNS_DROPDOWN,
    TBSTYLE_AUTOSIZE = BTNS_AUTOSIZE,
};

// Bar styles (window style), beside the CCS_* styles of ComCtl.h.
inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;
inline constexpr DWORD TBSTYLE_WRAPABLE = 0x0200;
inline constexpr DWORD TBSTYLE_ALTDRAG = 0x0400;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr DWORD TBSTYLE_LIST = 0x1000;
inline constexpr DWORD TBSTYLE_CUSTOMERASE = 0x2000;
inline constexpr DWORD TBSTYLE_REGISTERDROP = 0x4000;
inline constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;

// Extended styles (TB_SETEXTENDEDSTYLE).
enum : DWORD {
    TBSTYLE_EX_DRAWDDARROWS = 0x0001,
    TBSTYLE_EX_MIXEDBUTTONS = 0x0008,
    TBSTYLE_EX_HIDECLIPPEDBUTTONS = 0x0010,
    TBSTYLE_EX_DOUBLEBUFFER = 0x0080,
};

// TBBUTTONINFO::dwMask.
enum : DWORD {
    TBIF_IMAGE = 0x0001,
    TBIF_TEXT = 0x0002,
    TBIF_STATE = 0x0004,
    TBIF_STYLE = 0x0008,
    TBIF_LPARAM = 0x0010,
    TBIF_COMMAND = 0x0020,
    TBIF_SIZE = 0x0040,
    TBIF_BYINDEX = 0x80000000,
};

// Notifications (WM_NOTIFY codes).
enum : int {
    TBN_FIRST = -700,
    TBN_DROPDOWN = TBN_FIRST - 10,
    TBN_HOTITEMCHANGE = TBN_FIRST - 13,
};
// Answers to TBN_DROPDOWN.
enum : LRESULT { TBDDRET_DEFAULT = 0, TBDDRET_NODEFAULT = 1, TBDDRET_TREATPRESSED = 2 };
// NMTBHOTITEM::dwFlags.
enum : DWORD { HICF_OTHER = 0x0, HICF_MOUSE = 0x1, HICF_ARROWKEYS = 0x2, HICF_LEAVING = 0x20 };

// The image index that means "no image".
inline constexpr int I_IMAGENONE = -2;

struct TBBUTTON {
    int iBitmap = 0; // image index
    int idCommand = 0;
    BYTE fsState = 0;
    BYTE fsStyle = 0;
    BYTE bReserved[6] = {};
    ULONG_PTR dwData = 0;
    // The caption: a const char* (UTF-8), or an index into the strings added by TB_ADDSTRING.
    LONG_PTR iString = -1;
};

struct TBBUTTONINFO {
    UINT cbSize = sizeof(TBBUTTONINFO);
    DWORD dwMask = 0;
    int idCommand = 0;
    int iImage = 0;
    BYTE fsState = 0;
    BYTE fsStyle = 0;
    WORD cx = 0;
    ULONG_PTR lParam = 0;
    char* pszText = nullptr; // set: the text; get: a buffer of cchText bytes
    int cchText = 0;
};
using TBBUTTONINFOA = TBBUTTONINFO;
inline constexpr UINT kTBBUTTONSize32 = 20;
inline constexpr UINT kTBBUTTONINFOSize32 = 32;

struct NMTOOLBAR {
    NMHDR hdr;
    int iItem = 0; // the button's command identifier
    TBBUTTON tbButton;
    int cchText = 0;
    char* pszText = nullptr;
    TRect rcButton;
};

struct NMTBHOTITEM {
    NMHDR hdr;
    int idOld = 0;
    int idNew = 0;
    DWORD dwFlags = 0;
};

} // namespace zp
