// The plain look of a month calendar: the title band in the caption colours with the month and
// year between two arrow buttons, the weekday names over a rule, the six weeks of days (those of
// the neighbouring months and those outside the range greyed), the selected day highlighted,
// today framed in red and the "Today:" line. The colours are the MCSC_* ones the owner may set.
#include "platform/comctl/DateNames.h"
#include "platform/comctl/MonthCalState.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

namespace {
constexpr TColor kTodayColor = clRed;
constexpr UINT kCentred = DT_SINGLELINE | DT_NOPREFIX | DT_CENTER | DT_VCENTER;
} // namespace

void PaintMonthCal(HWND hwnd, const MonthCalState& s, HDC dc)
{
    const MonthCalLayout l = LayoutMonthCal(hwnd, s);
    if (s.font)
        dc->SetFont(s.font);
    dc->SetBkMode(TRANSPARENT);
    const auto color = [&](int which) { return s.colors[which]; };
    dc->FillRect(GetClientRect(hwnd), color(MCSC_BACKGROUND));
    dc->FillRect(TRect(l.dayNames.left, l.dayNames.top, l.grid.right, l.grid.bottom), color(MCSC_MONTHBK));

    dc->FillRect(l.title, color(MCSC_TITLEBK));
    dc->SetTextColor(color(MCSC_TITLETEXT));
    TRect titleText = l.title;
    dc->DrawText(LongMonthName(s.viewMonth) + " " + std::to_string(s.viewYear), titleText, kCentred);
    DrawFrameControl(dc, l.prevButton, DFC_SCROLL, DFCS_SCROLLLEFT | (s.buttonHeld < 0 ? DFCS_PUSHED : 0u));
    DrawFrameControl(dc, l.nextButton, DFC_SCROLL, DFCS_SCROLLRIGHT | (s.buttonHeld > 0 ? DFCS_PUSHED : 0u));

    dc->SetTextColor(color(MCSC_TITLEBK));
    for (int col = 0; col < 7; ++col) {
        TRect r = TRect::FromSize(
            l.dayNames.left + col * l.cellWidth, l.dayNames.top, l.cellWidth, l.dayNames.Height());
        dc->DrawText(ShortDayName((s.firstDay + 1 + col) % 7), r, kCentred);
    }
    dc->FillRect(
        TRect(l.dayNames.left, l.dayNames.bottom, l.dayNames.right, l.dayNames.bottom + 1), clGrayText);

    const int64_t sel = DayNumber(s.sel), today = DayNumber(s.today);
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            const int64_t n = l.CellDay(row, col);
            const CalendarDate d = DateFromDayNumber(n);
            TRect cell = l.Cell(row, col);
            const bool inMonth = d.month == s.viewMonth && d.year == s.viewYear;
            TColor text = inMonth && s.InRange(d) ? color(MCSC_TEXT) : color(MCSC_TRAILINGTEXT);
            if (n == sel) {
                dc->FillRect(cell, clHighlight);
                text = clHighlightText;
                if (s.focused)
                    DrawFocusRect(dc, cell);
            }
            if (n == today && !(s.style & MCS_NOTODAYCIRCLE))
                dc->FrameRect(cell, kTodayColor);
            dc->SetTextColor(text);
            dc->DrawText(std::to_string(d.day), cell, kCentred);
        }
    }

    if (!l.todayLine.IsEmpty()) {
        const int box = l.cellHeight - 4;
        const TRect mark = TRect::FromSize(l.todayLine.left + 2, l.todayLine.top + 2, box, box);
        if (!(s.style & MCS_NOTODAYCIRCLE))
            dc->FrameRect(mark, kTodayColor);
        TRect r(mark.right + 4, l.todayLine.top, l.todayLine.right, l.todayLine.bottom);
        dc->SetTextColor(color(MCSC_TEXT));
        dc->DrawText("Today: " + ShortDateText(s.today), r, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    }
}

} // namespace zp::comctl
