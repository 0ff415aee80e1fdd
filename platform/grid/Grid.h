#pragma once
// TcxGrid: the grid control. It shows the view of its first level (TcxGridLevel) and lays it out
// (GridLayout.h); the view is painted and takes its input in the grid's site (GridSite.h), a
// child window that covers the grid's client area. Graphic children of the grid lie under the
// site, out of sight; windowed children stand above it.

#include "platform/grid/GridLayout.h"
#include "platform/grid/GridSite.h"
#include "platform/grid/GridTableView.h"
#include "platform/grid/LookAndFeel.h"
#include "platform/vcl/WinControl.h"

#include <memory>
#include <vector>

namespace zp {

class TcxGrid;

class TcxGridLevel : public TComponent {
    ZP_CLASS(TcxGridLevel, TComponent)
public:
    explicit TcxGridLevel(TComponent* owner);
    ~TcxGridLevel() override;
    TcxGrid* Grid() const { return m_grid; }
    TcxGridDBTableView* GridView() const { return m_view; }
    void SetGridView(TcxGridDBTableView* view);

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* component) override;

    static void DefineClassProperties(TPropertyTable<TcxGridLevel>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TcxGrid;
    TcxGrid* m_grid = nullptr;
    TcxGridDBTableView* m_view = nullptr;
};

class TcxGrid : public TCustomControl {
    ZP_CLASS(TcxGrid, TCustomControl)
public:
    explicit TcxGrid(TComponent* owner);
    ~TcxGrid() override;

    TcxLookAndFeel* LookAndFeel() const { return m_lookAndFeel.get(); }
    int LevelCount() const { return int(m_levels.size()); }
    TcxGridLevel* Levels(int index) const { return m_levels.at(size_t(index)); }
    TcxGridLevel* CreateLevel();
    int ViewCount() const { return int(m_views.size()); }
    // A view owned by the grid's owner and shown when a level points at it.
    TcxGridDBTableView* CreateView();
    // The view of the first level that has one.
    TcxGridDBTableView* ActiveView() const;

    // The layout of the active view for the present size and font.
    TcxGridTableLayout Layout();
    // Repaints everything (a painter's look changed: the skin adapter calls this).
    void LayoutChanged();
    // The header cell (column) and scroll part ids the press behaviour tracks.
    const TPressBehavior& Press() const { return m_site->Press(); }
    // The window the view is painted in and takes its input in.
    TcxGridSite* Site() const { return m_site.get(); }
    // The grid or its site has the keyboard focus.
    bool Focused() const override;

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    static void DefineClassProperties(TPropertyTable<TcxGrid>& p);

protected:
    void WndProc(TMessage& message) override;
    void FontChanged() override;

private:
    friend class TcxGridLevel;
    friend class TcxGridDBTableView;
    friend class TcxGridSite;
    void AddView(TcxGridDBTableView* view);
    void RemoveView(TcxGridDBTableView* view);
    void AddLevel(TcxGridLevel* level);
    void RemoveLevel(TcxGridLevel* level);
    void ViewChanged(TcxGridDBTableView* view, TcxGridDBTableView::Change change);
    int RowHeight();
    void MakeFocusedVisible();

    std::unique_ptr<TcxLookAndFeel> m_lookAndFeel;
    std::vector<TcxGridLevel*> m_levels;
    std::vector<TcxGridDBTableView*> m_views;
    int m_rowHeight = 0; // 0: measure again
    std::unique_ptr<TcxGridSite> m_site;
};

// Makes the grid classes known to the form-resource reader (safe twice).
void RegisterGridClasses();

} // namespace zp
