#pragma once
// Field visitors over description text: the reader takes each key of one section in its format
// (an absent key takes its default), the writer writes each key in the written form. ReadSection
// and WriteSection walk a description's field list over one section.

#include "platform/vcl/IniFile.h"
#include "skin/SkinFields.h"

#include <string>

namespace zp {

// Both ini visitors implement every format of the field visitor.
#define ZP_SKIN_FIELD_FORMATS_OVERRIDE                                                                       \
    void Integer(const char* key, int32_t& value, int32_t fallback) override;                                \
    void Color(const char* key, TColor& value, TColor fallback) override;                                    \
    void Boolean(const char* key, bool& value) override;                                                     \
    void String(const char* key, std::string& value, const char* fallback) override;                         \
    void FontName(const char* key, std::string& value) override;                                             \
    void FontHeight(const char* key, int32_t& value, int32_t fallback) override;                             \
    void FontStyle(const char* key, TzpFontStyles& value) override;                                          \
    void Point(const char* key, TPoint& value) override;                                                     \
    void Rect(const char* key, TRect& value) override;                                                       \
    void Alignment(const char* key, TzpAlignment& value) override;                                           \
    void StretchType(const char* key, TzpStretchType& value) override;                                       \
    void MorphKind(const char* key, TzpMorphKind& value) override;                                           \
    void InactiveEffect(const char* key, TzpInactiveEffect& value) override;                                 \
    void Command(const char* key, TzpStdCommand& value) override;

class TzpIniFieldReader final : public TzpSkinFieldVisitor {
public:
    TzpIniFieldReader(const TMemIniFile& ini, std::string section)
        : m_ini(ini)
        , m_section(std::move(section))
    {
    }

    ZP_SKIN_FIELD_FORMATS_OVERRIDE

private:
    // The value of key, or false when the section has no such key.
    bool Find(const char* key, std::string& value) const;
    // value is key parsed by parse, or fallback when the section has no such key.
    template<class T> void Read(const char* key, T& value, T (*parse)(std::string_view), T fallback);

    const TMemIniFile& m_ini;
    std::string m_section;
};

class TzpIniFieldWriter final : public TzpSkinFieldVisitor {
public:
    TzpIniFieldWriter(TMemIniFile& ini, std::string section)
        : m_ini(ini)
        , m_section(std::move(section))
    {
    }

    ZP_SKIN_FIELD_FORMATS_OVERRIDE

private:
    void Write(const char* key, const std::string& text);

    TMemIniFile& m_ini;
    std::string m_section;
};

#undef ZP_SKIN_FIELD_FORMATS_OVERRIDE

// Reads every field of description from section (absent keys take their defaults).
template<class Description>
void ReadSection(const TMemIniFile& ini, const std::string& section, Description& description)
{
    TzpIniFieldReader reader(ini, section);
    description.VisitFields(reader);
}

// Replaces section with every field of description.
template<class Description>
void WriteSection(TMemIniFile& ini, const std::string& section, Description& description)
{
    ini.EraseSection(section);
    TzpIniFieldWriter writer(ini, section);
    description.VisitFields(writer);
}

} // namespace zp
