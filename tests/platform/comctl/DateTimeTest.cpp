// The DATETIMEPICK class: formats, its messages (value, none, range, format) with bad values
// refused, editing fields by keys, digits, the mouse and the up-down, the drop-down calendar
// (dropping, choosing, cancelling, placement, notifications), the plain look and a hooked
// procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/DateTimePick.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <vector>

namespace zp::test {
namespace {

LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }
template<class T> LPARAM Ptr(T* p) { return reinterpret_cast<LPARAM>(p); }

SYSTEMTIME St(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    SYSTEMTIME st;
    st.wYear = WORD(y);
    st.wMonth = WORD(mo);
    st.wDay = WORD(d);
    st.wHour = WORD(h);
    st.wMinute = WORD(mi);
    st.wSecond = WORD(s);
    return st;
}

std::string Text(const SYSTEMTIME& st)
{
    return std::to_string(st.wYear) + "-" + std::to_string(st.wMonth) + "-" + std::to_string(st.wDay) + " "
        + std::to_string(st.wHour) + ":" + std::to_string(st.wMinute) + ":" + std::to_string(st.wSecond);
}

class DateTimeTest : public ComCtlTest {
protected:
    // What each DTN_DATETIMECHANGE carried, and the WM_NOTIFY codes in order.
    std::vector<NMDATETIMECHANGE> changes;
    std::vector<int> codes;

    void SetUp() override
    {
        ComCtlTest::SetUp();
        answer = [this](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m == WM_NOTIFY) {
                const auto* nm = reinterpret_cast<const NMHDR*>(l);
                codes.push_back(nm->code);
                if (nm->code == DTN_DATETIMECHANGE)
                    changes.push_back(*reinterpret_cast<const NMDATETIMECHANGE*>(l));
                if (onNotify)
                    onNotify(*nm);
            }
            return std::nullopt;
        };
    }
    std::function<void(const NMHDR&)> onNotify;
    // The records below go before the screen: windows it destroys at the end may still notify.
    void TearDown() override { answer = nullptr; }

    HWND Picker(
        DWORD style = 0, SYSTEMTIME value = St(2026, 3, 31, 14, 7, 9), TRect r = TRect(10, 10, 190, 33))
    {
        HWND dtp = Create(WC_DATETIMEPICK, style, r, "", WS_EX_CLIENTEDGE);
        EXPECT_TRUE(Send(dtp, DTM_SETSYSTEMTIME, GDT_VALID, Ptr(&value)));
        codes.clear();
        changes.clear();
        return dtp;
    }
    SYSTEMTIME Value(HWND dtp)
    {
        SYSTEMTIME st;
        EXPECT_EQ(Send(dtp, DTM_GETSYSTEMTIME, 0, Ptr(&st)), GDT_VALID);
        return st;
    }
    // The client point in the middle of the field that follows the text before it.
    TPoint FieldPoint(HWND dtp, const std::string& before, const std::string& field)
    {
        DC dc;
        const int x = 2 + dc.GetTextExtent(before).cx + dc.GetTextExtent(field).cx / 2;
        return TPoint(x, GetClientRect(dtp).Height() / 2);
    }
    TPoint ButtonPoint(HWND dtp)
    {
        const TRect c = GetClientRect(dtp);
        return TPoint(c.right - GetSystemMetrics(SM_CXVSCROLL) / 2, c.Height() / 2);
    }
    // The screen point of a day of the month shown in a calendar.
    TPoint DayPoint(HWND mc, int day)
    {
        const TRect c = GetClientRect(mc);
        for (int y = 0; y < c.bottom; y += 2)
            for (int x = 0; x < c.right; x += 2) {
                MCHITTESTINFO info;
                info.pt = TPoint(x, y);
                Send(mc, MCM_HITTEST, 0, Ptr(&info));
                if (info.uHit == MCHT_CALENDARDATE && info.st.wDay == day)
                    return At(mc, TPoint(x + 4, y + 4));
            }
        ADD_FAILURE() << "no day " << day;
        return TPoint();
    }
};

TEST_F(DateTimeTest, FormatsShowTheValue)
{
    HWND dtp = Picker(0, St(2026, 3, 5, 14, 7, 9));
    EXPECT_EQ(GetWindowText(dtp), "3/5/2026");
    struct Case {
        const char* format;
        const char* text;
    } cases[] = {
        {"d", "5"},
        {"dd", "05"},
        {"ddd", "Thu"},
        {"dddd", "Thursday"},
        {"M", "3"},
        {"MM", "03"},
        {"MMM", "Mar"},
        {"MMMM", "March"},
        {"yy", "26"},
        {"yyyy", "2026"},
        {"H", "14"},
        {"HH", "14"},
        {"h", "2"},
        {"hh", "02"},
        {"mm", "07"},
        {"m", "7"},
        {"ss", "09"},
        {"tt", "PM"},
        {"t", "P"},
        {"yyyy-MM-dd HH:mm:ss", "2026-03-05 14:07:09"},
        {"'Day' d 'of' MMMM", "Day 5 of March"},
        {"'It''s' yyyy", "It's 2026"},
        {"''", "'"},
        {"'unclosed", "unclosed"},
        {"", "3/5/2026"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Send(dtp, DTM_SETFORMAT, 0, Ptr(c.format)));
        EXPECT_EQ(GetWindowText(dtp), c.text) << c.format;
    }
    EXPECT_TRUE(Send(dtp, DTM_SETFORMAT, 0, 0)); // back to the style's
    EXPECT_EQ(GetWindowText(dtp), "3/5/2026");
    EXPECT_EQ(GetWindowText(Picker(DTS_LONGDATEFORMAT, St(2026, 3, 5))), "Thursday, March 5, 2026");
    EXPECT_EQ(GetWindowText(Picker(DTS_TIMEFORMAT, St(2026, 3, 5, 0, 5, 0))), "12:05:00 AM");
    // A long format keeps every character (UTF-8 literals too).
    std::string longFormat = "'Ünïcødé' " + std::string(5000, '-') + " d";
    Send(dtp, DTM_SETFORMAT, 0, Ptr(longFormat.c_str()));
    EXPECT_EQ(GetWindowText(dtp), "Ünïcødé " + std::string(5000, '-') + " 5");
    EXPECT_FALSE(Send(dtp, WM_SETTEXT, 0, Ptr("other")));
    EXPECT_TRUE(codes.empty()); // no notification for the owner's own changes
}

TEST_F(DateTimeTest, ValueNoneAndRangeMessagesRefuseBadValues)
{
    HWND dtp = Picker();
    EXPECT_EQ(Text(Value(dtp)), "2026-3-31 14:7:9");
    EXPECT_EQ(Value(dtp).wDayOfWeek, 2); // a Tuesday
    struct Case {
        WPARAM flag;
        SYSTEMTIME st;
        bool ok;
    } cases[] = {
        {GDT_VALID, St(2024, 2, 29, 23, 59, 59), true}, {GDT_VALID, St(2026, 4, 31), false},
        {GDT_VALID, St(2026, 13, 1), false}, {GDT_VALID, St(2026, 1, 1, 24), false},
        {GDT_VALID, St(2026, 1, 1, 0, 60), false}, {GDT_VALID, St(1600, 12, 31), false},
        {WPARAM(7), St(2026, 1, 1), false}, {GDT_NONE, St(2026, 1, 1), false}, // no DTS_SHOWNONE
    };
    for (const Case& c : cases) {
        const std::string before = Text(Value(dtp));
        EXPECT_EQ(Send(dtp, DTM_SETSYSTEMTIME, c.flag, Ptr(&c.st)) != 0, c.ok) << Text(c.st);
        EXPECT_EQ(Text(Value(dtp)), c.ok ? Text(c.st) : before) << Text(c.st);
    }
    EXPECT_FALSE(Send(dtp, DTM_SETSYSTEMTIME, GDT_VALID, 0));
    EXPECT_EQ(Send(dtp, DTM_GETSYSTEMTIME, 0, 0), GDT_ERROR);

    // DTS_SHOWNONE: no value until one is set.
    HWND none = Picker(DTS_SHOWNONE);
    EXPECT_TRUE(Send(none, DTM_SETSYSTEMTIME, GDT_NONE, 0));
    SYSTEMTIME st;
    EXPECT_EQ(Send(none, DTM_GETSYSTEMTIME, 0, Ptr(&st)), GDT_NONE);
    SYSTEMTIME v = St(2027, 1, 2);
    EXPECT_TRUE(Send(none, DTM_SETSYSTEMTIME, GDT_VALID, Ptr(&v)));
    EXPECT_EQ(Text(Value(none)), "2027-1-2 0:0:0");

    // The range: bad or reversed limits refused; the value pulled inside; a value outside refused.
    SYSTEMTIME late = St(2026, 3, 31);
    Send(dtp, DTM_SETSYSTEMTIME, GDT_VALID, Ptr(&late));
    SYSTEMTIME range[2] = {St(2026, 1, 1), St(2026, 2, 15, 12)};
    EXPECT_TRUE(Send(dtp, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, Ptr(range)));
    EXPECT_EQ(Text(Value(dtp)), "2026-2-15 12:0:0");
    SYSTEMTIME got[2];
    EXPECT_EQ(Send(dtp, DTM_GETRANGE, 0, Ptr(got)), LRESULT(GDTR_MIN | GDTR_MAX));
    EXPECT_EQ(Text(got[1]), "2026-2-15 12:0:0");
    SYSTEMTIME outside = St(2026, 2, 16);
    EXPECT_FALSE(Send(dtp, DTM_SETSYSTEMTIME, GDT_VALID, Ptr(&outside)));
    SYSTEMTIME reversed[2] = {St(2026, 3, 1), St(2026, 1, 1)};
    EXPECT_FALSE(Send(dtp, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, Ptr(reversed)));
    SYSTEMTIME bad[2] = {St(2026, 2, 30), St(2026, 1, 1)};
    EXPECT_FALSE(Send(dtp, DTM_SETRANGE, GDTR_MIN, Ptr(bad)));
    EXPECT_FALSE(Send(dtp, DTM_SETRANGE, GDTR_MIN, 0));
    EXPECT_EQ(Send(dtp, DTM_GETRANGE, 0, Ptr(got)), LRESULT(GDTR_MIN | GDTR_MAX));
    EXPECT_TRUE(Send(dtp, DTM_SETRANGE, GDTR_MIN, Ptr(range)));
    EXPECT_EQ(Send(dtp, DTM_GETRANGE, 0, Ptr(got)), LRESULT(GDTR_MIN));
    EXPECT_EQ(got[1].wYear, 0);
    EXPECT_EQ(Send(dtp, DTM_GETMONTHCAL), 0); // closed
    EXPECT_TRUE(codes.empty());
}

TEST_F(DateTimeTest, KeysAndDigitsEditTheFieldsAndNotify)
{
    HWND dtp = Picker(); // 3/31/2026, the month field selected
    SetFocus(dtp);
    EXPECT_EQ(Send(dtp, WM_GETDLGCODE) & (DLGC_WANTARROWS | DLGC_WANTCHARS),
        LRESULT(DLGC_WANTARROWS | DLGC_WANTCHARS));
    struct Step {
        int vk;
        const char* text;
    } steps[] = {
        {VK_UP, "4/30/2026"}, // the 31st does not exist in April
        {VK_DOWN, "3/30/2026"},
        {VK_RIGHT, "3/30/2026"},
        {VK_UP, "3/31/2026"},
        {VK_UP, "3/1/2026"}, // the day wraps
        {VK_DOWN, "3/31/2026"},
        {VK_END, "3/31/2026"},
        {VK_UP, "3/31/2027"},
        {VK_HOME, "3/31/2027"},
        {VK_DOWN, "2/28/2027"},
        {VK_LEFT, "2/28/2027"},
        {VK_DOWN, "1/28/2027"},
        {VK_DOWN, "12/28/2027"},
    };
    for (const Step& s : steps) {
        screen.KeyPress(s.vk);
        EXPECT_EQ(GetWindowText(dtp), s.text) << s.vk;
    }
    // One notification for each change, carrying the new value.
    EXPECT_EQ(changes.size(), 9u);
    EXPECT_EQ(changes.back().dwFlags, DWORD(GDT_VALID));
    EXPECT_EQ(Text(changes.back().st), "2027-12-28 14:7:9");

    // Digits: a field is done once no further digit could follow, and the next one selected;
    // a digit that would make too large a number starts the field again; a year takes four.
    screen.KeyPress(VK_HOME);
    screen.TypeText("1");
    EXPECT_EQ(GetWindowText(dtp), "1/28/2027");
    screen.TypeText("2"); // 12: the month is done, the day is next
    EXPECT_EQ(GetWindowText(dtp), "12/28/2027");
    screen.TypeText("3");
    EXPECT_EQ(GetWindowText(dtp), "12/3/2027");
    screen.TypeText("5"); // 35 is no day: the 5th, and on to the year
    EXPECT_EQ(GetWindowText(dtp), "12/5/2027");
    screen.TypeText("203");
    EXPECT_EQ(Value(dtp).wYear, 2027);
    screen.TypeText("1");
    EXPECT_EQ(GetWindowText(dtp), "12/5/2031");
    // A month typed clamps the day as Up does.
    SYSTEMTIME jan31 = St(2031, 1, 31);
    Send(dtp, DTM_SETSYSTEMTIME, GDT_VALID, Ptr(&jan31));
    screen.KeyPress(VK_HOME);
    screen.TypeText("4");
    EXPECT_EQ(GetWindowText(dtp), "4/30/2031");
    // Two digits of a year, then leaving the field: a year of this century.
    screen.KeyPress(VK_END);
    screen.TypeText("29");
    screen.KeyPress(VK_LEFT);
    EXPECT_EQ(GetWindowText(dtp), "4/30/2029");

    // The range stops the keys.
    SYSTEMTIME range[2] = {St(2029, 1, 1), St(2029, 9, 20, 23, 59, 59)};
    Send(dtp, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, Ptr(range));
    screen.KeyPress(VK_END);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(GetWindowText(dtp), "9/20/2029");

    // Time fields and AM/PM by letter.
    HWND time = Picker(DTS_TIMEFORMAT, St(2026, 3, 5, 23, 59, 0));
    SetFocus(time);
    screen.KeyPress(VK_UP); // the hour
    EXPECT_EQ(GetWindowText(time), "12:59:00 PM");
    screen.KeyPress(VK_RIGHT);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(GetWindowText(time), "12:00:00 PM");
    screen.KeyPress(VK_END);
    screen.TypeText("a");
    EXPECT_EQ(GetWindowText(time), "12:00:00 AM");
    EXPECT_EQ(Value(time).wHour, 0);
}

TEST_F(DateTimeTest, MouseSelectsFieldsAndTheCheckBox)
{
    HWND dtp = Picker(0, St(2026, 3, 5));
    screen.Click(At(dtp, FieldPoint(dtp, "3/5/", "2026")));
    EXPECT_EQ(GetFocus(), dtp);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(GetWindowText(dtp), "3/5/2027");
    screen.Clock().Advance(1000);
    screen.Click(At(dtp, FieldPoint(dtp, "3/", "5")));
    screen.KeyPress(VK_UP);
    EXPECT_EQ(GetWindowText(dtp), "3/6/2027");

    // The check box of DTS_SHOWNONE takes the value away and gives it back.
    HWND none = Picker(DTS_SHOWNONE, St(2026, 3, 5));
    screen.Clock().Advance(1000);
    screen.Click(At(none, TPoint(8, GetClientRect(none).Height() / 2)));
    SYSTEMTIME st;
    EXPECT_EQ(Send(none, DTM_GETSYSTEMTIME, 0, Ptr(&st)), GDT_NONE);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].dwFlags, DWORD(GDT_NONE));
    screen.KeyPress(VK_SPACE);
    EXPECT_EQ(Send(none, DTM_GETSYSTEMTIME, 0, Ptr(&st)), GDT_VALID);
    // Editing a field while there is no value gives it one.
    Send(none, DTM_SETSYSTEMTIME, GDT_NONE, 0);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(Send(none, DTM_GETSYSTEMTIME, 0, Ptr(&st)), GDT_VALID);
    EXPECT_EQ(changes.back().dwFlags, DWORD(GDT_VALID));
}

TEST_F(DateTimeTest, UpDownStepsTheSelectedFieldAndThereIsNoDropDown)
{
    HWND dtp = Picker(DTS_TIMEFORMAT, St(2026, 3, 5, 9, 30, 0));
    HWND updown = GetWindow(dtp, GW_CHILD);
    ASSERT_NE(updown, nullptr);
    EXPECT_EQ(GetClassName(updown), WC_UPDOWN);
    const TRect r = GetWindowRect(updown), w = GetClientRect(dtp);
    EXPECT_EQ(r.Width(), GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(r.Height(), w.Height());
    // The up-down tells its position in WM_VSCROLL: above the middle is up.
    Send(dtp, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2), Ptr(updown));
    EXPECT_EQ(GetWindowText(dtp), "10:30:00 AM");
    Send(dtp, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), Ptr(updown));
    Send(dtp, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), Ptr(updown));
    EXPECT_EQ(GetWindowText(dtp), "8:30:00 AM");
    Send(dtp, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), Ptr(updown));
    EXPECT_EQ(GetWindowText(dtp), "8:30:00 AM");
    EXPECT_EQ(changes.size(), 3u);
    SetFocus(dtp);
    screen.KeyPress(VK_F4);
    EXPECT_EQ(Send(dtp, DTM_GETMONTHCAL), 0);
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), DTN_DROPDOWN) == codes.end());
}

TEST_F(DateTimeTest, DropDownCalendarChoosesADay)
{
    HWND dtp = Picker(0, St(2026, 3, 5, 14, 7, 9));
    HWND calendarSeen = nullptr;
    onNotify = [&](const NMHDR& nm) {
        if (nm.code == DTN_DROPDOWN) // the calendar exists before it shows
            calendarSeen = reinterpret_cast<HWND>(Send(dtp, DTM_GETMONTHCAL));
    };
    const HWND active = GetActiveWindow();
    screen.Click(At(dtp, ButtonPoint(dtp)));
    HWND mc = reinterpret_cast<HWND>(Send(dtp, DTM_GETMONTHCAL));
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(calendarSeen, mc);
    EXPECT_EQ(GetClassName(mc), WC_MONTHCAL);
    HWND popup = GetParent(mc);
    EXPECT_TRUE(IsWindowVisible(mc));
    EXPECT_TRUE(GetWindowLong(popup, GWL_STYLE) & WS_POPUP);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), parent);
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_EQ(GetFocus(), dtp);
    EXPECT_EQ(GetWindowRect(popup).top, GetWindowRect(dtp).bottom); // under the control
    EXPECT_EQ(GetWindowRect(popup).left, GetWindowRect(dtp).left);
    SYSTEMTIME sel;
    Send(mc, MCM_GETCURSEL, 0, Ptr(&sel));
    EXPECT_EQ(sel.wDay, 5);

    screen.Clock().Advance(1000);
    screen.Click(DayPoint(mc, 20));
    EXPECT_FALSE(IsWindow(mc));
    EXPECT_EQ(Send(dtp, DTM_GETMONTHCAL), 0);
    EXPECT_EQ(Text(Value(dtp)), "2026-3-20 14:7:9"); // the time stays
    EXPECT_EQ(codes, (std::vector<int> {DTN_DROPDOWN, DTN_DATETIMECHANGE, DTN_CLOSEUP}));
    EXPECT_EQ(GetCapture(), nullptr);

    // The calendar's colours are kept for every calendar dropped; while it is down the picker
    // takes every key.
    EXPECT_EQ(Send(dtp, DTM_SETMCCOLOR, MCSC_TITLEBK, clLime), LRESULT(ColorToRGB(clActiveCaption)));
    EXPECT_EQ(Send(dtp, DTM_GETMCCOLOR, MCSC_TITLEBK), LRESULT(clLime));
    EXPECT_EQ(Send(dtp, DTM_SETMCCOLOR, 9, clLime), -1);
    EXPECT_EQ(Send(dtp, WM_GETDLGCODE) & DLGC_WANTALLKEYS, 0);

    // By keys: Alt+Down drops, the arrows move in the calendar, Enter chooses.
    codes.clear();
    screen.KeyDown(VK_MENU);
    screen.KeyPress(VK_DOWN);
    screen.KeyUp(VK_MENU);
    ASSERT_NE(Send(dtp, DTM_GETMONTHCAL), 0);
    mc = reinterpret_cast<HWND>(Send(dtp, DTM_GETMONTHCAL));
    EXPECT_EQ(Send(mc, MCM_GETCOLOR, MCSC_TITLEBK), LRESULT(clLime));
    EXPECT_EQ(Send(dtp, WM_GETDLGCODE) & DLGC_WANTALLKEYS, LRESULT(DLGC_WANTALLKEYS));
    screen.KeyPress(VK_RIGHT);
    screen.KeyPress(VK_DOWN);
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(Send(dtp, DTM_GETMONTHCAL), 0);
    EXPECT_EQ(Text(Value(dtp)), "2026-3-28 14:7:9");
    EXPECT_EQ(codes, (std::vector<int> {DTN_DROPDOWN, DTN_DATETIMECHANGE, DTN_CLOSEUP}));
}

TEST_F(DateTimeTest, EscapeAClickOutsideOrLosingTheFocusCloseUnchanged)
{
    HWND dtp = Picker(0, St(2026, 3, 5));
    HWND other = Create(WC_BUTTON, 0, TRect(10, 250, 100, 280), "Other");
    SetFocus(dtp);
    const auto dropAndMove = [&] {
        screen.KeyPress(VK_F4);
        ASSERT_NE(Send(dtp, DTM_GETMONTHCAL), 0);
        screen.KeyPress(VK_RIGHT); // the calendar's selection moves, the picker's value does not
    };
    dropAndMove();
    screen.KeyPress(VK_ESCAPE);
    EXPECT_EQ(Send(dtp, DTM_GETMONTHCAL), 0);

    dropAndMove();
    screen.Clock().Advance(1000);
    screen.Click(At(parent, TPoint(380, 280)));
    EXPECT_EQ(Send(dtp, DTM_GETMONTHCAL), 0);

    dropAndMove();
    screen.Clock().Advance(1000);
    screen.Click(At(dtp, ButtonPoint(dtp))); // the button again closes it
    EXPECT_EQ(Send(dtp, DTM_GETMONTHCAL), 0);

    dropAndMove();
    SetFocus(other);
    EXPECT_EQ(Send(dtp, DTM_GETMONTHCAL), 0);

    EXPECT_EQ(Text(Value(dtp)), "2026-3-5 0:0:0");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), DTN_DROPDOWN), 4);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), DTN_CLOSEUP), 4);
    EXPECT_EQ(GetCapture(), nullptr);

    // Destroyed while open: the calendar goes with it.
    SetFocus(dtp);
    screen.KeyPress(VK_F4);
    HWND mc = reinterpret_cast<HWND>(Send(dtp, DTM_GETMONTHCAL));
    DestroyWindow(dtp);
    EXPECT_FALSE(IsWindow(mc));
}

TEST_F(DateTimeTest, DropDownGoesAboveWithoutRoomAndAlignsRight)
{
    MoveWindow(parent, 600, 500, 400, 300);
    HWND dtp = Picker(DTS_RIGHTALIGN, St(2026, 3, 5), TRect(10, 240, 190, 263));
    SetFocus(dtp);
    screen.KeyPress(VK_F4);
    HWND mc = reinterpret_cast<HWND>(Send(dtp, DTM_GETMONTHCAL));
    ASSERT_NE(mc, nullptr);
    const TRect popup = GetWindowRect(GetParent(mc)), control = GetWindowRect(dtp);
    EXPECT_EQ(popup.bottom, control.top);
    EXPECT_EQ(popup.right, control.right);
    // The calendar has all the room it asked for.
    TRect need;
    Send(mc, MCM_GETMINREQRECT, 0, Ptr(&need));
    EXPECT_EQ(GetClientRect(mc).Width(), need.Width());
    EXPECT_EQ(GetClientRect(mc).Height(), need.Height());
    screen.KeyPress(VK_ESCAPE);
}

TEST_F(DateTimeTest, PlainLook)
{
    HWND dtp = Picker(0, St(2026, 3, 5));
    const TRect c = GetClientRect(dtp);
    screen.Capture();
    EXPECT_EQ(Pixel(dtp, TPoint(c.right - GetSystemMetrics(SM_CXVSCROLL) - 3, 2)), ColorToRGB(clWindow));
    EXPECT_EQ(Pixel(dtp, TPoint(c.right - 3, 3)), ColorToRGB(clBtnFace)); // the button's face
    bool arrow = false;
    for (int y = 0; y < c.bottom; ++y)
        arrow |= Pixel(dtp, ButtonPoint(dtp).Translated(0, y - c.bottom / 2)) == ColorToRGB(clBtnText);
    EXPECT_TRUE(arrow);
    // Focused, the selected field (the month) is highlighted.
    const TPoint month = FieldPoint(dtp, "", "3");
    EXPECT_NE(Pixel(dtp, TPoint(month.x, 2)), ColorToRGB(clHighlight));
    SetFocus(dtp);
    screen.Capture();
    EXPECT_EQ(Pixel(dtp, TPoint(month.x, 2)), ColorToRGB(clHighlight));
    // The parent's brush paints the background; disabled, the parent is asked as for a static.
    answer = [](UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_CTLCOLOREDIT)
            return BrushResult(clYellow);
        if (m == WM_CTLCOLORSTATIC)
            return BrushResult(clAqua);
        return std::nullopt;
    };
    SetFocus(nullptr);
    InvalidateRect(dtp, nullptr, true);
    screen.Capture();
    EXPECT_EQ(Pixel(dtp, TPoint(c.right - GetSystemMetrics(SM_CXVSCROLL) - 3, 2)), clYellow);
    EnableWindow(dtp, false);
    screen.Capture();
    EXPECT_EQ(Pixel(dtp, TPoint(c.right - GetSystemMetrics(SM_CXVSCROLL) - 3, 2)), clAqua);
    // WM_PAINT with a DC paints into it.
    Bitmap bmp(c.Width(), c.Height(), PixelFormat::Bgra32);
    DC dc(&bmp);
    dc.FillRect(c, clLime);
    Send(dtp, WM_PAINT, reinterpret_cast<WPARAM>(&dc));
    EXPECT_EQ(bmp.GetPixel(c.right - 3, 3), ColorToRGB(clBtnFace));
    EXPECT_EQ(bmp.GetPixel(c.right - GetSystemMetrics(SM_CXVSCROLL) - 3, 2), clAqua);
}

TEST_F(DateTimeTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND dtp = Picker(0, St(2026, 3, 5));
    std::vector<UINT> seen;
    WNDPROC old = SetWindowProc(dtp, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(old, h, m, w, l);
    });
    screen.Click(At(dtp, ButtonPoint(dtp)));
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    EXPECT_NE(Send(dtp, DTM_GETMONTHCAL), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(DTM_GETMONTHCAL)), seen.end());
    screen.KeyPress(VK_ESCAPE);
    SetWindowProc(dtp, old);
    seen.clear();
    screen.KeyPress(VK_UP);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(GetWindowText(dtp), "4/5/2026");
}

} // namespace
} // namespace zp::test
