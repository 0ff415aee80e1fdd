// The demonstration's grid on a real X server with real input (xdotool): a click focuses a row,
// the wheel scrolls the rows, a click on a header sorts by its column.

#include "DemoX11Fixture.h"

#include "platform/base/CodePage.h"
#include "platform/data/Table.h"
#include "platform/grid/Grid.h"

namespace zp::test {
namespace {

class DemoGridX11Test : public DemoX11Fixture {
protected:
    std::string GridAt(TPoint clientPt) const { return At(form->cxGrid1->ClientToScreen(clientPt)); }
    static TPoint Centre(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
};

TEST_F(DemoGridX11Test, AUserScrollsTheGridWithTheWheelAndSortsByAHeader)
{
    ShowDemo();
    Settle();
    TcxGrid* grid = form->cxGrid1;
    TcxGridDBTableView* view = form->cxGrid1DBTableView1;
    ASSERT_TRUE(form->Table1->Active());
    ASSERT_GT(view->RowCount(), grid->Layout().fullRows + 6);

    Xdotool("mousemove " + GridAt(Centre(grid->Layout().CellRect(1, 1))) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return view->FocusedRow() == 1 && grid->Focused(); }));

    // Two notches down: six rows; one up: three back.
    Xdotool("click 5 sleep 0.05 click 5");
    EXPECT_TRUE(PumpUntil([&] { return view->TopRow() == 6; })) << view->TopRow();
    Xdotool("click 4");
    EXPECT_TRUE(PumpUntil([&] { return view->TopRow() == 3; })) << view->TopRow();

    // A click on the VENDORNAME header sorts by it, the smallest name first (in the order of the
    // table's code page, as the texts lie in the file).
    Xdotool("mousemove " + GridAt(Centre(grid->Layout().HeaderCellRect(1))) + " click 1 mousemove 5 5");
    ASSERT_TRUE(PumpUntil([&] { return view->Columns(1)->SortOrder() == soAscending; }));
    TField* name = form->Table1->FieldByName("VENDORNAME");
    std::string previous;
    for (int row = 0; row < view->RowCount(); ++row) {
        TRecordPeek peek(*form->Table1, view->RecordOfRow(row));
        const std::string text = Utf8ToAnsi(name->AsString());
        EXPECT_LE(previous, text) << row;
        previous = text;
    }
}

} // namespace
} // namespace zp::test
