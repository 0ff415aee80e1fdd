/*
 * Skin object descriptions, one class per object type, together with the table that maps
 * "[SKINOBJECTS]" type keywords to classes. Each class lists its keys once in VisitFields, base
 * keys first. LoadFromIni and SaveToIni hand that list to an ini reader or writer for the object's
 * own section. Some classes override LoadFromIni to fill in values after reading. The button
 * classes use AfterLoad, called with the skin the description belongs to, to cut alpha bitmaps
 * from the skin's pictures.
 */
#include "skin/SkinObjects.h"

#include "platform/vcl/IniFile.h"
#include "skin/SkinAlphaBitmaps.h"
#include "skin/SkinContent.h"
#include "skin/SkinFieldGroups.h"
#include "skin/SkinIniFields.h"

namespace zp {

// --- TzpDataSkinObject ----------------------------------------------------------------------------

TzpDataSkinObject::TzpDataSkinObject(std::string sectionName)
    : SectionName(std::move(sectionName))
{
}

// ReadSection calls the virtual VisitFields, so a derived object's own keys are read together with
// these base keys.
void TzpDataSkinObject::LoadFromIni(const TMemIniFile& ini) { ReadSection(ini, SectionName, *this); }

// The section is erased before writing, so keys that VisitFields does not list are not kept.
void TzpDataSkinObject::SaveToIni(TMemIniFile& ini) { WriteSection(ini, SectionName, *this); }

// The base description has nothing to build after loading.
void TzpDataSkinObject::AfterLoad(const TzpSkin&) { }

// Each default here matches the member's initializer, so a missing key gives the same value as a
// newly built object.
void TzpDataSkinObject::VisitFields(TzpSkinFieldVisitor& v)
{
    // The hint is read first because the std button and animate LoadFromIni overrides use it to
    // fill "restorehint".
    v.String("hint", hint, "");
    v.Integer("activepictureindex", activepictureindex, -1);
    v.Integer("activemaskpictureindex", activemaskpictureindex, -1);
    v.Boolean("skinrectinapicture", skinrectinapicture);
    v.Rect("skinrect", skinrect);
    v.Rect("activeskinrect", activeskinrect);
    v.Rect("inactiveskinrect", inactiveskinrect);
    v.Boolean("morphing", morphing);
    v.MorphKind("morphkind", morphkind);
    v.Integer("glowlayerpictureindex", glowlayerpictureindex, -1);
    v.Integer("glowlayermaskpictureindex", glowlayermaskpictureindex, -1);
    v.Integer("glowlayeroffsetx", glowlayeroffsetx, 0);
    v.Integer("glowlayeroffsety", glowlayeroffsety, 0);
    v.Integer("glowlayeralphablendvalue", glowlayeralphablendvalue, 255);
}

// --- TzpDataUserObject ----------------------------------------------------------------------------

// A user object is a bare rectangle: the other inherited fields keep their constructor values.
void TzpDataUserObject::VisitFields(TzpSkinFieldVisitor& v) { v.Rect("skinrect", skinrect); }

// --- TzpDataSkinButton ----------------------------------------------------------------------------

void TzpDataSkinButton::VisitFields(TzpSkinFieldVisitor& v)
{
    // Base keys come first, so a button section starts with the same keys as every other object.
    TzpDataSkinObject::VisitFields(v);
    v.Rect("downrect", downrect);
    // The key keeps the spelling used in skins.
    v.Rect("disableskinrsect", disableskinrsect);
    v.Integer("alphamaskpictureindex", alphamaskpictureindex, -1);
    v.Integer("alphamaskactivepictureindex", alphamaskactivepictureindex, -1);
    v.Integer("alphamaskinactivepictureindex", alphamaskinactivepictureindex, -1);
}

void TzpDataSkinButton::AfterLoad(const TzpSkin& skin)
{
    // Rectangles and looks are paired by position: skinrect makes AlphaNormal, activeskinrect
    // makes AlphaActive, downrect makes AlphaDown and inactiveskinrect makes AlphaInactive.
    BuildAlphaLooks(skin, {&skinrect, &activeskinrect, &downrect, &inactiveskinrect},
        {&AlphaNormal, &AlphaActive, &AlphaDown, &AlphaInactive});
}

void TzpDataSkinButton::BuildAlphaLooks(const TzpSkin& skin, std::array<const TRect*, 4> rects,
    std::array<std::unique_ptr<TzpSkinAlphaBitmap>*, 4> looks)
{
    // The alpha looks exist only for a frame drawn on a full layered border.
    const bool build = skin.LayerFrame.HasPicture() && skin.LayerFrame.fullborder;
    // The masks line up with rects and looks by index.
    const int32_t masks[4] = {alphamaskpictureindex, alphamaskactivepictureindex, alphamaskactivepictureindex,
        alphamaskinactivepictureindex};
    // When build is false each look is set to null. Reloading onto a skin without a full layered
    // border therefore drops bitmaps built by an earlier load.
    for (size_t i = 0; i < 4; ++i)
        *looks[i] = build ? BuildButtonAlphaBitmap(skin, activepictureindex, *rects[i], masks[i]) : nullptr;
}

// --- TzpDataSkinStdButton -------------------------------------------------------------------------

namespace {

// A caption button that stands for the reverse command (a maximized form's maximize button)
// shows "Restore" when its skin gives no hint of its own.
void FillRestoreHint(std::string& restorehint, const std::string& hint, TzpStdCommand command)
{
    // A restore hint read from the skin is always kept as it is.
    if (!restorehint.empty())
        return;
    // Hint and command must agree. For example, hint "Maximize" with command zpcmMaximize gives
    // "Restore", while hint "Maximize" with any other command leaves the restore hint empty.
    if ((hint == "Maximize" && command == zpcmMaximize) || (hint == "Minimize" && command == zpcmMinimize)
        || ((hint == "RollUp" || hint == "Roll Up") && command == zpcmRollUp))
        restorehint = "Restore";
}

// The looks a caption button shows while its command is reversed.
void VisitRestoreLooks(TzpSkinFieldVisitor& v, TRect& restorerect, TRect& restoreactiverect,
    TRect& restoredownrect, TRect& restoreinactiverect, std::string& restorehint)
{
    // The std button and animate descriptions both visit these keys right after their own
    // "command" key.
    v.Rect("restorerect", restorerect);
    v.Rect("restoreactiverect", restoreactiverect);
    v.Rect("restoredownrect", restoredownrect);
    v.Rect("restoreinactiverect", restoreinactiverect);
    v.String("restorehint", restorehint, "");
}

} // namespace

void TzpDataSkinStdButton::LoadFromIni(const TMemIniFile& ini)
{
    TzpDataSkinButton::LoadFromIni(ini);
    // This has to run after the whole section is read, because it needs hint, command and
    // restorehint. A later SaveToIni writes the filled "Restore" back as "restorehint".
    FillRestoreHint(restorehint, hint, command);
}

void TzpDataSkinStdButton::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinButton::VisitFields(v);
    v.Command("command", command);
    VisitRestoreLooks(v, restorerect, restoreactiverect, restoredownrect, restoreinactiverect, restorehint);
}

void TzpDataSkinStdButton::AfterLoad(const TzpSkin& skin)
{
    // The base first builds the four main looks, then the four restore looks are built the same
    // way from the restore rectangles.
    TzpDataSkinButton::AfterLoad(skin);
    BuildAlphaLooks(skin, {&restorerect, &restoreactiverect, &restoredownrect, &restoreinactiverect},
        {&AlphaRestoreNormal, &AlphaRestoreActive, &AlphaRestoreDown, &AlphaRestoreInactive});
}

// --- TzpDataSkinAnimate ---------------------------------------------------------------------------

void TzpDataSkinAnimate::LoadFromIni(const TMemIniFile& ini)
{
    // VisitFields is virtual, so this base call also reads the animate keys, command and restore
    // hint included.
    TzpDataSkinObject::LoadFromIni(ini);
    // Clearing happens after reading, so a "morphing" key in the section has no effect, and a
    // later SaveToIni writes it as false.
    morphing = false; // frames replace the morph of the other objects
    FillRestoreHint(restorehint, hint, command);
}

void TzpDataSkinAnimate::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinObject::VisitFields(v);
    // A missing "countframes" gives one frame.
    v.Integer("countframes", countframes, 1);
    v.Boolean("cycle", cycle);
    v.Boolean("buttonstyle", buttonstyle);
    // A missing "timerinterval" gives 50.
    v.Integer("timerinterval", timerinterval, 50);
    v.Command("command", command);
    v.Rect("downskinrect", downskinrect);
    VisitRestoreLooks(v, restorerect, restoreactiverect, restoredownrect, restoreinactiverect, restorehint);
}

// --- TzpDataSkinMenuItem --------------------------------------------------------------------------

void TzpDataSkinMenuItem::LoadFromIni(const TMemIniFile& ini)
{
    // The fill-ins below run after every key is read, so the base rectangles are already set. For
    // example, checkimagerect read as a 16×16 rectangle with no usable active rectangle makes
    // activecheckimagerect a copy of it.
    TzpDataSkinObject::LoadFromIni(ini);
    // Without an active look of its own, a check, radio or arrow image looks the same in both states.
    if (activecheckimagerect.IsEmpty())
        activecheckimagerect = checkimagerect;
    if (activeradioimagerect.IsEmpty())
        activeradioimagerect = radioimagerect;
    if (activearrowimagerect.IsEmpty())
        activearrowimagerect = arrowimagerect;
}

void TzpDataSkinMenuItem::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinObject::VisitFields(v);
    // A menu item starts with its own offsets and divider and does not use the shared list item
    // group.
    v.Integer("itemleftoffset", itemleftoffset, 0);
    v.Integer("itemrightoffset", itemrightoffset, 0);
    v.Rect("dividerrect", dividerrect);
    v.Integer("dividerleftoffset", dividerleftoffset, 0);
    v.Integer("dividerrightoffset", dividerrightoffset, 0);
    v.Rect("textrect", textrect);
    v.Rect("imagerect", imagerect);
    // kFontKeys gives the unprefixed keys "fontname", "fontheight", "fontstyle" and "fontcolor".
    VisitFont(v, kFontKeys, fontname, fontheight, fontstyle, fontcolor);
    v.Color("activefontcolor", activefontcolor, 0);
    v.Color("unenabledfontcolor", unenabledfontcolor, 0);
    v.Boolean("stretcheffect", stretcheffect);
    v.Boolean("inactivestretcheffect", inactivestretcheffect);
    v.Boolean("dividerstretcheffect", dividerstretcheffect);
    // The animation keys follow the three stretch flags in the menu item's key order.
    VisitAnimation(v, animateskinrect, framecount, animateinterval);
    v.Boolean("inactiveanimation", inactiveanimation);
    v.Boolean("useimagecolor", useimagecolor);
    v.Color("imagecolor", imagecolor, 0);
    v.Color("activeimagecolor", activeimagecolor, 0);
    v.Boolean("inactivetransparent", inactivetransparent);
    // Each active image key directly follows its normal key.
    v.Rect("checkimagerect", checkimagerect);
    v.Rect("activecheckimagerect", activecheckimagerect);
    v.Rect("radioimagerect", radioimagerect);
    v.Rect("activeradioimagerect", activeradioimagerect);
    v.Rect("arrowimagerect", arrowimagerect);
    v.Rect("activearrowimagerect", activearrowimagerect);
}

// --- TzpDataSkinMainMenuItem ----------------------------------------------------------------------

void TzpDataSkinMainMenuItem::VisitFields(TzpSkinFieldVisitor& v)
{
    // This class has no LoadFromIni override, so a missing key just keeps the visitor fallback;
    // main menu bar items read through this same list.
    TzpDataSkinObject::VisitFields(v);
    v.Integer("itemleftoffset", itemleftoffset, 0);
    v.Integer("itemrightoffset", itemrightoffset, 0);
    v.Rect("downrect", downrect);
    v.Rect("textrect", textrect);
    VisitFont(v, kFontKeys, fontname, fontheight, fontstyle, fontcolor);
    v.Color("activefontcolor", activefontcolor, 0);
    v.Color("downfontcolor", downfontcolor, 0);
    // The member is unenabledfontcolor, but the key keeps the skin's spelling.
    v.Color("unenabledfontColor", unenabledfontcolor, 0); // the capital C is how skins spell it
    v.Boolean("stretcheffect", stretcheffect);
    VisitAnimation(v, animateskinrect, framecount, animateinterval);
    v.Boolean("inactiveanimation", inactiveanimation);
}

// --- TzpDataSkinCaption ---------------------------------------------------------------------------

void TzpDataSkinCaption::VisitFields(TzpSkinFieldVisitor& v)
{
    // A caption section lists its text and font keys before its light, shadow, frame, glow and
    // reflection keys.
    TzpDataSkinObject::VisitFields(v);
    v.Rect("textrect", textrect);
    VisitFont(v, kFontKeys, fontname, fontheight, fontstyle, fontcolor);
    v.Color("activefontcolor", activefontcolor, 0);
    v.Alignment("alignment", alignment);
    v.Boolean("light", light);
    v.Color("lightcolor", lightcolor, 0);
    v.Color("activelightcolor", activelightcolor, 0);
    v.Boolean("shadow", shadow);
    v.Color("shadowcolor", shadowcolor, 0);
    v.Color("activeshadowcolor", activeshadowcolor, 0);
    v.Rect("framerect", framerect);
    v.Rect("activeframerect", activeframerect);
    v.Rect("frametextrect", frametextrect);
    v.Integer("frameleftoffset", frameleftoffset, 0);
    v.Integer("framerightoffset", framerightoffset, 0);
    v.Boolean("stretcheffect", stretcheffect);
    VisitAnimation(v, animateskinrect, framecount, animateinterval);
    v.Boolean("inactiveanimation", inactiveanimation);
    v.Boolean("fullframe", fullframe);
    v.Boolean("vistagloweffect", vistagloweffect);
    v.Boolean("vistaglowinactiveeffect", vistaglowinactiveeffect);
    v.Boolean("gloweffect", gloweffect);
    v.Boolean("glowinactiveeffect", glowinactiveeffect);
    // A missing "glowsize" gives 3.
    v.Integer("glowsize", glowsize, 3);
    v.Color("glowcolor", glowcolor, 0);
    v.Color("glowactivecolor", glowactivecolor, 0);
    v.Integer("glowoffset", glowoffset, 0);
    v.Boolean("reflectioneffect", reflectioneffect);
    // The reflection colour keys keep the skins' spelling.
    v.Color("reflactioncolor", reflactioncolor, 0);
    v.Color("reflactionactivecolor", reflactionactivecolor, 0);
    v.Integer("reflectionoffset", reflectionoffset, 0);
    v.Rect("dividerrect", dividerrect);
    v.Rect("inactivedividerrect", inactivedividerrect);
    v.Boolean("dividertransparent", dividertransparent);
    v.Color("dividertransparentcolor", dividertransparentcolor, 0);
    // A missing quick button mask index gives -1, like the other picture indexes.
    v.Integer("quickbuttonalphamaskpictureindex", quickbuttonalphamaskpictureindex, -1);
}

// --- factory --------------------------------------------------------------------------------------

namespace {

// One creator per class lets the table below hold plain function pointers.
template<class T> std::unique_ptr<TzpDataSkinObject> Make(std::string name)
{
    return std::make_unique<T>(std::move(name));
}

// Each entry pairs a type keyword with a way to create its class and a way to get its class info,
// so the table serves both directions.
struct ObjectType {
    const char* keyword;
    std::unique_ptr<TzpDataSkinObject> (*create)(std::string);
    const TClassInfo& (*info)();
};

// Only exact classes appear here. TzpDataSkinObject and TzpDataSkinMainMenuItem have no keyword,
// so they are never created from a keyword and have none to report.
constexpr ObjectType kObjectTypes[] = {
    {"menuitem", Make<TzpDataSkinMenuItem>, &TzpDataSkinMenuItem::StaticClass},
    {"mainmenubaritem", Make<TzpDataSkinMainMenuBarItem>, &TzpDataSkinMainMenuBarItem::StaticClass},
    {"stdbutton", Make<TzpDataSkinStdButton>, &TzpDataSkinStdButton::StaticClass},
    {"mainmenubarbutton", Make<TzpDataSkinMainMenuBarButton>, &TzpDataSkinMainMenuBarButton::StaticClass},
    {"button", Make<TzpDataSkinButton>, &TzpDataSkinButton::StaticClass},
    {"caption", Make<TzpDataSkinCaption>, &TzpDataSkinCaption::StaticClass},
    {"animate", Make<TzpDataSkinAnimate>, &TzpDataSkinAnimate::StaticClass},
    {"userobject", Make<TzpDataUserObject>, &TzpDataUserObject::StaticClass},
};

} // namespace

std::unique_ptr<TzpDataSkinObject> CreateSkinObject(std::string_view type, std::string sectionName)
{
    // Matching is exact text against each keyword in turn. "button" creates a TzpDataSkinButton,
    // while "Button" matches nothing.
    for (const ObjectType& t : kObjectTypes)
        if (type == t.keyword)
            return t.create(std::move(sectionName));
    // An unknown keyword gives null, and the caller decides what to do with the section.
    return nullptr;
}

std::string_view SkinObjectTypeOf(const TzpDataSkinObject& object)
{
    // Class infos are compared by address, so only the exact class matches. A
    // TzpDataSkinMainMenuBarButton gives "mainmenubarbutton", never the "stdbutton" of its base.
    for (const ObjectType& t : kObjectTypes)
        if (&t.info() == &object.ClassType())
            return t.keyword;
    // An object whose exact class has no entry gives an empty view.
    return {};
}

} // namespace zp
