/*
 * Reads and writes the text forms of skin description values. Integers and booleans go through
 * TryStrToInt. Points and rectangles go through ParseFields, which strips each comma-separated
 * field down to its digits. The keyword enumerations are matched by position in the keyword
 * arrays, so each array must list its keywords in the enum's ordinal order. Each writer produces
 * text that its reader turns back into the same value, and a value out of range is written as its
 * reader's fallback keyword.
 */
#include "skin/SkinValues.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"

#include <array>
#include <iterator>

namespace zp {

namespace {

// Keywords in ordinal order.
constexpr std::array<const char*, 7> kMorphKinds = {
    "mkdefault", "mkgradient", "mkleftgradient", "mkrightgradient", "mkleftslide", "mkrightslide", "mkpush"};
constexpr std::array<const char*, 6> kInactiveEffects
    = {"iebrightness", "iedarkness", "iegrayscale", "ienoise", "iesplitblur", "ieinvert"};
constexpr std::array<const char*, 7> kCommands
    = {"cmclose", "cmmaximize", "cmminimize", "cmsysmenu", "cmdefault", "cmrollup", "cmminimizetotray"};

// Linear search with exact case, where the index found is the enumerator's ordinal, so
// "mkleftslide" gives 4. Any text that is not in the array, an empty one included, gives fallback.
template<size_t N>
int KeywordIndex(const std::array<const char*, N>& keywords, std::string_view text, int fallback)
{
    for (size_t i = 0; i < N; ++i)
        if (text == keywords[i])
            return int(i);
    return fallback;
}

// Parses count comma-separated fields keeping only their digits; a field without a digit (or
// one that is missing) is a conversion error, as is a number beyond 32 bits.
template<size_t N> std::array<int32_t, N> ParseFields(std::string_view text)
{
    std::array<int32_t, N> out {};
    size_t start = 0;
    for (size_t i = 0; i < N; ++i) {
        std::string digits;
        // Once an earlier field has run to the end, start is text.size() + 1, so later fields stay
        // empty and throw: "3,4" read as a rectangle fails on its third field.
        if (start <= text.size()) {
            size_t end = text.find(',', start);
            if (end == std::string_view::npos)
                end = text.size();
            // Signs, blanks and any other characters are dropped, so " -12, 7" reads as the point
            // 12,7.
            for (size_t k = start; k < end; ++k)
                if (text[k] >= '0' && text[k] <= '9')
                    digits += text[k];
            start = end + 1;
        }
        int32_t value = 0;
        // A field made only of digits can still fail here when its value does not fit in 32 bits.
        if (digits.empty() || !TryStrToInt(digits, value))
            throw EConvertError("'" + digits + "' is not a valid integer value");
        out[i] = value;
    }
    // Fields beyond the format's count are not part of a valid description; they are ignored.
    return out;
}

} // namespace

int32_t ParseSkinInteger(std::string_view text, int32_t fallback)
{
    int32_t value = 0;
    // TryStrToInt accepts leading blanks; a value here is already trimmed, so that changes nothing.
    return TryStrToInt(text, value) ? value : fallback;
}

// Any text that TryStrToInt reads as 1 is true; "0", "2", an empty text or an unreadable one are
// false.
bool ParseSkinBoolean(std::string_view text) { return ParseSkinInteger(text, 0) == 1; }

TzpFontStyles ParseSkinFontStyle(std::string_view text)
{
    TzpFontStyles styles;
    // Each style is found by substring search in any order, so "fsitalic,fsbold" gives bold and
    // italic, and repeating a keyword changes nothing.
    if (text.find("fsbold") != std::string_view::npos)
        styles.Include(zpfsBold);
    if (text.find("fsitalic") != std::string_view::npos)
        styles.Include(zpfsItalic);
    if (text.find("fsunderline") != std::string_view::npos)
        styles.Include(zpfsUnderline);
    if (text.find("fsstrikeout") != std::string_view::npos)
        styles.Include(zpfsStrikeOut);
    return styles;
}

TPoint ParseSkinPoint(std::string_view text)
{
    auto f = ParseFields<2>(text);
    return {f[0], f[1]};
}

TRect ParseSkinRect(std::string_view text)
{
    auto f = ParseFields<4>(text);
    return {f[0], f[1], f[2], f[3]};
}

TzpAlignment ParseSkinAlignment(std::string_view text)
{
    // Any other text, "tarightjustify" and unknown keywords alike, falls to right-justify, which
    // is the same default that SkinAlignmentText writes.
    if (text == "tacenter")
        return zptaCenter;
    if (text == "taleftjustify")
        return zptaLeftJustify;
    return zptaRightJustify;
}

TzpStretchType ParseSkinStretchType(std::string_view text)
{
    if (text == "stfull")
        return zpstFull;
    if (text == "stvert")
        return zpstVert;
    return zpstHorz;
}

TzpMorphKind ParseSkinMorphKind(std::string_view text)
{
    return TzpMorphKind(KeywordIndex(kMorphKinds, text, zpmkDefault));
}

TzpInactiveEffect ParseSkinInactiveEffect(std::string_view text)
{
    return TzpInactiveEffect(KeywordIndex(kInactiveEffects, text, zpieGrayscale));
}

TzpStdCommand ParseSkinCommand(std::string_view text)
{
    return TzpStdCommand(KeywordIndex(kCommands, text, zpcmMinimizeToTray));
}

std::string SkinBooleanText(bool value) { return value ? "1" : "0"; }

std::string SkinFontStyleText(TzpFontStyles styles)
{
    static constexpr std::array<std::pair<TzpFontStyle, const char*>, 4> kNames = {{{zpfsBold, "fsbold"},
        {zpfsItalic, "fsitalic"}, {zpfsUnderline, "fsunderline"}, {zpfsStrikeOut, "fsstrikeout"}}};
    std::string out;
    // Styles are written in a fixed order joined by commas, so italic with underline gives
    // "fsitalic,fsunderline". An empty set gives an empty string, which reads back as no styles.
    for (auto [style, name] : kNames)
        if (styles.Contains(style)) {
            if (!out.empty())
                out += ',';
            out += name;
        }
    return out;
}

std::string SkinPointText(TPoint p) { return IntToStr(p.x) + "," + IntToStr(p.y); }

std::string SkinRectText(const TRect& r)
{
    return IntToStr(r.left) + "," + IntToStr(r.top) + "," + IntToStr(r.right) + "," + IntToStr(r.bottom);
}

const char* SkinAlignmentText(TzpAlignment value)
{
    switch (value) {
    case zptaCenter:
        return "tacenter";
    case zptaLeftJustify:
        return "taleftjustify";
    default:
        return "tarightjustify";
    }
}

const char* SkinStretchTypeText(TzpStretchType value)
{
    switch (value) {
    case zpstFull:
        return "stfull";
    case zpstVert:
        return "stvert";
    default:
        return "sthorz";
    }
}

const char* SkinMorphKindText(TzpMorphKind value)
{
    // The unsigned cast turns a negative value into a large one, so such a value also takes the
    // first keyword instead of indexing outside the array.
    return unsigned(value) < kMorphKinds.size() ? kMorphKinds[value] : kMorphKinds[0];
}

const char* SkinInactiveEffectText(TzpInactiveEffect value)
{
    return unsigned(value) < kInactiveEffects.size() ? kInactiveEffects[value]
                                                     : kInactiveEffects[zpieGrayscale];
}

const char* SkinCommandText(TzpStdCommand value)
{
    return unsigned(value) < kCommands.size() ? kCommands[value] : kCommands[zpcmMinimizeToTray];
}

} // namespace zp
