/*
 * Pure functions over plain inputs for one popup level. ComputePopupSize gives the window size and
 * whether it scrolls. PopupTargetFor stretches the frame to that size, LayoutPopupRows places item
 * rows in the resulting items rectangle, and PlacePopup picks the screen position from the size
 * and scroll flags. No state is kept between calls.
 */
#include "menus/PopupGeometry.h"

#include "skin/SkinSingletons.h"

#include <algorithm>

namespace zp {

TzpPopupSize ComputePopupSize(const TzpPopupSizeInput& in)
{
    TzpPopupSize out;
    // Text plus glyph plus 19. Framed windows add the picture's margins around the items rectangle
    // and the item margins, while unframed ones add a flat 10. Text 80 and glyph 19 give 118, or
    // 128 unframed.
    const int a = in.textWidth + in.glyphWidth + 19;
    out.size.cx = in.framed ? a + (in.picture.cx - in.itemsRect.Width()) + in.itemMargins : a + 10;
    const int vMargins = in.framed ? in.picture.cy - in.itemsRect.Height() : 4;
    int sum = 0;
    for (int h : in.heights)
        sum += h;
    const int count = int(in.heights.size());
    // With more items than maxItems, the height is maxItems command rows plus both scroll zones.
    // Ten items, max 8, height 20 and margins 4 give 160 + 20 + 4 = 184.
    if (in.maxItems > 0 && count > in.maxItems) {
        out.size.cy = in.maxItems * in.commandHeight + 2 * kScrollZone + vMargins;
        out.scroll = out.scrollByLimit = true;
    } else {
        out.size.cy = sum + vMargins;
    }
    if (in.workAreaHeight > 0 && out.size.cy > in.workAreaHeight) {
        // Taller than the screen: as high as the work area, from its top.
        out.size.cy = in.workAreaHeight;
        out.scroll = true;
        // Clearing scrollByLimit makes PlacePopup put the level at the work area's top and beside
        // its anchor.
        out.scrollByLimit = false;
    }
    // A description whose margins exceed its picture still gives a window.
    out.size.cx = std::max(out.size.cx, 1);
    out.size.cy = std::max(out.size.cy, 1);
    return out;
}

TzpPopupTarget PopupTargetFor(const TzpDataSkinPopupWindow* frame, TSize picture, TSize window)
{
    TzpPopupTarget t;
    const int w = window.cx, h = window.cy;
    if (!frame) {
        t.itemsRect = TRect(2, 2, w - 2, h - 2);
        return t;
    }
    // The picture's edges move by the window's growth, while the left and top points stay where
    // the picture has them.
    const int dw = w - picture.cx, dh = h - picture.cy;
    t.LT = frame->lefttoppoint;
    t.RT = TPoint(frame->righttoppoint.x + dw, frame->righttoppoint.y);
    t.LB = TPoint(frame->leftbottompoint.x, frame->leftbottompoint.y + dh);
    t.RB = TPoint(frame->rightbottompoint.x + dw, frame->rightbottompoint.y + dh);
    const TRect& r = frame->itemsrect;
    t.itemsRect = TRect(r.left, r.top, r.right + dw, r.bottom + dh);
    return t;
}

TzpPopupRows LayoutPopupRows(
    const TRect& itemsRect, const std::vector<int>& heights, int visibleStart, bool scroll)
{
    TzpPopupRows rows;
    rows.rects.assign(heights.size(), TRect());
    rows.shown.assign(heights.size(), false);
    // Items before visibleStart keep empty rectangles and stay unshown, and a negative start
    // counts as 0.
    int y = itemsRect.top + (scroll ? kScrollZone : 0);
    const int bottom = itemsRect.bottom - (scroll ? kScrollZone : 0);
    for (size_t i = size_t(std::max(visibleStart, 0)); i < heights.size(); ++i) {
        rows.rects[i] = TRect(itemsRect.left, y, itemsRect.right, y + heights[i]);
        y += heights[i];
        // The row that crosses the bottom still gets its rectangle but is neither shown nor
        // counted.
        if (y > bottom)
            break;
        rows.shown[i] = true;
        ++rows.visibleCount;
    }
    return rows;
}

TPoint PlacePopup(const TzpPopupPlacement& p, const TRect& R, const TRect& A)
{
    const int W = p.size.cx, H = p.size.cy;
    const int half = A.Height() / 2;
    bool overlapping = false;
    int y;
    // A level cut to the work area's height starts at its top.
    if (p.scroll && !p.scrollByLimit) {
        y = A.top;
    } else if (p.subMenu) {
        // Fits below when the first item lines up with the parent item. Otherwise the level goes
        // to the bottom of the work area when the parent is in the upper half, or ends level with
        // the parent's bottom, clamped to the top.
        if (R.top + H - p.itemsRect.top <= A.bottom)
            y = R.top - p.itemsRect.top; // the first item level with the parent item
        else if (R.top < A.top + half)
            y = A.bottom - H;
        else
            y = std::max(R.bottom + p.itemsRect.top - H, A.top);
    } else if (p.upward) {
        if (R.top - H >= A.top)
            y = R.top - H;
        else if (R.top < A.top + half) {
            overlapping = R.bottom + H > A.bottom;
            y = overlapping ? A.bottom - H : R.bottom;
        } else {
            y = A.top;
            overlapping = true;
        }
    } else {
        if (R.bottom + H <= A.bottom)
            y = R.bottom;
        else if (R.top < A.top + half) {
            y = A.bottom - H;
            overlapping = true;
        } else if (R.top - H >= A.top)
            y = R.top - H;
        else {
            y = A.top;
            overlapping = true;
        }
    }
    int x;
    // Only a top-level popup that neither fills the screen height nor overlaps its anchor lines up
    // with the anchor's left edge, clamped into the work area. Every other popup goes right of the
    // anchor if it fits there, or else to its left.
    if (!p.subMenu && (!p.scroll || p.scrollByLimit) && !overlapping) {
        x = R.left;
        if (x + W > A.right)
            x = A.right - W;
        else if (x < A.left)
            x = A.left;
    } else {
        // Beside the anchor, so it stays in sight.
        x = R.right + W + 1 <= A.right ? R.right + 1 : R.left - W - 1;
    }
    return TPoint(x, y);
}

} // namespace zp
