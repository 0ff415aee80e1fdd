/*
 * Runs OnTimer from a window-system timer kept in step with Enabled and Interval. Every change of
 * either goes through UpdateTimer, which kills any running timer and sets a new one with id 1 on a
 * hidden window made on first need. A shared alive flag is captured by that window's procedure and
 * cleared first in the destructor, so a WM_TIMER that comes late never reaches a destroyed timer.
 */
#include "platform/vcl/Timer.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"
#include "platform/win/Windows.h"

namespace zp {

void TTimer::DefineClassProperties(TPropertyTable<TTimer>& p)
{
    p.Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, false);
    p.Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000);
    ZP_EVENT_PROPERTY(p, TTimer, "OnTimer");
}

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
{
}

TTimer::~TTimer()
{
    *m_alive = false;
    // m_alive is already false here, so any WM_TIMER still delivered to the hidden window is
    // passed to DefWindowProc.
    if (m_running && IsWindow(m_window))
        KillTimer(m_window, 1);
    DeallocateHWnd(m_window);
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(UINT interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    UpdateTimer();
}

void TTimer::Loaded()
{
    TComponent::Loaded();
    m_events.Bind(this, "OnTimer", OnTimer);
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    if (m_running && IsWindow(m_window))
        KillTimer(m_window, 1);
    m_running = false;
    // While the component is loading or designing, no timer is set. Loaded calls UpdateTimer again
    // after the base Loaded, so a stored Enabled timer can start then.
    if (!m_enabled || m_interval == 0 || ComponentState().Contains(csLoading)
        || ComponentState().Contains(csDesigning))
        return;
    if (!m_window || !IsWindow(m_window)) {
        m_window = AllocateHWnd([this, alive = m_alive](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
            if (msg == WM_TIMER && *alive) {
                TDispatchScope scope;
                Timer();
                return 0;
            }
            return DefWindowProc(h, msg, w, l);
        });
    }
    // m_running records whether SetTimer succeeded, so if it fails Running() stays false and no
    // KillTimer follows.
    m_running = SetTimer(m_window, 1, m_interval) != 0;
}

void TTimer::Timer()
{
    // A copy: the handler may free this timer, and with it OnTimer, while it runs.
    if (auto handler = OnTimer)
        handler(this);
}

} // namespace zp
