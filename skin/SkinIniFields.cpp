/*
 * Reads and writes skin description fields as text keys of one ini section, one visitor call per
 * field. The reader looks each key up using a sentinel default that no trimmed line can equal.
 * Finding the sentinel means the key is absent, and then the field takes the visitor's fallback,
 * not the value it held before. Otherwise the text goes to the matching parser. The writer ignores
 * every fallback and writes each field, even one equal to its default, as text from the matching
 * formatter.
 */
#include "skin/SkinIniFields.h"

#include "platform/base/Strings.h"
#include "platform/vcl/IniFile.h"

namespace zp {

namespace {
// Lines are trimmed of control characters, so no value can be exactly this.
constexpr const char* kAbsent = "\x01";
} // namespace

// --- reading ------------------------------------------------------------------------------------

bool TzpIniFieldReader::Find(const char* key, std::string& value) const
{
    // kAbsent is passed as the default so that a key present with an empty value can be told apart
    // from a missing key.
    value = m_ini.ReadString(m_section, key, kAbsent);
    return value != kAbsent;
}

template<class T>
void TzpIniFieldReader::Read(const char* key, T& value, T (*parse)(std::string_view), T fallback)
{
    std::string text;
    // Only a missing key takes the fallback; a key that is present, even an empty one, is always
    // handed to parse.
    value = Find(key, text) ? parse(text) : fallback;
}

void TzpIniFieldReader::Integer(const char* key, int32_t& value, int32_t fallback)
{
    std::string text;
    // Unlike the generic Read, the integer parser is also given the fallback.
    value = Find(key, text) ? ParseSkinInteger(text, fallback) : fallback;
}

void TzpIniFieldReader::Color(const char* key, TColor& value, TColor fallback)
{
    // Colours use the integer format, so a colour key accepts the same text as an integer key and
    // defaults the same way.
    Integer(key, value, fallback);
}

// A missing boolean key reads as false.
void TzpIniFieldReader::Boolean(const char* key, bool& value) { Read(key, value, ParseSkinBoolean, false); }

void TzpIniFieldReader::String(const char* key, std::string& value, const char* fallback)
{
    // Find has already stored the found text in value; only a missing key overwrites it with
    // fallback.
    if (!Find(key, value))
        value = fallback;
}

// A missing font name becomes "Tahoma", the same value the description classes give their fontname
// members.
void TzpIniFieldReader::FontName(const char* key, std::string& value) { String(key, value, "Tahoma"); }

void TzpIniFieldReader::FontHeight(const char* key, int32_t& value, int32_t fallback)
{
    Integer(key, value, fallback);
}

void TzpIniFieldReader::FontStyle(const char* key, TzpFontStyles& value)
{
    // A missing style key gives an empty style set.
    Read(key, value, ParseSkinFontStyle, TzpFontStyles {});
}
// Missing points and rectangles become value-initialized TPoint and TRect objects.
void TzpIniFieldReader::Point(const char* key, TPoint& value) { Read(key, value, ParseSkinPoint, TPoint {}); }
void TzpIniFieldReader::Rect(const char* key, TRect& value) { Read(key, value, ParseSkinRect, TRect {}); }
void TzpIniFieldReader::Alignment(const char* key, TzpAlignment& value)
{
    // Each enumerated format has its own default for a missing key: centred alignment, full
    // stretch, the default morph kind, the brightness effect and the default command.
    Read(key, value, ParseSkinAlignment, zptaCenter);
}
void TzpIniFieldReader::StretchType(const char* key, TzpStretchType& value)
{
    Read(key, value, ParseSkinStretchType, zpstFull);
}
void TzpIniFieldReader::MorphKind(const char* key, TzpMorphKind& value)
{
    Read(key, value, ParseSkinMorphKind, zpmkDefault);
}
void TzpIniFieldReader::InactiveEffect(const char* key, TzpInactiveEffect& value)
{
    Read(key, value, ParseSkinInactiveEffect, zpieBrightness);
}
void TzpIniFieldReader::Command(const char* key, TzpStdCommand& value)
{
    Read(key, value, ParseSkinCommand, zpcmDefault);
}

// --- writing ------------------------------------------------------------------------------------

void TzpIniFieldWriter::Write(const char* key, const std::string& text)
{
    // Each write goes to the section named when the writer was built.
    m_ini.WriteString(m_section, key, text);
}

// The fallback is unnamed because the writer always writes the value itself, even when it equals
// the default.
void TzpIniFieldWriter::Integer(const char* key, int32_t& value, int32_t) { Write(key, IntToStr(value)); }
void TzpIniFieldWriter::Color(const char* key, TColor& value, TColor) { Write(key, IntToStr(value)); }
void TzpIniFieldWriter::Boolean(const char* key, bool& value) { Write(key, SkinBooleanText(value)); }
void TzpIniFieldWriter::String(const char* key, std::string& value, const char*) { Write(key, value); }
void TzpIniFieldWriter::FontName(const char* key, std::string& value) { Write(key, value); }
void TzpIniFieldWriter::FontHeight(const char* key, int32_t& value, int32_t) { Write(key, IntToStr(value)); }
void TzpIniFieldWriter::FontStyle(const char* key, TzpFontStyles& value)
{
    Write(key, SkinFontStyleText(value));
}
void TzpIniFieldWriter::Point(const char* key, TPoint& value) { Write(key, SkinPointText(value)); }
void TzpIniFieldWriter::Rect(const char* key, TRect& value) { Write(key, SkinRectText(value)); }
void TzpIniFieldWriter::Alignment(const char* key, TzpAlignment& value)
{
    Write(key, SkinAlignmentText(value));
}
void TzpIniFieldWriter::StretchType(const char* key, TzpStretchType& value)
{
    Write(key, SkinStretchTypeText(value));
}
void TzpIniFieldWriter::MorphKind(const char* key, TzpMorphKind& value)
{
    Write(key, SkinMorphKindText(value));
}
void TzpIniFieldWriter::InactiveEffect(const char* key, TzpInactiveEffect& value)
{
    Write(key, SkinInactiveEffectText(value));
}
void TzpIniFieldWriter::Command(const char* key, TzpStdCommand& value) { Write(key, SkinCommandText(value)); }

} // namespace zp
