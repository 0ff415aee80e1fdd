#pragma once
// TcxGridSite: the child window the grid's view lives in. It covers the grid's client area, so
// the grid's graphic children lie under it and windowed children made later stand above it, as
// the window system stacks them. The site paints the view through the grid's look-and-feel
// painter (GridPaint.cpp) and turns mouse, wheel and keys into changes of the view
// (GridInput.cpp):
//
//   header cell      hot while hovered, pressed while held; a click sorts by the column
//   header edge      dragging sizes the column to its left
//   data cell        a press focuses its row and column (and the grid)
//   scroll bars      arrows and page areas step on a press and repeat while held (after 500 ms,
//                    every 50 ms, while the pointer stays on the part), the thumb drags; arrows
//                    and thumb are hot and pressed like buttons
//   wheel            three rows a notch (a scroll moves the rows' pixels and paints only the
//                    rows that come into view, GridScroll.cpp)
//   keys             arrows, Page Up/Down, Home/End (first/last column), Ctrl+Home/End (first/
//                    last row)
//
// Hover and press of header cells and scroll parts go through one TPressBehavior; column sizing
// and thumb dragging hold the capture themselves while the button is down.
//
// The site's keyboard focus counts as the grid's: the form's active control stays the grid, the
// grid's OnEnter, OnExit and key events fire, and a focus given to the grid passes on to the site.
// The grid owns its site; the site is nobody's component and is never streamed.

#include "platform/grid/LookAndFeelPainters.h"
#include "platform/vcl/PressBehavior.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/WinControl.h"

#include <memory>

namespace zp {

class TcxGrid;
class TField;

class TcxGridSite : public TCustomControl {
    ZP_CLASS(TcxGridSite, TCustomControl)
public:
    explicit TcxGridSite(TcxGrid& grid);
    ~TcxGridSite() override;

    TcxGrid& Grid() const { return m_grid; }
    // The header cell (column) and scroll part ids the press behaviour tracks.
    const TPressBehavior& Press() const { return m_press; }
    // Everything is painted again; the pixels shown so far no longer count for a scroll.
    void LayoutChanged();
    // Scrolling by a few rows (from the rows the window shows to toTop) moves the rows' pixels on
    // the window and paints only the rows that come into view; false when it cannot, and all is
    // painted again.
    bool ScrollRowPixels(int toTop);
    // Ends column sizing, thumb dragging and the repeat (the grid goes away).
    void EndDrags();

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;
    void KeyPress(uint32_t& key) override;

private:
    // One cell's value: a check mark for a logical, else its text (numbers to the right).
    void PaintValue(TCanvas& canvas, const TcxCustomLookAndFeelPainter& painter, const TField& field,
        const TRect& inside, TColor textColor);
    void MouseDownAt(TPoint p);
    void MouseMoveAt(TPoint p);
    void MouseUpAt(TPoint p);
    void Wheel(int delta);
    int ItemAt(TPoint p);
    void RepaintItem(int item);
    void ScrollBy(bool horizontal, TcxScrollBarPart part);
    void RepeatTick();
    void StopRepeat();
    void FocusGrid();

    TcxGrid& m_grid;
    TPressBehavior m_press;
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

} // namespace zp
