// The SCROLLBAR control: its messages, requests to the parent from the mouse and the keyboard,
// the parent's colour, and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/ScrollBar.h"

namespace zp::test {
namespace {

// Tests the SCROLLBAR class through a vertical bar whose parent answers each WM_VSCROLL by moving
// the thumb, as an application would. Mouse and keyboard input on the bar comes back as request
// codes in the fixture's notes. Requests() reads those codes and also checks that each came from
// the bar. The tests compare the codes and the resulting position against fixed numbers, so they
// depend on SetUp's range of 0..99 and page of 10.
class ScrollBarClassTest : public ComCtlTest {
protected:
    // The fixture's vertical bar, made fresh by each SetUp.
    HWND bar = nullptr;

    // A vertical bar 17 x 200 at (20, 10), range 0..99, page 10; the parent scrolls it as
    // applications do.
    void SetUp() override
    {
        ComCtlTest::SetUp();
        bar = Create(WC_SCROLLBAR, DWORD(SBS_VERT) | DWORD(WS_TABSTOP), TRect(20, 10, 37, 210));
        SCROLLINFO in;
        in.fMask = SIF_ALL;
        in.nMax = 99;
        in.nPage = 10;
        SetScrollInfo(bar, SB_CTL, in);
        // The parent computes the new position from the request code and the bar's current info,
        // then hands it back with SetScrollPos. SB_ENDSCROLL and any other code fall to default,
        // so the position is set to its unchanged value.
        answer = [this](UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            if (m != WM_VSCROLL)
                return std::nullopt;
            HWND c = reinterpret_cast<HWND>(l);
            SCROLLINFO si;
            si.fMask = SIF_ALL;
            GetScrollInfo(c, SB_CTL, si);
            int pos = si.nPos;
            switch (LOWORD(w)) {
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
            case SB_TOP:
                pos = si.nMin;
                break;
            case SB_BOTTOM:
                pos = si.nMax;
                break;
            case SB_THUMBTRACK:
            case SB_THUMBPOSITION:
                // Both thumb codes take the drag position from nTrackPos.
                pos = si.nTrackPos;
                break;
            default:
                break;
            }
            // The control clamps the value to nMax - nPage + 1, so SB_BOTTOM's 99 lands on 90.
            SetScrollPos(c, SB_CTL, pos);
            return 0;
        };
        // Drops the messages from creation and setup, so each test counts only its own requests.
        notes.clear();
    }
    // Returns the WM_VSCROLL codes in the order they came, each checked to carry the bar's handle.
    std::vector<int> Requests() const
    {
        std::vector<int> out;
        for (auto& n : notes)
            if (n.msg == WM_VSCROLL) {
                EXPECT_EQ(reinterpret_cast<HWND>(n.lParam), bar);
                out.push_back(LOWORD(n.wParam));
            }
        return out;
    }
    SCROLLBARINFO Info()
    {
        SCROLLBARINFO info;
        // EXPECT rather than ASSERT, so a failure still returns the structure and the test goes
        // on.
        EXPECT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, info));
        return info;
    }
};

TEST_F(ScrollBarClassTest, MessagesSetAndClampValues)
{
    HWND h = Create(WC_SCROLLBAR, SBS_HORZ, TRect(50, 10, 250, 27));
    int lo = -1, hi = -1;
    SendMessage(h, SBM_GETRANGE, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100); // a new control's range
    // Each row sends one message to the horizontal bar, then checks the result and the position.
    // SBM_SETPOS returns the previous position, so clamping 500 returns 40 and sets 100. The
    // upside-down range 30..5 returns the old 10 and leaves the position at 30. The second
    // identical SBM_ENABLE_ARROWS returns 0 because the arrows' state does not change.
    const struct {
        const char* what;
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT want;
        int wantPos;
    } cases[] = {
        {"set position", SBM_SETPOS, 40, 1, 0, 40},
        {"get position", SBM_GETPOS, 0, 0, 40, 40},
        {"past the end clamps", SBM_SETPOS, 500, 0, 40, 100},
        {"before the start clamps", SBM_SETPOS, WPARAM(-7), 0, 100, 0},
        {"smaller range moves the position in", SBM_SETRANGE, 10, 20, 0, 10},
        {"range upside down", SBM_SETRANGEREDRAW, 30, 5, 10, 30},
        {"disable an arrow", SBM_ENABLE_ARROWS, ESB_DISABLE_LTUP, 0, 1, 30},
        {"the same again changes nothing", SBM_ENABLE_ARROWS, ESB_DISABLE_LTUP, 0, 0, 30},
    };
    for (auto& c : cases) {
        EXPECT_EQ(SendMessage(h, c.msg, c.w, c.l), c.want) << c.what;
        EXPECT_EQ(GetScrollPos(h, SB_CTL), c.wantPos) << c.what;
    }
    SCROLLINFO bad;
    bad.fMask = 0;
    EXPECT_FALSE(GetScrollInfo(h, SB_CTL, bad));
    // With a null SCROLLINFO the result is the current position, 30, left as it was.
    EXPECT_EQ(SendMessage(h, SBM_SETSCROLLINFO, 1, 0), 30); // no structure: nothing changes
    SCROLLBARINFO info;
    ASSERT_TRUE(GetScrollBarInfo(h, OBJID_CLIENT, info));
    // Index 1 is the top or left arrow, the one ESB_DISABLE_LTUP turned off.
    EXPECT_EQ(info.rgstate[1], DWORD(STATE_SYSTEM_UNAVAILABLE));
    EXPECT_EQ(info.rcScrollBar, TRect(50, 10, 250, 27)); // the parent is at the screen's origin
}

TEST_F(ScrollBarClassTest, HeldArrowPageAndThumbAsTheStandardBars)
{
    screen.Press(At(bar, TPoint(8, 195))); // the down arrow, held
    // The wait covers the first delay and two repeat delays. Four SB_LINEDOWN requests are
    // expected: one each for the press, the end of the first delay and the two repeats.
    PumpFor(kScrollFirstDelay + 2 * kScrollRepeatDelay);
    // Index 5 is the bottom or right arrow, still reported as pressed while held.
    EXPECT_TRUE(Info().rgstate[5] & STATE_SYSTEM_PRESSED);
    screen.Release(At(bar, TPoint(8, 195)));
    EXPECT_EQ(
        Requests(), std::vector<int>({SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 4);

    notes.clear();
    screen.Click(At(bar, TPoint(8, 150))); // below the thumb
    EXPECT_EQ(Requests(), std::vector<int>({SB_PAGEDOWN, SB_ENDSCROLL}));
    // The page request adds nPage: 4 + 10 = 14.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 14);

    notes.clear();
    const SCROLLBARINFO info = Info();
    // Grabs the thumb at its middle, so the drag starts on the thumb and not on the track.
    const int y = (info.xyThumbTop + info.xyThumbBottom) / 2;
    screen.Drag(At(bar, TPoint(8, y)), At(bar, TPoint(8, y + 60)));
    const auto codes = Requests();
    ASSERT_GE(codes.size(), 3u);
    // Every request before the last two must be a track step.
    for (size_t i = 0; i + 2 < codes.size(); ++i)
        EXPECT_EQ(codes[i], SB_THUMBTRACK);
    EXPECT_EQ(codes[codes.size() - 2], SB_THUMBPOSITION);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    EXPECT_GT(GetScrollPos(bar, SB_CTL), 14);
    EXPECT_EQ(GetFocus(), bar); // a tab stop takes the focus when pressed
}

TEST_F(ScrollBarClassTest, KeyboardRequestsEachFollowedByTheEnd)
{
    SetFocus(bar);
    EXPECT_EQ(SendMessage(bar, WM_GETDLGCODE, 0, 0), LRESULT(DLGC_WANTARROWS));
    // Each key gives its request followed by SB_ENDSCROLL. Positions build on the previous row:
    // VK_NEXT moves 2 to 12, VK_END stops at 90 and VK_PRIOR then goes to 80.
    const struct {
        int vk;
        int code;
        int wantPos;
    } cases[] = {
        {VK_DOWN, SB_LINEDOWN, 1},
        {VK_RIGHT, SB_LINEDOWN, 2},
        {VK_NEXT, SB_PAGEDOWN, 12},
        {VK_UP, SB_LINEUP, 11},
        {VK_END, SB_BOTTOM, 90},
        {VK_PRIOR, SB_PAGEUP, 80},
        {VK_HOME, SB_TOP, 0},
    };
    for (auto& c : cases) {
        notes.clear();
        screen.KeyPress(c.vk);
        EXPECT_EQ(Requests(), std::vector<int>({c.code, SB_ENDSCROLL})) << c.vk;
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), c.wantPos) << c.vk;
    }
}

TEST_F(ScrollBarClassTest, TrackTakesTheParentsColour)
{
    const TColor pink = RGB(0xFF, 0x80, 0xC0);
    answer = [&](UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_CTLCOLORSCROLLBAR)
            return BrushResult(pink);
        return std::nullopt;
    };
    InvalidateRect(bar, nullptr, true);
    // The track below the thumb is filled with the brush returned for WM_CTLCOLORSCROLLBAR, but
    // the arrow at the top keeps the button face colour.
    EXPECT_EQ(Pixel(bar, TPoint(8, 150)), pink);
    EXPECT_EQ(Pixel(bar, TPoint(8, 5)), ColorToRGB(clBtnFace)); // the arrow
    EXPECT_GE(Count(WM_CTLCOLORSCROLLBAR), 1u);
}

TEST_F(ScrollBarClassTest, HookedProcedureSeesMessagesAndGivesThemBack)
{
    std::vector<UINT> seen;
    WNDPROC previous;
    previous = SetWindowProc(bar, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(previous, h, m, w, l);
    });
    // SetScrollPos returns the old position 0, and the hook records SBM_SETPOS, so the call went
    // through the window procedure.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 30), 0);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 30);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(SBM_SETPOS)), seen.end());
    SetWindowProc(bar, previous);
    seen.clear();
    // With the old procedure restored, the hook records nothing. The down arrow's SB_LINEDOWN
    // takes the position from 30 to 31.
    screen.Click(At(bar, TPoint(8, 195)));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 31);
}

} // namespace
} // namespace zp::test
