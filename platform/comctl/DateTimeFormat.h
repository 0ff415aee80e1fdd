#pragma once
// Internal: the fields of a date-time picker's format and what editing does to each. A format
// is a sequence of fields — d dd (day), ddd dddd (weekday name), M MM (month), MMM MMMM (month
// name), y yy yyyy (year), h hh (12-hour), H HH (24-hour), m mm (minute), s ss (second), t tt
// (AM/PM) — and literals: any other character, or text in single quotes ('' is a quote).

#include "platform/base/Calendar.h"

#include <string>
#include <string_view>
#include <vector>

namespace zp::comctl {

struct DateTimeValue {
    CalendarDate date;
    int hour = 0, minute = 0, second = 0;

    // Seconds from a fixed day: orders values.
    int64_t Key() const { return DayNumber(date) * 86400 + hour * 3600 + minute * 60 + second; }
    friend bool operator==(const DateTimeValue&, const DateTimeValue&) = default;
};

enum class FieldKind { Literal, Day, DayName, Month, MonthName, Year, Hour12, Hour24, Minute, Second, AmPm };

struct DateField {
    FieldKind kind = FieldKind::Literal;
    int letters = 0; // how many format letters: dd pads, MMMM is the long name, yy the short year
    std::string literal;

    bool Editable() const { return kind != FieldKind::Literal; }
    // Takes digits typed (the weekday name and AM/PM do not).
    bool Numeric() const
    {
        return kind != FieldKind::Literal && kind != FieldKind::DayName && kind != FieldKind::AmPm;
    }
};

std::vector<DateField> ParseDateTimeFormat(std::string_view format);
// The formats of the styles (DTS_SHORTDATEFORMAT, DTS_LONGDATEFORMAT, DTS_TIMEFORMAT).
std::string_view DefaultDateTimeFormat(unsigned long style);

std::string FieldText(const DateField& f, const DateTimeValue& v);

// Up/Down on a field: the field's value wraps within its span (day, month, hour, minute, second),
// the year steps within the calendar's years, the weekday name moves the date a day and AM/PM
// moves the time twelve hours; the day is clamped to the month's length.
DateTimeValue StepField(const DateField& f, DateTimeValue v, int delta);

// A digit typed into a numeric field. typed holds the digits typed so far into this field;
// the value is applied as soon as it makes sense (a year once four digits are in); done is set
// when no further digit can follow, so the caller moves to the next field.
DateTimeValue TypeDigit(const DateField& f, DateTimeValue v, std::string& typed, int digit, bool& done);

} // namespace zp::comctl
