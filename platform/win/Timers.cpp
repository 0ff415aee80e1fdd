/*
 * Keeps window timers as records in the system's timer list, set and killed by window and id, and
 * hands out the due one when the message pump asks. TakeDueTimer builds a WM_TIMER for the
 * earliest due record, with ties going to the one set first, and re-arms it from the current time
 * only when the message is removed. NextTimerDue reports the earliest due time for a wait, and
 * KillTimersOf drops a window's timers when it is destroyed.
 */
#include "platform/win/Timers.h"

#include "platform/win/Messages.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace zp {

using namespace detail;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT ms)
{
    if (!Get(hwnd))
        return 0;
    auto& timers = Sys().timers;
    const uint32_t interval = std::max<UINT>(ms, 1);
    const uint32_t due = Now() + interval;
    // An existing id is re-armed in place with the new interval and keeps its sequence number for
    // tie ordering.
    for (auto& t : timers)
        if (t.hwnd == hwnd && t.id == id) {
            t.interval = interval;
            t.due = due;
            return id;
        }
    timers.push_back(TimerRec {hwnd, id, interval, due, Sys().timerSeq++});
    return id;
}

bool KillTimer(HWND hwnd, UINT_PTR id)
{
    auto& timers = Sys().timers;
    auto it = std::find_if(
        timers.begin(), timers.end(), [&](const TimerRec& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers.end())
        return false;
    timers.erase(it);
    return true;
}

namespace detail {

namespace {
// Earlier on the 32-bit tick circle.
bool Before(uint32_t a, uint32_t b) { return int32_t(a - b) < 0; }
} // namespace

bool TakeDueTimer(MSG& out, bool remove)
{
    auto& timers = Sys().timers;
    const uint32_t now = Now();
    TimerRec* best = nullptr;
    for (auto& t : timers) {
        // Before compares across the wrap of the 32-bit tick count, so a due time just before the
        // wrap stays earlier than a now just after it.
        if (Before(now, t.due))
            continue;
        if (!best || Before(t.due, best->due) || (t.due == best->due && t.seq < best->seq))
            best = &t;
    }
    if (!best)
        return false;
    out = MSG {};
    out.hwnd = best->hwnd;
    out.message = WM_TIMER;
    out.wParam = best->id;
    out.time = now;
    out.pt = Sys().cursor;
    // A peek (remove false) leaves due unchanged, so the same timer comes back on the next call.
    if (remove)
        best->due = now + best->interval;
    return true;
}

std::optional<uint32_t> NextTimerDue()
{
    std::optional<uint32_t> best;
    for (auto& t : Sys().timers)
        if (!best || Before(t.due, *best))
            best = t.due;
    return best;
}

void KillTimersOf(HWND hwnd)
{
    auto& timers = Sys().timers;
    timers.erase(
        std::remove_if(timers.begin(), timers.end(), [&](const TimerRec& t) { return t.hwnd == hwnd; }),
        timers.end());
}

} // namespace detail
} // namespace zp
