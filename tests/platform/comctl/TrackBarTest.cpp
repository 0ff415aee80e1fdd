// The track bar class: its messages and geometry, thumb drag and paging by the mouse, the
// keyboard and the wheel, the requests to the parent, the plain look and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/TrackBar.h"

#include <algorithm>

namespace zp::test {
namespace {

class TrackBarTest : public ComCtlTest {
protected:
    // Forwards to SendMessage with the unused parameters defaulted to 0, so the getters below can
    // be sent with just a message.
    LRESULT Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, msg, w, l); }
    // TBM_GETPOS answers in an LRESULT, so the value is narrowed to int here.
    int Pos(HWND h) { return int(Send(h, TBM_GETPOS)); }
    // TBM_GETTHUMBRECT writes the thumb's rectangle, in client coordinates, through the pointer
    // passed as lParam.
    TRect Thumb(HWND h)
    {
        TRect r;
        Send(h, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // Filled the same way as Thumb through lParam; the geometry test relies on the along axis
    // always being reported as x, even for a vertical bar.
    TRect Channel(HWND h)
    {
        TRect r;
        Send(h, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // The requests received (code, position), WM_HSCROLL or WM_VSCROLL, each checked to name bar.
    std::vector<std::pair<int, int>> Requests(HWND bar, UINT msg = WM_HSCROLL) const
    {
        // Only messages of the kind asked for are kept, in the order they were recorded in notes.
        std::vector<std::pair<int, int>> out;
        for (auto& n : notes)
            if (n.msg == msg) {
                // A track bar's scroll request carries its own handle in lParam, which tells it
                // apart from a scroll bar's.
                EXPECT_EQ(reinterpret_cast<HWND>(n.lParam), bar);
                // The low word is the request code and the high word the position, sign-extended
                // through int16_t so that a position in a range such as -10..10 comes back
                // negative.
                out.emplace_back(LOWORD(n.wParam), int16_t(HIWORD(n.wParam)));
            }
        return out;
    }
    // Integer halves round towards the top-left: a rectangle from left 0 with width 11 gives x 5.
    static TPoint Centre(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
};

// The cases run in order on one bar and build on each other, so inserting or reordering a row
// changes what the later rows must expect.
TEST_F(TrackBarTest, MessagesAnswerAsTheSystemDoes)
{
    // TBS_ENABLESELRANGE is needed for the selection rows of the table.
    HWND bar = Create(WC_TRACKBAR, TBS_ENABLESELRANGE, TRect(10, 10, 210, 50));
    struct Case {
        const char* what;
        UINT set;
        WPARAM w;
        LPARAM l;
        UINT get;
        LRESULT expected;
    };
    // After the low clamp the position is 0. The range -10..10 keeps it, the max 5 keeps it, and
    // the min 2 then pulls it up to 2, which is also where the selection start of -50 is clamped.
    const Case cases[] = {
        {"a new bar's range", 0, 0, 0, TBM_GETRANGEMAX, 100},
        {"position", TBM_SETPOS, 1, 40, TBM_GETPOS, 40},
        {"clamped above", TBM_SETPOS, 1, 400, TBM_GETPOS, 100},
        {"clamped below", TBM_SETPOS, 1, -4, TBM_GETPOS, 0},
        {"16-bit range with a negative low", TBM_SETRANGE, 1, MAKELPARAM(-10, 10), TBM_GETRANGEMIN, -10},
        {"range max", 0, 0, 0, TBM_GETRANGEMAX, 10},
        {"max below the position clamps it", TBM_SETRANGEMAX, 1, 5, TBM_GETRANGEMAX, 5},
        {"min above it too", TBM_SETRANGEMIN, 1, 2, TBM_GETPOS, 2},
        {"line size answers the previous", TBM_SETLINESIZE, 0, 3, TBM_GETLINESIZE, 3},
        {"page size", TBM_SETPAGESIZE, 0, 7, TBM_GETPAGESIZE, 7},
        {"selection", TBM_SETSEL, 1, MAKELPARAM(3, 4), TBM_GETSELEND, 4},
        {"selection start outside is clamped", TBM_SETSELSTART, 1, -50, TBM_GETSELSTART, 2},
        {"cleared selection", TBM_CLEARSEL, 1, 0, TBM_GETSELEND, 0},
        {"a thumb length without TBS_FIXEDLENGTH is ignored", TBM_SETTHUMBLENGTH, 30, 0, TBM_GETTHUMBLENGTH,
            20},
    };
    for (const Case& c : cases) {
        // A set of 0 marks a row that only reads back the state left by the rows before it.
        if (c.set)
            Send(bar, c.set, c.w, c.l);
        EXPECT_EQ(Send(bar, c.get), c.expected) << c.what;
    }
    // TBM_SETLINESIZE answers the previous line size, 3, set by the table.
    EXPECT_EQ(Send(bar, TBM_SETLINESIZE, 0, 1), 3);
    // Ticks: the ends, the ones set, bad indexes.
    Send(bar, TBM_SETRANGE, 1, MAKELPARAM(0, 100));
    // With no ticks set, the two ends still count.
    EXPECT_EQ(Send(bar, TBM_GETNUMTICS), 2);
    EXPECT_TRUE(Send(bar, TBM_SETTIC, 0, 70));
    EXPECT_TRUE(Send(bar, TBM_SETTIC, 0, 30));
    // A tick at 101 lies outside 0..100 and is refused.
    EXPECT_FALSE(Send(bar, TBM_SETTIC, 0, 101));
    EXPECT_EQ(Send(bar, TBM_GETNUMTICS), 4);
    // TBM_GETTIC indexes only the ticks that were set, in ascending order, even though 70 was set
    // before 30. The ends have no index, so index 2 answers -1.
    EXPECT_EQ(Send(bar, TBM_GETTIC, 0), 30);
    EXPECT_EQ(Send(bar, TBM_GETTIC, 1), 70);
    EXPECT_EQ(Send(bar, TBM_GETTIC, 2), -1);
    EXPECT_EQ(Send(bar, TBM_GETTICPOS, 5), -1);
    // The pixel positions of the ticks ascend with their values.
    EXPECT_LT(Send(bar, TBM_GETTICPOS, 0), Send(bar, TBM_GETTICPOS, 1));
    Send(bar, TBM_CLEARTICS, 1);
    EXPECT_EQ(Send(bar, TBM_GETNUMTICS), 2);
    // Automatic ticks every 25; none at all with TBS_NOTICKS.
    HWND automatic = Create(WC_TRACKBAR, TBS_AUTOTICKS, TRect(10, 60, 210, 100));
    // A frequency of 25 over 0..100 gives ticks at 25, 50 and 75, plus the two ends, for 5 in all.
    // Index 2 is 75 because the ends are not indexed.
    Send(automatic, TBM_SETTICFREQ, 25);
    EXPECT_EQ(Send(automatic, TBM_GETNUMTICS), 5);
    EXPECT_EQ(Send(automatic, TBM_GETTIC, 2), 75);
    HWND none = Create(WC_TRACKBAR, TBS_NOTICKS, TRect(10, 110, 210, 150));
    // TBS_NOTICKS leaves not even the ends counted.
    EXPECT_EQ(Send(none, TBM_GETNUMTICS), 0);
    // A thumb length is kept with TBS_FIXEDLENGTH.
    HWND fixed = Create(WC_TRACKBAR, TBS_FIXEDLENGTH, TRect(10, 160, 210, 200));
    Send(fixed, TBM_SETTHUMBLENGTH, 12);
    EXPECT_EQ(Send(fixed, TBM_GETTHUMBLENGTH), 12);
    // On a horizontal bar the fixed length is the thumb's height.
    EXPECT_EQ(Thumb(fixed).Height(), 12);
}

TEST_F(TrackBarTest, GeometryPlacesTheThumbAlongTheChannel)
{
    HWND horz = Create(WC_TRACKBAR, TBS_AUTOTICKS, TRect(10, 10, 210, 50));
    HWND vert = Create(WC_TRACKBAR, TBS_VERT | TBS_BOTH, TRect(250, 10, 290, 210));
    // Both bars use the default range 0..100, and the same checks are made along each bar's own
    // axis.
    for (HWND h : {horz, vert}) {
        const bool vertical = h == vert;
        const TRect c = Channel(h);
        // The channel is reported with the along axis as x.
        EXPECT_GT(c.Width(), c.Height());
        Send(h, TBM_SETPOS, 1, 0);
        const TRect atMin = Thumb(h);
        Send(h, TBM_SETPOS, 1, 100);
        const TRect atMax = Thumb(h);
        Send(h, TBM_SETPOS, 1, 50);
        const TRect half = Thumb(h);
        // The thumb's leading edge at the minimum and its trailing edge at the maximum are
        // measured along y on the vertical bar, but compared with the channel's left and right
        // because the channel is reported rotated.
        const int a0 = vertical ? atMin.top : atMin.left, a1 = vertical ? atMax.bottom : atMax.right;
        // The thumb travels the channel end to end; the minimum at the top of a vertical bar.
        EXPECT_EQ(a0, c.left);
        EXPECT_EQ(a1, c.right);
        const int mid = vertical ? Centre(half).y : Centre(half).x;
        // The tolerance of 1 allows for the integer rounding in both midpoints.
        EXPECT_NEAR(mid, (c.left + c.right) / 2, 1);
        // The thumb straddles the channel across.
        const TRect client = GetClientRect(h);
        EXPECT_TRUE(client.Contains(half));
        // Across the bar the vertical thumb spans x, which is compared with the channel's top and
        // bottom, again because the channel rectangle is rotated.
        if (vertical)
            EXPECT_TRUE(half.left <= c.top && half.right >= c.bottom);
        else
            EXPECT_TRUE(half.top <= c.top && half.bottom >= c.bottom);
    }
}

TEST_F(TrackBarTest, DraggingTheThumbTracksThenSendsThePositionAndTheEnd)
{
    HWND bar = Create(WC_TRACKBAR, 0, TRect(10, 10, 210, 50));
    const TRect thumb = Thumb(bar);
    const TRect c = Channel(bar);
    // Cleared so that only the drag's own requests are counted.
    notes.clear();
    screen.Press(At(bar, Centre(thumb)));
    EXPECT_EQ(GetCapture(), bar);
    EXPECT_EQ(GetFocus(), bar);
    // The thumb's centre can travel the channel's width less the thumb's width, so moving it by
    // half that distance lands at about 50.
    screen.MoveTo(At(bar, {Centre(thumb).x + (c.Width() - thumb.Width()) / 2, Centre(thumb).y}));
    EXPECT_NEAR(Pos(bar), 50, 1);
    // Dragged far out of the control the position stops at the end.
    screen.MoveTo(At(bar, {c.right + 300, 200}));
    EXPECT_EQ(Pos(bar), 100);
    screen.Release(At(bar, {c.right + 300, 200}));
    EXPECT_EQ(GetCapture(), nullptr);
    const auto r = Requests(bar);
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r.front().first, TB_THUMBTRACK);
    // Before the release, the last track request is at 100; the release then adds TB_THUMBPOSITION
    // at 100 and finally TB_ENDTRACK.
    EXPECT_EQ(r[r.size() - 3], std::make_pair(int(TB_THUMBTRACK), 100));
    EXPECT_EQ(r[r.size() - 2], std::make_pair(int(TB_THUMBPOSITION), 100));
    EXPECT_EQ(r.back().first, TB_ENDTRACK);
}

TEST_F(TrackBarTest, PressingBesideTheThumbPagesWithRepeatUntilItArrives)
{
    HWND bar = Create(WC_TRACKBAR, 0, TRect(10, 10, 210, 50));
    Send(bar, TBM_SETPAGESIZE, 0, 10);
    Send(bar, TBM_SETPOS, 1, 30);
    // Records where the thumb's centre lies at 30, then moves the thumb back to 0 to page towards
    // that point.
    const TPoint target = Centre(Thumb(bar)); // where the thumb is at 30
    Send(bar, TBM_SETPOS, 1, 0);
    const TRect thumb = Thumb(bar);
    const TRect c = Channel(bar);
    notes.clear();
    // The press pages once at once, from 0 to 10.
    screen.Press(At(bar, target));
    EXPECT_EQ(Pos(bar), 10);
    // No repeat has fired 499 ms after the press.
    screen.Clock().Advance(499);
    ProcessMessages();
    EXPECT_EQ(Pos(bar), 10);
    // The repeats move the thumb to 20 and then 30; at 30 the thumb covers the pressed point and
    // the paging stops.
    PumpFor(1000); // repeats until the thumb holds the point, then stops
    EXPECT_EQ(Pos(bar), 30);
    screen.Release(At(bar, target));
    const auto r = Requests(bar);
    // The three page requests take the bar from 0 through 10 and 20 to 30, and the release adds
    // TB_ENDTRACK.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].first, TB_PAGEDOWN);
    EXPECT_EQ(r[2].first, TB_PAGEDOWN);
    EXPECT_EQ(r[3].first, TB_ENDTRACK);
    // And back towards the minimum.
    notes.clear();
    // A click at the channel's left end lies left of the thumb at 30. With no time passing between
    // press and release it pages once, back to 20.
    screen.Click(At(bar, {c.left + 1, Centre(thumb).y}));
    EXPECT_EQ(Pos(bar), 20);
    EXPECT_EQ(Requests(bar).front().first, TB_PAGEUP);
}

TEST_F(TrackBarTest, KeysAndWheelStepAndRequest)
{
    HWND bar = Create(WC_TRACKBAR, TBS_VERT, TRect(10, 10, 50, 210));
    Send(bar, TBM_SETPOS, 1, 50);
    SetFocus(bar);
    // The bar asks the dialog manager for the arrow keys only.
    EXPECT_EQ(Send(bar, WM_GETDLGCODE), DLGC_WANTARROWS);
    struct Case {
        int vk;
        int code;
        int pos;
    };
    // The steps start at 50 and run in order. The line size is 1, and Page Down goes from 50 to
    // 70. Right acts as Down and Left as Up, whichever way the bar runs.
    const Case cases[] = {
        {VK_DOWN, TB_LINEDOWN, 51},
        {VK_RIGHT, TB_LINEDOWN, 52},
        {VK_UP, TB_LINEUP, 51},
        {VK_LEFT, TB_LINEUP, 50},
        {VK_NEXT, TB_PAGEDOWN, 70},
        {VK_PRIOR, TB_PAGEUP, 50},
        {VK_END, TB_BOTTOM, 100},
        {VK_HOME, TB_TOP, 0},
    };
    for (const Case& c : cases) {
        notes.clear();
        screen.KeyPress(c.vk);
        EXPECT_EQ(Pos(bar), c.pos) << c.vk;
        // A vertical bar sends WM_VSCROLL: the key's request followed by TB_ENDTRACK.
        const auto r = Requests(bar, WM_VSCROLL);
        ASSERT_EQ(r.size(), 2u) << c.vk;
        EXPECT_EQ(r[0].first, c.code) << c.vk;
        EXPECT_EQ(r[1].first, TB_ENDTRACK) << c.vk;
    }
    notes.clear();
    // The Home row left the position at 0. Two notches towards the user step it down by two lines,
    // to 2.
    screen.Wheel(At(bar, {20, 100}), -2 * WHEEL_DELTA);
    EXPECT_EQ(Pos(bar), 2);
    screen.Wheel(At(bar, {20, 100}), WHEEL_DELTA);
    EXPECT_EQ(Pos(bar), 1);
    const auto r = Requests(bar, WM_VSCROLL);
    // Only the first request of each wheel turn is checked: index 0 for the two-notch turn and
    // index 3 for the one-notch turn after it.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].first, TB_LINEDOWN);
    EXPECT_EQ(r[3].first, TB_LINEUP);
}

TEST_F(TrackBarTest, PlainLookShowsChannelThumbAndTicks)
{
    HWND bar = Create(WC_TRACKBAR, TBS_AUTOTICKS, TRect(10, 10, 210, 50));
    // Automatic ticks every 50 give a single set tick, at 50, between the ends.
    Send(bar, TBM_SETTICFREQ, 50);
    Send(bar, TBM_SETPOS, 1, 0);
    // Painting the parent first makes the bar's pixels current before they are read.
    UpdateWindow(parent);
    const TRect thumb = Thumb(bar);
    const TRect c = Channel(bar);
    // The raised thumb: a highlight on its top-left edge, the face inside.
    EXPECT_EQ(Pixel(bar, {thumb.left + 1, thumb.top + 1}), ColorToRGB(clBtnHighlight));
    // The inner bottom-right corner has the darkest shadow, which together with the highlight
    // makes the edge look raised.
    EXPECT_EQ(Pixel(bar, {thumb.right - 1, thumb.bottom - 1}), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(Pixel(bar, Centre(thumb)), ColorToRGB(clBtnFace));
    // The channel beyond the thumb: a sunken edge.
    const int x = c.left + c.Width() * 3 / 4;
    EXPECT_EQ(Pixel(bar, {x, c.top}), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(bar, {x, c.bottom - 1}), ColorToRGB(clBtnHighlight));
    // Tick marks below the thumb's path, at the middle position and the ends.
    const int tick = int(Send(bar, TBM_GETTICPOS, 0));
    EXPECT_EQ(Pixel(bar, {tick, thumb.bottom + 2}), ColorToRGB(clBtnText));
    // Three pixels to the right of the tick is face again, so the mark is narrow.
    EXPECT_EQ(Pixel(bar, {tick + 3, thumb.bottom + 2}), ColorToRGB(clBtnFace));
    // The end tick sits where the thumb's centre rests at the maximum: half a thumb's width in
    // from the channel's right, less one.
    EXPECT_EQ(Pixel(bar, {c.right - thumb.Width() / 2 - 1, thumb.bottom + 2}), ColorToRGB(clBtnText));
    // No mark appears above the thumb, so with no placement style the ticks are drawn on one side
    // only.
    EXPECT_NE(Pixel(bar, {tick, thumb.top - 3}), ColorToRGB(clBtnText));
}

TEST_F(TrackBarTest, AHookedProcedureSeesMessagesAndGivesThemBack)
{
    HWND bar = Create(WC_TRACKBAR, 0, TRect(10, 10, 210, 50));
    int presses = 0;
    WNDPROC previous = GetWindowProc(bar);
    // presses and previous are captured by reference. Every message other than TBM_SETPOS is
    // handed on to the saved procedure.
    SetWindowProc(bar, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_LBUTTONDOWN)
            ++presses;
        if (m == TBM_SETPOS)
            return 0; // swallowed
        return CallWindowProc(previous, h, m, w, l);
    });
    Send(bar, TBM_SETPOS, 1, 60);
    // The swallowed request never reached the bar, so the position is still 0.
    EXPECT_EQ(Pos(bar), 0);
    // The click passes through the hook, which counts the press, to the bar.
    screen.Click(At(bar, Centre(Thumb(bar))));
    EXPECT_EQ(presses, 1);
    // With the procedure restored, TBM_SETPOS takes effect again.
    SetWindowProc(bar, previous);
    Send(bar, TBM_SETPOS, 1, 60);
    EXPECT_EQ(Pos(bar), 60);
    notes.clear();
    // The press gave the bar focus, so Right reaches it and steps one line, from 60 to 61.
    screen.KeyPress(VK_RIGHT);
    EXPECT_EQ(Pos(bar), 61);
}

} // namespace
} // namespace zp::test
