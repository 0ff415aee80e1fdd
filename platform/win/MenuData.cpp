// Menu handles and their items: creation, destruction and the item calls.
#include "platform/win/MenuData.h"

#include "platform/win/MenuTracker.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace zp {

using namespace detail;

namespace {

// Maps handle values to owned menu records. A menu is alive exactly as long as its entry is in the
// map.
struct MenuTable {
    std::unordered_map<uintptr_t, std::unique_ptr<MenuRec>> menus;
    uintptr_t nextId = 0x20000; // never reused, so a stale handle stays stale
};

MenuTable& Table()
{
    // A function-local static, built on first use.
    static MenuTable table;
    return table;
}

HMENU NewMenu(bool popup)
{
    MenuTable& t = Table();
    auto rec = std::make_unique<MenuRec>();
    // The handle is the numeric id itself. Ids start at 0x20000 and go up by one per menu, so a
    // null handle never names a menu.
    rec->handle = reinterpret_cast<HMENU>(t.nextId++);
    rec->popup = popup;
    HMENU h = rec->handle;
    t.menus.emplace(reinterpret_cast<uintptr_t>(h), std::move(rec));
    return h;
}

// Builds an item from the flags of AppendMenu / InsertMenu / ModifyMenu. False: MF_POPUP with a
// handle that is not a menu, or a menu that would contain itself.
bool ItemFromFlags(HMENU owner, UINT flags, UINT_PTR idOrSubMenu, std::string_view text, MenuItemRec& out)
{
    out = MenuItemRec {};
    // Only type bits and state bits are kept from the flags. Command flags such as MF_POPUP and
    // MF_BYPOSITION are not stored.
    out.type = flags & (MF_SEPARATOR | MF_OWNERDRAW | MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY);
    out.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
    if (flags & MF_POPUP) {
        HMENU sub = reinterpret_cast<HMENU>(idOrSubMenu);
        // Only direct self-containment is refused here. The sub-menu must already be a live menu.
        if (!GetMenuRec(sub) || sub == owner)
            return false;
        out.subMenu = sub;
        // A popup item gets the id -1 from these calls. GetMenuItemID likewise answers -1 for any
        // popup item.
        out.id = UINT(-1);
    } else {
        out.id = UINT(idOrSubMenu);
    }
    // A separator keeps an empty text whatever string was passed.
    if (!(flags & MF_SEPARATOR))
        out.text = std::string(text);
    return true;
}

size_t InsertIndex(MenuRec& m, UINT position, UINT flags, MenuRec** target)
{
    *target = &m;
    if (flags & MF_BYPOSITION)
        return std::min<size_t>(position, m.items.size());
    MenuItemRef ref = FindMenuItem(m.handle, position, false);
    if (!ref) // by command with no such item: appended, as the window system does
        return m.items.size();
    *target = ref.menu;
    return ref.index;
}

// Open menus follow at once; a window's bar follows when its owner calls DrawMenuBar, as in the
// window system, so a menu filled item by item recomputes the frame once.
void MenuChanged(MenuRec*) { MenuTrackerMenuChanged(); }

void DestroyRec(HMENU menu)
{
    MenuTable& t = Table();
    auto it = t.menus.find(reinterpret_cast<uintptr_t>(menu));
    if (it == t.menus.end())
        return;
    // The record is moved out before erasing, so it stays alive while its sub-menus are destroyed
    // recursively. It is freed when this call returns.
    std::unique_ptr<MenuRec> rec = std::move(it->second);
    t.menus.erase(it);
    for (MenuItemRec& item : rec->items)
        if (item.subMenu)
            DestroyRec(item.subMenu);
}

} // namespace

namespace detail {

std::string MenuItemRec::Caption() const
{
    // The text splits at the first tab. Example: "Open\tCtrl+O" gives the caption "Open" and the
    // shortcut "Ctrl+O"; text with no tab has an empty shortcut.
    const size_t tab = text.find('\t');
    return tab == std::string::npos ? text : text.substr(0, tab);
}

std::string MenuItemRec::ShortcutText() const
{
    const size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

MenuRec* GetMenuRec(HMENU menu)
{
    MenuTable& t = Table();
    auto it = t.menus.find(reinterpret_cast<uintptr_t>(menu));
    // A null, stale or foreign handle gives null, and every public call checks for that first.
    return it == t.menus.end() ? nullptr : it->second.get();
}

MenuItemRef FindMenuItem(HMENU menu, UINT item, bool byPosition)
{
    MenuRec* m = GetMenuRec(menu);
    if (!m)
        return {};
    // By position, only the menu itself is indexed; sub-menus are not searched.
    if (byPosition)
        return item < m->items.size() ? MenuItemRef {m, item} : MenuItemRef {};
    // Search order: command items of this menu first, then each sub-menu depth first. Popup items
    // matched by their own id come last, so a command id deeper down wins over a popup with the
    // same id.
    for (size_t i = 0; i < m->items.size(); ++i)
        if (!m->items[i].subMenu && m->items[i].id == item)
            return {m, i};
    for (size_t i = 0; i < m->items.size(); ++i)
        if (m->items[i].subMenu)
            if (MenuItemRef inner = FindMenuItem(m->items[i].subMenu, item, false))
                return inner;
    // A sub-menu item named by its own id (as set through MIIM_ID).
    for (size_t i = 0; i < m->items.size(); ++i)
        if (m->items[i].subMenu && m->items[i].id == item)
            return {m, i};
    return {};
}

uint32_t MenuMnemonic(std::string_view s)
{
    // Stops one character before the end, so a trailing '&' marks nothing.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '&')
            continue;
        if (s[i + 1] == '&') { // "&&" is a plain ampersand
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i + 1]);
        uint32_t cp = c;
        // A lead byte of 0xC0 or above is joined with the next byte into one code point. Lead
        // bytes of 0xE0 or above give 0 instead.
        if (c >= 0xC0 && i + 2 < s.size()) { // a two-byte UTF-8 letter
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            if (c >= 0xE0)
                return 0; // beyond what the keyboard path gives as a key
        }
        // The result is lowered so that it compares without regard to case. Example: "&File" gives
        // 'f', and "Save && &Quit" gives 'q'.
        if (cp >= 'A' && cp <= 'Z')
            cp += 'a' - 'A';
        // Code points 0xC0 to 0xDE, except 0xD7, are moved up by 0x20, the same way A to Z are
        // lowered.
        if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
            cp += 0x20;
        return cp;
    }
    return 0;
}

void ResetMenus()
{
    // The tracker is reset before the table empties, so it never holds a record that has been
    // freed.
    MenuTrackerReset();
    Table().menus.clear();
}

void DestroyMenuOfWindow(HWND hwnd, HMENU menu)
{
    MenuRec* m = GetMenuRec(menu);
    // The menu is destroyed only while it is still attached to this window. A menu moved to
    // another window by SetMenu survives.
    if (m && m->window == hwnd)
        DestroyMenu(menu);
}

} // namespace detail

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }
bool IsMenu(HMENU menu) { return GetMenuRec(menu) != nullptr; }

bool DestroyMenu(HMENU menu)
{
    MenuRec* m = GetMenuRec(menu);
    if (!m)
        return false;
    // The window forgets the menu only if it still shows it.
    if (Window* w = Get(m->window); w && w->menu == menu) {
        w->menu = nullptr;
        m->window = nullptr;
    }
    // Owned as a sub-menu: the parent item loses it.
    for (auto& [key, rec] : Table().menus)
        for (MenuItemRec& item : rec->items)
            if (item.subMenu == menu)
                item.subMenu = nullptr;
    // Sub-menus are destroyed along with the menu.
    DestroyRec(menu);
    MenuTrackerMenuChanged();
    return true;
}

bool AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubMenu, std::string_view text)
{
    // A position of -1 by position is clamped to the end by InsertIndex.
    return InsertMenu(menu, UINT(-1), flags | MF_BYPOSITION, idOrSubMenu, text);
}

bool InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubMenu, std::string_view text)
{
    MenuRec* m = GetMenuRec(menu);
    if (!m)
        return false;
    MenuItemRec item;
    // The item is built and checked before anything is inserted, so a bad sub-menu leaves the menu
    // unchanged.
    if (!ItemFromFlags(menu, flags, idOrSubMenu, text, item))
        return false;
    MenuRec* target = nullptr;
    const size_t index = InsertIndex(*m, position, flags, &target);
    target->items.insert(target->items.begin() + ptrdiff_t(index), std::move(item));
    MenuChanged(m);
    return true;
}

bool ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubMenu, std::string_view text)
{
    MenuItemRef ref = FindMenuItem(menu, position, (flags & MF_BYPOSITION) != 0);
    if (!ref)
        return false;
    MenuItemRec item;
    if (!ItemFromFlags(menu, flags, idOrSubMenu, text, item))
        return false;
    // A sub-menu replaced by something else is destroyed, as the window system does.
    if (ref->subMenu && ref->subMenu != item.subMenu) {
        HMENU old = ref->subMenu;
        ref->subMenu = nullptr;
        DestroyRec(old);
    }
    *ref.operator->() = std::move(item);
    MenuChanged(GetMenuRec(menu));
    return true;
}

bool RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    MenuItemRef ref = FindMenuItem(menu, position, (flags & MF_BYPOSITION) != 0);
    if (!ref)
        return false;
    // Unlike DeleteMenu, removing a popup item keeps its sub-menu alive, so the caller still owns
    // the handle.
    ref.menu->items.erase(ref.menu->items.begin() + ptrdiff_t(ref.index));
    MenuChanged(GetMenuRec(menu));
    return true;
}

bool DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    MenuItemRef ref = FindMenuItem(menu, position, (flags & MF_BYPOSITION) != 0);
    if (!ref)
        return false;
    // The handle is read before the erase, because the erase invalidates the reference.
    HMENU sub = ref->subMenu;
    ref.menu->items.erase(ref.menu->items.begin() + ptrdiff_t(ref.index));
    if (sub)
        DestroyRec(sub);
    MenuChanged(GetMenuRec(menu));
    return true;
}

namespace {

bool ApplyInfo(HMENU menu, MenuItemRec& item, const MENUITEMINFO& info)
{
    if (info.fMask & MIIM_SUBMENU) {
        // A null hSubMenu is accepted and turns the item into a plain command item.
        if (info.hSubMenu && (!GetMenuRec(info.hSubMenu) || info.hSubMenu == menu))
            return false;
        // A sub-menu replaced by another, or cleared, is destroyed. It is detached first so the
        // item never points at a freed record.
        if (item.subMenu && item.subMenu != info.hSubMenu) {
            HMENU old = item.subMenu;
            item.subMenu = nullptr;
            DestroyRec(old);
        }
        item.subMenu = info.hSubMenu;
    }
    if (info.fMask & (MIIM_FTYPE | MIIM_TYPE))
        item.type = info.fType;
    if (info.fMask & MIIM_STATE)
        item.state = info.fState;
    if (info.fMask & MIIM_ID)
        item.id = info.wID;
    if (info.fMask & MIIM_DATA)
        item.data = info.dwItemData;
    // Text is taken with MIIM_STRING, or with MIIM_TYPE when the new type is not a separator.
    // Other fields change only when their mask bit is set.
    if ((info.fMask & MIIM_STRING) || ((info.fMask & MIIM_TYPE) && !(info.fType & MFT_SEPARATOR)))
        item.text = info.dwTypeData;
    return true;
}

} // namespace

bool InsertMenuItem(HMENU menu, UINT position, bool byPosition, const MENUITEMINFO& info)
{
    MenuRec* m = GetMenuRec(menu);
    if (!m)
        return false;
    MenuItemRec item;
    if (!ApplyInfo(menu, item, info))
        return false;
    MenuRec* target = nullptr;
    const size_t index = InsertIndex(*m, position, byPosition ? UINT(MF_BYPOSITION) : 0u, &target);
    target->items.insert(target->items.begin() + ptrdiff_t(index), std::move(item));
    MenuChanged(m);
    return true;
}

bool SetMenuItemInfo(HMENU menu, UINT position, bool byPosition, const MENUITEMINFO& info)
{
    MenuItemRef ref = FindMenuItem(menu, position, byPosition);
    if (!ref)
        return false;
    // The changes go onto a copy and are written back only if ApplyInfo succeeds. A rejected
    // sub-menu therefore leaves the item as it was.
    MenuItemRec copy = *ref.operator->();
    if (!ApplyInfo(menu, copy, info))
        return false;
    *ref.operator->() = std::move(copy);
    MenuChanged(GetMenuRec(menu));
    return true;
}

bool GetMenuItemInfo(HMENU menu, UINT position, bool byPosition, MENUITEMINFO& info)
{
    MenuItemRef ref = FindMenuItem(menu, position, byPosition);
    if (!ref)
        return false;
    // Only the fields named in fMask are written; the rest of info is left as the caller set it.
    if (info.fMask & (MIIM_FTYPE | MIIM_TYPE))
        info.fType = ref->type;
    if (info.fMask & MIIM_STATE)
        info.fState = ref->state;
    if (info.fMask & MIIM_ID)
        info.wID = ref->id;
    if (info.fMask & MIIM_SUBMENU)
        info.hSubMenu = ref->subMenu;
    if (info.fMask & MIIM_DATA)
        info.dwItemData = ref->data;
    if (info.fMask & (MIIM_STRING | MIIM_TYPE)) {
        info.dwTypeData = ref->text;
        info.cch = UINT(ref->text.size());
    }
    return true;
}

int GetMenuItemCount(HMENU menu)
{
    MenuRec* m = GetMenuRec(menu);
    // -1 marks a handle that is not a live menu. An empty menu gives 0.
    return m ? int(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    MenuRec* m = GetMenuRec(menu);
    // Out of range, a bad handle, and a popup item all give -1.
    if (!m || position < 0 || size_t(position) >= m->items.size() || m->items[size_t(position)].subMenu)
        return UINT(-1);
    return m->items[size_t(position)].id;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    MenuRec* m = GetMenuRec(menu);
    if (!m || position < 0 || size_t(position) >= m->items.size())
        return nullptr;
    return m->items[size_t(position)].subMenu;
}

std::string GetMenuString(HMENU menu, UINT item, UINT flags)
{
    MenuItemRef ref = FindMenuItem(menu, item, (flags & MF_BYPOSITION) != 0);
    return ref ? ref->text : std::string();
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItemRef ref = FindMenuItem(menu, item, (flags & MF_BYPOSITION) != 0);
    if (!ref)
        return UINT(-1);
    // Only the MF_CHECKED bit is changed, and its previous value is returned. -1 means the item
    // was not found.
    const UINT previous = ref->state & MF_CHECKED;
    ref->state = (ref->state & ~UINT(MF_CHECKED)) | (flags & MF_CHECKED);
    MenuChanged(GetMenuRec(menu));
    return previous;
}

bool CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags)
{
    const bool byPosition = (flags & MF_BYPOSITION) != 0;
    MenuItemRef checked = FindMenuItem(menu, check, byPosition);
    // first and last are compared against positions or ids, following MF_BYPOSITION, within the
    // menu that holds the item to check.
    if (!checked || first > last)
        return false;
    MenuRec* m = checked.menu;
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItemRec& item = m->items[i];
        const UINT key = byPosition ? UINT(i) : item.id;
        // Popup items and items outside the range are left untouched. Example: first 1, last 3,
        // check 2 clears items 1 and 3 and checks item 2.
        if (key < first || key > last || item.subMenu)
            continue;
        // The checked item also gets the radio mark. Items that are cleared keep their type as it
        // was.
        if (i == checked.index) {
            item.state |= MFS_CHECKED;
            item.type |= MFT_RADIOCHECK;
        } else {
            item.state &= ~UINT(MFS_CHECKED);
        }
    }
    MenuChanged(GetMenuRec(menu));
    return true;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItemRef ref = FindMenuItem(menu, item, (flags & MF_BYPOSITION) != 0);
    if (!ref)
        return UINT(-1);
    // The previous grayed and disabled bits are returned. -1 means the item was not found.
    const UINT previous = ref->state & (MF_GRAYED | MF_DISABLED);
    ref->state = (ref->state & ~UINT(MFS_GRAYED)) | (flags & (MF_GRAYED | MF_DISABLED));
    MenuChanged(GetMenuRec(menu));
    return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuItemRef ref = FindMenuItem(menu, item, (flags & MF_BYPOSITION) != 0);
    if (!ref)
        return UINT(-1);
    const UINT state = ref->type | ref->state;
    // For a popup item, the sub-menu's item count, capped at 255, goes in bits 8 to 15, with
    // MF_POPUP and the low byte of type and state. Example: three items give 0x0300 | MF_POPUP |
    // flags.
    if (MenuRec* sub = GetMenuRec(ref->subMenu))
        return (UINT(std::min<size_t>(sub->items.size(), 0xFF)) << 8) | MF_POPUP | (state & 0xFF);
    return state;
}

} // namespace zp
