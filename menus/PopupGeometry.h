#pragma once
// The geometry of one popup level as values: its size from the items, the frame's target points
// and items rectangle for that size, the rows of the shown items, and where the window goes on
// the screen. Computed once when the level opens (and when it scrolls); painting, the mouse and
// the keys all read the same values.

#include "platform/base/Geometry.h"

#include <vector>

namespace zp {

class TzpDataSkinPopupWindow;

// What the size depends on.
struct TzpPopupSizeInput {
    bool framed = false; // a "[POPUPWINDOW]" picture frames the level
    TSize picture; // its window picture
    TRect itemsRect; // its "itemsrect"
    int itemMargins = 0; // the item description's "skinrect" width minus its "textrect" width
    int textWidth = 0; // widest caption (with its shortcut), plus 2
    int glyphWidth = 19;
    std::vector<int> heights; // one per item
    int commandHeight = 20; // the height of a command item
    int maxItems = 0; // 0: no limit
    int workAreaHeight = 0;
};

struct TzpPopupSize {
    TSize size;
    bool scroll = false;
    bool scrollByLimit = false;
};

TzpPopupSize ComputePopupSize(const TzpPopupSizeInput& in);

// The frame's corner points and items rectangle moved to a window of size w x h.
struct TzpPopupTarget {
    TPoint LT, RT, LB, RB;
    TRect itemsRect;
};
TzpPopupTarget PopupTargetFor(const TzpDataSkinPopupWindow* frame, TSize picture, TSize window);

// The rows of the items from visibleStart on inside the items rectangle (10-pixel scroll zones
// above and below while scrolling): rects[i] for every item, shown[i] for those inside, and the
// number shown.
struct TzpPopupRows {
    std::vector<TRect> rects;
    std::vector<bool> shown;
    int visibleCount = 0;
};
TzpPopupRows LayoutPopupRows(
    const TRect& itemsRect, const std::vector<int>& heights, int visibleStart, bool scroll);

constexpr int kScrollZone = 10;

// Where a level of this size goes beside the screen rectangle anchor (a point is an empty
// rectangle) inside the work area: below (or above when upward) a point or a menu button, beside
// the parent item for a sub-menu (its first item level with it), flipped at the work area's
// edges.
struct TzpPopupPlacement {
    TSize size;
    TRect itemsRect; // target items rectangle (its top lines the first item of a sub-menu up)
    bool scroll = false, scrollByLimit = false;
    bool subMenu = false, upward = false;
};
TPoint PlacePopup(const TzpPopupPlacement& p, const TRect& anchor, const TRect& workArea);

} // namespace zp
