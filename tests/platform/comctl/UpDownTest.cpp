// The up-down class: its messages, the buddy (placement, number text, arrow keys), stepping by
// the mouse with repeat, acceleration and wrap, the notices to the parent, the halves' look and
// a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/UpDown.h"

namespace zp::test {
namespace {

class UpDownTest : public ComCtlTest {
protected:
    LRESULT Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, msg, w, l); }
    int Pos(HWND h) { return int(Send(h, UDM_GETPOS32)); }
    // WM_VSCROLL / WM_HSCROLL notices as (code, position).
    std::vector<std::pair<int, int>> Scrolls(UINT msg = WM_VSCROLL) const
    {
        std::vector<std::pair<int, int>> out;
        for (auto& n : notes)
            if (n.msg == msg)
                out.emplace_back(LOWORD(n.wParam), int16_t(HIWORD(n.wParam)));
        return out;
    }
    // A vertical control 16 x 21 at (100, 10), range 0..10.
    HWND Spin(DWORD style = 0, TRect r = TRect(100, 10, 116, 31))
    {
        HWND h = Create(WC_UPDOWN, style, r);
        Send(h, UDM_SETRANGE32, 0, 10);
        return h;
    }
};

TEST_F(UpDownTest, MessagesAnswerAsTheSystemDoes)
{
    HWND spin = Create(WC_UPDOWN, 0, TRect(100, 10, 116, 31));
    EXPECT_EQ(Send(spin, UDM_GETRANGE), MAKELRESULT(0, 100)); // upper 0, lower 100
    struct Case {
        const char* what;
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT result;
        int posAfter;
    };
    const Case cases[] = {
        {"16-bit range", UDM_SETRANGE, 0, MAKELPARAM(50, -50), 0, 0},
        {"position answers the previous", UDM_SETPOS, 0, MAKELPARAM(20, 0), 0, 20},
        {"clamped to the range", UDM_SETPOS, 0, MAKELPARAM(99, 0), 20, 50},
        {"a negative position", UDM_SETPOS32, 0, -50, 50, -50},
        {"32-bit range clamps it", UDM_SETRANGE32, 1000, 100000, 0, 1000},
        {"a 32-bit position", UDM_SETPOS32, 0, 70000, 1000, 70000},
        {"a bad base is refused", UDM_SETBASE, 7, 0, 0, 70000},
        {"base 16 answers the previous", UDM_SETBASE, 16, 0, 10, 70000},
        {"no accelerations is refused", UDM_SETACCEL, 0, 0, 0, 70000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Send(spin, c.msg, c.w, c.l), c.result) << c.what;
        EXPECT_EQ(Pos(spin), c.posAfter) << c.what;
    }
    int lower = 0, upper = 0;
    Send(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    EXPECT_EQ(lower, 1000);
    EXPECT_EQ(upper, 100000);
    EXPECT_EQ(Send(spin, UDM_GETBASE), 16);
    UDACCEL accels[4];
    EXPECT_EQ(Send(spin, UDM_GETACCEL, 4, reinterpret_cast<LPARAM>(accels)), 3);
    EXPECT_EQ(accels[1].nSec, 2u);
    EXPECT_EQ(accels[1].nInc, 5u);
    const UDACCEL one[] = {{0, 3}};
    EXPECT_EQ(Send(spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(one)), 1);
    EXPECT_EQ(Send(spin, UDM_GETACCEL, 0, 0), 1);
    EXPECT_EQ(Send(spin, UDM_GETBUDDY), 0);
}

TEST_F(UpDownTest, HalvesStepWithNoticesAndTheParentMayCancel)
{
    HWND spin = Spin();
    Send(spin, UDM_SETPOS32, 0, 5);
    // The upper half steps up: UDN_DELTAPOS first, then the new position, SB_ENDSCROLL on release.
    std::vector<std::pair<int, int>> asked; // (iPos, iDelta)
    bool cancel = false;
    answer = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_NOTIFY)
            return std::nullopt;
        auto* nm = reinterpret_cast<NMUPDOWN*>(l);
        EXPECT_EQ(nm->hdr.code, UDN_DELTAPOS);
        EXPECT_EQ(GetClassName(nm->hdr.hwndFrom), WC_UPDOWN);
        asked.emplace_back(nm->iPos, nm->iDelta);
        return cancel ? 1 : 0;
    };
    notes.clear();
    screen.Click(At(spin, {8, 2}));
    EXPECT_EQ(Pos(spin), 6);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(5, 1));
    EXPECT_EQ(Scrolls(), (std::vector<std::pair<int, int>> {{SB_THUMBPOSITION, 6}, {SB_ENDSCROLL, 6}}));
    EXPECT_EQ(GetCapture(), nullptr);
    // The lower half steps down; the 21st row's middle (row 10) is neither half.
    screen.Click(At(spin, {8, 20}));
    EXPECT_EQ(Pos(spin), 5);
    screen.Click(At(spin, {8, 10}));
    EXPECT_EQ(Pos(spin), 5);
    // A cancelled step leaves the position.
    cancel = true;
    screen.Click(At(spin, {8, 2}));
    EXPECT_EQ(Pos(spin), 5);
    // A horizontal control: the left half steps down, notices by WM_HSCROLL.
    cancel = false;
    HWND horz = Spin(UDS_HORZ, TRect(150, 10, 181, 26));
    notes.clear();
    screen.Click(At(horz, {28, 8}));
    screen.Click(At(horz, {28, 8}));
    screen.Click(At(horz, {2, 8}));
    EXPECT_EQ(Pos(horz), 1);
    EXPECT_EQ(Scrolls(WM_HSCROLL).size(), 6u);
}

TEST_F(UpDownTest, HoldingRepeatsAcceleratesAndStopsOrWrapsAtTheEnds)
{
    HWND spin = Spin();
    Send(spin, UDM_SETRANGE32, 0, 1000);
    const UDACCEL accels[] = {{0, 1}, {1, 10}};
    Send(spin, UDM_SETACCEL, 2, reinterpret_cast<LPARAM>(accels));
    screen.Press(At(spin, {8, 2}));
    EXPECT_EQ(Pos(spin), 1);
    PumpFor(499);
    EXPECT_EQ(Pos(spin), 1);
    PumpFor(1); // first repeat at 500 ms, then every 100 ms
    EXPECT_EQ(Pos(spin), 2);
    PumpFor(400);
    EXPECT_EQ(Pos(spin), 6);
    PumpFor(200); // past one second: steps of 10
    EXPECT_EQ(Pos(spin), 26);
    screen.Release(At(spin, {8, 2}));
    PumpFor(500);
    EXPECT_EQ(Pos(spin), 26);
    // At the end the position stops; with UDS_WRAP it goes on from the other end.
    HWND stop = Spin();
    HWND wrap = Spin(UDS_WRAP, TRect(130, 10, 146, 31));
    for (HWND h : {stop, wrap}) {
        Send(h, UDM_SETPOS32, 0, 10);
        screen.Click(At(h, {8, 2}));
    }
    EXPECT_EQ(Pos(stop), 10);
    EXPECT_EQ(Pos(wrap), 0);
    screen.Click(At(wrap, {8, 20}));
    EXPECT_EQ(Pos(wrap), 10);
}

TEST_F(UpDownTest, BuddyIsPlacedShowsTheNumberAndTakesArrowKeys)
{
    HWND edit = Create(WC_EDIT, 0, TRect(20, 100, 120, 121), "", 0, 200);
    HWND spin = Create(WC_UPDOWN, UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, TRect(0, 0, 16, 10));
    Send(spin, UDM_SETRANGE32, 0, 5000);
    Send(spin, UDM_SETPOS32, 0, 1234);
    EXPECT_EQ(Send(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit)), 0);
    EXPECT_EQ(reinterpret_cast<HWND>(Send(spin, UDM_GETBUDDY)), edit);
    // Beside the buddy's right edge, as high as it; the buddy gave up the width.
    TRect e = GetWindowRect(edit), u = GetWindowRect(spin);
    EXPECT_EQ(e.Width(), 84);
    EXPECT_EQ(u.left, e.right);
    EXPECT_EQ(u.top, e.top);
    EXPECT_EQ(u.Height(), 21);
    EXPECT_EQ(GetWindowText(edit), "1,234");
    // Typed text is read back; text that is no number is an error and the position stays.
    SetWindowText(edit, "2,000");
    EXPECT_EQ(Send(spin, UDM_GETPOS), MAKELRESULT(2000, 0));
    SetWindowText(edit, "abc");
    int error = 0;
    EXPECT_EQ(Send(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 2000);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(HIWORD(uintptr_t(Send(spin, UDM_GETPOS))), 1);
    // Up and Down in the buddy step the control and show it.
    SetFocus(edit);
    notes.clear();
    screen.KeyPress(VK_UP);
    EXPECT_EQ(Pos(spin), 2001);
    EXPECT_EQ(GetWindowText(edit), "2,001");
    EXPECT_EQ(Scrolls().back().first, SB_ENDSCROLL);
    screen.KeyPress(VK_DOWN);
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(GetWindowText(edit), "1,999");
    // Other keys still reach the buddy.
    screen.KeyPress(VK_END);
    screen.TypeText("7");
    EXPECT_EQ(GetWindowText(edit), "1,9997");
    // Base 16, and no thousands separators.
    Send(spin, UDM_SETBASE, 16);
    EXPECT_EQ(GetWindowText(edit), "0x7CF");
    // Another buddy: the first one's keys are its own again.
    HWND other = Create(WC_EDIT, 0, TRect(20, 150, 120, 171), "", 0, 201);
    EXPECT_EQ(reinterpret_cast<HWND>(Send(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(other))), edit);
    SetWindowText(edit, "12");
    SetFocus(edit);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(Pos(spin), 1999);
    HWND plain = Create(WC_UPDOWN, UDS_SETBUDDYINT | UDS_NOTHOUSANDS, TRect(0, 0, 16, 10));
    Send(plain, UDM_SETRANGE32, 0, 5000);
    Send(plain, UDM_SETPOS32, 0, 4321);
    Send(plain, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit));
    EXPECT_EQ(GetWindowText(edit), "4321");
}

TEST_F(UpDownTest, PressedHalfIsSunkenAndHotHalfLit)
{
    HWND spin = Spin(0, TRect(100, 10, 120, 50));
    UpdateWindow(parent);
    // Raised faces: the highlight at the top-left of each half.
    EXPECT_EQ(Pixel(spin, {1, 1}), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(spin, {1, 21}), ColorToRGB(clBtnHighlight));
    screen.Press(At(spin, {10, 30}));
    UpdateWindow(parent);
    EXPECT_EQ(Pixel(spin, {1, 1}), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(spin, {1, 21}), ColorToRGB(cl3DDkShadow)); // sunken: dark at the top-left
    screen.Release(At(spin, {10, 30}));
    UpdateWindow(parent);
    EXPECT_EQ(Pixel(spin, {1, 21}), ColorToRGB(clBtnHighlight));
    // Hot: the arrow of the half under the pointer in the hot-track colour.
    auto hasColor = [&](TRect r, TColor c) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (Pixel(spin, {x, y}) == ColorToRGB(c))
                    return true;
        return false;
    };
    screen.MoveTo(At(spin, {10, 5}));
    UpdateWindow(parent);
    EXPECT_TRUE(hasColor(TRect(2, 2, 18, 18), SystemColor(COLOR_HOTLIGHT)));
    EXPECT_FALSE(hasColor(TRect(2, 22, 18, 38), SystemColor(COLOR_HOTLIGHT)));
    EXPECT_TRUE(hasColor(TRect(2, 22, 18, 38), clBtnText));
}

TEST_F(UpDownTest, AHookedProcedureSeesMessagesAndGivesThemBack)
{
    HWND spin = Spin();
    int presses = 0;
    WNDPROC previous = GetWindowProc(spin);
    SetWindowProc(spin, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_LBUTTONDOWN) {
            ++presses;
            return 0; // swallowed
        }
        return CallWindowProc(previous, h, m, w, l);
    });
    screen.Click(At(spin, {8, 2}));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Pos(spin), 0);
    SetWindowProc(spin, previous);
    screen.Click(At(spin, {8, 2}));
    EXPECT_EQ(Pos(spin), 1);
}

} // namespace
} // namespace zp::test
