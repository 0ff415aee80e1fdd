#pragma once
// Writes description text: sections and keys in the value formats the skin reader takes.

#include <string>

#include "skins/generator/Painter.h"

namespace zp {

class IniWriter {
public:
    void Comment(const std::string& text);
    void Section(const std::string& name);
    void Str(const std::string& key, const std::string& value);
    void Int(const std::string& key, int value);
    void Bool(const std::string& key, bool value) { Int(key, value ? 1 : 0); }
    void Color(const std::string& key, Rgb value) { Int(key, value.ToColor()); }
    void Rect(const std::string& key, const TRect& r);
    void Point(const std::string& key, TPoint p);

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace zp
