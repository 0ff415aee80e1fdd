// A list view on a real X server with the real mouse: scrolled by its scroll bar's arrow and by
// the wheel, and a column sized by dragging the divider of its header.

// The window classes first: Xlib's macros (KeyPress, None) would clash with their names.
#include "platform/comctl/Header.h"
#include "platform/comctl/ListView.h"

#include "X11TestSupport.h"

#include <string>

namespace zp::test {
namespace {

class X11ListViewTest : public X11Test {
protected:
    static std::string Arg(TPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

    // A report view of 200 items with two columns in a shown top-level window.
    HWND View()
    {
        EnsureControlClasses();
        Made top = Make(WS_POPUP | WS_VISIBLE, TRect(120, 100, 520, 400));
        HWND lv = CreateWindowEx(WS_EX_CLIENTEDGE, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10,
            10, 360, 260, top.hwnd, 7);
        const char* titles[] = {"Name", "Size"};
        for (int c = 0; c < 2; ++c) {
            LVCOLUMN col;
            col.mask = LVCF_TEXT | LVCF_WIDTH;
            col.pszText = const_cast<char*>(titles[c]);
            col.cx = 120;
            SendMessage(lv, LVM_INSERTCOLUMN, WPARAM(c), reinterpret_cast<LPARAM>(&col));
        }
        for (int i = 0; i < 200; ++i) {
            std::string text = "Row " + std::to_string(i);
            LVITEM item;
            item.mask = LVIF_TEXT;
            item.iItem = i;
            item.pszText = text.data();
            SendMessage(lv, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
        }
        return lv;
    }
};

TEST_F(X11ListViewTest, ScrolledByTheBarAndTheWheel)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    HWND lv = View();
    Settle();
    SCROLLBARINFO sbi;
    ASSERT_TRUE(GetScrollBarInfo(lv, OBJID_VSCROLL, sbi));
    ASSERT_FALSE(sbi.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    // The down arrow at the bottom of the bar, clicked twice.
    const TPoint down((sbi.rcScrollBar.left + sbi.rcScrollBar.right) / 2,
        sbi.rcScrollBar.bottom - sbi.dxyLineButton / 2 - 1);
    Xdotool("mousemove " + Arg(down) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return SendMessage(lv, LVM_GETTOPINDEX, 0, 0) == 1; }));
    Xdotool("mousemove " + Arg(down) + " sleep 0.6 click 1");
    ASSERT_TRUE(PumpUntil([&] { return SendMessage(lv, LVM_GETTOPINDEX, 0, 0) == 2; }));
    EXPECT_EQ(GetScrollPos(lv, SB_VERT), 2);

    // The wheel goes to the focus: a click on a row gives it, then three rows a notch.
    TPoint rows(40, 120);
    ClientToScreen(lv, rows);
    Xdotool("mousemove " + Arg(rows) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == lv; }));
    EXPECT_EQ(SendMessage(lv, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    Xdotool("click 5");
    ASSERT_TRUE(PumpUntil([&] { return SendMessage(lv, LVM_GETTOPINDEX, 0, 0) == 5; }));
    EXPECT_EQ(GetScrollPos(lv, SB_VERT), 5);
    // The first row shown is the one scrolled to.
    TRect r;
    r.left = LVIR_BOUNDS;
    SendMessage(lv, LVM_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&r));
    HWND header = reinterpret_cast<HWND>(SendMessage(lv, LVM_GETHEADER, 0, 0));
    EXPECT_EQ(r.top, GetClientRect(header).Height());
}

TEST_F(X11ListViewTest, AColumnSizedByDraggingTheHeaderDivider)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    HWND lv = View();
    Settle();
    HWND header = reinterpret_cast<HWND>(SendMessage(lv, LVM_GETHEADER, 0, 0));
    TRect section;
    ASSERT_TRUE(SendMessage(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&section)));
    TPoint divider(section.right, section.Height() / 2);
    ClientToScreen(header, divider);
    const TPoint to(divider.x + 60, divider.y);
    Xdotool("mousemove " + Arg(divider) + " mousedown 1");
    ASSERT_TRUE(PumpUntil([&] { return GetCapture() == header; }));
    Xdotool("mousemove " + Arg(TPoint(divider.x + 30, divider.y)) + " mousemove " + Arg(to) + " mouseup 1");
    ASSERT_TRUE(PumpUntil([&] { return GetCapture() == nullptr; }));
    EXPECT_EQ(SendMessage(lv, LVM_GETCOLUMNWIDTH, 0, 0), 180);
    // The second column now starts where the first ends, in the header and in the rows.
    SendMessage(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&section));
    EXPECT_EQ(section.left, 180);
    TRect sub;
    sub.top = 1;
    sub.left = LVIR_BOUNDS;
    ASSERT_TRUE(SendMessage(lv, LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&sub)));
    EXPECT_EQ(sub.left, 180);
}

} // namespace
} // namespace zp::test
