/*
 * Wraps the system month calendar control. The selected day and the optional MinDate and MaxDate
 * bounds are kept in fields and pushed to the window when it is made and whenever they are set.
 * While the window exists, the selected day is read back from it, and it is saved into m_date
 * before the window is destroyed so it survives a re-creation. A user's choice reaches WndProc as
 * a reflected MCN_SELECT notification and raises Click.
 */
#include "platform/comctrls/MonthCalendar.h"

#include "platform/comctl/MonthCal.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Windows.h"

namespace zp {

namespace {

// Only the date part is converted. A year outside kMinCalendarYear..kMaxCalendarYear returns false
// and leaves st untouched, so callers send nothing.
bool ToSystemTime(TDateTime value, SYSTEMTIME& st)
{
    const DateTimeParts p = DecodeDateTime(value);
    if (p.year < kMinCalendarYear || p.year > kMaxCalendarYear)
        return false;
    // Zeroing clears the time fields and the day of week.
    st = SYSTEMTIME {};
    st.wYear = WORD(p.year);
    st.wMonth = WORD(p.month);
    st.wDay = WORD(p.day);
    return true;
}

} // namespace

void TMonthCalendar::DefineClassProperties(TPropertyTable<TMonthCalendar>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Float("Date", &TMonthCalendar::Date, &TMonthCalendar::SetDate, 0).NoDefault();
    p.Float("MaxDate", &TMonthCalendar::MaxDate, &TMonthCalendar::SetMaxDate, 0);
    p.Float("MinDate", &TMonthCalendar::MinDate, &TMonthCalendar::SetMinDate, 0);
    ZP_EVENT_PROPERTY(p, TMonthCalendar, "OnClick");
}

TMonthCalendar::TMonthCalendar(TComponent* owner)
    : TWinControl(owner)
    , m_date(zp::Date())
{
    StoreBounds(0, 0, 191, 154);
    SetTabStop(true);
    SetColor(clWindow);
    m_controlStyle = TControlStyle {csOpaque};
}

void TMonthCalendar::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnClick", OnClick);
}

HWND TMonthCalendar::WindowIfAny() const
{
    return HandleAllocated() ? const_cast<TMonthCalendar*>(this)->Handle() : nullptr;
}

void TMonthCalendar::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_MONTHCAL);
}

void TMonthCalendar::PushRange(HWND h) const
{
    SYSTEMTIME range[2];
    DWORD flags = 0;
    // A bound of 0 means none, and a bound whose year is out of range is dropped too. Its flag
    // then stays clear, so the window ignores that slot of the array.
    if (m_minDate != 0 && ToSystemTime(m_minDate, range[0]))
        flags |= GDTR_MIN;
    if (m_maxDate != 0 && ToSystemTime(m_maxDate, range[1]))
        flags |= GDTR_MAX;
    // With flags 0 this clears both bounds in the window.
    SendMessage(h, MCM_SETRANGE, flags, reinterpret_cast<LPARAM>(range));
}

void TMonthCalendar::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    PushRange(h);
    SYSTEMTIME st;
    if (ToSystemTime(m_date, st))
        SendMessage(h, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&st));
}

void TMonthCalendar::DestroyWnd()
{
    // Date() reads the window's selection while the handle still exists, so a day the user picked
    // outlives the window.
    m_date = Date();
    TWinControl::DestroyWnd();
}

TDateTime TMonthCalendar::Date() const
{
    if (HWND h = WindowIfAny()) {
        SYSTEMTIME st;
        // If the window reports no selection, the stored day is returned instead.
        if (SendMessage(h, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&st)))
            return EncodeDate(st.wYear, st.wMonth, st.wDay);
    }
    return m_date;
}

void TMonthCalendar::SetDate(TDateTime value)
{
    // The time of day is dropped, matching the day-only value the window reports back.
    m_date = DateOf(value);
    if (HWND h = WindowIfAny()) {
        SYSTEMTIME st;
        if (ToSystemTime(m_date, st))
            SendMessage(h, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&st));
    }
}

void TMonthCalendar::SetMinDate(TDateTime value)
{
    // Either bound being set resends both through PushRange.
    m_minDate = DateOf(value);
    if (HWND h = WindowIfAny())
        PushRange(h);
}

void TMonthCalendar::SetMaxDate(TDateTime value)
{
    m_maxDate = DateOf(value);
    if (HWND h = WindowIfAny())
        PushRange(h);
}

void TMonthCalendar::WndProc(TMessage& m)
{
    // Every reflected notification stops here; only MCN_SELECT raises Click.
    if (m.Msg == CN_NOTIFY) {
        const auto* nm = reinterpret_cast<const NMHDR*>(m.LParam);
        if (nm && nm->code == MCN_SELECT)
            Click();
        return;
    }
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
