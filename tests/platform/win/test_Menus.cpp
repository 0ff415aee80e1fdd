// Menus of the window system: the item calls, the bar in the frame, menu mode by mouse and keys,
// TrackPopupMenu, and the plain look on the headless screen.
#include "WinTestSupport.h"

#include <deque>

namespace zp::test {
namespace {

enum : UINT {
    idNew = 101,
    idOpen = 102,
    idExit = 103,
    idOne = 201,
    idTwo = 202,
    idCut = 111,
    idCopy = 112,
    idHelp = 121
};

class MenusTest : public WinTest {
protected:
    HMENU bar = nullptr, file = nullptr, recent = nullptr, edit = nullptr;

    // &File (&New, &Open grayed, -, &Recent > (&One, &Two), E&xit\tAlt+F4), &Edit (Cu&t, &Copy checked),
    // &Help
    HMENU BuildBar()
    {
        bar = CreateMenu();
        file = CreatePopupMenu();
        recent = CreatePopupMenu();
        edit = CreatePopupMenu();
        AppendMenu(recent, MF_STRING, idOne, "&One");
        AppendMenu(recent, MF_STRING, idTwo, "&Two");
        AppendMenu(file, MF_STRING, idNew, "&New");
        AppendMenu(file, MF_STRING | MF_GRAYED, idOpen, "&Open");
        AppendMenu(file, MF_SEPARATOR, 0);
        AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent");
        AppendMenu(file, MF_STRING, idExit, "E&xit\tAlt+F4");
        AppendMenu(edit, MF_STRING, idCut, "Cu&t");
        AppendMenu(edit, MF_STRING | MF_CHECKED, idCopy, "&Copy");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
        AppendMenu(bar, MF_STRING, idHelp, "&Help");
        return bar;
    }

    Made MakeFrame(TRect r = {100, 100, 500, 400})
    {
        Made m = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, r);
        SetMenu(m.hwnd, BuildBar());
        screen.Capture();
        m.log->Clear();
        return m;
    }

    TRect BarItem(HWND hwnd, UINT pos)
    {
        TRect r;
        EXPECT_TRUE(GetMenuItemRect(hwnd, GetMenu(hwnd), pos, r));
        return r;
    }
    static TPoint Center(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
    // The open popup windows, the first opened first.
    static std::vector<HWND> Popups()
    {
        std::vector<HWND> out;
        for (HWND h : EnumTopLevelWindows())
            if (GetClassName(h) == "#32768" && IsWindowVisible(h))
                out.insert(out.begin(), h);
        return out;
    }
    TRect PopupItem(HMENU menu, UINT pos)
    {
        TRect r;
        EXPECT_TRUE(GetMenuItemRect(nullptr, menu, pos, r));
        return r;
    }
    std::vector<WPARAM> Commands(const Log& log)
    {
        std::vector<WPARAM> out;
        for (const MSG& m : log.msgs)
            if (m.message == WM_COMMAND)
                out.push_back(m.wParam);
        return out;
    }
    // Input played by the idle handler while a loop of its own (TrackPopupMenu) waits.
    void Script(std::vector<std::function<void()>> steps)
    {
        auto queue = std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end());
        screen.SetIdleHandler([queue] {
            if (queue->empty())
                return false;
            auto step = queue->front();
            queue->pop_front();
            step();
            return true;
        });
    }
};

TEST_F(MenusTest, ItemCallsAnswerAsTheWindowSystemDoes)
{
    BuildBar();
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetMenuItemCount(file), 5);
    EXPECT_EQ(GetMenuItemID(file, 0), UINT(idNew));
    EXPECT_EQ(GetMenuItemID(file, 3), UINT(-1)); // a sub-menu has no id
    EXPECT_EQ(GetMenuItemID(file, 9), UINT(-1));
    EXPECT_EQ(GetMenuItemID(file, -1), UINT(-1));
    EXPECT_EQ(GetSubMenu(file, 3), recent);
    EXPECT_EQ(GetSubMenu(file, 0), nullptr);
    EXPECT_EQ(GetMenuString(file, idExit, MF_BYCOMMAND), "E&xit\tAlt+F4");
    EXPECT_EQ(GetMenuString(bar, idOne, MF_BYCOMMAND), "&One"); // by command searches sub-menus
    EXPECT_EQ(GetMenuString(bar, 1, MF_BYPOSITION), "&Edit");
    EXPECT_EQ(GetMenuString(bar, 7, MF_BYPOSITION), "");

    struct Case {
        const char* what;
        UINT result;
        UINT expected;
    };
    const Case cases[] = {
        {"state of a grayed item", GetMenuState(file, idOpen, MF_BYCOMMAND), UINT(MF_GRAYED)},
        {"state of a separator", GetMenuState(file, 2, MF_BYPOSITION), UINT(MF_SEPARATOR)},
        {"state of a sub-menu: count in the high byte", GetMenuState(file, 3, MF_BYPOSITION),
            UINT(0x0200 | MF_POPUP)},
        {"state of a missing item", GetMenuState(file, 999, MF_BYCOMMAND), UINT(-1)},
        {"check: previous state", CheckMenuItem(edit, idCopy, MF_UNCHECKED), UINT(MF_CHECKED)},
        {"check: now unchecked", GetMenuState(edit, idCopy, MF_BYCOMMAND), UINT(MF_UNCHECKED)},
        {"check a missing item", CheckMenuItem(edit, 999, MF_CHECKED), UINT(-1)},
        {"enable: previous state", EnableMenuItem(file, idOpen, MF_ENABLED), UINT(MF_GRAYED)},
        {"enable: now enabled", GetMenuState(file, idOpen, MF_BYCOMMAND), UINT(MF_ENABLED)},
        {"disable by position", EnableMenuItem(file, 0, MF_BYPOSITION | MF_DISABLED), UINT(MF_ENABLED)},
        {"count of a stale menu", UINT(GetMenuItemCount(reinterpret_cast<HMENU>(uintptr_t(12345)))),
            UINT(-1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    // Insert by command goes before that item; modify replaces the item in place.
    EXPECT_TRUE(InsertMenu(file, idExit, MF_BYCOMMAND | MF_STRING, 104, "&Save"));
    EXPECT_EQ(GetMenuItemID(file, 4), 104u);
    EXPECT_TRUE(ModifyMenu(file, 104, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 105, "Save &As"));
    EXPECT_EQ(GetMenuString(file, 4, MF_BYPOSITION), "Save &As");
    EXPECT_EQ(GetMenuState(file, 105, MF_BYCOMMAND), UINT(MF_CHECKED));
    EXPECT_FALSE(ModifyMenu(file, 999, MF_BYCOMMAND, 1, "x"));
    // A menu cannot hold itself; a stale handle is no sub-menu.
    EXPECT_FALSE(AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "Self"));
    EXPECT_FALSE(AppendMenu(file, MF_POPUP, 12345, "Stale"));

    // Item information, mask by mask.
    MENUITEMINFO info;
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_DATA;
    info.dwTypeData = "&Paste";
    info.wID = 113;
    info.fState = MFS_CHECKED;
    info.dwItemData = 77;
    EXPECT_TRUE(SetMenuItemInfo(edit, idCut, false, info));
    MENUITEMINFO got;
    got.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_DATA | MIIM_SUBMENU | MIIM_FTYPE;
    ASSERT_TRUE(GetMenuItemInfo(edit, 0, true, got));
    EXPECT_EQ(got.dwTypeData, "&Paste");
    EXPECT_EQ(got.cch, 6u);
    EXPECT_EQ(got.wID, 113u);
    EXPECT_EQ(got.fState, UINT(MFS_CHECKED));
    EXPECT_EQ(got.dwItemData, 77u);
    EXPECT_EQ(got.hSubMenu, nullptr);
    EXPECT_EQ(got.fType, UINT(MFT_STRING));
    EXPECT_FALSE(GetMenuItemInfo(edit, 9, true, got));

    // Radio items: one of the range checked, the others cleared.
    EXPECT_TRUE(CheckMenuRadioItem(edit, 0, 1, 1, MF_BYPOSITION));
    EXPECT_EQ(GetMenuState(edit, 0, MF_BYPOSITION) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(edit, 1, MF_BYPOSITION) & (UINT(MF_CHECKED) | UINT(MFT_RADIOCHECK)),
        UINT(MF_CHECKED) | UINT(MFT_RADIOCHECK));

    // Remove keeps a sub-menu alive, delete destroys it, destroying a menu takes its sub-menus.
    EXPECT_TRUE(RemoveMenu(file, 3, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(recent));
    EXPECT_TRUE(AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent"));
    EXPECT_TRUE(DeleteMenu(file, GetMenuItemCount(file) - 1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(recent));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(file));
    EXPECT_FALSE(IsMenu(edit));
    EXPECT_FALSE(DestroyMenu(bar));
    EXPECT_FALSE(AppendMenu(bar, MF_STRING, 1, "x"));
}

TEST_F(MenusTest, TheBarTakesRowsOfTheFrameAndWrapsWhenNarrow)
{
    Made w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 500, 400});
    const TRect before = GetClientRect(w.hwnd);
    const int row = GetSystemMetrics(SM_CYMENU);
    ASSERT_TRUE(SetMenu(w.hwnd, BuildBar()));
    EXPECT_EQ(GetMenu(w.hwnd), bar);
    EXPECT_EQ(GetMenuBarHeight(w.hwnd), row);
    EXPECT_EQ(GetClientRect(w.hwnd).Height(), before.Height() - row);
    // The items sit on the bar left to right, under the caption, and are hit as HTMENU.
    const TRect fileRect = BarItem(w.hwnd, 0), editRect = BarItem(w.hwnd, 1);
    EXPECT_EQ(fileRect.top, 100 + 4 + 23);
    EXPECT_EQ(fileRect.left, 100 + 4);
    EXPECT_EQ(editRect.left, fileRect.right);
    EXPECT_EQ(editRect.top, fileRect.top);
    EXPECT_EQ(SendMessage(w.hwnd, WM_NCHITTEST, 0, PointToLParam(Center(editRect))), HTMENU);
    TPoint client {0, 0};
    ClientToScreen(w.hwnd, client);
    EXPECT_EQ(client.y, fileRect.bottom);

    // Narrow: the items wrap to more rows and the client area gives them the room.
    AppendMenu(bar, MF_STRING, 301, "&Window");
    AppendMenu(bar, MF_STRING, 302, "&Options");
    SetWindowPos(w.hwnd, nullptr, 0, 0, 150, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(GetMenuBarHeight(w.hwnd), 2 * row);
    int second = -1;
    for (int i = GetMenuItemCount(bar) - 1; i >= 0; --i)
        if (BarItem(w.hwnd, UINT(i)).top == fileRect.top + row)
            second = i;
    ASSERT_GT(second, 0);
    EXPECT_EQ(BarItem(w.hwnd, UINT(second)).left, fileRect.left);
    EXPECT_LE(BarItem(w.hwnd, UINT(second - 1)).right, 100 + 150 - 4);
    EXPECT_EQ(GetClientRect(w.hwnd).Height(), 300 - 4 - 23 - 4 - 2 * row);

    // Items added later take their row once the bar is redrawn.
    SetWindowPos(w.hwnd, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    const int32_t height = GetClientRect(w.hwnd).Height();
    for (int i = 0; i < 12; ++i)
        AppendMenu(bar, MF_STRING, 300 + i, "&Another");
    EXPECT_EQ(GetClientRect(w.hwnd).Height(), height);
    DrawMenuBar(w.hwnd);
    EXPECT_LT(GetClientRect(w.hwnd).Height(), height);

    // Gone from the window: the client area takes the room back; a child has no bar.
    EXPECT_TRUE(SetMenu(w.hwnd, nullptr));
    EXPECT_EQ(GetClientRect(w.hwnd).Height(), 300 - 4 - 23 - 4);
    Made child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, {}, 0, clWhite, w.hwnd);
    EXPECT_FALSE(SetMenu(child.hwnd, bar));

    // The window's bar is destroyed with it.
    SetMenu(w.hwnd, bar);
    DestroyWindow(w.hwnd);
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(file));
}

TEST_F(MenusTest, MouseOpensTheBarPopupsMovesBetweenThemAndChoosesAnItem)
{
    Made w = MakeFrame();
    screen.Click(Center(BarItem(w.hwnd, 0)));
    ASSERT_TRUE(InMenuMode());
    ASSERT_EQ(Popups().size(), 1u);
    const TRect filePopup = GetWindowRect(Popups()[0]);
    EXPECT_EQ(filePopup.TopLeft(), TPoint(BarItem(w.hwnd, 0).left, BarItem(w.hwnd, 0).bottom));
    EXPECT_FALSE(IsWindowEnabled(Popups()[0]) && GetActiveWindow() == Popups()[0]); // never activated
    EXPECT_EQ(GetActiveWindow(), w.hwnd);
    const std::vector<UINT> opening = w.log->Only({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP});
    EXPECT_EQ(opening, (std::vector<UINT> {WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP}));
    EXPECT_EQ(w.log->Last(WM_INITMENUPOPUP)->wParam, reinterpret_cast<WPARAM>(file));

    // Hovering the next bar item moves the popup there.
    screen.MoveTo(Center(BarItem(w.hwnd, 1)));
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(GetWindowRect(Popups()[0]).left, BarItem(w.hwnd, 1).left);
    EXPECT_EQ(w.log->Last(WM_UNINITMENUPOPUP)->wParam, reinterpret_cast<WPARAM>(file));

    // A click on an item ends the menu, then the command arrives.
    w.log->Clear();
    screen.Click(Center(PopupItem(edit, 0)));
    EXPECT_FALSE(InMenuMode());
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Commands(*w.log), (std::vector<WPARAM> {idCut}));
    EXPECT_EQ(w.log->Only({WM_MENUSELECT, WM_EXITMENULOOP, WM_COMMAND}).back(), WM_COMMAND);
    const MSG* closing = w.log->Last(WM_MENUSELECT);
    EXPECT_EQ(HIWORD(closing->wParam), 0xFFFF);
    EXPECT_EQ(closing->lParam, 0);

    // Pressing the open bar item again closes the menu; a press outside does too, with no command.
    screen.Click(Center(BarItem(w.hwnd, 0)));
    ASSERT_TRUE(InMenuMode());
    screen.Click(Center(BarItem(w.hwnd, 0)));
    EXPECT_FALSE(InMenuMode());
    screen.Click(Center(BarItem(w.hwnd, 0)));
    w.log->Clear();
    screen.Click({900, 600});
    EXPECT_FALSE(InMenuMode());
    EXPECT_TRUE(Commands(*w.log).empty());

    // A grayed item and a separator choose nothing; a command item on the bar itself runs.
    screen.Click(Center(BarItem(w.hwnd, 0)));
    screen.Click(Center(PopupItem(file, 1)));
    screen.Click(Center(PopupItem(file, 2)));
    EXPECT_TRUE(InMenuMode());
    screen.Click(Center(BarItem(w.hwnd, 2)));
    EXPECT_FALSE(InMenuMode());
    EXPECT_EQ(Commands(*w.log), (std::vector<WPARAM> {idHelp}));
}

TEST_F(MenusTest, ASubMenuOpensToTheSideAfterTheDelay)
{
    Made w = MakeFrame();
    screen.Click(Center(BarItem(w.hwnd, 0)));
    screen.MoveTo(Center(PopupItem(file, 3)));
    EXPECT_EQ(Popups().size(), 1u); // not at once
    UINT delay = 0;
    SystemParametersInfo(SPI_GETMENUSHOWDELAY, 0, &delay);
    PumpFor(delay + 10);
    ASSERT_EQ(Popups().size(), 2u);
    const TRect parent = GetWindowRect(Popups()[0]), sub = GetWindowRect(Popups()[1]);
    EXPECT_GT(sub.left, parent.left + parent.Width() / 2);
    EXPECT_EQ(sub.top, PopupItem(file, 3).top - 3);
    // Moving to another item of the parent closes it.
    screen.MoveTo(Center(PopupItem(file, 0)));
    EXPECT_EQ(Popups().size(), 1u);
    // A click on the item opens it at once; an item of it is chosen.
    screen.Click(Center(PopupItem(file, 3)));
    ASSERT_EQ(Popups().size(), 2u);
    w.log->Clear();
    screen.Click(Center(PopupItem(recent, 1)));
    EXPECT_EQ(Commands(*w.log), (std::vector<WPARAM> {idTwo}));
    EXPECT_EQ(w.log->Count(WM_UNINITMENUPOPUP), 2u);

    // Near the right edge of the work area the sub-menu opens on the left.
    SetWindowPos(w.hwnd, nullptr, 1280 - 130, 100, 120, 300, SWP_NOZORDER);
    screen.Click(Center(BarItem(w.hwnd, 0)));
    screen.Click(Center(PopupItem(file, 3)));
    ASSERT_EQ(Popups().size(), 2u);
    EXPECT_LT(GetWindowRect(Popups()[1]).right, GetWindowRect(Popups()[0]).left + 10);
    EXPECT_LE(GetWindowRect(Popups()[0]).right, 1280);
    screen.KeyPress(VK_ESCAPE);
    screen.KeyPress(VK_ESCAPE);
    screen.KeyPress(VK_ESCAPE);
    EXPECT_FALSE(InMenuMode());
}

TEST_F(MenusTest, KeyboardDrivesTheBarFromAltF10AndMnemonics)
{
    Made w = MakeFrame();
    // Alt alone: the first bar item is highlighted, no popup yet.
    screen.KeyPress(VK_MENU);
    ASSERT_TRUE(InMenuMode());
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(LOWORD(w.log->Last(WM_MENUSELECT)->wParam), 0);
    screen.KeyPress(VK_RIGHT);
    EXPECT_EQ(LOWORD(w.log->Last(WM_MENUSELECT)->wParam), 1);
    screen.KeyPress(VK_DOWN); // opens Edit with its first item
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(LOWORD(w.log->Last(WM_MENUSELECT)->wParam), idCut);
    screen.KeyPress(VK_RIGHT); // no sub-menu: the next bar item (Help, a command, no popup)
    EXPECT_TRUE(Popups().empty());
    screen.KeyPress(VK_RIGHT); // wraps to File, opened
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(GetWindowRect(Popups()[0]).left, BarItem(w.hwnd, 0).left);
    // Down skips the separator, Right opens the sub-menu, Left closes it.
    screen.KeyPress(VK_DOWN); // Open (grayed, still highlighted as the system does)
    screen.KeyPress(VK_DOWN); // Recent
    EXPECT_EQ(LOWORD(w.log->Last(WM_MENUSELECT)->wParam), 3);
    screen.KeyPress(VK_RIGHT);
    ASSERT_EQ(Popups().size(), 2u);
    screen.KeyPress(VK_LEFT);
    EXPECT_EQ(Popups().size(), 1u);
    // Escape closes one level, then the bar.
    screen.KeyPress(VK_ESCAPE);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(InMenuMode());
    screen.KeyPress(VK_ESCAPE);
    EXPECT_FALSE(InMenuMode());

    // F10, Enter opens, a mnemonic chooses.
    w.log->Clear();
    screen.KeyPress(VK_F10);
    ASSERT_TRUE(InMenuMode());
    screen.KeyPress(VK_RETURN);
    ASSERT_EQ(Popups().size(), 1u);
    screen.KeyPress('X');
    EXPECT_FALSE(InMenuMode());
    EXPECT_EQ(Commands(*w.log), (std::vector<WPARAM> {idExit}));

    // Alt+E opens Edit directly; Enter on the first item chooses it.
    w.log->Clear();
    screen.KeyDown(VK_MENU);
    screen.KeyPress('E');
    screen.KeyUp(VK_MENU);
    ASSERT_TRUE(InMenuMode());
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(GetWindowRect(Popups()[0]).left, BarItem(w.hwnd, 1).left);
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(Commands(*w.log), (std::vector<WPARAM> {idCut}));

    // Alt+F, then a letter no item has: the owner is asked (WM_MENUCHAR) and may choose.
    w.log->Clear();
    screen.KeyDown(VK_MENU);
    screen.KeyPress('F');
    screen.KeyUp(VK_MENU);
    screen.KeyPress('Q');
    ASSERT_TRUE(InMenuMode());
    const MSG* asked = w.log->Last(WM_MENUCHAR);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(LOWORD(asked->wParam), 'q');
    EXPECT_EQ(HIWORD(asked->wParam), UINT(MF_POPUP));
    EXPECT_EQ(asked->lParam, reinterpret_cast<LPARAM>(file));
    screen.KeyPress(VK_MENU); // Alt ends the menu
    EXPECT_FALSE(InMenuMode());
    EXPECT_TRUE(Commands(*w.log).empty());

    // Alt with another key between is no menu key.
    screen.KeyDown(VK_MENU);
    screen.KeyPress(VK_SHIFT);
    screen.KeyUp(VK_MENU);
    EXPECT_FALSE(InMenuMode());
}

TEST_F(MenusTest, MenuCharAnswerChoosesAnItem)
{
    Made w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 500, 400},
        [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_MENUCHAR)
                return MAKELRESULT(4, MNC_EXECUTE);
            return std::nullopt;
        });
    SetMenu(w.hwnd, BuildBar());
    screen.KeyDown(VK_MENU);
    screen.KeyPress('F');
    screen.KeyUp(VK_MENU);
    screen.KeyPress('Z');
    EXPECT_FALSE(InMenuMode());
    EXPECT_EQ(Commands(*w.log), (std::vector<WPARAM> {idExit}));
}

TEST_F(MenusTest, TrackPopupMenuRunsItsOwnLoopAndReturnsTheChoice)
{
    Made w = MakeFrame();
    HMENU popup = file;
    RemoveMenu(bar, 0, MF_BYPOSITION); // the popup stands alone now
    // Chosen by the mouse, returned, nothing posted.
    Script({[&] { InjectMouseMove(Center(PopupItem(popup, 0))); },
        [&] { InjectMouseDown(Center(PopupItem(popup, 0)), MouseButton::Left); },
        [&] { InjectMouseUp(Center(PopupItem(popup, 0)), MouseButton::Left); }});
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 300, 200, 0, w.hwnd), BOOL(idNew));
    EXPECT_TRUE(Popups().empty());
    ProcessMessages();
    EXPECT_TRUE(Commands(*w.log).empty());
    EXPECT_EQ(w.log->Last(WM_ENTERMENULOOP)->wParam, 1u);
    EXPECT_EQ(w.log->Last(WM_EXITMENULOOP)->wParam, 1u);

    // By keys, without TPM_RETURNCMD: the answer is TRUE and WM_COMMAND is posted.
    w.log->Clear();
    Script({[] { InjectKeyDown(VK_DOWN); }, [] { InjectKeyDown(VK_END); }, [] { InjectKeyDown(VK_RETURN); }});
    EXPECT_EQ(TrackPopupMenu(popup, 0, 300, 200, 0, w.hwnd), 1);
    ProcessMessages();
    EXPECT_EQ(Commands(*w.log), (std::vector<WPARAM> {idExit}));

    // Escape: nothing chosen. TPM_NONOTIFY: the owner hears nothing.
    w.log->Clear();
    Script({[] { InjectKeyDown(VK_ESCAPE); }});
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, 300, 200, 0, w.hwnd), 0);
    EXPECT_EQ(
        w.log->Count(WM_ENTERMENULOOP) + w.log->Count(WM_INITMENUPOPUP) + w.log->Count(WM_MENUSELECT), 0u);

    // Alignment and the flip at the edges of the work area (1280 x 760 here).
    struct Case {
        const char* what;
        TPoint at;
        UINT flags;
        bool right, bottom; // the popup's right (bottom) edge is at the point
    };
    const Case cases[] = {
        {"left-top aligned", {300, 200}, 0, false, false},
        {"right aligned", {300, 200}, TPM_RIGHTALIGN, true, false},
        {"bottom aligned", {300, 200}, TPM_BOTTOMALIGN, false, true},
        {"no room on the right: flipped", {1270, 200}, 0, true, false},
        {"no room below: flipped", {300, 750}, 0, false, true},
    };
    for (const Case& c : cases) {
        TRect shown;
        Script({[&] { shown = GetWindowRect(Popups().at(0)); }, [] { InjectKeyDown(VK_ESCAPE); }});
        TrackPopupMenu(popup, c.flags | TPM_RETURNCMD, c.at.x, c.at.y, 0, w.hwnd);
        EXPECT_EQ(c.right ? shown.right : shown.left, c.at.x) << c.what;
        EXPECT_EQ(c.bottom ? shown.bottom : shown.top, c.at.y) << c.what;
    }
    // Bad arguments and a second menu at the same time are refused.
    EXPECT_EQ(TrackPopupMenu(reinterpret_cast<HMENU>(uintptr_t(999)), 0, 0, 0, 0, w.hwnd), 0);
    EXPECT_EQ(TrackPopupMenu(popup, 0, 0, 0, 0, nullptr), 0);
    screen.Click(Center(BarItem(w.hwnd, 0)));
    ASSERT_TRUE(InMenuMode());
    EXPECT_EQ(TrackPopupMenu(popup, 0, 0, 0, 0, w.hwnd), 0);
    EndMenu();
    EXPECT_FALSE(InMenuMode());
    DestroyMenu(popup);
}

TEST_F(MenusTest, PlainLookOfTheBarAndAnOpenPopup)
{
    Made w = MakeFrame();
    const TRect fileItem = BarItem(w.hwnd, 0), editItem = BarItem(w.hwnd, 1);
    const TColor barColor = ColorToRGB(SystemColor(COLOR_MENUBAR));
    const TColor hot = ColorToRGB(SystemColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(Pixel({fileItem.left + 1, fileItem.top + 1}), barColor);
    EXPECT_EQ(Pixel({BarItem(w.hwnd, 2).right + 20, fileItem.top + 1}), barColor);
    screen.Click(Center(fileItem));
    EXPECT_EQ(Pixel({fileItem.left + 1, fileItem.top + 1}), hot);
    EXPECT_EQ(Pixel({editItem.left + 1, editItem.top + 1}), barColor);
    // The popup: menu colour, the hovered item highlighted, its text drawn in it.
    const TRect item = PopupItem(file, 0);
    EXPECT_EQ(Pixel({item.right - 2, item.top + 1}), ColorToRGB(SystemColor(COLOR_MENU)));
    screen.MoveTo(Center(item));
    EXPECT_EQ(Pixel({item.right - 2, item.top + 1}), hot);
    // Pixels of another colour than the background in a part of the item.
    auto inked = [&](TRect r, TColor background) {
        const Bitmap shot = screen.Capture();
        int n = 0;
        for (int32_t x = r.left; x < r.right; ++x)
            for (int32_t y = r.top; y < r.bottom; ++y)
                n += shot.GetPixel(x, y) != background;
        return n;
    };
    EXPECT_GT(inked({item.left + 20, item.top, item.left + 60, item.bottom}, hot), 10); // "New"
    EXPECT_EQ(inked({item.left, item.top, item.left + 20, item.bottom}, hot), 0); // no check mark
    // The checked item of Edit shows a mark in its check column.
    screen.MoveTo(Center(editItem));
    const TRect copy = PopupItem(edit, 1);
    EXPECT_GT(
        inked({copy.left, copy.top, copy.left + 20, copy.bottom}, ColorToRGB(SystemColor(COLOR_MENU))), 6);
    EndMenu();
    EXPECT_EQ(Pixel({fileItem.left + 1, fileItem.top + 1}), barColor);
}

TEST_F(MenusTest, RightButtonAndMenuKeysAskForAContextMenu)
{
    Made w = MakeFrame();
    Made child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 110, 60}, {}, 0, clWhite, w.hwnd);
    TPoint p {20, 20};
    ClientToScreen(child.hwnd, p);
    screen.Click(p, MouseButton::Right);
    // The child does not answer: the request reaches the parent with the child and the point.
    const MSG* asked = w.log->Last(WM_CONTEXTMENU);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->wParam, reinterpret_cast<WPARAM>(child.hwnd));
    EXPECT_EQ(LParamToPoint(asked->lParam), p);
    SetFocus(child.hwnd);
    child.log->Clear();
    screen.KeyDown(VK_SHIFT);
    screen.KeyPress(VK_F10);
    screen.KeyUp(VK_SHIFT);
    screen.KeyPress(VK_APPS);
    ASSERT_EQ(child.log->Count(WM_CONTEXTMENU), 2u);
    EXPECT_EQ(GET_X_LPARAM(child.log->Last(WM_CONTEXTMENU)->lParam), -1);
    EXPECT_FALSE(InMenuMode()); // Shift+F10 is not the menu key
}

} // namespace
} // namespace zp::test
