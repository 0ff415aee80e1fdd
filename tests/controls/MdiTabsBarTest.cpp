// The skinned MDI tabs bar: the layout and drop positions as values, then on an MDI main form of
// the headless screen with injected input — activating, dragging, closing, the add button, the
// drop-down lists — and its plain and skinned pixels.

#include "controls/looks/ButtonLook.h"
#include "controls/looks/SkinPart.h"
#include "controls/zpSkinCtrls.h"
#include "form/ZephraForm.h"
#include "graphics/zpUtils.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/MessageQueue.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zp::test {
namespace {

// ---- layout as a value -------------------------------------------------------------------------

TEST(MdiTabsLayout, TabsShareTheWidthUpToTheLargestAndHideWhatDoesNotFitAtTheSmallest)
{
    struct Case {
        const char* name;
        int width, tabs;
        bool addButton;
        int minTabWidth;
        std::vector<TRect> expected;
        int hidden;
        TRect addRect;
    };
    const std::vector<Case> cases {
        // (503 - 15) div 5 = 97 from x = 15; the last would end at 500 and is widened to 503.
        {"five in 503", 503, 5, false, 0,
            {{15, 0, 112, 21}, {112, 0, 209, 21}, {209, 0, 306, 21}, {306, 0, 403, 21}, {403, 0, 503, 21}}, 0,
            {}},
        // (503 - 30) div 120 = 3 fit; two wait in the drop-down.
        {"min width 120", 503, 5, false, 120,
            {{15, 0, 135, 21}, {135, 0, 255, 21}, {255, 0, 375, 21}, {}, {}}, 2, {}},
        // Room for more: the largest width, nothing widened; the add button 2 px after the last.
        {"two with add", 503, 2, true, 0, {{15, 0, 115, 21}, {115, 0, 215, 21}}, 0, {217, 2, 231, 16}},
        // The add button's room comes off the tabs' width.
        {"five with add", 503, 5, true, 0,
            {{15, 0, 108, 21}, {108, 0, 201, 21}, {201, 0, 294, 21}, {294, 0, 387, 21}, {387, 0, 484, 21}}, 0,
            {486, 2, 500, 16}},
        {"no tab, add", 503, 0, true, 0, {}, 0, {2, 2, 16, 16}},
        // Too narrow for any pixel of a tab: hidden, never a tab of no width that a click finds.
        {"no room", 16, 3, false, 0, {{}, {}, {15, 0, 16, 21}}, 2, {}},
    };
    for (const Case& c : cases) {
        TzpMdiTabsLayoutInput in;
        in.width = c.width;
        in.height = in.tabHeight = 21;
        in.tabCount = c.tabs;
        in.addButton = c.addButton;
        in.minTabWidth = c.minTabWidth;
        const TzpMdiTabsLayout l = LayoutMdiTabs(in);
        EXPECT_EQ(l.tabs, c.expected) << c.name;
        EXPECT_EQ(l.hidden, c.hidden) << c.name;
        EXPECT_EQ(l.addButton, c.addRect) << c.name;
    }
}

TEST(MdiTabsLayout, TheDraggedTabDropsPastTheCentresItCrossed)
{
    TzpMdiTabsLayoutInput in;
    in.width = 503;
    in.height = in.tabHeight = 21;
    in.tabCount = 5;
    // Tab 1 lies at 112 ... 209; the centres of tabs 0, 2 and 3 are 63, 257 and 354.
    struct Case {
        int dragged, offset, drop;
    };
    const std::vector<Case> cases {
        {1, 0, -1}, {1, 40, -1}, // right edge 249: short of tab 2's centre
        {1, 48, -1}, // right edge 257: the centre must lie left of it
        {1, 49, 2}, {1, 150, 3}, // right edge 359 passed tab 3's centre (354)
        {1, 1000, 4}, // kept inside the bar: right edge 503
        {1, -40, -1}, // left edge 72: tab 0's centre 63 lies left of it
        {1, -50, 0}, {3, -200, 1}, // left edge 106: tabs 1 and 2 passed, the farthest wins
        {0, -30, -1}, // nothing before the first
    };
    for (const Case& c : cases) {
        in.dragged = c.dragged;
        in.dragOffset = c.offset;
        const TzpMdiTabsLayout l = LayoutMdiTabs(in);
        EXPECT_EQ(MdiTabDropIndex(l, c.dragged, c.offset), c.drop)
            << "tab " << c.dragged << " dragged by " << c.offset;
    }
    // Hit testing includes the right and bottom edges; the first tab wins where two touch.
    in.dragged = -1;
    const TzpMdiTabsLayout l = LayoutMdiTabs(in);
    EXPECT_EQ(MdiTabAt(l, {112, 5}), 0);
    EXPECT_EQ(MdiTabAt(l, {113, 21}), 1);
    EXPECT_EQ(MdiTabAt(l, {14, 5}), -1);
    EXPECT_EQ(MdiTabAt(l, {503, 5}), 4);
}

// ---- the bar on an MDI main form ---------------------------------------------------------------

class MdiTabsBarTest : public ::testing::Test {
protected:
    MdiTabsBarTest()
    {
        main = Application->CreateForm<TForm>();
        main->SetFormStyle(fsMDIForm);
        main->SetBounds(20, 20, 640, 480);
        bar = new TzpSkinMDITabsBar(main);
        bar->SetParent(main);
        bar->SetBounds(0, 0, 503, 21);
        main->Show();
        ProcessMessages();
    }
    ~MdiTabsBarTest() override { Application->Reset(); }

    // Children made as the application makes them; the test tells the bar, as the skinned form
    // of the main form would.
    void AddChildren(int n)
    {
        for (int i = 0; i < n; ++i) {
            TForm* child = Application->CreateForm<TForm>();
            child->SetFormStyle(fsMDIChild);
            child->SetBounds(10, 10, 200, 150);
            child->Show();
            child->SetName("Doc" + std::to_string(children.size() + 1));
            child->SetCaption("Doc " + std::to_string(children.size() + 1));
            children.push_back(child);
            bar->AddTab(child);
        }
        bar->UpdateActiveTab();
        ProcessMessages();
    }
    TzpSkinData* Skin(const std::string& name)
    {
        auto* data = new TzpSkinData(main);
        auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
        stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        data->LoadFromStoredSkin(*stored);
        return data;
    }
    TPoint OnBar(TPoint p) const { return bar->ClientToScreen(p); }
    TPoint TabCentre(int i) const
    {
        const TRect r = bar->Tabs(i)->ObjectRect;
        return OnBar({(r.left + r.right) / 2, r.top + r.Height() / 2});
    }
    std::vector<TForm*> Order() const
    {
        std::vector<TForm*> out;
        for (int i = 0; i < bar->TabCount(); ++i)
            out.push_back(bar->Tabs(i)->Child);
        return out;
    }
    TColor Pixel(TPoint barPoint)
    {
        ProcessMessages();
        return screen.PixelAt(OnBar(barPoint));
    }

    headless::HeadlessScreen screen;
    TForm* main = nullptr;
    TzpSkinMDITabsBar* bar = nullptr;
    std::vector<TForm*> children;
};

TEST_F(MdiTabsBarTest, FiveChildrenShareTheBarAndTheSmallestWidthHidesTwoBehindTheRightDropDown)
{
    AddChildren(5);
    bar->UpdateLayout();
    EXPECT_EQ(bar->Tabs(0)->ObjectRect, TRect(15, 0, 112, 21));
    EXPECT_EQ(bar->Tabs(4)->ObjectRect, TRect(403, 0, 503, 21));
    ASSERT_NE(bar->AllChildrenButton(), nullptr) << "the left drop-down comes with the first tab";
    EXPECT_EQ(bar->AllChildrenButton()->BoundsRect(), TRect(0, 0, 15, 21));
    EXPECT_EQ(bar->HiddenChildrenButton(), nullptr);

    bar->SetMinTabWidth(120);
    ProcessMessages(); // the paint shows the right drop-down
    EXPECT_EQ(bar->HiddenTabs(), 2);
    EXPECT_FALSE(bar->Tabs(3)->Visible);
    TzpSkinMenuSpeedButton* right = bar->HiddenChildrenButton();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->BoundsRect(), TRect(503 - 15, 0, 503, 21));
    EXPECT_EQ(bar->TabAt({500, 5}), -1) << "a hidden tab is never hit";

    // Its list holds the hidden children, the all-children list every one, the active one checked.
    right->OnBeforePopup(right);
    TMenuItem* hidden = right->SkinPopupMenu()->Items();
    ASSERT_EQ(hidden->Count(), 2);
    EXPECT_EQ(hidden->Items(0)->Caption(), "Doc 4");
    EXPECT_EQ(hidden->Items(0)->Name(), "Doc4_ZPFCHILDITEMBARHIDE");
    TzpSkinMenuSpeedButton* left = bar->AllChildrenButton();
    left->OnBeforePopup(left);
    TMenuItem* all = left->SkinPopupMenu()->Items();
    ASSERT_EQ(all->Count(), 5);
    EXPECT_EQ(all->Items(2)->Name(), "Doc3_ZPFCHILDITEMBAR");
    EXPECT_TRUE(all->Items(4)->Checked()) << "the child made last is the active one";
    EXPECT_TRUE(all->Items(4)->RadioItem());

    // Choosing a hidden child shows it, restoring it when minimized.
    children[3]->SetWindowState(wsMinimized);
    ProcessMessages();
    hidden->Items(0)->Click();
    ProcessMessages();
    EXPECT_EQ(main->ActiveMDIChild(), children[3]);
    EXPECT_EQ(children[3]->WindowState(), wsNormal);

    // Wide enough again: the right drop-down goes at the next paint; without tabs the left one.
    bar->SetMinTabWidth(0);
    ProcessMessages();
    EXPECT_EQ(bar->HiddenChildrenButton(), nullptr);
    bar->ClearTabs();
    ProcessMessages();
    EXPECT_EQ(bar->AllChildrenButton(), nullptr);
}

TEST_F(MdiTabsBarTest, TheAutomationTreeListsTheTabs)
{
    bar->SetMinTabWidth(200);
    AddChildren(3);
    const std::string tree = UiTreeJson();
    EXPECT_NE(tree.find(R"({"caption": "Doc 1", "active": false, "visible": true})"), std::string::npos)
        << tree;
    EXPECT_NE(tree.find(R"({"caption": "Doc 3", "active": true, "visible": false})"), std::string::npos)
        << tree;
    EXPECT_NE(tree.find(R"("hiddenTabs": 1)"), std::string::npos);
}

// The skinned form of the main form drives the bar (its MDITabsBar): skinned children shown get
// tabs, the active one marked, and a child that goes takes its tab along.
TEST_F(MdiTabsBarTest, TheMainFormsSkinnedFormKeepsTheTabs)
{
    auto* mainZf = new TzpZephraForm(main);
    mainZf->SetMDITabsBar(bar);
    ProcessMessages();
    std::vector<TForm*> skinned;
    for (int i = 0; i < 3; ++i) {
        TForm* child = Application->CreateForm<TForm>();
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(10, 10, 200, 150);
        new TzpZephraForm(child);
        child->Show();
        child->SetCaption("Skinned " + std::to_string(i + 1));
        skinned.push_back(child);
    }
    ProcessMessages();
    ASSERT_EQ(bar->TabCount(), 3);
    EXPECT_EQ(bar->Tabs(0)->Child, skinned[0]);
    EXPECT_TRUE(bar->Tabs(2)->Active);

    bar->UpdateLayout();
    screen.Click(TabCentre(0));
    EXPECT_EQ(main->ActiveMDIChild(), skinned[0]);
    EXPECT_TRUE(bar->Tabs(0)->Active) << "the form told the bar";
    EXPECT_FALSE(bar->Tabs(2)->Active);

    delete skinned[1];
    ProcessMessages();
    ASSERT_EQ(bar->TabCount(), 2);
    EXPECT_EQ(bar->Tabs(1)->Child, skinned[2]);
}

TEST_F(MdiTabsBarTest, ClickingATabActivatesItsChildAndHoverFollowsThePointer)
{
    AddChildren(3);
    std::vector<std::string> events;
    bar->OnTabMouseEnter = [&](TObject*, TzpMDITab* t) { events.push_back("enter " + t->Child->Caption()); };
    bar->OnTabMouseLeave = [&](TObject*, TzpMDITab* t) { events.push_back("leave " + t->Child->Caption()); };
    bar->UpdateLayout();
    screen.MoveTo(TabCentre(0));
    screen.MoveTo(TabCentre(1));
    EXPECT_EQ(bar->HotTab(), 1);
    EXPECT_EQ(events, (std::vector<std::string> {"enter Doc 1", "leave Doc 1", "enter Doc 2"}));

    ASSERT_EQ(main->ActiveMDIChild(), children[2]);
    screen.Click(TabCentre(0));
    EXPECT_EQ(main->ActiveMDIChild(), children[0]);
    bar->UpdateActiveTab();
    EXPECT_TRUE(bar->Tabs(0)->Active);
    EXPECT_FALSE(bar->Tabs(2)->Active);
    EXPECT_EQ(Order(), (std::vector<TForm*> {children[0], children[1], children[2]}))
        << "a click moves nothing";
}

TEST_F(MdiTabsBarTest, DraggingPastTheNextCentreMovesATabOnePlaceAndShortOfItNothing)
{
    AddChildren(5);
    bar->UpdateLayout();
    const std::vector<TForm*> before = Order();
    // Tab 0 (15 ... 112) by 30: its right edge 142 stays short of tab 1's centre (160).
    const TPoint from = TabCentre(0);
    screen.Drag(from, {from.x + 30, from.y});
    EXPECT_EQ(Order(), before);
    EXPECT_FALSE(bar->Dragging());

    // By 60: the right edge 172 passed it. While held, the drop marker shows at tab 1's right edge.
    const TColor unmarked = Pixel({209, 2});
    screen.Press(from);
    screen.MoveTo({from.x + 30, from.y});
    screen.MoveTo({from.x + 60, from.y});
    EXPECT_TRUE(bar->Dragging());
    EXPECT_EQ(bar->DropIndex(), 1);
    EXPECT_EQ(Pixel({209, 2}), TColor(~uint32_t(unmarked) & 0xFFFFFF))
        << "the marker inverts what lies there";
    screen.Release({from.x + 60, from.y});
    EXPECT_EQ(Order(), (std::vector<TForm*> {before[1], before[0], before[2], before[3], before[4]}));
    EXPECT_FALSE(bar->Dragging());

    // Without MoveTabs a drag only activates.
    bar->SetMoveTabs(false);
    screen.Drag(TabCentre(0), {TabCentre(0).x + 200, TabCentre(0).y});
    EXPECT_EQ(Order()[0], before[1]);
}

TEST_F(MdiTabsBarTest, TheCloseButtonClosesOnlyWhenReleasedOverIt)
{
    bar->SetShowCloseButtons(true);
    AddChildren(3);
    for (TForm* child : children)
        child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    bar->UpdateLayout();
    const TzpMDITab* tab = bar->Tabs(1);
    const TRect close = tab->CloseRect.Translated(tab->ObjectRect.TopLeft());
    const TPoint centre = OnBar({(close.left + close.right) / 2, (close.top + close.bottom) / 2});

    // Pressed, then released on the tab's text: nothing closes, the button comes up.
    screen.MoveTo(centre);
    screen.Press(centre);
    EXPECT_TRUE(bar->Tabs(1)->ClosePressed);
    screen.Release(TabCentre(1) - TPoint(20, 0));
    ProcessMessages();
    EXPECT_EQ(bar->TabCount(), 3);
    EXPECT_FALSE(bar->Tabs(1)->ClosePressed);
    EXPECT_EQ(Order(), (std::vector<TForm*> {children[0], children[1], children[2]}))
        << "the press did not drag";

    // Released over it: the child closes, and its tab goes with it.
    screen.MoveTo(centre);
    screen.Click(centre);
    ProcessMessages();
    EXPECT_EQ(main->MDIChildCount(), 2);
    EXPECT_EQ(bar->TabCount(), 2);
    EXPECT_EQ(Order(), (std::vector<TForm*> {children[0], children[2]}));
}

TEST_F(MdiTabsBarTest, ADoubleClickMovesASkinnedChildInTheNormalStateToTheCorner)
{
    AddChildren(2);
    new TzpZephraForm(children[0]); // the move is for skinned children only
    children[0]->SetBounds(80, 60, 200, 150);
    children[1]->SetBounds(80, 60, 200, 150);
    ProcessMessages();
    bar->UpdateLayout();
    screen.DoubleClick(TabCentre(0));
    screen.DoubleClick(TabCentre(1));
    EXPECT_EQ(children[0]->BoundsRect().TopLeft(), TPoint(80, 60)) << "off by default";
    bar->SetDblClickChildMove(true);
    screen.DoubleClick(TabCentre(0));
    screen.DoubleClick(TabCentre(1));
    EXPECT_EQ(children[0]->BoundsRect().TopLeft(), TPoint(0, 0));
    EXPECT_EQ(children[1]->BoundsRect().TopLeft(), TPoint(80, 60)) << "a plain child stays";
}

TEST_F(MdiTabsBarTest, TheAddButtonFiresOnItsRelease)
{
    bar->SetShowAddButton(true);
    AddChildren(2);
    int clicks = 0;
    bar->OnAddButtonClick = [&](TObject*) { ++clicks; };
    const TRect add = bar->AddButtonRect();
    EXPECT_EQ(add, TRect(217, 2, 231, 16));
    const TPoint at = OnBar({add.left + 7, add.top + 7});
    screen.MoveTo(at);
    screen.Press(at);
    screen.Release(OnBar({300, 10}));
    EXPECT_EQ(clicks, 0);
    screen.MoveTo(at);
    screen.Click(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MdiTabsBarTest, PlainLookFillsTabsByStateAndSkinnedLookComposesTheTabPictures)
{
    AddChildren(3);
    bar->UpdateLayout();
    // Plain: away from the caption, the fill tells the state.
    screen.MoveTo(TabCentre(0));
    EXPECT_EQ(Pixel({bar->Tabs(0)->ObjectRect.left + 1, 3}), RGB(193, 212, 243)) << "hot";
    EXPECT_EQ(Pixel({bar->Tabs(1)->ObjectRect.left + 1, 3}), ColorToRGB(clBtnFace)) << "normal";
    EXPECT_EQ(Pixel({bar->Tabs(2)->ObjectRect.left + 1, 3}), RGB(162, 188, 228)) << "active";
    screen.MoveTo(OnBar({300, 300}));

    TzpSkinData* skin = Skin("obsidian");
    bar->SetSkinData(skin);
    ProcessMessages();
    const int ci = skin->FindSkinControl("tab");
    ASSERT_GE(ci, 0);
    const auto& d = dynamic_cast<const TzpDataSkinTabControl&>(*skin->SkinControls()[size_t(ci)]);
    EXPECT_EQ(bar->Height(), d.tabrect.Height() + d.clientrect.top)
        << "the tab picture and the band under it";
    bar->UpdateLayout();
    const Bitmap& picture = *skin->ActivePictures()[size_t(d.pictureindex)];
    // The tabs' left ends, where no caption reaches, are the three-part pictures of their states.
    for (int i : {1, 2}) {
        const TRect tabRect = bar->Tabs(i)->ObjectRect;
        const TRect S = i == 2 ? d.activetabrect : d.tabrect;
        Bitmap expected(1, 1, PixelFormat::Bgr24);
        ComposeHorzSkinImage(
            d.tableftoffset, d.tabrightoffset, expected, d.tabstretcheffect, tabRect.Width(), picture, S);
        for (int y : {2, tabRect.Height() / 2})
            EXPECT_EQ(Pixel({tabRect.left + 2, y}), expected.GetPixel(2, y)) << "tab " << i << " row " << y;
    }

    // The close buttons are the description's close pictures, keyed out in its transparent colour.
    bar->SetShowCloseButtons(true);
    bar->UpdateLayout();
    const TzpMDITab& tab = *bar->Tabs(1);
    ASSERT_EQ(tab.CloseRect.Width(), d.closebuttonrect.Width());
    int compared = 0;
    for (int y = 0; y < d.closebuttonrect.Height(); ++y)
        for (int x = 0; x < d.closebuttonrect.Width(); ++x) {
            const TColor want = picture.GetPixel(d.closebuttonrect.left + x, d.closebuttonrect.top + y);
            if (want == d.buttontransparentcolor)
                continue;
            ++compared;
            ASSERT_EQ(Pixel(tab.ObjectRect.TopLeft() + tab.CloseRect.TopLeft() + TPoint(x, y)), want)
                << x << "," << y;
        }
    EXPECT_GT(compared, 10) << "the cross itself was compared";
}

// With ShowChildIcon a tab starts with its child's small icon: the child's own icon, scaled down.
TEST_F(MdiTabsBarTest, ChildIconShowsTheChildsOwnIcon)
{
    AddChildren(2);
    Bitmap red(32, 32, PixelFormat::Bgra32);
    red.Fill(RGB(255, 0, 0), 255);
    TBitmap icon;
    icon.SetImage(std::move(red));
    children[0]->Icon()->Assign(icon);
    bar->SetShowChildIcon(true);
    bar->UpdateLayout();
    const TRect first = bar->Tabs(0)->ObjectRect, second = bar->Tabs(1)->ObjectRect;
    EXPECT_EQ(Pixel({first.left + 2 + 10, first.top + first.Height() / 2}), RGB(255, 0, 0));
    EXPECT_NE(Pixel({second.left + 2 + 10, second.top + second.Height() / 2}), RGB(255, 0, 0))
        << "the other child has no icon of its own";
    // A skinned child's icon is kept made by its skinned form; a new icon shows all the same.
    new TzpZephraForm(children[1]);
    bar->Invalidate();
    bar->UpdateLayout();
    EXPECT_NE(Pixel({second.left + 2 + 10, second.top + second.Height() / 2}), RGB(0, 0, 255));
    Bitmap blue(32, 32, PixelFormat::Bgra32);
    blue.Fill(RGB(0, 0, 255), 255);
    icon.SetImage(std::move(blue));
    children[1]->Icon()->Assign(icon);
    bar->Invalidate();
    bar->UpdateLayout();
    EXPECT_EQ(Pixel({second.left + 2 + 10, second.top + second.Height() / 2}), RGB(0, 0, 255));
}

TEST_F(MdiTabsBarTest, ButtonKindTabsAreResizeButtonsAndTheDrawEventSetsTheCaptionFont)
{
    AddChildren(2);
    // Plain: the event's font colour is the caption's.
    bar->OnTabGetDrawParamsEvent
        = [](TzpMDITab*, TCanvas* canvas) { canvas->Font()->SetColor(RGB(255, 0, 0)); };
    bar->Invalidate();
    bar->UpdateLayout();
    const TRect first = bar->Tabs(0)->ObjectRect;
    const Bitmap all = screen.Capture();
    int red = 0;
    for (int y = 0; y < first.Height(); ++y)
        for (int x = first.left; x < first.right; ++x) {
            const TPoint p = OnBar({x, y});
            const TColor c = all.GetPixel(p.x, p.y);
            // Reddish: the glyphs' edges are blended with the face.
            red += GetRValue(c) > 180 && GetGValue(c) < 120 && GetBValue(c) < 120;
        }
    EXPECT_GT(red, 5) << "the caption in the colour the event chose";
    bar->OnTabGetDrawParamsEvent = nullptr;

    TzpSkinData* skin = Skin("glacier");
    bar->SetTabKind(zptkButton);
    bar->SetSkinData(skin);
    ProcessMessages();
    const int bi = skin->FindSkinControl("resizebutton");
    ASSERT_GE(bi, 0);
    const auto& b = dynamic_cast<const TzpDataSkinButtonControl&>(*skin->SkinControls()[size_t(bi)]);
    const Bitmap& picture = *skin->ActivePictures()[size_t(b.pictureindex)];
    bar->UpdateLayout();
    // The active child's tab pressed, the other one normal; the left edge column shows it.
    for (int i : {0, 1}) {
        const TRect r = bar->Tabs(i)->ObjectRect;
        Bitmap expected(r.Width(), r.Height(), PixelFormat::Bgr24);
        DC dc(&expected);
        DrawPart(dc, picture, PartGeometryOf(b), i == 1 ? ButtonDownRect(b) : b.skinrect, expected.Bounds());
        for (int y : {1, r.Height() / 2})
            EXPECT_EQ(Pixel({r.left + 1, y}), expected.GetPixel(1, y)) << "tab " << i << " row " << y;
    }
}

TEST_F(MdiTabsBarTest, EveryPublishedPropertyIsReadFromAFormResource)
{
    RegisterSkinControls();
    constexpr std::string_view kResource = R"(object Holder: TForm
  object Tabs1: TzpSkinMDITabsBar
    Left = 0
    Top = 0
    Width = 400
    TabKind = zptkButton
    ShowCloseButtons = True
    ShowChildIcon = True
    ShowAddButton = True
    MoveTabs = False
    DblClickChildMove = True
    SupportChildMenus = False
    UseSkinSize = False
    DefaultHeight = 25
    DefaultTabWidth = 140
    MinTabWidth = 60
    DefaultFont.Name = 'Arial'
  end
end
)";
    TForm* holder = Application->CreateForm<TForm>();
    holder->ReadResource(kResource, "MdiTabsResource");
    auto* tabs = dynamic_cast<TzpSkinMDITabsBar*>(holder->FindComponent("Tabs1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->TabKind(), zptkButton);
    EXPECT_TRUE(tabs->ShowCloseButtons());
    EXPECT_TRUE(tabs->ShowChildIcon());
    EXPECT_TRUE(tabs->ShowAddButton());
    EXPECT_FALSE(tabs->MoveTabs());
    EXPECT_TRUE(tabs->DblClickChildMove());
    EXPECT_FALSE(tabs->SupportChildMenus());
    EXPECT_FALSE(tabs->UseSkinSize());
    EXPECT_EQ(tabs->Height(), 25) << "the height without a skin";
    EXPECT_EQ(tabs->DefaultTabWidth(), 140);
    EXPECT_EQ(tabs->MinTabWidth(), 60);
    EXPECT_EQ(tabs->DefaultFont()->Name(), "Arial");
    EXPECT_EQ(tabs->SkinDataName(), "tab");
}

} // namespace
} // namespace zp::test
