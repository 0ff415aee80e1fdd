/*
 * Wraps the system date and time picker window and keeps the value, the checked state, the range
 * and the format in fields, so they survive while no window exists. While a window exists, getters
 * ask it and setters push to it. CreateWnd pushes the format, then the range, then the value.
 * DestroyWnd reads the value and checked state back before the window goes. Properties that change
 * the window style recreate the window, and user edits arrive as DTN_DATETIMECHANGE notifications
 * that refresh the fields and fire OnChange.
 */
#include "platform/comctrls/DateTimePicker.h"

#include "platform/comctl/DateTimePick.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Windows.h"

namespace zp {

namespace {

// Returns false without touching st when the year is outside kMinCalendarYear..kMaxCalendarYear,
// and callers then send nothing to the window. Milliseconds are dropped, since st is zeroed and
// wMilliseconds is never set.
bool ToSystemTime(TDateTime value, SYSTEMTIME& st)
{
    const DateTimeParts p = DecodeDateTime(value);
    if (p.year < kMinCalendarYear || p.year > kMaxCalendarYear)
        return false;
    st = SYSTEMTIME {};
    st.wYear = WORD(p.year);
    st.wMonth = WORD(p.month);
    st.wDay = WORD(p.day);
    st.wHour = WORD(p.hour);
    st.wMinute = WORD(p.minute);
    st.wSecond = WORD(p.second);
    return true;
}

TDateTime FromSystemTime(const SYSTEMTIME& st)
{
    // Milliseconds are encoded as 0, and the day of week in st is not used.
    return EncodeDateTime({st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, 0});
}

// The last second of a day.
TDateTime EndOfDay(TDateTime day) { return CombineDateTime(day, EncodeTime(23, 59, 59)); }

} // namespace

void TDateTimePicker::DefineClassProperties(TPropertyTable<TDateTimePicker>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Enumeration("CalAlignment", {"dtaLeft", "dtaRight"}, &TDateTimePicker::CalAlignment,
        &TDateTimePicker::SetCalAlignment, dtaLeft);
    // Date and Time are two views of the one m_dateTime value; each setter keeps the other half
    // through CombineDateTime.
    p.Float("Date", &TDateTimePicker::Date, &TDateTimePicker::SetDate, 0).NoDefault();
    p.Float("Time", &TDateTimePicker::Time, &TDateTimePicker::SetTime, 0).NoDefault();
    p.Boolean("ShowCheckbox", &TDateTimePicker::ShowCheckbox, &TDateTimePicker::SetShowCheckbox, false);
    p.Boolean("Checked", &TDateTimePicker::Checked, &TDateTimePicker::SetChecked, true);
    p.Enumeration("DateFormat", {"dfShort", "dfLong"}, &TDateTimePicker::DateFormat,
        &TDateTimePicker::SetDateFormat, dfShort);
    p.Enumeration("DateMode", {"dmComboBox", "dmUpDown"}, &TDateTimePicker::DateMode,
        &TDateTimePicker::SetDateMode, dmComboBox);
    p.String("Format", &TDateTimePicker::Format, &TDateTimePicker::SetFormat);
    p.Enumeration("Kind", {"dtkDate", "dtkTime"}, &TDateTimePicker::Kind, &TDateTimePicker::SetKind, dtkDate);
    p.Float("MaxDate", &TDateTimePicker::MaxDate, &TDateTimePicker::SetMaxDate, 0);
    p.Float("MinDate", &TDateTimePicker::MinDate, &TDateTimePicker::SetMinDate, 0);
    ZP_EVENT_PROPERTY(p, TDateTimePicker, "OnChange");
    ZP_EVENT_PROPERTY(p, TDateTimePicker, "OnCloseUp");
    ZP_EVENT_PROPERTY(p, TDateTimePicker, "OnDropDown");
}

TDateTimePicker::TDateTimePicker(TComponent* owner)
    : TWinControl(owner)
{
    // Default size is 186 by 21 pixels.
    StoreBounds(0, 0, 186, 21);
    SetTabStop(true);
    SetColor(clWindow);
    // The window class captures the mouse itself while its calendar is down.
    m_controlStyle = TControlStyle {csOpaque, csFixedHeight};
    // Whole seconds: the window keeps no more.
    const TDateTime now = Now();
    const DateTimeParts p = DecodeDateTime(now);
    m_dateTime = EncodeDateTime({p.year, p.month, p.day, p.hour, p.minute, p.second, 0});
}

void TDateTimePicker::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnChange", OnChange);
    EventNames().Bind(this, "OnCloseUp", OnCloseUp);
    EventNames().Bind(this, "OnDropDown", OnDropDown);
}

// Handle() is reached only when HandleAllocated() reports a window; otherwise callers fall back to
// the fields.
HWND TDateTimePicker::WindowIfAny() const
{
    return HandleAllocated() ? const_cast<TDateTimePicker*>(this)->Handle() : nullptr;
}

void TDateTimePicker::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_DATETIMEPICK);
    params.exStyle |= WS_EX_CLIENTEDGE;
    // A time kind takes DTS_TIMEFORMAT and ignores DateFormat, and the up-down style is applied
    // only to the date kind.
    if (m_kind == dtkTime)
        params.style |= DTS_TIMEFORMAT;
    else if (m_dateFormat == dfLong)
        params.style |= DTS_LONGDATEFORMAT;
    if (m_kind == dtkDate && m_dateMode == dmUpDown)
        params.style |= DTS_UPDOWN;
    if (m_showCheckbox)
        params.style |= DTS_SHOWNONE;
    if (m_calAlignment == dtaRight)
        params.style |= DTS_RIGHTALIGN;
}

void TDateTimePicker::PushRange(HWND h) const
{
    // GDTR_MIN and GDTR_MAX tell the window which of the two entries to use, so a bound that is 0
    // or outside the calendar years is sent as no bound. The minimum is the start of its day and
    // the maximum is the last second of its day, so both end days are wholly allowed.
    SYSTEMTIME range[2];
    DWORD flags = 0;
    if (m_minDate != 0 && ToSystemTime(DateOf(m_minDate), range[0]))
        flags |= GDTR_MIN;
    if (m_maxDate != 0 && ToSystemTime(EndOfDay(m_maxDate), range[1]))
        flags |= GDTR_MAX;
    SendMessage(h, DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range));
}

void TDateTimePicker::PushValue(HWND h) const
{
    SYSTEMTIME st;
    // The value is clamped so that it agrees with the range PushRange sends; a value that cannot
    // be converted is not sent.
    if (ToSystemTime(Clamped(m_dateTime), st))
        SendMessage(h, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    // GDT_NONE comes after the value, so the value is set first and only the box is cleared
    // afterwards.
    if (m_showCheckbox && !m_checked)
        SendMessage(h, DTM_SETSYSTEMTIME, GDT_NONE, 0);
}

void TDateTimePicker::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    // The order is format, then range, then value, so the value is clamped against the range the
    // window has just received.
    if (!m_format.empty())
        SendMessage(h, DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(m_format.c_str()));
    PushRange(h);
    PushValue(h);
}

void TDateTimePicker::DestroyWnd()
{
    // The value outlives the window.
    m_dateTime = DateTime();
    m_checked = Checked();
    // The base call comes last because the reads above go through the window; after it, the
    // getters would return only the fields.
    TWinControl::DestroyWnd();
}

TDateTime TDateTimePicker::Clamped(TDateTime value) const
{
    // The day moves into the range, the time of day stays.
    if (m_minDate != 0 && value < DateOf(m_minDate))
        return CombineDateTime(m_minDate, value);
    // A bound of 0 means none. With MaxDate on day D, a value at 10:00 on D+3 becomes 10:00 on D,
    // and a value at 23:59:59 on D is kept.
    if (m_maxDate != 0 && value > EndOfDay(m_maxDate))
        return CombineDateTime(m_maxDate, value);
    return value;
}

TDateTime TDateTimePicker::DateTime() const
{
    if (HWND h = WindowIfAny()) {
        SYSTEMTIME st;
        // An unchecked box makes the window report something other than GDT_VALID, and the field,
        // kept from the last valid value, is returned then.
        if (SendMessage(h, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) == GDT_VALID)
            return FromSystemTime(st);
    }
    return m_dateTime;
}

void TDateTimePicker::SetDateTime(TDateTime value)
{
    // While reading, the range may not be read yet; the window applies it at creation.
    m_dateTime = ComponentState().Contains(csLoading) ? value : Clamped(value);
    // m_dateTime already holds the value as clamped above, so the window gets the same value as
    // the field.
    if (HWND h = WindowIfAny()) {
        SYSTEMTIME st;
        if (ToSystemTime(m_dateTime, st))
            SendMessage(h, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
        // This mirrors PushValue, except that the value was clamped once above, or not at all
        // while loading.
        if (m_showCheckbox && !m_checked)
            SendMessage(h, DTM_SETSYSTEMTIME, GDT_NONE, 0);
    }
}

bool TDateTimePicker::Checked() const
{
    // The window is asked only when the check box is shown; otherwise the field is the answer.
    if (HWND h = WindowIfAny(); h && m_showCheckbox) {
        SYSTEMTIME st;
        return SendMessage(h, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) == GDT_VALID;
    }
    return m_checked;
}

void TDateTimePicker::SetChecked(bool value)
{
    // The current value is taken from the window first, so PushValue sends it back instead of an
    // older field value.
    m_dateTime = DateTime();
    m_checked = value;
    if (HWND h = WindowIfAny())
        PushValue(h);
}

void TDateTimePicker::SetKind(TDateTimeKind value)
{
    if (value == m_kind)
        return;
    m_kind = value;
    RecreateWnd();
}

void TDateTimePicker::SetDateFormat(TDTDateFormat value)
{
    if (value == m_dateFormat)
        return;
    m_dateFormat = value;
    RecreateWnd();
}

void TDateTimePicker::SetDateMode(TDTDateMode value)
{
    if (value == m_dateMode)
        return;
    m_dateMode = value;
    RecreateWnd();
}

void TDateTimePicker::SetCalAlignment(TDTCalAlignment value)
{
    if (value == m_calAlignment)
        return;
    m_calAlignment = value;
    RecreateWnd();
}

void TDateTimePicker::SetShowCheckbox(bool value)
{
    if (value == m_showCheckbox)
        return;
    // Both are read while the old style is still in force, because the recreated window's
    // CreateWnd pushes exactly these fields.
    m_dateTime = DateTime();
    m_checked = Checked();
    m_showCheckbox = value;
    RecreateWnd();
}

void TDateTimePicker::SetMinDate(TDateTime value)
{
    m_minDate = value;
    if (HWND h = WindowIfAny()) {
        PushRange(h);
        // The field is refreshed from whatever value the window holds after receiving the new
        // range.
        m_dateTime = DateTime();
    }
}

void TDateTimePicker::SetMaxDate(TDateTime value)
{
    m_maxDate = value;
    if (HWND h = WindowIfAny()) {
        PushRange(h);
        m_dateTime = DateTime();
    }
}

void TDateTimePicker::SetFormat(const std::string& value)
{
    m_format = value;
    if (HWND h = WindowIfAny())
        SendMessage(h, DTM_SETFORMAT, 0, value.empty() ? 0 : reinterpret_cast<LPARAM>(value.c_str()));
}

HWND TDateTimePicker::CalendarHandle() const
{
    HWND h = WindowIfAny();
    // The window is asked each time; nothing is kept here.
    return h ? reinterpret_cast<HWND>(SendMessage(h, DTM_GETMONTHCAL, 0, 0)) : nullptr;
}

void TDateTimePicker::Change()
{
    if (OnChange)
        OnChange(this);
}

void TDateTimePicker::WndProc(TMessage& m)
{
    // Notifications reflected from the parent are handled here and never reach
    // TWinControl::WndProc.
    if (m.Msg == CN_NOTIFY) {
        const auto* nm = reinterpret_cast<const NMHDR*>(m.LParam);
        switch (nm ? nm->code : 0) {
        case DTN_DATETIMECHANGE: {
            const auto* change = reinterpret_cast<const NMDATETIMECHANGE*>(nm);
            // dwFlags is GDT_NONE when the user clears the box. The value field then stays as it
            // was, and OnChange still fires.
            m_checked = change->dwFlags == DWORD(GDT_VALID);
            if (m_checked)
                m_dateTime = FromSystemTime(change->st);
            Change();
            break;
        }
        case DTN_DROPDOWN:
            if (OnDropDown)
                OnDropDown(this);
            break;
        case DTN_CLOSEUP:
            if (OnCloseUp)
                OnCloseUp(this);
            break;
        default:
            break;
        }
        return;
    }
    // When ClassMouseFirst reports the message as taken, the base handling is skipped.
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
