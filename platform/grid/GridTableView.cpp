/*
 * Binds a table view and its columns to a data set through a data link, and keeps the view's own
 * state (row order, focused row and column, top row, horizontal offset) consistent with the data.
 * Columns join and leave the view's column list only through SetGridView, and the nested binding
 * and controller objects forward resource properties to the column and the view. Data events from
 * the link end in Reload, which rebuilds the sort tables and takes the focused row from the data
 * set's cursor. Moving the focus in the view moves the cursor back through SyncCursor, and
 * m_movingCursor stops the scroll event this causes from being handled again. Each change of state
 * is reported through Changed, with its kind, to OnChanged.
 */
#include "platform/grid/GridTableView.h"

#include "platform/grid/Grid.h"

#include <algorithm>

namespace zp {

// ---- nested settings ---------------------------------------------------------------------------

const std::string& TcxGridDBColumnDataBinding::FieldName() const { return m_column.FieldName(); }
// Goes through the column's own setter, so a write from the resource also sends the column's
// Layout notification.
void TcxGridDBColumnDataBinding::SetFieldName(const std::string& name) { m_column.SetFieldName(name); }

void TcxGridDBColumnDataBinding::DefineClassProperties(TPropertyTable<TcxGridDBColumnDataBinding>& p)
{
    // The binding object is the target of the resource's nested "DataBinding.FieldName" path.
    p.String("FieldName", &TcxGridDBColumnDataBinding::FieldName, &TcxGridDBColumnDataBinding::SetFieldName);
}

TDataSource* TcxGridDBDataController::DataSource() const { return m_view.DataSource(); }
// Goes through the view's SetDataSource, so the free-notification registration follows the source.
void TcxGridDBDataController::SetDataSource(TDataSource* source) { m_view.SetDataSource(source); }

void TcxGridDBDataController::DefineClassProperties(TPropertyTable<TcxGridDBDataController>& p)
{
    p.Reference<TDataSource>(
        "DataSource", &TcxGridDBDataController::DataSource, &TcxGridDBDataController::SetDataSource);
}

// ---- column ------------------------------------------------------------------------------------

TcxGridDBColumn::TcxGridDBColumn(TComponent* owner)
    : TComponent(owner)
{
}

// Detaching removes this column from the view's list and re-clamps the focused column, so the view
// keeps no pointer to a destroyed column.
TcxGridDBColumn::~TcxGridDBColumn() { SetGridView(nullptr); }

void TcxGridDBColumn::SetGridView(TcxGridDBTableView* view)
{
    // Attaching again to the same view returns here, so a column is never listed twice.
    if (view == m_view)
        return;
    if (m_view) {
        std::erase(m_view->m_columns, this);
        // Re-clamps the focus after the list shrinks. For example, with three columns and column 2
        // focused, removing one leaves two, so the focus becomes 1. With no columns left the range
        // is 0..0.
        m_view->m_focusedColumn
            = std::clamp(m_view->m_focusedColumn, 0, std::max(0, m_view->ColumnCount() - 1));
        m_view->Changed(TcxGridDBTableView::Change::Layout);
    }
    m_view = view;
    if (m_view) {
        // Columns are appended, so column order is the order in which they were attached.
        m_view->m_columns.push_back(this);
        m_view->Changed(TcxGridDBTableView::Change::Layout);
    }
}

void TcxGridDBColumn::SetFieldName(const std::string& name)
{
    m_fieldName = name;
    if (m_view)
        m_view->Changed(TcxGridDBTableView::Change::Layout);
}

void TcxGridDBColumn::SetCaption(const std::string& caption)
{
    m_caption = caption;
    if (m_view)
        m_view->Changed(TcxGridDBTableView::Change::Layout);
}

void TcxGridDBColumn::SetWidth(int width)
{
    // The clamp comes before the comparison, so SetWidth(5) on a column already 16 wide changes
    // nothing and sends no notification.
    width = std::max(width, kMinWidth);
    if (width == m_width)
        return;
    m_width = width;
    if (m_view)
        m_view->Changed(TcxGridDBTableView::Change::Layout);
}

TField* TcxGridDBColumn::Field() const
{
    TDataSet* ds = m_view ? m_view->DataSet() : nullptr;
    // Yields nullptr when there is no view, no data set or the data set is closed, so callers must
    // test the result.
    return ds && ds->Active() ? ds->FindField(m_fieldName) : nullptr;
}

TComponent* TcxGridDBColumn::GetParentComponent() const { return m_view; }

void TcxGridDBColumn::SetParentComponent(TComponent* component)
{
    // A parent that is not a table view is ignored, and the column keeps its current view.
    if (auto* view = dynamic_cast<TcxGridDBTableView*>(component))
        SetGridView(view);
}

void TcxGridDBColumn::DefineClassProperties(TPropertyTable<TcxGridDBColumn>& p)
{
    p.String("Caption", &TcxGridDBColumn::Caption, &TcxGridDBColumn::SetCaption);
    p.Object("DataBinding", &TcxGridDBColumn::DataBinding);
    // Width is stored with default 64 and the range kMinWidth..32767.
    p.Integer("Width", &TcxGridDBColumn::Width, &TcxGridDBColumn::SetWidth, 64, kMinWidth, 32767);
}

// ---- view --------------------------------------------------------------------------------------

TcxGridDBTableView::TcxGridDBTableView(TComponent* owner)
    : TComponent(owner)
{
}

TcxGridDBTableView::~TcxGridDBTableView()
{
    // Cleared first so nothing in the teardown below can call back into the listener.
    OnChanged = nullptr;
    // Iterates over a copy and clears each column's back pointer directly, without SetGridView, so
    // no Layout notification is sent. The columns are not destroyed here.
    for (TcxGridDBColumn* c : std::vector<TcxGridDBColumn*>(m_columns))
        c->m_view = nullptr;
    m_columns.clear();
    if (m_grid)
        m_grid->RemoveView(this);
    // Drops the free-notification registration, so the source no longer calls back into this
    // destroyed view.
    if (DataSource())
        DataSource()->RemoveFreeNotification(this);
}

void TcxGridDBTableView::SetDataSource(TDataSource* source)
{
    if (source == DataSource())
        return;
    // Unregisters from the old source before the link switches to the new one.
    if (DataSource())
        DataSource()->RemoveFreeNotification(this);
    m_link.SetDataSource(source); // reloads through deActiveChange
    // Registration lets Notification hear when the new source is freed.
    if (source)
        source->FreeNotification(this);
}

void TcxGridDBTableView::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // When the source is being freed, the link is detached so the view keeps no pointer to it.
    if (operation == opRemove && component == DataSource())
        m_link.SetDataSource(nullptr);
}

TcxGridDBColumn* TcxGridDBTableView::CreateColumn()
{
    // The column is owned by the view's owner when there is one, otherwise by the view itself.
    // SetGridView then appends it and reports Layout.
    auto* column = new TcxGridDBColumn(Owner() ? Owner() : this);
    column->SetGridView(this);
    return column;
}

int TcxGridDBTableView::ContentWidth() const
{
    int w = 0;
    for (TcxGridDBColumn* c : m_columns)
        w += c->Width();
    return w;
}

int TcxGridDBTableView::RowCount() const
{
    TDataSet* ds = DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

void TcxGridDBTableView::SetFocusedRow(int row)
{
    const int count = RowCount();
    // With no rows the focus is -1. Otherwise the row is clamped, so with 10 rows, 12 becomes 9
    // and -3 becomes 0.
    row = count == 0 ? -1 : std::clamp(row, 0, count - 1);
    if (row == m_focusedRow)
        return;
    m_focusedRow = row;
    // The cursor moves before the listener hears of the change, so a handler that reads the data
    // set sees the focused record.
    SyncCursor();
    Changed(Change::Focus);
}

void TcxGridDBTableView::SetFocusedColumn(int column)
{
    // With no columns the focus is clamped to 0.
    column = std::clamp(column, 0, std::max(0, ColumnCount() - 1));
    if (column == m_focusedColumn)
        return;
    m_focusedColumn = column;
    Changed(Change::Focus);
}

void TcxGridDBTableView::SetTopRow(int row)
{
    // Clamped to 0..RowCount()-1, and to 0 when there are no rows.
    row = std::clamp(row, 0, std::max(0, RowCount() - 1));
    if (row == m_topRow)
        return;
    m_topRow = row;
    Changed(Change::Scroll);
}

void TcxGridDBTableView::SetLeftPos(int pixels)
{
    pixels = std::max(0, pixels);
    if (pixels == m_leftPos)
        return;
    m_leftPos = pixels;
    // A horizontal offset is reported as Layout, not as Scroll.
    Changed(Change::Layout);
}

void TcxGridDBTableView::SortBy(TcxGridDBColumn* column, TcxDataSortOrder order)
{
    // A table that cannot be read for the sort leaves the rows and the columns' orders as they were.
    std::vector<TcxDataSortOrder> previous;
    // Saves every column's order in m_columns order, then gives the order to the target column
    // only and clears the others.
    for (TcxGridDBColumn* c : m_columns) {
        previous.push_back(c->m_sortOrder);
        c->m_sortOrder = c == column ? order : soNone;
    }
    // The focus is kept as a record, not a row. If row 0 shows record 7 and the sort puts record 7
    // at row 3, the focus moves to row 3.
    const int focusedRecord = m_focusedRow >= 0 ? RecordOfRow(m_focusedRow) : -1;
    try {
        ApplySort();
    } catch (...) {
        // Restores the previous orders and rethrows. The row tables are still the old ones,
        // because ApplySort only assigns them at its end.
        for (size_t i = 0; i < m_columns.size(); ++i)
            m_columns[i]->m_sortOrder = previous[i];
        throw;
    }
    if (focusedRecord >= 0)
        m_focusedRow = RowOfRecord(focusedRecord);
    Changed(Change::Data);
}

void TcxGridDBTableView::ToggleSort(TcxGridDBColumn* column)
{
    SortBy(column, column->SortOrder() == soAscending ? soDescending : soAscending);
}

// Only the first column that has an order and an open field sets the row order. With no such
// column both tables stay empty, and rows then map one to one onto records.
void TcxGridDBTableView::ApplySort()
{
    // Built aside and taken only when complete, so a failed read changes nothing.
    std::vector<int> order, rowOfRecord;
    TDataSet* ds = DataSet();
    if (ds && ds->Active())
        for (TcxGridDBColumn* c : m_columns) {
            TField* field = c->Field();
            if (c->m_sortOrder == soNone || !field)
                continue;
            order = ds->SortedRecords(*field, c->m_sortOrder == soDescending);
            rowOfRecord.resize(order.size());
            for (size_t row = 0; row < order.size(); ++row)
                rowOfRecord[size_t(order[row])] = int(row);
            break;
        }
    m_order = std::move(order);
    m_rowOfRecord = std::move(rowOfRecord);
}

void TcxGridDBTableView::Reload()
{
    ApplySort();
    TDataSet* ds = DataSet();
    const int count = RowCount();
    // RecNo counts from 1, so RecNo 5 is record 4, and its row comes from the sort table. Focus
    // follows the cursor here; the cursor is not moved.
    m_focusedRow = count == 0 ? -1 : RowOfRecord(std::max(0, ds->RecNo() - 1));
    // The top row is re-clamped to the new row count.
    m_topRow = std::clamp(m_topRow, 0, std::max(0, count - 1));
    Changed(Change::Data);
}

void TcxGridDBTableView::DataEvent(TDataEvent event, intptr_t)
{
    switch (event) {
    case deActiveChange:
    case deDataSetChange:
        // Opening, closing or a changed data set rebuilds the sort tables and the focus.
        Reload();
        break;
    case deDataSetScroll:
        // Skips the scroll event caused by SyncCursor, where the focus has already been set.
        if (!m_movingCursor && RowCount() > 0) {
            m_focusedRow = RowOfRecord(DataSet()->RecNo() - 1);
            Changed(Change::Focus);
        }
        break;
    case deRecordChange:
        // A changed record only asks for a repaint; the sort tables are not rebuilt.
        Changed(Change::Data);
        break;
    }
}

void TcxGridDBTableView::SyncCursor()
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || m_focusedRow < 0)
        return;
    // The flag is raised only while SetRecNo runs, and is lowered on both the normal path and the
    // exception path.
    m_movingCursor = true;
    try {
        // Converts the row to a 0-based record, then adds 1 for the 1-based RecNo.
        ds->SetRecNo(RecordOfRow(m_focusedRow) + 1);
    } catch (...) {
        m_movingCursor = false;
        throw;
    }
    m_movingCursor = false;
}

void TcxGridDBTableView::Changed(Change change)
{
    // Without a handler the change is dropped.
    if (OnChanged)
        OnChanged(change);
}

TComponent* TcxGridDBTableView::GetParentComponent() const { return m_grid; }

void TcxGridDBTableView::SetParentComponent(TComponent* component)
{
    // A parent that is not a grid is ignored.
    if (auto* grid = dynamic_cast<TcxGrid*>(component))
        grid->AddView(this);
}

void TcxGridDBTableView::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root)
{
    // Only columns whose owner is root are passed to proc.
    for (TcxGridDBColumn* c : m_columns)
        if (c->Owner() == root)
            proc(c);
}

void TcxGridDBTableView::DefineClassProperties(TPropertyTable<TcxGridDBTableView>& p)
{
    // DataController is exposed as a nested object with a getter only; its own table holds
    // DataSource.
    p.Object("DataController", &TcxGridDBTableView::DataController);
}

} // namespace zp
