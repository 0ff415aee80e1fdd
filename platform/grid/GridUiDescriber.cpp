#include "platform/grid/GridUiDescriber.h"

#include "platform/base/Strings.h"
#include "platform/data/DataSet.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridLayout.h"
#include "platform/vcl/UiTree.h"

#include <mutex>

namespace zp {
namespace {

// The texts of the rows in view, as the cells show them (a logical as "true"/"false").
std::string RowsInView(TcxGrid& grid, const TcxGridDBTableView& view)
{
    TDataSet* ds = view.DataSet();
    std::string json = "[";
    if (ds && ds->Active()) {
        const TcxGridTableLayout l = grid.Layout();
        for (int row = l.topRow; row < l.topRow + l.shownRows && row < view.RowCount(); ++row) {
            json += row == l.topRow ? "[" : ", [";
            try {
                TRecordPeek peek(*ds, view.RecordOfRow(row));
                for (int c = 0; c < view.ColumnCount(); ++c) {
                    const TField* field = view.Columns(c)->Field();
                    std::string text;
                    if (field)
                        text = field->DataType() == ftBoolean ? (field->AsBoolean() ? "true" : "false")
                                                              : field->DisplayText();
                    json += (c ? ", " : "") + JsonQuote(text);
                }
            } catch (const EDatabaseError&) {
                // A file cut short while open: the row shows empty, as on screen.
            }
            json += "]";
        }
    }
    return json + "]";
}

void DescribeGrid(const TControl& control, TUiNode& node)
{
    const auto* grid = dynamic_cast<const TcxGrid*>(&control);
    if (!grid)
        return;
    const TcxGridDBTableView* view = grid->ActiveView();
    if (!view)
        return;
    std::vector<std::string> columns;
    for (int c = 0; c < view->ColumnCount(); ++c)
        columns.push_back(view->Columns(c)->HeaderCaption());
    node.Set("columns", columns);
    node.Set("rowCount", view->RowCount());
    node.Set("focusedRow", view->FocusedRow());
    node.Set("topRow", view->TopRow());
    // Layout() only measures; it is not const because it caches the row height.
    node.SetJson("rows", RowsInView(const_cast<TcxGrid&>(*grid), *view));
}

} // namespace

void RegisterGridUiDescriber()
{
    static std::once_flag once;
    std::call_once(once, [] { AddUiDescriber("zephra-grid", DescribeGrid); });
}

} // namespace zp
