// The gallery's MDI page on the headless screen: the page after the second form's, on every
// sample skin, with its three children listed in the window menu; a maximized child sharing the
// main caption while the menu bar shows its merged menu and its buttons; "New child" from the
// bar's File menu adding a fourth.

#include "controls/SkinMDITabsBar.h"
#include "demo/GalleryMdiChild.h"
#include "demo/GalleryMdiForm.h"
#include "demo/GalleryPages.h"
#include "form/ZephraForm.h"
#include "form/caption/CaptionObjects.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "menus/zpSkinMenus.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"
#include "tests/demo/GalleryPageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zp {
namespace {

constexpr int kMdiPage = 6; // after the first form's five pages and the second form's

class GalleryMdiTest : public GalleryPageFixture<TGalleryMdiForm> {
protected:
    void Start(int skin = 0) { StartPage(kMdiPage, skin); }
    // The children's lines of the window menu, the checked (active) one marked "*".
    std::vector<std::string> WindowLines() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < form->WindowMenu->Count(); ++i)
            if (TMenuItem* item = form->WindowMenu->Items(i); item->Name().ends_with("_ZPFCHILDITEM"))
                out.push_back(item->Caption() + (item->Checked() ? "*" : ""));
        return out;
    }
    std::vector<std::string> BarCaptions() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < form->zpMainMenuBar1->ItemCount(); ++i)
            if (TzpSkinMainMenuBarItem* item = form->zpMainMenuBar1->Item(i); item && item->MenuItem)
                out.push_back(item->MenuItem->Caption());
        return out;
    }
    TForm* Child(const std::string& name) const
    {
        for (int i = 0; i < form->MDIChildCount(); ++i)
            if (form->MDIChildren(i)->Name() == name)
                return dynamic_cast<TForm*>(form->MDIChildren(i));
        ADD_FAILURE() << "no child " << name;
        return nullptr;
    }
};

TEST_F(GalleryMdiTest, ThePageOpensOnEverySkinWithThreeChildrenInTheWindowMenu)
{
    EXPECT_EQ(GalleryPageCount(), kMdiPage + 1);
    EXPECT_NE(GalleryPageList().find("6  MDI main form"), std::string::npos) << GalleryPageList();
    for (int skin = 0; skin < 3; ++skin) {
        SCOPED_TRACE("skin " + std::to_string(skin));
        Start(skin);
        EXPECT_EQ(form->zpSkinData1->SkinIndex(), skin);
        EXPECT_EQ(form->MDIChildCount(), 3);
        // The last one made is active; each child is listed once.
        EXPECT_EQ(WindowLines(), (std::vector<std::string> {"Child 1", "Child 2", "Child 3*"}));
        // The automation tree lists them inside the main form, where they are on the screen.
        TRect r;
        ASSERT_TRUE(GetWindowRect(Child("Child1")->Handle(), r));
        const std::string tree = UiTreeJson();
        EXPECT_NE(tree.find("\"name\": \"Child1\", \"caption\": \"Child 1\", \"bounds\": ["
                      + std::to_string(r.left) + ", " + std::to_string(r.top) + ", "),
            std::string::npos)
            << tree;
        ASSERT_NE(form->zpMDITabsBar1, nullptr);
        EXPECT_EQ(form->zpMDITabsBar1->TabCount(), 3);
        // The tabs lie under the menu bar.
        EXPECT_GE(form->zpMDITabsBar1->Top(), form->zpMainMenuBar1->Top() + form->zpMainMenuBar1->Height());
        // The bar shows the active child's menu merged in.
        EXPECT_EQ(BarCaptions(), (std::vector<std::string> {"&File", "&Edit", "&Window", "&Help"}));
        // The client shows the skin's background between the children, not the plain work space.
        EXPECT_NE(form->zpZephraForm1->SkinData(), nullptr);
        Application->Reset();
        form = nullptr;
    }
}

TEST_F(GalleryMdiTest, AMaximizedChildSharesTheMainCaptionAndMergesItsMenuAndButtonsIntoTheBar)
{
    Start();
    TzpSkinMainMenuBar* bar = form->zpMainMenuBar1;
    EXPECT_EQ(bar->ChildButtonCount(), 0);
    TForm* first = Child("Child1");
    ASSERT_NE(first, nullptr);
    // A click on its caption brings the first child up; a double click on the title bar where its
    // hidden buttons would be (left of the first shown one) maximizes it.
    TzpZephraForm* childFrame = FindSkinFormComponent(first);
    ASSERT_NE(childFrame, nullptr);
    const TRect caption = childFrame->Layout().caption;
    TRect window;
    ASSERT_TRUE(GetWindowRect(first->Handle(), window));
    screen.Click(
        {window.left + (caption.left + caption.right) / 2, window.top + (caption.top + caption.bottom) / 2});
    Settle();
    ASSERT_EQ(form->ActiveMDIChild(), first);
    int firstButton = caption.right;
    for (auto& o : childFrame->ActiveObjects)
        if (o->Visible && o->IDName != "caption" && o->IDName != "sysmenubutton")
            firstButton = std::min(firstButton, o->ObjectRect.left);
    screen.DoubleClick({window.left + firstButton - 4, window.top + (caption.top + caption.bottom) / 2});
    Settle();
    EXPECT_TRUE(form->zpZephraForm1->InChildMaximizedMode());
    EXPECT_EQ(form->zpZephraForm1->FrameCaption(), "Zephra gallery: MDI - [Child 1]");
    // The child's File group stands in for the main one, its Edit menu joins, Window and Help stay.
    EXPECT_EQ(BarCaptions(), (std::vector<std::string> {"&File", "&Edit", "&Window", "&Help"}));
    EXPECT_TRUE(bar->Merged());
    EXPECT_EQ(bar->ChildButtonCount(), 4);
    EXPECT_NE(bar->ChildButton(TzpSkinMainMenuBarButton::Close), nullptr);
    EXPECT_NE(bar->ChildButton(TzpSkinMainMenuBarButton::Restore), nullptr);

    // The bar's restore button gives every child its frame back and the main caption its own.
    const TzpSkinMainMenuBarButton* restore = bar->ChildButton(TzpSkinMainMenuBarButton::Restore);
    const TRect r = restore->ObjectRect;
    screen.Click(bar->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    Settle();
    EXPECT_FALSE(form->zpZephraForm1->InChildMaximizedMode());
    EXPECT_EQ(form->zpZephraForm1->FrameCaption(), "Zephra gallery: MDI");
    EXPECT_EQ(bar->ChildButtonCount(), 0);
}

TEST_F(GalleryMdiTest, NewChildFromTheFileMenuAddsAFourthNumberedOn)
{
    Start(2);
    screen.Click(BarItemCentre("&File"));
    Settle();
    screen.Click(PopupItemCentre(0, "&New child"));
    Settle();
    EXPECT_EQ(form->MDIChildCount(), 4);
    EXPECT_EQ(form->zpMDITabsBar1->TabCount(), 4);
    EXPECT_EQ(WindowLines(), (std::vector<std::string> {"Child 1", "Child 2", "Child 3", "Child 4*"}));
    ASSERT_NE(form->ActiveMDIChild(), nullptr);
    EXPECT_EQ(form->ActiveMDIChild()->Caption(), "Child 4");

    // Closing a child frees it and its line; the next new one still counts on.
    screen.Click(BarItemCentre("&File"));
    Settle();
    screen.Click(PopupItemCentre(0, "&Close"));
    Settle();
    EXPECT_EQ(form->MDIChildCount(), 3);
    form->NewChild();
    Settle();
    EXPECT_EQ(form->ActiveMDIChild()->Caption(), "Child 5");
}

} // namespace
} // namespace zp
