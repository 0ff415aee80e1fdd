#pragma once
// The MDI client window class (WC_MDICLIENT) and the default procedures of the MDI frame and
// its children.
//
// A frame window makes one client window (CreateWindowEx of WC_MDICLIENT with a
// CLIENTCREATESTRUCT as the creation parameter) and creates its document windows through
// WM_MDICREATE. The children are WS_CHILD windows of the client with WS_EX_MDICHILD and the plain
// frame; one of them is the active child (drawn active while the frame is active, on top of the
// others, holding the focus). The frame's procedure passes what it does not handle to
// DefFrameProc, a child's to DefMDIChildProc; a message loop gives keys to TranslateMDISysAccel
// first (Ctrl+F4 closes the active child, Ctrl+F6 / Ctrl+Tab go to the next one).
//
// Maximized: a maximized child covers the client with its frame outside it; the child activated
// next (by any means) is maximized in turn and the previous one restored. Minimized children are
// arranged along the bottom of the client. Children outside the client give it the standard
// scroll bars; scrolling moves the children.
//
// The window menu: this platform has no menu handles, so a window menu is whatever implements
// MdiWindowMenu; the client hands it the list of its children ("&1 Caption", ...; ids from the
// first child id, the active one checked) whenever the list or a caption changes.

#include "platform/win/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace zp {

// One line of the window menu.
struct MdiMenuEntry {
    UINT id = 0; // the child's id: WM_COMMAND with it to the frame activates the child
    std::string text; // "&1 Caption"
    bool checked = false; // the active child
    HWND child = nullptr;
};

// A window menu: told the children's lines whenever they change.
class MdiWindowMenu {
public:
    virtual void SetMdiChildEntries(const std::vector<MdiMenuEntry>& entries) = 0;

protected:
    ~MdiWindowMenu() = default;
};

// The creation parameter of the client (CreateWindowEx's param).
struct CLIENTCREATESTRUCT {
    HANDLE hWindowMenu = nullptr; // an MdiWindowMenu*, or null
    UINT idFirstChild = 0xFF00;
};

// WM_MDICREATE's lParam. x, y, cx, cy may be CW_USEDEFAULT (the next cascade place and size).
struct MDICREATESTRUCT {
    std::string szClass;
    std::string szTitle;
    HANDLE hOwner = nullptr;
    int32_t x = int32_t(0x80000000);
    int32_t y = int32_t(0x80000000);
    int32_t cx = int32_t(0x80000000);
    int32_t cy = int32_t(0x80000000);
    DWORD style = 0;
    LPARAM lParam = 0;
};

// Client style: the children keep exactly the styles asked for (else they get the overlapped
// window styles and are shown).
enum : DWORD { MDIS_ALLCHILDSTYLES = 0x0001 };
// WM_MDITILE / WM_MDICASCADE flags.
enum : UINT { MDITILE_VERTICAL = 0x0000, MDITILE_HORIZONTAL = 0x0001, MDITILE_SKIPDISABLED = 0x0002 };

// Messages sent to the client (standard values in platform/win/Messages.h):
//   WM_MDICREATE       lParam MDICREATESTRUCT*       -> the new child, null on failure
//   WM_MDIDESTROY      wParam child                  -> 0
//   WM_MDIACTIVATE     wParam child                  -> 0; children then get WM_MDIACTIVATE with
//                                                       wParam the losing and lParam the gaining one
//   WM_MDIGETACTIVE    lParam BOOL* maximized or 0   -> the active child
//   WM_MDINEXT         wParam child (0 active), lParam 0 next / non-zero previous
//   WM_MDIMAXIMIZE / WM_MDIRESTORE  wParam child
//   WM_MDICASCADE / WM_MDITILE      wParam MDITILE_* -> TRUE
//   WM_MDIICONARRANGE
//   WM_MDISETMENU      wParam frame menu, lParam window menu (MdiWindowMenu*); null keeps one
//                      -> the previous frame menu
//   WM_MDIREFRESHMENU  -> the frame menu

// The frame's default procedure (client may be null: then it is DefWindowProc).
LRESULT DefFrameProc(HWND frame, HWND client, UINT msg, WPARAM wParam, LPARAM lParam);
// A child's default procedure.
LRESULT DefMDIChildProc(HWND child, UINT msg, WPARAM wParam, LPARAM lParam);
// Ctrl+F4, Ctrl+F6, Ctrl+Shift+F6, Ctrl+Tab, Ctrl+Shift+Tab of a key message become the active
// child's system commands; true when the message was taken.
bool TranslateMDISysAccel(HWND client, const MSG& msg);

// The lines the window menu shows now (for whoever draws a window menu).
std::vector<MdiMenuEntry> MdiWindowMenuEntries(HWND client);

} // namespace zp
