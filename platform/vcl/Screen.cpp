/*
 * Implements TScreen's bookkeeping of forms and its monitor queries on top of Windows calls. The
 * monitor list is rebuilt from EnumDisplayMonitors into a mutable cache on every query, so a
 * TMonitor pointer may be moved or rewritten by the next call that refreshes. Forms report
 * themselves through AddForm, RemoveForm, FormActivated and SetActiveControl. FormActivated keeps
 * the most recently activated form at the front of the list.
 */
#include "platform/vcl/Screen.h"

#include "platform/vcl/Form.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

bool TMonitor::Primary() const
{
    // Each query asks the window system afresh; when GetMonitorInfo fails, the result is false
    // here and an empty TRect in the two functions below.
    MONITORINFO info;
    return GetMonitorInfo(m_handle, info) && (info.dwFlags & MONITORINFOF_PRIMARY);
}

TRect TMonitor::BoundsRect() const
{
    MONITORINFO info;
    return GetMonitorInfo(m_handle, info) ? info.rcMonitor : TRect();
}

TRect TMonitor::WorkareaRect() const
{
    MONITORINFO info;
    return GetMonitorInfo(m_handle, info) ? info.rcWork : TRect();
}

TScreen::TScreen(TComponent* owner)
    : TComponent(owner)
{
}

TScreen::~TScreen() = default;

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }
int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }
TRect TScreen::WorkAreaRect() const { return GetPrimaryWorkArea(); }

TRect TScreen::DesktopRect() const
{
    return TRect::FromSize(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

void TScreen::RefreshMonitors() const
{
    std::vector<HMONITOR> handles = EnumDisplayMonitors();
    // resize keeps the existing TMonitor objects when the count is unchanged and only rewrites
    // their handle and number; m_num is the position in enumeration order.
    m_monitors.resize(handles.size());
    for (size_t i = 0; i < handles.size(); ++i) {
        m_monitors[i].m_handle = handles[i];
        m_monitors[i].m_num = int(i);
    }
}

int TScreen::MonitorCount() const
{
    RefreshMonitors();
    return int(m_monitors.size());
}

const TMonitor* TScreen::Monitors(int index) const
{
    RefreshMonitors();
    return index >= 0 && size_t(index) < m_monitors.size() ? &m_monitors[size_t(index)] : nullptr;
}

const TMonitor* TScreen::Find(HMONITOR h) const
{
    RefreshMonitors();
    for (const TMonitor& m : m_monitors)
        if (m.m_handle == h)
            return &m;
    // A handle not in the fresh list falls back to the first monitor; the result is nullptr only
    // when no monitors are enumerated.
    return m_monitors.empty() ? nullptr : &m_monitors.front();
}

const TMonitor* TScreen::MonitorFromPoint(TPoint p) const
{
    return Find(zp::MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST));
}

const TMonitor* TScreen::MonitorFromRect(const TRect& r) const
{
    return Find(zp::MonitorFromRect(r, MONITOR_DEFAULTTONEAREST));
}

const TMonitor* TScreen::MonitorFromWindow(HWND hwnd) const
{
    return Find(zp::MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST));
}

void TScreen::AddForm(TCustomForm* form)
{
    // Adding a form that is already listed does nothing, so each form appears once.
    if (std::find(m_forms.begin(), m_forms.end(), form) == m_forms.end())
        m_forms.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form)
{
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
    // Losing the active form also clears the active control.
    if (m_activeForm == form) {
        m_activeForm = nullptr;
        m_activeControl = nullptr;
    }
    // The active control is also dropped when it lies on the removed form, even if that form was
    // not the active one.
    if (m_activeControl && GetParentForm(m_activeControl) == form)
        m_activeControl = nullptr;
}

void TScreen::FormActivated(TCustomForm* form)
{
    auto it = std::find(m_forms.begin(), m_forms.end(), form);
    // A form that is not listed is not added; one already at the front stays where it is.
    if (it != m_forms.end() && it != m_forms.begin()) {
        m_forms.erase(it);
        m_forms.insert(m_forms.begin(), form);
    }
    // OnActiveFormChange fires only on a real change, and the active control is reset to the new
    // form's own.
    if (m_activeForm != form) {
        m_activeForm = form;
        m_activeControl = form ? form->ActiveControl() : nullptr;
        if (OnActiveFormChange)
            OnActiveFormChange(this);
    }
}

void TScreen::SetActiveControl(TWinControl* control)
{
    // No event fires when the control is unchanged.
    if (control == m_activeControl)
        return;
    m_activeControl = control;
    if (OnActiveControlChange)
        OnActiveControlChange(this);
}

} // namespace zp
