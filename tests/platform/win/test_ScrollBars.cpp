// The standard scroll bars: values clamped as the window system clamps them, a bar shown and
// hidden with what there is to scroll, the client area giving way to it, and one geometry.

#include "WinTestSupport.h"

#include "platform/win/ScrollBarTracking.h"

namespace zp::test {
namespace {

using ScrollBarsTest = WinTest;

TEST_F(ScrollBarsTest, ValuesAreClampedToRangeAndPage)
{
    // Each case sets all four values at once, then states the page and position the bar should
    // hold afterwards.
    struct Case {
        const char* what;
        int min, max;
        UINT page;
        int pos;
        UINT wantPage;
        int wantPos;
    };
    // The highest position is max - page + 1, so "past the end" gives 100 - 10 + 1 = 91. A page of
    // 50 over the ten values 0..9 is cut to 10, which leaves only position 0. An upside-down range
    // becomes 5..5, so position 7 is pulled to 5.
    const Case cases[] = {
        {"inside", 0, 100, 10, 50, 10, 50},
        {"past the end: the page stays on the range", 0, 100, 10, 200, 10, 91},
        {"before the start", 10, 20, 0, -5, 0, 10},
        {"page larger than the range", 0, 9, 50, 3, 10, 0},
        {"range upside down: max takes min", 5, 1, 0, 7, 0, 5},
    };
    auto w = Make(WS_POPUP | WS_VSCROLL, TRect(0, 0, 100, 100));
    for (const Case& c : cases) {
        SCROLLINFO in;
        in.fMask = SIF_ALL;
        in.nMin = c.min;
        in.nMax = c.max;
        in.nPage = c.page;
        in.nPos = c.pos;
        // SetScrollInfo returns the position after clamping; false asks for no redraw.
        EXPECT_EQ(SetScrollInfo(w.hwnd, SB_VERT, in, false), c.wantPos) << c.what;
        SCROLLINFO out;
        out.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(w.hwnd, SB_VERT, out));
        EXPECT_EQ(out.nPage, c.wantPage) << c.what;
        EXPECT_EQ(out.nPos, c.wantPos) << c.what;
    }
    // The last case left the position at 5, and SetScrollPos returns that old value.
    EXPECT_EQ(SetScrollPos(w.hwnd, SB_VERT, 3), 5); // the previous position
}

TEST_F(ScrollBarsTest, BarShowsWithSomethingToScrollAndTakesClientSpace)
{
    // The window starts without WS_VSCROLL, so its client area has the full 200 px width.
    auto w = Make(WS_POPUP, TRect(0, 0, 200, 100));
    EXPECT_EQ(GetClientRect(w.hwnd).Width(), 200);
    SCROLLINFO in;
    in.fMask = SIF_RANGE | SIF_PAGE;
    in.nMax = 99;
    in.nPage = 20;
    // Range 0..99 with a page of 20 leaves something to scroll. Setting it therefore adds
    // WS_VSCROLL, and the client area shrinks by the bar width.
    SetScrollInfo(w.hwnd, SB_VERT, in);
    EXPECT_TRUE(GetWindowLong(w.hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(GetClientRect(w.hwnd).Width(), 200 - GetSystemMetrics(SM_CXVSCROLL));

    SCROLLBARINFO info;
    ASSERT_TRUE(GetScrollBarInfo(w.hwnd, OBJID_VSCROLL, info));
    // The bar runs the full 100 px height of the window, and its arrows are as long as the bar is
    // wide. rgstate[0], the bar as a whole, reports no state flags.
    EXPECT_EQ(info.rcScrollBar.Height(), 100);
    EXPECT_EQ(info.dxyLineButton, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_GT(info.xyThumbBottom, info.xyThumbTop);
    EXPECT_EQ(info.rgstate[0], 0u);

    in.nPage = 100; // the page covers the range: nothing to scroll
    SetScrollInfo(w.hwnd, SB_VERT, in);
    // With nothing to scroll the bar is hidden: the style bit goes, the client width returns to
    // 200 and the bar reports itself invisible.
    EXPECT_FALSE(GetWindowLong(w.hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(GetClientRect(w.hwnd).Width(), 200);
    ASSERT_TRUE(GetScrollBarInfo(w.hwnd, OBJID_VSCROLL, info));
    EXPECT_EQ(info.rgstate[0], DWORD(STATE_SYSTEM_INVISIBLE));

    in.fMask |= SIF_DISABLENOSCROLL; // kept, but disabled
    // ShowScrollBar brings the bar back first. With SIF_DISABLENOSCROLL, the same
    // nothing-to-scroll info then keeps the bar shown and marks it unavailable instead of hiding
    // it.
    ShowScrollBar(w.hwnd, SB_VERT, true);
    SetScrollInfo(w.hwnd, SB_VERT, in);
    EXPECT_TRUE(GetWindowLong(w.hwnd, GWL_STYLE) & WS_VSCROLL);
    ASSERT_TRUE(GetScrollBarInfo(w.hwnd, OBJID_VSCROLL, info));
    EXPECT_EQ(info.rgstate[0], DWORD(STATE_SYSTEM_UNAVAILABLE));
}

TEST_F(ScrollBarsTest, ThumbFollowsPositionAndDragMapsBack)
{
    ScrollBarState s;
    SCROLLINFO in;
    in.fMask = SIF_ALL;
    in.nMin = 0;
    in.nMax = 999;
    in.nPage = 100;
    // Range 0..999 with a page of 100 makes the last position 999 - 100 + 1 = 900.
    s.Apply(in);
    // In a 217 px bar with 17 px arrows, the track is 217 - 2 * 17 = 183 px. At position 0 the
    // thumb starts right under the up arrow.
    const ScrollBarGeometry top = ComputeScrollBarGeometry(s, 217, 17);
    EXPECT_EQ(top.thumbTop, 17);
    EXPECT_EQ(top.thumbBottom - top.thumbTop, 18); // 183 * 100 / 1000, above the minimum
    EXPECT_EQ(top.PartAt(0), 1);
    EXPECT_EQ(top.PartAt(top.thumbTop), 3);
    // thumbBottom is already past the thumb, so that pixel belongs to the part below it.
    EXPECT_EQ(top.PartAt(top.thumbBottom), 4);
    EXPECT_EQ(top.PartAt(216), 5);
    in.fMask = SIF_POS;
    in.nPos = 900; // the last position
    s.Apply(in);
    const ScrollBarGeometry end = ComputeScrollBarGeometry(s, 217, 17);
    // At the last position the thumb's bottom meets the down arrow at 217 - 17 = 200.
    EXPECT_EQ(end.thumbBottom, 200);
    EXPECT_EQ(end.PosAt(s, end.thumbTop), 900);
    // PosAt maps a thumb top back to a position: the top position 17 gives 0, and anything beyond
    // the end is clamped to 900.
    EXPECT_EQ(end.PosAt(s, top.thumbTop), 0);
    EXPECT_EQ(end.PosAt(s, 10000), 900); // dragged past the end
}

// A window with a vertical bar (range 0..99, page 10) whose procedure scrolls as applications
// do and records the requests it gets; the bar is x 183..200, y 0..217 on the screen.
class ScrollTrackingTest : public WinTest {
protected:
    // Records one WM_VSCROLL as the handler saw it: the request code, the position carried in the
    // high word of wParam, and the tracking position read back during the same call.
    struct Request {
        int code;
        int pos;
        int trackPos; // GetScrollInfo SIF_TRACKPOS while handling it
    };
    std::vector<Request> requests;
    HWND hwnd = nullptr;
    // When set, the handler destroys its own window inside the request, so a test can see what
    // tracking does when the window vanishes mid-request.
    bool destroyOnRequest = false;

    void SetUp() override
    {
        hwnd = Make(WS_POPUP | WS_VISIBLE | WS_VSCROLL, TRect(0, 0, 200, 217),
            [this](HWND h, UINT m, WPARAM w, LPARAM) {
                // Only WM_VSCROLL is handled here; every other message returns an empty optional
                // and goes on to default processing.
                if (m != WM_VSCROLL)
                    return std::optional<LRESULT>();
                SCROLLINFO si;
                si.fMask = SIF_ALL;
                GetScrollInfo(h, SB_VERT, si);
                const int code = LOWORD(w);
                requests.push_back({code, int(HIWORD(w)), si.nTrackPos});
                int pos = si.nPos;
                // Each code moves the position the way an application would. Thumb codes take
                // nTrackPos, while SB_ENDSCROLL and other codes leave the position alone.
                // SetScrollPos then clamps the result, so stepping below 0 or past 90 stays in
                // range.
                switch (code) {
                case SB_LINEUP:
                    --pos;
                    break;
                case SB_LINEDOWN:
                    ++pos;
                    break;
                case SB_PAGEUP:
                    pos -= int(si.nPage);
                    break;
                case SB_PAGEDOWN:
                    pos += int(si.nPage);
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    pos = si.nTrackPos;
                    break;
                default:
                    break;
                }
                SetScrollPos(h, SB_VERT, pos);
                if (destroyOnRequest)
                    DestroyWindow(h);
                return std::optional<LRESULT>(0);
            }).hwnd;
        // Range 0..99 with a page of 10 makes the last position 99 - 10 + 1 = 90.
        SCROLLINFO in;
        in.fMask = SIF_ALL;
        in.nMax = 99;
        in.nPage = 10;
        SetScrollInfo(hwnd, SB_VERT, in);
    }
    std::vector<int> Codes() const
    {
        std::vector<int> out;
        for (auto& r : requests)
            out.push_back(r.code);
        return out;
    }
    SCROLLBARINFO Info()
    {
        SCROLLBARINFO info;
        EXPECT_TRUE(GetScrollBarInfo(hwnd, OBJID_VSCROLL, info));
        return info;
    }
    void Wait(uint32_t ms) { PumpFor(ms); }
};

TEST_F(ScrollTrackingTest, HeldArrowRepeatsAfterADelayWhileTheCursorIsOverIt)
{
    // (191, 210) lies in the down arrow, which fills y 200 to 217 of the bar.
    const TPoint down(191, 210);
    screen.Press(down);
    EXPECT_EQ(Codes(), std::vector<int>({SB_LINEDOWN})); // at once
    EXPECT_TRUE(Info().rgstate[5] & STATE_SYSTEM_PRESSED);
    // No repeat arrives until kScrollFirstDelay has passed in full. After that, one request
    // follows each kScrollRepeatDelay, so three more periods bring the total from 2 to 5.
    Wait(kScrollFirstDelay - 1);
    EXPECT_EQ(requests.size(), 1u);
    Wait(1);
    EXPECT_EQ(requests.size(), 2u); // the first repeat
    Wait(3 * kScrollRepeatDelay);
    EXPECT_EQ(requests.size(), 5u); // then faster

    // The tracking keeps the mouse while the cursor is off the arrow. Back over the arrow, the
    // next period adds one request.
    screen.MoveTo(TPoint(191, 100)); // off the arrow: no repeat, drawn raised
    EXPECT_FALSE(Info().rgstate[5] & STATE_SYSTEM_PRESSED);
    Wait(4 * kScrollRepeatDelay);
    EXPECT_EQ(requests.size(), 5u);
    screen.MoveTo(down);
    Wait(kScrollRepeatDelay);
    EXPECT_EQ(requests.size(), 6u);

    // The release sends SB_ENDSCROLL. Six line-down requests left the position at 6, and the
    // pressed state, the capture and the repeat timer are all gone.
    screen.Release(down);
    EXPECT_EQ(requests.back().code, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 6);
    EXPECT_EQ(Info().rgstate[5], 0u);
    EXPECT_EQ(GetCapture(), nullptr);
    Wait(10 * kScrollRepeatDelay); // the timer is gone
    EXPECT_EQ(requests.back().code, SB_ENDSCROLL);
}

TEST_F(ScrollTrackingTest, PageAreaRepeatsUntilTheThumbReachesTheCursor)
{
    // The thumb starts at the top of the track. Holding the page area keeps paging down until the
    // thumb covers y 120, then stops sending even while the button is held.
    screen.Press(TPoint(191, 120)); // below the thumb
    Wait(kScrollFirstDelay + 20 * kScrollRepeatDelay);
    screen.Release(TPoint(191, 120));
    const auto codes = Codes();
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    // Every request before the final SB_ENDSCROLL is a page down.
    for (size_t i = 0; i + 1 < codes.size(); ++i)
        EXPECT_EQ(codes[i], SB_PAGEDOWN);
    // The thumb stopped under the cursor.
    const SCROLLBARINFO info = Info();
    EXPECT_LE(info.xyThumbTop, 120);
    EXPECT_GT(info.xyThumbBottom, 120);
}

TEST_F(ScrollTrackingTest, ThumbDragTracksThenPositionsThenEnds)
{
    const SCROLLBARINFO before = Info();
    // The thumb is grabbed in its middle. The press alone sends nothing, and each move after it
    // sends one SB_THUMBTRACK.
    const int grabY = (before.xyThumbTop + before.xyThumbBottom) / 2;
    screen.Press(TPoint(191, grabY));
    EXPECT_TRUE(Info().rgstate[3] & STATE_SYSTEM_PRESSED);
    EXPECT_TRUE(requests.empty()); // a press on the thumb alone asks nothing
    for (int y = grabY + 20; y <= grabY + 80; y += 20)
        screen.MoveTo(TPoint(191, y));
    screen.MoveTo(TPoint(191, 1000)); // far past the end: the last position
    screen.Release(TPoint(191, 1000));

    const auto codes = Codes();
    ASSERT_GE(codes.size(), 3u);
    // All but the last two requests are thumb tracks. Each has a larger position than the one
    // before, and each carries in wParam the same value nTrackPos returns.
    for (size_t i = 0; i + 2 < codes.size(); ++i) {
        EXPECT_EQ(codes[i], SB_THUMBTRACK);
        EXPECT_EQ(requests[i].pos, requests[i].trackPos) << "what is sent is what GetScrollInfo reads";
        if (i > 0) {
            EXPECT_GT(requests[i].pos, requests[i - 1].pos);
        }
    }
    EXPECT_EQ(codes[codes.size() - 2], SB_THUMBPOSITION);
    // y 1000 is clamped to the last position, 90 (99 - 10 + 1). The release sends it as
    // SB_THUMBPOSITION before SB_ENDSCROLL.
    EXPECT_EQ(requests[codes.size() - 2].pos, 90);
    EXPECT_EQ(requests[codes.size() - 2].trackPos, 90);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 90);
    const SCROLLBARINFO after = Info();
    // At position 90 the thumb's bottom meets the down arrow at 217 - 17.
    EXPECT_EQ(after.xyThumbBottom, 217 - 17);
    EXPECT_EQ(after.rgstate[3], 0u);
}

TEST_F(ScrollTrackingTest, WheelScrollsByLines)
{
    // One notch down, over the client area rather than the bar, arrives as three line-down
    // requests and an end, moving the position to 3.
    screen.Wheel(TPoint(100, 100), -WHEEL_DELTA);
    EXPECT_EQ(Codes(), std::vector<int>({SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 3);
    // Two notches up ask for six lines up. SetScrollPos clamps each step that would go below 0, so
    // the position ends at 0.
    screen.Wheel(TPoint(100, 100), 2 * WHEEL_DELTA);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 0);
}

TEST_F(ScrollTrackingTest, DisabledPartsAndOutsideEventsAreSafe)
{
    // ESB_DISABLE_RTDN disables the down arrow, so a click on it sends no request.
    EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_RTDN);
    screen.Click(TPoint(191, 210)); // the disabled arrow asks nothing
    EXPECT_TRUE(requests.empty());
    EnableScrollBar(hwnd, SB_VERT, ESB_ENABLE_BOTH);

    destroyOnRequest = true; // the window goes away inside the first request
    screen.Press(TPoint(191, 210));
    EXPECT_FALSE(IsWindow(hwnd));
    // The press sends one request, and the window is destroyed inside it. Neither the repeat timer
    // nor the release sends another, and the capture is gone.
    Wait(kScrollFirstDelay + kScrollRepeatDelay);
    screen.Release(TPoint(191, 210));
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollTrackingTest, BarIsPaintedWhereItsInfoSaysItIs)
{
    // Pixels are read along x 191, the middle of the 17 px bar, at places taken from the bar's own
    // info.
    const SCROLLBARINFO info = Info();
    const TColor track = SystemColor(COLOR_SCROLLBAR);
    const int x = 191;
    EXPECT_EQ(Pixel(TPoint(x, 2 + 0)), ColorToRGB(clBtnFace)) << "up arrow face";
    EXPECT_EQ(Pixel(TPoint(x, info.xyThumbBottom + 5)), ColorToRGB(track));
    EXPECT_EQ(Pixel(TPoint(x - 3, (info.xyThumbTop + info.xyThumbBottom) / 2)), ColorToRGB(clBtnFace))
        << "thumb";
    EXPECT_EQ(Pixel(TPoint(x, info.xyThumbTop + 1)), ColorToRGB(clBtnHighlight)) << "thumb's raised edge";

    screen.Press(TPoint(x, 150)); // the held page area shows dark
    // y 190 is above the down arrow, which starts at 200, in the held page area.
    EXPECT_EQ(Pixel(TPoint(x, 190)), ColorToRGB(cl3DDkShadow));
    screen.Release(TPoint(x, 150));

    SCROLLINFO in;
    in.fMask = SIF_PAGE | SIF_DISABLENOSCROLL;
    in.nPage = 100; // nothing to scroll: disabled arrows, no thumb
    SetScrollInfo(hwnd, SB_VERT, in);
    // ProcessMessages lets the bar repaint before pixels are read. With nothing to scroll the bar
    // is unavailable and no thumb is drawn, so y 100 shows the track colour.
    ProcessMessages();
    EXPECT_EQ(Info().rgstate[0], DWORD(STATE_SYSTEM_UNAVAILABLE));
    EXPECT_EQ(Pixel(TPoint(x, 100)), ColorToRGB(track));
}

} // namespace
} // namespace zp::test
