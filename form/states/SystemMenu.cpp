// The skinned form's system menu: the standard items the form's state allows, their captions
// from the skin's texts, and the popup that shows them.
//
// The frame no longer has the window system's own system menu, so the form builds one: in the
// user's SystemMenu (standard items above the user's, close at the end) or in a built-in menu.
// Either way the items are made anew for every popup, so they always match the state the popup
// opens in and a menu shown twice never gathers items.

#include "form/ZephraForm.h"

#include "form/FormSeams.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>

namespace zp {

namespace {

// The names of the standard items: a custom menu loses these before they are put in again.
constexpr std::array<std::string_view, 6> kStandardNames
    = {"ZPF_MINITEM", "ZPF_MAXITEM", "ZPF_CLOSE", "ZPF_MINTOTRAY", "ZPF_ROLLUP", "ZPF_RESTORE"};

bool IsStandardName(const std::string& name)
{
    for (std::string_view n : kStandardNames)
        if (name == n)
            return true;
    return false;
}

} // namespace

std::string TzpZephraForm::SystemMenuText(const char* key, const char* builtIn) const
{
    if (m_skinData && m_skinData->ResourceStrData()) {
        std::string text = m_skinData->ResourceStrData()->GetResStr(key);
        if (!text.empty())
            return text;
    }
    return builtIn;
}

void TzpZephraForm::SystemMenuRestore()
{
    // A roll-up made in the state the form is in is undone first; a roll-up from before a
    // maximize stays and the state goes back to normal.
    if (m_rollUpState && (MaxRollUpState || m_actualWindowState == wsNormal))
        ToggleRollUp(false);
    else
        SetWindowState(wsNormal);
}

void TzpZephraForm::FillSystemMenu(TMenuItem* root, bool keepUserItems)
{
    if (keepUserItems) {
        for (int i = root->Count() - 1; i >= 0; --i) {
            TMenuItem* item = root->Items(i);
            if (IsStandardName(item->Name())) {
                root->Remove(item);
                delete item;
            }
        }
    } else {
        root->Clear();
    }

    const bool mdiChild = m_form->FormStyle() == fsMDIChild;
    const bool minimized = m_actualWindowState == wsMinimized;
    const bool maximized = m_actualWindowState == wsMaximized;
    struct Entry {
        const char* name;
        const char* key;
        const char* text;
        bool shown;
        std::function<void()> action;
    };
    // In the built-in menu's order; a custom menu shows restore before maximize.
    Entry entries[] = {
        {"ZPF_MINITEM", "MI_MINCAPTION", "Mi&nimize",
            m_borderIcons.Contains(TzpBorderIcon::biMinimize) && !minimized,
            [this] {
                if (AlwaysMinimizeToTray)
                    MinimizeToTray();
                else
                    SetWindowState(wsMinimized);
            }},
        {"ZPF_MAXITEM", "MI_MAXCAPTION", "Ma&ximize",
            m_borderIcons.Contains(TzpBorderIcon::biMaximize) && !maximized,
            [this] { SetWindowState(wsMaximized); }},
        {"ZPF_RESTORE", "MI_RESTORECAPTION", "&Restore", minimized || maximized || m_rollUpState,
            [this] { SystemMenuRestore(); }},
        {"ZPF_ROLLUP", "MI_ROLLUPCAPTION", "Ro&llUp",
            m_borderIcons.Contains(TzpBorderIcon::biRollUp) && !m_rollUpState && !minimized
                && !(mdiChild && maximized),
            [this] { ToggleRollUp(true); }},
        {"ZPF_MINTOTRAY", "MI_MINTOTRAYCAPTION", "Minimize to &Tray",
            m_borderIcons.Contains(TzpBorderIcon::biMinimizeToTray), [this] { MinimizeToTray(); }},
    };

    if (keepUserItems)
        std::swap(entries[1], entries[2]);
    int inserted = 0;
    for (const Entry& e : entries) {
        if (!e.shown)
            continue;
        auto* item = new TMenuItem(nullptr);
        item->SetName(e.name);
        item->SetCaption(SystemMenuText(e.key, e.text));
        item->OnClick = [action = e.action](TObject*) { action(); };
        // Above the user's items of a custom menu.
        root->Insert(keepUserItems ? inserted : root->Count(), item);
        ++inserted;
    }
    if (inserted > 0 && !keepUserItems) {
        auto* line = new TMenuItem(nullptr);
        line->SetCaption("-");
        root->Add(line);
    }
    auto* close = new TMenuItem(nullptr);
    close->SetName("ZPF_CLOSE");
    close->SetCaption(SystemMenuText("MI_CLOSECAPTION", "&Close"));
    close->SetShortCut(ShortCut(VK_F4, mdiChild ? TShiftState {ssCtrl} : TShiftState {ssAlt}));
    // Closing may free the form: the item only asks for it.
    close->OnClick = [this](TObject*) { CloseForm(); };
    root->Add(close);
}

TMenuItem* TzpZephraForm::SystemMenuItems()
{
    if (SystemMenu) {
        if (UseDefaultSysMenu)
            FillSystemMenu(SystemMenu->Items(), true);
        return SystemMenu->Items();
    }
    if (!m_builtInSystemMenu)
        m_builtInSystemMenu = std::make_unique<TPopupMenu>(nullptr);
    FillSystemMenu(m_builtInSystemMenu->Items(), false);
    return m_builtInSystemMenu->Items();
}

void TzpZephraForm::PopupSystemMenu(int x, int y) { PopupSystemMenuAt(TRect(x, y, x, y)); }

bool TzpZephraForm::PopupSkinned(TMenuItem* items, const TRect& screenRect, bool upward)
{
    // An MDI child shows its popups through its main form's engine; a main form without the
    // component shows none.
    TzpZephraForm* shower = this;
    if (m_form->FormStyle() == fsMDIChild) {
        TCustomForm* mainForm = Application ? Application->MainForm() : nullptr;
        shower = mainForm && mainForm != m_form ? FindSkinFormComponent(mainForm) : nullptr;
        if (!shower) {
            if (m_menuOpen)
                CloseSkinMenus();
            return true;
        }
    }
    TzpSkinData* skin = shower->MenusSkinData() ? shower->MenusSkinData() : shower->SkinData();
    TzpPopupEngine* engine = shower->SkinMenu();
    if (!engine || !skin || skin->Empty())
        return false;
    if (engine->Visible())
        shower->CloseSkinMenus();
    shower->EnterMenuMode();
    engine->Popup(shower->Form(), skin, upward, items, screenRect, 0);
    if (!engine->Visible())
        shower->CloseSkinMenus(); // nothing to show
    if (shower != this && m_menuOpen)
        CloseSkinMenus(); // the child's own menu mode (a pressed menu button) ends here
    return true;
}

void TzpZephraForm::PopupSystemMenuAt(const TRect& screenRect)
{
    if (m_menuHost) {
        EnterMenuMode();
        m_menuHost->PopupSystemMenu(*this, screenRect.TopLeft());
        return;
    }
    TMenuItem* items = SystemMenuItems();
    if (PopupSkinned(items, screenRect))
        return;
    // Without the skinned popups (not registered) the menu mode ends at once, so a press on the
    // caption's menu button stays a press (its double click closes the form).
    if (m_menuOpen)
        CloseSkinMenus();
    if (!SkinMenu())
        return;
    // No skin to draw with: the platform's plain popup, which waits until it closed.
    if (auto* popup = dynamic_cast<TPopupMenu*>(items->GetParentMenu()))
        popup->TPopupMenu::Popup(screenRect.left, screenRect.bottom);
}

} // namespace zp
