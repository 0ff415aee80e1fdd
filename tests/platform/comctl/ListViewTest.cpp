// The LISTVIEW class: columns and its header child, items and sub items, states and selection,
// geometry and hit testing in each view, scrolling, keyboard and mouse, finding and sorting,
// items the parent keeps (LVS_OWNERDATA), the plain look and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/Header.h"
#include "platform/comctl/ListView.h"
#include "platform/gdi/Bitmap.h"

#include <algorithm>

namespace zp::test {
namespace {

// Tests the list view control through the messages it answers and the notifications it sends its
// parent, on report, icon, small icon and list views. SetUp installs an `answer` callback that
// copies each WM_NOTIFY into a Note in `got`, in arrival order, and then returns whatever `reply`
// gives for it, so a test can forbid or change what the parent says. Report builds the usual
// three-column view and clears `got`; the helpers read text, rectangles, states, selection and
// focus back through the control's own messages. Mouse and keyboard input goes through `screen`,
// and NextClick moves its clock past the double-click time so two clicks in a row stay separate.
LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }
// Turns a structure's address into the LPARAM that messages carry it in.
template<class T> LPARAM Ptr(T* p) { return reinterpret_cast<LPARAM>(p); }

// One notification as it arrived (the structure itself lives only during the call).
struct Note {
    // The NMHDR code; the other fields keep these defaults unless CarriesItem accepted the code.
    int code = 0;
    // NMLISTVIEW's iItem, or -1 when the notification was not read as an NMLISTVIEW.
    int item = -1;
    int sub = 0;
    // Copies of uNewState, uOldState and uChanged, set only for the codes CarriesItem accepts.
    UINT newState = 0, oldState = 0, changed = 0;
};

// Picks the codes whose structure is read as an NMLISTVIEW. The LVN_ codes count down from
// LVN_ITEMCHANGING, so the range covers every LVN_ code declared from LVN_ITEMCHANGING down to
// LVN_ITEMACTIVATE. The four mouse codes are added by name.
bool CarriesItem(int code)
{
    return (code <= LVN_ITEMCHANGING && code >= LVN_ITEMACTIVATE) || code == NM_CLICK || code == NM_DBLCLK
        || code == NM_RCLICK || code == NM_RDBLCLK;
}

class ListViewTest : public ComCtlTest {
protected:
    // Every notification seen since the last clear. Tests clear it just before the step they
    // check, and Report clears it after building.
    std::vector<Note> got;
    // When set, its value is the parent's answer to a notification, and nullopt leaves the answer
    // unset. Tests return 1 to forbid a change, then set it back to nullptr.
    std::function<std::optional<LRESULT>(const NMHDR&)> reply;

    void SetUp() override
    {
        ComCtlTest::SetUp();
        // Non-notify messages get nullopt, so this callback gives no answer for them.
        answer = [this](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m != WM_NOTIFY)
                return std::nullopt;
            // The NMHDR lives only during this call, so the fields a test checks are copied into a
            // Note.
            const auto& hdr = *reinterpret_cast<const NMHDR*>(l);
            Note n;
            n.code = hdr.code;
            if (CarriesItem(hdr.code)) {
                const auto& nm = reinterpret_cast<const NMLISTVIEW&>(hdr);
                n.item = nm.iItem;
                n.sub = nm.iSubItem;
                n.newState = nm.uNewState;
                n.oldState = nm.uOldState;
                n.changed = nm.uChanged;
            }
            // The note is stored before reply runs, so a change the parent forbids is still
            // recorded.
            got.push_back(n);
            return reply ? reply(hdr) : std::nullopt;
        };
    }
    // The windows the screen destroys at the end still notify: not into this fixture's members.
    void TearDown() override { answer = nullptr; }

    // A report view 300 x 200 at (10, 10) with columns "Name" 100, "Size" 80 (right aligned),
    // "Kind" 60 and n items "Item i" with sub items "i KB" and "K i".
    HWND Report(DWORD style = 0, int n = 0, DWORD exStyle = 0)
    {
        // LVS_REPORT is always added, so a style passed in only adds to the report view.
        HWND lv = Create(WC_LISTVIEW, LVS_REPORT | style, TRect(10, 10, 310, 210), "", exStyle);
        AddColumn(lv, 0, "Name", 100);
        AddColumn(lv, 1, "Size", 80, LVCFMT_RIGHT);
        AddColumn(lv, 2, "Kind", 60);
        // Redraw is turned off while the n items go in and turned back on afterwards.
        Send(lv, WM_SETREDRAW, 0);
        for (int i = 0; i < n; ++i)
            AddItem(
                lv, i, "Item " + std::to_string(i), {std::to_string(i) + " KB", "K " + std::to_string(i)});
        Send(lv, WM_SETREDRAW, 1);
        // Drops the insert notifications from building, so a test's `got` starts empty.
        got.clear();
        return lv;
    }
    // Returns the new column's index, or -1. The text is taken by value so pszText points at a
    // writable copy that lives through the send.
    static LRESULT AddColumn(HWND lv, int at, std::string text, int width, int fmt = LVCFMT_LEFT)
    {
        LVCOLUMN c;
        c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        c.pszText = text.data();
        c.cx = width;
        c.fmt = fmt;
        return Send(lv, LVM_INSERTCOLUMN, WPARAM(at), Ptr(&c));
    }
    // Inserts the main item, then sets its sub items at the index the control returns. That index
    // can differ from `at`: an index past the end is appended, and the sorted styles place the
    // item by its text.
    static LRESULT AddItem(
        HWND lv, int at, std::string text, std::vector<std::string> subs = {}, LPARAM data = 0)
    {
        LVITEM item;
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = at;
        item.pszText = text.data();
        item.lParam = data;
        const LRESULT index = Send(lv, LVM_INSERTITEM, 0, Ptr(&item));
        for (size_t i = 0; i < subs.size(); ++i) {
            LVITEM sub;
            // subs[0] goes to column 1, since column 0 holds the main text.
            sub.iSubItem = int(i + 1);
            sub.pszText = subs[i].data();
            Send(lv, LVM_SETITEMTEXT, WPARAM(index), Ptr(&sub));
        }
        return index;
    }
    // Reads through a 256-byte buffer, so longer texts come back cut; the tests read long texts
    // with LVM_GETITEM instead. A negative count is clamped to an empty result.
    static std::string TextOf(HWND lv, int index, int sub = 0)
    {
        std::string buf(256, '\0');
        LVITEM item;
        item.iSubItem = sub;
        item.pszText = buf.data();
        item.cchTextMax = int(buf.size());
        const LRESULT n = Send(lv, LVM_GETITEMTEXT, WPARAM(index), Ptr(&item));
        return buf.substr(0, size_t(std::max<LRESULT>(n, 0)));
    }
    // LVM_GETITEMRECT takes the wanted part (LVIR_BOUNDS, LVIR_LABEL, ...) in the rectangle's left
    // field on input.
    static TRect ItemRect(HWND lv, int index, int part = LVIR_BOUNDS)
    {
        TRect r;
        r.left = part;
        Send(lv, LVM_GETITEMRECT, WPARAM(index), Ptr(&r));
        return r;
    }
    // Only the bits in mask change. Index -1 applies the change to every item.
    static void SetState(HWND lv, int index, UINT state, UINT mask)
    {
        LVITEM item;
        item.state = state;
        item.stateMask = mask;
        Send(lv, LVM_SETITEMSTATE, WPARAM(index), Ptr(&item));
    }
    // LVM_GETNEXTITEM from -1 starts at the first item, and each call continues after the last one
    // found. The result is ascending and stops at -1.
    static std::vector<int> Selected(HWND lv)
    {
        std::vector<int> out;
        for (int i = int(Send(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); i >= 0;
             i = int(Send(lv, LVM_GETNEXTITEM, WPARAM(i), LVNI_SELECTED)))
            out.push_back(i);
        return out;
    }
    // -1 when no item has the focus.
    static int Focused(HWND lv) { return int(Send(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED)); }
    // Measured on item 0, so the view needs at least one item.
    static int RowHeight(HWND lv) { return ItemRect(lv, 0).Height(); }
    // Screen point in the middle of row `row` (as shown), x pixels from the left.
    TPoint Row(HWND lv, int row, int x = 30)
    {
        // Adds the top index, so `row` counts rows as shown after any scrolling, not item indexes.
        const TRect r = ItemRect(lv, int(Send(lv, LVM_GETTOPINDEX)) + row);
        return At(lv, TPoint(x, r.top + r.Height() / 2));
    }
    std::vector<int> Codes() const
    {
        std::vector<int> out;
        for (auto& n : got)
            out.push_back(n.code);
        return out;
    }
    size_t CountOf(int code) const
    {
        return size_t(std::count_if(got.begin(), got.end(), [&](const Note& n) { return n.code == code; }));
    }
    // Moves past the double-click time, so the next press is not joined to the last one into a
    // double click.
    void NextClick() { screen.Clock().Advance(GetDoubleClickTime() + 1); }
    // Whether some pixel of area (client coordinates of lv) on the screen passes test.
    bool Shows(HWND lv, TRect area, const std::function<bool(TColor)>& test)
    {
        // Captures the screen once, then converts each client point of the area and stops at the
        // first pixel that passes.
        const Bitmap shot = screen.Capture();
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                TPoint p(x, y);
                ClientToScreen(lv, p);
                if (test(shot.GetPixel(p.x, p.y)))
                    return true;
            }
        return false;
    }
};

TEST_F(ListViewTest, ReportViewHasARealHeaderChildWithTheColumns)
{
    HWND lv = Report();
    // The header's handle comes back as the message result.
    HWND header = reinterpret_cast<HWND>(Send(lv, LVM_GETHEADER));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(GetParent(header), lv);
    EXPECT_EQ(GetWindowLong(header, GWL_ID), 0);
    std::vector<HWND> found;
    for (HWND child : EnumChildWindows(lv))
        if (GetClassName(child) == WC_HEADER)
            found.push_back(child);
    // Exactly one header child, and it is the one LVM_GETHEADER names.
    EXPECT_EQ(found, std::vector<HWND> {header});
    EXPECT_EQ(Send(header, HDM_GETITEMCOUNT), 3);
    TRect r;
    Send(header, HDM_GETITEMRECT, 1, Ptr(&r));
    // Section 1 ("Size") follows "Name", which is 100 wide, and is 80 wide itself: 100 to 180.
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right, 180);
    // The header sits at the top; the rows begin below it.
    const TRect hr = GetWindowRect(header), client = GetClientRect(lv);
    TPoint origin(0, 0);
    ClientToScreen(lv, origin);
    EXPECT_EQ(hr.top, origin.y);
    EXPECT_EQ(hr.Width(), client.Width());
    AddItem(lv, 0, "a");
    // The first row starts right under the header, at the header's height.
    EXPECT_EQ(ItemRect(lv, 0).top, hr.Height());

    // Without the header style the header is hidden and the rows start at the top.
    HWND bare = Create(WC_LISTVIEW, LVS_REPORT | LVS_NOCOLUMNHEADER, TRect(10, 220, 310, 290));
    AddColumn(bare, 0, "x", 50);
    AddItem(bare, 0, "a");
    EXPECT_FALSE(IsWindowVisible(reinterpret_cast<HWND>(Send(bare, LVM_GETHEADER))));
    EXPECT_EQ(ItemRect(bare, 0).top, 0);

    // The other views have no header showing.
    HWND icons = Create(WC_LISTVIEW, LVS_ICON, TRect(320, 10, 390, 100));
    HWND h2 = reinterpret_cast<HWND>(Send(icons, LVM_GETHEADER));
    EXPECT_TRUE(h2 == nullptr || !IsWindowVisible(h2));
}

TEST_F(ListViewTest, ColumnsAnswerTheirMessages)
{
    HWND lv = Report();
    HWND header = reinterpret_cast<HWND>(Send(lv, LVM_GETHEADER));
    // Inserting at 1 moves "Size" and "Kind" up by one. Index 99 lies past the end, so the column
    // is appended as index 4 and there are five columns.
    EXPECT_EQ(AddColumn(lv, 1, "Mid", 40), 1);
    EXPECT_EQ(AddColumn(lv, 99, "Last", 30), 4);
    EXPECT_EQ(Send(header, HDM_GETITEMCOUNT), 5);
    char buf[32];
    LVCOLUMN c;
    c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    c.pszText = buf;
    c.cchTextMax = sizeof buf;
    // "Mid" now sits at 1, so index 2 is "Size", with its width and right alignment.
    ASSERT_TRUE(Send(lv, LVM_GETCOLUMN, 2, Ptr(&c)));
    EXPECT_EQ(std::string(buf), "Size");
    EXPECT_EQ(c.cx, 80);
    EXPECT_EQ(c.fmt, LVCFMT_RIGHT);
    EXPECT_EQ(Send(lv, LVM_GETCOLUMNWIDTH, 1), 40);

    // A width set here shows in the header and moves the columns after it.
    EXPECT_TRUE(Send(lv, LVM_SETCOLUMNWIDTH, 1, 70));
    TRect r;
    Send(header, HDM_GETITEMRECT, 2, Ptr(&r));
    // After the width change the columns are Name 100 and Mid 70, so the next column, "Size",
    // starts at 170.
    EXPECT_EQ(r.left, 170);
    // A UTF-8 column title must reach the header byte for byte.
    std::string text = "Größe";
    c.mask = LVCF_TEXT;
    c.pszText = text.data();
    EXPECT_TRUE(Send(lv, LVM_SETCOLUMN, 2, Ptr(&c)));
    HDITEM hi;
    char hbuf[32];
    hi.mask = HDI_TEXT;
    hi.pszText = hbuf;
    hi.cchTextMax = sizeof hbuf;
    Send(header, HDM_GETITEM, 2, Ptr(&hi));
    EXPECT_EQ(std::string(hbuf), text);

    // Autosize measures the items.
    AddItem(lv, 0, "A rather long name of an item");
    EXPECT_TRUE(Send(lv, LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE));
    // Autosize measures the long item text, so the new width is more than 120.
    EXPECT_GT(Send(lv, LVM_GETCOLUMNWIDTH, 0), 120);

    EXPECT_TRUE(Send(lv, LVM_DELETECOLUMN, 1));
    EXPECT_EQ(Send(header, HDM_GETITEMCOUNT), 4);

    // Each row is a message with bad arguments and the result that means refusal. Afterwards four
    // columns remain, so none of them changed anything. Index 4 is past the four columns 0 to 3,
    // and -2 is a negative index.
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT expected;
    } bad[] = {
        {LVM_INSERTCOLUMN, 0, 0, -1},
        {LVM_INSERTCOLUMN, WPARAM(-2), Ptr(&c), -1},
        {LVM_GETCOLUMN, 4, Ptr(&c), 0},
        {LVM_GETCOLUMN, 0, 0, 0},
        {LVM_SETCOLUMN, 9, Ptr(&c), 0},
        {LVM_DELETECOLUMN, 4, 0, 0},
        {LVM_GETCOLUMNWIDTH, 7, 0, 0},
        {LVM_SETCOLUMNWIDTH, 7, 50, 0},
        {LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(WORD(-9), 0), 0},
    };
    for (const auto& b : bad)
        EXPECT_EQ(Send(lv, b.msg, b.w, b.l), b.expected) << std::hex << b.msg;
    EXPECT_EQ(Send(header, HDM_GETITEMCOUNT), 4);
}

TEST_F(ListViewTest, ItemsAndSubItemsAnswerTheirMessages)
{
    HWND lv = Report();
    // "b" goes in at 0. "a" then goes in at 0 with data 7, which pushes "b" to 1.
    EXPECT_EQ(AddItem(lv, 0, "b", {"2"}), 0);
    EXPECT_EQ(AddItem(lv, 0, "a", {"1"}, 7), 0);
    EXPECT_EQ(AddItem(lv, 99, "c"), 2); // past the end: appended
    // The long text is longer than TextOf's 256-byte buffer, so it is read back through
    // LVM_GETITEM with a larger buffer.
    const std::string long_(100000, 'x'), utf8 = "Grüße — 日本語 🙂";
    EXPECT_EQ(AddItem(lv, 3, long_, {utf8}), 3);
    EXPECT_EQ(Send(lv, LVM_GETITEMCOUNT), 4);
    EXPECT_EQ(TextOf(lv, 0), "a");
    EXPECT_EQ(TextOf(lv, 1, 1), "2");
    EXPECT_EQ(TextOf(lv, 2, 2), ""); // a sub item never set
    EXPECT_EQ(TextOf(lv, 3, 1), utf8);
    std::string big(200000, '\0');
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = 3;
    item.pszText = big.data();
    item.cchTextMax = int(big.size());
    ASSERT_TRUE(Send(lv, LVM_GETITEM, 0, Ptr(&item)));
    // c_str stops at the first NUL, so this compares only the text the control copied.
    EXPECT_EQ(std::string(big.c_str()), long_);
    item.iItem = 0;
    ASSERT_TRUE(Send(lv, LVM_GETITEM, 0, Ptr(&item)));
    EXPECT_EQ(item.lParam, 7);
    // A short buffer is cut at a whole character.
    char small[8];
    item.iItem = 3;
    item.iSubItem = 1;
    item.pszText = small;
    item.cchTextMax = sizeof small;
    Send(lv, LVM_GETITEM, 0, Ptr(&item));
    EXPECT_EQ(std::string(small), "Grüße");
    // One LVN_INSERTITEM for each of the four inserts.
    EXPECT_EQ(CountOf(LVN_INSERTITEM), 4u);

    got.clear();
    std::string changed = "A";
    // Resets the structure so the iSubItem 1 left from the last read is not sent again.
    item = LVITEM();
    item.mask = LVIF_TEXT;
    item.iItem = 0;
    item.pszText = changed.data();
    EXPECT_TRUE(Send(lv, LVM_SETITEM, 0, Ptr(&item)));
    EXPECT_EQ(TextOf(lv, 0), "A");
    // A text change alone also sends the changing and changed pair.
    EXPECT_EQ(Codes(), (std::vector<int> {LVN_ITEMCHANGING, LVN_ITEMCHANGED}));

    // There are four items, so index 4 is out of range. Null structures are refused, and a null
    // hit-test structure gives -1.
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT expected;
    } bad[] = {
        {LVM_INSERTITEM, 0, 0, -1},
        {LVM_DELETEITEM, 4, 0, 0},
        {LVM_DELETEITEM, WPARAM(-1), 0, 0},
        {LVM_GETITEM, 0, 0, 0},
        {LVM_SETITEM, 0, 0, 0},
        {LVM_GETITEMTEXT, 4, Ptr(&item), 0},
        {LVM_GETITEMTEXT, 0, 0, 0},
        {LVM_SETITEMTEXT, 9, Ptr(&item), 0},
        {LVM_GETITEMSTATE, 4, LVIS_SELECTED, 0},
        {LVM_SETITEMSTATE, 4, Ptr(&item), 0},
        {LVM_GETITEMRECT, 4, Ptr(&item), 0},
        {LVM_ENSUREVISIBLE, 4, 0, 0},
        {LVM_HITTEST, 0, 0, -1},
    };
    for (const auto& b : bad)
        EXPECT_EQ(Send(lv, b.msg, b.w, b.l), b.expected) << std::hex << b.msg;
    // An LVM_INSERTITEM whose iSubItem is not 0 is refused.
    LVITEM sub; // inserting a sub item is refused
    sub.iItem = 0;
    sub.iSubItem = 1;
    EXPECT_EQ(Send(lv, LVM_INSERTITEM, 0, Ptr(&sub)), -1);
    TRect r;
    // 9 is none of the LVIR_ parts.
    r.left = 9; // no such part
    EXPECT_FALSE(Send(lv, LVM_GETITEMRECT, 0, Ptr(&r)));

    got.clear();
    // Deleting "b" at 1 moves "c" up to 1. The single notification carries the deleted index.
    EXPECT_TRUE(Send(lv, LVM_DELETEITEM, 1));
    EXPECT_EQ(TextOf(lv, 1), "c");
    EXPECT_EQ(Codes(), (std::vector<int> {LVN_DELETEITEM}));
    EXPECT_EQ(got[0].item, 1);

    // Deleting all: LVN_DELETEALLITEMS, then one LVN_DELETEITEM each unless the parent declines.
    got.clear();
    // Three items remain, so three LVN_DELETEITEM follow the one LVN_DELETEALLITEMS.
    EXPECT_TRUE(Send(lv, LVM_DELETEALLITEMS));
    EXPECT_EQ(
        Codes(), (std::vector<int> {LVN_DELETEALLITEMS, LVN_DELETEITEM, LVN_DELETEITEM, LVN_DELETEITEM}));
    AddItem(lv, 0, "x");
    AddItem(lv, 0, "y");
    got.clear();
    // Answering 1 to LVN_DELETEALLITEMS stops the per-item notifications, but the items are still
    // deleted.
    reply = [](const NMHDR& h) -> std::optional<LRESULT> {
        return h.code == LVN_DELETEALLITEMS ? std::optional<LRESULT>(1) : std::nullopt;
    };
    Send(lv, LVM_DELETEALLITEMS);
    EXPECT_EQ(Codes(), (std::vector<int> {LVN_DELETEALLITEMS}));
    EXPECT_EQ(Send(lv, LVM_GETITEMCOUNT), 0);
}

TEST_F(ListViewTest, SortedStylesKeepTheOrder)
{
    // Every item is inserted at 0, yet it lands by its text, ignoring case: "Apple" sorts before
    // "banana".
    for (DWORD style : {LVS_SORTASCENDING, LVS_SORTDESCENDING}) {
        HWND lv = Report(style);
        for (const char* t : {"pear", "Apple", "fig", "banana"})
            AddItem(lv, 0, t);
        std::vector<std::string> texts;
        for (int i = 0; i < 4; ++i)
            texts.push_back(TextOf(lv, i));
        std::vector<std::string> expected {"Apple", "banana", "fig", "pear"};
        if (style == LVS_SORTDESCENDING)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
        // Destroyed so the next style starts from an empty view.
        DestroyWindow(lv);
    }
}

TEST_F(ListViewTest, StatesSelectionAndTheirNotifications)
{
    HWND lv = Report(0, 10);
    // Each SetState that changes something sends an LVN_ITEMCHANGING and an LVN_ITEMCHANGED, so
    // these two calls make the four notes checked below.
    SetState(lv, 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetState(lv, 5, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Selected(lv), (std::vector<int> {2, 5}));
    EXPECT_EQ(Send(lv, LVM_GETSELECTEDCOUNT), 2);
    EXPECT_EQ(Focused(lv), 2);
    EXPECT_EQ(Send(lv, LVM_GETITEMSTATE, 2, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(Send(lv, LVM_GETITEMSTATE, 2, LVIS_FOCUSED), LVIS_FOCUSED);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].code, LVN_ITEMCHANGING);
    EXPECT_EQ(got[1].code, LVN_ITEMCHANGED);
    EXPECT_EQ(got[1].item, 2);
    EXPECT_EQ(got[1].newState, UINT(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(got[1].oldState, 0u);
    // uChanged names only LVIF_STATE for a state change.
    EXPECT_EQ(got[1].changed, UINT(LVIF_STATE));

    // One focus: focusing another item takes it from the first.
    SetState(lv, 7, LVIS_FOCUSED, LVIS_FOCUSED);
    EXPECT_EQ(Focused(lv), 7);
    EXPECT_EQ(Send(lv, LVM_GETITEMSTATE, 2, LVIS_FOCUSED), 0);
    // Unchanged states send nothing.
    got.clear();
    // Item 5 is already selected, so nothing changes and nothing is sent.
    SetState(lv, 5, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(got.empty());

    // The parent may forbid a change.
    reply = [](const NMHDR& h) -> std::optional<LRESULT> {
        return h.code == LVN_ITEMCHANGING ? std::optional<LRESULT>(1) : std::nullopt;
    };
    // The parent answers 1 to LVN_ITEMCHANGING, so item 8 stays unselected.
    SetState(lv, 8, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Selected(lv), (std::vector<int> {2, 5}));
    reply = nullptr;

    // -1: every item.
    SetState(lv, -1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Send(lv, LVM_GETSELECTEDCOUNT), 10);
    // Clears only the selection. The focus stays on item 7.
    SetState(lv, -1, 0, LVIS_SELECTED);
    EXPECT_EQ(Send(lv, LVM_GETSELECTEDCOUNT), 0);
    EXPECT_EQ(Send(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), -1);
    // From -1 the search starts at item 0. From 3 it gives the next item, 4. From 9, the last
    // item, it gives -1. In a report view, below and above mean the next row and the one before.
    EXPECT_EQ(Send(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_ALL), 0);
    EXPECT_EQ(Send(lv, LVM_GETNEXTITEM, 3, LVNI_ALL), 4);
    EXPECT_EQ(Send(lv, LVM_GETNEXTITEM, 3, LVNI_BELOW), 4);
    EXPECT_EQ(Send(lv, LVM_GETNEXTITEM, 3, LVNI_ABOVE), 2);
    EXPECT_EQ(Send(lv, LVM_GETNEXTITEM, 9, LVNI_ALL), -1);

    // A single-selection view keeps one selected item.
    HWND single = Report(LVS_SINGLESEL, 5);
    SetState(single, 1, LVIS_SELECTED, LVIS_SELECTED);
    SetState(single, 3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Selected(single), (std::vector<int> {3}));
    // Selecting every item in a single-selection view leaves the one selection where it was.
    SetState(single, -1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Selected(single), (std::vector<int> {3}));

    // Deleting a selected, focused item takes its states with it; indexes after it move up.
    SetState(lv, 4, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetState(lv, 6, LVIS_SELECTED, LVIS_SELECTED);
    Send(lv, LVM_DELETEITEM, 4);
    // Deleting 4 takes its selection and focus with it, and item 6 becomes 5.
    EXPECT_EQ(Selected(lv), (std::vector<int> {5}));
    EXPECT_EQ(Focused(lv), -1);
    EXPECT_EQ(Send(lv, LVM_GETSELECTEDCOUNT), 1);
}

TEST_F(ListViewTest, ReportGeometryAndHitTesting)
{
    HWND lv = Report(0, 50);
    const int h = RowHeight(lv);
    const int top = ItemRect(lv, 0).top;
    EXPECT_GT(top, 10); // below the header
    // The row bounds end at the columns' total width, 100 + 80 + 60 = 240, not at the client's
    // 300.
    EXPECT_EQ(ItemRect(lv, 0), TRect(0, top, 240, top + h));
    // The label of an item is its first column, 0 to 100, in that item's row.
    EXPECT_EQ(ItemRect(lv, 3, LVIR_LABEL), TRect(0, top + 3 * h, 100, top + 4 * h));
    TRect sub;
    // LVM_GETSUBITEMRECT takes the column in top and the part in left. Column 2 ("Kind") spans 180
    // to 240, here in row 1.
    sub.top = 2;
    sub.left = LVIR_BOUNDS;
    ASSERT_TRUE(Send(lv, LVM_GETSUBITEMRECT, 1, Ptr(&sub)));
    EXPECT_EQ(sub, TRect(180, top + h, 240, top + 2 * h));
    // There are three columns, so column 3 is refused.
    sub.top = 3; // no such column
    sub.left = LVIR_BOUNDS;
    EXPECT_FALSE(Send(lv, LVM_GETSUBITEMRECT, 1, Ptr(&sub)));

    // x 150 lies in "Size". LVM_HITTEST reports ONITEM with sub item 0 there, while
    // LVM_SUBITEMHITTEST reports the label of sub item 1. x 270 is past 240, so nothing is hit. y
    // 2 lies on the header, which counts as above the rows.
    const struct {
        TPoint p;
        UINT msg;
        int item;
        int sub;
        UINT flags;
    } cases[] = {
        {{20, top + 2}, LVM_HITTEST, 0, 0, LVHT_ONITEMLABEL},
        {{20, top + 2 * h + 1}, LVM_HITTEST, 2, 0, LVHT_ONITEMLABEL},
        {{150, top + h + 1}, LVM_HITTEST, 1, 0, LVHT_ONITEM}, // another column of the row
        {{150, top + h + 1}, LVM_SUBITEMHITTEST, 1, 1, LVHT_ONITEMLABEL},
        {{200, top + 1}, LVM_SUBITEMHITTEST, 0, 2, LVHT_ONITEMLABEL},
        {{270, top + 1}, LVM_HITTEST, -1, 0, LVHT_NOWHERE}, // beside the columns
        {{20, 2}, LVM_HITTEST, -1, 0, LVHT_ABOVE}, // on the header
        {{-3, top + 2}, LVM_HITTEST, -1, 0, LVHT_TOLEFT},
    };
    for (const auto& c : cases) {
        LVHITTESTINFO info;
        info.pt = c.p;
        EXPECT_EQ(Send(lv, c.msg, 0, Ptr(&info)), c.item) << c.p.x << "," << c.p.y;
        EXPECT_EQ(info.flags, c.flags) << c.p.x << "," << c.p.y;
        // iSubItem is checked only when an item was hit.
        if (c.item >= 0) {
            EXPECT_EQ(info.iSubItem, c.sub);
        }
    }
    // Below the last item: nothing.
    HWND few = Report(0, 2);
    MoveWindow(few, 10, 220, 300, 70);
    LVHITTESTINFO info;
    info.pt = TPoint(20, ItemRect(few, 1).bottom + 2);
    EXPECT_EQ(Send(few, LVM_HITTEST, 0, Ptr(&info)), -1);
    EXPECT_EQ(info.flags, UINT(LVHT_NOWHERE));
}

TEST_F(ListViewTest, ScrollingKeepsTheBarsInStep)
{
    HWND lv = Report(0, 100);
    // A 200-pixel-high window holds between 5 and 15 whole rows.
    const int page = int(Send(lv, LVM_GETCOUNTPERPAGE));
    EXPECT_GT(page, 5);
    EXPECT_LT(page, 15);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(lv, SB_VERT, si));
    // nMax is the last index of the 100 items, and nPage is the number of whole rows on a page.
    EXPECT_EQ(si.nMax, 99);
    EXPECT_EQ(si.nPage, UINT(page));
    EXPECT_EQ(si.nPos, 0);
    EXPECT_TRUE(GetWindowLong(lv, GWL_STYLE) & WS_VSCROLL);
    // The columns' 240 fits in the 300-wide client.
    EXPECT_FALSE(GetWindowLong(lv, GWL_STYLE) & WS_HSCROLL); // the columns fit

    const int h = RowHeight(lv);
    const int top0 = ItemRect(lv, 0).top;
    // The steps run in order, each from where the last one left off. The line steps go to 1, then
    // 1 + page, then page. The thumb goes to 40. SB_BOTTOM shows the last full page, and one line
    // more stays there. The wheel moves 3 rows per WHEEL_DELTA. 2h + 1 pixels rounds up to 3 rows.
    // Item 60 is brought in as the last visible row, giving 61 - page. Item 10 is above that page,
    // so it becomes the top. -1000 pixels stops at 0.
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
        int top;
    } steps[] = {
        {WM_VSCROLL, SB_LINEDOWN, 0, 1},
        {WM_VSCROLL, SB_PAGEDOWN, 0, 1 + page},
        {WM_VSCROLL, SB_LINEUP, 0, page},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), 0, 40},
        {WM_VSCROLL, SB_BOTTOM, 0, 100 - page},
        {WM_VSCROLL, SB_LINEDOWN, 0, 100 - page}, // stays at the end
        {WM_VSCROLL, SB_TOP, 0, 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0, 3},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0, 0},
        {LVM_SCROLL, 0, 2 * 16 + 1, 3}, // pixels, rounded up to rows of 16
        {LVM_ENSUREVISIBLE, 60, 0, 61 - page},
        {LVM_ENSUREVISIBLE, 10, 0, 10},
        {LVM_SCROLL, 0, -1000, 0},
    };
    for (const auto& st : steps) {
        LPARAM l = st.l;
        // Only the positive LVM_SCROLL is rewritten: it uses the real row height h in place of the
        // 16 in the table. The -1000 is sent as it stands.
        if (st.msg == LVM_SCROLL && l > 0)
            l = 2 * h + 1;
        Send(lv, st.msg, st.w, l);
        EXPECT_EQ(Send(lv, LVM_GETTOPINDEX), st.top) << std::hex << st.msg << " " << st.w;
        EXPECT_EQ(GetScrollPos(lv, SB_VERT), st.top);
        // Rows scroll by whole rows, so the top row is always drawn where row 0 first was.
        EXPECT_EQ(ItemRect(lv, st.top).top, top0);
    }
    // The report and list views have no origin.
    TPoint origin(5, 5);
    // The report view has no origin. The call fails and writes (0, 0) over the (5, 5).
    EXPECT_FALSE(Send(lv, LVM_GETORIGIN, 0, Ptr(&origin)));
    EXPECT_EQ(origin, TPoint(0, 0));
}

TEST_F(ListViewTest, TheHeaderScrollsSidewaysWithTheRows)
{
    HWND lv = Report(0, 5);
    HWND header = reinterpret_cast<HWND>(Send(lv, LVM_GETHEADER));
    Send(lv, LVM_SETCOLUMNWIDTH, 2, 300); // 100 + 80 + 300 = 480 > 300
    EXPECT_TRUE(GetWindowLong(lv, GWL_STYLE) & WS_HSCROLL);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    GetScrollInfo(lv, SB_HORZ, si);
    // The range is the columns' total of 480, minus 1.
    EXPECT_EQ(si.nMax, 479);
    const TRect before = GetWindowRect(header);
    Send(lv, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 50));
    EXPECT_EQ(GetScrollPos(lv, SB_HORZ), 50);
    EXPECT_EQ(ItemRect(lv, 0).left, -50);
    // The header window itself moves 50 to the left, along with the rows.
    EXPECT_EQ(GetWindowRect(header).left, before.left - 50);
    TRect r;
    Send(header, HDM_GETITEMRECT, 1, Ptr(&r));
    TPoint p(r.left, 0);
    ClientToScreen(header, p);
    TPoint q(ItemRect(lv, 0, LVIR_LABEL).right, 0);
    ClientToScreen(lv, q);
    // Section 1 starts in the header exactly where column 0's label ends in the rows.
    EXPECT_EQ(p.x, q.x); // header sections stay over their columns
    Send(lv, WM_HSCROLL, SB_RIGHT);
    // SB_RIGHT goes to the last position: the total width minus the client width.
    EXPECT_EQ(GetScrollPos(lv, SB_HORZ), 480 - GetClientRect(lv).Width());
}

TEST_F(ListViewTest, SizingAColumnWithTheHeaderRelaysTheRows)
{
    HWND lv = Report(0, 5);
    HWND header = reinterpret_cast<HWND>(Send(lv, LVM_GETHEADER));
    TRect divider;
    Send(header, HDM_GETITEMRECT, 0, Ptr(&divider));
    // A point on the right edge of section 0, which is the divider between sections 0 and 1.
    TPoint from(divider.right, divider.Height() / 2);
    ClientToScreen(header, from);
    screen.Drag(from, TPoint(from.x + 40, from.y));
    EXPECT_EQ(Send(lv, LVM_GETCOLUMNWIDTH, 0), 140);
    TRect sub;
    sub.top = 1;
    sub.left = LVIR_BOUNDS;
    Send(lv, LVM_GETSUBITEMRECT, 0, Ptr(&sub));
    // Column 1 now starts where the wider column 0 ends, at 140. The row bounds grow to 140 + 80 +
    // 60 = 280.
    EXPECT_EQ(sub.left, 140);
    EXPECT_EQ(ItemRect(lv, 0).right, 280);

    // The parent hears of the header's notifications and may forbid a drag.
    EXPECT_GE(CountOf(HDN_BEGINTRACK), 1u);
    // The parent answers 1 to HDN_BEGINTRACK, so the second drag must leave the width at 140.
    reply = [](const NMHDR& h) -> std::optional<LRESULT> {
        return h.code == HDN_BEGINTRACK ? std::optional<LRESULT>(1) : std::nullopt;
    };
    // Without this, the press could join the last drag's release into a double click.
    NextClick();
    screen.Drag(TPoint(from.x + 40, from.y), TPoint(from.x + 80, from.y));
    EXPECT_EQ(Send(lv, LVM_GETCOLUMNWIDTH, 0), 140);
    reply = nullptr;

    // A click on a section is a column click for the parent.
    got.clear();
    NextClick();
    Send(header, HDM_GETITEMRECT, 1, Ptr(&divider));
    TPoint mid(divider.left + divider.Width() / 2, divider.Height() / 2);
    ClientToScreen(header, mid);
    screen.Click(mid);
    ASSERT_EQ(CountOf(LVN_COLUMNCLICK), 1u);
    for (auto& n : got)
        if (n.code == LVN_COLUMNCLICK) {
            // A column click names no item, only the column, in iSubItem.
            EXPECT_EQ(n.item, -1);
            EXPECT_EQ(n.sub, 1);
        }
}

TEST_F(ListViewTest, KeyboardMovesFocusAndSelection)
{
    HWND lv = Report(0, 40);
    SetFocus(lv);
    const int page = int(Send(lv, LVM_GETCOUNTPERPAGE));
    // With no item focused, the first Down arrow goes to item 0 and selects it.
    screen.KeyPress(VK_DOWN); // nothing focused yet: the first item
    EXPECT_EQ(Focused(lv), 0);
    EXPECT_EQ(Selected(lv), (std::vector<int> {0}));
    EXPECT_GE(CountOf(LVN_KEYDOWN), 1u);
    screen.KeyPress(VK_DOWN);
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(Selected(lv), (std::vector<int> {2}));
    screen.KeyDown(VK_SHIFT);
    // Shift extends the selection from 2 to the new focus, 4.
    screen.KeyPress(VK_DOWN);
    screen.KeyPress(VK_DOWN);
    screen.KeyUp(VK_SHIFT);
    EXPECT_EQ(Selected(lv), (std::vector<int> {2, 3, 4}));
    EXPECT_EQ(Focused(lv), 4);
    screen.KeyDown(VK_CONTROL);
    screen.KeyPress(VK_DOWN); // the focus moves alone
    screen.KeyPress(VK_DOWN);
    // Ctrl moves the focus from 4 to 6 without selecting, and Ctrl+Space then adds 6.
    screen.KeyPress(VK_SPACE); // and toggles
    screen.KeyUp(VK_CONTROL);
    EXPECT_EQ(Focused(lv), 6);
    EXPECT_EQ(Selected(lv), (std::vector<int> {2, 3, 4, 6}));
    screen.KeyPress(VK_END);
    EXPECT_EQ(Selected(lv), (std::vector<int> {39}));
    // End selects the last item alone and scrolls so the last page is shown.
    EXPECT_EQ(Send(lv, LVM_GETTOPINDEX), 40 - page);
    screen.KeyPress(VK_HOME);
    EXPECT_EQ(Focused(lv), 0);
    EXPECT_EQ(Send(lv, LVM_GETTOPINDEX), 0);
    // Page Down first goes to the last visible row. The next one scrolls a page, so the top
    // becomes page - 1 and the focus (page - 1) + (page - 1).
    screen.KeyPress(VK_NEXT); // to the bottom of the page first
    EXPECT_EQ(Focused(lv), page - 1);
    EXPECT_EQ(Send(lv, LVM_GETTOPINDEX), 0);
    screen.KeyPress(VK_NEXT);
    EXPECT_EQ(Focused(lv), 2 * page - 2);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(Selected(lv), (std::vector<int> {2 * page - 3}));
    // The control asks for the arrow keys, so dialog navigation leaves them to it.
    EXPECT_EQ(Send(lv, WM_GETDLGCODE) & DLGC_WANTARROWS, DLGC_WANTARROWS);

    // A single-selection view moves its one selection even with Shift.
    HWND single = Report(LVS_SINGLESEL, 10);
    SetFocus(single);
    screen.KeyPress(VK_DOWN);
    screen.KeyDown(VK_SHIFT);
    screen.KeyPress(VK_DOWN);
    screen.KeyUp(VK_SHIFT);
    // Shift+Down from item 0 moves the single selection to 1.
    EXPECT_EQ(Selected(single), (std::vector<int> {1}));
}

TEST_F(ListViewTest, MouseSelectsAndNotifies)
{
    HWND lv = Report(0, 20);
    screen.Click(Row(lv, 3));
    EXPECT_EQ(GetFocus(), lv);
    EXPECT_EQ(Selected(lv), (std::vector<int> {3}));
    EXPECT_EQ(Focused(lv), 3);
    // The mouse is released after the click.
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_EQ(CountOf(NM_CLICK), 1u);
    EXPECT_EQ(
        std::find_if(got.begin(), got.end(), [](const Note& n) { return n.code == NM_CLICK; })->item, 3);
    EXPECT_EQ(CountOf(NM_SETFOCUS), 1u);

    NextClick();
    screen.KeyDown(VK_CONTROL);
    screen.Click(Row(lv, 5));
    screen.KeyUp(VK_CONTROL);
    EXPECT_EQ(Selected(lv), (std::vector<int> {3, 5}));
    NextClick();
    screen.KeyDown(VK_SHIFT);
    screen.Click(Row(lv, 8));
    screen.KeyUp(VK_SHIFT);
    // The anchor is item 5, the last item Ctrl-clicked. Shift+click replaces the selection with
    // the range 5 to 8.
    EXPECT_EQ(Selected(lv), (std::vector<int> {5, 6, 7, 8})); // from the anchor
    NextClick();
    screen.KeyDown(VK_CONTROL);
    screen.Click(Row(lv, 6)); // toggles off
    screen.KeyUp(VK_CONTROL);
    EXPECT_EQ(Selected(lv), (std::vector<int> {5, 7, 8}));

    // A click beside the label of a row (no full-row selection) clears the selection.
    NextClick();
    // x 150 lies in "Size", beside the label of row 2.
    screen.Click(Row(lv, 2, 150));
    EXPECT_TRUE(Selected(lv).empty());
    // With full-row selection the same click selects the row.
    Send(lv, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    NextClick();
    screen.Click(Row(lv, 2, 150));
    EXPECT_EQ(Selected(lv), (std::vector<int> {2}));

    got.clear();
    NextClick();
    screen.DoubleClick(Row(lv, 4));
    EXPECT_EQ(CountOf(NM_DBLCLK), 1u);
    // The double click sends NM_DBLCLK and also activates the item.
    EXPECT_EQ(CountOf(LVN_ITEMACTIVATE), 1u);
    got.clear();
    NextClick();
    screen.Click(Row(lv, 1), MouseButton::Right);
    EXPECT_EQ(CountOf(NM_RCLICK), 1u);
    // A right click selects the row on its own.
    EXPECT_EQ(Selected(lv), (std::vector<int> {1}));
}

TEST_F(ListViewTest, FindAndSort)
{
    HWND lv = Report();
    const char* names[] = {"delta", "Alpha", "charlie", "bravo", "alpine"};
    for (int i = 0; i < 5; ++i)
        AddItem(lv, i, names[i], {}, LPARAM(10 * i));
    LVFINDINFO fi;
    fi.flags = LVFI_STRING;
    fi.psz = "ALPHA";
    // LVFI_STRING ignores case, so "ALPHA" finds "Alpha" at 1.
    EXPECT_EQ(Send(lv, LVM_FINDITEM, WPARAM(-1), Ptr(&fi)), 1);
    fi.flags = LVFI_PARTIAL | LVFI_STRING;
    fi.psz = "alp";
    EXPECT_EQ(Send(lv, LVM_FINDITEM, WPARAM(-1), Ptr(&fi)), 1);
    // The search starts after the given index: from 1, the next item beginning with "alp" is
    // "alpine" at 4. From 4 there is none. With LVFI_WRAP the search starts over and finds 1.
    EXPECT_EQ(Send(lv, LVM_FINDITEM, 1, Ptr(&fi)), 4); // after the start
    EXPECT_EQ(Send(lv, LVM_FINDITEM, 4, Ptr(&fi)), -1);
    fi.flags |= LVFI_WRAP;
    EXPECT_EQ(Send(lv, LVM_FINDITEM, 4, Ptr(&fi)), 1);
    fi.flags = LVFI_PARAM;
    fi.lParam = 30;
    // The data was 10 * i, so 30 belongs to item 3.
    EXPECT_EQ(Send(lv, LVM_FINDITEM, WPARAM(-1), Ptr(&fi)), 3);
    EXPECT_EQ(Send(lv, LVM_FINDITEM, WPARAM(-1), 0), -1);

    // Sort by data, descending; the focus follows its item.
    SetState(lv, 0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    // The comparator gets both items' data and, third, the LVM_SORTITEMS wParam. Here that wParam
    // is -1, which turns the order around. The data 0 to 40 of delta, Alpha, charlie, bravo,
    // alpine thus sort from 40 down to 0.
    PFNLVCOMPARE byDataDown = [](LPARAM a, LPARAM b, LPARAM sign) { return int(sign * (a - b)); };
    EXPECT_TRUE(Send(lv, LVM_SORTITEMS, WPARAM(-1), reinterpret_cast<LPARAM>(byDataDown)));
    std::vector<std::string> texts;
    for (int i = 0; i < 5; ++i)
        texts.push_back(TextOf(lv, i));
    EXPECT_EQ(texts, (std::vector<std::string> {"alpine", "bravo", "charlie", "Alpha", "delta"}));
    // "delta" had data 0, so it moves from 0 to the end, taking its focus and selection along.
    EXPECT_EQ(Focused(lv), 4);
    EXPECT_EQ(Selected(lv), (std::vector<int> {4}));
    // Without a comparator the sort is refused.
    EXPECT_FALSE(Send(lv, LVM_SORTITEMS, 0, 0));
}

TEST_F(ListViewTest, OtherViewsLayItemsInAGrid)
{
    struct Case {
        DWORD view;
        const char* name;
    };
    // One fresh view for each of the three views without columns. Each is destroyed at the end of
    // the loop.
    for (const Case c : {Case {LVS_ICON, "icon"}, Case {LVS_SMALLICON, "small"}, Case {LVS_LIST, "list"}}) {
        SCOPED_TRACE(c.name);
        HWND lv = Create(WC_LISTVIEW, c.view, TRect(10, 10, 310, 210));
        for (int i = 0; i < 60; ++i)
            AddItem(lv, i, "Item " + std::to_string(i));
        const TRect r0 = ItemRect(lv, 0), r1 = ItemRect(lv, 1);
        EXPECT_EQ(r0.TopLeft(), TPoint(0, 0));
        // The list view fills its columns from the top down. The icon views fill their rows from
        // left to right.
        if (c.view == LVS_LIST) {
            EXPECT_EQ(r1.left, r0.left); // down first
            EXPECT_EQ(r1.top, r0.bottom);
        } else {
            EXPECT_EQ(r1.left, r0.right); // across first
            EXPECT_EQ(r1.top, r0.top);
        }
        // Every item is found where it lies.
        for (int i : {0, 1, 7, 20}) {
            const TRect r = ItemRect(lv, i, LVIR_LABEL);
            LVHITTESTINFO info;
            info.pt = TPoint(r.left + 2, r.top + 2);
            // Items lying outside the client are skipped.
            if (!GetClientRect(lv).Contains(info.pt))
                continue;
            EXPECT_EQ(Send(lv, LVM_HITTEST, 0, Ptr(&info)), i);
        }
        // Scrolling: by whole columns across (list), by pixels down (icons).
        if (c.view == LVS_LIST) {
            // The list view scrolls sideways by whole columns. After one step the first column
            // lies fully left of the client, and the top index names the first item still shown.
            EXPECT_TRUE(GetWindowLong(lv, GWL_STYLE) & WS_HSCROLL);
            Send(lv, WM_HSCROLL, SB_LINERIGHT);
            EXPECT_EQ(ItemRect(lv, 0).right, 0); // the first column moved out
            EXPECT_GT(Send(lv, LVM_GETTOPINDEX), 0);
        } else {
            EXPECT_TRUE(GetWindowLong(lv, GWL_STYLE) & WS_VSCROLL);
            // The icon views scroll by pixels and report the scroll as an origin. Their top index
            // stays 0, and the page counts all 60 items.
            Send(lv, WM_VSCROLL, SB_LINEDOWN);
            TPoint origin;
            EXPECT_TRUE(Send(lv, LVM_GETORIGIN, 0, Ptr(&origin)));
            EXPECT_GT(origin.y, 0);
            EXPECT_EQ(ItemRect(lv, 0).top, -origin.y);
            EXPECT_EQ(Send(lv, LVM_GETTOPINDEX), 0);
            EXPECT_EQ(Send(lv, LVM_GETCOUNTPERPAGE), 60);
        }
        if (c.view == LVS_LIST) {
            // The columns of a list share one width.
            EXPECT_TRUE(Send(lv, LVM_SETCOLUMNWIDTH, 0, 70));
            EXPECT_EQ(Send(lv, LVM_GETCOLUMNWIDTH, 0), 70);
            EXPECT_EQ(ItemRect(lv, 0).Width(), 70);
        }
        // Arrow keys follow the grid.
        SetFocus(lv);
        // Sent straight to the control: Home goes to item 0, then one step in the order the view
        // fills gives item 1.
        Send(lv, WM_KEYDOWN, VK_HOME);
        Send(lv, WM_KEYDOWN, c.view == LVS_LIST ? VK_DOWN : VK_RIGHT);
        EXPECT_EQ(Focused(lv), 1);
        DestroyWindow(lv);
    }
}

TEST_F(ListViewTest, ViewChangesWithTheStyle)
{
    HWND lv = Create(WC_LISTVIEW, LVS_LIST, TRect(10, 10, 310, 210));
    AddColumn(lv, 0, "Name", 90);
    for (int i = 0; i < 5; ++i)
        AddItem(lv, i, "Item");
    // Changes the view bits by hand. WM_STYLECHANGED is then sent for the control to see the new
    // view.
    SetWindowLong(lv, GWL_STYLE, (GetWindowLong(lv, GWL_STYLE) & ~LONG_PTR(LVS_TYPEMASK)) | LVS_REPORT);
    Send(lv, WM_STYLECHANGED, 0, 0);
    HWND header = reinterpret_cast<HWND>(Send(lv, LVM_GETHEADER));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(IsWindowVisible(header));
    // The column added while in list view shows up in the header once the view is report.
    EXPECT_EQ(Send(header, HDM_GETITEMCOUNT), 1);
    EXPECT_EQ(ItemRect(lv, 1).top, ItemRect(lv, 0).bottom);
    EXPECT_GT(ItemRect(lv, 0).top, 0);
}

TEST_F(ListViewTest, OwnerDataItemsComeFromTheParent)
{
    HWND lv = Report(LVS_OWNERDATA);
    std::string text;
    // `text` lives outside the call, so pszText still points at it after the reply returns.
    reply = [&](const NMHDR& h) -> std::optional<LRESULT> {
        if (h.code == LVN_GETDISPINFO) {
            auto& info = const_cast<NMLVDISPINFO&>(reinterpret_cast<const NMLVDISPINFO&>(h));
            text = "Row " + std::to_string(info.item.iItem) + "." + std::to_string(info.item.iSubItem);
            info.item.pszText = text.data();
        }
        return std::nullopt;
    };
    // With LVS_OWNERDATA only the count is stored. Texts come from LVN_GETDISPINFO, answered by
    // the reply above.
    EXPECT_TRUE(Send(lv, LVM_SETITEMCOUNT, 1000000));
    EXPECT_EQ(Send(lv, LVM_GETITEMCOUNT), 1000000);
    EXPECT_FALSE(Send(lv, LVM_SETITEMCOUNT, WPARAM(1) << 40)); // refused, the count kept
    EXPECT_EQ(Send(lv, LVM_GETITEMCOUNT), 1000000);
    // The text is built from the item and sub item asked for, so it proves which ones the control
    // requested.
    EXPECT_EQ(TextOf(lv, 999999, 2), "Row 999999.2");
    LVITEM item;
    EXPECT_EQ(Send(lv, LVM_INSERTITEM, 0, Ptr(&item)), -1); // the parent keeps the items
    SetState(lv, 500000, LVIS_SELECTED, LVIS_SELECTED);
    // The control still keeps the states of items it does not own.
    EXPECT_EQ(Selected(lv), (std::vector<int> {500000}));
    Send(lv, WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(Send(lv, LVM_GETTOPINDEX), 1000000 - Send(lv, LVM_GETCOUNTPERPAGE));
    // Any pending paint at the last page runs while the reply is still installed.
    UpdateWindow(lv);
}

TEST_F(ListViewTest, PlainLook)
{
    HWND lv = Report(0, 5);
    const int h = RowHeight(lv);
    const int top = ItemRect(lv, 0).top;
    SetState(lv, 1, LVIS_SELECTED, LVIS_SELECTED);
    // Not focused and no LVS_SHOWSELALWAYS, so selected row 1 looks like any other. x 90 lies in
    // its label.
    screen.Capture();
    // Not focused and no LVS_SHOWSELALWAYS: the selection does not show.
    EXPECT_EQ(Pixel(lv, TPoint(90, top + h + h / 2)), ColorToRGB(clWindow));
    SetFocus(lv);
    EXPECT_EQ(Pixel(lv, TPoint(90, top + h + h / 2)), ColorToRGB(clHighlight)); // the label
    // Only the label is highlighted: x 150 lies in "Size", and 280 lies past the columns' 240.
    EXPECT_EQ(Pixel(lv, TPoint(150, top + h + h / 2)), ColorToRGB(clWindow)); // not the sub items
    EXPECT_EQ(Pixel(lv, TPoint(280, top + 3 * h)), ColorToRGB(clWindow)); // beside and below
    // Some text in the first row.
    EXPECT_TRUE(Shows(lv, TRect(2, top, 60, top + h), [](TColor c) { return c != ColorToRGB(clWindow); }));

    // A mask of 0 lets the call set all extended styles, so the value given becomes the whole
    // extended style.
    Send(lv, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    EXPECT_EQ(Send(lv, LVM_GETEXTENDEDLISTVIEWSTYLE), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    EXPECT_EQ(Pixel(lv, TPoint(150, top + h + h / 2)), ColorToRGB(clHighlight)); // the whole row
    // The last pixel row of row 2 is a grid line, and x 99 is the right edge of column 0.
    EXPECT_EQ(Pixel(lv, TPoint(150, top + 3 * h - 1)), ColorToRGB(clBtnFace)); // a grid line
    EXPECT_EQ(Pixel(lv, TPoint(99, top + 3 * h + 3)), ColorToRGB(clBtnFace)); // a column's edge

    // Unfocused with LVS_SHOWSELALWAYS: the selection in the face colour.
    SetWindowLong(lv, GWL_STYLE, GetWindowLong(lv, GWL_STYLE) | LVS_SHOWSELALWAYS);
    Send(lv, WM_STYLECHANGED, 0, 0);
    // Takes the focus away. With LVS_SHOWSELALWAYS the selection stays visible.
    SetFocus(parent);
    EXPECT_EQ(Pixel(lv, TPoint(150, top + h + h / 2)), ColorToRGB(clBtnFace));

    EXPECT_TRUE(Send(lv, LVM_SETBKCOLOR, 0, clYellow));
    EXPECT_EQ(Send(lv, LVM_GETBKCOLOR), clYellow);
    Send(lv, LVM_SETTEXTBKCOLOR, 0, clYellow);
    // The point past the columns shows the new background.
    EXPECT_EQ(Pixel(lv, TPoint(280, top + 3 * h + 4)), clYellow);
    // CLR_DEFAULT reads back as the system window text colour, not as CLR_DEFAULT.
    EXPECT_TRUE(Send(lv, LVM_SETTEXTCOLOR, 0, LPARAM(CLR_DEFAULT)));
    EXPECT_EQ(TColor(Send(lv, LVM_GETTEXTCOLOR)), ColorToRGB(clWindowText));
    EXPECT_TRUE(Send(lv, LVM_SETTEXTCOLOR, 0, clRed));
    EXPECT_EQ(Send(lv, LVM_GETTEXTCOLOR), clRed);
    EXPECT_TRUE(Shows(lv, TRect(2, top, 60, top + h), [](TColor c) { return c == clRed; }));
}

TEST_F(ListViewTest, PrintsItselfAndItsHeaderIntoAGivenDC)
{
    HWND lv = Report(0, 3);
    SetFocus(lv);
    SetState(lv, 1, LVIS_SELECTED, LVIS_SELECTED);
    const int h = RowHeight(lv), top = ItemRect(lv, 0).top;
    // WM_PRINT draws with the window's top-left at the DC's origin, so client points are shifted
    // by the client's place in the window.
    const TRect inWindow = GetClientRectInWindow(lv);
    for (const LPARAM flags : {LPARAM(0x4), LPARAM(0x14)}) { // PRF_CLIENT, with PRF_CHILDREN
        Bitmap bmp(320, 220, PixelFormat::Bgra32);
        DC dc(&bmp);
        // Lime first, so an area left unpainted matches none of the colours checked.
        dc.FillRect(TRect(0, 0, 320, 220), clLime);
        Send(lv, WM_PRINT, reinterpret_cast<WPARAM>(&dc), flags);
        EXPECT_EQ(bmp.GetPixel(inWindow.left + 50, inWindow.top + top + h + h / 2), ColorToRGB(clHighlight));
        // The header's face shows only when the children are printed.
        const TColor headerPixel = bmp.GetPixel(inWindow.left + 50, inWindow.top + 3);
        EXPECT_EQ(headerPixel == ColorToRGB(clBtnFace), flags == 0x14) << flags;
    }
}

TEST_F(ListViewTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND lv = Report(0, 10);
    std::vector<UINT> seen;
    // `old` is captured by reference, so the hook calls the procedure it replaced. Every message
    // goes on to it unchanged, so the control behaves the same, while `seen` records the input and
    // the messages sent to the control.
    WNDPROC old = SetWindowProc(lv, [&](HWND w, UINT m, WPARAM wp, LPARAM lp) {
        seen.push_back(m);
        return CallWindowProc(old, w, m, wp, lp);
    });
    screen.Click(Row(lv, 2));
    EXPECT_EQ(Send(lv, LVM_GETSELECTEDCOUNT), 1);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(LVM_GETSELECTEDCOUNT)), seen.end());
    // With the old procedure back, nothing is recorded, but clicks still select: row 4 alone.
    SetWindowProc(lv, old);
    seen.clear();
    NextClick();
    screen.Click(Row(lv, 4));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Selected(lv), (std::vector<int> {4}));
}

} // namespace
} // namespace zp::test
