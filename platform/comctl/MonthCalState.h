#pragma once
// Internal: what a month calendar window keeps, the geometry of its parts (MonthCalLayout.cpp,
// computed once per paint or hit and read by both) and its painting (MonthCalPaint.cpp).

#include "platform/base/Calendar.h"
#include "platform/base/Color.h"
#include "platform/comctl/MonthCal.h"
#include "platform/gdi/Font.h"

#include <memory>
#include <optional>

namespace zp::comctl {

// The MCSC_* colours of a calendar until its owner sets others.
inline constexpr TColor kDefaultMonthCalColors[6]
    = {clWindow, clWindowText, clActiveCaption, clCaptionText, clWindow, clGrayText};

struct MonthCalState {
    DWORD style = 0;
    CalendarDate sel; // the selected day
    CalendarDate today;
    std::optional<CalendarDate> minDate, maxDate;
    int firstDay = 6; // 0 = Monday .. 6 = Sunday
    int viewYear = 0, viewMonth = 1; // the month shown
    std::shared_ptr<const Font> font;
    // MCSC_* colours.
    TColor colors[6] = {kDefaultMonthCalColors[0], kDefaultMonthCalColors[1], kDefaultMonthCalColors[2],
        kDefaultMonthCalColors[3], kDefaultMonthCalColors[4], kDefaultMonthCalColors[5]};
    // The mouse: a day press being tracked, or a month button held (-1 previous, +1 next).
    bool trackingDay = false;
    int buttonHeld = 0;
    bool ownCapture = false; // the capture was taken by the calendar (not by a drop-down's owner)
    bool focused = false;

    bool InRange(const CalendarDate& d) const;
    CalendarDate Clamp(const CalendarDate& d) const;
};

// The parts of the calendar in client coordinates.
struct MonthCalLayout {
    TRect title, prevButton, nextButton;
    TRect titleMonth, titleYear; // the month's name and the year in the title
    TRect dayNames; // the row of weekday names
    TRect grid; // 6 rows of 7 cells
    int cellWidth = 0, cellHeight = 0;
    TRect todayLine; // empty with MCS_NOTODAY
    TSize minSize; // what the whole calendar needs (MCM_GETMINREQRECT)
    // The date in the first cell of the grid (a day of the month shown or of the one before).
    int64_t firstCellDay = 0;

    TRect Cell(int row, int col) const;
    int64_t CellDay(int row, int col) const { return firstCellDay + row * 7 + col; }
};

MonthCalLayout LayoutMonthCal(HWND hwnd, const MonthCalState& s);

// What lies at a client point (MCHT_* with the date and the part's rectangle).
struct MonthCalHit {
    UINT hit = MCHT_NOWHERE;
    CalendarDate date;
    TRect rect;
    int row = -1, col = -1;
};
MonthCalHit HitTestMonthCal(const MonthCalLayout& l, const MonthCalState& s, TPoint p);

void PaintMonthCal(HWND hwnd, const MonthCalState& s, HDC dc);

} // namespace zp::comctl
