// Timers under the manual clock, and menus: shortcuts through the form, the plain popup.

#include "VclFixture.h"

#include "platform/vcl/Menus.h"

namespace zp::test {
namespace {

using TimerTest = VclFixture;

TEST_F(TimerTest, FiresUnderTheManualClockOnlyWhileEnabled)
{
    auto* form = Application->CreateForm<TForm>();
    auto* timer = new TTimer(form);
    EXPECT_FALSE(timer->Enabled()); // made disabled
    int ticks = 0;
    timer->OnTimer = [&](TObject*) { ++ticks; };
    timer->SetInterval(25);
    PumpFor(100);
    EXPECT_EQ(ticks, 0);
    timer->SetEnabled(true);
    PumpFor(100);
    EXPECT_EQ(ticks, 4);
    timer->SetInterval(50); // the period starts anew
    PumpFor(100);
    EXPECT_EQ(ticks, 6);
    // A handler that frees its own timer.
    timer->OnTimer = [&](TObject*) {
        ++ticks;
        delete timer;
        timer = nullptr;
    };
    PumpFor(100);
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(timer, nullptr);
}

TEST_F(TimerTest, MenuShortCutsAndPlainPopup)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    auto* menu = new TMainMenu(form);
    auto* file = new TMenuItem(form);
    file->SetCaption("&File");
    menu->Items()->Add(file);
    auto* save = new TMenuItem(form);
    save->SetCaption("&Save");
    save->SetShortCut(TextToShortCut("Ctrl+S"));
    file->Add(save);
    int saves = 0;
    save->OnClick = [&](TObject*) { ++saves; };
    form->SetMenu(menu);
    form->Show();
    screen.KeyDown(VK_CONTROL);
    screen.KeyPress('S');
    screen.KeyUp(VK_CONTROL);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ShortCutToText(save->ShortCut()), "Ctrl+S");
    screen.KeyPress('S'); // without Ctrl: no shortcut
    EXPECT_EQ(saves, 1);

    auto* popup = new TPopupMenu(form);
    auto* one = new TMenuItem(form);
    one->SetCaption("One");
    auto* line = new TMenuItem(form);
    line->SetCaption("-");
    auto* two = new TMenuItem(form);
    two->SetCaption("Two");
    popup->Items()->Add(one);
    popup->Items()->Add(line);
    popup->Items()->Add(two);
    std::string clicked;
    one->OnClick = [&](TObject*) { clicked += "one"; };
    two->OnClick = [&](TObject*) { clicked += "two"; };
    int popups = 0;
    popup->OnPopup = [&](TObject*) { ++popups; };
    form->SetPopupMenu(popup);
    // A right click on the form pops the menu up where the mouse is.
    screen.Click({150, 150}, MouseButton::Right);
    ASSERT_TRUE(popup->PopupShown());
    EXPECT_EQ(popups, 1);
    TRect r = GetWindowRect(popup->PopupWindow());
    EXPECT_EQ(r.TopLeft(), TPoint(150, 150));
    screen.Click({r.left + 20, r.top + 2 + kPlainMenuItemHeight + kPlainMenuLineHeight + 5});
    EXPECT_EQ(clicked, "two");
    EXPECT_FALSE(popup->PopupShown());
    // A click elsewhere closes it without a click on an item.
    popup->Popup(120, 120);
    screen.Click({390, 290});
    EXPECT_FALSE(popup->PopupShown());
    EXPECT_EQ(clicked, "two");
    // Freeing the menu clears the form's reference.
    delete popup;
    EXPECT_EQ(form->PopupMenu(), nullptr);
}

} // namespace
} // namespace zp::test
