// TMainMenu: the bar of a form's window, and the merge of another main menu (an MDI child's) into
// it.
#include "platform/vcl/Menus.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

// The menu is taken off its window first, then both merge links are cut, so neither menu keeps a
// pointer to a freed one.
TMainMenu::~TMainMenu()
{
    SetWindowHandle(nullptr);
    if (m_merged) {
        m_merged->m_mergedInto = nullptr;
        m_merged->RemoveFreeNotification(this);
    }
    // The host's Unmerge goes through Merge(nullptr), which rebuilds the host's bar without this
    // menu's items.
    if (m_mergedInto)
        m_mergedInto->Unmerge(this);
}

void TMainMenu::Merge(TMainMenu* menu)
{
    // Passing this counts as nullptr, so a menu can never merge into itself.
    if (menu == this)
        menu = nullptr;
    if (menu == m_merged)
        return;
    if (m_merged) {
        m_merged->m_mergedInto = nullptr;
        m_merged->RemoveFreeNotification(this);
    }
    m_merged = menu;
    if (menu) {
        menu->m_mergedInto = this;
        // The free notification lets Notification clear m_merged when the merged menu is freed.
        menu->FreeNotification(this);
    }
    ItemsChanged();
}

void TMainMenu::Unmerge(TMainMenu* menu)
{
    if (menu && menu == m_merged)
        Merge(nullptr);
}

std::vector<TMenuItem*> TMainMenu::MergedItems() const
{
    std::vector<TMenuItem*> out;
    auto visible = [](const TMenuItem* root) {
        std::vector<TMenuItem*> v;
        for (int i = 0; i < root->Count(); ++i)
            if (root->Items(i)->Visible())
                v.push_back(root->Items(i));
        return v;
    };
    std::vector<TMenuItem*> own = visible(Items());
    if (!m_merged)
        return own;
    std::vector<TMenuItem*> merged = visible(m_merged->Items());
    // An own item is dropped when a merged item shares its GroupIndex, e.g. own groups 0, 1, 2 and
    // merged group 1 give own 0 and 2 plus merged 1.
    for (TMenuItem* item : own)
        if (std::none_of(merged.begin(), merged.end(),
                [&](const TMenuItem* m) { return m->GroupIndex() == item->GroupIndex(); }))
            out.push_back(item);
    out.insert(out.end(), merged.begin(), merged.end());
    // The sort is stable, so items within one GroupIndex keep their order; the example above ends
    // as 0, 1, 2.
    std::stable_sort(out.begin(), out.end(),
        [](const TMenuItem* a, const TMenuItem* b) { return a->GroupIndex() < b->GroupIndex(); });
    return out;
}

bool TMainMenu::IsShortCut(const TWMKey& message)
{
    if (m_merged && m_merged->IsShortCut(message))
        return true;
    return TMenu::IsShortCut(message);
}

void TMainMenu::SetWindowHandle(HWND hwnd)
{
    if (hwnd == m_window)
        return;
    // The window system destroys a bar with its window: the menu is taken off first.
    if (m_window && IsWindow(m_window) && GetMenu(m_window) == (HandleAllocated() ? Handle() : nullptr))
        SetMenu(m_window, nullptr);
    m_window = hwnd;
    if (hwnd && IsWindow(hwnd))
        SetMenu(hwnd, Handle());
}

bool TMainMenu::DispatchCommand(UINT command)
{
    if (m_merged && m_merged->DispatchCommand(command))
        return true;
    return TMenu::DispatchCommand(command);
}

void TMainMenu::ItemsChanged()
{
    // No rebuild while this menu is being destroyed.
    if (ComponentState().Contains(csDestroying))
        return;
    TMenu::ItemsChanged();
    if (m_window && IsWindow(m_window)) {
        if (GetMenu(m_window) != Handle())
            SetMenu(m_window, Handle());
        DrawMenuBar(m_window);
    }
    // The host's bar lists this menu's items through its TopItems, so the host must rebuild too.
    if (m_mergedInto)
        m_mergedInto->ItemsChanged();
}

void TMainMenu::Notification(TComponent* component, TOperation operation)
{
    TMenu::Notification(component, operation);
    if (operation == opRemove && component == m_merged) {
        m_merged = nullptr;
        ItemsChanged();
    }
}

} // namespace zp
