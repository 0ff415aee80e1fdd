// Mouse routing by hit testing, capture, activation and focus on click, double clicks.

#include "WinTestSupport.h"

namespace zp::test {
namespace {

using RoutingTest = WinTest;

// The window is 300 by 200, and the expected client rectangle shows a 4 px frame on each side and
// a 23 px caption under the top frame. The client origin on the screen is therefore (104, 127).
TEST_F(RoutingTest, HitTestCodeChoosesClientOrNonClientMessages)
{
    auto w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(100, 100, 400, 300));
    const TRect client = GetClientRectInWindow(w.hwnd);
    EXPECT_EQ(client, TRect(4, 4 + 23, 296, 196));

    w.log->Clear();
    // y 110 lies in the caption band (screen y 104 to 127), so the hit test answers HTCAPTION. The
    // non-client message carries that code and the point in screen coordinates.
    screen.MoveTo({200, 110}); // caption
    const MSG* nc = w.log->Last(WM_NCMOUSEMOVE);
    ASSERT_NE(nc, nullptr);
    EXPECT_EQ(nc->wParam, WPARAM(HTCAPTION));
    EXPECT_EQ(LParamToPoint(nc->lParam), TPoint(200, 110)); // screen coordinates

    screen.MoveTo({150, 160});
    const MSG* mm = w.log->Last(WM_MOUSEMOVE);
    ASSERT_NE(mm, nullptr);
    // Subtracting the client origin (104, 127) turns screen (150, 160) into (46, 33).
    EXPECT_EQ(LParamToPoint(mm->lParam), TPoint(150 - 104, 160 - 127)); // client coordinates

    // Shift is held before the press so the key state shows in the button messages. On release
    // MK_LBUTTON is already gone, which leaves only MK_SHIFT.
    InjectKeyDown(VK_SHIFT);
    screen.Press({150, 160});
    const MSG* down = w.log->Last(WM_LBUTTONDOWN);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->wParam, WPARAM(MK_LBUTTON | MK_SHIFT));
    screen.Release({150, 160});
    EXPECT_EQ(w.log->Last(WM_LBUTTONUP)->wParam, WPARAM(MK_SHIFT));
    screen.KeyUp(VK_SHIFT);
}

TEST_F(RoutingTest, AHandlerAnsweringTheHitTestRedirectsTheMouse)
{
    // The client area answers "caption": a press there starts moving the window.
    auto w = Make(WS_POPUP | WS_VISIBLE, TRect(100, 100, 300, 200),
        [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
            if (m == WM_NCHITTEST) {
                // The default answer is asked first so the frame and the other codes keep their
                // default hit results. Only a plain client hit is turned into a caption hit.
                LRESULT hit = DefWindowProc(h, m, wp, lp);
                return hit == HTCLIENT ? LRESULT(HTCAPTION) : hit;
            }
            return std::nullopt;
        });
    // Dragging by (20, 10) from a caption hit moves the window from (100, 100) to (120, 110), and
    // no client button message is sent.
    screen.Drag({150, 150}, {170, 160});
    EXPECT_EQ(w.log->Count(WM_LBUTTONDOWN), 0u);
    EXPECT_EQ(w.log->Last(WM_NCLBUTTONDOWN)->wParam, WPARAM(HTCAPTION));
    EXPECT_EQ(GetWindowRect(w.hwnd), TRect(120, 110, 320, 210));

    // HTTRANSPARENT passes the mouse to the window below.
    auto below = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 600, 600));
    // This window answers HTTRANSPARENT everywhere, so the click at (450, 450), which is inside
    // both windows, is handed to the window underneath.
    auto glass = Make(WS_POPUP | WS_VISIBLE, TRect(400, 400, 500, 500),
        [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_NCHITTEST)
                return HTTRANSPARENT;
            return std::nullopt;
        });
    below.log->Clear();
    screen.Click({450, 450});
    EXPECT_EQ(glass.log->Count(WM_LBUTTONDOWN), 0u);
    EXPECT_EQ(below.log->Count(WM_LBUTTONDOWN), 1u);
}

TEST_F(RoutingTest, ChildrenGetTheMouseInTheirOwnClientCoordinates)
{
    auto parent = Make(WS_POPUP | WS_VISIBLE, TRect(100, 100, 400, 400));
    auto child
        = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, TRect(50, 60, 150, 160), {}, 0, clWhite, parent.hwnd);
    auto disabled
        = Make(WS_CHILD | WS_VISIBLE | WS_DISABLED, TRect(200, 200, 250, 250), {}, 0, clWhite, parent.hwnd);
    // Screen (161, 181), minus the parent at (100, 100) and the child at (50, 60), gives (11, 21)
    // in the child's window. The 1 px border takes one more off each axis, giving (10, 20).
    screen.Click({100 + 50 + 11, 100 + 60 + 21});
    ASSERT_EQ(child.log->Count(WM_LBUTTONDOWN), 1u);
    EXPECT_EQ(
        LParamToPoint(child.log->Last(WM_LBUTTONDOWN)->lParam), TPoint(10, 20)); // inside the 1 px border
    // The point lands on the disabled child, which gets no button message; the parent receives the
    // click at its own client (220, 220). ChildWindowFromPoint still returns the disabled child,
    // while WindowFromPoint passes over it to the parent.
    screen.Click({320, 320});
    EXPECT_EQ(disabled.log->Count(WM_LBUTTONDOWN), 0u);
    EXPECT_EQ(LParamToPoint(parent.log->Last(WM_LBUTTONDOWN)->lParam), TPoint(220, 220));
    EXPECT_EQ(ChildWindowFromPoint(parent.hwnd, {220, 220}), disabled.hwnd);
    EXPECT_EQ(WindowFromPoint({320, 320}), parent.hwnd);
}

TEST_F(RoutingTest, CaptureTakesTheMouseUntilReleased)
{
    auto a = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 100, 100),
        [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // The handler captures on press and releases on release. It returns nothing, so the
            // default processing still runs for both messages.
            if (m == WM_LBUTTONDOWN)
                SetCapture(h);
            if (m == WM_LBUTTONUP)
                ReleaseCapture();
            return std::nullopt;
        });
    auto b = Make(WS_POPUP | WS_VISIBLE, TRect(200, 0, 300, 100));
    screen.Press({50, 50});
    EXPECT_EQ(GetCapture(), a.hwnd);
    b.log->Clear();
    // While a holds the capture, a move over b goes to a. Because a's client origin is (0, 0), the
    // point (250, 50) arrives unchanged even though it lies outside a.
    screen.MoveTo({250, 50});
    EXPECT_EQ(b.log->Count(WM_MOUSEMOVE), 0u);
    EXPECT_EQ(LParamToPoint(a.log->Last(WM_MOUSEMOVE)->lParam), TPoint(250, 50));
    screen.Release({250, 50});
    EXPECT_EQ(a.log->Count(WM_LBUTTONUP), 1u);
    // ReleaseCapture in the button-up handler produces exactly one WM_CAPTURECHANGED, and after it
    // b hears moves again.
    EXPECT_EQ(a.log->Count(WM_CAPTURECHANGED), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
    screen.MoveTo({260, 50});
    EXPECT_EQ(b.log->Count(WM_MOUSEMOVE), 1u);
}

TEST_F(RoutingTest, APressActivatesThroughMouseActivateAndMovesTheFocus)
{
    auto a = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(0, 0, 300, 300));
    auto b = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(400, 0, 700, 300));
    // SetActiveWindow also gives a the focus, so the later click has both activation and focus to
    // take away from a.
    SetActiveWindow(a.hwnd);
    EXPECT_EQ(GetActiveWindow(), a.hwnd);
    EXPECT_EQ(GetFocus(), a.hwnd);
    a.log->Clear();
    b.log->Clear();
    screen.Click({500, 150});
    // Only filters b's log down to these messages. The press comes last, after b has answered
    // WM_MOUSEACTIVATE and has been activated and focused.
    EXPECT_EQ(b.log->Only({WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN}),
        (std::vector<UINT> {WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN}));
    // WA_CLICKACTIVE marks activation by the mouse. a gets the matching deactivation: a zero
    // WM_NCACTIVATE, WA_INACTIVE and one WM_KILLFOCUS.
    EXPECT_EQ(LOWORD(b.log->Last(WM_ACTIVATE)->wParam), WA_CLICKACTIVE);
    EXPECT_EQ(b.log->Last(WM_NCACTIVATE)->wParam, 1u);
    EXPECT_EQ(LOWORD(a.log->Last(WM_ACTIVATE)->wParam), WA_INACTIVE);
    EXPECT_EQ(a.log->Last(WM_NCACTIVATE)->wParam, 0u);
    EXPECT_EQ(a.log->Count(WM_KILLFOCUS), 1u);
    EXPECT_EQ(GetActiveWindow(), b.hwnd);
    EXPECT_EQ(GetFocus(), b.hwnd);
    EXPECT_EQ(EnumTopLevelWindows().front(), b.hwnd);
    // The frame repaints with the active caption colour.
    const TColor active = ColorToRGB(clActiveCaption), inactive = ColorToRGB(clInactiveCaption);
    ASSERT_NE(active, inactive);
    Bitmap shot = screen.Capture();
    // y 8 lies inside both captions (y 4 to 27). x 550 is inside b and x 150 is inside a.
    EXPECT_EQ(shot.GetPixel(400 + 150, 8), active);
    EXPECT_EQ(shot.GetPixel(150, 8), inactive);
}

TEST_F(RoutingTest, NoActivateAnswersAreRespected)
{
    auto a = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 100, 100));
    // answer is captured by reference, so changing it between the two clicks changes what the
    // handler replies.
    LRESULT answer = MA_NOACTIVATE;
    auto tool = Make(WS_POPUP | WS_VISIBLE, TRect(200, 0, 300, 100),
        [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_MOUSEACTIVATE)
                return answer;
            return std::nullopt;
        });
    SetActiveWindow(a.hwnd);
    // With MA_NOACTIVATE the press is still delivered, but activation stays with a.
    screen.Click({250, 50});
    EXPECT_EQ(GetActiveWindow(), a.hwnd);
    EXPECT_EQ(tool.log->Count(WM_LBUTTONDOWN), 1u);
    answer = MA_NOACTIVATEANDEAT;
    screen.Click({250, 50});
    EXPECT_EQ(tool.log->Count(WM_LBUTTONDOWN), 1u); // eaten
    // MA_NOACTIVATEANDEAT drops only the press. The release of the same click still arrives, so
    // the up count reaches 2 while the down count stays at 1.
    EXPECT_EQ(tool.log->Count(WM_LBUTTONUP), 2u);
    EXPECT_EQ(GetActiveWindow(), a.hwnd);
}

TEST_F(RoutingTest, DoubleClicksNeedTheClassStyleTimeAndDistance)
{
    auto plain = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 100, 100));
    auto dbl = Make(WS_POPUP | WS_VISIBLE, TRect(200, 0, 300, 100), {}, 0, clWhite, nullptr, CS_DBLCLKS);
    // Without CS_DBLCLKS, the second press of a double click is just another WM_LBUTTONDOWN.
    screen.DoubleClick({50, 50});
    EXPECT_EQ(plain.log->Count(WM_LBUTTONDBLCLK), 0u);
    EXPECT_EQ(plain.log->Count(WM_LBUTTONDOWN), 2u);
    screen.DoubleClick({250, 50});
    // With the class style, the second press is sent as WM_LBUTTONDBLCLK instead of a down, so
    // each count is 1.
    EXPECT_EQ(dbl.log->Count(WM_LBUTTONDBLCLK), 1u);
    EXPECT_EQ(dbl.log->Count(WM_LBUTTONDOWN), 1u);
    // Too slow, then too far.
    screen.Click({250, 50});
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click({250, 50});
    // This press is 10 px right of the previous one: close enough in time, but too far away to
    // pair.
    screen.Click({260, 50});
    EXPECT_EQ(dbl.log->Count(WM_LBUTTONDBLCLK), 1u);
}

TEST_F(RoutingTest, KeysAndWheelGoToTheFocusWindow)
{
    auto top = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 200, 200));
    auto child = Make(WS_CHILD | WS_VISIBLE, TRect(10, 10, 50, 50), {}, 0, clWhite, top.hwnd);
    // Focusing the child also activates its top-level window.
    SetFocus(child.hwnd);
    EXPECT_EQ(GetActiveWindow(), top.hwnd);
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(child.log->Count(WM_KEYDOWN), 1u);
    EXPECT_EQ(child.log->Count(WM_KEYUP), 1u);
    // The wheel at (100, 100) is outside the child (10 to 50), yet it goes to the focus window
    // first. GET_WHEEL_DELTA_WPARAM gives back -120.
    screen.Wheel({100, 100}, -WHEEL_DELTA);
    ASSERT_EQ(child.log->Count(WM_MOUSEWHEEL), 1u);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(child.log->Last(WM_MOUSEWHEEL)->wParam), -120);
    EXPECT_EQ(top.log->Count(WM_MOUSEWHEEL), 1u); // the default procedure passes it up
}

} // namespace
} // namespace zp::test
