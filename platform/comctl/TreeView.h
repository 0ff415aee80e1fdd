#pragma once
// The tree view class (WC_TREEVIEW): its messages, styles, notification codes and structures,
// with the window system's standard values. Items are named by HTREEITEM handles that the control
// hands out; a handle it does not know (stale, made up) is refused, never followed. Text is UTF-8
// of any length; the A and W message numbers are answered alike.

#include "platform/comctl/ComCtl.h"

namespace zp {

struct TREEITEM__;
using HTREEITEM = TREEITEM__*;

// Where TVM_INSERTITEM puts an item (hParent / hInsertAfter).
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(intptr_t(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFE));
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFD));

enum : UINT {
    TV_FIRST = 0x1100,
    TVM_INSERTITEM = TV_FIRST + 0,
    TVM_DELETEITEM = TV_FIRST + 1,
    TVM_EXPAND = TV_FIRST + 2,
    TVM_GETITEMRECT = TV_FIRST + 4,
    TVM_GETCOUNT = TV_FIRST + 5,
    TVM_GETINDENT = TV_FIRST + 6,
    TVM_SETINDENT = TV_FIRST + 7,
    TVM_GETNEXTITEM = TV_FIRST + 10,
    TVM_SELECTITEM = TV_FIRST + 11,
    TVM_GETITEM = TV_FIRST + 12,
    TVM_SETITEM = TV_FIRST + 13,
    TVM_GETVISIBLECOUNT = TV_FIRST + 16,
    TVM_HITTEST = TV_FIRST + 17,
    TVM_SORTCHILDREN = TV_FIRST + 19,
    TVM_ENSUREVISIBLE = TV_FIRST + 20,
    TVM_SETITEMHEIGHT = TV_FIRST + 27,
    TVM_GETITEMHEIGHT = TV_FIRST + 28,
    TVM_SETBKCOLOR = TV_FIRST + 29,
    TVM_SETTEXTCOLOR = TV_FIRST + 30,
    TVM_GETBKCOLOR = TV_FIRST + 31,
    TVM_GETTEXTCOLOR = TV_FIRST + 32,
    TVM_GETITEMSTATE = TV_FIRST + 39,
    TVM_INSERTITEMW = TV_FIRST + 50,
    TVM_GETITEMW = TV_FIRST + 62,
    TVM_SETITEMW = TV_FIRST + 63,
};

// Styles.
enum : DWORD {
    TVS_HASBUTTONS = 0x0001,
    TVS_HASLINES = 0x0002,
    TVS_LINESATROOT = 0x0004,
    TVS_EDITLABELS = 0x0008,
    TVS_DISABLEDRAGDROP = 0x0010,
    TVS_SHOWSELALWAYS = 0x0020,
    TVS_NOTOOLTIPS = 0x0080,
    TVS_CHECKBOXES = 0x0100,
    TVS_TRACKSELECT = 0x0200,
    TVS_SINGLEEXPAND = 0x0400,
    TVS_FULLROWSELECT = 0x1000,
    TVS_NONEVENHEIGHT = 0x4000,
    TVS_NOSCROLL = 0x2000,
    TVS_NOHSCROLL = 0x8000,
};

// TVITEM::mask.
enum : UINT {
    TVIF_TEXT = 0x0001,
    TVIF_IMAGE = 0x0002,
    TVIF_PARAM = 0x0004,
    TVIF_STATE = 0x0008,
    TVIF_HANDLE = 0x0010,
    TVIF_SELECTEDIMAGE = 0x0020,
    TVIF_CHILDREN = 0x0040,
};

// TVITEM::state.
enum : UINT {
    TVIS_SELECTED = 0x0002,
    TVIS_CUT = 0x0004,
    TVIS_DROPHILITED = 0x0008,
    TVIS_BOLD = 0x0010,
    TVIS_EXPANDED = 0x0020,
    TVIS_EXPANDEDONCE = 0x0040,
    TVIS_OVERLAYMASK = 0x0F00,
    TVIS_STATEIMAGEMASK = 0xF000,
};

// TVM_EXPAND.
enum : UINT {
    TVE_COLLAPSE = 0x0001,
    TVE_EXPAND = 0x0002,
    TVE_TOGGLE = 0x0003,
    TVE_ACTIONMASK = 0x0003,
    TVE_COLLAPSERESET = 0x8000,
};

// TVM_GETNEXTITEM (and TVM_SELECTITEM: TVGN_CARET, TVGN_DROPHILITE, TVGN_FIRSTVISIBLE).
enum : UINT {
    TVGN_ROOT = 0x0,
    TVGN_NEXT = 0x1,
    TVGN_PREVIOUS = 0x2,
    TVGN_PARENT = 0x3,
    TVGN_CHILD = 0x4,
    TVGN_FIRSTVISIBLE = 0x5,
    TVGN_NEXTVISIBLE = 0x6,
    TVGN_PREVIOUSVISIBLE = 0x7,
    TVGN_DROPHILITE = 0x8,
    TVGN_CARET = 0x9,
    TVGN_LASTVISIBLE = 0xA,
};

// TVHITTESTINFO::flags.
enum : UINT {
    TVHT_NOWHERE = 0x0001,
    TVHT_ONITEMICON = 0x0002,
    TVHT_ONITEMLABEL = 0x0004,
    TVHT_ONITEMINDENT = 0x0008,
    TVHT_ONITEMBUTTON = 0x0010,
    TVHT_ONITEMRIGHT = 0x0020,
    TVHT_ONITEMSTATEICON = 0x0040,
    TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON,
    TVHT_ABOVE = 0x0100,
    TVHT_BELOW = 0x0200,
    TVHT_TORIGHT = 0x0400,
    TVHT_TOLEFT = 0x0800,
};

// NMTREEVIEW::action of selection changes.
enum : UINT { TVC_UNKNOWN = 0, TVC_BYMOUSE = 1, TVC_BYKEYBOARD = 2 };

// Notification codes.
enum : int {
    TVN_FIRST = -400,
    TVN_SELCHANGING = TVN_FIRST - 1,
    TVN_SELCHANGED = TVN_FIRST - 2,
    TVN_ITEMEXPANDING = TVN_FIRST - 5,
    TVN_ITEMEXPANDED = TVN_FIRST - 6,
    TVN_DELETEITEM = TVN_FIRST - 9,
    TVN_KEYDOWN = TVN_FIRST - 12,
};

// An item's fields; mask says which are meant. pszText: the text to set (NUL-terminated UTF-8),
// or a buffer of cchTextMax bytes that TVM_GETITEM fills (cut at a character, NUL-terminated).
struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0; // TVM_GETITEM: 1 when the item has children
    LPARAM lParam = 0;
};

struct TVINSERTSTRUCT {
    HTREEITEM hParent = nullptr; // TVI_ROOT or null: a top-level item
    HTREEITEM hInsertAfter = nullptr; // TVI_FIRST, TVI_LAST, TVI_SORT or a sibling
    TVITEM item;
};

struct TVHITTESTINFO {
    TPoint pt; // client coordinates
    UINT flags = 0;
    HTREEITEM hItem = nullptr;
};

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0; // TVC_* or TVE_*
    TVITEM itemOld;
    TVITEM itemNew;
    TPoint ptDrag;
};

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

// TVM_GETITEMRECT takes the item in the first bytes of the rectangle; this helper fills them.
bool TreeView_GetItemRect(HWND tree, HTREEITEM item, TRect& rect, bool textOnly);

} // namespace zp
