/*
 * Keeps each axis's cell count, fixed count and sizes, and lays out one axis at a time within an
 * extent. The fixed cells come first, then the scrolled cells from a first index, with lineWidth
 * between cells. Visible cells sit in slots: fixed cells, then first through lastVisible, each
 * slot with a start and a length. TGridLayout pairs a column layout and a row layout to turn cells
 * into rectangles and points into cells.
 */
#include "platform/stdctrls/GridLayout.h"

#include <algorithm>

namespace zp {

void TGridAxis::SetSize(int index, int size)
{
    // An index out of range is ignored, and a negative size becomes 0.
    if (index < 0 || index >= count)
        return;
    size = std::max(0, size);
    // sizes stays empty while every cell has the default size; the first different size fills it:
    // with count 5 and default 24, SetSize(2, 24) stores nothing.
    if (sizes.empty()) {
        if (size == defaultSize)
            return;
        sizes.assign(size_t(count), defaultSize);
    }
    sizes[size_t(index)] = size;
}

void TGridAxis::SetCount(int value)
{
    count = std::max(0, value);
    // New cells take defaultSize.
    if (!sizes.empty())
        sizes.resize(size_t(count), defaultSize);
    // The fixed count stays at most count - 1, leaving one scrollable cell; a count of 0 gives 0.
    fixed = std::min(fixed, std::max(0, count - 1));
}

namespace {

// The place of a cell in starts / lengths, or -1 when it is not in view.
int SlotOf(const TGridAxisLayout& l, int index)
{
    int slot = -1;
    // With fixed 1 and first 5, index 7 falls in slot 1 + 2 = 3.
    if (index >= 0 && index < l.fixed)
        slot = index;
    else if (index >= l.first && index <= l.lastVisible)
        slot = l.fixed + (index - l.first);
    return slot >= 0 && size_t(slot) < l.starts.size() ? slot : -1;
}

} // namespace

int TGridAxisLayout::Start(int index) const
{
    const int slot = SlotOf(*this, index);
    return slot < 0 ? -1 : starts[size_t(slot)];
}

int TGridAxisLayout::Length(int index) const
{
    const int slot = SlotOf(*this, index);
    return slot < 0 ? 0 : lengths[size_t(slot)];
}

int TGridAxisLayout::CellAt(int pos) const
{
    // A position outside [0, gridBoundary) is in no cell.
    if (pos < 0 || pos >= gridBoundary)
        return -1;
    // starts is ascending; the cell is the last one starting at or before pos.
    auto it = std::upper_bound(starts.begin(), starts.end(), pos);
    if (it == starts.begin())
        return -1;
    const int slot = int(it - starts.begin()) - 1;
    // The slot maps back to an index the way SlotOf maps an index to a slot.
    return slot < fixed ? slot : first + (slot - fixed);
}

TGridAxisLayout LayoutGridAxis(const TGridAxis& axis, int lineWidth, int first, int extent)
{
    TGridAxisLayout l;
    l.lineWidth = std::max(0, lineWidth);
    l.extent = std::max(0, extent);
    l.count = axis.count;
    l.fixed = std::clamp(axis.fixed, 0, axis.count);
    int pos = 0;
    for (int i = 0; i < l.fixed; ++i) {
        l.starts.push_back(pos);
        l.lengths.push_back(axis.Size(i));
        pos += axis.Size(i) + l.lineWidth;
    }
    l.fixedBoundary = pos;
    l.lastVisible = l.fixed - 1;
    l.lastFullVisible = l.fixed - 1;

    // The highest first cell: walk back from the last cell while the cells still fit.
    const int room = l.extent - l.fixedBoundary;
    // With room 80, cells of 30 and lines of 1, walking back uses 31, then 62, then 93, which is
    // over room, so maxFirst is count - 2. The last cell alone always counts, even when it is
    // wider than room.
    l.maxFirst = std::max(l.fixed, axis.count - 1);
    for (int i = axis.count - 1, used = 0; i >= l.fixed; --i) {
        used += axis.Size(i) + l.lineWidth;
        if (used > room && i < axis.count - 1)
            break;
        l.maxFirst = i;
    }
    // first is clamped to [fixed, maxFirst].
    l.first = std::clamp(first, l.fixed, std::max(l.fixed, l.maxFirst));
    l.lastFullVisible = l.first - 1;
    // A cell that starts inside the extent is laid out even when it runs past it. It then counts
    // in lastVisible but not in lastFullVisible.
    for (int i = l.first; i < axis.count && pos < l.extent; ++i) {
        l.starts.push_back(pos);
        l.lengths.push_back(axis.Size(i));
        pos += axis.Size(i) + l.lineWidth;
        l.lastVisible = i;
        if (pos <= l.extent)
            l.lastFullVisible = i;
    }
    l.gridBoundary = std::min(pos, l.extent);
    return l;
}

TRect TGridLayout::CellRect(int col, int row) const
{
    const int x = cols.Start(col), y = rows.Start(row);
    // A cell out of view on either axis gives an empty rectangle.
    if (x < 0 || y < 0)
        return {};
    return TRect::FromSize(x, y, cols.Length(col), rows.Length(row));
}

TGridCoord TGridLayout::CellAt(TPoint p) const
{
    const int c = cols.CellAt(p.x), r = rows.CellAt(p.y);
    // A point outside the cells on either axis gives a default coordinate.
    if (c < 0 || r < 0)
        return {};
    return {c, r};
}

} // namespace zp
