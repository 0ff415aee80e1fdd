/*
 * Implements the shared X11 test fixture and the window of another client. ForeignWindow opens its
 * own second Xlib connection, so its window belongs to a different X client than the backend's,
 * and it counts button presses only when Presses() drains that connection. X11Test builds the
 * backend after resetting the window system and tears down in the same order. Make gives each
 * window a fresh class whose procedure logs every message, and the query helpers ask the server
 * through the backend's display.
 */
#include "X11TestSupport.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace zp::test {

ForeignWindow::ForeignWindow(TRect r, unsigned long rgb)
{
    // Up to five tries, 20 ms apart; if all fail the constructor throws, so no object ever holds a
    // null display.
    for (int i = 0; i < 5 && !m_dpy; ++i)
        if (!(m_dpy = XOpenDisplay(nullptr)))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!m_dpy)
        throw std::runtime_error("test: cannot open a second connection to the display");
    const int s = DefaultScreen(m_dpy);
    m_win = XCreateSimpleWindow(
        m_dpy, RootWindow(m_dpy, s), r.left, r.top, unsigned(r.Width()), unsigned(r.Height()), 0, 0, rgb);
    XSetWindowAttributes a {};
    // Override-redirect keeps any window manager from moving or reparenting it, so it sits exactly
    // at r.
    a.override_redirect = True;
    XChangeWindowAttributes(m_dpy, m_win, CWOverrideRedirect, &a);
    XSelectInput(m_dpy, m_win, ButtonPressMask);
    XMapWindow(m_dpy, m_win);
    // The sync makes the window mapped on the server before the constructor returns, so pixel and
    // click checks right after see it.
    XSync(m_dpy, False);
}

ForeignWindow::~ForeignWindow()
{
    XDestroyWindow(m_dpy, m_win);
    XCloseDisplay(m_dpy);
}

int ForeignWindow::Presses()
{
    XSync(m_dpy, False);
    // The count only grows, so callers compare against a total read earlier rather than expecting
    // zero.
    while (XPending(m_dpy)) {
        XEvent e;
        XNextEvent(m_dpy, &e);
        if (e.type == ButtonPress)
            ++m_presses;
    }
    return m_presses;
}

void ForeignWindow::Unmap()
{
    XUnmapWindow(m_dpy, m_win);
    XSync(m_dpy, False);
}

void X11Test::SetUp()
{
    ResetWindowSystem();
    backend = std::make_unique<x11::X11Backend>();
    // Start from a known pointer place, away from the windows of the tests.
    if (HaveXdotool())
        Xdotool("mousemove 1200 1000");
}

void X11Test::TearDown()
{
    ResetWindowSystem();
    backend.reset();
}

X11Test::Made X11Test::Make(DWORD style, TRect r, Handler handler, DWORD exStyle, TColor background)
{
    auto log = std::make_shared<Log>();
    WNDCLASS wc;
    // The counter suffix gives each Make call a class name of its own within one fixture.
    wc.lpszClassName = "X11TestClass" + std::to_string(m_classes++);
    wc.hbrBackground = background;
    wc.lpfnWndProc = [log, handler](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // Every message is logged before the handler runs, including the ones the handler answers;
        // an empty optional falls through to DefWindowProc.
        log->msgs.push_back(MSG {h, m, w, l, 0, {}});
        if (handler)
            if (auto res = handler(h, m, w, l))
                return *res;
        return DefWindowProc(h, m, w, l);
    };
    RegisterClass(wc);
    HWND h = CreateWindowEx(
        exStyle, wc.lpszClassName, "Window", style, r.left, r.top, r.Width(), r.Height(), nullptr);
    return {h, log};
}

::Window X11Test::FocusWindow()
{
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(Dpy(), &focus, &revert);
    return focus;
}

TRect X11Test::XGeometry(HWND hwnd)
{
    XWindowAttributes a {};
    if (!XGetWindowAttributes(Dpy(), backend->XWindowOf(hwnd), &a))
        return {};
    return TRect::FromSize(a.x, a.y, a.width, a.height);
}

uint32_t X11Test::ScreenRgb(TPoint p)
{
    Bitmap b = backend->CaptureScreen(TRect::FromSize(p.x, p.y, 1, 1));
    // A failed capture yields 0xFFFFFFFF, which no masked pixel can equal since its top byte is
    // cleared.
    return b.IsEmpty() ? 0xFFFFFFFFu : (b.GetPixel32(0, 0) & 0xFFFFFF);
}

} // namespace zp::test
