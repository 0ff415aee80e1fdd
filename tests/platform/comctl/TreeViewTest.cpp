// The tree view class: its messages (items, navigation, expansion, selection, scrolling, hit
// testing, bad handles), keyboard and mouse, the plain look, a hooked procedure, and the row
// counts it keeps incrementally checked against a plain walk.

#include "ComCtlFixture.h"

#include "platform/comctl/TreeView.h"
#include "platform/win/ScrollBars.h"

#include <cstdio>
#include <random>
#include <set>

namespace zp::test {
namespace {

// A free function rather than a member, so that the fixture's static helpers can send messages
// too.
LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }

// One recorded WM_NOTIFY. The items and action are filled only for the codes read as NMTREEVIEW,
// and stay null and 0 for every other code.
struct Note {
    int code = 0;
    HTREEITEM oldItem = nullptr;
    HTREEITEM newItem = nullptr;
    UINT action = 0;
};

class TreeViewTest : public ComCtlTest {
protected:
    std::vector<Note> tv; // WM_NOTIFY codes received, in order
    std::set<int> refuse; // codes answered with 1

    // Installs answer, which records every WM_NOTIFY in tv and returns 1 for codes in refuse. It
    // yields nullopt for every other message and for codes not refused.
    void SetUp() override
    {
        ComCtlTest::SetUp();
        answer = [this](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m != WM_NOTIFY)
                return std::nullopt;
            const auto* h = reinterpret_cast<const NMHDR*>(l);
            Note n;
            n.code = h->code;
            // Tree view codes count down from TVN_FIRST, and this window of 50 takes those read as
            // NMTREEVIEW. TVN_KEYDOWN is excluded because it carries NMTVKEYDOWN, which has no
            // itemOld or itemNew. NM_ codes such as NM_CLICK fall outside the window.
            if (h->code <= TVN_FIRST && h->code > TVN_FIRST - 50 && h->code != TVN_KEYDOWN) {
                const auto* nm = reinterpret_cast<const NMTREEVIEW*>(l);
                n.oldItem = nm->itemOld.hItem;
                n.newItem = nm->itemNew.hItem;
                n.action = nm->action;
            }
            tv.push_back(n);
            return refuse.count(h->code) ? std::optional<LRESULT>(1) : std::nullopt;
        };
    }

    // The members above go before the screen that destroys the windows: stop recording first.
    void TearDown() override { answer = nullptr; }

    // The default style draws lines and buttons, including at the root, which puts a root cell
    // before every label.
    HWND Tree(
        DWORD style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, TRect r = TRect(10, 10, 210, 170))
    {
        return Create(WC_TREEVIEW, style, r);
    }
    // Inserts an item with text only and returns the handle the tree answers, null on refusal. The
    // default after is TVI_LAST.
    static HTREEITEM Add(HWND tree, HTREEITEM parent, const char* text, HTREEITEM after = TVI_LAST)
    {
        TVINSERTSTRUCT is;
        is.hParent = parent;
        is.hInsertAfter = after;
        is.item.mask = TVIF_TEXT;
        is.item.pszText = const_cast<char*>(text);
        return reinterpret_cast<HTREEITEM>(Send(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&is)));
    }
    static std::string TextOf(HWND tree, HTREEITEM item, int size = 256)
    {
        // The buffer is prefilled with 0x7f, so text the tree does not terminate shows up in the
        // result instead of reading as shorter text.
        std::string buf(size_t(size), '\x7f');
        TVITEM it;
        it.mask = TVIF_TEXT;
        it.hItem = item;
        it.pszText = buf.data();
        it.cchTextMax = size;
        // A refused request gives "<fail>", which no item in these tests is named.
        if (!Send(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it)))
            return "<fail>";
        // c_str stops at the first NUL the tree wrote, dropping the rest of the prefill.
        return buf.c_str();
    }
    // The item defaults to null for codes that ignore it, such as TVGN_ROOT and TVGN_CARET.
    static HTREEITEM Next(HWND tree, UINT code, HTREEITEM item = nullptr)
    {
        return reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
    }
    static LPARAM L(HTREEITEM h) { return reinterpret_cast<LPARAM>(h); }
    static bool Expanded(HWND tree, HTREEITEM h)
    {
        // The mask TVIS_EXPANDED limits the answer to that bit, so any nonzero answer means
        // expanded.
        return Send(tree, TVM_GETITEMSTATE, WPARAM(h), TVIS_EXPANDED);
    }
    // Only the codes, in arrival order, so a whole sequence can be compared at once.
    std::vector<int> Codes() const
    {
        std::vector<int> out;
        for (auto& n : tv)
            out.push_back(n.code);
        return out;
    }
    // textOnly gives the label's rectangle, and false gives the whole row's width. The check sits
    // inside, so a refusal is reported where this is called.
    TRect ItemRect(HWND tree, HTREEITEM h, bool textOnly = true)
    {
        TRect r;
        EXPECT_TRUE(TreeView_GetItemRect(tree, h, r, textOnly));
        return r;
    }
    // The middle of an item's label, in screen coordinates.
    TPoint LabelPoint(HWND tree, HTREEITEM h)
    {
        const TRect r = ItemRect(tree, h);
        // Three pixels into the label at its vertical middle, converted by At to screen
        // coordinates for the mouse.
        return At(tree, TPoint(r.left + 3, (r.top + r.bottom) / 2));
    }

    // A
    //   A1
    //   A2
    //     A2x
    // B
    // C
    struct Sample {
        HTREEITEM a, a1, a2, a2x, b, c;
    };
    // The roots go in first and then the children. Nothing is expanded, so only A, B and C are
    // visible rows.
    Sample Fill(HWND tree)
    {
        Sample s;
        s.a = Add(tree, TVI_ROOT, "A");
        s.b = Add(tree, TVI_ROOT, "B");
        s.c = Add(tree, TVI_ROOT, "C");
        s.a1 = Add(tree, s.a, "A1");
        s.a2 = Add(tree, s.a, "A2");
        s.a2x = Add(tree, s.a2, "A2x");
        return s;
    }
};

TEST_F(TreeViewTest, ItemsAnswerTheirMessagesAndUnknownHandlesAreRefused)
{
    HWND t = Tree();
    HTREEITEM b = Add(t, TVI_ROOT, "b");
    // A null parent is taken as the root.
    HTREEITEM d = Add(t, nullptr, "d"); // null parent: top level
    // TVI_SORT ignores case, so "C" goes after "b" and before "d"; afterB, inserted later right
    // after b, then comes between them.
    HTREEITEM c = Add(t, TVI_ROOT, "C", TVI_SORT); // case ignored: between b and d
    HTREEITEM first = Add(t, TVI_ROOT, "first", TVI_FIRST);
    HTREEITEM afterB = Add(t, TVI_ROOT, "afterB", b);
    ASSERT_TRUE(b && d && first && c && afterB);
    std::vector<std::string> order;
    for (HTREEITEM h = Next(t, TVGN_ROOT); h; h = Next(t, TVGN_NEXT, h))
        order.push_back(TextOf(t, h));
    EXPECT_EQ(order, (std::vector<std::string> {"first", "b", "afterB", "C", "d"}));
    EXPECT_EQ(Send(t, TVM_GETCOUNT), 5);

    // Text of any length and UTF-8 content; a short buffer is cut at a whole character.
    const std::string long_(100000, 'x');
    const std::string utf8 = "Grüße — 日本語 🙂";
    HTREEITEM l = Add(t, TVI_ROOT, long_.c_str());
    HTREEITEM u = Add(t, l, utf8.c_str());
    // A buffer of 200000 holds all 100000 characters and the terminator.
    EXPECT_EQ(TextOf(t, l, 200000), long_);
    EXPECT_EQ(TextOf(t, u), utf8);
    EXPECT_EQ(TextOf(t, u, 4), "Gr"); // "ü" does not fit in the last byte
    // With room for one byte, only the terminator fits.
    EXPECT_EQ(TextOf(t, u, 1), "");

    TVITEM it;
    it.mask = TVIF_PARAM | TVIF_TEXT | TVIF_CHILDREN;
    it.hItem = b;
    it.lParam = 77;
    it.pszText = const_cast<char*>("bee");
    it.cChildren = 1;
    EXPECT_EQ(Send(t, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&it)), 1);
    TVITEM got;
    // The text is left out of the mask here, so pszText need not be set; it is read back
    // separately below.
    got.mask = TVIF_PARAM | TVIF_CHILDREN;
    got.hItem = b;
    EXPECT_EQ(Send(t, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&got)), 1);
    EXPECT_EQ(got.lParam, 77);
    EXPECT_EQ(got.cChildren, 1); // said to have children: it shows a button
    EXPECT_EQ(TextOf(t, b), "bee");

    // Unknown handles, null structures and bad codes answer 0, never crash.
    HTREEITEM bogus = reinterpret_cast<HTREEITEM>(intptr_t(0x12345));
    // Deleting d makes stale a handle that was once valid, which is tested apart from one never
    // issued.
    Send(t, TVM_DELETEITEM, 0, L(d));
    HTREEITEM stale = d;
    TVITEM bad;
    bad.mask = TVIF_TEXT;
    bad.hItem = bogus;
    TVINSERTSTRUCT underBogus;
    underBogus.hParent = stale;
    // Each row pairs a message with an unknown or stale handle, a null pointer or an undefined
    // code such as 0x55 or 0x99, and every one must answer 0.
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
    } cases[] = {
        {TVM_DELETEITEM, 0, L(bogus)},
        {TVM_DELETEITEM, 0, L(stale)},
        {TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&bad)},
        {TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&bad)},
        {TVM_GETITEM, 0, 0},
        {TVM_INSERTITEM, 0, 0},
        {TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&underBogus)},
        {TVM_EXPAND, TVE_EXPAND, L(bogus)},
        {TVM_EXPAND, 0, L(l)},
        {TVM_SELECTITEM, TVGN_CARET, L(stale)},
        {TVM_SELECTITEM, 0x55, L(b)},
        {TVM_ENSUREVISIBLE, 0, L(bogus)},
        {TVM_GETNEXTITEM, TVGN_NEXT, L(bogus)},
        {TVM_GETNEXTITEM, 0x99, L(b)},
        {TVM_GETITEMRECT, 0, 0},
        {TVM_HITTEST, 0, 0},
        {TVM_SORTCHILDREN, 0, L(bogus)},
        {TVM_GETITEMSTATE, WPARAM(bogus), 0xFFFF},
    };
    for (const auto& k : cases)
        EXPECT_EQ(Send(t, k.msg, k.w, k.l), 0) << std::hex << k.msg;
    // Four of the first five items remain once d is gone; with l and its child u that makes 6, so
    // none of the refused requests changed the tree.
    EXPECT_EQ(Send(t, TVM_GETCOUNT), 6);
}

TEST_F(TreeViewTest, DeletingTellsTheParentOfEveryItemAndMovesTheSelection)
{
    HWND t = Tree();
    Sample s = Fill(t);
    // Selecting a2x first means deleting its parent a2 removes the selection as well.
    Send(t, TVM_SELECTITEM, TVGN_CARET, L(s.a2x));
    tv.clear();
    EXPECT_EQ(Send(t, TVM_DELETEITEM, 0, L(s.a2)), 1);
    int deleted = 0;
    for (auto& n : tv)
        deleted += n.code == TVN_DELETEITEM;
    // One notification for a2 and one for its child a2x.
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(Send(t, TVM_GETCOUNT), 4);
    // The selection went with its branch: its sibling before it takes it, and the parent hears.
    EXPECT_EQ(Next(t, TVGN_CARET), s.a1);
    EXPECT_EQ(Codes().back(), TVN_SELCHANGED);
    // TVI_ROOT deletes every item, leaving neither a root nor a caret.
    EXPECT_EQ(Send(t, TVM_DELETEITEM, 0, L(TVI_ROOT)), 1);
    EXPECT_EQ(Send(t, TVM_GETCOUNT), 0);
    EXPECT_EQ(Next(t, TVGN_ROOT), nullptr);
    EXPECT_EQ(Next(t, TVGN_CARET), nullptr);
    // A parent that changes the tree while told of a deletion is refused, not followed.
    HTREEITEM p = Add(t, TVI_ROOT, "p");
    Add(t, p, "q");
    HTREEITEM other = Add(t, TVI_ROOT, "other");
    std::vector<LRESULT> answers;
    // The recording handler is kept and called after the nested requests, so tv goes on filling.
    auto recording = answer;
    answer = [&](UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_NOTIFY && reinterpret_cast<const NMHDR*>(l)->code == TVN_DELETEITEM) {
            answers.push_back(Send(t, TVM_DELETEITEM, 0, L(other)));
            answers.push_back(Send(t, TVM_INSERTITEM, 0, 0));
            answers.push_back(Send(t, TVM_EXPAND, TVE_EXPAND, L(p)));
        }
        return recording(m, w, l);
    };
    // Deleting p notifies for p and for q. Three nested requests each time make the six answers
    // checked below.
    EXPECT_EQ(Send(t, TVM_DELETEITEM, 0, L(p)), 1);
    answer = recording;
    EXPECT_EQ(answers, std::vector<LRESULT>(6, 0));
    // Only other remains, so the nested delete of it was refused as well.
    EXPECT_EQ(Send(t, TVM_GETCOUNT), 1);
    EXPECT_EQ(Next(t, TVGN_ROOT), other);
    Send(t, TVM_DELETEITEM, 0, L(other));
    // Destroying the window deletes the rest with notifications too.
    Add(t, TVI_ROOT, "x");
    tv.clear();
    // answer still records, so the one remaining item x is reported as it is destroyed.
    DestroyWindow(t);
    ASSERT_EQ(tv.size(), 1u);
    EXPECT_EQ(tv[0].code, TVN_DELETEITEM);
}

TEST_F(TreeViewTest, NavigationFollowsExpansion)
{
    HWND t = Tree();
    Sample s = Fill(t);
    // With everything collapsed the visible rows are A, B and C. TVGN_CHILD from null gives the
    // first root.
    const struct {
        UINT code;
        HTREEITEM from;
        HTREEITEM expect;
    } collapsed[] = {
        {TVGN_ROOT, nullptr, s.a},
        {TVGN_CHILD, s.a, s.a1},
        {TVGN_CHILD, nullptr, s.a},
        {TVGN_NEXT, s.a1, s.a2},
        {TVGN_PREVIOUS, s.a2, s.a1},
        {TVGN_PARENT, s.a2x, s.a2},
        {TVGN_PARENT, s.a, nullptr},
        {TVGN_NEXTVISIBLE, s.a, s.b},
        {TVGN_NEXTVISIBLE, s.a1, nullptr}, // not visible itself
        {TVGN_PREVIOUSVISIBLE, s.b, s.a},
        {TVGN_FIRSTVISIBLE, nullptr, s.a},
        {TVGN_LASTVISIBLE, nullptr, s.c},
    };
    for (const auto& k : collapsed)
        EXPECT_EQ(Next(t, k.code, k.from), k.expect) << k.code;

    // TVM_EXPAND changes the state quietly, as the system's does.
    tv.clear();
    EXPECT_EQ(Send(t, TVM_EXPAND, TVE_EXPAND, L(s.a)), 1);
    EXPECT_EQ(Send(t, TVM_EXPAND, TVE_EXPAND, L(s.a2)), 1);
    EXPECT_TRUE(tv.empty());
    // B has no children, so there is nothing to expand and the answer is 0.
    EXPECT_EQ(Send(t, TVM_EXPAND, TVE_EXPAND, L(s.b)), 0); // nothing to expand
    const struct {
        UINT code;
        HTREEITEM from;
        HTREEITEM expect;
    } expanded[] = {
        {TVGN_NEXTVISIBLE, s.a, s.a1},
        {TVGN_NEXTVISIBLE, s.a2, s.a2x},
        {TVGN_NEXTVISIBLE, s.a2x, s.b},
        {TVGN_PREVIOUSVISIBLE, s.b, s.a2x},
        {TVGN_PREVIOUSVISIBLE, s.a1, s.a},
        {TVGN_LASTVISIBLE, nullptr, s.c},
    };
    for (const auto& k : expanded)
        EXPECT_EQ(Next(t, k.code, k.from), k.expect) << k.code;

    // Collapsing a branch that holds the selection moves the selection up to it.
    Send(t, TVM_SELECTITEM, TVGN_CARET, L(s.a2x));
    // TVE_TOGGLE collapses A, which is open. The caret on A2x is hidden as a result, so it moves
    // up to A.
    EXPECT_EQ(Send(t, TVM_EXPAND, TVE_TOGGLE, L(s.a)), 1);
    EXPECT_FALSE(Expanded(t, s.a));
    EXPECT_EQ(Next(t, TVGN_CARET), s.a);
    EXPECT_EQ(Next(t, TVGN_NEXTVISIBLE, s.a), s.b);
    // Collapse-reset removes the children.
    EXPECT_EQ(Send(t, TVM_EXPAND, TVE_COLLAPSE | TVE_COLLAPSERESET, L(s.a)), 1);
    EXPECT_EQ(Next(t, TVGN_CHILD, s.a), nullptr);
    EXPECT_EQ(Send(t, TVM_GETCOUNT), 3);
}

TEST_F(TreeViewTest, SelectionAsksTheParentAndShowsTheItem)
{
    HWND t = Tree();
    Sample s = Fill(t);
    // The first selection has no old item. The tree asks with TVN_SELCHANGING before announcing
    // TVN_SELCHANGED.
    EXPECT_EQ(Send(t, TVM_SELECTITEM, TVGN_CARET, L(s.b)), 1);
    ASSERT_EQ(tv.size(), 2u);
    EXPECT_EQ(tv[0].code, TVN_SELCHANGING);
    EXPECT_EQ(tv[1].code, TVN_SELCHANGED);
    EXPECT_EQ(tv[1].oldItem, nullptr);
    EXPECT_EQ(tv[1].newItem, s.b);
    EXPECT_EQ(Send(t, TVM_GETITEMSTATE, WPARAM(s.b), TVIS_SELECTED), TVIS_SELECTED);

    refuse = {TVN_SELCHANGING};
    tv.clear();
    // Refusing TVN_SELCHANGING makes the request answer 0, keeps the caret on B, and sends no
    // TVN_SELCHANGED.
    EXPECT_EQ(Send(t, TVM_SELECTITEM, TVGN_CARET, L(s.c)), 0);
    EXPECT_EQ(Next(t, TVGN_CARET), s.b);
    EXPECT_EQ(Codes(), std::vector<int> {TVN_SELCHANGING});
    refuse.clear();

    // A hidden item opens its ancestors when selected.
    EXPECT_EQ(Send(t, TVM_SELECTITEM, TVGN_CARET, L(s.a2x)), 1);
    EXPECT_TRUE(Expanded(t, s.a));
    EXPECT_TRUE(Expanded(t, s.a2));
    EXPECT_EQ(Send(t, TVM_GETITEMSTATE, WPARAM(s.b), TVIS_SELECTED), 0);
    // Null clears the selection.
    EXPECT_EQ(Send(t, TVM_SELECTITEM, TVGN_CARET, 0), 1);
    EXPECT_EQ(Next(t, TVGN_CARET), nullptr);
    // The drop highlight is kept apart from the caret, which stays null.
    EXPECT_EQ(Send(t, TVM_SELECTITEM, TVGN_DROPHILITE, L(s.c)), 1);
    EXPECT_EQ(Next(t, TVGN_DROPHILITE), s.c);
}

TEST_F(TreeViewTest, ScrollingKeepsTheBarInStep)
{
    HWND t = Tree(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, TRect(10, 10, 210, 110));
    // Redraw is off during the bulk insert of 100 rows and turned back on afterwards.
    Send(t, WM_SETREDRAW, 0);
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 100; ++i)
        items.push_back(Add(t, TVI_ROOT, ("Item " + std::to_string(i)).c_str()));
    Send(t, WM_SETREDRAW, 1);
    const int h = int(Send(t, TVM_GETITEMHEIGHT));
    const int page = int(Send(t, TVM_GETVISIBLECOUNT));
    // The visible count is the number of full rows that fit in the client height.
    EXPECT_EQ(page, GetClientRect(t).Height() / h);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(t, SB_VERT, si));
    // nMax is the last row index, rows less one.
    EXPECT_EQ(si.nMax, 99);
    EXPECT_EQ(si.nPage, UINT(page));
    EXPECT_EQ(si.nPos, 0);

    // The steps run in order from 0. A page down from 1 ends at page, so it moves page-1 rows:
    // with a page of 6 it goes from 1 to 6. The high word of SB_THUMBPOSITION carries the target
    // row.
    const struct {
        WPARAM request;
        int top;
    } steps[] = {
        {SB_LINEDOWN, 1},
        {SB_PAGEDOWN, page},
        {SB_LINEUP, page - 1},
        {MAKEWPARAM(SB_THUMBPOSITION, 50), 50},
        {SB_BOTTOM, 100 - page},
        {SB_LINEDOWN, 100 - page}, // no further than the last full page
        {SB_TOP, 0},
        {SB_LINEUP, 0},
    };
    for (const auto& k : steps) {
        Send(t, WM_VSCROLL, k.request);
        // The item on top is always the row at the bar's position.
        EXPECT_EQ(Next(t, TVGN_FIRSTVISIBLE), items[size_t(k.top)]) << k.request;
        EXPECT_EQ(GetScrollPos(t, SB_VERT), k.top) << k.request;
    }
    // The wheel (to the focus): three rows a notch.
    SetFocus(t);
    screen.Wheel(At(t, TPoint(20, 20)), -WHEEL_DELTA);
    // One notch away from the user scrolls three rows, from 0 to 3.
    EXPECT_EQ(GetScrollPos(t, SB_VERT), 3);
    // Rectangles follow the scroll position; an item scrolled away lies outside the window.
    EXPECT_EQ(ItemRect(t, items[5], false), TRect(0, 2 * h, GetClientRect(t).Width(), 3 * h));
    EXPECT_LT(ItemRect(t, items[0]).top, 0);
    // Ensure-visible scrolls the fewest rows.
    EXPECT_EQ(Send(t, TVM_ENSUREVISIBLE, 0, L(items[60])), 1);
    // Item 60 becomes the last full row: with a page of 6 the top row is 55.
    EXPECT_EQ(Next(t, TVGN_FIRSTVISIBLE), items[size_t(60 - page + 1)]);
    EXPECT_EQ(Send(t, TVM_ENSUREVISIBLE, 0, L(items[60])), 0); // already there
    // TVGN_FIRSTVISIBLE scrolls so that items[20] is on top.
    EXPECT_EQ(Send(t, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, L(items[20])), 1);
    EXPECT_EQ(GetScrollPos(t, SB_VERT), 20);
    // Deleting rows above the top keeps the same item on top.
    Send(t, TVM_DELETEITEM, 0, L(items[0]));
    EXPECT_EQ(Next(t, TVGN_FIRSTVISIBLE), items[20]);
    // Removing one row above the top lowers the position by one, from 20 to 19.
    EXPECT_EQ(GetScrollPos(t, SB_VERT), 19);
    // Too few rows to scroll: the bar goes.
    Send(t, TVM_DELETEITEM, 0, L(TVI_ROOT));
    Add(t, TVI_ROOT, "only");
    // With one row there is nothing to scroll, and the style loses WS_VSCROLL.
    EXPECT_FALSE(GetWindowLong(t, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(TreeViewTest, HitTestNamesThePartUnderThePoint)
{
    HWND t = Tree();
    Sample s = Fill(t);
    // Expanding A shows A, A1, A2, B and C, with A2 in row 2 and still collapsed.
    Send(t, TVM_EXPAND, TVE_EXPAND, L(s.a));
    const int h = int(Send(t, TVM_GETITEMHEIGHT));
    const int indent = int(Send(t, TVM_GETINDENT));
    const TRect label = ItemRect(t, s.a2);
    // TVS_LINESATROOT gives even the roots a cell before their label, and A2 is one level deeper.
    EXPECT_EQ(label.left, 2 * indent); // the root cell and one level
    EXPECT_EQ(label.top, 2 * h);
    const TRect client = GetClientRect(t);
    const struct {
        TPoint p;
        UINT flags;
        HTREEITEM item;
    } cases[] = {
        {TPoint(label.left + 2, label.top + 2), TVHT_ONITEMLABEL, s.a2},
        {TPoint(label.left - indent / 2, label.top + h / 2), TVHT_ONITEMBUTTON, s.a2},
        {TPoint(2, label.top + h / 2), TVHT_ONITEMINDENT, s.a2},
        {TPoint(client.right - 2, label.top + 2), TVHT_ONITEMRIGHT, s.a2},
        {TPoint(label.left - indent / 2, h + h / 2), TVHT_ONITEMINDENT, s.a1}, // no children, no button
        {TPoint(20, client.bottom - 2), TVHT_NOWHERE, nullptr},
        {TPoint(20, -5), TVHT_ABOVE, nullptr},
        {TPoint(20, client.bottom + 5), TVHT_BELOW, nullptr},
        {TPoint(-3, 5), TVHT_TOLEFT, nullptr},
        {TPoint(client.right + 3, 5), TVHT_TORIGHT, nullptr},
    };
    for (const auto& k : cases) {
        TVHITTESTINFO ht;
        ht.pt = k.p;
        // TVM_HITTEST answers the item handle and also fills flags and hItem.
        EXPECT_EQ(Send(t, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht)), reinterpret_cast<LRESULT>(k.item));
        EXPECT_EQ(ht.flags, k.flags) << k.p.x << "," << k.p.y;
        EXPECT_EQ(ht.hItem, k.item);
    }
    // Indent and height are settable; odd heights round down to even unless asked.
    Send(t, TVM_SETINDENT, 30);
    EXPECT_EQ(Send(t, TVM_GETINDENT), 30);
    EXPECT_EQ(ItemRect(t, s.a2).left, 60);
    // TVM_SETITEMHEIGHT answers the previous height. 21 is stored as 20, so A2 in row 2 now starts
    // at 40.
    EXPECT_EQ(Send(t, TVM_SETITEMHEIGHT, 21), h);
    EXPECT_EQ(Send(t, TVM_GETITEMHEIGHT), 20);
    EXPECT_EQ(ItemRect(t, s.a2).top, 40);
}

TEST_F(TreeViewTest, KeyboardMovesExpandsAndCollapses)
{
    HWND t = Tree();
    Sample s = Fill(t);
    SetFocus(t);
    // The keys run in order on one tree. Every row fits in the client area, so Page Down and Page
    // Up reach C and A.
    const struct {
        int key;
        HTREEITEM caret;
        bool aExpanded;
    } keys[] = {
        {VK_DOWN, s.a, false}, // no selection: the top item
        {VK_DOWN, s.b, false},
        {VK_UP, s.a, false},
        {VK_RIGHT, s.a, true}, // expands
        {VK_RIGHT, s.a1, true}, // to the first child
        {VK_DOWN, s.a2, true},
        {VK_LEFT, s.a, true}, // no children open: to the parent
        {VK_LEFT, s.a, false}, // collapses
        {VK_END, s.c, false},
        {VK_HOME, s.a, false},
        {VK_ADD, s.a, true},
        {VK_SUBTRACT, s.a, false},
        {VK_NEXT, s.c, false},
        {VK_PRIOR, s.a, false},
    };
    for (const auto& k : keys) {
        screen.KeyPress(k.key);
        EXPECT_EQ(Next(t, TVGN_CARET), k.caret) << k.key;
        EXPECT_EQ(Expanded(t, s.a), k.aExpanded) << k.key;
    }
    // '*' opens the whole branch.
    screen.KeyPress(VK_MULTIPLY);
    EXPECT_TRUE(Expanded(t, s.a2));
    // The user's expansion asks the parent, who may refuse; the key comes first.
    tv.clear();
    refuse = {TVN_ITEMEXPANDING};
    screen.KeyPress(VK_SUBTRACT);
    EXPECT_TRUE(Expanded(t, s.a));
    // TVN_KEYDOWN comes before the expansion request; refused, A stays open and no
    // TVN_ITEMEXPANDED follows.
    EXPECT_EQ(Codes(), (std::vector<int> {TVN_KEYDOWN, TVN_ITEMEXPANDING}));
    refuse.clear();
    tv.clear();
    screen.KeyPress(VK_SUBTRACT);
    EXPECT_EQ(Codes(), (std::vector<int> {TVN_KEYDOWN, TVN_ITEMEXPANDING, TVN_ITEMEXPANDED}));
    EXPECT_EQ(tv[2].action, UINT(TVE_COLLAPSE));
    EXPECT_EQ(tv[2].newItem, s.a);
    // The selection by keyboard says so.
    tv.clear();
    // TVN_KEYDOWN and TVN_SELCHANGING come before this TVN_SELCHANGED.
    screen.KeyPress(VK_DOWN);
    ASSERT_EQ(tv.size(), 3u);
    EXPECT_EQ(tv[2].code, TVN_SELCHANGED);
    EXPECT_EQ(tv[2].action, UINT(TVC_BYKEYBOARD));
    EXPECT_EQ(Send(t, WM_GETDLGCODE), LRESULT(DLGC_WANTARROWS | DLGC_WANTCHARS));
}

TEST_F(TreeViewTest, MouseSelectsTogglesAndNotifies)
{
    HWND t = Tree();
    Sample s = Fill(t);
    // The click gives the tree focus first, so NM_SETFOCUS comes before the selection notes and
    // NM_CLICK comes last.
    screen.Click(LabelPoint(t, s.b));
    EXPECT_EQ(GetFocus(), t);
    EXPECT_EQ(Next(t, TVGN_CARET), s.b);
    EXPECT_EQ(Codes(), (std::vector<int> {NM_SETFOCUS, TVN_SELCHANGING, TVN_SELCHANGED, NM_CLICK}));
    EXPECT_EQ(tv[2].action, UINT(TVC_BYMOUSE));

    // A click on the button toggles without selecting.
    const TRect a = ItemRect(t, s.a);
    const int indent = int(Send(t, TVM_GETINDENT));
    // The middle of the root cell before A's label, where its button is drawn.
    const TPoint button = At(t, TPoint(a.left - indent / 2, (a.top + a.bottom) / 2));
    // Advancing past the double-click time keeps the next click from pairing with the previous
    // one.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    tv.clear();
    screen.Click(button);
    EXPECT_TRUE(Expanded(t, s.a));
    EXPECT_EQ(Next(t, TVGN_CARET), s.b);
    // The button toggles without any selection notification, and the caret stays on B.
    EXPECT_EQ(Codes(), (std::vector<int> {TVN_ITEMEXPANDING, TVN_ITEMEXPANDED, NM_CLICK}));

    // A double click on a label toggles, after NM_DBLCLK; a nonzero answer stops it.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    // The double click selects A2 and opens it.
    screen.DoubleClick(LabelPoint(t, s.a2));
    EXPECT_TRUE(Expanded(t, s.a2));
    EXPECT_EQ(Next(t, TVGN_CARET), s.a2);
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    refuse = {NM_DBLCLK};
    // With NM_DBLCLK answered 1 the toggle is stopped, so A2 stays open instead of collapsing.
    screen.DoubleClick(LabelPoint(t, s.a2));
    EXPECT_TRUE(Expanded(t, s.a2));
    refuse.clear();

    tv.clear();
    screen.Click(LabelPoint(t, s.c), MouseButton::Right);
    // A right click sends only NM_RCLICK, with no selection notification.
    EXPECT_EQ(Codes(), std::vector<int> {NM_RCLICK});
    SetFocus(parent);
    EXPECT_EQ(Codes().back(), NM_KILLFOCUS);
}

TEST_F(TreeViewTest, PlainLook)
{
    // TVS_SHOWSELALWAYS makes the selection drawn while the tree lacks focus.
    HWND t = Tree(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    Sample s = Fill(t);
    Send(t, TVM_SELECTITEM, TVGN_CARET, L(s.b));
    const TRect b = ItemRect(t, s.b);
    const TPoint inLabel(b.right - 2, b.top + 2);
    screen.Capture();
    // Unfocused, the selection shows in the button face colour; focused, in the highlight.
    EXPECT_EQ(Pixel(t, inLabel), ColorToRGB(clBtnFace));
    // Past the label the row is the window colour, so the selection covers only the label.
    EXPECT_EQ(Pixel(t, TPoint(b.right + 10, b.top + 2)), ColorToRGB(clWindow));
    SetFocus(t);
    screen.Capture();
    EXPECT_EQ(Pixel(t, inLabel), ColorToRGB(clHighlight));

    // A's button: a box with a plus sign (collapsed), a minus sign once expanded.
    const TRect a = ItemRect(t, s.a);
    const int indent = int(Send(t, TVM_GETINDENT));
    // The middle of the cell before A's label. For an odd indent of 19 this is a.left - 10, one
    // pixel left of a.left - indent / 2.
    const TPoint centre(a.left - indent + indent / 2, a.top + (a.bottom - a.top) / 2);
    EXPECT_EQ(Pixel(t, centre), ColorToRGB(clWindowText));
    EXPECT_EQ(Pixel(t, TPoint(centre.x, centre.y - 2)), ColorToRGB(clWindowText)); // the plus's stem
    Send(t, TVM_EXPAND, TVE_EXPAND, L(s.a));
    screen.Capture();
    EXPECT_EQ(Pixel(t, centre), ColorToRGB(clWindowText));
    // Once A is expanded, the stem's pixel is the window colour again, leaving a minus sign.
    EXPECT_EQ(Pixel(t, TPoint(centre.x, centre.y - 2)), ColorToRGB(clWindow));

    // Background and text colours set by message.
    EXPECT_EQ(Send(t, TVM_SETBKCOLOR, 0, clYellow), -1);
    EXPECT_EQ(Send(t, TVM_GETBKCOLOR), clYellow);
    screen.Capture();
    EXPECT_EQ(Pixel(t, TPoint(150, GetClientRect(t).Height() - 3)), clYellow);
    EXPECT_EQ(Send(t, TVM_SETBKCOLOR, 0, -1), clYellow);
    EXPECT_EQ(Send(t, TVM_GETBKCOLOR), -1);
}

TEST_F(TreeViewTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND t = Tree();
    Sample s = Fill(t);
    std::vector<UINT> seen;
    // SetWindowProc answers the old procedure. old is captured by reference, so the lambda reads
    // it only after the assignment has finished.
    WNDPROC old = SetWindowProc(t, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(old, h, m, w, l);
    });
    screen.Click(LabelPoint(t, s.b));
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    EXPECT_EQ(Next(t, TVGN_CARET), s.b);
    // The test's own TVM_GETNEXTITEM passes through the hook as well.
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(TVM_GETNEXTITEM)), seen.end());
    SetWindowProc(t, old);
    seen.clear();
    // Advancing past the double-click time keeps this click from becoming a double click with the
    // last one.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(LabelPoint(t, s.c));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Next(t, TVGN_CARET), s.c);
}

// The row counts kept on every change agree with a plain walk over the visible items, through a
// seeded mix of inserts, deletes, expansions and collapses.
TEST_F(TreeViewTest, IncrementalRowsAgreeWithAWalk)
{
    // A client area 60 pixels tall fits only a few rows, so the bar is often in use.
    HWND t = Tree(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, TRect(0, 0, 200, 60));
    const unsigned seed = 20261213;
    // The seed is printed so a failing run can be repeated.
    std::printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    std::vector<HTREEITEM> live;
    // Called only while live is not empty.
    auto pick = [&] { return live[rng() % live.size()]; };
    for (int step = 0; step < 600; ++step) {
        // Ops 0 to 2 insert, 0 at the root and the others under a random item. 3 deletes, 4
        // expands and 5 collapses. An empty tree always inserts.
        const unsigned op = live.empty() ? 0 : rng() % 6;
        if (op <= 2) {
            HTREEITEM parent = live.empty() || op == 0 ? TVI_ROOT : pick();
            live.push_back(Add(t, parent, "n"));
        } else if (op == 3) {
            HTREEITEM h = pick();
            Send(t, TVM_DELETEITEM, 0, L(h));
            live.clear();
            std::vector<HTREEITEM> stack {Next(t, TVGN_ROOT)};
            // Each root's subtree is walked depth first with its own stack, visiting items whether
            // or not they are expanded.
            for (HTREEITEM r = Next(t, TVGN_ROOT); r; r = Next(t, TVGN_NEXT, r))
                for (std::vector<HTREEITEM> st {r}; !st.empty();) {
                    HTREEITEM x = st.back();
                    st.pop_back();
                    live.push_back(x);
                    for (HTREEITEM c = Next(t, TVGN_CHILD, x); c; c = Next(t, TVGN_NEXT, c))
                        st.push_back(c);
                }
        } else {
            Send(t, TVM_EXPAND, op == 4 ? TVE_EXPAND : TVE_COLLAPSE, L(pick()));
        }
        // Every 20 steps the tree is scrolled to a random row from 0 to 49.
        if (step % 20 == 0)
            Send(t, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, int(rng() % 50)));
        // Walk the visible rows and compare with what the bar says.
        int rows = 0;
        // Visible rows are counted from the first root along TVGN_NEXTVISIBLE.
        for (HTREEITEM h = Next(t, TVGN_ROOT); h; h = Next(t, TVGN_NEXTVISIBLE, h))
            ++rows;
        SCROLLINFO si;
        si.fMask = SIF_ALL;
        GetScrollInfo(t, SB_VERT, si);
        // The bar is checked only when the rows exceed a page: nMax must be the last row and nPos
        // the row of the top item.
        if (rows > int(Send(t, TVM_GETVISIBLECOUNT))) {
            ASSERT_EQ(si.nMax, rows - 1) << "step " << step;
            // The top item's row is the bar's position.
            int top = 0;
            HTREEITEM first = Next(t, TVGN_FIRSTVISIBLE);
            for (HTREEITEM h = Next(t, TVGN_ROOT); h && h != first; h = Next(t, TVGN_NEXTVISIBLE, h))
                ++top;
            ASSERT_EQ(si.nPos, top) << "step " << step;
        }
        // The tree's count must match the bookkeeping of inserts and of the rebuilds after
        // deletions.
        ASSERT_EQ(Send(t, TVM_GETCOUNT), LRESULT(live.size()));
    }
}

} // namespace
} // namespace zp::test
