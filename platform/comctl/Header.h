#pragma once
// The HEADER window class (SysHeader32): a row of sections with captions above the columns of a
// list, sized by dragging the dividers between them. Messages, styles, notifications and the
// structures they carry. Text travels as NUL-terminated UTF-8 (pszText); the ...A and ...W
// message values are both answered, alike.
//
// Indexes name sections as they were inserted; the order says where each shows, left to right
// (HDM_GETORDERARRAY). Bad indexes answer -1 or FALSE.
//
// Mouse: a press on a section (HDS_BUTTONS) shows it pressed while held and sends HDN_ITEMCLICK
// when released over it; a press on a divider tracks its width with the capture (HDN_BEGINTRACK
// may forbid it, HDN_TRACK while moving, HDN_ENDTRACK at the end; with HDS_FULLDRAG the width
// changes as the mouse moves, else once at the end, each time with HDN_ITEMCHANGING, which may
// forbid it, and HDN_ITEMCHANGED); a double click on a divider sends HDN_DIVIDERDBLCLICK.

#include "platform/base/Geometry.h"
#include "platform/comctl/ComCtl.h"

namespace zp {

enum : UINT {
    HDM_FIRST = 0x1200,
    HDM_GETITEMCOUNT = 0x1200,
    HDM_INSERTITEMA = 0x1201,
    HDM_DELETEITEM = 0x1202,
    HDM_GETITEMA = 0x1203,
    HDM_SETITEMA = 0x1204,
    HDM_LAYOUT = 0x1205,
    HDM_HITTEST = 0x1206,
    HDM_GETITEMRECT = 0x1207,
    HDM_INSERTITEMW = 0x120A,
    HDM_GETITEMW = 0x120B,
    HDM_SETITEMW = 0x120C,
    HDM_ORDERTOINDEX = 0x120F,
    HDM_GETORDERARRAY = 0x1211,
    HDM_SETORDERARRAY = 0x1212,
    HDM_INSERTITEM = HDM_INSERTITEMW,
    HDM_GETITEM = HDM_GETITEMW,
    HDM_SETITEM = HDM_SETITEMW,
};

// Styles.
inline constexpr DWORD HDS_HORZ = 0x0000;
inline constexpr DWORD HDS_BUTTONS = 0x0002;
inline constexpr DWORD HDS_HOTTRACK = 0x0004;
inline constexpr DWORD HDS_HIDDEN = 0x0008;
inline constexpr DWORD HDS_DRAGDROP = 0x0040;
inline constexpr DWORD HDS_FULLDRAG = 0x0080;
inline constexpr DWORD HDS_FLAT = 0x0200;

// HDITEM::mask.
enum : UINT {
    HDI_WIDTH = 0x0001,
    HDI_HEIGHT = HDI_WIDTH,
    HDI_TEXT = 0x0002,
    HDI_FORMAT = 0x0004,
    HDI_LPARAM = 0x0008,
    HDI_BITMAP = 0x0010,
    HDI_IMAGE = 0x0020,
    HDI_ORDER = 0x0080,
};

// HDITEM::fmt.
enum : int {
    HDF_LEFT = 0x0000,
    HDF_RIGHT = 0x0001,
    HDF_CENTER = 0x0002,
    HDF_JUSTIFYMASK = 0x0003,
    HDF_SORTDOWN = 0x0200,
    HDF_SORTUP = 0x0400,
    HDF_IMAGE = 0x0800,
    HDF_BITMAP = 0x2000,
    HDF_STRING = 0x4000,
    HDF_OWNERDRAW = 0x8000,
};

struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    char* pszText = nullptr; // UTF-8; read up to cchTextMax bytes (with the NUL) by HDM_GETITEM
    void* hbm = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    LPARAM lParam = 0;
    int iImage = 0;
    int iOrder = 0;
};

// HDM_HITTEST.
enum : UINT {
    HHT_NOWHERE = 0x0001,
    HHT_ONHEADER = 0x0002,
    HHT_ONDIVIDER = 0x0004,
    HHT_ONDIVOPEN = 0x0008,
    HHT_ABOVE = 0x0100,
    HHT_BELOW = 0x0200,
    HHT_TORIGHT = 0x0400,
    HHT_TOLEFT = 0x0800,
};
struct HDHITTESTINFO {
    TPoint pt; // client coordinates
    UINT flags = 0;
    int iItem = -1;
};

// HDM_LAYOUT: the header takes its place at the top of *prc (written to *pwpos) and *prc
// shrinks to what is left below it.
struct HDLAYOUT {
    TRect* prc = nullptr;
    WINDOWPOS* pwpos = nullptr;
};

// Notifications (WM_NOTIFY with an NMHEADER).
enum : int {
    HDN_ITEMCHANGINGA = -300,
    HDN_ITEMCHANGEDA = -301,
    HDN_ITEMCLICKA = -302,
    HDN_ITEMDBLCLICKA = -303,
    HDN_DIVIDERDBLCLICKA = -305,
    HDN_BEGINTRACKA = -306,
    HDN_ENDTRACKA = -307,
    HDN_TRACKA = -308,
    HDN_ITEMCHANGINGW = -320,
    HDN_ITEMCHANGEDW = -321,
    HDN_ITEMCLICKW = -322,
    HDN_ITEMDBLCLICKW = -323,
    HDN_DIVIDERDBLCLICKW = -325,
    HDN_BEGINTRACKW = -326,
    HDN_ENDTRACKW = -327,
    HDN_TRACKW = -328,
    HDN_ITEMCHANGING = HDN_ITEMCHANGINGW,
    HDN_ITEMCHANGED = HDN_ITEMCHANGEDW,
    HDN_ITEMCLICK = HDN_ITEMCLICKW,
    HDN_ITEMDBLCLICK = HDN_ITEMDBLCLICKW,
    HDN_DIVIDERDBLCLICK = HDN_DIVIDERDBLCLICKW,
    HDN_BEGINTRACK = HDN_BEGINTRACKW,
    HDN_ENDTRACK = HDN_ENDTRACKW,
    HDN_TRACK = HDN_TRACKW,
};
struct NMHEADER {
    NMHDR hdr;
    int iItem = -1;
    int iButton = 0; // 0 left, 1 right, 2 middle
    HDITEM* pitem = nullptr;
};

} // namespace zp
