/*
 * Holds edit text as UTF-32 in a gap buffer, where m_chars has an unused span [m_gapStart,
 * m_gapEnd) and edits near the gap move little data. Line starts are split between m_before, which
 * holds absolute positions of the leading lines, and m_after, which holds distances from the end
 * for the rest. The split is moved to each edited line, so an edit changes only the entries it
 * touches. Replace records a single undo step, merging runs of typing or deleting, and hands the
 * change to RawReplace. RawReplace updates the buffer, the UTF-8 byte count and the line tables,
 * and widens m_damage. The word functions classify characters for caret movement and double-click
 * selection.
 */
#include "platform/comctl/EditText.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace zp {

// --- UTF-8 ------------------------------------------------------------------------------------

std::u32string DecodeUtf8(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        char32_t cp = 0, min = 0;
        if (c < 0x80) {
            out += char32_t(c);
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0)
            n = 1, cp = c & 0x1F, min = 0x80;
        else if ((c & 0xF0) == 0xE0)
            n = 2, cp = c & 0x0F, min = 0x800;
        else if ((c & 0xF8) == 0xF0)
            n = 3, cp = c & 0x07, min = 0x10000;
        // i + n < s.size() requires all n continuation bytes to exist. A bad lead byte, a missing
        // or wrong continuation, an overlong form, a surrogate or a value above U+10FFFF emits
        // U+FFFD and consumes only the lead byte. For C3 A9: n = 1, cp = 0x03, then (0x03 << 6) |
        // 0x29 = 0xE9, which is at least min 0x80.
        bool ok = n > 0 && i + n < s.size();
        for (size_t k = 1; ok && k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            ok = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
            out += cp;
            i += n + 1;
        } else {
            out += char32_t(0xFFFD);
            ++i;
        }
    }
    return out;
}

// The byte count is chosen by the size of cp. For 0xE9 (below 0x800), it writes 0xC0 | 0x03 =
// 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& s, char32_t cp)
{
    if (cp < 0x80)
        s += char(cp);
    else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
}

// --- characters -------------------------------------------------------------------------------

std::u32string EditText::Text(size_t from, size_t to) const
{
    // Bounds are clamped rather than rejected and are logical positions: the first loop reads the
    // part before the gap directly, and the second skips the gap by adding GapSize().
    to = std::min(to, Length());
    from = std::min(from, to);
    std::u32string out;
    out.reserve(to - from);
    for (size_t i = from; i < to && i < m_gapStart; ++i)
        out += m_chars[i];
    for (size_t i = std::max(from, m_gapStart); i < to; ++i)
        out += m_chars[i + GapSize()];
    return out;
}

std::string EditText::Utf8(size_t from, size_t to) const
{
    to = std::min(to, Length());
    from = std::min(from, to);
    std::string out;
    // This reserve is only a lower bound, since each character takes 1 to 4 bytes.
    out.reserve(to - from);
    for (size_t i = from; i < to && i < m_gapStart; ++i)
        AppendUtf8(out, m_chars[i]);
    for (size_t i = std::max(from, m_gapStart); i < to; ++i)
        AppendUtf8(out, m_chars[i + GapSize()]);
    return out;
}

// Rebuilds all state: the gap starts empty at the end, every line start goes into m_before, the
// undo step is dropped and the selection collapses to 0.
void EditText::SetUtf8(std::string_view utf8)
{
    const std::u32string text = DecodeUtf8(utf8);
    m_chars.assign(text.begin(), text.end());
    m_utf8Bytes = 0;
    for (char32_t c : text)
        m_utf8Bytes += Utf8Size(c);
    m_gapStart = m_gapEnd = m_chars.size();
    m_before.assign(1, 0);
    m_after.clear();
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == U'\n')
            m_before.push_back(i + 1);
    m_anchor = m_caret = 0;
    m_undo = {};
    m_damage = {0, 0, true, true};
}

// Shifts the characters between pos and the gap across the gap, so the cost grows with the
// distance moved and not with the text length. memmove is used because the ranges may overlap.
void EditText::MoveGap(size_t pos)
{
    assert(pos <= Length());
    if (pos < m_gapStart) {
        const size_t n = m_gapStart - pos;
        std::memmove(&m_chars[m_gapEnd - n], &m_chars[pos], n * sizeof(char32_t));
        m_gapStart -= n;
        m_gapEnd -= n;
    } else if (pos > m_gapStart) {
        const size_t n = pos - m_gapStart;
        std::memmove(&m_chars[m_gapStart], &m_chars[m_gapEnd], n * sizeof(char32_t));
        m_gapStart += n;
        m_gapEnd += n;
    }
}

// --- lines ------------------------------------------------------------------------------------

size_t EditText::LineStart(size_t line) const
{
    // m_after's last entry is the first line after the split, so k counts back from it. A line
    // past the last one yields Length().
    if (line < m_before.size())
        return m_before[line];
    const size_t k = line - m_before.size();
    if (k >= m_after.size())
        return Length();
    return Length() - m_after[m_after.size() - 1 - k];
}

size_t EditText::LineLength(size_t line) const
{
    if (line >= LineCount())
        return 0;
    const size_t start = LineStart(line);
    // The length excludes the line break, both "\n" and "\r\n". The last line has no break and
    // runs to the end.
    if (line + 1 == LineCount())
        return Length() - start;
    size_t end = LineStart(line + 1) - 1; // the "\n"
    if (end > start && At(end - 1) == U'\r')
        --end;
    return end - start;
}

size_t EditText::LineFromChar(size_t pos) const
{
    pos = std::min(pos, Length());
    // Example: "ab\ncd\nef" with m_before = [0] and m_after = [2, 5]. For pos 4: 8 - 5 = 3 is not
    // above 4, so distance = 4, lower_bound gives j = 1, and the line is 1 + (2 - 1 - 1) = 1.
    if (m_after.empty() || Length() - m_after.back() > pos)
        return size_t(std::upper_bound(m_before.begin(), m_before.end(), pos) - m_before.begin()) - 1;
    const size_t distance = Length() - pos;
    const size_t j = size_t(std::lower_bound(m_after.begin(), m_after.end(), distance) - m_after.begin());
    return m_before.size() + (m_after.size() - 1 - j);
}

void EditText::MoveLineSplit(size_t line)
{
    while (m_before.size() > line + 1) {
        m_after.push_back(Length() - m_before.back());
        m_before.pop_back();
    }
    while (m_before.size() < line + 1 && !m_after.empty()) {
        m_before.push_back(Length() - m_after.back());
        m_after.pop_back();
    }
}

// --- selection --------------------------------------------------------------------------------

void EditText::Select(size_t anchor, size_t caret)
{
    m_anchor = std::min(anchor, Length());
    m_caret = std::min(caret, Length());
}

// --- editing ----------------------------------------------------------------------------------

void EditText::RawReplace(size_t from, size_t to, std::u32string_view text)
{
    // With the split at the edited line, every later start is measured from the end, so the
    // inserted or removed length leaves those starts untouched.
    const size_t line = LineFromChar(from);
    MoveLineSplit(line);
    bool linesChanged = false;
    // Breaks inside [from, to) go: the lines that start in (from, to].
    while (!m_after.empty() && Length() - m_after.back() <= to) {
        m_after.pop_back();
        linesChanged = true;
    }
    // The removed characters sit just after the gap, so their bytes are counted there, and
    // widening m_gapEnd discards them without copying.
    MoveGap(from);
    for (size_t i = from; i < to; ++i)
        m_utf8Bytes -= Utf8Size(m_chars[m_gapEnd + (i - from)]);
    for (char32_t c : text)
        m_utf8Bytes += Utf8Size(c);
    m_gapEnd += to - from;
    if (GapSize() < text.size()) {
        const size_t tail = m_chars.size() - m_gapEnd;
        // Growth at least doubles the buffer, with 64 extra characters. The tail after the gap is
        // copied to the end of the new buffer, so the gap stays between the two parts.
        const size_t capacity = std::max(m_chars.size() * 2, m_gapStart + tail + text.size() + 64);
        std::vector<char32_t> grown(capacity);
        std::copy(m_chars.begin(), m_chars.begin() + long(m_gapStart), grown.begin());
        std::copy(m_chars.begin() + long(m_gapEnd), m_chars.end(), grown.end() - long(tail));
        m_chars.swap(grown);
        m_gapEnd = m_chars.size() - tail;
    }
    std::copy(text.begin(), text.end(), m_chars.begin() + long(m_gapStart));
    m_gapStart += text.size();
    // Distances from the end of the later lines are unchanged; the new breaks join the
    // absolute side in order.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == U'\n') {
            m_before.push_back(from + i + 1);
            linesChanged = true;
        }
    // Damage accumulates across edits, and the first changed line is the smallest one seen.
    m_damage.firstLine = m_damage.any ? std::min(m_damage.firstLine, line) : line;
    // Lines after an edit keep their distance from the end, so the untouched tail of several
    // edits is the shortest of theirs.
    const size_t tail = LineCount() - 1 - LineFromChar(from + text.size());
    m_damage.tailLines = m_damage.any ? std::min(m_damage.tailLines, tail) : tail;
    m_damage.linesChanged = m_damage.linesChanged || linesChanged;
    m_damage.any = true;
}

void EditText::Replace(size_t from, size_t to, std::u32string_view text, bool canUndo, Kind kind)
{
    to = std::min(to, Length());
    from = std::min(from, to);
    // Only one undo step exists. Typing extends it when the insertion lands right after its
    // inserted text (e.g. pos 5: "a" makes the length 1, then "b" at 6 makes it 2). Deleting
    // extends it when nothing was inserted and the range meets pos from either side. Anything else
    // starts a fresh step.
    if (canUndo) {
        UndoStep& u = m_undo;
        const bool continues = u.valid && u.kind == kind;
        if (kind == Kind::Typing && continues && from == to && from == u.pos + u.insertedLength)
            u.insertedLength += text.size();
        else if (kind == Kind::Deleting && continues && text.empty() && u.insertedLength == 0
            && to == u.pos) {
            u.removed.insert(0, Text(from, to)); // Backspace in a row
            u.pos = from;
        } else if (kind == Kind::Deleting && continues && text.empty() && u.insertedLength == 0
            && from == u.pos)
            u.removed += Text(from, to); // Delete in a row
        else
            u = UndoStep {true, from, text.size(), Text(from, to), kind};
    } else {
        // The step's positions no longer hold once text changes outside it.
        m_undo = {};
    }
    RawReplace(from, to, text);
    // The selection collapses to just after the inserted text.
    m_anchor = m_caret = from + text.size();
}

// Swaps the step's inserted span with its removed text, so a second call re-applies the change.
// Kind becomes Other so that later typing starts a new step, and RawReplace is used so the step
// itself survives. The selection covers the restored text.
bool EditText::Undo()
{
    if (!m_undo.valid)
        return false;
    UndoStep& u = m_undo;
    const size_t end = std::min(u.pos + u.insertedLength, Length());
    std::u32string current = Text(u.pos, end);
    RawReplace(u.pos, end, u.removed);
    u.insertedLength = u.removed.size();
    u.removed = std::move(current);
    u.kind = Kind::Other;
    m_anchor = u.pos;
    m_caret = u.pos + u.insertedLength;
    return true;
}

// --- words ------------------------------------------------------------------------------------

namespace {

enum class CharClass { Blank, Word, Other, Break };

// Any code point from 0xC0 upward counts as a word character, except 0xD7, 0xF7 and the ranges
// 0x2000–0x2BFF and 0x3000–0x303F.
CharClass ClassOf(char32_t c)
{
    if (c == U'\n' || c == U'\r')
        return CharClass::Break;
    if (c == U' ' || c == U'\t' || c == 0xA0 || c == 0x3000)
        return CharClass::Blank;
    if ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_'
        || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x2BFF)
            && !(c >= 0x3000 && c <= 0x303F)))
        return CharClass::Word;
    return CharClass::Other;
}

} // namespace

// Skips the run of the class found at pos, then any blanks after it. A break run ends after its
// "\n", so "\r\n" is one step. In "ab  cd", starting from 0 it returns 4.
size_t EditText::WordEnd(size_t pos) const
{
    const size_t n = Length();
    if (pos >= n)
        return n;
    const CharClass c = ClassOf(At(pos));
    if (c == CharClass::Break) {
        while (pos < n && ClassOf(At(pos)) == CharClass::Break && At(pos) != U'\n')
            ++pos;
        return std::min(n, pos + 1);
    }
    if (c != CharClass::Blank)
        while (pos < n && ClassOf(At(pos)) == c)
            ++pos;
    while (pos < n && ClassOf(At(pos)) == CharClass::Blank)
        ++pos;
    return pos;
}

// Steps back over a break, including both characters of "\r\n", or else over blanks and then over
// the run before them. Blanks directly after a break stop at the break. In "ab  cd", starting from
// 4 it returns 0, and from 6 it returns 4.
size_t EditText::WordStart(size_t pos) const
{
    pos = std::min(pos, Length());
    if (pos == 0)
        return 0;
    if (ClassOf(At(pos - 1)) == CharClass::Break) {
        --pos;
        if (pos > 0 && At(pos) == U'\n' && At(pos - 1) == U'\r')
            --pos;
        return pos;
    }
    while (pos > 0 && ClassOf(At(pos - 1)) == CharClass::Blank)
        --pos;
    if (pos == 0)
        return 0;
    const CharClass c = ClassOf(At(pos - 1));
    if (c == CharClass::Break)
        return pos;
    while (pos > 0 && ClassOf(At(pos - 1)) == c)
        --pos;
    return pos;
}

std::pair<size_t, size_t> EditText::WordAt(size_t pos) const
{
    const size_t n = Length();
    if (n == 0)
        return {0, 0};
    // At a break or at the end, the run to the left is taken instead. With nothing usable on the
    // left, the result is an empty range at pos.
    if (pos >= n || ClassOf(At(pos)) == CharClass::Break) {
        if (pos == 0 || ClassOf(At(pos - 1)) == CharClass::Break)
            return {std::min(pos, n), std::min(pos, n)};
        --pos;
    }
    const CharClass c = ClassOf(At(pos));
    size_t first = pos, last = pos + 1;
    while (first > 0 && ClassOf(At(first - 1)) == c)
        --first;
    while (last < n && ClassOf(At(last)) == c)
        ++last;
    // A word takes the blanks after it, as a double click in the system's edit does.
    if (c == CharClass::Word)
        while (last < n && ClassOf(At(last)) == CharClass::Blank)
            ++last;
    // In "ab  cd", pos 1 gives {0, 4}.
    return {first, last};
}

} // namespace zp
