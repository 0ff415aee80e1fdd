// MDI forms of the framework: a main form read from a resource with its MDI client between
// aligned controls, child forms streamed with FormStyle fsMDIChild, the window menu, merged
// menus, window states, closing and the children's keys.

#include "FormFixture.h"

#include "platform/comctl/MdiClient.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Menus.h"

#include <string>
#include <vector>

namespace zp::test {
namespace {

constexpr const char* kMain = R"(object MainForm: TMdiMainForm
  Left = 10
  Top = 10
  Caption = 'Main'
  ClientHeight = 420
  ClientWidth = 600
  FormStyle = fsMDIForm
  Menu = MainMenu1
  WindowMenu = WindowItem
  object Toolbar: TPanel
    Left = 0
    Top = 0
    Width = 600
    Height = 30
    Align = alTop
  end
  object MainMenu1: TMainMenu
    object FileItem: TMenuItem
      Caption = '&File'
    end
    object WindowItem: TMenuItem
      Caption = '&Window'
      GroupIndex = 9
      object CascadeItem: TMenuItem
        Caption = '&Cascade'
      end
    end
  end
end
)";

// NAME stands for the child's name: every instance needs its own under the application.
constexpr const char* kChild = R"(object NAME: TMdiChildForm
  Left = 20
  Top = 20
  Caption = 'Doc'
  ClientHeight = 150
  ClientWidth = 250
  FormStyle = fsMDIChild
  Menu = ChildMenu
  object ChildMenu: TMainMenu
    object ChildFile: TMenuItem
      Caption = '&File (doc)'
    end
    object ChildView: TMenuItem
      Caption = '&View'
      GroupIndex = 5
    end
  end
  object Edit1: TEdit
    Left = 0
    Top = 0
    Width = 250
    Height = 21
    Align = alTop
    TabOrder = 0
  end
end
)";

class TMdiMainForm : public TForm {
    ZP_CLASS(TMdiMainForm, TForm)
public:
    explicit TMdiMainForm(TComponent* owner)
        : TForm(owner)
    {
        ReadResource(kMain, "MainForm");
    }
};

class TMdiChildForm : public TForm {
    ZP_CLASS(TMdiChildForm, TForm)
public:
    explicit TMdiChildForm(TComponent* owner)
        : TForm(owner)
    {
        static int s_count = 0;
        const std::string name = "ChildForm" + std::to_string(++s_count);
        std::string text = kChild;
        text.replace(text.find("NAME"), 4, name);
        ReadResource(text, name);
        if (s_defaultPosition)
            SetPosition(poDefault);
        edit = static_cast<TEdit*>(FindComponent("Edit1"));
    }
    TEdit* edit = nullptr;
    static inline bool s_defaultPosition = false; // the next children take the default placement
};

class FormMdiTest : public FormFixture {
protected:
    TMdiMainForm* main = nullptr;
    void SetUp() override
    {
        main = Application->CreateForm<TMdiMainForm>();
        main->Show();
        ProcessMessages();
    }
    TMdiChildForm* NewChild(const std::string& caption)
    {
        auto* c = Application->CreateForm<TMdiChildForm>();
        c->SetCaption(caption);
        ProcessMessages();
        return c;
    }
    std::vector<std::string> Captions(const std::vector<TMenuItem*>& items)
    {
        std::vector<std::string> out;
        for (TMenuItem* i : items)
            out.push_back(i->Caption() + (i->Checked() ? " *" : ""));
        return out;
    }
    std::vector<std::string> WindowMenu()
    {
        std::vector<TMenuItem*> items;
        for (int i = 0; i < main->WindowMenu()->Count(); ++i)
            items.push_back(main->WindowMenu()->Items(i));
        return Captions(items);
    }
};

TEST_F(FormMdiTest, MainFormHoldsItsClientBetweenAlignedControls)
{
    HWND client = main->ClientHandle();
    ASSERT_TRUE(IsWindow(client));
    EXPECT_EQ(GetClassName(client), "MDIClient");
    EXPECT_EQ(GetParent(client), main->Handle());
    TRect r = GetWindowRect(client);
    MapWindowRect(nullptr, main->Handle(), r);
    EXPECT_EQ(r, TRect(0, 30, 600, 420));
    // It follows the form's size.
    main->SetClientWidth(500);
    r = GetWindowRect(client);
    MapWindowRect(nullptr, main->Handle(), r);
    EXPECT_EQ(r, TRect(0, 30, 500, 420));
    EXPECT_EQ(main->MDIChildCount(), 0);
    EXPECT_EQ(main->ActiveMDIChild(), nullptr);
    EXPECT_EQ(main->MDIChildren(0), nullptr);
}

// A form whose window exists becomes an MDI main form with a client window of its own, and stops
// being one without it; the main form cannot while it has children (they live in its client).
TEST_F(FormMdiTest, FormStyleChangedAfterTheWindowExists)
{
    auto* other = new TForm(main);
    other->Show();
    ProcessMessages();
    other->SetFormStyle(fsMDIForm);
    ASSERT_TRUE(IsWindow(other->ClientHandle()));
    EXPECT_EQ(GetClassName(other->ClientHandle()), "MDIClient");
    EXPECT_TRUE(IsWindowVisible(other->Handle()));
    other->SetFormStyle(fsNormal);
    EXPECT_EQ(other->ClientHandle(), nullptr);
    delete other;

    NewChild("Doc A");
    EXPECT_THROW(main->SetFormStyle(fsNormal), EInvalidOperation);
    EXPECT_EQ(main->FormStyle(), fsMDIForm);
    EXPECT_EQ(main->MDIChildCount(), 1);
}

TEST_F(FormMdiTest, StreamedChildrenLiveInTheClientAndListInTheWindowMenu)
{
    TMdiChildForm* a = NewChild("Doc A");
    TMdiChildForm* b = NewChild("Doc B");
    for (TMdiChildForm* c : {a, b}) {
        EXPECT_EQ(c->FormStyle(), fsMDIChild);
        EXPECT_EQ(GetParent(c->Handle()), main->ClientHandle());
        EXPECT_TRUE(GetWindowLong(c->Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD);
        EXPECT_TRUE(IsWindowVisible(c->Handle()));
        EXPECT_EQ(c->edit->Parent(), c);
    }
    EXPECT_EQ(main->MDIChildCount(), 2);
    EXPECT_EQ(main->ActiveMDIChild(), b);
    EXPECT_EQ(main->MDIChildren(0), b);
    EXPECT_EQ(main->MDIChildren(1), a);
    EXPECT_EQ(WindowMenu(), (std::vector<std::string> {"&Cascade", "-", "&1 Doc A", "&2 Doc B *"}));
    // A line of the window menu activates its child.
    main->WindowMenu()->Items(2)->Click();
    EXPECT_EQ(main->ActiveMDIChild(), a);
    EXPECT_EQ(WindowMenu(), (std::vector<std::string> {"&Cascade", "-", "&1 Doc A *", "&2 Doc B"}));
    // Next and Previous go round.
    main->Next();
    EXPECT_EQ(main->ActiveMDIChild(), b);
    main->Previous();
    EXPECT_EQ(main->ActiveMDIChild(), a);
    // The window menu given up keeps no lines; the new one gets them.
    TMenuItem* file = main->Menu()->Items()->Items(0);
    main->SetWindowMenu(file);
    EXPECT_EQ(WindowMenu(), (std::vector<std::string> {"&1 Doc A *", "&2 Doc B"}));
    EXPECT_EQ(main->Menu()->Items()->Items(1)->Count(), 1);
    // The lines belong to the form's menu bar: a form that gives its menu up (a skinned bar
    // listing the children itself) keeps none, and they come back with the menu.
    TMainMenu* menu = main->Menu();
    main->SetMenu(nullptr);
    EXPECT_EQ(file->Count(), 0);
    main->SetMenu(menu);
    EXPECT_EQ(WindowMenu(), (std::vector<std::string> {"&1 Doc A *", "&2 Doc B"}));
}

TEST_F(FormMdiTest, TheActiveChildsMenuMergesIntoTheMainMenu)
{
    TMainMenu* menu = main->Menu();
    EXPECT_EQ(Captions(menu->MergedItems()), (std::vector<std::string> {"&File", "&Window"}));
    TMdiChildForm* a = NewChild("Doc A");
    // The child's File (group 0) replaces the main one; its View (group 5) goes before Window (9).
    EXPECT_EQ(Captions(menu->MergedItems()), (std::vector<std::string> {"&File (doc)", "&View", "&Window"}));
    EXPECT_EQ(menu->Merged(), a->Menu());
    // A child without a menu shows the main menu alone.
    TMdiChildForm* b = NewChild("Doc B");
    b->SetMenu(nullptr);
    main->WindowMenu()->Items(2)->Click(); // Doc A
    main->Next(); // Doc B, without a menu
    EXPECT_EQ(main->ActiveMDIChild(), b);
    EXPECT_EQ(menu->Merged(), nullptr);
    main->Next();
    EXPECT_EQ(menu->Merged(), a->Menu());
    // Freeing the merged child leaves no menu behind.
    delete a;
    EXPECT_EQ(menu->Merged(), nullptr);
    EXPECT_EQ(Captions(menu->MergedItems()), (std::vector<std::string> {"&File", "&Window"}));
    EXPECT_EQ(main->MDIChildCount(), 1);
}

TEST_F(FormMdiTest, TheMainFormsBarShowsTheMergedMenuAndTheWindowMenuActivatesChildren)
{
    auto barCaptions = [&] {
        std::vector<std::string> out;
        HMENU bar = GetMenu(main->Handle());
        for (int i = 0; i < GetMenuItemCount(bar); ++i)
            out.push_back(GetMenuString(bar, UINT(i), MF_BYPOSITION));
        return out;
    };
    EXPECT_EQ(barCaptions(), (std::vector<std::string> {"&File", "&Window"}));
    // The resource's client size stays the client size under the bar.
    EXPECT_EQ(main->ClientHeight(), 420);
    TMdiChildForm* a = NewChild("Doc A");
    TMdiChildForm* b = NewChild("Doc B");
    EXPECT_EQ(GetMenu(a->Handle()), nullptr); // a child's menu has no bar of its own
    EXPECT_EQ(barCaptions(), (std::vector<std::string> {"&File (doc)", "&View", "&Window"}));
    a->SetWindowState(wsMaximized);
    EXPECT_EQ(main->ActiveMDIChild(), a);
    EXPECT_EQ(barCaptions(), (std::vector<std::string> {"&File (doc)", "&View", "&Window"}));

    // Window > "2 Doc B" from the bar, by the mouse: Doc B becomes the active child.
    TRect window;
    ASSERT_TRUE(GetMenuItemRect(main->Handle(), GetMenu(main->Handle()), 2, window));
    screen.Click({window.left + 5, window.top + 5});
    HMENU windowMenu = GetSubMenu(GetMenu(main->Handle()), 2);
    ASSERT_EQ(GetMenuItemCount(windowMenu), 4); // Cascade, a line, the two children
    EXPECT_EQ(GetMenuString(windowMenu, 3, MF_BYPOSITION), "&2 Doc B");
    TRect line;
    ASSERT_TRUE(GetMenuItemRect(nullptr, windowMenu, 3, line));
    screen.Click({line.left + 10, line.top + 5});
    EXPECT_EQ(main->ActiveMDIChild(), b);
    EXPECT_TRUE(IsZoomed(b->Handle()));
    // Alt+W, then the digit of the first child, by keys.
    screen.KeyDown(VK_MENU);
    screen.KeyPress('W');
    screen.KeyUp(VK_MENU);
    screen.KeyPress('1');
    EXPECT_EQ(main->ActiveMDIChild(), a);
}

TEST_F(FormMdiTest, WindowStateFollowsMaximizeAndRestore)
{
    TMdiChildForm* a = NewChild("Doc A");
    TMdiChildForm* b = NewChild("Doc B");
    a->SetWindowState(wsMaximized);
    EXPECT_TRUE(IsZoomed(a->Handle()));
    EXPECT_EQ(main->ActiveMDIChild(), a);
    // The maximized state moves to the child activated next.
    SendMessage(main->ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(b->Handle()));
    EXPECT_EQ(b->WindowState(), wsMaximized);
    EXPECT_EQ(a->WindowState(), wsNormal);
    SendMessage(main->ClientHandle(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(b->Handle()));
    EXPECT_EQ(b->WindowState(), wsNormal);
    // Tile and cascade through the form.
    main->SetTileMode(tbVertical);
    main->Tile();
    const TRect ca = GetClientRect(main->ClientHandle());
    TRect ra = GetWindowRect(a->Handle());
    TRect rb = GetWindowRect(b->Handle());
    EXPECT_EQ(ra.Height(), ca.Height());
    EXPECT_EQ(rb.Height(), ca.Height());
    EXPECT_EQ(ra.Width() + rb.Width(), ca.Width());
    main->Cascade();
    EXPECT_NE(GetWindowRect(a->Handle()).TopLeft(), GetWindowRect(b->Handle()).TopLeft());
}

TEST_F(FormMdiTest, ClosingMinimizesOrFreesAsTheFormSays)
{
    TMdiChildForm* a = NewChild("Doc A");
    TMdiChildForm* b = NewChild("Doc B");
    b->Close();
    EXPECT_EQ(b->WindowState(), wsMinimized);
    EXPECT_TRUE(IsIconic(b->Handle()));
    EXPECT_EQ(main->ActiveMDIChild(), a);
    bool freed = false;
    a->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    a->OnDestroy = [&](TObject*) { freed = true; };
    a->Close();
    ProcessMessages();
    EXPECT_TRUE(freed);
    EXPECT_EQ(main->MDIChildCount(), 1);
    EXPECT_EQ(WindowMenu(), (std::vector<std::string> {"&Cascade", "-", "&1 Doc B *"}));
}

TEST_F(FormMdiTest, KeysAndClicksInsideChildren)
{
    TMdiChildForm* a = NewChild("Doc A");
    TMdiChildForm* b = NewChild("Doc B");
    a->SetBounds(0, 0, 250, 180);
    b->SetBounds(300, 0, 250, 180);
    // A click on the edit of the inactive child activates that child and focuses its edit.
    screen.Click(Centre(a->edit));
    EXPECT_EQ(main->ActiveMDIChild(), a);
    EXPECT_TRUE(a->edit->Focused());
    // Ctrl+F6 from inside the edit goes to the next child; Ctrl+F4 closes the active one.
    screen.KeyDown(VK_CONTROL);
    screen.KeyPress(VK_F6);
    screen.KeyUp(VK_CONTROL);
    EXPECT_EQ(main->ActiveMDIChild(), b);
    bool freed = false;
    b->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    b->OnDestroy = [&](TObject*) { freed = true; };
    screen.KeyDown(VK_CONTROL);
    screen.KeyPress(VK_F4);
    screen.KeyUp(VK_CONTROL);
    ProcessMessages();
    EXPECT_TRUE(freed);
    EXPECT_EQ(main->ActiveMDIChild(), a);
}

TEST_F(FormMdiTest, DefaultPositionCascades)
{
    std::vector<TMdiChildForm*> kids;
    TMdiChildForm::s_defaultPosition = true;
    for (int i = 0; i < 3; ++i)
        kids.push_back(Application->CreateForm<TMdiChildForm>());
    TMdiChildForm::s_defaultPosition = false;
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kids[size_t(i)]->Left(), i * step);
        EXPECT_EQ(kids[size_t(i)]->Top(), i * step);
        EXPECT_GT(kids[size_t(i)]->Width(), 250); // the client's cascade size, not the designed one
    }
}

TEST_F(FormMdiTest, AChildNeedsAnMdiMainForm)
{
    Application->Reset();
    auto* plain = Application->CreateForm<TForm>();
    (void)plain;
    EXPECT_THROW(Application->CreateForm<TMdiChildForm>(), EInvalidOperation);
}

} // namespace
} // namespace zp::test
