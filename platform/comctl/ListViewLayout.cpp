// Where the items of a list view lie in each view:
//   report      one row per item below the header, the columns side by side, scrolled by
//               whole rows down and by pixels sideways;
//   list        rows of one height flowing down and then into the next column, scrolled by
//               whole columns;
//   small icon  cells flowing across and then down, scrolled by pixels;
//   icon        larger cells (a 32-pixel icon above two lines of label) flowing the same way.
// Every figure is computed from the index alone, so nothing here walks the items.
#include "platform/comctl/ListViewState.h"

#include <algorithm>

namespace zp::comctl {

namespace {

// Pixel sizes: the icon is square, and each cell width spans one icon-view or small-icon cell.
constexpr int kIconSize = 32;
constexpr int kIconCellWidth = 75;
constexpr int kSmallCellWidth = 120;
constexpr int kLabelMargin = 2;

// Rounds toward negative infinity for b > 0: -1/3 gives -1, where C++ division gives 0; -3/3 gives
// -1.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

TRect ItemArea(const ListViewState& s)
{
    // In report view the items begin below the header; other views use the whole client area.
    return TRect(0, s.Report() ? s.headerHeight : 0, s.client.cx, std::max(s.client.cy, 0));
}

TSize CellSize(const ListViewState& s)
{
    switch (s.View()) {
    case LVS_ICON:
        // An icon cell is the icon plus 6 pixels plus two label lines of rowHeight-3 each (at
        // least 1). With rowHeight 16: 32+6+26 = 64.
        return TSize(kIconCellWidth, kIconSize + 6 + 2 * std::max(1, s.rowHeight - 3));
    case LVS_SMALLICON:
        return TSize(kSmallCellWidth, s.rowHeight);
    case LVS_LIST:
        return TSize(std::max(1, s.listColumnWidth), s.rowHeight);
    default:
        // The report cell width is at least 1, so dividing by it never divides by zero.
        return TSize(std::max(1, TotalColumnWidth(s)), s.rowHeight);
    }
}

int RowsPerColumn(const ListViewState& s)
{
    // Example: an item area 100 high with rowHeight 16 holds 6 rows.
    return std::max(1, ItemArea(s).Height() / std::max(1, s.rowHeight));
}

int CellsPerRow(const ListViewState& s) { return std::max(1, s.client.cx / std::max(1, CellSize(s).cx)); }

int CountPerPage(const ListViewState& s)
{
    switch (s.View()) {
    case LVS_REPORT:
        // Counts only whole rows: 100/16 gives 6.
        return std::max(1, ItemArea(s).Height() / std::max(1, s.rowHeight));
    case LVS_LIST:
        // Whole visible columns times rows: 300/100 gives 3 columns, and 3×6 = 18.
        return RowsPerColumn(s) * std::max(1, s.client.cx / CellSize(s).cx);
    default:
        return s.Count(); // every item of an icon view counts as on the page
    }
}

int TotalColumnWidth(const ListViewState& s)
{
    int w = 0;
    for (const auto& c : s.columns)
        w += std::max(0, c.width);
    return w;
}

// Sums the widths before column, with negatives counting as zero. A column past the end gives the
// total width.
int ColumnLeft(const ListViewState& s, int column)
{
    int x = 0;
    for (int i = 0; i < column && i < int(s.columns.size()); ++i)
        x += std::max(0, s.columns[size_t(i)].width);
    return x;
}

int MaxTop(const ListViewState& s)
{
    if (s.View() == LVS_LIST) {
        // In list view top counts columns. Example: 20 items in 6 rows need 4 columns; with 3
        // visible the largest top is 1. Icon views count every item as on the page, so their top
        // is always 0.
        const int columns = (s.Count() + RowsPerColumn(s) - 1) / RowsPerColumn(s);
        return std::max(0, columns - std::max(1, s.client.cx / CellSize(s).cx));
    }
    return std::max(0, s.Count() - CountPerPage(s));
}

int ContentHeight(const ListViewState& s)
{
    const int perRow = CellsPerRow(s);
    // Rows are rounded up: 10 items at 4 per row take 3 rows.
    return (s.Count() + perRow - 1) / perRow * CellSize(s).cy;
}

TRect ItemPartRect(const ListViewState& s, int index, int part)
{
    TRect bounds;
    const TSize cell = CellSize(s);
    switch (s.View()) {
    case LVS_REPORT: {
        // Rows are placed relative to the top item and shifted left by scrollX; the label is the
        // first column, and the icon rectangle has zero width.
        const int y = ItemArea(s).top + (index - s.top) * s.rowHeight;
        bounds = TRect(-s.scrollX, y, -s.scrollX + TotalColumnWidth(s), y + s.rowHeight);
        if (part == LVIR_BOUNDS)
            return bounds;
        const int w0 = s.columns.empty() ? 0 : std::max(0, s.columns[0].width);
        const TRect label(bounds.left, y, bounds.left + w0, bounds.bottom);
        if (part == LVIR_ICON)
            return TRect(label.left, y, label.left, y + s.rowHeight);
        return label; // LVIR_LABEL and LVIR_SELECTBOUNDS
    }
    case LVS_LIST: {
        const int rows = RowsPerColumn(s);
        // Example: 6 rows, index 14, top 1 gives column 2-1 = 1 and row 2.
        const int column = FloorDiv(index, rows) - s.top;
        const int row = index - FloorDiv(index, rows) * rows;
        bounds = TRect::FromSize(column * cell.cx, row * cell.cy, cell.cx, cell.cy);
        break;
    }
    default: {
        const int perRow = CellsPerRow(s);
        bounds = TRect::FromSize(
            index % perRow * cell.cx, index / perRow * cell.cy - s.scrollY, cell.cx, cell.cy);
        break;
    }
    }
    if (s.View() == LVS_ICON) {
        const TRect icon
            = TRect::FromSize(bounds.left + (cell.cx - kIconSize) / 2, bounds.top + 2, kIconSize, kIconSize);
        if (part == LVIR_ICON)
            return icon;
        if (part == LVIR_LABEL)
            return TRect(
                bounds.left + kLabelMargin, icon.bottom + 2, bounds.right - kLabelMargin, bounds.bottom);
        return bounds;
    }
    if (part == LVIR_ICON)
        return TRect(bounds.left, bounds.top, bounds.left, bounds.bottom);
    return bounds;
}

TRect SubItemRect(const ListViewState& s, int index, int column, int part)
{
    // Column 0 means the first column itself. Any other column is indexed directly, so it must be
    // below the column count.
    const TRect row = ItemPartRect(s, index, LVIR_BOUNDS);
    if (column == 0)
        return part == LVIR_LABEL ? ItemPartRect(s, index, LVIR_LABEL) : row;
    const int left = row.left + ColumnLeft(s, column);
    const int w = std::max(0, s.columns[size_t(column)].width);
    if (part == LVIR_ICON)
        return TRect(left, row.top, left, row.bottom);
    return TRect(left, row.top, left + w, row.bottom);
}

LVHITTESTINFO ListViewHitTest(const ListViewState& s, TPoint p, bool subItems)
{
    LVHITTESTINFO info;
    info.pt = p;
    const TRect area = ItemArea(s);
    // A point outside the item area gets only direction flags and no item.
    if (p.y < area.top)
        info.flags |= LVHT_ABOVE;
    else if (p.y >= area.bottom)
        info.flags |= LVHT_BELOW;
    if (p.x < 0)
        info.flags |= LVHT_TOLEFT;
    else if (p.x >= s.client.cx)
        info.flags |= LVHT_TORIGHT;
    if (info.flags)
        return info;
    int index = -1;
    const TSize cell = CellSize(s);
    switch (s.View()) {
    case LVS_REPORT:
        index = s.top + (p.y - area.top) / std::max(1, s.rowHeight);
        break;
    case LVS_LIST:
        // Example: top 1, 100-wide cells, 6 rows, with p at (150, 40) and rowHeight 16 gives
        // (1+1)×6+2 = 14. A point below the last whole row finds nothing.
        index = (s.top + p.x / cell.cx) * RowsPerColumn(s) + p.y / cell.cy;
        if (p.y / cell.cy >= RowsPerColumn(s))
            index = -1;
        break;
    default: {
        const int column = p.x / cell.cx;
        if (column < CellsPerRow(s))
            index = (p.y + s.scrollY) / cell.cy * CellsPerRow(s) + column;
        break;
    }
    }
    if (!s.Valid(index)) {
        info.flags = LVHT_NOWHERE;
        return info;
    }
    const TRect bounds = ItemPartRect(s, index, LVIR_BOUNDS);
    // The bounds test catches a point past the last column of a report row.
    if (!bounds.Contains(p)) {
        info.flags = LVHT_NOWHERE; // beside the columns of a row, or in a cell's margin
        return info;
    }
    info.iItem = index;
    if (ItemPartRect(s, index, LVIR_ICON).Contains(p))
        info.flags = LVHT_ONITEMICON;
    else if (s.Report() && !ItemPartRect(s, index, LVIR_LABEL).Contains(p) && !subItems)
        info.flags = LVHT_ONITEM; // another column of the row
    else
        info.flags = LVHT_ONITEMLABEL;
    // With subItems set, a point in another column reports the label flag and the column number.
    // Example: widths 100 and 80 with x 130 gives column 1.
    if (subItems && s.Report()) {
        const int x = p.x - bounds.left;
        for (int c = 0; c < int(s.columns.size()); ++c)
            if (x >= ColumnLeft(s, c) && x < ColumnLeft(s, c + 1))
                info.iSubItem = c;
    }
    return info;
}

void VisibleItems(const ListViewState& s, int& first, int& last)
{
    const int count = s.Count();
    switch (s.View()) {
    case LVS_REPORT:
        first = std::clamp(s.top, 0, count);
        // last is exclusive and includes one partly visible row; list view adds one partial
        // column, and icon views two partial rows.
        last = std::min(count, first + ItemArea(s).Height() / std::max(1, s.rowHeight) + 1);
        return;
    case LVS_LIST: {
        const int rows = RowsPerColumn(s);
        first = std::clamp(s.top * rows, 0, count);
        last = std::min(count, first + rows * (s.client.cx / CellSize(s).cx + 1));
        return;
    }
    default: {
        const TSize cell = CellSize(s);
        const int perRow = CellsPerRow(s);
        first = std::clamp(s.scrollY / cell.cy * perRow, 0, count);
        last = std::min(count, first + (s.client.cy / cell.cy + 2) * perRow);
        return;
    }
    }
}

} // namespace zp::comctl
