#pragma once
// Menus of the window system: menu handles and their items, the menu bar of a window, popup
// menus and the menu mode that runs them.
//
// A menu (HMENU) is a list of items: a string (with an '&' before its mnemonic and an optional
// '\t' before the shortcut text shown right-aligned), a separator, or a sub-menu. A handle is a
// never-reused id, so a stale one is recognised (IsMenu) and every call with it fails as the
// window system's calls do (-1, 0, false). Destroying a menu destroys its sub-menus; a window's
// menu bar is destroyed with the window.
//
// The bar (SetMenu) lies in the non-client area between the caption and the client area of a
// top-level window, one or more rows (it wraps when narrow); the default procedure reserves,
// paints and hit-tests it (HTMENU). Menu mode (one at a time) runs the bar and the popups: it
// takes the mouse and keys while it lasts, sends WM_ENTERMENULOOP, WM_INITMENU,
// WM_INITMENUPOPUP, WM_MENUSELECT, WM_UNINITMENUPOPUP, WM_MENUCHAR and WM_EXITMENULOOP to the
// owner window, and posts WM_COMMAND with the chosen item's id once every popup has closed.
// Started from the bar it does not block (the loop goes on delivering input to it);
// TrackPopupMenu blocks in a loop of its own until the menu closes, as the window system's does.

#include "platform/win/Types.h"

#include <string>
#include <string_view>

namespace zp {

struct HMENU__;
using HMENU = HMENU__*;

// --- item flags (AppendMenu, InsertMenu, ModifyMenu, CheckMenuItem, ...) ----------------------
enum : UINT {
    MF_INSERT = 0x0000,
    MF_CHANGE = 0x0080,
    MF_APPEND = 0x0100,
    MF_DELETE = 0x0200,
    MF_REMOVE = 0x1000,
    MF_BYCOMMAND = 0x0000,
    MF_BYPOSITION = 0x0400,
    MF_SEPARATOR = 0x0800,
    MF_ENABLED = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_UNCHECKED = 0x0000,
    MF_CHECKED = 0x0008,
    MF_USECHECKBITMAPS = 0x0200,
    MF_STRING = 0x0000,
    MF_BITMAP = 0x0004,
    MF_OWNERDRAW = 0x0100,
    MF_POPUP = 0x0010,
    MF_MENUBARBREAK = 0x0020,
    MF_MENUBREAK = 0x0040,
    MF_UNHILITE = 0x0000,
    MF_HILITE = 0x0080,
    MF_DEFAULT = 0x1000,
    MF_SYSMENU = 0x2000,
    MF_HELP = 0x4000,
    MF_RIGHTJUSTIFY = 0x4000,
    MF_MOUSESELECT = 0x8000,
};
// MENUITEMINFO types and states.
enum : UINT {
    MFT_STRING = MF_STRING,
    MFT_BITMAP = MF_BITMAP,
    MFT_MENUBARBREAK = MF_MENUBARBREAK,
    MFT_MENUBREAK = MF_MENUBREAK,
    MFT_OWNERDRAW = MF_OWNERDRAW,
    MFT_RADIOCHECK = 0x0200,
    MFT_SEPARATOR = MF_SEPARATOR,
    MFT_RIGHTORDER = 0x2000,
    MFT_RIGHTJUSTIFY = MF_RIGHTJUSTIFY,
};
enum : UINT {
    MFS_GRAYED = 0x0003,
    MFS_DISABLED = MFS_GRAYED,
    MFS_CHECKED = MF_CHECKED,
    MFS_HILITE = MF_HILITE,
    MFS_ENABLED = MF_ENABLED,
    MFS_UNCHECKED = MF_UNCHECKED,
    MFS_UNHILITE = MF_UNHILITE,
    MFS_DEFAULT = MF_DEFAULT,
};
enum : UINT {
    MIIM_STATE = 0x0001,
    MIIM_ID = 0x0002,
    MIIM_SUBMENU = 0x0004,
    MIIM_CHECKMARKS = 0x0008,
    MIIM_TYPE = 0x0010,
    MIIM_DATA = 0x0020,
    MIIM_STRING = 0x0040,
    MIIM_BITMAP = 0x0080,
    MIIM_FTYPE = 0x0100,
};

// dwTypeData carries the text both ways (this platform's strings are UTF-8 values); cch is its
// length in bytes on the way out. Bitmaps are not kept.
struct MENUITEMINFO {
    UINT cbSize = sizeof(MENUITEMINFO);
    UINT fMask = 0;
    UINT fType = 0;
    UINT fState = 0;
    UINT wID = 0;
    HMENU hSubMenu = nullptr;
    HANDLE hbmpChecked = nullptr;
    HANDLE hbmpUnchecked = nullptr;
    ULONG_PTR dwItemData = 0;
    std::string dwTypeData;
    UINT cch = 0;
    HANDLE hbmpItem = nullptr;
};

// --- TrackPopupMenu flags -------------------------------------------------------------------
enum : UINT {
    TPM_LEFTBUTTON = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
    TPM_LEFTALIGN = 0x0000,
    TPM_CENTERALIGN = 0x0004,
    TPM_RIGHTALIGN = 0x0008,
    TPM_TOPALIGN = 0x0000,
    TPM_VCENTERALIGN = 0x0010,
    TPM_BOTTOMALIGN = 0x0020,
    TPM_HORIZONTAL = 0x0000,
    TPM_VERTICAL = 0x0040,
    TPM_NONOTIFY = 0x0080,
    TPM_RETURNCMD = 0x0100,
    TPM_RECURSE = 0x0001,
    TPM_NOANIMATION = 0x4000,
};
// Where the popup must not cover (TrackPopupMenuEx): it goes beside the rectangle instead.
struct TPMPARAMS {
    UINT cbSize = sizeof(TPMPARAMS);
    TRect rcExclude;
};

// WM_MENUCHAR answers (high word), the low word an item position.
enum : LRESULT { MNC_IGNORE = 0, MNC_CLOSE = 1, MNC_EXECUTE = 2, MNC_SELECT = 3 };

// --- menus and items --------------------------------------------------------------------------
HMENU CreateMenu(); // a menu bar
HMENU CreatePopupMenu();
bool DestroyMenu(HMENU menu); // with its sub-menus; detached from a window that shows it
bool IsMenu(HMENU menu);

// idOrSubMenu: the command id, or with MF_POPUP the sub-menu (an HMENU cast to UINT_PTR), which
// the menu then owns. text: the item's caption (ignored for separators).
bool AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubMenu, std::string_view text = {});
// position counts with MF_BYPOSITION (-1 or past the end appends), else names an item by command.
bool InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubMenu, std::string_view text = {});
bool ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubMenu, std::string_view text = {});
bool RemoveMenu(HMENU menu, UINT position, UINT flags); // a sub-menu stays alive
bool DeleteMenu(HMENU menu, UINT position, UINT flags); // a sub-menu is destroyed
bool InsertMenuItem(HMENU menu, UINT item, bool byPosition, const MENUITEMINFO& info);
bool SetMenuItemInfo(HMENU menu, UINT item, bool byPosition, const MENUITEMINFO& info);
bool GetMenuItemInfo(HMENU menu, UINT item, bool byPosition, MENUITEMINFO& info);

int GetMenuItemCount(HMENU menu); // -1 for a stale handle
UINT GetMenuItemID(HMENU menu, int position); // UINT(-1) for a sub-menu or a bad position
HMENU GetSubMenu(HMENU menu, int position);
// The item's text (flags MF_BYCOMMAND / MF_BYPOSITION); empty when there is none.
std::string GetMenuString(HMENU menu, UINT item, UINT flags);
// Previous check state (MF_CHECKED or MF_UNCHECKED), or UINT(-1) when the item is missing.
UINT CheckMenuItem(HMENU menu, UINT item, UINT flags);
// Checks one item of a range as a radio item and clears the others.
bool CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// Previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED), or UINT(-1).
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);
// The item's MF_* flags (for a sub-menu the item count in the high byte), or UINT(-1).
UINT GetMenuState(HMENU menu, UINT item, UINT flags);

// --- the menu bar -----------------------------------------------------------------------------
// Sets (null removes) a top-level window's bar; the frame is recomputed. False for a child.
bool SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
// Repaints the bar after its items changed (and recomputes the frame when its rows changed); the
// item calls leave a window's bar alone until this is called, as the window system does.
bool DrawMenuBar(HWND hwnd);
// Screen rectangle of an item of the window's bar (hwnd given) or of an open popup (hwnd null).
bool GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, TRect& out);
// The height of the window's bar at its present width (0 without one).
int32_t GetMenuBarHeight(HWND hwnd);
// The height a bar of the menu takes at a width (its rows), for sizing a window before it has one.
int32_t CalcMenuBarHeight(HMENU menu, int32_t width);

// --- popup menus and menu mode ----------------------------------------------------------------
// Shows the popup at (x, y) aligned as the flags ask, on the work area (flipped to the other
// side of the point when there is no room), and runs menu mode until it closes. With
// TPM_RETURNCMD the chosen id is returned (0 for none) and nothing is sent; otherwise WM_COMMAND
// is posted to owner and the answer is whether an item was chosen. TPM_NONOTIFY: no
// notifications to the owner. False/0 when a menu mode is already running, for a stale menu or
// owner.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int32_t x, int32_t y, int32_t reserved, HWND owner,
    const TRect* reserved2 = nullptr);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int32_t x, int32_t y, HWND owner, const TPMPARAMS* params);
// Ends the running menu mode without a choice.
bool EndMenu();
// Whether a menu mode runs, and the window it reports to.
bool InMenuMode();
HWND MenuModeOwner();

} // namespace zp
