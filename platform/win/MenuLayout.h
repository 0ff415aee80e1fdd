#pragma once
// Internal: the geometry of a menu bar and of a popup, as values that painting, hit testing and
// the menu mode all read, so what is drawn is what is hit.
//
//   bar     rows of kMenuBarRowHeight (SM_CYMENU); items left to right, kMenuBarPadding either
//           side of the caption; an item that does not fit starts a new row (a row always
//           takes at least one item); MF_MENUBARBREAK / MF_MENUBREAK start one too. An empty
//           bar still takes one row. Separators take no place in a bar.
//   popup   a raised edge of kPopupBorder around the items; each item kPopupItemHeight high
//           (separators kPopupSeparatorHeight); a check column on the left, the caption, the
//           shortcut text right-aligned in a column of its own, the sub-menu arrow column.

#include "platform/gdi/Font.h"
#include "platform/win/MenuData.h"

#include <vector>

namespace zp::detail {

constexpr int32_t kMenuBarPadding = 7;
constexpr int32_t kPopupBorder = 3;
constexpr int32_t kPopupItemHeight = 20;
constexpr int32_t kPopupSeparatorHeight = 9;
constexpr int32_t kPopupCheckColumn = 20;
constexpr int32_t kPopupArrowColumn = 16;
constexpr int32_t kPopupShortcutGap = 24;
constexpr int32_t kPopupMinWidth = 80;

// The font of menus (the bar and popups).
const FontSpec& MenuFontSpec();
// A caption as shown: single '&' removed, "&&" as '&'.
std::string MenuCaptionText(std::string_view caption);

struct MenuBarLayout {
    std::vector<TRect> items; // bar coordinates (origin at the bar's top-left); empty for separators
    int32_t height = 0;
    int HitTest(TPoint barPt) const;
};
MenuBarLayout LayoutMenuBar(const MenuRec& menu, int32_t width);

struct PopupLayout {
    TSize size; // the popup window's size
    std::vector<TRect> items; // window coordinates
    int32_t textLeft = 0; // where captions start
    int32_t shortcutRight = 0; // where shortcut texts end
    int HitTest(TPoint windowPt) const; // -1 off the items
};
PopupLayout LayoutPopup(const MenuRec& menu);

} // namespace zp::detail
