// The LISTBOX class: its messages (items, selection, scrolling, bad values), keyboard and mouse,
// owner drawing, the plain look and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/ListBox.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace zp::test {
namespace {

LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }
LPARAM Text(const char* s) { return reinterpret_cast<LPARAM>(s); }

class ListBoxTest : public ComCtlTest {
protected:
    // A list of n items "Item 0" ... in a 200 x 10-row box.
    HWND List(DWORD style, int n = 0, int rows = 10)
    {
        // The box is created with no height because the item height is only known once the list
        // exists. LBS_NOINTEGRALHEIGHT is always added so that the height set next is kept exactly
        // rather than cut to whole rows.
        HWND lb = Create(WC_LISTBOX, style | LBS_NOINTEGRALHEIGHT, TRect(10, 10, 210, 10));
        const int h = int(Send(lb, LB_GETITEMHEIGHT));
        // The window height is rows item heights plus the frame, so the client holds exactly rows
        // rows. For example, an item height of 16 and a frame of 4 give 10 * 16 + 4 = 164.
        MoveWindow(lb, 10, 10, 200, rows * h + FrameHeight(lb));
        // Redraw is off while the n items go in and is turned back on before the list is returned.
        Send(lb, WM_SETREDRAW, 0);
        for (int i = 0; i < n; ++i)
            Send(lb, LB_ADDSTRING, 0, Text(("Item " + std::to_string(i)).c_str()));
        Send(lb, WM_SETREDRAW, 1);
        return lb;
    }
    // The frame height is the part of the window height outside the client, such as borders or a
    // horizontal bar.
    static int FrameHeight(HWND h) { return GetWindowRect(h).Height() - GetClientRect(h).Height(); }
    int ItemHeight(HWND lb) { return int(Send(lb, LB_GETITEMHEIGHT)); }
    // Gives the screen point at x 20 in the vertical middle of visible row row, counted from the
    // top of the client and not from item 0. With item height 16, row 3 maps to client y 3 * 16 +
    // 8 = 56.
    TPoint RowPoint(HWND lb, int row)
    {
        return At(lb, TPoint(20, row * ItemHeight(lb) + ItemHeight(lb) / 2));
    }
    std::vector<int> Selected(HWND lb)
    {
        // The count is floored at 0 because a list without multiple selection answers
        // LB_GETSELCOUNT with LB_ERR. The vector is then empty and the next call asks for nothing.
        std::vector<int> out(size_t(std::max<LRESULT>(0, Send(lb, LB_GETSELCOUNT))));
        Send(lb, LB_GETSELITEMS, out.size(), reinterpret_cast<LPARAM>(out.data()));
        return out;
    }
};

TEST_F(ListBoxTest, ItemsAnswerTheirMessagesAndBadIndexesAnswerErr)
{
    HWND lb = List(0);
    EXPECT_EQ(Send(lb, LB_ADDSTRING, 0, Text("b")), 0);
    EXPECT_EQ(Send(lb, LB_ADDSTRING, 0, Text("a")), 1); // not sorted: at the end
    EXPECT_EQ(Send(lb, LB_INSERTSTRING, 0, Text("first")), 0);
    // An index of -1 appends, so "last" lands after the three items already there.
    EXPECT_EQ(Send(lb, LB_INSERTSTRING, WPARAM(-1), Text("last")), 3);
    const std::string long_(100000, 'x');
    const std::string utf8 = "Grüße — 日本語 🙂";
    EXPECT_EQ(Send(lb, LB_ADDSTRING, 0, Text(long_.c_str())), 4);
    EXPECT_EQ(Send(lb, LB_ADDSTRING, 0, Text(utf8.c_str())), 5);
    EXPECT_EQ(Send(lb, LB_GETCOUNT), 6);
    EXPECT_EQ(GetListBoxText(lb, 0), "first");
    EXPECT_EQ(GetListBoxText(lb, 4), long_);
    EXPECT_EQ(GetListBoxText(lb, 5), utf8);
    // The length is in bytes of UTF-8, not characters, so it equals utf8.size().
    EXPECT_EQ(Send(lb, LB_GETTEXTLEN, 5), LRESULT(utf8.size()));
    EXPECT_EQ(Send(lb, LB_SETITEMDATA, 2, 77), 1);
    EXPECT_EQ(Send(lb, LB_GETITEMDATA, 2), 77);
    // LB_FINDSTRING matches a prefix without regard to case, so "GR" finds the UTF-8 item. A start
    // of -1 searches from the top.
    EXPECT_EQ(Send(lb, LB_FINDSTRING, WPARAM(-1), Text("GR")), 5); // prefix, any case
    EXPECT_EQ(Send(lb, LB_FINDSTRINGEXACT, WPARAM(-1), Text("A")), 2);
    EXPECT_EQ(Send(lb, LB_FINDSTRINGEXACT, WPARAM(-1), Text("fir")), LB_ERR);
    // An empty prefix matches every item, and the search starts after index 3, so index 4 is the
    // first hit.
    EXPECT_EQ(Send(lb, LB_FINDSTRING, 3, Text("")), 4); // after the start, round the end
    // LB_DELETESTRING answers the number of items left, here 6 - 1 = 5.
    EXPECT_EQ(Send(lb, LB_DELETESTRING, 0), 5);
    EXPECT_EQ(GetListBoxText(lb, 0), "b");

    char buf[8];
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
    } bad[] = {
        {LB_GETTEXT, 99, reinterpret_cast<LPARAM>(buf)},
        {LB_GETTEXT, WPARAM(-5), reinterpret_cast<LPARAM>(buf)},
        {LB_GETTEXT, 0, 0},
        {LB_GETTEXTLEN, 5, 0},
        {LB_DELETESTRING, 5, 0},
        {LB_INSERTSTRING, 7, Text("x")},
        {LB_SETITEMDATA, 9, 1},
        {LB_GETITEMDATA, WPARAM(-1), 0},
        {LB_SETCURSEL, 5, 0},
        {LB_GETSEL, 5, 0},
        {LB_SETTOPINDEX, 5, 0},
        {LB_SETCARETINDEX, 5, 0},
        {LB_SETANCHORINDEX, WPARAM(-2), 0},
        {LB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(buf)},
        {LB_SETITEMHEIGHT, 0, 0},
        {LB_SETITEMHEIGHT, 0, 300},
        {LB_FINDSTRING, WPARAM(-1), Text("zzz")},
        // Multiple-selection messages on a single-selection list.
        {LB_SETSEL, 1, 0},
        {LB_GETSELCOUNT, 0, 0},
        {LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(buf)},
        {LB_SELITEMRANGEEX, 0, 2},
    };
    // After the delete, indexes 0..4 are valid, so 5 is one past the end. Each row must answer
    // LB_ERR, and the message and wParam in hex name the failing row.
    for (auto& k : bad)
        EXPECT_EQ(Send(lb, k.msg, k.w, k.l), LB_ERR) << std::hex << k.msg << " " << k.w;
    EXPECT_EQ(Send(lb, LB_GETCOUNT), 5); // nothing was lost
}

TEST_F(ListBoxTest, SortedListInsertsInOrderIgnoringCase)
{
    HWND lb = List(LBS_SORT);
    for (const char* s : {"pear", "Apple", "fig", "banana", "apple", "Zucchini"})
        Send(lb, LB_ADDSTRING, 0, Text(s));
    std::vector<std::string> got;
    for (int i = 0; i < 6; ++i)
        got.push_back(GetListBoxText(lb, i));
    // Case is ignored, so "Apple" and "apple" compare equal. The expected order keeps them in the
    // order they were added, and "Zucchini" sorts last despite its capital.
    EXPECT_EQ(got, (std::vector<std::string> {"Apple", "apple", "banana", "fig", "pear", "Zucchini"}));
    // LB_INSERTSTRING does not sort.
    EXPECT_EQ(Send(lb, LB_INSERTSTRING, 0, Text("zz")), 0);
}

TEST_F(ListBoxTest, SortedOwnerDrawnListWithoutStringsAsksTheOwnerToCompare)
{
    // The parent orders the items by their data, descending, and counts the questions.
    int asked = 0;
    bool wellFormed = true;
    HWND lb = nullptr;
    // Without LBS_HASSTRINGS the sorted list cannot order items itself and sends WM_COMPAREITEM to
    // the parent. lb is captured by reference, so the hook sees the handle assigned at creation.
    // No compare can come before that, since the list is empty then.
    WNDPROC previous = SetWindowProc(parent, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_COMPAREITEM) {
            const auto* cis = reinterpret_cast<const COMPAREITEMSTRUCT*>(l);
            ++asked;
            // Each question must name this list and its ID. The new item, not yet in the list, is
            // passed as itemID2 = -1, and itemData1 must be the data stored at itemID1.
            wellFormed = wellFormed && cis->CtlType == ODT_LISTBOX && cis->CtlID == w && cis->hwndItem == lb
                && cis->itemID2 == UINT(-1)
                && LRESULT(cis->itemData1) == Send(lb, LB_GETITEMDATA, cis->itemID1);
            // The answer is reversed: -1 when the first item holds the larger data, so larger data
            // sorts first.
            return cis->itemData1 > cis->itemData2 ? -1 : cis->itemData1 < cis->itemData2 ? 1 : 0;
        }
        return CallWindowProc(previous, h, m, w, l);
    });
    lb = Create(WC_LISTBOX, LBS_SORT | LBS_OWNERDRAWFIXED, TRect(10, 10, 150, 150));
    // The six values are expected to end up as 9, 7, 5, 5, 3, 1.
    for (ULONG_PTR data : {5, 9, 1, 7, 5, 3})
        Send(lb, LB_ADDSTRING, 0, LPARAM(data));
    std::vector<LRESULT> got;
    for (int i = 0; i < 6; ++i)
        got.push_back(Send(lb, LB_GETITEMDATA, WPARAM(i)));
    EXPECT_EQ(got, (std::vector<LRESULT> {9, 7, 5, 5, 3, 1}));
    EXPECT_TRUE(wellFormed);
    // Each insert into k items needs about log2(k + 1) compares, which gives the bound 0..1 + 1 +
    // 2 + 2 + 3 + 3. Walking the list could need up to 0 + 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_LE(asked, 1 + 1 + 2 + 2 + 3 + 3) << "a binary search, not a walk";
    // LB_INSERTSTRING places where it is told, without asking.
    const int before = asked;
    EXPECT_EQ(Send(lb, LB_INSERTSTRING, 0, LPARAM(100)), 0);
    EXPECT_EQ(asked, before);
    // Puts back the parent's own procedure, so later tests in the fixture don't go through this
    // hook.
    SetWindowProc(parent, previous);
}

TEST_F(ListBoxTest, SingleSelectionFollowsInsertionsAndDeletions)
{
    HWND lb = List(LBS_NOTIFY, 5);
    EXPECT_EQ(Send(lb, LB_GETCURSEL), LB_ERR);
    // LB_SETCURSEL answers the index it selected and moves the caret there too.
    EXPECT_EQ(Send(lb, LB_SETCURSEL, 2), 2);
    EXPECT_EQ(Send(lb, LB_GETCARETINDEX), 2);
    EXPECT_TRUE(Codes().empty()); // the program's own changes are not notified
    // An insert before the selection moves it down with its item, from 2 to 3. The delete that
    // follows moves it back to 2.
    Send(lb, LB_INSERTSTRING, 0, Text("new"));
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 3);
    Send(lb, LB_DELETESTRING, 0);
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 2);
    // Deleting the selected item itself leaves nothing selected.
    Send(lb, LB_DELETESTRING, 2);
    EXPECT_EQ(Send(lb, LB_GETCURSEL), LB_ERR);
    // The items are now Item 0, Item 1, Item 3 and Item 4. The case-blind prefix "item 3" finds
    // index 2 and selects it.
    EXPECT_EQ(Send(lb, LB_SELECTSTRING, WPARAM(-1), Text("item 3")), 2);
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 2);
    EXPECT_EQ(Send(lb, LB_SETCURSEL, WPARAM(-1)), LB_ERR); // clears, answering LB_ERR
    EXPECT_EQ(Send(lb, LB_GETCURSEL), LB_ERR);
    Send(lb, LB_RESETCONTENT);
    EXPECT_EQ(Send(lb, LB_GETCOUNT), 0);
}

TEST_F(ListBoxTest, MultipleSelectionMessages)
{
    HWND lb = List(LBS_EXTENDEDSEL, 10);
    // A list with LBS_EXTENDEDSEL refuses the single-selection LB_SETCURSEL.
    EXPECT_EQ(Send(lb, LB_SETCURSEL, 1), LB_ERR);
    // For LB_SETSEL, wParam turns the item on or off and lParam is the index.
    EXPECT_EQ(Send(lb, LB_SETSEL, 1, 3), 0);
    // The range 5..7 includes both ends.
    EXPECT_EQ(Send(lb, LB_SELITEMRANGEEX, 5, 7), 0);
    EXPECT_EQ(Selected(lb), (std::vector<int> {3, 5, 6, 7}));
    EXPECT_EQ(Send(lb, LB_SELITEMRANGEEX, 6, 5), 0); // upside down: deselects
    EXPECT_EQ(Selected(lb), (std::vector<int> {3, 7}));
    // LB_SELITEMRANGE takes on/off in wParam and first/last in the low and high words of lParam. A
    // last of 100 is cut to item 9.
    EXPECT_EQ(Send(lb, LB_SELITEMRANGE, 1, MAKELPARAM(8, 100)), 0); // clamped to the items
    EXPECT_EQ(Selected(lb), (std::vector<int> {3, 7, 8, 9}));
    // An out-of-range index fails, while index -1 in the next call means every item.
    EXPECT_EQ(Send(lb, LB_SETSEL, 0, 99), LB_ERR);
    EXPECT_EQ(Send(lb, LB_SETSEL, 0, -1), 0); // all off
    EXPECT_EQ(Send(lb, LB_GETSELCOUNT), 0);
    Send(lb, LB_SETSEL, 1, -1);
    EXPECT_EQ(Send(lb, LB_GETSELCOUNT), 10);
    int two[2] = {-1, -1};
    // Only as many indexes as the buffer holds are copied, lowest first, so the second is 1.
    EXPECT_EQ(Send(lb, LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(two)), 2); // no more than room
    EXPECT_EQ(two[1], 1);
    // Deleting a selected item keeps the count right.
    Send(lb, LB_DELETESTRING, 0);
    // Ten items were selected, and deleting one of them leaves nine.
    EXPECT_EQ(Send(lb, LB_GETSELCOUNT), 9);
}

TEST_F(ListBoxTest, ScrollBarFollowsTheTopItemAndScrollRequests)
{
    HWND lb = List(WS_VSCROLL, 100);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(lb, SB_VERT, si));
    // The range runs to the last item index, 99, and the page is the 10 visible rows.
    EXPECT_EQ(si.nMax, 99);
    EXPECT_EQ(si.nPage, 10u);
    EXPECT_NE(GetWindowLong(lb, GWL_STYLE) & WS_VSCROLL, 0);
    // Traced from top 0: +1 = 1, +10 = 11, -1 = 10, -10 = 0, thumb 42. A thumb at 95 is held to
    // 100 - 10 = 90, then top 0, bottom 90, and a line down at 90 stays at 90.
    const struct {
        int code;
        int pos;
        int wantTop;
    } cases[] = {
        {SB_LINEDOWN, 0, 1},
        {SB_PAGEDOWN, 0, 11},
        {SB_LINEUP, 0, 10},
        {SB_PAGEUP, 0, 0},
        {SB_THUMBTRACK, 42, 42},
        {SB_THUMBPOSITION, 95, 90}, // the last page stays full
        {SB_TOP, 0, 0},
        {SB_BOTTOM, 0, 90},
        {SB_LINEDOWN, 0, 90},
    };
    for (auto& k : cases) {
        // The position rides in the high word and only the thumb codes use it.
        Send(lb, WM_VSCROLL, MAKEWPARAM(k.code, k.pos));
        EXPECT_EQ(Send(lb, LB_GETTOPINDEX), k.wantTop) << k.code;
        EXPECT_EQ(GetScrollPos(lb, SB_VERT), k.wantTop) << k.code;
    }
    EXPECT_EQ(Send(lb, LB_SETTOPINDEX, 3), 0);
    EXPECT_EQ(GetScrollPos(lb, SB_VERT), 3);
    SetFocus(lb); // the wheel goes to the focus
    // One notch down moves the top from 3 to 6, three rows per notch.
    screen.Wheel(RowPoint(lb, 2), -WHEEL_DELTA);
    EXPECT_EQ(Send(lb, LB_GETTOPINDEX), 6);
    // Fewer items than rows: nothing to scroll, the bar goes.
    while (Send(lb, LB_GETCOUNT) > 5)
        Send(lb, LB_DELETESTRING, 0);
    EXPECT_EQ(Send(lb, LB_GETTOPINDEX), 0);
    // With 5 items in 10 rows there is nothing to scroll, the top resets to 0 and WS_VSCROLL is
    // cleared from the style.
    EXPECT_EQ(GetWindowLong(lb, GWL_STYLE) & WS_VSCROLL, 0);
    // LBS_DISABLENOSCROLL keeps it, disabled.
    HWND keep = List(WS_VSCROLL | LBS_DISABLENOSCROLL, 3);
    EXPECT_NE(GetWindowLong(keep, GWL_STYLE) & WS_VSCROLL, 0);
    SCROLLBARINFO sbi;
    ASSERT_TRUE(GetScrollBarInfo(keep, OBJID_VSCROLL, sbi));
    // Element 0 of rgstate describes the bar as a whole, which stays present but unavailable.
    EXPECT_NE(sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE, 0u);
}

TEST_F(ListBoxTest, GeometryOfRows)
{
    HWND lb = List(0, 30);
    const int h = ItemHeight(lb);
    // With top 4, item 6 sits in visible row 2, so its rectangle starts at 2 * h.
    Send(lb, LB_SETTOPINDEX, 4);
    TRect r;
    ASSERT_EQ(Send(lb, LB_GETITEMRECT, 6, reinterpret_cast<LPARAM>(&r)), 1);
    EXPECT_EQ(r.top, 2 * h);
    EXPECT_EQ(r.Height(), h);
    // LB_ITEMFROMPOINT puts the item in the low word and a 1 in the high word when the point is
    // outside the client. y = 3h + 1 is in row 3, which is item 4 + 3 = 7.
    EXPECT_EQ(LOWORD(Send(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 3 * h + 1))), 7);
    EXPECT_EQ(HIWORD(Send(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 3 * h + 1))), 0);
    EXPECT_EQ(HIWORD(Send(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, -4))), 1);
    EXPECT_EQ(Send(lb, LB_SETITEMHEIGHT, 0, 20), 0);
    EXPECT_EQ(Send(lb, LB_GETITEMHEIGHT), 20);
    // Without LBS_NOINTEGRALHEIGHT the list shows whole rows only.
    HWND whole = Create(WC_LISTBOX, WS_BORDER, TRect(220, 10, 300, 10 + 5 * h + h / 2));
    EXPECT_EQ(GetClientRect(whole).Height() % h, 0);
    MoveWindow(whole, 220, 10, 80, 7 * h + 3);
    EXPECT_EQ(GetClientRect(whole).Height() % h, 0);
    // A caret index set far away scrolls it into view.
    Send(lb, LB_SETCARETINDEX, 25, 0);
    ASSERT_EQ(Send(lb, LB_GETITEMRECT, 25, reinterpret_cast<LPARAM>(&r)), 1);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.bottom, GetClientRect(lb).bottom);
}

TEST_F(ListBoxTest, KeyboardMovesTheSelectionAndNotifies)
{
    HWND lb = List(LBS_NOTIFY | WS_VSCROLL, 50);
    SetFocus(lb);
    // Notices from before, such as the focus notice, are dropped so only the keys below are
    // counted.
    notes.clear();
    // Page down goes to the bottom row of the visible page, 0 to 9, then one page further, 9 to
    // 18. Page up returns to 9, and Right and Left step like Down and Up.
    const struct {
        int vk;
        int want;
    } keys[] = {
        {VK_DOWN, 0},
        {VK_DOWN, 1},
        {VK_END, 49},
        {VK_HOME, 0},
        {VK_NEXT, 9},
        {VK_NEXT, 18},
        {VK_PRIOR, 9},
        {VK_UP, 8},
        {VK_RIGHT, 9},
        {VK_LEFT, 8},
    };
    for (auto& k : keys) {
        screen.KeyPress(k.vk);
        EXPECT_EQ(Send(lb, LB_GETCURSEL), k.want) << k.vk;
    }
    EXPECT_EQ(Codes().size(), std::size(keys)); // one LBN_SELCHANGE each
    screen.KeyPress(VK_END);
    // At the last of 50 items in 10 rows, the top is 50 - 10 = 40.
    EXPECT_EQ(Send(lb, LB_GETTOPINDEX), 40);
    notes.clear();
    screen.KeyPress(VK_DOWN); // already at the end: no change, no notice
    EXPECT_TRUE(Codes().empty());
    // Type-ahead: the next item starting with the letter.
    Send(lb, LB_INSERTSTRING, 10, Text("Zebra"));
    screen.TypeText("z");
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 10);
    // The list asks the dialog to leave arrows and characters to it.
    EXPECT_EQ(Send(lb, WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ListBoxTest, ExtendedAndMultipleSelectionByKeyboard)
{
    HWND ext = List(LBS_EXTENDEDSEL | LBS_NOTIFY, 10);
    SetFocus(ext);
    screen.KeyPress(VK_DOWN); // item 1 alone, anchor there
    screen.KeyDown(VK_SHIFT);
    screen.KeyPress(VK_DOWN);
    screen.KeyPress(VK_DOWN);
    screen.KeyUp(VK_SHIFT);
    // Shift keeps the anchor on item 1, and two steps down extend the range to 3.
    EXPECT_EQ(Selected(ext), (std::vector<int> {1, 2, 3}));
    // Items inserted before and inside the selection move it; a plain move then leaves one.
    Send(ext, LB_INSERTSTRING, 0, Text("before"));
    Send(ext, LB_INSERTSTRING, 3, Text("inside"));
    EXPECT_EQ(Selected(ext), (std::vector<int> {2, 4, 5}));
    Send(ext, LB_DELETESTRING, 3);
    Send(ext, LB_DELETESTRING, 0);
    EXPECT_EQ(Selected(ext), (std::vector<int> {1, 2, 3}));
    // A move without Shift drops the range and selects only the new caret item, 4.
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(Selected(ext), (std::vector<int> {4}));
    // Items 9 and 0 are selected directly. Home then clears both and keeps 0 alone.
    Send(ext, LB_SETSEL, 1, 9);
    Send(ext, LB_SETSEL, 1, 0);
    screen.KeyPress(VK_HOME);
    EXPECT_EQ(Selected(ext), (std::vector<int> {0}));
    EXPECT_EQ(Send(ext, LB_GETSELCOUNT), 1);

    HWND multi = List(LBS_MULTIPLESEL, 10);
    SetFocus(multi);
    screen.KeyPress(VK_DOWN); // the caret moves alone
    EXPECT_TRUE(Selected(multi).empty());
    // Space toggles the caret item: 1 on, caret to 3, 3 on, then 3 off again.
    screen.KeyPress(VK_SPACE);
    screen.KeyPress(VK_DOWN);
    screen.KeyPress(VK_DOWN);
    screen.KeyPress(VK_SPACE);
    EXPECT_EQ(Selected(multi), (std::vector<int> {1, 3}));
    screen.KeyPress(VK_SPACE);
    EXPECT_EQ(Selected(multi), (std::vector<int> {1}));
}

TEST_F(ListBoxTest, MouseSelectsDragsAndDoubleClicks)
{
    HWND lb = List(LBS_NOTIFY | WS_VSCROLL, 40);
    // The click focuses the list first, so LBN_SETFOCUS comes before LBN_SELCHANGE.
    screen.Click(RowPoint(lb, 3));
    EXPECT_EQ(GetFocus(), lb);
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 3);
    EXPECT_EQ(Codes(), (std::vector<WORD> {LBN_SETFOCUS, LBN_SELCHANGE}));
    notes.clear();
    // Moving the clock past the double-click time keeps the next press from pairing with the last
    // one.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    // The selection moves along the rows to 6, yet the parent hears a single LBN_SELCHANGE for the
    // whole drag.
    screen.Drag(RowPoint(lb, 3), RowPoint(lb, 6));
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 6);
    EXPECT_EQ(Codes(), (std::vector<WORD> {LBN_SELCHANGE}));
    EXPECT_EQ(GetCapture(), nullptr);
    notes.clear();
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.DoubleClick(RowPoint(lb, 5));
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 5);
    EXPECT_NE(std::find(Codes().begin(), Codes().end(), WORD(LBN_DBLCLK)), Codes().end());

    // Held below the rows, the list scrolls on its timer and the selection follows.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Press(RowPoint(lb, 8));
    // The mouse is held 15 pixels below the client, and each 60 ms step with the queue pumped lets
    // the list's timer scroll it.
    screen.MoveTo(At(lb, TPoint(20, GetClientRect(lb).bottom + 15)));
    for (int i = 0; i < 5; ++i) {
        screen.Clock().Advance(60);
        ProcessMessages();
    }
    EXPECT_GT(Send(lb, LB_GETTOPINDEX), 0);
    // The selection has gone past 9, the last row that was visible when the press started.
    EXPECT_GT(Send(lb, LB_GETCURSEL), 9);
    screen.Release(At(lb, TPoint(20, GetClientRect(lb).bottom + 15)));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ListBoxTest, ExtendedSelectionByMouse)
{
    HWND lb = List(LBS_EXTENDEDSEL, 10);
    screen.Click(RowPoint(lb, 1));
    screen.KeyDown(VK_SHIFT);
    // Shift with a click extends from the anchor at 1 to 4. Control with a click then toggles
    // single items, 2 off and 7 on.
    screen.Click(RowPoint(lb, 4));
    screen.KeyUp(VK_SHIFT);
    EXPECT_EQ(Selected(lb), (std::vector<int> {1, 2, 3, 4}));
    screen.KeyDown(VK_CONTROL);
    screen.Click(RowPoint(lb, 2));
    screen.Click(RowPoint(lb, 7));
    screen.KeyUp(VK_CONTROL);
    EXPECT_EQ(Selected(lb), (std::vector<int> {1, 3, 4, 7}));
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    // A plain drag replaces the whole selection with the rows it crosses.
    screen.Drag(RowPoint(lb, 5), RowPoint(lb, 8));
    EXPECT_EQ(Selected(lb), (std::vector<int> {5, 6, 7, 8}));
}

TEST_F(ListBoxTest, OwnerDrawAsksTheParent)
{
    std::vector<DRAWITEMSTRUCT> drawn;
    std::vector<ULONG_PTR> deleted;
    answer = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_MEASUREITEM) {
            auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
            // Each item is 10 + 2 * index high, so item 3 is 16 pixels.
            mis->itemHeight = 10 + mis->itemID * 2;
            return 1;
        }
        if (m == WM_DRAWITEM) {
            drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
            return 1;
        }
        return std::nullopt;
    };
    HWND lb = Create(WC_LISTBOX, LBS_OWNERDRAWVARIABLE | LBS_NOINTEGRALHEIGHT, TRect(0, 0, 100, 60));
    // The parent's current procedure is captured by value and each message is passed on to it.
    // WM_DELETEITEM messages are recorded first.
    SetWindowProc(parent, [&, old = GetWindowProc(parent)](HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == WM_DELETEITEM)
            deleted.push_back(reinterpret_cast<DELETEITEMSTRUCT*>(l)->itemData);
        return CallWindowProc(old, h, m, w, l);
    });
    for (int i = 0; i < 8; ++i)
        Send(lb, LB_ADDSTRING, 0, LPARAM(1000 + i)); // no strings: lParam is the data
    EXPECT_EQ(Send(lb, LB_GETITEMHEIGHT, 3), 16);
    EXPECT_EQ(Send(lb, LB_GETITEMDATA, 3), 1003);
    // With no strings, LB_FINDSTRING compares lParam to the item data, so 1005 finds item 5.
    EXPECT_EQ(Send(lb, LB_FINDSTRING, WPARAM(-1), 1005), 5);
    Send(lb, LB_SETCURSEL, 1);
    SetFocus(lb);
    drawn.clear();
    // The capture makes the list paint, and each WM_DRAWITEM lands in drawn.
    screen.Capture();
    // Rows 0..3 fit in 60 pixels (10 + 12 + 14 + 16 = 52) and a part of row 4.
    ASSERT_GE(drawn.size(), 4u);
    for (auto& d : drawn) {
        EXPECT_EQ(d.CtlType, UINT(ODT_LISTBOX));
        EXPECT_EQ(d.CtlID, 100u);
        EXPECT_EQ(d.itemData, 1000 + d.itemID);
        // Only item 1 is selected and holds the caret, so only its state has both bits.
        EXPECT_EQ((d.itemState & ODS_SELECTED) != 0, d.itemID == 1) << d.itemID;
        EXPECT_EQ((d.itemState & ODS_FOCUS) != 0, d.itemID == 1) << d.itemID;
        // Rows past the 60-pixel client are not drawn.
        EXPECT_LE(d.itemID, 4u);
    }
    Send(lb, LB_DELETESTRING, 2);
    // Deleting an item hands its data to the parent once.
    EXPECT_EQ(deleted, (std::vector<ULONG_PTR> {1002}));
    DestroyWindow(lb);
    // Destroying the list reports the other seven items, 8 in total.
    EXPECT_EQ(deleted.size(), 8u);
}

TEST_F(ListBoxTest, WantKeyboardInputLetsTheParentDecide)
{
    HWND lb = List(LBS_WANTKEYBOARDINPUT, 10);
    SetFocus(lb);
    // An answer of -2 tells the list the parent handled the key, so the selection stays empty.
    LRESULT reply = -2;
    std::vector<WPARAM> asked;
    SetWindowProc(parent, [&, old = GetWindowProc(parent)](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_VKEYTOITEM) {
            asked.push_back(w);
            return reply;
        }
        return CallWindowProc(old, h, m, w, l);
    });
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(Send(lb, LB_GETCURSEL), LB_ERR); // the parent took the key
    ASSERT_EQ(asked.size(), 1u);
    // The low word carries the key.
    EXPECT_EQ(LOWORD(asked[0]), VK_DOWN);
    // -1 asks for the default action, which here selects the caret item 0.
    reply = -1;
    screen.KeyPress(VK_DOWN); // nothing selected yet: the caret item
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 0);
    // An answer of 6 makes the list act as if the caret were on item 6, so Down selects 7.
    reply = 6; // act on item 6
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 7);
}

TEST_F(ListBoxTest, FocusNotifications)
{
    HWND lb = List(LBS_NOTIFY, 3);
    HWND other = List(0, 1);
    SetFocus(lb);
    SetFocus(other);
    // Only lb has LBS_NOTIFY, so its gain and loss of focus are the only notices heard.
    EXPECT_EQ(Codes(), (std::vector<WORD> {LBN_SETFOCUS, LBN_KILLFOCUS}));
}

TEST_F(ListBoxTest, PlainLook)
{
    HWND lb = List(0, 5);
    const int h = ItemHeight(lb);
    Send(lb, LB_SETCURSEL, 1);
    screen.Capture();
    EXPECT_EQ(Pixel(lb, TPoint(150, h + h / 2)), ColorToRGB(clHighlight)); // the selected row
    EXPECT_EQ(Pixel(lb, TPoint(150, h / 2)), ColorToRGB(clWindow));
    // Row 8 lies below the five items and shows the window colour.
    EXPECT_EQ(Pixel(lb, TPoint(150, 8 * h)), ColorToRGB(clWindow)); // below the items
    // Some text is drawn in the first row.
    bool ink = false;
    // The scan looks for any pixel in the first row that differs from the background.
    for (int x = 2; x < 40 && !ink; ++x)
        for (int y = 0; y < h && !ink; ++y)
            ink = Pixel(lb, TPoint(x, y)) != ColorToRGB(clWindow);
    EXPECT_TRUE(ink);

    // The parent's brush paints the background.
    answer = [](UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_CTLCOLORLISTBOX)
            return BrushResult(clYellow);
        return std::nullopt;
    };
    // The erase flag makes the repaint ask the parent for its brush again.
    InvalidateRect(lb, nullptr, true);
    screen.Capture();
    EXPECT_EQ(Pixel(lb, TPoint(150, h / 2)), clYellow);
    EXPECT_EQ(Pixel(lb, TPoint(150, 8 * h)), clYellow);
    EXPECT_EQ(Pixel(lb, TPoint(150, h + h / 2)), ColorToRGB(clHighlight));
    EXPECT_GT(Count(WM_CTLCOLORLISTBOX), 0u);

    // A focused list shows the dotted focus rectangle on the caret row.
    SetFocus(lb);
    Send(lb, LB_SETCURSEL, 3);
    bool dotted = false;
    // The dotted frame alternates colours along the top edge of row 3, so some pixel there is not
    // the highlight.
    for (int x = 0; x < 10; ++x)
        dotted |= Pixel(lb, TPoint(x, 3 * h)) != ColorToRGB(clHighlight);
    EXPECT_TRUE(dotted);
}

TEST_F(ListBoxTest, PrintsIntoAGivenDC)
{
    HWND lb = Create(WC_LISTBOX, LBS_NOINTEGRALHEIGHT, TRect(10, 10, 110, 110), "", WS_EX_CLIENTEDGE);
    Send(lb, LB_ADDSTRING, 0, Text("a"));
    Send(lb, LB_ADDSTRING, 0, Text("b"));
    Send(lb, LB_SETCURSEL, 1);
    const int h = int(Send(lb, LB_GETITEMHEIGHT));
    // This is the client's place inside the window, shifted by the client edge.
    const TRect inWindow = GetClientRectInWindow(lb);
    for (UINT msg : {UINT(WM_PRINTCLIENT), UINT(WM_PRINT)}) {
        Bitmap bmp(100, 100, PixelFormat::Bgra32);
        DC dc(&bmp);
        // The bitmap is filled with lime first so that any pixel the list leaves unpainted is easy
        // to spot.
        dc.FillRect(TRect(0, 0, 100, 100), clLime);
        Send(lb, msg, reinterpret_cast<WPARAM>(&dc), 0x4 /* PRF_CLIENT */);
        // WM_PRINT draws in window coordinates, so the client offset is added. WM_PRINTCLIENT
        // draws from the client's own origin.
        const TPoint at
            = msg == WM_PRINT ? TPoint(inWindow.left + 60, inWindow.top + h + h / 2) : TPoint(60, h + h / 2);
        EXPECT_EQ(bmp.GetPixel(at.x, at.y), ColorToRGB(clHighlight)) << msg;
        // Three rows further down is row 4, past the two items, so it shows the window colour.
        EXPECT_EQ(bmp.GetPixel(at.x, at.y + 3 * h), ColorToRGB(clWindow)) << msg;
    }
}

TEST_F(ListBoxTest, MultiColumnListFlowsIntoColumns)
{
    HWND lb = Create(WC_LISTBOX, LBS_MULTICOLUMN | WS_HSCROLL | LBS_NOINTEGRALHEIGHT, TRect(0, 0, 200, 100));
    Send(lb, LB_SETCOLUMNWIDTH, 50);
    const int h = ItemHeight(lb);
    const int rows = GetClientRect(lb).Height() / h;
    for (int i = 0; i < 40; ++i)
        Send(lb, LB_ADDSTRING, 0, Text("x"));
    // Forty items overflow the visible columns, and the horizontal bar that appears can take away
    // rows.
    const int rowsNow = GetClientRect(lb).Height() / h; // the bar took room
    TRect r;
    // Columns fill top to bottom, so item rowsNow + 1 is the second row of the second column. With
    // 5 rows, item 6 sits at left 50, top h.
    Send(lb, LB_GETITEMRECT, rowsNow + 1, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.top, h);
    EXPECT_LE(rowsNow, rows);
    Send(lb, WM_HSCROLL, SB_LINERIGHT);
    // One line right scrolls a column, so the top item becomes the first of column 1, index
    // rowsNow.
    EXPECT_EQ(Send(lb, LB_GETTOPINDEX), rowsNow);
}

TEST_F(ListBoxTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND lb = List(LBS_NOTIFY, 5);
    std::vector<UINT> seen;
    // old is captured by reference and is set as soon as SetWindowProc returns, before any message
    // reaches the hook. Each message is forwarded so the list still behaves as usual.
    WNDPROC old = SetWindowProc(lb, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(old, h, m, w, l);
    });
    screen.Click(RowPoint(lb, 2));
    Send(lb, LB_GETCURSEL);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(LB_GETCURSEL)), seen.end());
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 2);
    // Once the old procedure is restored, the hook sees nothing further.
    SetWindowProc(lb, old);
    seen.clear();
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(RowPoint(lb, 4));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Send(lb, LB_GETCURSEL), 4);
}

} // namespace
} // namespace zp::test
