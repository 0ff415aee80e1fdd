// Timers, the tick count and the message loop under the manual clock.

#include "WinTestSupport.h"

#include "platform/base/Exceptions.h"

namespace zp::test {
namespace {

using TimerTest = WinTest;

// Timers fire in order of due time, and ties go to the timer created first.
TEST_F(TimerTest, TimersFireInOrderOfDueTimeThenCreation)
{
    std::vector<std::pair<UINT_PTR, uint32_t>> fired;
    auto w
        = Make(WS_POPUP, TRect(0, 0, 10, 10), [&](HWND, UINT m, WPARAM id, LPARAM) -> std::optional<LRESULT> {
              if (m == WM_TIMER)
                  fired.push_back({id, CurrentClock().Now()});
              return std::nullopt;
          });
    const uint32_t t0 = CurrentClock().Now();
    SetTimer(w.hwnd, 1, 30);
    SetTimer(w.hwnd, 2, 20);
    SetTimer(w.hwnd, 3, 20);
    PumpFor(60);
    // The 20 ms timers fall due at 20, 40 and 60, the 30 ms timer at 30 and 60. At 60 all three
    // are due, and timer 1 fires first because it was created first.
    std::vector<std::pair<UINT_PTR, uint32_t>> expected = {{2, t0 + 20}, {3, t0 + 20}, {1, t0 + 30},
        {2, t0 + 40}, {3, t0 + 40}, {1, t0 + 60}, {2, t0 + 60}, {3, t0 + 60}};
    EXPECT_EQ(fired, expected);

    // Late pumping fires once and re-arms from the firing time.
    fired.clear();
    KillTimer(w.hwnd, 1);
    KillTimer(w.hwnd, 3);
    // The clock jumps 100 ms without pumping, so timer 2 is several periods overdue, yet
    // ProcessMessages delivers it only once.
    screen.Clock().Advance(100);
    ProcessMessages();
    ASSERT_EQ(fired.size(), 1u);
    const uint32_t firedAt = fired[0].second;
    // The next firing counts from firedAt: nothing has fired after 19 ms, and one firing comes at
    // exactly 20.
    PumpFor(19);
    EXPECT_EQ(fired.size(), 1u);
    PumpFor(1);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].second, firedAt + 20);

    // Timers die with their window.
    DestroyWindow(w.hwnd);
    // Timer 2 was still set, but no WM_TIMER arrives after its window is gone.
    PumpFor(100);
    EXPECT_EQ(fired.size(), 2u);
}

// Under the manual clock this loop ends only because reading the tick count moves it forward; 4 to
// 10 reads bound how far each read advances it.
TEST_F(TimerTest, SpinWaitOnTheTickCountEnds)
{
    const uint32_t start = GetTickCount();
    int reads = 0;
    while (GetTickCount() - start < 5)
        ++reads;
    EXPECT_GE(reads, 4);
    EXPECT_LE(reads, 10);
    const uint32_t before = GetTickCount();
    // Sleep advances the manual clock by at least the requested 100 ms.
    Sleep(100);
    EXPECT_GE(GetTickCount() - before, 100u);
}

TEST_F(TimerTest, GetMessageLoopWaitsForTheNextTimerAndEndsOnQuit)
{
    int ticks = 0;
    auto w
        = Make(WS_POPUP, TRect(0, 0, 10, 10), [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
              if (m == WM_TIMER && ++ticks == 3) {
                  KillTimer(h, 7);
                  PostQuitMessage(5);
              }
              return std::nullopt;
          });
    SetTimer(w.hwnd, 7, 25);
    const uint32_t t0 = CurrentClock().Now();
    MSG msg;
    // GetMessage advances the clock to the next timer instead of blocking, so three 25 ms ticks
    // take exactly 75 ms.
    while (GetMessage(msg)) {
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    // PostQuitMessage(5) ends the loop: GetMessage returns false and leaves WM_QUIT with wParam 5
    // in msg.
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(CurrentClock().Now() - t0, 75u);
    // With nothing left to wait for, the headless loop refuses to hang.
    EXPECT_THROW(GetMessage(msg), EInvalidOperation);
}

// Posted messages arrive first-in first-out across windows. The one queued for b is dropped when b
// is destroyed, posting to the dead handle fails, and sending to it returns 0.
TEST_F(TimerTest, PostedMessagesComeFirstInOrderAndDeadWindowsAreSkipped)
{
    std::vector<UINT> seen;
    Handler h = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m >= WM_USER)
            seen.push_back(m);
        return std::nullopt;
    };
    auto a = Make(WS_POPUP, TRect(0, 0, 10, 10), h);
    auto b = Make(WS_POPUP, TRect(0, 0, 10, 10), h);
    PostMessage(a.hwnd, WM_USER + 1);
    PostMessage(b.hwnd, WM_USER + 2);
    PostMessage(a.hwnd, WM_USER + 3);
    DestroyWindow(b.hwnd);
    EXPECT_FALSE(PostMessage(b.hwnd, WM_USER + 4));
    ProcessMessages();
    EXPECT_EQ(seen, (std::vector<UINT> {WM_USER + 1, WM_USER + 3}));
    EXPECT_EQ(SendMessage(b.hwnd, WM_USER + 5), 0);
}

TEST_F(TimerTest, KeyDownIsTranslatedToCharacters)
{
    auto w = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 50, 50));
    SetFocus(w.hwnd);
    screen.TypeText("aB1 ");
    std::string chars;
    for (auto& m : w.log->msgs)
        if (m.message == WM_CHAR)
            chars += char(m.wParam);
    EXPECT_EQ(chars, "aB1 ");
    // Each of the four characters gives a WM_KEYDOWN, WM_CHAR and WM_KEYUP, which is 12 messages,
    // plus 2 for the shift around "B".
    EXPECT_EQ(w.log->Only({WM_KEYDOWN, WM_CHAR, WM_KEYUP}).size(), 4u * 3 + 2); // shift down/up too
}

} // namespace
} // namespace zp::test
