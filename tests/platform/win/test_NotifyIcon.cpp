// The notification area of the window system on the headless screen's virtual area: icons added,
// changed and removed by (window, id), their going with their window, mouse actions turned into
// callbacks (double clicks on the clock), and the area's coming and going told to the programs.

#include "WinTestSupport.h"

#include "platform/backends/headless/VirtualNotifyArea.h"
#include "platform/win/NotifyIcon.h"

namespace zp::test {
namespace {

constexpr UINT kCallback = WM_USER + 77;

class NotifyIconTest : public WinTest {
protected:
    NOTIFYICONDATA Data(HWND hwnd, UINT id, const std::string& tip = "tip")
    {
        NOTIFYICONDATA d;
        d.hWnd = hwnd;
        d.uID = id;
        d.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        d.uCallbackMessage = kCallback;
        d.hIcon = Bitmap(16, 16, PixelFormat::Bgra32);
        d.hIcon.Fill(RGB(200, 0, 0));
        d.szTip = tip;
        return d;
    }
    // The mouse messages the window heard through its callback, in order.
    static std::vector<UINT> Callbacks(const Log& log)
    {
        std::vector<UINT> out;
        for (const MSG& m : log.msgs)
            if (m.message == kCallback)
                out.push_back(UINT(m.lParam));
        return out;
    }

    headless::VirtualNotifyArea area;
};

TEST_F(NotifyIconTest, IconsAreKeptByWindowAndIdAndGoWithTheirWindow)
{
    Made a = Make(WS_POPUP, TRect(0, 0, 10, 10));
    Made b = Make(WS_POPUP, TRect(0, 0, 10, 10));
    EXPECT_TRUE(Shell_NotifyIcon(NIM_ADD, Data(a.hwnd, 1, "first")));
    EXPECT_TRUE(Shell_NotifyIcon(NIM_ADD, Data(a.hwnd, 2)));
    EXPECT_TRUE(Shell_NotifyIcon(NIM_ADD, Data(b.hwnd, 1)));
    ASSERT_EQ(area.Count(), 3);
    EXPECT_EQ(area.IndexOf(a.hwnd, 2), 1);

    // Adding again changes; only the flagged fields change; the tip is cut to 127 bytes.
    NOTIFYICONDATA tipOnly = Data(a.hwnd, 1, std::string(300, 'x'));
    tipOnly.uFlags = NIF_TIP;
    tipOnly.hIcon = Bitmap();
    EXPECT_TRUE(Shell_NotifyIcon(NIM_MODIFY, tipOnly));
    EXPECT_EQ(area.Icon(0).tip, std::string(127, 'x'));
    EXPECT_FALSE(area.Icon(0).icon.IsEmpty());
    EXPECT_TRUE(Shell_NotifyIcon(NIM_ADD, Data(a.hwnd, 1, "again")));
    EXPECT_EQ(area.Count(), 3);
    EXPECT_EQ(area.Icon(0).tip, "again");

    EXPECT_FALSE(Shell_NotifyIcon(NIM_MODIFY, Data(a.hwnd, 9)));
    EXPECT_FALSE(Shell_NotifyIcon(NIM_DELETE, Data(a.hwnd, 9)));
    EXPECT_FALSE(Shell_NotifyIcon(7, Data(a.hwnd, 1)));
    EXPECT_TRUE(Shell_NotifyIcon(NIM_DELETE, Data(a.hwnd, 2)));
    EXPECT_EQ(area.Count(), 2);

    DestroyWindow(a.hwnd);
    ASSERT_EQ(area.Count(), 1);
    EXPECT_EQ(area.Icon(0).hwnd, b.hwnd);
    EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, Data(a.hwnd, 1))) << "a stale window adds nothing";

    // The picture the area shows.
    EXPECT_EQ(area.Picture().GetPixel(
                  headless::VirtualNotifyArea::kIconSize / 2, headless::VirtualNotifyArea::kIconSize / 2),
        RGB(200, 0, 0));
}

TEST_F(NotifyIconTest, MouseOnAnIconArrivesAsCallbacksWithDoubleClicksOnTheClock)
{
    Made a = Make(WS_POPUP, TRect(0, 0, 10, 10));
    Shell_NotifyIcon(NIM_ADD, Data(a.hwnd, 5));
    area.MoveOver(0);
    area.Click(0);
    screen.Clock().Advance(100);
    area.Click(0); // within the double-click time: a double click
    area.Click(0); // a third press starts a new pair
    screen.Clock().Advance(GetDoubleClickTime() + 1);
    area.Click(0); // too late for a pair
    area.Click(0, MouseButton::Right);
    area.Click(0, MouseButton::Middle);
    EXPECT_EQ(Callbacks(*a.log),
        (std::vector<UINT> {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
            WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
            WM_MBUTTONDOWN, WM_MBUTTONUP}));
    const MSG* last = a.log->Last(kCallback);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->wParam, 5u);
    // The cursor is where the icon was touched, in the task bar strip below the work area.
    const TRect r = area.IconRect(0);
    EXPECT_TRUE(r.Contains(GetCursorPos()));
    EXPECT_GE(r.top, screen.Monitors().front().rcWork.bottom);
}

TEST_F(NotifyIconTest, AreaComingAndGoingIsToldToPrograms)
{
    const UINT taskbarCreated = RegisterWindowMessage("TaskbarCreated");
    EXPECT_GE(taskbarCreated, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("taskbarcreated"), taskbarCreated);
    EXPECT_NE(RegisterWindowMessage("SomethingElse"), taskbarCreated);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);

    Made a = Make(WS_POPUP, TRect(0, 0, 10, 10));
    Shell_NotifyIcon(NIM_ADD, Data(a.hwnd, 1));
    EXPECT_TRUE(NotifyAreaPresent());
    area.SetPresent(false);
    EXPECT_FALSE(NotifyAreaPresent());
    EXPECT_EQ(area.Count(), 0) << "nothing is seen without an area";
    EXPECT_EQ(Callbacks(*a.log), (std::vector<UINT> {NIN_AREAGONE}));
    EXPECT_TRUE(Shell_NotifyIcon(NIM_MODIFY, Data(a.hwnd, 1, "kept"))) << "icons are kept meanwhile";
    area.SetPresent(true);
    EXPECT_EQ(a.log->Count(taskbarCreated), 1u);
    ASSERT_EQ(area.Count(), 1);
    EXPECT_EQ(area.Icon(0).tip, "kept");
}

} // namespace
} // namespace zp::test
