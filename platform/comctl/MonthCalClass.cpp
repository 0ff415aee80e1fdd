// The MONTHCAL window class:
//   - the selection, today, the range and the first day of the week, set and read with MCM_*;
//   - the mouse: a day pressed is selected (and follows the mouse while held), its release
//     chooses it (MCN_SELECT); the month buttons step the month and repeat while held; the today
//     line chooses today;
//   - the keys: arrows move the day, Page Up/Down the month, Home/End go to the month's first
//     and last day, Enter chooses.
// Inside a date-time picker's drop-down the picker holds the mouse and hands the calendar its
// messages, so the calendar takes the capture (and the focus) only when nobody else holds it.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/MonthCalState.h"
#include "platform/comctl/PrintClient.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp::comctl {

namespace {

// Timer id and delays, in milliseconds: a held month button steps once on the press, again after
// kRepeatDelay, then every kRepeatRate.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kRepeatDelay = 400, kRepeatRate = 150;

// Null until WM_NCCREATE has attached the state, so MonthCalProc passes earlier messages to
// DefWindowProc.
MonthCalState* State(HWND hwnd) { return WindowClassData<MonthCalState>(hwnd); }

// wDayOfWeek is computed from the date because SYSTEMTIME readers expect it filled on output; the
// time fields stay zero.
SYSTEMTIME ToSystemTime(const CalendarDate& d)
{
    SYSTEMTIME st;
    st.wYear = WORD(d.year);
    st.wMonth = WORD(d.month);
    st.wDay = WORD(d.day);
    st.wDayOfWeek = WORD(DayOfWeek(d.year, d.month, d.day));
    return st;
}

// Fails on a null pointer or a date that does not exist or lies outside the calendar's years,
// leaving out untouched; wDayOfWeek and the time fields are ignored.
bool FromSystemTime(const SYSTEMTIME* st, CalendarDate& out)
{
    if (!st || !IsValidDate(st->wYear, st->wMonth, st->wDay))
        return false;
    out = {st->wYear, st->wMonth, st->wDay};
    return true;
}

// Both ends of the NMSELCHANGE carry the single selected day, since only one day can be selected.
void Notify(HWND hwnd, const MonthCalState& s, int code)
{
    NMSELCHANGE nm;
    nm.nmhdr.code = code;
    nm.stSelStart = nm.stSelEnd = ToSystemTime(s.sel);
    SendNotify(hwnd, nm.nmhdr);
}

void ShowMonthOf(MonthCalState& s, const CalendarDate& d)
{
    s.viewYear = d.year;
    s.viewMonth = d.month;
}

// The user moved the selection to d (kept in range and in the calendar's years). Returns false
// when the window went away while its parent was told.
bool UserSelect(HWND hwnd, MonthCalState& s, CalendarDate d)
{
    d = s.Clamp(d);
    if (!IsValidDate(d.year, d.month, d.day))
        return true;
    ShowMonthOf(s, d);
    InvalidateRect(hwnd, nullptr, false);
    if (d == s.sel)
        return true;
    s.sel = d;
    Notify(hwnd, s, MCN_SELCHANGE);
    // The parent may destroy the calendar while handling MCN_SELCHANGE, so callers use this to
    // stop touching the window.
    return IsWindow(hwnd);
}

bool StepMonth(HWND hwnd, MonthCalState& s, int delta)
{
    // Steps from the selected day, not from the month shown, so the view follows the selection.
    // The year check stops the step at the calendar's ends without a notification.
    const CalendarDate d = AddMonths(s.sel, delta);
    if (d.year < kMinCalendarYear || d.year > kMaxCalendarYear)
        return true;
    return UserSelect(hwnd, s, d);
}

void Choose(HWND hwnd, MonthCalState& s) { Notify(hwnd, s, MCN_SELECT); }

// Leaves ownCapture false when another window already holds the capture, so EndMouse will not
// release someone else's capture.
void TakeMouse(HWND hwnd, MonthCalState& s)
{
    if (GetCapture())
        return; // a drop-down's owner holds it and forwards the mouse
    SetCapture(hwnd);
    s.ownCapture = true;
}

void EndMouse(HWND hwnd, MonthCalState& s)
{
    // Ends every mouse mode at once: day tracking, the held button with its repeat timer, and a
    // capture the calendar took itself. Safe to call when nothing is active, for example from
    // WM_DESTROY.
    s.trackingDay = false;
    if (s.buttonHeld) {
        s.buttonHeld = 0;
        KillTimer(hwnd, kRepeatTimer);
        InvalidateRect(hwnd, nullptr, false);
    }
    if (s.ownCapture) {
        s.ownCapture = false;
        if (GetCapture() == hwnd)
            ReleaseCapture();
    }
}

void OnButtonDown(HWND hwnd, MonthCalState& s, TPoint p)
{
    // Takes the focus only when no capture is held, that is, outside a drop-down. SetFocus can
    // make the owner destroy the window, hence the IsWindow check.
    if (!GetCapture() && GetFocus() != hwnd) {
        SetFocus(hwnd);
        if (!IsWindow(hwnd))
            return;
    }
    const MonthCalLayout l = LayoutMonthCal(hwnd, s);
    const MonthCalHit hit = HitTestMonthCal(l, s, p);
    switch (hit.hit) {
    case MCHT_TITLEBTNPREV:
    case MCHT_TITLEBTNNEXT:
        // The button's sign is both the month step and the state the repeat timer and the painting
        // read; the first step happens at once on the press.
        s.buttonHeld = hit.hit == MCHT_TITLEBTNPREV ? -1 : 1;
        TakeMouse(hwnd, s);
        SetTimer(hwnd, kRepeatTimer, kRepeatDelay);
        StepMonth(hwnd, s, s.buttonHeld);
        return;
    case MCHT_TODAYLINK:
        // Today outside the range is ignored. MCN_SELECT is sent only if the window survived the
        // MCN_SELCHANGE.
        if (s.InRange(s.today) && UserSelect(hwnd, s, s.today))
            Choose(hwnd, s);
        return;
    default:
        // The mask matches plain dates and those of the neighbouring months (MCHT_PREV or
        // MCHT_NEXT added), so a press on a greyed day selects it and switches the view to its
        // month.
        if ((hit.hit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE && s.InRange(hit.date)) {
            s.trackingDay = true;
            TakeMouse(hwnd, s);
            UserSelect(hwnd, s, hit.date);
        }
        return;
    }
}

// Runs only while a day press is tracked. The MCHT_CALENDARDATE equality skips greyed neighbour
// days, and the selection check avoids re-notifying on every move inside the same cell.
void OnMouseMove(HWND hwnd, MonthCalState& s, TPoint p)
{
    if (!s.trackingDay)
        return;
    const MonthCalLayout l = LayoutMonthCal(hwnd, s);
    const MonthCalHit hit = HitTestMonthCal(l, s, p);
    // Only the days of the month shown follow the mouse, so the view does not run away.
    if (hit.hit == MCHT_CALENDARDATE && s.InRange(hit.date) && !(hit.date == s.sel))
        UserSelect(hwnd, s, hit.date);
}

void OnButtonUp(HWND hwnd, MonthCalState& s)
{
    // Read before EndMouse, which clears trackingDay. Releasing after a month-button press
    // therefore chooses nothing.
    const bool chose = s.trackingDay;
    EndMouse(hwnd, s);
    if (chose)
        Choose(hwnd, s);
}

// Returns whether the key was handled. Arrows move by day numbers, so they cross month and year
// boundaries: Left on March 1 gives the last day of February, and the view follows. Page Up and
// Page Down go through StepMonth.
bool OnKey(HWND hwnd, MonthCalState& s, int vk)
{
    const int64_t n = DayNumber(s.sel);
    switch (vk) {
    case VK_LEFT:
        UserSelect(hwnd, s, DateFromDayNumber(n - 1));
        return true;
    case VK_RIGHT:
        UserSelect(hwnd, s, DateFromDayNumber(n + 1));
        return true;
    case VK_UP:
        UserSelect(hwnd, s, DateFromDayNumber(n - 7));
        return true;
    case VK_DOWN:
        UserSelect(hwnd, s, DateFromDayNumber(n + 7));
        return true;
    case VK_PRIOR:
        StepMonth(hwnd, s, -1);
        return true;
    case VK_NEXT:
        StepMonth(hwnd, s, 1);
        return true;
    case VK_HOME:
        // Home and End build the day from the selection's own month; UserSelect then clamps it
        // into the range.
        UserSelect(hwnd, s, {s.sel.year, s.sel.month, 1});
        return true;
    case VK_END:
        UserSelect(hwnd, s, {s.sel.year, s.sel.month, DaysInMonth(s.sel.year, s.sel.month)});
        return true;
    case VK_RETURN:
        Choose(hwnd, s);
        return true;
    default:
        return false;
    }
}

// All given limits are checked before any state changes, so a refused call keeps the old range.
// Flags with neither bit clear both limits and let range be null. For example, GDTR_MIN with
// range[0] = March 5 and range[1] ignored sets only a lower limit.
LRESULT SetRange(HWND hwnd, MonthCalState& s, DWORD flags, const SYSTEMTIME* range)
{
    if (!range && (flags & (GDTR_MIN | GDTR_MAX)))
        return 0;
    std::optional<CalendarDate> lo, hi;
    CalendarDate d;
    if (flags & GDTR_MIN) {
        if (!FromSystemTime(&range[0], d))
            return 0;
        lo = d;
    }
    if (flags & GDTR_MAX) {
        if (!FromSystemTime(&range[1], d))
            return 0;
        hi = d;
    }
    if (lo && hi && DayNumber(*lo) > DayNumber(*hi))
        return 0;
    s.minDate = lo;
    s.maxDate = hi;
    // The selection (and the month shown) stay inside; no notification for the owner's own change.
    s.sel = s.Clamp(s.sel);
    ShowMonthOf(s, s.sel);
    InvalidateRect(hwnd, nullptr, false);
    return 1;
}

// GMR_VISIBLE answers the month shown, count 1. GMR_DAYSTATE spans the grid from its first cell to
// its last (row 5, column 6) and adds one month for each neighbouring month visible at either end,
// so the answer is 1 to 3.
LRESULT MonthRange(const MonthCalState& s, HWND hwnd, DWORD which, SYSTEMTIME* out)
{
    CalendarDate first {s.viewYear, s.viewMonth, 1};
    CalendarDate last {s.viewYear, s.viewMonth, DaysInMonth(s.viewYear, s.viewMonth)};
    int months = 1;
    if (which == GMR_DAYSTATE) {
        const MonthCalLayout l = LayoutMonthCal(hwnd, s);
        const CalendarDate a = DateFromDayNumber(l.firstCellDay), b = DateFromDayNumber(l.CellDay(5, 6));
        months += (a.month != first.month ? 1 : 0) + (b.month != last.month ? 1 : 0);
        first = a;
        last = b;
    }
    if (out) {
        out[0] = ToSystemTime(first);
        out[1] = ToSystemTime(last);
    }
    return months;
}

LRESULT HitTest(HWND hwnd, const MonthCalState& s, MCHITTESTINFO* info)
{
    // An undersized or null structure is refused with -1. The later fields are written only when
    // cbSize covers the whole structure.
    if (!info || info->cbSize < MCHITTESTINFO_V1_SIZE)
        return -1;
    const MonthCalHit hit = HitTestMonthCal(LayoutMonthCal(hwnd, s), s, info->pt);
    info->uHit = hit.hit;
    // A date is reported only for grid days (including greyed ones) and the today line; every
    // other part gets a zeroed SYSTEMTIME.
    info->st = (hit.hit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE || hit.hit == MCHT_TODAYLINK
        ? ToSystemTime(hit.date)
        : SYSTEMTIME {};
    if (info->cbSize >= sizeof(MCHITTESTINFO)) {
        info->rc = hit.rect;
        // Always 0, since only one month is shown.
        info->iOffset = 0;
        info->iRow = hit.row;
        info->iCol = hit.col;
    }
    return LRESULT(hit.hit);
}

LRESULT MonthCalProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The state is created and attached before DefWindowProc so every later message finds it.
    // Today and the selection both start at the local date, with its month shown.
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<MonthCalState>();
        s->style = reinterpret_cast<const CREATESTRUCT*>(lParam)->style;
        s->today = LocalToday();
        s->sel = s->today;
        ShowMonthOf(*s, s->sel);
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    MonthCalState* sp = State(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    MonthCalState& s = *sp;

    switch (msg) {
    case WM_DESTROY:
        EndMouse(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { PaintMonthCal(hwnd, s, dc); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect&) { PaintMonthCal(hwnd, s, dc); });
        return 0;
    case WM_ERASEBKGND:
        // Answers that the background is erased because PaintMonthCal fills the whole client area
        // itself.
        return 1;
    case WM_SIZE:
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_SETFONT:
        s.font = KeepFont(reinterpret_cast<HFONT>(wParam));
        if (lParam)
            InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font.get());
    case WM_GETDLGCODE:
        // Keeps the arrow keys for the calendar instead of letting a dialog use them to move
        // between controls.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        s.focused = msg == WM_SETFOCUS;
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_STYLECHANGED:
        s.style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_KEYDOWN:
        if (OnKey(hwnd, s, int(wParam)))
            return 0;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(hwnd, s);
        return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window gaining the capture. ownCapture is cleared before EndMouse so the
        // calendar does not release a capture now held by another window.
        if (s.ownCapture && reinterpret_cast<HWND>(lParam) != hwnd) {
            s.ownCapture = false;
            EndMouse(hwnd, s);
        }
        return 0;
    case WM_CANCELMODE:
        EndMouse(hwnd, s);
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) {
            // A tick after the button was released only stops the timer. Otherwise the timer is
            // set again under the same id at the faster rate, then the month steps.
            if (!s.buttonHeld) {
                KillTimer(hwnd, kRepeatTimer);
                return 0;
            }
            SetTimer(hwnd, kRepeatTimer, kRepeatRate);
            StepMonth(hwnd, s, s.buttonHeld);
        }
        return 0;

    case MCM_GETCURSEL:
        if (!lParam)
            return 0;
        *reinterpret_cast<SYSTEMTIME*>(lParam) = ToSystemTime(s.sel);
        return 1;
    case MCM_SETCURSEL: {
        CalendarDate d;
        // An out-of-range date is refused rather than clamped, and the owner's own change sends no
        // notification.
        if (!FromSystemTime(reinterpret_cast<const SYSTEMTIME*>(lParam), d) || !s.InRange(d))
            return 0;
        s.sel = d;
        ShowMonthOf(s, d);
        InvalidateRect(hwnd, nullptr, false);
        return 1;
    }
    case MCM_GETTODAY:
        if (!lParam)
            return 0;
        *reinterpret_cast<SYSTEMTIME*>(lParam) = ToSystemTime(s.today);
        return 1;
    case MCM_SETTODAY: {
        CalendarDate d;
        // A null pointer reloads the system's local date. An invalid date leaves today unchanged.
        if (!lParam) {
            s.today = LocalToday();
        } else if (FromSystemTime(reinterpret_cast<const SYSTEMTIME*>(lParam), d)) {
            s.today = d;
        } else {
            return 0;
        }
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    }
    case MCM_SETRANGE:
        return SetRange(hwnd, s, DWORD(wParam), reinterpret_cast<const SYSTEMTIME*>(lParam));
    case MCM_GETRANGE: {
        auto* out = reinterpret_cast<SYSTEMTIME*>(lParam);
        if (out) {
            out[0] = s.minDate ? ToSystemTime(*s.minDate) : SYSTEMTIME {};
            out[1] = s.maxDate ? ToSystemTime(*s.maxDate) : SYSTEMTIME {};
        }
        return (s.minDate ? DWORD(GDTR_MIN) : 0u) | (s.maxDate ? DWORD(GDTR_MAX) : 0u);
    }
    case MCM_GETMINREQRECT: {
        auto* out = reinterpret_cast<TRect*>(lParam);
        if (!out)
            return 0;
        const TSize size = LayoutMonthCal(hwnd, s).minSize;
        *out = TRect(0, 0, size.cx, size.cy);
        return 1;
    }
    case MCM_SETFIRSTDAYOFWEEK:
    case MCM_GETFIRSTDAYOFWEEK: {
        // Answers the day before the call, with a high word telling whether it differs from the
        // locale's (Sunday).
        const int previous = s.firstDay;
        if (msg == MCM_SETFIRSTDAYOFWEEK) {
            const int day = int(lParam);
            // Out-of-range values fall back to 6, Sunday.
            s.firstDay = day >= 0 && day <= 6 ? day : 6;
            InvalidateRect(hwnd, nullptr, false);
        }
        return MAKELRESULT(previous, previous != 6 ? 1 : 0);
    }
    case MCM_GETMONTHRANGE:
        return MonthRange(s, hwnd, DWORD(wParam), reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_HITTEST:
        return HitTest(hwnd, s, reinterpret_cast<MCHITTESTINFO*>(lParam));
    case MCM_SETCOLOR:
    case MCM_GETCOLOR: {
        const int which = int(wParam);
        // Indices outside MCSC_BACKGROUND..MCSC_TRAILINGTEXT answer -1 and change nothing.
        if (which < MCSC_BACKGROUND || which > MCSC_TRAILINGTEXT)
            return -1;
        const TColor previous = s.colors[which];
        if (msg == MCM_SETCOLOR) {
            s.colors[which] = TColor(lParam);
            InvalidateRect(hwnd, nullptr, false);
        }
        // The previous colour is answered as an RGB value in the low 24 bits; MCM_GETCOLOR takes
        // the same path without storing.
        return LRESULT(uint32_t(ColorToRGB(previous)) & 0x00FFFFFFu);
    }
    case MCM_GETMAXSELCOUNT:
        // Only one day can ever be selected.
        return 1;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void RegisterMonthCalClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS makes a second quick click arrive as WM_LBUTTONDBLCLK, which MonthCalProc treats
    // as another press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = MonthCalProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = std::string(WC_MONTHCAL);
    RegisterClass(wc);
}

} // namespace zp::comctl
