#pragma once
// Helpers for UTF-8 text held in std::string, with the framework's names and semantics. Letter
// case is ASCII only: skin descriptions, class names and keys are plain ASCII, and bytes above
// 127 (parts of UTF-8 sequences) must pass through untouched.

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

std::string IntToStr(int64_t value);
// Upper-case hexadecimal with at least `digits` digits; negative values show their 64-bit pattern.
std::string IntToHex(int64_t value, int digits);

// Integers: leading blanks, an optional sign, then decimal digits or "$", "0x", "0X" and
// hexadecimal digits. Decimal text must fit in 32 bits; hexadecimal takes up to eight digits and
// wraps into the signed range ("$FFFFFFFF" is -1), as the framework's conversion does.
bool TryStrToInt(std::string_view text, int32_t& value);
bool TryStrToInt64(std::string_view text, int64_t& value);
// Raises EConvertError "'<text>' is not a valid integer value".
int32_t StrToInt(std::string_view text);
int64_t StrToInt64(std::string_view text);
int32_t StrToIntDef(std::string_view text, int32_t fallback);

// Remove leading and/or trailing characters up to and including the space (control characters
// count as blanks).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// text as a JSON string: quoted, with quotes, backslashes and control characters escaped.
std::string JsonQuote(std::string_view text);
// Case-insensitive comparison (ASCII letters); negative, zero or positive.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// Byte-wise comparison; negative, zero or positive.
int CompareStr(std::string_view a, std::string_view b);
bool StartsText(std::string_view prefix, std::string_view text);
bool EndsText(std::string_view suffix, std::string_view text);
bool ContainsText(std::string_view text, std::string_view part);

// 1-based position of the first sub in text at or after `offset` (1-based); 0 when absent or
// when sub is empty.
size_t Pos(std::string_view sub, std::string_view text, size_t offset = 1);

enum TReplaceFlags : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
std::string StringReplace(
    std::string_view text, std::string_view oldPattern, std::string_view newPattern, unsigned flags);

} // namespace zp
