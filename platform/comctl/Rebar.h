#pragma once
// The REBAR window class: bands in rows, each with an optional gripper, a caption and a child
// window placed inside it. The bar takes its parent's width and sizes its height to its rows
// (telling the parent with RBN_HEIGHTCHANGE); dragging a band's gripper moves its left edge.
//
// Text travels as NUL-terminated UTF-8; the A and W forms of a message are answered alike. A bad
// band index answers FALSE (or -1 where a message answers an index). REBARBANDINFO::cbSize takes
// this platform's size and the sizes of the system's 32-bit layouts (56, 80 and 100), which
// callers written for it pass; the structure itself is always this one. The rebar never owns
// its bands' children or background bitmaps.

#include "platform/comctl/ComCtl.h"
#include "platform/win/Messages.h"

namespace zp {

class Bitmap;

enum : UINT {
    RB_INSERTBANDA = WM_USER + 1,
    RB_DELETEBAND = WM_USER + 2,
    RB_SETBANDINFOA = WM_USER + 6,
    RB_HITTEST = WM_USER + 8,
    RB_GETRECT = WM_USER + 9,
    RB_INSERTBANDW = WM_USER + 10,
    RB_SETBANDINFOW = WM_USER + 11,
    RB_GETBANDCOUNT = WM_USER + 12,
    RB_GETROWCOUNT = WM_USER + 13,
    RB_GETROWHEIGHT = WM_USER + 14,
    RB_IDTOINDEX = WM_USER + 16,
    RB_SETBKCOLOR = WM_USER + 19,
    RB_GETBKCOLOR = WM_USER + 20,
    RB_SETTEXTCOLOR = WM_USER + 21,
    RB_GETTEXTCOLOR = WM_USER + 22,
    RB_GETBARHEIGHT = WM_USER + 27,
    RB_GETBANDINFOW = WM_USER + 28,
    RB_GETBANDINFOA = WM_USER + 29,
    RB_MINIMIZEBAND = WM_USER + 30,
    RB_MAXIMIZEBAND = WM_USER + 31,
    RB_GETBANDBORDERS = WM_USER + 34,
    RB_SHOWBAND = WM_USER + 35,
    RB_MOVEBAND = WM_USER + 39,

    RB_INSERTBAND = RB_INSERTBANDA,
    RB_SETBANDINFO = RB_SETBANDINFOA,
    RB_GETBANDINFO = RB_GETBANDINFOA,
};

// Bar styles.
inline constexpr DWORD RBS_TOOLTIPS = 0x0100;
inline constexpr DWORD RBS_VARHEIGHT = 0x0200;
inline constexpr DWORD RBS_BANDBORDERS = 0x0400;
inline constexpr DWORD RBS_FIXEDORDER = 0x0800;
inline constexpr DWORD RBS_AUTOSIZE = 0x2000;
inline constexpr DWORD RBS_VERTICALGRIPPER = 0x4000;
inline constexpr DWORD RBS_DBLCLKTOGGLE = 0x8000;

// REBARBANDINFO::fMask.
enum : UINT {
    RBBIM_STYLE = 0x0001,
    RBBIM_COLORS = 0x0002,
    RBBIM_TEXT = 0x0004,
    RBBIM_IMAGE = 0x0008,
    RBBIM_CHILD = 0x0010,
    RBBIM_CHILDSIZE = 0x0020,
    RBBIM_SIZE = 0x0040,
    RBBIM_BACKGROUND = 0x0080,
    RBBIM_ID = 0x0100,
    RBBIM_IDEALSIZE = 0x0200,
    RBBIM_LPARAM = 0x0400,
    RBBIM_HEADERSIZE = 0x0800,
};

// Band styles.
enum : UINT {
    RBBS_BREAK = 0x0001, // the band starts a new row
    RBBS_FIXEDSIZE = 0x0002, // cannot be sized; no gripper
    RBBS_CHILDEDGE = 0x0004, // a margin above and below the child
    RBBS_HIDDEN = 0x0008,
    RBBS_NOVERT = 0x0010,
    RBBS_FIXEDBMP = 0x0020,
    RBBS_VARIABLEHEIGHT = 0x0040,
    RBBS_GRIPPERALWAYS = 0x0080,
    RBBS_NOGRIPPER = 0x0100,
    RBBS_USECHEVRON = 0x0200,
    RBBS_HIDETITLE = 0x0400,
    RBBS_TOPALIGN = 0x0800,
};

// Notifications (WM_NOTIFY codes).
enum : int {
    RBN_FIRST = -831,
    RBN_HEIGHTCHANGE = RBN_FIRST - 0,
    RBN_LAYOUTCHANGED = RBN_FIRST - 2,
    RBN_BEGINDRAG = RBN_FIRST - 4,
    RBN_ENDDRAG = RBN_FIRST - 5,
};

struct REBARBANDINFO {
    UINT cbSize = sizeof(REBARBANDINFO);
    UINT fMask = 0;
    UINT fStyle = 0;
    TColor clrFore = TColor(0xFF000000); // CLR_DEFAULT: the bar's
    TColor clrBack = TColor(0xFF000000);
    char* lpText = nullptr; // set: the text; get: a buffer of cch bytes
    UINT cch = 0;
    int iImage = -1;
    HWND hwndChild = nullptr;
    UINT cxMinChild = 0;
    UINT cyMinChild = 0;
    UINT cx = 0; // the band's width, header included
    const Bitmap* hbmBack = nullptr;
    UINT wID = 0;
    UINT cyChild = 0;
    UINT cyMaxChild = 0;
    UINT cyIntegral = 0;
    UINT cxIdeal = 0;
    LPARAM lParam = 0;
    UINT cxHeader = 0;
};
using REBARBANDINFOA = REBARBANDINFO;

struct NMRBHEIGHTCHANGE {
    NMHDR hdr;
};

struct RBHITTESTINFO {
    TPoint pt;
    UINT flags = 0;
    int iBand = -1;
};
enum : UINT { RBHT_NOWHERE = 0x1, RBHT_CAPTION = 0x2, RBHT_CLIENT = 0x3, RBHT_GRABBER = 0x4 };

} // namespace zp
