#include "platform/vcl/IniFile.h"

#include "platform/base/StringList.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace zp {

void TMemIniFile::Section::Reindex()
{
    index.clear();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].hasKey)
            index.emplace(UpperCase(entries[i].key), i); // emplace keeps the first
}

const TMemIniFile::Entry* TMemIniFile::Section::Find(std::string_view ident) const
{
    auto it = index.find(UpperCase(ident));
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
    auto it = m_index.find(UpperCase(name));
    return it == m_index.end() ? nullptr : it->second;
}

TMemIniFile::Section& TMemIniFile::AddSection(std::string_view name)
{
    if (Section* s = FindSection(name))
        return *s;
    m_sections.push_back(std::make_unique<Section>());
    Section& s = *m_sections.back();
    s.name = std::string(name);
    m_index.emplace(UpperCase(name), &s);
    return s;
}

void TMemIniFile::SetStrings(const TStrings& lines)
{
    Clear();
    Section* current = nullptr;
    for (int i = 0; i < lines.Count(); ++i) {
        std::string line = Trim(lines.Get(i));
        if (line.empty() || line[0] == ';')
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = &AddSection(Trim(std::string_view(line).substr(1, line.size() - 2)));
            continue;
        }
        if (!current)
            continue; // text before the first section
        Entry e;
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            e.hasKey = false;
            e.value = line;
        } else {
            e.key = Trim(std::string_view(line).substr(0, eq));
            e.value = Trim(std::string_view(line).substr(eq + 1));
        }
        current->entries.push_back(std::move(e));
    }
    for (auto& s : m_sections)
        s->Reindex();
}

void TMemIniFile::GetStrings(TStrings& lines) const
{
    lines.BeginUpdate();
    lines.Clear();
    for (const auto& s : m_sections) {
        lines.Add("[" + s->name + "]");
        for (const Entry& e : s->entries)
            lines.Add(e.hasKey ? e.key + "=" + e.value : e.value);
    }
    lines.EndUpdate();
}

void TMemIniFile::SetText(std::string_view text)
{
    TStringList lines;
    lines.SetText(text);
    SetStrings(lines);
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
            return TryStrToInt(e->value, v) ? v : fallback;
        }
    return fallback;
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view ident, bool fallback) const
{
    return ReadInteger(section, ident, fallback ? 1 : 0) == 1;
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    Section& s = AddSection(section);
    auto it = s.index.find(UpperCase(ident));
    if (it != s.index.end()) {
        s.entries[it->second].value = std::string(value);
        return;
    }
    s.entries.push_back(Entry {std::string(ident), std::string(value), true});
    s.index.emplace(UpperCase(ident), s.entries.size() - 1);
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
            auto it = e.hasKey ? s->index.find(UpperCase(e.key)) : s->index.end();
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
    m_index.erase(UpperCase(section));
    m_sections.erase(
        std::find_if(m_sections.begin(), m_sections.end(), [&](const auto& p) { return p.get() == s; }));
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view ident)
{
    Section* s = FindSection(section);
    if (!s)
        return;
    auto it = s->index.find(UpperCase(ident));
    if (it == s->index.end())
        return;
    s->entries.erase(s->entries.begin() + ptrdiff_t(it->second));
    s->Reindex();
}

} // namespace zp
