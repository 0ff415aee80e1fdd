// The site's input: mouse, wheel and keys turned into changes of the grid's active view.

#include "platform/grid/Grid.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

#include <algorithm>

namespace zp {

namespace {

// Item ids below kScrollItem are column indices; scroll parts come after it, horizontal ones
// shifted further by kHorizontalItem. RepeatTick undoes this with a subtraction and a modulo, so
// every part value stays below kHorizontalItem.
int ScrollItem(bool horizontal, TcxScrollBarPart part)
{
    return kScrollItem + (horizontal ? kHorizontalItem : 0) + int(part);
}

} // namespace

int TcxGridSite::ItemAt(TPoint p)
{
    // Header cells give their column, scroll-bar parts their scroll item, every other place
    // kNoItem.
    const TcxGridHit hit = m_grid.Layout().HitTest(p);
    if (hit.kind == TcxGridHit::Header)
        return hit.column;
    if (hit.kind == TcxGridHit::ScrollBar && hit.part != sbpNone)
        return ScrollItem(hit.horizontal, hit.part);
    return TPressBehavior::kNoItem;
}

void TcxGridSite::RepaintItem(int item)
{
    if (item == TPressBehavior::kNoItem)
        return;
    const TcxGridTableLayout l = m_grid.Layout();
    TRect r;
    // A column id repaints only its header cell, and only while that column is still in the
    // layout; a scroll id repaints the whole bar.
    if (item < kScrollItem) {
        if (item < int(l.columnLeft.size()))
            r = l.HeaderCellRect(item);
    } else {
        const bool horizontal = item - kScrollItem >= kHorizontalItem;
        r = (horizontal ? l.hscroll : l.vscroll).bounds;
    }
    if (!r.IsEmpty() && HandleAllocated())
        InvalidateRect(Handle(), &r, false);
}

void TcxGridSite::ScrollBy(bool horizontal, TcxScrollBarPart part)
{
    TcxGridDBTableView* view = m_grid.ActiveView();
    if (!view)
        return;
    const TcxGridTableLayout l = m_grid.Layout();
    if (horizontal) {
        // Horizontally a line is 16 pixels and a page the data width; vertically a line is one row
        // and a page the fully visible rows, at least one. Any part other than the three named
        // ones scrolls as page down.
        const int step = part == sbpLineUp ? -16
            : part == sbpLineDown          ? 16
            : part == sbpPageUp            ? -l.data.Width()
                                           : l.data.Width();
        view->SetLeftPos(view->LeftPos() + step);
    } else {
        const int page = std::max(1, l.fullRows);
        const int step = part == sbpLineUp ? -1 : part == sbpLineDown ? 1 : part == sbpPageUp ? -page : page;
        view->SetTopRow(view->TopRow() + step);
    }
}

void TcxGridSite::MouseDownAt(TPoint p)
{
    m_pointer = p;
    TcxGridDBTableView* view = m_grid.ActiveView();
    if (!view)
        return;
    const TcxGridTableLayout l = m_grid.Layout();
    const TcxGridHit hit = l.HitTest(p);
    switch (hit.kind) {
    case TcxGridHit::HeaderEdge:
        m_sizingColumn = hit.column;
        // The offset keeps the grabbed point on the edge: an edge at 200 pressed at 203 gives 3,
        // so moving the pointer to 250 puts the edge at 247.
        m_sizingOffset = p.x - l.columnRight[size_t(hit.column)];
        // Capture keeps the moves coming while the pointer leaves the site.
        SetCapture(Handle());
        return;
    case TcxGridHit::Cell:
        FocusGrid();
        view->SetFocusedColumn(hit.column);
        view->SetFocusedRow(hit.row);
        return;
    case TcxGridHit::Data:
        FocusGrid();
        return;
    case TcxGridHit::ScrollBar: {
        const TcxScrollBarLayout& bar = hit.horizontal ? l.hscroll : l.vscroll;
        if (!bar.Enabled())
            return;
        // A press can release an earlier held item; both the new and the old one are repainted.
        const TPressBehavior::Changes c = m_press.PointerDown(ScrollItem(hit.horizontal, hit.part));
        RepaintItem(c.pressed);
        RepaintItem(c.released);
        if (hit.part == sbpThumbnail) {
            m_thumbHorizontal = hit.horizontal;
            // m_thumbGrab is the pointer's distance into the thumb; any value of 0 or more marks a
            // thumb drag.
            m_thumbGrab = hit.horizontal ? p.x - bar.thumb.left : p.y - bar.thumb.top;
        } else {
            // One step at once, then the first repeat after 500 ms; RepeatTick shortens later
            // ones.
            ScrollBy(hit.horizontal, hit.part);
            m_repeat->SetInterval(500);
            m_repeat->SetEnabled(true);
        }
        return;
    }
    case TcxGridHit::Header: {
        const TPressBehavior::Changes c = m_press.PointerDown(hit.column);
        RepaintItem(c.pressed);
        RepaintItem(c.released);
        return;
    }
    default:
        return;
    }
}

void TcxGridSite::MouseMoveAt(TPoint p)
{
    m_pointer = p;
    TcxGridDBTableView* view = m_grid.ActiveView();
    if (!view)
        return;
    // Sizing wins over everything else, as long as the column still exists.
    if (m_sizingColumn >= 0 && m_sizingColumn < view->ColumnCount()) {
        const TcxGridTableLayout l = m_grid.Layout();
        view->Columns(m_sizingColumn)->SetWidth(p.x - m_sizingOffset - l.columnLeft[size_t(m_sizingColumn)]);
        return;
    }
    if (m_thumbGrab >= 0) {
        const TcxGridTableLayout l = m_grid.Layout();
        const TcxScrollBarLayout& bar = m_thumbHorizontal ? l.hscroll : l.vscroll;
        // The thumb's new start, with the grab distance taken off, is turned into a scroll
        // position by the bar.
        const int start = (m_thumbHorizontal ? p.x : p.y) - m_thumbGrab;
        const int position = bar.PositionForThumb(start);
        if (m_thumbHorizontal)
            view->SetLeftPos(position);
        else
            view->SetTopRow(position);
        return;
    }
    // With no drag running, the pointer only changes which item is hot.
    const TPressBehavior::Changes c = m_press.PointerMove(ItemAt(p));
    RepaintItem(c.left);
    RepaintItem(c.entered);
}

void TcxGridSite::MouseUpAt(TPoint p)
{
    // A sizing drag ends without touching the press state.
    if (m_sizingColumn >= 0) {
        m_sizingColumn = -1;
        if (GetCapture() == Handle())
            ReleaseCapture();
        return;
    }
    m_thumbGrab = -1;
    StopRepeat();
    const TPressBehavior::Changes c = m_press.PointerUp(ItemAt(p));
    RepaintItem(c.released);
    RepaintItem(c.left);
    RepaintItem(c.entered);
    TcxGridDBTableView* view = m_grid.ActiveView();
    // Only a click that ended on a header cell, with its column still in the view, toggles
    // sorting.
    if (c.clicked && view && c.released >= 0 && c.released < view->ColumnCount()) {
        // A table that fails to read is reported; the rows stay as they were.
        try {
            view->ToggleSort(view->Columns(c.released));
        } catch (const EDatabaseError&) {
            // The error goes to the application's handler, with the grid as sender.
            Application->HandleException(&m_grid);
        }
    }
}

void TcxGridSite::EndDrags()
{
    // Also called by the grid's destructor and when capture is lost.
    m_sizingColumn = -1;
    m_thumbGrab = -1;
    StopRepeat();
}

void TcxGridSite::StopRepeat()
{
    if (m_repeat)
        m_repeat->SetEnabled(false);
}

void TcxGridSite::RepeatTick()
{
    // While the pointer is off the held part, ticks do nothing but the timer runs on, so scrolling
    // resumes on return; a held header or no item stops it.
    const int held = m_press.Held();
    // Only while the held part is still under the pointer: a page area ends where the thumb
    // has come to the pointer.
    if (held < kScrollItem || ItemAt(m_pointer) != held) {
        if (held < kScrollItem)
            StopRepeat();
        return;
    }
    // Every tick after the first comes faster.
    m_repeat->SetInterval(50);
    const bool horizontal = held - kScrollItem >= kHorizontalItem;
    ScrollBy(horizontal, TcxScrollBarPart((held - kScrollItem) % kHorizontalItem));
}

void TcxGridSite::Wheel(int delta)
{
    TcxGridDBTableView* view = m_grid.ActiveView();
    if (!view || delta == 0)
        return;
    // Three rows a notch; partial notches of fine wheels add up by their sign at least one row.
    int rows = -delta * 3 / 120;
    if (rows == 0)
        rows = delta > 0 ? -1 : 1;
    view->SetTopRow(view->TopRow() + rows);
}

void TcxGridSite::FocusGrid()
{
    // The grid's WM_SETFOCUS then passes the focus on to the site.
    if (m_grid.CanFocus() && !m_grid.Focused())
        m_grid.SetFocus();
}

// Key events are the grid's: its handlers see the keys first.
void TcxGridSite::KeyUp(WORD& key, TShiftState shift) { m_grid.KeyUp(key, shift); }
void TcxGridSite::KeyPress(uint32_t& key) { m_grid.KeyPress(key); }

void TcxGridSite::KeyDown(WORD& key, TShiftState shift)
{
    // The grid's handlers see the key first and can take it by setting it to 0.
    m_grid.KeyDown(key, shift);
    TcxGridDBTableView* view = m_grid.ActiveView();
    if (key == 0 || !view)
        return;
    const TcxGridTableLayout l = m_grid.Layout();
    // A page is the fully visible rows, at least one.
    const int page = std::max(1, l.fullRows);
    const int row = view->FocusedRow();
    const bool ctrl = shift.Contains(ssCtrl);
    switch (key) {
    case VK_UP:
        view->SetFocusedRow(row - 1);
        break;
    case VK_DOWN:
        view->SetFocusedRow(row + 1);
        break;
    case VK_PRIOR:
        view->SetFocusedRow(row - page);
        break;
    case VK_NEXT:
        view->SetFocusedRow(row + page);
        break;
    case VK_LEFT:
        view->SetFocusedColumn(view->FocusedColumn() - 1);
        break;
    case VK_RIGHT:
        view->SetFocusedColumn(view->FocusedColumn() + 1);
        break;
    case VK_HOME:
        // Ctrl+Home goes to the first row, Home alone to the first column; End works the same way.
        if (ctrl)
            view->SetFocusedRow(0);
        else
            view->SetFocusedColumn(0);
        break;
    case VK_END:
        if (ctrl)
            view->SetFocusedRow(view->RowCount() - 1);
        else
            view->SetFocusedColumn(view->ColumnCount() - 1);
        break;
    default:
        return;
    }
    // A key handled here is used up; others return unchanged.
    key = 0;
}

void TcxGridSite::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        m_press.Attach(Handle(), false);
        MouseDownAt(LParamToPoint(m.LParam));
        break;
    case WM_MOUSEMOVE:
        m_press.Attach(Handle(), false);
        MouseMoveAt(LParamToPoint(m.LParam));
        break;
    case WM_LBUTTONUP:
        MouseUpAt(LParamToPoint(m.LParam));
        break;
    case WM_MOUSELEAVE: {
        const TPressBehavior::Changes c = m_press.PointerLeave();
        RepaintItem(c.left);
        break;
    }
    case WM_CAPTURECHANGED: {
        // Capture taken by another window cancels every drag and releases the pressed part;
        // capture moving to this window changes nothing.
        if (HWND(m.LParam) != Handle()) {
            EndDrags();
            const TPressBehavior::Changes c = m_press.CaptureLost();
            RepaintItem(c.released);
        }
        break;
    }
    case WM_MOUSEWHEEL:
        Wheel(GET_WHEEL_DELTA_WPARAM(m.WParam));
        // The wheel is handled here only and never passed on.
        m.Result = 0;
        return;
    case CM_WANTSPECIALKEY:
        // These keys are claimed so that they reach KeyDown instead of moving focus in the dialog.
        switch (m.WParam) {
        case VK_UP:
        case VK_DOWN:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            m.Result = 1;
            return;
        default:
            break;
        }
        break;
    case WM_SETFOCUS: {
        // The focus is the grid's: the form's active control stays the grid, and the grid enters.
        DefaultHandler(m);
        Invalidate();
        // Setting the form's focused control can run other code; DoEnter runs only if the grid
        // still exists afterwards.
        auto alive = m_grid.AliveToken();
        if (TCustomForm* form = GetParentForm(&m_grid))
            form->SetFocusedControl(&m_grid);
        if (*alive)
            m_grid.DoEnter();
        return;
    }
    case WM_KILLFOCUS:
        DefaultHandler(m);
        Invalidate();
        // The site losing focus is the grid's exit.
        m_grid.DoExit();
        return;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

} // namespace zp
