/*
 * Maps day and month numbers to English names and formats a date as month/day/year. The short
 * names are the first three letters of the long ones.
 */
#include "platform/comctl/DateNames.h"

namespace zp::comctl {

namespace {
constexpr const char* kDays[7]
    = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[12] = {"January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
} // namespace

// The double modulo wraps any int into 0..6. For example, -1 gives ((-1 % 7) + 7) % 7 = 6,
// Saturday, and 9 gives 2, Tuesday.
std::string LongDayName(int dayOfWeek) { return kDays[((dayOfWeek % 7) + 7) % 7]; }
std::string ShortDayName(int dayOfWeek) { return LongDayName(dayOfWeek).substr(0, 3); }
// A month outside 1..12 gives an empty string, and so ShortMonthName gives one too.
std::string LongMonthName(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : ""; }
std::string ShortMonthName(int month) { return LongMonthName(month).substr(0, 3); }

std::string ShortDateText(const CalendarDate& d)
{
    // No zero padding is added: month 3, day 5 gives "3/5/2026".
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

} // namespace zp::comctl
