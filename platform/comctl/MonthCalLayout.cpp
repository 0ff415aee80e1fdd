// The geometry of a month calendar, from its font and client size, and what lies at a point.
// Painting and hit testing read the same layout, so what is drawn is what a click finds.
#include "platform/comctl/DateNames.h"
#include "platform/comctl/MonthCalState.h"
#include "platform/gdi/DC.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp::comctl {

namespace {
// Also the margin between the client's left edge, as centred, and the day columns.
constexpr int kPad = 4; // around the grid and the buttons
} // namespace

// An unset limit leaves that side unbounded; comparison uses day numbers, so both ends are
// inclusive.
bool MonthCalState::InRange(const CalendarDate& d) const
{
    const int64_t n = DayNumber(d);
    return (!minDate || n >= DayNumber(*minDate)) && (!maxDate || n <= DayNumber(*maxDate));
}

// Only one limit can apply, because SetRange refuses a minimum after the maximum.
CalendarDate MonthCalState::Clamp(const CalendarDate& d) const
{
    if (minDate && DayNumber(d) < DayNumber(*minDate))
        return *minDate;
    if (maxDate && DayNumber(d) > DayNumber(*maxDate))
        return *maxDate;
    return d;
}

TRect MonthCalLayout::Cell(int row, int col) const
{
    return TRect::FromSize(grid.left + col * cellWidth, grid.top + row * cellHeight, cellWidth, cellHeight);
}

MonthCalLayout LayoutMonthCal(HWND hwnd, const MonthCalState& s)
{
    // The measuring DC uses the window's font when one was set, so cell sizes track WM_SETFONT.
    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    const int h = std::max(1, dc.GetTextMetrics().height);
    MonthCalLayout l;
    // Wide enough for the widest of a short weekday name and a two-digit day, plus 8 pixels of
    // margin.
    l.cellWidth = std::max(dc.GetTextExtent("Wed").cx, dc.GetTextExtent("30").cx) + 8;
    l.cellHeight = h + 2;
    const int titleHeight = h + 10;
    const int width = 7 * l.cellWidth + 2 * kPad;
    const TRect client = GetClientRect(hwnd);
    // The calendar is centred horizontally; in a client narrower than the calendar it starts at
    // the left edge, and whatever does not fit is cut off on the right.
    const int x0 = client.left + std::max(0, (client.Width() - width) / 2);

    l.title = TRect::FromSize(x0, client.top, width, titleHeight);
    const int button = titleHeight - 6;
    l.prevButton = TRect::FromSize(l.title.left + kPad, l.title.top + 3, button, button);
    l.nextButton = TRect::FromSize(l.title.right - kPad - button, l.title.top + 3, button, button);
    // The title text "December 2026" is centred: its month and year are parts of their own.
    const int monthWidth = dc.GetTextExtent(LongMonthName(s.viewMonth) + " ").cx;
    const int yearWidth = dc.GetTextExtent(std::to_string(s.viewYear)).cx;
    const int textLeft = l.title.left + (l.title.Width() - monthWidth - yearWidth) / 2;
    l.titleMonth = TRect(textLeft, l.title.top, textLeft + monthWidth, l.title.bottom);
    l.titleYear = TRect(l.titleMonth.right, l.title.top, l.titleMonth.right + yearWidth, l.title.bottom);
    l.dayNames = TRect::FromSize(x0 + kPad, l.title.bottom + 2, 7 * l.cellWidth, l.cellHeight);
    l.grid = TRect::FromSize(x0 + kPad, l.dayNames.bottom + 2, 7 * l.cellWidth, 6 * l.cellHeight);
    int bottom = l.grid.bottom;
    if (!(s.style & MCS_NOTODAY)) {
        l.todayLine = TRect::FromSize(x0 + kPad, l.grid.bottom + 2, width - 2 * kPad, l.cellHeight);
        bottom = l.todayLine.bottom;
    }
    // minSize height is measured from client.top, so it covers the title through the bottom
    // padding.
    l.minSize = TSize(width, bottom + kPad - client.top);

    const int64_t first = DayNumber(s.viewYear, s.viewMonth, 1);
    // Converts firstDay (0 = Monday) to DayOfWeek's 0 = Sunday. With firstDay 0 and a month
    // starting on Sunday, offset = (0 - 1 + 7) % 7 = 6, so the first row shows six days of the
    // previous month. Because offset is at most 6, day 1 is always in the first row, and 42 cells
    // cover any month.
    const int firstColumnDay = (s.firstDay + 1) % 7; // as 0 = Sunday
    const int offset = (DayOfWeek(s.viewYear, s.viewMonth, 1) - firstColumnDay + 7) % 7;
    l.firstCellDay = first - offset;
    return l;
}

MonthCalHit HitTestMonthCal(const MonthCalLayout& l, const MonthCalState& s, TPoint p)
{
    // Tested from the smallest part outward: the buttons and the month and year text lie inside
    // the title, so they must come before MCHT_TITLEBK. A point in no part answers MCHT_NOWHERE
    // with row and column -1.
    MonthCalHit r;
    if (l.prevButton.Contains(p)) {
        r.hit = MCHT_TITLEBTNPREV;
        r.rect = l.prevButton;
    } else if (l.nextButton.Contains(p)) {
        r.hit = MCHT_TITLEBTNNEXT;
        r.rect = l.nextButton;
    } else if (l.titleMonth.Contains(p)) {
        r.hit = MCHT_TITLEMONTH;
        r.rect = l.titleMonth;
    } else if (l.titleYear.Contains(p)) {
        r.hit = MCHT_TITLEYEAR;
        r.rect = l.titleYear;
    } else if (l.title.Contains(p)) {
        r.hit = MCHT_TITLEBK;
        r.rect = l.title;
    } else if (l.dayNames.Contains(p)) {
        r.hit = MCHT_CALENDARDAY;
        r.col = (p.x - l.grid.left) / l.cellWidth;
        r.rect = TRect::FromSize(
            l.dayNames.left + r.col * l.cellWidth, l.dayNames.top, l.cellWidth, l.dayNames.Height());
    } else if (l.grid.Contains(p)) {
        // Row and column come from the offset inside the grid. A cell outside the view's month
        // gets MCHT_PREV or MCHT_NEXT by comparing its day number with the month's first day.
        r.row = (p.y - l.grid.top) / l.cellHeight;
        r.col = (p.x - l.grid.left) / l.cellWidth;
        r.rect = l.Cell(r.row, r.col);
        r.date = DateFromDayNumber(l.CellDay(r.row, r.col));
        r.hit = MCHT_CALENDARDATE;
        if (r.date.month != s.viewMonth || r.date.year != s.viewYear)
            r.hit |= DayNumber(r.date) < DayNumber(s.viewYear, s.viewMonth, 1) ? MCHT_PREV : MCHT_NEXT;
    } else if (!l.todayLine.IsEmpty() && l.todayLine.Contains(p)) {
        r.hit = MCHT_TODAYLINK;
        r.rect = l.todayLine;
        r.date = s.today;
    }
    return r;
}

} // namespace zp::comctl
