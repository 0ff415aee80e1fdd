// Where a popup level goes and how big it is: pure functions of the anchor, the size and the work
// area, so the rules are checked as tables.

#include "menus/PopupGeometry.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

// The work area the placements are checked against: 1280 by 760 from the origin, so a 120 by 100
// popup at x 1250 is shifted to 1280 - 120 = 1160.
const TRect kWork(0, 0, 1280, 760);

// One table row: the four flags go into the matching TzpPopupPlacement fields, and expected is the
// popup's top-left.
struct PlaceCase {
    const char* name;
    TRect anchor;
    TSize size;
    bool subMenu, upward, scroll, byLimit;
    TPoint expected;
};

TEST(PopupGeometry, PlacementFollowsTheAnchorAndFlipsAtTheWorkAreaEdges)
{
    // The items sit 3 pixels inside the popup, so a sub-menu beside a parent item at top 200
    // starts at 200 - 3 = 197, and at left 400 + 1 = 401, or at 1100 - 120 - 1 = 979 when flipped
    // left.
    const TRect items(3, 3, 117, 97);
    const PlaceCase cases[] = {
        {"below a point", {200, 150, 200, 150}, {120, 100}, false, false, false, false, {200, 150}},
        {"right edge: shifted left", {1250, 150, 1250, 150}, {120, 100}, false, false, false, false,
            {1160, 150}},
        {"near the bottom, upper half: flush with the bottom, beside the point", {200, 300, 200, 300},
            {120, 500}, false, false, false, false, {201, 260}},
        {"near the bottom, lower half: above the point", {200, 700, 200, 700}, {120, 100}, false, false,
            false, false, {200, 600}},
        {"upward when there is room", {200, 300, 260, 320}, {120, 100}, false, true, false, false,
            {200, 200}},
        {"upward without room: below", {200, 50, 260, 70}, {120, 100}, false, true, false, false, {200, 70}},
        {"sub-menu: first item level with the parent item", {300, 200, 400, 220}, {120, 100}, true, false,
            false, false, {401, 197}},
        {"sub-menu at the right edge: to the left", {1100, 200, 1200, 220}, {120, 100}, true, false, false,
            false, {979, 197}},
        {"taller than the screen: from the top", {200, 300, 200, 300}, {120, 760}, false, false, true, false,
            {201, 0}},
        {"limited by the item count: placed as unlimited", {200, 150, 200, 150}, {120, 100}, false, false,
            true, true, {200, 150}},
    };
    // The worked rows: 760 - 500 = 260 is flush with the bottom; 700 - 100 = 600 is above the
    // point; 300 - 100 = 200 is upward; 50 - 100 is off the top, so the popup goes below at 70.
    for (const auto& c : cases) {
        TzpPopupPlacement p;
        p.size = c.size;
        p.itemsRect = items;
        p.subMenu = c.subMenu;
        p.upward = c.upward;
        p.scroll = c.scroll;
        p.scrollByLimit = c.byLimit;
        EXPECT_EQ(PlacePopup(p, c.anchor, kWork), c.expected) << c.name;
    }
}

TEST(PopupGeometry, ALongMenuIsAsHighAsTheWorkAreaAndALimitedOneScrolls)
{
    TzpPopupSizeInput in;
    in.textWidth = 60;
    in.heights.assign(30, 20);
    in.workAreaHeight = 400;
    // 30 rows of 20 make 600, more than 400, so the height clamps to the work area.
    TzpPopupSize s = ComputePopupSize(in);
    EXPECT_EQ(s.size.cy, 400);
    EXPECT_TRUE(s.scroll);
    EXPECT_FALSE(s.scrollByLimit);
    // The rows between the two 10-pixel zones: (400 - 4 - 20) / 20 whole items.
    const TzpPopupRows rows = LayoutPopupRows(TRect(2, 2, 100, 398), in.heights, 0, true);
    EXPECT_EQ(rows.visibleCount, 18);
    // The first row starts below the top zone: 2 + 10 = 12.
    EXPECT_EQ(rows.rects[0].top, 12);

    in.heights.assign(8, 20);
    in.maxItems = 5;
    s = ComputePopupSize(in);
    // Five rows, the two 10-pixel zones and a 4-pixel border give 124; the layout rect at 191 is
    // 124 - 4 = 120 high.
    EXPECT_EQ(s.size.cy, 5 * 20 + 20 + 4);
    EXPECT_TRUE(s.scroll);
    EXPECT_TRUE(s.scrollByLimit);
    EXPECT_EQ(LayoutPopupRows(TRect(2, 2, 100, 2 + 120), in.heights, 0, true).visibleCount, 5);

    in.maxItems = 0;
    s = ComputePopupSize(in);
    // Eight rows make 8 * 20 + 4 = 164, which fits, so there is no scrolling.
    EXPECT_EQ(s.size.cy, 8 * 20 + 4);
    EXPECT_FALSE(s.scroll);
    // The width: text, glyph column and 19 pixels, plus the plain margins.
    EXPECT_EQ(s.size.cx, 60 + 19 + 19 + 10);
}

} // namespace
} // namespace zp::test
