#pragma once
// The skin-wide descriptions a skin data object holds one of each: the sections "[VERSION]" and
// "[FORMINFO]" (read into the skin data itself), and the four singletons "[POPUPWINDOW]",
// "[LAYERFRAME]", "[HINTWINDOW]" and "[SKINCOLORS]". Fields are named by their keys; VisitFields
// lists them in reading order. None of these is written back into a description.

#include "skin/SkinObjects.h"

#include <memory>
#include <string>
#include <vector>

namespace zp {

class TMemIniFile;
struct TzpSkin;

// "[VERSION]": free text about the skin ("ver" is not read).
struct TzpSkinVersionInfo {
    std::string skinname, skinauthor, authoremail, authorurl, skincomments;
    void VisitFields(TzpSkinFieldVisitor& v);
};

// "[FORMINFO]": the geometry of the skinned frame in the main picture.
struct TzpSkinFormInfo {
    TPoint lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    TRect clientrect;
    int32_t bgpictureindex = -1;
    int32_t mdibgpictureindex = -1;
    bool leftstretch = false, rightstretch = false, topstretch = false, bottomstretch = false;
    bool stretcheffect = false;
    TzpStretchType stretchtype = zpstFull;
    bool mdibgstretcheffect = false;
    TzpStretchType mdibgstretchtype = zpstFull;
    TRect maskrectarea;
    TPoint hittestlefttoppoint, hittestrighttoppoint, hittestleftbottompoint, hittestrightbottompoint;
    TRect buttonsrect;
    TRect captionrect;
    int32_t buttonsoffset = 0;
    bool buttonsinleft = false;
    bool mainmenupopupup = false;
    int32_t borderwidth = 0;
    int32_t formminwidth = 0;
    int32_t formminheight = 0;
    bool mditabstransparent = false;
    bool mainmenubartransparent = false;
    bool autorenderinginactiveimage = false;
    TzpInactiveEffect inactiveeffect = zpieBrightness;

    void VisitFields(TzpSkinFieldVisitor& v);
    // Reads the section, then fits the mask area and the corner points to the client rectangle
    // (hasMask: the skin names a mask picture).
    void LoadFromIni(const TMemIniFile& ini, bool hasMask);
};

// A window cut into nine parts from its own picture: the popup menu and the hint window. Their
// keys open with the picture indexes and the corner points and close with the stretch flags;
// each lists its own keys in between (VisitInnerFields).
class TzpDataSkinWindowFrame : public TObject {
    ZP_CLASS(TzpDataSkinWindowFrame, TObject)
public:
    void VisitFields(TzpSkinFieldVisitor& v);

    int32_t windowpictureindex = -1, maskpictureindex = -1;
    TPoint lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    bool leftstretch = false, rightstretch = false, topstretch = false, bottomstretch = false;
    bool stretcheffect = false;
    TzpStretchType stretchtype = zpstFull;

protected:
    virtual void VisitInnerFields(TzpSkinFieldVisitor& v) = 0;
};

class TzpDataSkinPopupWindow : public TzpDataSkinWindowFrame {
    ZP_CLASS(TzpDataSkinPopupWindow, TzpDataSkinWindowFrame)
public:
    void LoadFromIni(const TMemIniFile& ini);

    TRect itemsrect;
    TColor scrollmarkercolor = 0, scrollmarkeractivecolor = 0;

protected:
    void VisitInnerFields(TzpSkinFieldVisitor& v) override;
};

class TzpDataSkinHintWindow : public TzpDataSkinWindowFrame {
    ZP_CLASS(TzpDataSkinHintWindow, TzpDataSkinWindowFrame)
public:
    void LoadFromIni(const TMemIniFile& ini);

    TRect clientrect;
    std::string fontname = "Tahoma";
    int32_t fontheight = 13;
    TzpFontStyles fontstyle;
    TColor fontcolor = 0;

protected:
    void VisitInnerFields(TzpSkinFieldVisitor& v) override;
};

class TzpDataSkinLayerFrame : public TObject {
    ZP_CLASS(TzpDataSkinLayerFrame, TObject)
public:
    TzpDataSkinLayerFrame() = default;
    TzpDataSkinLayerFrame(TzpDataSkinLayerFrame&&) = default;
    TzpDataSkinLayerFrame& operator=(TzpDataSkinLayerFrame&&) = default;

    void LoadFromIni(const TMemIniFile& ini);
    void VisitFields(TzpSkinFieldVisitor& v);
    // Builds the active and inactive layers from the skin's active pictures (none when an index is
    // -1 or out of range).
    void BuildLayers(const TzpSkin& skin);
    // The skin has a layered frame.
    bool HasPicture() const { return pictureindex != -1; }

    int32_t pictureindex = -1, maskpictureindex = -1, inactivepictureindex = -1,
            inactivemaskpictureindex = -1;
    TPoint lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    TRect clientrect;
    int32_t alphablendvalue = 255, inactivealphablendvalue = 255;
    TRect borderrect;
    bool hittestenable = false, fullborder = false;
    int32_t hittestsize = 0;
    TRect captionrect;
    TPoint hittestlefttoppoint, hittestrighttoppoint, hittestleftbottompoint, hittestrightbottompoint;
    TRect buttonsrect, sysmenubuttonrect;
    bool fullstretch = false;
    int32_t rollupformheight = 0, buttonstopoffset = 0, sysbuttontopoffset = 0;
    int32_t blurmaskpictureindex = -1;
    TRect intersectblurmaskrect, excludeblurmaskrect;
    int32_t leftoffset = 0, topoffset = 0, widthoffset = 0, heightoffset = 0;

    // Straight (not premultiplied) alpha; null when not built.
    std::unique_ptr<TzpSkinAlphaBitmap> ActiveLayer, InactiveLayer;
};

class TzpSkinColors : public TObject {
    ZP_CLASS(TzpSkinColors, TObject)
public:
    // Sets the system colours every load starts from.
    void Reset();
    void LoadFromIni(const TMemIniFile& ini);
    void VisitFields(TzpSkinFieldVisitor& v);

    TColor cbtnface = 0, cbtntext = 0, cwindow = 0, cwindowtext = 0, chighlight = 0, chighlighttext = 0,
           cbtnhighlight = 0, cbtnshadow = 0;
};

} // namespace zp
