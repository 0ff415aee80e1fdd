// The LISTVIEW window class: the procedure, the header child and the columns.
//   - the header child of the report view (a HEADER window, id 0): placed with HDM_LAYOUT above
//     the rows and moved sideways with them; its sections are the columns, so sizing one by
//     dragging its divider relays the rows out, and a click on one is LVN_COLUMNCLICK;
//   - columns (LVM_*COLUMN*), the view (the LVS_TYPEMASK style), colours and extended styles;
//   - the messages of the items, geometry and scrolling, answered by the other files: items and
//     states in ListViewItems.cpp, scrolling in ListViewScroll.cpp, keyboard and mouse in
//     ListViewInput.cpp, geometry in ListViewLayout.cpp, the look in ListViewPaint.cpp.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/Header.h"
#include "platform/comctl/ListViewState.h"
#include "platform/comctl/PrintClient.h"
#include "platform/gdi/DC.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp::comctl {

namespace {

// Caps every column width and the shared list-view column width at 32767 pixels.
constexpr int kMaxColumnWidth = 0x7FFF;
// LVM_SETITEMCOUNT: the items it may reserve room for, and the items an owner-data view may count
// (each keeps its state here); more is refused, the count kept.
constexpr size_t kMaxReserve = size_t(1) << 20;
constexpr size_t kMaxVirtualCount = size_t(1) << 26;

// The state is attached in WM_NCCREATE. Before that, this answers null and the procedure falls
// through to DefWindowProc.
ListViewState* State(HWND hwnd) { return WindowClassData<ListViewState>(hwnd); }

// The colour messages answer colours as 0x00BBGGRR (CLR_NONE as it is).
LRESULT ColorAnswer(TColor c) { return LRESULT(uint32_t(c == CLR_NONE ? c : ColorToRGB(c))); }

// Measured on a fresh DC with the list's font, if any. The row is the text height plus 3 but never
// under 16, so a height of 13 gives 16 and 15 gives 18.
int RowHeightFor(const ListViewState& s)
{
    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    return std::max(16, dc.GetTextMetrics().height + 3);
}

// --- the header -------------------------------------------------------------------------------

void CreateHeader(HWND hwnd, ListViewState& s)
{
    // Only the report view has a header, and only one is made. A later switch to report view
    // through SetView calls this again.
    if (s.header || !s.Report())
        return;
    DWORD style = WS_CHILD | HDS_HORZ | HDS_FULLDRAG;
    // HDS_BUTTONS makes sections clickable, which is what raises HDN_ITEMCLICK and so
    // LVN_COLUMNCLICK. LVS_NOSORTHEADER leaves them flat.
    if (!(s.style & LVS_NOSORTHEADER))
        style |= HDS_BUTTONS;
    if (s.style & LVS_NOCOLUMNHEADER)
        style |= HDS_HIDDEN;
    s.header = CreateWindowEx(0, WC_HEADER, "", style, 0, 0, 0, 0, hwnd, 0);
    if (s.font)
        SendMessage(s.header, WM_SETFONT, reinterpret_cast<WPARAM>(s.font.get()), 0);
    // The existing columns are copied into the new header. The flag keeps the notifications these
    // inserts raise from reaching the parent or being copied back into the columns.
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

// Pushes the fields named in mask of one column to its header section, under syncingHeader.
// Without a header it does nothing.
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
    // Only codes from -300 to -399, the header's range, go to the parent, and only while this code
    // is not driving the header itself. For codes not handled below, the parent's answer is what
    // gets returned.
    if (hdr.code <= -300 && hdr.code > -400 && !s.syncingHeader)
        if (HWND parent = GetParent(hwnd))
            answer = SendMessage(parent, WM_NOTIFY, hdr.idFrom, lParam);
    // The parent may destroy the list view while handling the notification; in that case the state
    // is not touched.
    if (!IsWindow(hwnd))
        return answer;
    const auto& nm = reinterpret_cast<const NMHEADER&>(hdr);
    switch (hdr.code) {
    case HDN_ITEMCHANGEDA:
    case HDN_ITEMCHANGEDW:
        // A width set by dragging a divider is copied into the column and the rows are laid out
        // again. Widths this code sets itself arrive under syncingHeader and are already in the
        // column.
        if (!s.syncingHeader && nm.pitem && (nm.pitem->mask & HDI_WIDTH) && nm.iItem >= 0
            && nm.iItem < int(s.columns.size())) {
            s.columns[size_t(nm.iItem)].width = nm.pitem->cxy;
            UpdateScrollBars(hwnd, s);
            InvalidateItems(hwnd, s);
        }
        return 0;
    case HDN_ITEMCLICKA:
    case HDN_ITEMCLICKW:
        // Sent with no item (-1) and the clicked section's index.
        NotifyListView(hwnd, LVN_COLUMNCLICK, -1, nm.iItem);
        return 0;
    default:
        return answer;
    }
}

// --- columns ----------------------------------------------------------------------------------

void ApplyColumn(ListViewColumn& c, const LVCOLUMN& in)
{
    // Only fields named in the mask change. The width is clamped to 0..32767, a negative sub item
    // becomes 0 and a null text becomes empty.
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
    // An index past the end appends: with 3 columns, 10 becomes 3. The new column reads the sub
    // item equal to its position unless LVCF_SUBITEM names another.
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
    // After any change to the columns, the scroll range and the items are refreshed, since the
    // row's width and cells depend on them.
    UpdateScrollBars(hwnd, s);
    InvalidateItems(hwnd, s);
    return index;
}

LRESULT DeleteColumn(HWND hwnd, ListViewState& s, int index)
{
    if (index < 0 || index >= int(s.columns.size()))
        return 0;
    // Answers 1 when a column went and 0 for an index outside the columns.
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

// Fills only the fields asked for in out->mask; LVCF_ORDER answers the position itself.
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
        CopyListViewText(c.text, out->pszText, out->cchTextMax);
    if (out->mask & LVCF_SUBITEM)
        out->iSubItem = c.subItem;
    if (out->mask & LVCF_IMAGE)
        out->iImage = c.image;
    if (out->mask & LVCF_ORDER)
        out->iOrder = index;
    return 1;
}

// Takes the widest text of the column's sub item over all items, plus 12. With the header it is at
// least the caption plus 16, and the last column reaches the client's right edge. For example, a
// widest item of 80 and a caption of 100 give max(92, 116) = 116.
int MeasureColumn(HWND hwnd, const ListViewState& s, int column, bool withHeader)
{
    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    int w = 0;
    // Column 0 always shows sub item 0, whatever its subItem says.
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
    // In the list view every column shares listColumnWidth and index is ignored. Autosize measures
    // only the items' main text.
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
        // Zero or negative widths are refused here, while the report view below accepts 0.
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
    // Any negative width other than the two autosize values is refused.
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
        width = MeasureColumn(hwnd, s, index, width == LVSCW_AUTOSIZE_USEHEADER);
    else if (width < 0)
        return 0;
    ListViewColumn& c = s.columns[size_t(index)];
    c.width = std::min(width, kMaxColumnWidth);
    // Only the width goes to the header, and its HDN_ITEMCHANGED is not copied back because
    // SetHeaderItem sets syncingHeader.
    SetHeaderItem(s, index, c, HDI_WIDTH);
    UpdateScrollBars(hwnd, s);
    InvalidateItems(hwnd, s);
    return 1;
}

void OnSize(HWND hwnd, ListViewState& s, TSize size)
{
    s.client = size;
    // Showing or hiding a scroll bar inside UpdateScrollBars resizes the client and sends WM_SIZE
    // again. That nested one only records the new size and repaints.
    if (!s.updatingScrollBars)
        UpdateScrollBars(hwnd, s);
    InvalidateRect(hwnd, nullptr, false);
}

void SetView(HWND hwnd, ListViewState& s, DWORD style)
{
    const DWORD oldView = s.View();
    s.style = style;
    // Changing the view resets the top item and both scroll offsets, and makes the header when the
    // new view is report. A change of other style bits leaves the scroll as it is.
    if (s.View() != oldView) {
        s.top = s.scrollX = s.scrollY = 0;
        CreateHeader(hwnd, s);
    }
    if (s.header) {
        // The header's HDS_HIDDEN and HDS_BUTTONS follow LVS_NOCOLUMNHEADER and LVS_NOSORTHEADER,
        // and the header is then told its style changed.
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

void LayoutListViewHeader(ListViewState& s)
{
    if (!s.header)
        return;
    // Outside report view the header is hidden and takes no height, so the rows start at the top.
    if (!s.Report()) {
        s.headerHeight = 0;
        ShowWindow(s.header, SW_HIDE);
        return;
    }
    // The header spans the columns scrolled sideways with the rows.
    TRect r(-s.scrollX, 0, s.client.cx, std::max(0, s.client.cy));
    // HDM_LAYOUT fills wp with the header's place and height within r. Because r starts at
    // -scrollX, the sections stay lined up with the scrolled columns.
    WINDOWPOS wp;
    HDLAYOUT layout {&r, &wp};
    SendMessage(s.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    // A hidden header is still laid out but reserves no height.
    const bool hidden = (s.style & LVS_NOCOLUMNHEADER) != 0;
    s.headerHeight = hidden ? 0 : wp.cy;
    SetWindowPos(s.header, nullptr, wp.x, wp.y, wp.cx, wp.cy,
        SWP_NOZORDER | SWP_NOACTIVATE | (hidden ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
}

void InvalidateItem(HWND hwnd, const ListViewState& s, int index)
{
    if (!s.Valid(index))
        return;
    TRect r = ItemPartRect(s, index, LVIR_BOUNDS);
    if (s.Report())
        r = TRect(0, r.top, s.client.cx, r.bottom); // selections and focus reach the whole row
    // Clipped to the item area, so an item scrolled out of view invalidates nothing.
    r = r.Intersected(ItemArea(s));
    if (!r.IsEmpty())
        InvalidateRect(hwnd, &r, false);
}

void InvalidateItems(HWND hwnd, const ListViewState& s)
{
    const TRect r = ItemArea(s);
    InvalidateRect(hwnd, &r, false);
}

// --- the procedure ------------------------------------------------------------------------------

LRESULT ListViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The state is made and attached before any other message reads it. The style comes from the
    // CREATESTRUCT and the row height is measured before any WM_SETFONT.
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
    // wParam is read once as an int; for most LVM_ messages it is the item or column index.
    const int index = int(wParam);

    switch (msg) {
    case WM_CREATE: {
        // The client size is recorded before the header and scroll bars are set up, since both lay
        // out against it.
        const TRect c = GetClientRect(hwnd);
        s.client = TSize(c.Width(), c.Height());
        CreateHeader(hwnd, s);
        UpdateScrollBars(hwnd, s);
        return 0;
    }
    case WM_DESTROY:
        // Stored items are reported before they go: one LVN_DELETEALLITEMS, and unless the parent
        // answers nonzero, one LVN_DELETEITEM per item. Owner-data lists keep no items to report.
        if (!s.OwnerData() && !s.items.empty() && !NotifyListView(hwnd, LVN_DELETEALLITEMS, -1))
            for (int i = 0; i < int(s.items.size()); ++i)
                NotifyListView(hwnd, LVN_DELETEITEM, i);
        s.items.clear();
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_SIZE:
        OnSize(hwnd, s, TSize(LOWORD(lParam), HIWORD(lParam)));
        return 0;
    case WM_STYLECHANGED:
        // A style change through SetWindowLong arrives here and is applied whole, view included.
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
        // The header is a child, so it is printed only when PRF_CHILDREN asks and it is visible.
        // The viewport origin moves to where the header sits in window coordinates, which is the
        // client's place in the window plus the header's place in the client. The origin is
        // restored afterwards.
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
        // The font is kept, the row height measured anew and the header given the same font. A
        // nonzero lParam asks for a repaint.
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
        // Arrow keys and characters come to the list even inside a dialog.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // Focus decides the selection colour, so all items repaint. The parent then hears
        // NM_SETFOCUS or NM_KILLFOCUS.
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
        // lParam is the window that takes the capture. If it is another window, the pending press
        // is dropped.
        if (reinterpret_cast<HWND>(lParam) != hwnd)
            s.pressButton = 0; // the press ends without a click
        return 0;
    case WM_MOUSEWHEEL:
        OnListViewWheel(hwnd, s, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_VSCROLL:
        OnListViewScroll(hwnd, s, SB_VERT, wParam);
        return 0;
    case WM_HSCROLL:
        OnListViewScroll(hwnd, s, SB_HORZ, wParam);
        return 0;
    case WM_NOTIFY: {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        // Only notifications from the header child are handled; any other answers 0.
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
        // In the list view the answer is the shared cell width, whatever the index.
        if (s.View() == LVS_LIST)
            return CellSize(s).cx;
        if (!s.Report() || index < 0 || index >= int(s.columns.size()))
            return 0;
        return s.columns[size_t(index)].width;
    case LVM_SETCOLUMNWIDTH:
        // The width is the signed low word of lParam, so 0xFFFF arrives as -1 (LVSCW_AUTOSIZE) and
        // 0xFFFE as -2 (LVSCW_AUTOSIZE_USEHEADER).
        return SetColumnWidth(hwnd, s, index, int(int16_t(LOWORD(uintptr_t(lParam)))));
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(s.header);

    // --- items ---
    case LVM_INSERTITEMA:
    case LVM_INSERTITEMW:
        return InsertListViewItem(hwnd, s, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_DELETEITEM:
        return DeleteListViewItem(hwnd, s, index);
    case LVM_DELETEALLITEMS:
        return DeleteAllListViewItems(hwnd, s);
    case LVM_GETITEMA:
    case LVM_GETITEMW:
        return GetListViewItem(hwnd, s, reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEMA:
    case LVM_SETITEMW:
        return SetListViewItem(hwnd, s, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_GETITEMTEXTA:
    case LVM_GETITEMTEXTW: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        // Answers the length CopyListViewText reports, or 0 for a bad item or a negative sub item.
        if (!item || !s.Valid(index) || item->iSubItem < 0)
            return 0;
        LRESULT length = 0;
        CopyListViewText(ItemText(hwnd, s, index, item->iSubItem), item->pszText, item->cchTextMax, &length);
        return length;
    }
    case LVM_SETITEMTEXTA:
    case LVM_SETITEMTEXTW: {
        const auto* in = reinterpret_cast<const LVITEM*>(lParam);
        if (!in)
            return 0;
        // A copy is sent on, with the item taken from wParam and the mask limited to text. Any
        // other fields the caller left in the structure are ignored.
        LVITEM item = *in;
        item.iItem = index;
        item.mask = LVIF_TEXT;
        return SetListViewItem(hwnd, s, &item);
    }
    case LVM_GETITEMCOUNT:
        return s.Count();
    case LVM_SETITEMCOUNT: {
        const size_t n = wParam;
        // Without LVS_OWNERDATA the count only reserves room, for at most 2^20 items, and always
        // answers 1.
        if (!s.OwnerData()) {
            s.items.reserve(std::min(n, kMaxReserve));
            return 1;
        }
        if (n > kMaxVirtualCount)
            return 0;
        // Growing adds items with a zero state and shrinking drops states. The selected count is
        // therefore counted again, and a focus or anchor past the new end is cleared.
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
            // Take stateMask LVIS_SELECTED | LVIS_FOCUSED with state 0. DeselectAll clears the
            // selection and rest becomes LVIS_FOCUSED, which is then applied to each item. The
            // loop stops if a notification destroys the window.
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
        return NextListViewItem(s, int(intptr_t(wParam)), UINT(lParam));
    case LVM_GETSELECTEDCOUNT:
        return s.selectedCount;
    case LVM_FINDITEMA:
    case LVM_FINDITEMW:
        return FindListViewItem(hwnd, s, int(intptr_t(wParam)), reinterpret_cast<const LVFINDINFO*>(lParam));
    case LVM_SORTITEMS:
        return SortListViewItems(hwnd, s, LPARAM(wParam), reinterpret_cast<PFNLVCOMPARE>(lParam));
    case LVM_REDRAWITEMS:
    case LVM_UPDATE:
        InvalidateItems(hwnd, s);
        return 1;

    // --- geometry ---
    case LVM_GETITEMRECT: {
        auto* r = reinterpret_cast<TRect*>(lParam);
        // The part wanted arrives in r->left and must lie from LVIR_BOUNDS to LVIR_SELECTBOUNDS.
        // The rect is then overwritten with the answer.
        if (!r || !s.Valid(index) || r->left < LVIR_BOUNDS || r->left > LVIR_SELECTBOUNDS)
            return 0;
        *r = ItemPartRect(s, index, r->left);
        return 1;
    }
    case LVM_GETSUBITEMRECT: {
        auto* r = reinterpret_cast<TRect*>(lParam);
        // The sub item arrives in r->top and the part in r->left; LVIR_SELECTBOUNDS is not
        // accepted. With no columns only sub item 0 is allowed, and it answers the item's own
        // rect.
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
        // A hit beside an item leaves iItem -1, and the answer is that same index.
        info->iItem = (hit.flags & LVHT_ONITEM) ? hit.iItem : -1;
        info->iSubItem = hit.iSubItem;
        return info->iItem;
    }
    case LVM_GETTOPINDEX:
        // In the report view, top is a row. In the list view it counts columns, so the first item
        // shown is top times the rows per column: top 2 with 10 rows gives 20.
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
        ScrollListViewPixels(hwnd, s, int(intptr_t(wParam)), int(lParam));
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
        // Only the icon views answer. The rect spans all cells across and the content's height,
        // moved up by the vertical scroll.
        if (!r || s.Report() || s.View() == LVS_LIST)
            return 0;
        *r = TRect(0, -s.scrollY, CellsPerRow(s) * CellSize(s).cx, ContentHeight(s) - s.scrollY);
        return 1;
    }

    // --- look ---
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = s.exStyle;
        // wParam 0 stands for every bit, so lParam then replaces the whole extended style. For
        // example, old 0x21 with wParam 0x20 and lParam 0 becomes 0x01, and the answer is 0x21.
        const DWORD mask = wParam ? DWORD(wParam) : ~DWORD(0);
        s.exStyle = (s.exStyle & ~mask) | (DWORD(lParam) & mask);
        InvalidateItems(hwnd, s);
        return LRESULT(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return LRESULT(s.exStyle);
    case LVM_SETBKCOLOR:
        // CLR_DEFAULT resets to the system window colour. The getters answer through ColorAnswer,
        // which passes CLR_NONE through unchanged.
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
    // CS_DBLCLKS makes the system send the double-click messages the procedure handles.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ListViewProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = std::string(WC_LISTVIEW);
    RegisterClass(wc);
}

} // namespace zp::comctl
