// TCustomGrid: properties, the current cell and the selection, scrolling and the window's
// standard scroll bars, the in-place editor. Painting is in GridPaint.cpp, input in
// GridInput.cpp, the string grid in StringGrid.cpp.

#include "platform/stdctrls/Grids.h"

#include "platform/stdctrls/ScrollRequest.h"

#include <algorithm>

namespace zp {

namespace {

// The names under which the Options property is stored, one per option, handed to p.Set together
// with kDefaultOptions as the property's default.
const std::vector<std::string> kOptionNames {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine",
    "goRangeSelect", "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
    "goEditing", "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"};

// Lines of all four kinds plus range selection, given to p.Set below as the default value of
// Options.
const TGridOptions kDefaultOptions {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};

} // namespace

// Registers each published property with its getter, its setter, its default and, for integers, a
// lowest and highest value. The counts must come first because the fixed-count setters clamp
// against them.
void TCustomGrid::DefineClassProperties(TPropertyTable<TCustomGrid>& p)
{
    p.Enumeration("BorderStyle", {"bsNone", "bsSingle"}, &TCustomGrid::BorderStyle,
        &TCustomGrid::SetBorderStyle, bsSingle);
    p.Color("Color", &TControl::Color, &TControl::SetColor, clWindow);
    // The counts come before the fixed counts, which they bound.
    p.Integer("ColCount", &TCustomGrid::ColCount, &TCustomGrid::SetColCount, 5, 1, 1 << 24);
    p.Integer("RowCount", &TCustomGrid::RowCount, &TCustomGrid::SetRowCount, 5, 1, 1 << 28);
    p.Integer(
        "DefaultColWidth", &TCustomGrid::DefaultColWidth, &TCustomGrid::SetDefaultColWidth, 64, 0, 1 << 16);
    p.Integer("DefaultRowHeight", &TCustomGrid::DefaultRowHeight, &TCustomGrid::SetDefaultRowHeight, 24, 0,
        1 << 16);
    p.Boolean("DefaultDrawing", &TCustomGrid::DefaultDrawing, &TCustomGrid::SetDefaultDrawing, true);
    p.Color("FixedColor", &TCustomGrid::FixedColor, &TCustomGrid::SetFixedColor, clBtnFace);
    // The bound here is loose. Once loading is over, SetFixedCols narrows it to ColCount - 1.
    p.Integer("FixedCols", &TCustomGrid::FixedCols, &TCustomGrid::SetFixedCols, 1, 0, 1 << 24);
    p.Integer("FixedRows", &TCustomGrid::FixedRows, &TCustomGrid::SetFixedRows, 1, 0, 1 << 28);
    p.Integer("GridLineWidth", &TCustomGrid::GridLineWidth, &TCustomGrid::SetGridLineWidth, 1, 0, 100);
    p.Set("Options", kOptionNames, &TCustomGrid::Options, &TCustomGrid::SetOptions, kDefaultOptions);
    p.Enumeration("ScrollBars", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}, &TCustomGrid::ScrollBars,
        &TCustomGrid::SetScrollBars, ssBoth);
    // Each event named here is bound by name in Loaded, after the resource has been read.
    ZP_EVENT_PROPERTY(p, TCustomGrid, "OnDrawCell");
    ZP_EVENT_PROPERTY(p, TCustomGrid, "OnGetEditText");
    ZP_EVENT_PROPERTY(p, TCustomGrid, "OnSelectCell");
    ZP_EVENT_PROPERTY(p, TCustomGrid, "OnSetEditText");
    ZP_EVENT_PROPERTY(p, TCustomGrid, "OnTopLeftChanged");
}

// TGridAxis already starts at count 5 and fixed 1, matching the ColCount, RowCount, FixedCols and
// FixedRows defaults. Its defaultSize of 24 fits rows only, so columns are set to 64 to match
// DefaultColWidth.
TCustomGrid::TCustomGrid(TComponent* owner)
    : TCustomControl(owner)
{
    m_cols.defaultSize = 64;
    m_rows.defaultSize = 24;
    StoreBounds(0, 0, 320, 120);
    SetColor(clWindow);
    SetTabStop(true);
    // csOpaque goes with WM_ERASEBKGND returning 1 in WndProc: Paint covers the whole client area
    // itself.
    m_controlStyle = TControlStyle {csCaptureMouse, csOpaque, csDoubleClicks, csClickEvents};
}

TCustomGrid::~TCustomGrid()
{
    // The editor outlives this part of the grid (children go last): it must not call back.
    m_editing = false;
    // TInplaceEdit's KeyDown, WndProc and Change all return early once m_grid is null.
    if (m_editor)
        m_editor->m_grid = nullptr;
}

void TCustomGrid::Loaded()
{
    TCustomControl::Loaded();
    EventNames().Bind(this, "OnDrawCell", OnDrawCell);
    EventNames().Bind(this, "OnGetEditText", OnGetEditText);
    EventNames().Bind(this, "OnSelectCell", OnSelectCell);
    EventNames().Bind(this, "OnSetEditText", OnSetEditText);
    EventNames().Bind(this, "OnTopLeftChanged", OnTopLeftChanged);
    // Fixed counts read before the counts that bound them are settled now.
    SizeChanged(m_cols.count, m_rows.count);
}

// --- sizes -----------------------------------------------------------------------------------------

void TCustomGrid::SetColCount(int value)
{
    // A count of at least 1 keeps count - 1 a valid upper bound for the std::clamp calls in
    // SizeChanged, MoveCurrent and SetSelection, whose lower bound is 0 or fixed.
    value = std::max(1, value);
    if (value == m_cols.count)
        return;
    const int old = m_cols.count;
    // SizeChanged then pulls the fixed count, the current cell, the anchor and TopLeft back inside
    // the new count. For example, ColCount 10 to 3 with the current column at 8 leaves it at 2.
    m_cols.SetCount(value);
    SizeChanged(old, m_rows.count);
}

void TCustomGrid::SetRowCount(int value)
{
    value = std::max(1, value);
    if (value == m_rows.count)
        return;
    const int old = m_rows.count;
    m_rows.SetCount(value);
    SizeChanged(m_cols.count, old);
}

void TCustomGrid::SetFixedCols(int value)
{
    // While a resource is read the count may still follow: Loaded settles it.
    const bool loading = ComponentState().Contains(csLoading);
    // While loading, the upper bound is the value itself, so only negatives are cut. For example,
    // FixedCols 7 read while ColCount is still the default 5 stays 7 instead of becoming 4.
    // Otherwise at least one scrolled column remains: with 5 columns, at most 4 are fixed.
    value = std::clamp(value, 0, loading ? value : m_cols.count - 1);
    if (value == m_cols.fixed)
        return;
    m_cols.fixed = value;
    if (!loading)
        SizeChanged(m_cols.count, m_rows.count);
}

void TCustomGrid::SetFixedRows(int value)
{
    const bool loading = ComponentState().Contains(csLoading);
    // The same loading rule as SetFixedCols, applied to rows.
    value = std::clamp(value, 0, loading ? value : m_rows.count - 1);
    if (value == m_rows.fixed)
        return;
    m_rows.fixed = value;
    if (!loading)
        SizeChanged(m_cols.count, m_rows.count);
}

void TCustomGrid::SetDefaultColWidth(int value)
{
    // Negative widths become 0. A width of 0 is allowed and is within the property's range.
    value = std::max(0, value);
    if (value == m_cols.defaultSize)
        return;
    // Like the system's grid, a new default applies to every column.
    m_cols.defaultSize = value;
    m_cols.sizes.clear();
    SizeChanged(m_cols.count, m_rows.count);
}

void TCustomGrid::SetDefaultRowHeight(int value)
{
    value = std::max(0, value);
    if (value == m_rows.defaultSize)
        return;
    m_rows.defaultSize = value;
    m_rows.sizes.clear();
    SizeChanged(m_cols.count, m_rows.count);
}

void TCustomGrid::SetColWidths(int col, int value)
{
    // Indexes outside the grid are ignored. The comparison treats a negative value as 0, so
    // setting an equal width does not lay the grid out again.
    if (col < 0 || col >= m_cols.count || m_cols.Size(col) == std::max(0, value))
        return;
    m_cols.SetSize(col, value);
    SizeChanged(m_cols.count, m_rows.count);
}

void TCustomGrid::SetRowHeights(int row, int value)
{
    if (row < 0 || row >= m_rows.count || m_rows.Size(row) == std::max(0, value))
        return;
    m_rows.SetSize(row, value);
    SizeChanged(m_cols.count, m_rows.count);
}

void TCustomGrid::SetGridLineWidth(int value)
{
    value = std::max(0, value);
    if (value == m_lineWidth)
        return;
    m_lineWidth = value;
    SizeChanged(m_cols.count, m_rows.count);
}

void TCustomGrid::SetOptions(TGridOptions value)
{
    if (value == m_options)
        return;
    // Row selection and the always-shown editor exclude each other, as editing a row cannot be.
    if (value.Contains(goRowSelect))
        value.Exclude(goAlwaysShowEditor);
    m_options = value;
    // Turning editing off ends an open edit and keeps what was typed (commit is true).
    if (!m_options.Contains(goEditing) && m_editing)
        HideEditor(true);
    // Turning on the always-shown editor while the grid has focus opens it at once. ShowEditor
    // still refuses when goRowSelect is set.
    if (m_options.Contains(goAlwaysShowEditor) && m_options.Contains(goEditing) && Focused())
        ShowEditor();
    Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle value)
{
    if (value == m_scrollBars)
        return;
    m_scrollBars = value;
    UpdateScrollBars();
}

void TCustomGrid::SetBorderStyle(TBorderStyle value)
{
    // Any value other than bsNone is folded to bsSingle.
    value = value == bsNone ? bsNone : bsSingle;
    if (value == m_borderStyle)
        return;
    m_borderStyle = value;
    // The border is the WS_EX_CLIENTEDGE style chosen in CreateParams, so an existing window must
    // be recreated. Without a handle, the next CreateParams picks it up.
    if (HandleAllocated())
        RecreateWnd();
}

void TCustomGrid::SetFixedColor(TColor value)
{
    if (value == m_fixedColor)
        return;
    m_fixedColor = value;
    Invalidate();
}

// Runs after every change to counts, sizes or line width. The old counts passed in are not read.
void TCustomGrid::SizeChanged(int, int)
{
    if (ComponentState().Contains(csLoading))
        return;
    // The fixed counts are clamped first because the cell clamps below use them as lower bounds.
    // Capping them at count - 1 keeps the range [fixed, count - 1] non-empty.
    m_cols.fixed = std::clamp(m_cols.fixed, 0, m_cols.count - 1);
    m_rows.fixed = std::clamp(m_rows.fixed, 0, m_rows.count - 1);
    // The current cell, the anchor and TopLeft never lie on fixed cells.
    auto clampCell = [&](TGridCoord& c) {
        c.x = std::clamp(c.x, m_cols.fixed, m_cols.count - 1);
        c.y = std::clamp(c.y, m_rows.fixed, m_rows.count - 1);
    };
    clampCell(m_current);
    clampCell(m_anchor);
    clampCell(m_topLeft);
    // Layout treats m_topLeft as the first cell wanted and returns the first it can actually show.
    // Storing that result back keeps TopLeft no higher than maxFirst after a change.
    const TGridLayout l = Layout();
    m_topLeft = {l.cols.first, l.rows.first};
    UpdateScrollBars();
    UpdateEditor();
    Invalidate();
}

// --- layout --------------------------------------------------------------------------------------

TGridLayout TCustomGrid::Layout() const
{
    // Nothing is cached: every caller gets the layout for the present client size, counts and
    // TopLeft.
    const TRect client = ClientRect();
    TGridLayout l;
    l.cols = LayoutGridAxis(m_cols, m_lineWidth, m_topLeft.x, client.Width());
    l.rows = LayoutGridAxis(m_rows, m_lineWidth, m_topLeft.y, client.Height());
    return l;
}

// Clamped at 0 so that a view with no scrolled cell wholly in it never reports a negative count.
int TCustomGrid::VisibleColCount() const { return std::max(0, Layout().cols.FullVisibleCount()); }

int TCustomGrid::VisibleRowCount() const { return std::max(0, Layout().rows.FullVisibleCount()); }

// --- current cell and selection ----------------------------------------------------------------

TGridRect TCustomGrid::NormalizedSelection() const
{
    // The anchor is the fixed end and the current cell the moving end. For example, anchor (5,2)
    // and current (3,4) give left 3, top 2, right 5, bottom 4.
    TGridRect r {std::min(m_anchor.x, m_current.x), std::min(m_anchor.y, m_current.y),
        std::max(m_anchor.x, m_current.x), std::max(m_anchor.y, m_current.y)};
    // With row selection, the selection spans every scrolled column, whatever the anchor and
    // current columns are.
    if (m_options.Contains(goRowSelect)) {
        r.left = m_cols.fixed;
        r.right = m_cols.count - 1;
    }
    return r;
}

TGridRect TCustomGrid::Selection() const { return NormalizedSelection(); }

void TCustomGrid::SetSelection(TGridRect value)
{
    const TGridRect old = NormalizedSelection();
    auto clampX = [&](int x) { return std::clamp(x, m_cols.fixed, m_cols.count - 1); };
    auto clampY = [&](int y) { return std::clamp(y, m_rows.fixed, m_rows.count - 1); };
    // left/top become the anchor and right/bottom the current cell, so the current cell ends at
    // the bottom-right corner of value. OnSelectCell is not asked.
    m_anchor = {clampX(value.left), clampY(value.top)};
    m_current = {clampX(value.right), clampY(value.bottom)};
    // Both the old and the new area are repainted, so cells leaving the selection and cells
    // entering it are both redrawn.
    InvalidateSelection(old);
    InvalidateSelection(NormalizedSelection());
    ClampInView();
}

void TCustomGrid::SetCol(int value)
{
    if (value != m_current.x)
        MoveCurrent(value, m_current.y, false, true);
}

void TCustomGrid::SetRow(int value)
{
    if (value != m_current.y)
        MoveCurrent(m_current.x, value, false, true);
}

bool TCustomGrid::SelectCell(int col, int row)
{
    bool can = true;
    // The handler can refuse the cell by clearing can. Without a handler, every cell is allowed.
    if (OnSelectCell)
        OnSelectCell(this, col, row, can);
    return can;
}

bool TCustomGrid::MoveCurrent(int col, int row, bool extend, bool show)
{
    // The target is clamped into the scrolled cells, so moving left from the first scrolled column
    // stays there.
    col = std::clamp(col, m_cols.fixed, m_cols.count - 1);
    row = std::clamp(row, m_rows.fixed, m_rows.count - 1);
    extend = extend && m_options.Contains(goRangeSelect);
    const TGridCoord target {col, row};
    // Nothing changes when the target is already current and either the move extends or the
    // selection is a single cell. With anchor (1,1) and current (3,3), a plain move to (3,3) still
    // goes on, because it collapses the selection.
    if (target == m_current && (extend || m_anchor == m_current)) {
        if (show)
            ClampInView();
        return true;
    }
    auto alive = AliveToken();
    // *alive is read after the handler runs. When it is false, nothing further touches the grid.
    // False is also returned on a refusal.
    if (!SelectCell(col, row) || !*alive)
        return false;
    // The open edit is committed to the old cell before m_current changes, because HideEditor
    // writes to m_current.
    if (m_editing)
        HideEditor(true);
    const TGridRect old = NormalizedSelection();
    m_current = target;
    if (!extend)
        m_anchor = m_current;
    InvalidateSelection(old);
    InvalidateSelection(NormalizedSelection());
    if (show)
        ClampInView();
    if (m_options.Contains(goAlwaysShowEditor) && m_options.Contains(goEditing) && Focused())
        ShowEditor();
    return true;
}

void TCustomGrid::ClampInView()
{
    if (!HandleAllocated())
        return;
    const TGridLayout l = Layout();
    // The first cell that shows `index` as the last one wholly in view.
    auto firstShowing = [&](const TGridAxis& axis, const TGridAxisLayout& al, int index) {
        const int room = al.extent - al.fixedBoundary;
        int first = index, used = axis.Size(index) + al.lineWidth;
        while (first - 1 >= axis.fixed && used + axis.Size(first - 1) + al.lineWidth <= room) {
            --first;
            used += axis.Size(first) + al.lineWidth;
        }
        return first;
    };
    int left = m_topLeft.x, top = m_topLeft.y;
    // With row selection the current column has no bearing on the view, so the horizontal scroll
    // is left as it is.
    if (!m_options.Contains(goRowSelect)) {
        if (m_current.x < l.cols.first)
            left = m_current.x;
        else if (m_current.x > l.cols.lastFullVisible)
            left = firstShowing(m_cols, l.cols, m_current.x);
    }
    // The smallest scroll that brings the cell in: it becomes the first cell when it lies before
    // the view, or the last fully shown cell when it lies past it.
    if (m_current.y < l.rows.first)
        top = m_current.y;
    else if (m_current.y > l.rows.lastFullVisible)
        top = firstShowing(m_rows, l.rows, m_current.y);
    SetTopLeft(left, top);
}

// --- scrolling -------------------------------------------------------------------------------

void TCustomGrid::SetTopRow(int value) { SetTopLeft(m_topLeft.x, value); }

void TCustomGrid::SetLeftCol(int value) { SetTopLeft(value, m_topLeft.y); }

// The request is stored, clamped through Layout and stored again. Any value can be passed, for
// example TopRow 1000 in a 50-row grid ends at maxFirst.
void TCustomGrid::SetTopLeft(int col, int row)
{
    const TGridCoord old = m_topLeft;
    m_topLeft = {col, row};
    const TGridLayout l = Layout(); // clamps to what can be shown
    m_topLeft = {l.cols.first, l.rows.first};
    // OnTopLeftChanged fires only on a real change, after the scroll bars, the editor and the
    // repaint are up to date.
    if (m_topLeft == old)
        return;
    UpdateScrollBars();
    UpdateEditor();
    Invalidate();
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

void TCustomGrid::UpdateScrollBars()
{
    // m_updatingBars stops re-entry: SetScrollInfo can resize the client area, and Resize calls
    // SetTopLeft and UpdateScrollBars again.
    if (!HandleAllocated() || m_updatingBars || ComponentState().Contains(csLoading))
        return;
    m_updatingBars = true;
    HWND h = Handle();
    // Showing a bar narrows the client area, which may call for the other bar: settle twice.
    for (int pass = 0; pass < 3; ++pass) {
        const TSize before = ClientRect().Size();
        const TGridLayout l = Layout();
        auto apply = [&](int bar, bool wanted, const TGridAxisLayout& a) {
            SCROLLINFO si;
            si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            si.nMin = 0;
            // A bar gets a range only when there is something to scroll, meaning the highest first
            // cell lies past the first scrolled one.
            if (wanted && a.maxFirst > a.fixed) {
                const int page = std::max(1, a.FullVisibleCount());
                si.nPage = UINT(page);
                // Positions count from the first scrolled cell. For example, fixed 1, maxFirst 41
                // and page 10 give nMax 49 and positions 0..40, so the thumb reaches the end
                // exactly when first equals maxFirst.
                si.nMax = a.maxFirst - a.fixed + page - 1;
                si.nPos = a.first - a.fixed;
            }
            SetScrollInfo(h, bar, si, true);
        };
        apply(SB_VERT, m_scrollBars == ssVertical || m_scrollBars == ssBoth, l.rows);
        apply(SB_HORZ, m_scrollBars == ssHorizontal || m_scrollBars == ssBoth, l.cols);
        // A pass that leaves the client size unchanged means the bars have settled.
        if (ClientRect().Size() == before)
            break;
        const TGridLayout now = Layout();
        // TopLeft is re-clamped for the new client size by direct assignment, so OnTopLeftChanged
        // is not fired from here.
        m_topLeft = {now.cols.first, now.rows.first};
        UpdateEditor();
        Invalidate();
    }
    m_updatingBars = false;
}

// Turns a scroll-bar request into a new first cell. SetTopLeft clamps the result, so stepping
// before the first scrolled cell or past maxFirst needs no check here.
void TCustomGrid::ScrollRequest(bool vertical, int code, WPARAM wParam)
{
    const TGridLayout l = Layout();
    const TGridAxisLayout& a = vertical ? l.rows : l.cols;
    const int page = std::max(1, a.FullVisibleCount());
    int first = a.first;
    switch (code) {
    case SB_LINEUP:
        --first;
        break;
    case SB_LINEDOWN:
        ++first;
        break;
    case SB_PAGEUP:
        first -= page;
        break;
    case SB_PAGEDOWN:
        first += page;
        break;
    case SB_THUMBTRACK:
        // Without thumb tracking, dragging moves only the thumb. The grid scrolls on
        // SB_THUMBPOSITION, when the thumb is released.
        if (!m_options.Contains(goThumbTracking))
            return;
        // The thumb position is counted from the first scrolled cell, as set in UpdateScrollBars,
        // so fixed is added back.
        first = a.fixed + ThumbRequestPos(Handle(), vertical ? SB_VERT : SB_HORZ, wParam);
        break;
    case SB_THUMBPOSITION:
        first = a.fixed + ThumbRequestPos(Handle(), vertical ? SB_VERT : SB_HORZ, wParam);
        break;
    case SB_TOP:
        first = a.fixed;
        break;
    case SB_BOTTOM:
        first = a.maxFirst;
        break;
    default:
        return;
    }
    if (vertical)
        SetTopLeft(m_topLeft.x, first);
    else
        SetTopLeft(first, m_topLeft.y);
}

// A new client size can lower maxFirst, so TopLeft is clamped again. The bars are updated even
// when SetTopLeft finds no change and skips them.
void TCustomGrid::Resize()
{
    TCustomControl::Resize();
    const TGridLayout l = Layout();
    SetTopLeft(l.cols.first, l.rows.first);
    UpdateScrollBars();
    UpdateEditor();
}

// --- invalidation ----------------------------------------------------------------------------

void TCustomGrid::InvalidateSelection(const TGridRect& r)
{
    if (!HandleAllocated())
        return;
    const TGridLayout l = Layout();
    // The span of an axis's cells in view within [lo, hi], as pixels.
    auto span = [](const TGridAxisLayout& a, int lo, int hi, int& from, int& to) {
        lo = std::max(lo, a.first);
        hi = std::min(hi, a.lastVisible);
        if (lo > hi)
            return false;
        from = a.Start(lo);
        to = a.Start(hi) + a.Length(hi) + a.lineWidth;
        return from >= 0;
    };
    int x0, x1, y0, y1;
    if (!span(l.cols, r.left, r.right, x0, x1) || !span(l.rows, r.top, r.bottom, y0, y1))
        return;
    const TRect rect(x0, y0, x1, y1);
    // The background is not erased; Paint covers every pixel.
    InvalidateRect(Handle(), &rect, false);
}

void TCustomGrid::InvalidateCell(int col, int row) { InvalidateSelection({col, row, col, row}); }

// --- the window ------------------------------------------------------------------------------

void TCustomGrid::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    // WS_CLIPCHILDREN keeps the grid's painting off the area of the in-place editor, which is a
    // child window.
    params.style |= WS_TABSTOP | WS_CLIPCHILDREN;
    if (m_borderStyle == bsSingle)
        params.exStyle |= WS_EX_CLIENTEDGE;
}

void TCustomGrid::CreateWnd()
{
    TCustomControl::CreateWnd();
    // UpdateScrollBars does nothing without a handle, so the bars are first set once the window
    // exists.
    UpdateScrollBars();
}

void TCustomGrid::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_VSCROLL:
    case WM_HSCROLL:
        // An lParam of 0 marks the window's own standard scroll bars. The whole wParam is passed
        // on because it carries the thumb position.
        if (m.LParam == 0 && HandleAllocated()) {
            ScrollRequest(m.Msg == WM_VSCROLL, LOWORD(m.WParam), m.WParam);
            m.Result = 0;
            return;
        }
        break;
    case WM_GETDLGCODE:
        // Arrows always reach the grid. Tab reaches it only with goTabs, and typed characters only
        // with goEditing.
        m.Result = DLGC_WANTARROWS;
        if (m_options.Contains(goTabs))
            m.Result |= DLGC_WANTTAB;
        if (m_options.Contains(goEditing))
            m.Result |= DLGC_WANTCHARS;
        return;
    case CM_WANTSPECIALKEY:
        switch (m.WParam) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            m.Result = 1;
            return;
        case VK_TAB:
            m.Result = m_options.Contains(goTabs) ? 1 : 0;
            return;
        default:
            break;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The base handler runs first so that Focused() already reflects the change when the cells
        // are repainted.
        TCustomControl::WndProc(m);
        // The focused cell shows the focus only while the grid has it.
        InvalidateSelection(NormalizedSelection());
        if (m.Msg == WM_SETFOCUS && m_options.Contains(goAlwaysShowEditor) && m_options.Contains(goEditing))
            ShowEditor();
        return;
    case WM_ERASEBKGND:
        m.Result = 1; // every pixel is painted
        return;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

// --- the in-place editor -----------------------------------------------------------------------

TInplaceEdit::TInplaceEdit(TCustomGrid* grid)
    : TCustomEdit(grid)
    , m_grid(grid)
{
    // Starts hidden. ShowEditor shows it, sets its text and selects all of it itself.
    StoreVisible(false);
    SetAutoSelect(false);
}

void TInplaceEdit::CreateParams(TCreateParams& params)
{
    TCustomEdit::CreateParams(params);
    // Without a border the editor fits the cell rectangle exactly, and without WS_TABSTOP Tab does
    // not stop on it.
    params.style &= ~DWORD(WS_BORDER | WS_TABSTOP);
    params.exStyle &= ~DWORD(WS_EX_CLIENTEDGE);
}

void TInplaceEdit::KeyDown(WORD& key, TShiftState shift)
{
    // The edit sees the key first. The keys listed below are then taken from it (key set to 0) and
    // handed to the grid, while others, such as Left and Right, stay with the edit.
    TCustomEdit::KeyDown(key, shift);
    if (!m_grid)
        return;
    switch (key) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        break;
    case VK_TAB:
        // Tab leaves the editor only when the grid takes Tab. Otherwise it stays with the edit.
        if (!m_grid->Options().Contains(goTabs))
            return;
        break;
    default:
        return;
    }
    // The key is copied before it is cleared, so the grid receives the real key.
    const WORD k = key;
    key = 0;
    m_grid->EditorKey(k, shift);
}

void TInplaceEdit::KeyPress(uint32_t& key)
{
    // Enter, Escape and Tab have done their work as keys.
    if (key == '\r' || key == 27 || key == '\t') {
        key = 0;
        return;
    }
    TCustomEdit::KeyPress(key);
}

void TInplaceEdit::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_WANTSPECIALKEY:
        // Claiming these keys sends them to KeyDown instead of letting the dialog handling use
        // them.
        if (m.WParam == VK_RETURN || m.WParam == VK_ESCAPE || m.WParam == VK_UP || m.WParam == VK_DOWN) {
            m.Result = 1;
            return;
        }
        break;
    case WM_KILLFOCUS:
        TCustomEdit::WndProc(m);
        // Leaving the editor for another control keeps what was typed.
        if (m_grid && m_grid->m_editing && reinterpret_cast<HWND>(m.WParam) != m_grid->Handle())
            m_grid->HideEditor(true);
        return;
    default:
        break;
    }
    TCustomEdit::WndProc(m);
}

void TInplaceEdit::Change()
{
    TCustomEdit::Change();
    // Each change is written to the current cell at once, which is why HideEditor(false) must
    // write the original text back.
    if (m_grid && m_grid->m_editing)
        m_grid->SetEditText(m_grid->Col(), m_grid->Row(), Text());
}

std::string TCustomGrid::GetEditText(int col, int row)
{
    std::string value;
    // Without a handler the editor starts empty.
    if (OnGetEditText)
        OnGetEditText(this, col, row, value);
    return value;
}

void TCustomGrid::SetEditText(int col, int row, const std::string& value)
{
    if (OnSetEditText)
        OnSetEditText(this, col, row, value);
}

bool TCustomGrid::EditorMode() const { return m_editing; }

void TCustomGrid::SetEditorMode(bool value)
{
    if (value)
        ShowEditor();
    else
        HideEditor(true);
}

void TCustomGrid::ShowEditor()
{
    // The editor is refused without goEditing, with row selection, while an edit is already open,
    // and without a window.
    if (!m_options.Contains(goEditing) || m_options.Contains(goRowSelect) || m_editing || !HandleAllocated())
        return;
    // The cell is scrolled into view first, so UpdateEditor finds a non-empty rectangle.
    ClampInView();
    if (!m_editor) {
        // Created once and reused. Its owner and parent are the grid, and it is hidden between
        // edits.
        m_editor = new TInplaceEdit(this);
        m_editor->SetParent(this);
    }
    // The text at the start is kept so that Escape can restore it.
    m_editOriginal = GetEditText(m_current.x, m_current.y);
    m_editor->SetText(m_editOriginal);
    // The flag is set before UpdateEditor, which does nothing while it is false.
    m_editing = true;
    UpdateEditor();
    m_editor->Show();
    m_editor->SetFocus();
    m_editor->SelectAll();
    // The cell is repainted because Paint draws no focus rectangle while editing.
    InvalidateCell(m_current.x, m_current.y);
}

void TCustomGrid::HideEditor(bool commit)
{
    if (!m_editing)
        return;
    // Without commit, the text from before the edit is written back, undoing what Change already
    // pushed to the cell.
    if (!commit)
        SetEditText(m_current.x, m_current.y, m_editOriginal);
    else if (m_editor)
        SetEditText(m_current.x, m_current.y, m_editor->Text());
    // The flag is cleared before the grid takes focus, so the editor's WM_KILLFOCUS finds
    // m_editing false and does not hide it a second time.
    m_editing = false;
    if (!m_editor)
        return;
    const bool hadFocus = m_editor->Focused();
    m_editor->Hide();
    // Focus returns to the grid only when the editor had it, and only if the grid can take it.
    if (hadFocus && CanFocus())
        SetFocus();
    InvalidateCell(m_current.x, m_current.y);
}

void TCustomGrid::UpdateEditor()
{
    if (!m_editing || !m_editor)
        return;
    // Called after each scroll or resize so the editor follows its cell.
    const TRect r = CellRect(m_current.x, m_current.y);
    if (r.IsEmpty()) {
        m_editor->SetBounds(-10000, -10000, 1, 1); // scrolled out of view: kept, not shown
        return;
    }
    m_editor->SetBounds(r.left, r.top, r.Width(), r.Height());
}

// Enter commits and Escape reverts. With goAlwaysShowEditor, the editor reopens on the same cell.
// Other keys commit, then go through the grid's KeyDown as navigation.
void TCustomGrid::EditorKey(WORD key, TShiftState shift)
{
    auto alive = AliveToken();
    switch (key) {
    case VK_RETURN:
        HideEditor(true);
        // *alive is read because HideEditor has run the OnSetEditText handler.
        if (*alive && m_options.Contains(goAlwaysShowEditor))
            ShowEditor();
        return;
    case VK_ESCAPE:
        HideEditor(false);
        if (*alive && m_options.Contains(goAlwaysShowEditor))
            ShowEditor();
        return;
    default:
        HideEditor(true);
        if (*alive) {
            WORD k = key;
            KeyDown(k, shift);
        }
        return;
    }
}

} // namespace zp
