/*
 * Parses ini text into an ordered list of sections, each holding an ordered list of entries, and
 * serves reads and writes through case-insensitive hash indexes. SetStrings and SetText clear the
 * content and pass every line to AddLine, carrying the current section by reference. Each
 * section's key index is rebuilt once, after all lines are read. m_sections owns the sections and
 * keeps their order, while m_index maps names to the same Section objects; because sections sit
 * behind unique_ptr, those pointers stay valid as the vector grows. A section's index holds entry
 * positions, so any change that shifts entries needs Reindex.
 */
#include "platform/vcl/IniFile.h"

#include "platform/base/StringList.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace zp {

namespace {

// Trim's blanks (every byte up to the space) and UpperCase's letters, without a copy.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
// Only ASCII a to z are folded, e.g. 'q' (113) becomes 'Q' (81); UTF-8 bytes and every other byte
// pass through unchanged.
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

// The result is a sub-view of the input and is valid only while that text lives, e.g. "  key = v
// \r" gives "key = v", since CR counts as blank.
std::string_view TrimView(std::string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

} // namespace

size_t TMemIniFile::NoCaseHash::operator()(std::string_view text) const
{
    // Each byte is upper-cased before mixing, so "Color" and "COLOR" hash equal, as NoCaseEqual
    // needs for names it calls equal.
    size_t h = 1469598103934665603ull; // FNV-1a over the upper-cased bytes
    for (char c : text)
        h = (h ^ static_cast<unsigned char>(ToUpper(c))) * 1099511628211ull;
    return h;
}

bool TMemIniFile::NoCaseEqual::operator()(std::string_view a, std::string_view b) const
{
    // Folding maps one byte to one byte, so names of different lengths can never be equal.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToUpper(a[i]) != ToUpper(b[i]))
            return false;
    return true;
}

void TMemIniFile::Section::Reindex()
{
    index.clear();
    index.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].hasKey)
            index.emplace(entries[i].key, i); // emplace keeps the first
}

const TMemIniFile::Entry* TMemIniFile::Section::Find(std::string_view ident) const
{
    auto it = index.find(ident);
    // The pointer goes into entries and is invalidated by any push_back or erase on that vector.
    return it == index.end() ? nullptr : &entries[it->second];
}

TMemIniFile::TMemIniFile(std::string fileName)
    : m_fileName(std::move(fileName))
{
}

TMemIniFile::~TMemIniFile() = default;

void TMemIniFile::LoadFromFile(const std::string& path)
{
    TStringList lines;
    lines.LoadFromFile(path);
    SetStrings(lines);
}

void TMemIniFile::SaveToFile(const std::string& path) const
{
    TStringList lines;
    GetStrings(lines);
    lines.SaveToFile(path);
}

void TMemIniFile::Clear()
{
    m_sections.clear();
    m_index.clear();
}

TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) const
{
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : it->second;
}

TMemIniFile::Section& TMemIniFile::AddSection(std::string_view name)
{
    // A repeated header returns the existing section, so its later lines are appended there and
    // the name keeps the spelling of the first header.
    if (Section* s = FindSection(name))
        return *s;
    m_sections.push_back(std::make_unique<Section>());
    Section& s = *m_sections.back();
    s.name = std::string(name);
    m_index.emplace(s.name, &s);
    return s;
}

void TMemIniFile::AddLine(std::string_view text, Section*& current)
{
    const std::string_view line = TrimView(text);
    // The comment test runs after trimming, so an indented ";" line is dropped too.
    if (line.empty() || line[0] == ';')
        return;
    // Requiring two bytes keeps a lone "[" from being a header; "[ Main ]" gives "Main", and "[]"
    // gives a section with an empty name.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        current = &AddSection(TrimView(line.substr(1, line.size() - 2)));
        return;
    }
    if (!current)
        return; // text before the first section
    Entry e;
    // The split is at the first "=", so "a=b=c" gives key "a" and value "b=c", and "=x" gives a
    // keyed entry with an empty key.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        e.hasKey = false;
        e.value = std::string(line);
    } else {
        e.key = std::string(TrimView(line.substr(0, eq)));
        e.value = std::string(TrimView(line.substr(eq + 1)));
    }
    // The index is not touched here; SetStrings and SetText call Reindex after the last line.
    current->entries.push_back(std::move(e));
}

void TMemIniFile::SetStrings(const TStrings& lines)
{
    Clear();
    Section* current = nullptr;
    for (int i = 0; i < lines.Count(); ++i)
        AddLine(lines.Get(i), current);
    // Indexing once per section after parsing means the first of duplicate keys wins, even when
    // they come from separate headers of one section.
    for (auto& s : m_sections)
        s->Reindex();
}

void TMemIniFile::GetStrings(TStrings& lines) const
{
    lines.BeginUpdate();
    lines.Clear();
    for (const auto& s : m_sections) {
        // Only headers and entries are written, so comments, blank lines and text before the first
        // section are lost in a round trip.
        lines.Add("[" + s->name + "]");
        for (const Entry& e : s->entries)
            lines.Add(e.hasKey ? e.key + "=" + e.value : e.value);
    }
    lines.EndUpdate();
}

void TMemIniFile::SetText(std::string_view text)
{
    // Lines end at CR, LF or CR LF, as TStrings::SetText splits them; read in place.
    Clear();
    Section* current = nullptr;
    size_t i = 0;
    while (i < text.size()) {
        // "a\r\nb" yields "a" then "b": after "a" both CR and LF are skipped. "a\n\rb" yields an
        // empty line between them, which AddLine drops. A final line break adds no extra line.
        size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos)
            end = text.size();
        AddLine(text.substr(i, end - i), current);
        i = end;
        if (i < text.size() && text[i] == '\r')
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++i;
    }
    for (auto& s : m_sections)
        s->Reindex();
}

std::string TMemIniFile::Text() const
{
    TStringList lines;
    GetStrings(lines);
    return lines.Text();
}

std::string TMemIniFile::ReadString(
    std::string_view section, std::string_view ident, std::string_view fallback) const
{
    if (const Section* s = FindSection(section))
        if (const Entry* e = s->Find(ident))
            return e->value;
    return std::string(fallback);
}

int32_t TMemIniFile::ReadInteger(std::string_view section, std::string_view ident, int32_t fallback) const
{
    if (const Section* s = FindSection(section))
        if (const Entry* e = s->Find(ident)) {
            int32_t v = 0;
            // A present key whose value is not a valid integer also gives fallback.
            return TryStrToInt(e->value, v) ? v : fallback;
        }
    return fallback;
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view ident, bool fallback) const
{
    // fallback goes in as 1 or 0, so an absent key or a value like "yes" returns it unchanged; "2"
    // gives 2, which is not 1, so false.
    return ReadInteger(section, ident, fallback ? 1 : 0) == 1;
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    Section& s = AddSection(section);
    // An existing key keeps its position and its original spelling; only the value changes.
    auto it = s.index.find(ident);
    if (it != s.index.end()) {
        s.entries[it->second].value = std::string(value);
        return;
    }
    s.entries.push_back(Entry {std::string(ident), std::string(value), true});
    // The find above failed, so this emplace always adds the new position.
    s.index.emplace(std::string(ident), s.entries.size() - 1);
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view ident, int32_t value)
{
    WriteString(section, ident, IntToStr(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

void TMemIniFile::ReadSections(TStrings& names) const
{
    names.BeginUpdate();
    names.Clear();
    for (const auto& s : m_sections)
        names.Add(s->name);
    names.EndUpdate();
}

void TMemIniFile::ReadSection(std::string_view section, TStrings& keys) const
{
    keys.BeginUpdate();
    keys.Clear();
    if (const Section* s = FindSection(section))
        for (size_t i = 0; i < s->entries.size(); ++i) {
            const Entry& e = s->entries[i];
            // An entry is listed only when the index points at its own position, so later
            // duplicates and lines without "=" are skipped, e.g. entries a, A, b give a, b.
            auto it = e.hasKey ? s->index.find(e.key) : s->index.end();
            if (it != s->index.end() && it->second == i)
                keys.Add(e.key);
        }
    keys.EndUpdate();
}

void TMemIniFile::ReadSectionValues(std::string_view section, TStrings& lines) const
{
    lines.BeginUpdate();
    lines.Clear();
    if (const Section* s = FindSection(section))
        for (const Entry& e : s->entries)
            lines.Add(e.hasKey ? e.key + "=" + e.value : e.value);
    lines.EndUpdate();
}

bool TMemIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view section, std::string_view ident) const
{
    const Section* s = FindSection(section);
    return s && s->Find(ident);
}

void TMemIniFile::EraseSection(std::string_view section)
{
    Section* s = FindSection(section);
    if (!s)
        return;
    // The section was found through m_index, so find_if below always finds its owner in
    // m_sections; s dangles once that unique_ptr is erased.
    m_index.erase(std::string(section));
    m_sections.erase(
        std::find_if(m_sections.begin(), m_sections.end(), [&](const auto& p) { return p.get() == s; }));
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view ident)
{
    Section* s = FindSection(section);
    if (!s)
        return;
    auto it = s->index.find(ident);
    if (it == s->index.end())
        return;
    // Later entries shift down by one, so the index is rebuilt; a later duplicate of the deleted
    // key then becomes the one found.
    s->entries.erase(s->entries.begin() + ptrdiff_t(it->second));
    s->Reindex();
}

} // namespace zp
