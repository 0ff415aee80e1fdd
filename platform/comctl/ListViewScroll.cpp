// Scrolling a list view: the standard bars kept in step with the view, WM_VSCROLL /
// WM_HSCROLL, the wheel, LVM_SCROLL and LVM_ENSUREVISIBLE. The report view scrolls by whole rows
// down and by pixels across, the list view by whole columns, the icon views by pixels; a step
// changes one number and repaints what shows, whatever the number of items.
#include "platform/comctl/ListViewState.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp::comctl {

namespace {

// When the whole range (maxPos + page) fits in 16 bits, the position in HIWORD of wParam is exact;
// a larger range, say 70000 rows, would wrap there, so the 32-bit track position is read from the
// bar instead.
int ThumbPos(HWND hwnd, int bar, WPARAM wParam, int range)
{
    if (range <= 0xFFFF)
        return HIWORD(wParam);
    SCROLLINFO si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(hwnd, bar, si);
    return si.nTrackPos;
}

} // namespace

void OnListViewScroll(HWND hwnd, ListViewState& s, int bar, WPARAM wParam)
{
    const int code = LOWORD(wParam);
    // The units of this bar: rows (report, down), columns (list, across), pixels otherwise.
    int pos, line, page, maxPos;
    // Report view, down: one row per line, a page of whole rows, and MaxTop as the last first row.
    if (s.Report() && bar == SB_VERT) {
        pos = s.top, line = 1, page = CountPerPage(s), maxPos = MaxTop(s);
    } else if (s.View() == LVS_LIST && bar == SB_HORZ) {
        // List view, across: the page is the number of columns that fit, e.g. a 500-pixel client
        // with 120-pixel cells gives 4, at least 1.
        pos = s.top, line = 1, page = std::max(1, s.client.cx / CellSize(s).cx), maxPos = MaxTop(s);
    } else if (s.Report() && bar == SB_HORZ) {
        // Report view, across: 8 pixels per line; the limit is the width the columns stick out
        // past the client, e.g. 900 - 600 = 300.
        pos = s.scrollX, line = 8, page = std::max(1, s.client.cx);
        maxPos = std::max(0, TotalColumnWidth(s) - s.client.cx);
    } else if (!s.Report() && s.View() != LVS_LIST && bar == SB_VERT) {
        // Icon views, down: a line is one cell height and a page the client height, both in
        // pixels.
        pos = s.scrollY, line = CellSize(s).cy, page = std::max(1, s.client.cy);
        maxPos = std::max(0, ContentHeight(s) - s.client.cy);
    } else {
        // Any other pairing of view and bar has nothing to scroll and is ignored.
        return;
    }
    // pos may leave the range here; ScrollBy clamps it, so SB_LINEUP at 0 changes nothing.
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
    // SB_ENDSCROLL and unknown codes do nothing.
    default:
        return;
    }
    // The new absolute position becomes a difference from the current one, because ScrollBy takes
    // steps in the view's own units.
    if (s.Report() && bar == SB_VERT)
        ScrollBy(hwnd, s, 0, pos - s.top);
    else if (s.Report())
        ScrollBy(hwnd, s, pos - s.scrollX, 0);
    else if (s.View() == LVS_LIST)
        ScrollBy(hwnd, s, pos - s.top, 0);
    else
        ScrollBy(hwnd, s, 0, pos - s.scrollY);
}

void OnListViewWheel(HWND hwnd, ListViewState& s, int delta)
{
    // lines starts at 3 before the system wheel setting is read into it.
    UINT lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines);
    // Integer division drops part notches: a delta of 60 gives 0 and nothing scrolls, -240 gives
    // -2.
    const int notches = delta / WHEEL_DELTA;
    if (notches == 0 || s.Count() == 0)
        return;
    // A positive delta moves towards the top. In report view a notch is lines rows capped at a
    // page and at least 1: with 3 lines and 2 rows per page, one notch up scrolls 2 rows.
    if (s.Report())
        ScrollBy(hwnd, s, 0, -notches * std::max(1, std::min(int(lines), CountPerPage(s))));
    else if (s.View() == LVS_LIST)
        ScrollBy(hwnd, s, -notches, 0);
    else
        ScrollBy(hwnd, s, 0, -notches * CellSize(s).cy);
}

// LVM_SCROLL: pixels, rounded to whole rows (report, down) or columns (list, across).
void ScrollListViewPixels(HWND hwnd, ListViewState& s, int dx, int dy)
{
    // Rounds away from zero to whole units, so any movement scrolls at least one: 17 pixels with
    // 16-pixel rows gives 2, -1 gives -1, 0 gives 0.
    auto whole = [](int d, int unit) {
        return d == 0 ? 0 : d > 0 ? (d + unit - 1) / unit : -((-d + unit - 1) / unit);
    };
    // In report view dx stays in pixels and only dy becomes rows; in the icon views dx is dropped.
    if (s.Report())
        ScrollBy(hwnd, s, dx, whole(dy, std::max(1, s.rowHeight)));
    else if (s.View() == LVS_LIST)
        ScrollBy(hwnd, s, whole(dx, CellSize(s).cx), 0);
    else
        ScrollBy(hwnd, s, 0, dy);
}

void UpdateScrollBars(HWND hwnd, ListViewState& s)
{
    // The flag stops a nested call made while the bars are being set from starting over.
    if (s.updatingScrollBars)
        return;
    s.updatingScrollBars = true;
    // Showing or hiding a bar changes the client area and so the page: settle in a few rounds.
    for (int round = 0; round < 3; ++round) {
        const TSize before = s.client;
        // The header is laid out first, since the page sizes below depend on the item area under
        // it.
        LayoutListViewHeader(s);
        if (!(s.style & LVS_NOSCROLL)) {
            SCROLLINFO v, h;
            v.fMask = h.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            if (s.Report()) {
                // The positions are clamped before being published, so a shrunk range never leaves
                // the view past its end.
                s.top = std::clamp(s.top, 0, MaxTop(s));
                s.scrollX = std::clamp(s.scrollX, 0, std::max(0, TotalColumnWidth(s) - s.client.cx));
                // E.g. 100 items with 20 rows per page: range 0..99, page 20, so the thumb reaches
                // position 80.
                v.nMax = std::max(0, s.Count() - 1);
                v.nPage = UINT(CountPerPage(s));
                v.nPos = s.top;
                h.nMax = std::max(0, TotalColumnWidth(s) - 1);
                h.nPage = UINT(std::max(1, s.client.cx));
                h.nPos = s.scrollX;
            } else if (s.View() == LVS_LIST) {
                s.top = std::clamp(s.top, 0, MaxTop(s));
                const int rows = RowsPerColumn(s);
                // The number of columns minus one: 25 items in columns of 10 rows make 3 columns,
                // nMax 2.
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
        // The client is read back because showing or hiding a bar resizes it.
        const TRect c = GetClientRect(hwnd);
        s.client = TSize(c.Width(), c.Height());
        if (s.client == before)
            break;
        // A changed client size repaints the whole window.
        InvalidateRect(hwnd, nullptr, false);
    }
    // Placed once more for the client size finally settled on.
    LayoutListViewHeader(s);
    s.updatingScrollBars = false;
}

// dy counts rows and dx pixels in report view, dx counts columns in list view, dy counts pixels in
// the icon views (dx is dropped there); nothing is updated when clamping leaves the position
// unchanged.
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
            LayoutListViewHeader(s); // the header moves sideways with the rows
            InvalidateItems(hwnd, s);
        }
        return;
    }
    if (s.View() == LVS_LIST) {
        // The list view moves by columns, so its step comes from dx.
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
        // partial also accepts the partly shown row under the last full one: a 170-pixel area with
        // 16-pixel rows holds 10 full rows, so rows top..top+10 count as shown.
        const int limit
            = partial ? s.top + ItemArea(s).Height() / std::max(1, s.rowHeight) + 1 : s.top + page;
        if (index < s.top)
            ScrollBy(hwnd, s, 0, index - s.top);
        else if (index >= limit)
            ScrollBy(hwnd, s, 0, index - page + 1 - s.top);
        return;
    }
    if (s.View() == LVS_LIST) {
        // The column holding the item, e.g. index 25 with 10 rows per column is column 2.
        const int column = index / RowsPerColumn(s);
        const int columns = std::max(1, s.client.cx / CellSize(s).cx);
        if (column < s.top)
            ScrollBy(hwnd, s, column - s.top, 0);
        else if (column >= s.top + columns)
            ScrollBy(hwnd, s, column - columns + 1 - s.top, 0);
        return;
    }
    // The rectangle is in client coordinates after scrolling, so a negative top means the item is
    // above the view and r.top is the pixels to scroll up.
    const TRect r = ItemPartRect(s, index, LVIR_BOUNDS);
    if (r.top < 0)
        ScrollBy(hwnd, s, 0, r.top);
    else if (r.bottom > s.client.cy && !(partial && r.top < s.client.cy))
        ScrollBy(hwnd, s, 0, std::min(r.top, r.bottom - s.client.cy));
}

} // namespace zp::comctl
