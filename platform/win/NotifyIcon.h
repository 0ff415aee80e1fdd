#pragma once
// The notification area (the system tray): small icons that programs show on the desktop's
// panel, each with a tip, whose mouse actions come back to the program as a message.
//
// Program side: Shell_NotifyIcon(NIM_ADD / NIM_MODIFY / NIM_DELETE, data). An icon is named by
// its window and id; its mouse actions arrive at that window as the callback message, wParam =
// the id, lParam = the mouse message (WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP,
// WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, ... ); the pointer's screen position is GetCursorPos. The
// window system keeps the icons while no area is on the screen and shows them when one comes:
// the area's arrival is broadcast to every top-level window as the registered message
// "TaskbarCreated", its going away is told to each icon's window as NIN_AREAGONE. Icons of a
// destroyed window go with it.
//
// Backend side: a backend with a notification area installs a NotifyArea, reads the icons with
// NotifyIcons() when told they changed, and feeds the mouse on an icon through NotifyIconMouse.
// With none installed (the headless screen by default) no area is present: icons are kept but
// not shown, and NotifyAreaPresent() says so.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/win/Input.h"
#include "platform/win/Messages.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

constexpr DWORD NIM_ADD = 0x0;
constexpr DWORD NIM_MODIFY = 0x1;
constexpr DWORD NIM_DELETE = 0x2;

constexpr UINT NIF_MESSAGE = 0x1;
constexpr UINT NIF_ICON = 0x2;
constexpr UINT NIF_TIP = 0x4;

// Notifications that arrive as the callback message's lParam besides the mouse messages.
constexpr UINT NIN_BALLOONUSERCLICK = WM_USER + 5;
// The notification area left the screen: the icon is not seen until one comes back.
constexpr UINT NIN_AREAGONE = WM_USER + 0x80;

// The tip holds at most this many bytes, its terminator included (127 characters are shown).
constexpr size_t kNotifyTipSize = 128;

struct NOTIFYICONDATA {
    HWND hWnd = nullptr;
    UINT uID = 0;
    UINT uFlags = 0; // which of the fields below count (NIF_*)
    UINT uCallbackMessage = 0;
    Bitmap hIcon; // Bgra32, straight alpha; empty: no picture
    std::string szTip; // cut to kNotifyTipSize - 1 bytes
};

// Adds, changes or removes an icon. NIM_ADD of an icon that is there already changes it. False
// for a stale window, NIM_MODIFY or NIM_DELETE of an unknown icon, or an unknown message.
BOOL Shell_NotifyIcon(DWORD message, const NOTIFYICONDATA& data);
// Whether a notification area is on the screen now (icons added are seen).
bool NotifyAreaPresent();

// A message number of its own for a name, the same for every caller of the process
// (0xC000 ... 0xFFFF); 0 for an empty name.
UINT RegisterWindowMessage(std::string_view name);

// --- backend side -----------------------------------------------------------------------------

struct NotifyIconRecord {
    HWND hwnd = nullptr;
    UINT id = 0;
    UINT callbackMessage = 0;
    Bitmap icon;
    std::string tip;
    uint64_t version = 0; // grows with every change, so a backend can tell what to redraw
};

class NotifyArea {
public:
    virtual ~NotifyArea() = default;
    // A notification area is on the screen now.
    virtual bool Present() const = 0;
    // An icon was added, changed or removed: read NotifyIcons().
    virtual void IconsChanged() { }
};

// nullptr: none. The caller keeps ownership.
void InstallNotifyArea(NotifyArea* area);
NotifyArea* CurrentNotifyArea();
// The icons in the order they were added.
const std::vector<NotifyIconRecord>& NotifyIcons();

// The area came onto the screen: "TaskbarCreated" is posted to every top-level window.
void NotifyAreaAppeared();
// The area left the screen: every icon's window is sent NIN_AREAGONE through its callback.
void NotifyAreaGone();

enum class NotifyIconAction : uint8_t { Move, Down, Up, Leave };
// The pointer moved, or a button went down or up, on an icon at screenPt (the pointer is then
// over none of our windows). A second press of the same button on the same icon within the
// double-click time and distance is posted as the button's double click. Leave: the pointer left
// the icon (posted as WM_MOUSELEAVE; screenPt and the button are not used). Posts the callback.
void NotifyIconMouse(HWND hwnd, UINT id, NotifyIconAction action, MouseButton button, TPoint screenPt);

// The window is being destroyed: its icons go (called by DestroyWindow).
void RemoveNotifyIconsOf(HWND hwnd);

} // namespace zp
