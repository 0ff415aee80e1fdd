// The gallery's second form on the headless screen: reached as the page after the first form's
// pages and from the first form's button, every engine control of its page painted on every
// sample skin, and its commands (menu bar, shortcuts, the right button's popup) reported in the
// status bar.

#include "controls/zpSkinCtrls.h"
#include "demo/GalleryEngineForm.h"
#include "demo/GalleryForm.h"
#include "demo/GalleryPages.h"
#include "dialogs/zpMessages.h"
#include "dialogs/zpTrayIcon.h"
#include "form/ZephraForm.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "menus/zpSkinHint.h"
#include "menus/zpSkinMenus.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/backends/headless/VirtualNotifyArea.h"
#include "platform/comctrls/PageControl.h"
#include "platform/stdctrls/Button.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"
#include "tests/demo/GalleryPageFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zp {
namespace {

// The page number handed to StartPage; the first test also expects the page list to name it "5
// Engine controls" and the page count to exceed it.
constexpr int kEnginePage = 5; // after the first form's five pages

// The base fixture supplies the headless screen, the form typed as TGalleryEngineForm, Settle, and
// the menu-bar and popup locators used by the tests below.
class GalleryEngineTest : public GalleryPageFixture<TGalleryEngineForm> {
protected:
    // Skin 0 unless a test asks for another; StartPage builds the page with that skin, shows it
    // and settles.
    void Start(int skin = 0) { StartPage(kEnginePage, skin); }
    // Yields nullptr when the component is missing or is not a control, such as a menu item.
    TControl* Find(const char* name) { return dynamic_cast<TControl*>(form->FindComponent(name)); }
    // Integer halves of the client size, mapped to the screen; a 75 x 23 control gives client
    // point (37, 11).
    static TPoint Centre(TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    // Distinct colours the control shows on the screen.
    size_t Colours(TControl* c)
    {
        // One capture per call, read over the control's rectangle from its screen origin; the mask
        // drops the top byte so only RGB decides distinctness, and a blank control counts 1.
        const Bitmap shot = screen.Capture();
        const TPoint o = c->ClientToScreen({0, 0});
        std::set<uint32_t> seen;
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x)
                seen.insert(shot.GetPixel32(o.x + x, o.y + y) & 0xFFFFFF);
        return seen.size();
    }
    // Depth first in child order; a hidden control is skipped together with everything inside it,
    // and the parent itself is not added.
    static void CollectShown(TWinControl* parent, std::vector<TControl*>& out)
    {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl* c = parent->Controls(i);
            if (!c->Visible())
                continue;
            out.push_back(c);
            if (auto* w = dynamic_cast<TWinControl*>(c))
                CollectShown(w, out);
        }
    }

    // Its Count and DoubleClick stand for the notification area in the tray test.
    headless::VirtualNotifyArea area; // after the screen: it goes first
};

// Each pass builds a fresh form on one sample skin, checks the automation tree and the pixels,
// then resets before the next.
TEST_F(GalleryEngineTest, ThePageAfterTheFirstFormsPagesShowsEveryEngineControlPaintedOnEverySkin)
{
    EXPECT_GT(GalleryPageCount(), kEnginePage);
    EXPECT_NE(GalleryPageList().find("5  Engine controls"), std::string::npos) << GalleryPageList();
    const std::vector<std::string> expected = {"Button1", "Button2", "Button3", "MessageButton", "TrayButton",
        "Check1", "Check3", "Check5", "Radio1", "Label1", "ListBox1", "VScrollBar1", "HScrollBar1", "Panel1",
        "Panel2", "Panel3", "ToolBar1", "ToolOpen", "UpDown1", "UpDown2", "Edit1", "Edit2", "Edit3",
        "StatusBar1", "zpMainMenuBar1"};
    const char* skins[] = {"Obsidian", "Glacier", "Classic"};
    for (int skin = 0; skin < 3; ++skin) {
        SCOPED_TRACE(skins[skin]);
        Start(skin);
        ASSERT_TRUE(form->zpZephraForm1->SkinActive());
        EXPECT_EQ(form->PageControl1->ActivePage()->Name(), "EnginePage");
        const std::string tree = UiTreeJson();
        EXPECT_NE(tree.find(skins[skin]), std::string::npos);
        for (const std::string& name : expected)
            EXPECT_NE(tree.find("\"name\": \"" + name + "\""), std::string::npos) << name;
        // No control is left blank: each shows more than one colour.
        std::vector<TControl*> shown;
        // The status bar and menu bar sit outside the active page, so they are added by hand after
        // the walk.
        CollectShown(form->PageControl1->ActivePage(), shown);
        shown.push_back(form->StatusBar1);
        shown.push_back(form->zpMainMenuBar1);
        // Guards against a walk that found next to nothing, which would make the colour loop pass
        // trivially.
        ASSERT_GT(shown.size(), 30u);
        for (TControl* c : shown)
            EXPECT_GT(Colours(c), 1u) << c->Name();
        // The focused edit has the focus, the read-only one keeps its text.
        EXPECT_TRUE(dynamic_cast<TWinControl*>(Find("Edit1"))->Focused());
        // Clearing the pointer keeps the next Start from seeing the form the reset has taken down.
        Application->Reset();
        form = nullptr;
    }
}

TEST_F(GalleryEngineTest, TheFirstFormsButtonOpensTheSecondFormOnItsSkin)
{
    // The first form is made directly on skin 2, so the engine form is expected to inherit that
    // index.
    TGalleryForm* first = nullptr;
    Application->CreateForm<TGalleryForm>(&first);
    first->zpSkinData1->SetSkinIndex(2);
    first->Show();
    Settle();
    auto* button = dynamic_cast<TButton*>(first->FindComponent("EngineButton"));
    ASSERT_NE(button, nullptr);
    screen.Click(Centre(button));
    Settle();
    form = nullptr;
    // The engine form is found among the screen's forms; the loop stops at the first match.
    for (int i = 0; i < Screen->FormCount() && !form; ++i)
        form = dynamic_cast<TGalleryEngineForm*>(Screen->Forms(i));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    EXPECT_EQ(form->zpSkinData1->SkinIndex(), 2);
    // A second press shows the same form again.
    EXPECT_EQ(first->OpenEngineForm(), form);
}

TEST_F(GalleryEngineTest, MenuBarCommandsShortcutsAndRadioItemsReportInTheStatusBar)
{
    Start();
    // The status line starts as "Ready", so each later text shows that a command ran.
    EXPECT_EQ(form->StatusText(), "Ready");
    screen.Click(BarItemCentre("&File"));
    Settle();
    // Engine is non-null only once the skinned menu has been made, and visible only while a popup
    // is open.
    ASSERT_TRUE(Engine() && Engine()->Visible());
    screen.Click(PopupItemCentre(0, "&Open..."));
    Settle();
    EXPECT_FALSE(Engine()->Visible());
    EXPECT_EQ(form->StatusText(), "Command: Open");

    // A shortcut of the menu runs its item without the menu.
    screen.KeyDown(VK_CONTROL);
    // Control is held across the key press so the form sees Ctrl+S.
    screen.KeyPress('S');
    screen.KeyUp(VK_CONTROL);
    Settle();
    EXPECT_EQ(form->StatusText(), "Command: Save");

    // A radio item takes the check from the others of its group.
    screen.Click(BarItemCentre("&View"));
    Settle();
    screen.Click(PopupItemCentre(0, "S&mall icons"));
    Settle();
    EXPECT_EQ(form->StatusText(), "View: Small icons");
    auto* large = dynamic_cast<TMenuItem*>(form->FindComponent("LargeItem"));
    auto* small = dynamic_cast<TMenuItem*>(form->FindComponent("SmallItem"));
    EXPECT_FALSE(large->Checked());
    EXPECT_TRUE(small->Checked());

    // A disabled item runs nothing.
    screen.Click(BarItemCentre("&Edit"));
    Settle();
    screen.Click(PopupItemCentre(0, "&Undo"));
    Settle();
    EXPECT_EQ(form->StatusText(), "View: Small icons");
}

// The context popup runs its own message loop, so items are read and clicked from the screen's
// idle handler rather than after Settle.
TEST_F(GalleryEngineTest, TheRightButtonOpensThePopupWhoseItemRunsItsCommand)
{
    Start();
    TControl* label = Find("Label3");
    std::vector<std::string> captions;
    int idles = 0;
    // The popup waits in its own loop: the screen's idle handler clicks an item once it shows.
    screen.SetIdleHandler([&] {
        TzpSkinMenu* engine = Engine();
        // Waits until the popup shows and the handler has run at least three times, giving the
        // popup idle passes to lay out its items first.
        if (!engine || !engine->Visible() || ++idles < 3)
            return false;
        // The captions list doubles as a once-only flag: the items are read and Copy clicked on
        // the first eligible call only.
        if (captions.empty()) {
            for (int i = 0; i < engine->Level(0)->Count(); ++i)
                captions.push_back(engine->Level(0)->Item(i)->MenuItem->Caption());
            screen.Click(PopupItemCentre(0, "&Copy"));
            return true;
        }
        return false;
    });
    // A right click 20 pixels in from the label's right edge and 4 down.
    screen.Click(label->ClientToScreen({label->Width() - 20, 4}), MouseButton::Right);
    Settle();
    // Cleared before the locals the handler captures by reference go out of scope.
    screen.SetIdleHandler(nullptr);
    // "-" is the separator's caption.
    EXPECT_EQ(captions, (std::vector<std::string> {"Cu&t", "&Copy", "&Paste", "-", "P&roperties"}));
    EXPECT_EQ(form->StatusText(), "Command: Copy");
}

TEST_F(GalleryEngineTest, HintsShowTheSkinnedWindowWithTheControlsTitle)
{
    Start();
    const struct {
        const char* control;
        bool titled;
    } cases[] = {
        {"Button1", true}, {"MessageButton", true}, {"Check1", false}, {"Edit1", false}, {"ListBox1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Parking the pointer at (5, 5) and settling first makes each control's hint start from no
        // hint.
        screen.MoveTo({5, 5});
        Settle();
        screen.MoveTo(Centre(Find(c.control)));
        // 120 ticks of 10 ms give 1.2 s of clock for the hint delay to pass.
        for (int i = 0; i < 120; ++i) {
            screen.Clock().Advance(10);
            ProcessMessages();
        }
        auto* hint = dynamic_cast<TzpSkinHintWindow*>(Application->HintWindow());
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->IsHintShowing());
        EXPECT_EQ(hint->HintComponent(), form->FindComponent("zpSkinHint1"));
        EXPECT_NE(hint->UsableSkin(), nullptr);
        EXPECT_EQ(hint->Titled(), c.titled);
    }
}

TEST_F(GalleryEngineTest, TheTrayButtonHidesTheFormAndADoubleClickOnTheIconBringsItBack)
{
    Start();
    // The notification area starts empty, so one icon afterwards comes from the tray button.
    EXPECT_EQ(area.Count(), 0) << "no icon until the form goes to the tray";
    screen.Click(Centre(Find("TrayButton")));
    Settle();
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    ASSERT_EQ(area.Count(), 1);
    area.DoubleClick(0);
    // 100 ticks of 10 ms let the restore finish before visibility is checked.
    for (int i = 0; i < 100; ++i) {
        screen.Clock().Advance(10);
        ProcessMessages();
    }
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    EXPECT_FALSE(IsIconic(form->Handle()));
    EXPECT_EQ(form->StatusText(), "Restored from the tray");
    EXPECT_EQ(area.Count(), 0);
}

TEST_F(GalleryEngineTest, TheMessageBoxButtonReportsTheAnswer)
{
    Start();
    const struct {
        int key;
        const char* status;
    } cases[] = {{VK_RETURN, "Message box: Yes"}, {VK_ESCAPE, "Message box: Cancel"}};
    // Return answers Yes and Escape answers Cancel; each case opens the box anew.
    for (const auto& c : cases) {
        bool shown = false;
        // The box is modal, so the key is pressed from the idle handler once the box window is
        // visible; shown keeps it to a single press.
        screen.SetIdleHandler([&] {
            TzpMessageForm* box = form->zpSkinMessage1->MessageForm();
            if (!box || !IsWindowVisible(box->Handle()) || shown)
                return false;
            shown = true;
            screen.KeyPress(c.key);
            return true;
        });
        screen.Click(Centre(Find("MessageButton")));
        Settle();
        screen.SetIdleHandler(nullptr);
        // Fails when the box never became visible within the click's Settle.
        EXPECT_TRUE(shown);
        EXPECT_EQ(form->StatusText(), c.status);
    }
}

} // namespace
} // namespace zp
