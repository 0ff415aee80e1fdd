// The gallery's main form on the headless screen: every page with every sample skin, its
// automation tree listing the page's controls, Ctrl+A giving the controls' own look back and the
// skinned one again, F2 stepping through the skins.

#include "adapter/ScrollSubclass.h"
#include "adapter/SkinManager.h"
#include "adapter/zpaAdapter.h"
#include "demo/GalleryForm.h"
#include "form/ZephraForm.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctrls/PageControl.h"
#include "platform/stdctrls/Button.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"
#include "tests/demo/GalleryPageFixture.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

class GalleryTest : public GalleryPageFixture<TGalleryForm> {
protected:
    // Creates and shows the form as the program does, on a page and with a skin, and lets the
    // fade-in run.
    void Start(int page = 0, int skin = 0)
    {
        Application->CreateForm<TGalleryForm>(&form);
        if (skin != 0)
            form->zpSkinData1->SetSkinIndex(skin);
        form->ShowPage(page);
        form->Show();
        Settle();
    }
    TControl* Find(const char* name) { return dynamic_cast<TControl*>(form->FindComponent(name)); }
    // What the control shows on the screen.
    std::vector<uint32_t> Pixels(TControl* c)
    {
        Settle();
        const Bitmap shot = screen.Capture();
        const TPoint o = c->ClientToScreen({0, 0});
        std::vector<uint32_t> out;
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x)
                out.push_back(shot.GetPixel32(o.x + x, o.y + y));
        return out;
    }
    // A point of the active page where no control lies: clicks there activate the form only.
    TPoint PageCorner()
    {
        TTabSheet* page = form->PageControl1->ActivePage();
        return page->ClientToScreen({page->ClientWidth() - 6, page->ClientHeight() - 30});
    }
    void CtrlA()
    {
        screen.KeyDown(VK_CONTROL);
        screen.KeyPress('A');
        screen.KeyUp(VK_CONTROL);
        Settle();
    }
};

TEST_F(GalleryTest, StartsOnEveryPageWithEverySkinAndListsThePageControls)
{
    // Controls of each page the automation tree must list while that page shows.
    const std::vector<std::vector<std::string>> pages = {
        {"Button1", "BitBtn1", "CheckBox1", "RadioButton1", "GroupBox1", "RadioGroup1", "Panel1"},
        {"Edit1", "SpinEdit1", "UpDown1", "Memo1", "RichEdit1"},
        {"ListBox1", "CheckListBox1", "ComboBox1", "StringGrid1", "ScrollBox1"},
        {"TreeView1", "ListView1", "TabControl1", "DateTimePicker1"},
        {"ProgressBar1", "TrackBar1", "ToolBar1", "CoolBar1", "StatusBar1"},
    };
    const char* skins[] = {"Obsidian", "Glacier", "Classic"};
    for (int skin = 0; skin < 3; ++skin)
        for (int page = 0; page < int(pages.size()); ++page) {
            SCOPED_TRACE("skin " + std::to_string(skin) + " page " + std::to_string(page));
            Start(page, skin);
            ASSERT_EQ(form->PageCount(), int(pages.size()));
            EXPECT_EQ(form->PageControl1->ActivePageIndex(), page);
            ASSERT_NE(form->Adapter(), nullptr);
            EXPECT_TRUE(form->zpZephraForm1->SkinActive());
            const std::string tree = UiTreeJson();
            EXPECT_NE(tree.find("\"skin\": {\"index\": " + std::to_string(skin)), std::string::npos);
            EXPECT_NE(tree.find(skins[skin]), std::string::npos);
            for (const std::string& name : pages[size_t(page)])
                EXPECT_NE(tree.find("\"name\": \"" + name + "\""), std::string::npos) << name;
            // Another page's controls are hidden, so not listed.
            const std::string& other = pages[size_t((page + 1) % pages.size())][0];
            EXPECT_EQ(tree.find("\"name\": \"" + other + "\""), std::string::npos) << other;
            Application->Reset();
            form = nullptr;
        }
}

TEST_F(GalleryTest, CtrlAGivesTheControlsTheirOwnLookAndTheSkinnedOneAgain)
{
    Start();
    // The button on the panel does not have the focus, so its own look is that of any button.
    auto* button = dynamic_cast<TButton*>(Find("Button3"));
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    auto* clicked = dynamic_cast<TButton*>(Find("Button1"));
    clicked->OnClick = [&](TObject*) { ++clicks; };
    screen.Click(PageCorner());
    const auto skinned = Pixels(button);

    CtrlA();
    ASSERT_EQ(form->Adapter(), nullptr);
    const auto plain = Pixels(button);
    EXPECT_NE(plain, skinned);
    // A button never hooked, of the same size and caption, in its place looks the same.
    {
        const TRect r = button->BoundsRect();
        button->SetVisible(false);
        TButton twin(nullptr);
        twin.SetParent(button->Parent());
        twin.SetBounds(r.left, r.top, r.Width(), r.Height());
        twin.SetCaption(button->Caption());
        EXPECT_EQ(Pixels(&twin), plain);
        twin.SetParent(nullptr);
        button->SetVisible(true);
    }
    // Given back, the buttons still work.
    screen.Click(clicked->ClientToScreen({clicked->Width() / 2, clicked->Height() / 2}));
    EXPECT_EQ(clicks, 1);

    screen.Click(PageCorner());
    CtrlA();
    ASSERT_NE(form->Adapter(), nullptr);
    EXPECT_EQ(Pixels(button), skinned);
}

TEST_F(GalleryTest, F2StepsThroughTheSkinsAndReskinsTheControls)
{
    Start();
    TControl* button = Find("Button1");
    screen.Click(PageCorner());
    std::vector<std::vector<uint32_t>> looks = {Pixels(button)};
    for (int i = 1; i <= 3; ++i) {
        screen.KeyPress(VK_F2);
        Settle();
        EXPECT_EQ(form->zpSkinData1->SkinIndex(), i % 3);
        looks.push_back(Pixels(button));
    }
    EXPECT_NE(looks[0], looks[1]);
    EXPECT_NE(looks[1], looks[2]);
    EXPECT_EQ(looks[3], looks[0]); // the first skin again
}

// A memo on a page that is not the one shown when the adapter collects gets its skinned bars when
// its page comes up: the bars follow the memo's own visibility, not its hidden parent's.
TEST_F(GalleryTest, ScrolledControlsOfAPageShownLaterShowTheirSkinnedBars)
{
    Start(0, 1);
    form->ShowPage(1);
    Settle();
    TControl* memo = Find("Memo1");
    ASSERT_NE(memo, nullptr);
    auto* s = dynamic_cast<TzpaScrollSubclass*>(form->Adapter()->Manager()->FindSubclass(memo));
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->VBarRect().IsEmpty());
    ASSERT_NE(s->VScroll(), nullptr);
    EXPECT_TRUE(IsWindowVisible(s->VScroll()->Handle()));
    // Back on the first page the bar is hidden with its page.
    form->ShowPage(0);
    Settle();
    EXPECT_FALSE(IsWindowVisible(s->VScroll()->Handle()));
}

} // namespace
} // namespace zp
