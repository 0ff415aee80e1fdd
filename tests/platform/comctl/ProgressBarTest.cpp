// The progress bar class: range and position messages, stepping, colours, the plain look and a
// hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/ProgressBar.h"

namespace zp::test {
namespace {

// Exercises the progress bar class through messages, painting and a replaced window procedure.
// Each test creates bars under the fixture's parent and checks what Send answers, what Pos reads
// back, or pixels after UpdateWindow. The message table depends on its order, because each case
// starts from the range, step and position the case before it left. The hook test records
// messages, swallows PBM_SETPOS, and then puts the previous procedure back.
class ProgressBarTest : public ComCtlTest {
protected:
    LRESULT Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, msg, w, l); }
    int Pos(HWND h) { return int(Send(h, PBM_GETPOS)); }
};

TEST_F(ProgressBarTest, MessagesAnswerAsTheSystemDoes)
{
    HWND bar = Create(WC_PROGRESS, 0, TRect(10, 10, 210, 30));
    PBRANGE range;
    // A nonzero wParam answers the low limit and fills the structure; a zero wParam answers the
    // high limit.
    EXPECT_EQ(Send(bar, PBM_GETRANGE, 1, reinterpret_cast<LPARAM>(&range)), 0);
    EXPECT_EQ(range.iHigh, 100);
    EXPECT_EQ(Send(bar, PBM_GETRANGE, 0, 0), 100);

    struct Case {
        const char* what;
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT result;
        int posAfter;
    };
    // Results are the previous position, or the previous step or range. The step defaults to 10,
    // as the PBM_SETSTEP row shows. Stepping past the top subtracts the span: 45 + 30 = 75 in
    // 10..50 gives 75 − 40 = 35. The range -1000..20 then clamps 35 down to 20.
    const Case cases[] = {
        {"set a position", PBM_SETPOS, 40, 0, 0, 40},
        {"a position above the range is clamped", PBM_SETPOS, 500, 0, 40, 100},
        {"below the range too", PBM_SETPOS, WPARAM(-5), 0, 100, 0},
        {"a delta moves it", PBM_DELTAPOS, 25, 0, 0, 25},
        {"a negative delta", PBM_DELTAPOS, WPARAM(-10), 0, 25, 15},
        {"the step answers the previous", PBM_SETSTEP, 30, 0, 10, 15},
        {"a step", PBM_STEPIT, 0, 0, 15, 45},
        {"16-bit range answers the previous", PBM_SETRANGE, 0, MAKELPARAM(10, 50), MAKELRESULT(0, 100), 45},
        {"a step past the top starts over", PBM_STEPIT, 0, 0, 45, 35},
        {"32-bit range, position clamped", PBM_SETRANGE32, WPARAM(-1000), 20, MAKELRESULT(10, 50), 20},
        {"a negative position in a negative range", PBM_SETPOS, WPARAM(-700), 0, 20, -700},
        {"a range upside down keeps the position between its ends", PBM_SETRANGE32, 100, 0,
            MAKELRESULT(-1000, 20), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Send(bar, c.msg, c.w, c.l), c.result) << c.what;
        EXPECT_EQ(Pos(bar), c.posAfter) << c.what;
    }
    // The upside-down range is reported as given.
    EXPECT_EQ(Send(bar, PBM_GETRANGE, 1, reinterpret_cast<LPARAM>(&range)), 100);
    EXPECT_EQ(range.iHigh, 0);
    // The first colour set answers CLR_DEFAULT as its previous value.
    EXPECT_EQ(Send(bar, PBM_SETBARCOLOR, 0, clRed), LRESULT(uint32_t(CLR_DEFAULT)));
    EXPECT_EQ(Send(bar, PBM_SETBARCOLOR, 0, clBlue), clRed);
}

TEST_F(ProgressBarTest, PaintsTheFilledShareInTheBarColour)
{
    // A well of 200 x 20 inside a one-pixel static edge.
    HWND smooth = Create(WC_PROGRESS, PBS_SMOOTH, TRect(10, 10, 212, 32));
    HWND blocks = Create(WC_PROGRESS, 0, TRect(10, 40, 212, 62));
    HWND vertical = Create(WC_PROGRESS, PBS_VERTICAL | PBS_SMOOTH, TRect(250, 10, 272, 112));
    // The 202-pixel rectangle minus a one-pixel edge on each side leaves 200.
    EXPECT_EQ(GetClientRect(smooth).Width(), 200);
    for (HWND h : {smooth, blocks, vertical})
        Send(h, PBM_SETPOS, 50);
    UpdateWindow(parent);
    const TColor bar = ColorToRGB(clHighlight), face = ColorToRGB(clBtnFace);
    // Smooth: the left half filled (inside a one-pixel margin), the right half not.
    EXPECT_EQ(Pixel(smooth, {2, 10}), bar);
    EXPECT_EQ(Pixel(smooth, {98, 10}), bar);
    EXPECT_EQ(Pixel(smooth, {101, 10}), face);
    EXPECT_EQ(Pixel(smooth, {0, 10}), face);
    // Blocks of 12 with gaps of 2: the gap after the first block shows the face.
    EXPECT_EQ(Pixel(blocks, {5, 10}), bar);
    // The first block starts inside the margin, so column 14 falls in its gap and column 16 in the
    // next block.
    EXPECT_EQ(Pixel(blocks, {14, 10}), face);
    EXPECT_EQ(Pixel(blocks, {16, 10}), bar);
    EXPECT_EQ(Pixel(blocks, {150, 10}), face);
    // Vertical: from the bottom up.
    EXPECT_EQ(Pixel(vertical, {10, 97}), bar);
    EXPECT_EQ(Pixel(vertical, {10, 20}), face);
    // Full with a colour of the caller's; an empty range shows nothing.
    Send(smooth, PBM_SETBARCOLOR, 0, clRed);
    Send(smooth, PBM_SETPOS, 100);
    // A range of 5..5 has no span, so nothing is filled.
    Send(blocks, PBM_SETRANGE32, 5, 5);
    UpdateWindow(parent);
    EXPECT_EQ(Pixel(smooth, {197, 10}), ColorToRGB(clRed));
    EXPECT_EQ(Pixel(blocks, {5, 10}), face);
}

TEST_F(ProgressBarTest, AHookedProcedureSeesMessagesAndGivesThemBack)
{
    HWND bar = Create(WC_PROGRESS, 0, TRect(10, 10, 110, 30));
    std::vector<UINT> seen;
    WNDPROC previous = GetWindowProc(bar);
    SetWindowProc(bar, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        seen.push_back(m);
        if (m == PBM_SETPOS)
            return 77; // swallowed
        return CallWindowProc(previous, h, m, w, l);
    });
    EXPECT_EQ(Send(bar, PBM_SETPOS, 30), 77);
    // The swallowed PBM_SETPOS never reached the bar, so it still reads 0.
    EXPECT_EQ(Pos(bar), 0);
    // PBM_DELTAPOS passes through, answering the old position 0 and moving the bar to 30.
    EXPECT_EQ(Send(bar, PBM_DELTAPOS, 30), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), UINT(PBM_DELTAPOS)), 1);
    SetWindowProc(bar, previous);
    EXPECT_EQ(Send(bar, PBM_SETPOS, 60), 30);
    EXPECT_EQ(Pos(bar), 60);
}

} // namespace
} // namespace zp::test
