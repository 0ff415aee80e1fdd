#pragma once
// Where everything of a table view lies in the grid's client area, computed once per change from
// the view and the sizes, and read by both painting and hit testing, so they cannot disagree.

#include "platform/base/Geometry.h"
#include "platform/grid/LookAndFeelPainters.h"

#include <vector>

namespace zp {

class TcxGridDBTableView;

// One scroll bar: its parts and the numbers behind the thumb (position 0 .. range - page).
struct TcxScrollBarLayout {
    bool visible = false;
    bool horizontal = false;
    TRect bounds, lineUp, pageUp, thumb, pageDown, lineDown;
    int position = 0, page = 0, range = 0;

    bool Enabled() const { return range > page; }
    int MaxPosition() const { return range > page ? range - page : 0; }
    TRect PartRect(TcxScrollBarPart part) const;
    TcxScrollBarPart PartAt(TPoint p) const;
    // The position that puts the thumb's leading edge at `thumbStart` (pixels along the bar).
    int PositionForThumb(int thumbStart) const;
};

struct TcxGridHit {
    enum Kind { None, Header, HeaderEdge, Cell, Data, ScrollBar, SizeGrip };
    Kind kind = None;
    int column = -1; // Header, HeaderEdge (the column whose right edge it is), Cell
    int row = -1; // Cell
    bool horizontal = false; // ScrollBar
    TcxScrollBarPart part = sbpNone; // ScrollBar
};

struct TcxGridTableLayout {
    static constexpr int kScrollBarSize = 17;
    static constexpr int kEdgeGrip = 3; // pixels either side of a header edge that size the column

    TRect client, header, data, sizeGrip;
    int rowHeight = 18, headerHeight = 20;
    int topRow = 0, rowCount = 0;
    int fullRows = 0; // rows that fit whole
    int shownRows = 0; // rows drawn, the last perhaps cut
    std::vector<int> columnLeft, columnRight; // client x, after the horizontal offset
    TcxScrollBarLayout vscroll, hscroll;

    // The view's top row and horizontal offset must already be clamped (ClampScroll).
    static TcxGridTableLayout Compute(const TcxGridDBTableView& view, const TRect& client, int rowHeight);
    // The largest first row and horizontal offset that still fill the view, for these sizes.
    static void ClampScroll(TcxGridDBTableView& view, const TRect& client, int rowHeight);

    TRect HeaderCellRect(int column) const;
    TRect RowRect(int row) const; // empty when the row is not shown
    TRect CellRect(int row, int column) const;
    TcxGridHit HitTest(TPoint p) const;
};

} // namespace zp
