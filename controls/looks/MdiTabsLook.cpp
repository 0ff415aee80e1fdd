// The MDI tabs bar's layout, hit testing and drawn parts. Index:
//   1. Layout and hit testing
//   2. Drawing

#include "controls/looks/MdiTabsLook.h"

#include "controls/looks/ButtonLook.h"
#include "controls/looks/SkinPart.h"
#include "graphics/zpUtils.h"
#include "skin/SkinControls.h"

#include <algorithm>
#include <set>
#include <utility>

namespace zp {

// ---- 1. Layout and hit testing ---------------------------------------------------------------

TzpMdiTabsLayout LayoutMdiTabs(const TzpMdiTabsLayoutInput& in)
{
    // Lays out the tabs left to right after the left drop-down, then places the add button and
    // shifts the dragged tab.
    TzpMdiTabsLayout l;
    // A negative tab count is taken as zero.
    const int n = std::max(0, in.tabCount);
    const int W = in.width - (in.addButton ? kMdiTabsAddButtonReserve : 0);
    const int T = in.tabHeight;
    const int h = in.height;
    l.tabsRight = W;
    l.tabs.resize(size_t(n));
    if (n == 0) {
        if (in.addButton)
            l.addButton = {2, h / 2 - 8, 16, h / 2 + 6};
        return l;
    }
    // Each tab gets an equal share of the width after the drop-down, capped at defaultTabWidth.
    // With 580 pixels left and 4 tabs, b = 145 unless the default is smaller.
    const int b = std::min((W - kMdiTabsDropDownWidth) / n, in.defaultTabWidth);
    const int x0 = kMdiTabsDropDownWidth;
    if (in.minTabWidth > 0 && b < in.minTabWidth) {
        // Only whole tabs of the smallest width show; the rest wait in the right drop-down.
        const int m = in.minTabWidth;
        // Fit counts the minimum-width tabs that go between the two drop-downs. Tabs from fit on
        // keep empty rectangles and are counted below as hidden.
        const int fit = std::max(0, (W - 2 * kMdiTabsDropDownWidth) / m);
        for (int k = 0; k < std::min(fit, n); ++k)
            l.tabs[size_t(k)] = {x0 + k * m, 0, x0 + (k + 1) * m, T};
    } else {
        // A share of zero or less gives empty rectangles, which the loop below hides.
        for (int k = 0; k < n; ++k)
            l.tabs[size_t(k)] = {x0 + k * b, 0, x0 + (k + 1) * b, T};
        // Narrower than the largest width: the last tab takes up the rounding.
        if (b < in.defaultTabWidth)
            l.tabs.back().right = W;
    }
    int lastRight = -1;
    for (auto& r : l.tabs) {
        // An empty rectangle is reset to the default value, so every hidden tab compares alike.
        if (r.IsEmpty()) {
            r = {}; // too small to show: counted with the hidden ones
            ++l.hidden;
        } else {
            lastRight = r.right;
        }
    }
    if (in.addButton) {
        // The add button follows the last visible tab by 2 pixels, or sits at x = 2 when none
        // shows.
        const int left = lastRight >= 0 ? lastRight + 2 : 2;
        l.addButton = TRect::FromSize(left, h / 2 - 8, kMdiTabsAddButtonSize, kMdiTabsAddButtonSize);
    }
    if (l.Visible(in.dragged)) {
        TRect& r = l.tabs[size_t(in.dragged)];
        // The unshifted place is kept in draggedHome before the dragged rectangle moves by the
        // offset.
        l.draggedHome = r;
        r.Translate(in.dragOffset, 0);
        // Kept inside the tab area.
        if (r.right > W)
            r.Translate(W - r.right, 0);
        if (r.left < 0)
            r.Translate(-r.left, 0);
    }
    return l;
}

int MdiTabAt(const TzpMdiTabsLayout& layout, TPoint p)
{
    // Right and bottom edges count as inside, so a point on the edge two tabs share goes to the
    // lower index.
    for (size_t i = 0; i < layout.tabs.size(); ++i) {
        const TRect& r = layout.tabs[i];
        if (!r.IsEmpty() && p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom)
            return int(i);
    }
    return -1;
}

int MdiTabDropIndex(const TzpMdiTabsLayout& layout, int dragged, int dragOffset)
{
    // Without a visible dragged tab or any movement there is no drop place.
    if (!layout.Visible(dragged) || dragOffset == 0)
        return -1;
    const TRect d = layout.tabs[size_t(dragged)];
    auto centre = [&](int i) { return (layout.tabs[size_t(i)].left + layout.tabs[size_t(i)].right) / 2; };
    int found = -1;
    // The dragged rectangle is already shifted in the layout, and the last match wins. With
    // 100-wide tabs at 20, 120 and 220, and tab 0 moved +130 to (150, 250), the centres are 170
    // and 270, so the drop index is 1.
    if (dragOffset > 0) {
        for (int i = dragged + 1; i < int(layout.tabs.size()); ++i)
            if (layout.Visible(i) && centre(i) < d.right)
                found = i;
    } else {
        for (int i = dragged - 1; i >= 0; --i)
            if (layout.Visible(i) && centre(i) > d.left)
                found = i;
    }
    return found;
}

TRect MdiTabCloseRect(int w, int h, int closeWidth, int closeHeight)
{
    // The button sits 5 pixels from the right end and is centred vertically. For w 120, h 24 and a
    // 10 by 10 button, that gives (105, 7, 115, 17).
    const int left = w - closeWidth - 5;
    const int top = (h - closeHeight) / 2;
    return TRect::FromSize(left, top, closeWidth, closeHeight);
}

// ---- 2. Drawing --------------------------------------------------------------------------------

void DrawMdiPlusSign(DC& dc, const TRect& r, TColor color)
{
    const int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
    // Two rows and two columns of 9 pixels about the centre.
    dc.FillRect({cx - 5, cy - 1, cx + 4, cy + 1}, color);
    dc.FillRect({cx - 1, cy - 5, cx + 1, cy + 4}, color);
}

void DrawMdiCloseCross(DC& dc, TPoint o, TColor color)
{
    dc.SetPen(Pen {color, 1, PenStyle::Solid});
    auto line = [&dc](int x1, int y1, int x2, int y2) {
        dc.MoveTo(TPoint(x1, y1));
        dc.LineTo(TPoint(x2, y2));
    };
    // Each diagonal is drawn twice, one pixel apart, so the cross's strokes are two pixels wide.
    line(o.x + 1, o.y + 1, o.x + 9, o.y + 9);
    line(o.x + 9, o.y + 1, o.x + 1, o.y + 9);
    line(o.x + 2, o.y + 1, o.x + 10, o.y + 9);
    line(o.x + 8, o.y + 1, o.x, o.y + 9);
}

TColor PlainMdiTabFill(bool hot, bool active)
{
    // The active colour wins over the hot one.
    if (active)
        return RGB(162, 188, 228);
    return hot ? RGB(193, 212, 243) : clBtnFace;
}

void DrawPlainMdiAddButton(DC& dc, const TRect& r, bool hot)
{
    dc.FillRect(r, hot ? RGB(193, 212, 243) : clBtnFace);
    DrawMdiPlusSign(dc, r, clBtnText);
}

void DrawPlainMdiCloseButton(DC& dc, const TRect& r, bool hot)
{
    // The cross starts 2 pixels inside r's top-left corner.
    DrawMdiCloseCross(dc, {r.left + 2, r.top + 2}, hot ? clWhite : clBlack);
}

TColor MdiButtonFontColor(const TzpDataSkinButtonControl& d, TzpMdiPartState state)
{
    switch (state) {
    case TzpMdiPartState::Pressed:
        return d.downfontcolor;
    case TzpMdiPartState::Hot:
        return d.activefontcolor;
    case TzpMdiPartState::Normal:
        break;
    }
    return d.fontcolor;
}

void DrawSkinMdiButtonFace(
    DC& dc, const Bitmap* picture, const TzpDataSkinButtonControl& d, const TRect& r, TzpMdiPartState state)
{
    if (r.IsEmpty() || !picture)
        return;
    // Pressed and hot take their rectangles with ButtonDownRect's and ButtonActiveRect's
    // fallbacks. An empty result draws nothing.
    const TRect S = state == TzpMdiPartState::Pressed ? ButtonDownRect(d)
        : state == TzpMdiPartState::Hot               ? ButtonActiveRect(d)
                                                      : d.skinrect;
    if (!S.IsEmpty())
        DrawPart(dc, *picture, PartGeometryOf(d), S, r);
}

TRect MdiTabClosePicture(const TzpDataSkinTabControl& d, TzpMdiPartState state)
{
    // Pressed falls back to the active picture, and active falls back to the plain one.
    const TRect active = d.closebuttonactiverect.IsEmpty() ? d.closebuttonrect : d.closebuttonactiverect;
    switch (state) {
    case TzpMdiPartState::Pressed:
        return d.closebuttondownrect.IsEmpty() ? active : d.closebuttondownrect;
    case TzpMdiPartState::Hot:
        return active;
    case TzpMdiPartState::Normal:
        break;
    }
    return d.closebuttonrect;
}

void DrawSkinMdiTabsBackground(DC& dc, const Bitmap& picture, const TzpDataSkinTabControl& d, int width,
    int height, int tabHeight, bool bottomBand)
{
    // The button-face fill shows wherever the strip and the bottom band do not reach.
    dc.FillRect({0, 0, width, height}, clBtnFace);
    const TRect bg = d.tabsbgrect;
    if (!bg.IsEmpty() && tabHeight > 0) {
        // The strip as a tab would show it, then once per cell across the bar.
        const TSize tabSize = d.tabrect.IsEmpty() ? TSize {bg.Width(), bg.Height()}
                                                  : TSize {d.tabrect.Width(), d.tabrect.Height()};
        // The strip is stretched to one tab's size, or to its own size without a tab rectangle.
        // That cell is then stretched back into each bg.Width() by tabHeight step across the bar.
        Bitmap cell(tabSize.cx, tabSize.cy, PixelFormat::Bgr24);
        DC cellDC(&cell);
        DC from(const_cast<Bitmap*>(&picture));
        cellDC.StretchBlt(cell.Bounds(), from, bg);
        for (int x = 0; x < width; x += bg.Width())
            dc.StretchBlt(TRect::FromSize(x, 0, bg.Width(), tabHeight), cellDC, cell.Bounds());
    }
    // The band's height is the page's top edge above its client rectangle. Zero or less means
    // there is no band to draw.
    const int band = d.clientrect.top;
    if (!bottomBand || d.skinrect.IsEmpty() || band <= 0)
        return;
    // The page's top edge, its ends fixed and the middle stretched (or tiled), under the tabs.
    const TRect strip {d.skinrect.left, d.skinrect.top, d.skinrect.right, d.skinrect.top + band};
    Bitmap target(1, 1, PixelFormat::Bgr24);
    ComposeHorzSkinImage(d.lefttoppoint.x, d.skinrect.Width() - d.righttoppoint.x, target, d.topstretch,
        width, picture, strip);
    DC from(&target);
    // The composed band goes at the bottom of the bar.
    dc.BitBlt(TRect::FromSize(0, height - band, target.Width(), target.Height()), from, {0, 0});
}

void DrawMdiDropMarker(Bitmap& bitmap, int x, int height)
{
    // Every point once: an inverting pen that crosses a point twice would give it back.
    std::set<std::pair<int, int>> points;
    for (int dx = -1; dx <= 1; ++dx)
        for (int y = 0; y < height; ++y)
            points.insert({x + dx, y});
    // The two arrow heads sit at mid-height on each side of the three-pixel line.
    const int cy = height / 2;
    for (int side : {1, -1}) {
        // On each side the slanting edges run from the apex, 2 pixels out, to the base, 5 pixels
        // out. The base column spans cy - 3 to cy + 3, so the head points at the line.
        const int apex = x + 2 * side, base = x + 5 * side;
        for (int i = 0; i <= 3; ++i) {
            // The two slanting sides from the apex to the base's ends, and the base.
            points.insert({apex + i * side, cy - i});
            points.insert({apex + i * side, cy + i});
        }
        for (int y = cy - 3; y <= cy + 3; ++y)
            points.insert({base, y});
    }
    for (auto [px, py] : points) {
        // Points outside the bitmap are skipped.
        if (px < 0 || py < 0 || px >= bitmap.Width() || py >= bitmap.Height())
            continue;
        const TColor c = bitmap.GetPixel(px, py);
        // The RGB channels are inverted and the top byte cleared.
        bitmap.SetPixel(px, py, TColor(~uint32_t(c) & 0x00FFFFFF));
    }
}

} // namespace zp
