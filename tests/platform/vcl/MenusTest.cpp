// Menus of the framework over the window system's: a form's TMainMenu on its bar kept in step
// with the items, OnClick from the bar, TPopupMenu through TrackPopupMenu on a right click or the
// menu keys.

#include "VclFixture.h"

#include "platform/vcl/Menus.h"

#include <deque>

namespace zp::test {
namespace {

class MenusTest : public VclFixture {
protected:
    static TMenuItem* Item(TComponent* owner, const std::string& caption, TMenuItem* parent)
    {
        auto* item = new TMenuItem(owner);
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }
    static TPoint Center(const TRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
    static std::vector<HWND> Popups()
    {
        std::vector<HWND> out;
        for (HWND h : EnumTopLevelWindows())
            if (GetClassName(h) == "#32768" && IsWindowVisible(h))
                out.insert(out.begin(), h);
        return out;
    }
    // Input played by the idle handler while the popup's own loop waits.
    void Script(std::vector<std::function<void()>> steps)
    {
        auto queue = std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end());
        screen.SetIdleHandler([queue] {
            if (queue->empty())
                return false;
            auto step = queue->front();
            queue->pop_front();
            step();
            return true;
        });
    }
    // Clicks the popup item at position pos of the menu shown.
    static void ClickPopupItem(HMENU menu, UINT pos)
    {
        TRect r;
        ASSERT_TRUE(GetMenuItemRect(nullptr, menu, pos, r));
        InjectMouseDown(Center(r), MouseButton::Left);
        InjectMouseUp(Center(r), MouseButton::Left);
    }
};

TEST_F(MenusTest, MainMenuShowsOnTheFormsBarInStepWithItsItems)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 400, 300);
    auto* menu = new TMainMenu(form);
    TMenuItem* file = Item(form, "&File", menu->Items());
    TMenuItem* open = Item(form, "&Open", file);
    TMenuItem* save = Item(form, "&Save", file);
    Item(form, "-", file);
    TMenuItem* recent = Item(form, "&Recent", file);
    TMenuItem* one = Item(form, "&One", recent);
    TMenuItem* view = Item(form, "&View", menu->Items());
    save->SetShortCut(TextToShortCut("Ctrl+S"));
    std::string clicked;
    open->OnClick = [&](TObject*) { clicked += "open "; };
    one->OnClick = [&](TObject*) { clicked += "one "; };
    form->Show();
    const int32_t clientBefore = form->ClientHeight();
    form->SetMenu(menu);
    HMENU bar = GetMenu(form->Handle());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(form->ClientHeight(), clientBefore - GetMenuBarHeight(form->Handle()));
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    HMENU filePopup = GetSubMenu(bar, 0);
    EXPECT_EQ(GetMenuString(filePopup, 1, MF_BYPOSITION), "&Save\tCtrl+S");
    EXPECT_EQ(GetMenuState(filePopup, 2, MF_BYPOSITION), UINT(MF_SEPARATOR));

    // The bar and its popups run the items' OnClick.
    TRect fileRect;
    ASSERT_TRUE(GetMenuItemRect(form->Handle(), bar, 0, fileRect));
    screen.Click(Center(fileRect));
    TRect openRect;
    ASSERT_TRUE(GetMenuItemRect(nullptr, GetSubMenu(bar, 0), 0, openRect));
    screen.Click(Center(openRect));
    screen.Click(Center(fileRect));
    screen.KeyPress('R');
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(clicked, "open one ");

    // Changes of the items reach the bar: caption, Enabled, Checked, radio, Visible, shortcut,
    // items added and freed.
    open->SetCaption("&Open...");
    open->SetEnabled(false);
    save->SetChecked(true);
    save->SetShortCut(TextToShortCut("Ctrl+Shift+S"));
    HMENU popup = GetSubMenu(GetMenu(form->Handle()), 0);
    EXPECT_EQ(GetMenuString(popup, 0, MF_BYPOSITION), "&Open...");
    EXPECT_EQ(GetMenuState(popup, 0, MF_BYPOSITION) & MF_GRAYED, UINT(MF_GRAYED));
    EXPECT_EQ(GetMenuString(popup, 1, MF_BYPOSITION), "&Save\tShift+Ctrl+S");
    EXPECT_EQ(GetMenuState(popup, 1, MF_BYPOSITION) & MF_CHECKED, UINT(MF_CHECKED));
    save->SetRadioItem(true);
    EXPECT_NE(GetMenuState(GetSubMenu(GetMenu(form->Handle()), 0), 1, MF_BYPOSITION) & MFT_RADIOCHECK, 0u);
    view->SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(GetMenu(form->Handle())), 1);
    Item(form, "&Help", menu->Items());
    EXPECT_EQ(GetMenuString(GetMenu(form->Handle()), 1, MF_BYPOSITION), "&Help");
    delete recent;
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(GetMenu(form->Handle()), 0)), 3);

    // A grayed item is not clicked; the window recreated gets the bar again; the menu taken away
    // gives the client area its room back.
    screen.Click(Center(fileRect));
    screen.Click(Center(openRect));
    EndMenu();
    EXPECT_EQ(clicked, "open one ");
    form->RecreateWnd();
    form->HandleNeeded();
    EXPECT_EQ(GetMenuItemCount(GetMenu(form->Handle())), 2);
    form->SetMenu(nullptr);
    EXPECT_EQ(GetMenu(form->Handle()), nullptr);
    EXPECT_EQ(form->ClientHeight(), clientBefore);
    // Freeing the menu while it is on the bar leaves no stale bar.
    form->SetMenu(menu);
    delete menu;
    EXPECT_EQ(GetMenu(form->Handle()), nullptr);
    EXPECT_EQ(form->Menu(), nullptr);
}

class TMark : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
};

TEST_F(MenusTest, PopupMenuRunsOnARightClickOrTheMenuKeysAndClicksTheChosenItem)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 400, 300);
    auto* popup = new TPopupMenu(form);
    TMenuItem* one = Item(form, "One", popup->Items());
    Item(form, "-", popup->Items());
    TMenuItem* two = Item(form, "Two", popup->Items());
    std::string clicked;
    one->OnClick = [&](TObject*) { clicked += "one "; };
    two->OnClick = [&](TObject*) { clicked += "two "; };
    int popups = 0;
    popup->OnPopup = [&](TObject*) { ++popups; };
    form->SetPopupMenu(popup);
    form->Show();

    // A right click pops the menu up where the mouse is; a click on an item runs it after the
    // popup closed.
    TRect shown;
    bool shownDuringPopup = false;
    Script({[&] {
                shown = GetWindowRect(Popups().at(0));
                shownDuringPopup = popup->PopupShown();
            },
        [&] { ClickPopupItem(popup->Handle(), 2); }});
    screen.Click({150, 150}, MouseButton::Right);
    EXPECT_EQ(shown.TopLeft(), TPoint(150, 150));
    EXPECT_TRUE(shownDuringPopup);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(clicked, "two ");
    EXPECT_FALSE(popup->PopupShown());
    EXPECT_TRUE(Popups().empty());

    // Alignment: right-aligned at the point. A press elsewhere closes it without a click.
    popup->SetAlignment(paRight);
    Script({[&] { shown = GetWindowRect(Popups().at(0)); },
        [] {
            InjectMouseDown({390, 290}, MouseButton::Left);
        }});
    popup->Popup(300, 120);
    EXPECT_EQ(shown.right, 300);
    EXPECT_EQ(clicked, "two ");
    popup->SetAlignment(paLeft);

    // The menu key and Shift+F10 ask too; the menu comes at the focused control's corner.
    form->SetFocus();
    Script({[] { InjectKeyDown(VK_DOWN); }, [] { InjectKeyDown(VK_RETURN); }});
    screen.KeyPress(VK_APPS);
    EXPECT_EQ(clicked, "two one ");
    Script({[&] { shown = GetWindowRect(Popups().at(0)); }, [] { InjectKeyDown(VK_ESCAPE); }});
    screen.KeyDown(VK_SHIFT);
    screen.KeyPress(VK_F10);
    screen.KeyUp(VK_SHIFT);
    EXPECT_EQ(shown.TopLeft(), form->ClientOrigin());
    EXPECT_EQ(popups, 4);

    // A graphic control with a menu of its own shows that one; without one, its parent's.
    auto* mark = new TMark(form);
    mark->SetParent(form);
    mark->SetBounds(10, 10, 50, 50);
    auto* own = new TPopupMenu(form);
    TMenuItem* three = Item(form, "Three", own->Items());
    three->OnClick = [&](TObject*) { clicked += "three "; };
    mark->SetPopupMenu(own);
    Script({[&] { ClickPopupItem(own->Handle(), 0); }});
    screen.Click(form->ClientToScreen({20, 20}), MouseButton::Right);
    EXPECT_EQ(clicked, "two one three ");
    EXPECT_EQ(own->PopupComponent(), mark);
    mark->SetPopupMenu(nullptr);
    Script({[&] { ClickPopupItem(popup->Handle(), 0); }});
    screen.Click(form->ClientToScreen({20, 20}), MouseButton::Right);
    EXPECT_EQ(clicked, "two one three one ");
    EXPECT_EQ(popup->PopupComponent(), form);

    // AutoPopup off: no menu. Freeing the menu clears the form's reference.
    popup->SetAutoPopup(false);
    screen.Click({150, 150}, MouseButton::Right);
    EXPECT_EQ(popups, 5); // no more than before
    delete popup;
    EXPECT_EQ(form->PopupMenu(), nullptr);
}

} // namespace
} // namespace zp::test
