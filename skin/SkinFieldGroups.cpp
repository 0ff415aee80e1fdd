/*
 * Groups of keys that several skin object descriptions share, each visited in a fixed order
 * through the field visitor so that reading, writing and the other visitors see the same sequence.
 * Each helper takes references to the caller's own fields and passes every one to the visitor with
 * its key, format and, where the format takes one, a default. Because these helpers only issue
 * visitor calls, the order of the calls inside each helper is the order of those keys in every
 * section that uses the group.
 */
#include "skin/SkinFieldGroups.h"

namespace zp {

void VisitCornerPoints(TzpSkinFieldVisitor& v, TzpCornerKeys keys, TPoint& lefttop, TPoint& righttop,
    TPoint& leftbottom, TPoint& rightbottom)
{
    // Static strings: a visitor may keep the keys it is shown.
    static constexpr const char* kKeys[2][4] = {
        {"lefttoppoint", "righttoppoint", "leftbottompoint", "rightbottompoint"},
        {"hittestlefttoppoint", "hittestrighttoppoint", "hittestleftbottompoint", "hittestrightbottompoint"},
    };
    // TzpCornerKeys::Frame picks the first row of keys; any other value, HitTest included, picks
    // the "hittest" row.
    const auto& k = kKeys[keys == TzpCornerKeys::Frame ? 0 : 1];
    // The four corners are always visited top-left, top-right, bottom-left, bottom-right,
    // whichever row was chosen.
    v.Point(k[0], lefttop);
    v.Point(k[1], righttop);
    v.Point(k[2], leftbottom);
    v.Point(k[3], rightbottom);
}

void VisitStretchFlags(TzpSkinFieldVisitor& v, TzpStretchKeyOrder order, bool& left, bool& top, bool& right,
    bool& bottom, bool& stretcheffect, TzpStretchType& stretchtype)
{
    v.Boolean("leftstretch", left);
    // Only the places of "rightstretch" and "topstretch" depend on the order; "leftstretch" comes
    // first and "bottomstretch" last in both orders.
    if (order == TzpStretchKeyOrder::LeftRightTopBottom) {
        v.Boolean("rightstretch", right);
        v.Boolean("topstretch", top);
    } else {
        v.Boolean("topstretch", top);
        v.Boolean("rightstretch", right);
    }
    v.Boolean("bottomstretch", bottom);
    v.Boolean("stretcheffect", stretcheffect);
    // The stretch type always follows the four flags and "stretcheffect".
    v.StretchType("stretchtype", stretchtype);
}

void VisitFont(TzpSkinFieldVisitor& v, const TzpFontKeys& keys, std::string& name, int32_t& height,
    TzpFontStyles& style, TColor& color)
{
    v.FontName(keys.name, name);
    // An absent height takes 13, the same value the description classes give their font height
    // members.
    v.FontHeight(keys.height, height, 13);
    v.FontStyle(keys.style, style);
    // An absent colour takes 0.
    v.Color(keys.color, color, 0);
}

void VisitAnimation(
    TzpSkinFieldVisitor& v, TRect& animateskinrect, int32_t& framecount, int32_t& animateinterval)
{
    v.Rect("animateskinrect", animateskinrect);
    // An absent "framecount" gives 0 frames, and an absent "animateinterval" gives 25.
    v.Integer("framecount", framecount, 0);
    v.Integer("animateinterval", animateinterval, 25);
}

void VisitUpDownButtons(TzpSkinFieldVisitor& v, TRect& upbuttonrect, TRect& activeupbuttonrect,
    TRect& downupbuttonrect, TRect& downbuttonrect, TRect& activedownbuttonrect, TRect& downdownbuttonrect)
{
    // Each arrow is visited as normal, active, then down, up arrow before down arrow.
    v.Rect("upbuttonrect", upbuttonrect);
    v.Rect("activeupbuttonrect", activeupbuttonrect);
    v.Rect("downupbuttonrect", downupbuttonrect);
    v.Rect("downbuttonrect", downbuttonrect);
    v.Rect("activedownbuttonrect", activedownbuttonrect);
    v.Rect("downdownbuttonrect", downdownbuttonrect);
}

void VisitDropButton(TzpSkinFieldVisitor& v, TRect& buttonrect, TRect& activebuttonrect,
    TRect& downbuttonrect, TRect& unenabledbuttonrect)
{
    v.Rect("buttonrect", buttonrect);
    v.Rect("activebuttonrect", activebuttonrect);
    v.Rect("downbuttonrect", downbuttonrect);
    v.Rect("unenabledbuttonrect", unenabledbuttonrect);
}

void VisitListItems(TzpSkinFieldVisitor& v, TRect& itemrect, TRect& activeitemrect, TRect& focusitemrect,
    int32_t& itemleftoffset, int32_t& itemrightoffset, TRect& itemtextrect)
{
    // The three item rectangles come before the two offsets, which both default to 0, and
    // "itemtextrect" comes last.
    v.Rect("itemrect", itemrect);
    v.Rect("activeitemrect", activeitemrect);
    v.Rect("focusitemrect", focusitemrect);
    v.Integer("itemleftoffset", itemleftoffset, 0);
    v.Integer("itemrightoffset", itemrightoffset, 0);
    v.Rect("itemtextrect", itemtextrect);
}

} // namespace zp
