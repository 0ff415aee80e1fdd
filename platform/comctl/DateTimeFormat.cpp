/*
 * Turns a picker's format string into a list of fields and literals, then renders each field and
 * works out what Up/Down or a typed digit does to the value. ParseDateTimeFormat builds the
 * DateField list once per format, and FieldText draws each entry against a DateTimeValue.
 * StepField and TypeDigit return a changed copy of the value and never change their input. The
 * private helpers give each numeric kind its range (Span), getter (ValueOf) and setter (Apply);
 * Apply pulls the day back into the month whenever the month or year changes. TypeDigit shares the
 * caller's typed string across calls, so the caller must clear it when the selected field changes.
 */
#include "platform/comctl/DateTimeFormat.h"

#include "platform/comctl/DateNames.h"
#include "platform/comctl/DateTimePick.h"

#include <algorithm>

namespace zp::comctl {

namespace {

// The run length only matters for d and M, where three or more letters mean a name. For example,
// "dd" gives Day and "ddd" gives DayName. Any letter not listed, and any other character, becomes
// a literal.
FieldKind KindOf(char c, int letters)
{
    switch (c) {
    case 'd':
        return letters >= 3 ? FieldKind::DayName : FieldKind::Day;
    case 'M':
        return letters >= 3 ? FieldKind::MonthName : FieldKind::Month;
    case 'y':
        return FieldKind::Year;
    case 'h':
        return FieldKind::Hour12;
    case 'H':
        return FieldKind::Hour24;
    case 'm':
        return FieldKind::Minute;
    case 's':
        return FieldKind::Second;
    case 't':
        return FieldKind::AmPm;
    default:
        return FieldKind::Literal;
    }
}

// Literal text that follows a literal is appended to it, so "/" followed by a quoted "'at'" gives
// one field. Empty text adds nothing.
void AddLiteral(std::vector<DateField>& out, std::string_view text)
{
    if (text.empty())
        return;
    if (!out.empty() && out.back().kind == FieldKind::Literal)
        out.back().literal += text;
    else
        out.push_back({FieldKind::Literal, 0, std::string(text)});
}

// Pads with zeros on the left and never cuts: Padded(7, 2) is "07" and Padded(123, 2) stays "123".
std::string Padded(int value, int width)
{
    std::string s = std::to_string(value);
    return s.size() < size_t(width) ? std::string(size_t(width) - s.size(), '0') + s : s;
}

// Wraps cyclically into [lo, hi]; the second modulo keeps the result in range when value is below
// lo. For a month (1..12), 0 gives 1 + ((-1 % 12) + 12) % 12 = 12, and 13 gives 1 + (12 % 12 + 12)
// % 12 = 1.
int Wrap(int value, int lo, int hi)
{
    const int span = hi - lo + 1;
    return lo + ((value - lo) % span + span) % span;
}

// A day past the month's end is pulled back to the last day: the 31st becomes the 28th when the
// month turns to February in a common year.
void ClampDay(CalendarDate& d) { d.day = std::min(d.day, DaysInMonth(d.year, d.month)); }

// The span of a numeric field's value.
void Span(const DateField& f, const DateTimeValue& v, int& lo, int& hi)
{
    switch (f.kind) {
    case FieldKind::Day:
        // The day's upper bound follows the value's current month and year, so the same field
        // wraps at 28, 29, 30 or 31.
        lo = 1, hi = DaysInMonth(v.date.year, v.date.month);
        break;
    case FieldKind::Month:
    case FieldKind::MonthName:
        lo = 1, hi = 12;
        break;
    case FieldKind::Year:
        lo = kMinCalendarYear, hi = kMaxCalendarYear;
        break;
    case FieldKind::Hour12:
        lo = 1, hi = 12;
        break;
    case FieldKind::Hour24:
        lo = 0, hi = 23;
        break;
    default:
        lo = 0, hi = 59;
        break;
    }
}

// Month and year changes clamp the day afterwards, so the result is always a real date. Hour12
// keeps the half of the day: at 15:00, typing 3 gives 12 + 3 = 15, and typing 12 gives 12 + 0 =
// 12.
DateTimeValue Apply(const DateField& f, DateTimeValue v, int value)
{
    switch (f.kind) {
    case FieldKind::Day:
        v.date.day = value;
        break;
    case FieldKind::Month:
    case FieldKind::MonthName:
        v.date.month = value;
        ClampDay(v.date);
        break;
    case FieldKind::Year:
        v.date.year = value;
        ClampDay(v.date);
        break;
    case FieldKind::Hour12:
        v.hour = (v.hour >= 12 ? 12 : 0) + value % 12;
        break;
    case FieldKind::Hour24:
        v.hour = value;
        break;
    case FieldKind::Minute:
        v.minute = value;
        break;
    case FieldKind::Second:
        v.second = value;
        break;
    default:
        break;
    }
    return v;
}

// For Hour12, hours 0 and 12 both show as 12, and 13 shows as 1.
int ValueOf(const DateField& f, const DateTimeValue& v)
{
    switch (f.kind) {
    case FieldKind::Day:
        return v.date.day;
    case FieldKind::Month:
    case FieldKind::MonthName:
        return v.date.month;
    case FieldKind::Year:
        return v.date.year;
    case FieldKind::Hour12:
        return v.hour % 12 == 0 ? 12 : v.hour % 12;
    case FieldKind::Hour24:
        return v.hour;
    case FieldKind::Minute:
        return v.minute;
    case FieldKind::Second:
        return v.second;
    default:
        return 0;
    }
}

} // namespace

// Example: "dd'/'MM" yields Day(2), Literal "/" and Month(2). A quote that is never closed takes
// the rest of the string as literal text.
std::vector<DateField> ParseDateTimeFormat(std::string_view format)
{
    std::vector<DateField> out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'' && i + 1 < format.size() && format[i + 1] == '\'') {
            AddLiteral(out, "'"); // '' outside quotes is one quote
            i += 2;
            continue;
        }
        if (c == '\'') {
            // A quoted literal; '' inside it is one quote.
            std::string text;
            ++i;
            // The loop stops after the closing quote or at the end of the string, whichever comes
            // first.
            while (i < format.size()) {
                if (format[i] == '\'') {
                    if (i + 1 < format.size() && format[i + 1] == '\'') {
                        text += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += format[i++];
            }
            AddLiteral(out, text);
            continue;
        }
        // Counts how many times the same character repeats, so that "MMMM" is read as one field
        // and not four.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        const FieldKind kind = KindOf(c, int(run));
        if (kind == FieldKind::Literal) {
            AddLiteral(out, format.substr(i, run));
        } else {
            // Runs longer than the longest form count as the longest (yyyyy is yyyy).
            const int maxLetters = c == 'd' || c == 'M' || c == 'y' ? 4 : 2;
            // A letter field carries no literal text; its letter count decides padding and the
            // short or long form.
            out.push_back({kind, std::min(int(run), maxLetters), {}});
        }
        i += run;
    }
    return out;
}

std::string_view DefaultDateTimeFormat(unsigned long style)
{
    // DTS_TIMEFORMAT is tested with all its bits, so a style that has only DTS_UPDOWN, which
    // shares one of those bits, still gets a date format.
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
        return "h:mm:ss tt";
    // Only the DTS_LONGDATEFORMAT bit pattern within the century mask selects the long date.
    // DTS_SHORTDATECENTURYFORMAT sets both bits, so it falls through to "M/d/yyyy".
    if ((style & DTS_SHORTDATECENTURYFORMAT) == DTS_LONGDATEFORMAT)
        return "dddd, MMMM d, yyyy";
    return "M/d/yyyy";
}

// Two or more letters pad numbers to two digits. For example, "mm" of 5 gives "05" and "m" gives
// "5".
std::string FieldText(const DateField& f, const DateTimeValue& v)
{
    const int pad = f.letters >= 2 ? 2 : 1;
    switch (f.kind) {
    case FieldKind::Literal:
        return f.literal;
    case FieldKind::DayName: {
        const int dow = DayOfWeek(v.date.year, v.date.month, v.date.day);
        return f.letters >= 4 ? LongDayName(dow) : ShortDayName(dow);
    }
    case FieldKind::MonthName:
        return f.letters >= 4 ? LongMonthName(v.date.month) : ShortMonthName(v.date.month);
    case FieldKind::Year:
        // "yy" of 2024 gives "24", and "y" of 2005 gives "5"; three or more letters print the
        // whole year.
        if (f.letters <= 2)
            return Padded(v.date.year % 100, f.letters == 2 ? 2 : 1);
        return std::to_string(v.date.year);
    case FieldKind::AmPm: {
        const std::string t = v.hour >= 12 ? "PM" : "AM";
        return f.letters >= 2 ? t : t.substr(0, 1);
    }
    default:
        return Padded(ValueOf(f, v), pad);
    }
}

DateTimeValue StepField(const DateField& f, DateTimeValue v, int delta)
{
    switch (f.kind) {
    case FieldKind::Literal:
        return v;
    case FieldKind::DayName: {
        // Weekday names step the whole date by delta days through the day number. A result that is
        // not a valid date leaves the value unchanged.
        const int64_t n = DayNumber(v.date) + delta;
        const CalendarDate d = DateFromDayNumber(n);
        if (IsValidDate(d.year, d.month, d.day))
            v.date = d;
        return v;
    }
    case FieldKind::AmPm:
        // AM/PM swaps halves without touching minutes: 9 becomes 21 and 21 becomes 9.
        v.hour = (v.hour + 12) % 24;
        return v;
    case FieldKind::Year:
        // The year clamps at the calendar's limits instead of wrapping, and Apply then fixes 29
        // February in a year that is not a leap year.
        return Apply(f, v, std::clamp(v.date.year + delta, kMinCalendarYear, kMaxCalendarYear));
    default: {
        int lo = 0, hi = 0;
        Span(f, v, lo, hi);
        // Other numeric fields wrap within their span without carrying: a minute of 59 plus 1
        // becomes 0, and the hour stays as it is.
        return Apply(f, v, Wrap(ValueOf(f, v) + delta, lo, hi));
    }
    }
}

DateTimeValue TypeDigit(const DateField& f, DateTimeValue v, std::string& typed, int digit, bool& done)
{
    done = false;
    if (!f.Numeric() || digit < 0 || digit > 9)
        return v;
    int lo = 0, hi = 0;
    Span(f, v, lo, hi);
    // A year needs four digits; every other numeric field takes at most two.
    const size_t maxDigits = f.kind == FieldKind::Year ? 4 : 2;
    typed += char('0' + digit);
    int value = std::stoi(typed);
    // A digit that would overflow the field starts a new entry. For a month, "1" then 3 gives
    // "13", which is above 12, so the entry restarts as "3".
    if (value > hi || typed.size() > maxDigits) {
        typed = std::string(1, char('0' + digit));
        value = digit;
    }
    if (f.kind == FieldKind::Year) {
        done = typed.size() == maxDigits;
        if (done && value >= lo)
            v = Apply(f, v, value);
        return v;
    }
    if (value >= lo)
        v = Apply(f, v, value);
    // The field is done when it is full, or when no further digit could keep it in range. Month
    // "3" is done because 30 > 12; month "1" waits, since "10" to "12" are still possible. A day
    // of "0" is not applied and not done, and "05" then sets the 5th.
    done = typed.size() == maxDigits || value * 10 > hi;
    return v;
}

} // namespace zp::comctl
