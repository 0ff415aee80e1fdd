#pragma once
// The notification area on an X display: the client side of the freedesktop system-tray
// protocol with XEmbed.
//
// The tray is whoever owns the selection _NET_SYSTEM_TRAY_S<screen>. Each icon of the window
// system (NotifyIcons) gets a small X window of its own carrying _XEMBED_INFO (mapped), which is
// handed to the tray with the SYSTEM_TRAY_REQUEST_DOCK opcode; the tray reparents and sizes it.
// The window draws the icon centred over the tray's background (pixels of alpha below one half
// are left out) and turns the pointer's presses, releases and moves on it into the window
// system's icon callbacks (NotifyIconMouse). The tip is the window's name.
//
// The owner is watched: when it goes, the icon windows are destroyed and the window system is
// told (NotifyAreaGone); when a tray announces itself later (the MANAGER message on the root
// window), every icon is docked again and "TaskbarCreated" goes out (NotifyAreaAppeared).

#include "platform/win/NotifyIcon.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace zp::x11 {

class X11TrayClient : public NotifyArea {
public:
    // Installs itself as the notification area; the root window must already select
    // StructureNotifyMask (the MANAGER message comes with it).
    X11TrayClient(Display* display, int screen);
    ~X11TrayClient() override;
    X11TrayClient(const X11TrayClient&) = delete;
    X11TrayClient& operator=(const X11TrayClient&) = delete;

    bool Present() const override { return m_owner != 0; }
    void IconsChanged() override;

    // Whether the event belongs to the tray client (then Handle takes it).
    bool Handles(const XEvent& ev) const;
    void Handle(XEvent& ev);

    ::Window Owner() const { return m_owner; }
    // The X window that shows an icon (0 when not docked), for tests.
    ::Window IconWindow(HWND hwnd, UINT id) const;

private:
    struct Dock {
        HWND hwnd = nullptr;
        UINT id = 0;
        ::Window xid = 0;
        uint64_t version = 0;
        int width = 0, height = 0;
        // A tray that asks for a visual of its own (_NET_SYSTEM_TRAY_VISUAL) of another depth gets
        // windows of that visual: with alpha (32 bits) the icon is drawn with its own alpha
        // over a clear background.
        Visual* visual = nullptr;
        int depth = 0;
        Colormap colormap = 0; // ours, for such a visual
        bool argb = false;
    };
    // Reads the selection's owner; true when it changed.
    bool FindOwner();
    void OwnerGone();
    void Sync();
    void Create(Dock& d, const NotifyIconRecord& r);
    void Describe(const Dock& d, const NotifyIconRecord& r);
    void Draw(const Dock& d);
    void DestroyDocks();
    void DestroyDock(Dock& d);
    // The visual the tray asks its icons to use, or null (then the screen's default).
    XVisualInfo* TrayVisual(XVisualInfo& info) const;
    Dock* FindDock(::Window xid);
    const NotifyIconRecord* RecordOf(const Dock& d) const;

    Display* m_dpy;
    int m_screen;
    ::Window m_root;
    Atom m_selection, m_opcode, m_manager, m_xembedInfo, m_netWmName, m_utf8, m_trayVisual;
    ::Window m_owner = 0;
    std::vector<Dock> m_docks;
};

} // namespace zp::x11
