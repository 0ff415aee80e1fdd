// A menu longer than the screen scrolls: resting the pointer on a scroll zone moves it one item
// every 100 ms, and the arrows wrap round through the pages.

#include "MenusFixture.h"

#include "platform/win/MessageQueue.h"

namespace zp::test {
namespace {

headless::ScreenOptions ShortScreen()
{
    headless::ScreenOptions o;
    o.height = 440; // a work area 400 pixels high above the 40-pixel task bar
    return o;
}

class PopupScroll : public MenusFixture {
protected:
    PopupScroll()
        : MenusFixture(ShortScreen())
    {
        MakeForm();
        for (int i = 0; i < 30; ++i)
            Add("Line " + std::to_string(i));
    }
};

TEST_F(PopupScroll, AMenuLongerThanTheScreenFillsItAndScrollsFromItsZones)
{
    Open({200, 150});
    TzpSkinPopupWindow* w = Level(0);
    const TRect r = WindowRect(w);
    EXPECT_EQ(r.Height(), 400);
    EXPECT_EQ(r.top, 0);
    EXPECT_TRUE(w->Scroll);
    EXPECT_FALSE(w->ScrollByLimit);
    EXPECT_EQ(w->VisibleStart, 0);
    const int shown = w->VisibleCount;
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 30);

    // Rest in the bottom zone: one item every 100 ms.
    const TRect zone = w->BottomZone();
    screen.MoveTo(w->ClientToScreen({(zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2}));
    EXPECT_EQ(w->ScrollCode, 2);
    PumpFor(100);
    EXPECT_EQ(w->VisibleStart, 1);
    PumpFor(200);
    EXPECT_EQ(w->VisibleStart, 3);
    // Leaving the zone stops it.
    screen.MoveTo(ItemCentre(0, 10));
    PumpFor(300);
    EXPECT_EQ(w->VisibleStart, 3);
    EXPECT_EQ(w->ScrollCode, 0);
    EXPECT_EQ(w->ActiveItem, 10);
    EXPECT_TRUE(w->Item(10)->Shown);
}

TEST_F(PopupScroll, ArrowsScrollWithTheHighlightAndWrapToTheOtherPage)
{
    Open({200, 150});
    TzpSkinPopupWindow* w = Level(0);
    screen.KeyPress(VK_UP); // from the first item round to the last: the last page shows
    EXPECT_EQ(w->ActiveItem, 29);
    EXPECT_TRUE(w->Item(29)->Shown);
    EXPECT_EQ(w->VisibleStart + w->VisibleCount, 30);
    screen.KeyPress(VK_DOWN); // and back to the first page
    EXPECT_EQ(w->ActiveItem, 0);
    EXPECT_EQ(w->VisibleStart, 0);
    for (int i = 0; i < w->VisibleCount; ++i)
        screen.KeyPress(VK_DOWN); // past the last shown item: one item down
    EXPECT_EQ(w->ActiveItem, w->VisibleCount);
    EXPECT_EQ(w->VisibleStart, 1);
}

TEST_F(PopupScroll, AnItemLimitShowsThatManyItemsBesideTheAnchor)
{
    zf->MaxMenuItemsInWindow = 5;
    Open({200, 150});
    TzpSkinPopupWindow* w = Level(0);
    EXPECT_TRUE(w->ScrollByLimit);
    EXPECT_EQ(w->VisibleCount, 5);
    EXPECT_EQ(WindowRect(w).TopLeft(), TPoint(200, 150));
}

} // namespace
} // namespace zp::test
