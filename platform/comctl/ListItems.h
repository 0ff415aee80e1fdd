#pragma once
// Internal: the items of a list box (also the list of a combo box) and their selection flags.
// Sorted insertion finds its place by binary search, lookups by index are direct and clearing a
// selection visits only the span it covers, so no step of the list touches every item; only
// whole-list questions (search) do.

#include "platform/win/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace zp::comctl {

struct ListItem {
    std::string text;
    ULONG_PTR data = 0;
    int height = 0; // owner-drawn lists of variable height only
    bool selected = false; // multiple-selection lists only
};

class ListItems {
public:
    int Count() const { return int(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    ListItem& At(int index) { return m_items[size_t(index)]; }
    const ListItem& At(int index) const { return m_items[size_t(index)]; }

    // Inserts at index (-1 or the count: the end); returns where it went, -1 when index is bad.
    int Insert(int index, ListItem item);
    // Where a sorted list takes text: after the last item that compares equal.
    int SortedPosition(std::string_view text) const;
    void Erase(int index);
    void Clear();
    void Reserve(size_t count) { m_items.reserve(count); }

    // The first item after start (wrapping; start -1 = from the top) whose text begins with
    // (exact: equals) text, ignoring case; -1 when none.
    int Find(int start, std::string_view text, bool exact) const;
    // The same comparing item data (owner-drawn lists without strings).
    int FindData(int start, ULONG_PTR data) const;

    // Selection flags of multiple-selection lists.
    int SelectedCount() const { return m_selected; }
    void SetSelected(int index, bool selected);
    void SelectRange(int first, int last, bool selected); // first <= last, both valid
    void ClearSelection();
    // No selected item lies outside [FirstSelectedBound, LastSelectedBound] (bounds, not exact).
    int FirstSelectedBound() const { return m_selLo; }
    int LastSelectedBound() const { return m_selHi; }

    // Compares ignoring case (ASCII letters folded; other text by its bytes).
    static int Compare(std::string_view a, std::string_view b);

private:
    void SetSelectedFlag(int index);
    void ResetSpan();

    std::vector<ListItem> m_items;
    int m_selected = 0;
    // Where the selected items lie, so that clearing a selection visits only its span.
    int m_selLo = 0, m_selHi = -1;
};

} // namespace zp::comctl
