// Menus on a real X server with real input: a bar item opened by a click and an item chosen, and
// Alt+F opening the same menu by keys.

#include "X11TestSupport.h"

namespace zp::test {
namespace {

enum : UINT { idNew = 101, idQuit = 102 };

class X11MenuTest : public X11Test {
protected:
    HMENU file = nullptr;
    Made MakeFrame()
    {
        HMENU bar = CreateMenu();
        file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, idNew, "&New");
        AppendMenu(file, MF_STRING, idQuit, "&Quit");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenu(bar, MF_STRING, 103, "&Help");
        Made m = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(100, 100, 400, 300));
        SetMenu(m.hwnd, bar);
        Settle();
        return m;
    }
    static std::string Arg(TPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    static TPoint Center(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
    // The open popup's X window is mapped where the window system placed it.
    bool PopupShown()
    {
        for (HWND h : EnumTopLevelWindows())
            if (GetClassName(h) == "#32768" && IsWindowVisible(h))
                return XGeometry(h) == GetWindowRect(h);
        return false;
    }
    static std::vector<WPARAM> Commands(const Log& log)
    {
        std::vector<WPARAM> out;
        for (const MSG& m : log.msgs)
            if (m.message == WM_COMMAND)
                out.push_back(m.wParam);
        return out;
    }
};

TEST_F(X11MenuTest, AClickOpensTheBarMenuAndAnotherChoosesAnItem)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    Made w = MakeFrame();
    TRect item;
    ASSERT_TRUE(GetMenuItemRect(w.hwnd, GetMenu(w.hwnd), 0, item));
    Xdotool("mousemove " + Arg(Center(item)) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return InMenuMode() && PopupShown(); }));
    TRect quit;
    ASSERT_TRUE(GetMenuItemRect(nullptr, file, 1, quit));
    EXPECT_EQ(quit.top, item.bottom + 3 + 20); // below the bar item, the second row
    Xdotool("mousemove " + Arg(Center(quit)) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return !Commands(*w.log).empty(); }));
    EXPECT_EQ(Commands(*w.log), (std::vector<WPARAM> {idQuit}));
    EXPECT_FALSE(InMenuMode());
    EXPECT_FALSE(PopupShown());
}

TEST_F(X11MenuTest, AltFOpensTheMenuByKeys)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    Made w = MakeFrame();
    Xdotool("mousemove 250 250 click 1");
    ASSERT_TRUE(PumpUntil([&] { return FocusWindow() == backend->XWindowOf(w.hwnd); }));
    Xdotool("key alt+f");
    ASSERT_TRUE(PumpUntil([&] { return InMenuMode() && PopupShown(); }));
    TRect shown, item;
    for (HWND h : EnumTopLevelWindows())
        if (GetClassName(h) == "#32768")
            shown = GetWindowRect(h);
    ASSERT_TRUE(GetMenuItemRect(w.hwnd, GetMenu(w.hwnd), 0, item));
    EXPECT_EQ(shown.TopLeft(), TPoint(item.left, item.bottom));
    Xdotool("key Down Return");
    ASSERT_TRUE(PumpUntil([&] { return !Commands(*w.log).empty(); }));
    EXPECT_EQ(Commands(*w.log), (std::vector<WPARAM> {idQuit})); // New was the first stop, Down to Quit
    // Alt alone enters the bar, Escape leaves it.
    Xdotool("key alt");
    ASSERT_TRUE(PumpUntil([&] { return InMenuMode(); }));
    Xdotool("key Escape");
    EXPECT_TRUE(PumpUntil([&] { return !InMenuMode(); }));
}

} // namespace
} // namespace zp::test
