// The DATETIMEPICK window class:
//   - the value, whether there is one (DTS_SHOWNONE), the range and the format, set and read
//     with DTM_*; the window text is the value as shown;
//   - editing in place: a field is selected by a click, Left/Right, Home/End, and changed by
//     Up/Down, the up-down (DTS_UPDOWN) or digits typed; every change by the user sends
//     DTN_DATETIMECHANGE;
//   - the drop-down calendar (DateTimeDropDown.cpp): the button, F4 or Alt+Down.
#include "platform/base/DateTime.h"
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/DateTimeState.h"
#include "platform/comctl/MonthCalState.h"
#include "platform/comctl/PrintClient.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp::comctl {

namespace {

// The up-down's messages (standard values): its range and position set so that a step up or
// down shows as the position moving off the middle.
constexpr UINT UDM_SETRANGE32 = WM_USER + 111, UDM_SETPOS32 = WM_USER + 113;
// The child ID given to the up-down.
constexpr int kUpDownId = 1;

// Returns the state attached at WM_NCCREATE, or null for messages that come before it.
DateTimeState* State(HWND hwnd) { return WindowClassData<DateTimeState>(hwnd); }

// Concatenates every field's text for the current value, literals included, in format order.
std::string ShownText(const DateTimeState& s)
{
    std::string text;
    for (const DateField& f : s.fields)
        text += FieldText(f, s.value);
    return text;
}

// The text is stored through DefWindowProc directly, because this class's own WM_SETTEXT ignores
// outside text.
void Refresh(HWND hwnd, const DateTimeState& s)
{
    const std::string text = ShownText(s);
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    InvalidateRect(hwnd, nullptr, false);
}

// Walks from the index after `from` in the direction of `step` and returns the first editable
// field, or -1 when there is none that way.
int NextEditable(const DateTimeState& s, int from, int step)
{
    for (int i = from + step; i >= 0 && i < int(s.fields.size()); i += step)
        if (s.fields[size_t(i)].Editable())
            return i;
    return -1;
}
// Starting at -1 makes index 0 the first one checked; LastEditable likewise starts one past the
// end and walks down.
int FirstEditable(const DateTimeState& s) { return NextEditable(s, -1, 1); }
int LastEditable(const DateTimeState& s) { return NextEditable(s, int(s.fields.size()), -1); }

void Reformat(HWND hwnd, DateTimeState& s)
{
    // An empty custom format falls back to the style's default format.
    s.fields
        = ParseDateTimeFormat(s.format.empty() ? DefaultDateTimeFormat(s.style) : std::string_view(s.format));
    s.typed.clear();
    // The selection is kept while it still names an editable field; otherwise it moves to the
    // first editable one, which is -1 when the format has none.
    if (s.selField < 0 || s.selField >= int(s.fields.size()) || !s.fields[size_t(s.selField)].Editable())
        s.selField = FirstEditable(s);
    Refresh(hwnd, s);
}

void NotifyChange(HWND hwnd, const DateTimeState& s)
{
    NMDATETIMECHANGE nm;
    nm.nmhdr.code = DTN_DATETIMECHANGE;
    // An unchecked picker reports GDT_NONE, but st still carries the kept value.
    nm.dwFlags = DWORD(s.checked ? GDT_VALID : GDT_NONE);
    nm.st = ToSystemTime(s.value);
    SendNotify(hwnd, nm.nmhdr);
}

void SetChecked(HWND hwnd, DateTimeState& s, bool checked)
{
    // Setting the check state it already has is a no-op, so a repeat sends no notification.
    if (s.checked == checked)
        return;
    s.checked = checked;
    s.typed.clear();
    Refresh(hwnd, s);
    NotifyChange(hwnd, s);
}

// Digits of a year left half typed: one or two digits are a year of this century.
void EndTyping(HWND hwnd, DateTimeState& s)
{
    if (s.typed.empty())
        return;
    // The digits are taken and cleared first, so a nested call during the notification from
    // UserChange finds nothing pending.
    const std::string typed = std::move(s.typed);
    s.typed.clear();
    // Only a year's digits wait here; for any other field TypeChar has already applied them, so
    // only a repaint is needed.
    if (s.selField < 0 || s.fields[size_t(s.selField)].kind != FieldKind::Year) {
        InvalidateRect(hwnd, nullptr, false);
        return;
    }
    int year = std::stoi(typed);
    // One or two digits name a year of this century: "26" becomes 2026 and "7" becomes 2007.
    // Longer entries stay as typed and then face the range check.
    if (typed.size() <= 2)
        year += 2000;
    DateTimeValue v = s.value;
    if (year >= kMinCalendarYear && year <= kMaxCalendarYear) {
        v.date.year = year;
        // The day is clamped to the new year's month length, so February 29 moved to 2025 becomes
        // February 28.
        v.date.day = std::min(v.date.day, DaysInMonth(year, v.date.month));
        UserChange(hwnd, s, v);
    } else {
        InvalidateRect(hwnd, nullptr, false);
    }
}

// A negative index, meaning there is no editable field in that direction, leaves the selection
// where it is. The IsWindow check is needed because EndTyping may notify the parent, which can
// destroy the window.
void SelectField(HWND hwnd, DateTimeState& s, int index)
{
    if (index < 0)
        return;
    EndTyping(hwnd, s);
    if (!IsWindow(hwnd))
        return;
    s.selField = index;
    InvalidateRect(hwnd, nullptr, false);
}

void Step(HWND hwnd, DateTimeState& s, int delta)
{
    EndTyping(hwnd, s);
    if (!IsWindow(hwnd))
        return;
    // With no field selected yet, the first editable field is picked; if the format has none,
    // nothing changes.
    if (s.selField < 0)
        s.selField = FirstEditable(s);
    if (s.selField < 0)
        return;
    UserChange(hwnd, s, StepField(s.fields[size_t(s.selField)], s.value, delta));
}

void TypeChar(HWND hwnd, DateTimeState& s, uint32_t ch)
{
    if (s.selField < 0)
        return;
    const DateField& f = s.fields[size_t(s.selField)];
    if (f.kind == FieldKind::AmPm) {
        // OR-ing 0x20 lowercases an ASCII letter, so 'P' and 'p' both select afternoon.
        const char c = char(ch | 0x20);
        if (c != 'a' && c != 'p')
            return;
        DateTimeValue v = s.value;
        // Keeps the hour within its half and moves it to the chosen half: hour 9 with 'p' gives
        // 21, and hour 21 with 'a' gives 9.
        v.hour = v.hour % 12 + (c == 'p' ? 12 : 0);
        UserChange(hwnd, s, v);
        return;
    }
    if (ch < '0' || ch > '9' || !f.Numeric())
        return;
    bool done = false;
    const DateTimeValue v = TypeDigit(f, s.value, s.typed, int(ch - '0'), done);
    // An unfinished year is not applied yet; its digits wait in s.typed until more arrive or
    // EndTyping completes them.
    const bool yearPending = f.kind == FieldKind::Year && !done;
    if (!yearPending)
        UserChange(hwnd, s, v);
    else
        InvalidateRect(hwnd, nullptr, false);
    if (!IsWindow(hwnd))
        return;
    // A completed field moves the selection to the next editable field; on the last field the
    // selection stays where it is.
    if (done) {
        s.typed.clear();
        const int next = NextEditable(s, s.selField, 1);
        if (next >= 0)
            s.selField = next;
        InvalidateRect(hwnd, nullptr, false);
    }
}

// Returns true when the key is consumed; on false the caller passes the key to DefWindowProc.
bool OnKey(HWND hwnd, DateTimeState& s, int vk, bool alt)
{
    // While the calendar is down, every key is consumed: Escape cancels, F4 or Alt+Up/Down keeps
    // the calendar's day, and other keys without Alt go to the calendar.
    if (s.dropped) {
        if (vk == VK_ESCAPE)
            CloseCalendar(hwnd, s, CloseHow::Cancel);
        else if (vk == VK_F4 || (alt && (vk == VK_UP || vk == VK_DOWN)))
            CloseCalendar(hwnd, s, CloseHow::Choose);
        else if (!alt)
            SendMessage(s.calendar, WM_KEYDOWN, WPARAM(vk), 0); // arrows, pages and Enter
        return true;
    }
    if (vk == VK_F4 || (alt && vk == VK_DOWN)) {
        DropDownCalendar(hwnd, s);
        return true;
    }
    if (alt)
        return false;
    switch (vk) {
    case VK_LEFT:
        SelectField(hwnd, s, NextEditable(s, s.selField, -1));
        return true;
    case VK_RIGHT:
        SelectField(hwnd, s, NextEditable(s, s.selField, 1));
        return true;
    case VK_HOME:
        SelectField(hwnd, s, FirstEditable(s));
        return true;
    case VK_END:
        SelectField(hwnd, s, LastEditable(s));
        return true;
    case VK_UP:
        Step(hwnd, s, 1);
        return true;
    case VK_DOWN:
        Step(hwnd, s, -1);
        return true;
    case VK_SPACE:
        // Space toggles the check box only for DTS_SHOWNONE; otherwise it goes to DefWindowProc.
        if (!s.ShowNone())
            return false;
        SetChecked(hwnd, s, !s.checked);
        return true;
    default:
        return false;
    }
}

void OnButtonDown(HWND hwnd, DateTimeState& s, TPoint p)
{
    // Taking the focus can run code that destroys the window or keeps the focus elsewhere; in
    // either case the click is dropped.
    if (GetFocus() != hwnd) {
        SetFocus(hwnd);
        if (!IsWindow(hwnd) || GetFocus() != hwnd)
            return;
    }
    const DateTimeLayout l = LayoutDateTime(hwnd, s);
    if (l.button.Contains(p)) {
        DropDownCalendar(hwnd, s);
        return;
    }
    if (l.check.Contains(p)) {
        SetChecked(hwnd, s, !s.checked);
        return;
    }
    // A field, or for a literal the field after it (before it at the end).
    for (size_t i = 0; i < l.fieldRects.size(); ++i) {
        // Picks the first field whose right edge lies past the click. A click beyond all of them
        // falls to the last field.
        if (p.x < l.fieldRects[i].right || i + 1 == l.fieldRects.size()) {
            int index = int(i);
            // A literal hands the click to the next editable field, or to the previous one when
            // none follows it.
            if (!s.fields[i].Editable()) {
                index = NextEditable(s, index, 1);
                if (index < 0)
                    index = NextEditable(s, int(i), -1);
            }
            SelectField(hwnd, s, index);
            return;
        }
    }
}

LRESULT SetRange(HWND hwnd, DateTimeState& s, DWORD flags, const SYSTEMTIME* range)
{
    // Returns 0 and leaves the range as it was when the array is missing, either bound is not a
    // valid time, or the minimum lies after the maximum.
    if (!range && (flags & (GDTR_MIN | GDTR_MAX)))
        return 0;
    std::optional<DateTimeValue> lo, hi;
    DateTimeValue v;
    if (flags & GDTR_MIN) {
        if (!FromSystemTime(&range[0], v))
            return 0;
        lo = v;
    }
    if (flags & GDTR_MAX) {
        if (!FromSystemTime(&range[1], v))
            return 0;
        hi = v;
    }
    if (lo && hi && lo->Key() > hi->Key())
        return 0;
    // A flag left out clears that bound, because its optional stays empty.
    s.minValue = lo;
    s.maxValue = hi;
    // The current value is pulled into the new range without a DTN_DATETIMECHANGE notification.
    s.value = s.Clamp(s.value);
    if (s.calendar) {
        // Unset bounds are sent as default values; the flags tell the calendar which bounds apply.
        SYSTEMTIME days[2]
            = {ToSystemTime(lo.value_or(DateTimeValue())), ToSystemTime(hi.value_or(DateTimeValue()))};
        SendMessage(s.calendar, MCM_SETRANGE, flags & (GDTR_MIN | GDTR_MAX), reinterpret_cast<LPARAM>(days));
    }
    Refresh(hwnd, s);
    return 1;
}

void CreateParts(HWND hwnd, DateTimeState& s)
{
    // The fields are parsed before the layout is asked where the up-down goes.
    Reformat(hwnd, s);
    if (!s.HasUpDown())
        return;
    const TRect r = LayoutDateTime(hwnd, s).updown;
    s.updown = CreateWindowEx(
        0, WC_UPDOWN, "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.Width(), r.Height(), hwnd, kUpDownId);
    if (s.updown) {
        // Range 0..2 with position 1 in the middle, so each arrow press moves the position off 1
        // and WM_VSCROLL can tell the direction.
        SendMessage(s.updown, UDM_SETRANGE32, 0, 2);
        SendMessage(s.updown, UDM_SETPOS32, 0, 1);
    }
}

LRESULT DateTimeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<DateTimeState>();
        s->style = reinterpret_cast<const CREATESTRUCT*>(lParam)->style;
        const DateTimeParts now = DecodeDateTime(Now());
        // The value starts at the moment the window is created.
        s->value = {{now.year, now.month, now.day}, now.hour, now.minute, now.second};
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    DateTimeState* sp = State(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    DateTimeState& s = *sp;

    switch (msg) {
    case WM_CREATE:
        CreateParts(hwnd, s);
        return 0;
    case WM_DESTROY:
        CloseCalendar(hwnd, s, CloseHow::Quiet);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_SIZE:
        if (s.updown) {
            const TRect r = LayoutDateTime(hwnd, s).updown;
            MoveWindow(s.updown, r.left, r.top, r.Width(), r.Height());
        }
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { PaintDateTime(hwnd, s, dc); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect&) { PaintDateTime(hwnd, s, dc); });
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFONT:
        s.font = KeepFont(reinterpret_cast<HFONT>(wParam));
        if (lParam)
            InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font.get());
    case WM_SETTEXT:
        return 0; // the text follows the value
    case WM_GETDLGCODE:
        // While the calendar is down, Enter and Escape are its own.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? LRESULT(DLGC_WANTALLKEYS) : 0);
    case WM_SETFOCUS:
        s.focused = true;
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    // The calendar is cancelled first, and typing is finished only if the window survived the
    // DTN_CLOSEUP notification.
    case WM_KILLFOCUS:
        s.focused = false;
        CloseCalendar(hwnd, s, CloseHow::Cancel);
        if (IsWindow(hwnd))
            EndTyping(hwnd, s);
        return 0;
    case WM_ENABLE:
        if (!wParam)
            CloseCalendar(hwnd, s, CloseHow::Cancel);
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_CANCELMODE:
        CloseCalendar(hwnd, s, CloseHow::Cancel);
        return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window that takes the capture; losing the capture to any other window
        // cancels the calendar.
        if (s.dropped && reinterpret_cast<HWND>(lParam) != hwnd)
            CloseCalendar(hwnd, s, CloseHow::Cancel);
        return 0;
    case WM_STYLECHANGED:
        if (wParam == WPARAM(GWL_STYLE)) {
            // The format follows the style; the up-down is chosen at creation.
            s.style = (DWORD(GetWindowLong(hwnd, GWL_STYLE)) & ~DWORD(DTS_UPDOWN)) | (s.style & DTS_UPDOWN);
            Reformat(hwnd, s);
        }
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (OnKey(hwnd, s, int(wParam), msg == WM_SYSKEYDOWN))
            return 0;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_CHAR:
        // Characters are ignored while the calendar is down.
        if (!s.dropped)
            TypeChar(hwnd, s, uint32_t(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (s.dropped)
            DroppedMouse(hwnd, s, msg, wParam, lParam);
        else
            OnButtonDown(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (s.dropped)
            DroppedMouse(hwnd, s, msg, wParam, lParam);
        return 0;
    case WM_VSCROLL:
        if (s.updown && reinterpret_cast<HWND>(lParam) == s.updown && LOWORD(wParam) == SB_THUMBPOSITION) {
            // HIWORD is taken as signed. Position 2 steps the field up and 0 steps it down; the
            // up-down is then reset to 1 for the next press.
            const int pos = int(int16_t(HIWORD(wParam)));
            SendMessage(s.updown, UDM_SETPOS32, 0, 1);
            if (pos != 1) {
                if (GetFocus() != hwnd)
                    SetFocus(hwnd);
                Step(hwnd, s, pos > 1 ? 1 : -1);
            }
        }
        return 0;
    case WM_NOTIFY: {
        const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
        // Picking a day in the calendar closes it and keeps that day.
        if (nm && s.dropped && nm->hwndFrom == s.calendar && nm->code == MCN_SELECT)
            CloseCalendar(hwnd, s, CloseHow::Choose);
        return 0;
    }

    case DTM_GETSYSTEMTIME: {
        auto* out = reinterpret_cast<SYSTEMTIME*>(lParam);
        if (!out)
            return GDT_ERROR;
        // An unchecked picker answers GDT_NONE and leaves *out untouched.
        if (!s.checked)
            return GDT_NONE;
        *out = ToSystemTime(s.value);
        return GDT_VALID;
    }
    case DTM_SETSYSTEMTIME: {
        if (LRESULT(wParam) == GDT_NONE) {
            // Clearing is allowed only with DTS_SHOWNONE; the value is kept and only the check
            // state changes.
            if (!s.ShowNone())
                return 0;
            s.checked = false;
            s.typed.clear();
            Refresh(hwnd, s);
            return 1;
        }
        DateTimeValue v;
        // A value outside the range is rejected, not clamped: Clamp(v) == v fails exactly then. No
        // notification is sent for a value the parent sets.
        if (LRESULT(wParam) != GDT_VALID || !FromSystemTime(reinterpret_cast<const SYSTEMTIME*>(lParam), v)
            || !(s.Clamp(v) == v))
            return 0;
        s.value = v;
        s.checked = true;
        s.typed.clear();
        Refresh(hwnd, s);
        return 1;
    }
    case DTM_SETRANGE:
        return SetRange(hwnd, s, DWORD(wParam), reinterpret_cast<const SYSTEMTIME*>(lParam));
    case DTM_GETRANGE: {
        if (auto* out = reinterpret_cast<SYSTEMTIME*>(lParam)) {
            out[0] = s.minValue ? ToSystemTime(*s.minValue) : SYSTEMTIME {};
            out[1] = s.maxValue ? ToSystemTime(*s.maxValue) : SYSTEMTIME {};
        }
        // The result flags the bounds that are set; unset bounds are written as zero-filled
        // SYSTEMTIMEs.
        return (s.minValue ? DWORD(GDTR_MIN) : 0u) | (s.maxValue ? DWORD(GDTR_MAX) : 0u);
    }
    case DTM_SETFORMATA:
    case DTM_SETFORMATW: {
        const char* format = reinterpret_cast<const char*>(lParam);
        s.format = format ? format : "";
        Reformat(hwnd, s);
        return 1;
    }
    case DTM_SETMCCOLOR:
    case DTM_GETMCCOLOR: {
        // The calendar's colours, kept for every calendar dropped (the system's by default).
        const int which = int(wParam);
        // Any index outside MCSC_BACKGROUND..MCSC_TRAILINGTEXT returns -1.
        if (which < MCSC_BACKGROUND || which > MCSC_TRAILINGTEXT)
            return -1;
        const TColor previous = s.calendarColors[which].value_or(kDefaultMonthCalColors[which]);
        if (msg == DTM_SETMCCOLOR) {
            s.calendarColors[which] = TColor(lParam);
            if (s.calendar)
                SendMessage(s.calendar, MCM_SETCOLOR, wParam, lParam);
        }
        // Returns the colour held before the call, limited to its low 24 bits. For DTM_GETMCCOLOR
        // this is simply the current colour.
        return LRESULT(uint32_t(ColorToRGB(previous)) & 0x00FFFFFFu);
    }
    case DTM_GETMONTHCAL:
        // A calendar is reported only while it is dropped; otherwise the result is 0.
        return s.dropped ? reinterpret_cast<LRESULT>(s.calendar) : 0;
    case DTM_SETMCFONT:
        s.calendarFont = KeepFont(reinterpret_cast<HFONT>(wParam));
        if (s.calendar)
            SendMessage(s.calendar, WM_SETFONT, wParam, lParam);
        return 0;
    case DTM_GETMCFONT:
        return reinterpret_cast<LRESULT>(s.calendarFont.get());
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

// A value outside the range is replaced whole by the nearer bound, time included, compared by
// Key().
DateTimeValue DateTimeState::Clamp(DateTimeValue v) const
{
    if (minValue && v.Key() < minValue->Key())
        return *minValue;
    if (maxValue && v.Key() > maxValue->Key())
        return *maxValue;
    return v;
}

void UserChange(HWND hwnd, DateTimeState& s, DateTimeValue v)
{
    v = s.Clamp(v);
    // A parent is notified when the value differs or when the picker was unchecked. Checking the
    // picker with an unchanged value still counts as a change.
    const bool changed = !(v == s.value) || !s.checked;
    s.value = v;
    s.checked = true;
    // The text is refreshed before the notification, so a parent reading the window text sees the
    // new value.
    Refresh(hwnd, s);
    if (changed)
        NotifyChange(hwnd, s);
}

SYSTEMTIME ToSystemTime(const DateTimeValue& v)
{
    SYSTEMTIME st;
    st.wYear = WORD(v.date.year);
    st.wMonth = WORD(v.date.month);
    st.wDay = WORD(v.date.day);
    // The day of the week is computed from the date, not stored.
    st.wDayOfWeek = WORD(DayOfWeek(v.date.year, v.date.month, v.date.day));
    st.wHour = WORD(v.hour);
    st.wMinute = WORD(v.minute);
    st.wSecond = WORD(v.second);
    return st;
}

bool FromSystemTime(const SYSTEMTIME* st, DateTimeValue& out)
{
    // Rejects a null pointer, an invalid date, or a time past 23:59:59; wDayOfWeek is ignored.
    if (!st || !IsValidDate(st->wYear, st->wMonth, st->wDay) || st->wHour > 23 || st->wMinute > 59
        || st->wSecond > 59)
        return false;
    out = {{st->wYear, st->wMonth, st->wDay}, st->wHour, st->wMinute, st->wSecond};
    return true;
}

void RegisterDateTimeClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS makes a fast second click arrive as WM_LBUTTONDBLCLK, which DateTimeProc handles
    // like a press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DateTimeProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = std::string(WC_DATETIMEPICK);
    RegisterClass(wc);
    // The drop-down's popup class is registered together with the picker's class.
    RegisterDateTimeDropDownClass();
}

} // namespace zp::comctl
