/*
 * Builds description text by appending to a single string: comment lines, section headers and
 * key=value lines, where numbers, flags, colours, rectangles and points are turned into text and
 * then passed through Str.
 */
#include "skins/generator/IniWriter.h"

#include <stdexcept>

namespace zp {

void IniWriter::Comment(const std::string& text) { m_text += "; " + text + "\n"; }

void IniWriter::Section(const std::string& name)
{
    // Each section after the first is preceded by a blank line, so the text never starts with an
    // empty line.
    if (!m_text.empty())
        m_text += "\n";
    m_text += "[" + name + "]\n";
}

void IniWriter::Str(const std::string& key, const std::string& value) { m_text += key + "=" + value + "\n"; }

void IniWriter::Int(const std::string& key, int value) { Str(key, std::to_string(value)); }

void IniWriter::Rect(const std::string& key, const TRect& r)
{
    // Coordinates in a description are never negative: the reader drops minus signs.
    if (r.left < 0 || r.top < 0 || r.right < 0 || r.bottom < 0)
        throw std::logic_error("negative rectangle for " + key);
    // Written as left,top,right,bottom with no spaces; for example TRect(2, 3, 40, 21) becomes
    // "2,3,40,21".
    Str(key,
        std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
            + std::to_string(r.bottom));
}

void IniWriter::Point(const std::string& key, TPoint p)
{
    if (p.x < 0 || p.y < 0)
        throw std::logic_error("negative point for " + key);
    Str(key, std::to_string(p.x) + "," + std::to_string(p.y));
}

} // namespace zp
