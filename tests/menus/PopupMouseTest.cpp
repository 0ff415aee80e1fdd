// The skinned popups with the mouse on the sample skin: where they open, hover, sub-menus after
// their delay, separators and clicks.

#include "MenusFixture.h"

#include "platform/win/MessageQueue.h"

namespace zp::test {
namespace {

class PopupMouse : public MenusFixture {
protected:
    PopupMouse() { MakeForm(); }
};

TEST_F(PopupMouse, APopupOpensAtThePointAndFlipsAtTheScreenEdge)
{
    for (int i = 0; i < 4; ++i)
        Add("Item " + std::to_string(i));
    Open({200, 150});
    ASSERT_TRUE(Engine()->Visible());
    TRect r = WindowRect(Level(0));
    EXPECT_EQ(r.TopLeft(), TPoint(200, 150));
    EXPECT_TRUE(IsWindowVisible(Level(0)->Handle()));
    // The window is the size the items need, never activated: the form stays active.
    EXPECT_EQ(GetActiveWindow(), form->Handle());

    // Near the bottom-right corner of the work area (1280 x 760): above the point, moved left.
    Open({1275, 740});
    r = WindowRect(Level(0));
    EXPECT_EQ(r.right, 1280);
    EXPECT_EQ(r.bottom, 740);
    EXPECT_EQ(Engine()->Levels(), 1);
}

TEST_F(PopupMouse, TheFirstEnabledCommandIsHighlightedAtOpening)
{
    Add("Gone")->SetEnabled(false);
    Add("-");
    Add("Open");
    Open({200, 150});
    EXPECT_EQ(Level(0)->ActiveItem, 2);
    EXPECT_TRUE(Level(0)->Item(2)->KeySelected);
}

TEST_F(PopupMouse, HoverHighlightsAndASubMenuOpensAfterItsDelay)
{
    Add("First");
    TMenuItem* more = Add("More");
    Add(more, "Inner 1");
    Add(more, "Inner 2");
    Add("Last");
    Open({200, 150});
    const Bitmap before = ItemShot(0, 2);
    screen.MoveTo(ItemCentre(0, 2));
    EXPECT_EQ(Level(0)->ActiveItem, 2);
    EXPECT_GT(Differences(ItemShot(0, 2), before, TRect(0, 0, before.Width(), before.Height())), 20)
        << "the hovered item shows its highlight";

    // On "More": nothing until 500 ms have passed.
    screen.MoveTo(ItemCentre(0, 1));
    PumpFor(450);
    EXPECT_EQ(Engine()->Levels(), 1);
    PumpFor(100);
    ASSERT_EQ(Engine()->Levels(), 2);
    EXPECT_TRUE(Level(0)->Item(1)->Down);
    // Beside the parent item, its first item level with it.
    const TRect parent = WindowRect(Level(0));
    const TRect sub = WindowRect(Level(1));
    EXPECT_EQ(sub.left, parent.left + Level(0)->Item(1)->ObjectRect.right + 1);
    EXPECT_EQ(sub.top + Level(1)->Item(0)->ObjectRect.top, parent.top + Level(0)->Item(1)->ObjectRect.top);

    // Another item of the first level closes the sub-menu; hovering "More" and leaving it before
    // the delay opens nothing.
    screen.MoveTo(ItemCentre(0, 0));
    EXPECT_EQ(Engine()->Levels(), 1);
    screen.MoveTo(ItemCentre(0, 1));
    PumpFor(300);
    screen.MoveTo(ItemCentre(0, 2));
    PumpFor(600);
    EXPECT_EQ(Engine()->Levels(), 1);
}

TEST_F(PopupMouse, ASeparatorIsNeverHighlightedAndAClickOnItDoesNothing)
{
    int clicks = 0;
    Add("One", [&] { ++clicks; });
    Add("-");
    Add("Two", [&] { ++clicks; });
    Open({200, 150});
    screen.MoveTo(ItemCentre(0, 1));
    EXPECT_EQ(Level(0)->ActiveItem, 0);
    screen.Click(ItemCentre(0, 1));
    EXPECT_TRUE(Engine()->Visible());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PopupMouse, AClickRunsTheCommandOnceAfterEveryPopupClosed)
{
    int clicks = 0;
    bool closedFirst = false;
    TMenuItem* more = Add("More");
    Add(more, "Deep", [&] {
        ++clicks;
        closedFirst = !Engine()->Visible() && Engine()->Levels() == 0 && !zf->MenuOpen();
    });
    Open({200, 150});
    screen.MoveTo(ItemCentre(0, 0));
    PumpFor(600);
    ASSERT_EQ(Engine()->Levels(), 2);
    screen.Click(ItemCentre(1, 0));
    ProcessMessages();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(closedFirst);
    EXPECT_FALSE(Engine()->Visible());
}

TEST_F(PopupMouse, APressOnTheFormClosesThePopups)
{
    bool closed = false;
    zf->OnSkinMenuClose = [&](TObject*) { closed = true; };
    Add("One");
    Open({400, 300});
    screen.Click({150, 200});
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_FALSE(zf->MenuOpen());
    EXPECT_TRUE(closed);
}

// The levels draw from the skin's pictures: a skin change or the skin data going closes them.
TEST_F(PopupMouse, ASkinChangeOrTheSkinDataGoingClosesThePopups)
{
    TMenuItem* more = Add("More");
    Add(more, "Inner");
    Open({200, 150});
    screen.KeyPress(VK_RIGHT);
    ASSERT_EQ(Engine()->Levels(), 2);
    auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
    stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/glacier.skn");
    skinData->LoadFromStoredSkin(*stored);
    ProcessMessages();
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_FALSE(zf->MenuOpen());

    auto* other = new TzpSkinData(form);
    other->LoadFromStoredSkin(*stored);
    zf->EnterMenuMode();
    Engine()->Popup(nullptr, other, false, menu->Items(), TRect(200, 150, 200, 150), 0);
    ASSERT_TRUE(Engine()->Visible());
    delete other;
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_EQ(Engine()->Levels(), 0);
    EXPECT_FALSE(zf->MenuOpen());
    screen.Capture();
}

TEST_F(PopupMouse, TheFirstLevelFadesInToTheFormsMenuOpacity)
{
    zf->MenusAlphaBlend = true;
    zf->MenusAlphaBlendAnimation = true;
    zf->MenusAlphaBlendValue = 180;
    TMenuItem* more = Add("More");
    Add(more, "Inner");
    const uint32_t before = screen.Clock().Now();
    Open({200, 150});
    // About 15 steps of just over 5 ms, waited in place.
    EXPECT_GE(screen.Clock().Now() - before, 75u);
    BYTE alpha = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(Level(0)->Handle(), nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 180);
    // A sub-menu shows at the opacity at once.
    const uint32_t subStart = screen.Clock().Now();
    screen.KeyPress(VK_RIGHT);
    ASSERT_EQ(Engine()->Levels(), 2);
    EXPECT_LT(screen.Clock().Now() - subStart, 20u);
    ASSERT_TRUE(GetLayeredWindowAttributes(Level(1)->Handle(), nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 180);
}

} // namespace
} // namespace zp::test
