#pragma once
// Time of the window system. Timers, double clicks and GetTickCount read the installed clock,
// so tests drive timers, fades and morphs deterministically with a ManualClock.

#include <cstdint>

namespace zp {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps like the system's 32-bit tick count.
    virtual uint32_t Now() const = 0;
    // What GetTickCount() reports. A manual clock may move on here so that a loop spinning on
    // the tick count ends (see ManualClock).
    virtual uint32_t TickCount() { return Now(); }
    // Waits (real clock) or moves time on (manual clock).
    virtual void Sleep(uint32_t ms) = 0;
};

// Wall time from a monotonic clock.
class RealClock : public Clock {
public:
    RealClock();
    uint32_t Now() const override;
    void Sleep(uint32_t ms) override;

private:
    int64_t m_startNs = 0;
};

// Time that moves only when told. Auto-advance (on by default): every GetTickCount() read
// returns the current time and then moves it on by 1 ms, so a spin-wait such as
// "while (GetTickCount() - start < 5) {}" ends after a handful of reads. The window system
// itself reads Now(), which never moves time, so timers fire only when a test advances the clock
// (or when code spins on the tick count, which is what real time would do as well).
class ManualClock : public Clock {
public:
    explicit ManualClock(uint32_t start = 1000, bool autoAdvance = true)
        : m_now(start)
        , m_autoAdvance(autoAdvance)
    {
    }
    uint32_t Now() const override { return m_now; }
    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override { m_now += ms; }

    void Advance(uint32_t ms) { m_now += ms; }
    void Set(uint32_t ms) { m_now = ms; }
    void SetAutoAdvance(bool on) { m_autoAdvance = on; }
    bool AutoAdvance() const { return m_autoAdvance; }

private:
    uint32_t m_now;
    bool m_autoAdvance;
};

// The clock in force; never null (a RealClock until one is installed). The caller keeps
// ownership of an installed clock and must uninstall it (nullptr) before freeing it.
Clock& CurrentClock();
void InstallClock(Clock* clock);

uint32_t GetTickCount();
void Sleep(uint32_t ms);

} // namespace zp
