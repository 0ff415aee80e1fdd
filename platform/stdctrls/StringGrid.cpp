// TStringGrid: texts and objects per cell, kept only for cells that hold something; columns
// and rows as string lists over the same cells; default drawing of the text; the editor reads
// and writes the cells.

#include "platform/stdctrls/Grids.h"

#include "platform/base/Exceptions.h"

namespace zp {

namespace {

// Cells returns this by reference for any cell without an entry, so the reference stays valid
// after the call and no empty text is stored per cell.
const std::string kEmpty;

} // namespace

// --- columns and rows as string lists ------------------------------------------------------

TStringGridStrings::TStringGridStrings(TStringGrid* grid, bool row, int index)
    : m_grid(grid)
    , m_row(row)
    , m_index(index)
{
}

// A row view runs across the columns and a column view runs down the rows, so row 2 of a grid with
// 5 columns and 3 rows has 5 items.
int TStringGridStrings::Count() const { return m_row ? m_grid->ColCount() : m_grid->RowCount(); }

TGridCoord TStringGridStrings::CellOf(int index) const
{
    // A row view uses the index as the column: row view 2 at index 4 is cell (4, 2). A column view
    // swaps the two.
    return m_row ? TGridCoord {index, m_index} : TGridCoord {m_index, index};
}

void TStringGridStrings::Check(int index) const
{
    // Every accessor calls this first, so an index outside 0..Count()-1 reaches RaiseIndexError
    // before any cell is touched.
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
}

const std::string& TStringGridStrings::Get(int index) const
{
    Check(index);
    const TGridCoord c = CellOf(index);
    return m_grid->Cells(c.x, c.y);
}

void TStringGridStrings::Put(int index, const std::string& text)
{
    Check(index);
    const TGridCoord c = CellOf(index);
    m_grid->SetCells(c.x, c.y, text);
}

void* TStringGridStrings::GetObject(int index) const
{
    Check(index);
    const TGridCoord c = CellOf(index);
    return m_grid->Objects(c.x, c.y);
}

void TStringGridStrings::PutObject(int index, void* object)
{
    Check(index);
    const TGridCoord c = CellOf(index);
    m_grid->SetObjects(c.x, c.y, object);
}

// The line never grows. Add fills its first cell with empty text and returns that index, or
// changes nothing and returns -1 when all are filled. A cell holding only an object counts as
// empty here.
int TStringGridStrings::Add(const std::string& text)
{
    for (int i = 0; i < Count(); ++i) {
        const TGridCoord c = CellOf(i);
        if (m_grid->Cells(c.x, c.y).empty()) {
            m_grid->SetCells(c.x, c.y, text);
            return i;
        }
    }
    return -1;
}

void TStringGridStrings::Insert(int, const std::string&)
{
    throw EListError("Grid cells cannot be inserted through a column or row");
}

void TStringGridStrings::Delete(int)
{
    throw EListError("Grid cells cannot be deleted through a column or row");
}

// Goes through SetCells and SetObjects, so each emptied cell also loses its map entry.
void TStringGridStrings::Clear()
{
    for (int i = 0; i < Count(); ++i) {
        const TGridCoord c = CellOf(i);
        m_grid->SetCells(c.x, c.y, std::string());
        m_grid->SetObjects(c.x, c.y, nullptr);
    }
}

// --- the grid --------------------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* owner)
    : TDrawGrid(owner)
{
}

TStringGrid::~TStringGrid() = default;

const std::string& TStringGrid::Cells(int col, int row) const
{
    // No range check is needed: SetCells and SizeChanged keep entries inside the grid, so cells
    // outside it read as empty.
    auto it = m_cells.find(Key(col, row));
    return it == m_cells.end() ? kEmpty : it->second.text;
}

void TStringGrid::SetCells(int col, int row, const std::string& value)
{
    // Writes outside the current grid are dropped without error.
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    auto it = m_cells.find(Key(col, row));
    if (it == m_cells.end()) {
        // Empty text written to a cell with no entry leaves the map alone, so only cells holding
        // something are stored.
        if (value.empty())
            return;
        it = m_cells.emplace(Key(col, row), Cell {}).first;
    }
    // Unchanged text returns here, so no repaint is asked for.
    if (it->second.text == value)
        return;
    it->second.text = value;
    // When both text and object are gone, the entry is dropped to keep the rule that only
    // non-empty cells are stored.
    if (it->second.text.empty() && !it->second.object)
        m_cells.erase(it);
    InvalidateCell(col, row);
}

void* TStringGrid::Objects(int col, int row) const
{
    auto it = m_cells.find(Key(col, row));
    return it == m_cells.end() ? nullptr : it->second.object;
}

void TStringGrid::SetObjects(int col, int row, void* value)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    auto it = m_cells.find(Key(col, row));
    if (it == m_cells.end()) {
        if (!value)
            return;
        it = m_cells.emplace(Key(col, row), Cell {}).first;
    }
    // No repaint is asked for, since this class's DrawCell draws only the text.
    it->second.object = value;
    if (it->second.text.empty() && !it->second.object)
        m_cells.erase(it);
}

TStrings* TStringGrid::Cols(int col)
{
    if (col < 0 || col >= ColCount())
        return nullptr;
    // Views are made on first request and cached per index, so repeated calls give the same
    // pointer until a shrink removes it.
    auto& view = m_colViews[col];
    if (!view)
        view = std::make_unique<TStringGridStrings>(this, false, col);
    return view.get();
}

TStrings* TStringGrid::Rows(int row)
{
    if (row < 0 || row >= RowCount())
        return nullptr;
    auto& view = m_rowViews[row];
    if (!view)
        view = std::make_unique<TStringGridStrings>(this, true, row);
    return view.get();
}

void TStringGrid::SetCols(int col, const TStrings& value)
{
    // The column is filled item by item. Missing items clear their cells and extra items are
    // ignored: 3 strings put into a 5-row column empty rows 3 and 4.
    if (TStrings* view = Cols(col))
        for (int i = 0; i < view->Count(); ++i)
            view->Put(i, i < value.Count() ? value.Get(i) : std::string());
}

void TStringGrid::SetRows(int row, const TStrings& value)
{
    if (TStrings* view = Rows(row))
        for (int i = 0; i < view->Count(); ++i)
            view->Put(i, i < value.Count() ? value.Get(i) : std::string());
}

void TStringGrid::SizeChanged(int oldColCount, int oldRowCount)
{
    // Only shrinking can leave entries outside the grid; growing keeps them all.
    if (ColCount() < oldColCount || RowCount() < oldRowCount) {
        std::erase_if(m_cells, [&](const auto& entry) {
            // The key holds the column in its low 32 bits and the row in its high 32 bits.
            const int col = int(uint32_t(entry.first)), row = int(entry.first >> 32);
            return col >= ColCount() || row >= RowCount();
        });
        // Views past the new size are destroyed, so a pointer taken earlier from Cols or Rows for
        // such an index must not be used afterwards.
        std::erase_if(m_colViews, [&](const auto& entry) { return entry.first >= ColCount(); });
        std::erase_if(m_rowViews, [&](const auto& entry) { return entry.first >= RowCount(); });
    }
    TDrawGrid::SizeChanged(oldColCount, oldRowCount);
}

void TStringGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state)
{
    if (DefaultDrawing()) {
        const std::string& text = Cells(col, row);
        if (!text.empty()) {
            TCanvas* canvas = Canvas();
            // A clear brush draws the text over the background already painted, inset 2 pixels on
            // each side; the style is then set back to solid.
            canvas->Brush()->SetStyle(bsClear);
            TRect r = rect;
            r.Inflate(-2, -2);
            canvas->TextRect(r, text, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
            canvas->Brush()->SetStyle(bsSolid);
        }
    }
    TDrawGrid::DrawCell(col, row, rect, state);
}

std::string TStringGrid::GetEditText(int col, int row)
{
    std::string value = Cells(col, row);
    // The handler may replace the text the editor starts with; the stored cell is left unchanged.
    if (OnGetEditText)
        OnGetEditText(this, col, row, value);
    return value;
}

void TStringGrid::SetEditText(int col, int row, const std::string& value)
{
    // The cell is stored before the base class hears of the edit.
    SetCells(col, row, value);
    TDrawGrid::SetEditText(col, row, value);
}

} // namespace zp
