#pragma once
// Sizes of the control elements in the controls picture, and the rectangles inside them. The
// atlas draws with these measures and the description writer states them, so both agree.

#include "platform/base/Geometry.h"

namespace zp::ctl {

// Magenta: the key colour of the small sprites drawn over a see-through background.
constexpr uint32_t kKey = 0xff00ff;

constexpr TSize kButton {75, 23}; // sizing kind 2: fixed ends of 5 pixels
constexpr TSize kResizeButton {40, 30}; // nine parts, 6-pixel corners
constexpr TSize kComboButton {17, 21};
constexpr TSize kToolButton {23, 22};
constexpr TSize kResizeToolButton {30, 28};
constexpr TSize kMenuButton {90, 23}; // the last 15 pixels are the drop-down part
constexpr int kMenuButtonSplit = 75;
constexpr TSize kMarker {9, 6};

constexpr int kBar = 17; // scroll-bar thickness and arrow size
constexpr int kBarLength = 120;
constexpr int kThumbLength = 30;
constexpr TSize kVGlyph {9, 8};

constexpr TSize kCheckBack {100, 17};
constexpr int kCheck = 13;

constexpr TSize kList {60, 60};
constexpr TSize kListItem {60, 18};
constexpr TSize kComboBox {120, 21};
constexpr TSize kComboItem {60, 17};
constexpr TSize kEdit {100, 21};
constexpr TSize kButtonEdit {120, 21};
constexpr TSize kSpinEdit {80, 21};
constexpr TSize kSpinButton {15, 8};
constexpr int kFieldButton = 17; // the drop-down and ellipsis buttons: 17 x 17 at (102, 2)

constexpr TSize kPanel {60, 60};
constexpr TSize kToolPanel {60, 30};
constexpr TSize kResizeToolPanel {60, 34};
constexpr TSize kStatusBar {60, 22};
constexpr TSize kGroupBox {80, 60};
constexpr TSize kGroupPlate {40, 16};
constexpr TSize kLabel {40, 16};

constexpr TSize kTab {60, 22};
constexpr TSize kTabPage {60, 60};
constexpr TSize kTabStrip {20, 22};
constexpr int kSmallButton = 11; // tab close and MDI buttons

constexpr TSize kGauge {100, 16};
constexpr TSize kVGauge {16, 100}; // the gauge turned upright
constexpr TSize kStatusPanel {60, 18}; // one part of a status bar, sunken into its band
constexpr int kSizeGrip = 12; // the status bar's size grip, in its bottom-right corner
constexpr TSize kTrackBar {100, 24};
constexpr TSize kTrackThumb {11, 20};
constexpr TSize kVUpDown {15, 22};
constexpr TSize kHUpDown {26, 15};
constexpr int kSplitter = 6;
constexpr int kSplitterLength = 60;

constexpr TSize kGridFixed {40, 20};
constexpr TSize kGridCell {40, 18};
constexpr int kTreeSign = 9;

constexpr TSize kSliderRuler {60, 6};
constexpr TSize kSliderThumb {11, 18};

constexpr TSize kControlBarItem {40, 26};
constexpr TSize kExPanel {100, 80};
constexpr int kExCaption = 20;
constexpr int kExButton = 13;

} // namespace zp::ctl
