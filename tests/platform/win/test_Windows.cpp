// Window lifetime, relations, procedures and painting.

#include "WinTestSupport.h"

#include <cstdlib>

namespace zp::test {
namespace {

using WindowTest = WinTest;

// The log must show creation in this order: WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE,
// WM_MOVE. The window stays hidden without WS_VISIBLE.
TEST_F(WindowTest, CreationSendsTheCreateSequenceAndGivesAClientArea)
{
    auto w = Make(WS_OVERLAPPEDWINDOW, TRect(10, 20, 310, 220));
    ASSERT_TRUE(IsWindow(w.hwnd));
    auto seq = w.log->Only({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE});
    EXPECT_EQ(seq, (std::vector<UINT> {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
    EXPECT_FALSE(IsWindowVisible(w.hwnd));
    // The 300 x 200 window loses 8 in width, a 4 pixel border on each side, and 8 + 23 in height,
    // the borders plus the caption.
    EXPECT_EQ(GetClientRect(w.hwnd), TRect(0, 0, 292, 200 - 8 - 23));
    TPoint p(0, 0);
    ClientToScreen(w.hwnd, p);
    // The client origin is (10 + 4, 20 + 4 + 23), which is (14, 47).
    EXPECT_EQ(p, TPoint(14, 47));

    // A WM_CREATE answer of -1 refuses the window.
    auto refused
        = Make(WS_POPUP, TRect(0, 0, 10, 10), [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
              if (m == WM_CREATE)
                  return -1;
              return std::nullopt;
          });
    // When WM_CREATE answers -1, Make yields a null handle, yet the log still records one
    // WM_NCDESTROY.
    EXPECT_EQ(refused.hwnd, nullptr);
    EXPECT_EQ(refused.log->Count(WM_NCDESTROY), 1u);
}

TEST_F(WindowTest, DestroyOrderAndDestroyInsideTheOwnProcedure)
{
    std::vector<std::string> order;
    // Builds a handler for each window that records its WM_DESTROY and WM_NCDESTROY under a name,
    // so one vector shows the order across windows.
    auto logger = [&](const char* name) {
        return [&order, name](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_DESTROY)
                order.push_back(std::string(name) + ".destroy");
            if (m == WM_NCDESTROY)
                order.push_back(std::string(name) + ".ncdestroy");
            return std::nullopt;
        };
    };
    auto parent = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 100, 100), logger("parent"));
    auto child = Make(WS_CHILD | WS_VISIBLE, TRect(0, 0, 50, 50), logger("child"), 0, clWhite, parent.hwnd);
    auto owned = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 50, 50), logger("owned"), 0, clWhite, parent.hwnd);
    EXPECT_EQ(GetWindow(owned.hwnd, GW_OWNER), parent.hwnd);
    EXPECT_EQ(GetParent(child.hwnd), parent.hwnd);
    EXPECT_TRUE(DestroyWindow(parent.hwnd));
    // The owned window is torn down completely first. The parent then gets WM_DESTROY before its
    // child, and the child's WM_NCDESTROY comes before the parent's.
    EXPECT_EQ(order,
        (std::vector<std::string> {"owned.destroy", "owned.ncdestroy", "parent.destroy", "child.destroy",
            "child.ncdestroy", "parent.ncdestroy"}));
    EXPECT_FALSE(IsWindow(parent.hwnd));
    EXPECT_FALSE(IsWindow(child.hwnd));
    // Destroying a handle that is already gone returns false.
    EXPECT_FALSE(DestroyWindow(parent.hwnd));

    // A window that destroys itself while handling a click, then keeps using its handle.
    bool after = false;
    auto self = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 100, 100),
        [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // The handler destroys its own window in the middle of a click and then keeps using
            // the dead handle. A second destroy, reading the text, sending and invalidating must
            // all simply do nothing.
            if (m == WM_LBUTTONDOWN) {
                SetCapture(h);
                PostMessage(h, WM_USER);
                DestroyWindow(h);
                DestroyWindow(h);
                after = !IsWindow(h) && GetWindowText(h).empty() && SendMessage(h, WM_USER) == 0;
                InvalidateRect(h, nullptr, true);
                return 0;
            }
            return std::nullopt;
        });
    screen.Click({50, 50});
    EXPECT_TRUE(after);
    // Destroying twice still gives only one WM_DESTROY, and the WM_USER posted just before the
    // destroy is never delivered.
    EXPECT_EQ(self.log->Count(WM_DESTROY), 1u);
    EXPECT_EQ(self.log->Count(WM_USER), 0u);
    // The capture taken in the handler is released by the destroy, and with every window gone
    // nothing is active.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(WindowTest, WmCloseFromTheCloseCommandDestroysByDefault)
{
    bool allow = false;
    auto w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(0, 0, 200, 200),
        [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // Returning 0 from WM_CLOSE vetoes the close; nullopt lets the default procedure
            // destroy the window.
            if (m == WM_CLOSE && !allow)
                return 0;
            return std::nullopt;
        });
    SendMessage(w.hwnd, WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_TRUE(IsWindow(w.hwnd));
    allow = true;
    SendMessage(w.hwnd, WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_FALSE(IsWindow(w.hwnd));
}

TEST_F(WindowTest, AReplacedProcedurePutBackLeavesTheWindowAsItWas)
{
    Handler paint = [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER + 1)
            return 42;
        if (m == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, ps);
            dc->FillRect(TRect(10, 10, 60, 40), clGreen);
            EndPaint(h, ps);
            return 0;
        }
        return std::nullopt;
    };
    auto w = Make(
        WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(50, 50, 250, 200), paint, 0, clSilver, nullptr, 0, "Title");
    const Bitmap before = screen.Capture();
    // The client origin is (50 + 4, 50 + 27), so the point 20 pixels further in lies inside the
    // green rectangle the paint handler fills.
    EXPECT_EQ(before.GetPixel(50 + 4 + 20, 50 + 27 + 20), clGreen);

    int seen = 0;
    WNDPROC original = GetWindowProc(w.hwnd);
    WNDPROC previous = SetWindowProc(w.hwnd, [&, original](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        ++seen;
        if (m == WM_USER + 2)
            return 7;
        return CallWindowProc(original, h, m, wp, lp);
    });
    EXPECT_EQ(SendMessage(w.hwnd, WM_USER + 1), 42);
    EXPECT_EQ(SendMessage(w.hwnd, WM_USER + 2), 7);
    RedrawWindow(w.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    // A full redraw through the wrapper must give the same screen, which shows that forwarding
    // keeps painting intact.
    EXPECT_EQ(screen.Capture(), before);
    EXPECT_GT(seen, 2);

    SetWindowProc(w.hwnd, previous);
    const int seenBefore = seen;
    EXPECT_EQ(SendMessage(w.hwnd, WM_USER + 1), 42);
    // With the wrapper removed, WM_USER + 2 reaches default handling and gives 0. An unchanged
    // seen shows the wrapper is out of the chain.
    EXPECT_EQ(SendMessage(w.hwnd, WM_USER + 2), 0);
    RedrawWindow(w.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    EXPECT_EQ(screen.Capture(), before);
    EXPECT_EQ(seen, seenBefore);
}

TEST_F(WindowTest, PaintingErasesWithTheClassColourAndClipsChildren)
{
    auto parent = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 200, 200), {}, 0, clYellow);
    auto child = Make(WS_CHILD | WS_VISIBLE, TRect(50, 50, 100, 100), {}, 0, clBlue, parent.hwnd);
    Bitmap shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel(10, 10), clYellow);
    EXPECT_EQ(shot.GetPixel(60, 60), clBlue);
    // The parent repaints alone; its drawing cannot cover the child.
    parent.log->Clear();
    child.log->Clear();
    // Drawing red through the parent's DC is clipped by the child, so (60, 60) stays blue.
    // dc.reset() releases the DC before compositing.
    auto dc = GetDC(parent.hwnd);
    dc->FillRect(TRect(0, 0, 200, 200), clRed);
    dc.reset();
    EXPECT_EQ(screen.Composite().GetPixel(60, 60), clBlue);
    // Invalidating the parent sends WM_PAINT to the parent alone; its class colour erases the red
    // and the child is not repainted.
    InvalidateRect(parent.hwnd, nullptr, true);
    shot = screen.Capture();
    EXPECT_EQ(parent.log->Count(WM_PAINT), 1u);
    EXPECT_EQ(child.log->Count(WM_PAINT), 0u);
    EXPECT_EQ(shot.GetPixel(10, 10), clYellow);
    // Moving the child uncovers the parent and repaints both.
    MoveWindow(child.hwnd, 120, 120, 50, 50);
    shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel(60, 60), clYellow);
    EXPECT_EQ(shot.GetPixel(130, 130), clBlue);
    // WM_SETREDRAW off holds paints back.
    SendMessage(parent.hwnd, WM_SETREDRAW, 0);
    InvalidateRect(parent.hwnd, nullptr, true);
    parent.log->Clear();
    ProcessMessages();
    EXPECT_EQ(parent.log->Count(WM_PAINT), 0u);
    SendMessage(parent.hwnd, WM_SETREDRAW, 1);
    ProcessMessages();
    EXPECT_EQ(parent.log->Count(WM_PAINT), 1u);
}

// What other windows hide is left unpainted until it comes into view: a window wholly under
// another gets no WM_PAINT, and the hidden part of one half covered is painted once uncovered.
TEST_F(WindowTest, HiddenPartsArePaintedWhenUncovered)
{
    TColor colour = clRed;
    // colour is captured by reference, so each assignment below changes what the next paint draws.
    auto painter = [&colour](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, ps);
        dc->FillRect(TRect(0, 0, 200, 200), colour);
        EndPaint(h, ps);
        return 0;
    };
    auto back = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 200, 200), painter);
    auto front = Make(WS_POPUP | WS_VISIBLE, TRect(100, 0, 300, 200), {}, 0, clBlue);
    EXPECT_EQ(Pixel({50, 50}), clRed);
    EXPECT_EQ(Pixel({150, 50}), clBlue);

    // The 250 x 250 lid covers back completely, so invalidating back produces no paint until the
    // lid is destroyed.
    auto lid = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 250, 250), {}, 0, clGray);
    colour = clLime;
    back.log->Clear();
    InvalidateRect(back.hwnd, nullptr, true);
    ProcessMessages();
    EXPECT_EQ(back.log->Count(WM_PAINT), 0u) << "wholly hidden";
    DestroyWindow(lid.hwnd);
    EXPECT_EQ(Pixel({50, 50}), clLime);
    EXPECT_EQ(back.log->Count(WM_PAINT), 1u);

    colour = clYellow;
    InvalidateRect(back.hwnd, nullptr, true);
    EXPECT_EQ(Pixel({50, 50}), clYellow);
    // Moving front away uncovers x 100..200 of back, which must then be painted with the current
    // yellow.
    MoveWindow(front.hwnd, 400, 0, 200, 200);
    EXPECT_EQ(Pixel({150, 50}), clYellow) << "the part the front window hid";
    // A window of this program that is layered lets what lies under it show: nothing is hidden.
    SetWindowLong(front.hwnd, GWL_EXSTYLE, WS_EX_LAYERED);
    SetLayeredWindowAttributes(front.hwnd, clNone, 128, LWA_ALPHA);
    MoveWindow(front.hwnd, 100, 0, 200, 200);
    colour = clAqua;
    back.log->Clear();
    InvalidateRect(back.hwnd, nullptr, true);
    ProcessMessages();
    EXPECT_EQ(back.log->Count(WM_PAINT), 1u);
    // Aqua under the half-transparent blue, not the yellow of before.
    EXPECT_LT(GetRValue(Pixel({150, 50})), 0x10);
}

// Guards against a parent's frame left unpainted where a child reaches past the client area: the
// child shows only inside the client area, so it must not clip the frame.
TEST_F(WindowTest, AChildReachingIntoTheFrameLeavesTheFrameToItsParent)
{
    // The child starts 50 pixels left of the client area's right edge and is 100 wide, so half of
    // it reaches into the frame and beyond.
    auto parent = Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, TRect(0, 0, 200, 200), {}, 0, clYellow);
    TPoint origin {0, 0};
    ClientToScreen(parent.hwnd, origin);
    const TRect client = GetClientRect(parent.hwnd);
    auto child = Make(
        WS_CHILD | WS_VISIBLE, TRect::FromSize(client.right - 50, 50, 100, 50), {}, 0, clBlue, parent.hwnd);
    ProcessMessages();
    // inFrame is x 199, the window's last column, which lies in the right frame at the child's
    // height; inChild lies 10 pixels inside the client area.
    const TPoint inFrame {199, origin.y + 60}, inChild {origin.x + client.right - 10, origin.y + 60};
    // The window DC covers the frame as well. Red must show in the frame where the child overlaps
    // it, while the child stays blue inside the client area.
    auto dc = GetWindowDC(parent.hwnd);
    dc->FillRect(TRect(0, 0, 200, 200), clRed);
    dc.reset();
    const Bitmap shot = screen.Composite();
    EXPECT_EQ(shot.GetPixel(inFrame.x, inFrame.y), clRed);
    EXPECT_EQ(shot.GetPixel(inChild.x, inChild.y), clBlue);
    (void)child;
}

// The sunken edge of a window with scroll bars goes round the bars as well: painted over
// anything, the frame's outer right and bottom lines are the edge's, not what was there.
TEST_F(WindowTest, TheClientEdgeRingsTheScrollBars)
{
    auto w = Make(WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, TRect(0, 0, 200, 150), {},
        WS_EX_CLIENTEDGE, clWindow);
    ProcessMessages();
    auto dc = GetWindowDC(w.hwnd);
    // Everything is painted red, then WM_NCPAINT redraws the non-client part, so any frame pixel
    // still red was never repainted.
    dc->FillRect(TRect(0, 0, 200, 150), clRed);
    dc.reset();
    SendMessage(w.hwnd, WM_NCPAINT, 0, 0);
    const Bitmap shot = screen.Capture();
    for (const TPoint p : {TPoint {199, 75}, TPoint {100, 149}, TPoint {199, 149}, TPoint {0, 75}})
        EXPECT_EQ(shot.GetPixel(p.x, p.y), ColorToRGB(clBtnShadow)) << p.x << "," << p.y;
    EXPECT_EQ(shot.GetPixel(198, 75), ColorToRGB(cl3DDkShadow));
}

TEST_F(WindowTest, ZOrderKeepsTheTopMostBandAndOwnedWindowsAboveOwners)
{
    auto a = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 10, 10));
    auto topmost = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 10, 10), {}, WS_EX_TOPMOST);
    auto b = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 10, 10));
    auto owned = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 10, 10), {}, 0, clWhite, a.hwnd);
    // The topmost band comes first. Among normal windows the newest is on top, and owned, being
    // created last, is above a.
    EXPECT_EQ(EnumTopLevelWindows(), (std::vector<HWND> {topmost.hwnd, owned.hwnd, b.hwnd, a.hwnd}));
    SetWindowPos(a.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Raising a to HWND_TOP puts it above b, but owned stays directly above its owner.
    EXPECT_EQ(EnumTopLevelWindows(), (std::vector<HWND> {topmost.hwnd, owned.hwnd, a.hwnd, b.hwnd}));
    SetWindowPos(b.hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(EnumTopLevelWindows().front(), b.hwnd);
    EXPECT_TRUE(GetWindowLong(b.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // HWND_NOTOPMOST clears the flag and puts b at the top of the normal band.
    SetWindowPos(b.hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(EnumTopLevelWindows(), (std::vector<HWND> {topmost.hwnd, b.hwnd, owned.hwnd, a.hwnd}));
}

// Placing a top-level window after a given one puts it directly below that window; behind a window
// of the other band it joins that band; after itself it stays where it is.
TEST_F(WindowTest, ZOrderPlacesAWindowDirectlyAfterAnother)
{
    auto a = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 10, 10));
    auto b = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 10, 10));
    auto c = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 10, 10));
    auto topmost = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 10, 10), {}, WS_EX_TOPMOST);
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    ASSERT_EQ(EnumTopLevelWindows(), (std::vector<HWND> {topmost.hwnd, c.hwnd, b.hwnd, a.hwnd}));
    // a goes directly below c, which moves b to the bottom.
    SetWindowPos(a.hwnd, c.hwnd, 0, 0, 0, 0, keep);
    EXPECT_EQ(EnumTopLevelWindows(), (std::vector<HWND> {topmost.hwnd, c.hwnd, a.hwnd, b.hwnd}));
    SetWindowPos(c.hwnd, b.hwnd, 0, 0, 0, 0, keep);
    EXPECT_EQ(EnumTopLevelWindows(), (std::vector<HWND> {topmost.hwnd, a.hwnd, b.hwnd, c.hwnd}));
    // Placing b after itself leaves the order unchanged.
    SetWindowPos(b.hwnd, b.hwnd, 0, 0, 0, 0, keep);
    EXPECT_EQ(EnumTopLevelWindows(), (std::vector<HWND> {topmost.hwnd, a.hwnd, b.hwnd, c.hwnd}));
    SetWindowPos(c.hwnd, topmost.hwnd, 0, 0, 0, 0, keep);
    EXPECT_EQ(EnumTopLevelWindows(), (std::vector<HWND> {topmost.hwnd, c.hwnd, a.hwnd, b.hwnd}));
    EXPECT_TRUE(GetWindowLong(c.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SetWindowPos(c.hwnd, b.hwnd, 0, 0, 0, 0, keep);
    EXPECT_EQ(EnumTopLevelWindows(), (std::vector<HWND> {topmost.hwnd, a.hwnd, b.hwnd, c.hwnd}));
    EXPECT_FALSE(GetWindowLong(c.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(WindowTest, MonitorsMetricsAndVersionDescribeACurrentDesktop)
{
    // The fixed desktop is one 1280 x 800 monitor whose work area stops at 760.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    TRect work;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work));
    EXPECT_EQ(work, TRect(0, 0, 1280, 760));
    auto w = Make(WS_POPUP, TRect(100, 100, 200, 200));
    MONITORINFO mi;
    ASSERT_TRUE(GetMonitorInfo(MonitorFromWindow(w.hwnd, MONITOR_DEFAULTTONEAREST), mi));
    EXPECT_EQ(mi.rcMonitor, TRect(0, 0, 1280, 800));
    EXPECT_EQ(mi.rcWork, work);
    // A point off every monitor with MONITOR_DEFAULTTONULL gives null.
    EXPECT_EQ(MonitorFromPoint({5000, 5000}, MONITOR_DEFAULTTONULL), nullptr);
    // The low byte of GetVersion is the major version and the next byte the minor version.
    EXPECT_EQ(GetVersion() & 0xFF, 10u);
    EXPECT_EQ((GetVersion() >> 8) & 0xFF, 0u);
}

} // namespace
} // namespace zp::test

namespace zp::test {
namespace {

// Writes a picture of the plain frame for a person to look at (not compared).
TEST_F(WindowTest, PlainFrameScreenshot)
{
    auto a = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(40, 40, 360, 240), {}, 0, clBtnFace, nullptr, 0,
        "Inactive window");
    auto b = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(200, 120, 560, 360), {}, WS_EX_CLIENTEDGE, clWindow,
        nullptr, 0, "Active window with a long caption text");
    SetActiveWindow(b.hwnd);
    // The picture is written only when ZP_TEST_OUTPUT names a directory; nothing is compared
    // against it.
    const char* dir = std::getenv("ZP_TEST_OUTPUT");
    if (dir)
        screen.SaveScreenPng(std::string(dir) + "/plain_frame.png");
    Bitmap shot = screen.Capture();
    // Some caption text pixels differ from the caption colour.
    int textPixels = 0;
    // The scanned region lies in the caption of b, the active window at (200, 120). More than 20
    // pixels differing from clActiveCaption shows that caption text was drawn.
    for (int x = 230; x < 400; ++x)
        for (int y = 125; y < 145; ++y)
            textPixels += shot.GetPixel(x, y) != ColorToRGB(clActiveCaption);
    EXPECT_GT(textPixels, 20);
    (void)a;
}

} // namespace
} // namespace zp::test
