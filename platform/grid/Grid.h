#pragma once
// TcxGrid: the grid control. It shows the view of its first level (TcxGridLevel), lays it out
// (GridLayout.h), paints every element through the painter of its LookAndFeel (GridPaint.cpp)
// and turns mouse, wheel and keys into changes of the view:
//
//   header cell      hot while hovered, pressed while held; a click sorts by the column
//   header edge      dragging sizes the column to its left
//   data cell        a press focuses its row and column (and the grid)
//   scroll bars      arrows and page areas step on a press and repeat while held (after 500 ms,
//                    every 50 ms, while the pointer stays on the part), the thumb drags; arrows
//                    and thumb are hot and pressed like buttons
//   wheel            three rows a notch (a scroll moves the rows' pixels and paints only the
//                    rows that come into view)
//   keys             arrows, Page Up/Down, Home/End (first/last column), Ctrl+Home/End (first/
//                    last row)
//
// Hover and press of header cells and scroll parts go through one TPressBehavior; column sizing
// and thumb dragging hold the capture themselves while the button is down.

#include "platform/grid/GridLayout.h"
#include "platform/grid/GridTableView.h"
#include "platform/grid/LookAndFeel.h"
#include "platform/vcl/PressBehavior.h"
#include "platform/vcl/Timer.h"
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
    const TPressBehavior& Press() const { return m_press; }

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    static void DefineClassProperties(TPropertyTable<TcxGrid>& p);

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void BoundsChanged(bool sizeChanged) override;
    void FontChanged() override;

private:
    friend class TcxGridLevel;
    friend class TcxGridDBTableView;
    void AddView(TcxGridDBTableView* view);
    void RemoveView(TcxGridDBTableView* view);
    void AddLevel(TcxGridLevel* level);
    void RemoveLevel(TcxGridLevel* level);
    void ViewChanged(TcxGridDBTableView* view, TcxGridDBTableView::Change change);
    int RowHeight();
    void MakeFocusedVisible();
    // One cell's value: a check mark for a logical, else its text (numbers to the right).
    void PaintValue(TCanvas& canvas, const TcxCustomLookAndFeelPainter& painter, const TField& field,
        const TRect& inside, TColor textColor);

    // Input (GridInput.cpp).
    void MouseDownAt(TPoint p);
    void MouseMoveAt(TPoint p);
    void MouseUpAt(TPoint p);
    void Wheel(int delta);
    int ItemAt(TPoint p);
    void RepaintItem(int item);
    void ScrollBy(bool horizontal, TcxScrollBarPart part);
    void EndDrags();
    // Scrolling by a few rows moves the rows' pixels on the window and paints only the rows that
    // come into view (GridScroll.cpp); false when it cannot, and all is painted again.
    bool ScrollRowPixels(int fromTop, int toTop);
    void RepeatTick();
    void StopRepeat();

    std::unique_ptr<TcxLookAndFeel> m_lookAndFeel;
    std::vector<TcxGridLevel*> m_levels;
    std::vector<TcxGridDBTableView*> m_views;
    TPressBehavior m_press;
    int m_rowHeight = 0; // 0: measure again
    int m_sizingColumn = -1; // header edge drag
    int m_sizingOffset = 0;
    bool m_thumbHorizontal = false;
    int m_thumbGrab = -1; // thumb drag: where the pointer holds the thumb, or -1
    int m_shownTopRow = -1; // the first row the window's pixels show, -1 when unknown
    std::unique_ptr<TTimer> m_repeat; // steps a held scroll arrow or page area
    TPoint m_pointer; // where the pointer was last seen, for the repeat
};

// Item ids of the press behaviour: header cells are their column index; scroll parts are
// kScrollItem + part (+ kHorizontalItem for the horizontal bar).
constexpr int kScrollItem = 1000, kHorizontalItem = 100;

// Makes the grid classes known to the form-resource reader (safe twice).
void RegisterGridClasses();

} // namespace zp
