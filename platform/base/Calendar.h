#pragma once
// Calendar arithmetic of the proleptic Gregorian calendar: leap years, month lengths, weekdays
// and a day number for every date, so that dates can be compared, stepped and converted without
// going through the C library's time functions (which stop at 1970 or 1900 on some systems).

#include <cstdint>

namespace zp {

// The years dates may have: what the window system's SYSTEMTIME can carry.
inline constexpr int kMinCalendarYear = 1601;
inline constexpr int kMaxCalendarYear = 9999;

struct CalendarDate {
    int year = kMinCalendarYear;
    int month = 1; // 1..12
    int day = 1; // 1..DaysInMonth
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
// A real date within kMinCalendarYear..kMaxCalendarYear.
bool IsValidDate(int year, int month, int day);
// Days since 1970-01-01 (negative before), for any year.
int64_t DayNumber(int year, int month, int day);
inline int64_t DayNumber(const CalendarDate& d) { return DayNumber(d.year, d.month, d.day); }
CalendarDate DateFromDayNumber(int64_t dayNumber);
// 0 = Sunday .. 6 = Saturday.
int DayOfWeek(int year, int month, int day);
// The date months later (earlier when negative) with the day clamped to the month's length:
// January 31 plus one month is February 28 or 29.
CalendarDate AddMonths(const CalendarDate& d, int months);
// Today in the local time zone.
CalendarDate LocalToday();

} // namespace zp
