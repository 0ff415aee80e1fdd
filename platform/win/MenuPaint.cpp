// The plain look of menu bars and popups.
#include "platform/win/MenuPaint.h"

#include "platform/win/Constants.h"
#include "platform/win/DrawControls.h"

namespace zp::detail {

namespace {

void DrawCheck(DC& dc, const TRect& column, bool radio, TColor color)
{
    // The mark is centred in the column rectangle the caller passes.
    const int32_t cx = column.left + column.Width() / 2;
    const int32_t cy = column.top + column.Height() / 2;
    // Two overlapping rectangles, 4x6 and 6x4, make a small rounded dot.
    if (radio) {
        dc.FillRect(TRect(cx - 2, cy - 3, cx + 2, cy + 3), color);
        dc.FillRect(TRect(cx - 3, cy - 2, cx + 3, cy + 2), color);
        return;
    }
    // A tick: down three pixels, then up four, two pixels thick.
    for (int32_t i = 0; i < 7; ++i) {
        const int32_t x = cx - 3 + i;
        // Across seven columns, x from cx-3 to cx+3, y goes cy-1, cy, cy+1 for i 0 to 2, then cy,
        // cy-1, cy-2, cy-3 for i 3 to 6; each column is a 1x3 rectangle.
        const int32_t y = i < 3 ? cy - 1 + i : cy + 1 - (i - 2);
        dc.FillRect(TRect(x, y, x + 1, y + 3), color);
    }
}

// Without prefixes DT_HIDEPREFIX still strips the '&' but draws no underline, so a menu driven by
// the mouse shows no mnemonics.
UINT TextFlags(bool prefixes) { return DT_SINGLELINE | DT_VCENTER | (prefixes ? 0u : UINT(DT_HIDEPREFIX)); }

} // namespace

void PaintMenuBar(
    DC& dc, const MenuRec& menu, const MenuBarLayout& l, const TRect& bar, int hot, bool prefixes)
{
    // Saved here and restored at the end, so the font, background mode and text colour set below
    // do not stay in the caller's DC.
    dc.SaveDC();
    dc.FillRect(bar, SystemColor(COLOR_MENUBAR));
    dc.SetFont(MenuFontSpec());
    dc.SetBkMode(TRANSPARENT);
    // Bounded by both sizes, so a layout built before the menu changed is never indexed past its
    // end.
    for (size_t i = 0; i < menu.items.size() && i < l.items.size(); ++i) {
        const MenuItemRec& item = menu.items[i];
        if (item.IsSeparator() || l.items[i].IsEmpty())
            continue;
        // Layout rectangles are relative to the bar; they are moved into DC coordinates and cut at
        // the bar's right edge, so a wide item in a narrow bar does not paint past it.
        TRect r = l.items[i].Translated(bar.left, bar.top);
        r.right = std::min(r.right, bar.right);
        const bool isHot = int(i) == hot;
        if (isHot)
            dc.FillRect(r, SystemColor(COLOR_HIGHLIGHT));
        // Grayed is tested first, so a disabled item under the highlight keeps gray text on the
        // highlight fill.
        dc.SetTextColor(item.state & MF_GRAYED ? SystemColor(COLOR_GRAYTEXT)
                : isHot                        ? SystemColor(COLOR_HIGHLIGHTTEXT)
                                               : SystemColor(COLOR_MENUTEXT));
        TRect t = r;
        dc.DrawText(item.Caption(), t, TextFlags(prefixes) | DT_CENTER);
    }
    dc.RestoreDC(-1);
}

void PaintPopupMenu(DC& dc, const MenuRec& menu, const PopupLayout& l, int hot, bool prefixes)
{
    dc.SaveDC();
    // Popup layouts are in window coordinates, so the whole area from 0,0 is filled and given the
    // raised edge.
    TRect whole(0, 0, l.size.cx, l.size.cy);
    dc.FillRect(whole, SystemColor(COLOR_MENU));
    DrawEdge(&dc, whole, EDGE_RAISED, BF_RECT);
    dc.SetFont(MenuFontSpec());
    dc.SetBkMode(TRANSPARENT);
    for (size_t i = 0; i < menu.items.size() && i < l.items.size(); ++i) {
        const MenuItemRec& item = menu.items[i];
        const TRect& r = l.items[i];
        if (item.IsSeparator()) {
            // Two one-pixel lines, shadow above highlight, centred in the separator's height and
            // inset one pixel on each side.
            const int32_t y = r.top + r.Height() / 2 - 1;
            dc.FillRect(TRect(r.left + 1, y, r.right - 1, y + 1), SystemColor(COLOR_BTNSHADOW));
            dc.FillRect(TRect(r.left + 1, y + 1, r.right - 1, y + 2), SystemColor(COLOR_BTNHIGHLIGHT));
            continue;
        }
        const bool isHot = int(i) == hot;
        if (isHot)
            dc.FillRect(r, SystemColor(COLOR_HIGHLIGHT));
        const TColor ink = item.state & MF_GRAYED ? SystemColor(COLOR_GRAYTEXT)
            : isHot                               ? SystemColor(COLOR_HIGHLIGHTTEXT)
                                                  : SystemColor(COLOR_MENUTEXT);
        dc.SetTextColor(ink);
        if (item.IsChecked())
            DrawCheck(dc, TRect(r.left, r.top, r.left + kPopupCheckColumn, r.bottom),
                (item.type & MFT_RADIOCHECK) != 0, ink);
        // Caption and shortcut share one rectangle, the caption left-aligned and the shortcut
        // right-aligned at shortcutRight; LayoutPopup made the width leave kPopupShortcutGap
        // between the widest of each.
        TRect text(l.textLeft, r.top, l.shortcutRight, r.bottom);
        dc.DrawText(item.Caption(), text, TextFlags(prefixes) | DT_LEFT);
        const std::string shortcut = item.ShortcutText();
        if (!shortcut.empty()) {
            TRect s(l.textLeft, r.top, l.shortcutRight, r.bottom);
            // DT_NOPREFIX keeps any '&' in shortcut text literal.
            dc.DrawText(shortcut, s, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        }
        if (item.subMenu) {
            // The arrow fills the column right of shortcutRight, which LayoutPopup reserved as
            // kPopupArrowColumn.
            const TRect arrow(l.shortcutRight, r.top, r.right, r.bottom);
            DrawArrowGlyph(&dc, arrow, DFCS_SCROLLRIGHT, 4, ink);
        }
    }
    dc.RestoreDC(-1);
}

} // namespace zp::detail
