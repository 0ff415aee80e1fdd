// The skinned main menu bar on the headless screen: items folded behind the arrow, popups opened
// below an item and switched by moving to the next, the keyboard menu mode, accelerators, the
// buttons and merged menu of a maximized MDI child, and the bar read from a form resource.

#include "MenusFixture.h"

#include "form/menubar/SkinMainMenuBar.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/Menus.h"
#include "platform/win/MessageQueue.h"

#include <string>
#include <vector>

namespace zp::test {
namespace {

// Builds the skinned main menu bar on a MenusFixture form. MakeBar must run before the helpers,
// because Top, Refresh and the rect helpers all use mainMenu and bar.
class MenuBarFixture : public MenusFixture {
protected:
    // Creates the form with the named skin, then a TMainMenu and the bar, both owned by the form.
    // The bar is wired to the skin data, the skinned-form component and the menu, and messages are
    // pumped so the bar is laid out before the test starts.
    void MakeBar(const std::string& skin)
    {
        MakeForm(skin);
        mainMenu = new TMainMenu(form);
        bar = new TzpSkinMainMenuBar(form);
        bar->SetParent(form);
        bar->SetSkinData(skinData);
        bar->SetZephraForm(zf);
        bar->SetMainMenu(mainMenu);
        ProcessMessages();
    }
    // A top-level item of the bar's menu with sub-items of the given captions.
    TMenuItem* Top(const std::string& caption, const std::vector<std::string>& subs = {})
    {
        TMenuItem* item = Add(mainMenu->Items(), caption);
        for (const std::string& s : subs)
            Add(item, s);
        return item;
    }
    void Refresh()
    {
        // RefreshItems rebuilds the bar's items from mainMenu after items are added or the form is
        // resized. Repaint and the pump then bring the screen up to date for BarShot.
        bar->RefreshItems();
        bar->Repaint();
        ProcessMessages();
    }
    TRect ItemScreenRect(int i)
    {
        // Only the top-left corner is converted from bar client coordinates, while width and
        // height are kept.
        const TRect r = bar->Item(i)->ObjectRect;
        const TPoint tl = bar->ClientToScreen(r.TopLeft());
        return TRect(tl.x, tl.y, tl.x + r.Width(), tl.y + r.Height());
    }
    TPoint ItemPoint(int i)
    {
        const TRect r = ItemScreenRect(i);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Returns an empty list when that level is not open. An item without a menu item contributes
    // an empty string.
    std::vector<std::string> LevelCaptions(int level)
    {
        std::vector<std::string> out;
        if (TzpSkinPopupWindow* w = Level(level))
            for (const auto& item : w->Items)
                out.push_back(item->MenuItem ? item->MenuItem->Caption() : "");
        return out;
    }
    // Copies the bar's area, pixel by pixel, out of a capture of the whole screen into a bitmap of
    // the bar's size. Its origin is the bar's client origin, so ObjectRect values index it
    // directly.
    Bitmap BarShot()
    {
        const TPoint o = bar->ClientToScreen({0, 0});
        const Bitmap all = screen.Capture();
        Bitmap out(bar->Width(), bar->Height(), PixelFormat::Bgr24);
        for (int y = 0; y < bar->Height(); ++y)
            for (int x = 0; x < bar->Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(o.x + x, o.y + y));
        return out;
    }

    TMainMenu* mainMenu = nullptr;
    TzpSkinMainMenuBar* bar = nullptr;
};

// Every test runs on a sample skin and without one (the plain look).
class MenuBar : public MenuBarFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { MakeBar(GetParam()); }
};

TEST_P(MenuBar, ItemsThatDoNotFitFoldBehindTheArrowWhosePopupListsThem)
{
    // Twelve top-level items, each with one sub-item, are too many for the form's width at this
    // point, so some must fold.
    for (const char* c : {"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools", "&Table", "&Window",
             "&Help", "E&xtras", "&Reports", "&Sharing"})
        Top(c, {std::string(c) + " item"});
    Refresh();
    ASSERT_TRUE(bar->HiddenItems());
    int shown = 0;
    for (int i = 0; i < bar->ItemCount(); ++i)
        if (!bar->Item(i)->Hidden) {
            ++shown;
            // A shown item must end left of the room kept for the arrow, which is kArrowWidth
            // pixels in from the items' right edge.
            EXPECT_LE(
                bar->Item(i)->ObjectRect.right, bar->ItemsRect().right - TzpSkinMainMenuBar::kArrowWidth);
        } else
            EXPECT_FALSE(bar->Item(i)->Enabled) << "a folded item takes no hover";
    ASSERT_GT(shown, 0);
    // Between one and eleven items are shown, so some fit and some fold.
    ASSERT_LT(shown, 12);

    // The arrow is drawn in the mark colour at its tip.
    const TRect a = bar->ArrowRect();
    ASSERT_FALSE(a.IsEmpty());
    // Without a skin there is no description, so the system button-shadow colour is expected
    // instead.
    const TColor mark = bar->Description() ? bar->Description()->trackmarkcolor : TColor(clBtnShadow);
    const Bitmap shot = BarShot();
    // The sample is taken 2 pixels right of the arrow's centre. ColorToRGB turns a system colour
    // such as clBtnShadow into the RGB value the capture holds.
    EXPECT_EQ(shot.GetPixel(a.left + a.Width() / 2 + 2, a.top + a.Height() / 2), ColorToRGB(mark));

    // A press on the arrow lists the folded items.
    const TPoint tip = bar->ClientToScreen({a.left + a.Width() / 2, a.top + a.Height() / 2});
    screen.Click(tip);
    ASSERT_TRUE(Engine()->Visible());
    std::vector<std::string> expected;
    // The popup is expected to hold items shown through 11 in order, so items fold from the end.
    // For example, with 8 shown it lists &Help, E&xtras, &Reports and &Sharing.
    for (int i = shown; i < 12; ++i)
        expected.push_back(mainMenu->Items()->Items(i)->Caption());
    EXPECT_EQ(LevelCaptions(0), expected);
    // The popup must not start above the arrow's top, meaning it opens downward from the bar.
    EXPECT_GE(WindowRect(Level(0)).top, bar->ClientToScreen({0, a.top}).y);

    // Wider, everything fits again and the folded items take their enabled state back.
    form->SetBounds(0, 0, 1200, 400);
    Refresh();
    EXPECT_FALSE(bar->HiddenItems());
    for (int i = 0; i < bar->ItemCount(); ++i)
        EXPECT_TRUE(bar->Item(i)->Enabled && !bar->Item(i)->Hidden) << i;
}

TEST_P(MenuBar, AClickOpensTheItemsPopupBelowItAndMovingToTheNextSwitchesPopups)
{
    Top("&File", {"&New", "&Open"});
    Top("Edit", {"Cu&t", "&Copy", "&Paste"});
    Top("&Help", {"&About"});
    Refresh();
    const Bitmap before = BarShot();

    // Item 1 is Edit. Its popup is checked by its captions and by its placement, flush below the
    // item and aligned with the item's left edge.
    screen.Click(ItemPoint(1));
    ASSERT_TRUE(Engine()->Visible());
    EXPECT_EQ(LevelCaptions(0), (std::vector<std::string> {"Cu&t", "&Copy", "&Paste"}));
    const TRect item = ItemScreenRect(1);
    const TRect popup = WindowRect(Level(0));
    EXPECT_EQ(popup.top, item.bottom);
    EXPECT_EQ(popup.left, item.left);
    EXPECT_TRUE(bar->Item(1)->Down);
    EXPECT_TRUE(zf->InMainMenuMode());
    const TRect r = bar->Item(1)->ObjectRect;
    // More than 20 differing pixels inside the item's rect count as a visible pressed look. The
    // same rect is used later to check that the item returns exactly to its original pixels.
    EXPECT_GT(Differences(BarShot(), before, r), 20) << "the open item shows pressed";

    // The mouse moves to the next item: its popup replaces the first.
    screen.MoveTo(ItemPoint(2));
    // The switch to the next item's popup is expected within 60 ms of pumping.
    PumpFor(60);
    ASSERT_TRUE(Engine()->Visible());
    // Only one level remains, so the old popup was closed rather than left beneath the new one.
    EXPECT_EQ(Engine()->Levels(), 1);
    EXPECT_EQ(LevelCaptions(0), (std::vector<std::string> {"&About"}));
    EXPECT_FALSE(bar->Item(1)->Down);
    EXPECT_TRUE(bar->Item(2)->Down);
    EXPECT_EQ(WindowRect(Level(0)).left, ItemScreenRect(2).left);
    EXPECT_EQ(Differences(BarShot(), before, r), 0) << "the first item is drawn as before";

    // A press on the open item closes its popup and leaves the menu.
    screen.Click(ItemPoint(2));
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_FALSE(zf->InMainMenuMode());
    EXPECT_FALSE(bar->Item(2)->Down);
}

TEST_P(MenuBar, TheItemUnderTheMouseHighlightsAndLosesItWhenTheMouseLeaves)
{
    std::vector<std::string> entered;
    // Records each item the mouse enters, in order. The final check expects exactly Edit then
    // File, so the event must fire once per entry and not on leaving the bar.
    bar->OnItemMouseEnter = [&](TObject*, TMenuItem* item) { entered.push_back(item->Caption()); };
    Top("File", {"New"});
    Top("Edit", {"Copy"});
    Refresh();
    const Bitmap plain = BarShot();
    const TRect r0 = bar->Item(0)->ObjectRect, r1 = bar->Item(1)->ObjectRect;

    screen.MoveTo(ItemPoint(1));
    PumpFor(200); // a morph, where the skin has one, runs to its end
    EXPECT_TRUE(bar->Item(1)->Active);
    EXPECT_GT(Differences(BarShot(), plain, r1), 20);
    // Only the hovered item changes, and the other item's rect must match the plain shot exactly.
    EXPECT_EQ(Differences(BarShot(), plain, r0), 0);
    screen.MoveTo(ItemPoint(0));
    PumpFor(200);
    EXPECT_FALSE(bar->Item(1)->Active);
    EXPECT_EQ(Differences(BarShot(), plain, r1), 0);
    EXPECT_GT(Differences(BarShot(), plain, r0), 20);
    // Off the bar: nothing stays highlighted.
    screen.MoveTo(bar->ClientToScreen({0, bar->Height() + 40}));
    PumpFor(200);
    EXPECT_FALSE(bar->Item(0)->Active);
    // The whole bar must match the plain shot again, with nothing left of either highlight.
    EXPECT_EQ(Differences(BarShot(), plain, TRect(0, 0, bar->Width(), bar->Height())), 0);
    EXPECT_EQ(entered, (std::vector<std::string> {"Edit", "File"}));
    EXPECT_FALSE(Engine()->Visible()) << "hovering opens nothing";
}

TEST_P(MenuBar, AltHighlightsTheFirstItemArrowsMoveDownOpensEscapeLeaves)
{
    Top("&File", {"&New", "&Open"});
    Top("&Edit", {"&Copy"});
    Top("&Help", {"&About"});
    Refresh();
    const Bitmap plain = BarShot();

    // A lone Alt press and release enters the keyboard menu mode on the first item without opening
    // a popup.
    screen.KeyPress(VK_MENU);
    ASSERT_TRUE(bar->AcceleratorsShown());
    EXPECT_TRUE(zf->InMainMenuMode());
    EXPECT_TRUE(bar->Item(0)->Active);
    EXPECT_GT(Differences(BarShot(), plain, bar->Item(0)->ObjectRect), 20) << "highlighted, underlined";
    EXPECT_FALSE(Engine()->Visible());

    struct Step {
        int key;
        int active;
    };
    // With three items, Right wraps from the last item to the first and Left wraps from the first
    // to the last, giving active indexes 1, 2, 0 and then 2.
    for (const Step s : {Step {VK_RIGHT, 1}, Step {VK_RIGHT, 2}, Step {VK_RIGHT, 0}, Step {VK_LEFT, 2}}) {
        screen.KeyPress(s.key);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bar->Item(i)->Active, i == s.active) << "key " << s.key << " item " << i;
    }

    // Down on the active item, Help at index 2, opens its popup.
    screen.KeyPress(VK_DOWN);
    ASSERT_TRUE(Engine()->Visible());
    EXPECT_EQ(LevelCaptions(0), (std::vector<std::string> {"&About"}));
    // Left with a popup open: the previous item's popup.
    screen.KeyPress(VK_LEFT);
    ASSERT_TRUE(Engine()->Visible());
    // &Copy is Edit's only item, so the popup has moved to item 1.
    EXPECT_EQ(LevelCaptions(0), (std::vector<std::string> {"&Copy"}));

    screen.KeyPress(VK_ESCAPE);
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_TRUE(zf->InMainMenuMode()) << "one Escape closes the popup only";
    // The item whose popup was closed stays highlighted but is no longer pressed.
    EXPECT_TRUE(bar->Item(1)->Active);
    EXPECT_FALSE(bar->Item(1)->Down);

    screen.KeyPress(VK_ESCAPE);
    EXPECT_FALSE(zf->InMainMenuMode());
    EXPECT_FALSE(bar->AcceleratorsShown());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(bar->Item(i)->Active || bar->Item(i)->Down) << i;
    EXPECT_EQ(Differences(BarShot(), plain, TRect(0, 0, bar->Width(), bar->Height())), 0);
}

TEST_P(MenuBar, AnAcceleratorRunsTheCommandOnceThePopupsClosed)
{
    // popupsAtRun starts true, so the later check fails if the handler never runs.
    int opens = 0, abouts = 0;
    bool popupsAtRun = true;
    TMenuItem* file = Top("&File");
    // Add with a callback attaches the handler to the new sub-item. The handler records whether
    // the popup was still visible when the command ran.
    Add(file, "&Open", [&] {
        ++opens;
        popupsAtRun = Engine()->Visible();
    });
    Top("&Help")->OnClick = [&](TObject*) { ++abouts; };
    Refresh();

    // Alt+F opens the File popup, O chooses its item.
    screen.KeyDown(VK_MENU);
    screen.KeyPress('F');
    screen.KeyUp(VK_MENU);
    ASSERT_TRUE(Engine()->Visible());
    EXPECT_EQ(LevelCaptions(0), (std::vector<std::string> {"&Open"}));
    screen.KeyPress('O');
    ProcessMessages();
    EXPECT_EQ(opens, 1);
    // The popup is closed before the command runs, not after it.
    EXPECT_FALSE(popupsAtRun);
    EXPECT_FALSE(zf->InMainMenuMode());
    EXPECT_FALSE(bar->Item(0)->Down || bar->Item(0)->Active);

    // Alt+H: an item without sub-items runs at once.
    screen.KeyDown(VK_MENU);
    screen.KeyPress('H');
    screen.KeyUp(VK_MENU);
    ProcessMessages();
    EXPECT_EQ(abouts, 1);
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_FALSE(bar->Item(1)->Down || bar->Item(1)->Active);
    // The Open command did not run a second time.
    EXPECT_EQ(opens, 1);
}

// A skin change: the items are made again from the new descriptions and the height follows, on
// a skinned form (the form's relay) and on a form without a skinned-form component, where the
// bar catches up by itself before it paints (it would otherwise draw from freed descriptions).
TEST_F(MenuBarFixture, ASkinChangeRemakesTheItemsAndTheHeightFollows)
{
    MakeBar("obsidian");
    Top("&File", {"&New"});
    Top("&Edit", {"&Copy"});
    Refresh();
    screen.MoveTo(ItemPoint(0));
    auto load = [](TzpSkinData* data, const std::string& name) {
        auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
        stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        data->LoadFromStoredSkin(*stored);
    };
    // A second form gets only a bar and its own skin data, with no skinned-form component, and
    // shares the same main menu.
    auto* bare = Application->CreateForm<TForm>();
    bare->SetBounds(100, 550, 400, 200);
    auto* bareSkin = new TzpSkinData(bare);
    auto* bareBar = new TzpSkinMainMenuBar(bare);
    bareBar->SetParent(bare);
    bareBar->SetSkinData(bareSkin);
    bareBar->SetMainMenu(mainMenu);
    bare->Show();
    // Each pass loads the same skin into both data objects. The last skin, obsidian, returns the
    // first bar to its starting skin.
    for (const char* name : {"glacier", "classic", "obsidian"}) {
        load(skinData, name);
        load(bareSkin, name);
        ProcessMessages();
        for (TzpSkinMainMenuBar* b : {bar, bareBar}) {
            // Height and descriptions are checked only after this repaint, which is when the bare
            // bar catches up.
            b->Repaint();
            ProcessMessages();
            ASSERT_NE(b->Description(), nullptr) << name;
            EXPECT_EQ(b->Height(), b->Description()->skinrect.Height()) << name;
            ASSERT_EQ(b->ItemCount(), 2);
            // Each item's description must be the one the new skin gives for menubaritem, not one
            // kept from the previous skin.
            EXPECT_EQ(b->Item(0)->Desc, b->SkinData()->SkinObject(b->Description()->menubaritem)) << name;
        }
    }
}

// The name generator turns the empty parameter into plain, because a test name cannot be empty.
INSTANTIATE_TEST_SUITE_P(Skins, MenuBar, ::testing::Values("obsidian", ""),
    [](const auto& info) { return std::string(*info.param ? info.param : "plain"); });

// An MDI main form: a maximized child's buttons and its merged menu.
class MenuBarMdi : public MenuBarFixture {
protected:
    // Builds the MDI main form directly instead of through MakeBar, with no skin loaded into
    // skinData. It adds a File item and a Window item in group 9, then creates the bar.
    void SetUp() override
    {
        form = Application->CreateForm<TForm>();
        form->SetFormStyle(fsMDIForm);
        form->SetBounds(50, 50, 700, 500);
        zf = new TzpZephraForm(form);
        skinData = new TzpSkinData(form);
        zf->SetSkinData(skinData);
        mainMenu = new TMainMenu(form);
        Top("&File", {"&New"});
        // Group index 9 places Window after any merged child item with a lower group, such as the
        // child's View in group 5.
        Top("&Window", {"&Cascade"})->SetGroupIndex(9);
        bar = new TzpSkinMainMenuBar(form);
        bar->SetParent(form);
        bar->SetSkinData(skinData);
        bar->SetZephraForm(zf);
        bar->SetMainMenu(mainMenu);
        form->Show();
        ProcessMessages();
    }
    // Makes a skinned MDI child whose own main menu holds View in group 5. With minimizeIcon false
    // the minimize border icon is removed, so the bar's minimize button is expected to be
    // disabled.
    TForm* NewChild(bool minimizeIcon)
    {
        auto* child = Application->CreateForm<TForm>();
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(10, 10, 300, 200);
        auto* czf = new TzpZephraForm(child);
        czf->SetSkinData(skinData);
        if (!minimizeIcon) {
            TzpBorderIcons icons = czf->BorderIcons();
            icons.Exclude(TzpBorderIcon::biMinimize);
            czf->SetBorderIcons(icons);
        }
        auto* menu = new TMainMenu(child);
        auto* view = new TMenuItem(child);
        view->SetCaption("&View");
        view->SetGroupIndex(5);
        menu->Items()->Add(view);
        child->Show();
        ProcessMessages();
        return child;
    }
    std::vector<std::string> BarCaptions()
    {
        std::vector<std::string> out;
        for (int i = 0; i < bar->ItemCount(); ++i)
            out.push_back(bar->Item(i)->MenuItem->Caption());
        return out;
    }
};

TEST_F(MenuBarMdi, AMaximizedChildShowsItsButtonsAndMergesItsMenu)
{
    using B = TzpSkinMainMenuBarButton;
    EXPECT_EQ(form->Menu(), nullptr) << "the plain bar does not show the menu as well";
    TForm* child = NewChild(false);
    auto* czf = FindSkinFormComponent(child);
    ASSERT_NE(czf, nullptr);
    EXPECT_EQ(bar->ChildButtonCount(), 0);

    czf->SetWindowState(wsMaximized);
    ProcessMessages();
    // The four buttons are system menu, minimize, restore and close.
    ASSERT_EQ(bar->ChildButtonCount(), 4);
    const TRect sys = bar->ChildButton(B::SystemMenu)->ObjectRect;
    const TRect min = bar->ChildButton(B::Minimize)->ObjectRect;
    const TRect restore = bar->ChildButton(B::Restore)->ObjectRect;
    const TRect close = bar->ChildButton(B::Close)->ObjectRect;
    // The other three buttons sit right of the last item, in the order minimize, restore, close.
    EXPECT_LE(sys.right, bar->Item(0)->ObjectRect.left) << "the system-menu button at the left end";
    EXPECT_LE(min.right, restore.left);
    EXPECT_LE(restore.right, close.left);
    EXPECT_GE(min.left, bar->Item(bar->ItemCount() - 1)->ObjectRect.right);
    EXPECT_FALSE(bar->ChildButton(B::Minimize)->Enabled) << "the child has no minimize icon";
    EXPECT_TRUE(bar->ChildButton(B::Close)->Enabled);
    // The child's View (group 5) is merged between File (group 0) and Window (group 9).
    EXPECT_EQ(BarCaptions(), (std::vector<std::string> {"&File", "&View", "&Window"}));

    // The restore button puts the child back; the buttons go.
    const TPoint at
        = bar->ClientToScreen({(restore.left + restore.right) / 2, (restore.top + restore.bottom) / 2});
    screen.Click(at);
    ProcessMessages();
    EXPECT_EQ(czf->ActualWindowState(), wsNormal);
    EXPECT_EQ(bar->ChildButtonCount(), 0);
}

// The bar's properties are read from a form resource, and it takes the form's menu over.
constexpr const char* kResource = R"(object BarForm: TForm
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  Menu = MainMenu1
  object zpZephraForm1: TzpZephraForm
    MainMenuBar = Bar1
  end
  object MainMenu1: TMainMenu
    object FileItem: TMenuItem
      Caption = '&File'
    end
  end
  object Bar1: TzpSkinMainMenuBar
    MainMenu = MainMenu1
    ZephraForm = zpZephraForm1
    ToolBarMode = True
    ToolBarModeItemTransparent = True
    UseSkinSize = False
    UseSkinFont = False
    ScrollMenu = False
    DefaultHeight = 30
    PopupToUp = True
    DefItemFont.Name = 'Arial'
  end
end
)";

// Reading the resource links Bar1, MainMenu1 and zpZephraForm1 to each other in both directions.
// With UseSkinSize False the height is expected to equal DefaultHeight, and alTop is expected
// although Align is not in the resource.
TEST(MenuBarResource, ThePropertiesAreReadAndTheFormsBarShowsTheMenu)
{
    headless::HeadlessScreen screen;
    TzpSkinMenusRegistration registration;
    // Its destructor resets the application on every exit from the test, including a failed
    // ASSERT.
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;
    RegisterClass<TzpZephraForm>();
    TForm* form = Application->CreateForm<TForm>();
    form->ReadResource(kResource, "BarForm");
    auto* bar = dynamic_cast<TzpSkinMainMenuBar*>(form->FindComponent("Bar1"));
    auto* zf = dynamic_cast<TzpZephraForm*>(form->FindComponent("zpZephraForm1"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(zf, nullptr);
    EXPECT_EQ(bar->MainMenu(), form->FindComponent("MainMenu1"));
    EXPECT_EQ(bar->ZephraForm(), zf);
    EXPECT_EQ(zf->MainMenuBar(), bar);
    EXPECT_TRUE(bar->ToolBarMode());
    EXPECT_TRUE(bar->ToolBarModeItemTransparent());
    EXPECT_FALSE(bar->UseSkinSize());
    EXPECT_FALSE(bar->UseSkinFont());
    EXPECT_FALSE(bar->ScrollMenu());
    EXPECT_TRUE(bar->PopupToUp());
    EXPECT_EQ(bar->DefaultHeight(), 30);
    EXPECT_EQ(bar->Height(), 30);
    EXPECT_EQ(bar->DefItemFont()->Name(), "Arial");
    EXPECT_EQ(bar->Align(), alTop);
    form->Show();
    ProcessMessages();
    // Once shown, the form's own Menu is cleared, so only the bar shows the menu, which still
    // holds its single File item.
    EXPECT_EQ(form->Menu(), nullptr);
    ASSERT_EQ(bar->ItemCount(), 1);
    EXPECT_EQ(bar->Item(0)->MenuItem->Caption(), "&File");
}

} // namespace
} // namespace zp::test
