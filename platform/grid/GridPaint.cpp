// The site's painting of the grid's view: every element through the grid's look-and-feel painter,
// cells read from the data set only for the rows shown.

#include "platform/grid/Grid.h"

#include <algorithm>

namespace zp {

namespace {

// Disabled takes priority over everything. Hot applies only while nothing is held, so hovering
// over another item during a press does not light it up.
TcxButtonState ItemState(const TPressBehavior& press, int item, bool enabled)
{
    if (!enabled)
        return cxbsDisabled;
    if (press.ShowsPressed(item))
        return cxbsPressed;
    if (press.Hovered() == item && press.Held() == TPressBehavior::kNoItem)
        return cxbsHot;
    return cxbsNormal;
}

void PaintScrollBar(TCanvas& canvas, const TcxCustomLookAndFeelPainter& painter,
    const TcxScrollBarLayout& bar, const TPressBehavior& press)
{
    if (!bar.visible)
        return;
    // The item ids follow the scheme that the press behaviour tracks: kScrollItem plus the part,
    // plus kHorizontalItem for the horizontal bar.
    const int base = kScrollItem + (bar.horizontal ? kHorizontalItem : 0);
    for (TcxScrollBarPart part : {sbpLineUp, sbpPageUp, sbpThumbnail, sbpPageDown, sbpLineDown}) {
        const TRect r = bar.PartRect(part);
        // Empty parts, such as the thumb of a disabled bar, are not drawn.
        if (r.IsEmpty())
            continue;
        painter.DrawScrollBarPart(
            canvas, bar.horizontal, r, part, ItemState(press, base + int(part), bar.Enabled()));
    }
}

} // namespace

void TcxGridSite::Paint()
{
    TCanvas& canvas = *Canvas();
    const TcxCustomLookAndFeelPainter& painter = m_grid.LookAndFeel()->Painter();
    const TFont& font = *m_grid.Font();
    TcxGridDBTableView* view = m_grid.ActiveView();
    const TcxGridTableLayout l = m_grid.Layout();
    DC& dc = *canvas.Handle();
    // What is to be painted, exactly: after a scroll it is a strip of rows and the scroll bar,
    // whose bounding box alone would take in every row.
    const Region visible = dc.EffectiveClip();
    auto shows = [&](const TRect& r) {
        const TPoint o = dc.LogicalToDevice(r.TopLeft());
        return visible.Intersects(TRect::FromSize(o.x, o.y, r.Width(), r.Height()));
    };

    // The whole client is filled first, so the area below the last row and right of the last
    // column shows the content colour.
    dc.FillRect(l.client, painter.DefaultContentColor());
    // Records which top row these pixels will show. ScrollRowPixels starts its move from this
    // value, and -1 makes it repaint everything.
    m_shownTopRow = view ? l.topRow : -1;
    if (!view)
        return;

    // Header row: one cell per column, then the empty rest of the row as a header without text.
    if (shows(l.header)) {
        const TColor headerText = painter.DefaultHeaderTextColor();
        for (int c = 0; c < view->ColumnCount(); ++c) {
            const TRect cell = l.HeaderCellRect(c);
            // Skips columns that are scrolled entirely out of the header.
            if (cell.right <= l.header.left || cell.left >= l.header.right)
                continue;
            TcxGridDBColumn* column = view->Columns(c);
            const bool sorted = column->SortOrder() != soNone;
            const TSize mark = painter.SortingMarkSize();
            // The text is inset 3 px on each side. When the column is sorted, the text also leaves
            // room for the sorting mark plus a 4 px gap.
            TRect text(
                cell.left + 3, cell.top + 1, cell.right - 3 - (sorted ? mark.cx + 4 : 0), cell.bottom - 1);
            // Flags only the sides that border another column.
            const TcxBorders neighbors = (c > 0 ? cxbLeft : 0) | (c + 1 < view->ColumnCount() ? cxbRight : 0);
            painter.DrawHeader(canvas, cell, text, neighbors, painter.HeaderBorders(neighbors),
                ItemState(m_press, c, m_grid.IsEnabledInTree()), taLeftJustify, vaCenter, false, true,
                column->HeaderCaption(), font, headerText, painter.DefaultHeaderColor());
            if (sorted)
                painter.DrawSortingMark(canvas,
                    TRect(cell.right - 4 - mark.cx, cell.top, cell.right - 4, cell.bottom),
                    column->SortOrder() == soAscending);
        }
        // When there are no columns, the empty filler header covers the whole header row.
        const int end = l.columnRight.empty() ? l.header.left : l.columnRight.back();
        if (end < l.header.right)
            painter.DrawHeader(canvas, TRect(end, l.header.top, l.header.right, l.header.bottom), {}, cxbLeft,
                painter.HeaderBorders(cxbLeft), cxbsNormal, taLeftJustify, vaCenter, false, false, {}, font,
                headerText, painter.DefaultHeaderColor());
    }

    // Rows: each record is read when its row is drawn; the last one is cut at the data area.
    dc.SaveDC();
    // Clips to the data area so that the cut last row, and any columns that stick out, stop at its
    // edges. RestoreDC removes this clip before the scroll bars are drawn.
    dc.IntersectClipRect(l.data);
    TDataSet* ds = view->DataSet();
    const bool focused = Focused();
    const TColor gridLine = painter.DefaultGridLineColor();
    bool unreadable = false;
    for (int row = l.topRow; row < l.topRow + l.shownRows; ++row) {
        // Rows outside the region being painted are skipped. After a pixel scroll, this means only
        // the rows that came into view read their records.
        if (!shows(l.RowRect(row)))
            continue;
        const bool focusedRow = row == view->FocusedRow();
        const TColor back = focusedRow ? painter.DefaultSelectionColor() : painter.DefaultContentColor();
        const TColor fore
            = focusedRow ? painter.DefaultSelectionTextColor() : painter.DefaultContentTextColor();
        TRecordPeek peek(*ds, view->RecordOfRow(row));
        for (int c = 0; c < view->ColumnCount(); ++c) {
            const TRect cell = l.CellRect(row, c);
            if (cell.right <= l.data.left || cell.left >= l.data.right)
                continue;
            // The inside of the cell leaves out the 1 px grid lines on its right and bottom edges.
            const TRect inside(cell.left, cell.top, cell.right - 1, cell.bottom - 1);
            dc.FillRect(inside, back);
            dc.FillRect(TRect(cell.right - 1, cell.top, cell.right, cell.bottom), gridLine);
            dc.FillRect(TRect(cell.left, cell.bottom - 1, cell.right, cell.bottom), gridLine);
            const TField* field = view->Columns(c)->Field();
            // After the first database error, no more values are read during this paint. The
            // remaining cells still get their background, grid lines and focus rectangle.
            if (field && !unreadable) {
                try {
                    PaintValue(canvas, painter, *field, inside, fore);
                } catch (const EDatabaseError&) {
                    // A file cut short while open: the rows it no longer holds show empty cells.
                    unreadable = true;
                }
            }
            // The focus rectangle is drawn only while the site itself has the keyboard focus.
            if (focusedRow && focused && c == view->FocusedColumn())
                canvas.DrawFocusRect(inside);
        }
    }
    dc.RestoreDC(-1);

    // A scroll bar that lies outside the region being painted is not drawn.
    if (shows(l.vscroll.bounds))
        PaintScrollBar(canvas, painter, l.vscroll, m_press);
    if (shows(l.hscroll.bounds))
        PaintScrollBar(canvas, painter, l.hscroll, m_press);
    if (!l.sizeGrip.IsEmpty())
        dc.FillRect(l.sizeGrip, painter.DefaultSizeGripAreaColor());
}

void TcxGridSite::PaintValue(TCanvas& canvas, const TcxCustomLookAndFeelPainter& painter, const TField& field,
    const TRect& inside, TColor textColor)
{
    if (field.DataType() == ftBoolean) {
        // Logicals show as check marks, centred.
        const TSize check = painter.CheckButtonSize();
        // Centres the check box in the cell. For example, with an inside width of 60 and a 13 px
        // check box, the box starts 23 px in from the left.
        const TRect box = TRect::FromSize(inside.left + (inside.Width() - check.cx) / 2,
            inside.top + (inside.Height() - check.cy) / 2, check.cx, check.cy);
        painter.DrawCheckButton(canvas, box, cxbsNormal, field.AsBoolean() ? cbsChecked : cbsUnchecked);
        return;
    }
    const TRect text(inside.left + 2, inside.top, inside.right - 2, inside.bottom);
    // Float fields are right-aligned. Every other type is left-aligned inside a 2 px padding.
    painter.DrawContentText(canvas, text, field.DataType() == ftFloat ? taRightJustify : taLeftJustify,
        vaCenter, false, true, field.DisplayText(), *m_grid.Font(), textColor);
}

} // namespace zp
