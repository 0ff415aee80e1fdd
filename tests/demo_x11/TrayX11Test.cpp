// The tray icon on a real X server: a small tray host of the test (an X client of its own that
// owns _NET_SYSTEM_TRAY_S<screen> and reparents what asks to be docked) takes the icon of the
// demonstration's form minimized to the tray, and a double click on it (xdotool) brings the form
// back; the pointer resting on the icon shows its tip near it. Without a host, minimize to tray is
// an ordinary minimize.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"

#include "dialogs/TrayTip.h"
#include "dialogs/zpTrayIcon.h"
#include "platform/vcl/HintWindow.h"
#include "platform/vcl/Picture.h"
#include "platform/win/NotifyIcon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace zp::test {
namespace {

// The host's row: at (kHostX, kHostY), each docked icon kIconSize square, 4 pixels in.
constexpr int kHostX = 900, kHostY = 0, kIconSize = 24;

class TestTrayHost {
public:
    // argbVisual: the host asks its icons for the screen's 32-bit visual, as compositing
    // panels do.
    explicit TestTrayHost(bool argbVisual = false)
        : m_dpy(XOpenDisplay(nullptr))
    {
        const int screen = DefaultScreen(m_dpy);
        const ::Window root = RootWindow(m_dpy, screen);
        XSetWindowAttributes a {};
        a.override_redirect = True;
        a.background_pixel = 0x404040;
        a.event_mask = SubstructureNotifyMask;
        m_window = XCreateWindow(m_dpy, root, kHostX, kHostY, 160, 32, 0, CopyFromParent, InputOutput,
            CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &a);
        XMapRaised(m_dpy, m_window);
        const Atom selection
            = XInternAtom(m_dpy, ("_NET_SYSTEM_TRAY_S" + std::to_string(screen)).c_str(), False);
        m_opcode = XInternAtom(m_dpy, "_NET_SYSTEM_TRAY_OPCODE", False);
        XVisualInfo argb {};
        if (argbVisual && XMatchVisualInfo(m_dpy, screen, 32, TrueColor, &argb)) {
            const long id = long(argb.visualid);
            XChangeProperty(m_dpy, m_window, XInternAtom(m_dpy, "_NET_SYSTEM_TRAY_VISUAL", False),
                XA_VISUALID, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&id), 1);
            m_argb = true;
        }
        XSetSelectionOwner(m_dpy, selection, m_window, CurrentTime);
        // Clients learn of a new tray from the MANAGER message on the root window.
        XEvent ev {};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = root;
        ev.xclient.message_type = XInternAtom(m_dpy, "MANAGER", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = CurrentTime;
        ev.xclient.data.l[1] = long(selection);
        ev.xclient.data.l[2] = long(m_window);
        XSendEvent(m_dpy, root, False, StructureNotifyMask, &ev);
        XFlush(m_dpy);
    }
    ~TestTrayHost()
    {
        XDestroyWindow(m_dpy, m_window);
        XCloseDisplay(m_dpy);
    }

    // Answers the dock requests that arrived.
    void Pump()
    {
        while (XPending(m_dpy) > 0) {
            XEvent ev;
            XNextEvent(m_dpy, &ev);
            if (ev.type == ClientMessage && ev.xclient.message_type == m_opcode
                && ev.xclient.data.l[1] == 0) {
                const ::Window icon = ::Window(ev.xclient.data.l[2]);
                XReparentWindow(m_dpy, icon, m_window, 4 + int(m_docked.size()) * kIconSize, 4);
                XResizeWindow(m_dpy, icon, kIconSize, kIconSize);
                XMapWindow(m_dpy, icon);
                m_docked.push_back(icon);
            }
        }
        XFlush(m_dpy);
    }
    size_t Docked() const { return m_docked.size(); }
    bool AsksForAlpha() const { return m_argb; }
    bool Viewable(size_t index)
    {
        XWindowAttributes wa {};
        return index < m_docked.size() && XGetWindowAttributes(m_dpy, m_docked[index], &wa)
            && wa.map_state == IsViewable;
    }
    // The middle of docked icon index on the screen.
    static TPoint Centre(size_t index)
    {
        return {kHostX + 4 + int(index) * kIconSize + kIconSize / 2, kHostY + 4 + kIconSize / 2};
    }

private:
    Display* m_dpy;
    ::Window m_window = 0;
    Atom m_opcode = 0;
    std::vector<::Window> m_docked;
    bool m_argb = false;
};

class TrayX11Test : public DemoX11Fixture {
protected:
    TzpTrayIcon* MakeTray()
    {
        auto* tray = new TzpTrayIcon(form);
        TBitmap red(16, 16, pf24bit);
        red.Canvas()->Brush()->SetColor(RGB(230, 10, 10));
        red.Canvas()->FillRect(TRect(0, 0, 16, 16));
        tray->SetIcon(&red);
        TzpZephraForm::StaticClass().FindProperty("TrayIcon")->setComponent(*form->zpZephraForm1, tray);
        return tray;
    }
    bool FormShown() const { return IsWindowVisible(form->Handle()) && !IsIconic(form->Handle()); }
};

TEST_F(TrayX11Test, HostDocksTheIconAndADoubleClickRestoresTheForm)
{
    ShowDemo();
    TestTrayHost host;
    ASSERT_TRUE(PumpUntil([&] {
        host.Pump();
        return NotifyAreaPresent();
    })) << "the tray client never saw the host's MANAGER message";
    TzpTrayIcon* tray = MakeTray();

    form->zpZephraForm1->ExecuteCommand(zpcmMinimizeToTray);
    ASSERT_TRUE(PumpUntil([&] {
        host.Pump();
        return host.Docked() == 1 && host.Viewable(0) && !IsWindowVisible(form->Handle());
    })) << "docked "
        << host.Docked();
    EXPECT_TRUE(tray->IconShown());
    Settle(300);
    const TPoint icon = TestTrayHost::Centre(0);
    const Bitmap shot = backend->CaptureScreen(TRect(icon.x, icon.y, icon.x + 1, icon.y + 1));
    ASSERT_FALSE(shot.IsEmpty());
    EXPECT_EQ(shot.GetPixel(0, 0), RGB(230, 10, 10)) << "the icon window draws the icon";
    const Bitmap corner = backend->CaptureScreen(TRect(icon.x - 10, icon.y - 10, icon.x - 9, icon.y - 9));
    ASSERT_FALSE(corner.IsEmpty());
    EXPECT_EQ(corner.GetPixel(0, 0), RGB(0x40, 0x40, 0x40))
        << "the tray's own background shows around the icon";

    Xdotool("mousemove " + At(icon) + " click --repeat 2 --delay 120 1");
    EXPECT_TRUE(PumpUntil([&] {
        host.Pump();
        return FormShown();
    })) << "the double click on the icon did not restore the form";
    EXPECT_FALSE(Application->Minimized());
    EXPECT_TRUE(PumpUntil([&] {
        host.Pump();
        return !host.Viewable(0) || host.Docked() == 0;
    })) << "the icon should leave the tray with the form back";
}

// The tray host shows no tips: the program does, in a hint window near the icon.
TEST_F(TrayX11Test, ThePointerRestingOnTheIconShowsItsTipNearIt)
{
    ShowDemo();
    TestTrayHost host;
    ASSERT_TRUE(PumpUntil([&] {
        host.Pump();
        return NotifyAreaPresent();
    }));
    TzpTrayIcon* tray = MakeTray();
    tray->SetHint("Zephra in the tray");
    tray->SetIconVisible(true);
    ASSERT_TRUE(PumpUntil([&] {
        host.Pump();
        return host.Docked() == 1 && host.Viewable(0);
    }));
    const TPoint icon = TestTrayHost::Centre(0);
    Xdotool("mousemove " + At(icon));
    ASSERT_TRUE(PumpUntil([&] { return tray->Tip().Showing(); })) << "no tip after the pause";
    const TRect r = GetWindowRect(tray->Tip().Window()->Handle());
    EXPECT_LE(std::abs(r.left - icon.x), 120) << r.left;
    EXPECT_GE(r.top, icon.y) << "below the pointer";
    EXPECT_LE(r.top - icon.y, 60) << r.top;
    EXPECT_GT(r.Width(), 40);

    Xdotool("mousemove 200 600");
    EXPECT_TRUE(PumpUntil([&] { return !tray->Tip().Showing(); })) << "the tip stays after leaving";
}

TEST_F(TrayX11Test, HostAskingForAVisualWithAlphaGetsTheIconWithAlpha)
{
    ShowDemo();
    TestTrayHost host(true);
    if (!host.AsksForAlpha())
        GTEST_SKIP() << "the X server offers no 32-bit visual";
    ASSERT_TRUE(PumpUntil([&] {
        host.Pump();
        return NotifyAreaPresent();
    }));
    MakeTray();
    form->zpZephraForm1->ExecuteCommand(zpcmMinimizeToTray);
    ASSERT_TRUE(PumpUntil([&] {
        host.Pump();
        return host.Docked() == 1 && host.Viewable(0);
    }));
    Settle(300);
    const TPoint icon = TestTrayHost::Centre(0);
    const Bitmap shot = backend->CaptureScreen(TRect(icon.x - 10, icon.y, icon.x + 1, icon.y + 1));
    ASSERT_EQ(shot.Width(), 11);
    EXPECT_EQ(shot.GetPixel(10, 0), RGB(230, 10, 10));
    // Without a compositing manager the clear background shows as it is stored: black.
    EXPECT_EQ(shot.GetPixel(0, 0), RGB(0, 0, 0));
}

TEST_F(TrayX11Test, HostGoingAwayBringsBackTheFormHiddenInIt)
{
    ShowDemo();
    auto host = std::make_unique<TestTrayHost>();
    ASSERT_TRUE(PumpUntil([&] {
        host->Pump();
        return NotifyAreaPresent();
    }));
    TzpTrayIcon* tray = MakeTray();
    form->zpZephraForm1->ExecuteCommand(zpcmMinimizeToTray);
    ASSERT_TRUE(PumpUntil([&] {
        host->Pump();
        return host->Docked() == 1 && !IsWindowVisible(form->Handle());
    }));
    host.reset(); // the tray program ends
    EXPECT_TRUE(PumpUntil([&] { return FormShown() && !NotifyAreaPresent(); }))
        << "a form hidden in a tray that went must come back";
    EXPECT_FALSE(tray->HiddenInTray());
}

TEST_F(TrayX11Test, WithoutAHostMinimizeToTrayMinimizesNormally)
{
    ShowDemo();
    ASSERT_FALSE(NotifyAreaPresent()) << "another program owns the tray selection on this display";
    TzpTrayIcon* tray = MakeTray();
    tray->SetIconVisible(true);
    EXPECT_TRUE(tray->IconVisible());
    EXPECT_FALSE(tray->IconShown());
    form->zpZephraForm1->ExecuteCommand(zpcmMinimizeToTray);
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(form->Handle()); }));
    EXPECT_FALSE(tray->HiddenInTray());
    EXPECT_TRUE(Application->Minimized());
}

} // namespace
} // namespace zp::test
