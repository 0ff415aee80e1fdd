/*
 * Computes the geometry of list box rows: page sizes, scroll limits, item rectangles, hit testing
 * and the scroll position that reveals an item. Every function measures from the top item s.top
 * and the client size. There are three layouts: multi-column lists fill columns of RowsPerColumn
 * rows from top to bottom, fixed lists use one itemHeight, and variable owner-drawn lists walk the
 * items' own heights.
 */
#include "platform/comctl/ListBoxState.h"

#include <algorithm>

namespace zp::comctl {

// Floor division counts whole rows only: client height 100 with itemHeight 13 gives 7. The max
// calls guard against a zero height and a client shorter than one row.
int RowsPerColumn(const ListBoxState& s) { return std::max(1, s.client.cy / std::max(1, s.itemHeight)); }

int ColumnWidth(const ListBoxState& s)
{
    // With no column width set, a column defaults to half the client width.
    return s.columnWidth > 0 ? s.columnWidth : std::max(1, s.client.cx / 2);
}

int VisibleColumns(const ListBoxState& s) { return std::max(1, s.client.cx / ColumnWidth(s)); }

int PageItems(const ListBoxState& s)
{
    if (s.MultiColumn())
        return RowsPerColumn(s) * VisibleColumns(s);
    if (!s.Variable())
        return RowsPerColumn(s);
    int n = 0, y = 0;
    for (int i = s.top; i < s.Count(); ++i) {
        y += s.HeightOf(i);
        // A row whose bottom falls below the client is not counted, so only whole rows make up the
        // page.
        if (y > s.client.cy)
            break;
        ++n;
    }
    return std::max(1, n);
}

int MaxTop(const ListBoxState& s)
{
    const int count = s.Count();
    if (count == 0)
        return 0;
    if (s.MultiColumn()) {
        const int rows = RowsPerColumn(s);
        // Example: 25 items in columns of 7 rows give last column 3; with 2 visible columns the
        // top becomes (3-2+1)*7 = 14.
        const int lastColumn = (count - 1) / rows;
        return std::max(0, lastColumn - VisibleColumns(s) + 1) * rows;
    }
    if (!s.Variable())
        return std::max(0, count - RowsPerColumn(s));
    // From the end back while the rows still fit.
    int y = 0, top = count;
    while (top > 0 && y + s.HeightOf(top - 1) <= s.client.cy)
        y += s.HeightOf(--top);
    // If the last row alone is taller than the client, the loop never runs, and the min makes that
    // row the top.
    return std::min(top, count - 1);
}

int SnapTop(const ListBoxState& s, int top)
{
    top = std::clamp(top, 0, MaxTop(s));
    if (s.MultiColumn())
        top -= top % RowsPerColumn(s);
    return top;
}

TRect ItemRect(const ListBoxState& s, int index)
{
    const int width = std::max(s.client.cx, s.horizontalExtent);
    if (s.MultiColumn()) {
        const int rows = RowsPerColumn(s), w = ColumnWidth(s);
        const int rel = index - s.top;
        // Floor division keeps items before the top in the columns to the left.
        const int column = rel >= 0 ? rel / rows : -((-rel + rows - 1) / rows);
        const int row = rel - column * rows;
        return TRect::FromSize(column * w, row * s.itemHeight, w, s.itemHeight);
    }
    int y = 0;
    if (!s.Variable())
        y = (index - s.top) * s.itemHeight;
    else if (index >= s.top)
        for (int i = s.top; i < index; ++i)
            y += s.HeightOf(i);
    else
        for (int i = index; i < s.top; ++i)
            y -= s.HeightOf(i);
    // The row spans the horizontal extent and is shifted left by the sideways scroll position.
    return TRect::FromSize(-s.horizontalPos, y, width, s.HeightOf(index));
}

int ItemFromPoint(const ListBoxState& s, TPoint p, bool& outside)
{
    const int count = s.Count();
    outside = true;
    if (count == 0)
        return -1;
    int index;
    if (s.MultiColumn()) {
        const int rows = RowsPerColumn(s);
        const int column = p.x < 0 ? 0 : p.x / ColumnWidth(s);
        // A point below the rows falls on the last row of its column. The index can pass the end
        // and is clamped below.
        const int row = std::clamp(p.y < 0 ? 0 : p.y / s.itemHeight, 0, rows - 1);
        index = s.top + column * rows + row;
        outside = p.x < 0 || p.y < 0 || p.y >= rows * s.itemHeight || p.x >= s.client.cx;
    } else if (!s.Variable()) {
        // Floor division maps a point above the top row to s.top-1, which is then clamped and
        // reported as outside.
        index = s.top + (p.y >= 0 ? p.y / s.itemHeight : -((-p.y + s.itemHeight - 1) / s.itemHeight));
        outside = p.x < 0 || p.x >= s.client.cx || p.y < 0 || p.y >= s.client.cy;
    } else {
        index = s.top;
        int y = 0;
        if (p.y < 0)
            index = s.top - 1;
        else
            while (index < count - 1 && y + s.HeightOf(index) <= p.y)
                y += s.HeightOf(index++);
        outside = p.x < 0 || p.x >= s.client.cx || p.y < 0 || p.y >= s.client.cy;
    }
    // The nearest real item is still returned, but the point is flagged as outside every item.
    if (index < 0 || index >= count)
        outside = true;
    return std::clamp(index, 0, count - 1);
}

void VisibleRange(const ListBoxState& s, int& first, int& last)
{
    first = std::clamp(s.top, 0, s.Count());
    if (s.MultiColumn()) {
        // One extra column covers a partly visible column on the right.
        last = std::min(s.Count(), s.top + RowsPerColumn(s) * (VisibleColumns(s) + 1));
        return;
    }
    if (!s.Variable()) {
        // The +1 covers a partly visible row at the bottom.
        last = std::min(s.Count(), s.top + s.client.cy / std::max(1, s.itemHeight) + 1);
        return;
    }
    int y = 0;
    last = first;
    while (last < s.Count() && y < s.client.cy)
        y += s.HeightOf(last++);
}

int TopToShow(const ListBoxState& s, int index, bool partial)
{
    if (index < s.top)
        return SnapTop(s, index);
    if (s.MultiColumn()) {
        const int rows = RowsPerColumn(s), columns = VisibleColumns(s);
        if (index < s.top + rows * columns)
            return s.top;
        // Example: index 30, 7 rows and 2 columns give (4-2+1)*7 = 21, so the item's column
        // becomes the last visible one.
        return SnapTop(s, (index / rows - columns + 1) * rows);
    }
    if (!s.Variable()) {
        const int page = RowsPerColumn(s);
        const int limit = partial ? s.top + s.client.cy / std::max(1, s.itemHeight) + 1 : s.top + page;
        return index < limit ? s.top : SnapTop(s, index - page + 1);
    }
    // Rows of their own heights: the lowest top that still shows the item whole, found by
    // walking back from it (the rows of one page, not the rows in between).
    (void)partial;
    int top = index, y = s.HeightOf(index);
    while (top > 0 && y + s.HeightOf(top - 1) <= s.client.cy)
        y += s.HeightOf(--top);
    // The top is kept when the item already shows whole from it.
    return s.top >= top ? s.top : top;
}

} // namespace zp::comctl
