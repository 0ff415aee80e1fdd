// Timers under the manual clock, and menu shortcuts through the form (the menus themselves:
// MenusTest.cpp).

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

TEST_F(TimerTest, MenuShortCutsRunFromTheForm)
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
}

} // namespace
} // namespace zp::test
