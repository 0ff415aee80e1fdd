// Painting of a grid: only the cells in view and inside the area to paint, then their lines.
//
// A cell is filled (FixedColor for fixed cells, the highlight for selected ones, else Color),
// its content drawn by DrawCell (OnDrawCell; a string grid's text), fixed cells get a raised
// edge and the focused cell a focus rectangle, all while DefaultDrawing; without it DrawCell
// alone paints. Lines follow each cell: those of fixed cells with goFixedVertLine /
// goFixedHorzLine in the dark colour, the others with goVertLine / goHorzLine in the light one.

#include "platform/stdctrls/Grids.h"

#include "platform/win/DrawControls.h"

#include <algorithm>

namespace zp {

namespace {

constexpr TColor kFixedLineColor = clBlack;
constexpr TColor kLineColor = clSilver;

} // namespace

void TCustomGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state)
{
    if (OnDrawCell)
        OnDrawCell(this, col, row, rect, state);
}

void TCustomGrid::Paint()
{
    TCanvas* canvas = Canvas();
    const TGridLayout l = Layout();
    const TRect client = ClientRect();
    const TRect clip = canvas->ClipRect();
    const TGridRect sel = NormalizedSelection();
    const bool focused = Focused() || (m_editing && m_editor && m_editor->Focused());
    const bool highlightFocused = m_options.Contains(goDrawFocusSelected) || m_options.Contains(goRowSelect);
    auto alive = AliveToken();

    // The visible cells of an axis in order: fixed ones, then first..lastVisible.
    auto cellsOf = [](const TGridAxisLayout& a, auto&& each) {
        for (int i = 0; i < a.fixed && size_t(i) < a.starts.size(); ++i)
            each(i);
        for (int i = a.first; i <= a.lastVisible; ++i)
            each(i);
    };

    cellsOf(l.rows, [&](int row) {
        const int y = l.rows.Start(row), h = l.rows.Length(row);
        if (y >= clip.bottom || y + h + l.rows.lineWidth <= clip.top || !*alive)
            return;
        cellsOf(l.cols, [&](int col) {
            const int x = l.cols.Start(col), w = l.cols.Length(col);
            if (x >= clip.right || x + w + l.cols.lineWidth <= clip.left || !*alive)
                return;
            const TRect cell = TRect::FromSize(x, y, w, h);
            TGridDrawState state;
            const bool fixed = col < m_cols.fixed || row < m_rows.fixed;
            if (fixed)
                state.Include(gdFixed);
            else {
                if (focused && col == m_current.x && row == m_current.y)
                    state.Include(gdFocused);
                if (sel.Contains(col, row))
                    state.Include(gdSelected);
            }
            const bool highlight
                = state.Contains(gdSelected) && (!state.Contains(gdFocused) || highlightFocused);
            canvas->SetFont(*Font());
            if (m_defaultDrawing) {
                canvas->Brush()->SetStyle(bsSolid);
                canvas->Brush()->SetColor(fixed ? m_fixedColor : highlight ? clHighlight : Color());
                if (highlight)
                    canvas->Font()->SetColor(clHighlightText);
                canvas->FillRect(cell);
            }
            DrawCell(col, row, cell, state);
            if (!*alive || !m_defaultDrawing)
                return;
            if (fixed && m_options.Contains(goFixedVertLine) && m_options.Contains(goFixedHorzLine)) {
                TRect edge = cell;
                DrawEdge(canvas->Handle(), edge, BDR_RAISEDINNER, BF_RECT);
            }
            if (state.Contains(gdFocused) && !m_options.Contains(goRowSelect) && !m_editing)
                canvas->DrawFocusRect(cell);
        });
    });
    if (!*alive)
        return;

    // Lines: after each cell in view, along the cells of the other axis in view.
    if (l.cols.lineWidth > 0) {
        cellsOf(l.cols, [&](int col) {
            const int x = l.cols.Start(col) + l.cols.Length(col);
            const TRect fixedPart(x, 0, x + l.cols.lineWidth, l.rows.fixedBoundary);
            const TRect scrolledPart(x, l.rows.fixedBoundary, x + l.cols.lineWidth, l.rows.gridBoundary);
            const bool fixedCol = col < m_cols.fixed;
            canvas->Brush()->SetStyle(bsSolid);
            if (m_options.Contains(goFixedVertLine)) {
                canvas->Brush()->SetColor(kFixedLineColor);
                canvas->FillRect(fixedPart);
            }
            if (m_options.Contains(fixedCol ? goFixedVertLine : goVertLine)) {
                canvas->Brush()->SetColor(fixedCol ? kFixedLineColor : kLineColor);
                canvas->FillRect(scrolledPart);
            }
        });
    }
    if (l.rows.lineWidth > 0) {
        cellsOf(l.rows, [&](int row) {
            const int y = l.rows.Start(row) + l.rows.Length(row);
            const TRect fixedPart(0, y, l.cols.fixedBoundary, y + l.rows.lineWidth);
            const TRect scrolledPart(l.cols.fixedBoundary, y, l.cols.gridBoundary, y + l.rows.lineWidth);
            const bool fixedRow = row < m_rows.fixed;
            canvas->Brush()->SetStyle(bsSolid);
            if (m_options.Contains(goFixedHorzLine)) {
                canvas->Brush()->SetColor(kFixedLineColor);
                canvas->FillRect(fixedPart);
            }
            if (m_options.Contains(fixedRow ? goFixedHorzLine : goHorzLine)) {
                canvas->Brush()->SetColor(fixedRow ? kFixedLineColor : kLineColor);
                canvas->FillRect(scrolledPart);
            }
        });
    }

    // What lies past the last cells shows the grid's colour.
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    if (l.cols.gridBoundary < client.right)
        canvas->FillRect(TRect(l.cols.gridBoundary, 0, client.right, client.bottom));
    if (l.rows.gridBoundary < client.bottom)
        canvas->FillRect(
            TRect(0, l.rows.gridBoundary, std::min(l.cols.gridBoundary, client.right), client.bottom));
}

} // namespace zp
