// Calendar arithmetic and the framework's date value: leap years, month lengths, weekdays, the
// day number both ways across centuries, month steps that clamp the day, and TDateTime's
// encoding including dates before its zero day.

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

// 2000 is a leap year and 1900 is not, so century years count only when divisible by 400. An
// out-of-range month gives 0 instead of throwing, and valid dates run from 1601-01-01 to
// 9999-12-31.
TEST(Calendar, LeapYearsMonthLengthsAndValidity)
{
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
    EXPECT_EQ(DaysInMonth(2023, 0), 0);
    EXPECT_TRUE(IsValidDate(2024, 2, 29));
    EXPECT_FALSE(IsValidDate(2023, 2, 29));
    EXPECT_FALSE(IsValidDate(2023, 4, 31));
    EXPECT_FALSE(IsValidDate(1600, 12, 31));
    EXPECT_FALSE(IsValidDate(10000, 1, 1));
    EXPECT_TRUE(IsValidDate(1601, 1, 1));
    EXPECT_TRUE(IsValidDate(9999, 12, 31));
}

TEST(Calendar, WeekdaysAndDayNumbersRoundTrip)
{
    struct Case {
        int y, m, d, dow;
    } cases[] = {
        {1970, 1, 1, 4},
        {2000, 2, 29, 2},
        {2026, 12, 13, 0},
        {1601, 1, 1, 1},
        {9999, 12, 31, 5},
        {1899, 12, 30, 6},
        {1900, 3, 1, 4},
    };
    // Day 0 is Sunday: 1970-01-01, a Thursday, gives 4.
    for (const Case& c : cases)
        EXPECT_EQ(DayOfWeek(c.y, c.m, c.d), c.dow) << c.y << "-" << c.m << "-" << c.d;
    // Day numbers count from 1970-01-01 and go negative before it.
    EXPECT_EQ(DayNumber(1970, 1, 1), 0);
    EXPECT_EQ(DayNumber(1969, 12, 31), -1);
    // Every day of four centuries goes there and back, one day apart.
    int64_t previous = DayNumber(1599, 12, 31);
    for (int64_t n = previous + 1; n < DayNumber(2001, 1, 1); ++n) {
        const CalendarDate d = DateFromDayNumber(n);
        ASSERT_EQ(DayNumber(d), n);
        ASSERT_EQ(n, previous + 1);
        previous = n;
        // Every decoded day must also fall inside its month.
        ASSERT_GE(d.day, 1);
        ASSERT_LE(d.day, DaysInMonth(d.year, d.month));
    }
}

TEST(Calendar, MonthStepsClampTheDay)
{
    // A day that the target month lacks clamps to the month's last day, so a leap year gives 29.
    EXPECT_EQ(AddMonths({2023, 1, 31}, 1), (CalendarDate {2023, 2, 28}));
    EXPECT_EQ(AddMonths({2024, 1, 31}, 1), (CalendarDate {2024, 2, 29}));
    EXPECT_EQ(AddMonths({2023, 3, 31}, 1), (CalendarDate {2023, 4, 30}));
    EXPECT_EQ(AddMonths({2023, 12, 15}, 1), (CalendarDate {2024, 1, 15}));
    EXPECT_EQ(AddMonths({2023, 1, 15}, -1), (CalendarDate {2022, 12, 15}));
    // −25 months is two years and one month back, across the year boundary.
    EXPECT_EQ(AddMonths({2023, 1, 15}, -25), (CalendarDate {2020, 12, 15}));
}

TEST(DateTime, EncodesAndDecodes)
{
    // Day 0 is 1899-12-30, so 1900-01-01 is 2. The time is a fraction of a day: 6 hours is 0.25.
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1.0);
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0), 0.25);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);

    const TDateTime v = EncodeDateTime({2026, 12, 13, 18, 30, 45, 500});
    const DateTimeParts p = DecodeDateTime(v);
    EXPECT_EQ(p.year, 2026);
    EXPECT_EQ(p.month, 12);
    EXPECT_EQ(p.day, 13);
    EXPECT_EQ(p.hour, 18);
    EXPECT_EQ(p.minute, 30);
    EXPECT_EQ(p.second, 45);
    EXPECT_EQ(p.millisecond, 500);
    EXPECT_EQ(DateOf(v), EncodeDate(2026, 12, 13));
    EXPECT_NEAR(TimeOf(v), EncodeTime(18, 30, 45, 500), 1e-9);

    // Before the zero day the fraction is still the time after midnight.
    const TDateTime before = EncodeDateTime({1899, 12, 29, 6, 0, 0, 0});
    // The integer part −1 is the date, and the 0.25 of time is added away from zero, which gives
    // −1.25 instead of −0.75.
    EXPECT_DOUBLE_EQ(before, -1.25);
    const DateTimeParts q = DecodeDateTime(before);
    EXPECT_EQ(q.day, 29);
    EXPECT_EQ(q.hour, 6);
    EXPECT_EQ(DateOf(before), -1.0);
    EXPECT_NEAR(TimeOf(before), 0.25, 1e-9);
    // A negative date moves further from zero when a time is added, so half a day is subtracted.
    EXPECT_NEAR(CombineDateTime(EncodeDate(1800, 1, 1), 0.5), EncodeDate(1800, 1, 1) - 0.5, 1e-9);
}

} // namespace
} // namespace zp::test
