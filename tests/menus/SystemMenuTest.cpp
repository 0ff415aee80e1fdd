// The skinned form's system menu: opened by the caption's system-menu button, a right click on
// the caption and Alt+Space as a skinned popup; the items the form's state allows; their actions.

#include "MenusFixture.h"

#include "platform/vcl/Menus.h"
#include "platform/win/Input.h"
#include "platform/win/Menus.h"
#include "platform/win/MessageQueue.h"
#include "skin/ResourceStrData.h"

namespace zp::test {
namespace {

class SystemMenu : public MenusFixture {
protected:
    SystemMenu()
    {
        // The application's main form minimizes the application; the form under test is another.
        Application->CreateForm<TForm>();
        MakeForm();
    }

    // The captions of the open first level, separators as "-".
    std::vector<std::string> Shown()
    {
        std::vector<std::string> out;
        if (!Engine()->Visible())
            return out;
        for (int i = 0; i < Level(0)->Count(); ++i)
            out.push_back(Level(0)->Item(i)->MenuItem->Caption());
        return out;
    }
    // The screen rectangle of the caption's system-menu button.
    TRect SysMenuButton()
    {
        for (auto& o : zf->ActiveObjects) {
            const auto info = TzpZephraForm::ObjectLayoutInfo(*o);
            if (info.visible && info.rowButton && info.command == zpcmSysMenu)
                return TzpZephraForm::ObjectRectOf(*o).Translated(form->BoundsRect().TopLeft());
        }
        return {};
    }
    void AltSpace()
    {
        screen.KeyDown(VK_MENU);
        screen.KeyPress(VK_SPACE);
        screen.KeyUp(VK_MENU);
        ProcessMessages();
    }
    // Chooses the item with this caption by the keyboard (Down until it is highlighted, Enter).
    void Choose(const std::string& caption)
    {
        const auto shown = Shown();
        const auto it = std::find(shown.begin(), shown.end(), caption);
        ASSERT_NE(it, shown.end()) << caption;
        for (int guard = 0; guard < 10 && Level(0)->ActiveItem != int(it - shown.begin()); ++guard)
            screen.KeyPress(VK_DOWN);
        screen.KeyPress(VK_RETURN);
        ProcessMessages();
    }
    using Items = std::vector<std::string>;
};

// Each way of opening shows the same skinned popup, each at its own place, and the menu mode
// follows it.
TEST_F(SystemMenu, OpensFromTheButtonARightClickAndAltSpace)
{
    const Items normal = {"Mi&nimize", "Ma&ximize", "Ro&llUp", "-", "&Close"};
    const TRect button = SysMenuButton();
    ASSERT_FALSE(button.IsEmpty());

    screen.Click({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    ProcessMessages();
    EXPECT_EQ(Shown(), normal);
    EXPECT_TRUE(zf->MenuOpen());
    // Below the button, from its left edge.
    EXPECT_EQ(WindowRect(Level(0)).TopLeft(), TPoint(button.left, button.bottom));
    screen.KeyPress(VK_ESCAPE);
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_FALSE(zf->MenuOpen());

    const TPoint onCaption = form->BoundsRect().TopLeft() + TPoint(250, 12);
    screen.Click(onCaption, MouseButton::Right);
    ProcessMessages();
    EXPECT_EQ(Shown(), normal);
    EXPECT_EQ(WindowRect(Level(0)).TopLeft(), onCaption);
    // A press elsewhere on the form closes it.
    screen.Click(form->BoundsRect().TopLeft() + TPoint(250, 200));
    ProcessMessages();
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_FALSE(zf->MenuOpen());

    AltSpace();
    EXPECT_EQ(Shown(), normal);
    EXPECT_EQ(WindowRect(Level(0)).TopLeft(), TPoint(button.left, button.bottom));
    screen.KeyPress(VK_ESCAPE);
    EXPECT_FALSE(zf->MenuOpen());

    // The popup is drawn from the skin: its window shows something other than one flat colour.
    AltSpace();
    const Bitmap shot = ItemShot(0, 0);
    EXPECT_NE(shot.GetPixel(1, 1), shot.GetPixel(shot.Width() / 2, shot.Height() / 2));
    screen.KeyPress(VK_ESCAPE);
}

// The items follow the form's state and border icons.
TEST_F(SystemMenu, ItemsFollowTheState)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        Items expected;
    };
    const Case cases[] = {
        {"normal", [] {}, {"Mi&nimize", "Ma&ximize", "Ro&llUp", "-", "&Close"}},
        {"maximized", [&] { zf->SetWindowState(wsMaximized); },
            {"Mi&nimize", "&Restore", "Ro&llUp", "-", "&Close"}},
        {"minimized", [&] { zf->SetWindowState(wsMinimized); }, {"Ma&ximize", "&Restore", "-", "&Close"}},
        {"rolled up", [&] { zf->ToggleRollUp(true); }, {"Mi&nimize", "Ma&ximize", "&Restore", "-", "&Close"}},
        {"to tray, no roll-up",
            [&] {
                zf->SetBorderIcons({TzpBorderIcon::biSystemMenu, TzpBorderIcon::biMinimize,
                    TzpBorderIcon::biMaximize, TzpBorderIcon::biMinimizeToTray});
            },
            {"Mi&nimize", "Ma&ximize", "Minimize to &Tray", "-", "&Close"}},
        {"close only", [&] { zf->SetBorderIcons({TzpBorderIcon::biSystemMenu}); }, {"&Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        ProcessMessages();
        zf->PopupSystemMenu(300, 300);
        ProcessMessages();
        EXPECT_EQ(Shown(), c.expected);
        screen.KeyPress(VK_ESCAPE);
        EXPECT_FALSE(zf->MenuOpen());
        // Back to a plain normal form for the next case.
        zf->ToggleRollUp(false);
        zf->SetWindowState(wsNormal);
        zf->SetBorderIcons({TzpBorderIcon::biSystemMenu, TzpBorderIcon::biMinimize, TzpBorderIcon::biMaximize,
            TzpBorderIcon::biRollUp});
        ProcessMessages();
    }
    // Close shows the window's shortcut.
    zf->PopupSystemMenu(300, 300);
    ProcessMessages();
    EXPECT_EQ(Level(0)->Item(Level(0)->Count() - 1)->MenuItem->ShortCut(), ShortCut(VK_F4, {ssAlt}));
    screen.KeyPress(VK_ESCAPE);
}

// Each item does what it says; the command runs once the popup has gone.
TEST_F(SystemMenu, ItemsRunTheirCommands)
{
    const TRect normalBounds = form->BoundsRect();
    AltSpace();
    Choose("Ma&ximize");
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_EQ(zf->ActualWindowState(), wsMaximized);
    EXPECT_FALSE(zf->MenuOpen());

    AltSpace();
    Choose("&Restore");
    EXPECT_EQ(zf->ActualWindowState(), wsNormal);
    EXPECT_EQ(form->BoundsRect(), normalBounds);

    AltSpace();
    Choose("Ro&llUp");
    EXPECT_TRUE(zf->RollUpState());
    EXPECT_LT(form->Height(), normalBounds.Height());
    AltSpace();
    Choose("&Restore"); // rolls down
    EXPECT_FALSE(zf->RollUpState());
    EXPECT_EQ(form->BoundsRect(), normalBounds);

    // A click on an item runs it too.
    zf->PopupSystemMenu(300, 300);
    ProcessMessages();
    screen.Click(ItemCentre(0, 0)); // Minimize
    ProcessMessages();
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_EQ(zf->ActualWindowState(), wsMinimized);
    zf->SetWindowState(wsNormal);
    ProcessMessages();

    bool closed = false;
    form->OnClose = [&](TObject*, TCloseAction& action) {
        closed = true;
        action = caHide;
    };
    AltSpace();
    Choose("&Close");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form->Visible());
}

// A custom menu gets the standard items above its own and close at the end, once however often
// it is shown; the captions come from the skin's texts when it has them.
TEST_F(SystemMenu, CustomMenuAndSkinTexts)
{
    auto* custom = new TPopupMenu(form);
    auto* own = new TMenuItem(form);
    own->SetCaption("About");
    custom->Items()->Add(own);
    zf->SystemMenu = custom;
    zf->UseDefaultSysMenu = false;
    zf->PopupSystemMenu(300, 300);
    ProcessMessages();
    EXPECT_EQ(Shown(), (Items {"About"})) << "the user's menu as it is";
    screen.KeyPress(VK_ESCAPE);

    zf->UseDefaultSysMenu = true;
    zf->ToggleRollUp(true);
    for (int i = 0; i < 2; ++i) {
        zf->PopupSystemMenu(300, 300);
        ProcessMessages();
        EXPECT_EQ(Shown(), (Items {"Mi&nimize", "&Restore", "Ma&ximize", "About", "&Close"})) << i;
        EXPECT_EQ(custom->Items()->Count(), 5);
        screen.KeyPress(VK_ESCAPE);
    }
    zf->ToggleRollUp(false);
    zf->SystemMenu = nullptr;
    delete custom;

    auto* texts = new TzpResourceStrData(form);
    TStringList lines;
    lines.Add("MI_CLOSECAPTION=&Schliessen");
    lines.Add("MI_MAXCAPTION=");
    texts->SetResStrings(lines);
    skinData->SetResourceStrData(texts);
    zf->PopupSystemMenu(300, 300);
    ProcessMessages();
    // An empty text keeps the built-in one.
    EXPECT_EQ(Shown(), (Items {"Mi&nimize", "Ma&ximize", "Ro&llUp", "-", "&Schliessen"}));
    screen.KeyPress(VK_ESCAPE);
    skinData->SetResourceStrData(nullptr);
}

// The tray's menu of the form is a skinned popup too; Restore brings the form back from the tray.
TEST_F(SystemMenu, TheTrayMenuIsASkinnedPopup)
{
    struct Tray : TzpTrayHost {
        int restores = 0;
        void MinimizeToTray(TzpZephraForm&) override { }
        void RestoreFromTray(TzpZephraForm&) override { ++restores; }
    } tray;
    zf->SetTrayHost(&tray);
    TPopupMenu* menu = zf->TrayPopupMenu();
    ASSERT_EQ(menu, zf->TrayPopupMenu()) << "made once";
    menu->Popup(600, 500);
    ProcessMessages();
    EXPECT_EQ(Shown(), (Items {"&Restore", "-", "&Close"}));
    EXPECT_EQ(WindowRect(Level(0)).TopLeft(), TPoint(600, 500));
    screen.KeyPress(VK_RETURN);
    ProcessMessages();
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_FALSE(zf->MenuOpen());
    EXPECT_EQ(tray.restores, 1);
    zf->SetTrayHost(nullptr);
}

// An MDI child's menu shows through its main form's popups: no roll-up while maximized, close
// by Ctrl+F4.
TEST_F(MenusFixture, AnMdiChildsMenuShowsThroughItsMainForm)
{
    TForm* main = Application->CreateForm<TForm>();
    main->SetFormStyle(fsMDIForm);
    main->SetBounds(50, 50, 700, 550);
    auto* mainZf = new TzpZephraForm(main);
    skinData = new TzpSkinData(main);
    skinData->SetShowLayeredBorders(false);
    auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
    stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
    skinData->LoadFromStoredSkin(*stored);
    mainZf->SetSkinData(skinData);
    main->Show();
    ProcessMessages();
    form = Application->CreateForm<TForm>();
    form->SetFormStyle(fsMDIChild);
    form->SetBounds(10, 10, 300, 200);
    zf = new TzpZephraForm(form);
    zf->SetSkinData(skinData);
    form->Show();
    ProcessMessages();

    zf->SetWindowState(wsMaximized);
    ProcessMessages();
    zf->PopupSystemMenu(200, 200);
    ProcessMessages();
    auto* engine = dynamic_cast<TzpSkinMenu*>(mainZf->SkinMenuIfMade());
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(engine->Visible());
    EXPECT_EQ(zf->SkinMenuIfMade(), nullptr) << "the child makes no popups of its own";
    EXPECT_TRUE(mainZf->MenuOpen());
    std::vector<std::string> shown;
    for (int i = 0; i < engine->Level(0)->Count(); ++i)
        shown.push_back(engine->Level(0)->Item(i)->MenuItem->Caption());
    EXPECT_EQ(shown, (std::vector<std::string> {"Mi&nimize", "&Restore", "-", "&Close"}));
    EXPECT_EQ(engine->Level(0)->Item(3)->MenuItem->ShortCut(), ShortCut(VK_F4, {ssCtrl}));
    screen.KeyPress(VK_ESCAPE);
    EXPECT_FALSE(engine->Visible());
    EXPECT_FALSE(mainZf->MenuOpen());
}

// Without a skin the menu is the platform's plain popup, which waits and then runs the choice.
TEST_F(MenusFixture, WithoutASkinTheSystemMenuIsThePlainPopup)
{
    MakeForm("");
    bool plainShown = false;
    int idles = 0;
    // The plain popup has no timers: every wait asks for input, so each answer injects some.
    screen.SetIdleHandler([&] {
        switch (++idles) {
        case 1:
            plainShown = InMenuMode() && !Engine()->Visible();
            [[fallthrough]];
        case 2:
            InjectKeyDown(VK_DOWN); // Minimize, then Maximize
            return true;
        case 3:
            InjectKeyDown(VK_RETURN);
            return true;
        default:
            InjectKeyDown(VK_ESCAPE);
            return true;
        }
    });
    zf->PopupSystemMenu(200, 150);
    screen.SetIdleHandler(nullptr);
    ProcessMessages();
    EXPECT_TRUE(plainShown);
    // Maximize was chosen: the form fills the screen's work area.
    EXPECT_GT(form->Width(), 500);
    EXPECT_GT(form->Height(), 400);
    EXPECT_FALSE(zf->MenuOpen());
}

} // namespace
} // namespace zp::test
