// The X11 backend with real X windows and real input: pixels on the screen, moving and sizing by
// the frame, shaped and mouse-transparent windows, focus and keys, hiding and minimizing.

#include "X11TestSupport.h"

#include "platform/backends/headless/Compositor.h"
#include "platform/win/WindowIcon.h"

#include <X11/Xatom.h>

#include <string>
#include <vector>

namespace zp::test {
namespace {

using X11WindowTest = X11Test;

// The screen inside the window's rectangle must equal what the headless compositor composes for
// the same window (opaque and unshaped: its own pixels).
void ExpectScreenShowsWindow(x11::X11Backend& backend, HWND hwnd)
{
    // The composed bitmap reaches from the origin to the window's bottom-right corner, so its
    // pixels can be read at screen coordinates. For the rectangle (120, 90, 440, 330), for
    // example, it is 440 by 330, and the window's first pixel sits at (120, 90).
    WindowPresentation p;
    ASSERT_TRUE(GetWindowPresentation(hwnd, p));
    Bitmap composed(p.screenRect.right, p.screenRect.bottom, PixelFormat::Bgra32);
    headless::CompositeWindow(composed, p);
    // The capture has exactly the window rectangle's size, so its (0, 0) matches the composed
    // pixel at screenRect's top-left corner. That is why the loop offsets only the composed
    // lookup.
    Bitmap shown = backend.CaptureWindow(hwnd);
    ASSERT_EQ(shown.Width(), p.screenRect.Width());
    ASSERT_EQ(shown.Height(), p.screenRect.Height());
    int mismatches = 0;
    for (int32_t y = 0; y < shown.Height(); ++y)
        for (int32_t x = 0; x < shown.Width(); ++x) {
            // Masking with 0xFFFFFF drops the alpha byte, so only the RGB values are compared.
            const uint32_t want = composed.GetPixel32(p.screenRect.left + x, p.screenRect.top + y) & 0xFFFFFF;
            const uint32_t got = shown.GetPixel32(x, y) & 0xFFFFFF;
            // Every differing pixel is counted, but only the first three produce a failure
            // message. The EXPECT below then reports the total.
            if (want != got && ++mismatches <= 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): screen " << std::hex << got
                              << ", composed " << want;
        }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(X11WindowTest, ScreenPixelsEqualTheComposedWindowAfterPaintsAndExposure)
{
    // The handler captures fill by reference, so changing fill later makes the next WM_PAINT use
    // the new colour.
    TColor fill = RGB(200, 40, 40);
    // Only WM_PAINT is answered here; every other message returns std::nullopt.
    auto w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(120, 90, 440, 330),
        [&fill](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, ps);
            // Only the update rectangle is filled, so a partial invalidation repaints just that
            // part in the current fill colour.
            dc->FillRect(ps.rcPaint, fill);
            dc->FillRect(TRect(10, 10, 60, 40), RGB(10, 200, 90));
            EndPaint(h, ps);
            return 0;
        });
    SetWindowText(w.hwnd, "Pixels");
    Settle();
    ASSERT_NE(backend->XWindowOf(w.hwnd), 0u);
    ExpectScreenShowsWindow(*backend, w.hwnd);

    // Only the damaged rectangle changes.
    fill = RGB(30, 60, 220);
    TRect part(100, 50, 180, 120);
    InvalidateRect(w.hwnd, &part, true);
    Settle();
    ExpectScreenShowsWindow(*backend, w.hwnd);
    // 0xC82828 is RGB(200, 40, 40), the first fill colour. The point lies outside the invalidated
    // part, so it must not have been repainted blue.
    EXPECT_EQ(ScreenRgb({120 + 4 + 5, 90 + 27 + 100}), 0xC82828u); // outside the damage: old colour

    // Covered by another program's window and uncovered again: the exposure is presented anew.
    {
        // The cover lives only inside this block. Its destructor at the closing brace uncovers the
        // window, and the following Settle lets the exposure be repainted before the comparison.
        ForeignWindow cover(TRect(100, 100, 300, 300), 0x00FF00);
        Settle();
        EXPECT_EQ(ScreenRgb({200, 200}), 0x00FF00u);
    }
    Settle();
    ExpectScreenShowsWindow(*backend, w.hwnd);
}

TEST_F(X11WindowTest, DraggingTheCaptionMovesAndDraggingACornerSizes)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(100, 100, 400, 300));
    Settle();
    ASSERT_EQ(XGeometry(w.hwnd), TRect(100, 100, 400, 300));

    // The drag moves the pointer by (60, 60) in total, from (200, 112) to (260, 172). The window
    // (100, 100, 400, 300) therefore ends at (160, 160, 460, 360).
    Xdotool("mousemove 200 112 mousedown 1 mousemove 230 130 mousemove 260 172 mouseup 1");
    const TRect moved(160, 160, 460, 360);
    // Both the window system's rectangle and the X window's geometry must reach the new place. On
    // failure, the message prints both.
    EXPECT_TRUE(PumpUntil([&] { return GetWindowRect(w.hwnd) == moved && XGeometry(w.hwnd) == moved; }))
        << "window system " << GetWindowRect(w.hwnd).left << "," << GetWindowRect(w.hwnd).top << "; X "
        << XGeometry(w.hwnd).left << "," << XGeometry(w.hwnd).top;
    // One drag makes exactly one size-move loop, with one enter and one exit.
    EXPECT_EQ(w.log->Count(WM_ENTERSIZEMOVE), 1u);
    EXPECT_EQ(w.log->Count(WM_EXITSIZEMOVE), 1u);
    EXPECT_EQ(GetActiveWindow(), w.hwnd);

    // The drag starts at (458, 358), two pixels inside the corner (460, 360) of the moved window.
    // It ends 50 right and 40 lower, which gives a right edge of 510 and a bottom of 400.
    Xdotool("mousemove 458 358 mousedown 1 mousemove 480 370 mousemove 508 398 mouseup 1");
    const TRect sized(160, 160, 510, 400);
    EXPECT_TRUE(PumpUntil([&] { return GetWindowRect(w.hwnd) == sized && XGeometry(w.hwnd) == sized; }))
        << "window system " << GetWindowRect(w.hwnd).right << "," << GetWindowRect(w.hwnd).bottom << "; X "
        << XGeometry(w.hwnd).right << "," << XGeometry(w.hwnd).bottom;
    ExpectScreenShowsWindow(*backend, w.hwnd);
}

TEST_F(X11WindowTest, AShapedWindowTakesClicksOnlyInsideItsRegion)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    // A red window of another program lies under the whole test area, so any click that misses our
    // region lands on it instead.
    ForeignWindow below(TRect(50, 50, 600, 500), 0xFF0000);
    auto w = Make(WS_POPUP | WS_VISIBLE, TRect(100, 100, 400, 300), {}, 0, RGB(0, 0, 255));
    // Left half and a notch of the right half.
    Region region(TRect(0, 0, 150, 200));
    // The region is in window coordinates: the left part 0..150 by 0..200, plus a strip 150..300
    // by 0..40 along the top of the right half. On the screen, everything is offset by the
    // window's origin (100, 100).
    region.Unite(Region(TRect(150, 0, 300, 40)));
    SetWindowRgn(w.hwnd, region, true);
    Settle();

    struct Case {
        TPoint pt;
        bool ours;
    };
    // Traced in window coordinates: (150, 200) becomes (50, 100), inside the left part. (350, 200)
    // becomes (250, 100), below the strip and so outside. (350, 120) becomes (250, 20), inside the
    // strip. (251, 250) becomes (151, 150), just right of the left part and outside.
    const Case cases[] = {{{150, 200}, true}, {{350, 200}, false}, {{350, 120}, true}, {{251, 250}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.pt.x << "," << c.pt.y);
        EXPECT_EQ(ScreenRgb(c.pt), c.ours ? 0x0000FFu : 0xFF0000u);
        // The press count is taken per case, so each case checks only its own click.
        const int before = below.Presses();
        w.log->Clear();
        Xdotool("mousemove " + std::to_string(c.pt.x) + " " + std::to_string(c.pt.y) + " click 1");
        if (c.ours) {
            EXPECT_TRUE(PumpUntil([&] { return w.log->Count(WM_LBUTTONUP) == 1; }));
            EXPECT_EQ(below.Presses(), before);
        } else {
            EXPECT_TRUE(PumpUntil([&] { return below.Presses() == before + 1; }));
            EXPECT_EQ(w.log->Count(WM_LBUTTONDOWN), 0u);
        }
    }

    // Without its region the whole rectangle is the window's again.
    SetWindowRgn(w.hwnd, std::nullopt, true);
    Settle();
    // With the region gone, the point (350, 200), formerly outside, shows the window's blue again.
    EXPECT_EQ(ScreenRgb({350, 200}), 0x0000FFu);
}

TEST_F(X11WindowTest, AMouseTransparentLayerLetsClicksThrough)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    ForeignWindow below(TRect(50, 50, 600, 500), 0xFF0000);
    auto layer = Make(WS_POPUP, TRect(100, 100, 300, 300), {},
        WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_LAYERED, RGB(0, 0, 255));
    // An alpha of 255 keeps the layer fully opaque, so the screen reads exactly 0x0000FF at its
    // centre.
    SetLayeredWindowAttributes(layer.hwnd, 0, 255, LWA_ALPHA);
    ShowWindow(layer.hwnd, SW_SHOWNOACTIVATE);
    Settle();
    XWindowAttributes a {};
    XGetWindowAttributes(Dpy(), backend->XWindowOf(layer.hwnd), &a);
    EXPECT_TRUE(a.override_redirect);
    EXPECT_EQ(ScreenRgb({200, 200}), 0x0000FFu); // shown
    const int before = below.Presses();
    Xdotool("mousemove 200 200 click 1");
    EXPECT_TRUE(PumpUntil([&] { return below.Presses() == before + 1; }));
    EXPECT_EQ(layer.log->Count(WM_LBUTTONDOWN), 0u);
}

TEST_F(X11WindowTest, APopupDoesNotStealFocusAndKeysReachTheFocusWindow)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(100, 100, 400, 300));
    Settle();
    // This click inside the main window gives it the X input focus, which the next line waits for.
    Xdotool("mousemove 250 250 click 1");
    ASSERT_TRUE(PumpUntil([&] { return FocusWindow() == backend->XWindowOf(main.hwnd); }));
    EXPECT_EQ(GetActiveWindow(), main.hwnd);

    auto popup = Make(
        WS_POPUP, TRect(450, 120, 600, 220), {}, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, RGB(250, 250, 0));
    ShowWindow(popup.hwnd, SW_SHOWNOACTIVATE);
    Settle();
    XWindowAttributes a {};
    XGetWindowAttributes(Dpy(), backend->XWindowOf(popup.hwnd), &a);
    EXPECT_TRUE(a.override_redirect);
    EXPECT_EQ(a.map_state, IsViewable);

    // The point (500, 150) lies inside the popup. The click must reach it, yet activation and the
    // X focus must stay with the main window.
    Xdotool("mousemove 500 150 click 1");
    EXPECT_TRUE(PumpUntil([&] { return popup.log->Count(WM_LBUTTONUP) == 1; }));
    Settle();
    EXPECT_EQ(GetActiveWindow(), main.hwnd);
    EXPECT_EQ(FocusWindow(), backend->XWindowOf(main.hwnd));

    main.log->Clear();
    // These five keys produce at least five key-ups: a, Shift, b, Return and F5. The wait below
    // counts exactly those.
    Xdotool("key a shift+b Return F5");
    EXPECT_TRUE(PumpUntil([&] { return main.log->Count(WM_KEYUP) >= 5; }));
    std::vector<WPARAM> downs, chars;
    for (const MSG& m : main.log->msgs) {
        if (m.message == WM_KEYDOWN)
            downs.push_back(m.wParam);
        if (m.message == WM_CHAR)
            chars.push_back(m.wParam);
    }
    // WM_KEYDOWN carries virtual keys, so letters arrive as upper-case codes and Shift arrives on
    // its own. WM_CHAR appears only for keys that yield text: a, a shifted B, and carriage return
    // for Return.
    EXPECT_EQ(downs, (std::vector<WPARAM> {'A', VK_SHIFT, 'B', VK_RETURN, VK_F5}));
    EXPECT_EQ(chars, (std::vector<WPARAM> {'a', 'B', '\r'}));
}

TEST_F(X11WindowTest, HidingMinimizingAndRestoringFollowTheWindowSystem)
{
    auto w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(100, 100, 300, 250), {}, 0, RGB(0, 0, 255));
    Settle();
    // The lambda reads the X window's current map state on each call, so every check after Settle
    // sees the latest state.
    auto mapState = [&] {
        XWindowAttributes a {};
        XGetWindowAttributes(Dpy(), backend->XWindowOf(w.hwnd), &a);
        return a.map_state;
    };
    EXPECT_EQ(mapState(), IsViewable);
    ShowWindow(w.hwnd, SW_HIDE);
    Settle();
    EXPECT_EQ(mapState(), IsUnmapped);
    ShowWindow(w.hwnd, SW_SHOW);
    Settle();
    EXPECT_EQ(mapState(), IsViewable);
    ShowWindow(w.hwnd, SW_MINIMIZE);
    Settle();
    EXPECT_EQ(mapState(), IsUnmapped); // no window manager to keep an icon
    EXPECT_EQ(XGeometry(w.hwnd), TRect(100, 100, 300, 250)); // not parked off the screen
    ShowWindow(w.hwnd, SW_RESTORE);
    Settle();
    EXPECT_EQ(mapState(), IsViewable);
    EXPECT_EQ(ScreenRgb({200, 200}), 0x0000FFu);

    // Top-most and stacking follow the window system's z-order.
    auto other = Make(WS_POPUP | WS_VISIBLE, TRect(150, 150, 350, 350), {}, 0, RGB(0, 255, 0));
    Settle();
    EXPECT_EQ(ScreenRgb({200, 200}), 0x00FF00u);
    // HWND_TOPMOST lifts w above the green window without moving, sizing or activating it, so
    // (200, 200) turns blue again.
    SetWindowPos(w.hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Settle();
    EXPECT_EQ(ScreenRgb({200, 200}), 0x0000FFu);
}

// The title and the icons reach the window manager's properties, also when they change after the
// window is mapped (the task bar follows a renamed form).
TEST_F(X11WindowTest, TitleAndIconsFollowTheWindowAfterItIsMapped)
{
    auto w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(100, 100, 300, 250), {}, 0, RGB(0, 0, 255));
    Settle();
    const ::Window xid = backend->XWindowOf(w.hwnd);
    // The lambda asks for up to 1 << 16 items of the given type without deleting the property. It
    // returns an empty vector when the call fails or the property is absent.
    auto property = [&](const char* name, Atom type) {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<long> out;
        if (XGetWindowProperty(Dpy(), xid, XInternAtom(Dpy(), name, False), 0, 1 << 16, False, type, &actual,
                &format, &count, &after, &data)
                == Success
            && data) {
            // Masking with 0xFFFFFFFF undoes the sign extension, so 0x80FF0000 comes back as a
            // positive value instead of a negative long.
            if (format == 32) // 32-bit items come as longs, sign-extended
                for (unsigned long i = 0; i < count; ++i)
                    out.push_back(reinterpret_cast<long*>(data)[i] & 0xFFFFFFFFL);
            else
                for (unsigned long i = 0; i < count; ++i)
                    out.push_back(data[i]);
            // Xlib allocated the returned buffer, and XFree releases it.
            XFree(data);
        }
        return out;
    };
    // Each returned item becomes one character. AnyPropertyType lets both the UTF-8 and the plain
    // string property be read the same way.
    auto text = [&](const char* name) {
        std::string s;
        for (long c : property(name, AnyPropertyType))
            s += char(c);
        return s;
    };
    SetWindowText(w.hwnd, "Renamed");
    // The icon is a 2 by 1 bitmap of ARGB pixels: a half-transparent red and an opaque green.
    Bitmap icon(2, 1, PixelFormat::Bgra32);
    icon.SetPixel32(0, 0, 0x80FF0000u);
    icon.SetPixel32(1, 0, 0xFF00FF00u);
    SendMessage(w.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(&icon));
    Settle();
    EXPECT_EQ(text("_NET_WM_NAME"), "Renamed");
    EXPECT_EQ(text("WM_NAME"), "Renamed");
    // _NET_WM_ICON holds the width and height first, then the pixels row by row. Hence the four
    // values 2, 1 and the two pixels.
    EXPECT_EQ(property("_NET_WM_ICON", XA_CARDINAL), (std::vector<long> {2, 1, 0x80FF0000L, 0xFF00FF00L}));
    // Sending a null icon must remove the property entirely, not just empty its pixels.
    SendMessage(w.hwnd, WM_SETICON, ICON_BIG, 0);
    Settle();
    EXPECT_TRUE(property("_NET_WM_ICON", XA_CARDINAL).empty());
}

TEST_F(X11WindowTest, MonitorsComeFromTheDisplay)
{
    auto monitors = backend->Monitors();
    ASSERT_FALSE(monitors.empty());
    // The first monitor listed is the primary one.
    EXPECT_TRUE(monitors.front().primary);
    const TRect screen(
        0, 0, DisplayWidth(Dpy(), DefaultScreen(Dpy())), DisplayHeight(Dpy(), DefaultScreen(Dpy())));
    for (const MonitorDesc& m : monitors) {
        // Each monitor lies within the default screen. Each work area lies within its monitor and
        // is not empty.
        EXPECT_TRUE(screen.Contains(m.rcMonitor));
        EXPECT_TRUE(m.rcMonitor.Contains(m.rcWork));
        EXPECT_FALSE(m.rcWork.IsEmpty());
    }
    // The screen-width metric equals the first, primary monitor's width.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), monitors.front().rcMonitor.Width());
}

} // namespace
} // namespace zp::test
