#pragma once
// The geometry of a grid as values: one TGridAxis per direction (how many cells, how many of
// them fixed, their sizes) and, for a scroll position and a client size, the TGridLayout that
// painting, hit testing, scrolling and the keyboard all read, so they cannot disagree.
//
// Along an axis the fixed cells come first and never scroll; then the scrolled cells from the
// first one shown (TopRow / LeftCol). Each cell is followed by a grid line of lineWidth pixels.
// Every figure here is found by walking the cells in view only (from the first shown, or back
// from the last cell), so its cost does not grow with the number of cells.

#include "platform/base/Geometry.h"

#include <vector>

namespace zp {

struct TGridCoord {
    int x = -1; // column
    int y = -1; // row
    bool operator==(const TGridCoord&) const = default;
};

// One direction of a grid: columns or rows.
struct TGridAxis {
    int count = 5;
    int fixed = 1;
    int defaultSize = 24;
    // Sizes that differ from defaultSize; empty while every cell has the default size.
    std::vector<int> sizes;

    int Size(int index) const
    {
        return index >= 0 && size_t(index) < sizes.size() ? sizes[size_t(index)] : defaultSize;
    }
    void SetSize(int index, int size);
    // Keeps the sizes of the cells that remain.
    void SetCount(int value);
};

// One axis laid out in a client length.
struct TGridAxisLayout {
    int lineWidth = 1;
    int extent = 0; // the client length
    int count = 0;
    int fixed = 0;
    int fixedBoundary = 0; // where the fixed cells (with their lines) end
    int first = 0; // the first scrolled cell shown
    int lastVisible = -1; // the last cell in view, partly or fully
    int lastFullVisible = -1; // the last scrolled cell wholly in view (first - 1 when none)
    int gridBoundary = 0; // where the last cell in view ends (with its line), at most extent
    int maxFirst = 0; // the highest first cell that still fills the view to the last cell
    // The cells in view, fixed ones then first..lastVisible: where each starts, how long it is.
    std::vector<int> starts;
    std::vector<int> lengths;

    // Start of cell index, or -1 when it is not in view.
    int Start(int index) const;
    // Length of cell index (its line not included) when it is in view, else 0.
    int Length(int index) const;
    // The cell at a client coordinate (its line included), -1 outside every cell.
    int CellAt(int pos) const;
    // Scrolled cells wholly in view (at least 1 while any scrolled cell exists).
    int FullVisibleCount() const { return lastFullVisible - first + 1; }
};

TGridAxisLayout LayoutGridAxis(const TGridAxis& axis, int lineWidth, int first, int extent);

struct TGridLayout {
    TGridAxisLayout cols;
    TGridAxisLayout rows;

    // The cell's rectangle without its lines; empty when it is not in view.
    TRect CellRect(int col, int row) const;
    TGridCoord CellAt(TPoint p) const;
};

} // namespace zp
