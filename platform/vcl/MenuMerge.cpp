// TMainMenu's merge of another main menu (an MDI child's into its main form's).
#include "platform/vcl/Menus.h"

#include <algorithm>

namespace zp {

TMainMenu::~TMainMenu()
{
    if (m_merged)
        m_merged->RemoveFreeNotification(this);
}

void TMainMenu::Merge(TMainMenu* menu)
{
    if (menu == this)
        menu = nullptr;
    if (menu == m_merged)
        return;
    if (m_merged)
        m_merged->RemoveFreeNotification(this);
    m_merged = menu;
    if (menu)
        menu->FreeNotification(this);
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
    for (TMenuItem* item : own)
        if (std::none_of(merged.begin(), merged.end(),
                [&](const TMenuItem* m) { return m->GroupIndex() == item->GroupIndex(); }))
            out.push_back(item);
    out.insert(out.end(), merged.begin(), merged.end());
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

void TMainMenu::Notification(TComponent* component, TOperation operation)
{
    TMenu::Notification(component, operation);
    if (operation == opRemove && component == m_merged)
        m_merged = nullptr;
}

} // namespace zp
