// The demonstration's grid on a real X server with real input (xdotool): a click focuses a row,
// the wheel scrolls the rows, a click on a header sorts by its column.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "demo/Unit1.h"
#include "form/ZephraForm.h"
#include "platform/backends/x11/X11Backend.h"
#include "platform/base/CodePage.h"
#include "platform/data/Table.h"
#include "platform/grid/Grid.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace zp {
namespace {

class DemoGridX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is not installed";
        ResetWindowSystem();
        backend = std::make_unique<x11::X11Backend>();
    }
    void TearDown() override
    {
        Application->Reset();
        ResetWindowSystem();
        backend.reset();
    }
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            ProcessMessages();
            backend->Sync();
            backend->DispatchEvents();
            ProcessMessages();
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > end)
                return false;
            backend->WaitForInput(10);
        }
    }
    void Xdotool(const std::string& args)
    {
        backend->Sync();
        const std::string cmd = "xdotool " + args;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    std::string At(TPoint clientPt) const
    {
        const TPoint p = grid->ClientToScreen(clientPt);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }
    static TPoint Centre(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }

    std::unique_ptr<x11::X11Backend> backend;
    TForm1* form = nullptr;
    TcxGrid* grid = nullptr;
};

TEST_F(DemoGridX11Test, AUserScrollsTheGridWithTheWheelAndSortsByAHeader)
{
    Application->CreateForm<TForm1>(&form);
    form->Show();
    ASSERT_TRUE(
        PumpUntil([&] { return form->zpZephraForm1->SkinActive && IsWindowVisible(form->Handle()); }));
    PumpUntil([] { return false; }, 300);
    grid = form->cxGrid1;
    TcxGridDBTableView* view = form->cxGrid1DBTableView1;
    ASSERT_TRUE(form->Table1->Active());
    ASSERT_GT(view->RowCount(), grid->Layout().fullRows + 6);

    Xdotool("mousemove " + At(Centre(grid->Layout().CellRect(1, 1))) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return view->FocusedRow() == 1 && grid->Focused(); }));

    // Two notches down: six rows; one up: three back.
    Xdotool("click 5 sleep 0.05 click 5");
    EXPECT_TRUE(PumpUntil([&] { return view->TopRow() == 6; })) << view->TopRow();
    Xdotool("click 4");
    EXPECT_TRUE(PumpUntil([&] { return view->TopRow() == 3; })) << view->TopRow();

    // A click on the VENDORNAME header sorts by it, the smallest name first (in the order of the
    // table's code page, as the texts lie in the file).
    Xdotool("mousemove " + At(Centre(grid->Layout().HeaderCellRect(1))) + " click 1 mousemove 5 5");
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
} // namespace zp
