#include "platform/win/Backend.h"

#include "platform/base/Exceptions.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

namespace zp {

namespace {

// Stands in until a real backend is installed: one monitor, nothing presented, no input.
class DefaultBackend : public Backend {
public:
    std::vector<MonitorDesc> Monitors() const override
    {
        return {MonitorDesc {TRect(0, 0, 1280, 800), TRect(0, 0, 1280, 760), true}};
    }
    bool WaitForInput(uint32_t timeoutMs) override
    {
        if (timeoutMs == kInfinite)
            throw EInvalidOperation(
                "window system: the message loop waits for input, but no backend can deliver any");
        CurrentClock().Sleep(timeoutMs);
        return false;
    }
};

Backend* s_backend = nullptr;

} // namespace

Backend& CurrentBackend()
{
    static DefaultBackend s_default;
    return s_backend ? *s_backend : s_default;
}

void InstallBackend(Backend* backend) { s_backend = backend; }

void NotifyCompositionChanged()
{
    // A snapshot: recipients may create or destroy windows while it is handed round.
    for (HWND hwnd : EnumTopLevelWindows())
        if (IsWindow(hwnd))
            SendMessage(hwnd, WM_DWMCOMPOSITIONCHANGED, 0, 0);
}

} // namespace zp
