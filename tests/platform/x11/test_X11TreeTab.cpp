// A tree view and a page control on a real X server with the real mouse: a branch expanded by a
// click on its button, a page brought up by a click on its tab.

// The framework first: Xlib's macros (KeyPress, None) would clash with its names.
#include "platform/comctl/TabControl.h"
#include "platform/comctl/TreeView.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/PageControl.h"
#include "platform/comctrls/TreeView.h"
#include "platform/vcl/Forms.h"

#include "X11TestSupport.h"

namespace zp::test {
namespace {

class X11TreeTabTest : public X11Test {
protected:
    void SetUp() override
    {
        RegisterCommonControls();
        X11Test::SetUp();
    }
    void TearDown() override
    {
        Application->Reset(); // the forms go before the window system and the display
        X11Test::TearDown();
    }
    static std::string Arg(TPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
};

TEST_F(X11TreeTabTest, TreeBranchExpandedByItsButton)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(150, 120, 300, 260);
    auto* tree = new TTreeView(form);
    tree->SetParent(form);
    tree->SetBounds(10, 10, 250, 200);
    TTreeNode* fruit = tree->Items()->Add(nullptr, "Fruit");
    tree->Items()->AddChild(fruit, "Apple");
    tree->Items()->AddChild(fruit, "Pear");
    tree->Items()->Add(fruit, "Veg");
    std::vector<std::string> expanded;
    tree->OnExpanded = [&](TObject*, TTreeNode* n) { expanded.push_back(n->Text()); };
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));

    TRect label;
    ASSERT_TRUE(TreeView_GetItemRect(tree->Handle(), fruit->ItemId(), label, true));
    const int indent = tree->Indent();
    TPoint button = tree->ClientToScreen({label.left - indent / 2, (label.top + label.bottom) / 2});
    Xdotool("mousemove " + Arg(button) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return fruit->Expanded(); }));
    EXPECT_EQ(expanded, std::vector<std::string> {"Fruit"});
    // The children show below their parent.
    TRect apple;
    ASSERT_TRUE(TreeView_GetItemRect(tree->Handle(), fruit->Item(0)->ItemId(), apple, true));
    EXPECT_EQ(apple.top, label.bottom);
    EXPECT_GT(apple.left, label.left);
    // Clicked again, it closes.
    Settle(600); // not a double click
    Xdotool("mousemove " + Arg(button) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return !fruit->Expanded(); }));
}

TEST_F(X11TreeTabTest, PageBroughtUpByItsTab)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(150, 120, 340, 260);
    auto* pc = new TPageControl(form);
    pc->SetParent(form);
    pc->SetBounds(10, 10, 300, 200);
    for (const char* caption : {"General", "Details", "Notes"}) {
        auto* page = new TTabSheet(form);
        page->SetCaption(caption);
        page->SetPageControl(pc);
    }
    int changes = 0;
    pc->OnChange = [&](TObject*) { ++changes; };
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));
    EXPECT_TRUE(pc->Pages(0)->Showing());

    TRect tab;
    ASSERT_TRUE(SendMessage(pc->Handle(), TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&tab)));
    const TPoint at = pc->ClientToScreen({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    Xdotool("mousemove " + Arg(at) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return pc->ActivePageIndex() == 2; }));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(pc->Pages(2)->Showing());
    EXPECT_FALSE(pc->Pages(0)->Showing());
}

} // namespace
} // namespace zp::test
