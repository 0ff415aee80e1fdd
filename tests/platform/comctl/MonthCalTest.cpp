// The MONTHCAL class: its messages (selection, today, range, first day of the week, hit test,
// sizes) with bad dates refused, the mouse (days, month buttons with repeat, today line), the
// keyboard, the plain look and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/MonthCal.h"

#include <vector>

namespace zp::test {
namespace {

LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, m, w, l); }
template<class T> LPARAM Ptr(T* p) { return reinterpret_cast<LPARAM>(p); }

SYSTEMTIME St(int y, int m, int d)
{
    SYSTEMTIME st;
    st.wYear = WORD(y);
    st.wMonth = WORD(m);
    st.wDay = WORD(d);
    return st;
}

class MonthCalTest : public ComCtlTest {
protected:
    std::vector<int> codes; // the WM_NOTIFY codes, in order

    void SetUp() override
    {
        ComCtlTest::SetUp();
        answer = [this](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m == WM_NOTIFY)
                codes.push_back(reinterpret_cast<const NMHDR*>(l)->code);
            return std::nullopt;
        };
    }
    // The records below go before the screen: windows it destroys at the end may still notify.
    void TearDown() override { answer = nullptr; }
    // A calendar of its minimum size, today 2026-12-13 (a Sunday), 2026-12-10 selected.
    HWND Calendar(DWORD style = 0)
    {
        HWND mc = Create(WC_MONTHCAL, style, TRect(10, 10, 200, 200));
        SYSTEMTIME today = St(2026, 12, 13);
        Send(mc, MCM_SETTODAY, 0, Ptr(&today));
        SYSTEMTIME sel = St(2026, 12, 10);
        Send(mc, MCM_SETCURSEL, 0, Ptr(&sel));
        TRect r;
        Send(mc, MCM_GETMINREQRECT, 0, Ptr(&r));
        MoveWindow(mc, 10, 10, r.Width(), r.Height());
        return mc;
    }
    SYSTEMTIME Sel(HWND mc)
    {
        SYSTEMTIME st;
        EXPECT_TRUE(Send(mc, MCM_GETCURSEL, 0, Ptr(&st)));
        return st;
    }
    static std::string Text(const SYSTEMTIME& st)
    {
        return std::to_string(st.wYear) + "-" + std::to_string(st.wMonth) + "-" + std::to_string(st.wDay);
    }
    MCHITTESTINFO Hit(HWND mc, TPoint p)
    {
        MCHITTESTINFO info;
        info.pt = p;
        Send(mc, MCM_HITTEST, 0, Ptr(&info));
        return info;
    }
    // A client point of the part hit (the first found scanning the client area), e.g. the day
    // cell of a date of the month shown.
    TPoint Find(HWND mc, UINT hit, int day = 0)
    {
        const TRect c = GetClientRect(mc);
        for (int y = 0; y < c.bottom; y += 2)
            for (int x = 0; x < c.right; x += 2) {
                const MCHITTESTINFO info = Hit(mc, TPoint(x, y));
                if (info.uHit == hit && (day == 0 || info.st.wDay == day))
                    return info.rc.IsEmpty()
                        ? TPoint(x, y)
                        : TPoint((info.rc.left + info.rc.right) / 2, (info.rc.top + info.rc.bottom) / 2);
            }
        ADD_FAILURE() << "no part " << hit << " day " << day;
        return TPoint();
    }
    const std::vector<int>& NotifyCodes() const { return codes; }
};

TEST_F(MonthCalTest, SelectionTodayAndRangeMessagesRefuseBadDates)
{
    HWND mc = Calendar();
    EXPECT_EQ(Text(Sel(mc)), "2026-12-10");
    EXPECT_EQ(Sel(mc).wDayOfWeek, 4); // a Thursday

    struct Case {
        SYSTEMTIME st;
        bool ok;
    } cases[] = {
        {St(2024, 2, 29), true},
        {St(2023, 2, 29), false},
        {St(2026, 4, 31), false},
        {St(2026, 13, 1), false},
        {St(2026, 0, 1), false},
        {St(2026, 5, 0), false},
        {St(1600, 1, 1), false},
        {St(9999, 12, 31), true},
    };
    for (auto& c : cases) {
        const SYSTEMTIME before = Sel(mc);
        EXPECT_EQ(Send(mc, MCM_SETCURSEL, 0, Ptr(&c.st)) != 0, c.ok) << Text(c.st);
        EXPECT_EQ(Text(Sel(mc)), c.ok ? Text(c.st) : Text(before)) << Text(c.st);
    }
    EXPECT_FALSE(Send(mc, MCM_SETCURSEL, 0, 0));
    EXPECT_FALSE(Send(mc, MCM_GETCURSEL, 0, 0));

    SYSTEMTIME today;
    EXPECT_TRUE(Send(mc, MCM_GETTODAY, 0, Ptr(&today)));
    EXPECT_EQ(Text(today), "2026-12-13");

    // The range: a bad limit or one after the other is refused; the selection is pulled inside.
    SYSTEMTIME sel = St(2026, 12, 10);
    Send(mc, MCM_SETCURSEL, 0, Ptr(&sel));
    SYSTEMTIME range[2] = {St(2026, 12, 1), St(2026, 12, 5)};
    EXPECT_TRUE(Send(mc, MCM_SETRANGE, GDTR_MIN | GDTR_MAX, Ptr(range)));
    EXPECT_EQ(Text(Sel(mc)), "2026-12-5");
    SYSTEMTIME got[2];
    EXPECT_EQ(Send(mc, MCM_GETRANGE, 0, Ptr(got)), LRESULT(GDTR_MIN | GDTR_MAX));
    EXPECT_EQ(Text(got[0]), "2026-12-1");
    EXPECT_EQ(Text(got[1]), "2026-12-5");
    SYSTEMTIME outside = St(2026, 12, 6);
    EXPECT_FALSE(Send(mc, MCM_SETCURSEL, 0, Ptr(&outside)));
    SYSTEMTIME reversed[2] = {St(2026, 12, 9), St(2026, 12, 1)};
    EXPECT_FALSE(Send(mc, MCM_SETRANGE, GDTR_MIN | GDTR_MAX, Ptr(reversed)));
    SYSTEMTIME bad[2] = {St(2026, 2, 30), St(2026, 12, 1)};
    EXPECT_FALSE(Send(mc, MCM_SETRANGE, GDTR_MIN, Ptr(bad)));
    EXPECT_EQ(Send(mc, MCM_GETRANGE, 0, Ptr(got)), LRESULT(GDTR_MIN | GDTR_MAX));
    EXPECT_TRUE(Send(mc, MCM_SETRANGE, GDTR_MAX, Ptr(range)));
    EXPECT_EQ(Send(mc, MCM_GETRANGE, 0, Ptr(got)), LRESULT(GDTR_MAX));
    EXPECT_EQ(got[0].wYear, 0);
    EXPECT_TRUE(Send(mc, MCM_SETRANGE, 0, 0));
    EXPECT_EQ(Send(mc, MCM_GETRANGE, 0, Ptr(got)), 0);

    // First day of the week: the previous one answered, the high word set when not Sunday.
    EXPECT_EQ(Send(mc, MCM_GETFIRSTDAYOFWEEK), 6);
    EXPECT_EQ(Send(mc, MCM_SETFIRSTDAYOFWEEK, 0, 0), 6);
    EXPECT_EQ(Send(mc, MCM_GETFIRSTDAYOFWEEK), MAKELRESULT(0, 1));
    EXPECT_EQ(Send(mc, MCM_SETFIRSTDAYOFWEEK, 0, 42), MAKELRESULT(0, 1)); // bad: back to the locale's
    EXPECT_EQ(Send(mc, MCM_GETFIRSTDAYOFWEEK), 6);

    // Months: one shown whole; the grid also shows days of November and January.
    SYSTEMTIME months[2];
    EXPECT_EQ(Send(mc, MCM_GETMONTHRANGE, GMR_VISIBLE, Ptr(months)), 1);
    EXPECT_EQ(Text(months[0]), "2026-12-1");
    EXPECT_EQ(Text(months[1]), "2026-12-31");
    EXPECT_EQ(Send(mc, MCM_GETMONTHRANGE, GMR_DAYSTATE, Ptr(months)), 3);
    EXPECT_EQ(Text(months[0]), "2026-11-29"); // December 1, 2026 is a Tuesday
    EXPECT_EQ(Text(months[1]), "2027-1-9");

    // No notification for the owner's own changes.
    EXPECT_TRUE(NotifyCodes().empty());
}

TEST_F(MonthCalTest, HitTestFindsEveryPart)
{
    HWND mc = Calendar();
    const TPoint day10 = Find(mc, MCHT_CALENDARDATE, 10);
    MCHITTESTINFO info = Hit(mc, day10);
    EXPECT_EQ(info.uHit, UINT(MCHT_CALENDARDATE));
    EXPECT_EQ(Text(info.st), "2026-12-10");
    EXPECT_EQ(info.iCol, 4); // Sunday first: Thursday is the fifth column
    // The day to the right is the 11th, the one below the 17th.
    EXPECT_EQ(Hit(mc, TPoint(day10.x + info.rc.Width(), day10.y)).st.wDay, 11);
    EXPECT_EQ(Hit(mc, TPoint(day10.x, day10.y + info.rc.Height())).st.wDay, 17);
    // Days of the neighbouring months, the title and its buttons, the weekday row, the today line.
    EXPECT_EQ(Text(Hit(mc, Find(mc, MCHT_CALENDARDATEPREV)).st), "2026-11-29");
    EXPECT_EQ(Hit(mc, Find(mc, MCHT_CALENDARDATENEXT)).st.wMonth, 1);
    Find(mc, MCHT_TITLEBTNPREV);
    Find(mc, MCHT_TITLEBTNNEXT);
    Find(mc, MCHT_TITLEBK);
    EXPECT_LT(Find(mc, MCHT_TITLEMONTH).x, Find(mc, MCHT_TITLEYEAR).x); // "December 2026"
    Find(mc, MCHT_CALENDARDAY);
    EXPECT_EQ(Text(Hit(mc, Find(mc, MCHT_TODAYLINK)).st), "2026-12-13");
    EXPECT_EQ(Hit(mc, TPoint(-5, -5)).uHit, UINT(MCHT_NOWHERE));

    // A structure too small is refused; the old size gets no rectangle.
    info = MCHITTESTINFO();
    info.cbSize = 4;
    info.pt = day10;
    EXPECT_EQ(Send(mc, MCM_HITTEST, 0, Ptr(&info)), -1);
    info.cbSize = MCHITTESTINFO_V1_SIZE;
    EXPECT_EQ(Send(mc, MCM_HITTEST, 0, Ptr(&info)), LRESULT(MCHT_CALENDARDATE));
    EXPECT_TRUE(info.rc.IsEmpty());
    EXPECT_EQ(Send(mc, MCM_HITTEST, 0, 0), -1);

    // Monday first moves Thursday to the fourth column; MCS_NOTODAY drops the today line.
    Send(mc, MCM_SETFIRSTDAYOFWEEK, 0, 0);
    EXPECT_EQ(Hit(mc, Find(mc, MCHT_CALENDARDATE, 10)).iCol, 3);
    HWND plain = Calendar(MCS_NOTODAY);
    TRect withToday, without;
    Send(mc, MCM_GETMINREQRECT, 0, Ptr(&withToday));
    Send(plain, MCM_GETMINREQRECT, 0, Ptr(&without));
    EXPECT_LT(without.Height(), withToday.Height());
    EXPECT_EQ(without.Width(), withToday.Width());
    EXPECT_FALSE(Send(mc, MCM_GETMINREQRECT, 0, 0));
}

TEST_F(MonthCalTest, MouseSelectsChoosesAndStepsMonths)
{
    HWND mc = Calendar();
    screen.Click(At(mc, Find(mc, MCHT_CALENDARDATE, 20)));
    EXPECT_EQ(Text(Sel(mc)), "2026-12-20");
    EXPECT_EQ(NotifyCodes(), (std::vector<int> {MCN_SELCHANGE, MCN_SELECT}));

    // A press follows the mouse over the days and chooses the one released on.
    codes.clear();
    screen.Drag(At(mc, Find(mc, MCHT_CALENDARDATE, 1)), At(mc, Find(mc, MCHT_CALENDARDATE, 3)));
    EXPECT_EQ(Text(Sel(mc)), "2026-12-3");
    EXPECT_EQ(NotifyCodes().back(), MCN_SELECT);
    EXPECT_EQ(GetCapture(), nullptr);

    // A day of the next month selects it and shows that month.
    screen.Clock().Advance(1000);
    screen.Click(At(mc, Find(mc, MCHT_CALENDARDATENEXT)));
    EXPECT_EQ(Sel(mc).wMonth, 1);
    EXPECT_EQ(Sel(mc).wYear, 2027);

    // The next button steps the month and repeats while held; the selection goes along.
    SYSTEMTIME jan31 = St(2027, 1, 31);
    Send(mc, MCM_SETCURSEL, 0, Ptr(&jan31));
    const TPoint next = At(mc, Find(mc, MCHT_TITLEBTNNEXT));
    screen.Press(next);
    EXPECT_EQ(Text(Sel(mc)), "2027-2-28");
    PumpFor(450);
    EXPECT_EQ(Text(Sel(mc)), "2027-3-28");
    PumpFor(300);
    EXPECT_EQ(Text(Sel(mc)), "2027-5-28");
    screen.Release(next);
    PumpFor(1000);
    EXPECT_EQ(Text(Sel(mc)), "2027-5-28");
    screen.Clock().Advance(1000);
    screen.Click(At(mc, Find(mc, MCHT_TITLEBTNPREV)));
    EXPECT_EQ(Text(Sel(mc)), "2027-4-28");

    // The today line chooses today; a day outside the range is not taken.
    codes.clear();
    screen.Clock().Advance(1000);
    screen.Click(At(mc, Find(mc, MCHT_TODAYLINK)));
    EXPECT_EQ(Text(Sel(mc)), "2026-12-13");
    EXPECT_EQ(NotifyCodes().back(), MCN_SELECT);
    SYSTEMTIME range[2] = {St(2026, 12, 5), St(2026, 12, 25)};
    Send(mc, MCM_SETRANGE, GDTR_MIN | GDTR_MAX, Ptr(range));
    screen.Clock().Advance(1000);
    screen.Click(At(mc, Find(mc, MCHT_CALENDARDATE, 28)));
    EXPECT_EQ(Text(Sel(mc)), "2026-12-13");
}

TEST_F(MonthCalTest, KeysMoveTheSelectionAndEnterChooses)
{
    HWND mc = Calendar();
    SetFocus(mc);
    EXPECT_EQ(Send(mc, WM_GETDLGCODE) & DLGC_WANTARROWS, LRESULT(DLGC_WANTARROWS));
    struct Step {
        int vk;
        const char* after;
    } steps[] = {
        {VK_RIGHT, "2026-12-11"},
        {VK_DOWN, "2026-12-18"},
        {VK_DOWN, "2026-12-25"},
        {VK_DOWN, "2027-1-1"},
        {VK_UP, "2026-12-25"},
        {VK_LEFT, "2026-12-24"},
        {VK_HOME, "2026-12-1"},
        {VK_END, "2026-12-31"},
        {VK_NEXT, "2027-1-31"},
        {VK_NEXT, "2027-2-28"},
        {VK_PRIOR, "2027-1-28"},
    };
    for (auto& s : steps) {
        screen.KeyPress(s.vk);
        EXPECT_EQ(Text(Sel(mc)), s.after) << s.vk;
    }
    codes.clear();
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(NotifyCodes(), std::vector<int> {MCN_SELECT});

    // The calendar's own years end the same way.
    for (auto [date, keys] : {std::pair {St(9999, 12, 31), std::vector<int> {VK_RIGHT, VK_DOWN, VK_NEXT}},
             std::pair {St(1601, 1, 1), std::vector<int> {VK_LEFT, VK_UP, VK_PRIOR}}}) {
        Send(mc, MCM_SETCURSEL, 0, Ptr(&date));
        for (int vk : keys)
            screen.KeyPress(vk);
        EXPECT_EQ(Text(Sel(mc)), Text(date));
    }
    SYSTEMTIME back = St(2027, 1, 28);
    Send(mc, MCM_SETCURSEL, 0, Ptr(&back));

    // The range stops the keys at its limits without a notification.
    SYSTEMTIME range[2] = {St(2027, 1, 1), St(2027, 1, 31)};
    Send(mc, MCM_SETRANGE, GDTR_MIN | GDTR_MAX, Ptr(range));
    codes.clear();
    screen.KeyPress(VK_NEXT);
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(Text(Sel(mc)), "2027-1-31");
    EXPECT_EQ(NotifyCodes().size(), 1u); // from the 28th to the 31st only
}

TEST_F(MonthCalTest, PlainLook)
{
    HWND mc = Calendar();
    screen.Capture();
    const TPoint title = Find(mc, MCHT_TITLEBK);
    EXPECT_EQ(Pixel(mc, TPoint(title.x, 1)), ColorToRGB(clActiveCaption));
    // The selected day is highlighted, today framed in red, another day plain.
    MCHITTESTINFO sel = Hit(mc, Find(mc, MCHT_CALENDARDATE, 10));
    EXPECT_EQ(Pixel(mc, TPoint(sel.rc.left + 1, sel.rc.top + 1)), ColorToRGB(clHighlight));
    MCHITTESTINFO today = Hit(mc, Find(mc, MCHT_CALENDARDATE, 13));
    EXPECT_EQ(Pixel(mc, TPoint(today.rc.left, today.rc.top + 2)), clRed);
    MCHITTESTINFO other = Hit(mc, Find(mc, MCHT_CALENDARDATE, 16));
    EXPECT_EQ(Pixel(mc, TPoint(other.rc.left + 1, other.rc.top + 1)), ColorToRGB(clWindow));
    // The day's number is drawn in its cell.
    bool ink = false;
    for (int x = other.rc.left; x < other.rc.right; ++x)
        for (int y = other.rc.top; y < other.rc.bottom; ++y)
            ink |= Pixel(mc, TPoint(x, y)) == ColorToRGB(clWindowText);
    EXPECT_TRUE(ink);
    // The owner's colours: the title band, the days; a colour index out of range is refused.
    EXPECT_EQ(Send(mc, MCM_GETCOLOR, MCSC_TITLEBK), LRESULT(ColorToRGB(clActiveCaption)));
    EXPECT_EQ(Send(mc, MCM_SETCOLOR, MCSC_TITLEBK, clLime), LRESULT(ColorToRGB(clActiveCaption)));
    Send(mc, MCM_SETCOLOR, MCSC_MONTHBK, clYellow);
    EXPECT_EQ(Send(mc, MCM_GETCOLOR, MCSC_TITLEBK), LRESULT(clLime));
    EXPECT_EQ(Send(mc, MCM_SETCOLOR, 6, clRed), -1);
    EXPECT_EQ(Send(mc, MCM_GETCOLOR, WPARAM(-1)), -1);
    screen.Capture();
    EXPECT_EQ(Pixel(mc, TPoint(title.x, 1)), clLime);
    EXPECT_EQ(Pixel(mc, TPoint(other.rc.left + 1, other.rc.top + 1)), clYellow);

    // Held, the next button looks pressed (its face changes).
    const TPoint next = Find(mc, MCHT_TITLEBTNNEXT);
    MCHITTESTINFO button = Hit(mc, next);
    const TColor up = Pixel(mc, TPoint(button.rc.left, button.rc.top));
    screen.Press(At(mc, next));
    screen.Capture();
    EXPECT_NE(Pixel(mc, TPoint(button.rc.left, button.rc.top)), up);
    screen.Release(At(mc, next));
}

TEST_F(MonthCalTest, HookedProcedureSeesMessagesAndGivesBack)
{
    HWND mc = Calendar();
    std::vector<UINT> seen;
    WNDPROC old = SetWindowProc(mc, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(old, h, m, w, l);
    });
    screen.Click(At(mc, Find(mc, MCHT_CALENDARDATE, 15)));
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    EXPECT_EQ(Text(Sel(mc)), "2026-12-15");
    SetWindowProc(mc, old);
    seen.clear();
    screen.Clock().Advance(1000);
    screen.Click(At(mc, Find(mc, MCHT_CALENDARDATE, 16)));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Text(Sel(mc)), "2026-12-16");
}

} // namespace
} // namespace zp::test
