// A grid's keyboard and mouse.
//
//   keys   arrows move the current cell (with Shift and goRangeSelect the selection grows from
//          its anchor); Page Up / Down move it and the view by a page of rows; Home / End go to
//          the first / last column (row with goRowSelect), with Ctrl to the first / last cell;
//          Tab / Shift+Tab go to the next / previous cell with goTabs; F2, Enter or a typed
//          character start the editor with goEditing.
//   mouse  a press on a cell makes it current (with Shift it extends the selection); a drag
//          with goRangeSelect extends it; a press on the current cell with goEditing edits it;
//          a press on a line between fixed cells sizes that column (goColSizing) or row
//          (goRowSizing) until release.

#include "platform/stdctrls/Grids.h"

#include <algorithm>
#include <cstdlib>

namespace zp {

namespace {

// How close to a line the mouse must be to take it for sizing.
constexpr int kSizingSlack = 2;

} // namespace

void TCustomGrid::KeyDown(WORD& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    if (key == 0)
        return;
    const TGridLayout l = Layout();
    const bool ctrl = shift.Contains(ssCtrl);
    const bool extend = shift.Contains(ssShift);
    const bool rowSelect = m_options.Contains(goRowSelect);
    const int page = std::max(1, l.rows.FullVisibleCount());
    TGridCoord target = m_current;
    int top = m_topLeft.y;
    switch (key) {
    case VK_UP:
        --target.y;
        break;
    case VK_DOWN:
        ++target.y;
        break;
    case VK_LEFT:
        if (rowSelect) {
            SetLeftCol(m_topLeft.x - 1);
            key = 0;
            return;
        }
        --target.x;
        break;
    case VK_RIGHT:
        if (rowSelect) {
            SetLeftCol(m_topLeft.x + 1);
            key = 0;
            return;
        }
        ++target.x;
        break;
    case VK_PRIOR:
        target.y -= page;
        top -= page;
        break;
    case VK_NEXT:
        target.y += page;
        top += page;
        break;
    case VK_HOME:
        if (ctrl || rowSelect)
            target.y = m_rows.fixed;
        if (ctrl || !rowSelect)
            target.x = m_cols.fixed;
        break;
    case VK_END:
        if (ctrl || rowSelect)
            target.y = m_rows.count - 1;
        if (ctrl || !rowSelect)
            target.x = m_cols.count - 1;
        break;
    case VK_TAB:
        if (!m_options.Contains(goTabs) || ctrl)
            return;
        if (!extend) {
            if (++target.x >= m_cols.count) {
                target.x = m_cols.fixed;
                target.y = std::min(target.y + 1, m_rows.count - 1);
            }
        } else if (--target.x < m_cols.fixed) {
            target.x = m_cols.count - 1;
            target.y = std::max(target.y - 1, m_rows.fixed);
        }
        key = 0;
        MoveCurrent(target.x, target.y, false, true);
        return;
    case VK_F2:
    case VK_RETURN:
        if (!m_options.Contains(goEditing))
            return;
        key = 0;
        ShowEditor();
        return;
    default:
        return;
    }
    key = 0;
    auto alive = AliveToken();
    if (top != m_topLeft.y)
        SetTopRow(top);
    if (*alive)
        MoveCurrent(target.x, target.y, extend, true);
}

void TCustomGrid::KeyPress(uint32_t& key)
{
    TCustomControl::KeyPress(key);
    if (key < 32 || key == 127 || !m_options.Contains(goEditing) || m_editing)
        return;
    // A typed character starts the editor and replaces the cell's text.
    ShowEditor();
    if (!m_editing || !m_editor)
        return;
    // The editor holds the text selected: the character replaces it as typing would.
    SendMessage(m_editor->Handle(), WM_CHAR, WPARAM(key), 0);
    key = 0;
}

int TCustomGrid::SizingLineAt(const TGridLayout& l, bool columns, TPoint p) const
{
    const TGridAxisLayout& a = columns ? l.cols : l.rows;
    const int pos = columns ? p.x : p.y;
    auto near = [&](int index) {
        const int line = a.Start(index) + a.Length(index);
        return pos >= line - kSizingSlack && pos < line + a.lineWidth + kSizingSlack;
    };
    for (int i = a.lastVisible; i >= a.first; --i)
        if (near(i))
            return i;
    for (int i = std::min(a.fixed, int(a.starts.size())) - 1; i >= 0; --i)
        if (near(i))
            return i;
    return -1;
}

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    auto alive = AliveToken();
    if (!Focused() && CanFocus() && !(m_editing && m_editor && m_editor->Focused())) {
        SetFocus();
        if (!*alive)
            return;
    }
    TCustomControl::MouseDown(button, shift, x, y);
    if (!*alive || button != mbLeft)
        return;
    const TGridLayout l = Layout();
    const TPoint p {x, y};
    // Lines between cells of the fixed heading size what they follow.
    if (m_options.Contains(goColSizing) && y < l.rows.fixedBoundary) {
        const int col = SizingLineAt(l, true, p);
        if (col >= 0) {
            m_drag = Drag::SizeCol;
            m_sizingIndex = col;
            m_sizingOrigin = x;
            m_sizingStart = m_cols.Size(col);
            return;
        }
    }
    if (m_options.Contains(goRowSizing) && x < l.cols.fixedBoundary) {
        const int row = SizingLineAt(l, false, p);
        if (row >= 0) {
            m_drag = Drag::SizeRow;
            m_sizingIndex = row;
            m_sizingOrigin = y;
            m_sizingStart = m_rows.Size(row);
            return;
        }
    }
    const TGridCoord cell = l.CellAt(p);
    if (cell.x < m_cols.fixed || cell.y < m_rows.fixed)
        return;
    const bool extend = shift.Contains(ssShift);
    if (!extend && cell == m_current && m_anchor == m_current && m_options.Contains(goEditing)) {
        ShowEditor();
        return;
    }
    if (MoveCurrent(cell.x, cell.y, extend, true) && *alive && m_options.Contains(goRangeSelect))
        m_drag = Drag::Select;
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y)
{
    TCustomControl::MouseMove(shift, x, y);
    switch (m_drag) {
    case Drag::SizeCol:
        SetColWidths(m_sizingIndex, std::max(1, m_sizingStart + x - m_sizingOrigin));
        return;
    case Drag::SizeRow:
        SetRowHeights(m_sizingIndex, std::max(1, m_sizingStart + y - m_sizingOrigin));
        return;
    case Drag::Select: {
        // Outside the cells the nearest cell in view counts, so a drag past the edge scrolls.
        const TGridLayout l = Layout();
        auto clampAxis = [](const TGridAxisLayout& a, int pos, int current) {
            if (pos < a.fixedBoundary)
                return a.first > a.fixed ? a.first - 1 : a.first;
            const int c = a.CellAt(pos);
            if (c >= 0)
                return c;
            return pos >= a.gridBoundary ? std::min(a.lastVisible + 1, a.count - 1) : current;
        };
        const int col = clampAxis(l.cols, x, m_current.x);
        const int row = clampAxis(l.rows, y, m_current.y);
        MoveCurrent(col, row, true, true);
        return;
    }
    case Drag::None:
        return;
    }
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    m_drag = Drag::None;
    TCustomControl::MouseUp(button, shift, x, y);
}

} // namespace zp
