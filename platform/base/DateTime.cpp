/*
 * Implements TDateTime arithmetic by converting values to whole milliseconds since the zero day
 * (ToMs) and back (FromMs), so date and time are split and joined in integers. Encoding goes
 * through the calendar's day numbers, shifted by kDayNumberOfZero. Decoding floors the millisecond
 * count to a day and splits the rest into time fields. Negative values keep their fraction as time
 * after midnight in both directions.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace zp {

namespace {
constexpr int64_t kDayNumberOfZero = -25569; // 1899-12-30 counted from 1970-01-01
constexpr int64_t kMsPerDay = 86400000;

// A value's whole milliseconds since 1899-12-30 00:00 (the fraction of a negative value is
// still time after midnight).
int64_t ToMs(TDateTime v)
{
    // For -1.25: day -1 and fraction 0.25 give -86400000 + 21600000 = -64800000 ms.
    const double day = std::trunc(v);
    const double frac = std::fabs(v - day);
    return int64_t(day) * kMsPerDay + int64_t(std::llround(frac * double(kMsPerDay)));
}

TDateTime FromMs(int64_t ms)
{
    // Floor division keeps rest non-negative: -64800000 ms gives day -1 and rest 21600000 (06:00),
    // which returns as -1 - 0.25 = -1.25.
    int64_t day = ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
    int64_t rest = ms - day * kMsPerDay;
    const double frac = double(rest) / double(kMsPerDay);
    // Before the zero day the fraction is written with the day's sign.
    return day >= 0 ? double(day) + frac : double(day) - frac;
}
} // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& out)
{
    if (year < 1 || year > kMaxCalendarYear || day < 1 || day > DaysInMonth(year, month))
        return false;
    out = double(DayNumber(year, month, day) - kDayNumberOfZero);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime r = 0;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError("Invalid argument to date encode: " + std::to_string(year) + "-"
            + std::to_string(month) + "-" + std::to_string(day));
    return r;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0
        || millisecond > 999)
        throw EConvertError("Invalid argument to time encode: " + std::to_string(hour) + ":"
            + std::to_string(minute) + ":" + std::to_string(second));
    // 06:00:00.000 is 21600000 / 86400000 = 0.25.
    return double(((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / double(kMsPerDay);
}

TDateTime EncodeDateTime(const DateTimeParts& p)
{
    const TDateTime date = EncodeDate(p.year, p.month, p.day);
    const TDateTime time = EncodeTime(p.hour, p.minute, p.second, p.millisecond);
    // Before the zero day the time is subtracted, so it still adds time of day: date -1 with time
    // 0.25 gives -1.25, as ToMs reads it.
    return date >= 0 ? date + time : date - time;
}

DateTimeParts DecodeDateTime(TDateTime value)
{
    const int64_t ms = ToMs(value);
    int64_t day = ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
    int64_t rest = ms - day * kMsPerDay;
    const CalendarDate d = DateFromDayNumber(day + kDayNumberOfZero);
    DateTimeParts p;
    p.year = d.year;
    p.month = d.month;
    p.day = d.day;
    p.millisecond = int(rest % 1000);
    rest /= 1000;
    p.second = int(rest % 60);
    rest /= 60;
    p.minute = int(rest % 60);
    p.hour = int(rest / 60);
    return p;
}

TDateTime DateOf(TDateTime value)
{
    const int64_t ms = ToMs(value);
    const int64_t day = ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
    return FromMs(day * kMsPerDay);
}

// DateOf's millisecond count is whole days, so the difference lies in [0, 86400000) and the result
// falls on the zero day.
TDateTime TimeOf(TDateTime value) { return FromMs(ToMs(value) - ToMs(DateOf(value))); }

TDateTime CombineDateTime(TDateTime date, TDateTime time)
{
    return FromMs(ToMs(DateOf(date)) + (ToMs(TimeOf(time))));
}

TDateTime Now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&t, &local);
    const int ms
        = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    DateTimeParts p {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        std::min(local.tm_sec, 59), ms};
    return EncodeDateTime(p);
}

TDateTime Date() { return DateOf(Now()); }

} // namespace zp
