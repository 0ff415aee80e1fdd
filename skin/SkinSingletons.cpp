/*
 * Each skin-wide section is described by a VisitFields method that calls the visitor once per key,
 * with the key name, the field and its default, in the order the keys are read. Each LoadFromIni
 * passes its section name and the object itself to ReadSection. The popup and hint windows share
 * one VisitFields in their base class, which calls the derived VisitInnerFields partway through.
 * After reading, the form info adjusts its own geometry, and the colours start from a fixed reset.
 * The layer frame's BuildLayers turns the picture indexes it has read into bitmaps.
 */
#include "skin/SkinSingletons.h"

#include "platform/vcl/IniFile.h"
#include "skin/SkinAlphaBitmaps.h"
#include "skin/SkinContent.h"
#include "skin/SkinFieldGroups.h"
#include "skin/SkinIniFields.h"

#include <algorithm>

namespace zp {

// --- [VERSION] ------------------------------------------------------------------------------------

void TzpSkinVersionInfo::VisitFields(TzpSkinFieldVisitor& v)
{
    v.String("skinname", skinname, "");
    v.String("skinauthor", skinauthor, "");
    v.String("authoremail", authoremail, "");
    v.String("authorurl", authorurl, "");
    v.String("skincomments", skincomments, "");
}

// --- [FORMINFO] -----------------------------------------------------------------------------------

void TzpSkinFormInfo::VisitFields(TzpSkinFieldVisitor& v)
{
    VisitCornerPoints(
        v, TzpCornerKeys::Frame, lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint);
    v.Rect("clientrect", clientrect);
    v.Integer("bgpictureindex", bgpictureindex, -1);
    v.Integer("mdibgpictureindex", mdibgpictureindex, -1);
    VisitStretchFlags(v, TzpStretchKeyOrder::LeftRightTopBottom, leftstretch, topstretch, rightstretch,
        bottomstretch, stretcheffect, stretchtype);
    v.Boolean("mdibgstretcheffect", mdibgstretcheffect);
    v.StretchType("mdibgstretchtype", mdibgstretchtype);
    v.Rect("maskrectarea", maskrectarea);
    VisitCornerPoints(v, TzpCornerKeys::HitTest, hittestlefttoppoint, hittestrighttoppoint,
        hittestleftbottompoint, hittestrightbottompoint);
    v.Rect("buttonsrect", buttonsrect);
    v.Rect("captionrect", captionrect);
    v.Integer("buttonsoffset", buttonsoffset, 0);
    v.Boolean("buttonsinleft", buttonsinleft);
    v.Boolean("mainmenupopupup", mainmenupopupup);
    v.Integer("borderwidth", borderwidth, 0);
    v.Integer("formminwidth", formminwidth, 0);
    v.Integer("formminheight", formminheight, 0);
    v.Boolean("mditabstransparent", mditabstransparent);
    v.Boolean("mainmenubartransparent", mainmenubartransparent);
    v.Boolean("autorenderinginactiveimage", autorenderinginactiveimage);
    v.InactiveEffect("inactiveeffect", inactiveeffect);
}

// The section is read first and then adjusted in place. For example, a maskrectarea of
// (10,10,50,50) with a clientrect of (5,20,60,40) becomes (5,10,60,50), the union of the two.
void TzpSkinFormInfo::LoadFromIni(const TMemIniFile& ini, bool hasMask)
{
    ReadSection(ini, "FORMINFO", *this);

    if (hasMask) {
        // The shaped area always covers the client area.
        if (maskrectarea.IsEmpty()) {
            // An empty mask area is replaced outright by the client rectangle.
            maskrectarea = clientrect;
        } else {
            maskrectarea.left = std::min(maskrectarea.left, clientrect.left);
            maskrectarea.top = std::min(maskrectarea.top, clientrect.top);
            maskrectarea.right = std::max(maskrectarea.right, clientrect.right);
            maskrectarea.bottom = std::max(maskrectarea.bottom, clientrect.bottom);
        }
        // A hit-test corner counts as unset when either coordinate is 0. So (0,7) is replaced
        // whole by the frame corner, not just its x.
        auto fill = [](TPoint& hit, TPoint corner) {
            if (hit.x == 0 || hit.y == 0)
                hit = corner;
        };
        fill(hittestlefttoppoint, lefttoppoint);
        fill(hittestrighttoppoint, righttoppoint);
        fill(hittestleftbottompoint, leftbottompoint);
        fill(hittestrightbottompoint, rightbottompoint);
    }

    // Corner points outside the client rectangle would cut the frame inconsistently; a degenerate
    // set of corners (the last one on the first one's row or column) is left as written.
    if (rightbottompoint.x != lefttoppoint.x && rightbottompoint.y != lefttoppoint.y) {
        // This clamping runs with or without a mask. Because it runs after the hit-test fill,
        // copied hit-test corners keep the unclamped values. Example: lefttoppoint (3,4) with
        // clientrect left 10 and top 12 becomes (10,12). A right corner at x 80 with clientrect
        // right 70 becomes x 70.
        lefttoppoint.x = std::max(lefttoppoint.x, clientrect.left);
        leftbottompoint.x = std::max(leftbottompoint.x, clientrect.left);
        righttoppoint.x = std::min(righttoppoint.x, clientrect.right);
        rightbottompoint.x = std::min(rightbottompoint.x, clientrect.right);
        lefttoppoint.y = std::max(lefttoppoint.y, clientrect.top);
        righttoppoint.y = std::max(righttoppoint.y, clientrect.top);
        leftbottompoint.y = std::min(leftbottompoint.y, clientrect.bottom);
        rightbottompoint.y = std::min(rightbottompoint.y, clientrect.bottom);
    }
}

// --- [POPUPWINDOW], [HINTWINDOW] ------------------------------------------------------------------

void TzpDataSkinWindowFrame::VisitFields(TzpSkinFieldVisitor& v)
{
    // The key order is fixed here for both window kinds: picture indexes, then frame corners, then
    // each kind's own keys, then the stretch flags.
    v.Integer("windowpictureindex", windowpictureindex, -1);
    v.Integer("maskpictureindex", maskpictureindex, -1);
    VisitCornerPoints(
        v, TzpCornerKeys::Frame, lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint);
    // This is the only point where the two window kinds differ. The popup adds itemsrect and two
    // scroll marker colours, and the hint adds clientrect and its font keys.
    VisitInnerFields(v);
    VisitStretchFlags(v, TzpStretchKeyOrder::LeftRightTopBottom, leftstretch, topstretch, rightstretch,
        bottomstretch, stretcheffect, stretchtype);
}

// The class does no adjustment after reading, unlike the form info.
void TzpDataSkinPopupWindow::LoadFromIni(const TMemIniFile& ini) { ReadSection(ini, "POPUPWINDOW", *this); }

void TzpDataSkinPopupWindow::VisitInnerFields(TzpSkinFieldVisitor& v)
{
    v.Rect("itemsrect", itemsrect);
    v.Color("scrollmarkercolor", scrollmarkercolor, 0);
    v.Color("scrollmarkeractivecolor", scrollmarkeractivecolor, 0);
}

void TzpDataSkinHintWindow::LoadFromIni(const TMemIniFile& ini) { ReadSection(ini, "HINTWINDOW", *this); }

// Visiting clientrect here rather than in the base keeps it between the corners and the stretch
// flags, in the hint section's key order.
void TzpDataSkinHintWindow::VisitInnerFields(TzpSkinFieldVisitor& v)
{
    v.Rect("clientrect", clientrect);
    VisitFont(v, kFontKeys, fontname, fontheight, fontstyle, fontcolor);
}

// --- [LAYERFRAME] ---------------------------------------------------------------------------------

void TzpDataSkinLayerFrame::LoadFromIni(const TMemIniFile& ini) { ReadSection(ini, "LAYERFRAME", *this); }

// Every picture index defaults to -1, which HasPicture and BuildLayers treat as no picture.
void TzpDataSkinLayerFrame::VisitFields(TzpSkinFieldVisitor& v)
{
    v.Integer("pictureindex", pictureindex, -1);
    v.Integer("maskpictureindex", maskpictureindex, -1);
    v.Integer("inactivepictureindex", inactivepictureindex, -1);
    v.Integer("inactivemaskpictureindex", inactivemaskpictureindex, -1);
    VisitCornerPoints(
        v, TzpCornerKeys::Frame, lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint);
    v.Rect("clientrect", clientrect);
    // The defaults of 255 apply to both the active and the inactive blend values.
    v.Integer("alphablendvalue", alphablendvalue, 255);
    v.Integer("inactivealphablendvalue", inactivealphablendvalue, 255);
    v.Rect("borderrect", borderrect);
    v.Boolean("hittestenable", hittestenable);
    v.Boolean("fullborder", fullborder);
    v.Integer("hittestsize", hittestsize, 0);
    v.Rect("captionrect", captionrect);
    VisitCornerPoints(v, TzpCornerKeys::HitTest, hittestlefttoppoint, hittestrighttoppoint,
        hittestleftbottompoint, hittestrightbottompoint);
    v.Rect("buttonsrect", buttonsrect);
    v.Rect("sysmenubuttonrect", sysmenubuttonrect);
    v.Boolean("fullstretch", fullstretch);
    v.Integer("rollupformheight", rollupformheight, 0);
    v.Integer("buttonstopoffset", buttonstopoffset, 0);
    v.Integer("sysbuttontopoffset", sysbuttontopoffset, 0);
    v.Integer("blurmaskpictureindex", blurmaskpictureindex, -1);
    v.Rect("intersectblurmaskrect", intersectblurmaskrect);
    v.Rect("excludeblurmaskrect", excludeblurmaskrect);
    v.Integer("leftoffset", leftoffset, 0);
    v.Integer("topoffset", topoffset, 0);
    v.Integer("widthoffset", widthoffset, 0);
    v.Integer("heightoffset", heightoffset, 0);
}

void TzpDataSkinLayerFrame::BuildLayers(const TzpSkin& skin)
{
    // This reads the four picture indexes, so it must follow LoadFromIni. Each call replaces both
    // layers, and the unique_ptr members free whatever an earlier call built.
    ActiveLayer = BuildLayerAlphaBitmap(skin, pictureindex, maskpictureindex);
    InactiveLayer = BuildLayerAlphaBitmap(skin, inactivepictureindex, inactivemaskpictureindex);
}

// --- [SKINCOLORS] ---------------------------------------------------------------------------------

void TzpSkinColors::Reset()
{
    // These values repeat the defaults passed in VisitFields below, so a change to one must be
    // made to the other as well.
    cbtnface = -16777201;
    cbtntext = -16777198;
    cwindow = -16777211;
    cwindowtext = -16777208;
    chighlight = -16777203;
    chighlighttext = -16777202;
    cbtnhighlight = -16777196;
    cbtnshadow = -16777200;
}

void TzpSkinColors::LoadFromIni(const TMemIniFile& ini)
{
    // Reset runs before reading, so every field starts from the system values rather than from
    // whatever an earlier load left in it.
    Reset();
    ReadSection(ini, "SKINCOLORS", *this);
}

void TzpSkinColors::VisitFields(TzpSkinFieldVisitor& v)
{
    // The defaults match Reset key for key, in the same order.
    v.Color("cbtnface", cbtnface, -16777201);
    v.Color("cbtntext", cbtntext, -16777198);
    v.Color("cwindow", cwindow, -16777211);
    v.Color("cwindowtext", cwindowtext, -16777208);
    v.Color("chighlight", chighlight, -16777203);
    v.Color("chighlighttext", chighlighttext, -16777202);
    v.Color("cbtnhighlight", cbtnhighlight, -16777196);
    v.Color("cbtnshadow", cbtnshadow, -16777200);
}

} // namespace zp
