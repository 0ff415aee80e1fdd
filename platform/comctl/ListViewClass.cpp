// The LISTVIEW window class: the procedure and what it keeps.
//   - the header child of the report view (a HEADER window, id 0): placed with HDM_LAYOUT above
//     the rows and moved sideways with them; its sections are the columns, so sizing one by
//     dragging its divider relays the rows out, and a click on one is LVN_COLUMNCLICK;
//   - columns (LVM_*COLUMN*) and items with sub items (LVM_*ITEM*), kept sorted with
//     LVS_SORTASCENDING / LVS_SORTDESCENDING, or counted only (LVS_OWNERDATA: the parent gives
//     the text through LVN_GETDISPINFO);
//   - item states with LVN_ITEMCHANGING / LVN_ITEMCHANGED, finding and sorting;
//   - scrolling: the standard bars kept in step, WM_VSCROLL / WM_HSCROLL / the wheel, LVM_SCROLL,
//     LVM_ENSUREVISIBLE; a step costs the same whatever the number of items.
// Keyboard and mouse are in ListViewInput.cpp, geometry in ListViewLayout.cpp, the look in
// ListViewPaint.cpp.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/Header.h"
#include "platform/comctl/ListViewState.h"
#include "platform/comctl/PrintClient.h"
#include "platform/gdi/DC.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace zp::comctl {

namespace {

constexpr int kMaxColumnWidth = 0x7FFF;
// LVM_SETITEMCOUNT: the items it may reserve room for, and the items an owner-data view may count
// (each keeps its state here); more is refused, the count kept.
constexpr size_t kMaxReserve = size_t(1) << 20;
constexpr size_t kMaxVirtualCount = size_t(1) << 26;

ListViewState* State(HWND hwnd) { return WindowClassData<ListViewState>(hwnd); }

void CopyText(const std::string& text, char* out, int room, LRESULT* length = nullptr)
{
    if (!out || room <= 0) {
        if (length)
            *length = 0;
        return;
    }
    size_t n = std::min(text.size(), size_t(room - 1));
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    if (length)
        *length = LRESULT(n);
}

// The colour messages answer colours as 0x00BBGGRR (CLR_NONE as it is).
LRESULT ColorAnswer(TColor c) { return LRESULT(uint32_t(c == CLR_NONE ? c : ColorToRGB(c))); }

int RowHeightFor(const ListViewState& s)
{
    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    return std::max(16, dc.GetTextMetrics().height + 3);
}

// --- the header -------------------------------------------------------------------------------

void LayoutHeader(ListViewState& s)
{
    if (!s.header)
        return;
    if (!s.Report()) {
        s.headerHeight = 0;
        ShowWindow(s.header, SW_HIDE);
        return;
    }
    // The header spans the columns scrolled sideways with the rows.
    TRect r(-s.scrollX, 0, s.client.cx, std::max(0, s.client.cy));
    WINDOWPOS wp;
    HDLAYOUT layout {&r, &wp};
    SendMessage(s.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    const bool hidden = (s.style & LVS_NOCOLUMNHEADER) != 0;
    s.headerHeight = hidden ? 0 : wp.cy;
    SetWindowPos(s.header, nullptr, wp.x, wp.y, wp.cx, wp.cy,
        SWP_NOZORDER | SWP_NOACTIVATE | (hidden ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
}

void CreateHeader(HWND hwnd, ListViewState& s)
{
    if (s.header || !s.Report())
        return;
    DWORD style = WS_CHILD | HDS_HORZ | HDS_FULLDRAG;
    if (!(s.style & LVS_NOSORTHEADER))
        style |= HDS_BUTTONS;
    if (s.style & LVS_NOCOLUMNHEADER)
        style |= HDS_HIDDEN;
    s.header = CreateWindowEx(0, WC_HEADER, "", style, 0, 0, 0, 0, hwnd, 0);
    if (s.font)
        SendMessage(s.header, WM_SETFONT, reinterpret_cast<WPARAM>(s.font.get()), 0);
    s.syncingHeader = true;
    for (size_t i = 0; i < s.columns.size(); ++i) {
        HDITEM item;
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = s.columns[i].text.data();
        item.cxy = s.columns[i].width;
        item.fmt = s.columns[i].fmt & LVCFMT_JUSTIFYMASK;
        SendMessage(s.header, HDM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    s.syncingHeader = false;
}

void SetHeaderItem(ListViewState& s, int column, const ListViewColumn& c, UINT mask)
{
    if (!s.header)
        return;
    HDITEM item;
    item.mask = mask;
    item.pszText = const_cast<char*>(c.text.c_str());
    item.cxy = c.width;
    item.fmt = c.fmt & LVCFMT_JUSTIFYMASK;
    s.syncingHeader = true;
    SendMessage(s.header, HDM_SETITEM, WPARAM(column), reinterpret_cast<LPARAM>(&item));
    s.syncingHeader = false;
}

// A notification of the header child. The list view's parent hears it too (and may forbid a
// change or a drag as it would of a header of its own); sizing a section sizes its column, a
// click on one is a column click.
LRESULT OnHeaderNotify(HWND hwnd, ListViewState& s, const NMHDR& hdr, LPARAM lParam)
{
    LRESULT answer = 0;
    if (hdr.code <= -300 && hdr.code > -400 && !s.syncingHeader)
        if (HWND parent = GetParent(hwnd))
            answer = SendMessage(parent, WM_NOTIFY, hdr.idFrom, lParam);
    if (!IsWindow(hwnd))
        return answer;
    const auto& nm = reinterpret_cast<const NMHEADER&>(hdr);
    switch (hdr.code) {
    case HDN_ITEMCHANGEDA:
    case HDN_ITEMCHANGEDW:
        if (!s.syncingHeader && nm.pitem && (nm.pitem->mask & HDI_WIDTH) && nm.iItem >= 0
            && nm.iItem < int(s.columns.size())) {
            s.columns[size_t(nm.iItem)].width = nm.pitem->cxy;
            UpdateScrollBars(hwnd, s);
            InvalidateItems(hwnd, s);
        }
        return 0;
    case HDN_ITEMCLICKA:
    case HDN_ITEMCLICKW:
        NotifyListView(hwnd, LVN_COLUMNCLICK, -1, nm.iItem);
        return 0;
    default:
        return answer;
    }
}

// --- columns ----------------------------------------------------------------------------------

void ApplyColumn(ListViewColumn& c, const LVCOLUMN& in)
{
    if (in.mask & LVCF_FMT)
        c.fmt = in.fmt;
    if (in.mask & LVCF_WIDTH)
        c.width = std::clamp(in.cx, 0, kMaxColumnWidth);
    if (in.mask & LVCF_TEXT)
        c.text = in.pszText ? in.pszText : "";
    if (in.mask & LVCF_SUBITEM)
        c.subItem = std::max(0, in.iSubItem);
    if (in.mask & LVCF_IMAGE)
        c.image = in.iImage;
}

LRESULT InsertColumn(HWND hwnd, ListViewState& s, int index, const LVCOLUMN* in)
{
    if (!in || index < 0)
        return -1;
    index = std::min(index, int(s.columns.size()));
    ListViewColumn c;
    c.subItem = index;
    ApplyColumn(c, *in);
    if (index == 0)
        c.fmt = LVCFMT_LEFT; // the first column always reads from the left
    s.columns.insert(s.columns.begin() + index, c);
    if (s.header) {
        HDITEM item;
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = s.columns[size_t(index)].text.data();
        item.cxy = c.width;
        item.fmt = c.fmt & LVCFMT_JUSTIFYMASK;
        s.syncingHeader = true;
        SendMessage(s.header, HDM_INSERTITEM, WPARAM(index), reinterpret_cast<LPARAM>(&item));
        s.syncingHeader = false;
    }
    UpdateScrollBars(hwnd, s);
    InvalidateItems(hwnd, s);
    return index;
}

LRESULT DeleteColumn(HWND hwnd, ListViewState& s, int index)
{
    if (index < 0 || index >= int(s.columns.size()))
        return 0;
    s.columns.erase(s.columns.begin() + index);
    if (s.header) {
        s.syncingHeader = true;
        SendMessage(s.header, HDM_DELETEITEM, WPARAM(index), 0);
        s.syncingHeader = false;
    }
    UpdateScrollBars(hwnd, s);
    InvalidateItems(hwnd, s);
    return 1;
}

LRESULT GetColumn(const ListViewState& s, int index, LVCOLUMN* out)
{
    if (!out || index < 0 || index >= int(s.columns.size()))
        return 0;
    const ListViewColumn& c = s.columns[size_t(index)];
    if (out->mask & LVCF_FMT)
        out->fmt = c.fmt;
    if (out->mask & LVCF_WIDTH)
        out->cx = c.width;
    if (out->mask & LVCF_TEXT)
        CopyText(c.text, out->pszText, out->cchTextMax);
    if (out->mask & LVCF_SUBITEM)
        out->iSubItem = c.subItem;
    if (out->mask & LVCF_IMAGE)
        out->iImage = c.image;
    if (out->mask & LVCF_ORDER)
        out->iOrder = index;
    return 1;
}

int MeasureColumn(HWND hwnd, const ListViewState& s, int column, bool withHeader)
{
    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    int w = 0;
    const int sub = column == 0 ? 0 : s.columns[size_t(column)].subItem;
    for (int i = 0; i < s.Count(); ++i)
        w = std::max(w, dc.GetTextExtent(ItemText(hwnd, s, i, sub)).cx);
    w += 12;
    if (withHeader) {
        w = std::max(w, dc.GetTextExtent(s.columns[size_t(column)].text).cx + 16);
        // The last column takes the rest of the view.
        if (column == int(s.columns.size()) - 1)
            w = std::max(w, s.client.cx - ColumnLeft(s, column));
    }
    return std::min(w, kMaxColumnWidth);
}

LRESULT SetColumnWidth(HWND hwnd, ListViewState& s, int index, int width)
{
    if (s.View() == LVS_LIST) {
        // The list view's columns share one width.
        if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
            DC dc;
            if (s.font)
                dc.SetFont(s.font);
            width = 0;
            for (int i = 0; i < s.Count(); ++i)
                width = std::max(width, dc.GetTextExtent(ItemText(hwnd, s, i, 0)).cx);
            width += 12;
        }
        if (width <= 0)
            return 0;
        s.listColumnWidth = std::min(width, kMaxColumnWidth);
        UpdateScrollBars(hwnd, s);
        InvalidateItems(hwnd, s);
        return 1;
    }
    if (!s.Report())
        return 0;
    if (index < 0 || index >= int(s.columns.size()))
        return 0;
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
        width = MeasureColumn(hwnd, s, index, width == LVSCW_AUTOSIZE_USEHEADER);
    else if (width < 0)
        return 0;
    ListViewColumn& c = s.columns[size_t(index)];
    c.width = std::min(width, kMaxColumnWidth);
    SetHeaderItem(s, index, c, HDI_WIDTH);
    UpdateScrollBars(hwnd, s);
    InvalidateItems(hwnd, s);
    return 1;
}

// --- items --------------------------------------------------------------------------------------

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
    if (delta < 0 && i == index)
        i = gone;
    else if (i >= index)
        i += delta;
}

LRESULT InsertItem(HWND hwnd, ListViewState& s, const LVITEM* in)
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
    if ((s.style & LVS_SINGLESEL) && (state & LVIS_SELECTED) && s.selectedCount > 0)
        DeselectAll(hwnd, s, -1);
    int index = std::min(in->iItem, s.Count());
    if (s.style & (LVS_SORTASCENDING | LVS_SORTDESCENDING))
        index = SortedPosition(s, item.text);
    if (state & LVIS_FOCUSED) {
        if (s.Valid(s.focus))
            s.items[size_t(s.focus)].state &= ~UINT(LVIS_FOCUSED);
    }
    item.state = state;
    s.items.insert(s.items.begin() + index, std::move(item));
    ShiftIndex(s.focus, index, 1, -1);
    ShiftIndex(s.anchor, index, 1, -1);
    if (state & LVIS_FOCUSED)
        s.focus = index;
    if (state & LVIS_SELECTED)
        ++s.selectedCount;
    UpdateScrollBars(hwnd, s);
    int first = 0, last = 0;
    VisibleItems(s, first, last);
    if (index < last || s.Count() <= last + 1)
        InvalidateItems(hwnd, s);
    NotifyListView(hwnd, LVN_INSERTITEM, index);
    return index;
}

LRESULT DeleteItem(HWND hwnd, ListViewState& s, int index)
{
    if (!s.Valid(index) || s.OwnerData())
        return 0;
    NotifyListView(hwnd, LVN_DELETEITEM, index, 0, 0, 0, 0, {});
    if (!IsWindow(hwnd) || !s.Valid(index))
        return 0;
    if (s.items[size_t(index)].state & LVIS_SELECTED)
        --s.selectedCount;
    s.items.erase(s.items.begin() + index);
    ShiftIndex(s.focus, index, -1, -1);
    ShiftIndex(s.anchor, index, -1, -1);
    s.top = std::clamp(s.top, 0, MaxTop(s));
    UpdateScrollBars(hwnd, s);
    InvalidateItems(hwnd, s);
    return 1;
}

LRESULT DeleteAllItems(HWND hwnd, ListViewState& s)
{
    if (!s.OwnerData()) {
        // A nonzero answer spares the parent one notification per item.
        if (!NotifyListView(hwnd, LVN_DELETEALLITEMS, -1))
            for (int i = 0; i < s.Count() && IsWindow(hwnd); ++i)
                NotifyListView(hwnd, LVN_DELETEITEM, i);
        if (!IsWindow(hwnd))
            return 0;
    }
    s.items.clear();
    s.virtualStates.clear();
    s.focus = s.anchor = -1;
    s.selectedCount = 0;
    s.top = s.scrollY = 0;
    UpdateScrollBars(hwnd, s);
    InvalidateItems(hwnd, s);
    return 1;
}

LRESULT GetItem(HWND hwnd, const ListViewState& s, LVITEM* out)
{
    if (!out || !s.Valid(out->iItem) || out->iSubItem < 0)
        return 0;
    if (out->mask & LVIF_TEXT)
        CopyText(ItemText(hwnd, s, out->iItem, out->iSubItem), out->pszText, out->cchTextMax);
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
LRESULT SetItem(HWND hwnd, ListViewState& s, const LVITEM* in)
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
                if (item.subItems.size() < size_t(in->iSubItem))
                    item.subItems.resize(size_t(in->iSubItem));
                item.subItems[size_t(in->iSubItem - 1)] = std::move(text);
            }
        }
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
    if ((in->mask & LVIF_STATE) && in->iSubItem == 0 && IsWindow(hwnd) && s.Valid(index))
        ChangeItemState(hwnd, s, index, in->state, in->stateMask);
    return 1;
}

LRESULT FindItem(HWND hwnd, const ListViewState& s, int start, const LVFINDINFO* info)
{
    if (!info || s.Count() == 0)
        return -1;
    const int count = s.Count();
    const int from = std::clamp(start + 1, 0, count);
    const int span = (info->flags & LVFI_WRAP) ? count : count - from;
    const std::string_view want = info->psz ? info->psz : "";
    for (int k = 0; k < span; ++k) {
        const int i = (from + k) % count;
        if (info->flags & LVFI_PARAM) {
            if (!s.OwnerData() && s.items[size_t(i)].lParam == info->lParam)
                return i;
            continue;
        }
        if (!(info->flags & (LVFI_STRING | LVFI_PARTIAL)))
            continue;
        const std::string text = ItemText(hwnd, s, i, 0);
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

LRESULT SortItems(HWND hwnd, ListViewState& s, LPARAM sortParam, PFNLVCOMPARE compare)
{
    if (!compare || s.OwnerData())
        return 0;
    std::stable_sort(s.items.begin(), s.items.end(), [&](const ListViewItem& a, const ListViewItem& b) {
        return compare(a.lParam, b.lParam, sortParam) < 0;
    });
    // The focus and the anchor follow their items.
    s.focus = s.anchor = -1;
    for (int i = 0; i < s.Count(); ++i)
        if (s.items[size_t(i)].state & LVIS_FOCUSED)
            s.focus = s.anchor = i;
    InvalidateItems(hwnd, s);
    return 1;
}

LRESULT GetNextItem(const ListViewState& s, int start, UINT flags)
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
        int step = 1;
        if (s.Report() || s.View() == LVS_LIST)
            step = (flags & (LVNI_ABOVE | LVNI_TOLEFT)) ? -1 : 1;
        else
            step = (flags & (LVNI_ABOVE | LVNI_BELOW)) ? CellsPerRow(s) : 1;
        if ((flags & (LVNI_ABOVE | LVNI_TOLEFT)) && step > 0)
            step = -step;
        if (s.View() == LVS_LIST && (flags & (LVNI_TOLEFT | LVNI_TORIGHT)))
            step = (flags & LVNI_TOLEFT) ? -RowsPerColumn(s) : RowsPerColumn(s);
        for (int i = start + step; i >= 0 && i < count; i += step)
            if (matches(i))
                return i;
        return -1;
    }
    if (want == LVIS_FOCUSED || (want & LVIS_FOCUSED))
        return s.focus > start && matches(s.focus) ? s.focus : -1;
    if ((want & LVIS_SELECTED) && s.selectedCount == 0)
        return -1;
    for (int i = std::max(0, start + 1); i < count; ++i)
        if (matches(i))
            return i;
    return -1;
}

// --- scrolling --------------------------------------------------------------------------------

int ThumbPos(HWND hwnd, int bar, WPARAM wParam, int range)
{
    if (range <= 0xFFFF)
        return HIWORD(wParam);
    SCROLLINFO si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(hwnd, bar, si);
    return si.nTrackPos;
}

void OnScroll(HWND hwnd, ListViewState& s, int bar, WPARAM wParam)
{
    const int code = LOWORD(wParam);
    // The units of this bar: rows (report, down), columns (list, across), pixels otherwise.
    int pos, line, page, maxPos;
    if (s.Report() && bar == SB_VERT) {
        pos = s.top, line = 1, page = CountPerPage(s), maxPos = MaxTop(s);
    } else if (s.View() == LVS_LIST && bar == SB_HORZ) {
        pos = s.top, line = 1, page = std::max(1, s.client.cx / CellSize(s).cx), maxPos = MaxTop(s);
    } else if (s.Report() && bar == SB_HORZ) {
        pos = s.scrollX, line = 8, page = std::max(1, s.client.cx);
        maxPos = std::max(0, TotalColumnWidth(s) - s.client.cx);
    } else if (!s.Report() && s.View() != LVS_LIST && bar == SB_VERT) {
        pos = s.scrollY, line = CellSize(s).cy, page = std::max(1, s.client.cy);
        maxPos = std::max(0, ContentHeight(s) - s.client.cy);
    } else {
        return;
    }
    switch (code) {
    case SB_LINEUP:
        pos -= line;
        break;
    case SB_LINEDOWN:
        pos += line;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        pos = ThumbPos(hwnd, bar, wParam, maxPos + page);
        break;
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        pos = maxPos;
        break;
    default:
        return;
    }
    if (s.Report() && bar == SB_VERT)
        ScrollBy(hwnd, s, 0, pos - s.top);
    else if (s.Report())
        ScrollBy(hwnd, s, pos - s.scrollX, 0);
    else if (s.View() == LVS_LIST)
        ScrollBy(hwnd, s, pos - s.top, 0);
    else
        ScrollBy(hwnd, s, 0, pos - s.scrollY);
}

void OnWheel(HWND hwnd, ListViewState& s, int delta)
{
    UINT lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines);
    const int notches = delta / WHEEL_DELTA;
    if (notches == 0 || s.Count() == 0)
        return;
    if (s.Report())
        ScrollBy(hwnd, s, 0, -notches * std::max(1, std::min(int(lines), CountPerPage(s))));
    else if (s.View() == LVS_LIST)
        ScrollBy(hwnd, s, -notches, 0);
    else
        ScrollBy(hwnd, s, 0, -notches * CellSize(s).cy);
}

// LVM_SCROLL: pixels, rounded to whole rows (report, down) or columns (list, across).
void ScrollPixels(HWND hwnd, ListViewState& s, int dx, int dy)
{
    auto whole = [](int d, int unit) {
        return d == 0 ? 0 : d > 0 ? (d + unit - 1) / unit : -((-d + unit - 1) / unit);
    };
    if (s.Report())
        ScrollBy(hwnd, s, dx, whole(dy, std::max(1, s.rowHeight)));
    else if (s.View() == LVS_LIST)
        ScrollBy(hwnd, s, whole(dx, CellSize(s).cx), 0);
    else
        ScrollBy(hwnd, s, 0, dy);
}

void OnSize(HWND hwnd, ListViewState& s, TSize size)
{
    s.client = size;
    if (!s.updatingScrollBars)
        UpdateScrollBars(hwnd, s);
    InvalidateRect(hwnd, nullptr, false);
}

void SetView(HWND hwnd, ListViewState& s, DWORD style)
{
    const DWORD oldView = s.View();
    s.style = style;
    if (s.View() != oldView) {
        s.top = s.scrollX = s.scrollY = 0;
        CreateHeader(hwnd, s);
    }
    if (s.header) {
        DWORD hs = DWORD(GetWindowLong(s.header, GWL_STYLE));
        hs = (style & LVS_NOCOLUMNHEADER) ? (hs | HDS_HIDDEN) : (hs & ~DWORD(HDS_HIDDEN));
        hs = (style & LVS_NOSORTHEADER) ? (hs & ~DWORD(HDS_BUTTONS)) : (hs | HDS_BUTTONS);
        SetWindowLong(s.header, GWL_STYLE, LONG_PTR(hs));
        SendMessage(s.header, WM_STYLECHANGED, 0, 0);
    }
    UpdateScrollBars(hwnd, s);
    InvalidateRect(hwnd, nullptr, false);
}

} // namespace

// --- shared behaviour -----------------------------------------------------------------------------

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
    if (const ListViewState* s = State(hwnd); s && !s->OwnerData() && s->Valid(item))
        nm.lParam = s->items[size_t(item)].lParam;
    return SendNotify(hwnd, nm.hdr);
}

bool ChangeItemState(HWND hwnd, ListViewState& s, int index, UINT state, UINT mask)
{
    if (!s.Valid(index))
        return false;
    const UINT old = s.StateOf(index);
    UINT now = (old & ~mask) | (state & mask);
    if (now == old)
        return false;
    if (NotifyListView(hwnd, LVN_ITEMCHANGING, index, 0, now, old, LVIF_STATE) || !IsWindow(hwnd)
        || !s.Valid(index))
        return false;
    // One focused item; one selected item with LVS_SINGLESEL.
    if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED)) {
        if (s.Valid(s.focus) && s.focus != index)
            ChangeItemState(hwnd, s, s.focus, 0, LVIS_FOCUSED);
        s.focus = index;
    } else if (!(now & LVIS_FOCUSED) && s.focus == index) {
        s.focus = -1;
    }
    if ((now & LVIS_SELECTED) && !(old & LVIS_SELECTED) && (s.style & LVS_SINGLESEL))
        DeselectAll(hwnd, s, index);
    if (!IsWindow(hwnd) || !s.Valid(index))
        return false;
    UINT& ref = s.StateRef(index);
    const UINT before = ref;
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

void InvalidateItem(HWND hwnd, const ListViewState& s, int index)
{
    if (!s.Valid(index))
        return;
    TRect r = ItemPartRect(s, index, LVIR_BOUNDS);
    if (s.Report())
        r = TRect(0, r.top, s.client.cx, r.bottom); // selections and focus reach the whole row
    r = r.Intersected(ItemArea(s));
    if (!r.IsEmpty())
        InvalidateRect(hwnd, &r, false);
}

void InvalidateItems(HWND hwnd, const ListViewState& s)
{
    const TRect r = ItemArea(s);
    InvalidateRect(hwnd, &r, false);
}

void UpdateScrollBars(HWND hwnd, ListViewState& s)
{
    if (s.updatingScrollBars)
        return;
    s.updatingScrollBars = true;
    // Showing or hiding a bar changes the client area and so the page: settle in a few rounds.
    for (int round = 0; round < 3; ++round) {
        const TSize before = s.client;
        LayoutHeader(s);
        if (!(s.style & LVS_NOSCROLL)) {
            SCROLLINFO v, h;
            v.fMask = h.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            if (s.Report()) {
                s.top = std::clamp(s.top, 0, MaxTop(s));
                s.scrollX = std::clamp(s.scrollX, 0, std::max(0, TotalColumnWidth(s) - s.client.cx));
                v.nMax = std::max(0, s.Count() - 1);
                v.nPage = UINT(CountPerPage(s));
                v.nPos = s.top;
                h.nMax = std::max(0, TotalColumnWidth(s) - 1);
                h.nPage = UINT(std::max(1, s.client.cx));
                h.nPos = s.scrollX;
            } else if (s.View() == LVS_LIST) {
                s.top = std::clamp(s.top, 0, MaxTop(s));
                const int rows = RowsPerColumn(s);
                h.nMax = std::max(0, (s.Count() + rows - 1) / rows - 1);
                h.nPage = UINT(std::max(1, s.client.cx / CellSize(s).cx));
                h.nPos = s.top;
                v.nPage = 1; // nothing to scroll down
            } else {
                s.scrollY = std::clamp(s.scrollY, 0, std::max(0, ContentHeight(s) - s.client.cy));
                v.nMax = std::max(0, ContentHeight(s) - 1);
                v.nPage = UINT(std::max(1, s.client.cy));
                v.nPos = s.scrollY;
                h.nPage = 1;
            }
            SetScrollInfo(hwnd, SB_VERT, v, true);
            SetScrollInfo(hwnd, SB_HORZ, h, true);
        }
        const TRect c = GetClientRect(hwnd);
        s.client = TSize(c.Width(), c.Height());
        if (s.client == before)
            break;
        InvalidateRect(hwnd, nullptr, false);
    }
    LayoutHeader(s);
    s.updatingScrollBars = false;
}

void ScrollBy(HWND hwnd, ListViewState& s, int dx, int dy)
{
    if (s.Report()) {
        const int top = std::clamp(s.top + dy, 0, MaxTop(s));
        const int x = std::clamp(s.scrollX + dx, 0, std::max(0, TotalColumnWidth(s) - s.client.cx));
        if (top != s.top) {
            s.top = top;
            SetScrollPos(hwnd, SB_VERT, top, true);
            InvalidateItems(hwnd, s);
        }
        if (x != s.scrollX) {
            s.scrollX = x;
            SetScrollPos(hwnd, SB_HORZ, x, true);
            LayoutHeader(s); // the header moves sideways with the rows
            InvalidateItems(hwnd, s);
        }
        return;
    }
    if (s.View() == LVS_LIST) {
        const int top = std::clamp(s.top + dx, 0, MaxTop(s));
        if (top != s.top) {
            s.top = top;
            SetScrollPos(hwnd, SB_HORZ, top, true);
            InvalidateItems(hwnd, s);
        }
        return;
    }
    const int y = std::clamp(s.scrollY + dy, 0, std::max(0, ContentHeight(s) - s.client.cy));
    if (y != s.scrollY) {
        s.scrollY = y;
        SetScrollPos(hwnd, SB_VERT, y, true);
        InvalidateItems(hwnd, s);
    }
}

void EnsureVisible(HWND hwnd, ListViewState& s, int index, bool partial)
{
    if (!s.Valid(index))
        return;
    if (s.Report()) {
        const int page = CountPerPage(s);
        const int limit
            = partial ? s.top + ItemArea(s).Height() / std::max(1, s.rowHeight) + 1 : s.top + page;
        if (index < s.top)
            ScrollBy(hwnd, s, 0, index - s.top);
        else if (index >= limit)
            ScrollBy(hwnd, s, 0, index - page + 1 - s.top);
        return;
    }
    if (s.View() == LVS_LIST) {
        const int column = index / RowsPerColumn(s);
        const int columns = std::max(1, s.client.cx / CellSize(s).cx);
        if (column < s.top)
            ScrollBy(hwnd, s, column - s.top, 0);
        else if (column >= s.top + columns)
            ScrollBy(hwnd, s, column - columns + 1 - s.top, 0);
        return;
    }
    const TRect r = ItemPartRect(s, index, LVIR_BOUNDS);
    if (r.top < 0)
        ScrollBy(hwnd, s, 0, r.top);
    else if (r.bottom > s.client.cy && !(partial && r.top < s.client.cy))
        ScrollBy(hwnd, s, 0, std::min(r.top, r.bottom - s.client.cy));
}

// --- the procedure ------------------------------------------------------------------------------

LRESULT ListViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<ListViewState>();
        s->style = reinterpret_cast<const CREATESTRUCT*>(lParam)->style;
        s->rowHeight = RowHeightFor(*s);
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    ListViewState* sp = State(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    ListViewState& s = *sp;
    const int index = int(wParam);

    switch (msg) {
    case WM_CREATE: {
        const TRect c = GetClientRect(hwnd);
        s.client = TSize(c.Width(), c.Height());
        CreateHeader(hwnd, s);
        UpdateScrollBars(hwnd, s);
        return 0;
    }
    case WM_DESTROY:
        if (!s.OwnerData() && !s.items.empty() && !NotifyListView(hwnd, LVN_DELETEALLITEMS, -1))
            for (int i = 0; i < int(s.items.size()); ++i)
                NotifyListView(hwnd, LVN_DELETEITEM, i);
        s.items.clear();
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_SIZE:
        OnSize(hwnd, s, TSize(LOWORD(lParam), HIWORD(lParam)));
        return 0;
    case WM_STYLECHANGED:
        SetView(hwnd, s, DWORD(GetWindowLong(hwnd, GWL_STYLE)));
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect& area) { PaintListView(hwnd, s, dc, area); });
        return 0;
    case WM_PRINT: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        PrintClient(hwnd, dc, lParam, [&](HDC d, const TRect& client) { PaintListView(hwnd, s, d, client); });
        // The header child goes into the picture where it shows.
        constexpr LPARAM kPrintChildren = 0x10; // PRF_CHILDREN
        if (dc && (lParam & kPrintChildren) && s.header && IsWindowVisible(s.header)) {
            const TRect inWindow = GetClientRectInWindow(hwnd);
            const TRect at = GetWindowRect(s.header);
            TPoint origin(at.left, at.top);
            ScreenToClient(hwnd, origin);
            dc->SaveDC();
            const TPoint org = dc->ViewportOrg();
            dc->SetViewportOrg(TPoint(org.x + inWindow.left + origin.x, org.y + inWindow.top + origin.y));
            SendMessage(s.header, WM_PRINT, wParam, kPrintClient);
            dc->RestoreDC(-1);
        }
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the items and the background beside them are painted whole
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_SETFONT:
        s.font = KeepFont(reinterpret_cast<HFONT>(wParam));
        s.rowHeight = RowHeightFor(s);
        if (s.header)
            SendMessage(s.header, WM_SETFONT, wParam, lParam);
        UpdateScrollBars(hwnd, s);
        if (lParam)
            InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font.get());
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        s.hasFocus = msg == WM_SETFOCUS;
        InvalidateItems(hwnd, s); // the selection changes colour
        NMHDR hdr;
        hdr.code = s.hasFocus ? NM_SETFOCUS : NM_KILLFOCUS;
        SendNotify(hwnd, hdr);
        return 0;
    }
    case WM_KEYDOWN:
        OnListViewKeyDown(hwnd, s, int(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        OnListViewButtonDown(hwnd, s, LParamToPoint(lParam), msg == WM_RBUTTONDOWN || msg == WM_RBUTTONDBLCLK,
            msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        OnListViewButtonUp(hwnd, s, LParamToPoint(lParam), msg == WM_RBUTTONUP);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd)
            s.pressButton = 0; // the press ends without a click
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(hwnd, s, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_VSCROLL:
        OnScroll(hwnd, s, SB_VERT, wParam);
        return 0;
    case WM_HSCROLL:
        OnScroll(hwnd, s, SB_HORZ, wParam);
        return 0;
    case WM_NOTIFY: {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        if (hdr && s.header && hdr->hwndFrom == s.header)
            return OnHeaderNotify(hwnd, s, *hdr, lParam);
        return 0;
    }

    // --- columns ---
    case LVM_INSERTCOLUMNA:
    case LVM_INSERTCOLUMNW:
        return InsertColumn(hwnd, s, index, reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_DELETECOLUMN:
        return DeleteColumn(hwnd, s, index);
    case LVM_GETCOLUMNA:
    case LVM_GETCOLUMNW:
        return GetColumn(s, index, reinterpret_cast<LVCOLUMN*>(lParam));
    case LVM_SETCOLUMNA:
    case LVM_SETCOLUMNW: {
        const auto* in = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (!in || index < 0 || index >= int(s.columns.size()))
            return 0;
        ListViewColumn& c = s.columns[size_t(index)];
        ApplyColumn(c, *in);
        SetHeaderItem(s, index, c, HDI_TEXT | HDI_WIDTH | HDI_FORMAT);
        UpdateScrollBars(hwnd, s);
        InvalidateItems(hwnd, s);
        return 1;
    }
    case LVM_GETCOLUMNWIDTH:
        if (s.View() == LVS_LIST)
            return CellSize(s).cx;
        if (!s.Report() || index < 0 || index >= int(s.columns.size()))
            return 0;
        return s.columns[size_t(index)].width;
    case LVM_SETCOLUMNWIDTH:
        return SetColumnWidth(hwnd, s, index, int(int16_t(LOWORD(uintptr_t(lParam)))));
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(s.header);

    // --- items ---
    case LVM_INSERTITEMA:
    case LVM_INSERTITEMW:
        return InsertItem(hwnd, s, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_DELETEITEM:
        return DeleteItem(hwnd, s, index);
    case LVM_DELETEALLITEMS:
        return DeleteAllItems(hwnd, s);
    case LVM_GETITEMA:
    case LVM_GETITEMW:
        return GetItem(hwnd, s, reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEMA:
    case LVM_SETITEMW:
        return SetItem(hwnd, s, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_GETITEMTEXTA:
    case LVM_GETITEMTEXTW: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (!item || !s.Valid(index) || item->iSubItem < 0)
            return 0;
        LRESULT length = 0;
        CopyText(ItemText(hwnd, s, index, item->iSubItem), item->pszText, item->cchTextMax, &length);
        return length;
    }
    case LVM_SETITEMTEXTA:
    case LVM_SETITEMTEXTW: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        if (!in)
            return 0;
        LVITEM item = *in;
        item.iItem = index;
        item.mask = LVIF_TEXT;
        return SetItem(hwnd, s, &item);
    }
    case LVM_GETITEMCOUNT:
        return s.Count();
    case LVM_SETITEMCOUNT: {
        const size_t n = wParam;
        if (!s.OwnerData()) {
            s.items.reserve(std::min(n, kMaxReserve));
            return 1;
        }
        if (n > kMaxVirtualCount)
            return 0;
        s.virtualStates.resize(n);
        s.selectedCount = 0;
        for (UINT st : s.virtualStates)
            s.selectedCount += (st & LVIS_SELECTED) ? 1 : 0;
        if (s.focus >= int(n))
            s.focus = -1;
        if (s.anchor >= int(n))
            s.anchor = -1;
        UpdateScrollBars(hwnd, s);
        if (!(lParam & LVSICF_NOINVALIDATEALL))
            InvalidateItems(hwnd, s);
        return 1;
    }
    case LVM_GETITEMSTATE:
        return s.Valid(index) ? LRESULT(s.StateOf(index) & UINT(lParam)) : 0;
    case LVM_SETITEMSTATE: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        if (!in)
            return 0;
        if (index == -1) {
            // Every item; selecting all of a single-selection list is refused.
            if ((in->stateMask & in->state & LVIS_SELECTED) && (s.style & LVS_SINGLESEL))
                return 0;
            if ((in->stateMask & LVIS_SELECTED) && !(in->state & LVIS_SELECTED))
                DeselectAll(hwnd, s, -1);
            const UINT rest = (in->stateMask & LVIS_SELECTED) && !(in->state & LVIS_SELECTED)
                ? in->stateMask & ~UINT(LVIS_SELECTED)
                : in->stateMask;
            if (rest)
                for (int i = 0; i < s.Count() && IsWindow(hwnd); ++i)
                    ChangeItemState(hwnd, s, i, in->state, rest);
            return 1;
        }
        if (!s.Valid(index))
            return 0;
        ChangeItemState(hwnd, s, index, in->state, in->stateMask);
        return 1;
    }
    case LVM_GETNEXTITEM:
        return GetNextItem(s, int(intptr_t(wParam)), UINT(lParam));
    case LVM_GETSELECTEDCOUNT:
        return s.selectedCount;
    case LVM_FINDITEMA:
    case LVM_FINDITEMW:
        return FindItem(hwnd, s, int(intptr_t(wParam)), reinterpret_cast<const LVFINDINFO*>(lParam));
    case LVM_SORTITEMS:
        return SortItems(hwnd, s, LPARAM(wParam), reinterpret_cast<PFNLVCOMPARE>(lParam));
    case LVM_REDRAWITEMS:
    case LVM_UPDATE:
        InvalidateItems(hwnd, s);
        return 1;

    // --- geometry ---
    case LVM_GETITEMRECT: {
        auto* r = reinterpret_cast<TRect*>(lParam);
        if (!r || !s.Valid(index) || r->left < LVIR_BOUNDS || r->left > LVIR_SELECTBOUNDS)
            return 0;
        *r = ItemPartRect(s, index, r->left);
        return 1;
    }
    case LVM_GETSUBITEMRECT: {
        auto* r = reinterpret_cast<TRect*>(lParam);
        if (!r || !s.Valid(index) || !s.Report() || r->top < 0 || r->top >= std::max(1, int(s.columns.size()))
            || (r->left != LVIR_BOUNDS && r->left != LVIR_ICON && r->left != LVIR_LABEL))
            return 0;
        *r = s.columns.empty() ? ItemPartRect(s, index, r->left) : SubItemRect(s, index, r->top, r->left);
        return 1;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        const LVHITTESTINFO hit = ListViewHitTest(s, info->pt, msg == LVM_SUBITEMHITTEST);
        info->flags = hit.flags;
        info->iItem = (hit.flags & LVHT_ONITEM) ? hit.iItem : -1;
        info->iSubItem = hit.iSubItem;
        return info->iItem;
    }
    case LVM_GETTOPINDEX:
        if (s.Report())
            return s.Count() ? s.top : 0;
        if (s.View() == LVS_LIST)
            return s.Count() ? s.top * RowsPerColumn(s) : 0;
        return 0;
    case LVM_GETCOUNTPERPAGE:
        return CountPerPage(s);
    case LVM_ENSUREVISIBLE:
        if (!s.Valid(index))
            return 0;
        EnsureVisible(hwnd, s, index, lParam != 0);
        return 1;
    case LVM_SCROLL:
        ScrollPixels(hwnd, s, int(intptr_t(wParam)), int(lParam));
        return 1;
    case LVM_GETORIGIN: {
        // Only the icon views have an origin; the report and list views answer FALSE.
        auto* p = reinterpret_cast<TPoint*>(lParam);
        if (!p)
            return 0;
        if (s.Report() || s.View() == LVS_LIST) {
            *p = TPoint(0, 0);
            return 0;
        }
        *p = TPoint(0, s.scrollY);
        return 1;
    }
    case LVM_GETVIEWRECT: {
        auto* r = reinterpret_cast<TRect*>(lParam);
        if (!r || s.Report() || s.View() == LVS_LIST)
            return 0;
        *r = TRect(0, -s.scrollY, CellsPerRow(s) * CellSize(s).cx, ContentHeight(s) - s.scrollY);
        return 1;
    }

    // --- look ---
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = s.exStyle;
        const DWORD mask = wParam ? DWORD(wParam) : ~DWORD(0);
        s.exStyle = (s.exStyle & ~mask) | (DWORD(lParam) & mask);
        InvalidateItems(hwnd, s);
        return LRESULT(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return LRESULT(s.exStyle);
    case LVM_SETBKCOLOR:
        s.bkColor = TColor(lParam) == CLR_DEFAULT ? TColor(clWindow) : TColor(lParam);
        InvalidateItems(hwnd, s);
        return 1;
    case LVM_GETBKCOLOR:
        return ColorAnswer(s.bkColor);
    case LVM_SETTEXTCOLOR:
        s.textColor = TColor(lParam) == CLR_DEFAULT ? TColor(clWindowText) : TColor(lParam);
        InvalidateItems(hwnd, s);
        return 1;
    case LVM_GETTEXTCOLOR:
        return ColorAnswer(s.textColor);
    case LVM_SETTEXTBKCOLOR:
        s.textBkColor = TColor(lParam) == CLR_DEFAULT ? TColor(clWindow) : TColor(lParam);
        InvalidateItems(hwnd, s);
        return 1;
    case LVM_GETTEXTBKCOLOR:
        return ColorAnswer(s.textBkColor);
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterListViewClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ListViewProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = std::string(WC_LISTVIEW);
    RegisterClass(wc);
}

} // namespace zp::comctl
