#pragma once
// Object descriptions: the pieces on a skinned form's frame (caption, caption buttons, animated
// and user objects) and the menu items, created from the "[SKINOBJECTS]" list.
//
//   TzpDataSkinObject                  base keys (picture indexes, state rectangles, glow layer)
//     TzpDataUserObject                only "skinrect"
//     TzpDataSkinButton                + pressed/disabled looks, four alpha bitmaps
//       TzpDataSkinStdButton           + command and restore looks, four more alpha bitmaps
//         TzpDataSkinMainMenuBarButton
//     TzpDataSkinAnimate               frame strips; never morphs
//     TzpDataSkinMenuItem
//     TzpDataSkinMainMenuItem
//       TzpDataSkinMainMenuBarItem
//     TzpDataSkinCaption
//
// Every field is named by the key it is read from. VisitFields lists the keys in reading order
// (base class first) with their formats and defaults; LoadFromIni and SaveToIni walk that list.

#include "platform/gdi/Bitmap.h"
#include "platform/vcl/Persistent.h"
#include "skin/SkinFields.h"

#include <array>
#include <memory>
#include <string>

namespace zp {

class TMemIniFile;
struct TzpSkin;

// A 32-bit picture cut from a skin picture, with alpha from a mask picture.
struct TzpSkinAlphaBitmap {
    Bitmap bitmap; // Bgra32
    bool premultiplied = false; // colour channels already multiplied by alpha
    bool needsBlending = false; // some alpha lies strictly between 0 and 255
};

class TzpDataSkinObject : public TObject {
    ZP_CLASS(TzpDataSkinObject, TObject)
public:
    explicit TzpDataSkinObject(std::string sectionName);
    virtual void LoadFromIni(const TMemIniFile& ini);
    // Erases the section and writes every key the reader reads.
    virtual void SaveToIni(TMemIniFile& ini);
    // Runs once the description has been read, with the skin it belongs to (not yet in force).
    virtual void AfterLoad(const TzpSkin& skin);
    virtual void VisitFields(TzpSkinFieldVisitor& v);

    std::string SectionName;

    std::string hint;
    int32_t activepictureindex = -1;
    int32_t activemaskpictureindex = -1;
    bool skinrectinapicture = false;
    TRect skinrect, activeskinrect, inactiveskinrect;
    bool morphing = false;
    TzpMorphKind morphkind = zpmkDefault;
    int32_t glowlayerpictureindex = -1;
    int32_t glowlayermaskpictureindex = -1;
    int32_t glowlayeroffsetx = 0;
    int32_t glowlayeroffsety = 0;
    int32_t glowlayeralphablendvalue = 255;
};

class TzpDataUserObject : public TzpDataSkinObject {
    ZP_SKIN_DESCRIPTION(TzpDataUserObject, TzpDataSkinObject)
};

class TzpDataSkinButton : public TzpDataSkinObject {
    ZP_SKIN_DESCRIPTION(TzpDataSkinButton, TzpDataSkinObject)
    void AfterLoad(const TzpSkin& skin) override;

    TRect downrect, disableskinrsect; // "disableskinrsect" is spelled so in skins
    int32_t alphamaskpictureindex = -1;
    int32_t alphamaskactivepictureindex = -1;
    int32_t alphamaskinactivepictureindex = -1;

    // Built by AfterLoad only while the skin has a full layered border; null otherwise.
    std::unique_ptr<TzpSkinAlphaBitmap> AlphaNormal, AlphaActive, AlphaDown, AlphaInactive;

protected:
    // Cuts the normal, active, down and inactive alpha looks from four rectangles of the active
    // picture (null unless the skin has a full layered border).
    void BuildAlphaLooks(const TzpSkin& skin, std::array<const TRect*, 4> rects,
        std::array<std::unique_ptr<TzpSkinAlphaBitmap>*, 4> looks);
};

class TzpDataSkinStdButton : public TzpDataSkinButton {
    ZP_SKIN_DESCRIPTION(TzpDataSkinStdButton, TzpDataSkinButton)
    void LoadFromIni(const TMemIniFile& ini) override;
    void AfterLoad(const TzpSkin& skin) override;

    TzpStdCommand command = zpcmDefault;
    TRect restorerect, restoreactiverect, restoredownrect, restoreinactiverect;
    std::string restorehint;

    std::unique_ptr<TzpSkinAlphaBitmap> AlphaRestoreNormal, AlphaRestoreActive, AlphaRestoreDown,
        AlphaRestoreInactive;
};

class TzpDataSkinMainMenuBarButton : public TzpDataSkinStdButton {
    ZP_CLASS(TzpDataSkinMainMenuBarButton, TzpDataSkinStdButton)
public:
    using TzpDataSkinStdButton::TzpDataSkinStdButton;
};

class TzpDataSkinAnimate : public TzpDataSkinObject {
    ZP_SKIN_DESCRIPTION(TzpDataSkinAnimate, TzpDataSkinObject)
    void LoadFromIni(const TMemIniFile& ini) override;

    int32_t countframes = 1;
    bool cycle = false;
    bool buttonstyle = false;
    int32_t timerinterval = 50;
    TzpStdCommand command = zpcmDefault;
    TRect downskinrect, restorerect, restoreactiverect, restoredownrect, restoreinactiverect;
    std::string restorehint;
};

class TzpDataSkinMenuItem : public TzpDataSkinObject {
    ZP_SKIN_DESCRIPTION(TzpDataSkinMenuItem, TzpDataSkinObject)
    void LoadFromIni(const TMemIniFile& ini) override;

    int32_t itemleftoffset = 0, itemrightoffset = 0;
    TRect dividerrect;
    int32_t dividerleftoffset = 0, dividerrightoffset = 0;
    TRect textrect, imagerect;
    std::string fontname = "Tahoma";
    int32_t fontheight = 13;
    TzpFontStyles fontstyle;
    TColor fontcolor = 0, activefontcolor = 0, unenabledfontcolor = 0;
    bool stretcheffect = false, inactivestretcheffect = false, dividerstretcheffect = false;
    TRect animateskinrect;
    int32_t framecount = 0;
    int32_t animateinterval = 25;
    bool inactiveanimation = false, useimagecolor = false;
    TColor imagecolor = 0, activeimagecolor = 0;
    bool inactivetransparent = false;
    TRect checkimagerect, activecheckimagerect;
    TRect radioimagerect, activeradioimagerect;
    TRect arrowimagerect, activearrowimagerect;
};

class TzpDataSkinMainMenuItem : public TzpDataSkinObject {
    ZP_SKIN_DESCRIPTION(TzpDataSkinMainMenuItem, TzpDataSkinObject)

    int32_t itemleftoffset = 0, itemrightoffset = 0;
    TRect downrect, textrect;
    std::string fontname = "Tahoma";
    int32_t fontheight = 13;
    TzpFontStyles fontstyle;
    TColor fontcolor = 0, activefontcolor = 0, downfontcolor = 0, unenabledfontcolor = 0;
    bool stretcheffect = false;
    TRect animateskinrect;
    int32_t framecount = 0;
    int32_t animateinterval = 25;
    bool inactiveanimation = false;
};

class TzpDataSkinMainMenuBarItem : public TzpDataSkinMainMenuItem {
    ZP_CLASS(TzpDataSkinMainMenuBarItem, TzpDataSkinMainMenuItem)
public:
    using TzpDataSkinMainMenuItem::TzpDataSkinMainMenuItem;
};

class TzpDataSkinCaption : public TzpDataSkinObject {
    ZP_SKIN_DESCRIPTION(TzpDataSkinCaption, TzpDataSkinObject)

    TRect textrect;
    std::string fontname = "Tahoma";
    int32_t fontheight = 13;
    TzpFontStyles fontstyle;
    TColor fontcolor = 0, activefontcolor = 0;
    TzpAlignment alignment = zptaCenter;
    bool light = false;
    TColor lightcolor = 0, activelightcolor = 0;
    bool shadow = false;
    TColor shadowcolor = 0, activeshadowcolor = 0;
    TRect framerect, activeframerect, frametextrect;
    int32_t frameleftoffset = 0, framerightoffset = 0;
    bool stretcheffect = false;
    TRect animateskinrect;
    int32_t framecount = 0;
    int32_t animateinterval = 25;
    bool inactiveanimation = false, fullframe = false, vistagloweffect = false,
         vistaglowinactiveeffect = false;
    bool gloweffect = false, glowinactiveeffect = false;
    int32_t glowsize = 3;
    TColor glowcolor = 0, glowactivecolor = 0;
    int32_t glowoffset = 0;
    bool reflectioneffect = false;
    TColor reflactioncolor = 0, reflactionactivecolor = 0; // spelled so in skins
    int32_t reflectionoffset = 0;
    TRect dividerrect, inactivedividerrect;
    bool dividertransparent = false;
    TColor dividertransparentcolor = 0;
    int32_t quickbuttonalphamaskpictureindex = -1;
};

// The description class of a "[SKINOBJECTS]" type keyword; null for an unknown keyword.
std::unique_ptr<TzpDataSkinObject> CreateSkinObject(std::string_view type, std::string sectionName);
// The type keyword of a description's class; empty for the classes without one.
std::string_view SkinObjectTypeOf(const TzpDataSkinObject& object);

} // namespace zp
