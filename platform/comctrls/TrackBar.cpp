/*
 * Keeps every track bar setting in a field and pushes it to the window. All of them go together in
 * CreateWnd, after CreateParams has turned orientation and ticks into style bits, and each setter
 * sends its own through Send while a window exists. Position is read from the window when there is
 * one. m_position holds the last value seen, and PositionMaybeChanged compares against it to
 * decide whether OnChange fires. Style settings recreate the window through Restyle, and
 * DestroyWnd saves the position first so CreateWnd can give it back.
 */
#include "platform/comctrls/TrackBar.h"

#include "platform/comctl/ComCtl.h"
#include "platform/comctl/TrackBar.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

// The defaults here match the header's field initializers, and ThumbLength's limits of 4 to 1000
// match the clamp in SetThumbLength.
void TTrackBar::DefineClassProperties(TPropertyTable<TTrackBar>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Integer("Min", &TTrackBar::Min, &TTrackBar::SetMin, 0);
    p.Integer("Max", &TTrackBar::Max, &TTrackBar::SetMax, 10);
    p.Integer("Position", &TTrackBar::Position, &TTrackBar::SetPosition, 0);
    p.Integer("Frequency", &TTrackBar::Frequency, &TTrackBar::SetFrequency, 1);
    p.Integer("LineSize", &TTrackBar::LineSize, &TTrackBar::SetLineSize, 1);
    p.Integer("PageSize", &TTrackBar::PageSize, &TTrackBar::SetPageSize, 2);
    p.Enumeration("Orientation", {"trHorizontal", "trVertical"}, &TTrackBar::Orientation,
        &TTrackBar::SetOrientation, trHorizontal);
    p.Enumeration("TickMarks", {"tmBottomRight", "tmTopLeft", "tmBoth"}, &TTrackBar::TickMarks,
        &TTrackBar::SetTickMarks, tmBottomRight);
    p.Enumeration("TickStyle", {"tsNone", "tsAuto", "tsManual"}, &TTrackBar::TickStyle,
        &TTrackBar::SetTickStyle, tsAuto);
    p.Integer("SelStart", &TTrackBar::SelStart, &TTrackBar::SetSelStart, 0);
    p.Integer("SelEnd", &TTrackBar::SelEnd, &TTrackBar::SetSelEnd, 0);
    p.Integer("ThumbLength", &TTrackBar::ThumbLength, &TTrackBar::SetThumbLength, 20, 4, 1000);
    ZP_EVENT_PROPERTY(p, TTrackBar, "OnChange");
}

TTrackBar::TTrackBar(TComponent* owner)
    : TWinControl(owner)
{
    StoreBounds(0, 0, 150, 45);
    SetTabStop(true);
}

void TTrackBar::Loaded()
{
    TWinControl::Loaded();
    // Handlers named for OnChange are bound only once loading has finished.
    EventNames().Bind(this, "OnChange", OnChange);
}

HWND TTrackBar::WindowIfAny() const
{
    return HandleAllocated() ? const_cast<TTrackBar*>(this)->Handle() : nullptr;
}

void TTrackBar::Send(UINT msg, WPARAM w, LPARAM l) const
{
    // Before a window exists the message is dropped, and CreateWnd later sends every stored value,
    // so setters only need to store theirs.
    if (HWND h = WindowIfAny())
        SendMessage(h, msg, w, l);
}

void TTrackBar::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_TRACKBAR);
    // The selection range and the thumb length are always the control's to set.
    params.style |= TBS_ENABLESELRANGE | TBS_FIXEDLENGTH;
    if (m_orientation == trVertical)
        params.style |= TBS_VERT;
    if (m_tickMarks == tmTopLeft)
        params.style |= TBS_TOP;
    else if (m_tickMarks == tmBoth)
        params.style |= TBS_BOTH;
    if (m_tickStyle == tsNone)
        params.style |= TBS_NOTICKS;
    else if (m_tickStyle == tsAuto)
        params.style |= TBS_AUTOTICKS;
}

void TTrackBar::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    // The range goes in before the position, so the position is clamped against this control's Min
    // and Max.
    SendMessage(h, TBM_SETTHUMBLENGTH, WPARAM(m_thumbLength), 0);
    SendMessage(h, TBM_SETRANGEMIN, 0, LPARAM(m_min));
    SendMessage(h, TBM_SETRANGEMAX, 0, LPARAM(m_max));
    SendMessage(h, TBM_SETLINESIZE, 0, LPARAM(m_lineSize));
    SendMessage(h, TBM_SETPAGESIZE, 0, LPARAM(m_pageSize));
    SendMessage(h, TBM_SETTICFREQ, WPARAM(m_frequency), 0);
    for (int tick : m_ticks)
        SendMessage(h, TBM_SETTIC, 0, LPARAM(tick));
    SendMessage(h, TBM_SETSELSTART, 0, LPARAM(m_selStart));
    SendMessage(h, TBM_SETSELEND, 0, LPARAM(m_selEnd));
    SendMessage(h, TBM_SETPOS, 1, LPARAM(m_position));
    // The window clamps into range, so the position is taken back from it: with Min 0, Max 10 and
    // a streamed Position of 15, m_position becomes 10, and no OnChange fires.
    m_position = int(SendMessage(h, TBM_GETPOS, 0, 0));
}

void TTrackBar::DestroyWnd()
{
    // Position() still reads the window here, so a window recreated by Restyle gets back the
    // thumb's place.
    m_position = Position();
    TWinControl::DestroyWnd();
}

void TTrackBar::Restyle()
{
    if (HandleAllocated())
        RecreateWnd();
}

void TTrackBar::SetMin(int value)
{
    m_min = value;
    // A new range may make the window clamp the position, and PositionMaybeChanged reports that
    // move. Without a window m_position is left unclamped.
    Send(TBM_SETRANGEMIN, 1, LPARAM(value));
    PositionMaybeChanged();
}

void TTrackBar::SetMax(int value)
{
    m_max = value;
    Send(TBM_SETRANGEMAX, 1, LPARAM(value));
    PositionMaybeChanged();
}

int TTrackBar::Position() const
{
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, TBM_GETPOS, 0, 0));
    return m_position;
}

void TTrackBar::SetPosition(int value)
{
    if (!WindowIfAny()) {
        // While loading, the value is stored as given, because the range may still be changing and
        // CreateWnd clamps it later. Otherwise it is clamped between the smaller and larger of Min
        // and Max, so Min 10, Max 0 and -3 give 0.
        const bool loading = ComponentState().Contains(csLoading);
        const int clamped
            = loading ? value : std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
        if (clamped != m_position) {
            m_position = clamped;
            if (!loading)
                Changed();
        }
        return;
    }
    // The window clamps the value itself, and PositionMaybeChanged picks up what it actually took.
    Send(TBM_SETPOS, 1, LPARAM(value));
    PositionMaybeChanged();
}

void TTrackBar::PositionMaybeChanged()
{
    HWND h = WindowIfAny();
    if (!h)
        return;
    const int pos = int(SendMessage(h, TBM_GETPOS, 0, 0));
    if (pos == m_position)
        return;
    m_position = pos;
    Changed();
}

void TTrackBar::Changed()
{
    if (OnChange && !ComponentState().Contains(csLoading))
        OnChange(this);
}

void TTrackBar::SetFrequency(int value)
{
    m_frequency = value;
    Send(TBM_SETTICFREQ, WPARAM(value), 0);
}

void TTrackBar::SetLineSize(int value)
{
    m_lineSize = value;
    Send(TBM_SETLINESIZE, 0, LPARAM(value));
}

void TTrackBar::SetPageSize(int value)
{
    m_pageSize = value;
    Send(TBM_SETPAGESIZE, 0, LPARAM(value));
}

void TTrackBar::SetOrientation(TTrackBarOrientation value)
{
    if (value == m_orientation)
        return;
    m_orientation = value;
    // A bar turned keeps its place and swaps its width and height, as a user expects.
    if (!ComponentState().Contains(csLoading))
        SetBounds(Left(), Top(), Height(), Width());
    // Only recreates an existing window; otherwise CreateParams picks the orientation up later.
    Restyle();
}

void TTrackBar::SetTickMarks(TTickMark value)
{
    if (value != m_tickMarks) {
        m_tickMarks = value;
        Restyle();
    }
}

void TTrackBar::SetTickStyle(TTickStyle value)
{
    if (value != m_tickStyle) {
        m_tickStyle = value;
        Restyle();
    }
}

void TTrackBar::SetSelStart(int value)
{
    m_selStart = value;
    Send(TBM_SETSELSTART, 1, LPARAM(value));
}

void TTrackBar::SetSelEnd(int value)
{
    m_selEnd = value;
    Send(TBM_SETSELEND, 1, LPARAM(value));
}

void TTrackBar::SetThumbLength(int value)
{
    // Out-of-range lengths are clamped rather than refused: 2 becomes 4.
    m_thumbLength = std::clamp(value, 4, 1000);
    Send(TBM_SETTHUMBLENGTH, WPARAM(m_thumbLength), 0);
}

void TTrackBar::SetTick(int value)
{
    // A tick outside the current range is neither kept nor sent.
    if (value < std::min(m_min, m_max) || value > std::max(m_min, m_max))
        return;
    m_ticks.push_back(value);
    Send(TBM_SETTIC, 0, LPARAM(value));
}

void TTrackBar::WndProc(TMessage& m)
{
    switch (m.Msg) {
    // Scroll requests reflected from the parent mean the user moved the thumb.
    case CN_HSCROLL:
    case CN_VSCROLL:
        PositionMaybeChanged();
        m.Result = 0;
        return;
    default:
        break;
    }
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
