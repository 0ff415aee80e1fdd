// The skinned popups with the keyboard: the form's menu mode passes every key to the innermost
// popup.

#include "MenusFixture.h"

#include "platform/win/MessageQueue.h"

namespace zp::test {
namespace {

class PopupKeys : public MenusFixture {
protected:
    PopupKeys() { MakeForm(); }
};

TEST_F(PopupKeys, ArrowsMoveSkipDisabledItemsAndSeparatorsAndWrap)
{
    Add("Alpha");
    Add("Beta")->SetEnabled(false);
    Add("-");
    Add("Gamma");
    Add("Delta");
    Open({200, 150});
    ASSERT_EQ(Level(0)->ActiveItem, 0);
    struct Step {
        int key;
        int expected;
    };
    const Step steps[] = {{VK_DOWN, 3}, {VK_DOWN, 4}, {VK_DOWN, 0}, {VK_UP, 4}, {VK_UP, 3}, {VK_UP, 0}};
    for (const auto& s : steps) {
        screen.KeyPress(s.key);
        EXPECT_EQ(Level(0)->ActiveItem, s.expected) << "after key " << s.key;
    }
    // Only the highlighted item shows as active.
    for (int i = 0; i < Level(0)->Count(); ++i)
        EXPECT_EQ(Level(0)->Item(i)->Active, i == 0) << i;
}

TEST_F(PopupKeys, RightOpensALevelLeftAndEscapeCloseOneLevelAtATime)
{
    int closes = 0;
    TMenuItem* file = Add("File");
    TMenuItem* recent = Add(file, "Recent");
    Add(recent, "a.txt");
    Add(file, "Save");
    Add("Edit");
    Open({200, 150});
    Engine()->OnMenuClose = [&](TObject*) { ++closes; };

    screen.KeyPress(VK_RIGHT);
    ASSERT_EQ(Engine()->Levels(), 2);
    EXPECT_EQ(Level(1)->ActiveItem, 0);
    screen.KeyPress(VK_RIGHT);
    ASSERT_EQ(Engine()->Levels(), 3);
    screen.KeyPress(VK_LEFT);
    EXPECT_EQ(Engine()->Levels(), 2);
    EXPECT_FALSE(Level(1)->Item(0)->Down);
    screen.KeyPress(VK_ESCAPE);
    EXPECT_EQ(Engine()->Levels(), 1);
    EXPECT_FALSE(Level(0)->Item(0)->Down);
    // Left on the only level does nothing; Escape closes the run and the menu mode, once.
    screen.KeyPress(VK_LEFT);
    EXPECT_EQ(Engine()->Levels(), 1);
    screen.KeyPress(VK_ESCAPE);
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_FALSE(zf->MenuOpen());
    EXPECT_EQ(closes, 1);
    screen.KeyPress(VK_ESCAPE);
    EXPECT_EQ(closes, 1);
}

TEST_F(PopupKeys, AnAcceleratorChoosesItsItem)
{
    int saved = 0;
    Add("&Open");
    Add("&Save", [&] { ++saved; });
    Open({200, 150});
    screen.KeyPress('S');
    ProcessMessages();
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(Engine()->Visible());
}

// TzpSkinPopupMenu::Popup waits as the platform's popup does; the user acts from inside its loop.
TEST_F(PopupKeys, EnterRunsTheItemOnceEveryPopupHasClosedAndPopupReturnsAfterIt)
{
    int runs = 0;
    bool allClosed = false;
    TMenuItem* view = Add("View");
    Add(view, "Zoom", [&] {
        ++runs;
        allClosed = !Engine()->Visible() && Engine()->Levels() == 0;
    });
    Add("Quit");
    std::vector<std::function<void()>> script = {
        [] { InjectKeyDown(VK_RIGHT); },
        [] { InjectKeyUp(VK_RIGHT); },
        [&] { EXPECT_EQ(Engine()->Levels(), 2); },
        [] { InjectKeyDown(VK_RETURN); },
        [] { InjectKeyUp(VK_RETURN); },
    };
    size_t step = 0;
    int idles = 0;
    screen.SetIdleHandler([&] {
        ++idles;
        if (step >= script.size())
            return idles < 200 ? false : (InjectKeyDown(VK_ESCAPE), true);
        script[step++]();
        return true;
    });
    menu->Popup(300, 200);
    screen.SetIdleHandler(nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(allClosed);
    EXPECT_FALSE(zf->MenuOpen());
    EXPECT_EQ(menu->PopupPoint(), TPoint(300, 200));
    ProcessMessages();
    EXPECT_EQ(runs, 1);
}

// In the application's own loop the menu mode holds its message hook: keys go to the popups
// before any window sees them, and the hook that was there comes back when the menu closes.
TEST_F(PopupKeys, TheMenuModeHoldsTheApplicationsMessageHookWhileOpen)
{
    int hooked = 0, formKeys = 0;
    Application->OnMessage = [&](MSG& msg, bool&) {
        if (msg.message == WM_KEYDOWN)
            ++hooked;
    };
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](TObject*, WORD&, TShiftState) { ++formKeys; };
    Add("One");
    Add("Two");
    Open({200, 150});
    InjectKeyDown(VK_DOWN);
    Application->ProcessMessages();
    EXPECT_EQ(Level(0)->ActiveItem, 1);
    EXPECT_EQ(hooked, 0);
    EXPECT_EQ(formKeys, 0);
    InjectKeyDown(VK_ESCAPE);
    Application->ProcessMessages();
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_FALSE(zf->MenuOpen());
    InjectKeyDown(VK_DOWN);
    Application->ProcessMessages();
    EXPECT_EQ(hooked, 1);
    Application->OnMessage = nullptr;
}

// A control that opens a popup (a menu button) hears when the popups close and after the command.
class Listener : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<UINT> heard;

protected:
    void WndProc(TMessage& m) override
    {
        if (m.Msg == WM_CLOSESKINMENUS || m.Msg == WM_AFTERSKINMENUCOMMAND)
            heard.push_back(m.Msg);
        TCustomControl::WndProc(m);
    }
};

TEST_F(PopupKeys, TheControlThatOpenedThePopupHearsItCloseAndTheCommandRun)
{
    auto* button = new Listener(form);
    button->SetParent(form);
    button->SetBounds(20, 300, 80, 24);
    int runs = 0;
    Add("Only", [&] { ++runs; });
    const TRect anchor(button->ClientToScreen({0, 0}), button->ClientToScreen({80, 24}));
    TRect shown;
    int idles = 0;
    screen.SetIdleHandler([&] {
        if (++idles == 1) {
            shown = WindowRect(Level(0));
            InjectKeyDown(VK_RETURN);
            return true;
        }
        if (idles > 50) {
            InjectKeyDown(VK_ESCAPE);
            return true;
        }
        return false;
    });
    menu->PopupAt(button, anchor, true);
    screen.SetIdleHandler(nullptr);
    EXPECT_EQ(runs, 1);
    // Upward: above the button, its left edge with the button's.
    EXPECT_EQ(shown.bottom, anchor.top);
    EXPECT_EQ(shown.left, anchor.left);
    EXPECT_EQ(button->heard, (std::vector<UINT> {WM_CLOSESKINMENUS, WM_AFTERSKINMENUCOMMAND}));
}

} // namespace
} // namespace zp::test
