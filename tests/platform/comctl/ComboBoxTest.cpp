// The COMBOBOX class: its messages, the drop-down list (placement, mouse, keys, closing), the
// notifications in order, owner drawing, the plain look and a hooked procedure. The EDIT class
// of CBS_DROPDOWN is another class's work: here only that the combo box keeps it in step.

#include "ComCtlFixture.h"

#include "platform/comctl/ComboBox.h"
#include "platform/comctl/ListBox.h"

#include <algorithm>

namespace zp::test {
namespace {

// Both parameters default to zero, so messages without arguments read as Send(cb, CB_GETCOUNT).
LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }
// The pointer is passed as it is, so the string must outlive only the call. In Combo the temporary
// string lives just until the send returns.
LPARAM Text(const char* s) { return reinterpret_cast<LPARAM>(s); }

class ComboBoxTest : public ComCtlTest {
protected:
    // A list still dropped down closes (and notifies) while the recorder still exists.
    void TearDown() override
    {
        // Releasing the capture is what closes a list still dropped down here. A test that ends
        // with the list closed holds no capture and skips it.
        if (GetCapture())
            ReleaseCapture();
    }

    // Adds n items named "Item 0" to "Item n-1". The default rectangle is 150 wide and 200 tall;
    // 200 is the height asked for, not the field's.
    HWND Combo(DWORD style, int n = 5, TRect r = TRect(20, 20, 170, 220))
    {
        HWND cb = Create(WC_COMBOBOX, style, r);
        for (int i = 0; i < n; ++i)
            Send(cb, CB_ADDSTRING, 0, Text(("Item " + std::to_string(i)).c_str()));
        return cb;
    }
    COMBOBOXINFO Info(HWND cb)
    {
        COMBOBOXINFO info;
        // A failed lookup is recorded as a failure, but the unfilled struct is still returned to
        // the caller.
        EXPECT_TRUE(GetComboBoxInfo(cb, &info));
        return info;
    }
    TPoint ButtonPoint(HWND cb)
    {
        const TRect b = Info(cb).rcButton;
        // The button's centre in client coordinates is turned into a screen point by At. For
        // example, a button from x 131 to 148 gives x (131+148)/2 = 139.
        return At(cb, TPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2));
    }
    // A point on row `row` of the dropped list.
    TPoint ListRow(HWND cb, int row)
    {
        // The list is looked up anew on each call. LB_GETITEMHEIGHT gives the row height, and x 20
        // is simply a point inside the row.
        HWND list = Info(cb).hwndList;
        const int h = int(Send(list, LB_GETITEMHEIGHT));
        // This is the middle of the row. With rows 16 high, row 3 is at y = 3*16 + 8 = 56 in the
        // list's client area.
        return At(list, TPoint(20, row * h + h / 2));
    }
    // Moving the clock past the double-click time keeps the next click from pairing with the
    // previous one as a double click.
    void NextClick() { screen.Clock().Advance(GetDoubleClickTime() + 1); }
};

TEST_F(ComboBoxTest, ItemMessagesAndBadValues)
{
    // CBS_SORT with no starting items stores the three as apple, fig, pear, so indices 0 to 2
    // follow that order.
    HWND cb = Combo(CBS_DROPDOWNLIST | CBS_SORT, 0);
    for (const char* s : {"pear", "apple", "fig"})
        Send(cb, CB_ADDSTRING, 0, Text(s));
    EXPECT_EQ(Send(cb, CB_GETCOUNT), 3);
    char buf[16] = {};
    // The length returned leaves out the terminator: "apple" gives 5.
    EXPECT_EQ(Send(cb, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(buf)), 5);
    EXPECT_STREQ(buf, "apple");
    EXPECT_EQ(Send(cb, CB_GETLBTEXTLEN, 2), 4);
    // Searching from -1 starts at the beginning and ignores case. "F" finds fig at 1 as a prefix,
    // and "PEAR" matches pear exactly at 2.
    EXPECT_EQ(Send(cb, CB_FINDSTRING, WPARAM(-1), Text("F")), 1);
    EXPECT_EQ(Send(cb, CB_FINDSTRINGEXACT, WPARAM(-1), Text("PEAR")), 2);
    EXPECT_EQ(Send(cb, CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(Send(cb, CB_SETCURSEL, 1), 1);
    EXPECT_EQ(GetWindowText(cb), "fig");
    EXPECT_EQ(Send(cb, CB_SELECTSTRING, WPARAM(-1), Text("pe")), 2);
    EXPECT_EQ(GetWindowText(cb), "pear");
    EXPECT_EQ(Send(cb, CB_SETITEMDATA, 0, 42), 1);
    EXPECT_EQ(Send(cb, CB_GETITEMDATA, 0), 42);
    EXPECT_TRUE(Codes().empty()); // the program's own changes are not notified
    // Deleting returns the count left, 2.
    EXPECT_EQ(Send(cb, CB_DELETESTRING, 2), 2); // the selected item goes: the field empties
    EXPECT_EQ(Send(cb, CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(GetWindowText(cb), "");
    // A minimum visible count of zero is refused (0), and 8 is accepted (1).
    EXPECT_EQ(Send(cb, CB_SETMINVISIBLE, 0), 0);
    EXPECT_EQ(Send(cb, CB_SETMINVISIBLE, 8), 1);
    EXPECT_EQ(Send(cb, CB_GETMINVISIBLE), 8);
    EXPECT_EQ(Send(cb, CB_SETDROPPEDWIDTH, 300), 300);
    EXPECT_EQ(Send(cb, CB_GETDROPPEDWIDTH), 300);
    EXPECT_EQ(Send(cb, CB_SETDROPPEDWIDTH, 10), 150); // never narrower than the control
    // Index -1 addresses the height of the selection field rather than of the list's rows.
    EXPECT_EQ(Send(cb, CB_SETITEMHEIGHT, WPARAM(-1), 20), 0);
    EXPECT_EQ(Send(cb, CB_GETITEMHEIGHT, WPARAM(-1)), 20);

    // Every entry must answer CB_ERR. Index 9 is past the two items left, -3 is negative, and
    // heights of 0 and 999 are both refused. The count checked afterwards shows none of them added
    // or removed an item.
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
    } bad[] = {
        {CB_GETLBTEXT, 9, reinterpret_cast<LPARAM>(buf)},
        {CB_GETLBTEXTLEN, WPARAM(-3), 0},
        {CB_SETCURSEL, 9, 0},
        {CB_DELETESTRING, 9, 0},
        {CB_INSERTSTRING, 9, Text("x")},
        {CB_SETITEMDATA, 9, 0},
        {CB_GETITEMDATA, 9, 0},
        {CB_FINDSTRING, WPARAM(-1), Text("zz")},
        {CB_SELECTSTRING, WPARAM(-1), Text("zz")},
        {CB_SETITEMHEIGHT, WPARAM(-1), 0},
        {CB_SETITEMHEIGHT, WPARAM(-1), 999},
        {CB_GETEDITSEL, 0, 0}, // no edit in a drop-down list
        {CB_SETEDITSEL, 0, 0},
        {CB_GETDROPPEDCONTROLRECT, 0, 0},
    };
    // The message number is printed in hex so a failing entry can be found in the table.
    for (auto& k : bad)
        EXPECT_EQ(Send(cb, k.msg, k.w, k.l), CB_ERR) << std::hex << k.msg;
    EXPECT_EQ(Send(cb, CB_GETCOUNT), 2);
    // Text that matches no item is refused, since a drop-down list has no edit to hold free text.
    EXPECT_EQ(Send(cb, WM_SETTEXT, 0, Text("nothing like it")), CB_ERR);
    EXPECT_EQ(Send(cb, WM_SETTEXT, 0, Text("FIG")), 1); // a drop-down list selects the item
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 1);
    Send(cb, CB_RESETCONTENT);
    EXPECT_EQ(Send(cb, CB_GETCOUNT), 0);
    EXPECT_EQ(GetWindowText(cb), "");
}

TEST_F(ComboBoxTest, PartsAndTheirGeometry)
{
    // Despite the name, this handle is the CBS_DROPDOWNLIST combo box itself, not its list.
    HWND list = Combo(CBS_DROPDOWNLIST);
    const COMBOBOXINFO info = Info(list);
    EXPECT_LT(GetWindowRect(list).Height(), 40); // the field's height, not the 200 asked
    EXPECT_EQ(info.hwndCombo, list);
    // Without an edit, hwndItem is the combo box itself; the CBS_DROPDOWN case below gets a child
    // EDIT instead.
    EXPECT_EQ(info.hwndItem, list);
    EXPECT_EQ(GetClassName(info.hwndList), std::string(WC_COMBOLBOX));
    EXPECT_FALSE(IsWindowVisible(info.hwndList));
    // The button sits 2 pixels in from the client's right edge and is as wide as a vertical scroll
    // bar.
    EXPECT_EQ(info.rcButton.right, GetClientRect(list).right - 2);
    EXPECT_EQ(info.rcButton.Width(), GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_LE(info.rcItem.right, info.rcButton.left);
    // A state of 0 here contrasts with CBS_SIMPLE below, which reports its button as invisible.
    EXPECT_EQ(info.stateButton, 0u);
    EXPECT_EQ(GetParent(info.hwndList), nullptr); // a popup, owned by the top-level window
    EXPECT_EQ(GetWindow(info.hwndList, GW_OWNER), parent);

    HWND edit = Combo(CBS_DROPDOWN, 3, TRect(200, 20, 350, 220));
    const COMBOBOXINFO e = Info(edit);
    EXPECT_EQ(GetClassName(e.hwndItem), std::string(WC_EDIT));
    EXPECT_EQ(GetParent(e.hwndItem), edit);
    Send(edit, CB_SETCURSEL, 2);
    EXPECT_EQ(GetWindowText(e.hwndItem), "Item 2"); // the edit shows the selection
    EXPECT_NE(Send(edit, CB_GETEDITSEL), CB_ERR);

    // CBS_SIMPLE keeps the whole 150-pixel height, because its list is a visible child rather than
    // a popup.
    HWND simple = Combo(CBS_SIMPLE, 3, TRect(20, 100, 170, 250));
    const COMBOBOXINFO si = Info(simple);
    EXPECT_EQ(GetWindowRect(simple).Height(), 150);
    EXPECT_EQ(GetParent(si.hwndList), simple);
    EXPECT_TRUE(IsWindowVisible(si.hwndList));
    EXPECT_EQ(si.stateButton, DWORD(STATE_SYSTEM_INVISIBLE));
}

TEST_F(ComboBoxTest, DroppedDownAndChosenWithTheMouse)
{
    HWND cb = Combo(CBS_DROPDOWNLIST);
    HWND list = Info(cb).hwndList;
    // ASSERT stops the test if the click did not drop the list, since every later step needs it
    // open.
    screen.Click(ButtonPoint(cb));
    ASSERT_EQ(Send(cb, CB_GETDROPPEDSTATE), 1);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetFocus(), cb); // the list is shown without taking the focus or activation
    EXPECT_EQ(GetActiveWindow(), parent);
    const TRect lr = GetWindowRect(list), cr = GetWindowRect(cb);
    // The list hangs straight below the combo box with left edges aligned. Its height is 5 rows
    // plus 2 pixels, so rows of 16 give 82.
    EXPECT_EQ(lr.top, cr.bottom);
    EXPECT_EQ(lr.left, cr.left);
    EXPECT_EQ(lr.Height(), 5 * int(Send(list, LB_GETITEMHEIGHT)) + 2);
    TRect dropRect;
    Send(cb, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropRect));
    EXPECT_EQ(dropRect, lr);
    // The click first gives the combo box the focus, then drops the list.
    EXPECT_EQ(Codes(), (std::vector<WORD> {CBN_SETFOCUS, CBN_DROPDOWN}));

    notes.clear();
    // Two moves show hot tracking following the mouse from row 1 to row 3, with no notice sent
    // until a choice is made.
    screen.MoveTo(ListRow(cb, 1));
    screen.MoveTo(ListRow(cb, 3)); // hot tracking: the row under the mouse is highlighted
    EXPECT_EQ(Send(list, LB_GETCURSEL), 3);
    EXPECT_TRUE(Codes().empty());
    screen.Click(ListRow(cb, 3));
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 0);
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 3);
    EXPECT_EQ(GetWindowText(cb), "Item 3");
    // The order is checked: the choice is confirmed and the list closes before the selection
    // change is reported.
    EXPECT_EQ(Codes(), (std::vector<WORD> {CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(GetCapture(), nullptr);

    // Pressing the field, dragging onto a row and releasing there chooses it.
    NextClick();
    notes.clear();
    // The drag starts on the field at (10, 8), not on the button, and releasing over row 1 counts
    // as choosing it.
    screen.Drag(At(cb, TPoint(10, 8)), ListRow(cb, 1));
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 1);
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 0);

    // A click outside closes the list without a choice.
    NextClick();
    screen.Click(ButtonPoint(cb));
    // Row 4 is highlighted by pointing at it, yet the outside click must leave the selection at 1.
    screen.MoveTo(ListRow(cb, 4));
    notes.clear();
    // Point (380, 280) in the parent lies clear of both the combo box and its list.
    screen.Click(At(parent, TPoint(380, 280)));
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 0);
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 1);
    EXPECT_EQ(Codes(), (std::vector<WORD> {CBN_SELENDCANCEL, CBN_CLOSEUP}));
    // A second click on the button closes it too.
    NextClick();
    screen.Click(ButtonPoint(cb));
    // The first click drops the list and the second closes it. Without the clock advances the two
    // would form a double click.
    NextClick();
    screen.Click(ButtonPoint(cb));
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 0);
}

TEST_F(ComboBoxTest, KeyboardDropsChoosesAndCancels)
{
    HWND cb = Combo(CBS_DROPDOWNLIST);
    SetFocus(cb);
    notes.clear();
    screen.KeyPress(VK_DOWN); // closed: the arrows change the selection
    screen.KeyPress(VK_DOWN);
    // From no selection, two presses land on 1: the first selects item 0. Each press sends a
    // CBN_SELCHANGE.
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 1);
    EXPECT_EQ(Codes(), (std::vector<WORD> {CBN_SELCHANGE, CBN_SELCHANGE}));
    screen.TypeText("i"); // type-ahead: the next item starting with the letter
    // Every item starts with "I", so type-ahead moves on from 1 to 2.
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 2);

    // F4 drops the list, and Down then moves the list's selection from 2 to 3 while it is open.
    screen.KeyPress(VK_F4);
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 1);
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 3);
    notes.clear();
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 0);
    // Only the confirmation and the close are expected after Enter. Anything Down reported was
    // cleared with the notes before it.
    EXPECT_EQ(Codes(), (std::vector<WORD> {CBN_SELENDOK, CBN_CLOSEUP}));
    EXPECT_EQ(GetWindowText(cb), "Item 3");

    // Holding Alt around Down is the other key for dropping the list.
    screen.KeyDown(VK_MENU);
    screen.KeyPress(VK_DOWN);
    screen.KeyUp(VK_MENU);
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 1);
    screen.MoveTo(ListRow(cb, 0)); // pointed at, not chosen
    notes.clear();
    screen.KeyPress(VK_ESCAPE);
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 0);
    // Escape keeps item 3, the selection from before the drop, even though row 0 was pointed at.
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 3);
    EXPECT_EQ(Codes(), (std::vector<WORD> {CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, FocusLeavingClosesTheList)
{
    HWND cb = Combo(CBS_DROPDOWNLIST);
    // This one-item combo box serves only as a place to move the focus to.
    HWND other = Combo(CBS_DROPDOWNLIST, 1, TRect(200, 20, 300, 40));
    SetFocus(cb);
    // The list is opened by message. The notes are cleared afterwards, so only the notices caused
    // by the focus change remain.
    Send(cb, CB_SHOWDROPDOWN, 1);
    notes.clear();
    SetFocus(other);
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 0);
    EXPECT_FALSE(IsWindowVisible(Info(cb).hwndList));
    const auto codes = Codes();
    // Only the presence of the close and the focus loss is checked, not their order.
    EXPECT_NE(std::find(codes.begin(), codes.end(), WORD(CBN_CLOSEUP)), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), WORD(CBN_KILLFOCUS)), codes.end());
}

TEST_F(ComboBoxTest, ListGoesAboveWhenTheScreenHasNoRoomBelow)
{
    // The primary monitor's work area bounds where the list may be placed.
    const TRect work = [] {
        MONITORINFO mi;
        GetMonitorInfo(MonitorFromPoint(TPoint(0, 0), MONITOR_DEFAULTTOPRIMARY), mi);
        return mi.rcWork;
    }();
    // The parent's top is put 100 pixels above the bottom of the work area, leaving no room below
    // the combo box for a 20-item list.
    MoveWindow(parent, 0, work.bottom - 100, 400, 100);
    HWND cb = Combo(CBS_DROPDOWNLIST, 20, TRect(20, 40, 170, 200));
    Send(cb, CB_SHOWDROPDOWN, 1);
    const TRect lr = GetWindowRect(Info(cb).hwndList);
    EXPECT_EQ(lr.bottom, GetWindowRect(cb).top);
    EXPECT_GE(lr.top, work.top);
}

TEST_F(ComboBoxTest, OwnerDrawnComboBox)
{
    std::vector<DRAWITEMSTRUCT> drawn;
    std::vector<MEASUREITEMSTRUCT> measured;
    // The parent records each draw and measure request. Measuring sets every height to 18, which
    // both the list rows (index 0) and the field (index -1) must then report.
    answer = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_DRAWITEM) {
            drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
            return 1;
        }
        if (m == WM_MEASUREITEM) {
            auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
            measured.push_back(*mis);
            mis->itemHeight = 18;
            return 1;
        }
        return std::nullopt;
    };
    HWND cb = Combo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 4);
    // Measuring happens during creation, so the records exist as soon as Combo returns.
    ASSERT_GE(measured.size(), 2u); // the list's items and the field (item -1)
    EXPECT_EQ(Send(cb, CB_GETITEMHEIGHT, 0), 18);
    EXPECT_EQ(Send(cb, CB_GETITEMHEIGHT, WPARAM(-1)), 18);
    for (auto& m : measured)
        EXPECT_EQ(m.CtlType, UINT(ODT_COMBOBOX));
    Send(cb, CB_SETCURSEL, 2);
    SetFocus(cb);
    drawn.clear();
    // Painting happens on capture. The last item drawn must be the field showing item 2, with the
    // focus.
    screen.Capture();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().itemID, 2u);
    EXPECT_TRUE(drawn.back().itemState & ODS_COMBOBOXEDIT);
    EXPECT_TRUE(drawn.back().itemState & ODS_FOCUS);
    drawn.clear();
    Send(cb, CB_SHOWDROPDOWN, 1);
    screen.Capture();
    // The dropped list draws all 4 items with id 100 and the combo box's handle, and only item 2
    // is marked selected.
    size_t listItems = 0;
    for (auto& d : drawn)
        if (!(d.itemState & ODS_COMBOBOXEDIT)) {
            ++listItems;
            EXPECT_EQ(d.CtlType, UINT(ODT_COMBOBOX));
            EXPECT_EQ(d.CtlID, 100u);
            EXPECT_EQ(d.hwndItem, cb);
            EXPECT_EQ((d.itemState & ODS_SELECTED) != 0, d.itemID == 2);
        }
    EXPECT_EQ(listItems, 4u);
}

TEST_F(ComboBoxTest, PlainLook)
{
    HWND cb = Combo(CBS_DROPDOWNLIST);
    Send(cb, CB_SETCURSEL, 0);
    const COMBOBOXINFO info = Info(cb);
    screen.Capture();
    // A point 4 pixels in from the field's right edge, halfway down, stays clear of the item's
    // text at the left.
    const TPoint fieldPoint(info.rcItem.right - 4, (info.rcItem.top + info.rcItem.bottom) / 2);
    EXPECT_EQ(Pixel(cb, fieldPoint), ColorToRGB(clWindow));
    // Two and three pixels into the button land on its face, clear of the arrow.
    EXPECT_EQ(Pixel(cb, TPoint(info.rcButton.left + 2, info.rcButton.top + 3)), ColorToRGB(clBtnFace));
    // Focused and closed: the field is highlighted.
    SetFocus(cb);
    EXPECT_EQ(Pixel(cb, fieldPoint), ColorToRGB(clHighlight));
    // The parent's colours for the edit area.
    SetFocus(parent);
    answer = [](UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return m == WM_CTLCOLOREDIT ? std::optional<LRESULT>(BrushResult(clYellow)) : std::nullopt;
    };
    InvalidateRect(cb, nullptr, true);
    // The repaint uses the parent's WM_CTLCOLOREDIT answer. The pixel is compared with clYellow
    // directly, without ColorToRGB.
    EXPECT_EQ(Pixel(cb, fieldPoint), clYellow);
}

TEST_F(ComboBoxTest, SimpleComboBoxListChoosesDirectly)
{
    HWND cb = Combo(CBS_SIMPLE, 5, TRect(20, 20, 170, 200));
    HWND list = Info(cb).hwndList;
    const int h = int(Send(list, LB_GETITEMHEIGHT));
    notes.clear();
    // The point y = 2*h + 2 is just inside row 2 of the always-shown list. Clicking there selects
    // the item directly, with no drop or confirm step.
    screen.Click(At(list, TPoint(10, 2 * h + 2)));
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 2);
    EXPECT_EQ(GetWindowText(cb), "Item 2");
    const auto codes = Codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), WORD(CBN_SELCHANGE)), codes.end());
    NextClick();
    // NextClick first, so the double click's clicks do not pair with the single click before it.
    screen.DoubleClick(At(list, TPoint(10, 3 * h + 2)));
    const auto after = Codes();
    EXPECT_NE(std::find(after.begin(), after.end(), WORD(CBN_DBLCLK)), after.end());
}

// The EDIT class is built elsewhere: its notices are sent here by hand.
TEST_F(ComboBoxTest, DropDownKeepsItsEditInStep)
{
    HWND cb = Combo(CBS_DROPDOWN);
    HWND edit = Info(cb).hwndItem;
    SetFocus(cb);
    EXPECT_EQ(GetFocus(), edit); // the focus goes on to the edit
    EXPECT_EQ(Codes(), (std::vector<WORD> {CBN_SETFOCUS}));
    // Keys on the edit that belong to the list come to the combo box.
    screen.KeyPress(VK_DOWN);
    // Down with nothing selected picks item 0, and its text is copied into the edit.
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 0);
    EXPECT_EQ(GetWindowText(edit), "Item 0");
    screen.KeyPress(VK_F4);
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 1);
    screen.KeyPress(VK_ESCAPE);
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 0);
    notes.clear();
    // The user's typing: the combo box's text follows and the parent is told.
    SetWindowText(edit, "Ite"); // the edit tells the combo box (EN_UPDATE, EN_CHANGE)
    EXPECT_EQ(GetWindowText(cb), "Ite");
    EXPECT_EQ(Codes(), (std::vector<WORD> {CBN_EDITUPDATE, CBN_EDITCHANGE}));
    // The program's text goes to the edit.
    SetWindowText(cb, "other");
    EXPECT_EQ(GetWindowText(edit), "other");
    // The focus leaving the combo box and its edit.
    notes.clear();
    SetFocus(parent);
    // Focus moving from the edit to the parent yields a single CBN_KILLFOCUS.
    EXPECT_EQ(Codes(), (std::vector<WORD> {CBN_KILLFOCUS}));
}

TEST_F(ComboBoxTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND cb = Combo(CBS_DROPDOWNLIST);
    std::vector<UINT> seen;
    // The lambda captures old by reference so it can forward to the procedure it replaced. Old is
    // assigned before any message comes through the hook.
    WNDPROC old = SetWindowProc(cb, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(old, h, m, w, l);
    });
    screen.Click(ButtonPoint(cb));
    EXPECT_EQ(Send(cb, CB_GETDROPPEDSTATE), 1);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    // CB_GETDROPPEDSTATE is seen because the test's own Send also passes through the hooked
    // procedure.
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(CB_GETDROPPEDSTATE)), seen.end());
    screen.Click(ListRow(cb, 2));
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 2);
    // Restoring the old procedure removes the hook. After that the record stays empty while the
    // combo box still drops and chooses item 4.
    SetWindowProc(cb, old);
    seen.clear();
    NextClick();
    screen.Click(ButtonPoint(cb));
    NextClick();
    screen.Click(ListRow(cb, 4));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Send(cb, CB_GETCURSEL), 4);
}

} // namespace
} // namespace zp::test
