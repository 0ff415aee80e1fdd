#pragma once
// Internal: the names of days and months and the short date the calendar and the date-time
// picker show (the English names of the default locale).

#include "platform/base/Calendar.h"

#include <string>

namespace zp::comctl {

std::string ShortDayName(int dayOfWeek); // 0 = Sunday: "Sun"
std::string LongDayName(int dayOfWeek); // "Sunday"
std::string ShortMonthName(int month); // 1 = "Jan"
std::string LongMonthName(int month); // 1 = "January"
// The short date: "12/13/2026".
std::string ShortDateText(const CalendarDate& d);

} // namespace zp::comctl
