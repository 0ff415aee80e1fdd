// Leave tracking under a real X server: the pointer leaving for another program's window or the
// bare desktop, which the X server reports only as a LeaveNotify.

#include "X11TestSupport.h"

namespace zp::test {
namespace {

using X11LeaveTest = X11Test;

void TrackLeave(HWND h)
{
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = h;
    ASSERT_TRUE(TrackMouseEvent(&tme));
}

TEST_F(X11LeaveTest, ThePointerLeavingOurWindowsIsReported)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto w = Make(WS_POPUP | WS_VISIBLE, TRect(100, 100, 300, 200));
    Settle();
    // Another program's window over our window's right part: there the pointer is over a window
    // not ours although our window's rectangle holds the point.
    ForeignWindow other(TRect(250, 100, 450, 200), 0x3050A0);
    Settle();

    Xdotool("mousemove 150 150");
    ASSERT_TRUE(PumpUntil([&] { return w.log->Count(WM_MOUSEMOVE) > 0; }));
    TrackLeave(w.hwnd);
    Xdotool("mousemove 270 150");
    EXPECT_TRUE(PumpUntil([&] { return w.log->Count(WM_MOUSELEAVE) == 1; }));

    w.log->Clear();
    Xdotool("mousemove 160 150");
    ASSERT_TRUE(PumpUntil([&] { return w.log->Count(WM_MOUSEMOVE) > 0; }));
    TrackLeave(w.hwnd);
    Xdotool("mousemove 200 700");
    EXPECT_TRUE(PumpUntil([&] { return w.log->Count(WM_MOUSELEAVE) == 1; }));
    Settle();
    EXPECT_EQ(w.log->Count(WM_MOUSELEAVE), 1u);
}

} // namespace
} // namespace zp::test
