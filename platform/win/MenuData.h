#pragma once
// Internal: the records behind menu handles, shared by the menu files of the window system (not
// for use outside platform/win and its tests).

#include "platform/win/Menus.h"

#include <string>
#include <vector>

namespace zp::detail {

struct MenuItemRec {
    UINT type = MFT_STRING; // MFT_*
    UINT state = 0; // MFS_*
    UINT id = 0;
    HMENU subMenu = nullptr; // owned by the menu
    std::string text;
    ULONG_PTR data = 0;

    bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
    bool IsGrayed() const { return (state & MFS_GRAYED) != 0; }
    bool IsChecked() const { return (state & MFS_CHECKED) != 0; }
    // The caption before a tab, and the shortcut text after it.
    std::string Caption() const;
    std::string ShortcutText() const;
};

struct MenuRec {
    HMENU handle = nullptr;
    bool popup = false;
    std::vector<MenuItemRec> items;
    HWND window = nullptr; // the window whose bar this is
};

MenuRec* GetMenuRec(HMENU menu);
// The item an MF_BYCOMMAND / MF_BYPOSITION reference names; by command sub-menus are searched
// too. Null when there is none.
struct MenuItemRef {
    MenuRec* menu = nullptr;
    size_t index = 0;
    MenuItemRec* operator->() const { return &menu->items[index]; }
    explicit operator bool() const { return menu != nullptr; }
};
MenuItemRef FindMenuItem(HMENU menu, UINT item, bool byPosition);
// The mnemonic of a caption (the letter after a single '&'), lower-cased; 0 without one.
uint32_t MenuMnemonic(std::string_view caption);
// Forgets every menu (the window system is being reset).
void ResetMenus();
// The window is going: its bar goes with it.
void DestroyMenuOfWindow(HWND hwnd, HMENU menu);

} // namespace zp::detail
