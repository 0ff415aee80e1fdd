#pragma once
// Conversion between UTF-8 and the 8-bit Western code page (Windows-1252) in which skin
// description texts and other files from the original platform store their text.

#include <string>
#include <string_view>

namespace zp {

// Every byte maps to one character; the five bytes the code page leaves undefined map to the
// control characters of the same value, so nothing is lost.
std::string AnsiToUtf8(std::string_view text);
// Characters the code page lacks, and bytes that are not valid UTF-8, become `replacement`.
std::string Utf8ToAnsi(std::string_view text, char replacement = '?');
bool IsValidUtf8(std::string_view text);

} // namespace zp
