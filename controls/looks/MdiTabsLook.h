#pragma once
// How the MDI tabs bar lays out and draws its parts. The layout is one value computed from the
// bar's size and options before every paint and read again by hit testing, so what is drawn and
// what a click finds cannot disagree. The drawing functions take a snapshot of a part's state.
//
// Sections: 1. layout and hit testing  2. drawing

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <vector>

namespace zp {

class TzpDataSkinButtonControl;
class TzpDataSkinTabControl;

// ---- 1. Layout -----------------------------------------------------------------------------------

// The left drop-down button's width: the tabs start after it.
constexpr int kMdiTabsDropDownWidth = 15;
// What the add button takes off the tabs' width.
constexpr int kMdiTabsAddButtonReserve = 19;
constexpr int kMdiTabsAddButtonSize = 14;
// The plain close button and the close size without a skin's "closebuttonrect".
constexpr int kMdiTabCloseSize = 14;
// Room for the child's icon at the tab's left.
constexpr int kMdiTabIconWidth = 20;

struct TzpMdiTabsLayoutInput {
    int width = 0, height = 0; // the bar's size
    int tabHeight = 0; // the bar's height less the bottom band
    int tabCount = 0;
    bool addButton = false;
    int defaultTabWidth = 100;
    int minTabWidth = 0;
    int dragged = -1; // the tab being dragged, moved by dragOffset
    int dragOffset = 0;
};

struct TzpMdiTabsLayout {
    std::vector<TRect> tabs; // empty rectangle: hidden
    int hidden = 0;
    TRect addButton; // empty without the add button
    int tabsRight = 0; // where the tab area ends (the width less the add button's room)
    // The dragged tab's rectangle as laid out before the drag moved it.
    TRect draggedHome;
    bool Visible(int i) const { return i >= 0 && size_t(i) < tabs.size() && !tabs[size_t(i)].IsEmpty(); }
    bool operator==(const TzpMdiTabsLayout&) const = default;
};

TzpMdiTabsLayout LayoutMdiTabs(const TzpMdiTabsLayoutInput& in);

// The first visible tab whose rectangle holds p, right and bottom edges included; -1 for none.
int MdiTabAt(const TzpMdiTabsLayout& layout, TPoint p);

// Where the dragged tab lands: dragging right, the last visible tab after it whose centre lies
// left of the dragged tab's right edge; dragging left, the first visible tab before it whose centre
// lies right of its left edge; -1 when none.
int MdiTabDropIndex(const TzpMdiTabsLayout& layout, int dragged, int dragOffset);

// The close button of a tab of w x h (relative to the tab): closeWidth x closeHeight at the left
// of the room after the text, vertically centred.
TRect MdiTabCloseRect(int w, int h, int closeWidth, int closeHeight);

// ---- 2. Drawing --------------------------------------------------------------------------------

enum class TzpMdiPartState { Normal, Hot, Pressed };

// The plain add button or close button's plus sign / cross.
void DrawMdiPlusSign(DC& dc, const TRect& r, TColor color);
void DrawMdiCloseCross(DC& dc, TPoint origin, TColor color);

// The plain looks.
TColor PlainMdiTabFill(bool hot, bool active);
void DrawPlainMdiAddButton(DC& dc, const TRect& r, bool hot);
void DrawPlainMdiCloseButton(DC& dc, const TRect& r, bool hot);

// A "resizetoolbutton"-like button description composed at r's size in a state, with the cross or
// plus sign in the state's font colour. picture may be null (only the sign).
TColor MdiButtonFontColor(const TzpDataSkinButtonControl& d, TzpMdiPartState state);
void DrawSkinMdiButtonFace(
    DC& dc, const Bitmap* picture, const TzpDataSkinButtonControl& d, const TRect& r, TzpMdiPartState state);

// The tab description's close pictures: down (pressed and hot), active (hot), else normal.
TRect MdiTabClosePicture(const TzpDataSkinTabControl& d, TzpMdiPartState state);

// The bar's background from the tab description: "tabsbgrect" stretched to the size of "tabrect",
// repeated in cells across the bar down to tabHeight; for tabs (not buttons) the bottom band
// across the whole width.
void DrawSkinMdiTabsBackground(DC& dc, const Bitmap& picture, const TzpDataSkinTabControl& d, int width,
    int height, int tabHeight, bool bottomBand);

// The drop marker at x: three inverted vertical lines and two small triangle outlines pointing at
// them (inverting, so it shows over any look).
void DrawMdiDropMarker(Bitmap& bitmap, int x, int height);

} // namespace zp
