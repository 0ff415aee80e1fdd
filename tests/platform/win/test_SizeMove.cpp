// The move/size loop driven by injected input on the plain default frame.

#include "WinTestSupport.h"

namespace zp::test {
namespace {

// The fixture builds each window with WS_OVERLAPPEDWINDOW | WS_VISIBLE at kStart, so every test
// starts from the same 400 x 300 framed window and its offsets can be written relative to the
// top-left corner.
class SizeMoveTest : public WinTest {
protected:
    // Spans 200..600 by 200..500, which is 400 wide and 300 tall; the EdgeCase grab points and the
    // drag offsets below assume exactly this size.
    const TRect kStart = TRect(200, 200, 600, 500);
    Made MakeFramed(Handler h = {}) { return Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, kStart, std::move(h)); }
};

TEST_F(SizeMoveTest, DraggingTheCaptionMovesTheWindowWithTheLoopMessagesInOrder)
{
    auto w = MakeFramed();
    // Point (320, 210) on screen, 10 pixels down inside the window; the hit test on the next line
    // confirms it lies in the caption before anything is dragged.
    const TPoint grab = kStart.TopLeft() + TPoint(120, 10);
    ASSERT_EQ(SendMessage(w.hwnd, WM_NCHITTEST, 0, PointToLParam(grab)), HTCAPTION);
    // Clearing the log here means the counts and orders below see only what the drag produced, not
    // the creation messages.
    w.log->Clear();
    // The last argument is the number of mouse steps, so the 50 x 30 offset is covered in three
    // moves before the release at the end point.
    screen.Drag(grab, grab + TPoint(50, 30), 3);
    EXPECT_EQ(GetWindowRect(w.hwnd), kStart.Translated(50, 30));
    // Only keeps these four kinds in arrival order and drops everything else, so order[1] and
    // order[2] are the first moving step and its follow-up.
    auto order = w.log->Only({WM_ENTERSIZEMOVE, WM_MOVING, WM_WINDOWPOSCHANGED, WM_EXITSIZEMOVE});
    // Five is the least that lets order[1] and order[2] be indexed while front and back remain
    // distinct from them.
    ASSERT_GE(order.size(), 5u);
    EXPECT_EQ(order.front(), UINT(WM_ENTERSIZEMOVE));
    EXPECT_EQ(order.back(), UINT(WM_EXITSIZEMOVE));
    EXPECT_EQ(w.log->Count(WM_MOVING), 4u); // three steps and the release
    // A caption drag only moves the window; a WM_SIZING here would mean the hit test was read as
    // an edge.
    EXPECT_EQ(w.log->Count(WM_SIZING), 0u);
    // The window follows every step (full-window drag), so each WM_MOVING is followed by a move.
    EXPECT_EQ(order[1], UINT(WM_MOVING));
    EXPECT_EQ(order[2], UINT(WM_WINDOWPOSCHANGED));
    // Once the loop has ended, neither mouse capture nor the size-move window may be left behind.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetSizeMoveWindow(), nullptr);
    // The loop's messages do not reach the window as mouse messages.
    EXPECT_EQ(w.log->Count(WM_MOUSEMOVE), 0u);
}

// One row per side or corner: where to grab, how far to drag, the hit-test code that point must
// give, the WMSZ_ value WM_SIZING must carry, and the window rectangle in screen coordinates after
// the drag.
struct EdgeCase {
    const char* name;
    TPoint grab; // window coordinates on the 400 x 300 window
    // Edge rows also carry a sideways component, such as the 7 on "left", so the case checks that
    // a single edge ignores movement along its own direction.
    TPoint delta;
    int hit;
    UINT edge;
    TRect expected;
};

TEST_F(SizeMoveTest, DraggingEachEdgeAndCornerSizesFromThatSide)
{
    // For "left" the grab (1, 150) lands on screen at (201, 350) and -30 moves only the left edge
    // from 200 to 170. For "bottom-right", +20/+10 takes right from 600 to 620 and bottom from 500
    // to 510, while top and left stay fixed.
    const EdgeCase cases[] = {
        {"left", {1, 150}, {-30, 7}, HTLEFT, WMSZ_LEFT, {170, 200, 600, 500}},
        {"right", {398, 150}, {30, 7}, HTRIGHT, WMSZ_RIGHT, {200, 200, 630, 500}},
        {"top", {200, 1}, {5, -30}, HTTOP, WMSZ_TOP, {200, 170, 600, 500}},
        {"bottom", {200, 298}, {5, 30}, HTBOTTOM, WMSZ_BOTTOM, {200, 200, 600, 530}},
        {"top-left", {1, 1}, {-20, -10}, HTTOPLEFT, WMSZ_TOPLEFT, {180, 190, 600, 500}},
        {"top-right", {398, 1}, {20, -10}, HTTOPRIGHT, WMSZ_TOPRIGHT, {200, 190, 620, 500}},
        {"bottom-left", {1, 298}, {-20, 10}, HTBOTTOMLEFT, WMSZ_BOTTOMLEFT, {180, 200, 600, 510}},
        {"bottom-right", {398, 298}, {20, 10}, HTBOTTOMRIGHT, WMSZ_BOTTOMRIGHT, {200, 200, 620, 510}},
    };
    for (const auto& c : cases) {
        // Names the case in any failure message, because all eight share one test body.
        SCOPED_TRACE(c.name);
        auto w = MakeFramed();
        const TPoint grab = kStart.TopLeft() + c.grab;
        EXPECT_EQ(SendMessage(w.hwnd, WM_NCHITTEST, 0, PointToLParam(grab)), c.hit);
        w.log->Clear();
        screen.Drag(grab, grab + c.delta, 2);
        EXPECT_EQ(GetWindowRect(w.hwnd), c.expected);
        // The last WM_SIZING carries the dragged edge in wParam; the ASSERT stops the case before
        // a null pointer is dereferenced.
        const MSG* sizing = w.log->Last(WM_SIZING);
        ASSERT_NE(sizing, nullptr);
        EXPECT_EQ(sizing->wParam, c.edge);
        auto order = w.log->Only({WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE});
        EXPECT_EQ(order.front(), UINT(WM_ENTERSIZEMOVE));
        EXPECT_EQ(order.back(), UINT(WM_EXITSIZEMOVE));
        // The client area follows the new size through WM_NCCALCSIZE.
        EXPECT_EQ(GetClientRect(w.hwnd).Width(), c.expected.Width() - 8);
        DestroyWindow(w.hwnd);
    }
}

// The handler answers WM_GETMINMAXINFO with a minimum of 300 x 200 and a maximum of 450 x 350, and
// these bounds drive every expected rectangle below.
TEST_F(SizeMoveTest, TrackSizesFromGetMinMaxInfoLimitSizingAndKeepTheOppositeEdge)
{
    auto w = MakeFramed([](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_GETMINMAXINFO) {
            auto* mmi = reinterpret_cast<MINMAXINFO*>(l);
            mmi->ptMinTrackSize = {300, 200};
            mmi->ptMaxTrackSize = {450, 350};
            return 0;
        }
        return std::nullopt;
    });
    // The right edge is dragged from x 598 to 398, which proposes a width of 200. The minimum of
    // 300 raises that, so right stops at 500.
    screen.Drag(kStart.TopLeft() + TPoint(398, 150), kStart.TopLeft() + TPoint(198, 150));
    EXPECT_EQ(GetWindowRect(w.hwnd), TRect(200, 200, 500, 500)); // right edge stops at the minimum

    TRect r = GetWindowRect(w.hwnd);
    // The left edge is dragged 200 to the right, proposing a width of 100. Clamping to 300 keeps
    // the right edge at 500, which leaves left at 200.
    screen.Drag(r.TopLeft() + TPoint(1, 150), r.TopLeft() + TPoint(201, 150));
    EXPECT_EQ(GetWindowRect(w.hwnd), TRect(200, 200, 500, 500)); // left edge: the right one stays

    r = GetWindowRect(w.hwnd);
    // The bottom-right corner is dragged far past the maximum; 450 x 350 from (200, 200) gives
    // right 650 and bottom 550.
    screen.Drag(r.BottomRight() - TPoint(2, 2), r.BottomRight() + TPoint(300, 300));
    EXPECT_EQ(GetWindowRect(w.hwnd), TRect(200, 200, 650, 550)); // the maximum

    // A plain SetWindowPos is held to the same limits by the default procedure.
    SetWindowPos(w.hwnd, nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER);
    // The requested 50 x 50 is raised to the 300 x 200 minimum, with no drag involved.
    EXPECT_EQ(GetWindowRect(w.hwnd).Size(), TSize(300, 200));
}

// The handler edits the proposed rectangle in place and returns nullopt, so default processing
// continues with the changed rectangle.
TEST_F(SizeMoveTest, TheSizingHandlerMayChangeTheProposedRectangle)
{
    auto w = MakeFramed([](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_SIZING) {
            auto* r = reinterpret_cast<TRect*>(l);
            // Integer division rounds the width down to a multiple of 50, for example 437 / 50 =
            // 8, and 8 * 50 = 400.
            r->right = r->left + (r->Width() / 50) * 50; // snap the width to 50 pixels
        }
        if (m == WM_MOVING) {
            auto* r = reinterpret_cast<TRect*>(l);
            *r = TRect::FromSize(r->left, 0, r->Width(), r->Height()); // stick to the top edge
        }
        return std::nullopt;
    });
    screen.Drag(kStart.TopLeft() + TPoint(398, 150), kStart.TopLeft() + TPoint(398 + 37, 150));
    EXPECT_EQ(GetWindowRect(w.hwnd), TRect(200, 200, 600, 500)); // 437 snaps back to 400
    // A drag of +60 proposes a width of 460, which snaps to 450, so right becomes 650.
    screen.Drag(kStart.TopLeft() + TPoint(398, 150), kStart.TopLeft() + TPoint(398 + 60, 150));
    EXPECT_EQ(GetWindowRect(w.hwnd), TRect(200, 200, 650, 500));
    // A caption drag of +20/+40 moves left to 220, but the WM_MOVING handler forces top to 0. The
    // width of 450 from the previous step and the height of 300 give 220, 0, 670, 300.
    screen.Drag(kStart.TopLeft() + TPoint(120, 10), kStart.TopLeft() + TPoint(140, 50));
    EXPECT_EQ(GetWindowRect(w.hwnd), TRect(220, 0, 670, 300));
}

TEST_F(SizeMoveTest, EscapeRestoresTheStartRectangleAndEndsTheLoop)
{
    auto w = MakeFramed();
    const TPoint grab = kStart.TopLeft() + TPoint(120, 10);
    // Press and MoveTo are used instead of Drag so the loop is still running when Escape arrives.
    screen.Press(grab);
    screen.MoveTo(grab + TPoint(80, 80));
    EXPECT_EQ(GetWindowRect(w.hwnd), kStart.Translated(80, 80));
    // While the button is held, this window is the one in the size-move loop.
    EXPECT_EQ(GetSizeMoveWindow(), w.hwnd);
    screen.KeyPress(VK_ESCAPE);
    EXPECT_EQ(GetWindowRect(w.hwnd), kStart);
    EXPECT_EQ(GetSizeMoveWindow(), nullptr);
    // Escape ends the loop by itself and sends exactly one WM_EXITSIZEMOVE.
    EXPECT_EQ(w.log->Count(WM_EXITSIZEMOVE), 1u);
    // The release comes after the loop has ended, so it must not move the window again.
    screen.Release(grab + TPoint(80, 80));
    EXPECT_EQ(GetWindowRect(w.hwnd), kStart);
}

TEST_F(SizeMoveTest, LosingCaptureEndsTheLoopWhereItIs)
{
    auto w = MakeFramed();
    // A 10 x 10 popup that exists only to take the capture away.
    auto other = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 10, 10));
    const TPoint grab = kStart.TopLeft() + TPoint(120, 10);
    screen.Press(grab);
    screen.MoveTo(grab + TPoint(10, 0));
    // Taking the capture ends the loop; the window stays at the last step's offset of (10, 0)
    // rather than going back to kStart.
    SetCapture(other.hwnd);
    EXPECT_EQ(GetSizeMoveWindow(), nullptr);
    EXPECT_EQ(w.log->Count(WM_EXITSIZEMOVE), 1u);
    EXPECT_EQ(GetWindowRect(w.hwnd), kStart.Translated(10, 0));
}

TEST_F(SizeMoveTest, WithoutFullWindowDragTheWindowMovesOnRelease)
{
    // A uiParam of 0 turns full-window dragging off. full starts at 1, so the read-back proves the
    // setting really changed.
    SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, 0, nullptr);
    BOOL full = 1;
    SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &full);
    EXPECT_EQ(full, 0);
    auto w = MakeFramed();
    const TPoint grab = kStart.TopLeft() + TPoint(120, 10);
    screen.Press(grab);
    screen.MoveTo(grab + TPoint(40, 0));
    // Without full-window drag the window stays put during the move.
    EXPECT_EQ(GetWindowRect(w.hwnd), kStart);
    screen.Release(grab + TPoint(40, 0));
    EXPECT_EQ(GetWindowRect(w.hwnd), kStart.Translated(40, 0));
}

// A double-click on the caption maximizes to the 1280 x 760 work area; a second double-click
// restores kStart.
TEST_F(SizeMoveTest, CaptionButtonsAndDoubleClickDriveMaximizeRestoreAndClose)
{
    auto w = MakeFramed();
    PlainFrame f = PlainFrameOf(w.hwnd);
    const TPoint caption = kStart.TopLeft() + TPoint(120, 10);
    screen.DoubleClick(caption);
    EXPECT_TRUE(IsZoomed(w.hwnd));
    EXPECT_EQ(GetWindowRect(w.hwnd), TRect(0, 0, 1280, 760)); // the work area
    const MSG* size = w.log->Last(WM_SIZE);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->wParam, WPARAM(SIZE_MAXIMIZED));
    // Once maximized, the window sits at (0, 0), so (120, 10) is a caption point in screen
    // coordinates.
    screen.DoubleClick(TPoint(120, 10));
    EXPECT_FALSE(IsZoomed(w.hwnd));
    EXPECT_EQ(GetWindowRect(w.hwnd), kStart);

    // Press on the maximize box, slide off and release: nothing happens.
    const TPoint maxBox = kStart.TopLeft() + TPoint(f.maxButton.left + 3, f.maxButton.top + 3);
    // Press, slide off the box and release: a caption button acts only if the release is still on
    // it.
    screen.Press(maxBox);
    screen.MoveTo(maxBox + TPoint(0, 100));
    screen.Release(maxBox + TPoint(0, 100));
    EXPECT_FALSE(IsZoomed(w.hwnd));
    screen.Click(maxBox);
    EXPECT_TRUE(IsZoomed(w.hwnd));

    f = PlainFrameOf(w.hwnd);
    const TPoint closeBox = TPoint(f.closeButton.left + 3, f.closeButton.top + 3);
    EXPECT_EQ(SendMessage(w.hwnd, WM_NCHITTEST, 0, PointToLParam(closeBox)), HTCLOSE);
    screen.Click(closeBox);
    // A click on the close box ends with the window destroyed through the default close handling.
    EXPECT_FALSE(IsWindow(w.hwnd));
}

TEST_F(SizeMoveTest, MinimizeAndRestoreKeepTheNormalRectangle)
{
    auto w = MakeFramed();
    ShowWindow(w.hwnd, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(w.hwnd));
    EXPECT_EQ(w.log->Last(WM_SIZE)->wParam, WPARAM(SIZE_MINIMIZED));
    EXPECT_NE(GetActiveWindow(), w.hwnd);
    ShowWindow(w.hwnd, SW_RESTORE);
    EXPECT_FALSE(IsIconic(w.hwnd));
    EXPECT_EQ(GetWindowRect(w.hwnd), kStart);
    EXPECT_EQ(GetActiveWindow(), w.hwnd);
}

} // namespace
} // namespace zp::test
