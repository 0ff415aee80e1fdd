// A date-time picker on a real X server with the real mouse: its calendar dropped down by the
// button (a popup window of its own), a day picked in it, the calendar gone and the date set.

// The framework first: Xlib's macros (KeyPress, None) would clash with its names.
#include "platform/comctl/DateTimePick.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/DateTimePicker.h"
#include "platform/vcl/Forms.h"

#include "X11TestSupport.h"

namespace zp::test {
namespace {

class X11DateTimePickerTest : public X11Test {
protected:
    void SetUp() override
    {
        RegisterCommonControls();
        X11Test::SetUp();
    }
    void TearDown() override
    {
        Application->Reset(); // the forms go before the window system and the display
        X11Test::TearDown();
    }
    static std::string Arg(TPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
};

TEST_F(X11DateTimePickerTest, ADatePickedFromTheDropDownCalendar)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(150, 120, 320, 300);
    auto* picker = new TDateTimePicker(form);
    picker->SetParent(form);
    picker->SetBounds(20, 20, 186, 21);
    picker->SetDate(EncodeDate(2026, 3, 5));
    int changes = 0, closes = 0;
    picker->OnChange = [&](TObject*) { ++changes; };
    picker->OnCloseUp = [&](TObject*) { ++closes; };
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));

    const TRect client = GetClientRect(picker->Handle());
    TPoint button {client.right - GetSystemMetrics(SM_CXVSCROLL) / 2, client.Height() / 2};
    ClientToScreen(picker->Handle(), button);
    Xdotool("mousemove " + Arg(button) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return picker->CalendarHandle() != nullptr; }));
    HWND calendar = picker->CalendarHandle();
    HWND popup = GetParent(calendar);
    ASSERT_TRUE(PumpUntil([&] { return XGeometry(popup).Width() > 0; }));
    EXPECT_EQ(GetWindowRect(popup).top, GetWindowRect(picker->Handle()).bottom);

    // The 18th, found by the calendar's own hit test, clicked.
    TPoint day;
    const TRect cal = GetClientRect(calendar);
    for (int y = 0; y < cal.bottom && !day.x; y += 2)
        for (int x = 0; x < cal.right && !day.x; x += 2) {
            MCHITTESTINFO info;
            info.pt = TPoint(x, y);
            SendMessage(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
            if (info.uHit == MCHT_CALENDARDATE && info.st.wDay == 18)
                day = TPoint(x + 4, y + 4);
        }
    ASSERT_GT(day.x, 0);
    ClientToScreen(calendar, day);
    Xdotool("mousemove " + Arg(day) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return picker->CalendarHandle() == nullptr; }));
    EXPECT_EQ(picker->Date(), EncodeDate(2026, 3, 18));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(GetWindowText(picker->Handle()), "3/18/2026");

    // Dropped again and closed by a click outside: the date stays.
    Xdotool("mousemove " + Arg(button) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return picker->CalendarHandle() != nullptr; }));
    const TPoint outside = form->ClientToScreen({280, 250});
    Xdotool("mousemove " + Arg(outside) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return picker->CalendarHandle() == nullptr; }));
    EXPECT_EQ(picker->Date(), EncodeDate(2026, 3, 18));
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace zp::test
