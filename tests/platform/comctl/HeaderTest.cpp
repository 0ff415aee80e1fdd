// The HEADER class: its messages (sections, order, layout, hit test, bad values), the mouse
// (click, divider drag with its notifications and vetoes, double click, hot tracking), the plain
// look and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/Header.h"
#include "platform/gdi/Bitmap.h"

#include <algorithm>

namespace zp::test {
namespace {

LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }
template<class T> LPARAM Ptr(T* p) { return reinterpret_cast<LPARAM>(p); }

class HeaderTest : public ComCtlTest {
protected:
    // The header notifications received (copied while they are alive) and the parent's answer.
    std::vector<NMHEADER> got;
    std::function<std::optional<LRESULT>(const NMHEADER&)> reply;

    void SetUp() override
    {
        ComCtlTest::SetUp();
        answer = [this](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m != WM_NOTIFY)
                return std::nullopt;
            NMHEADER nm = *reinterpret_cast<const NMHEADER*>(l);
            if (nm.pitem)
                lastWidth = nm.pitem->cxy;
            nm.pitem = nullptr;
            got.push_back(nm);
            return reply ? reply(nm) : std::nullopt;
        };
    }
    // The windows the screen destroys at the end still notify: not into this fixture's members.
    void TearDown() override { answer = nullptr; }
    int lastWidth = -1; // the width in the last notification that carried an item

    // A header 300 x 24 at (10, 10) with sections "A", "B", "C" of widths 100, 80, 60.
    HWND Header(DWORD style = HDS_BUTTONS | HDS_FULLDRAG, int n = 3)
    {
        HWND h = Create(WC_HEADER, style, TRect(10, 10, 310, 34));
        const int widths[] = {100, 80, 60};
        for (int i = 0; i < n; ++i)
            Insert(h, i, std::string(1, char('A' + i)), widths[i % 3]);
        return h;
    }
    static LRESULT Insert(HWND h, int at, const std::string& text, int width, int fmt = HDF_LEFT)
    {
        HDITEM item;
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = const_cast<char*>(text.c_str());
        item.cxy = width;
        item.fmt = fmt;
        return Send(h, HDM_INSERTITEM, WPARAM(at), Ptr(&item));
    }
    static int Width(HWND h, int index)
    {
        HDITEM item;
        item.mask = HDI_WIDTH;
        item.cxy = -1;
        Send(h, HDM_GETITEM, WPARAM(index), Ptr(&item));
        return item.cxy;
    }
    static std::string TextOf(HWND h, int index)
    {
        char buf[64] = "?";
        HDITEM item;
        item.mask = HDI_TEXT;
        item.pszText = buf;
        item.cchTextMax = sizeof buf;
        return Send(h, HDM_GETITEM, WPARAM(index), Ptr(&item)) ? std::string(buf) : "<err>";
    }
    // The header notification codes received, in order.
    std::vector<int> NotifyCodes() const
    {
        std::vector<int> out;
        for (auto& n : got)
            out.push_back(n.hdr.code);
        return out;
    }
    // Screen point at client x in the middle of the header's height.
    TPoint X(HWND h, int x) { return At(h, TPoint(x, 12)); }
};

TEST_F(HeaderTest, SectionsAnswerTheirMessagesAndBadValuesFail)
{
    HWND h = Header(HDS_BUTTONS, 0);
    EXPECT_EQ(Insert(h, 0, "B", 80), 0);
    EXPECT_EQ(Insert(h, 0, "A", 100), 0); // before B
    EXPECT_EQ(Insert(h, 99, "C", 60), 2); // past the end: appended
    const std::string utf8 = "Größe — 日本語", long_(5000, 'x');
    EXPECT_EQ(Insert(h, 3, utf8, 50), 3);
    EXPECT_EQ(Send(h, HDM_GETITEMCOUNT), 4);
    EXPECT_EQ(TextOf(h, 0), "A");
    EXPECT_EQ(TextOf(h, 1), "B");
    EXPECT_EQ(TextOf(h, 3), utf8);

    TRect r;
    ASSERT_TRUE(Send(h, HDM_GETITEMRECT, 1, Ptr(&r)));
    EXPECT_EQ(r, TRect(100, 0, 180, 24));

    // Set: text of any length, width, format and data; the parent hears of each change.
    HDITEM item;
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
    item.pszText = const_cast<char*>(long_.c_str());
    item.cxy = 120;
    item.fmt = HDF_RIGHT | HDF_SORTUP;
    item.lParam = 77;
    EXPECT_TRUE(Send(h, HDM_SETITEM, 1, Ptr(&item)));
    HDITEM got;
    std::string buf(6000, '\0');
    got.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM | HDI_ORDER;
    got.pszText = buf.data();
    got.cchTextMax = int(buf.size());
    ASSERT_TRUE(Send(h, HDM_GETITEM, 1, Ptr(&got)));
    EXPECT_EQ(std::string(got.pszText), long_);
    EXPECT_EQ(got.cxy, 120);
    EXPECT_EQ(got.fmt, HDF_RIGHT | HDF_SORTUP);
    EXPECT_EQ(got.lParam, 77);
    EXPECT_EQ(got.iOrder, 1);
    EXPECT_EQ(NotifyCodes(), (std::vector<int> {HDN_ITEMCHANGING, HDN_ITEMCHANGED}));

    // A short buffer takes what fits, cut at a whole character.
    char small[6];
    got.mask = HDI_TEXT;
    got.pszText = small;
    got.cchTextMax = sizeof small;
    ASSERT_TRUE(Send(h, HDM_GETITEM, 3, Ptr(&got)));
    EXPECT_EQ(std::string(small), "Grö");

    // A negative width is taken as 0.
    item.mask = HDI_WIDTH;
    item.cxy = -40;
    Send(h, HDM_SETITEM, 2, Ptr(&item));
    EXPECT_EQ(Width(h, 2), 0);

    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT expected;
    } bad[] = {
        {HDM_GETITEM, 4, Ptr(&got), 0},
        {HDM_GETITEM, WPARAM(-1), Ptr(&got), 0},
        {HDM_GETITEM, 0, 0, 0},
        {HDM_SETITEM, 9, Ptr(&item), 0},
        {HDM_SETITEM, 0, 0, 0},
        {HDM_DELETEITEM, 4, 0, 0},
        {HDM_DELETEITEM, WPARAM(-1), 0, 0},
        {HDM_INSERTITEM, 0, 0, -1},
        {HDM_INSERTITEM, WPARAM(-3), Ptr(&item), -1},
        {HDM_GETITEMRECT, 4, Ptr(&r), 0},
        {HDM_GETITEMRECT, 0, 0, 0},
        {HDM_HITTEST, 0, 0, -1},
        {HDM_GETORDERARRAY, 3, Ptr(&r), 0}, // count must be the item count
        {HDM_LAYOUT, 0, 0, 0},
    };
    for (const auto& c : bad)
        EXPECT_EQ(Send(h, c.msg, c.w, c.l), c.expected) << std::hex << c.msg << " " << c.w;
    EXPECT_EQ(Send(h, HDM_GETITEMCOUNT), 4);

    EXPECT_TRUE(Send(h, HDM_DELETEITEM, 0));
    EXPECT_EQ(TextOf(h, 0), long_.substr(0, 63));
    EXPECT_EQ(Send(h, HDM_GETITEMCOUNT), 3);
}

TEST_F(HeaderTest, OrderPlacesSectionsAndOnlyPermutationsAreTaken)
{
    HWND h = Header();
    int order[3] = {2, 0, 1};
    ASSERT_TRUE(Send(h, HDM_SETORDERARRAY, 3, Ptr(order)));
    TRect r;
    Send(h, HDM_GETITEMRECT, 2, Ptr(&r));
    EXPECT_EQ(r, TRect(0, 0, 60, 24));
    Send(h, HDM_GETITEMRECT, 0, Ptr(&r));
    EXPECT_EQ(r, TRect(60, 0, 160, 24));
    EXPECT_EQ(Send(h, HDM_ORDERTOINDEX, 0), 2);
    EXPECT_EQ(Send(h, HDM_ORDERTOINDEX, 2), 1);

    for (auto bad : {std::vector<int> {0, 0, 1}, std::vector<int> {0, 1, 3}, std::vector<int> {-1, 0, 1}})
        EXPECT_FALSE(Send(h, HDM_SETORDERARRAY, 3, Ptr(bad.data())));
    EXPECT_FALSE(Send(h, HDM_SETORDERARRAY, 2, Ptr(order)));
    int got[3] = {};
    ASSERT_TRUE(Send(h, HDM_GETORDERARRAY, 3, Ptr(got)));
    EXPECT_EQ(std::vector<int>(got, got + 3), (std::vector<int> {2, 0, 1}));

    // A section inserted with an order goes there; the indexes after it move on.
    HDITEM item;
    item.mask = HDI_WIDTH | HDI_ORDER;
    item.cxy = 10;
    item.iOrder = 0;
    EXPECT_EQ(Send(h, HDM_INSERTITEM, 1, Ptr(&item)), 1);
    int got4[4] = {};
    ASSERT_TRUE(Send(h, HDM_GETORDERARRAY, 4, Ptr(got4)));
    EXPECT_EQ(std::vector<int>(got4, got4 + 4), (std::vector<int> {1, 3, 0, 2}));
    // Changing the order of one section through HDM_SETITEM.
    item.mask = HDI_ORDER;
    item.iOrder = 3;
    Send(h, HDM_SETITEM, 1, Ptr(&item));
    ASSERT_TRUE(Send(h, HDM_GETORDERARRAY, 4, Ptr(got4)));
    EXPECT_EQ(std::vector<int>(got4, got4 + 4), (std::vector<int> {3, 0, 2, 1}));
}

TEST_F(HeaderTest, LayoutTakesTheTopOfTheRectangle)
{
    HWND h = Header();
    TRect rc(5, 7, 205, 307);
    WINDOWPOS wp;
    HDLAYOUT layout {&rc, &wp};
    ASSERT_TRUE(Send(h, HDM_LAYOUT, 0, Ptr(&layout)));
    EXPECT_EQ(wp.x, 5);
    EXPECT_EQ(wp.y, 7);
    EXPECT_EQ(wp.cx, 200);
    EXPECT_GT(wp.cy, 10);
    EXPECT_LT(wp.cy, 40);
    EXPECT_EQ(rc, TRect(5, 7 + wp.cy, 205, 307));

    // A hidden header takes nothing; a rectangle lower than the header is taken whole.
    SetWindowLong(h, GWL_STYLE, GetWindowLong(h, GWL_STYLE) | HDS_HIDDEN);
    Send(h, WM_STYLECHANGED, 0, 0);
    rc = TRect(0, 0, 100, 100);
    Send(h, HDM_LAYOUT, 0, Ptr(&layout));
    EXPECT_EQ(wp.cy, 0);
    EXPECT_EQ(rc.top, 0);
    SetWindowLong(h, GWL_STYLE, GetWindowLong(h, GWL_STYLE) & ~LONG_PTR(HDS_HIDDEN));
    Send(h, WM_STYLECHANGED, 0, 0);
    rc = TRect(0, 0, 100, 5);
    Send(h, HDM_LAYOUT, 0, Ptr(&layout));
    EXPECT_EQ(wp.cy, 5);
    EXPECT_EQ(rc.top, 5);
}

TEST_F(HeaderTest, HitTestTellsSectionsDividersAndOutside)
{
    HWND h = Header();
    const struct {
        TPoint p;
        UINT flags;
        int item;
    } cases[] = {
        {{50, 10}, HHT_ONHEADER, 0},
        {{99, 10}, HHT_ONDIVIDER, 0}, // either side of the divider between A and B
        {{102, 10}, HHT_ONDIVIDER, 0},
        {{140, 10}, HHT_ONHEADER, 1},
        {{238, 10}, HHT_ONDIVIDER, 2}, // the last divider
        {{270, 10}, HHT_NOWHERE, -1}, // after the sections
        {{50, -3}, HHT_ABOVE, -1},
        {{50, 30}, HHT_BELOW, -1},
        {{-4, 10}, HHT_TOLEFT, -1},
        {{400, 10}, HHT_TORIGHT, -1},
    };
    for (const auto& c : cases) {
        HDHITTESTINFO info;
        info.pt = c.p;
        EXPECT_EQ(Send(h, HDM_HITTEST, 0, Ptr(&info)), c.item) << c.p.x << "," << c.p.y;
        EXPECT_EQ(info.flags, c.flags) << c.p.x << "," << c.p.y;
        EXPECT_EQ(info.iItem, c.item);
    }
    // A section sized to 0 can be widened again from its divider.
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = 0;
    Send(h, HDM_SETITEM, 1, Ptr(&item));
    HDHITTESTINFO info;
    info.pt = TPoint(101, 10);
    EXPECT_EQ(Send(h, HDM_HITTEST, 0, Ptr(&info)), 1);
    EXPECT_EQ(info.flags, UINT(HHT_ONDIVIDER));
}

TEST_F(HeaderTest, ClickOnASectionNotifiesOnlyWhenReleasedOverIt)
{
    HWND h = Header();
    screen.Click(X(h, 140));
    ASSERT_EQ(NotifyCodes(), (std::vector<int> {HDN_ITEMCLICK}));
    got.clear();

    // Pressed, moved off and released elsewhere: no click; the capture is given back.
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Press(X(h, 140));
    EXPECT_EQ(GetCapture(), h);
    screen.MoveTo(X(h, 40));
    screen.Release(X(h, 40));
    EXPECT_TRUE(NotifyCodes().empty());
    EXPECT_EQ(GetCapture(), nullptr);

    // Without HDS_BUTTONS a section is not a button.
    HWND plain = Header(HDS_FULLDRAG);
    MoveWindow(plain, 10, 50, 300, 24);
    got.clear();
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Click(At(plain, TPoint(140, 12)));
    EXPECT_TRUE(NotifyCodes().empty());
}

TEST_F(HeaderTest, ItemClickNamesTheSection)
{
    HWND h = Header();
    screen.Click(X(h, 200));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].iItem, 2);
    EXPECT_EQ(got[0].hdr.hwndFrom, h);
}

TEST_F(HeaderTest, DraggingADividerSizesTheSection)
{
    for (const bool fullDrag : {true, false}) {
        SCOPED_TRACE(fullDrag);
        got.clear();
        HWND h = Header(HDS_BUTTONS | (fullDrag ? HDS_FULLDRAG : 0));
        std::vector<int> widthsSeen; // the width when each HDN_TRACK arrives
        reply = [&](const NMHEADER& nm) -> std::optional<LRESULT> {
            if (nm.hdr.code == HDN_TRACK)
                widthsSeen.push_back(Width(h, 0));
            return std::nullopt;
        };
        screen.Press(X(h, 100));
        EXPECT_EQ(GetCapture(), h);
        screen.MoveTo(X(h, 120));
        screen.MoveTo(X(h, 150));
        // Without full drag a line shows where the divider will go.
        EXPECT_EQ(Pixel(h, TPoint(150, 12)) == ColorToRGB(clBtnText), !fullDrag);
        screen.Release(X(h, 150));
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(Width(h, 0), 150);
        TRect r;
        Send(h, HDM_GETITEMRECT, 1, Ptr(&r));
        EXPECT_EQ(r.left, 150); // the sections after it follow
        const std::vector<int> codes = NotifyCodes();
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.front(), HDN_BEGINTRACK);
        EXPECT_EQ(codes.back(), HDN_ENDTRACK);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), HDN_ITEMCHANGED),
            std::count(codes.begin(), codes.end(), HDN_ITEMCHANGING));
        EXPECT_GE(std::count(codes.begin(), codes.end(), HDN_TRACK), 2);
        // With full drag the width follows the mouse; else it changes once at the end.
        if (fullDrag)
            EXPECT_GT(widthsSeen.back(), 100);
        else
            EXPECT_EQ(widthsSeen.back(), 100);
        EXPECT_EQ(lastWidth, 150); // HDN_ENDTRACK carries the width
        reply = nullptr;
        DestroyWindow(h);
    }
}

TEST_F(HeaderTest, TheParentMayForbidTrackingAndChanges)
{
    HWND h = Header();
    int veto = HDN_BEGINTRACK;
    reply = [&](const NMHEADER& nm) -> std::optional<LRESULT> {
        if (nm.hdr.code == veto)
            return 1;
        return std::nullopt;
    };
    screen.Drag(X(h, 100), X(h, 160));
    EXPECT_EQ(Width(h, 0), 100);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(NotifyCodes(), (std::vector<int> {HDN_BEGINTRACK}));

    veto = HDN_ITEMCHANGING;
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Drag(X(h, 100), X(h, 160));
    EXPECT_EQ(Width(h, 0), 100);
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = 33;
    EXPECT_FALSE(Send(h, HDM_SETITEM, 0, Ptr(&item)));
    EXPECT_EQ(Width(h, 0), 100);

    // Escape during a drag gives the width back.
    veto = 0;
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Press(X(h, 100));
    screen.MoveTo(X(h, 170));
    EXPECT_EQ(Width(h, 0), 170);
    SetFocus(h);
    Send(h, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(Width(h, 0), 100);
    EXPECT_EQ(GetCapture(), nullptr);
    screen.Release(X(h, 170));
    EXPECT_EQ(Width(h, 0), 100);
}

TEST_F(HeaderTest, DoubleClickOnADividerNotifies)
{
    HWND h = Header();
    screen.DoubleClick(X(h, 180));
    const std::vector<int> codes = NotifyCodes();
    ASSERT_NE(std::find(codes.begin(), codes.end(), HDN_DIVIDERDBLCLICK), codes.end());
    for (auto& n : got) {
        if (n.hdr.code == HDN_DIVIDERDBLCLICK) {
            EXPECT_EQ(n.iItem, 1);
        }
    }
    EXPECT_EQ(GetCapture(), nullptr);
}

// Whether some pixel of area (client coordinates of h) has colour c.
// The colours of area (client coordinates of h) on the screen, row by row.
std::vector<TColor> Pixels(HWND h, TRect area, headless::HeadlessScreen& screen)
{
    const Bitmap shot = screen.Capture();
    std::vector<TColor> out;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            TPoint p(x, y);
            ClientToScreen(h, p);
            out.push_back(shot.GetPixel(p.x, p.y));
        }
    return out;
}

TEST_F(HeaderTest, PlainLookShowsRaisedPressedAndHotSections)
{
    HWND h = Header(HDS_BUTTONS | HDS_HOTTRACK);
    screen.Capture();
    // A raised face: light top-left edge, dark bottom-right, face inside and after the sections.
    EXPECT_EQ(Pixel(h, TPoint(50, 0)), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(h, TPoint(50, 23)), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(Pixel(h, TPoint(50, 3)), ColorToRGB(clBtnFace));
    EXPECT_EQ(Pixel(h, TPoint(280, 3)), ColorToRGB(clBtnFace));
    const TRect caption(2, 2, 30, 22), caption1(102, 2, 130, 22);
    const std::vector<TColor> plain = Pixels(h, caption, screen), plain1 = Pixels(h, caption1, screen);
    EXPECT_NE(std::count(plain.begin(), plain.end(), ColorToRGB(clBtnFace)), long(plain.size())); // ink

    // Held: a flat shadow frame instead of the raised edge, the caption a pixel lower.
    screen.Press(X(h, 50));
    EXPECT_EQ(Pixel(h, TPoint(50, 0)), ColorToRGB(clBtnShadow));
    EXPECT_NE(Pixels(h, caption, screen), plain);
    screen.Release(X(h, 50));
    screen.MoveTo(TPoint(200, 250));
    ProcessMessages();
    EXPECT_EQ(Pixel(h, TPoint(50, 0)), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixels(h, caption, screen), plain);

    // Hot: the caption in another colour; back when the mouse leaves.
    screen.MoveTo(X(h, 140));
    EXPECT_NE(Pixels(h, caption1, screen), plain1);
    EXPECT_EQ(Pixels(h, caption, screen), plain);
    screen.MoveTo(TPoint(200, 250));
    ProcessMessages();
    EXPECT_EQ(Pixels(h, caption1, screen), plain1);
}

TEST_F(HeaderTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND h = Header();
    std::vector<UINT> seen;
    WNDPROC old = SetWindowProc(h, [&](HWND w, UINT m, WPARAM wp, LPARAM lp) {
        seen.push_back(m);
        return CallWindowProc(old, w, m, wp, lp);
    });
    screen.Click(X(h, 40));
    HDHITTESTINFO info;
    info.pt = TPoint(40, 5);
    EXPECT_EQ(Send(h, HDM_HITTEST, 0, Ptr(&info)), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(HDM_HITTEST)), seen.end());
    EXPECT_EQ(NotifyCodes(), (std::vector<int> {HDN_ITEMCLICK}));
    SetWindowProc(h, old);
    seen.clear();
    got.clear();
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Drag(X(h, 100), X(h, 130));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Width(h, 0), 130);
}

} // namespace
} // namespace zp::test
