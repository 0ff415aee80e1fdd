// Leave tracking: TrackMouseEvent, WM_MOUSELEAVE / WM_NCMOUSELEAVE once per request, capture.

#include "WinTestSupport.h"

namespace zp::test {
namespace {

using LeaveTrackingTest = WinTest;

BOOL Track(HWND h, DWORD flags)
{
    TRACKMOUSEEVENT tme;
    tme.dwFlags = flags;
    tme.hwndTrack = h;
    return TrackMouseEvent(&tme);
}

DWORD Query(HWND h)
{
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_QUERY;
    tme.hwndTrack = h;
    EXPECT_TRUE(TrackMouseEvent(&tme));
    return tme.dwFlags;
}

// A framed window at (100, 100)-(400, 300): caption at y 104..126, client from (104, 127).
// Another window to its right, and bare desktop below both.
TEST_F(LeaveTrackingTest, TheTrackedPartIsToldOnceWhereverThePointerGoes)
{
    constexpr TPoint kClient {200, 200}, kCaption {200, 110}, kOther {550, 200}, kDesktop {200, 700};
    struct Case {
        const char* name;
        TPoint from;
        DWORD flags;
        TPoint to;
        UINT expected; // 0: no leave
    };
    const Case cases[] = {
        {"client to another window", kClient, TME_LEAVE, kOther, WM_MOUSELEAVE},
        {"client to own caption", kClient, TME_LEAVE, kCaption, WM_MOUSELEAVE},
        {"client to the desktop", kClient, TME_LEAVE, kDesktop, WM_MOUSELEAVE},
        {"client within client", kClient, TME_LEAVE, kClient + TPoint(30, 20), 0},
        {"caption to client", kCaption, TME_LEAVE | TME_NONCLIENT, kClient, WM_NCMOUSELEAVE},
        {"caption to the desktop", kCaption, TME_LEAVE | TME_NONCLIENT, kDesktop, WM_NCMOUSELEAVE},
        {"caption to border", kCaption, TME_LEAVE | TME_NONCLIENT, {101, 200}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWindowSystem();
        auto w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(100, 100, 400, 300));
        auto other = Make(WS_POPUP | WS_VISIBLE, TRect(500, 100, 600, 300));
        screen.MoveTo(c.from);
        ASSERT_TRUE(Track(w.hwnd, c.flags));
        EXPECT_EQ(Query(w.hwnd), c.flags);
        w.log->Clear();
        screen.MoveTo(c.to);
        screen.MoveTo(c.to + TPoint(1, 1));
        const auto leaves = w.log->Only({WM_MOUSELEAVE, WM_NCMOUSELEAVE});
        if (c.expected) {
            EXPECT_EQ(leaves, std::vector<UINT> {c.expected});
            EXPECT_EQ(Query(w.hwnd), 0u); // the tracking ended with the leave
        } else {
            EXPECT_TRUE(leaves.empty());
            EXPECT_EQ(Query(w.hwnd), c.flags);
        }
        EXPECT_EQ(other.log->Count(WM_MOUSELEAVE), 0u);
    }
}

TEST_F(LeaveTrackingTest, TheWindowHoldingTheCaptureIsToldOnlyWhenItReleasesIt)
{
    auto w = Make(WS_POPUP | WS_VISIBLE, TRect(100, 100, 300, 200));
    screen.MoveTo({150, 150});
    Track(w.hwnd, TME_LEAVE);
    SetCapture(w.hwnd);
    screen.MoveTo({600, 600});
    EXPECT_EQ(w.log->Count(WM_MOUSELEAVE), 0u);
    EXPECT_EQ(Query(w.hwnd), TME_LEAVE);

    ReleaseCapture();
    ProcessMessages();
    EXPECT_EQ(w.log->Count(WM_MOUSELEAVE), 1u);

    // Released with the pointer back inside: nothing, and the tracking goes on.
    w.log->Clear();
    screen.MoveTo({150, 150});
    Track(w.hwnd, TME_LEAVE);
    SetCapture(w.hwnd);
    screen.MoveTo({600, 600});
    screen.MoveTo({160, 150});
    ReleaseCapture();
    ProcessMessages();
    EXPECT_EQ(w.log->Count(WM_MOUSELEAVE), 0u);
    EXPECT_EQ(Query(w.hwnd), TME_LEAVE);

    // The capture taken by another window counts as the pointer being there.
    auto grabber = Make(WS_POPUP | WS_VISIBLE, TRect(400, 100, 500, 200));
    SetCapture(grabber.hwnd);
    ProcessMessages();
    EXPECT_EQ(w.log->Count(WM_MOUSELEAVE), 1u);
    ReleaseCapture();
}

TEST_F(LeaveTrackingTest, RequestsOutsideThePointerCancelsQueriesAndBadCalls)
{
    auto w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(100, 100, 400, 300));
    screen.MoveTo({200, 200});

    // Asked for the part the pointer is not in: the leave comes at once.
    ASSERT_TRUE(Track(w.hwnd, TME_LEAVE | TME_NONCLIENT));
    ProcessMessages();
    EXPECT_EQ(w.log->Count(WM_NCMOUSELEAVE), 1u);
    EXPECT_EQ(Query(w.hwnd), 0u);

    // Cancelled: no leave.
    ASSERT_TRUE(Track(w.hwnd, TME_LEAVE));
    ASSERT_TRUE(Track(w.hwnd, TME_LEAVE | TME_CANCEL));
    EXPECT_EQ(Query(w.hwnd), 0u);
    screen.MoveTo({700, 700});
    EXPECT_EQ(w.log->Count(WM_MOUSELEAVE), 0u);

    // A backend saying the pointer went to a window not ours.
    screen.MoveTo({200, 200});
    Track(w.hwnd, TME_LEAVE);
    InjectMouseLeave({200, 200});
    ProcessMessages();
    EXPECT_EQ(w.log->Count(WM_MOUSELEAVE), 1u);

    TRACKMOUSEEVENT bad;
    bad.hwndTrack = w.hwnd;
    bad.dwFlags = TME_LEAVE;
    bad.cbSize = 4;
    EXPECT_FALSE(TrackMouseEvent(&bad));
    EXPECT_FALSE(TrackMouseEvent(nullptr));
    EXPECT_FALSE(Track(w.hwnd, TME_LEAVE | 0x1)); // hover tracking is not served
    HWND stale = w.hwnd;
    DestroyWindow(w.hwnd);
    EXPECT_FALSE(Track(stale, TME_LEAVE));
}

} // namespace
} // namespace zp::test
