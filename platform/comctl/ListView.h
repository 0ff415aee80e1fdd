#pragma once
// The LISTVIEW window class (SysListView32): items with sub items shown as a report with a
// header (LVS_REPORT), as icons (LVS_ICON, LVS_SMALLICON) or as a list flowing in columns
// (LVS_LIST). Messages, styles, notifications and the structures they carry. Text travels as
// NUL-terminated UTF-8 (pszText); the ...A and ...W message values are both answered, alike.
//
// Indexes are items; a bad index answers -1 or FALSE. In report view the header is a real
// HEADER child (id 0, LVM_GETHEADER); sizing its sections sizes the columns.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/comctl/ComCtl.h"

namespace zp {

enum : UINT {
    LVM_FIRST = 0x1000,
    LVM_GETBKCOLOR = 0x1000,
    LVM_SETBKCOLOR = 0x1001,
    LVM_GETITEMCOUNT = 0x1004,
    LVM_GETITEMA = 0x1005,
    LVM_SETITEMA = 0x1006,
    LVM_INSERTITEMA = 0x1007,
    LVM_DELETEITEM = 0x1008,
    LVM_DELETEALLITEMS = 0x1009,
    LVM_GETNEXTITEM = 0x100C,
    LVM_FINDITEMA = 0x100D,
    LVM_GETITEMRECT = 0x100E,
    LVM_HITTEST = 0x1012,
    LVM_ENSUREVISIBLE = 0x1013,
    LVM_SCROLL = 0x1014,
    LVM_REDRAWITEMS = 0x1015,
    LVM_GETCOLUMNA = 0x1019,
    LVM_SETCOLUMNA = 0x101A,
    LVM_INSERTCOLUMNA = 0x101B,
    LVM_DELETECOLUMN = 0x101C,
    LVM_GETCOLUMNWIDTH = 0x101D,
    LVM_SETCOLUMNWIDTH = 0x101E,
    LVM_GETHEADER = 0x101F,
    LVM_GETVIEWRECT = 0x1022,
    LVM_GETTEXTCOLOR = 0x1023,
    LVM_SETTEXTCOLOR = 0x1024,
    LVM_GETTEXTBKCOLOR = 0x1025,
    LVM_SETTEXTBKCOLOR = 0x1026,
    LVM_GETTOPINDEX = 0x1027,
    LVM_GETCOUNTPERPAGE = 0x1028,
    LVM_GETORIGIN = 0x1029,
    LVM_UPDATE = 0x102A,
    LVM_SETITEMSTATE = 0x102B,
    LVM_GETITEMSTATE = 0x102C,
    LVM_GETITEMTEXTA = 0x102D,
    LVM_SETITEMTEXTA = 0x102E,
    LVM_SETITEMCOUNT = 0x102F,
    LVM_SORTITEMS = 0x1030,
    LVM_GETSELECTEDCOUNT = 0x1032,
    LVM_SETEXTENDEDLISTVIEWSTYLE = 0x1036,
    LVM_GETEXTENDEDLISTVIEWSTYLE = 0x1037,
    LVM_GETSUBITEMRECT = 0x1038,
    LVM_SUBITEMHITTEST = 0x1039,
    LVM_GETITEMW = 0x104B,
    LVM_SETITEMW = 0x104C,
    LVM_INSERTITEMW = 0x104D,
    LVM_FINDITEMW = 0x1053,
    LVM_GETCOLUMNW = 0x105F,
    LVM_SETCOLUMNW = 0x1060,
    LVM_INSERTCOLUMNW = 0x1061,
    LVM_GETITEMTEXTW = 0x1073,
    LVM_SETITEMTEXTW = 0x1074,
    LVM_GETITEM = LVM_GETITEMW,
    LVM_SETITEM = LVM_SETITEMW,
    LVM_INSERTITEM = LVM_INSERTITEMW,
    LVM_FINDITEM = LVM_FINDITEMW,
    LVM_GETCOLUMN = LVM_GETCOLUMNW,
    LVM_SETCOLUMN = LVM_SETCOLUMNW,
    LVM_INSERTCOLUMN = LVM_INSERTCOLUMNW,
    LVM_GETITEMTEXT = LVM_GETITEMTEXTW,
    LVM_SETITEMTEXT = LVM_SETITEMTEXTW,
};

// Styles.
inline constexpr DWORD LVS_ICON = 0x0000;
inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SMALLICON = 0x0002;
inline constexpr DWORD LVS_LIST = 0x0003;
inline constexpr DWORD LVS_TYPEMASK = 0x0003;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr DWORD LVS_SORTASCENDING = 0x0010;
inline constexpr DWORD LVS_SORTDESCENDING = 0x0020;
inline constexpr DWORD LVS_EDITLABELS = 0x0200;
inline constexpr DWORD LVS_OWNERDATA = 0x1000;
inline constexpr DWORD LVS_NOSCROLL = 0x2000;
inline constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
inline constexpr DWORD LVS_NOSORTHEADER = 0x8000;

// Extended styles (LVM_SETEXTENDEDLISTVIEWSTYLE: wParam the bits to change, 0 all; lParam the
// new bits; answers the old ones).
inline constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

// LVITEM::mask.
enum : UINT {
    LVIF_TEXT = 0x0001,
    LVIF_IMAGE = 0x0002,
    LVIF_PARAM = 0x0004,
    LVIF_STATE = 0x0008,
    LVIF_INDENT = 0x0010,
};
// Item states.
enum : UINT {
    LVIS_FOCUSED = 0x0001,
    LVIS_SELECTED = 0x0002,
    LVIS_CUT = 0x0004,
    LVIS_DROPHILITED = 0x0008,
};

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    char* pszText = nullptr; // UTF-8; a get fills up to cchTextMax bytes (with the NUL)
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};

// LVCOLUMN.
enum : UINT {
    LVCF_FMT = 0x0001,
    LVCF_WIDTH = 0x0002,
    LVCF_TEXT = 0x0004,
    LVCF_SUBITEM = 0x0008,
    LVCF_IMAGE = 0x0010,
    LVCF_ORDER = 0x0020,
};
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2, LVCFMT_JUSTIFYMASK = 3 };
struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
    int iImage = 0;
    int iOrder = 0;
};
// LVM_SETCOLUMNWIDTH widths that measure.
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

// LVM_GETNEXTITEM flags.
enum : UINT {
    LVNI_ALL = 0x0000,
    LVNI_FOCUSED = 0x0001,
    LVNI_SELECTED = 0x0002,
    LVNI_ABOVE = 0x0100,
    LVNI_BELOW = 0x0200,
    LVNI_TOLEFT = 0x0400,
    LVNI_TORIGHT = 0x0800,
};

// LVM_GETITEMRECT / LVM_GETSUBITEMRECT: the part asked for goes in left of the RECT.
enum : int { LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2, LVIR_SELECTBOUNDS = 3 };

// LVM_HITTEST / LVM_SUBITEMHITTEST.
enum : UINT {
    LVHT_NOWHERE = 0x0001,
    LVHT_ONITEMICON = 0x0002,
    LVHT_ONITEMLABEL = 0x0004,
    LVHT_ONITEMSTATEICON = 0x0008,
    LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON,
    LVHT_ABOVE = 0x0008,
    LVHT_BELOW = 0x0010,
    LVHT_TORIGHT = 0x0020,
    LVHT_TOLEFT = 0x0040,
};
struct LVHITTESTINFO {
    TPoint pt; // client coordinates
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};

// LVM_FINDITEM (wParam: the item after which to start, -1 from the beginning).
enum : UINT {
    LVFI_PARAM = 0x0001,
    LVFI_STRING = 0x0002,
    LVFI_PARTIAL = 0x0008,
    LVFI_WRAP = 0x0020,
};
struct LVFINDINFO {
    UINT flags = 0;
    const char* psz = nullptr;
    LPARAM lParam = 0;
    TPoint pt;
    UINT vkDirection = 0;
};

// LVM_SORTITEMS: wParam is handed to the function as its third argument, lParam is the
// function; it compares two items' lParam values (negative, zero, positive).
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

// LVM_SETITEMCOUNT flags.
enum : UINT { LVSICF_NOINVALIDATEALL = 0x1, LVSICF_NOSCROLL = 0x2 };

// The colour that leaves the background unpainted (LVM_SETBKCOLOR, LVM_SETTEXTBKCOLOR).
inline constexpr TColor CLR_NONE = TColor(0xFFFFFFFF);

// Notifications (WM_NOTIFY; the NM_* codes shared by the common controls are in ComCtl.h).
enum : int {
    LVN_ITEMCHANGING = -100, // answer nonzero to forbid the change
    LVN_ITEMCHANGED = -101,
    LVN_INSERTITEM = -102,
    LVN_DELETEITEM = -103,
    LVN_DELETEALLITEMS = -104, // answer nonzero to skip the LVN_DELETEITEM of each item
    LVN_COLUMNCLICK = -108,
    LVN_ITEMACTIVATE = -114,
    LVN_KEYDOWN = -155,
    LVN_GETDISPINFO = -177, // LVS_OWNERDATA: the parent fills the NMLVDISPINFO's item
};

// LVN_ITEMCHANGING / ITEMCHANGED / INSERTITEM / DELETEITEM / COLUMNCLICK.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0; // LVIF_* of what changes
    TPoint ptAction;
    LPARAM lParam = 0;
};
// NM_CLICK, NM_DBLCLK, NM_RCLICK, LVN_ITEMACTIVATE.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    TPoint ptAction;
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};
struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};
struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};

} // namespace zp
