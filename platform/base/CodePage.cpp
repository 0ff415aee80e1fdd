/*
 * Converts between UTF-8 and a single-byte code page that equals Latin-1 except for bytes 0x80 to
 * 0x9F, whose code points come from kHigh. AnsiToUtf8 widens each byte to a code point and encodes
 * it with AppendUtf8. Utf8ToAnsi and IsValidUtf8 both walk the text with NextCodePoint, which
 * skips one byte at a time past anything malformed.
 */
#include "platform/base/CodePage.h"

#include <cstdint>

namespace zp {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

// Picks 1 to 4 bytes by the code point's range; U+00E9 is below 0x800, so it becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns false for an invalid one (overlong forms,
// surrogates and values past U+10FFFF included) and then advances by one byte.
bool NextCodePoint(std::string_view text, size_t& i, char32_t& c)
{
    auto b = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = b(i);
    if (lead < 0x80) {
        c = lead;
        ++i;
        return true;
    }
    // Counts continuation bytes from the lead's high bits: 110xxxxx gives 1, 1110xxxx 2, 11110xxx
    // 3; a stray continuation byte or 0xF8 and above gives -1.
    int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    // The last continuation byte must lie inside the text, so a sequence cut off at the end fails.
    if (extra < 0 || i + size_t(extra) >= text.size()) {
        ++i;
        return false;
    }
    char32_t value = extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
    for (int k = 1; k <= extra; ++k) {
        if ((b(i + size_t(k)) & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        value = (value << 6) | (b(i + size_t(k)) & 0x3F);
    }
    // kMin rejects overlong forms: C0 80 decodes to 0, which is below the two-byte minimum 0x80,
    // so it fails.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (value < kMin[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += size_t(extra) + 1;
    c = value;
    return true;
}

} // namespace

std::string AnsiToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto byte = static_cast<uint8_t>(ch);
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char32_t(byte));
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view text, char replacement)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        if (!NextCodePoint(text, i, c)) {
            out += replacement;
            continue;
        }
        // Here the byte value equals the code point; only 0x80 to 0x9F need the table search
        // below.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += char(c);
            continue;
        }
        char mapped = replacement;
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == c)
                mapped = char(0x80 + k);
        out += mapped;
    }
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    size_t i = 0;
    char32_t c = 0;
    while (i < text.size())
        if (!NextCodePoint(text, i, c))
            return false;
    return true;
}

} // namespace zp
