/*
 * Declares one class per kind of control description, each holding the keys of its section as
 * fields with their default values. A skin reader takes a "[SKINCONTROLS]" entry, gets an object
 * from CreateSkinControl by type keyword, then fills it with LoadFromIni; SkinControlTypeOf gives
 * the keyword back for writing. Shared font fields come from a macro that is undefined at the end,
 * so it stays local. Every field name here must equal the text of its key, because the visit
 * macros in the cpp build the key from the field name.
 */
#pragma once
// Control descriptions: how each look of a skinned control is cut from its picture, created from
// the "[SKINCONTROLS]" list. Fields are named by their keys; VisitFields lists the keys in reading
// order (base class first), and LoadFromIni / SaveToIni walk that list.
//
//   TzpDataSkinControl                 "pictureindex", "maskpictureindex", "skinrect"
//     TzpDataSkinBevel, ...Slider, ...MainMenuBar, ...TabControl, ...GridControl,
//     ...StdLabelControl
//     TzpDataSkinTextView              + font and colours
//       ...TreeView, ...ListView, ...RichEdit
//     TzpDataSkinCustomControl         + nine-part geometry (corner points, client rect, stretch)
//       ...AppMenu, ...ControlBar, ...UpDownControl, ...ComboBox, ...ScrollBarControl,
//       ...SpinEditControl, ...LabelControl, ...SplitterControl, ...GaugeControl,
//       ...TrackBarControl, ...CheckRadioControl, ...ScrollBoxControl, ...PanelControl,
//       ...ExPanelControl
//       TzpDataSkinListBox → TzpDataSkinCheckListBox
//       TzpDataSkinEditControl → TzpDataSkinMemoControl
//       TzpDataSkinButtonControl → TzpDataSkinMenuButtonControl

#include "platform/vcl/Persistent.h"
#include "skin/SkinFields.h"

#include <memory>
#include <string>
#include <string_view>

namespace zp {

// Declared only, because the methods take it by reference.
class TMemIniFile;

// The font keys that many descriptions share.
#define ZP_SKIN_FONT_FIELDS                                                                                  \
    std::string fontname = "Tahoma";                                                                         \
    int32_t fontheight = 13;                                                                                 \
    TzpFontStyles fontstyle;

// The root of every description; its ZP_CLASS class info is what the factory compares by address.
class TzpDataSkinControl : public TObject {
    ZP_CLASS(TzpDataSkinControl, TObject)
public:
    // The section name is kept for both LoadFromIni and SaveToIni, so one object always reads and
    // writes the same section.
    explicit TzpDataSkinControl(std::string sectionName);
    virtual void LoadFromIni(const TMemIniFile& ini);
    // Erases the section and writes every key the reader reads.
    virtual void SaveToIni(TMemIniFile& ini);
    // Each override must call its parent's VisitFields first, or the parent's keys are neither
    // read nor written.
    virtual void VisitFields(TzpSkinFieldVisitor& v);

    std::string SectionName;
    // -1 is both initializer and read default.
    int32_t pictureindex = -1, maskpictureindex = -1;
    TRect skinrect;
};

// Adds the nine-part geometry the cpp visits through the corner, client-rect and stretch helpers.
class TzpDataSkinCustomControl : public TzpDataSkinControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinCustomControl, TzpDataSkinControl)

    // Relative to the top-left corner of "skinrect".
    TPoint lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    TRect clientrect;
    bool leftstretch = false, topstretch = false, rightstretch = false, bottomstretch = false;
    bool stretcheffect = false;
    // Starts at zpstFull until the stretch helper reads the key.
    TzpStretchType stretchtype = zpstFull;
};

class TzpDataSkinButtonControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinButtonControl, TzpDataSkinCustomControl)

    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0, activefontcolor = 0, downfontcolor = 0, disabledfontcolor = 0;
    TRect activeskinrect, downskinrect, focusedskinrect, disabledskinrect;
    bool morphing = false;
    TzpMorphKind morphkind = zpmkDefault;
    TRect animateskinrect;
    int32_t framecount = 0;
    // Starts at 25; the animation helper reads it with the rect and frame count.
    int32_t animateinterval = 25;
    bool showfocus = false;
    TRect menumarkerflatrect, menumarkerrect, menumarkeractiverect, menumarkerdownrect;
    TColor menumarkertransparentcolor = 0;
    int32_t glowlayerpictureindex = -1, glowlayermaskpictureindex = -1;
    int32_t glowlayeroffsetleft = 0, glowlayeroffsettop = 0, glowlayeroffsetright = 0,
            glowlayeroffsetbottom = 0;
    int32_t glowlayershowoffsetx = 0, glowlayershowoffsety = 0;
    // Starts at 255, the same default the visit gives it.
    int32_t glowlayeralphablendvalue = 255;
};

class TzpDataSkinMenuButtonControl : public TzpDataSkinButtonControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinMenuButtonControl, TzpDataSkinButtonControl)

    TRect trackbuttonrect;
};

// Not a custom control, so it carries no corner points or client rect.
class TzpDataSkinMainMenuBar : public TzpDataSkinControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinMainMenuBar, TzpDataSkinControl)

    TRect itemsrect;
    // Names of object descriptions.
    std::string menubaritem, closebutton, minbutton, maxbutton, sysmenubutton;
    TColor trackmarkcolor = 0, trackmarkactivecolor = 0;
    bool stretcheffect = false, itemtransparent = false;
};

// Its inherited corner points and client rect are cleared after every load.
class TzpDataSkinUpDownControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinUpDownControl, TzpDataSkinCustomControl)
    void LoadFromIni(const TMemIniFile& ini) override;

    // These six rectangles are visited by the up-down helper, as are the same six in the list box,
    // spin edit and scroll bar.
    TRect upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect;
    TRect activedownbuttonrect, downdownbuttonrect;
};

class TzpDataSkinListBox : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinListBox, TzpDataSkinCustomControl)

    TRect itemrect, activeitemrect, focusitemrect;
    int32_t itemleftoffset = 0, itemrightoffset = 0;
    TRect itemtextrect;
    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0, activefontcolor = 0, focusfontcolor = 0;
    TRect captionrect;
    // Spelled out with the "caption" prefix so that FONT(caption) in the cpp finds them.
    std::string captionfontname = "Tahoma";
    int32_t captionfontheight = 13;
    TzpFontStyles captionfontstyle;
    TColor captionfontcolor = 0;
    TRect upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect;
    TRect activedownbuttonrect, downdownbuttonrect, checkbuttonrect, activecheckbuttonrect;
    TRect downcheckbuttonrect;
    // Names of scroll-bar control descriptions.
    std::string vscrollbarname = "vscrollbar", hscrollbarname = "hscrollbar",
                bothhscrollbarname = "bothhscrollbar";
    bool showfocus = false;
    TRect disabledbuttonsrect, buttonsarea;
};

class TzpDataSkinCheckListBox : public TzpDataSkinListBox {
    ZP_SKIN_DESCRIPTION(TzpDataSkinCheckListBox, TzpDataSkinListBox)

    TRect itemcheckrect, checkimagerect, uncheckimagerect;
};

class TzpDataSkinComboBox : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinComboBox, TzpDataSkinCustomControl)

    TRect activeskinrect, itemrect, activeitemrect, focusitemrect;
    int32_t itemleftoffset = 0, itemrightoffset = 0;
    TRect itemtextrect;
    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0, focusfontcolor = 0, activefontcolor = 0;
    std::string listboxname; // a list-box control description
    TRect buttonrect, activebuttonrect, downbuttonrect, unenabledbuttonrect;
    bool itemstretcheffect = false, focusitemstretcheffect = false, showfocus = false;
};

// Declares its font fields by hand because it adds fontpageheight, which the shared font macro
// lacks.
class TzpDataSkinAppMenu : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinAppMenu, TzpDataSkinCustomControl)

    int32_t bgpictureindex = -1;
    bool bgstretcheffect = false;
    int32_t bgpagepictureindex = -1;
    bool bgpagestretcheffect = false;
    TRect itemrect, pageitemrect, pageitemactiverect;
    // Item offsets start at 3 and page-item offsets at 10, the same values the visit uses as
    // defaults.
    int32_t itemoffset1 = 3, itemoffset2 = 3;
    int32_t pageitemoffset1 = 10, pageitemoffset2 = 10;
    int32_t pageoffset = 0;
    std::string fontname = "Tahoma";
    int32_t fontheight = 13;
    int32_t fontpageheight = 16;
    TzpFontStyles fontstyle;
    TColor fontcolor = 0, disabledfontcolor = 0, activefontcolor = 0, fontpagecolor = 0;
    TColor activefontpagecolor = 0;
    TRect gripperrect;
    TColor grippertransparentcolor = 0;
    TRect toplinerect;
    int32_t toplineoffset1 = 0, toplineoffset2 = 0;
    TRect backbuttonrect, backbuttonactiverect, captionrect;
    int32_t captionleftoffset = 0, captiontopoffset = 0;
};

class TzpDataSkinControlBar : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinControlBar, TzpDataSkinCustomControl)

    TRect itemrect;
    int32_t bgpictureindex = -1;
    TRect hgriprect, vgriprect;
    int32_t gripoffset1 = 0, gripoffset2 = 0;
    bool itemstretcheffect = false;
    int32_t itemoffset1 = 3, itemoffset2 = 3;
    // These two pairs are the fields the "item" and "grip" transparent looks expand to.
    bool itemtransparent = false;
    TColor itemtransparentcolor = 0;
    bool griptransparent = false;
    TColor griptransparentcolor = 0;
};

class TzpDataSkinSlider : public TzpDataSkinControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinSlider, TzpDataSkinControl)

    TColor bgcolor = 0;
    TRect hrulerrect, hthumbrect, vrulerrect, vthumbrect;
    int32_t edgesize = 0;
    TColor pointscolor = 0;
};

class TzpDataSkinBevel : public TzpDataSkinControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinBevel, TzpDataSkinControl)

    TColor lightcolor = 0, darkcolor = 0;
};

// Tree view, list view and rich edit share one set of keys.
class TzpDataSkinTextView : public TzpDataSkinControl {
    // Shared by the tree-view, list-view and rich-edit descriptions.
    ZP_SKIN_DESCRIPTION(TzpDataSkinTextView, TzpDataSkinControl)

    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0, bgcolor = 0;
};

class TzpDataSkinTreeView : public TzpDataSkinTextView {
    ZP_SKIN_DESCRIPTION(TzpDataSkinTreeView, TzpDataSkinTextView)

    TRect expandimagerect, noexpandimagerect;
};

class TzpDataSkinListView : public TzpDataSkinTextView {
    // ZP_CLASS with an inherited constructor and no fields or overrides, so it reads and writes
    // exactly the text-view keys.
    ZP_CLASS(TzpDataSkinListView, TzpDataSkinTextView)
public:
    using TzpDataSkinTextView::TzpDataSkinTextView;
};

class TzpDataSkinRichEdit : public TzpDataSkinTextView {
    ZP_CLASS(TzpDataSkinRichEdit, TzpDataSkinTextView)
public:
    // Starts at a font height of 14, though an absent key reads as the usual 13.
    explicit TzpDataSkinRichEdit(std::string sectionName);
};

// Not derived from the custom control, yet it declares the same corner, client and stretch fields
// so the same helpers can visit them.
class TzpDataSkinTabControl : public TzpDataSkinControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinTabControl, TzpDataSkinControl)

    TRect tabrect, activetabrect, focustabrect, mouseintabrect;
    TRect clientrect;
    int32_t bgpictureindex = -1;
    TPoint lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    int32_t tableftoffset = 0, tabrightoffset = 0;
    TRect tabsbgrect;
    bool tabstretcheffect = false, leftstretch = false, topstretch = false, rightstretch = false;
    bool bottomstretch = false, stretcheffect = false;
    TzpStretchType stretchtype = zpstFull;
    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0, activefontcolor = 0, focusfontcolor = 0, mouseinfontcolor = 0;
    std::string updown; // an up-down control description
    bool showfocus = false;
    int32_t focusoffsetx = 0, focusoffsety = 0;
    TRect closebuttonrect, closebuttonactiverect, closebuttondownrect;
    bool buttontransparent = false;
    TColor buttontransparentcolor = 0;
    TRect dividerrect;
    bool dividertransparent = false;
    TColor dividertransparentcolor = 0;
    TRect mdicloserect, mdicloseactiverect, mdiclosedownrect, mdirestorerect;
    TRect mdirestoreactiverect, mdirestoredownrect, mdiminrect, mdiminactiverect;
    TRect mdimindownrect;
    bool mdibuttonstransparent = false;
    TColor mdibuttonstransparentcolor = 0;
    TRect tableftbottomactiverect, tableftbottomfocusrect;
};

// Carries two font sets, the plain one and the "fixed" one.
class TzpDataSkinGridControl : public TzpDataSkinControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinGridControl, TzpDataSkinControl)

    TRect fixedcellrect, selectcellrect, focuscellrect;
    int32_t fixedcellleftoffset = 0, fixedcellrightoffset = 0;
    TRect fixedcelltextrect;
    int32_t cellleftoffset = 0, cellrightoffset = 0;
    TRect celltextrect;
    int32_t bgpictureindex = -1;
    TColor linescolor = 0, bgcolor = 0;
    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0, selectfontcolor = 0, focusfontcolor = 0;
    // Spelled out with the "fixed" prefix so that FONT(fixed) in the cpp finds them.
    std::string fixedfontname = "Tahoma";
    int32_t fixedfontheight = 13;
    TzpFontStyles fixedfontstyle;
    TColor fixedfontcolor = 0;
    bool cellstretcheffect = false, fixedcellstretcheffect = false, showfocus = false;
};

class TzpDataSkinSpinEditControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinSpinEditControl, TzpDataSkinCustomControl)

    TRect activeskinrect;
    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0, activefontcolor = 0, disabledfontcolor = 0;
    TRect upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect;
    TRect activedownbuttonrect, downdownbuttonrect;
};

// Base of the memo description, which adds only its two background colours.
class TzpDataSkinEditControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinEditControl, TzpDataSkinCustomControl)

    TRect activeskinrect;
    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0, disabledfontcolor = 0, activefontcolor = 0;
    TRect buttonrect, activebuttonrect, downbuttonrect, unenabledbuttonrect;
};

class TzpDataSkinMemoControl : public TzpDataSkinEditControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinMemoControl, TzpDataSkinEditControl)

    TColor bgcolor = 0, activebgcolor = 0;
};

class TzpDataSkinStdLabelControl : public TzpDataSkinControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinStdLabelControl, TzpDataSkinControl)

    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0;
    TColor activefontcolor = 16711680; // pure blue, as links look
};

class TzpDataSkinLabelControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinLabelControl, TzpDataSkinCustomControl)

    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0;
};

// Its thumb and glyph looks each get a transparent flag and colour pair.
class TzpDataSkinScrollBarControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinScrollBarControl, TzpDataSkinCustomControl)

    TRect trackarea, upbuttonrect, activeupbuttonrect, downupbuttonrect;
    TRect downbuttonrect, activedownbuttonrect, downdownbuttonrect, thumbrect;
    TRect activethumbrect, downthumbrect;
    int32_t thumboffset1 = 0, thumboffset2 = 0;
    bool thumbtransparent = false;
    TColor thumbtransparentcolor = 0;
    bool thumbstretcheffect = false;
    int32_t thumbminsize = 0, thumbminpagesize = 0;
    TRect glyphrect, activeglyphrect, downglyphrect;
    bool glyphtransparent = false;
    TColor glyphtransparentcolor = 0;
};

class TzpDataSkinTrackBarControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinTrackBarControl, TzpDataSkinCustomControl)

    TRect activeskinrect, trackarea, buttonrect, activebuttonrect;
    bool vertical = false, buttontransparent = false;
    TColor buttontransparentcolor = 0;
};

class TzpDataSkinSplitterControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinSplitterControl, TzpDataSkinCustomControl)

    TRect gripperrect;
    bool grippertransparent = false;
    TColor grippertransparentcolor = 0;
};

class TzpDataSkinGaugeControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinGaugeControl, TzpDataSkinCustomControl)

    TRect progressarea, progressrect;
    int32_t beginoffset = 0, endoffset = 0;
    bool vertical = false;
    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0;
    bool progresstransparent = false;
    TColor progresstransparentcolor = 0;
    bool progressstretch = false;
    TRect animationskinrect;
    // Both animation counts and intervals start at 0, matching their visit defaults.
    int32_t animationcountframes = 0, animationtimerinterval = 0;
    TRect progressanimationskinrect;
    int32_t progressanimationcountframes = 0, progressanimationtimerinterval = 0, animationbeginoffset = 0,
            animationendoffset = 0;
};

class TzpDataSkinScrollBoxControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinScrollBoxControl, TzpDataSkinCustomControl)

    int32_t bgpictureindex = -1;
};

class TzpDataSkinExPanelControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinExPanelControl, TzpDataSkinCustomControl)

    TRect rollhskinrect, rollvskinrect;
    int32_t rollleftoffset = 0, rollrightoffset = 0, rolltopoffset = 0, rollbottomoffset = 0;
    TRect rollvcaptionrect, rollhcaptionrect, closebuttonrect, closebuttonactiverect;
    TRect closebuttondownrect, hrollbuttonrect, hrollbuttonactiverect, hrollbuttondownrect;
    TRect hrestorebuttonrect, hrestorebuttonactiverect, hrestorebuttondownrect, vrollbuttonrect;
    TRect vrollbuttonactiverect, vrollbuttondownrect, vrestorebuttonrect, vrestorebuttonactiverect;
    TRect vrestorebuttondownrect, captionrect;
    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0;
    bool buttonstransparent = false;
    TColor buttonstransparentcolor = 0;
};

class TzpDataSkinPanelControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinPanelControl, TzpDataSkinCustomControl)

    int32_t bgpictureindex = -1;
    TRect captionrect;
    // Starts at zptaCenter until the alignment key is read.
    TzpAlignment alignment = zptaCenter;
    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0;
    TRect checkimagerect, uncheckimagerect, markframerect, framerect;
    TRect frametextrect;
    int32_t frameleftoffset = 0, framerightoffset = 0;
    TRect gripperrect;
    bool grippertransparent = false;
    TColor grippertransparentcolor = 0;
    TRect buttonrect, buttonactiverect, buttondownrect;
    bool buttontransparent = false;
    TColor buttontransparentcolor = 0;
};

// Its fonts and looks are visited in the order shown in the cpp, ending with the morph pair.
class TzpDataSkinCheckRadioControl : public TzpDataSkinCustomControl {
    ZP_SKIN_DESCRIPTION(TzpDataSkinCheckRadioControl, TzpDataSkinCustomControl)

    ZP_SKIN_FONT_FIELDS
    TColor fontcolor = 0, activefontcolor = 0, unenabledfontcolor = 0, framefontcolor = 0;
    TRect activeskinrect, checkimagearea, textarea, checkimagerect;
    TRect uncheckimagerect, activecheckimagerect, activeuncheckimagerect, unenabledcheckimagerect;
    TRect unenableduncheckimagerect, grayedcheckimagerect, activegrayedcheckimagerect;
    bool morphing = false;
    TzpMorphKind morphkind = zpmkDefault;
};

#undef ZP_SKIN_FONT_FIELDS

// The description class of a "[SKINCONTROLS]" type keyword; null for an unknown keyword.
std::unique_ptr<TzpDataSkinControl> CreateSkinControl(std::string_view type, std::string sectionName);
// The type keyword of a description's class; empty for the base classes.
std::string_view SkinControlTypeOf(const TzpDataSkinControl& control);

} // namespace zp
