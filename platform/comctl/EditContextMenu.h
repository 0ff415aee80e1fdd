#pragma once
// The edit control's context menu (Undo, Cut, Copy, Paste, Delete, Select All), enabled as the
// edit's state allows. It asks the edit only through its messages and sends it the chosen one.

#include "platform/win/Types.h"

namespace zp {

// Runs the menu at a screen point ((-1, -1): under the middle of the edit, for the menu keys).
void ShowEditContextMenu(HWND edit, TPoint screenPt);

} // namespace zp
