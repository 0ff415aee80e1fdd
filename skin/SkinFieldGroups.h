#pragma once
// Runs of keys that several descriptions share, always in the same order: the nine-part corner
// points, the stretch flags, the font, the animation strip and a few button and item looks. Each
// description still owns its fields; these only list the keys once.

#include "skin/SkinFields.h"

#include <string>

namespace zp {

enum class TzpCornerKeys {
    Frame, // "lefttoppoint", "righttoppoint", "leftbottompoint", "rightbottompoint"
    HitTest, // the same keys behind "hittest"
};

void VisitCornerPoints(TzpSkinFieldVisitor& v, TzpCornerKeys keys, TPoint& lefttop, TPoint& righttop,
    TPoint& leftbottom, TPoint& rightbottom);

// The window descriptions list "rightstretch" before "topstretch", the controls after it.
enum class TzpStretchKeyOrder { LeftRightTopBottom, LeftTopRightBottom };

// "leftstretch" .. "bottomstretch", then "stretcheffect" and "stretchtype".
void VisitStretchFlags(TzpSkinFieldVisitor& v, TzpStretchKeyOrder order, bool& left, bool& top, bool& right,
    bool& bottom, bool& stretcheffect, TzpStretchType& stretchtype);

// The keys of one font: "<prefix>fontname", "<prefix>fontheight" (default 13), "<prefix>fontstyle"
// and "<prefix>fontcolor" (default 0).
struct TzpFontKeys {
    const char* name;
    const char* height;
    const char* style;
    const char* color;
};
inline constexpr TzpFontKeys kFontKeys {"fontname", "fontheight", "fontstyle", "fontcolor"};

void VisitFont(TzpSkinFieldVisitor& v, const TzpFontKeys& keys, std::string& name, int32_t& height,
    TzpFontStyles& style, TColor& color);

// "animateskinrect", "framecount" (default 0), "animateinterval" (default 25).
void VisitAnimation(
    TzpSkinFieldVisitor& v, TRect& animateskinrect, int32_t& framecount, int32_t& animateinterval);

// The two arrow buttons of a spin or scroll look, each normal, active (hot) and down.
void VisitUpDownButtons(TzpSkinFieldVisitor& v, TRect& upbuttonrect, TRect& activeupbuttonrect,
    TRect& downupbuttonrect, TRect& downbuttonrect, TRect& activedownbuttonrect, TRect& downdownbuttonrect);

// The button at the right of an edit or combo box: "buttonrect", "activebuttonrect",
// "downbuttonrect", "unenabledbuttonrect".
void VisitDropButton(TzpSkinFieldVisitor& v, TRect& buttonrect, TRect& activebuttonrect,
    TRect& downbuttonrect, TRect& unenabledbuttonrect);

// The items of a list: "itemrect", "activeitemrect", "focusitemrect", "itemleftoffset",
// "itemrightoffset" (defaults 0), "itemtextrect".
void VisitListItems(TzpSkinFieldVisitor& v, TRect& itemrect, TRect& activeitemrect, TRect& focusitemrect,
    int32_t& itemleftoffset, int32_t& itemrightoffset, TRect& itemtextrect);

} // namespace zp
