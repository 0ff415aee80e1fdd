/*
 * Converts proleptic Gregorian dates to and from a count of days since 1970-01-01, using 400-year
 * eras that start on March 1. DayOfWeek derives the weekday from that count, and AddMonths steps a
 * year-month index and clamps the day. LocalToday reads the local date from the C library's clock.
 */
#include "platform/base/Calendar.h"

#include <ctime>

namespace zp {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The zero lets IsValidDate reject a bad month through its day test.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return year >= kMinCalendarYear && year <= kMaxCalendarYear && day >= 1
        && day <= DaysInMonth(year, month);
}

// Counting in eras of 400 years (146097 days) that start on March 1, so the leap day ends
// the year and every other month has a fixed place.
int64_t DayNumber(int year, int month, int day)
{
    const int64_t y = int64_t(year) - (month <= 2 ? 1 : 0);
    // Floor division, so negative years fall into the era below rather than era 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // March gives 0, January 306 and February 337.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Example: 1970-01-01 gives era 4 and dayOfEra 135080, and 4 * 146097 + 135080 is 719468, so
    // it maps to 0.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateFromDayNumber(int64_t n)
{
    n += 719468;
    const int64_t era = (n >= 0 ? n : n - 146096) / 146097;
    const int64_t dayOfEra = n - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    CalendarDate d;
    d.day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    d.month = int(mp < 10 ? mp + 3 : mp - 9);
    d.year = int(yearOfEra + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

int DayOfWeek(int year, int month, int day)
{
    // 1970-01-01 was a Thursday.
    const int64_t n = DayNumber(year, month, day);
    // Adding 7 before the second modulo maps negative day numbers into 0..6. Day 0 gives 4,
    // Thursday.
    return int(((n + 4) % 7 + 7) % 7);
}

CalendarDate AddMonths(const CalendarDate& d, int months)
{
    const int64_t index = int64_t(d.year) * 12 + (d.month - 1) + months;
    CalendarDate r;
    // Floor division again: index -1 gives year -1, month 12.
    r.year = int(index >= 0 ? index / 12 : (index - 11) / 12);
    r.month = int(index - int64_t(r.year) * 12) + 1;
    const int last = DaysInMonth(r.year, r.month);
    r.day = d.day > last ? last : d.day;
    return r;
}

CalendarDate LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace zp
