/*
 * Picks the clock in force and implements the real and manual clocks. GetTickCount and Sleep go
 * through CurrentClock, so installing a clock redirects both.
 */
#include "platform/win/Clock.h"

#include <chrono>
#include <thread>

namespace zp {

namespace {
int64_t MonotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
Clock* s_installed = nullptr;
} // namespace

RealClock::RealClock()
    : m_startNs(MonotonicNs())
{
}

// Milliseconds since construction, truncated to 32 bits, so the value wraps after about 49.7 days.
uint32_t RealClock::Now() const { return uint32_t((MonotonicNs() - m_startNs) / 1000000); }

void RealClock::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

uint32_t ManualClock::TickCount()
{
    // Returns the time before it advances: starting at 1000, successive reads give 1000, 1001,
    // 1002.
    uint32_t t = m_now;
    if (m_autoAdvance)
        ++m_now;
    return t;
}

Clock& CurrentClock()
{
    static RealClock s_real;
    return s_installed ? *s_installed : s_real;
}

void InstallClock(Clock* clock) { s_installed = clock; }

uint32_t GetTickCount() { return CurrentClock().TickCount(); }

void Sleep(uint32_t ms) { CurrentClock().Sleep(ms); }

} // namespace zp
