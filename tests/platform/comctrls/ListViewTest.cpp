// TListView and THeaderControl over their window classes: columns, items and sections kept in
// step with the window (also across a new window), selection read back from it, events from
// user input, and streaming from a form resource.

#include "platform/comctl/ListView.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/Header.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/HeaderControl.h"
#include "platform/comctrls/ListView.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

// Each test gets a shown 420 by 320 form on a headless screen with the common controls registered;
// the destructor resets the application before the screen is destroyed.
class ListViewControlTest : public ::testing::Test {
protected:
    ListViewControlTest() { RegisterCommonControls(); }
    ~ListViewControlTest() override { Application->Reset(); }

    headless::HeadlessScreen screen;
    TForm* form = nullptr;

    void SetUp() override
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 420, 320);
        form->Show();
    }
    // The control is owned and parented by the form; the rect's right and bottom give its width
    // and height.
    template<class T> T* Make(TRect r)
    {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(r.left, r.top, r.Width(), r.Height());
        return c;
    }
    // A report view with columns Name (100) and Size (60) and n items "Item i" / "i KB".
    TListView* Report(int n)
    {
        // 300 by 200 at (10, 10) gives room for the two columns and enough rows to click and
        // scroll through.
        auto* lv = Make<TListView>(TRect(10, 10, 310, 210));
        lv->SetViewStyle(vsReport);
        auto* name = lv->Columns()->Add();
        name->SetCaption("Name");
        name->SetWidth(100);
        auto* size = lv->Columns()->Add();
        size->SetCaption("Size");
        size->SetWidth(60);
        size->SetAlignment(taRightJustify);
        for (int i = 0; i < n; ++i) {
            TListItem* item = lv->Items()->Add();
            item->SetCaption("Item " + std::to_string(i));
            // Each item gets a single sub-item, which becomes the text of column 1.
            item->SubItems()->Add(std::to_string(i) + " KB");
        }
        return lv;
    }
    // Reads a cell's text from the window with LVM_GETITEMTEXT into a zeroed 128-byte buffer; sub
    // 0 is the caption, and a cell with no text yields an empty string.
    static std::string WindowText(TListView* lv, int index, int sub = 0)
    {
        char buf[128] = {};
        LVITEM item;
        item.iSubItem = sub;
        item.pszText = buf;
        item.cchTextMax = sizeof buf;
        SendMessage(lv->Handle(), LVM_GETITEMTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&item));
        return buf;
    }
    // LVM_GETITEMRECT reads the rect kind from left, so LVIR_BOUNDS asks for the whole row; the
    // point is x pixels in, centred vertically, and converted to screen coordinates for injected
    // input.
    static TPoint RowPoint(TListView* lv, int index, int x = 20)
    {
        TRect r;
        r.left = LVIR_BOUNDS;
        SendMessage(lv->Handle(), LVM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r));
        return lv->ClientToScreen({x, (r.top + r.bottom) / 2});
    }
    // In report view the list view owns a header child, and its handle comes back through the
    // message result.
    static HWND HeaderOf(TListView* lv)
    {
        return reinterpret_cast<HWND>(SendMessage(lv->Handle(), LVM_GETHEADER, 0, 0));
    }
    // Moves the fake clock past the double-click time so the next click is not paired with the
    // last one.
    void NextClick() { screen.Clock().Advance(GetDoubleClickTime() + 1); }
};

TEST_F(ListViewControlTest, ColumnsAndItemsFollowTheWindow)
{
    TListView* lv = Report(3);
    HWND h = lv->Handle();
    EXPECT_EQ(GetClassName(h), "TListView");
    EXPECT_TRUE(lv->InheritsFrom("TCustomListView")); // how the adapter knows a list view
    EXPECT_EQ(SendMessage(h, LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(HeaderOf(lv), HDM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(WindowText(lv, 2), "Item 2");
    EXPECT_EQ(WindowText(lv, 1, 1), "1 KB");

    // Changes made through the control reach the window.
    lv->Items()->Items(0)->SetCaption("First");
    lv->Items()->Items(0)->SubItems()->Strings(0);
    lv->Items()->Items(0)->SubItems()->Put(0, "big");
    EXPECT_EQ(WindowText(lv, 0), "First");
    EXPECT_EQ(WindowText(lv, 0, 1), "big");
    TListItem* added = lv->Items()->Add();
    added->SetCaption("Added");
    EXPECT_EQ(SendMessage(h, LVM_GETITEMCOUNT, 0, 0), 4);
    EXPECT_EQ(WindowText(lv, 3), "Added");
    // Inserting at 1 shifts the old row 1 down, so "Item 1" is now at row 2.
    TListItem* inserted = lv->Items()->Insert(1);
    inserted->SetCaption("Between");
    EXPECT_EQ(WindowText(lv, 1), "Between");
    EXPECT_EQ(WindowText(lv, 2), "Item 1");
    lv->Items()->Delete(0);
    // Three items plus Added made four, Insert made five, and Delete(0) brings the count back to
    // four.
    EXPECT_EQ(SendMessage(h, LVM_GETITEMCOUNT, 0, 0), 4);
    EXPECT_EQ(WindowText(lv, 0), "Between");
    lv->Columns()->Items(1)->SetWidth(90);
    EXPECT_EQ(SendMessage(h, LVM_GETCOLUMNWIDTH, 1, 0), 90);
    // Index 9 is past the four items, so it throws instead of reaching the window.
    EXPECT_THROW(lv->Items()->Delete(9), EListError);

    // Selection lives in the window; a new window keeps it, the items and a dragged width.
    lv->Items()->Items(2)->SetSelected(true);
    EXPECT_EQ(lv->ItemIndex(), 2);
    EXPECT_EQ(lv->Selected(), lv->Items()->Items(2));
    SendMessage(h, LVM_SETCOLUMNWIDTH, 0, 130); // as a drag of the header divider would
    EXPECT_EQ(lv->Columns()->Items(0)->Width(), 130);
    lv->SetMultiSelect(true); // a style that needs a new window
    EXPECT_NE(lv->Handle(), h);
    EXPECT_EQ(SendMessage(lv->Handle(), LVM_GETITEMCOUNT, 0, 0), 4);
    EXPECT_EQ(lv->ItemIndex(), 2);
    EXPECT_EQ(lv->Columns()->Items(0)->Width(), 130);
    EXPECT_EQ(WindowText(lv, 2, 1), "2 KB");
    EXPECT_EQ(WindowText(lv, 3), "Added");
    // Multi-select is now on, so selecting item 3 adds to item 2 instead of replacing it.
    lv->Items()->Items(3)->SetSelected(true);
    EXPECT_EQ(lv->SelCount(), 2);
    // SetSelected replaces the whole selection with the one item and also focuses it.
    lv->SetSelected(lv->Items()->Items(0));
    EXPECT_EQ(lv->SelCount(), 1);
    EXPECT_EQ(lv->ItemFocused(), lv->Items()->Items(0));
    // An index of -1 clears the selection.
    lv->SetItemIndex(-1);
    EXPECT_EQ(lv->Selected(), nullptr);
}

TEST_F(ListViewControlTest, PropertiesSetTheWindowStyles)
{
    TListView* lv = Report(2);
    const DWORD style = DWORD(GetWindowLong(lv->Handle(), GWL_STYLE));
    EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
    // Defaults: single selection, selection hidden without focus, and column headers shown.
    EXPECT_TRUE(style & LVS_SINGLESEL);
    EXPECT_FALSE(style & LVS_SHOWSELALWAYS);
    EXPECT_FALSE(style & LVS_NOCOLUMNHEADER);
    lv->SetRowSelect(true);
    lv->SetGridLines(true);
    // RowSelect and GridLines become extended styles; the exact match shows that no other extended
    // bit is set.
    EXPECT_EQ(SendMessage(lv->Handle(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0),
        LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    lv->SetShowColumnHeaders(false);
    lv->SetHideSelection(false);
    lv->SetViewStyle(vsList);
    const DWORD after = DWORD(GetWindowLong(lv->Handle(), GWL_STYLE));
    EXPECT_EQ(after & LVS_TYPEMASK, LVS_LIST);
    // ShowColumnHeaders(false) sets LVS_NOCOLUMNHEADER, and HideSelection(false) sets
    // LVS_SHOWSELALWAYS.
    EXPECT_TRUE(after & LVS_NOCOLUMNHEADER);
    EXPECT_TRUE(after & LVS_SHOWSELALWAYS);
    // The extended styles and the items outlast the switch to list view.
    EXPECT_EQ(SendMessage(lv->Handle(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0),
        LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    EXPECT_EQ(SendMessage(lv->Handle(), LVM_GETITEMCOUNT, 0, 0), 2);
}

TEST_F(ListViewControlTest, UserInputFiresTheEvents)
{
    TListView* lv = Report(10);
    int clicks = 0, doubles = 0, changes = 0;
    std::vector<std::pair<int, bool>> selections;
    TListColumn* clickedColumn = nullptr;
    lv->OnClick = [&](TObject*) { ++clicks; };
    lv->OnDblClick = [&](TObject*) { ++doubles; };
    // Counts only the state changes, so changes to text or images from other notifications are not
    // counted.
    lv->OnChange = [&](TObject*, TListItem*, TItemChange change) { changes += change == ctState; };
    lv->OnSelectItem
        = [&](TObject*, TListItem* item, bool selected) { selections.emplace_back(item->Index(), selected); };
    lv->OnColumnClick = [&](TObject*, TListColumn* column) { clickedColumn = column; };

    screen.Click(RowPoint(lv, 2));
    EXPECT_EQ(clicks, 1);
    // The first click on row 2 gives one click and one selection, with nothing deselected before
    // it.
    EXPECT_EQ(selections, (std::vector<std::pair<int, bool>> {{2, true}}));
    EXPECT_GE(changes, 1);
    NextClick();
    screen.Click(RowPoint(lv, 5));
    // Clicking row 5 reports the deselection of row 2 before the selection of row 5.
    EXPECT_EQ(selections, (std::vector<std::pair<int, bool>> {{2, true}, {2, false}, {5, true}}));
    EXPECT_EQ(lv->Selected(), lv->Items()->Items(5));
    NextClick();
    screen.DoubleClick(RowPoint(lv, 5));
    EXPECT_EQ(doubles, 1);
    // The clicks left the focus on row 5, so the down arrow moves the index to 6.
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(lv->ItemIndex(), 6);

    TRect section;
    // The rect of section 1 is in header client coordinates; the point is 20 pixels into it at
    // half the header's height.
    SendMessage(HeaderOf(lv), HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&section));
    TPoint p(section.left + 20, section.Height() / 2);
    ClientToScreen(HeaderOf(lv), p);
    NextClick();
    screen.Click(p);
    // A click on the Size section reports that column object.
    EXPECT_EQ(clickedColumn, lv->Columns()->Items(1));
}

TEST_F(ListViewControlTest, HeaderControlSectionsFollowTheWindowAndTheUser)
{
    // A 300 by 24 header; the two 80-wide sections span x 0 to 160.
    auto* hc = Make<THeaderControl>(TRect(0, 0, 300, 24));
    for (const char* text : {"One", "Two"}) {
        THeaderSection* s = hc->Sections()->Add();
        s->SetText(text);
        s->SetWidth(80);
    }
    HWND h = hc->Handle();
    EXPECT_EQ(SendMessage(h, HDM_GETITEMCOUNT, 0, 0), 2);
    hc->Sections()->Items(1)->SetAlignment(taCenter);
    HDITEM item;
    item.mask = HDI_FORMAT | HDI_WIDTH;
    SendMessage(h, HDM_GETITEM, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.fmt & HDF_JUSTIFYMASK, HDF_CENTER);
    EXPECT_EQ(item.cxy, 80);
    // The Left of section 1 is the sum of the widths before it, here 80.
    EXPECT_EQ(hc->Sections()->Items(1)->Left(), 80);

    THeaderSection* clicked = nullptr;
    THeaderSection* resized = nullptr;
    hc->OnSectionClick = [&](THeaderControl*, THeaderSection* s) { clicked = s; };
    hc->OnSectionResize = [&](THeaderControl*, THeaderSection* s) { resized = s; };
    // x 120 lies between 80 and 160, inside the second section.
    screen.Click(hc->ClientToScreen({120, 12}));
    EXPECT_EQ(clicked, hc->Sections()->Items(1));
    NextClick();
    // Dragging the divider at x 80 to x 110 makes section 0 110 wide and moves section 1's Left to
    // 110.
    screen.Drag(hc->ClientToScreen({80, 12}), hc->ClientToScreen({110, 12}));
    EXPECT_EQ(resized, hc->Sections()->Items(0));
    EXPECT_EQ(hc->Sections()->Items(0)->Width(), 110);
    EXPECT_EQ(hc->Sections()->Items(1)->Left(), 110);
    hc->Sections()->Delete(0);
    EXPECT_EQ(SendMessage(h, HDM_GETITEMCOUNT, 0, 0), 1);
}

// Columns and Items are streamed collections; the non-ASCII caption checks that text survives the
// round trip, and the event names are looked up in the form's handler table.
constexpr const char* kForm = R"(object ViewForm: TViewForm
  Left = 0
  Top = 0
  Caption = 'Views'
  ClientHeight = 240
  ClientWidth = 320
  object Files: TListView
    Left = 8
    Top = 40
    Width = 300
    Height = 190
    Columns = <
      item
        Caption = 'Name'
        Width = 120
      end
      item
        Alignment = taRightJustify
        Caption = 'Size'
        Width = 70
      end>
    Items = <
      item
        Caption = 'readme.txt'
        SubItems = (
          '2 KB')
      end
      item
        Caption = 'Grüße.doc'
        SubItems = (
          '14 KB')
      end>
    RowSelect = True
    ViewStyle = vsReport
    OnSelectItem = FilesSelectItem
  end
  object Head: THeaderControl
    Left = 0
    Top = 0
    Width = 320
    Height = 24
    Sections = <
      item
        Text = 'Left'
        Width = 90
      end>
    OnSectionClick = HeadSectionClick
  end
end
)";

class TViewForm : public TForm {
    ZP_CLASS(TViewForm, TForm)
public:
    explicit TViewForm(TComponent* owner)
        : TForm(owner)
    {
        // Both handlers are registered before ReadResource so that the OnSelectItem and
        // OnSectionClick names in the resource can bind.
        Handlers().Add<TLVSelectItemEvent>(
            "FilesSelectItem", [this](TObject*, TListItem*, bool) { ++selects; });
        Handlers().Add<TSectionNotifyEvent>(
            "HeadSectionClick", [this](THeaderControl*, THeaderSection*) { ++sections; });
        ReadResource(kForm, "ViewForm");
    }
    int selects = 0;
    int sections = 0;
};

TEST_F(ListViewControlTest, StreamedFromAFormResource)
{
    auto* f = Application->CreateForm<TViewForm>();
    auto* files = static_cast<TListView*>(f->FindComponent("Files"));
    auto* head = static_cast<THeaderControl*>(f->FindComponent("Head"));
    ASSERT_TRUE(files && head);
    // These values are read before Show, so the controls must hold them without a window.
    EXPECT_EQ(files->ViewStyle(), vsReport);
    EXPECT_TRUE(files->RowSelect());
    ASSERT_EQ(files->Columns()->Count(), 2);
    EXPECT_EQ(files->Columns()->Items(1)->Alignment(), taRightJustify);
    ASSERT_EQ(files->Items()->Count(), 2);
    EXPECT_EQ(files->Items()->Items(1)->Caption(), "Grüße.doc");
    EXPECT_EQ(files->Items()->Items(1)->SubItems()->Strings(0), "14 KB");
    ASSERT_EQ(head->Sections()->Count(), 1);
    EXPECT_EQ(head->Sections()->Items(0)->Width(), 90);
    f->Show();
    // After Show, the window holds the streamed items and the streamed column width.
    EXPECT_EQ(WindowText(files, 0, 1), "2 KB");
    EXPECT_EQ(SendMessage(files->Handle(), LVM_GETCOLUMNWIDTH, 0, 0), 120);
    // The Name column is 120 wide, so x 150 is in the Size cell; the click still selects the row
    // because RowSelect is on.
    screen.Click(RowPoint(files, 1, 150)); // a row-select click beside the label
    EXPECT_EQ(f->selects, 1);
    EXPECT_EQ(files->ItemIndex(), 1);
    NextClick();
    // x 30 falls inside the single 90-wide section.
    screen.Click(head->ClientToScreen({30, 12}));
    EXPECT_EQ(f->sections, 1);
}

} // namespace
} // namespace zp::test
