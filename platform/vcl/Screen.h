#pragma once
// TScreen: what the program knows about its forms and the display. Forms are listed in z-order
// of activation (the most recently active first), with the active form and its active control;
// monitors and work areas come from the window system.

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Types.h"

#include <vector>

namespace zp {

class TCustomForm;
class TWinControl;

class TMonitor {
public:
    HMONITOR Handle() const { return m_handle; }
    int MonitorNum() const { return m_num; }
    bool Primary() const;
    TRect BoundsRect() const;
    TRect WorkareaRect() const;
    int Left() const { return BoundsRect().left; }
    int Top() const { return BoundsRect().top; }
    int Width() const { return BoundsRect().Width(); }
    int Height() const { return BoundsRect().Height(); }

private:
    friend class TScreen;
    HMONITOR m_handle = nullptr;
    int m_num = 0;
};

class TScreen : public TComponent {
    ZP_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* owner);
    ~TScreen() override;

    int FormCount() const { return int(m_forms.size()); }
    TCustomForm* Forms(int index) const { return m_forms.at(size_t(index)); }
    TCustomForm* ActiveForm() const { return m_activeForm; }
    TWinControl* ActiveControl() const { return m_activeControl; }

    // The primary monitor's size and work area; the whole desktop.
    int Width() const;
    int Height() const;
    TRect WorkAreaRect() const;
    TRect DesktopRect() const;
    int PixelsPerInch() const { return 96; }

    int MonitorCount() const;
    // Monitors in the window system's order (primary first); refreshed on each call.
    const TMonitor* Monitors(int index) const;
    const TMonitor* MonitorFromPoint(TPoint p) const;
    const TMonitor* MonitorFromRect(const TRect& r) const;
    const TMonitor* MonitorFromWindow(HWND hwnd) const;

    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor) { m_cursor = cursor; }

    TNotifyEvent OnActiveFormChange;
    TNotifyEvent OnActiveControlChange;

    // Bookkeeping by the forms.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void FormActivated(TCustomForm* form);
    void SetActiveControl(TWinControl* control);

private:
    void RefreshMonitors() const;
    const TMonitor* Find(HMONITOR h) const;

    std::vector<TCustomForm*> m_forms;
    TCustomForm* m_activeForm = nullptr;
    TWinControl* m_activeControl = nullptr;
    TCursor m_cursor = crDefault;
    mutable std::vector<TMonitor> m_monitors;
};

} // namespace zp
