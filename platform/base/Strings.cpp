/*
 * Provides ASCII string helpers: integer parsing and hex formatting, blank trimming, case mapping
 * and comparison, 1-based Pos search, pattern replacement and JSON quoting. Both integer widths go
 * through ParseInteger, which accepts decimal or $/0x hexadecimal and range-checks before the
 * typed wrappers narrow the magnitude. StrToInt and StrToInt64 raise EConvertError where the Try
 * versions return false. Case mapping touches only a-z and A-Z, so other bytes compare and convert
 * unchanged.
 */
#include "platform/base/Strings.h"

#include "platform/base/Exceptions.h"

#include <cstdio>

namespace zp {

namespace {

// ASCII only; lower and upper case letters are 32 apart.
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Parses into a 64-bit value; `limit` is the largest decimal magnitude accepted for a positive
// number (one more is accepted for a negative one) and `hexDigits` the most hexadecimal digits.
bool ParseInteger(
    std::string_view text, uint64_t limit, int hexDigits, bool& negative, uint64_t& magnitude, bool& hex)
{
    size_t i = 0;
    // Only spaces and tabs are skipped, and only in front. A trailing blank, as in "12 ", fails in
    // the digit loop.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    hex = false;
    // The sign comes before the prefix, as in "-$10" or "+0x1F".
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A sign or prefix with no digits after it is rejected, and so is empty text.
    if (i == text.size())
        return false;
    magnitude = 0;
    if (hex) {
        int significant = 0;
        for (; i < text.size(); ++i) {
            int d = HexDigit(text[i]);
            if (d < 0)
                return false;
            // Leading zeros do not count toward the digit limit, so "$00000000FF" passes with
            // eight allowed.
            if (magnitude != 0 || d != 0)
                ++significant;
            if (significant > hexDigits)
                return false;
            magnitude = (magnitude << 4) | uint64_t(d);
        }
        return true;
    }
    // Example: "-2147483648" gives magnitude 2147483648, which is INT32_MAX plus one and accepted
    // only because the sign is negative.
    uint64_t max = negative ? limit + 1 : limit;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        magnitude = magnitude * 10 + uint64_t(text[i] - '0');
        if (magnitude > max)
            return false;
    }
    return true;
}

[[noreturn]] void RaiseNotInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string IntToHex(int64_t value, int digits)
{
    char buf[32];
    // The width is clamped to 0..16 and is only a minimum. IntToHex(255, 1) gives "FF", and a
    // negative value prints as its 64-bit pattern, so -1 gives sixteen F's.
    std::snprintf(buf, sizeof buf, "%0*llX",
        digits < 0        ? 0
            : digits > 16 ? 16
                          : digits,
        static_cast<unsigned long long>(value));
    return buf;
}

bool TryStrToInt(std::string_view text, int32_t& value)
{
    bool negative, hex;
    uint64_t magnitude;
    if (!ParseInteger(text, INT32_MAX, 8, negative, magnitude, hex))
        return false;
    uint32_t bits = uint32_t(magnitude);
    // The unsigned subtraction yields the two's-complement pattern. "-5" gives 0xFFFFFFFB, which
    // is -5, and "-2147483648" gives INT32_MIN. The eight-digit hex limit lets "$FFFFFFFF" through
    // as -1.
    value = int32_t(negative ? 0u - bits : bits);
    return true;
}

bool TryStrToInt64(std::string_view text, int64_t& value)
{
    bool negative, hex;
    uint64_t magnitude;
    if (!ParseInteger(text, INT64_MAX, 16, negative, magnitude, hex))
        return false;
    value = int64_t(negative ? 0 - magnitude : magnitude);
    return true;
}

int32_t StrToInt(std::string_view text)
{
    int32_t value = 0;
    if (!TryStrToInt(text, value))
        RaiseNotInteger(text);
    return value;
}

int64_t StrToInt64(std::string_view text)
{
    int64_t value = 0;
    if (!TryStrToInt64(text, value))
        RaiseNotInteger(text);
    return value;
}

int32_t StrToIntDef(std::string_view text, int32_t fallback)
{
    int32_t value = 0;
    // Any parse failure, including overflow and stray characters, yields the fallback.
    return TryStrToInt(text, value) ? value : fallback;
}

// Strips every byte up to the space at both ends, control bytes included.
std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

std::string TrimLeft(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return std::string(text.substr(i));
}

std::string TrimRight(std::string_view text)
{
    size_t n = text.size();
    while (n > 0 && IsBlank(text[n - 1]))
        --n;
    return std::string(text.substr(0, n));
}

std::string UpperCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ToUpper(c);
    return out;
}

std::string LowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ToLower(c);
    return out;
}

int CompareText(std::string_view a, std::string_view b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The result is the difference of the uppercased bytes, not just -1 or 1. "a" against "C"
        // gives 65 - 67 = -2. When one text is a prefix of the other, the shorter one sorts first.
        int ca = static_cast<unsigned char>(ToUpper(a[i]));
        int cb = static_cast<unsigned char>(ToUpper(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareText(a, b) == 0;
}

int CompareStr(std::string_view a, std::string_view b)
{
    int r = a.compare(b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

bool StartsText(std::string_view prefix, std::string_view text)
{
    return prefix.size() <= text.size() && SameText(prefix, text.substr(0, prefix.size()));
}

bool EndsText(std::string_view suffix, std::string_view text)
{
    return suffix.size() <= text.size() && SameText(suffix, text.substr(text.size() - suffix.size()));
}

bool ContainsText(std::string_view text, std::string_view part)
{
    // Pos returns 0 for an empty pattern, so the empty-part case is accepted separately.
    return Pos(UpperCase(part), UpperCase(text)) != 0 || part.empty();
}

size_t Pos(std::string_view sub, std::string_view text, size_t offset)
{
    // offset and the result are 1-based, and 0 means not found. Example: Pos("lo", "hello") gives
    // 4.
    if (sub.empty() || offset == 0 || offset > text.size())
        return 0;
    size_t found = text.find(sub, offset - 1);
    return found == std::string_view::npos ? 0 : found + 1;
}

std::string StringReplace(
    std::string_view text, std::string_view oldPattern, std::string_view newPattern, unsigned flags)
{
    if (oldPattern.empty())
        return std::string(text);
    // Uppercasing keeps every byte in place, so positions found in the copies index the original
    // text. Unreplaced parts are copied from it with their case intact. Example: "AxBX" with
    // pattern "x", "-", ignore case and replace all gives "A-B-".
    std::string haystack = (flags & rfIgnoreCase) ? UpperCase(text) : std::string(text);
    std::string needle = (flags & rfIgnoreCase) ? UpperCase(oldPattern) : std::string(oldPattern);
    std::string out;
    size_t from = 0;
    while (from <= text.size()) {
        size_t found = haystack.find(needle, from);
        if (found == std::string::npos)
            break;
        out.append(text.substr(from, found - from));
        out.append(newPattern);
        from = found + needle.size();
        if (!(flags & rfReplaceAll))
            break;
    }
    // from can sit at the very end after a match, and the min keeps substr in range.
    out.append(text.substr(std::min(from, text.size())));
    return out;
}

std::string JsonQuote(std::string_view text)
{
    std::string out = "\"";
    // Reading unsigned keeps bytes of 0x80 and above out of the control-character branch, so UTF-8
    // passes through unchanged.
    for (const unsigned char ch : text) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (ch < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                out += buf;
            } else {
                out += char(ch);
            }
        }
    }
    return out + "\"";
}

} // namespace zp
