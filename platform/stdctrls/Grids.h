#pragma once
// Grids: cells in columns and rows, with fixed (heading) columns and rows that do not scroll.
//
//   TCustomGrid  the grid itself: sizes (TGridAxis values, GridLayout.h), the current cell
//                (Col, Row) and the selection, the first scrolled row and column shown (TopRow,
//                LeftCol) kept in step with the window's standard scroll bars, the keyboard and
//                mouse (GridInput.cpp), painting of the cells in view only (GridPaint.cpp) and an
//                in-place editor (goEditing).
//   TDrawGrid    a grid whose cells the program draws (OnDrawCell).
//   TStringGrid  a grid of texts (Cells, Cols and Rows as string lists, Objects) drawn and edited
//                in place (StringGrid.cpp).
//
// The cost of scrolling, moving the current cell or painting depends on the cells in view, not
// on RowCount or ColCount.

#include "platform/base/StringList.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/GridLayout.h"
#include "platform/stdctrls/Memo.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Set.h"
#include "platform/vcl/WinControl.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace zp {

struct TGridRect {
    int left = 0, top = 0, right = 0, bottom = 0; // inclusive cell coordinates
    bool operator==(const TGridRect&) const = default;
    bool Contains(int col, int row) const
    {
        return col >= left && col <= right && row >= top && row <= bottom;
    }
};

enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking,
};
using TGridOptions = TSet<TGridOption>;

enum TGridDrawStateFlag { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateFlag>;

class TCustomGrid;
using TDrawCellEvent
    = std::function<void(TObject* sender, int col, int row, TRect rect, TGridDrawState state)>;
using TSelectCellEvent = std::function<void(TObject* sender, int col, int row, bool& canSelect)>;
using TGetEditEvent = std::function<void(TObject* sender, int col, int row, std::string& value)>;
using TSetEditEvent = std::function<void(TObject* sender, int col, int row, const std::string& value)>;

// The edit shown over the current cell while it is edited; it hands Enter, Escape, Tab and the
// row keys to its grid.
class TInplaceEdit : public TCustomEdit {
    ZP_CLASS(TInplaceEdit, TCustomEdit)
public:
    explicit TInplaceEdit(TCustomGrid* grid);

protected:
    void CreateParams(TCreateParams& params) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(uint32_t& key) override;
    void WndProc(TMessage& message) override;
    void Change() override;

private:
    friend class TCustomGrid;
    TCustomGrid* m_grid; // cleared when the grid goes first
};

class TCustomGrid : public TCustomControl {
    ZP_CLASS(TCustomGrid, TCustomControl)
public:
    explicit TCustomGrid(TComponent* owner);
    ~TCustomGrid() override;

    // --- sizes --------------------------------------------------------------------------------
    int ColCount() const { return m_cols.count; }
    void SetColCount(int value);
    int RowCount() const { return m_rows.count; }
    void SetRowCount(int value);
    // At most one less than the count: a grid keeps one scrolled column and row.
    int FixedCols() const { return m_cols.fixed; }
    void SetFixedCols(int value);
    int FixedRows() const { return m_rows.fixed; }
    void SetFixedRows(int value);
    int DefaultColWidth() const { return m_cols.defaultSize; }
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return m_rows.defaultSize; }
    void SetDefaultRowHeight(int value);
    int ColWidths(int col) const { return m_cols.Size(col); }
    void SetColWidths(int col, int value);
    int RowHeights(int row) const { return m_rows.Size(row); }
    void SetRowHeights(int row, int value);
    int GridLineWidth() const { return m_lineWidth; }
    void SetGridLineWidth(int value);
    TGridOptions Options() const { return m_options; }
    void SetOptions(TGridOptions value);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle value);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TColor FixedColor() const { return m_fixedColor; }
    void SetFixedColor(TColor value);
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool value) { m_defaultDrawing = value; }

    // --- current cell, selection, scrolling -------------------------------------------------
    int Col() const { return m_current.x; }
    void SetCol(int value);
    int Row() const { return m_current.y; }
    void SetRow(int value);
    // The selected cells; the current cell is one of its corners.
    TGridRect Selection() const;
    void SetSelection(TGridRect value);
    int TopRow() const { return m_topLeft.y; }
    void SetTopRow(int value);
    int LeftCol() const { return m_topLeft.x; }
    void SetLeftCol(int value);
    // Scrolled columns and rows wholly in view.
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // The geometry for the present size and scroll position.
    TGridLayout Layout() const;
    TRect CellRect(int col, int row) const { return Layout().CellRect(col, row); }
    // The cell at a client point; (-1, -1) outside the cells.
    TGridCoord MouseCoord(int x, int y) const { return Layout().CellAt({x, y}); }

    // --- editing -------------------------------------------------------------------------------
    bool EditorMode() const;
    void SetEditorMode(bool value);
    TInplaceEdit* InplaceEditor() const { return m_editor; }

    // --- events --------------------------------------------------------------------------------
    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TNotifyEvent OnTopLeftChanged;
    TGetEditEvent OnGetEditText;
    TSetEditEvent OnSetEditText;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TCustomGrid>& p);

protected:
    // --- painting (GridPaint.cpp) --------------------------------------------------------------
    void Paint() override;
    // Draws one cell's content; the base fires OnDrawCell.
    virtual void DrawCell(int col, int row, TRect rect, TGridDrawState state);

    // --- editing hooks -------------------------------------------------------------------------
    virtual std::string GetEditText(int col, int row);
    virtual void SetEditText(int col, int row, const std::string& value);
    virtual bool SelectCell(int col, int row);

    // --- input (GridInput.cpp) -----------------------------------------------------------------
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(uint32_t& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void Resize() override;
    void InvalidateCell(int col, int row);
    // The counts or sizes changed: clamp the positions, lay the bars out, repaint.
    virtual void SizeChanged(int oldColCount, int oldRowCount);

private:
    friend class TInplaceEdit;
    // Makes (col, row) current after asking OnSelectCell; extend keeps the selection's anchor.
    bool MoveCurrent(int col, int row, bool extend, bool show);
    // Scrolls so that the current cell is in view.
    void ClampInView();
    void SetTopLeft(int col, int row);
    void UpdateScrollBars();
    void ScrollRequest(bool vertical, int code, WPARAM wParam);
    void InvalidateSelection(const TGridRect& r);
    // Cells: the selection less a row-select's width.
    TGridRect NormalizedSelection() const;
    // The line under the mouse that sizes a column (vertical) or a row; -1 when none.
    int SizingLineAt(const TGridLayout& l, bool columns, TPoint p) const;
    void ShowEditor();
    void HideEditor(bool commit);
    void UpdateEditor();
    void EditorKey(WORD key, TShiftState shift);

    TGridAxis m_cols;
    TGridAxis m_rows;
    int m_lineWidth = 1;
    TGridOptions m_options {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TScrollStyle m_scrollBars = ssBoth;
    TBorderStyle m_borderStyle = bsSingle;
    TColor m_fixedColor = clBtnFace;
    bool m_defaultDrawing = true;
    TGridCoord m_current {1, 1};
    TGridCoord m_anchor {1, 1};
    TGridCoord m_topLeft {1, 1};
    bool m_updatingBars = false;

    enum class Drag { None, Select, SizeCol, SizeRow };
    Drag m_drag = Drag::None;
    int m_sizingIndex = -1;
    int m_sizingOrigin = 0; // the mouse coordinate where sizing started
    int m_sizingStart = 0; // the size then

    TInplaceEdit* m_editor = nullptr; // owned by the grid as its child component
    std::string m_editOriginal; // the cell's text when editing began (Escape restores it)
    bool m_editing = false;
};

class TDrawGrid : public TCustomGrid {
    ZP_CLASS(TDrawGrid, TCustomGrid)
public:
    explicit TDrawGrid(TComponent* owner)
        : TCustomGrid(owner)
    {
    }
};

class TStringGrid;

// A column or a row of a string grid seen as a string list: writing a line writes the cell.
class TStringGridStrings : public TStrings {
public:
    TStringGridStrings(TStringGrid* grid, bool row, int index);
    int Count() const override;
    const std::string& Get(int index) const override;
    void Put(int index, const std::string& text) override;
    void* GetObject(int index) const override;
    void PutObject(int index, void* object) override;
    // The grid's size is fixed: a line goes into the first empty cell (-1 when none is empty).
    int Add(const std::string& text) override;
    // Raises EListError: cells cannot be inserted or deleted through a column or row.
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    // Empties every cell of the column or row.
    void Clear() override;

private:
    TGridCoord CellOf(int index) const;
    void Check(int index) const;
    TStringGrid* m_grid;
    bool m_row;
    int m_index;
};

class TStringGrid : public TDrawGrid {
    ZP_CLASS(TStringGrid, TDrawGrid)
public:
    explicit TStringGrid(TComponent* owner);
    ~TStringGrid() override;

    // Any coordinate may be read (outside the grid: empty); writing outside it is ignored.
    const std::string& Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& value);
    void* Objects(int col, int row) const;
    void SetObjects(int col, int row, void* value);
    // A view of the column or row (nullptr outside the grid), valid while the grid lives.
    TStrings* Cols(int col);
    TStrings* Rows(int row);
    void SetCols(int col, const TStrings& value);
    void SetRows(int row, const TStrings& value);

protected:
    void DrawCell(int col, int row, TRect rect, TGridDrawState state) override;
    std::string GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const std::string& value) override;
    // Cells outside a smaller grid are dropped.
    void SizeChanged(int oldColCount, int oldRowCount) override;

private:
    struct Cell {
        std::string text;
        void* object = nullptr;
    };
    static uint64_t Key(int col, int row) { return (uint64_t(uint32_t(row)) << 32) | uint32_t(col); }

    // Only cells that hold something are kept, so a grid of a million rows costs nothing until used.
    std::unordered_map<uint64_t, Cell> m_cells;
    std::unordered_map<int, std::unique_ptr<TStringGridStrings>> m_colViews;
    std::unordered_map<int, std::unique_ptr<TStringGridStrings>> m_rowViews;
};

} // namespace zp
