/*
 * The grid control and its levels: each level points at one table view, and the grid keeps lists
 * of levels and views that it does not delete, each linked back through its m_grid field so that
 * either side can detach. Adding or removing a level or view, a level's view changing, a
 * look-and-feel change and a font change all end in LayoutChanged, which forwards to the site
 * window. Views report changes through an OnChanged callback the grid installs, and only changes
 * of the active view scroll, bring the focused cell into view or repaint. The destructor clears
 * every back-pointer and callback before the site goes, so levels and views destroyed later no
 * longer call into the grid.
 */
#include "platform/grid/Grid.h"

#include "platform/grid/GridUiDescriber.h"

#include "platform/data/Table.h"
#include "platform/vcl/ComponentReference.h"

#include <algorithm>

namespace zp {

// ---- level -------------------------------------------------------------------------------------

TcxGridLevel::TcxGridLevel(TComponent* owner)
    : TComponent(owner)
{
}

TcxGridLevel::~TcxGridLevel()
{
    // The view is let go through the same path as any other change, and the level then leaves its
    // grid's list so that the list never keeps a freed level.
    SetGridView(nullptr);
    if (m_grid)
        m_grid->RemoveLevel(this);
}

void TcxGridLevel::SetGridView(TcxGridDBTableView* view)
{
    // Setting the present view again does nothing, not even a relayout.
    if (view == m_view)
        return;
    SetReference(this, m_view, view);
    if (m_grid)
        m_grid->LayoutChanged();
}

void TcxGridLevel::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // The view is being freed, so the pointer is cleared directly and the grid redraws without it.
    if (operation == opRemove && component == m_view) {
        m_view = nullptr;
        if (m_grid)
            m_grid->LayoutChanged();
    }
}

TComponent* TcxGridLevel::GetParentComponent() const { return m_grid; }

void TcxGridLevel::SetParentComponent(TComponent* component)
{
    // Any parent that is not a grid is ignored; AddLevel also takes the level out of any grid it
    // was in before.
    if (auto* grid = dynamic_cast<TcxGrid*>(component))
        grid->AddLevel(this);
}

void TcxGridLevel::DefineClassProperties(TPropertyTable<TcxGridLevel>& p)
{
    p.Reference<TcxGridDBTableView>("GridView", &TcxGridLevel::GridView, &TcxGridLevel::SetGridView);
}

// ---- grid --------------------------------------------------------------------------------------

TcxGrid::TcxGrid(TComponent* owner)
    : TCustomControl(owner)
    , m_lookAndFeel(std::make_unique<TcxLookAndFeel>())
{
    m_controlStyle.Include(csAcceptsControls);
    // The site covers the client area: the grid itself never shows.
    m_controlStyle.Include(csOpaque);
    SetTabStop(true);
    // Default size of a new grid: 250 by 200.
    SetBounds(0, 0, 250, 200);
    // The first child, so that the site lies below every child added later.
    m_site = std::make_unique<TcxGridSite>(*this);
    // The destructor clears this callback first, so a look-and-feel change during teardown cannot
    // reach the grid.
    m_lookAndFeel->OnChanged = [this] { LayoutChanged(); };
    RegisterGridUiDescriber();
}

TcxGrid::~TcxGrid()
{
    // Column sizing, thumb dragging and the repeat timer end before anything else is taken down.
    m_site->EndDrags();
    m_lookAndFeel->OnChanged = nullptr;
    // Levels and views are owned by a component, not by the grid, and can outlive it; with m_grid
    // cleared, their own destructors and Notification skip the grid.
    for (TcxGridLevel* l : m_levels)
        l->m_grid = nullptr;
    for (TcxGridDBTableView* v : m_views) {
        v->m_grid = nullptr;
        v->OnChanged = nullptr;
    }
    // After this, LayoutChanged and ViewChanged find no site and return.
    m_site.reset();
}

TcxGridLevel* TcxGrid::CreateLevel()
{
    // The grid's owner owns the level when there is one, so it is kept alongside the grid; a grid
    // with no owner owns it itself.
    auto* level = new TcxGridLevel(Owner() ? Owner() : this);
    AddLevel(level);
    return level;
}

TcxGridDBTableView* TcxGrid::CreateView()
{
    auto* view = new TcxGridDBTableView(Owner() ? Owner() : this);
    AddView(view);
    return view;
}

TcxGridDBTableView* TcxGrid::ActiveView() const
{
    // Levels are searched in order; with no view at any level, Layout returns a layout holding
    // only the client rectangle.
    for (TcxGridLevel* l : m_levels)
        if (l->GridView())
            return l->GridView();
    return nullptr;
}

void TcxGrid::AddView(TcxGridDBTableView* view)
{
    // Adding to the same grid twice is a no-op; a view coming from another grid is removed there
    // first, which relayouts that grid.
    if (view->m_grid == this)
        return;
    if (view->m_grid)
        view->m_grid->RemoveView(view);
    view->m_grid = this;
    m_views.push_back(view);
    // The callback holds this grid and the view as raw pointers; RemoveView and the destructor
    // clear it.
    view->OnChanged = [this, view](TcxGridDBTableView::Change change) { ViewChanged(view, change); };
}

void TcxGrid::RemoveView(TcxGridDBTableView* view)
{
    // Relayouts even when the removed view was not the active one.
    std::erase(m_views, view);
    view->m_grid = nullptr;
    view->OnChanged = nullptr;
    LayoutChanged();
}

void TcxGrid::AddLevel(TcxGridLevel* level)
{
    if (level->m_grid == this)
        return;
    if (level->m_grid)
        level->m_grid->RemoveLevel(level);
    level->m_grid = this;
    m_levels.push_back(level);
    LayoutChanged();
}

void TcxGrid::RemoveLevel(TcxGridLevel* level)
{
    std::erase(m_levels, level);
    level->m_grid = nullptr;
    LayoutChanged();
}

void TcxGrid::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root)
{
    // Only children owned by root are reported, views before levels, then the controls.
    for (TcxGridDBTableView* v : m_views)
        if (v->Owner() == root)
            proc(v);
    for (TcxGridLevel* l : m_levels)
        if (l->Owner() == root)
            proc(l);
    TCustomControl::GetChildren(proc, root);
}

int TcxGrid::RowHeight()
{
    // Measured once and cached; FontChanged resets it to 0. A text height of 13 gives 19 pixels;
    // the floor is 12.
    if (m_rowHeight <= 0) {
        Canvas()->SetFont(*Font());
        m_rowHeight = std::max(Canvas()->TextHeight("Wg") + 6, 12);
    }
    return m_rowHeight;
}

TcxGridTableLayout TcxGrid::Layout()
{
    TcxGridDBTableView* view = ActiveView();
    if (!view) {
        TcxGridTableLayout l;
        l.client = ClientRect();
        return l;
    }
    // Clamping first may move the view's top row and left position, so Compute always works from a
    // position within range.
    TcxGridTableLayout::ClampScroll(*view, ClientRect(), RowHeight());
    return TcxGridTableLayout::Compute(*view, ClientRect(), RowHeight());
}

void TcxGrid::LayoutChanged()
{
    // Also covers the constructor before the site exists.
    if (ComponentState().Contains(csDestroying) || !m_site)
        return;
    m_site->LayoutChanged();
}

void TcxGrid::ViewChanged(TcxGridDBTableView* view, TcxGridDBTableView::Change change)
{
    // Changes of views that are not shown are ignored.
    if (view != ActiveView() || !m_site)
        return;
    if (change == TcxGridDBTableView::Change::Scroll) {
        // Called only for its clamping; when the site can move the rows by pixels itself, no full
        // repaint follows.
        Layout(); // clamps the new first row
        if (m_site->ScrollRowPixels(view->TopRow()))
            return;
    }
    if (change == TcxGridDBTableView::Change::Focus || change == TcxGridDBTableView::Change::Data)
        MakeFocusedVisible();
    m_site->Invalidate();
}

void TcxGrid::MakeFocusedVisible()
{
    TcxGridDBTableView* view = ActiveView();
    // Without a window the client size cannot be measured yet.
    if (!view || view->FocusedRow() < 0 || !HandleAllocated())
        return;
    const TcxGridTableLayout l = Layout();
    // At least one row, so a grid shorter than a full row still follows the focus. With 10 full
    // rows, top row 0 and focus on row 12, the top row becomes 3.
    const int rows = std::max(1, l.fullRows);
    if (view->FocusedRow() < view->TopRow())
        view->m_topRow = view->FocusedRow();
    else if (view->FocusedRow() >= view->TopRow() + rows)
        view->m_topRow = view->FocusedRow() - rows + 1;
    // The focused column comes into view horizontally as well.
    if (view->FocusedColumn() < int(l.columnLeft.size())) {
        // Column edges are in client coordinates after scrolling; adding LeftPos and taking off
        // client.left gives content pixels. With LeftPos 100, client.left 0 and a column at 50,
        // left is 150.
        const int left = l.columnLeft[size_t(view->FocusedColumn())] + view->LeftPos() - l.client.left;
        const int right = l.columnRight[size_t(view->FocusedColumn())] + view->LeftPos() - l.client.left;
        const int width = l.data.Width();
        if (left < view->LeftPos())
            view->m_leftPos = left;
        else if (right > view->LeftPos() + width)
            view->m_leftPos = std::min(left, right - width);
    }
}

void TcxGrid::FontChanged()
{
    TCustomControl::FontChanged();
    // The next RowHeight call measures again with the new font.
    m_rowHeight = 0;
    LayoutChanged();
}

// Focus given to the grid moves on to its site, so either one counts as the grid being focused.
bool TcxGrid::Focused() const { return TCustomControl::Focused() || (m_site && m_site->Focused()); }

void TcxGrid::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_SETFOCUS:
        // A focus given to the grid's own window goes on to its site, which announces the grid.
        if (m_site && m_site->CanFocus()) {
            // The grid's window takes the message, then hands the focus straight on; the base
            // class's own focus handling is skipped.
            DefaultHandler(m);
            zp::SetFocus(m_site->Handle());
            return;
        }
        break;
    case WM_KILLFOCUS:
        // Focus moving from the grid to its own site is not an exit: only the default handler
        // runs, and the site's WM_SETFOCUS announces the grid.
        if (m_site && m_site->HandleAllocated() && HWND(m.WParam) == m_site->Handle()) {
            DefaultHandler(m);
            return;
        }
        break;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

void TcxGrid::DefineClassProperties(TPropertyTable<TcxGrid>& p)
{
    p.Object("LookAndFeel", &TcxGrid::LookAndFeel);
}

void RegisterGridClasses()
{
    // The data classes are registered before the grid classes.
    RegisterDataClasses();
    RegisterClass<TcxGrid>();
    RegisterClass<TcxGridLevel>();
    RegisterClass<TcxGridDBTableView>();
    RegisterClass<TcxGridDBColumn>();
}

} // namespace zp
