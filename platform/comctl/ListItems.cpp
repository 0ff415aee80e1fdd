/*
 * Keeps the items of a list box in a vector, along with a count of selected items and a span
 * [m_selLo, m_selHi] that encloses every selected item. Insert and Erase shift that span as items
 * move, and SetSelectedFlag widens it. ClearSelection visits only the span, then resets it to the
 * empty span (0, -1). One text comparison, which folds only ASCII letters, serves both the sorted
 * position and the search.
 */
#include "platform/comctl/ListItems.h"

#include "platform/comctl/ListBox.h"

#include <algorithm>

namespace zp {

namespace {
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
} // namespace

// Compares folded bytes as unsigned values, then lengths. "abc" against "ABd" gives -1 at 'c' <
// 'd', and "ab" against "ABC" gives -1 because the shorter one runs out first.
int CompareListText(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(Fold(a[i])), y = static_cast<unsigned char>(Fold(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace zp

namespace zp::comctl {

namespace {
bool StartsWith(std::string_view text, std::string_view prefix)
{
    return prefix.size() <= text.size() && CompareListText(text.substr(0, prefix.size()), prefix) == 0;
}
} // namespace

int ListItems::Compare(std::string_view a, std::string_view b) { return CompareListText(a, b); }

int ListItems::Insert(int index, ListItem item)
{
    if (index == -1)
        index = Count();
    if (index < 0 || index > Count())
        return -1;
    // The flag is cleared before storing and set again through SetSelectedFlag, so the count and
    // the span take in the new item.
    const bool selected = item.selected;
    item.selected = false;
    m_items.insert(m_items.begin() + index, std::move(item));
    // With the span [2,5], inserting at 3 gives [2,6], at 2 gives [3,6], and at 6 leaves it alone.
    // The empty span (0, -1) never moves, since index is never below 0 here.
    if (index <= m_selHi) { // the span moves with the items after the new one
        m_selHi += 1;
        if (index <= m_selLo)
            m_selLo += 1;
    }
    if (selected)
        SetSelectedFlag(index);
    return index;
}

int ListItems::SortedPosition(std::string_view text) const
{
    // upper_bound places text after its equals: with "a", "b", "B", "c", the text "b" goes to 3.
    auto it = std::upper_bound(m_items.begin(), m_items.end(), text,
        [](std::string_view t, const ListItem& item) { return Compare(t, item.text) < 0; });
    return int(it - m_items.begin());
}

void ListItems::Erase(int index)
{
    // The count is adjusted before the item goes. Once nothing stays selected, the span returns to
    // empty.
    m_selected -= At(index).selected;
    m_items.erase(m_items.begin() + index);
    if (index <= m_selHi) {
        m_selHi -= 1;
        if (index < m_selLo)
            m_selLo -= 1;
    }
    if (m_selected == 0)
        ResetSpan();
}

void ListItems::Clear()
{
    m_items.clear();
    m_selected = 0;
    ResetSpan();
}

int ListItems::Find(int start, std::string_view text, bool exact) const
{
    const int n = Count();
    if (start < -1 || start >= n)
        start = -1;
    // With n of 0 the loop never runs, so there is no division by zero and the answer is -1. With
    // n 4 and start 2 the order is 3, 0, 1, 2, ending at start itself.
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        const std::string& t = At(i).text;
        if (exact ? Compare(t, text) == 0 : StartsWith(t, text))
            return i;
    }
    return -1;
}

int ListItems::FindData(int start, ULONG_PTR data) const
{
    const int n = Count();
    if (start < -1 || start >= n)
        start = -1;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (At(i).data == data)
            return i;
    }
    return -1;
}

void ListItems::SetSelectedFlag(int index)
{
    if (!m_items[size_t(index)].selected)
        ++m_selected;
    m_items[size_t(index)].selected = true;
    if (m_selHi < m_selLo) {
        m_selLo = m_selHi = index;
    } else {
        m_selLo = std::min(m_selLo, index);
        m_selHi = std::max(m_selHi, index);
    }
}

void ListItems::ResetSpan()
{
    m_selLo = 0;
    m_selHi = -1;
}

void ListItems::SetSelected(int index, bool selected)
{
    ListItem& item = At(index);
    if (selected && !item.selected) {
        SetSelectedFlag(index);
        return;
    }
    // Deselecting leaves the span as it is, so it stays a bound rather than an exact range.
    m_selected += int(selected) - int(item.selected);
    item.selected = selected;
}

void ListItems::SelectRange(int first, int last, bool selected)
{
    for (int i = first; i <= last; ++i)
        SetSelected(i, selected);
}

void ListItems::ClearSelection()
{
    if (m_selected == 0)
        return;
    // Clamped to the items, and visiting only the span rather than every item.
    for (int i = std::max(0, m_selLo); i <= std::min(m_selHi, Count() - 1); ++i)
        m_items[size_t(i)].selected = false;
    m_selected = 0;
    ResetSpan();
}

} // namespace zp::comctl
