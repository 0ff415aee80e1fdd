// TDateTimePicker and TMonthCalendar: properties pushed to the window and read back from it
// (also across a new window), the style properties, events from user input, and streaming from
// a form resource.

#include "platform/comctrls/DateTimePicker.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/DateTimePick.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/MonthCalendar.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

// Each test gets a shown 400 by 300 form on a headless screen, with the common controls registered
// first.
class DateTimePickerTest : public ::testing::Test {
protected:
    DateTimePickerTest() { RegisterCommonControls(); }
    // Runs before the screen member is destroyed, so the application's forms go while the screen
    // still exists.
    ~DateTimePickerTest() override { Application->Reset(); }

    headless::HeadlessScreen screen;
    TForm* form = nullptr;

    void SetUp() override
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 400, 300);
        form->Show();
    }
    // The control is owned by the form and parented to it; TRect(10, 10, 196, 31) gives left 10,
    // top 10, 186 wide and 21 high.
    template<class T> T* Make(TRect r)
    {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(r.left, r.top, r.Width(), r.Height());
        return c;
    }
};

TEST_F(DateTimePickerTest, PropertiesFollowTheWindow)
{
    auto* p = Make<TDateTimePicker>(TRect(10, 10, 196, 31));
    p->SetDateTime(EncodeDateTime({2026, 3, 5, 14, 30, 0, 0}));
    HWND h = p->Handle();
    // The default short date is month/day/year with no leading zeros.
    EXPECT_EQ(GetWindowText(h), "3/5/2026");
    EXPECT_EQ(p->Date(), EncodeDate(2026, 3, 5));
    EXPECT_NEAR(p->Time(), EncodeTime(14, 30, 0), 1e-9);

    p->SetDateFormat(dfLong);
    EXPECT_EQ(GetWindowText(p->Handle()), "Thursday, March 5, 2026");
    p->SetFormat("yyyy-MM-dd");
    EXPECT_EQ(GetWindowText(p->Handle()), "2026-03-05");
    p->SetFormat("");
    p->SetKind(dtkTime);
    EXPECT_EQ(GetWindowText(p->Handle()), "2:30:00 PM");
    // The time kind shows an up-down child window where the date kind drops down a calendar.
    EXPECT_NE(GetWindow(p->Handle(), GW_CHILD), nullptr); // the up-down
    p->SetKind(dtkDate);
    p->SetDateFormat(dfShort);
    p->SetDateMode(dmUpDown);
    EXPECT_TRUE(GetWindowLong(p->Handle(), GWL_STYLE) & DTS_UPDOWN);
    p->SetDateMode(dmComboBox);

    // The range pulls the value in, whole days.
    p->SetMaxDate(EncodeDate(2026, 3, 1));
    // The date was 3/5, after the new maximum of 3/1, so it is clamped to the maximum.
    EXPECT_EQ(p->Date(), EncodeDate(2026, 3, 1));
    p->SetDate(EncodeDate(2026, 2, 10));
    // The 2/10 value is now before the new minimum of 2/15, so it is raised to 2/15.
    p->SetMinDate(EncodeDate(2026, 2, 15));
    EXPECT_EQ(p->Date(), EncodeDate(2026, 2, 15));
    p->SetTime(EncodeTime(14, 30, 0));
    p->SetDate(EncodeDate(2027, 1, 1)); // the day moves into the range, the time stays
    EXPECT_EQ(p->Date(), EncodeDate(2026, 3, 1));
    EXPECT_NEAR(p->Time(), EncodeTime(14, 30, 0), 1e-9);

    // No value: Checked, with the check box; kept across a new window.
    p->SetShowCheckbox(true);
    p->SetChecked(false);
    SYSTEMTIME st;
    // With the check box cleared, the window reports GDT_NONE instead of a time.
    EXPECT_EQ(SendMessage(p->Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)), GDT_NONE);
    p->SetCalAlignment(dtaRight); // a new window
    EXPECT_FALSE(p->Checked());
    // The clamped date survives the new window even though the value is unchecked.
    EXPECT_EQ(p->Date(), EncodeDate(2026, 3, 1));
    p->SetChecked(true);
    EXPECT_TRUE(p->Checked());
}

TEST_F(DateTimePickerTest, EventsFromTheUser)
{
    auto* p = Make<TDateTimePicker>(TRect(10, 10, 196, 31));
    p->SetDate(EncodeDate(2026, 3, 31));
    int changes = 0, drops = 0, closes = 0;
    p->OnChange = [&](TObject*) { ++changes; };
    p->OnDropDown = [&](TObject*) { ++drops; };
    p->OnCloseUp = [&](TObject*) { ++closes; };
    p->SetFocus();
    // With the picker focused, the up arrow moves 3/31 to the next month and clamps the day,
    // firing one OnChange.
    screen.KeyPress(VK_UP); // April has no 31st
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(p->Date(), EncodeDate(2026, 4, 30));
    // F4 drops the calendar down, firing OnDropDown and creating the calendar window.
    screen.KeyPress(VK_F4);
    EXPECT_EQ(drops, 1);
    ASSERT_NE(p->CalendarHandle(), nullptr);
    screen.KeyPress(VK_LEFT);
    // Left moves the calendar's selection back one day, and Return closes it; the close commits
    // 4/29 and fires both OnCloseUp and a second OnChange.
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(p->Date(), EncodeDate(2026, 4, 29));
    EXPECT_EQ(p->CalendarHandle(), nullptr);
    // Setting the value from code fires nothing.
    p->SetDate(EncodeDate(2020, 1, 1));
    EXPECT_EQ(changes, 2);
}

TEST_F(DateTimePickerTest, MonthCalendarDateAndClick)
{
    auto* mc = Make<TMonthCalendar>(TRect(10, 10, 230, 200));
    mc->SetDate(EncodeDate(2026, 12, 10));
    int clicks = 0;
    mc->OnClick = [&](TObject*) { ++clicks; };
    SYSTEMTIME st;
    // The selection is read straight from the window, not from the control's own field.
    SendMessage(mc->Handle(), MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&st));
    EXPECT_EQ(st.wDay, 10);
    // Click the day right of the selected one.
    HWND h = mc->Handle();
    MCHITTESTINFO info;
    TPoint at;
    // Scans the client area in 2-pixel steps and hit-tests each point until a calendar date with
    // day 11 is found; both loops stop once at.x is nonzero, and the 4-pixel offset puts the click
    // inside that cell.
    for (int y = 0; y < 200 && !at.x; y += 2)
        for (int x = 0; x < 220 && !at.x; x += 2) {
            info.pt = TPoint(x, y);
            SendMessage(h, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
            if (info.uHit == MCHT_CALENDARDATE && info.st.wDay == 11)
                at = TPoint(x + 4, y + 4);
        }
    ClientToScreen(h, at);
    screen.Click(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(mc->Date(), EncodeDate(2026, 12, 11));
    // A minimum after the selected 12/11 pulls the selection up to the minimum.
    mc->SetMinDate(EncodeDate(2026, 12, 20));
    EXPECT_EQ(mc->Date(), EncodeDate(2026, 12, 20));
}

// Date and Time are day-count serials, so a Time of 0.75 is 18:00, and PickerChange is resolved
// through the form's handler table.
constexpr const char* kForm = R"(object DateForm: TDateForm
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  object Picker: TDateTimePicker
    Left = 8
    Top = 8
    Width = 186
    Height = 21
    Date = 46086
    Time = 0.75
    MinDate = 46000
    Format = 'dd.MM.yyyy HH:mm'
    ShowCheckbox = True
    Checked = False
    OnChange = PickerChange
  end
  object Calendar: TMonthCalendar
    Left = 8
    Top = 40
    Width = 200
    Height = 160
    Date = 46100
  end
end
)";

class TDateForm : public TForm {
    ZP_CLASS(TDateForm, TForm)
public:
    explicit TDateForm(TComponent* owner)
        : TForm(owner)
    {
        // The handler has to be registered before ReadResource so that OnChange = PickerChange can
        // be bound while streaming.
        Handlers().Add<TNotifyEvent>("PickerChange", [this](TObject*) { ++changes; });
        ReadResource(kForm, "DateForm");
    }
    int changes = 0;
};

TEST_F(DateTimePickerTest, StreamedFromAFormResource)
{
    auto* f = Application->CreateForm<TDateForm>();
    // Components are found by their object names in the resource; the casts are unchecked, and the
    // ASSERT stops the test if either name is absent.
    auto* picker = static_cast<TDateTimePicker*>(f->FindComponent("Picker"));
    auto* calendar = static_cast<TMonthCalendar*>(f->FindComponent("Calendar"));
    ASSERT_TRUE(picker && calendar);
    f->Show();
    // Date returns the whole-day part of the streamed value, and Time returns the 0.75 fraction.
    EXPECT_EQ(picker->Date(), 46086.0);
    EXPECT_NEAR(picker->Time(), 0.75, 1e-9);
    EXPECT_FALSE(picker->Checked());
    EXPECT_EQ(picker->MinDate(), 46000.0);
    EXPECT_EQ(calendar->Date(), 46100.0);
    // The expected text is built from the decoded parts in the custom dd.MM.yyyy HH:mm format, so
    // it does not depend on a hard-coded calendar date.
    const DateTimeParts d = DecodeDateTime(46086.75);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%02d.%02d.%04d 18:00", d.day, d.month, d.year);
    EXPECT_EQ(GetWindowText(picker->Handle()), expected);
    picker->SetFocus();
    // Space toggles the check box from unchecked to checked, and that user change fires OnChange
    // once.
    screen.KeyPress(VK_SPACE); // the check box
    EXPECT_EQ(f->changes, 1);
    EXPECT_TRUE(picker->Checked());

    // Written back, the values read again.
    const std::string written = WriteComponentResource(*f);
    // The custom format and the calendar object must both appear in the written resource.
    EXPECT_NE(written.find("Format = 'dd.MM.yyyy HH:mm'"), std::string::npos) << written;
    EXPECT_NE(written.find("object Calendar: TMonthCalendar"), std::string::npos);
}

} // namespace
} // namespace zp::test
