/*
 * Puts the program's notify icons into the system tray of one screen. Each icon record gets one
 * small X window (a Dock), and the owner of the screen's _NET_SYSTEM_TRAY_S selection is asked to
 * embed it. FindOwner finds that owner and watches it. A MANAGER message on the root announces a
 * new tray and a DestroyNotify its end; either way the docks are torn down and remade through
 * Sync. Sync matches m_docks to NotifyIcons() by hwnd and id, creating, renaming or redrawing
 * windows as records come, go or change version. Pointer events on a dock become NotifyIconMouse
 * calls in root coordinates.
 */
#include "platform/backends/x11/X11TrayClient.h"

#include "platform/backends/x11/X11Errors.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <string>

namespace zp::x11 {

namespace {

constexpr long kSystemTrayRequestDock = 0;
constexpr long kXEmbedMapped = 1 << 0;
// Smallest side of a dock window in pixels; a larger icon widens it.
constexpr int kDefaultSize = 22;

} // namespace

X11TrayClient::X11TrayClient(Display* display, int screen)
    : m_dpy(display)
    , m_screen(screen)
    , m_root(RootWindow(display, screen))
{
    // The selection name carries the screen number, so each screen has its own tray.
    m_selection = XInternAtom(m_dpy, ("_NET_SYSTEM_TRAY_S" + std::to_string(screen)).c_str(), False);
    m_opcode = XInternAtom(m_dpy, "_NET_SYSTEM_TRAY_OPCODE", False);
    m_manager = XInternAtom(m_dpy, "MANAGER", False);
    m_xembedInfo = XInternAtom(m_dpy, "_XEMBED_INFO", False);
    m_netWmName = XInternAtom(m_dpy, "_NET_WM_NAME", False);
    m_utf8 = XInternAtom(m_dpy, "UTF8_STRING", False);
    m_trayVisual = XInternAtom(m_dpy, "_NET_SYSTEM_TRAY_VISUAL", False);
    FindOwner();
    InstallNotifyArea(this);
}

X11TrayClient::~X11TrayClient()
{
    // Uninstalls only if no other notify area has replaced this one since.
    if (CurrentNotifyArea() == this)
        InstallNotifyArea(nullptr);
    DestroyDocks();
}

bool X11TrayClient::FindOwner()
{
    XGrabServer(m_dpy); // the owner cannot go between the question and the watch
    ::Window owner = XGetSelectionOwner(m_dpy, m_selection);
    if (owner) {
        // The owner may have gone before the grab. Selecting input on a destroyed window fails,
        // and the trap turns that into no owner.
        ErrorTrap trap(m_dpy);
        XSelectInput(m_dpy, owner, StructureNotifyMask);
        if (trap.Failed())
            owner = 0;
    }
    XUngrabServer(m_dpy);
    XFlush(m_dpy);
    // True when the owner differs from before, including a change to or from none.
    const bool changed = owner != m_owner;
    m_owner = owner;
    return changed;
}

bool X11TrayClient::Handles(const XEvent& ev) const
{
    // MANAGER messages are broadcast for any selection; only ours, named in data.l[1], counts.
    if (ev.type == ClientMessage && ev.xclient.window == m_root && ev.xclient.message_type == m_manager)
        return Atom(ev.xclient.data.l[1]) == m_selection;
    if (ev.type == DestroyNotify && m_owner && ev.xdestroywindow.window == m_owner)
        return true;
    // Docks whose window is gone (xid 0) never match, so stray events for a reused id are not
    // claimed.
    return std::any_of(
        m_docks.begin(), m_docks.end(), [&](const Dock& d) { return d.xid && d.xid == ev.xany.window; });
}

void X11TrayClient::Handle(XEvent& ev)
{
    if (ev.type == ClientMessage) {
        // A tray took the selection: the icons go to it.
        if (FindOwner() && m_owner) {
            DestroyDocks(); // those of a tray that went without our noticing
            Sync();
            NotifyAreaAppeared();
        }
        return;
    }
    if (ev.type == DestroyNotify && ev.xdestroywindow.window == m_owner) {
        OwnerGone();
        return;
    }
    Dock* d = FindDock(ev.xany.window);
    if (!d)
        return;
    const HWND hwnd = d->hwnd;
    const UINT id = d->id;
    switch (ev.type) {
    case Expose:
        // Only the last Expose of a series redraws, since Draw repaints the whole window.
        if (ev.xexpose.count == 0)
            Draw(*d);
        break;
    case ConfigureNotify:
        // The tray decides the size; a change re-centres and rescales the picture.
        if (ev.xconfigure.width != d->width || ev.xconfigure.height != d->height) {
            d->width = ev.xconfigure.width;
            d->height = ev.xconfigure.height;
            Draw(*d);
        }
        break;
    // The Dock itself stays, so the next Sync recreates its window while a tray owns the
    // selection.
    case DestroyNotify:
        d->xid = 0; // went with a tray that did not keep it
        break;
    case MotionNotify:
        NotifyIconMouse(
            hwnd, id, NotifyIconAction::Move, MouseButton::Left, {ev.xmotion.x_root, ev.xmotion.y_root});
        break;
    case EnterNotify:
        // The first rest of the pointer needs no move: its arrival counts as one.
        NotifyIconMouse(
            hwnd, id, NotifyIconAction::Move, MouseButton::Left, {ev.xcrossing.x_root, ev.xcrossing.y_root});
        break;
    case LeaveNotify:
        // A grab's crossings are not the pointer leaving (a press on the icon grabs it).
        if (ev.xcrossing.mode == NotifyNormal)
            NotifyIconMouse(hwnd, id, NotifyIconAction::Leave, MouseButton::Left, {});
        break;
    case ButtonPress:
    case ButtonRelease: {
        const NotifyIconAction action
            = ev.type == ButtonPress ? NotifyIconAction::Down : NotifyIconAction::Up;
        const TPoint pt {ev.xbutton.x_root, ev.xbutton.y_root};
        // Other buttons are dropped.
        switch (ev.xbutton.button) {
        case Button1:
            NotifyIconMouse(hwnd, id, action, MouseButton::Left, pt);
            break;
        case Button2:
            NotifyIconMouse(hwnd, id, action, MouseButton::Middle, pt);
            break;
        case Button3:
            NotifyIconMouse(hwnd, id, action, MouseButton::Right, pt);
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

void X11TrayClient::OwnerGone()
{
    // Cleared before FindOwner, whose result is then judged only by whether a new owner exists.
    m_owner = 0;
    // A tray that kept our windows (its save-set) put them back on the root: they go, so no
    // stray icon is left on the desktop. They are made anew for the next tray.
    DestroyDocks();
    FindOwner(); // a new tray may have taken over already
    if (m_owner) {
        Sync();
        NotifyAreaAppeared();
    } else
        NotifyAreaGone();
}

void X11TrayClient::IconsChanged()
{
    // Without a tray there is nothing to update; Handle or OwnerGone syncs once one appears.
    if (m_owner)
        Sync();
}

const NotifyIconRecord* X11TrayClient::RecordOf(const Dock& d) const
{
    for (const NotifyIconRecord& r : NotifyIcons())
        if (r.hwnd == d.hwnd && r.id == d.id)
            return &r;
    return nullptr;
}

X11TrayClient::Dock* X11TrayClient::FindDock(::Window xid)
{
    for (Dock& d : m_docks)
        if (d.xid && d.xid == xid)
            return &d;
    return nullptr;
}

::Window X11TrayClient::IconWindow(HWND hwnd, UINT id) const
{
    // 0 both when the icon has no dock and when its window has gone.
    for (const Dock& d : m_docks)
        if (d.hwnd == hwnd && d.id == id)
            return d.xid;
    return 0;
}

void X11TrayClient::Sync()
{
    // Icons that went: their windows go.
    for (auto it = m_docks.begin(); it != m_docks.end();) {
        if (!RecordOf(*it)) {
            DestroyDock(*it);
            it = m_docks.erase(it);
        } else
            ++it;
    }
    // Second pass. A record without a dock gets one. A dock without a window (new, or lost with a
    // tray) gets it created. A changed version refreshes the name and the picture.
    for (const NotifyIconRecord& r : NotifyIcons()) {
        auto it = std::find_if(
            m_docks.begin(), m_docks.end(), [&](const Dock& d) { return d.hwnd == r.hwnd && d.id == r.id; });
        if (it == m_docks.end()) {
            m_docks.push_back(Dock {r.hwnd, r.id});
            // Re-aimed at the new last element, since push_back can move the vector's storage.
            it = m_docks.end() - 1;
        }
        if (!it->xid)
            Create(*it, r);
        else if (it->version != r.version) {
            it->version = r.version;
            Describe(*it, r);
            Draw(*it);
        }
    }
    XFlush(m_dpy);
}

void X11TrayClient::Create(Dock& d, const NotifyIconRecord& r)
{
    // Square side: 22 for a 16×16 icon, 32 for a 32×32 one.
    const int size = std::max({kDefaultSize, r.icon.Width(), r.icon.Height()});
    XSetWindowAttributes a {};
    a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask
        | LeaveWindowMask | StructureNotifyMask;
    unsigned long mask = CWEventMask;
    // The default visual is kept unless the tray advertises a TrueColor visual of another depth.
    d.visual = DefaultVisual(m_dpy, m_screen);
    d.depth = DefaultDepth(m_dpy, m_screen);
    XVisualInfo visualInfo {};
    if (const XVisualInfo* v = TrayVisual(visualInfo); v && v->depth != d.depth && v->c_class == TrueColor) {
        // The tray's own background cannot be shared across depths: a clear one instead, which a
        // tray of 32 bits blends.
        d.visual = v->visual;
        d.depth = v->depth;
        // Alpha is written only for a 32-bit visual. Any other depth takes the clip-mask path in
        // Draw.
        d.argb = v->depth == 32;
        d.colormap = XCreateColormap(m_dpy, m_root, d.visual, AllocNone);
        a.colormap = d.colormap;
        a.background_pixel = 0;
        a.border_pixel = 0;
        mask |= CWColormap | CWBackPixel | CWBorderPixel;
    } else {
        a.background_pixmap = ParentRelative; // the tray's own background shows around the icon
        mask |= CWBackPixmap;
    }
    // Created as a child of the root and not mapped here: the tray reparents it, and _XEMBED_INFO
    // asks for it to be mapped.
    d.xid = XCreateWindow(
        m_dpy, m_root, 0, 0, unsigned(size), unsigned(size), 0, d.depth, InputOutput, d.visual, mask, &a);
    d.width = d.height = size;
    d.version = r.version;
    // Protocol version 0, with the mapped flag set.
    const long info[2] = {0, kXEmbedMapped};
    XChangeProperty(m_dpy, d.xid, m_xembedInfo, m_xembedInfo, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(info), 2);
    XClassHint cls {const_cast<char*>("zephra-tray"), const_cast<char*>("Zephra")};
    XSetClassHint(m_dpy, d.xid, &cls);
    XSizeHints hints {};
    hints.flags = PMinSize | PBaseSize;
    // Lets the tray shrink the window to 16 pixels; Draw then scales the icon down to fit.
    hints.min_width = hints.min_height = hints.base_width = hints.base_height = 16;
    XSetWMNormalHints(m_dpy, d.xid, &hints);
    Describe(d, r);

    XEvent ev {};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = m_owner;
    ev.xclient.message_type = m_opcode;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = CurrentTime;
    ev.xclient.data.l[1] = kSystemTrayRequestDock;
    // The request-dock opcode goes in data.l[1] and the window to embed in data.l[2].
    ev.xclient.data.l[2] = long(d.xid);
    ErrorTrap trap(m_dpy);
    XSendEvent(m_dpy, m_owner, False, NoEventMask, &ev);
    trap.Failed(); // an owner that went is noticed by its DestroyNotify
}

void X11TrayClient::Describe(const Dock& d, const NotifyIconRecord& r)
{
    // The tip is set both as the UTF-8 _NET_WM_NAME and as the plain WM_NAME.
    XChangeProperty(m_dpy, d.xid, m_netWmName, m_utf8, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(r.tip.data()), int(r.tip.size()));
    XStoreName(m_dpy, d.xid, r.tip.c_str());
}

void X11TrayClient::Draw(const Dock& d)
{
    const NotifyIconRecord* r = RecordOf(d);
    // A dock with no record, no window or no size yet has nothing to paint.
    if (!r || !d.xid || d.width <= 0 || d.height <= 0)
        return;
    ErrorTrap trap(m_dpy);
    // Clearing paints the background chosen in Create, transparent or the tray's own, before the
    // icon goes on top.
    XClearWindow(m_dpy, d.xid);
    const Bitmap& icon = r->icon;
    if (icon.IsEmpty()) {
        XFlush(m_dpy);
        trap.Failed();
        return;
    }
    // Centred; scaled down (nearest pixel) when the tray gives less room than the icon needs.
    const double scale = std::min({1.0, double(d.width) / icon.Width(), double(d.height) / icon.Height()});
    const int w = std::max(1, int(icon.Width() * scale)), h = std::max(1, int(icon.Height() * scale));
    const int left = (d.width - w) / 2, top = (d.height - h) / 2;
    XImage* image = XCreateImage(
        m_dpy, d.visual, unsigned(d.depth), ZPixmap, 0, nullptr, unsigned(w), unsigned(h), 32, 0);
    if (!image) {
        trap.Failed();
        return;
    }
    // A zeroed buffer; XDestroyImage frees it below.
    image->data = static_cast<char*>(calloc(size_t(image->bytes_per_line) * size_t(h), 1));
    // Scales an 8-bit value into a channel mask. Mask 0xF800 gives shift 11 and max 31, so 255
    // maps to 31 << 11. An 8-bit mask passes the value unchanged.
    const auto channel = [](uint32_t v, unsigned long maskBits) -> unsigned long {
        if (!maskBits)
            return 0;
        int shift = 0;
        while (!((maskBits >> shift) & 1))
            ++shift;
        const unsigned long max = maskBits >> shift;
        return ((unsigned long)(v)*max / 255) << shift;
    };
    // Without alpha in the window, pixels of alpha below one half are left out by a clip mask.
    std::vector<XPoint> shown;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Nearest source pixel: x / scale, clamped to the last column or row.
            const uint32_t px = icon.GetPixel32(
                std::min(icon.Width() - 1, int(x / scale)), std::min(icon.Height() - 1, int(y / scale)));
            const uint32_t alpha = px >> 24;
            uint32_t red = (px >> 16) & 0xFF, green = (px >> 8) & 0xFF, blue = px & 0xFF;
            if (d.argb) {
                // Premultiplied, as a compositing tray blends it.
                red = (red * alpha + 127) / 255;
                green = (green * alpha + 127) / 255;
                blue = (blue * alpha + 127) / 255;
            } else if (alpha < 128)
                continue;
            unsigned long pixel = channel(red, d.visual->red_mask) | channel(green, d.visual->green_mask)
                | channel(blue, d.visual->blue_mask);
            if (d.argb)
                pixel |= (unsigned long)(alpha) << 24;
            XPutPixel(image, x, y, pixel);
            // Every painted pixel is recorded, but only the clip mask uses the list.
            shown.push_back(XPoint {short(x), short(y)});
        }
    GC gc = XCreateGC(m_dpy, d.xid, 0, nullptr);
    Pixmap mask = 0;
    if (!d.argb) {
        // A 1-bit mask, all 0 but 1 at each shown pixel. Its clip origin equals the image's place,
        // so the two line up.
        mask = XCreatePixmap(m_dpy, d.xid, unsigned(w), unsigned(h), 1);
        GC maskGc = XCreateGC(m_dpy, mask, 0, nullptr);
        XSetForeground(m_dpy, maskGc, 0);
        XFillRectangle(m_dpy, mask, maskGc, 0, 0, unsigned(w), unsigned(h));
        XSetForeground(m_dpy, maskGc, 1);
        if (!shown.empty())
            XDrawPoints(m_dpy, mask, maskGc, shown.data(), int(shown.size()), CoordModeOrigin);
        XFreeGC(m_dpy, maskGc);
        XSetClipMask(m_dpy, gc, mask);
        XSetClipOrigin(m_dpy, gc, left, top);
    }
    XPutImage(m_dpy, d.xid, gc, image, 0, 0, left, top, unsigned(w), unsigned(h));
    XFreeGC(m_dpy, gc);
    if (mask)
        XFreePixmap(m_dpy, mask);
    XDestroyImage(image); // frees the data too
    XFlush(m_dpy);
    trap.Failed(); // a window that went meanwhile is noticed by its DestroyNotify
}

void X11TrayClient::DestroyDock(Dock& d)
{
    ErrorTrap trap(m_dpy);
    if (d.xid)
        XDestroyWindow(m_dpy, d.xid);
    // A colormap exists only for a dock on the tray's own visual.
    if (d.colormap)
        XFreeColormap(m_dpy, d.colormap);
    d.xid = 0;
    d.colormap = 0;
    trap.Failed(); // a window that went with its tray is gone already
}

void X11TrayClient::DestroyDocks()
{
    for (Dock& d : m_docks)
        DestroyDock(d);
    // Emptied, so the next Sync makes every dock anew.
    m_docks.clear();
}

XVisualInfo* X11TrayClient::TrayVisual(XVisualInfo& info) const
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ErrorTrap trap(m_dpy);
    // The visual ID is one 32-bit item; Xlib hands it back as an unsigned long.
    const int status = XGetWindowProperty(
        m_dpy, m_owner, m_trayVisual, 0, 1, False, AnyPropertyType, &type, &format, &count, &after, &data);
    VisualID id = 0;
    if (status == Success && data && format == 32 && count == 1)
        id = VisualID(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    // An owner that went (trapped error) or no ID falls back to the default visual in Create.
    if (trap.Failed() || !id)
        return nullptr;
    XVisualInfo pattern {};
    pattern.visualid = id;
    pattern.screen = m_screen;
    int n = 0;
    XVisualInfo* found = XGetVisualInfo(m_dpy, VisualIDMask | VisualScreenMask, &pattern, &n);
    if (!found)
        return nullptr;
    // The first match is copied into the caller's storage and its address returned, so Xlib's list
    // can be freed at once.
    info = found[0];
    XFree(found);
    return &info;
}

} // namespace zp::x11
