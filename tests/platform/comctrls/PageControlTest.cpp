// TTabControl and TPageControl with TTabSheet over the tab control class: tabs and pages kept in
// step with the window, one page shown in the display area, page changes by click and Ctrl+Tab
// with their events, and pages with their children streamed from a form resource.

#include "platform/comctrls/PageControl.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/TabControl.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/stdctrls/Edit.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

// log and refuse are shared with the handlers that Listen installs: every OnChanging appends
// "changing" and lets the change through unless refuse is set, and every OnChange appends
// "change".
class PageControlTest : public ::testing::Test {
protected:
    PageControlTest() { RegisterCommonControls(); }
    ~PageControlTest() override { Application->Reset(); }
    headless::HeadlessScreen screen;
    TForm* form = nullptr;
    std::vector<std::string> log;
    bool refuse = false;

    void SetUp() override
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 420, 320);
        form->Show();
    }
    // A template so the same handlers fit both the page control and the tab control.
    template<class T> void Listen(T* c)
    {
        c->OnChanging = [this](TObject*, bool& allow) {
            log.push_back("changing");
            allow = !refuse;
        };
        c->OnChange = [this](TObject*) { log.push_back("change"); };
    }
    // The sheets are owned by the form but join the page control through SetPageControl; the
    // handlers are attached only after every page has been added.
    TPageControl* Pages(int n)
    {
        auto* pc = new TPageControl(form);
        pc->SetParent(form);
        pc->SetBounds(10, 10, 300, 200);
        for (int i = 0; i < n; ++i) {
            auto* page = new TTabSheet(form);
            page->SetCaption("Page " + std::to_string(i));
            page->SetPageControl(pc);
        }
        Listen(pc);
        return pc;
    }
    // TCM_GETITEMRECT fails for a tab that is not in the window, hence the EXPECT; the returned
    // point is the tab's centre in screen coordinates.
    static TPoint TabPoint(TCustomTabControl* c, int tab)
    {
        TRect r;
        EXPECT_TRUE(SendMessage(c->Handle(), TCM_GETITEMRECT, WPARAM(tab), reinterpret_cast<LPARAM>(&r)));
        return c->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    static int TabCount(TCustomTabControl* c)
    {
        return int(SendMessage(c->Handle(), TCM_GETITEMCOUNT, 0, 0));
    }
    static int CurSel(TCustomTabControl* c) { return int(SendMessage(c->Handle(), TCM_GETCURSEL, 0, 0)); }
    void NextClick() { screen.Clock().Advance(GetDoubleClickTime() + 1); }
};

TEST_F(PageControlTest, OnePageShowsInTheDisplayArea)
{
    TPageControl* pc = Pages(3);
    EXPECT_EQ(pc->PageCount(), 3);
    EXPECT_EQ(TabCount(pc), 3);
    EXPECT_EQ(pc->ActivePageIndex(), 0); // the first page to arrive
    TTabSheet* p0 = pc->Pages(0);
    TTabSheet* p1 = pc->Pages(1);
    TTabSheet* p2 = pc->Pages(2);
    EXPECT_TRUE(p0->Visible());
    EXPECT_FALSE(p1->Visible());
    // The page fills the display area.
    const TRect d = pc->DisplayRect();
    EXPECT_EQ(p0->BoundsRect(), d);
    // The tabs take the top of the control, so the display area starts more than 10 pixels down.
    EXPECT_GT(d.top, 10);

    // From code: quiet.
    pc->SetActivePage(p2);
    EXPECT_EQ(CurSel(pc), 2);
    EXPECT_TRUE(p2->Visible());
    EXPECT_FALSE(p0->Visible());
    EXPECT_TRUE(log.empty());
    // A hidden tab: the page loses its tab and, when active, its place to the next.
    p2->SetTabVisible(false);
    EXPECT_EQ(TabCount(pc), 2);
    // The tab index counts only tabs that are shown, while the page index still counts every page.
    EXPECT_EQ(p2->TabIndex(), -1);
    EXPECT_EQ(p2->PageIndex(), 2);
    // p2 was last and active, so its place goes to p0 rather than p1.
    EXPECT_EQ(pc->ActivePage(), p0);
    EXPECT_FALSE(p2->Visible());
    // Captions follow.
    p1->SetCaption("Second");
    char buf[32] = {};
    TCITEM it;
    it.mask = TCIF_TEXT;
    it.pszText = buf;
    it.cchTextMax = sizeof buf;
    // With p2's tab gone, tab 1 belongs to p1.
    SendMessage(pc->Handle(), TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&it));
    EXPECT_STREQ(buf, "Second");
    // A freed page takes its tab with it.
    pc->SetActivePage(p1);
    // Deleting the active p1 leaves p0 and p2; only p0 has a tab, and it becomes the active page.
    delete p1;
    EXPECT_EQ(pc->PageCount(), 2);
    EXPECT_EQ(TabCount(pc), 1);
    EXPECT_EQ(pc->ActivePage(), p0);
    // A page given to another parent leaves.
    p2->SetParent(form);
    EXPECT_EQ(pc->PageCount(), 1);
    EXPECT_EQ(p2->PageControl(), nullptr);
}

TEST_F(PageControlTest, ClickAndCtrlTabTurnPages)
{
    TPageControl* pc = Pages(3);
    auto* edit = new TEdit(form);
    // The edit sits on page 0 so that the focus can be inside the page control for the key tests.
    edit->SetParent(pc->Pages(0));
    edit->SetBounds(5, 5, 100, 21);
    screen.Click(TabPoint(pc, 1));
    EXPECT_EQ(pc->ActivePageIndex(), 1);
    EXPECT_TRUE(pc->Pages(1)->Visible());
    EXPECT_FALSE(pc->Pages(0)->Visible());
    // A click on a tab fires OnChanging and then OnChange.
    EXPECT_EQ(log, (std::vector<std::string> {"changing", "change"}));
    // The parent of the event may refuse.
    log.clear();
    refuse = true;
    NextClick();
    // The refused change leaves both the page and the window's selected tab at 1, and only
    // "changing" is logged.
    screen.Click(TabPoint(pc, 2));
    EXPECT_EQ(pc->ActivePageIndex(), 1);
    EXPECT_EQ(CurSel(pc), 1);
    EXPECT_EQ(log, std::vector<std::string> {"changing"});
    refuse = false;

    // Ctrl+Tab and Ctrl+Shift+Tab while the focus is inside, round the ends.
    pc->SetActivePageIndex(0);
    edit->SetFocus();
    log.clear();
    screen.KeyDown(VK_CONTROL);
    screen.KeyPress(VK_TAB);
    EXPECT_EQ(pc->ActivePageIndex(), 1);
    screen.KeyDown(VK_SHIFT);
    screen.KeyPress(VK_TAB);
    // Ctrl+Shift+Tab twice goes from 1 to 0, then wraps round to 2.
    screen.KeyPress(VK_TAB);
    EXPECT_EQ(pc->ActivePageIndex(), 2);
    screen.KeyUp(VK_SHIFT);
    screen.KeyUp(VK_CONTROL);
    EXPECT_EQ(CurSel(pc), 2);
    // Three user page turns, each logging "changing" and "change".
    EXPECT_EQ(log.size(), 6u);
    // Forward from the last page wraps to the first.
    pc->SelectNextPage(true);
    EXPECT_EQ(pc->ActivePageIndex(), 0);
}

TEST_F(PageControlTest, TabControlKeepsItsTabsAndLaysOutChildren)
{
    auto* tc = new TTabControl(form);
    tc->SetParent(form);
    tc->SetBounds(10, 10, 300, 200);
    Listen(tc);
    tc->Tabs()->Add("One");
    tc->Tabs()->Add("Two");
    tc->Tabs()->Add("Three");
    tc->SetTabIndex(2);
    EXPECT_EQ(TabCount(tc), 3);
    EXPECT_EQ(tc->TabIndex(), 2);
    auto* child = new TEdit(form);
    child->SetParent(tc);
    child->SetAlign(alClient);
    // A client-aligned child fills the display area, not the whole control.
    EXPECT_EQ(child->BoundsRect(), tc->DisplayRect());
    screen.Click(TabPoint(tc, 0));
    EXPECT_EQ(tc->TabIndex(), 0);
    EXPECT_EQ(log, (std::vector<std::string> {"changing", "change"}));
    // IndexOfTabAt takes client coordinates; y 5 is in the tab row while the tabs are on top.
    EXPECT_EQ(tc->IndexOfTabAt(tc->ScreenToClient(TabPoint(tc, 1)).x, 5), 1);
    // Styles that need a new window keep the tabs and the selection; the children follow.
    HWND before = tc->Handle();
    // tpBottom needs a new window; the tabs and the index are carried over, and the child is laid
    // out again.
    tc->SetTabPosition(tpBottom);
    EXPECT_NE(tc->Handle(), before);
    EXPECT_EQ(TabCount(tc), 3);
    EXPECT_EQ(tc->TabIndex(), 0);
    EXPECT_EQ(child->BoundsRect(), tc->DisplayRect());
    EXPECT_EQ(child->BoundsRect().top, tc->DisplayRect().top);
    // With the tabs at the bottom, the display area starts near the top.
    EXPECT_LT(tc->DisplayRect().top, 10);
    tc->Tabs()->Delete(1);
    EXPECT_EQ(TabCount(tc), 2);
    // Only two tabs are left, so index 5 throws.
    EXPECT_THROW(tc->Tabs()->Delete(5), EListError);
}

// Only the handler is registered here; the test reads the resource afterwards with
// ReadComponentResource.
class TPagesForm : public TForm {
    ZP_CLASS(TPagesForm, TForm)
public:
    explicit TPagesForm(TComponent* owner)
        : TForm(owner)
    {
        Handlers().Add<TNotifyEvent>("PagesChange", [this](TObject*) { ++changes; });
    }
    int changes = 0;
};

// ActivePage names the sheet Second, which is defined later in the same object; the TEdit streams
// as a child of First, and Hidden has no tab.
constexpr const char* kForm = R"(object PagesForm: TPagesForm
  Left = 0
  Top = 0
  Caption = 'Pages'
  ClientHeight = 240
  ClientWidth = 320
  object Pages: TPageControl
    Left = 8
    Top = 8
    Width = 300
    Height = 220
    ActivePage = Second
    TabOrder = 0
    OnChange = PagesChange
    object First: TTabSheet
      Caption = 'First'
      object Name: TEdit
        Left = 8
        Top = 8
        Width = 121
        Height = 21
        TabOrder = 0
      end
    end
    object Second: TTabSheet
      Caption = '&Second'
    end
    object Hidden: TTabSheet
      Caption = 'Hidden'
      TabVisible = False
    end
  end
  object Tabs: TTabControl
    Left = 8
    Top = 230
    Width = 300
    Height = 40
    Tabs = (
      'a'
      'b')
    TabIndex = 1
    TabOrder = 1
  end
end
)";

TEST_F(PageControlTest, PagesAndTheirChildrenStreamFromAResource)
{
    // The form is owned by the fixture's form, so the fixture's application reset also frees it.
    auto* f = new TPagesForm(form);
    ReadComponentResource(*f, kForm, "PagesForm");
    auto* pc = static_cast<TPageControl*>(f->FindComponent("Pages"));
    auto* tabs = static_cast<TTabControl*>(f->FindComponent("Tabs"));
    auto* name = static_cast<TEdit*>(f->FindComponent("Name"));
    ASSERT_TRUE(pc && tabs && name);
    // All three pages stream in, including the hidden one.
    EXPECT_EQ(pc->PageCount(), 3);
    EXPECT_EQ(pc->ActivePage(), f->FindComponent("Second"));
    EXPECT_EQ(name->Parent(), pc->Pages(0));
    EXPECT_FALSE(pc->Pages(2)->TabVisible());
    EXPECT_EQ(tabs->Tabs()->Count(), 2);
    EXPECT_EQ(tabs->TabIndex(), 1);
    f->Show();
    // The window gets only two tabs because Hidden's tab is not shown.
    EXPECT_EQ(TabCount(pc), 2);
    // Second is the second visible tab, so the window's current selection is 1.
    EXPECT_EQ(CurSel(pc), 1);
    EXPECT_TRUE(pc->Pages(1)->Showing());
    EXPECT_FALSE(pc->Pages(0)->Showing());
    screen.Click(TabPoint(pc, 0));
    // The click is user input, so the streamed OnChange handler runs once and page 0's edit is now
    // showing.
    EXPECT_EQ(f->changes, 1);
    EXPECT_TRUE(name->Showing());
    // Written back, it reads the same.
    const std::string text = WriteComponentResource(*f);
    // The active page written back follows the click, now First.
    EXPECT_NE(text.find("ActivePage = First"), std::string::npos) << text;
    EXPECT_NE(text.find("object Name: TEdit"), std::string::npos) << text;
}

} // namespace
} // namespace zp::test
