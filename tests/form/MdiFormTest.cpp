// MDI main forms with a skinned form: maximized children in the main caption, the hooked MDI
// client (background, no edge, given back), the scroll bars through their seam, the window-menu
// items and the tabs-bar seam.

#include "form/FormSeams.h"
#include "form/MdiTabsBar.h"
#include "form/frame/FramePainter.h"
#include "form/mdi/MdiFrame.h"
#include "form/mdi/MdiScrollBar.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Windows.h"
#include "tests/form/FormCoreFixture.h"

#include <typeinfo>

namespace zp::test {
namespace {

// A scroll bar that only records what the form sets; the test moves it as a user would.
class FakeBar final : public TzpMdiScrollBar {
public:
    explicit FakeBar(const TzpMdiScrollBarInit& init)
        : control(new TWinControl(nullptr))
        , onChange(init.onChange)
    {
        control->SetParent(init.parent);
    }
    ~FakeBar() override { delete control; }
    TWinControl* Control() override { return control; }
    void SetSkinData(TzpSkinData*) override { }
    void SetParams(int mn, int mx, int pg, int pos) override
    {
        min = mn;
        max = mx;
        page = pg;
        position = pos;
    }
    int Position() const override { return position; }
    void MoveTo(int pos)
    {
        position = pos;
        onChange(pos);
    }
    TWinControl* control;
    std::function<void(int)> onChange;
    int min = 0, max = 0, page = 0, position = 0;
};

class FakeTabs final : public TWinControl, public TzpMdiTabsBar {
public:
    FakeTabs()
        : TWinControl(nullptr)
    {
    }
    void AddTab(TForm* child) override { calls.push_back("add " + child->Name()); }
    void RemoveTab(TForm* child) override { calls.push_back("remove " + child->Name()); }
    void UpdateActiveTab() override { calls.push_back("active"); }
    void ClearTabs() override { calls.push_back("clear"); }
    std::vector<std::string> calls;
};

class MdiForm : public FormCoreFixture {
protected:
    MdiForm()
    {
        m_previousFactory = SetMdiScrollBarFactory([this](const TzpMdiScrollBarInit& init) {
            auto bar = std::make_unique<FakeBar>(init);
            (init.vertical ? vbar : hbar) = bar.get();
            return bar;
        });
    }
    ~MdiForm() override
    {
        Application->Reset();
        SetMdiScrollBarFactory(m_previousFactory);
    }

    void MakeMain(const std::string& skin, bool scrollBars = true)
    {
        main = Application->CreateForm<TForm>();
        main->SetFormStyle(fsMDIForm);
        main->SetCaption("Main");
        main->SetBounds(40, 40, 700, 500);
        zf = new TzpZephraForm(main);
        zf->SetShowMDIScrollBars(scrollBars);
        if (!skin.empty()) {
            skinData = new TzpSkinData(main);
            LoadSkin(skin);
            zf->SetSkinData(skinData);
        }
        auto* menu = new TMainMenu(main);
        windowMenu = new TMenuItem(main);
        windowMenu->SetCaption("&Window");
        menu->Items()->Add(windowMenu);
        main->SetWindowMenu(windowMenu);
        main->Show();
        form = main;
        ProcessMessages();
    }
    TForm* NewChild(const std::string& name, TRect bounds = TRect::FromSize(10, 10, 300, 200))
    {
        auto* child = Application->CreateForm<TForm>();
        child->SetFormStyle(fsMDIChild);
        child->SetName(name);
        child->SetCaption(name);
        child->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
        auto* czf = new TzpZephraForm(child);
        if (skinData)
            czf->SetSkinData(skinData);
        child->Show();
        ProcessMessages();
        return child;
    }
    static TzpZephraForm* Zf(TForm* f) { return FindSkinFormComponent(f); }
    HWND Client() const { return main->ClientHandle(); }
    TRect ClientArea() const
    {
        const TRect c = GetClientRect(Client());
        return {0, 0, c.Width(), c.Height()};
    }
    std::vector<std::string> WindowItems() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < windowMenu->Count(); ++i)
            if (windowMenu->Items(i)->Name().ends_with("_ZPFCHILDITEM"))
                out.push_back(windowMenu->Items(i)->Name() + (windowMenu->Items(i)->Checked() ? "*" : ""));
        return out;
    }

    TForm* main = nullptr;
    TMenuItem* windowMenu = nullptr;
    FakeBar* hbar = nullptr;
    FakeBar* vbar = nullptr;

private:
    TzpMdiScrollBarFactory m_previousFactory;
};

// A maximized child fills the client area with no frame of its own, the main caption carries
// its caption, the others follow it in and out, and a new child comes maximized.
TEST_F(MdiForm, AMaximizedChildSharesTheMainCaptionAndRestoringOneRestoresAll)
{
    for (const std::string skin : {"", "obsidian"}) {
        SCOPED_TRACE("skin '" + skin + "'");
        MakeMain(skin);
        TForm* a = NewChild("DocA");
        TForm* b = NewChild("DocB", TRect::FromSize(60, 40, 250, 150));
        const TRect aBounds = a->BoundsRect();

        Zf(a)->SetWindowState(wsMaximized);
        ProcessMessages();
        EXPECT_TRUE(zf->InChildMaximizedMode());
        EXPECT_EQ(a->BoundsRect(), ClientArea());
        EXPECT_EQ(b->BoundsRect(), ClientArea()) << "the others follow into the maximized state";
        EXPECT_EQ(Zf(b)->ActualWindowState(), wsMaximized);
        EXPECT_EQ(SendMessage(main->Handle(), WM_MDI_ISCHILDMAXIMIZED, 0, 0), 1);
        // No frame: the child's client is its whole window.
        EXPECT_EQ(GetClientRect(a->Handle()).Width(), a->Width());
        EXPECT_EQ(GetClientRect(a->Handle()).Height(), a->Height());
        if (skinData) {
            // On screen the top child's background begins at the client's corner: no frame drawn.
            ProcessMessages();
            const TzpSkinFormInfo& fi = skinData->FormInfo();
            Bitmap expected(a->Width(), a->Height(), PixelFormat::Bgra32);
            DC dc(&expected);
            PaintSkinClientBackground(dc, skinData, {fi.bgpictureindex, fi.stretcheffect, fi.stretchtype},
                a->Width(), a->Height(), a->Width(), a->Height());
            const TRect client = GetWindowRect(Client());
            for (TPoint p : {TPoint(0, 0), TPoint(a->Width() - 1, 0)})
                EXPECT_EQ(GetWindowSurface(main->Handle())
                              ->GetPixel(client.left - main->Left() + p.x, client.top - main->Top() + p.y)
                        & 0xFFFFFF,
                    expected.GetPixel(p.x, p.y) & 0xFFFFFF);
        }
        TForm* top = dynamic_cast<TForm*>(main->ActiveMDIChild());
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(zf->FrameCaption(), "Main - [" + top->Caption() + "]");
        top->SetCaption("Renamed");
        EXPECT_EQ(zf->FrameCaption(), "Main - [Renamed]");

        TForm* c = NewChild("DocC");
        EXPECT_EQ(Zf(c)->ActualWindowState(), wsMaximized) << "a new child comes maximized";
        EXPECT_EQ(c->BoundsRect(), ClientArea());

        // The client is sized: maximized children fit it again.
        main->SetBounds(main->Left(), main->Top(), 640, 460);
        ProcessMessages();
        EXPECT_EQ(c->BoundsRect(), ClientArea());

        Zf(a)->SetWindowState(wsNormal);
        ProcessMessages();
        EXPECT_FALSE(zf->InChildMaximizedMode());
        EXPECT_EQ(zf->FrameCaption(), "Main");
        for (TForm* f : {a, b, c})
            EXPECT_EQ(Zf(f)->ActualWindowState(), wsNormal) << f->Name();
        EXPECT_EQ(a->BoundsRect(), aBounds);
        EXPECT_LT(GetClientRect(a->Handle()).Height(), a->Height()) << "the frame is back";
        Application->Reset();
        skinData = nullptr;
    }
}

// The hooked client has no edge and paints the skin's background (clAppWorkSpace without a
// skin); freeing the component gives the client its own procedure back.
TEST_F(MdiForm, TheClientIsPaintedFromTheSkinAndGivenBack)
{
    for (const std::string skin : {"", "glacier"}) {
        SCOPED_TRACE("skin '" + skin + "'");
        MakeMain(skin);
        ASSERT_NE(zf->MdiFrame(), nullptr);
        EXPECT_EQ(zf->MdiFrame()->HookedClient(), Client());
        const TRect window = GetWindowRect(Client());
        EXPECT_EQ(GetClientRect(Client()).Width(), window.Width()) << "no client edge";

        // What the client should show, painted alone.
        const TRect c = GetClientRect(Client());
        Bitmap expected(c.Width(), c.Height(), PixelFormat::Bgra32);
        DC dc(&expected);
        if (skin.empty())
            dc.FillRect(c, SystemColor(COLOR_APPWORKSPACE));
        else {
            const TzpSkinFormInfo& fi = skinData->FormInfo();
            const TzpBackgroundKeys keys = fi.mdibgpictureindex != -1
                ? TzpBackgroundKeys {fi.mdibgpictureindex, fi.mdibgstretcheffect, fi.mdibgstretchtype}
                : TzpBackgroundKeys {fi.bgpictureindex, fi.stretcheffect, fi.stretchtype};
            PaintSkinClientBackground(dc, skinData, keys, c.Width(), c.Height(), c.Width(), c.Height());
        }
        for (TPoint p :
            {TPoint(0, 0), TPoint(c.Width() - 1, c.Height() - 1), TPoint(c.Width() / 2, c.Height() / 3)})
            // The main form's own pixels (the screen may still be fading it in).
            EXPECT_EQ(GetWindowSurface(main->Handle())
                          ->GetPixel(window.left - main->Left() + p.x, window.top - main->Top() + p.y)
                    & 0xFFFFFF,
                expected.GetPixel(p.x, p.y) & 0xFFFFFF)
                << p.x << "," << p.y;

        delete zf;
        zf = nullptr;
        ProcessMessages();
        EXPECT_LT(GetClientRect(Client()).Width(), GetWindowRect(Client()).Width()) << "the edge is back";
        // The client's own procedure answers again (the hook would answer 1 without painting).
        const TRect before = GetClientRect(Client());
        SendMessage(Client(), WM_SIZE, 0, 0);
        EXPECT_EQ(GetClientRect(Client()), before);
        Application->Reset();
        skinData = nullptr;
    }
}

TEST_F(MdiForm, TheHookIsAMatchedPair)
{
    main = Application->CreateForm<TForm>();
    main->SetFormStyle(fsMDIForm);
    main->SetBounds(40, 40, 600, 400);
    zf = new TzpZephraForm(main);
    const std::type_info& own = GetWindowProc(main->ClientHandle()).target_type();
    main->Show();
    ProcessMessages();
    EXPECT_NE(GetWindowProc(main->ClientHandle()).target_type(), own) << "hooked at the first show";
    zf->HookMdiClient(); // safe twice
    zf->UnhookMdiClient();
    EXPECT_EQ(GetWindowProc(main->ClientHandle()).target_type(), own);
    zf->UnhookMdiClient();
    zf->HookMdiClient();
    delete zf;
    EXPECT_EQ(GetWindowProc(main->ClientHandle()).target_type(), own) << "given back when the component goes";
}

// The bars show where children reach past the edges; moving one moves every visible child.
TEST_F(MdiForm, ScrollBarsFollowTheChildrenAndMoveThem)
{
    MakeMain("classic");
    ASSERT_NE(hbar, nullptr);
    ASSERT_NE(vbar, nullptr);
    TForm* a = NewChild("DocA", TRect::FromSize(0, 10, 200, 150));
    TForm* b = NewChild("DocB", TRect::FromSize(60, 40, 200, 150));
    EXPECT_FALSE(hbar->control->Visible());
    EXPECT_FALSE(vbar->control->Visible());

    const TRect area = ClientArea();
    b->SetLeft(area.right - 50); // 150 past the right edge
    ProcessMessages();
    ASSERT_TRUE(hbar->control->Visible());
    EXPECT_FALSE(vbar->control->Visible());
    EXPECT_EQ(hbar->control->Height(), 17);
    EXPECT_EQ(hbar->page, area.Width());
    EXPECT_EQ(hbar->max + 1, area.Width() + 150) << "the range covers the area and the children";
    EXPECT_EQ(hbar->position, 0);

    hbar->MoveTo(30);
    ProcessMessages();
    EXPECT_EQ(a->Left(), -30);
    EXPECT_EQ(b->Left(), area.right - 50 - 30);
    EXPECT_EQ(hbar->position, 30);

    // Back within the area: the bar goes.
    a->SetLeft(0);
    b->SetLeft(100);
    ProcessMessages();
    EXPECT_FALSE(hbar->control->Visible());
    b->SetTop(area.bottom - 20);
    ProcessMessages();
    EXPECT_TRUE(vbar->control->Visible());
    b->Hide();
    ProcessMessages();
    EXPECT_FALSE(vbar->control->Visible()) << "hidden children do not count";
}

// ShowMDIScrollBars switched while the client is hooked: the bars go and come back at once, and
// turned on for the first time after the hook they are made then (they used to wait for the
// next hook).
TEST_F(MdiForm, ScrollBarsFollowShowMDIScrollBarsAtOnce)
{
    MakeMain("classic");
    TForm* a = NewChild("DocA", TRect::FromSize(0, 10, 200, 150));
    a->SetLeft(ClientArea().right - 50);
    ProcessMessages();
    ASSERT_TRUE(hbar && hbar->control->Visible());
    zf->SetShowMDIScrollBars(false);
    ProcessMessages();
    EXPECT_FALSE(hbar->control->Visible());
    zf->SetShowMDIScrollBars(true);
    ProcessMessages();
    EXPECT_TRUE(hbar->control->Visible());
}

TEST_F(MdiForm, ScrollBarsTurnedOnAfterTheHookAreMade)
{
    MakeMain("classic", false);
    EXPECT_EQ(hbar, nullptr) << "no bars while they are off";
    TForm* b = NewChild("DocB", TRect::FromSize(0, 10, 200, 150));
    b->SetTop(ClientArea().bottom - 20);
    ProcessMessages();
    zf->SetShowMDIScrollBars(true);
    ProcessMessages();
    ASSERT_NE(vbar, nullptr);
    EXPECT_TRUE(vbar->control->Visible());
}

// The window menu lists the shown children, checks the active one, follows captions; the tabs
// bar hears of every child shown, activated and gone.
TEST_F(MdiForm, WindowMenuItemsAndTabsFollowTheChildren)
{
    MakeMain("");
    FakeTabs tabs;
    tabs.calls.clear();
    zf->SetMDITabsBar(&tabs);
    EXPECT_EQ(tabs.calls, std::vector<std::string> {"clear"});
    tabs.calls.clear();

    TForm* a = NewChild("DocA");
    TForm* b = NewChild("DocB");
    EXPECT_NE(std::find(tabs.calls.begin(), tabs.calls.end(), "add DocA"), tabs.calls.end());
    EXPECT_NE(std::find(tabs.calls.begin(), tabs.calls.end(), "add DocB"), tabs.calls.end());
    EXPECT_EQ(WindowItems(), (std::vector<std::string> {"DocA_ZPFCHILDITEM", "DocB_ZPFCHILDITEM*"}));

    tabs.calls.clear();
    zf->MdiFrame()->WindowMenuItem(a)->Click();
    ProcessMessages();
    EXPECT_EQ(main->ActiveMDIChild(), a);
    EXPECT_EQ(WindowItems(), (std::vector<std::string> {"DocA_ZPFCHILDITEM*", "DocB_ZPFCHILDITEM"}));
    EXPECT_NE(std::find(tabs.calls.begin(), tabs.calls.end(), "active"), tabs.calls.end());

    a->SetCaption("Letter");
    EXPECT_EQ(zf->MdiFrame()->WindowMenuItem(a)->Caption(), "Letter");

    // A child the program keeps out of the tabs bar gets no tab, but its menu item.
    tabs.calls.clear();
    {
        auto* c = Application->CreateForm<TForm>();
        c->SetFormStyle(fsMDIChild);
        c->SetName("DocC");
        auto* czf = new TzpZephraForm(c);
        czf->OnAcceptToMDITabsBar = [](bool& accept) { accept = false; };
        c->Show();
        ProcessMessages();
        EXPECT_EQ(std::find(tabs.calls.begin(), tabs.calls.end(), "add DocC"), tabs.calls.end());
        EXPECT_NE(zf->MdiFrame()->WindowMenuItem(c), nullptr);
    }

    tabs.calls.clear();
    b->Hide();
    ProcessMessages();
    EXPECT_EQ(zf->MdiFrame()->WindowMenuItem(b), nullptr);
    EXPECT_NE(std::find(tabs.calls.begin(), tabs.calls.end(), "remove DocB"), tabs.calls.end());
    tabs.calls.clear();
    delete a;
    ProcessMessages();
    EXPECT_NE(std::find(tabs.calls.begin(), tabs.calls.end(), "remove DocA"), tabs.calls.end());
    EXPECT_EQ(WindowItems().size(), 1u);
    zf->SetMDITabsBar(nullptr);
}

// Minimized children line up along the bottom of the client area, left to right.
TEST_F(MdiForm, MinimizedChildrenTakeSlotsAlongTheClientsBottom)
{
    MakeMain("obsidian");
    TForm* a = NewChild("DocA");
    TForm* b = NewChild("DocB", TRect::FromSize(60, 40, 250, 150));
    Zf(a)->SetWindowState(wsMinimized);
    Zf(b)->SetWindowState(wsMinimized);
    ProcessMessages();
    const TRect area = ClientArea();
    EXPECT_EQ(a->BoundsRect(), TRect::FromSize(0, area.bottom - a->Height(), a->Width(), a->Height()));
    EXPECT_EQ(b->Top(), a->Top());
    EXPECT_EQ(b->Left(), a->Width());
    Zf(a)->SetWindowState(wsNormal);
    EXPECT_EQ(a->BoundsRect(), TRect::FromSize(10, 10, 300, 200));
}

TEST_F(MdiForm, TheTabsBarReferenceIsClearedWhenItGoes)
{
    MakeMain("");
    auto* tabs = new FakeTabs;
    zf->SetMDITabsBar(tabs);
    delete tabs;
    EXPECT_EQ(zf->MDITabsBar(), nullptr);
}

} // namespace
} // namespace zp::test
