#pragma once
// Internal: the plain look of menus, drawn from a layout and the menu mode's state (the hot
// item), into any DC: system colours, a raised popup edge, check marks, radio dots and sub-menu
// arrows.

#include "platform/gdi/DC.h"
#include "platform/win/MenuLayout.h"

namespace zp::detail {

// The bar at barRect (DC coordinates). hot: the highlighted item or -1; prefixes: underline the
// mnemonics (the menu was entered by keyboard).
void PaintMenuBar(
    DC& dc, const MenuRec& menu, const MenuBarLayout& layout, const TRect& barRect, int hot, bool prefixes);
// A popup window's whole area (window coordinates).
void PaintPopupMenu(DC& dc, const MenuRec& menu, const PopupLayout& layout, int hot, bool prefixes);

} // namespace zp::detail
