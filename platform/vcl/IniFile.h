#pragma once
// TMemIniFile: ini text held in memory, the format of skin descriptions.
//
//   [Section]          a line that begins with "[" and ends with "]"; the name is trimmed
//   key = value        split at the first "="; key and value trimmed
//
// Every line is trimmed first. Blank lines, lines that begin with ";" and lines before the first
// section are dropped. A line without "=" stays in its section (GetStrings and ReadSectionValues
// give it back) but no key finds it. Section and key names are compared without regard to ASCII
// letter case; of two equal keys the first wins, and a section that appears twice is one section
// (the later lines are appended to the first). Values are kept byte for byte: no quotes are
// stripped and UTF-8 passes through. GetStrings writes the normalised text ("key=value"), which
// SetStrings reads back unchanged.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zp {

class TStrings;

class TMemIniFile {
public:
    // fileName is only remembered (FileName); nothing is read until LoadFromFile or SetStrings.
    explicit TMemIniFile(std::string fileName = {});
    ~TMemIniFile();
    TMemIniFile(const TMemIniFile&) = delete;
    TMemIniFile& operator=(const TMemIniFile&) = delete;

    const std::string& FileName() const { return m_fileName; }
    // Replaces the content with the file's lines; raises EFOpenError / EReadError.
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

    void SetStrings(const TStrings& lines);
    void GetStrings(TStrings& lines) const;
    void SetText(std::string_view text);
    std::string Text() const;
    void Clear();

    std::string ReadString(std::string_view section, std::string_view ident, std::string_view fallback) const;
    // The value as an integer (decimal, or "$" / "0x" hexadecimal); fallback when absent or not a
    // valid integer.
    int32_t ReadInteger(std::string_view section, std::string_view ident, int32_t fallback) const;
    // True only when the value is the integer 1 (as skin descriptions read their switches, so "2"
    // is false); text that is not a number and an absent key give fallback.
    bool ReadBool(std::string_view section, std::string_view ident, bool fallback) const;

    // Replaces the value of the first equal key, or appends the key to the section (created at the
    // end when missing).
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, int32_t value);
    // Writes 1 or 0.
    void WriteBool(std::string_view section, std::string_view ident, bool value);

    // The section names in order.
    void ReadSections(TStrings& names) const;
    // The keys of a section in order (each once: the first of equal keys).
    void ReadSection(std::string_view section, TStrings& keys) const;
    // The lines of a section as "key=value" (and lines without "=" as they are).
    void ReadSectionValues(std::string_view section, TStrings& lines) const;
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;
    void EraseSection(std::string_view section);
    // Removes the first equal key; later duplicates then come forward.
    void DeleteKey(std::string_view section, std::string_view ident);

private:
    struct Entry {
        std::string key; // empty with hasKey false: a line without "="
        std::string value;
        bool hasKey = true;
    };
    // Names compared and hashed without regard to ASCII letter case, looked up by string_view
    // (a lookup allocates nothing).
    struct NoCaseHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const;
    };
    struct NoCaseEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    template<class T> using NoCaseMap = std::unordered_map<std::string, T, NoCaseHash, NoCaseEqual>;

    struct Section {
        std::string name;
        std::vector<Entry> entries;
        NoCaseMap<size_t> index; // key -> first entry
        void Reindex();
        const Entry* Find(std::string_view ident) const;
    };

    Section* FindSection(std::string_view name) const;
    Section& AddSection(std::string_view name);
    // One line of text, as SetStrings and SetText read it; current is the section being filled.
    void AddLine(std::string_view line, Section*& current);

    std::string m_fileName;
    std::vector<std::unique_ptr<Section>> m_sections;
    NoCaseMap<Section*> m_index; // name -> section
};

} // namespace zp
