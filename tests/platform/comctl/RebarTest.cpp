// The REBAR class: bands by message (bad values too), rows and the bar's height, the children
// placed in their bands, the gripper drag, the plain look and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/Rebar.h"

#include <algorithm>

namespace zp::test {
namespace {

LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }
template<class T> LPARAM Ptr(T* p) { return reinterpret_cast<LPARAM>(p); }

class RebarTest : public ComCtlTest {
protected:
    HWND Rebar(DWORD style = 0) { return Create(WC_REBAR, style, TRect(0, 0, 300, 10)); }
    HWND Child() { return Create(WC_STATIC, 0, TRect(0, 0, 50, 20), "child"); }
    bool Insert(HWND rb, UINT id, HWND child, int cx, int minHeight, UINT style = 0,
        const char* text = nullptr, int at = -1)
    {
        REBARBANDINFO b;
        b.cbSize = 80; // the compact size callers written for the system pass
        b.fMask
            = RBBIM_ID | RBBIM_CHILD | RBBIM_SIZE | RBBIM_CHILDSIZE | RBBIM_STYLE | (text ? RBBIM_TEXT : 0u);
        b.wID = id;
        b.hwndChild = child;
        b.cx = UINT(cx);
        b.cxMinChild = 20;
        b.cyMinChild = UINT(minHeight);
        b.fStyle = style;
        b.lpText = const_cast<char*>(text);
        return Send(rb, RB_INSERTBAND, WPARAM(at), Ptr(&b)) != 0;
    }
    TRect BandRect(HWND rb, int i)
    {
        TRect r;
        Send(rb, RB_GETRECT, i, Ptr(&r));
        return r;
    }
    TRect Placed(HWND child)
    {
        TRect r = GetWindowRect(child);
        MapWindowRect(nullptr, GetParent(child), r);
        return r;
    }
    size_t HeightChanges() const
    {
        return size_t(std::count_if(notes.begin(), notes.end(), [](const Notification& n) {
            return n.msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(n.lParam)->code == RBN_HEIGHTCHANGE;
        }));
    }
};

TEST_F(RebarTest, BandsAnswerTheirMessagesAndBadValuesFail)
{
    HWND rb = Rebar(RBS_BANDBORDERS);
    HWND a = Child(), b = Child();
    const std::string utf8 = "Adresse — 住所";
    EXPECT_TRUE(Insert(rb, 10, a, 120, 22, 0, utf8.c_str()));
    EXPECT_TRUE(Insert(rb, 11, b, 100, 22));
    EXPECT_EQ(Send(rb, RB_GETBANDCOUNT), 2);
    EXPECT_EQ(GetParent(a), rb); // the rebar takes the child
    EXPECT_EQ(Send(rb, RB_IDTOINDEX, 11), 1);
    EXPECT_EQ(Send(rb, RB_IDTOINDEX, 99), -1);

    char text[300];
    REBARBANDINFO info;
    info.cbSize = 80;
    info.fMask = RBBIM_TEXT | RBBIM_CHILD | RBBIM_ID | RBBIM_STYLE;
    info.lpText = text;
    info.cch = sizeof text;
    EXPECT_TRUE(Send(rb, RB_GETBANDINFOA, 0, Ptr(&info)));
    EXPECT_EQ(std::string(text), utf8);
    EXPECT_EQ(info.hwndChild, a);
    EXPECT_EQ(info.wID, 10u);
    info.cch = 10; // cut at a character boundary: "Adresse " is 8 bytes, the dash 3
    EXPECT_TRUE(Send(rb, RB_GETBANDINFO, 0, Ptr(&info)));
    EXPECT_EQ(std::string(text), "Adresse ");

    REBARBANDINFO set;
    set.fMask = RBBIM_TEXT | RBBIM_COLORS;
    const std::string longText(3000, 'z');
    set.lpText = const_cast<char*>(longText.c_str());
    set.clrFore = 0x0000FF;
    set.clrBack = 0x00FF00;
    EXPECT_TRUE(Send(rb, RB_SETBANDINFO, 1, Ptr(&set)));
    std::vector<char> big(longText.size() + 1);
    info.fMask = RBBIM_TEXT | RBBIM_COLORS;
    info.lpText = big.data();
    info.cch = UINT(big.size());
    EXPECT_TRUE(Send(rb, RB_GETBANDINFO, 1, Ptr(&info)));
    EXPECT_EQ(std::string(big.data()), longText);
    EXPECT_EQ(info.clrBack, 0x00FF00);

    // Borders: the header at the left, the etched line at the right with RBS_BANDBORDERS.
    TRect borders;
    Send(rb, RB_GETBANDBORDERS, 0, Ptr(&borders));
    EXPECT_GT(borders.left, 10); // gripper and caption
    EXPECT_EQ(borders.right, 2);

    TRect r;
    REBARBANDINFO wrongSize;
    wrongSize.cbSize = 12;
    wrongSize.fMask = RBBIM_STYLE;
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT expected;
    } bad[] = {
        {RB_GETRECT, 2, Ptr(&r), 0},
        {RB_GETRECT, WPARAM(-1), Ptr(&r), 0},
        {RB_GETRECT, 0, 0, 0},
        {RB_GETBANDINFO, 5, Ptr(&info), 0},
        {RB_GETBANDINFO, 0, Ptr(&wrongSize), 0},
        {RB_GETBANDINFO, 0, 0, 0},
        {RB_SETBANDINFO, 5, Ptr(&set), 0},
        {RB_INSERTBAND, 0, Ptr(&wrongSize), 0},
        {RB_INSERTBAND, 0, 0, 0},
        {RB_DELETEBAND, 2, 0, 0},
        {RB_SHOWBAND, 7, 0, 0},
        {RB_GETROWHEIGHT, 9, 0, 0},
        {RB_GETBANDBORDERS, 9, 0, 0},
        {RB_MAXIMIZEBAND, 9, 0, 0},
    };
    for (const auto& c : bad)
        EXPECT_EQ(Send(rb, c.msg, c.w, c.l), c.expected) << "message " << std::hex << c.msg;
    EXPECT_EQ(Send(rb, RB_GETBANDCOUNT), 2);

    EXPECT_TRUE(Send(rb, RB_DELETEBAND, 0));
    EXPECT_EQ(Send(rb, RB_GETBANDCOUNT), 1);
    EXPECT_FALSE(IsWindowVisible(a)); // its child hidden, not destroyed
    EXPECT_TRUE(IsWindow(a));
}

TEST_F(RebarTest, RowsSizeTheBarAndPlaceTheChildren)
{
    HWND rb = Rebar();
    HWND a = Child(), b = Child(), c = Child();
    Insert(rb, 1, a, 120, 20);
    EXPECT_EQ(GetWindowRect(rb).Width(), GetClientRect(parent).Width()); // its parent's width
    EXPECT_EQ(Send(rb, RB_GETBARHEIGHT), 20);
    EXPECT_EQ(GetClientRect(rb).Height(), 20);
    notes.clear();
    Insert(rb, 2, b, 100, 30);
    EXPECT_EQ(Send(rb, RB_GETROWCOUNT), 1);
    EXPECT_EQ(Send(rb, RB_GETBARHEIGHT), 30); // the tallest band
    EXPECT_EQ(HeightChanges(), 1u);
    Insert(rb, 3, c, 100, 24, RBBS_BREAK);
    EXPECT_EQ(Send(rb, RB_GETROWCOUNT), 2);
    EXPECT_EQ(Send(rb, RB_GETROWHEIGHT, 2), 24);
    EXPECT_EQ(GetClientRect(rb).Height(), 54);
    EXPECT_EQ(HeightChanges(), 2u);

    // Bands side by side, the last of a row reaching the right edge; the children inside.
    const TRect ra = BandRect(rb, 0), rbnd = BandRect(rb, 1), rc = BandRect(rb, 2);
    EXPECT_EQ(ra.left, 0);
    EXPECT_EQ(ra.Width(), 120);
    EXPECT_EQ(rbnd.left, 120);
    EXPECT_EQ(rbnd.right, GetClientRect(rb).Width());
    EXPECT_EQ(rc.TopLeft(), TPoint(0, 30));
    TRect borders;
    Send(rb, RB_GETBANDBORDERS, 0, Ptr(&borders));
    EXPECT_EQ(Placed(a).left, ra.left + borders.left);
    EXPECT_EQ(Placed(a).right, ra.right);
    EXPECT_EQ(Placed(a).Height(), 20);
    EXPECT_TRUE(Placed(b).top >= rbnd.top && Placed(b).bottom <= rbnd.bottom);
    EXPECT_EQ(Placed(c).top, 30);

    // A hidden band hides its child and gives its room away; the row goes.
    EXPECT_TRUE(Send(rb, RB_SHOWBAND, 2, 0));
    EXPECT_FALSE(IsWindowVisible(c));
    EXPECT_EQ(Send(rb, RB_GETROWCOUNT), 1);
    EXPECT_EQ(GetClientRect(rb).Height(), 30);
    EXPECT_TRUE(Send(rb, RB_SHOWBAND, 2, 1));
    EXPECT_TRUE(IsWindowVisible(c));

    // Maximize gives a band the row's room, minimize takes it back to its least.
    Send(rb, RB_MAXIMIZEBAND, 0);
    EXPECT_GT(BandRect(rb, 0).Width(), 200);
    Send(rb, RB_MINIMIZEBAND, 0);
    TRect b0;
    Send(rb, RB_GETBANDBORDERS, 0, Ptr(&b0));
    EXPECT_EQ(BandRect(rb, 0).Width(), b0.left + 20);

    // Resizing the parent and telling the rebar keeps it as wide.
    MoveWindow(parent, 0, 0, 350, 300);
    Send(rb, WM_SIZE, 0, 0); // a parent relays its size; the rebar fits itself again
    SetWindowPos(rb, nullptr, 0, 0, 100, 10, SWP_NOZORDER);
    EXPECT_EQ(GetWindowRect(rb).Width(), 350);
}

TEST_F(RebarTest, GripperDragMovesTheBandEdge)
{
    HWND rb = Rebar();
    Insert(rb, 1, Child(), 150, 20);
    Insert(rb, 2, Child(), 100, 20);
    UpdateWindow(parent);
    const TRect second = BandRect(rb, 1);
    const TPoint grip = At(rb, TPoint(second.left + 4, second.top + 10));
    screen.Press(grip);
    EXPECT_EQ(GetCapture(), rb);
    screen.MoveTo(TPoint(grip.x - 40, grip.y));
    EXPECT_EQ(BandRect(rb, 0).Width(), 110);
    EXPECT_EQ(BandRect(rb, 1).left, 110);
    screen.MoveTo(TPoint(grip.x - 400, grip.y)); // not past the first band's least width
    TRect b0;
    Send(rb, RB_GETBANDBORDERS, 0, Ptr(&b0));
    EXPECT_EQ(BandRect(rb, 0).Width(), b0.left + 20);
    screen.Release(TPoint(grip.x - 400, grip.y));
    EXPECT_EQ(GetCapture(), nullptr);

    // The first band of a row and a fixed band do not drag.
    const TRect first = BandRect(rb, 0);
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    screen.Press(At(rb, TPoint(first.left + 4, first.top + 10)));
    EXPECT_EQ(GetCapture(), nullptr);
    screen.Release(At(rb, TPoint(first.left + 4, first.top + 10)));
}

TEST_F(RebarTest, PlainLookShowsGrippersAndBandColours)
{
    HWND rb = Rebar();
    Insert(rb, 1, nullptr, 150, 20);
    Insert(rb, 2, nullptr, 100, 20, RBBS_NOGRIPPER);
    REBARBANDINFO colours;
    colours.fMask = RBBIM_COLORS;
    colours.clrFore = 0;
    colours.clrBack = 0x00FF00;
    Send(rb, RB_SETBANDINFO, 1, Ptr(&colours));
    UpdateWindow(parent);
    const TRect b0 = BandRect(rb, 0), b1 = BandRect(rb, 1);
    // The gripper: two raised bevels, light at their left, shadow at their right.
    EXPECT_EQ(ColorToRGB(Pixel(rb, TPoint(b0.left + 3, b0.top + 10))), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(ColorToRGB(Pixel(rb, TPoint(b0.left + 4, b0.top + 10))), ColorToRGB(clBtnShadow));
    EXPECT_EQ(ColorToRGB(Pixel(rb, TPoint(b0.left + 6, b0.top + 10))), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(ColorToRGB(Pixel(rb, TPoint(b0.left + 20, b0.top + 10))), ColorToRGB(clBtnFace));
    // No gripper, the band's own colour.
    EXPECT_EQ(Pixel(rb, TPoint(b1.left + 3, b1.top + 10)), 0x00FF00);
}

TEST_F(RebarTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND rb = Rebar();
    Insert(rb, 1, Child(), 150, 20);
    std::vector<UINT> seen;
    WNDPROC old = SetWindowProc(rb, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(old, h, m, w, l);
    });
    Insert(rb, 2, Child(), 100, 20);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(RB_INSERTBAND)), seen.end());
    EXPECT_EQ(Send(rb, RB_GETBANDCOUNT), 2);
    SetWindowProc(rb, old);
    seen.clear();
    EXPECT_EQ(Send(rb, RB_GETBANDCOUNT), 2);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(BandRect(rb, 1).left, 150);
}

} // namespace
} // namespace zp::test
