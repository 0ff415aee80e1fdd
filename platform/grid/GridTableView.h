#pragma once
// TcxGridDBTableView: rows of a data set shown through its columns (TcxGridDBColumn, each bound
// to a field by name through the view's DataSource). The view holds what the user changes — row
// order (sorting), focused row and column, the first row shown, the horizontal offset, column
// widths — and hears the data set through a data link. It draws nothing and knows no pixels
// beyond the column widths; the grid (Grid.h) lays it out, paints it and feeds it input.
//
// Rows are records in the sort order, or in record order while unsorted (then no row table is
// kept at all, so a view of a million records costs nothing until it is sorted).

#include "platform/data/DataSource.h"
#include "platform/vcl/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zp {

class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBColumn;

// The nested settings objects of the resource: "DataBinding.FieldName" of a column and
// "DataController.DataSource" of a view.
class TcxGridDBColumnDataBinding : public TPersistent {
    ZP_CLASS(TcxGridDBColumnDataBinding, TPersistent)
public:
    explicit TcxGridDBColumnDataBinding(TcxGridDBColumn& column)
        : m_column(column)
    {
    }
    const std::string& FieldName() const;
    void SetFieldName(const std::string& name);
    static void DefineClassProperties(TPropertyTable<TcxGridDBColumnDataBinding>& p);

private:
    TcxGridDBColumn& m_column;
};

class TcxGridDBDataController : public TPersistent {
    ZP_CLASS(TcxGridDBDataController, TPersistent)
public:
    explicit TcxGridDBDataController(TcxGridDBTableView& view)
        : m_view(view)
    {
    }
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    static void DefineClassProperties(TPropertyTable<TcxGridDBDataController>& p);

private:
    TcxGridDBTableView& m_view;
};

enum TcxDataSortOrder { soNone, soAscending, soDescending };

class TcxGridDBColumn : public TComponent {
    ZP_CLASS(TcxGridDBColumn, TComponent)
public:
    static constexpr int kMinWidth = 16;

    explicit TcxGridDBColumn(TComponent* owner);
    ~TcxGridDBColumn() override;

    TcxGridDBTableView* GridView() const { return m_view; }
    void SetGridView(TcxGridDBTableView* view);
    const std::string& FieldName() const { return m_fieldName; }
    void SetFieldName(const std::string& name);
    // The header's text: the caption when set, else the field's name.
    std::string HeaderCaption() const { return m_caption.empty() ? m_fieldName : m_caption; }
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    int Width() const { return m_width; }
    void SetWidth(int width);
    TcxDataSortOrder SortOrder() const { return m_sortOrder; }
    TcxGridDBColumnDataBinding* DataBinding() const { return m_dataBinding.get(); }
    // The field the column shows while the data set is open; nullptr otherwise.
    TField* Field() const;

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* component) override;

    static void DefineClassProperties(TPropertyTable<TcxGridDBColumn>& p);

private:
    friend class TcxGridDBTableView;
    TcxGridDBTableView* m_view = nullptr;
    std::string m_fieldName;
    std::string m_caption;
    int m_width = 64;
    TcxDataSortOrder m_sortOrder = soNone;
    std::unique_ptr<TcxGridDBColumnDataBinding> m_dataBinding
        = std::make_unique<TcxGridDBColumnDataBinding>(*this);
};

class TcxGridDBTableView : public TComponent {
    ZP_CLASS(TcxGridDBTableView, TComponent)
public:
    explicit TcxGridDBTableView(TComponent* owner);
    ~TcxGridDBTableView() override;

    // --- structure ----------------------------------------------------------------------------
    TcxGrid* Grid() const { return m_grid; }
    TDataSource* DataSource() const { return m_link.DataSource(); }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const { return m_link.DataSet(); }
    TcxGridDBDataController* DataController() const { return m_dataController.get(); }
    int ColumnCount() const { return int(m_columns.size()); }
    TcxGridDBColumn* Columns(int index) const { return m_columns.at(size_t(index)); }
    TcxGridDBColumn* CreateColumn();
    // Sum of the column widths.
    int ContentWidth() const;

    // --- rows ---------------------------------------------------------------------------------
    int RowCount() const;
    // The record (0-based) shown in row; row in 0 .. RowCount() - 1.
    int RecordOfRow(int row) const { return m_order.empty() ? row : m_order[size_t(row)]; }
    int RowOfRecord(int record) const
    {
        return m_rowOfRecord.empty() ? record : m_rowOfRecord[size_t(record)];
    }

    // --- what the user changes ------------------------------------------------------------------
    // -1 when there are no rows. Moving the focus moves the data set's cursor along.
    int FocusedRow() const { return m_focusedRow; }
    void SetFocusedRow(int row);
    int FocusedColumn() const { return m_focusedColumn; }
    void SetFocusedColumn(int column);
    int TopRow() const { return m_topRow; }
    void SetTopRow(int row); // clamped to 0 .. RowCount() - 1
    int LeftPos() const { return m_leftPos; }
    void SetLeftPos(int pixels); // clamped to 0 and up; the grid clamps to its width
    // Sorts by one column (the others lose their order); soNone gives record order back. The
    // focused record stays focused.
    void SortBy(TcxGridDBColumn* column, TcxDataSortOrder order);
    // The next order of a header click: none or descending -> ascending -> descending.
    void ToggleSort(TcxGridDBColumn* column);

    // What changed, for the grid: the layout or rows (repaint all), or only the focus.
    enum class Change { Layout, Data, Focus, Scroll };
    std::function<void(Change)> OnChanged;

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* component) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

    static void DefineClassProperties(TPropertyTable<TcxGridDBTableView>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TcxGridDBColumn;
    friend class TcxGrid;
    friend struct TcxGridTableLayout;
    class Link : public TDataLink {
    public:
        explicit Link(TcxGridDBTableView& view)
            : m_view(view)
        {
        }

    protected:
        void DataEvent(TDataEvent event, intptr_t info) override { m_view.DataEvent(event, info); }

    private:
        TcxGridDBTableView& m_view;
    };
    void DataEvent(TDataEvent event, intptr_t info);
    void Reload();
    void ApplySort();
    void Changed(Change change);
    void SyncCursor();

    TcxGrid* m_grid = nullptr;
    Link m_link {*this};
    std::vector<TcxGridDBColumn*> m_columns;
    std::vector<int> m_order; // row -> record while sorted
    std::vector<int> m_rowOfRecord; // record -> row while sorted
    int m_focusedRow = -1;
    int m_focusedColumn = 0;
    int m_topRow = 0;
    int m_leftPos = 0;
    bool m_movingCursor = false;
    std::unique_ptr<TcxGridDBDataController> m_dataController
        = std::make_unique<TcxGridDBDataController>(*this);
};

} // namespace zp
