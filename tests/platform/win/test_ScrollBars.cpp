// The standard scroll bars: values clamped as the window system clamps them, a bar shown and
// hidden with what there is to scroll, the client area giving way to it, and one geometry.

#include "WinTestSupport.h"

namespace zp::test {
namespace {

using ScrollBarsTest = WinTest;

TEST_F(ScrollBarsTest, ValuesAreClampedToRangeAndPage)
{
    struct Case {
        const char* what;
        int min, max;
        UINT page;
        int pos;
        UINT wantPage;
        int wantPos;
    };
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
        EXPECT_EQ(SetScrollInfo(w.hwnd, SB_VERT, in, false), c.wantPos) << c.what;
        SCROLLINFO out;
        out.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(w.hwnd, SB_VERT, out));
        EXPECT_EQ(out.nPage, c.wantPage) << c.what;
        EXPECT_EQ(out.nPos, c.wantPos) << c.what;
    }
    EXPECT_EQ(SetScrollPos(w.hwnd, SB_VERT, 3), 5); // the previous position
}

TEST_F(ScrollBarsTest, BarShowsWithSomethingToScrollAndTakesClientSpace)
{
    auto w = Make(WS_POPUP, TRect(0, 0, 200, 100));
    EXPECT_EQ(GetClientRect(w.hwnd).Width(), 200);
    SCROLLINFO in;
    in.fMask = SIF_RANGE | SIF_PAGE;
    in.nMax = 99;
    in.nPage = 20;
    SetScrollInfo(w.hwnd, SB_VERT, in);
    EXPECT_TRUE(GetWindowLong(w.hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(GetClientRect(w.hwnd).Width(), 200 - GetSystemMetrics(SM_CXVSCROLL));

    SCROLLBARINFO info;
    ASSERT_TRUE(GetScrollBarInfo(w.hwnd, OBJID_VSCROLL, info));
    EXPECT_EQ(info.rcScrollBar.Height(), 100);
    EXPECT_EQ(info.dxyLineButton, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_GT(info.xyThumbBottom, info.xyThumbTop);
    EXPECT_EQ(info.rgstate[0], 0u);

    in.nPage = 100; // the page covers the range: nothing to scroll
    SetScrollInfo(w.hwnd, SB_VERT, in);
    EXPECT_FALSE(GetWindowLong(w.hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(GetClientRect(w.hwnd).Width(), 200);
    ASSERT_TRUE(GetScrollBarInfo(w.hwnd, OBJID_VSCROLL, info));
    EXPECT_EQ(info.rgstate[0], DWORD(STATE_SYSTEM_INVISIBLE));

    in.fMask |= SIF_DISABLENOSCROLL; // kept, but disabled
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
    s.Apply(in);
    const ScrollBarGeometry top = ComputeScrollBarGeometry(s, 217, 17);
    EXPECT_EQ(top.thumbTop, 17);
    EXPECT_EQ(top.thumbBottom - top.thumbTop, 18); // 183 * 100 / 1000, above the minimum
    EXPECT_EQ(top.PartAt(0), 1);
    EXPECT_EQ(top.PartAt(top.thumbTop), 3);
    EXPECT_EQ(top.PartAt(top.thumbBottom), 4);
    EXPECT_EQ(top.PartAt(216), 5);
    in.fMask = SIF_POS;
    in.nPos = 900; // the last position
    s.Apply(in);
    const ScrollBarGeometry end = ComputeScrollBarGeometry(s, 217, 17);
    EXPECT_EQ(end.thumbBottom, 200);
    EXPECT_EQ(end.PosAt(s, end.thumbTop), 900);
    EXPECT_EQ(end.PosAt(s, top.thumbTop), 0);
    EXPECT_EQ(end.PosAt(s, 10000), 900); // dragged past the end
}

} // namespace
} // namespace zp::test
