/*
 * Splits each paragraph into display lines to fit a width, and indexes how many display lines each
 * paragraph has, so lookups between display lines and paragraphs take logarithmic time. Breaks
 * wraps one paragraph's code points through the Measure callbacks. Rebuild wraps everything;
 * Update rewraps only the damaged paragraphs and keeps m_breaks, the Fenwick tree and m_total in
 * step, using Add when the paragraph count is unchanged and BuildTree when it changed. Start,
 * Length, LineOf and SoftEnd combine PlaceOf or Prefix with a paragraph's break offsets and the
 * text's line starts.
 */
#include "platform/comctl/EditWrap.h"

#include <algorithm>
#include <string>

namespace zp {

namespace {

bool Blank(char32_t c) { return c == U' ' || c == U'\t'; }

// Measure::width takes UTF-8, so pieces are converted first.
std::string Utf8Of(std::u32string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s)
        AppendUtf8(out, c);
    return out;
}

// The most characters of s (at least one) whose width stays within room. Widths grow with the
// prefix; the search doubles first, so a long word costs what its fitting part costs.
size_t Fitting(std::u32string_view s, int room, const EditWrap::Measure& m)
{
    auto fits = [&](size_t n) { return m.width(Utf8Of(s.substr(0, n))) <= room; };
    // good starts at 1, so at least one character is returned even when none fits. With 10
    // characters of which 6 fit: 2 and 4 fit, 8 does not, and the bisection between 4 and 8 ends
    // at 6.
    size_t good = 1, bad = 2;
    while (bad <= s.size() && fits(bad)) {
        good = bad;
        bad *= 2;
    }
    // Doubling overshot the length: try the whole piece, otherwise bisect up to its length.
    if (bad > s.size()) {
        if (fits(s.size()))
            return s.size();
        bad = s.size();
    }
    while (bad - good > 1) {
        const size_t mid = good + (bad - good) / 2;
        if (fits(mid))
            good = mid;
        else
            bad = mid;
    }
    return good;
}

} // namespace

std::vector<size_t> EditWrap::Breaks(std::u32string_view p, const Measure& m)
{
    std::vector<size_t> breaks;
    size_t lineStart = 0;
    int x = 0;
    for (size_t i = 0; i < p.size();) {
        if (Blank(p[i])) {
            // Blanks never break a line: they hang past its end.
            size_t j = i;
            // A run of spaces is measured in one piece. A tab shows up as j == i and advances to
            // the next stop alone. Blanks only move x, so trailing blanks hang past the limit.
            while (j < p.size() && p[j] == U' ')
                ++j;
            if (j > i)
                x += m.width(Utf8Of(p.substr(i, j - i)));
            else {
                x = m.nextTab(x);
                ++j;
            }
            i = j;
            continue;
        }
        size_t j = i;
        while (j < p.size() && !Blank(p[j]))
            ++j;
        const std::u32string_view word = p.substr(i, j - i);
        const int w = m.width(Utf8Of(word));
        if (x + w <= m.limit) {
            x += w;
            i = j;
            continue;
        }
        // Something already stands on this line (a word or blanks), so the word moves to a new
        // line. A line holding only leading blanks is closed this way too.
        if (lineStart < i) { // the word starts the next line
            breaks.push_back(i);
            lineStart = i;
            x = 0;
            if (w <= m.limit) {
                x = w;
                i = j;
                continue;
            }
        }
        // Wider than a line: broken at the width.
        for (size_t k = i;;) {
            // Each piece fills the room left on the line. With a limit of 100, characters 10 wide
            // and a 25-character word, breaks go at 10 and 20, and the last 5 characters leave x
            // at 50.
            const size_t n = Fitting(word.substr(k - i), m.limit - x, m);
            if (k + n >= j) {
                x += m.width(Utf8Of(word.substr(k - i)));
                break;
            }
            k += n;
            breaks.push_back(k);
            lineStart = k;
            x = 0;
        }
        i = j;
    }
    return breaks;
}

std::vector<size_t> EditWrap::Wrap(const EditText& t, const Measure& m, size_t para) const
{
    const size_t start = t.LineStart(para);
    // A paragraph is wrapped without its hard break.
    return Breaks(t.Text(start, start + t.LineLength(para)), m);
}

void EditWrap::Rebuild(const EditText& t, const Measure& m)
{
    m_breaks.resize(t.LineCount());
    for (size_t p = 0; p < m_breaks.size(); ++p)
        m_breaks[p] = Wrap(t, m, p);
    BuildTree();
}

size_t EditWrap::Update(const EditText& t, const Measure& m, size_t firstPara, size_t tailParas)
{
    const size_t oldCount = m_breaks.size(), newCount = t.LineCount();
    // Anything inconsistent (an edit this index did not follow) falls back to a full rewrap.
    if (tailParas > oldCount || tailParas > newCount || firstPara > oldCount - tailParas
        || firstPara > newCount - tailParas) {
        Rebuild(t, m);
        return 0;
    }
    const size_t oldEnd = oldCount - tailParas, newEnd = newCount - tailParas;
    // Same paragraph count: each touched paragraph is rewrapped and the tree adjusted by its
    // change in breaks (a paragraph that gains one break adds 1), with no rebuild.
    if (oldEnd - firstPara == newEnd - firstPara) {
        for (size_t p = firstPara; p < newEnd; ++p) {
            std::vector<size_t> b = Wrap(t, m, p);
            Add(p, long(b.size()) - long(m_breaks[p].size()));
            m_breaks[p] = std::move(b);
        }
        return FirstDisplayLine(firstPara);
    }
    // The paragraph count changed: the damaged range is replaced and the tree rebuilt from the
    // counts, with no measuring outside the range.
    std::vector<std::vector<size_t>> fresh(newEnd - firstPara);
    for (size_t p = firstPara; p < newEnd; ++p)
        fresh[p - firstPara] = Wrap(t, m, p);
    m_breaks.erase(m_breaks.begin() + long(firstPara), m_breaks.begin() + long(oldEnd));
    m_breaks.insert(m_breaks.begin() + long(firstPara), std::make_move_iterator(fresh.begin()),
        std::make_move_iterator(fresh.end()));
    BuildTree();
    return FirstDisplayLine(firstPara);
}

void EditWrap::BuildTree()
{
    const size_t n = m_breaks.size();
    m_tree.assign(n + 1, 0);
    m_total = 0;
    for (size_t i = 1; i <= n; ++i) {
        const size_t lines = 1 + m_breaks[i - 1].size();
        m_total += lines;
        m_tree[i] += lines;
        // ~i + 1 is -i, so i & -i is i's lowest set bit; each node adds its sum into its parent,
        // as 6 into 8, building the tree in linear time.
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
}

void EditWrap::Add(size_t para, long delta)
{
    if (delta == 0)
        return;
    m_total = size_t(long(m_total) + delta);
    // Walks up through every node whose range covers the paragraph.
    for (size_t i = para + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] = size_t(long(m_tree[i]) + delta);
}

size_t EditWrap::Prefix(size_t para) const
{
    size_t sum = 0;
    // Sums paragraphs [0, para); an index past the end is clamped, giving the total.
    for (size_t i = std::min(para, m_tree.size() - 1); i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

EditWrap::Place EditWrap::PlaceOf(size_t displayLine) const
{
    if (m_breaks.empty())
        return {};
    // A line past the end maps to the last display line of the last paragraph.
    if (displayLine >= m_total)
        return {m_breaks.size() - 1, m_breaks.back().size()};
    // The last paragraph whose first display line is at or before displayLine.
    size_t pos = 0, rest = displayLine;
    size_t step = 1;
    while (step * 2 < m_tree.size())
        step *= 2;
    for (; step > 0; step /= 2)
        if (pos + step < m_tree.size() && m_tree[pos + step] <= rest) {
            pos += step;
            rest -= m_tree[pos];
        }
    return {pos, rest};
}

size_t EditWrap::Start(const EditText& t, size_t displayLine) const
{
    const Place at = PlaceOf(displayLine);
    return t.LineStart(at.para) + (at.sub == 0 ? 0 : m_breaks[at.para][at.sub - 1]);
}

size_t EditWrap::Length(const EditText& t, size_t displayLine) const
{
    const Place at = PlaceOf(displayLine);
    const std::vector<size_t>& b = m_breaks[at.para];
    const size_t from = at.sub == 0 ? 0 : b[at.sub - 1];
    // The last display line of a paragraph ends at the paragraph's length, so the hard break is
    // not counted.
    const size_t to = at.sub < b.size() ? b[at.sub] : t.LineLength(at.para);
    return to - from;
}

size_t EditWrap::LineOf(const EditText& t, size_t pos) const
{
    if (m_breaks.empty())
        return 0;
    const size_t para = std::min(t.LineFromChar(pos), m_breaks.size() - 1);
    const std::vector<size_t>& b = m_breaks[para];
    const size_t offset = pos - std::min(pos, t.LineStart(para));
    const size_t sub = size_t(std::upper_bound(b.begin(), b.end(), offset) - b.begin());
    return FirstDisplayLine(para) + sub;
}

bool EditWrap::SoftEnd(size_t displayLine) const
{
    if (displayLine >= m_total)
        return false;
    const Place at = PlaceOf(displayLine);
    // A break after this sub-line means it ends softly; the last sub-line ends at a hard break or
    // at the text's end.
    return at.sub < m_breaks[at.para].size();
}

} // namespace zp
