#pragma once
// Measures of the menu pictures: items, dividers, the menu bar, popup and hint frames.

#include "platform/base/Geometry.h"

namespace zp::menu {

constexpr TSize kItem {100, 20};
constexpr int kGutter = 22; // the image column at the left of every item
constexpr TRect kImageRect {3, 2, 19, 18}; // relative to an item
constexpr TRect kTextRect {28, 0, 88, 20};
constexpr TRect kArrowRect {88, 2, 98, 18};
constexpr TSize kDivider {100, 5};
constexpr TSize kBar {100, 22};
constexpr TSize kBarItem {50, 22};
constexpr TRect kBarItemText {6, 0, 44, 22};
constexpr int kBarButton = 16;
constexpr TSize kPopup {60, 60};
constexpr TSize kHint {40, 30};

} // namespace zp::menu
