/*
 * Build writes a DBF file named after the running test. It then wires a form, a TTable on that
 * file, a TDataSource, and a TcxGrid with one view, one level and four columns, opens the table,
 * shows the form and captures the screen. The helpers turn grid client points into screen points,
 * read pixels from the headless screen, and read a field of the record a view row shows. Every
 * pointer stays null until Build runs, so each test calls it first. The destructor resets
 * Application after each test.
 */
#pragma once
// A shown form with a grid over a table of `rows` records (NO number, NAME text, CITY text, OK
// logical) written into the test's scratch folder, on the headless screen.

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/data/DataSource.h"
#include "platform/data/DbfFile.h"
#include "platform/data/Table.h"
#include "platform/grid/Grid.h"
#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

#include <string>

namespace zp::test {

class GridFixture : public ::testing::Test {
protected:
    void Build(int rows)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name give each test its own file, such as
        // GridTest_ScrollBarsAndTheWheelScroll.dbf in the temp folder.
        path = ::testing::TempDir() + info->test_suite_name() + "_" + info->name() + ".dbf";
        {
            // The inner block ends the writer's life before the table is given the path.
            DbfWriter w(
                path, {{"NO", 'N', 8, 0}, {"NAME", 'C', 20, 0}, {"CITY", 'C', 20, 0}, {"OK", 'L', 1, 0}});
            for (int i = 0; i < rows; ++i)
                // Names run backwards so that sorting by them reverses the records.
                w.Append({std::to_string(i + 1), "Name " + std::to_string(900000 - i),
                    "City " + std::to_string(i % 7), i % 3 == 0 ? "T" : "F"});
        }
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 420, 300);
        table = new TTable(form);
        table->SetTableName(path);
        source = new TDataSource(form);
        source->SetDataSet(table);
        grid = new TcxGrid(form);
        grid->SetParent(form);
        grid->SetBounds(8, 8, 380, 220);
        view = grid->CreateView();
        view->SetDataSource(source);
        grid->CreateLevel()->SetGridView(view);
        for (const char* name : {"NO", "NAME", "CITY", "OK"}) {
            TcxGridDBColumn* c = view->CreateColumn();
            c->SetFieldName(name);
            // Four columns of 100 pixels make 400, wider than the 380-pixel grid.
            c->SetWidth(100);
        }
        table->Open();
        form->Show();
        screen.Capture();
    }
    ~GridFixture() override { Application->Reset(); }

    TPoint ToScreen(TPoint clientPt) const { return grid->ClientToScreen(clientPt); }
    TPoint Centre(const TRect& r) const { return ToScreen({r.left + r.Width() / 2, r.top + r.Height() / 2}); }
    TColor Pixel(TPoint clientPt) { return screen.PixelAt(ToScreen(clientPt)); }
    std::string CellText(int row, const char* field)
    {
        TRecordPeek peek(*table, view->RecordOfRow(row));
        return table->FieldByName(field)->AsString();
    }

    headless::HeadlessScreen screen;
    std::string path;
    TForm* form = nullptr;
    TTable* table = nullptr;
    TDataSource* source = nullptr;
    TcxGrid* grid = nullptr;
    TcxGridDBTableView* view = nullptr;
};

} // namespace zp::test
