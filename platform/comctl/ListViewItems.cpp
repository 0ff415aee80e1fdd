// The items of a list view: inserting them (in order with LVS_SORTASCENDING /
// LVS_SORTDESCENDING), deleting, reading and changing them with LVN_ITEMCHANGING /
// LVN_ITEMCHANGED, their states and the selection, finding, sorting and walking them
// (LVM_GETNEXTITEM).
#include "platform/comctl/ListViewState.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace zp::comctl {

namespace {

ListViewState* State(HWND hwnd) { return WindowClassData<ListViewState>(hwnd); }

// Compares case-insensitively, byte by byte, lowering each byte as an unsigned char. When one
// string is a prefix of the other, the shorter sorts first, so "abc" against "ABCD" gives -1 and
// "abc" against "ABC" gives 0.
int CompareText(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Binary search for where a new text belongs, so the items must already be in the style's order.
// upper_bound returns the slot after every equal text, so a new "b" among "a","b","c" lands at 2
// and equal texts keep their insertion order. With LVS_SORTDESCENDING the comparison is reversed.
int SortedPosition(const ListViewState& s, const std::string& text)
{
    const bool descending = (s.style & LVS_SORTDESCENDING) != 0;
    const auto it = std::upper_bound(
        s.items.begin(), s.items.end(), text, [&](const std::string& t, const ListViewItem& item) {
            const int c = CompareText(t, item.text);
            return descending ? c > 0 : c < 0;
        });
    return int(it - s.items.begin());
}

// Indexes after a change of the item list: at and after index move by delta (an erased item's
// own index becomes gone).
void ShiftIndex(int& i, int index, int delta, int gone)
{
    // Example: focus 5, insert at 3 (delta 1) gives 6; delete at 3 (delta -1) gives 4; delete at 5
    // gives gone. An insert at exactly the held index also moves it up, because the new item takes
    // that slot.
    if (delta < 0 && i == index)
        i = gone;
    else if (i >= index)
        i += delta;
}

} // namespace

// Copies at most room-1 bytes and always writes the terminator; length receives the bytes copied,
// without the terminator. With no buffer or no room, nothing is written and length is 0.
void CopyListViewText(const std::string& text, char* out, int room, LRESULT* length)
{
    if (!out || room <= 0) {
        if (length)
            *length = 0;
        return;
    }
    size_t n = std::min(text.size(), size_t(room - 1));
    // Backs off so a UTF-8 sequence is never cut: a byte of the form 10xxxxxx at the cut continues
    // a character. For "aé" (bytes 61 C3 A9) and room 3, n starts at 2, text[2] is A9, so n
    // becomes 1 and only "a" is copied. When the whole text fits, no back-off happens.
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    if (length)
        *length = LRESULT(n);
}

// Returns the new index, or -1 for a subitem, a negative index or an owner-data list. An index
// past the end appends, and a sorted style ignores the requested index entirely.
LRESULT InsertListViewItem(HWND hwnd, ListViewState& s, const LVITEM* in)
{
    if (!in || in->iSubItem != 0 || in->iItem < 0 || s.OwnerData())
        return -1;
    ListViewItem item;
    if (in->mask & LVIF_TEXT)
        item.text = in->pszText ? in->pszText : "";
    if (in->mask & LVIF_PARAM)
        item.lParam = in->lParam;
    if (in->mask & LVIF_IMAGE)
        item.image = in->iImage;
    if (in->mask & LVIF_INDENT)
        item.indent = in->iIndent;
    UINT state = (in->mask & LVIF_STATE) ? (in->state & in->stateMask) : 0u;
    // With single selection, a selected newcomer first clears the others, so selectedCount stays
    // at most one.
    if ((s.style & LVS_SINGLESEL) && (state & LVIS_SELECTED) && s.selectedCount > 0)
        DeselectAll(hwnd, s, -1);
    int index = std::min(in->iItem, s.Count());
    if (s.style & (LVS_SORTASCENDING | LVS_SORTDESCENDING))
        index = SortedPosition(s, item.text);
    // The previous focus holder loses its flag directly, with no LVN_ITEMCHANGING or
    // LVN_ITEMCHANGED for it.
    if (state & LVIS_FOCUSED) {
        if (s.Valid(s.focus))
            s.items[size_t(s.focus)].state &= ~UINT(LVIS_FOCUSED);
    }
    item.state = state;
    s.items.insert(s.items.begin() + index, std::move(item));
    // Shifting must come before focus is set, or the new focus index would itself be moved up by
    // one.
    ShiftIndex(s.focus, index, 1, -1);
    ShiftIndex(s.anchor, index, 1, -1);
    if (state & LVIS_FOCUSED)
        s.focus = index;
    if (state & LVIS_SELECTED)
        ++s.selectedCount;
    UpdateScrollBars(hwnd, s);
    int first = 0, last = 0;
    VisibleItems(s, first, last);
    // The count here already includes the new item. Repaints only when the item lands before the
    // last visible one or the list is short enough to show it; otherwise only the scroll bars
    // change.
    if (index < last || s.Count() <= last + 1)
        InvalidateItems(hwnd, s);
    NotifyListView(hwnd, LVN_INSERTITEM, index);
    return index;
}

LRESULT DeleteListViewItem(HWND hwnd, ListViewState& s, int index)
{
    if (!s.Valid(index) || s.OwnerData())
        return 0;
    // The parent hears of the deletion while the item still exists, and may destroy the window or
    // change the items meanwhile, hence the second check.
    NotifyListView(hwnd, LVN_DELETEITEM, index, 0, 0, 0, 0, {});
    if (!IsWindow(hwnd) || !s.Valid(index))
        return 0;
    // The count is updated before the erase, while the item's state can still be read.
    if (s.items[size_t(index)].state & LVIS_SELECTED)
        --s.selectedCount;
    s.items.erase(s.items.begin() + index);
    // A deleted focus or anchor becomes -1.
    ShiftIndex(s.focus, index, -1, -1);
    ShiftIndex(s.anchor, index, -1, -1);
    // With fewer items, the old top may now lie past the last scroll position.
    s.top = std::clamp(s.top, 0, MaxTop(s));
    UpdateScrollBars(hwnd, s);
    InvalidateItems(hwnd, s);
    return 1;
}

LRESULT DeleteAllListViewItems(HWND hwnd, ListViewState& s)
{
    // Owner-data lists get no delete notifications. Otherwise, if the parent answers zero, each
    // index from 0 upward is reported while all items are still in place.
    if (!s.OwnerData()) {
        // A nonzero answer spares the parent one notification per item.
        if (!NotifyListView(hwnd, LVN_DELETEALLITEMS, -1))
            for (int i = 0; i < s.Count() && IsWindow(hwnd); ++i)
                NotifyListView(hwnd, LVN_DELETEITEM, i);
        if (!IsWindow(hwnd))
            return 0;
    }
    // Everything is cleared together, so focus, anchor, selection count and scroll positions all
    // return to their empty values.
    s.items.clear();
    s.virtualStates.clear();
    s.focus = s.anchor = -1;
    s.selectedCount = 0;
    s.top = s.scrollY = 0;
    UpdateScrollBars(hwnd, s);
    InvalidateItems(hwnd, s);
    return 1;
}

LRESULT GetListViewItem(HWND hwnd, const ListViewState& s, LVITEM* out)
{
    // Text comes through ItemText and state through StateOf, so both also work for owner-data
    // lists. Param, image and indent exist only for stored items. Returns 1 even when the mask
    // asks for nothing.
    if (!out || !s.Valid(out->iItem) || out->iSubItem < 0)
        return 0;
    if (out->mask & LVIF_TEXT)
        CopyListViewText(ItemText(hwnd, s, out->iItem, out->iSubItem), out->pszText, out->cchTextMax);
    if (out->mask & LVIF_STATE)
        out->state = s.StateOf(out->iItem) & out->stateMask;
    if (!s.OwnerData()) {
        const ListViewItem& item = s.items[size_t(out->iItem)];
        if (out->mask & LVIF_PARAM)
            out->lParam = item.lParam;
        if (out->mask & LVIF_IMAGE)
            out->iImage = item.image;
        if (out->mask & LVIF_INDENT)
            out->iIndent = item.indent;
    }
    return 1;
}

// Text, data and image of an item (with LVN_ITEMCHANGING / LVN_ITEMCHANGED), its state through
// ChangeItemState.
LRESULT SetListViewItem(HWND hwnd, ListViewState& s, const LVITEM* in)
{
    if (!in || !s.Valid(in->iItem) || in->iSubItem < 0)
        return 0;
    const int index = in->iItem;
    if (s.OwnerData()) {
        if (in->mask & LVIF_STATE)
            ChangeItemState(hwnd, s, index, in->state, in->stateMask);
        return 1;
    }
    const UINT changed = in->mask & (LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE | LVIF_INDENT);
    // One LVN_ITEMCHANGING covers every non-state field asked for. A nonzero answer vetoes the
    // whole call, and then the state part is not applied either.
    if (changed) {
        if (NotifyListView(hwnd, LVN_ITEMCHANGING, index, in->iSubItem, 0, 0, changed, {}) || !IsWindow(hwnd)
            || !s.Valid(index))
            return 0;
        ListViewItem& item = s.items[size_t(index)];
        if (in->mask & LVIF_TEXT) {
            std::string text = in->pszText ? in->pszText : "";
            if (in->iSubItem == 0) {
                item.text = std::move(text);
            } else {
                // Column c is kept in subItems[c-1], and the vector grows on demand. Example:
                // setting column 3 with one stored subitem resizes to 3 and writes index 2.
                if (item.subItems.size() < size_t(in->iSubItem))
                    item.subItems.resize(size_t(in->iSubItem));
                item.subItems[size_t(in->iSubItem - 1)] = std::move(text);
            }
        }
        // Param, image and indent belong to the item, so a call aimed at a subitem leaves them
        // alone.
        if (in->iSubItem == 0) {
            if (in->mask & LVIF_PARAM)
                item.lParam = in->lParam;
            if (in->mask & LVIF_IMAGE)
                item.image = in->iImage;
            if (in->mask & LVIF_INDENT)
                item.indent = in->iIndent;
        }
        InvalidateItem(hwnd, s, index);
        NotifyListView(hwnd, LVN_ITEMCHANGED, index, in->iSubItem, 0, 0, changed, {});
    }
    // State goes through ChangeItemState, which sends its own notifications, and only for column
    // 0.
    if ((in->mask & LVIF_STATE) && in->iSubItem == 0 && IsWindow(hwnd) && s.Valid(index))
        ChangeItemState(hwnd, s, index, in->state, in->stateMask);
    return 1;
}

LRESULT FindListViewItem(HWND hwnd, const ListViewState& s, int start, const LVFINDINFO* info)
{
    if (!info || s.Count() == 0)
        return -1;
    const int count = s.Count();
    // The search starts after start, so start -1 begins at 0. Without LVFI_WRAP it runs to the
    // end; with it, all count items are visited circularly, start itself last. Example: count 5,
    // start 3, wrap visits 4,0,1,2,3; without wrap only 4.
    const int from = std::clamp(start + 1, 0, count);
    const int span = (info->flags & LVFI_WRAP) ? count : count - from;
    const std::string_view want = info->psz ? info->psz : "";
    for (int k = 0; k < span; ++k) {
        const int i = (from + k) % count;
        // LVFI_PARAM wins over the string flags and never matches in an owner-data list. With no
        // search flag at all, nothing matches.
        if (info->flags & LVFI_PARAM) {
            if (!s.OwnerData() && s.items[size_t(i)].lParam == info->lParam)
                return i;
            continue;
        }
        if (!(info->flags & (LVFI_STRING | LVFI_PARTIAL)))
            continue;
        const std::string text = ItemText(hwnd, s, i, 0);
        // A partial match is a case-insensitive prefix match.
        if (info->flags & LVFI_PARTIAL) {
            if (text.size() >= want.size()
                && CompareText(std::string_view(text).substr(0, want.size()), want) == 0)
                return i;
        } else if (CompareText(text, want) == 0) {
            return i;
        }
    }
    return -1;
}

LRESULT SortListViewItems(HWND hwnd, ListViewState& s, LPARAM sortParam, PFNLVCOMPARE compare)
{
    if (!compare || s.OwnerData())
        return 0;
    // A stable sort using the caller's comparison of lParam values, so items that compare equal
    // keep their order.
    std::stable_sort(s.items.begin(), s.items.end(), [&](const ListViewItem& a, const ListViewItem& b) {
        return compare(a.lParam, b.lParam, sortParam) < 0;
    });
    // The focus and the anchor follow their items.
    s.focus = s.anchor = -1;
    // Focus and anchor are found again by scanning for the focused flag; the anchor lands on the
    // focused item, or stays -1 without one.
    for (int i = 0; i < s.Count(); ++i)
        if (s.items[size_t(i)].state & LVIS_FOCUSED)
            s.focus = s.anchor = i;
    InvalidateItems(hwnd, s);
    return 1;
}

LRESULT NextListViewItem(const ListViewState& s, int start, UINT flags)
{
    const int count = s.Count();
    UINT want = 0;
    if (flags & LVNI_SELECTED)
        want |= LVIS_SELECTED;
    if (flags & LVNI_FOCUSED)
        want |= LVIS_FOCUSED;
    auto matches = [&](int i) { return (s.StateOf(i) & want) == want; };
    // Directions: the neighbour in that direction with the states asked for.
    if (flags & (LVNI_ABOVE | LVNI_BELOW | LVNI_TOLEFT | LVNI_TORIGHT)) {
        if (!s.Valid(start))
            return -1;
        // Report and list step by one for up or down. Icon views step a whole row of cells up or
        // down and one cell sideways. Example: 4 cells per row, start 6, LVNI_ABOVE gives step -4,
        // reaching item 2.
        int step = 1;
        if (s.Report() || s.View() == LVS_LIST)
            step = (flags & (LVNI_ABOVE | LVNI_TOLEFT)) ? -1 : 1;
        else
            step = (flags & (LVNI_ABOVE | LVNI_BELOW)) ? CellsPerRow(s) : 1;
        if ((flags & (LVNI_ABOVE | LVNI_TOLEFT)) && step > 0)
            step = -step;
        // In list view a sideways move jumps a whole column of rows.
        if (s.View() == LVS_LIST && (flags & (LVNI_TOLEFT | LVNI_TORIGHT)))
            step = (flags & LVNI_TOLEFT) ? -RowsPerColumn(s) : RowsPerColumn(s);
        // Non-matching neighbours are skipped until the edge; with no state flags the first
        // neighbour matches.
        for (int i = start + step; i >= 0 && i < count; i += step)
            if (matches(i))
                return i;
        return -1;
    }
    // Only the recorded focus is checked, and it must lie after start.
    if (want == LVIS_FOCUSED || (want & LVIS_FOCUSED))
        return s.focus > start && matches(s.focus) ? s.focus : -1;
    if ((want & LVIS_SELECTED) && s.selectedCount == 0)
        return -1;
    // Start -1 searches from the first item.
    for (int i = std::max(0, start + 1); i < count; ++i)
        if (matches(i))
            return i;
    return -1;
}

LRESULT NotifyListView(
    HWND hwnd, int code, int item, int sub, UINT newState, UINT oldState, UINT changed, TPoint at)
{
    NMLISTVIEW nm;
    nm.hdr.code = code;
    nm.iItem = item;
    nm.iSubItem = sub;
    nm.uNewState = newState;
    nm.uOldState = oldState;
    nm.uChanged = changed;
    nm.ptAction = at;
    // The window's own state is looked up, and the item's lParam is attached only for stored items
    // with a valid index. Returns the parent's answer.
    if (const ListViewState* s = State(hwnd); s && !s->OwnerData() && s->Valid(item))
        nm.lParam = s->items[size_t(item)].lParam;
    return SendNotify(hwnd, nm.hdr);
}

bool ChangeItemState(HWND hwnd, ListViewState& s, int index, UINT state, UINT mask)
{
    if (!s.Valid(index))
        return false;
    const UINT old = s.StateOf(index);
    // Returns true only when the state actually changes; an unchanged state sends nothing. A
    // nonzero LVN_ITEMCHANGING answer vetoes the change.
    UINT now = (old & ~mask) | (state & mask);
    if (now == old)
        return false;
    if (NotifyListView(hwnd, LVN_ITEMCHANGING, index, 0, now, old, LVIF_STATE) || !IsWindow(hwnd)
        || !s.Valid(index))
        return false;
    // One focused item; one selected item with LVS_SINGLESEL.
    if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED)) {
        // Taking focus first clears the old holder through a nested call that sends its own
        // notifications.
        if (s.Valid(s.focus) && s.focus != index)
            ChangeItemState(hwnd, s, s.focus, 0, LVIS_FOCUSED);
        s.focus = index;
    } else if (!(now & LVIS_FOCUSED) && s.focus == index) {
        s.focus = -1;
    }
    if ((now & LVIS_SELECTED) && !(old & LVIS_SELECTED) && (s.style & LVS_SINGLESEL))
        DeselectAll(hwnd, s, index);
    // Nested notifications may have destroyed the window or removed the item.
    if (!IsWindow(hwnd) || !s.Valid(index))
        return false;
    UINT& ref = s.StateRef(index);
    const UINT before = ref;
    // The change is applied to the stored value as it stands after the nested calls. selectedCount
    // moves only when the selected bit actually flips.
    ref = (ref & ~mask) | (state & mask);
    if ((ref & LVIS_SELECTED) != (before & LVIS_SELECTED))
        s.selectedCount += (ref & LVIS_SELECTED) ? 1 : -1;
    InvalidateItem(hwnd, s, index);
    NotifyListView(hwnd, LVN_ITEMCHANGED, index, 0, ref, before, LVIF_STATE);
    return true;
}

void DeselectAll(HWND hwnd, ListViewState& s, int keep)
{
    // Stops as soon as every selected item is found, so a list with one selection among many
    // items stays cheap when the selection is near the top.
    for (int i = 0; i < s.Count() && s.selectedCount > ((s.StateOf(keep) & LVIS_SELECTED) ? 1 : 0); ++i)
        if (i != keep && (s.StateOf(i) & LVIS_SELECTED))
            ChangeItemState(hwnd, s, i, 0, LVIS_SELECTED);
}

} // namespace zp::comctl
