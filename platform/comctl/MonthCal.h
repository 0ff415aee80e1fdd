#pragma once
// The MONTHCAL window class (a month calendar): its messages, styles, notifications and
// structures, with the standard values. One month is shown: a title with the month and year
// between previous and next buttons, the weekday names, a grid of six weeks (the days of the
// neighbouring months greyed), today framed, the selected day highlighted and, unless
// MCS_NOTODAY, a "Today:" line at the bottom. Dates are of the proleptic Gregorian calendar
// within the years 1601 to 9999; a date that does not exist (April 31, month 13) or lies
// outside the range set is refused with FALSE and the selection stays.

#include "platform/comctl/ComCtl.h"

#include <cstddef>

namespace zp {

// The window system's date and time. wDayOfWeek: 0 = Sunday; it is filled on output and
// ignored on input.
struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

enum : UINT {
    MCM_FIRST = 0x1000,
    MCM_GETCURSEL = MCM_FIRST + 1, // lParam SYSTEMTIME*
    MCM_SETCURSEL = MCM_FIRST + 2, // lParam const SYSTEMTIME*
    MCM_GETMAXSELCOUNT = MCM_FIRST + 3,
    MCM_SETMAXSELCOUNT = MCM_FIRST + 4,
    MCM_GETSELRANGE = MCM_FIRST + 5,
    MCM_SETSELRANGE = MCM_FIRST + 6,
    MCM_GETMONTHRANGE = MCM_FIRST + 7, // wParam GMR_*, lParam SYSTEMTIME[2]; answers the months
    MCM_SETDAYSTATE = MCM_FIRST + 8,
    MCM_GETMINREQRECT = MCM_FIRST + 9, // lParam TRect*
    MCM_SETCOLOR = MCM_FIRST + 10, // wParam MCSC_*, lParam TColor; answers the previous or -1
    MCM_GETCOLOR = MCM_FIRST + 11, // wParam MCSC_*; answers the colour or -1
    MCM_SETTODAY = MCM_FIRST + 12, // lParam const SYSTEMTIME* (null: the system's today)
    MCM_GETTODAY = MCM_FIRST + 13,
    MCM_HITTEST = MCM_FIRST + 14, // lParam MCHITTESTINFO*
    MCM_SETFIRSTDAYOFWEEK = MCM_FIRST + 15, // lParam 0 = Monday .. 6 = Sunday
    MCM_GETFIRSTDAYOFWEEK = MCM_FIRST + 16,
    MCM_GETRANGE = MCM_FIRST + 17, // lParam SYSTEMTIME[2]; answers GDTR_* of the limits set
    MCM_SETRANGE = MCM_FIRST + 18, // wParam GDTR_*, lParam const SYSTEMTIME[2]
    MCM_GETMONTHDELTA = MCM_FIRST + 19,
    MCM_SETMONTHDELTA = MCM_FIRST + 20,
};

// MCM_SETCOLOR / MCM_GETCOLOR (wParam) and the date-time picker's DTM_SETMCCOLOR: which colour.
enum : int {
    MCSC_BACKGROUND = 0, // around the month
    MCSC_TEXT = 1, // the days
    MCSC_TITLEBK = 2, // the title band (and the weekday names, the selected day)
    MCSC_TITLETEXT = 3,
    MCSC_MONTHBK = 4, // behind the days
    MCSC_TRAILINGTEXT = 5, // the days of the neighbouring months
};

// Which limits of a range are set (MCM_SETRANGE, MCM_GETRANGE and the date-time picker's).
enum : DWORD { GDTR_MIN = 0x1, GDTR_MAX = 0x2 };
// MCM_GETMONTHRANGE: the months shown whole, or those with any day shown.
enum : DWORD { GMR_VISIBLE = 0, GMR_DAYSTATE = 1 };

enum : DWORD {
    MCS_DAYSTATE = 0x1,
    MCS_MULTISELECT = 0x2,
    MCS_WEEKNUMBERS = 0x4,
    MCS_NOTODAYCIRCLE = 0x8,
    MCS_NOTODAY = 0x10,
};

// Notifications (WM_NOTIFY with an NMSELCHANGE): the selection changed (keys, a click, the
// month buttons), or the user chose a day (the click released, Enter, the today line).
enum : int {
    MCN_SELECT = -746,
    MCN_GETDAYSTATE = -747,
    MCN_SELCHANGE = -749,
};
struct NMSELCHANGE {
    NMHDR nmhdr;
    SYSTEMTIME stSelStart;
    SYSTEMTIME stSelEnd;
};
using NMSELECT = NMSELCHANGE;

enum : UINT {
    MCHT_NOWHERE = 0x00000000,
    MCHT_TITLE = 0x00010000,
    MCHT_CALENDAR = 0x00020000,
    MCHT_TODAYLINK = 0x00030000,
    MCHT_NEXT = 0x01000000,
    MCHT_PREV = 0x02000000,
    MCHT_TITLEBK = MCHT_TITLE,
    MCHT_TITLEMONTH = MCHT_TITLE | 0x0001,
    MCHT_TITLEYEAR = MCHT_TITLE | 0x0002,
    MCHT_TITLEBTNNEXT = MCHT_TITLE | MCHT_NEXT | 0x0003,
    MCHT_TITLEBTNPREV = MCHT_TITLE | MCHT_PREV | 0x0003,
    MCHT_CALENDARBK = MCHT_CALENDAR,
    MCHT_CALENDARDATE = MCHT_CALENDAR | 0x0001,
    MCHT_CALENDARDATENEXT = MCHT_CALENDARDATE | MCHT_NEXT,
    MCHT_CALENDARDATEPREV = MCHT_CALENDARDATE | MCHT_PREV,
    MCHT_CALENDARDAY = MCHT_CALENDAR | 0x0002,
    MCHT_CALENDARWEEKNUM = MCHT_CALENDAR | 0x0003,
};

// MCM_HITTEST: cbSize at least MCHITTESTINFO_V1_SIZE (up to st); the full size also gets the
// part's rectangle and, for a day, its row and column.
struct MCHITTESTINFO {
    UINT cbSize = sizeof(MCHITTESTINFO);
    TPoint pt;
    UINT uHit = 0;
    SYSTEMTIME st;
    TRect rc;
    int iOffset = 0;
    int iRow = 0;
    int iCol = 0;
};
inline constexpr UINT MCHITTESTINFO_V1_SIZE = UINT(offsetof(MCHITTESTINFO, rc));

} // namespace zp
