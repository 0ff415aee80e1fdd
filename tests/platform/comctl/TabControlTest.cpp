// The tab control class: its messages (tabs, selection, geometry, bad values), the scroller of a
// row that does not fit, multiple rows, keyboard and mouse, the plain look and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/TabControl.h"

#include <set>

namespace zp::test {
namespace {

LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }

class TabControlTest : public ComCtlTest {
protected:
    std::vector<int> codes; // WM_NOTIFY codes received, in order
    std::set<int> refuse; // codes answered with 1

    void SetUp() override
    {
        ComCtlTest::SetUp();
        answer = [this](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m != WM_NOTIFY)
                return std::nullopt;
            const int code = reinterpret_cast<const NMHDR*>(l)->code;
            codes.push_back(code);
            return refuse.count(code) ? std::optional<LRESULT>(1) : std::nullopt;
        };
    }
    void TearDown() override { answer = nullptr; }

    HWND Tabs(DWORD style = 0, int n = 3, TRect r = TRect(10, 10, 310, 210))
    {
        HWND t = Create(WC_TABCONTROL, style, r);
        for (int i = 0; i < n; ++i)
            Insert(t, i, ("Tab " + std::to_string(i)).c_str());
        return t;
    }
    static LRESULT Insert(HWND t, int at, const char* text, LPARAM param = 0)
    {
        TCITEM it;
        it.mask = TCIF_TEXT | TCIF_PARAM;
        it.pszText = const_cast<char*>(text);
        it.lParam = param;
        return Send(t, TCM_INSERTITEM, WPARAM(at), reinterpret_cast<LPARAM>(&it));
    }
    static std::string TextOf(HWND t, int i, int size = 256)
    {
        std::string buf(size_t(size), '\x7f');
        TCITEM it;
        it.mask = TCIF_TEXT;
        it.pszText = buf.data();
        it.cchTextMax = size;
        if (!Send(t, TCM_GETITEM, WPARAM(i), reinterpret_cast<LPARAM>(&it)))
            return "<fail>";
        return buf.c_str();
    }
    static TRect ItemRect(HWND t, int i)
    {
        TRect r;
        EXPECT_TRUE(Send(t, TCM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r)));
        return r;
    }
    TPoint TabPoint(HWND t, int i)
    {
        const TRect r = ItemRect(t, i);
        return At(t, TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }
    static HWND Scroller(HWND t)
    {
        for (HWND c : EnumChildWindows(t))
            if (GetClassName(c) == WC_UPDOWN)
                return c;
        return nullptr;
    }
};

TEST_F(TabControlTest, TabsAnswerTheirMessagesAndBadValuesAnswerErrors)
{
    HWND t = Tabs(0, 0);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), -1);
    EXPECT_EQ(Insert(t, 0, "b", 2), 0);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 0); // the first tab starts selected
    EXPECT_EQ(Insert(t, 0, "a", 1), 0);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 1); // still "b"
    EXPECT_EQ(Insert(t, 99, "c", 3), 2); // past the end: appended
    const std::string long_(100000, 'x');
    const std::string utf8 = "Grüße — 日本語 🙂";
    EXPECT_EQ(Insert(t, 3, long_.c_str()), 3);
    EXPECT_EQ(Insert(t, 4, utf8.c_str()), 4);
    EXPECT_EQ(Send(t, TCM_GETITEMCOUNT), 5);
    EXPECT_EQ(TextOf(t, 0), "a");
    EXPECT_EQ(TextOf(t, 3, 200000), long_);
    EXPECT_EQ(TextOf(t, 4), utf8);
    EXPECT_EQ(TextOf(t, 4, 4), "Gr");
    TCITEM it;
    it.mask = TCIF_PARAM | TCIF_IMAGE;
    EXPECT_EQ(Send(t, TCM_GETITEM, 2, reinterpret_cast<LPARAM>(&it)), 1);
    EXPECT_EQ(it.lParam, 3);
    EXPECT_EQ(it.iImage, -1);
    it.mask = TCIF_TEXT;
    it.pszText = const_cast<char*>("cee");
    EXPECT_EQ(Send(t, TCM_SETITEM, 2, reinterpret_cast<LPARAM>(&it)), 1);
    EXPECT_EQ(TextOf(t, 2), "cee");

    EXPECT_EQ(Send(t, TCM_SETCURSEL, 2), 1); // the previous selection
    EXPECT_EQ(Send(t, TCM_DELETEITEM, 0), 1);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 1); // follows its tab
    EXPECT_EQ(Send(t, TCM_DELETEITEM, 1), 1);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), -1); // the selected tab went

    TRect r;
    TCHITTESTINFO ht;
    ht.pt = TPoint(-5, -5);
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT result;
    } cases[] = {
        {TCM_SETCURSEL, 9, 0, -1},
        {TCM_SETCURSEL, WPARAM(-2), 0, -1},
        {TCM_DELETEITEM, 9, 0, 0},
        {TCM_GETITEM, 9, reinterpret_cast<LPARAM>(&it), 0},
        {TCM_GETITEM, 0, 0, 0},
        {TCM_SETITEM, WPARAM(-1), reinterpret_cast<LPARAM>(&it), 0},
        {TCM_INSERTITEM, 0, 0, -1},
        {TCM_INSERTITEM, WPARAM(-3), reinterpret_cast<LPARAM>(&it), -1},
        {TCM_GETITEMRECT, 9, reinterpret_cast<LPARAM>(&r), 0},
        {TCM_GETITEMRECT, 0, 0, 0},
        {TCM_HITTEST, 0, 0, -1},
        {TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht), -1},
        {TCM_SETCURFOCUS, 9, 0, 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(Send(t, k.msg, k.w, k.l), k.result) << std::hex << k.msg << " " << k.w;
    EXPECT_EQ(ht.flags, UINT(TCHT_NOWHERE));
    EXPECT_EQ(Send(t, TCM_GETITEMCOUNT), 3);
    EXPECT_EQ(Send(t, TCM_DELETEALLITEMS), 1);
    EXPECT_EQ(Send(t, TCM_GETITEMCOUNT), 0);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), -1);
}

TEST_F(TabControlTest, GeometryIsOneValue)
{
    HWND t = Tabs();
    const TRect client = GetClientRect(t);
    const TRect r0 = ItemRect(t, 0), r1 = ItemRect(t, 1);
    EXPECT_EQ(r0.left, 2);
    EXPECT_EQ(r1.left, r0.right);
    EXPECT_EQ(r0.top, 2); // room for the selected tab to rise
    // The display area lies below the tabs, inside the frame; ADJUSTRECT goes both ways.
    TRect d = client;
    Send(t, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&d));
    EXPECT_GT(d.top, r0.bottom);
    EXPECT_GT(d.left, 0);
    EXPECT_LT(d.right, client.right);
    TRect back = d;
    Send(t, TCM_ADJUSTRECT, 1, reinterpret_cast<LPARAM>(&back));
    EXPECT_EQ(back, client);
    // Hit testing agrees with the rectangles.
    for (int i = 0; i < 3; ++i) {
        const TRect r = ItemRect(t, i);
        TCHITTESTINFO ht;
        ht.pt = TPoint(r.left + 1, r.top + 1);
        EXPECT_EQ(Send(t, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht)), i);
        EXPECT_EQ(ht.flags, UINT(TCHT_ONITEMLABEL));
    }
    // Item size, padding and minimum width.
    const LRESULT old = Send(t, TCM_SETITEMSIZE, 0, MAKELPARAM(0, 30));
    EXPECT_EQ(HIWORD(old), r0.Height());
    EXPECT_EQ(ItemRect(t, 0).Height(), 30);
    const int w = ItemRect(t, 0).Width();
    Send(t, TCM_SETPADDING, 0, MAKELPARAM(20, 3));
    EXPECT_EQ(ItemRect(t, 0).Width(), w + 28);
    EXPECT_EQ(Send(t, TCM_SETMINTABWIDTH, 0, 150), -1);
    EXPECT_EQ(ItemRect(t, 0).Width(), 150);
    // Tabs at the bottom: the display area above them.
    HWND b = Tabs(TCS_BOTTOM, 2, TRect(10, 220, 310, 290));
    const TRect br = ItemRect(b, 0);
    EXPECT_EQ(br.bottom, GetClientRect(b).bottom - 2);
    TRect bd = GetClientRect(b);
    Send(b, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&bd));
    EXPECT_LT(bd.bottom, br.top);
    EXPECT_EQ(Send(t, TCM_GETROWCOUNT), 1);
}

TEST_F(TabControlTest, RowThatDoesNotFitGetsAScroller)
{
    HWND t = Tabs(0, 12, TRect(10, 10, 210, 110));
    HWND ud = Scroller(t);
    ASSERT_NE(ud, nullptr);
    EXPECT_TRUE(IsWindowVisible(ud));
    EXPECT_TRUE(GetWindowLong(ud, GWL_STYLE) & 0x40); // horizontal
    const TRect place = GetWindowRect(ud);
    const TRect tabs = GetWindowRect(t);
    EXPECT_EQ(place.right, tabs.right); // at the right end of the row
    EXPECT_EQ(place.top, tabs.top);
    // Its WM_HSCROLL scrolls the row: the position names the first tab shown.
    Send(t, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), reinterpret_cast<LPARAM>(ud));
    EXPECT_EQ(ItemRect(t, 3).left, 2);
    EXPECT_LT(ItemRect(t, 0).right, 0);
    TCHITTESTINFO ht;
    ht.pt = TPoint(ItemRect(t, 3).left + 2, 5);
    EXPECT_EQ(Send(t, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht)), 3);
    // No further than needed to show the last tab; a silly position is clamped.
    Send(t, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 500), reinterpret_cast<LPARAM>(ud));
    EXPECT_LE(ItemRect(t, 11).right, place.left - tabs.left);
    EXPECT_GT(ItemRect(t, 10).left, 0);
    // The scroller's arrows step the row: the left one back by a tab.
    const TRect ud0 = GetClientRect(ud);
    const int first = [&] {
        for (int i = 0; i < 12; ++i)
            if (ItemRect(t, i).left == 2)
                return i;
        return -1;
    }();
    screen.Click(At(ud, TPoint(ud0.Width() / 4, ud0.Height() / 2)));
    EXPECT_EQ(ItemRect(t, first - 1).left, 2);
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(At(ud, TPoint(ud0.Width() * 3 / 4, ud0.Height() / 2)));
    EXPECT_EQ(ItemRect(t, first).left, 2);
    // Selecting a tab scrolled away brings it back.
    Send(t, TCM_SETCURSEL, 0);
    EXPECT_EQ(ItemRect(t, 0).left, 2);
    // Room enough: the scroller goes.
    MoveWindow(t, 10, 10, 1200, 100);
    EXPECT_FALSE(IsWindowVisible(ud));
    EXPECT_EQ(ItemRect(t, 0).left, 2);
}

TEST_F(TabControlTest, MultipleRowsKeepTheSelectedRowBesideThePage)
{
    HWND t = Tabs(TCS_MULTILINE, 12, TRect(10, 10, 210, 210));
    const int rows = int(Send(t, TCM_GETROWCOUNT));
    EXPECT_GT(rows, 1);
    EXPECT_EQ(Scroller(t), nullptr);
    const TRect r0 = ItemRect(t, 0);
    const int h = r0.Height();
    // Tab 0 is selected: its row is the lowest, beside the page.
    EXPECT_EQ(r0.bottom, 2 + rows * h);
    EXPECT_EQ(r0.left, 2);
    // Rows are stretched to the full width.
    TRect d = GetClientRect(t);
    Send(t, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&d));
    EXPECT_GT(d.top, rows * h);
    // Selecting a tab of another row moves that row down.
    Send(t, TCM_SETCURSEL, 11);
    EXPECT_EQ(ItemRect(t, 11).bottom, 2 + rows * h);
    EXPECT_LT(ItemRect(t, 0).bottom, 2 + rows * h);
}

TEST_F(TabControlTest, KeyboardAndMouseSelectAndNotify)
{
    HWND t = Tabs();
    screen.Click(TabPoint(t, 2));
    EXPECT_EQ(GetFocus(), t);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 2);
    EXPECT_EQ(codes, (std::vector<int> {NM_SETFOCUS, TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK}));
    codes.clear();
    screen.KeyPress(VK_LEFT);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 1);
    EXPECT_EQ(codes, (std::vector<int> {TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE}));
    screen.KeyPress(VK_END);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 2);
    screen.KeyPress(VK_RIGHT); // at the end: nothing
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 2);
    screen.KeyPress(VK_HOME);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 0);
    // The parent may refuse.
    refuse = {TCN_SELCHANGING};
    codes.clear();
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(TabPoint(t, 1));
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 0);
    EXPECT_EQ(codes, (std::vector<int> {TCN_SELCHANGING, NM_CLICK}));
    EXPECT_EQ(Send(t, TCM_SETCURFOCUS, 1), 0);
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 0);
    refuse.clear();
    // TCM_SETCURSEL is quiet.
    codes.clear();
    Send(t, TCM_SETCURSEL, 2);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(Send(t, TCM_GETCURFOCUS), 2);
    // Buttons: the focus moves apart from the selection.
    HWND b = Tabs(TCS_BUTTONS | TCS_FOCUSNEVER, 3, TRect(10, 220, 310, 290));
    SetFocus(parent);
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(TabPoint(b, 1));
    EXPECT_EQ(Send(b, TCM_GETCURSEL), 1);
    EXPECT_NE(GetFocus(), b); // TCS_FOCUSNEVER
    Send(b, TCM_SETCURFOCUS, 2);
    EXPECT_EQ(Send(b, TCM_GETCURFOCUS), 2);
    EXPECT_EQ(Send(b, TCM_GETCURSEL), 1);
    EXPECT_EQ(Send(t, WM_GETDLGCODE), LRESULT(DLGC_WANTARROWS | DLGC_WANTCHARS));
}

TEST_F(TabControlTest, PlainLook)
{
    HWND t = Tabs();
    Send(t, TCM_SETCURSEL, 1);
    screen.Capture();
    const TRect r0 = ItemRect(t, 0), r1 = ItemRect(t, 1), r2 = ItemRect(t, 2);
    // A tab's left edge is light; the selected tab rises 2 px above the others.
    EXPECT_EQ(Pixel(t, TPoint(r0.left, r0.top + 8)), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(t, TPoint(r2.left + 8, r2.top)), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(t, TPoint(r1.left + 8, r1.top - 2)), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(t, TPoint(r2.left + 8, r2.top - 2)), ColorToRGB(clBtnFace));
    // The frame's top edge runs under the other tabs but not under the selected one.
    EXPECT_EQ(Pixel(t, TPoint(r2.left + 8, r2.bottom)), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(t, TPoint(r1.left + 8, r1.bottom)), ColorToRGB(clBtnFace));
    // Some text in the tab.
    bool ink = false;
    for (int x = r1.left + 3; x < r1.right - 3 && !ink; ++x)
        for (int y = r1.top + 2; y < r1.bottom - 2 && !ink; ++y)
            ink = Pixel(t, TPoint(x, y)) == ColorToRGB(clBtnText);
    EXPECT_TRUE(ink);
}

TEST_F(TabControlTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND t = Tabs();
    std::vector<UINT> seen;
    WNDPROC old = SetWindowProc(t, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(old, h, m, w, l);
    });
    screen.Click(TabPoint(t, 1));
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 1);
    SetWindowProc(t, old);
    seen.clear();
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(TabPoint(t, 2));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Send(t, TCM_GETCURSEL), 2);
}

} // namespace
} // namespace zp::test
