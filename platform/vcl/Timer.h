#pragma once
// TTimer: calls OnTimer every Interval milliseconds while Enabled, through a window-system timer
// on a hidden window of its own, so it runs under whatever clock the window system uses (the
// manual clock in tests). A timer starts disabled; enabling it (with a positive Interval) starts
// it, and changing Interval while it runs starts the period anew.

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Events.h"

namespace zp {

class TTimer : public TComponent {
    ZP_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    UINT Interval() const { return m_interval; }
    void SetInterval(UINT interval);
    // True while a window-system timer is set.
    bool Running() const { return m_running; }

    TNotifyEvent OnTimer;

    void Loaded() override;
    TEventNames& EventNames() { return m_events; }
    const TEventNames& EventNames() const { return m_events; }
    static void DefineClassProperties(TPropertyTable<TTimer>& p);

protected:
    virtual void Timer();

private:
    void UpdateTimer();

    bool m_enabled = false;
    UINT m_interval = 1000;
    bool m_running = false;
    HWND m_window = nullptr;
    TEventNames m_events;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zp
