// The MDI tabs bar's popups through the skinned menus: the left drop-down lists every child in a
// skinned popup of the main form and choosing one shows it; a right click on a tab opens that
// child's system menu through the main form's popups.

#include "MenusFixture.h"

#include "controls/zpSkinCtrls.h"

#include <algorithm>

namespace zp::test {
namespace {

// Builds an MDI main form with a skinned-form component, the obsidian skin and a tabs bar. It then
// adds three MDI children, each with its own skinned-form component sharing that skin data, added
// as tabs in creation order.
class MdiTabsPopupsTest : public MenusFixture {
protected:
    MdiTabsPopupsTest()
    {
        main = Application->CreateForm<TForm>();
        main->SetFormStyle(fsMDIForm);
        main->SetBounds(50, 50, 700, 500);
        mainZf = new TzpZephraForm(main); // recreates the window: the MDI client comes with it
        skinData = new TzpSkinData(main);
        skinData->SetShowLayeredBorders(false);
        // The stored skin is only needed while loading and is freed when the constructor ends.
        auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
        stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
        skinData->LoadFromStoredSkin(*stored);
        mainZf->SetSkinData(skinData);
        bar = new TzpSkinMDITabsBar(main);
        bar->SetParent(main);
        bar->SetAlign(alTop);
        bar->SetZephraForm(mainZf);
        bar->SetSkinData(skinData);
        main->Show();
        ProcessMessages();
        for (const char* caption : {"Letters", "Ledger", "Notes"}) {
            TForm* child = Application->CreateForm<TForm>();
            child->SetFormStyle(fsMDIChild);
            child->SetBounds(10, 10, 260, 180);
            auto* childZf = new TzpZephraForm(child);
            childZf->SetSkinData(skinData);
            child->Show();
            child->SetCaption(caption);
            // Children are kept in creation order, so children[0] is Letters, the first item of
            // the drop-down list.
            children.push_back(child);
            bar->AddTab(child);
        }
        // Notes, shown last, is the active child, which is why item 2 of the list is expected to
        // be checked.
        bar->UpdateActiveTab();
        ProcessMessages();
    }

    TForm* main = nullptr;
    TzpZephraForm* mainZf = nullptr;
    TzpSkinMDITabsBar* bar = nullptr;
    std::vector<TForm*> children;
};

TEST_F(MdiTabsPopupsTest, TheAllChildrenDropDownListsEveryChildAndShowsTheOneChosen)
{
    TzpSkinMenuSpeedButton* button = bar->AllChildrenButton();
    ASSERT_NE(button, nullptr);
    screen.Click(button->ClientToScreen({7, button->Height() / 2}));
    // The list is looked for in the main form's menu engine, not in a child's.
    auto* engine = dynamic_cast<TzpSkinMenu*>(mainZf->SkinMenuIfMade());
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(engine->Visible());
    EXPECT_TRUE(button->PopupOpen()) << "the button stays down while its list is open";
    TzpSkinPopupWindow* level = engine->Level(0);
    ASSERT_EQ(level->Count(), 3);
    EXPECT_EQ(level->Item(0)->MenuItem->Caption(), "Letters");
    EXPECT_TRUE(level->Item(2)->MenuItem->Checked()) << "the active child is checked";
    // Below the button.
    EXPECT_GE(GetWindowRect(level->Handle()).top, button->ClientToScreen({0, button->Height()}).y - 1);

    // ObjectRect is in the popup window's client coordinates, so its centre is converted to screen
    // coordinates before the click.
    const TRect r = level->Item(0)->ObjectRect;
    screen.Click(level->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    ProcessMessages();
    EXPECT_FALSE(engine->Visible());
    EXPECT_FALSE(button->PopupOpen());
    // Choosing the first item, Letters, makes the first child active.
    EXPECT_EQ(main->ActiveMDIChild(), children[0]);
}

TEST_F(MdiTabsPopupsTest, ARightClickOnATabOpensItsChildsSystemMenuThroughTheMainForm)
{
    // The tabs are laid out first so that Tabs(1)->ObjectRect holds its current position when the
    // click point is taken from it.
    bar->UpdateLayout();
    const TRect tab = bar->Tabs(1)->ObjectRect;
    // The right button is what opens the system menu. The same point is clicked again later with
    // SupportChildMenus off.
    screen.Click(bar->ClientToScreen({(tab.left + tab.right) / 2, tab.Height() / 2}), MouseButton::Right);
    auto* engine = dynamic_cast<TzpSkinMenu*>(mainZf->SkinMenuIfMade());
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(engine->Visible());
    EXPECT_TRUE(mainZf->MenuOpen());
    std::vector<std::string> shown;
    for (int i = 0; i < engine->Level(0)->Count(); ++i)
        shown.push_back(engine->Level(0)->Item(i)->MenuItem->Caption());
    // The presence of &Close is taken as the sign that the child's system menu is shown.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "&Close"), shown.end());

    // Without SupportChildMenus a right click opens nothing.
    mainZf->CloseSkinMenus();
    // The closing is allowed to finish before the setting changes and the second click is made.
    ProcessMessages();
    bar->SetSupportChildMenus(false);
    screen.Click(bar->ClientToScreen({(tab.left + tab.right) / 2, tab.Height() / 2}), MouseButton::Right);
    // The engine object from the first click is checked again, so its visibility tells whether the
    // second click opened anything.
    EXPECT_FALSE(engine->Visible());
}

} // namespace
} // namespace zp::test
