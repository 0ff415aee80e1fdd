#pragma once
// The DATETIMEPICK window class (a date-time picker): its messages, styles, notifications and
// structures, with the standard values. The field shows the value in a format of fields (day,
// month, year, hour, minute, second, AM/PM) and literals; a field is selected by a click or
// Left/Right and changed by Up/Down or by typing digits, the date kept valid (the 31st becomes
// the 30th when the month turns to April) and inside the range. Every change by the user sends
// DTN_DATETIMECHANGE. The drop-down button, Alt+Down or F4 drop a month calendar (DTN_DROPDOWN
// before it shows, DTN_CLOSEUP after it closes); a day chosen there sets the date, Escape or a
// click outside close it unchanged. DTS_UPDOWN puts an up-down control at the right instead of
// the button; DTS_SHOWNONE a check box at the left that says whether there is a value at all.
// Text (DTM_SETFORMAT) travels as NUL-terminated UTF-8.

#include "platform/comctl/MonthCal.h"

namespace zp {

enum : UINT {
    DTM_FIRST = 0x1000,
    DTM_GETSYSTEMTIME = DTM_FIRST + 1, // lParam SYSTEMTIME*; answers GDT_VALID, GDT_NONE or GDT_ERROR
    DTM_SETSYSTEMTIME = DTM_FIRST + 2, // wParam GDT_VALID / GDT_NONE, lParam const SYSTEMTIME*
    DTM_GETRANGE = DTM_FIRST + 3, // lParam SYSTEMTIME[2]; answers GDTR_* of the limits set
    DTM_SETRANGE = DTM_FIRST + 4, // wParam GDTR_*, lParam const SYSTEMTIME[2]
    DTM_SETFORMATA = DTM_FIRST + 5, // lParam const char* (null: the style's format)
    DTM_SETMCCOLOR = DTM_FIRST + 6,
    DTM_GETMCCOLOR = DTM_FIRST + 7,
    DTM_GETMONTHCAL = DTM_FIRST + 8, // the drop-down calendar while it is open, else null
    DTM_SETMCFONT = DTM_FIRST + 9, // wParam HFONT, lParam redraw
    DTM_GETMCFONT = DTM_FIRST + 10,
    DTM_SETFORMATW = DTM_FIRST + 50,
    DTM_SETFORMAT = DTM_SETFORMATW,
};

enum : DWORD {
    DTS_UPDOWN = 0x0001,
    DTS_SHOWNONE = 0x0002,
    DTS_SHORTDATEFORMAT = 0x0000,
    DTS_LONGDATEFORMAT = 0x0004,
    DTS_SHORTDATECENTURYFORMAT = 0x000C,
    DTS_TIMEFORMAT = 0x0009, // a time is edited with an up-down, never dropped down
    DTS_APPCANPARSE = 0x0010,
    DTS_RIGHTALIGN = 0x0020, // the calendar drops aligned to the right edge
};

inline constexpr LRESULT GDT_ERROR = -1;
inline constexpr LRESULT GDT_VALID = 0;
inline constexpr LRESULT GDT_NONE = 1;

enum : int {
    DTN_CLOSEUP = -753,
    DTN_DROPDOWN = -754,
    DTN_DATETIMECHANGE = -759,
};
struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags = 0; // GDT_VALID or GDT_NONE
    SYSTEMTIME st;
};

} // namespace zp
