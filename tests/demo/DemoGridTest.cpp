// The demonstration's grid on the headless screen: the vendors table beside the executable in its
// ten columns, drawn by the skin painter, following the form's size and the skin switch.

#include "demo/Unit1.h"
#include "gridpainter/zpaDevExSkin.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/base/Paths.h"
#include "platform/data/Table.h"
#include "platform/grid/Grid.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/UiTree.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

class DemoGridTest : public ::testing::Test {
protected:
    ~DemoGridTest() override { Application->Reset(); }
    void Start()
    {
        Application->CreateForm<TForm1>(&form);
        form->Show();
        for (int i = 0; i < 40; ++i) {
            screen.Clock().Advance(10);
            ProcessMessages();
        }
        grid = form->cxGrid1;
        ASSERT_NE(grid, nullptr);
        view = form->cxGrid1DBTableView1;
    }
    TColor GridPixel(TPoint p) { return screen.PixelAt(grid->ClientToScreen(p)); }

    headless::HeadlessScreen screen;
    TForm1* form = nullptr;
    TcxGrid* grid = nullptr;
    TcxGridDBTableView* view = nullptr;
};

TEST_F(DemoGridTest, ListsTheVendorsTableBesideTheExecutableInItsTenColumns)
{
    Start();
    ASSERT_TRUE(form->Table1->Active()) << form->VendorsTableName();
    EXPECT_EQ(form->Table1->TableName(), ExtractFilePath(Application->ExeName()) + "vendors.dbf");
    EXPECT_GE(view->RowCount(), 60);
    const char* names[] = {
        "VENDORNO", "VENDORNAME", "ADDRESS1", "CITY", "STATE", "ZIP", "COUNTRY", "PHONE", "FAX", "PREFERRED"};
    ASSERT_EQ(view->ColumnCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(view->Columns(i)->FieldName(), names[i]);
    EXPECT_EQ(view->Columns(0)->Width(), 98);
    EXPECT_EQ(form->Table1->FieldCount(), 11); // ADDRESS2 is a field, not a column
    // Placed at 8, 8 as 466 x 209 in a client area of 483 x 287: the anchors keep those margins in
    // whatever client area the skinned frame leaves.
    EXPECT_EQ(grid->Left(), 8);
    EXPECT_EQ(grid->Top(), 8);
    EXPECT_EQ(form->ClientWidth() - grid->BoundsRect().right, 483 - 8 - 466);
    EXPECT_EQ(form->ClientHeight() - grid->BoundsRect().bottom, 287 - 8 - 209);
    EXPECT_TRUE(grid->Font()->Style().Contains(fsBold));
    EXPECT_EQ(grid->LookAndFeel()->Kind(), lfUltraFlat);
    EXPECT_EQ(
        &grid->LookAndFeel()->Painter(), TcxLookAndFeelPaintersManager::Instance().GetPainter("ZPFSkin"));
    // The two labels are the grid's children.
    int labels = 0;
    for (int i = 0; i < grid->ControlCount(); ++i)
        labels += dynamic_cast<TLabel*>(grid->Controls(i)) != nullptr;
    EXPECT_EQ(labels, 2);
    // The grid follows the form's size on all four sides.
    const TRect before = grid->BoundsRect();
    form->SetBounds(form->Left(), form->Top(), form->Width() + 40, form->Height() + 30);
    EXPECT_EQ(grid->Width(), before.Width() + 40);
    EXPECT_EQ(grid->Height(), before.Height() + 30);
}

// The automation tree shows the grid's columns and the rows in view as the cells show them, and
// follows the focus and the scrolling.
TEST_F(DemoGridTest, TheAutomationTreeShowsTheRowsInView)
{
    Start();
    ASSERT_TRUE(form->Table1->Active());
    std::string tree = UiTreeJson();
    EXPECT_NE(tree.find("\"columns\": [\"VENDORNO\", \"VENDORNAME\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("\"rowCount\": " + std::to_string(view->RowCount())), std::string::npos);
    EXPECT_NE(tree.find("\"rows\": [[\"2000\", \""), std::string::npos) << tree;
    // Scrolled down: the first row in view is another vendor; the focus moves with it.
    view->SetTopRow(5);
    view->SetFocusedRow(6);
    tree = UiTreeJson();
    EXPECT_NE(tree.find("\"topRow\": 5"), std::string::npos);
    EXPECT_NE(tree.find("\"focusedRow\": 6"), std::string::npos);
    EXPECT_EQ(tree.find("\"rows\": [[\"2000\""), std::string::npos) << tree;
}

// The grid's view lies in a window over its client area: the two labels of the resource are
// under it, so the grid shows the same pixels as without them, in every skin.
TEST_F(DemoGridTest, TheGridsLabelsDoNotShowOverTheRows)
{
    Start();
    auto* label1 = dynamic_cast<TLabel*>(form->FindComponent("Label1"));
    auto* label2 = dynamic_cast<TLabel*>(form->FindComponent("Label2"));
    ASSERT_TRUE(label1 && label2);
    const TRect area = grid->BoundsRect().Translated(form->ClientOrigin());
    auto pixels = [&] {
        Bitmap shot = screen.Capture();
        std::vector<uint32_t> out;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                out.push_back(shot.GetPixel32(x, y));
        return out;
    };
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(form->zpSkinData1->SkinIndex());
        label1->SetVisible(true);
        label2->SetVisible(true);
        grid->LayoutChanged();
        const auto withLabels = pixels();
        label1->SetVisible(false);
        label2->SetVisible(false);
        grid->LayoutChanged();
        EXPECT_EQ(withLabels, pixels()) << "a label shows over the rows";
        form->NextSkin();
    }
}

TEST_F(DemoGridTest, TheWholeGridRepaintsWithTheNewSkinAtASkinSwitch)
{
    Start();
    const TcxGridTableLayout l = grid->Layout();
    const TRect cell = l.CellRect(1, 2);
    const TPoint inCell {cell.right - 3, cell.top + 2};
    const TPoint inHeader {l.HeaderCellRect(0).left + 2, l.header.top + 2};
    const TPoint inBar {l.vscroll.pageDown.left + 2, l.vscroll.pageDown.bottom - 3};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(form->zpSkinData1->SkinIndex());
        const TzpSkinColors& c = form->zpSkinData1->SkinColors();
        EXPECT_EQ(GridPixel(inCell), c.cwindow);
        const TColor header = GridPixel(inHeader), bar = GridPixel(inBar);
        form->NextSkin();
        EXPECT_EQ(GridPixel(inCell), form->zpSkinData1->SkinColors().cwindow);
        EXPECT_NE(GridPixel(inHeader), header);
        EXPECT_NE(GridPixel(inBar), bar);
    }
}

} // namespace
} // namespace zp
