/*
 * Builds menus as trees of TMenuItem under each TMenu's root item and turns those trees into
 * window-system menus. Each item takes a command id from a process-wide table when constructed,
 * and FillMenu puts that id on the entry it builds. A WM_COMMAND or TrackPopupMenu result then
 * maps back through FindCommand to the item to click. Setters call Changed, which walks up to the
 * root's TMenu, whose ItemsChanged refills the existing handle in place. TPopupMenu shows its
 * handle through a hidden owner window and uses a shared alive flag, so code running after a
 * callback can tell whether the menu was freed.
 */
#include "platform/vcl/Menus.h"

#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/ImgList.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <unordered_map>

namespace zp {

namespace {

// Command ids of the living items. Ids stay below the system commands and the MDI children's ids.
struct CommandTable {
    // Each living item has exactly one entry here; the item's destructor erases it.
    std::unordered_map<UINT, TMenuItem*> items;
    // The next id to try; it wraps back to 1 after the last id.
    UINT next = 1;
};

CommandTable& Commands()
{
    static CommandTable table;
    return table;
}

UINT TakeCommand(TMenuItem* item)
{
    CommandTable& t = Commands();
    // Ids run from 1 to 0xEFFF, e.g. when next is 0xEFFF that id is tried and next resets to 1.
    // Taken ids are skipped, with at most kLast tries.
    constexpr UINT kLast = 0xEFFF;
    for (UINT tries = 0; tries < kLast; ++tries) {
        const UINT id = t.next;
        t.next = t.next >= kLast ? 1 : t.next + 1;
        if (t.items.emplace(id, item).second)
            return id;
    }
    return 0; // every id taken: the item cannot be chosen through a menu
}

} // namespace

// --- TMenuItem ----------------------------------------------------------------------------------

void TMenuItem::DefineClassProperties(TPropertyTable<TMenuItem>& p)
{
    p.String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    p.Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false);
    p.Boolean("Default", &TMenuItem::Default, &TMenuItem::SetDefault, false);
    p.Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true);
    // GroupIndex streams within 0 to 255.
    p.Integer("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex, 0, 0, 255);
    p.String("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    p.Integer("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex, -1);
    p.Boolean("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem, false);
    p.Integer("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut, 0);
    p.Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true);
    ZP_EVENT_PROPERTY(p, TMenuItem, "OnClick");
}

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner)
    , m_command(TakeCommand(this))
{
}

TMenuItem::~TMenuItem()
{
    // Sub-items are freed before this item leaves its parent, and the id is released last, so
    // FindCommand cannot return this item afterwards.
    Destroying();
    Clear();
    // Removal triggers the parent's Changed, so the menu is rebuilt without this item.
    if (m_parent)
        m_parent->Remove(this);
    if (m_command)
        Commands().items.erase(m_command);
}

void TMenuItem::Changed()
{
    if (ComponentState().Contains(csDestroying))
        return;
    if (TMenu* menu = GetParentMenu())
        menu->ItemsChanged();
}

void TMenuItem::SetCaption(const std::string& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Changed();
}

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    if (shortCut == m_shortCut)
        return;
    m_shortCut = shortCut;
    Changed();
}

void TMenuItem::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Changed();
}

void TMenuItem::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    Changed();
}

void TMenuItem::SetRadioItem(bool value)
{
    if (value == m_radioItem)
        return;
    m_radioItem = value;
    Changed();
}

void TMenuItem::SetDefault(bool value)
{
    if (value == m_default)
        return;
    m_default = value;
    Changed();
}

void TMenuItem::SetChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    // Radio items of one group: checking one clears the others.
    if (checked && m_radioItem && m_parent)
        for (TMenuItem* sibling : m_parent->m_items)
            if (sibling != this && sibling->m_radioItem && sibling->m_groupIndex == m_groupIndex)
                sibling->m_checked = false;
    Changed();
}

TMenuItem* TMenuItem::FindCommand(UINT command)
{
    // 0 is never a valid id; TakeCommand returns it only when the table is full.
    if (command == 0)
        return nullptr;
    auto it = Commands().items.find(command);
    if (it == Commands().items.end())
        return nullptr;
    // Ours when this item is the found one or one of its parents.
    for (TMenuItem* p = it->second; p; p = p->m_parent)
        if (p == this)
            return it->second;
    return nullptr;
}

int TMenuItem::MenuIndex() const { return m_parent ? m_parent->IndexOf(this) : -1; }

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item || item == this)
        return;
    // An item has at most one parent at a time; it must be removed before it is inserted
    // elsewhere.
    if (item->m_parent)
        throw EInvalidOperation("Menu item '" + item->m_caption + "' is already in a menu");
    // Out-of-range indexes are clamped, e.g. -3 becomes 0 and Count()+5 becomes Count().
    index = std::clamp(index, 0, Count());
    m_items.insert(m_items.begin() + index, item);
    item->m_parent = this;
    Changed();
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end())
        return;
    m_items.erase(it);
    // Remove only unlinks the item; the caller takes over freeing it.
    item->m_parent = nullptr;
    Changed();
}

void TMenuItem::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // Delete goes through Remove, so the item is unlinked but not freed here.
    Remove(m_items[size_t(index)]);
}

void TMenuItem::Clear()
{
    while (!m_items.empty()) {
        // Items are taken from the back so no others shift. Each is unlinked before delete, so its
        // destructor finds no parent to remove itself from.
        TMenuItem* item = m_items.back();
        Remove(item);
        delete item;
    }
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut)
{
    if (shortCut == scNone)
        return nullptr;
    for (TMenuItem* item : m_items) {
        // A hidden or disabled item hides its whole subtree from the search; the first match in
        // depth-first order wins.
        if (!item->m_visible || !item->m_enabled)
            continue;
        if (item->m_shortCut == shortCut)
            return item;
        if (TMenuItem* found = item->FindShortCut(shortCut))
            return found;
    }
    return nullptr;
}

TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* item = this;
    while (item->m_parent)
        item = item->m_parent;
    // Only the root has m_menu, so a tree not attached to any menu gives nullptr.
    return item->m_menu;
}

void TMenuItem::Click()
{
    // Disabled items never fire OnClick, whether they are reached by command or by shortcut.
    if (m_enabled && OnClick)
        OnClick(this);
}

TComponent* TMenuItem::GetParentComponent() const
{
    // When streaming, a top-level item names the menu as its parent component rather than the root
    // item.
    if (m_parent && m_parent->m_menu)
        return m_parent->m_menu;
    return m_parent;
}

void TMenuItem::SetParentComponent(TComponent* component)
{
    if (m_parent)
        m_parent->Remove(this);
    // A menu takes the item under its root, and an item takes it as a sub-item; any other
    // component leaves it unparented.
    if (auto* menu = dynamic_cast<TMenu*>(component))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(component))
        item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent*)
{
    for (size_t i = 0; i < m_items.size(); ++i)
        proc(m_items[i]);
}

void TMenuItem::Loaded()
{
    TComponent::Loaded();
    m_events.Bind(this, "OnClick", OnClick);
}

// --- TMenu --------------------------------------------------------------------------------------

void TMenu::DefineClassProperties(TPropertyTable<TMenu>& p)
{
    p.Reference<TCustomImageList>("Images", &TMenu::Images, &TMenu::SetImages);
}

TMenu::TMenu(TComponent* owner)
    : TComponent(owner)
    , m_items(new TMenuItem(this))
{
    // The root links back to this menu so that GetParentMenu from any item in the tree finds it.
    m_items->m_menu = this;
}

TMenu::~TMenu()
{
    Destroying();
    m_items->Clear();
    if (m_handle)
        DestroyMenu(m_handle);
}

std::vector<TMenuItem*> TMenu::TopItems() const
{
    std::vector<TMenuItem*> list;
    for (int i = 0; i < m_items->Count(); ++i)
        list.push_back(m_items->Items(i));
    return list;
}

namespace {

// Fills a menu of the window system with the visible items, sub-menus for items with sub-items.
void FillMenu(HMENU menu, const std::vector<TMenuItem*>& items)
{
    for (TMenuItem* item : items) {
        // A hidden item is skipped together with all its sub-items.
        if (!item->Visible())
            continue;
        if (item->IsLine()) {
            AppendMenu(menu, MF_SEPARATOR, 0);
            continue;
        }
        std::string text = item->Caption();
        // Text after a tab is shown right-aligned by the window system, which places shortcuts in
        // their own column.
        const std::string shortcut = ShortCutToText(item->ShortCut());
        if (!shortcut.empty())
            text += "\t" + shortcut;
        UINT flags = MF_STRING | (item->Enabled() ? UINT(MF_ENABLED) : UINT(MF_GRAYED))
            | (item->Checked() ? UINT(MF_CHECKED) : 0u) | (item->Default() ? UINT(MF_DEFAULT) : 0u);
        UINT_PTR id = item->Command();
        if (item->Count() > 0) {
            HMENU sub = CreatePopupMenu();
            std::vector<TMenuItem*> children;
            for (int i = 0; i < item->Count(); ++i)
                children.push_back(item->Items(i));
            FillMenu(sub, children);
            flags |= MF_POPUP;
            // An item with sub-items carries the sub-menu handle instead of its command id, so
            // choosing it never reports a command.
            id = reinterpret_cast<UINT_PTR>(sub);
        }
        AppendMenu(menu, flags, id, text);
        if (item->RadioItem()) {
            MENUITEMINFO info;
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_STRING | MFT_RADIOCHECK;
            // The entry just appended is the last one, so its type is switched to the round radio
            // mark by position.
            SetMenuItemInfo(menu, UINT(GetMenuItemCount(menu) - 1), true, info);
        }
    }
}

} // namespace

HMENU TMenu::Handle()
{
    // The menu is rebuilt when it has no handle yet or the old one no longer exists, as a bar or a
    // popup depending on IsBar.
    if (!m_handle || !IsMenu(m_handle)) {
        m_handle = IsBar() ? CreateMenu() : CreatePopupMenu();
        FillMenu(m_handle, TopItems());
    }
    return m_handle;
}

bool TMenu::HandleAllocated() const { return m_handle && IsMenu(m_handle); }

void TMenu::RebuildHandle()
{
    if (!HandleAllocated())
        return;
    // The same handle is refilled, so a window showing it keeps it.
    while (GetMenuItemCount(m_handle) > 0)
        DeleteMenu(m_handle, 0, MF_BYPOSITION);
    FillMenu(m_handle, TopItems());
}

void TMenu::ItemsChanged()
{
    if (!ComponentState().Contains(csDestroying))
        RebuildHandle();
}

bool TMenu::DispatchCommand(UINT command)
{
    TMenuItem* item = m_items->FindCommand(command);
    // The root's own id is never clickable.
    if (!item || item == m_items)
        return false;
    item->Click();
    return true;
}

void TMenu::SetImages(TCustomImageList* images) { SetReference(this, m_images, images); }

void TMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == m_images)
        m_images = nullptr;
}

bool TMenu::IsShortCut(const TWMKey& message)
{
    TShiftState shift = KeyboardStateToShiftState();
    // WM_SYSKEYDOWN means Alt is held, so Alt is added to the shift state before matching.
    if (message.Msg == WM_SYSKEYDOWN)
        shift.Include(ssAlt);
    TMenuItem* item = m_items->FindShortCut(ShortCut(message.CharCode, shift));
    if (!item)
        return false;
    item->Click();
    return true;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root)
{
    m_items->GetChildren(proc, root);
}

// --- TPopupMenu ---------------------------------------------------------------------------------

void TPopupMenu::DefineClassProperties(TPropertyTable<TPopupMenu>& p)
{
    p.Enumeration("Alignment", {"paLeft", "paRight", "paCenter"}, &TPopupMenu::Alignment,
        &TPopupMenu::SetAlignment, paLeft);
    p.Boolean("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true);
    ZP_EVENT_PROPERTY(p, TPopupMenu, "OnPopup");
}

TPopupMenu::TPopupMenu(TComponent* owner)
    : TMenu(owner)
{
}

TPopupMenu::~TPopupMenu()
{
    *m_alive = false;
    // The alive flag is cleared first, so a ShowPlainPopup still inside TrackPopupMenu sees it on
    // return and touches no member.
    ClosePopup();
    if (m_window && IsWindow(m_window))
        DestroyWindow(m_window);
}

void TPopupMenu::Loaded()
{
    TMenu::Loaded();
    m_events.Bind(this, "OnPopup", OnPopup);
}

void TPopupMenu::Popup(int x, int y)
{
    m_popupPoint = {x, y};
    // The copied shared_ptr outlives this menu, so the flag can still be read if OnPopup freed it.
    auto alive = m_alive;
    if (OnPopup)
        OnPopup(this);
    if (*alive)
        ShowPlainPopup(x, y);
}

bool TPopupMenu::PopupShown() const { return m_shown && InMenuMode(); }

void TPopupMenu::ClosePopup()
{
    if (PopupShown())
        EndMenu();
}

void TPopupMenu::ShowPlainPopup(int x, int y)
{
    // No popup is shown while another menu is in menu mode.
    if (InMenuMode())
        return;
    // A hidden window of our own hears the popup's notifications, so no form is disturbed.
    if (!m_window || !IsWindow(m_window)) {
        WNDCLASS wc;
        // The owner class is registered once per process; later popups find it already registered.
        if (!GetClassInfo("TPopupMenuOwner", wc)) {
            wc = WNDCLASS {};
            wc.lpszClassName = "TPopupMenuOwner";
            wc.lpfnWndProc = DefWindowProc;
            RegisterClass(wc);
        }
        m_window = CreateWindowEx(WS_EX_TOOLWINDOW, "TPopupMenuOwner", "", WS_POPUP, 0, 0, 0, 0, nullptr);
    }
    HMENU menu = Handle();
    // An empty menu is not shown.
    if (!m_window || GetMenuItemCount(menu) <= 0)
        return;
    const UINT align = m_alignment == paRight ? UINT(TPM_RIGHTALIGN)
        : m_alignment == paCenter             ? UINT(TPM_CENTERALIGN)
                                              : UINT(TPM_LEFTALIGN);
    auto alive = m_alive;
    m_shown = true;
    UINT command = 0;
    try {
        // With TPM_RETURNCMD the chosen id is returned instead of posted, and 0 means nothing was
        // chosen.
        command = UINT(TrackPopupMenu(menu, align | TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y, 0, m_window));
    } catch (...) {
        // If an exception escapes the menu loop, m_shown is reset only when the menu still exists,
        // and the exception is passed on.
        if (*alive)
            m_shown = false;
        throw;
    }
    // The menu was freed while the popup ran, so no member may be touched.
    if (!*alive)
        return;
    m_shown = false;
    if (command) {
        TDispatchScope scope;
        // The chosen item is clicked only after the popup has closed.
        DispatchCommand(command);
    }
}

} // namespace zp
