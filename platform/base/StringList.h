#pragma once
// String lists with the framework's shape.
//
//   TStrings     the abstract list: a small virtual core (Count, Get, Put, Insert, Delete, Clear,
//                objects) and everything built on it: Name=Value pairs, Text, CommaText and
//                DelimitedText, streams and files. Controls that keep their items elsewhere
//                (list boxes, combo boxes) derive from it.
//   TStringList  the list that keeps its lines itself, optionally sorted, with OnChange.
//
// Text splits at CR LF, LF or CR; a break at the very end adds no empty line. Reading a stream
// or a file skips a UTF-8 byte-order mark; writing adds none. Lines are kept byte for byte.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

class TStream;

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings {
public:
    virtual ~TStrings() = default;

    // --- core --------------------------------------------------------------------------------
    virtual int Count() const = 0;
    // Index out of range raises EListError "List index out of bounds (<index>)".
    virtual const std::string& Get(int index) const = 0;
    virtual void Put(int index, const std::string& text);
    virtual void* GetObject(int index) const;
    virtual void PutObject(int index, void* object);
    virtual void Insert(int index, const std::string& text) = 0;
    virtual void InsertObject(int index, const std::string& text, void* object);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    // Returns the index of the new line.
    virtual int Add(const std::string& text);
    virtual int IndexOf(std::string_view text) const;
    // Nested calls; the list reports one change when the outermost update ends.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return m_updateCount; }

    // --- conveniences ------------------------------------------------------------------------
    const std::string& operator[](int index) const { return Get(index); }
    const std::string& Strings(int index) const { return Get(index); }
    int AddObject(const std::string& text, void* object);
    void AddStrings(const TStrings& other);
    // Copies lines and objects, and the text settings (separators, line break).
    virtual void Assign(const TStrings& other);
    bool Equals(const TStrings& other) const;
    void Exchange(int index1, int index2);
    void Move(int currentIndex, int newIndex);
    int IndexOfObject(const void* object) const;

    // --- Name=Value pairs --------------------------------------------------------------------
    // The part before the first separator; empty when the line has none.
    std::string Names(int index) const;
    // The part after the first separator; empty when the line has none.
    std::string ValueFromIndex(int index) const;
    void SetValueFromIndex(int index, const std::string& value);
    // First line whose name matches (letter case as CompareStrings decides); -1 when none.
    int IndexOfName(std::string_view name) const;
    std::string Values(std::string_view name) const;
    // An empty value deletes the pair; a missing pair is added.
    void SetValue(std::string_view name, const std::string& value);

    // --- whole text ----------------------------------------------------------------------------
    // Every line followed by LineBreak (the last one too, unless TrailingLineBreak is off).
    std::string Text() const;
    virtual void SetText(std::string_view text);
    std::string CommaText() const;
    void SetCommaText(std::string_view text);
    std::string DelimitedText() const;
    void SetDelimitedText(std::string_view text);

    char Delimiter() const { return m_delimiter; }
    void SetDelimiter(char c) { m_delimiter = c; }
    char QuoteChar() const { return m_quoteChar; }
    void SetQuoteChar(char c) { m_quoteChar = c; }
    char NameValueSeparator() const { return m_nameValueSeparator; }
    void SetNameValueSeparator(char c) { m_nameValueSeparator = c; }
    bool StrictDelimiter() const { return m_strictDelimiter; }
    void SetStrictDelimiter(bool on) { m_strictDelimiter = on; }
    const std::string& LineBreak() const { return m_lineBreak; }
    void SetLineBreak(std::string lineBreak) { m_lineBreak = std::move(lineBreak); }
    bool TrailingLineBreak() const { return m_trailingLineBreak; }
    void SetTrailingLineBreak(bool on) { m_trailingLineBreak = on; }

    // --- streams and files ---------------------------------------------------------------------
    // Replaces the lines with the text from the stream's position to its end.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

protected:
    // How two lines compare for IndexOf, IndexOfName and sorting; here without letter case.
    virtual int CompareStrings(std::string_view a, std::string_view b) const;
    // Called when BeginUpdate / EndUpdate cross zero.
    virtual void SetUpdateState(bool updating);
    [[noreturn]] static void RaiseIndexError(int index);

private:
    int m_updateCount = 0;
    char m_delimiter = ',';
    char m_quoteChar = '"';
    char m_nameValueSeparator = '=';
    bool m_strictDelimiter = false;
    bool m_trailingLineBreak = true;
    std::string m_lineBreak = "\r\n";
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    TStringList(const TStringList& other)
        : TStrings()
    {
        Assign(other);
    }
    TStringList& operator=(const TStringList& other)
    {
        if (this != &other)
            Assign(other);
        return *this;
    }

    int Count() const override { return int(m_items.size()); }
    const std::string& Get(int index) const override;
    void Put(int index, const std::string& text) override;
    void* GetObject(int index) const override;
    void PutObject(int index, void* object) override;
    void Insert(int index, const std::string& text) override;
    void InsertObject(int index, const std::string& text, void* object) override;
    void Delete(int index) override;
    void Clear() override;
    // A sorted list puts the line in order; Duplicates decides about an equal line (dupIgnore
    // returns its index, dupError raises EListError).
    int Add(const std::string& text) override;
    int IndexOf(std::string_view text) const override;
    void Assign(const TStrings& other) override;

    // Binary search of a sorted list: true and the index of the first equal line, or false and
    // the index where the line would go.
    bool Find(std::string_view text, int& index) const;
    void Sort();
    // Sorts with a caller's comparison (negative, zero, positive); stable.
    void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);

    bool Sorted() const { return m_sorted; }
    void SetSorted(bool on);
    TDuplicates Duplicates() const { return m_duplicates; }
    void SetDuplicates(TDuplicates d) { m_duplicates = d; }
    bool CaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool on);

    std::function<void()> OnChange;
    std::function<void()> OnChanging;

protected:
    int CompareStrings(std::string_view a, std::string_view b) const override;
    void SetUpdateState(bool updating) override;

private:
    struct Item {
        std::string text;
        void* object = nullptr;
    };
    void Changing();
    void Changed();
    void InsertItem(int index, const std::string& text, void* object);
    void CheckIndex(int index) const;

    std::vector<Item> m_items;
    bool m_sorted = false;
    bool m_caseSensitive = false;
    TDuplicates m_duplicates = dupIgnore;
};

} // namespace zp
