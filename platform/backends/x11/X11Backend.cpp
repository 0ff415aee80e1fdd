// X11Backend. Index:
//   XWin, Impl            per-window state and the connection
//   opening               display, visuals, atoms, extensions, monitors
//   compositing manager   whether one runs, followed while the program runs
//   window kinds          which windows are override-redirect, focusable, tool windows
//   applying changes      Flush: properties, map state, geometry, shapes, opacity, pixels,
//                         stacking, focus, pointer grab
//   events                X events to injected input and window-system calls
//   pictures              screen captures

#include "platform/backends/x11/X11Backend.h"

#include "platform/backends/x11/ImagePresenter.h"
#include "platform/backends/x11/KeyMap.h"
#include "platform/backends/x11/ShapeRects.h"
#include "platform/backends/x11/X11Clipboard.h"
#include "platform/backends/x11/X11Errors.h"
#include "platform/backends/x11/X11TrayClient.h"
#include "platform/base/Exceptions.h"
#include "platform/win/WindowIcon.h"
#include "platform/win/Windows.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#ifdef ZP_HAVE_XFIXES
#include <X11/extensions/Xfixes.h>
#endif
#ifdef ZP_HAVE_XRANDR
#include <X11/extensions/Xrandr.h>
#endif

#include <algorithm>
#include <cstring>
#include <deque>
#include <poll.h>
#include <unistd.h>
#include <unordered_map>

namespace zp::x11 {

namespace {

using XID_t = ::Window;

struct XWin {
    HWND hwnd = nullptr;
    XID_t xid = 0;
    // Made with the 32-bit visual: a compositing manager can blend its alpha.
    bool argb = false;
    // Kind, decided from the styles before each map.
    bool overrideRedirect = false;
    bool noFocus = false;
    bool toolWindow = false;
    bool topMost = false;
    // Map state: what we asked for, and what the server reported.
    bool mapRequested = false;
    bool viewable = false;
    bool iconified = false; // minimized through the window manager
    bool expectUnmap = false; // an UnmapNotify of our own making is on its way
    bool reparented = false; // a window manager put a frame around it
    TRect placed; // the rectangle last given to X
    std::deque<TRect> pendingConfigures; // our own moves not yet confirmed by ConfigureNotify
    bool shapeDirty = true;
    bool pixelShape = false; // the shape follows the pixels and is recomputed when they change
    Region damage; // window coordinates, presented at the next flush
    int opacity = 255;
    bool propsDirty = true;
};

enum AtomId {
    A_MOTIF_WM_HINTS,
    A_NET_WM_STATE,
    A_NET_WM_STATE_ABOVE,
    A_NET_WM_STATE_SKIP_TASKBAR,
    A_NET_WM_WINDOW_TYPE,
    A_NET_WM_WINDOW_TYPE_NORMAL,
    A_NET_WM_WINDOW_TYPE_UTILITY,
    A_NET_WM_USER_TIME,
    A_NET_WM_WINDOW_OPACITY,
    A_NET_WORKAREA,
    A_NET_SUPPORTING_WM_CHECK,
    A_NET_WM_NAME,
    A_NET_WM_ICON,
    A_UTF8_STRING,
    A_WM_PROTOCOLS,
    A_WM_DELETE_WINDOW,
    A_WM_STATE,
    A_NET_WM_PID,
    A_MANAGER,
    A_Count
};

const char* const kAtomNames[A_Count] = {
    "_MOTIF_WM_HINTS",
    "_NET_WM_STATE",
    "_NET_WM_STATE_ABOVE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_USER_TIME",
    "_NET_WM_WINDOW_OPACITY",
    "_NET_WORKAREA",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_NAME",
    "_NET_WM_ICON",
    "UTF8_STRING",
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "WM_STATE",
    "_NET_WM_PID",
    "MANAGER",
};

constexpr long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask
    | KeyPressMask | KeyReleaseMask | EnterWindowMask | LeaveWindowMask | FocusChangeMask
    | StructureNotifyMask | PropertyChangeMask;

// A busy local server now and then refuses a connection that succeeds a moment later.
Display* OpenDisplay(const std::string& name)
{
    for (int attempt = 0;; ++attempt) {
        if (Display* d = XOpenDisplay(name.empty() ? nullptr : name.c_str()))
            return d;
        if (attempt == 4)
            return nullptr;
        usleep(20000);
    }
}

// Windows of one visual: their colormap, a graphics context of their depth and the presenter
// that puts pixels of that depth.
struct SurfaceKind {
    Visual* visual = nullptr;
    int depth = 0;
    Colormap colormap = 0;
    bool ownColormap = false;
    bool argb = false;
    GC gc = nullptr;
    std::unique_ptr<ImagePresenter> presenter;
};

SurfaceKind MakeSurfaceKind(
    Display* dpy, XID_t root, Visual* visual, int depth, Colormap colormap, bool ownColormap, bool useShm)
{
    SurfaceKind k;
    k.visual = visual;
    k.depth = depth;
    k.colormap = colormap;
    k.ownColormap = ownColormap;
    k.argb = depth == 32;
    Pixmap scratch = XCreatePixmap(dpy, root, 1, 1, unsigned(depth));
    k.gc = XCreateGC(dpy, scratch, 0, nullptr);
    XFreePixmap(dpy, scratch);
    k.presenter = std::make_unique<ImagePresenter>(dpy, visual, depth, useShm);
    return k;
}

void FreeSurfaceKind(Display* dpy, SurfaceKind& k)
{
    k.presenter.reset();
    if (k.gc)
        XFreeGC(dpy, k.gc);
    if (k.ownColormap)
        XFreeColormap(dpy, k.colormap);
    k = SurfaceKind {};
}

} // namespace

struct X11Backend::Impl {
    X11Backend* owner = nullptr;
    Display* dpy = nullptr;
    int screen = 0;
    XID_t root = 0;
    SurfaceKind plain; // the screen's default visual
    SurfaceKind alpha; // a 32-bit visual with alpha, when the screen has one (else no visual)
    // A compositing manager owns its selection and windows can have alpha: windows made now get
    // the 32-bit visual, and their per-pixel alpha is blended rather than cut into a shape.
    bool compositor = false;
    Atom cmSelection = 0; // _NET_WM_CM_S<screen>
    XID_t cmOwner = 0; // the selection's owner, watched for its end without XFixes
    int xfixesEventBase = -1; // XFixes reports every change of the selection's owner
    bool wm = false; // a window manager announced itself
    bool shape = false;
    bool inputShape = false; // shape extension 1.1
    int shapeEventBase = 0;
    int randrEventBase = -1;
    Atom atoms[A_Count] = {};
    std::vector<MonitorDesc> monitors;

    std::unique_ptr<X11Clipboard> clipboard;
    std::unique_ptr<X11TrayClient> tray; // the notification area's client side

    std::unordered_map<HWND, XWin> windows;
    std::unordered_map<XID_t, HWND> byX;
    bool restackNeeded = false;
    HWND focusApplied = nullptr;
    unsigned long focusSerial = 0; // focus events up to this serial are echoes of our own request
    HWND grabbed = nullptr;
    bool checkFocusLoss = false;

    // --- opening --------------------------------------------------------------------------
    void Open(const X11Options& options);
    void RefreshMonitors();
    void DetectWindowManager();

    // --- compositing manager ------------------------------------------------------------------
    void WatchCompositor(bool useXFixes);
    // Reads the selection's owner again; a start or an end is applied and told to the windows.
    void CheckCompositor();
    SurfaceKind& KindOf(const XWin& w) { return w.argb ? alpha : plain; }

    // --- windows --------------------------------------------------------------------------
    XWin* Find(HWND hwnd)
    {
        auto it = windows.find(hwnd);
        return it == windows.end() ? nullptr : &it->second;
    }
    XWin* FindX(XID_t xid)
    {
        auto it = byX.find(xid);
        return it == byX.end() ? nullptr : Find(it->second);
    }
    void Create(HWND hwnd);
    void Destroy(HWND hwnd);
    void Classify(XWin& w) const;
    void ApplyKind(XWin& w);
    void ApplyProperties(XWin& w);
    void ApplyTitle(const XWin& w);
    void ApplyIcon(const XWin& w);
    void SetNetWmState(XWin& w, Atom state, bool on);
    void ApplyShape(XWin& w, const WindowPresentation& p);
    void ApplyOne(XWin& w);
    void Restack();
    void SyncFocusAndGrab();
    void Flush();

    // --- events ---------------------------------------------------------------------------
    int Dispatch();
    bool Handle(XEvent& ev);
    void OnConfigure(XWin& w, const XConfigureEvent& e);
};

// --- opening ----------------------------------------------------------------------------------

void X11Backend::Impl::Open(const X11Options& options)
{
    InstallErrorHandlers();
    dpy = OpenDisplay(options.displayName);
    if (!dpy) {
        const char* env = std::getenv("DISPLAY");
        const std::string name = !options.displayName.empty() ? options.displayName : env ? env : "";
        throw EInvalidOperation("X11 backend: cannot open the X display \"" + name + "\""
            + (name.empty() ? " (DISPLAY is not set)" : ""));
    }
    screen = DefaultScreen(dpy);
    root = RootWindow(dpy, screen);
    // Held keys repeat as presses only, as the window system reports them.
    XkbSetDetectableAutoRepeat(dpy, True, nullptr);
    XInternAtoms(dpy, const_cast<char**>(kAtomNames), A_Count, False, atoms);
    clipboard = std::make_unique<X11Clipboard>(dpy, root, [this](XEvent& ev) { Handle(ev); });

    int shapeError = 0;
    shape = XShapeQueryExtension(dpy, &shapeEventBase, &shapeError);
    if (shape) {
        int major = 0, minor = 0;
        XShapeQueryVersion(dpy, &major, &minor);
        inputShape = major > 1 || (major == 1 && minor >= 1);
    }
#ifdef ZP_HAVE_XRANDR
    int rrError = 0, rrBase = 0;
    if (XRRQueryExtension(dpy, &rrBase, &rrError)) {
        int major = 0, minor = 0;
        XRRQueryVersion(dpy, &major, &minor);
        if (major > 1 || (major == 1 && minor >= 5)) {
            randrEventBase = rrBase;
            XRRSelectInput(dpy, root, RRScreenChangeNotifyMask);
        }
    }
#endif

    plain = MakeSurfaceKind(dpy, root, DefaultVisual(dpy, screen), DefaultDepth(dpy, screen),
        DefaultColormap(dpy, screen), false, options.useShm);
    XVisualInfo vi {};
    if (XMatchVisualInfo(dpy, screen, 32, TrueColor, &vi))
        alpha = MakeSurfaceKind(
            dpy, root, vi.visual, 32, XCreateColormap(dpy, root, vi.visual, AllocNone), true, options.useShm);

    XSelectInput(dpy, root, PropertyChangeMask | StructureNotifyMask);
    tray = std::make_unique<X11TrayClient>(dpy, screen);
    WatchCompositor(options.useXFixes);
    DetectWindowManager();
    RefreshMonitors();
}

// --- compositing manager ----------------------------------------------------------------------

void X11Backend::Impl::WatchCompositor(bool useXFixes)
{
    cmSelection = XInternAtom(dpy, ("_NET_WM_CM_S" + std::to_string(screen)).c_str(), False);
#ifdef ZP_HAVE_XFIXES
    int errorBase = 0, eventBase = 0;
    if (useXFixes && XFixesQueryExtension(dpy, &eventBase, &errorBase)) {
        int major = 0, minor = 0;
        XFixesQueryVersion(dpy, &major, &minor);
        if (major >= 1) {
            xfixesEventBase = eventBase;
            XFixesSelectSelectionInput(dpy, root, cmSelection,
                XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask
                    | XFixesSelectionClientCloseNotifyMask);
        }
    }
#else
    (void)useXFixes;
#endif
    // Without XFixes: a manager announces itself with MANAGER on the root window (root's
    // structure events are selected), and its end shows as the owner window's destruction.
    const XID_t owner = XGetSelectionOwner(dpy, cmSelection);
    compositor = owner != None && alpha.visual;
    if (xfixesEventBase < 0 && owner != None) {
        ErrorTrap trap(dpy);
        XSelectInput(dpy, owner, StructureNotifyMask);
        cmOwner = trap.Failed() ? 0 : owner;
    }
}

void X11Backend::Impl::CheckCompositor()
{
    const XID_t owner = XGetSelectionOwner(dpy, cmSelection);
    if (xfixesEventBase < 0 && owner != None && owner != cmOwner) {
        ErrorTrap trap(dpy);
        XSelectInput(dpy, owner, StructureNotifyMask);
        cmOwner = trap.Failed() ? 0 : owner;
    } else if (owner == None) {
        cmOwner = 0;
    }
    // Without a 32-bit visual there is nothing to blend with.
    const bool now = owner != None && alpha.visual;
    if (now == compositor)
        return;
    compositor = now;
    for (auto& [hwnd, w] : windows) {
        // Per-pixel alpha turns from a cut shape into a blend or back, and a redirected window
        // may have lost what was presented.
        w.shapeDirty = true;
        if (w.mapRequested)
            w.damage = Region(TRect(0, 0, w.placed.Width(), w.placed.Height()));
    }
    NotifyCompositionChanged();
}

void X11Backend::Impl::DetectWindowManager()
{
    wm = false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, root, atoms[A_NET_SUPPORTING_WM_CHECK], 0, 1, False, XA_WINDOW, &type,
            &format, &count, &after, &data)
            == Success
        && data) {
        if (type == XA_WINDOW && format == 32 && count == 1) {
            const XID_t check = XID_t(reinterpret_cast<unsigned long*>(data)[0]);
            // A stale property names a window that no longer exists.
            XWindowAttributes attrs;
            ErrorTrap trap(dpy);
            const bool exists = XGetWindowAttributes(dpy, check, &attrs) != 0;
            wm = exists && !trap.Failed();
        }
        XFree(data);
    }
}

void X11Backend::Impl::RefreshMonitors()
{
    std::vector<MonitorDesc> found;
#ifdef ZP_HAVE_XRANDR
    if (randrEventBase >= 0) {
        int n = 0;
        if (XRRMonitorInfo* info = XRRGetMonitors(dpy, root, True, &n)) {
            for (int i = 0; i < n; ++i) {
                MonitorDesc m;
                m.rcMonitor = TRect::FromSize(info[i].x, info[i].y, info[i].width, info[i].height);
                m.rcWork = m.rcMonitor;
                m.primary = info[i].primary != 0;
                if (m.primary)
                    found.insert(found.begin(), m);
                else
                    found.push_back(m);
            }
            XRRFreeMonitors(info);
        }
    }
#endif
    if (found.empty())
        found.push_back(
            MonitorDesc {TRect(0, 0, DisplayWidth(dpy, screen), DisplayHeight(dpy, screen)), {}, true});
    found.front().primary = true;
    // The desktop's work area (first desktop) cuts every monitor it overlaps.
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    TRect work;
    if (XGetWindowProperty(
            dpy, root, atoms[A_NET_WORKAREA], 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (type == XA_CARDINAL && format == 32 && count >= 4) {
            const long* v = reinterpret_cast<long*>(data);
            work = TRect::FromSize(int32_t(v[0]), int32_t(v[1]), int32_t(v[2]), int32_t(v[3]));
        }
        XFree(data);
    }
    for (MonitorDesc& m : found) {
        m.rcWork = m.rcMonitor;
        const TRect cut = m.rcMonitor.Intersected(work);
        if (!work.IsEmpty() && !cut.IsEmpty())
            m.rcWork = cut;
    }
    monitors = std::move(found);
}

// --- window kinds -----------------------------------------------------------------------------

void X11Backend::Impl::Classify(XWin& w) const
{
    const DWORD style = DWORD(GetWindowLong(w.hwnd, GWL_STYLE));
    const DWORD ex = DWORD(GetWindowLong(w.hwnd, GWL_EXSTYLE));
    const bool popup = (style & WS_POPUP) != 0;
    const bool captioned = (style & WS_CAPTION) == WS_CAPTION;
    const bool noActivate = (ex & WS_EX_NOACTIVATE) != 0;
    // Popups, hints and layer windows float above everything without the window manager's say;
    // a captioned tool palette stays an ordinary managed window.
    const bool floating
        = popup && !captioned && (ex & (WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_LAYERED));
    w.overrideRedirect = floating || (popup && noActivate);
    w.noFocus = w.overrideRedirect || noActivate;
    w.toolWindow = (ex & WS_EX_TOOLWINDOW) != 0;
    w.topMost = (ex & WS_EX_TOPMOST) != 0;
}

void X11Backend::Impl::Create(HWND hwnd)
{
    if (Find(hwnd))
        return;
    XWin w;
    w.hwnd = hwnd;
    Classify(w);
    WindowPresentation p;
    if (GetWindowPresentation(hwnd, p))
        w.placed = p.screenRect;
    const TRect r = w.placed;
    // Blendable windows only while a compositing manager runs; a window keeps its visual for life.
    w.argb = compositor;
    const SurfaceKind& kind = KindOf(w);
    XSetWindowAttributes a {};
    a.background_pixmap = None; // no clearing before we present: no flicker
    a.border_pixel = 0;
    a.colormap = kind.colormap;
    a.override_redirect = w.overrideRedirect ? True : False;
    a.event_mask = kEventMask;
    a.bit_gravity = NorthWestGravity;
    w.xid = XCreateWindow(dpy, root, r.left, r.top, unsigned(std::max(1, r.Width())),
        unsigned(std::max(1, r.Height())), 0, kind.depth, InputOutput, kind.visual,
        CWBackPixmap | CWBorderPixel | CWColormap | CWOverrideRedirect | CWEventMask | CWBitGravity, &a);
    byX[w.xid] = hwnd;
    windows[hwnd] = std::move(w);
    restackNeeded = true;
}

void X11Backend::Impl::Destroy(HWND hwnd)
{
    XWin* w = Find(hwnd);
    if (!w)
        return;
    if (grabbed == hwnd) {
        XUngrabPointer(dpy, CurrentTime);
        grabbed = nullptr;
    }
    if (focusApplied == hwnd)
        focusApplied = nullptr;
    byX.erase(w->xid);
    XDestroyWindow(dpy, w->xid);
    windows.erase(hwnd);
}

void X11Backend::Impl::ApplyKind(XWin& w)
{
    const bool wasOverride = w.overrideRedirect;
    const bool wasTopMost = w.topMost;
    Classify(w);
    if (w.overrideRedirect != wasOverride) {
        // Takes effect at the next map; windows are unmapped when this runs.
        XSetWindowAttributes a {};
        a.override_redirect = w.overrideRedirect ? True : False;
        XChangeWindowAttributes(dpy, w.xid, CWOverrideRedirect, &a);
        w.propsDirty = true;
    }
    if (w.topMost != wasTopMost) {
        if (w.mapRequested && !w.overrideRedirect)
            SetNetWmState(w, atoms[A_NET_WM_STATE_ABOVE], w.topMost);
        else
            w.propsDirty = true;
    }
}

void X11Backend::Impl::SetNetWmState(XWin& w, Atom state, bool on)
{
    // A mapped managed window asks the window manager; otherwise the property is read at map.
    if (!wm || !w.mapRequested) {
        w.propsDirty = true;
        return;
    }
    XEvent e {};
    e.xclient.type = ClientMessage;
    e.xclient.window = w.xid;
    e.xclient.message_type = atoms[A_NET_WM_STATE];
    e.xclient.format = 32;
    e.xclient.data.l[0] = on ? 1 : 0;
    e.xclient.data.l[1] = long(state);
    e.xclient.data.l[3] = 1;
    XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

void X11Backend::Impl::ApplyProperties(XWin& w)
{
    w.propsDirty = false;
    ApplyTitle(w);
    ApplyIcon(w);
    XClassHint cls;
    cls.res_name = const_cast<char*>("zephra");
    cls.res_class = const_cast<char*>("Zephra");
    XSetClassHint(dpy, w.xid, &cls);
    // The engine draws the whole frame: ask for no decoration at all.
    const long motif[5] = {2 /* decorations given */, 0, 0 /* none */, 0, 0};
    XChangeProperty(dpy, w.xid, atoms[A_MOTIF_WM_HINTS], atoms[A_MOTIF_WM_HINTS], 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(motif), 5);
    XWMHints hints {};
    hints.flags = InputHint | StateHint;
    hints.input = w.noFocus ? False : True;
    hints.initial_state = NormalState;
    XSetWMHints(dpy, w.xid, &hints);
    // Placed where the window system put it, not where the window manager would like.
    XSizeHints size {};
    size.flags = USPosition | USSize;
    size.x = w.placed.left;
    size.y = w.placed.top;
    size.width = w.placed.Width();
    size.height = w.placed.Height();
    XSetWMNormalHints(dpy, w.xid, &size);
    Atom protocols[] = {atoms[A_WM_DELETE_WINDOW]};
    XSetWMProtocols(dpy, w.xid, protocols, 1);
    const Atom type = w.toolWindow ? atoms[A_NET_WM_WINDOW_TYPE_UTILITY] : atoms[A_NET_WM_WINDOW_TYPE_NORMAL];
    XChangeProperty(dpy, w.xid, atoms[A_NET_WM_WINDOW_TYPE], XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(&type), 1);
    std::vector<Atom> states;
    if (w.topMost)
        states.push_back(atoms[A_NET_WM_STATE_ABOVE]);
    if (w.toolWindow)
        states.push_back(atoms[A_NET_WM_STATE_SKIP_TASKBAR]);
    XChangeProperty(dpy, w.xid, atoms[A_NET_WM_STATE], XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(states.data()), int(states.size()));
    const long pid = long(getpid());
    XChangeProperty(dpy, w.xid, atoms[A_NET_WM_PID], XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(&pid), 1);
    if (Find(GetWindow(w.hwnd, GW_OWNER)))
        XSetTransientForHint(dpy, w.xid, Find(GetWindow(w.hwnd, GW_OWNER))->xid);
}

void X11Backend::Impl::ApplyTitle(const XWin& w)
{
    const std::string title = GetWindowText(w.hwnd);
    XChangeProperty(dpy, w.xid, atoms[A_NET_WM_NAME], atoms[A_UTF8_STRING], 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
    XStoreName(dpy, w.xid, title.c_str());
}

void X11Backend::Impl::ApplyIcon(const XWin& w)
{
    // _NET_WM_ICON: for each picture its width, its height and its pixels as ARGB with straight
    // alpha (what a Bgra32 pixel reads as), each in a long of format 32; the big one first.
    std::vector<long> data;
    for (WPARAM kind : {ICON_BIG, ICON_SMALL}) {
        const Bitmap* icon = GetWindowIcon(w.hwnd, kind);
        if (!icon || icon->Format() != PixelFormat::Bgra32 || icon->IsEmpty())
            continue;
        data.push_back(icon->Width());
        data.push_back(icon->Height());
        for (int y = 0; y < icon->Height(); ++y) {
            const uint8_t* p = icon->Scanline(y);
            for (int x = 0; x < icon->Width(); ++x, p += 4)
                data.push_back(
                    long(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24));
        }
    }
    if (data.empty())
        XDeleteProperty(dpy, w.xid, atoms[A_NET_WM_ICON]);
    else
        XChangeProperty(dpy, w.xid, atoms[A_NET_WM_ICON], XA_CARDINAL, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
}

// --- applying changes -------------------------------------------------------------------------

void X11Backend::Impl::ApplyShape(XWin& w, const WindowPresentation& p)
{
    w.shapeDirty = false;
    if (!shape)
        return;
    const bool alphaShape = p.perPixelAlpha && p.pixels;
    const bool keyShape = p.colorKey.has_value() && p.pixels;
    w.pixelShape = alphaShape || keyShape;
    std::vector<XRectangle> regionRects;
    if (p.region)
        regionRects = RectanglesOf(*p.region);

    // Bounding shape: the region, cut to the shown pixels when nothing blends them away.
    const bool blended = compositor && w.argb;
    const bool pixelBounding = (alphaShape && !blended) || keyShape;
    if (pixelBounding) {
        auto rects = ShownPixelRectangles(*p.pixels, alphaShape && !blended, p.colorKey);
        XShapeCombineRectangles(
            dpy, w.xid, ShapeBounding, 0, 0, rects.data(), int(rects.size()), ShapeSet, YXBanded);
        if (p.region)
            XShapeCombineRectangles(dpy, w.xid, ShapeBounding, 0, 0, regionRects.data(),
                int(regionRects.size()), ShapeIntersect, Unsorted);
    } else if (p.region) {
        XShapeCombineRectangles(
            dpy, w.xid, ShapeBounding, 0, 0, regionRects.data(), int(regionRects.size()), ShapeSet, Unsorted);
    } else {
        XShapeCombineMask(dpy, w.xid, ShapeBounding, 0, 0, None, ShapeSet);
    }
    if (!inputShape)
        return;
    // Input shape: nothing for mouse-transparent windows; the pixels that are not fully
    // transparent for per-pixel alpha (the window system passes over the others as well);
    // otherwise it follows the bounding shape.
    if (p.mouseTransparent) {
        XShapeCombineRectangles(dpy, w.xid, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    } else if (alphaShape) {
        auto rects = ShownPixelRectangles(*p.pixels, true, p.colorKey);
        XShapeCombineRectangles(
            dpy, w.xid, ShapeInput, 0, 0, rects.data(), int(rects.size()), ShapeSet, YXBanded);
        if (p.region)
            XShapeCombineRectangles(dpy, w.xid, ShapeInput, 0, 0, regionRects.data(), int(regionRects.size()),
                ShapeIntersect, Unsorted);
    } else {
        XShapeCombineMask(dpy, w.xid, ShapeInput, 0, 0, None, ShapeSet);
    }
}

void X11Backend::Impl::ApplyOne(XWin& w)
{
    WindowPresentation p;
    if (!GetWindowPresentation(w.hwnd, p))
        return;
    const bool minimized = IsIconic(w.hwnd);
    // Without a compositor a window of opacity 0 can only be left out.
    const bool shown = p.visible && !p.screenRect.IsEmpty() && p.pixels && !p.pixels->IsEmpty()
        && (compositor || p.constantAlpha > 0);

    if (!shown && w.mapRequested) {
        w.mapRequested = false;
        w.expectUnmap = true;
        if (minimized && wm && !w.overrideRedirect) {
            XIconifyWindow(dpy, w.xid, screen);
            w.iconified = true;
        } else {
            XUnmapWindow(dpy, w.xid);
        }
        if (grabbed == w.hwnd) {
            XUngrabPointer(dpy, CurrentTime);
            grabbed = nullptr;
        }
    }
    if (!w.mapRequested)
        ApplyKind(w);

    // Geometry (a minimized window keeps its place on the X screen).
    if (!minimized && !p.screenRect.IsEmpty() && p.screenRect != w.placed) {
        const TRect& r = p.screenRect;
        XMoveResizeWindow(dpy, w.xid, r.left, r.top, unsigned(r.Width()), unsigned(r.Height()));
        w.placed = r;
        w.pendingConfigures.push_back(r);
        if (w.pendingConfigures.size() > 64)
            w.pendingConfigures.pop_front();
        if (w.reparented) {
            // The window manager keeps its own idea of a managed window's place.
            XSizeHints size {};
            size.flags = USPosition | USSize;
            size.x = r.left;
            size.y = r.top;
            size.width = r.Width();
            size.height = r.Height();
            XSetWMNormalHints(dpy, w.xid, &size);
        }
    }
    if (w.shapeDirty)
        ApplyShape(w, p);
    if (compositor && p.constantAlpha != w.opacity) {
        w.opacity = p.constantAlpha;
        if (p.constantAlpha == 255) {
            XDeleteProperty(dpy, w.xid, atoms[A_NET_WM_WINDOW_OPACITY]);
        } else {
            const long v = long(uint32_t(p.constantAlpha) * 0x01010101u);
            XChangeProperty(dpy, w.xid, atoms[A_NET_WM_WINDOW_OPACITY], XA_CARDINAL, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(&v), 1);
        }
    }

    if (shown && !w.mapRequested) {
        if (w.propsDirty)
            ApplyProperties(w);
        // Shown without activation: tell the window manager not to focus it.
        if (GetActiveWindow() != w.hwnd || w.noFocus) {
            const long zero = 0;
            XChangeProperty(dpy, w.xid, atoms[A_NET_WM_USER_TIME], XA_CARDINAL, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(&zero), 1);
        } else {
            XDeleteProperty(dpy, w.xid, atoms[A_NET_WM_USER_TIME]);
        }
        XMapWindow(dpy, w.xid);
        w.mapRequested = true;
        w.iconified = false;
        w.damage = Region(TRect(0, 0, p.screenRect.Width(), p.screenRect.Height()));
        restackNeeded = true;
    }

    if (w.mapRequested && !w.damage.IsEmpty()) {
        SurfaceKind& kind = KindOf(w);
        const bool opaque = kind.argb && !p.perPixelAlpha;
        std::vector<TRect> rects = w.damage.Rects();
        if (rects.size() > 8)
            rects = {w.damage.Bounds()};
        for (const TRect& r : rects)
            kind.presenter->Put(w.xid, kind.gc, *p.pixels, r, opaque);
        w.damage = Region();
    }
}

void X11Backend::Impl::Restack()
{
    restackNeeded = false;
    std::vector<XID_t> order; // top first
    auto bottomToTop = GetTopLevelWindowsBottomToTop();
    for (auto it = bottomToTop.rbegin(); it != bottomToTop.rend(); ++it)
        if (XWin* w = Find(*it); w && !w->reparented)
            order.push_back(w->xid);
    if (order.size() > 1)
        XRestackWindows(dpy, order.data(), int(order.size()));
}

void X11Backend::Impl::SyncFocusAndGrab()
{
    const HWND active = GetActiveWindow();
    if (active != focusApplied) {
        XWin* w = Find(active);
        if (!w) {
            focusApplied = active;
        } else if (w->noFocus) {
            focusApplied = active; // keys keep arriving through the window that has the X focus
        } else if (w->viewable) {
            focusSerial = NextRequest(dpy);
            XSetInputFocus(dpy, w->xid, RevertToParent, CurrentTime);
            if (w->reparented)
                XRaiseWindow(dpy, w->xid);
            focusApplied = active;
        }
    }
    const HWND capture = GetCapture();
    const HWND top = capture ? GetAncestor(capture, GA_ROOT) : nullptr;
    if (top != grabbed) {
        if (grabbed) {
            XUngrabPointer(dpy, CurrentTime);
            grabbed = nullptr;
        }
        XWin* w = Find(top);
        if (w && w->viewable) {
            const unsigned mask
                = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
            if (XGrabPointer(dpy, w->xid, False, mask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime)
                == GrabSuccess)
                grabbed = top;
        }
    }
}

void X11Backend::Impl::Flush()
{
    for (auto& [hwnd, w] : windows)
        ApplyOne(w);
    if (restackNeeded)
        Restack();
    SyncFocusAndGrab();
    XFlush(dpy);
}

// --- events -----------------------------------------------------------------------------------

int X11Backend::Impl::Dispatch()
{
    int handled = 0;
    while (XEventsQueued(dpy, QueuedAfterReading) > 0) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        // Only the latest of a run of motion events matters.
        if (ev.type == MotionNotify && XEventsQueued(dpy, QueuedAlready) > 0) {
            XEvent next;
            XPeekEvent(dpy, &next);
            if (next.type == MotionNotify && next.xmotion.window == ev.xmotion.window)
                continue;
        }
        if (Handle(ev))
            ++handled;
    }
    if (checkFocusLoss) {
        checkFocusLoss = false;
        // Focus went to a window of another program: the application is no longer active.
        XID_t focus = 0;
        int revert = 0;
        XGetInputFocus(dpy, &focus, &revert);
        if (!FindX(focus) && GetActiveWindow() && Find(GetActiveWindow())) {
            focusApplied = nullptr;
            SetActiveWindow(nullptr);
            ++handled;
        }
    }
    return handled;
}

void X11Backend::Impl::OnConfigure(XWin& w, const XConfigureEvent& e)
{
    int x = e.x, y = e.y;
    if (w.reparented && !e.send_event) {
        // Relative to the frame: only the window manager's synthetic events give the place.
        XID_t child = 0;
        XTranslateCoordinates(dpy, w.xid, root, 0, 0, &x, &y, &child);
    }
    const TRect r = TRect::FromSize(x, y, e.width, e.height);
    for (size_t i = 0; i < w.pendingConfigures.size(); ++i)
        if (w.pendingConfigures[i] == r) {
            w.pendingConfigures.erase(w.pendingConfigures.begin(), w.pendingConfigures.begin() + long(i) + 1);
            return; // the echo of our own move
        }
    if (IsIconic(w.hwnd) || !IsWindow(w.hwnd))
        return;
    // Moved or sized from outside (the window manager): the window system follows.
    if (r != GetWindowRect(w.hwnd)) {
        w.placed = r;
        const HWND hwnd = w.hwnd;
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

bool X11Backend::Impl::Handle(XEvent& ev)
{
    if (clipboard && clipboard->Handles(ev)) {
        clipboard->Handle(ev);
        return false;
    }
    if (tray && tray->Handles(ev)) {
        tray->Handle(ev);
        return true; // icon input or the area's coming and going reach the window system
    }
    if (ev.xany.window == root) {
#ifdef ZP_HAVE_XFIXES
        if (xfixesEventBase >= 0 && ev.type == xfixesEventBase + XFixesSelectionNotify) {
            if (reinterpret_cast<const XFixesSelectionNotifyEvent&>(ev).selection == cmSelection)
                CheckCompositor();
            return false;
        }
#endif
        if (ev.type == ClientMessage && ev.xclient.message_type == atoms[A_MANAGER]
            && Atom(ev.xclient.data.l[1]) == cmSelection)
            CheckCompositor();
        else if (ev.type == PropertyNotify && ev.xproperty.atom == atoms[A_NET_WORKAREA])
            RefreshMonitors();
        else if (ev.type == PropertyNotify && ev.xproperty.atom == atoms[A_NET_SUPPORTING_WM_CHECK])
            DetectWindowManager();
        else if (ev.type == ConfigureNotify)
            RefreshMonitors();
#ifdef ZP_HAVE_XRANDR
        else if (randrEventBase >= 0 && ev.type == randrEventBase + RRScreenChangeNotify) {
            XRRUpdateConfiguration(&ev);
            RefreshMonitors();
        }
#endif
        return false;
    }
    if (ev.type == DestroyNotify && cmOwner && ev.xdestroywindow.window == cmOwner) {
        CheckCompositor();
        return false;
    }
    XWin* w = FindX(ev.xany.window);
    if (!w)
        return false;
    const HWND hwnd = w->hwnd;
    switch (ev.type) {
    case MotionNotify:
        InjectMouseMove({ev.xmotion.x_root, ev.xmotion.y_root});
        return true;
    case ButtonPress:
    case ButtonRelease: {
        const TPoint pt {ev.xbutton.x_root, ev.xbutton.y_root};
        const bool down = ev.type == ButtonPress;
        switch (ev.xbutton.button) {
        case Button1:
            down ? InjectMouseDown(pt, MouseButton::Left) : InjectMouseUp(pt, MouseButton::Left);
            break;
        case Button2:
            down ? InjectMouseDown(pt, MouseButton::Middle) : InjectMouseUp(pt, MouseButton::Middle);
            break;
        case Button3:
            down ? InjectMouseDown(pt, MouseButton::Right) : InjectMouseUp(pt, MouseButton::Right);
            break;
        case Button4:
            if (down)
                InjectMouseWheel(pt, 120);
            break;
        case Button5:
            if (down)
                InjectMouseWheel(pt, -120);
            break;
        default:
            return false;
        }
        return true;
    }
    case KeyPress:
    case KeyRelease: {
        const bool down = ev.type == KeyPress;
        const int vk = VirtualKeyFromKeySym(XLookupKeysym(&ev.xkey, 0));
        if (vk) {
            down ? InjectKeyDown(vk) : InjectKeyUp(vk);
            return true;
        }
        // A key the virtual-key table does not know types its character directly.
        if (!down)
            return false;
        char text[16];
        KeySym sym = NoSymbol;
        XLookupString(&ev.xkey, text, sizeof text, &sym, nullptr);
        if (const uint32_t cp = CodePointFromKeySym(sym)) {
            InjectChar(cp);
            return true;
        }
        return false;
    }
    case EnterNotify:
    case LeaveNotify:
        if (ev.xcrossing.mode != NotifyNormal)
            return false;
        // Leaving a window of ours for anything but its own inferiors: the pointer is over none
        // of our windows until an EnterNotify (which follows at once when it went to another of
        // ours) says otherwise, so tracked windows hear their leave.
        if (ev.type == LeaveNotify && ev.xcrossing.detail != NotifyInferior)
            InjectMouseLeave({ev.xcrossing.x_root, ev.xcrossing.y_root});
        else
            InjectMouseMove({ev.xcrossing.x_root, ev.xcrossing.y_root});
        return true;
    case FocusIn:
        if (ev.xfocus.serial <= focusSerial || ev.xfocus.mode == NotifyGrab || ev.xfocus.mode == NotifyUngrab
            || ev.xfocus.detail == NotifyPointer || ev.xfocus.detail == NotifyInferior)
            return false;
        checkFocusLoss = false;
        if (!w->noFocus && GetActiveWindow() != hwnd && IsWindowEnabled(hwnd)) {
            focusApplied = hwnd;
            SetActiveWindow(hwnd);
            return true;
        }
        return false;
    case FocusOut:
        if (ev.xfocus.serial <= focusSerial || ev.xfocus.mode == NotifyGrab || ev.xfocus.mode == NotifyUngrab
            || ev.xfocus.detail == NotifyPointer || ev.xfocus.detail == NotifyInferior)
            return false;
        checkFocusLoss = true;
        return false;
    case Expose:
        w->damage.Unite(
            Region(TRect::FromSize(ev.xexpose.x, ev.xexpose.y, ev.xexpose.width, ev.xexpose.height)));
        return false;
    case ConfigureNotify:
        OnConfigure(*w, ev.xconfigure);
        return false;
    case ReparentNotify:
        w->reparented = ev.xreparent.parent != root;
        restackNeeded = true;
        return false;
    case MapNotify:
        w->viewable = true;
        focusApplied = reinterpret_cast<HWND>(intptr_t(-1)); // focus may now be given
        if (!w->mapRequested && IsIconic(hwnd)) {
            // Restored from outside (the window manager's task bar).
            w->mapRequested = true;
            ShowWindow(hwnd, SW_RESTORE);
            return true;
        }
        return false;
    case UnmapNotify:
        w->viewable = false;
        if (w->expectUnmap) {
            w->expectUnmap = false;
            return false;
        }
        if (w->mapRequested && wm && !IsIconic(hwnd)) {
            // Minimized from outside.
            w->mapRequested = false;
            w->iconified = true;
            ShowWindow(hwnd, SW_MINIMIZE);
            return true;
        }
        return false;
    case ClientMessage:
        if (ev.xclient.message_type == atoms[A_WM_PROTOCOLS]
            && Atom(ev.xclient.data.l[0]) == atoms[A_WM_DELETE_WINDOW]) {
            PostMessage(hwnd, WM_CLOSE, 0, 0);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// --- X11Backend -------------------------------------------------------------------------------

X11Backend::X11Backend(X11Options options)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->owner = this;
    m_impl->Open(options);
    InstallBackend(this);
    for (HWND hwnd : GetTopLevelWindowsBottomToTop())
        m_impl->Create(hwnd);
}

X11Backend::~X11Backend()
{
    if (&CurrentBackend() == this)
        InstallBackend(nullptr);
    Impl& d = *m_impl;
    if (d.grabbed)
        XUngrabPointer(d.dpy, CurrentTime);
    for (auto& [hwnd, w] : d.windows)
        XDestroyWindow(d.dpy, w.xid);
    d.windows.clear();
    d.clipboard.reset();
    d.tray.reset();
    FreeSurfaceKind(d.dpy, d.plain);
    FreeSurfaceKind(d.dpy, d.alpha);
    XCloseDisplay(d.dpy);
}

bool X11Backend::DisplayAvailable(const std::string& displayName)
{
    Display* d = OpenDisplay(displayName);
    if (!d)
        return false;
    XCloseDisplay(d);
    return true;
}

std::vector<MonitorDesc> X11Backend::Monitors() const { return m_impl->monitors; }

void X11Backend::WindowCreated(HWND hwnd) { m_impl->Create(hwnd); }
void X11Backend::WindowDestroyed(HWND hwnd) { m_impl->Destroy(hwnd); }
void X11Backend::WindowShown(HWND, bool) { } // read at the next flush
void X11Backend::WindowMoved(HWND, const TRect&) { }
void X11Backend::WindowsRestacked() { m_impl->restackNeeded = true; }

// Before the first map the properties are all written then; afterwards each change goes at once.
void X11Backend::WindowTextChanged(HWND hwnd)
{
    if (XWin* w = m_impl->Find(hwnd); w && !w->propsDirty)
        m_impl->ApplyTitle(*w);
}

void X11Backend::WindowIconChanged(HWND hwnd)
{
    if (XWin* w = m_impl->Find(hwnd); w && !w->propsDirty)
        m_impl->ApplyIcon(*w);
}

void X11Backend::WindowShapeChanged(HWND hwnd)
{
    if (XWin* w = m_impl->Find(hwnd))
        w->shapeDirty = true;
}

void X11Backend::SurfaceChanged(HWND hwnd, const TRect& dirty)
{
    XWin* w = m_impl->Find(hwnd);
    if (!w)
        return;
    w->damage.Unite(Region(dirty));
    if (w->pixelShape)
        w->shapeDirty = true;
}

bool X11Backend::WaitForInput(uint32_t timeoutMs)
{
    Impl& d = *m_impl;
    d.Flush();
    if (XEventsQueued(d.dpy, QueuedAfterFlush) == 0) {
        pollfd pfd {ConnectionNumber(d.dpy), POLLIN, 0};
        const int timeout = timeoutMs == kInfinite ? -1 : int(std::min<uint32_t>(timeoutMs, 0x7FFFFFFF));
        if (poll(&pfd, 1, timeout) <= 0)
            return false;
    }
    return d.Dispatch() > 0;
}

void X11Backend::Flush() { m_impl->Flush(); }

void X11Backend::SetClipboardText(std::string text) { m_impl->clipboard->SetText(std::move(text)); }
void X11Backend::ClearClipboard() { m_impl->clipboard->Clear(); }
std::optional<std::string> X11Backend::GetClipboardText() { return m_impl->clipboard->GetText(); }
bool X11Backend::ClipboardHasText() { return m_impl->clipboard->HasText(); }

void X11Backend::Sync()
{
    m_impl->Flush();
    XSync(m_impl->dpy, False);
    for (SurfaceKind* kind : {&m_impl->plain, &m_impl->alpha})
        if (kind->presenter)
            kind->presenter->ServerCaughtUp();
}

int X11Backend::DispatchEvents() { return m_impl->Dispatch(); }

bool X11Backend::CompositorRunning() const { return m_impl->compositor; }
bool X11Backend::WindowManagerRunning() const { return m_impl->wm; }
bool X11Backend::SharedMemoryInUse() const { return m_impl->plain.presenter->UsesShm(); }

unsigned long X11Backend::XWindowOf(HWND hwnd) const
{
    const XWin* w = m_impl->Find(hwnd);
    return w ? w->xid : 0;
}

void* X11Backend::NativeDisplay() const { return m_impl->dpy; }

// --- pictures ---------------------------------------------------------------------------------

Bitmap X11Backend::CaptureScreen(const TRect& area) const
{
    Impl& d = *m_impl;
    const TRect r
        = area.Intersected(TRect(0, 0, DisplayWidth(d.dpy, d.screen), DisplayHeight(d.dpy, d.screen)));
    if (r.IsEmpty())
        return Bitmap();
    XSync(d.dpy, False);
    XImage* image = XGetImage(
        d.dpy, d.root, r.left, r.top, unsigned(r.Width()), unsigned(r.Height()), AllPlanes, ZPixmap);
    if (!image)
        return Bitmap();
    Bitmap out(r.Width(), r.Height(), PixelFormat::Bgra32);
    auto channel = [](unsigned long pixel, unsigned long mask) -> uint32_t {
        if (!mask)
            return 0;
        int shift = 0;
        while (!(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        const uint32_t v = uint32_t((pixel >> shift) & mask);
        return mask == 255 ? v : uint32_t(uint64_t(v) * 255 / mask);
    };
    for (int32_t y = 0; y < r.Height(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(out.Scanline(y));
        for (int32_t x = 0; x < r.Width(); ++x) {
            const unsigned long px = XGetPixel(image, x, y);
            row[x] = 0xFF000000u | (channel(px, image->red_mask) << 16)
                | (channel(px, image->green_mask) << 8) | channel(px, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return out;
}

Bitmap X11Backend::CaptureScreen() const
{
    return CaptureScreen(
        TRect(0, 0, DisplayWidth(m_impl->dpy, m_impl->screen), DisplayHeight(m_impl->dpy, m_impl->screen)));
}

Bitmap X11Backend::CaptureWindow(HWND hwnd) const
{
    const XWin* w = m_impl->Find(hwnd);
    return w ? CaptureScreen(w->placed) : Bitmap();
}

} // namespace zp::x11
