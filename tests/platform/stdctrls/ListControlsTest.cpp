// TListBox, TCheckListBox and TComboBox over their window classes: items and selection kept in
// step with the window (also across a new window), events from user input, owner drawing and
// streaming from a form resource.

#include "FormFixture.h"

#include "platform/comctl/ComboBox.h"
#include "platform/comctl/ListBox.h"
#include "platform/vcl/FormResource.h"

namespace zp::test {
namespace {

// Each test gets a fresh 400 x 300 form that is already shown. Every control made through Make is
// owned and parented by that form, so deleting the form frees the controls too.
class ListControlsTest : public FormFixture {
protected:
    TForm* form = nullptr;
    void SetUp() override
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 400, 300);
        form->Show();
    }
    // Builds a T owned by the form and lays it out from the rectangle's corners. For example,
    // TRect(10, 10, 160, 150) gives a control at (10, 10) that is 150 wide and 140 high.
    template<class T> T* Make(TRect r)
    {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(r.left, r.top, r.Width(), r.Height());
        return c;
    }
    // Returns the screen point at the vertical middle of the item's rectangle, at client x, which
    // defaults to 30. Clicks made there land on that line's text.
    TPoint Row(TCustomListBox* lb, int index, int x = 30)
    {
        const TRect r = lb->ItemRect(index);
        return lb->ClientToScreen({x, (r.top + r.bottom) / 2});
    }
    // Moves the clock past the double-click time, so the next click is not paired with the one
    // before it as a double click.
    void NextClick() { screen.Clock().Advance(GetDoubleClickTime() + 1); }
};

TEST_F(ListControlsTest, ListBoxItemsAndSelectionFollowTheWindow)
{
    auto* lb = Make<TListBox>(TRect(10, 10, 160, 150));
    lb->Items()->Add("one");
    lb->Items()->Add("two");
    // The selection is set before the window is read back, so the count and the current selection
    // can both be checked against the window's own messages.
    lb->SetItemIndex(1);
    HWND h = lb->Handle();
    EXPECT_EQ(GetClassName(h), "TListBox");
    EXPECT_EQ(SendMessage(h, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessage(h, LB_GETCURSEL, 0, 0), 1);
    lb->Items()->Insert(0, "zero");
    EXPECT_EQ(GetListBoxText(h, 0), "zero");
    // With the items zero, one, two, the old selection on "two" now sits at index 2.
    EXPECT_EQ(lb->ItemIndex(), 2); // the window moved the selection with the line
    // Removing "one" leaves zero, two, so the selection on "two" moves to index 1, as checked
    // after the new window below.
    lb->Items()->Delete(1);
    EXPECT_EQ(SendMessage(h, LB_GETCOUNT, 0, 0), 2);
    lb->Items()->Strings(0); // reading does not touch the window
    // A new window (a style that needs one) keeps items and selection.
    lb->SetStyle(lbOwnerDrawFixed);
    EXPECT_NE(lb->Handle(), h);
    EXPECT_EQ(SendMessage(lb->Handle(), LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(lb->ItemIndex(), 1);
    EXPECT_EQ(GetListBoxText(lb->Handle(), 1), "two");
    EXPECT_THROW(lb->Items()->Delete(5), EListError);
    EXPECT_EQ(lb->Count(), 2);
    // Setting an index past the end clears the selection and does not throw.
    lb->SetItemIndex(9); // out of range: no selection
    EXPECT_EQ(lb->ItemIndex(), -1);
}

TEST_F(ListControlsTest, SortedAndMultiSelect)
{
    auto* lb = Make<TListBox>(TRect(10, 10, 160, 150));
    lb->SetSorted(true);
    // The items are added unsorted. Reading them back shows the sorted order: Apple, fig, pear.
    for (const char* s : {"pear", "Apple", "fig"})
        lb->Items()->Add(s);
    EXPECT_EQ(lb->Items()->Strings(0), "Apple");
    EXPECT_EQ(GetListBoxText(lb->Handle(), 2), "pear");
    EXPECT_NE(GetWindowLong(lb->Handle(), GWL_STYLE) & LBS_SORT, 0);
    // "banana" lands at index 1, between "Apple" and "fig", in both the item list and the window.
    lb->Items()->Add("banana");
    EXPECT_EQ(lb->Items()->Strings(1), "banana");
    EXPECT_EQ(GetListBoxText(lb->Handle(), 1), "banana");

    lb->SetMultiSelect(true);
    lb->SetSelected(0, true);
    lb->SetSelected(2, true);
    EXPECT_EQ(lb->SelCount(), 2);
    lb->RecreateWnd();
    EXPECT_TRUE(lb->Selected(2));
    EXPECT_FALSE(lb->Selected(1));
    EXPECT_EQ(lb->SelCount(), 2);
    EXPECT_NE(GetWindowLong(lb->Handle(), GWL_STYLE) & LBS_EXTENDEDSEL, 0);
}

TEST_F(ListControlsTest, ListBoxEventsFromTheUser)
{
    auto* lb = Make<TListBox>(TRect(10, 10, 160, 150));
    for (int i = 0; i < 5; ++i)
        lb->Items()->Add("line " + std::to_string(i));
    int clicks = 0, dbl = 0, downs = 0;
    lb->OnClick = [&](TObject*) { ++clicks; };
    lb->OnDblClick = [&](TObject*) { ++dbl; };
    lb->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
    screen.Click(Row(lb, 2));
    EXPECT_EQ(lb->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1); // the control's mouse events still fire
    EXPECT_TRUE(lb->Focused());
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(lb->ItemIndex(), 3);
    EXPECT_EQ(clicks, 2);
    lb->SetItemIndex(0); // code: no event
    EXPECT_EQ(clicks, 2);
    NextClick();
    screen.DoubleClick(Row(lb, 4));
    EXPECT_EQ(dbl, 1);
}

TEST_F(ListControlsTest, OwnerDrawnListBox)
{
    auto* lb = Make<TListBox>(TRect(10, 10, 160, 150));
    lb->SetStyle(lbOwnerDrawVariable);
    lb->OnMeasureItem = [](TWinControl*, int index, int& height) { height = 20 + index; };
    std::vector<std::pair<int, bool>> drawn;
    lb->OnDrawItem = [&](TWinControl* c, int index, TRect r, TOwnerDrawState state) {
        drawn.push_back({index, state.Contains(odSelected)});
        auto* canvas = static_cast<TListBox*>(c)->Canvas();
        canvas->Brush()->SetColor(clRed);
        canvas->FillRect(r);
    };
    for (int i = 0; i < 3; ++i)
        lb->Items()->Add("x");
    lb->SetItemIndex(1);
    screen.Capture();
    EXPECT_EQ(SendMessage(lb->Handle(), LB_GETITEMHEIGHT, 2, 0), 22);
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_TRUE(std::find(drawn.begin(), drawn.end(), std::pair<int, bool>(1, true)) != drawn.end());
    EXPECT_EQ(screen.PixelAt(Row(lb, 0)), clRed);
}

TEST_F(ListControlsTest, CheckListBoxTogglesByBoxAndSpace)
{
    auto* lb = Make<TCheckListBox>(TRect(10, 10, 160, 150));
    for (int i = 0; i < 4; ++i)
        lb->Items()->Add("task " + std::to_string(i));
    int checks = 0;
    lb->OnClickCheck = [&](TObject*) { ++checks; };
    // Checking from code fires no OnClickCheck; only the user's toggles below are counted.
    lb->SetChecked(3, true); // code: no event
    EXPECT_EQ(checks, 0);
    const TRect box = lb->CheckRect(1);
    screen.Click(lb->ClientToScreen({(box.left + box.right) / 2, (box.top + box.bottom) / 2}));
    EXPECT_TRUE(lb->Checked(1));
    EXPECT_EQ(lb->ItemIndex(), 1);
    EXPECT_EQ(checks, 1);
    NextClick();
    screen.Click(Row(lb, 2, 80)); // on the text: selects, does not toggle
    EXPECT_FALSE(lb->Checked(2));
    EXPECT_EQ(checks, 1);
    screen.KeyPress(VK_SPACE);
    EXPECT_TRUE(lb->Checked(2));
    lb->SetAllowGrayed(true);
    screen.KeyPress(VK_SPACE);
    EXPECT_EQ(lb->State(2), cbGrayed);
    screen.KeyPress(VK_SPACE);
    EXPECT_EQ(lb->State(2), cbUnchecked);
    // States follow their lines.
    lb->Items()->Insert(0, "new");
    EXPECT_TRUE(lb->Checked(2));
    EXPECT_TRUE(lb->Checked(4));
    EXPECT_FALSE(lb->Checked(0));
    // The box is drawn checked: some dark pixel inside it.
    screen.Capture();
    const TRect b = lb->CheckRect(2);
    bool mark = false;
    // The scan skips 3 pixels at each edge of the box, so its frame does not count as the mark.
    for (int x = b.left + 3; x < b.right - 3; ++x)
        for (int y = b.top + 3; y < b.bottom - 3; ++y)
            mark |= screen.PixelAt(lb->ClientToScreen({x, y})) == clBlack;
    EXPECT_TRUE(mark);
}

TEST_F(ListControlsTest, ComboBoxChoiceFiresItsEvents)
{
    auto* cb = Make<TComboBox>(TRect(10, 10, 160, 31));
    cb->SetStyle(csDropDownList);
    for (const char* s : {"red", "green", "blue"})
        cb->Items()->Add(s);
    cb->SetItemIndex(1);
    EXPECT_EQ(cb->Text(), "green");
    std::vector<std::string> events;
    cb->OnDropDown = [&](TObject*) { events.push_back("drop"); };
    cb->OnCloseUp = [&](TObject*) { events.push_back("close"); };
    cb->OnSelect = [&](TObject*) { events.push_back("select " + cb->Text()); };
    cb->OnChange = [&](TObject*) { events.push_back("change"); };
    HWND h = cb->Handle();
    EXPECT_EQ(GetClassName(h), "TComboBox");
    COMBOBOXINFO info;
    ASSERT_TRUE(GetComboBoxInfo(h, &info));
    screen.Click(cb->ClientToScreen({info.rcButton.left + 3, info.rcButton.top + 3}));
    EXPECT_TRUE(cb->DroppedDown());
    const int ih = int(SendMessage(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    // This is the middle of the third line in the dropped list. For example, with 16-pixel lines,
    // y is 2 * 16 + 8 = 40.
    TPoint row {10, 2 * ih + ih / 2};
    ClientToScreen(info.hwndList, row);
    screen.MoveTo(row);
    screen.Click(row);
    EXPECT_FALSE(cb->DroppedDown());
    EXPECT_EQ(cb->ItemIndex(), 2);
    EXPECT_EQ(cb->Text(), "blue");
    // A user choice fires events in this order: drop, close, select (with the new text already in
    // place), then change.
    EXPECT_EQ(events, (std::vector<std::string> {"drop", "close", "select blue", "change"}));
    // Text of a drop-down list chooses the item; one that is none is refused.
    cb->SetText("RED");
    EXPECT_EQ(cb->ItemIndex(), 0);
    cb->SetText("purple");
    EXPECT_EQ(cb->ItemIndex(), 0);
    EXPECT_EQ(cb->Text(), "red");
    // A new window keeps the choice.
    cb->SetSorted(true);
    EXPECT_EQ(cb->Items()->Strings(0), "blue");
    EXPECT_EQ(SendMessage(cb->Handle(), CB_GETCOUNT, 0, 0), 3);
}

TEST_F(ListControlsTest, ComboBoxDropDownCountAndEdit)
{
    auto* cb = Make<TComboBox>(TRect(10, 10, 160, 31));
    for (int i = 0; i < 20; ++i)
        cb->Items()->Add("item " + std::to_string(i));
    // The default style has an edit child, and that child holds the typed text, not an item.
    cb->SetDropDownCount(5);
    cb->SetText("typed");
    HWND h = cb->Handle();
    EXPECT_EQ(GetWindowText(h), "typed");
    COMBOBOXINFO info;
    ASSERT_TRUE(GetComboBoxInfo(h, &info));
    EXPECT_EQ(GetClassName(info.hwndItem), std::string(WC_EDIT));
    EXPECT_EQ(GetWindowText(info.hwndItem), "typed");
    cb->SetDroppedDown(true);
    const int ih = int(SendMessage(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    // The dropped list is exactly 5 lines high plus 2 pixels, however many items there are.
    EXPECT_EQ(GetWindowRect(info.hwndList).Height(), 5 * ih + 2);
    cb->SetDroppedDown(false);
    // When closed, the control is only as high as its edit field, even though 31 was asked for.
    EXPECT_LT(cb->Height(), 31); // the control is as high as its field
}

// Guards against a dropped list reporting into a form being freed.
TEST_F(ListControlsTest, FormFreedWhileTheListIsDropped)
{
    auto* cb = Make<TComboBox>(TRect(10, 10, 160, 31));
    cb->SetStyle(csDropDownList);
    cb->Items()->Add("one");
    int closeUps = 0;
    cb->OnCloseUp = [&](TObject*) { ++closeUps; };
    cb->SetDroppedDown(true);
    COMBOBOXINFO info;
    ASSERT_TRUE(GetComboBoxInfo(cb->Handle(), &info));
    // Freeing the form while the list is dropped must destroy the list window and release the
    // mouse capture. OnCloseUp may fire once at most.
    delete form;
    form = nullptr;
    EXPECT_FALSE(IsWindow(info.hwndList));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_LE(closeUps, 1);
}

// In Colours, ItemIndex comes before Items, which tests that a selection read early is kept.
// NamesClick is bound by name to the form's handler.
constexpr const char* kForm = R"(object ListForm: TListForm
  Left = 0
  Top = 0
  Caption = 'Lists'
  ClientHeight = 200
  ClientWidth = 300
  object Names: TListBox
    Left = 8
    Top = 8
    Width = 120
    Height = 97
    Items = (
      'Ann'
      'Bob')
    Sorted = True
    TabOrder = 0
    OnClick = NamesClick
  end
  object Colours: TComboBox
    Left = 140
    Top = 8
    Width = 120
    Height = 21
    Style = csDropDownList
    ItemIndex = 1
    Items = (
      'red'
      'green')
    TabOrder = 1
  end
  object Tasks: TCheckListBox
    Left = 8
    Top = 110
    Width = 120
    Height = 80
    AllowGrayed = True
    Items = (
      'wash')
    TabOrder = 2
  end
end
)";

class TListForm : public TForm {
    ZP_CLASS(TListForm, TForm)
public:
    // The handler is registered before ReadResource, so "NamesClick" can be resolved while the
    // resource is read.
    explicit TListForm(TComponent* owner)
        : TForm(owner)
    {
        Handlers().Add<TNotifyEvent>("NamesClick", [this](TObject*) { ++clicks; });
        ReadResource(kForm, "ListForm");
    }
    // Counts the NamesClick events that arrive through the handler bound from the resource.
    int clicks = 0;
};

TEST_F(ListControlsTest, StreamedFromAFormResource)
{
    auto* f = Application->CreateForm<TListForm>();
    auto* names = static_cast<TListBox*>(f->FindComponent("Names"));
    auto* colours = static_cast<TComboBox*>(f->FindComponent("Colours"));
    auto* tasks = static_cast<TCheckListBox*>(f->FindComponent("Tasks"));
    ASSERT_TRUE(names && colours && tasks);
    EXPECT_EQ(names->Count(), 2);
    EXPECT_TRUE(names->Sorted());
    // The combo box's text follows from the item index once the items arrive.
    EXPECT_EQ(colours->ItemIndex(), 1) << "ItemIndex read before the items still selects";
    EXPECT_EQ(colours->Text(), "green");
    EXPECT_TRUE(tasks->AllowGrayed());
    f->Show();
    EXPECT_EQ(SendMessage(colours->Handle(), CB_GETCURSEL, 0, 0), 1);
    screen.Click(Row(names, 1));
    EXPECT_EQ(f->clicks, 1);
}

} // namespace
} // namespace zp::test
