// The EDIT class's context menu: opened by the right button or the menu keys, its items enabled
// as the edit's state allows, the chosen one acting on the edit.

#include "ComCtlFixture.h"

#include "platform/comctl/Edit.h"
#include "platform/win/Clipboard.h"

#include <deque>

namespace zp::test {
namespace {

class EditContextMenuTest : public ComCtlTest {
protected:
    // Input played while the menu's own loop waits; the first step checks the edit runs it.
    void Script(std::vector<std::function<void()>> steps)
    {
        steps.insert(steps.begin(), [this] { owner = MenuModeOwner(); });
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
    HWND owner = nullptr;
    static void Key(int vk)
    {
        InjectKeyDown(vk);
        InjectKeyUp(vk);
    }
    std::string Text(HWND h) { return GetWindowText(h); }
};

TEST_F(EditContextMenuTest, ItemsFollowTheEditsStateAndActOnIt)
{
    HWND edit = Create(WC_EDIT, ES_AUTOHSCROLL, TRect(10, 10, 210, 31), "hello world", WS_EX_CLIENTEDGE);
    SetClipboardText("");
    TPoint p {50, 10};
    ClientToScreen(edit, p);

    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::vector<int> keys; // pressed in the menu
        std::string text; // the edit's text after
        std::pair<DWORD, DWORD> sel;
    };
    auto sel = [&](int a, int b) { SendMessage(edit, EM_SETSEL, WPARAM(a), LPARAM(b)); };
    const Case cases[] = {
        // Down from nothing: Undo is grayed but still the first stop; Select All by its mnemonic.
        {"select all", [&] { sel(0, 0); }, {'A'}, "hello world", {0, 11}},
        {"cut", [&] { sel(0, 6); }, {'T'}, "world", {0, 0}},
        {"undo", [] {}, {'U'}, "hello world", {0, 6}},
        {"paste", [&] { sel(11, 11); }, {'P'}, "hello worldhello ", {17, 17}},
        {"delete", [&] { sel(0, 6); }, {'D'}, "worldhello ", {0, 0}},
        {"escape: nothing", [&] { sel(0, 5); }, {VK_ESCAPE}, "worldhello ", {0, 5}},
    };
    for (const Case& c : cases) {
        c.prepare();
        std::vector<std::function<void()>> steps;
        for (int k : c.keys)
            steps.push_back([k] { Key(k); });
        Script(steps);
        screen.Click(p, MouseButton::Right);
        EXPECT_EQ(owner, edit) << c.what;
        EXPECT_FALSE(InMenuMode()) << c.what;
        EXPECT_EQ(Text(edit), c.text) << c.what;
        DWORD a = 0, b = 0;
        SendMessage(edit, EM_GETSEL, WPARAM(&a), LPARAM(&b));
        EXPECT_EQ(std::make_pair(a, b), c.sel) << c.what;
        EXPECT_EQ(GetFocus(), edit) << c.what; // the right click focused it
    }
}

TEST_F(EditContextMenuTest, EnabledStatesAndTheMenuKeys)
{
    HWND edit = Create(WC_EDIT, ES_AUTOHSCROLL, TRect(10, 10, 210, 31), "abc", WS_EX_CLIENTEDGE);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, 0);
    SetClipboardText("");
    // Shift+F10 with nothing to undo: Undo, the first stop, is grayed and Enter on it chooses
    // nothing.
    Script({[] { Key(VK_DOWN); }, [] { Key(VK_RETURN); }});
    screen.KeyDown(VK_SHIFT);
    screen.KeyPress(VK_F10);
    screen.KeyUp(VK_SHIFT);
    DWORD a = 0, b = 0;
    SendMessage(edit, EM_GETSEL, WPARAM(&a), LPARAM(&b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(DWORD(0), DWORD(0)));
    EXPECT_EQ(owner, edit);
    EXPECT_FALSE(InMenuMode());

    // The menu key, with all selected in a read-only edit: Copy is the one that works.
    SendMessage(edit, EM_SETREADONLY, 1, 0);
    SendMessage(edit, EM_SETSEL, 0, -1);
    Script({[] { Key('C'); }});
    screen.KeyPress(VK_APPS);
    EXPECT_EQ(GetClipboardText(), "abc");
    // Read-only: Cut (by its mnemonic) does nothing.
    Script({[] { Key('T'); }, [] { Key(VK_ESCAPE); }});
    screen.KeyPress(VK_APPS);
    EXPECT_EQ(GetWindowText(edit), "abc");
    EXPECT_FALSE(InMenuMode());
    // A password edit never copies.
    SendMessage(edit, EM_SETREADONLY, 0, 0);
    SendMessage(edit, EM_SETPASSWORDCHAR, '*', 0);
    SetClipboardText("x");
    SendMessage(edit, EM_SETSEL, 0, -1);
    Script({[] { Key('C'); }, [] { Key(VK_ESCAPE); }});
    screen.KeyPress(VK_APPS);
    EXPECT_EQ(GetClipboardText(), "x");
}

} // namespace
} // namespace zp::test
