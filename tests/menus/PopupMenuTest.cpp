// The popup menu component and the engine's place in the form: the plain popup without a skin,
// the automation tree, and the engine each form makes from the registered factory.

#include "MenusFixture.h"
#include "controls/SkinEdit.h"

#include "platform/vcl/Properties.h"
#include "platform/vcl/UiTree.h"

namespace zp::test {
namespace {

TEST_F(MenusFixture, WithoutASkinThePopupMenuShowsThePlatformsPlainPopup)
{
    MakeForm("");
    int runs = 0;
    Add("Plain", [&] { ++runs; });
    bool plainShown = false;
    int idles = 0;
    // The plain popup has no timers: every wait asks for input, so each answer injects some.
    screen.SetIdleHandler([&] {
        switch (++idles) {
        case 1:
            plainShown = InMenuMode() && !Engine()->Visible();
            InjectKeyDown(VK_DOWN);
            return true;
        case 2:
            InjectKeyDown(VK_RETURN);
            return true;
        default:
            InjectKeyDown(VK_ESCAPE);
            return true;
        }
    });
    menu->Popup(200, 150);
    screen.SetIdleHandler(nullptr);
    EXPECT_TRUE(plainShown);
    EXPECT_EQ(runs, 1);
}

TEST_F(MenusFixture, AnOpenPopupIsATopLevelWindowListingItsItems)
{
    MakeForm();
    Add("Cut");
    Add("-");
    Add("Paste");
    Open({200, 150});
    const std::string json = UiTreeJson();
    EXPECT_NE(json.find("\"class\": \"TzpSkinPopupWindow\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"items\": [\"Cut\", \"-\", \"Paste\"]"), std::string::npos) << json;
    Engine()->CloseAll();
    ProcessMessages();
    EXPECT_EQ(UiTreeJson().find("TzpSkinPopupWindow"), std::string::npos);
}

TEST_F(MenusFixture, EachFormOwnsTheEngineTheRegisteredFactoryMakes)
{
    MakeForm();
    TzpPopupEngine* engine = zf->SkinMenu();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(zf->SkinMenu(), engine);
    // The form's settings reach the engine at every popup.
    zf->UseSkinSizeInMenu = false;
    zf->DefMenuItemHeight = 30;
    Add("Tall");
    Open({200, 150});
    EXPECT_EQ(Level(0)->Item(0)->ObjectRect.Height(), 30);
    Engine()->CloseAll();

    // Once the menus are unregistered, forms made after have no engine (and show no skinned popup).
    UnregisterSkinMenus();
    TForm* other = Application->CreateForm<TForm>();
    auto* zf2 = new TzpZephraForm(other);
    EXPECT_EQ(zf2->SkinMenu(), nullptr);
    RegisterSkinMenus();
    EXPECT_NE(zf2->SkinMenu(), nullptr);

    // The engine's controls get skinned popups for their own menus while the menus are registered,
    // plain ones after.
    TzpSkinEdit edit(other);
    edit.SetParent(other);
    {
        const std::unique_ptr<TPopupMenu> popup = CreateControlPopupMenu(edit);
        auto* skinned = dynamic_cast<TzpSkinPopupMenu*>(popup.get());
        ASSERT_NE(skinned, nullptr);
        EXPECT_EQ(skinned->ComponentForm(), other) << "shown by the edit's form, not as a plain popup";
    }
    UnregisterSkinMenus();
    EXPECT_EQ(dynamic_cast<TzpSkinPopupMenu*>(CreateControlPopupMenu(edit).get()), nullptr);
    RegisterSkinMenus();
}

constexpr std::string_view kResource = R"(object MenuForm: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  PopupMenu = Popup1
  object zpZephraForm1: TzpZephraForm
    MaxMenuItemsInWindow = 7
    UseSkinFontInMenu = False
    UseSkinSizeInMenu = False
    DefMenuItemHeight = 24
    DefMenuItemFont.Name = 'Arial'
  end
  object Popup1: TzpSkinPopupMenu
    SkinData = zpSkinData1
    object CopyItem: TMenuItem
      Caption = '&Copy'
    end
    object PasteItem: TMenuItem
      Caption = '&Paste'
    end
  end
  object zpSkinData1: TzpSkinData
  end
end
)";

// A designer's form resource: the popup menu, its items, its skin data and the form's menu
// settings are read, and the form's popup menu is the skinned one.
TEST(MenusResource, ThePopupMenuAndTheFormsMenuSettingsAreRead)
{
    headless::HeadlessScreen screen;
    TzpSkinMenusRegistration registration;
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;
    RegisterClass<TzpZephraForm>();
    RegisterClass<TzpSkinData>();
    TForm* form = Application->CreateForm<TForm>();
    form->ReadResource(kResource, "MenusResource");
    auto* popup = dynamic_cast<TzpSkinPopupMenu*>(form->FindComponent("Popup1"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(form->PopupMenu(), popup);
    EXPECT_EQ(popup->SkinData(), form->FindComponent("zpSkinData1"));
    ASSERT_EQ(popup->Items()->Count(), 2);
    EXPECT_EQ(popup->Items()->Items(1)->Caption(), "&Paste");
    auto* zf = dynamic_cast<TzpZephraForm*>(form->FindComponent("zpZephraForm1"));
    ASSERT_NE(zf, nullptr);
    EXPECT_EQ(zf->MaxMenuItemsInWindow, 7);
    EXPECT_FALSE(zf->UseSkinFontInMenu);
    EXPECT_FALSE(zf->UseSkinSizeInMenu);
    EXPECT_EQ(zf->DefMenuItemHeight, 24);
    EXPECT_EQ(zf->DefMenuItemFont()->Name(), "Arial");
    EXPECT_EQ(popup->ResolveComponent(), zf);
}

} // namespace
} // namespace zp::test
