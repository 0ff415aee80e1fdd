// A date-time picker's drop-down: a popup window (owned by the picker's top-level window, never
// activated) that holds a month calendar, placed under the picker (above when the screen has no
// room). The picker keeps the focus and holds the mouse while it is open, hands the calendar
// what lands on it, and closes it on a day chosen, Escape, a press outside or the focus leaving.
// The popup passes the calendar's notifications on to the picker.
#include "platform/comctl/DateTimeState.h"
#include "platform/comctl/DropDownPlacement.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

namespace {

constexpr std::string_view kDropDownClass = "DateTimeDropDown";
constexpr int kCalendarId = 1;

struct DropDownState {
    HWND picker = nullptr;
};

LRESULT DropDownProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<DropDownState>();
        s->picker = static_cast<HWND>(reinterpret_cast<const CREATESTRUCT*>(lParam)->lpCreateParams);
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    DropDownState* s = WindowClassData<DropDownState>(hwnd);
    switch (msg) {
    case WM_NOTIFY:
        return s && IsWindow(s->picker) ? SendMessage(s->picker, msg, wParam, lParam) : 0;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

CalendarDate DateOfSystemTime(const SYSTEMTIME& st) { return {st.wYear, st.wMonth, st.wDay}; }

} // namespace

void RegisterDateTimeDropDownClass()
{
    WNDCLASS wc;
    wc.lpfnWndProc = DropDownProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = std::string(kDropDownClass);
    RegisterClass(wc);
}

void DropDownCalendar(HWND hwnd, DateTimeState& s)
{
    if (s.dropped || s.HasUpDown() || !IsWindowEnabled(hwnd))
        return;
    s.popup = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kDropDownClass, "", WS_POPUP | WS_BORDER, 0,
        0, 10, 10, GetAncestor(hwnd, GA_ROOT), 0, hwnd);
    s.calendar = s.popup
        ? CreateWindowEx(0, WC_MONTHCAL, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, s.popup, kCalendarId)
        : nullptr;
    if (!s.calendar) {
        if (s.popup)
            DestroyWindow(s.popup);
        s.popup = nullptr;
        return;
    }
    if (s.calendarFont)
        SendMessage(s.calendar, WM_SETFONT, reinterpret_cast<WPARAM>(s.calendarFont.get()), 0);
    for (int i = 0; i < 6; ++i)
        if (s.calendarColors[i])
            SendMessage(s.calendar, MCM_SETCOLOR, WPARAM(i), LPARAM(*s.calendarColors[i]));
    SYSTEMTIME range[2] = {ToSystemTime(s.minValue.value_or(DateTimeValue())),
        ToSystemTime(s.maxValue.value_or(DateTimeValue()))};
    SendMessage(s.calendar, MCM_SETRANGE,
        (s.minValue ? DWORD(GDTR_MIN) : 0u) | (s.maxValue ? DWORD(GDTR_MAX) : 0u),
        reinterpret_cast<LPARAM>(range));
    SYSTEMTIME sel = ToSystemTime(s.value);
    SendMessage(s.calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&sel));
    s.dropped = true;
    s.typed.clear();
    InvalidateRect(hwnd, nullptr, false);

    // The parent may still adjust the calendar (DTM_GETMONTHCAL) before it shows.
    NMHDR nm;
    nm.code = DTN_DROPDOWN;
    SendNotify(hwnd, nm);
    if (!IsWindow(hwnd) || !s.dropped || !IsWindow(s.calendar))
        return;

    TRect need;
    SendMessage(s.calendar, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&need));
    const TRect window = GetWindowRect(s.popup), client = GetClientRect(s.popup);
    const TSize size(
        need.Width() + window.Width() - client.Width(), need.Height() + window.Height() - client.Height());
    const TRect r = PlaceDropDown(hwnd, size, (s.style & DTS_RIGHTALIGN) != 0);
    SetWindowPos(s.popup, HWND_TOP, r.left, r.top, r.Width(), r.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    MoveWindow(s.calendar, 0, 0, need.Width(), need.Height());
    SetCapture(hwnd);
}

void CloseCalendar(HWND hwnd, DateTimeState& s, CloseHow how)
{
    if (!s.dropped)
        return;
    s.dropped = false;
    SYSTEMTIME chosen;
    const bool choose = how == CloseHow::Choose && IsWindow(s.calendar)
        && SendMessage(s.calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&chosen));
    const HWND popup = s.popup;
    s.popup = s.calendar = nullptr;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (IsWindow(popup))
        DestroyWindow(popup);
    InvalidateRect(hwnd, nullptr, false);
    if (choose) {
        DateTimeValue v = s.value;
        v.date = DateOfSystemTime(chosen);
        UserChange(hwnd, s, v);
        if (!IsWindow(hwnd))
            return;
    }
    if (how == CloseHow::Quiet)
        return;
    NMHDR nm;
    nm.code = DTN_CLOSEUP;
    SendNotify(hwnd, nm);
}

void DroppedMouse(HWND hwnd, DateTimeState& s, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TPoint p = LParamToPoint(lParam);
    ClientToScreen(hwnd, p);
    const bool onCalendar = GetWindowRect(s.calendar).Contains(p);
    if (!onCalendar && (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK)) {
        CloseCalendar(hwnd, s, CloseHow::Cancel);
        return;
    }
    // Moves and releases go on wherever they are, so a press on a day ends as the calendar
    // expects.
    ScreenToClient(s.calendar, p);
    SendMessage(s.calendar, msg, wParam, PointToLParam(p));
}

} // namespace zp::comctl
