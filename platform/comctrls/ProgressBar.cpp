/*
 * Wraps the system progress bar window. Min, Max, Step and the two style flags live in fields,
 * while Position is held in m_position only while there is no window and is otherwise read from
 * and written to the window. CreateWnd pushes the range, step and saved position into each new
 * window, and DestroyWnd first copies the window's position back, so the value survives the
 * RecreateWnd that SetSmooth and SetOrientation trigger for their creation styles. The setters
 * clamp the stored position into the range, using the smaller of Min and Max as the low end.
 */
#include "platform/comctrls/ProgressBar.h"

#include "platform/comctl/ComCtl.h"
#include "platform/comctl/ProgressBar.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstdint>

namespace zp {

void TProgressBar::DefineClassProperties(TPropertyTable<TProgressBar>& p)
{
    // Each last argument equals the initial value of the matching member in the class.
    p.Integer("Min", &TProgressBar::Min, &TProgressBar::SetMin, 0);
    p.Integer("Max", &TProgressBar::Max, &TProgressBar::SetMax, 100);
    p.Integer("Position", &TProgressBar::Position, &TProgressBar::SetPosition, 0);
    p.Integer("Step", &TProgressBar::Step, &TProgressBar::SetStep, 10);
    p.Boolean("Smooth", &TProgressBar::Smooth, &TProgressBar::SetSmooth, false);
    p.Enumeration("Orientation", {"pbHorizontal", "pbVertical"}, &TProgressBar::Orientation,
        &TProgressBar::SetOrientation, pbHorizontal);
}

TProgressBar::TProgressBar(TComponent* owner)
    : TWinControl(owner)
{
    StoreBounds(0, 0, 150, 16);
}

HWND TProgressBar::WindowIfAny() const
{
    // Returns null instead of calling Handle when no window exists; the const_cast lets const
    // readers such as Position call the non-const Handle.
    return HandleAllocated() ? const_cast<TProgressBar*>(this)->Handle() : nullptr;
}

void TProgressBar::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_PROGRESS);
    if (m_smooth)
        params.style |= PBS_SMOOTH;
    if (m_orientation == pbVertical)
        params.style |= PBS_VERTICAL;
}

void TProgressBar::CreateWnd()
{
    TWinControl::CreateWnd();
    // The control clamps a position to its current range, so the range is sent before the saved
    // position, and the step is sent before any StepIt can use it.
    SendRange();
    SendMessage(Handle(), PBM_SETSTEP, WPARAM(m_step), 0);
    SendMessage(Handle(), PBM_SETPOS, WPARAM(m_position), 0);
}

void TProgressBar::DestroyWnd()
{
    // The order matters: Position still reads the window here, because the base DestroyWnd has not
    // yet run.
    m_position = Position(); // the position outlives the window
    TWinControl::DestroyWnd();
}

void TProgressBar::SendRange()
{
    if (HWND h = WindowIfAny())
        SendMessage(h, PBM_SETRANGE32, WPARAM(m_min), LPARAM(m_max));
}

void TProgressBar::SetMin(int value)
{
    m_min = value;
    // With Min 0, Max 100 and position 80, SetMax(50) stores 50; SetMin(200) with Max 100 swaps
    // the bounds, so position 80 becomes 100.
    m_position = std::clamp(m_position, std::min(m_min, m_max), std::max(m_min, m_max));
    SendRange();
}

void TProgressBar::SetMax(int value)
{
    m_max = value;
    m_position = std::clamp(m_position, std::min(m_min, m_max), std::max(m_min, m_max));
    SendRange();
}

int TProgressBar::Position() const
{
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, PBM_GETPOS, 0, 0));
    return m_position;
}

void TProgressBar::SetPosition(int value)
{
    // While loading the range may not be read yet: keep the value as given until the window.
    m_position = ComponentState().Contains(csLoading)
        ? value
        : std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    // The window receives the value as given, not the clamped m_position, and applies its own
    // range to it.
    if (HWND h = WindowIfAny())
        SendMessage(h, PBM_SETPOS, WPARAM(value), 0);
}

void TProgressBar::SetStep(int value)
{
    m_step = value;
    if (HWND h = WindowIfAny())
        SendMessage(h, PBM_SETSTEP, WPARAM(value), 0);
}

void TProgressBar::SetSmooth(bool value)
{
    if (value == m_smooth)
        return;
    m_smooth = value;
    if (HandleAllocated())
        RecreateWnd();
}

void TProgressBar::SetOrientation(TProgressBarOrientation value)
{
    if (value == m_orientation)
        return;
    m_orientation = value;
    if (HandleAllocated())
        RecreateWnd();
}

void TProgressBar::StepIt()
{
    if (HWND h = WindowIfAny()) {
        SendMessage(h, PBM_STEPIT, 0, 0);
        return;
    }
    // Without a window, the same rule as the window's: past an end it starts over.
    const long long lo = std::min(m_min, m_max), hi = std::max(m_min, m_max), span = hi - lo;
    long long pos = (long long)m_position + m_step;
    if (span > 0 && pos > hi)
        pos = lo + (pos - lo) % span;
    else if (span > 0 && pos < lo)
        pos = hi - (hi - pos) % span;
    m_position = int(std::clamp(pos, lo, hi));
}

void TProgressBar::StepBy(int delta)
{
    // PBM_DELTAPOS adds delta to the window's position. Without a window the sum is formed in 64
    // bits and limited to the int range, and SetPosition then clamps it into Min..Max.
    if (HWND h = WindowIfAny())
        SendMessage(h, PBM_DELTAPOS, WPARAM(delta), 0);
    else
        SetPosition(
            int(std::clamp((long long)m_position + delta, (long long)INT32_MIN, (long long)INT32_MAX)));
}

} // namespace zp
