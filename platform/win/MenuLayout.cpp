// The geometry of menu bars and popups.
#include "platform/win/MenuLayout.h"

#include "platform/win/Constants.h"
#include "platform/win/Monitors.h"

#include <algorithm>

namespace zp::detail {

const FontSpec& MenuFontSpec()
{
    // Built once on first use and handed out by reference, so the bar, popups and painting all
    // measure and draw text with the same spec.
    static const FontSpec spec = [] {
        FontSpec f;
        f.name = "Tahoma";
        f.height = 13;
        return f;
    }();
    return spec;
}

std::string MenuCaptionText(std::string_view caption)
{
    std::string out;
    out.reserve(caption.size());
    // A lone '&' is dropped and "&&" yields one '&' by also skipping the second character; e.g.
    // "Save &As && Exit" becomes "Save As & Exit". A trailing '&' is dropped too.
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                out += '&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

int MenuBarLayout::HitTest(TPoint p) const
{
    // The first rectangle containing the point wins; separator rectangles are empty, so they never
    // match.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Contains(p))
            return int(i);
    return -1;
}

MenuBarLayout LayoutMenuBar(const MenuRec& menu, int32_t width)
{
    MenuBarLayout l;
    const int32_t rowHeight = GetSystemMetrics(SM_CYMENU);
    auto font = Font::Get(MenuFontSpec());
    int32_t x = 0, y = 0;
    for (const MenuItemRec& item : menu.items) {
        if (item.IsSeparator()) {
            // A separator still gets an entry, an empty rectangle, so layout indices stay equal to
            // menu item indices.
            l.items.emplace_back();
            continue;
        }
        const int32_t w = font->TextWidth(MenuCaptionText(item.Caption())) + 2 * kMenuBarPadding;
        const bool breakHere = (item.type & (MFT_MENUBARBREAK | MFT_MENUBREAK)) != 0;
        // The x > 0 test keeps at least one item in each row, even one wider than the bar, and a
        // break flag on an item that already starts a row adds no empty row. E.g. width 100 with
        // items 60 and 50 wide: the second goes to x 0, y rowHeight.
        if (x > 0 && (x + w > width || breakHere)) {
            x = 0;
            y += rowHeight;
        }
        l.items.emplace_back(x, y, x + w, y + rowHeight);
        x += w;
    }
    // An empty bar, or one holding only separators, still reports one row.
    l.height = y + rowHeight;
    return l;
}

int PopupLayout::HitTest(TPoint p) const
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Contains(p))
            return int(i);
    return -1;
}

PopupLayout LayoutPopup(const MenuRec& menu)
{
    PopupLayout l;
    auto font = Font::Get(MenuFontSpec());
    int32_t captions = 0, shortcuts = 0;
    for (const MenuItemRec& item : menu.items) {
        if (item.IsSeparator())
            continue;
        captions = std::max(captions, font->TextWidth(MenuCaptionText(item.Caption())));
        shortcuts = std::max(shortcuts, font->TextWidth(item.ShortcutText()));
    }
    // The shortcut gap is added only when some item has shortcut text; e.g. widest caption 60 and
    // no shortcuts gives 20 + 60 + 16 + 6 = 102.
    int32_t width = kPopupCheckColumn + captions + (shortcuts > 0 ? kPopupShortcutGap + shortcuts : 0)
        + kPopupArrowColumn + 2 * kPopupBorder;
    width = std::max(width, kPopupMinWidth);
    int32_t y = kPopupBorder;
    for (const MenuItemRec& item : menu.items) {
        const int32_t h = item.IsSeparator() ? kPopupSeparatorHeight : kPopupItemHeight;
        // Every item, separators included, spans the full inner width, stacked from the top border
        // down.
        l.items.emplace_back(kPopupBorder, y, width - kPopupBorder, y + h);
        y += h;
    }
    l.size = {width, y + kPopupBorder};
    l.textLeft = kPopupBorder + kPopupCheckColumn;
    l.shortcutRight = width - kPopupBorder - kPopupArrowColumn;
    return l;
}

} // namespace zp::detail
