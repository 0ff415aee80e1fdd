#pragma once
// Field visitors over description text: the reader takes each key of one section in its format
// (an absent key takes its default), the writer writes each key in the written form.

#include "skin/SkinFields.h"

#include <string>

namespace zp {

class TMemIniFile;

class TzpIniFieldReader final : public TzpSkinFieldVisitor {
public:
    TzpIniFieldReader(const TMemIniFile& ini, std::string section)
        : m_ini(ini)
        , m_section(std::move(section))
    {
    }

    void Integer(const char* key, int32_t& value, int32_t fallback) override;
    void Color(const char* key, TColor& value, TColor fallback) override;
    void Boolean(const char* key, bool& value) override;
    void String(const char* key, std::string& value, const char* fallback) override;
    void FontName(const char* key, std::string& value) override;
    void FontHeight(const char* key, int32_t& value, int32_t fallback) override;
    void FontStyle(const char* key, TzpFontStyles& value) override;
    void Point(const char* key, TPoint& value) override;
    void Rect(const char* key, TRect& value) override;
    void Alignment(const char* key, TzpAlignment& value) override;
    void StretchType(const char* key, TzpStretchType& value) override;
    void MorphKind(const char* key, TzpMorphKind& value) override;
    void InactiveEffect(const char* key, TzpInactiveEffect& value) override;
    void Command(const char* key, TzpStdCommand& value) override;

private:
    // The value of key, or false when the section has no such key.
    bool Find(const char* key, std::string& value) const;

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

    void Integer(const char* key, int32_t& value, int32_t fallback) override;
    void Color(const char* key, TColor& value, TColor fallback) override;
    void Boolean(const char* key, bool& value) override;
    void String(const char* key, std::string& value, const char* fallback) override;
    void FontName(const char* key, std::string& value) override;
    void FontHeight(const char* key, int32_t& value, int32_t fallback) override;
    void FontStyle(const char* key, TzpFontStyles& value) override;
    void Point(const char* key, TPoint& value) override;
    void Rect(const char* key, TRect& value) override;
    void Alignment(const char* key, TzpAlignment& value) override;
    void StretchType(const char* key, TzpStretchType& value) override;
    void MorphKind(const char* key, TzpMorphKind& value) override;
    void InactiveEffect(const char* key, TzpInactiveEffect& value) override;
    void Command(const char* key, TzpStdCommand& value) override;

private:
    void Write(const char* key, const std::string& text);

    TMemIniFile& m_ini;
    std::string m_section;
};

} // namespace zp
