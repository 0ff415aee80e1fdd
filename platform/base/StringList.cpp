/*
 * Implements the string-list framework declared in the header. TStrings builds lookups, Name=Value
 * pairs, text and delimited conversion, and stream and file I/O from a small virtual core that
 * derived classes provide. TStringList keeps its lines as a vector of text/object pairs and can
 * hold them sorted, placing and finding lines by binary search. Every TStringList mutation is
 * wrapped in Changing/Changed, which fire the callbacks only while no BeginUpdate is open. The
 * outermost EndUpdate then reports OnChange once for the whole batch.
 */
#include "platform/base/StringList.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Stream.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace zp {

namespace {

// Every byte up to and including the space counts as blank, so tab, CR and other control bytes
// also separate items. The unsigned cast keeps bytes of 0x80 and above from counting as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Reads a quoted item starting at text[i] (the opening quote); doubled quotes stand for one.
// Leaves i behind the closing quote, or at the end when the quote is never closed.
std::string ExtractQuoted(std::string_view text, size_t& i, char quote)
{
    // Example: text `"a""b",c` with i at 0 returns a"b and leaves i at 6, on the comma.
    std::string out;
    ++i;
    while (i < text.size()) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                out += quote;
                i += 2;
                continue;
            }
            ++i;
            return out;
        }
        out += text[i++];
    }
    return out;
}

} // namespace

// --- TStrings ------------------------------------------------------------------------------------

void TStrings::RaiseIndexError(int index)
{
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}

// The base list has no in-place replace, so it deletes and reinserts the line while carrying its
// object over. The update bracket makes the two steps count as one change.
void TStrings::Put(int index, const std::string& text)
{
    void* object = GetObject(index);
    BeginUpdate();
    Delete(index);
    InsertObject(index, text, object);
    EndUpdate();
}

// The base list stores no objects, so after the range check every object is null, and PutObject
// below discards what it is given.
void* TStrings::GetObject(int index) const
{
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
    return nullptr;
}

void TStrings::PutObject(int, void*) { }

void TStrings::InsertObject(int index, const std::string& text, void* object)
{
    Insert(index, text);
    PutObject(index, object);
}

// Appends through the virtual Insert. The new line's index is the count before insertion.
int TStrings::Add(const std::string& text)
{
    int index = Count();
    Insert(index, text);
    return index;
}

int TStrings::AddObject(const std::string& text, void* object)
{
    int index = Add(text);
    PutObject(index, object);
    return index;
}

// A linear scan that uses CompareStrings, so in the base list the match ignores letter case.
int TStrings::IndexOf(std::string_view text) const
{
    for (int i = 0, n = Count(); i < n; ++i)
        if (CompareStrings(Get(i), text) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfObject(const void* object) const
{
    for (int i = 0, n = Count(); i < n; ++i)
        if (GetObject(i) == object)
            return i;
    return -1;
}

void TStrings::BeginUpdate()
{
    // The post-increment means only the first of nested calls reaches SetUpdateState.
    if (m_updateCount++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate leaves the counter at zero instead of driving it
    // negative.
    if (m_updateCount > 0 && --m_updateCount == 0)
        SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) { }

void TStrings::AddStrings(const TStrings& other)
{
    // Copy first: other may be this list.
    std::vector<std::pair<std::string, void*>> lines;
    // Reading other while appending to the same list would keep finding the lines just added.
    // Taking a snapshot makes self-append exactly double the list.
    for (int i = 0; i < other.Count(); ++i)
        lines.emplace_back(other.Get(i), other.GetObject(i));
    BeginUpdate();
    for (auto& [text, object] : lines)
        AddObject(text, object);
    EndUpdate();
}

void TStrings::Assign(const TStrings& other)
{
    // Without this guard, Clear would empty the source before it is copied.
    if (&other == this)
        return;
    BeginUpdate();
    Clear();
    m_delimiter = other.m_delimiter;
    m_quoteChar = other.m_quoteChar;
    m_nameValueSeparator = other.m_nameValueSeparator;
    m_strictDelimiter = other.m_strictDelimiter;
    m_trailingLineBreak = other.m_trailingLineBreak;
    m_lineBreak = other.m_lineBreak;
    AddStrings(other);
    EndUpdate();
}

// Uses plain == on the text, so letter case always matters here whatever CompareStrings does, and
// objects are not compared.
bool TStrings::Equals(const TStrings& other) const
{
    if (Count() != other.Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other.Get(i))
            return false;
    return true;
}

void TStrings::Exchange(int index1, int index2)
{
    if (index1 == index2)
        return;
    std::string text1 = Get(index1);
    void* object1 = GetObject(index1);
    BeginUpdate();
    Put(index1, Get(index2));
    PutObject(index1, GetObject(index2));
    Put(index2, text1);
    PutObject(index2, object1);
    EndUpdate();
}

void TStrings::Move(int currentIndex, int newIndex)
{
    if (currentIndex == newIndex)
        return;
    // newIndex is checked against the count before the delete, and Get checks currentIndex.
    // Example: with a,b,c, Move(0,2) deletes a to give b,c and then inserts at 2, giving b,c,a.
    if (newIndex < 0 || newIndex >= Count())
        RaiseIndexError(newIndex);
    std::string text = Get(currentIndex);
    void* object = GetObject(currentIndex);
    BeginUpdate();
    Delete(currentIndex);
    InsertObject(newIndex, text, object);
    EndUpdate();
}

int TStrings::CompareStrings(std::string_view a, std::string_view b) const { return CompareText(a, b); }

std::string TStrings::Names(int index) const
{
    const std::string& line = Get(index);
    // Only the first separator splits the line, so for "a=b=c" the name is "a" and the value is
    // "b=c".
    size_t sep = line.find(m_nameValueSeparator);
    return sep == std::string::npos ? std::string() : line.substr(0, sep);
}

std::string TStrings::ValueFromIndex(int index) const
{
    const std::string& line = Get(index);
    size_t sep = line.find(m_nameValueSeparator);
    return sep == std::string::npos ? std::string() : line.substr(sep + 1);
}

void TStrings::SetValueFromIndex(int index, const std::string& value)
{
    // An empty value removes the line instead of storing "name=".
    if (value.empty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    // A negative index appends an empty line first. Its name is empty, so the line becomes
    // "=value".
    if (index < 0)
        index = Add("");
    Put(index, Names(index) + m_nameValueSeparator + value);
}

int TStrings::IndexOfName(std::string_view name) const
{
    for (int i = 0, n = Count(); i < n; ++i) {
        const std::string& line = Get(i);
        size_t sep = line.find(m_nameValueSeparator);
        // Only the text before the separator is compared, so lines without a separator never
        // match.
        if (sep != std::string::npos && CompareStrings(std::string_view(line).substr(0, sep), name) == 0)
            return i;
    }
    return -1;
}

std::string TStrings::Values(std::string_view name) const
{
    int index = IndexOfName(name);
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStrings::SetValue(std::string_view name, const std::string& value)
{
    int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    std::string line = std::string(name) + m_nameValueSeparator + value;
    if (index < 0)
        Add(line);
    else
        Put(index, line);
}

std::string TStrings::Text() const
{
    std::string out;
    int n = Count();
    // Example: lines a and b give "a\r\nb\r\n" by default and "a\r\nb" with TrailingLineBreak off.
    // An empty list gives an empty string.
    for (int i = 0; i < n; ++i) {
        out += Get(i);
        if (m_trailingLineBreak || i + 1 < n)
            out += m_lineBreak;
    }
    return out;
}

void TStrings::SetText(std::string_view text)
{
    BeginUpdate();
    Clear();
    size_t i = 0;
    while (i < text.size()) {
        // CR LF counts as one break, and a lone CR or LF counts as one too. So "a\r\n\r\nb" gives
        // a, empty, b, and "a\n" gives only a.
        size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos)
            end = text.size();
        Add(std::string(text.substr(i, end - i)));
        i = end;
        if (i < text.size() && text[i] == '\r')
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++i;
    }
    EndUpdate();
}

std::string TStrings::DelimitedText() const
{
    int n = Count();
    // A single empty line is written as two quote characters so it reads back as one item. Empty
    // text would parse to no items.
    if (n == 1 && Get(0).empty())
        return std::string(2, m_quoteChar);
    std::string out;
    for (int i = 0; i < n; ++i) {
        const std::string& line = Get(i);
        // Example with the defaults: `a b` is written as `"a b"` and `x"y` as `"x""y"`. An empty
        // item among others stays unquoted, so a and empty give "a,".
        bool quote = std::any_of(line.begin(), line.end(), [&](char c) {
            return c == m_quoteChar || c == m_delimiter || c == '\0' || (!m_strictDelimiter && IsBlank(c));
        });
        if (quote) {
            out += m_quoteChar;
            for (char c : line) {
                out += c;
                if (c == m_quoteChar)
                    out += c;
            }
            out += m_quoteChar;
        } else {
            out += line;
        }
        if (i + 1 < n)
            out += m_delimiter;
    }
    return out;
}

void TStrings::SetDelimitedText(std::string_view text)
{
    BeginUpdate();
    Clear();
    size_t i = 0;
    auto skipBlanks = [&] {
        if (!m_strictDelimiter)
            while (i < text.size() && IsBlank(text[i]))
                ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        std::string item;
        if (text[i] == m_quoteChar) {
            item = ExtractQuoted(text, i, m_quoteChar);
        } else {
            size_t start = i;
            // Without StrictDelimiter a blank also ends an item. So `a b,c` parses to a, b and c.
            while (i < text.size() && text[i] != m_delimiter && (m_strictDelimiter || !IsBlank(text[i])))
                ++i;
            item = std::string(text.substr(start, i - start));
        }
        Add(item);
        skipBlanks();
        // A delimiter at the very end adds an empty last item, so "a," reads back as a and empty.
        // For "a,,b", the empty item between the delimiters is read by the branch above.
        if (i < text.size() && text[i] == m_delimiter) {
            ++i;
            if (i == text.size())
                Add("");
            skipBlanks();
        }
    }
    EndUpdate();
}

std::string TStrings::CommaText() const
{
    // CommaText always uses the comma, the double quote and blank-separated items.
    TStringList copy;
    // The fresh list holds the default settings and is unsorted. The lines keep their order, and
    // this list's own delimiter and quote settings play no part.
    copy.AddStrings(*this);
    return copy.DelimitedText();
}

void TStrings::SetCommaText(std::string_view text)
{
    // Parsing happens in a temporary default-configured list. This list is then replaced in one
    // update, and every new line has a null object.
    TStringList parsed;
    parsed.SetDelimitedText(text);
    BeginUpdate();
    Clear();
    AddStrings(parsed);
    EndUpdate();
}

void TStrings::LoadFromStream(TStream& stream)
{
    // Reads only from the current position on. A leading UTF-8 byte-order mark is dropped before
    // splitting.
    std::vector<uint8_t> bytes = stream.ReadBytes(stream.Remaining());
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    SetText(text);
}

void TStrings::SaveToStream(TStream& stream) const
{
    std::string text = Text();
    // Writes exactly what Text returns, with no byte-order mark.
    stream.WriteBuffer(text.data(), int64_t(text.size()));
}

void TStrings::LoadFromFile(const std::string& path)
{
    TFileStream file(path, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TStrings::SaveToFile(const std::string& path) const
{
    TFileStream file(path, fmCreate);
    SaveToStream(file);
}

// --- TStringList ---------------------------------------------------------------------------------

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
}

void TStringList::Changing()
{
    // A change inside BeginUpdate/EndUpdate is not reported here.
    if (UpdateCount() == 0 && OnChanging)
        OnChanging();
}

void TStringList::Changed()
{
    if (UpdateCount() == 0 && OnChange)
        OnChange();
}

void TStringList::SetUpdateState(bool updating)
{
    // By the time EndUpdate gets here the counter is already zero, so Changed fires OnChange once
    // for the whole batch.
    if (updating)
        Changing();
    else
        Changed();
}

const std::string& TStringList::Get(int index) const
{
    CheckIndex(index);
    return m_items[size_t(index)].text;
}

void TStringList::Put(int index, const std::string& text)
{
    // Overwriting a line could break the order of a sorted list, so replacement is refused there.
    if (m_sorted)
        throw EListError("Operation not allowed on sorted list");
    CheckIndex(index);
    Changing();
    m_items[size_t(index)].text = text;
    Changed();
}

void* TStringList::GetObject(int index) const
{
    CheckIndex(index);
    return m_items[size_t(index)].object;
}

void TStringList::PutObject(int index, void* object)
{
    CheckIndex(index);
    Changing();
    m_items[size_t(index)].object = object;
    Changed();
}

// Does no checks of its own. Callers validate the index, and sorted Add uses this to insert at the
// position Find chose.
void TStringList::InsertItem(int index, const std::string& text, void* object)
{
    Changing();
    m_items.insert(m_items.begin() + index, Item {text, object});
    Changed();
}

void TStringList::Insert(int index, const std::string& text) { InsertObject(index, text, nullptr); }

void TStringList::InsertObject(int index, const std::string& text, void* object)
{
    if (m_sorted)
        throw EListError("Operation not allowed on sorted list");
    // index may equal Count, which appends.
    if (index < 0 || index > Count())
        RaiseIndexError(index);
    InsertItem(index, text, object);
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    Changing();
    m_items.erase(m_items.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    // Clearing an empty list reports no change.
    if (m_items.empty())
        return;
    Changing();
    m_items.clear();
    Changed();
}

int TStringList::Add(const std::string& text)
{
    if (!m_sorted) {
        InsertItem(Count(), text, nullptr);
        return Count() - 1;
    }
    // Example: in sorted a,c, Add("b") gets 1 from Find and is inserted between them. Under
    // dupAccept, an equal line goes in before its existing equals.
    int index = 0;
    if (Find(text, index)) {
        if (m_duplicates == dupIgnore)
            return index;
        if (m_duplicates == dupError)
            throw EListError("String list does not allow duplicates");
    }
    InsertItem(index, text, nullptr);
    return index;
}

int TStringList::IndexOf(std::string_view text) const
{
    if (!m_sorted)
        return TStrings::IndexOf(text);
    int index = 0;
    return Find(text, index) ? index : -1;
}

void TStringList::Assign(const TStrings& other)
{
    if (&other == this)
        return;
    // Sorting is switched off while copying, so the inherited Add appends in the source's order.
    // The source's order is then taken as is, because it was built with the same comparison
    // settings.
    if (auto* list = dynamic_cast<const TStringList*>(&other)) {
        // Take the ordering settings too, so a sorted copy stays sorted the same way.
        BeginUpdate();
        Clear();
        m_sorted = false;
        m_caseSensitive = list->m_caseSensitive;
        m_duplicates = list->m_duplicates;
        TStrings::Assign(other);
        m_sorted = list->m_sorted;
        EndUpdate();
        return;
    }
    TStrings::Assign(other);
}

bool TStringList::Find(std::string_view text, int& index) const
{
    // A lower-bound search that keeps moving left on an equal line, so it ends at the first equal.
    // Example: finding b in a,b,b,c gives 1.
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        int c = CompareStrings(m_items[size_t(mid)].text, text);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0)
                found = true;
        }
    }
    index = lo;
    return found;
}

void TStringList::Sort()
{
    CustomSort([](const TStringList& list, int a, int b) { return list.CompareStrings(list[a], list[b]); });
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare)
{
    // Fewer than two items need no reordering and report no change.
    if (m_items.size() < 2)
        return;
    Changing();
    // Sort positions, so the comparison sees the list as it stands.
    std::vector<int> order(m_items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Items are moved only after the sort finishes, so the caller's comparison reads unchanged
    // lines by index. Equal lines keep their relative order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(m_items.size());
    for (int i : order)
        sorted.push_back(std::move(m_items[size_t(i)]));
    m_items = std::move(sorted);
    Changed();
}

void TStringList::SetSorted(bool on)
{
    // Switching sorting off keeps the current order.
    if (on && !m_sorted)
        Sort();
    m_sorted = on;
}

void TStringList::SetCaseSensitive(bool on)
{
    if (on == m_caseSensitive)
        return;
    m_caseSensitive = on;
    // The order can differ under the new comparison. Case-insensitive gives a,B, while
    // case-sensitive gives B,a because 'B' is 66 and 'a' is 97.
    if (m_sorted)
        Sort();
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const
{
    return m_caseSensitive ? CompareStr(a, b) : CompareText(a, b);
}

} // namespace zp
