#pragma once
// Internal: the menu mode (one at a time), shared by the bar of a window and by TrackPopupMenu.
// It is a state of the window system, like the move/size loop: while it runs, raw mouse and key
// input goes to it before routing (Input.cpp), so the windows under the menus see none of it.
//
// Levels: the bar (when started from one) and each open popup, deepest last. The popup windows
// only paint; the state they show (the hot item) lives here.
//
//   mouse  press on a bar item opens its popup (again on the open one closes the menu); moving
//          over another bar item while a popup is open moves the popup there; hovering an item
//          with a sub-menu opens it after the menu show delay (at once on a press); release on
//          an enabled item chooses it; a press outside every level ends the menu.
//   keys   Up/Down/Home/End move in the deepest popup (separators skipped), Right opens the
//          sub-menu or goes to the next bar item, Left closes the sub-menu or goes to the
//          previous bar item, Enter opens or chooses, Escape closes one level, Alt or F10 end the
//          menu, a letter picks the item with that mnemonic (WM_MENUCHAR when none has it).
//   end    every popup closes, WM_MENUSELECT (0xFFFF, 0), WM_EXITMENULOOP, then the chosen
//          command is posted (WM_COMMAND, or handed to TrackPopupMenu with TPM_RETURNCMD).

#include "platform/win/MenuData.h"
#include "platform/win/WindowSystem.h"

namespace zp::detail {

bool MenuTrackerActive();
// True when the input was taken by the menu mode.
bool MenuTrackerConsumes(const RawInput& in);
// Items changed while menus may be open: layouts and pictures follow.
void MenuTrackerMenuChanged();
void MenuTrackerReset();
// The owner of the running menu mode is going: the menu mode ends.
void MenuTrackerWindowDestroyed(HWND hwnd);

// Started by the default procedure: a press on the bar (SC_MOUSEMENU), a key (SC_KEYMENU, ch the
// mnemonic or 0 for the bar's first item).
void StartMenuBarByMouse(HWND hwnd, TPoint screenPt);
void StartMenuBarByKey(HWND hwnd, uint32_t ch);

// What the bar of hwnd shows now: the hot item (-1 none) and whether mnemonics are underlined.
int MenuBarHotItem(HWND hwnd, bool* prefixes);

} // namespace zp::detail
