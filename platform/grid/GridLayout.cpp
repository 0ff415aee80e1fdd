/*
 * Computes where each part of a table view lies, working from the view, the client rectangle and a
 * row height: the header strip, the data area, each column's left and right edge after the
 * horizontal offset, and the scroll bars with their arrows, page areas and thumb. FitBars decides
 * which scroll bars are needed, because each bar takes space that can make the other one
 * necessary. ClampScroll and Compute both call it, so the clamp and the layout agree on how many
 * rows fit and how wide the data is. ClampScroll has to run on the view before Compute. After
 * that, the rectangle queries and HitTest read only the stored fields.
 */
#include "platform/grid/GridLayout.h"

#include "platform/grid/GridTableView.h"

#include <algorithm>

namespace zp {

// Any part that was not laid out, such as the thumb and page-down area of a disabled bar, returns
// an empty rectangle, as does sbpNone.
TRect TcxScrollBarLayout::PartRect(TcxScrollBarPart part) const
{
    switch (part) {
    case sbpLineUp:
        return lineUp;
    case sbpLineDown:
        return lineDown;
    case sbpThumbnail:
        return thumb;
    case sbpPageUp:
        return pageUp;
    case sbpPageDown:
        return pageDown;
    default:
        return {};
    }
}

TcxScrollBarPart TcxScrollBarLayout::PartAt(TPoint p) const
{
    if (!visible)
        return sbpNone;
    // The first part that contains the point wins, and the arrows are tested before the track
    // parts.
    for (TcxScrollBarPart part : {sbpLineUp, sbpLineDown, sbpThumbnail, sbpPageUp, sbpPageDown})
        if (PartRect(part).Contains(p))
            return part;
    return sbpNone;
}

int TcxScrollBarLayout::PositionForThumb(int thumbStart) const
{
    const int trackStart = horizontal ? lineUp.right : lineUp.bottom;
    const int trackEnd = horizontal ? lineDown.left : lineDown.top;
    const int thumbLength = horizontal ? thumb.Width() : thumb.Height();
    // This is the distance the thumb's leading edge can move along the track. If travel is zero,
    // the division below would divide by zero, so that case returns 0 first.
    const int travel = trackEnd - trackStart - thumbLength;
    if (travel <= 0 || MaxPosition() == 0)
        return 0;
    const int64_t offset = std::clamp(thumbStart - trackStart, 0, travel);
    // Maps the offset linearly onto 0..MaxPosition, rounding to the nearest position. For example,
    // with travel 126, MaxPosition 80 and an offset of 63, this gives (5040 + 63) / 126 = 40. The
    // offset is widened to 64 bits so the product cannot overflow.
    return int((offset * MaxPosition() + travel / 2) / travel);
}

namespace {

// Lays out one bar along its length. There is an arrow at each end, square up to half the bar's
// length, and the track between them holds the page-up area, the thumb and the page-down area.
TcxScrollBarLayout LayScrollBar(const TRect& bounds, bool horizontal, int position, int page, int range)
{
    TcxScrollBarLayout s;
    s.visible = true;
    s.horizontal = horizontal;
    s.bounds = bounds;
    s.position = position;
    s.page = page;
    s.range = range;
    const int length = horizontal ? bounds.Width() : bounds.Height();
    const int thickness = horizontal ? bounds.Height() : bounds.Width();
    // For example, a bar 30 px long and 17 px thick gets 15 px arrows, which leaves no track at
    // all.
    const int arrow = std::min(thickness, length / 2);
    auto span = [&](int from, int to) {
        return horizontal ? TRect(bounds.left + from, bounds.top, bounds.left + to, bounds.bottom)
                          : TRect(bounds.left, bounds.top + from, bounds.right, bounds.top + to);
    };
    s.lineUp = span(0, arrow);
    s.lineDown = span(length - arrow, length);
    const int track = length - 2 * arrow;
    // When the bar is disabled or the track is shorter than 8 px, the whole track becomes one
    // page-up area and the thumb stays empty. This also keeps a zero MaxPosition out of the
    // division further down.
    if (!s.Enabled() || track < 8) {
        s.pageUp = span(arrow, length - arrow);
        return s;
    }
    // The thumb length is proportional to page/range, at least 8 px and at most the track. For
    // example, a 166 px track with page 20 and range 100 gives a 33 px thumb.
    const int thumbLength = std::clamp(int(int64_t(track) * page / range), 8, track);
    const int travel = track - thumbLength;
    // For example, with travel 133, position 40 and MaxPosition 80, the thumb starts 66 px past
    // the first arrow.
    const int at = arrow + int(int64_t(travel) * position / s.MaxPosition());
    s.pageUp = span(arrow, at);
    s.thumb = span(at, at + thumbLength);
    s.pageDown = span(at + thumbLength, length - arrow);
    return s;
}

struct Fit {
    bool vbar = false, hbar = false;
    int fullRows = 0, dataWidth = 0;
};

// Repeats the fit three times, because a vertical bar narrows the data area and can make a
// horizontal bar necessary, and a horizontal bar shortens it and can make a vertical bar
// necessary.
Fit FitBars(const TcxGridDBTableView& view, const TRect& client, int rowHeight, int headerHeight)
{
    Fit f;
    for (int pass = 0; pass < 3; ++pass) {
        const int dataHeight
            = client.Height() - headerHeight - (f.hbar ? TcxGridTableLayout::kScrollBarSize : 0);
        // Only whole rows count. When the header alone fills the client, the height goes negative,
        // and the result is clamped to 0 rather than a negative count.
        f.fullRows = std::max(0, dataHeight / rowHeight);
        f.dataWidth = client.Width() - (f.vbar ? TcxGridTableLayout::kScrollBarSize : 0);
        f.vbar = view.RowCount() > f.fullRows;
        f.hbar = view.ContentWidth() > client.Width() - (f.vbar ? TcxGridTableLayout::kScrollBarSize : 0);
    }
    // The width is computed again because the last pass derived it from the previous value of
    // vbar.
    f.dataWidth = client.Width() - (f.vbar ? TcxGridTableLayout::kScrollBarSize : 0);
    return f;
}

} // namespace

void TcxGridTableLayout::ClampScroll(TcxGridDBTableView& view, const TRect& client, int rowHeight)
{
    // Uses the same header height as Compute, so the limits match the layout that gets drawn.
    const Fit f = FitBars(view, client, rowHeight, rowHeight + 2);
    // The top row can go at most far enough that the last rows fill the fitted rows. For example,
    // 50 rows with 10 fitting gives a top row of at most 40. The max(1, ...) keeps the last row
    // reachable when no row fits whole.
    view.m_topRow = std::clamp(view.m_topRow, 0, std::max(0, view.RowCount() - std::max(1, f.fullRows)));
    view.m_leftPos = std::clamp(view.m_leftPos, 0, std::max(0, view.ContentWidth() - f.dataWidth));
}

TcxGridTableLayout TcxGridTableLayout::Compute(
    const TcxGridDBTableView& view, const TRect& client, int rowHeight)
{
    TcxGridTableLayout l;
    l.client = client;
    // At least 1, because several places divide by rowHeight.
    l.rowHeight = std::max(1, rowHeight);
    l.headerHeight = l.rowHeight + 2;
    l.rowCount = view.RowCount();
    l.topRow = view.TopRow();
    const Fit f = FitBars(view, client, l.rowHeight, l.headerHeight);
    const int right = client.left + f.dataWidth;
    const int bottom = client.bottom - (f.hbar ? kScrollBarSize : 0);
    // The header is cut short when the client is shorter than the header plus the horizontal bar.
    l.header = TRect(client.left, client.top, right, std::min(bottom, client.top + l.headerHeight));
    l.data = TRect(client.left, l.header.bottom, right, bottom);
    l.fullRows = f.fullRows;
    // Rounds up so that a partly cut last row is included, but never goes past the rows left below
    // topRow. For example, a 100 px data area with 18 px rows gives 6 rows; with 50 rows and a top
    // row of 48, it gives 2.
    l.shownRows = std::clamp(
        (l.data.Height() + l.rowHeight - 1) / l.rowHeight, 0, std::max(0, l.rowCount - l.topRow));
    // Column edges start left of the client by the horizontal offset, so they can lie outside the
    // data area. Painting skips cells that fall entirely outside it.
    int x = client.left - view.LeftPos();
    for (int c = 0; c < view.ColumnCount(); ++c) {
        l.columnLeft.push_back(x);
        x += view.Columns(c)->Width();
        l.columnRight.push_back(x);
    }
    // The vertical bar's page is the number of whole rows and its range is the row count, so the
    // bar's position is the top row.
    if (f.vbar)
        l.vscroll = LayScrollBar(TRect(right, client.top, client.right, bottom), false, l.topRow,
            std::max(1, f.fullRows), l.rowCount);
    if (f.hbar)
        l.hscroll = LayScrollBar(TRect(client.left, bottom, right, client.bottom), true, view.LeftPos(),
            f.dataWidth, view.ContentWidth());
    // This is the corner square that is left over when both bars are shown.
    if (f.vbar && f.hbar)
        l.sizeGrip = TRect(right, bottom, client.right, client.bottom);
    return l;
}

TRect TcxGridTableLayout::HeaderCellRect(int column) const
{
    // at() throws std::out_of_range for a column index that does not exist.
    return TRect(columnLeft.at(size_t(column)), header.top, columnRight.at(size_t(column)), header.bottom);
}

TRect TcxGridTableLayout::RowRect(int row) const
{
    if (row < topRow || row >= topRow + shownRows)
        return {};
    // Whole, also the last row that the data area cuts: the painter clips it, so that a row looks
    // the same wherever it lies (scrolling moves the pixels of rows drawn higher up).
    const int top = data.top + (row - topRow) * rowHeight;
    return TRect(data.left, top, data.right, top + rowHeight);
}

TRect TcxGridTableLayout::CellRect(int row, int column) const
{
    const TRect r = RowRect(row);
    if (r.IsEmpty())
        return {};
    return TRect(columnLeft.at(size_t(column)), r.top, columnRight.at(size_t(column)), r.bottom);
}

// Tests in a fixed order: scroll bars, then the size grip, then the header, then the data area. A
// header point past the last column keeps the kind None.
TcxGridHit TcxGridTableLayout::HitTest(TPoint p) const
{
    TcxGridHit hit;
    if (vscroll.visible && vscroll.bounds.Contains(p)) {
        hit.kind = TcxGridHit::ScrollBar;
        hit.part = vscroll.PartAt(p);
        return hit;
    }
    if (hscroll.visible && hscroll.bounds.Contains(p)) {
        hit.kind = TcxGridHit::ScrollBar;
        hit.horizontal = true;
        hit.part = hscroll.PartAt(p);
        return hit;
    }
    if (sizeGrip.Contains(p)) {
        hit.kind = TcxGridHit::SizeGrip;
        return hit;
    }
    if (header.Contains(p)) {
        // An edge wins over the cell it borders, the rightmost edge first so that a column sized
        // down to its minimum can still be widened.
        for (int c = int(columnRight.size()) - 1; c >= 0; --c)
            if (std::abs(p.x - columnRight[size_t(c)]) <= kEdgeGrip) {
                hit.kind = TcxGridHit::HeaderEdge;
                hit.column = c;
                return hit;
            }
        for (size_t c = 0; c < columnLeft.size(); ++c)
            if (p.x >= columnLeft[c] && p.x < columnRight[c]) {
                hit.kind = TcxGridHit::Header;
                hit.column = int(c);
                return hit;
            }
        return hit;
    }
    if (data.Contains(p)) {
        hit.kind = TcxGridHit::Data;
        // For example, with the data area at y = 20, 18 px rows and a top row of 5, a point at y =
        // 60 falls on row 7.
        const int row = topRow + (p.y - data.top) / rowHeight;
        // A point below the last record, or right of the last column, stays Data rather than Cell.
        if (row >= rowCount)
            return hit;
        for (size_t c = 0; c < columnLeft.size(); ++c)
            if (p.x >= columnLeft[c] && p.x < columnRight[c]) {
                hit.kind = TcxGridHit::Cell;
                hit.row = row;
                hit.column = int(c);
            }
    }
    return hit;
}

} // namespace zp
