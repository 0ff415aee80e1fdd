#pragma once
// TDateTime, the framework's date and time value: days since 1899-12-30 in the whole part, the
// time of day as a fraction of a day. Negative values count back from that day; their fraction
// still adds time of day (-1.25 is 1899-12-29 06:00), as the framework has it.

#include "platform/base/Calendar.h"

namespace zp {

using TDateTime = double;

struct DateTimeParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// EConvertError for a date that does not exist or a time outside the day.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeDateTime(const DateTimeParts& parts);
// Rounded to the millisecond.
DateTimeParts DecodeDateTime(TDateTime value);
// The date part (time 00:00) and the time part (on 1899-12-30).
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
// The date with the time of another value.
TDateTime CombineDateTime(TDateTime date, TDateTime time);
// The local date and time now.
TDateTime Now();
TDateTime Date();

} // namespace zp
