/*
 * Turns each "[SKINCONTROLS]" section into a description object and back. A description's
 * VisitFields names every key with the field it fills and calls its parent's VisitFields first, so
 * keys come in hierarchy order. LoadFromIni and SaveToIni only pass the object and its section
 * name to ReadSection and WriteSection. The one-letter macros spare each key from being spelled
 * twice, and are undefined before the factory. The factory table ties each type keyword to a
 * constructor and a class-info getter; CreateSkinControl searches it by keyword and
 * SkinControlTypeOf by class.
 */
#include "skin/SkinControls.h"

#include "platform/vcl/IniFile.h"
#include "skin/SkinFieldGroups.h"
#include "skin/SkinIniFields.h"

namespace zp {

// Every field is named by its key, so one macro per format names both.
#define R(k) v.Rect(#k, k)
// d is the default handed to the visitor; every literal here equals the matching initializer in
// SkinControls.h, e.g. itemoffset1 starts at 3 and is visited with 3, so a changed default must
// change in both places.
#define I(k, d) v.Integer(#k, k, d)
// Colours always get default 0; stdlabel's activefontcolor, whose default is 16711680, calls
// v.Color directly instead of using this macro.
#define C(k) v.Color(#k, k, 0)
// Booleans get no default argument from this macro.
#define B(k) v.Boolean(#k, k)
// String defaults match the header's initializers, e.g. vscrollbarname starts as and defaults to
// "vscrollbar".
#define S(k, d) v.String(#k, k, d)
// A look drawn with one colour left out.
#define TRANSPARENT_LOOK(look)                                                                               \
    B(look##transparent);                                                                                    \
    C(look##transparentcolor)
// The prefix is pasted onto both the key text and the field name: FONT() names "fontname" with
// field fontname, and FONT(caption) names "captionfontname" with field captionfontname, so a class
// using a prefix must declare the four prefixed fields itself.
#define FONT(prefix)                                                                                         \
    VisitFont(v, {#prefix "fontname", #prefix "fontheight", #prefix "fontstyle", #prefix "fontcolor"},       \
        prefix##fontname, prefix##fontheight, prefix##fontstyle, prefix##fontcolor)

// --- TzpDataSkinControl ---------------------------------------------------------------------------

TzpDataSkinControl::TzpDataSkinControl(std::string sectionName)
    : SectionName(std::move(sectionName))
{
}

// Virtual, so a subclass can post-process after the shared read, as the up-down description does.
void TzpDataSkinControl::LoadFromIni(const TMemIniFile& ini) { ReadSection(ini, SectionName, *this); }

void TzpDataSkinControl::SaveToIni(TMemIniFile& ini) { WriteSection(ini, SectionName, *this); }

// Every description starts with these three keys, whatever its class; -1 lies outside any index of
// the active-picture vector.
void TzpDataSkinControl::VisitFields(TzpSkinFieldVisitor& v)
{
    I(pictureindex, -1);
    I(maskpictureindex, -1);
    R(skinrect);
}

// The corner points, client rect and stretch flags go through shared helpers, so the tab control,
// which is not a custom control, can visit the same keys the same way.
void TzpDataSkinCustomControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinControl::VisitFields(v);
    VisitCornerPoints(
        v, TzpCornerKeys::Frame, lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint);
    R(clientrect);
    VisitStretchFlags(v, TzpStretchKeyOrder::LeftTopRightBottom, leftstretch, topstretch, rightstretch,
        bottomstretch, stretcheffect, stretchtype);
}

// --- buttons --------------------------------------------------------------------------------------

void TzpDataSkinButtonControl::VisitFields(TzpSkinFieldVisitor& v)
{
    // The parent's keys come first, so a written button section lists the three base keys, then
    // the nine-part geometry, then these.
    TzpDataSkinCustomControl::VisitFields(v);
    FONT();
    C(activefontcolor);
    C(downfontcolor);
    C(disabledfontcolor);
    R(activeskinrect);
    R(downskinrect);
    R(focusedskinrect);
    R(disabledskinrect);
    B(morphing);
    // morphkind is an enum, so it has its own visitor call instead of a macro.
    v.MorphKind("morphkind", morphkind);
    VisitAnimation(v, animateskinrect, framecount, animateinterval);
    B(showfocus);
    R(menumarkerflatrect);
    R(menumarkerrect);
    R(menumarkeractiverect);
    R(menumarkerdownrect);
    C(menumarkertransparentcolor);
    // The glow-layer picture indices default to -1 like the base picture indices, and the blend
    // value defaults to 255.
    I(glowlayerpictureindex, -1);
    I(glowlayermaskpictureindex, -1);
    I(glowlayeroffsetleft, 0);
    I(glowlayeroffsettop, 0);
    I(glowlayeroffsetright, 0);
    I(glowlayeroffsetbottom, 0);
    I(glowlayershowoffsetx, 0);
    I(glowlayershowoffsety, 0);
    I(glowlayeralphablendvalue, 255);
}

void TzpDataSkinMenuButtonControl::VisitFields(TzpSkinFieldVisitor& v)
{
    // A menu button has every button key, plus one more after them.
    TzpDataSkinButtonControl::VisitFields(v);
    R(trackbuttonrect);
}

// --- plain descriptions ---------------------------------------------------------------------------

void TzpDataSkinMainMenuBar::VisitFields(TzpSkinFieldVisitor& v)
{
    // Derives straight from the base description, so unlike custom controls it has no corner
    // points or client rect.
    TzpDataSkinControl::VisitFields(v);
    R(itemsrect);
    // These five keys hold names of object descriptions and default to empty.
    S(menubaritem, "");
    S(closebutton, "");
    S(minbutton, "");
    S(maxbutton, "");
    S(sysmenubutton, "");
    C(trackmarkcolor);
    C(trackmarkactivecolor);
    // This stretcheffect is the menu bar's own field, not the custom control's.
    B(stretcheffect);
    B(itemtransparent);
}

void TzpDataSkinSlider::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinControl::VisitFields(v);
    C(bgcolor);
    R(hrulerrect);
    R(hthumbrect);
    R(vrulerrect);
    R(vthumbrect);
    I(edgesize, 0);
    C(pointscolor);
}

void TzpDataSkinBevel::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinControl::VisitFields(v);
    C(lightcolor);
    C(darkcolor);
}

// Tree view, list view and rich edit build on this list; the list view adds nothing, so its keys
// are exactly these.
void TzpDataSkinTextView::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinControl::VisitFields(v);
    FONT();
    C(bgcolor);
}

void TzpDataSkinTreeView::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinTextView::VisitFields(v);
    R(expandimagerect);
    R(noexpandimagerect);
}

// Runs after the text-view constructor, so the 14 replaces the 13 from the shared font initializer
// until a read sets fontheight.
TzpDataSkinRichEdit::TzpDataSkinRichEdit(std::string sectionName)
    : TzpDataSkinTextView(std::move(sectionName))
{
    fontheight = 14;
}

void TzpDataSkinTabControl::VisitFields(TzpSkinFieldVisitor& v)
{
    // Starts from the base keys only; the tab control's geometry keys follow later, after its own
    // tab rectangles.
    TzpDataSkinControl::VisitFields(v);
    R(tabrect);
    R(activetabrect);
    R(focustabrect);
    R(mouseintabrect);
    R(clientrect);
    I(bgpictureindex, -1);
    VisitCornerPoints(
        v, TzpCornerKeys::Frame, lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint);
    I(tableftoffset, 0);
    I(tabrightoffset, 0);
    R(tabsbgrect);
    B(tabstretcheffect);
    VisitStretchFlags(v, TzpStretchKeyOrder::LeftTopRightBottom, leftstretch, topstretch, rightstretch,
        bottomstretch, stretcheffect, stretchtype);
    FONT();
    C(activefontcolor);
    C(focusfontcolor);
    C(mouseinfontcolor);
    S(updown, "");
    B(showfocus);
    I(focusoffsetx, 0);
    I(focusoffsety, 0);
    R(closebuttonrect);
    R(closebuttonactiverect);
    R(closebuttondownrect);
    // Expands to buttontransparent and buttontransparentcolor; the two lines below give
    // dividertransparent and mdibuttonstransparent pairs the same way.
    TRANSPARENT_LOOK(button);
    R(dividerrect);
    TRANSPARENT_LOOK(divider);
    R(mdicloserect);
    R(mdicloseactiverect);
    R(mdiclosedownrect);
    R(mdirestorerect);
    R(mdirestoreactiverect);
    R(mdirestoredownrect);
    R(mdiminrect);
    R(mdiminactiverect);
    R(mdimindownrect);
    TRANSPARENT_LOOK(mdibuttons);
    R(tableftbottomactiverect);
    R(tableftbottomfocusrect);
}

void TzpDataSkinGridControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinControl::VisitFields(v);
    R(fixedcellrect);
    R(selectcellrect);
    R(focuscellrect);
    I(fixedcellleftoffset, 0);
    I(fixedcellrightoffset, 0);
    R(fixedcelltextrect);
    I(cellleftoffset, 0);
    I(cellrightoffset, 0);
    R(celltextrect);
    I(bgpictureindex, -1);
    C(linescolor);
    C(bgcolor);
    FONT();
    C(selectfontcolor);
    C(focusfontcolor);
    // A second font set with the "fixed" prefix, so a grid section carries both "fontname" and
    // "fixedfontname" keys.
    FONT(fixed);
    B(cellstretcheffect);
    B(fixedcellstretcheffect);
    B(showfocus);
}

void TzpDataSkinStdLabelControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinControl::VisitFields(v);
    FONT();
    // The only colour whose default is not 0; it matches the header's initializer.
    v.Color("activefontcolor", activefontcolor, 16711680);
}

// --- resizable looks ------------------------------------------------------------------------------

void TzpDataSkinUpDownControl::LoadFromIni(const TMemIniFile& ini)
{
    // The read runs first and the clearing after it; in the other order the read would put the
    // section's corner points and client rect back.
    TzpDataSkinCustomControl::LoadFromIni(ini);
    // An up-down is drawn from its button rectangles only; it has no nine-part frame.
    lefttoppoint = righttoppoint = leftbottompoint = rightbottompoint = TPoint {};
    clientrect = TRect {};
}

void TzpDataSkinUpDownControl::VisitFields(TzpSkinFieldVisitor& v)
{
    // The inherited geometry keys are still read before being cleared above.
    TzpDataSkinCustomControl::VisitFields(v);
    VisitUpDownButtons(v, upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect,
        activedownbuttonrect, downdownbuttonrect);
}

void TzpDataSkinListBox::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    VisitListItems(v, itemrect, activeitemrect, focusitemrect, itemleftoffset, itemrightoffset, itemtextrect);
    FONT();
    C(activefontcolor);
    C(focusfontcolor);
    R(captionrect);
    // Caption font keys carry the "caption" prefix and fill the caption fields the header spells
    // out.
    FONT(caption);
    VisitUpDownButtons(v, upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect,
        activedownbuttonrect, downdownbuttonrect);
    R(checkbuttonrect);
    R(activecheckbuttonrect);
    R(downcheckbuttonrect);
    // Default names of scroll-bar descriptions, the same as their field initializers.
    S(vscrollbarname, "vscrollbar");
    S(hscrollbarname, "hscrollbar");
    S(bothhscrollbarname, "bothhscrollbar");
    B(showfocus);
    R(disabledbuttonsrect);
    R(buttonsarea);
}

void TzpDataSkinCheckListBox::VisitFields(TzpSkinFieldVisitor& v)
{
    // A check list box keeps every list-box key and appends its three check rectangles after them.
    TzpDataSkinListBox::VisitFields(v);
    R(itemcheckrect);
    R(checkimagerect);
    R(uncheckimagerect);
}

void TzpDataSkinComboBox::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    R(activeskinrect);
    VisitListItems(v, itemrect, activeitemrect, focusitemrect, itemleftoffset, itemrightoffset, itemtextrect);
    FONT();
    C(focusfontcolor);
    C(activefontcolor);
    S(listboxname, "");
    // The same four drop-button keys as the edit description.
    VisitDropButton(v, buttonrect, activebuttonrect, downbuttonrect, unenabledbuttonrect);
    B(itemstretcheffect);
    B(focusitemstretcheffect);
    B(showfocus);
}

void TzpDataSkinAppMenu::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    I(bgpictureindex, -1);
    B(bgstretcheffect);
    I(bgpagepictureindex, -1);
    B(bgpagestretcheffect);
    R(itemrect);
    R(pageitemrect);
    R(pageitemactiverect);
    I(itemoffset1, 3);
    I(itemoffset2, 3);
    I(pageitemoffset1, 10);
    I(pageitemoffset2, 10);
    I(pageoffset, 0);
    // Separate font calls instead of FONT, because this description has a second height key,
    // "fontpageheight" (default 16), between height and style, and visits fontcolor on its own.
    v.FontName("fontname", fontname);
    v.FontHeight("fontheight", fontheight, 13);
    v.FontHeight("fontpageheight", fontpageheight, 16);
    v.FontStyle("fontstyle", fontstyle);
    C(fontcolor);
    C(disabledfontcolor);
    C(activefontcolor);
    C(fontpagecolor);
    C(activefontpagecolor);
    R(gripperrect);
    C(grippertransparentcolor);
    R(toplinerect);
    I(toplineoffset1, 0);
    I(toplineoffset2, 0);
    R(backbuttonrect);
    R(backbuttonactiverect);
    R(captionrect);
    I(captionleftoffset, 0);
    I(captiontopoffset, 0);
}

void TzpDataSkinControlBar::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    R(itemrect);
    I(bgpictureindex, -1);
    R(hgriprect);
    R(vgriprect);
    I(gripoffset1, 0);
    I(gripoffset2, 0);
    B(itemstretcheffect);
    I(itemoffset1, 3);
    I(itemoffset2, 3);
    // Gives itemtransparent/itemtransparentcolor and griptransparent/griptransparentcolor.
    TRANSPARENT_LOOK(item);
    TRANSPARENT_LOOK(grip);
}

void TzpDataSkinSpinEditControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    R(activeskinrect);
    FONT();
    C(activefontcolor);
    C(disabledfontcolor);
    VisitUpDownButtons(v, upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect,
        activedownbuttonrect, downdownbuttonrect);
}

void TzpDataSkinEditControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    R(activeskinrect);
    FONT();
    C(disabledfontcolor);
    C(activefontcolor);
    VisitDropButton(v, buttonrect, activebuttonrect, downbuttonrect, unenabledbuttonrect);
}

void TzpDataSkinMemoControl::VisitFields(TzpSkinFieldVisitor& v)
{
    // A memo reads every edit key first, then its two background colours.
    TzpDataSkinEditControl::VisitFields(v);
    C(bgcolor);
    C(activebgcolor);
}

void TzpDataSkinLabelControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    FONT();
}

void TzpDataSkinScrollBarControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    R(trackarea);
    VisitUpDownButtons(v, upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect,
        activedownbuttonrect, downdownbuttonrect);
    R(thumbrect);
    R(activethumbrect);
    R(downthumbrect);
    I(thumboffset1, 0);
    I(thumboffset2, 0);
    TRANSPARENT_LOOK(thumb);
    B(thumbstretcheffect);
    I(thumbminsize, 0);
    I(thumbminpagesize, 0);
    R(glyphrect);
    R(activeglyphrect);
    R(downglyphrect);
    TRANSPARENT_LOOK(glyph);
}

void TzpDataSkinTrackBarControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    R(activeskinrect);
    R(trackarea);
    R(buttonrect);
    R(activebuttonrect);
    B(vertical);
    TRANSPARENT_LOOK(button);
}

void TzpDataSkinSplitterControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    R(gripperrect);
    TRANSPARENT_LOOK(gripper);
}

void TzpDataSkinGaugeControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    R(progressarea);
    R(progressrect);
    I(beginoffset, 0);
    I(endoffset, 0);
    B(vertical);
    FONT();
    // Gives progresstransparent and progresstransparentcolor.
    TRANSPARENT_LOOK(progress);
    B(progressstretch);
    R(animationskinrect);
    I(animationcountframes, 0);
    I(animationtimerinterval, 0);
    R(progressanimationskinrect);
    I(progressanimationcountframes, 0);
    I(progressanimationtimerinterval, 0);
    I(animationbeginoffset, 0);
    I(animationendoffset, 0);
}

void TzpDataSkinScrollBoxControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    I(bgpictureindex, -1);
}

void TzpDataSkinExPanelControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    R(rollhskinrect);
    R(rollvskinrect);
    I(rollleftoffset, 0);
    I(rollrightoffset, 0);
    I(rolltopoffset, 0);
    I(rollbottomoffset, 0);
    R(rollvcaptionrect);
    R(rollhcaptionrect);
    R(closebuttonrect);
    R(closebuttonactiverect);
    R(closebuttondownrect);
    R(hrollbuttonrect);
    R(hrollbuttonactiverect);
    R(hrollbuttondownrect);
    R(hrestorebuttonrect);
    R(hrestorebuttonactiverect);
    R(hrestorebuttondownrect);
    R(vrollbuttonrect);
    R(vrollbuttonactiverect);
    R(vrollbuttondownrect);
    R(vrestorebuttonrect);
    R(vrestorebuttonactiverect);
    R(vrestorebuttondownrect);
    R(captionrect);
    FONT();
    // Gives buttonstransparent and buttonstransparentcolor.
    TRANSPARENT_LOOK(buttons);
}

void TzpDataSkinPanelControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    I(bgpictureindex, -1);
    R(captionrect);
    // alignment is an enum with its own visitor call; its field starts at zptaCenter.
    v.Alignment("alignment", alignment);
    FONT();
    R(checkimagerect);
    R(uncheckimagerect);
    R(markframerect);
    R(framerect);
    R(frametextrect);
    I(frameleftoffset, 0);
    I(framerightoffset, 0);
    R(gripperrect);
    TRANSPARENT_LOOK(gripper);
    R(buttonrect);
    R(buttonactiverect);
    R(buttondownrect);
    TRANSPARENT_LOOK(button);
}

void TzpDataSkinCheckRadioControl::VisitFields(TzpSkinFieldVisitor& v)
{
    TzpDataSkinCustomControl::VisitFields(v);
    FONT();
    C(activefontcolor);
    C(unenabledfontcolor);
    C(framefontcolor);
    R(activeskinrect);
    R(checkimagearea);
    R(textarea);
    R(checkimagerect);
    R(uncheckimagerect);
    R(activecheckimagerect);
    R(activeuncheckimagerect);
    R(unenabledcheckimagerect);
    R(unenableduncheckimagerect);
    R(grayedcheckimagerect);
    R(activegrayedcheckimagerect);
    B(morphing);
    // Same enum visit as the button's morphkind.
    v.MorphKind("morphkind", morphkind);
}

#undef R
#undef I
#undef C
#undef B
#undef S
#undef TRANSPARENT_LOOK
#undef FONT

// --- factory --------------------------------------------------------------------------------------

namespace {

// Wraps each constructor in one function signature so every table entry can hold a plain function
// pointer.
template<class T> std::unique_ptr<TzpDataSkinControl> Make(std::string name)
{
    return std::make_unique<T>(std::move(name));
}

struct ControlType {
    const char* keyword;
    std::unique_ptr<TzpDataSkinControl> (*create)(std::string);
    // Returns the class's class-info object; entries are matched by its address, not by name.
    const TClassInfo& (*info)();
};

// Each keyword and each class appears once, so order decides no lookup; the base, custom and
// text-view classes are left out on purpose, so no keyword creates them and they map back to no
// keyword.
constexpr ControlType kControlTypes[] = {
    {"panel", Make<TzpDataSkinPanelControl>, &TzpDataSkinPanelControl::StaticClass},
    {"expanel", Make<TzpDataSkinExPanelControl>, &TzpDataSkinExPanelControl::StaticClass},
    {"menubutton", Make<TzpDataSkinMenuButtonControl>, &TzpDataSkinMenuButtonControl::StaticClass},
    {"button", Make<TzpDataSkinButtonControl>, &TzpDataSkinButtonControl::StaticClass},
    {"checkradio", Make<TzpDataSkinCheckRadioControl>, &TzpDataSkinCheckRadioControl::StaticClass},
    {"gauge", Make<TzpDataSkinGaugeControl>, &TzpDataSkinGaugeControl::StaticClass},
    {"splitter", Make<TzpDataSkinSplitterControl>, &TzpDataSkinSplitterControl::StaticClass},
    {"trackbar", Make<TzpDataSkinTrackBarControl>, &TzpDataSkinTrackBarControl::StaticClass},
    {"label", Make<TzpDataSkinLabelControl>, &TzpDataSkinLabelControl::StaticClass},
    {"stdlabel", Make<TzpDataSkinStdLabelControl>, &TzpDataSkinStdLabelControl::StaticClass},
    {"updown", Make<TzpDataSkinUpDownControl>, &TzpDataSkinUpDownControl::StaticClass},
    {"grid", Make<TzpDataSkinGridControl>, &TzpDataSkinGridControl::StaticClass},
    {"tab", Make<TzpDataSkinTabControl>, &TzpDataSkinTabControl::StaticClass},
    {"mainmenubar", Make<TzpDataSkinMainMenuBar>, &TzpDataSkinMainMenuBar::StaticClass},
    {"controlbar", Make<TzpDataSkinControlBar>, &TzpDataSkinControlBar::StaticClass},
    {"appmenu", Make<TzpDataSkinAppMenu>, &TzpDataSkinAppMenu::StaticClass},
    {"memo", Make<TzpDataSkinMemoControl>, &TzpDataSkinMemoControl::StaticClass},
    {"edit", Make<TzpDataSkinEditControl>, &TzpDataSkinEditControl::StaticClass},
    {"checklistbox", Make<TzpDataSkinCheckListBox>, &TzpDataSkinCheckListBox::StaticClass},
    {"listbox", Make<TzpDataSkinListBox>, &TzpDataSkinListBox::StaticClass},
    {"combobox", Make<TzpDataSkinComboBox>, &TzpDataSkinComboBox::StaticClass},
    {"scrollbar", Make<TzpDataSkinScrollBarControl>, &TzpDataSkinScrollBarControl::StaticClass},
    {"spinedit", Make<TzpDataSkinSpinEditControl>, &TzpDataSkinSpinEditControl::StaticClass},
    {"scrollbox", Make<TzpDataSkinScrollBoxControl>, &TzpDataSkinScrollBoxControl::StaticClass},
    {"treeview", Make<TzpDataSkinTreeView>, &TzpDataSkinTreeView::StaticClass},
    {"bevel", Make<TzpDataSkinBevel>, &TzpDataSkinBevel::StaticClass},
    {"slider", Make<TzpDataSkinSlider>, &TzpDataSkinSlider::StaticClass},
    {"listview", Make<TzpDataSkinListView>, &TzpDataSkinListView::StaticClass},
    {"richedit", Make<TzpDataSkinRichEdit>, &TzpDataSkinRichEdit::StaticClass},
};

} // namespace

// Linear scan with exact, case-sensitive comparison: "button" creates a button description,
// "Button" returns null. The section name is moved only on a match.
std::unique_ptr<TzpDataSkinControl> CreateSkinControl(std::string_view type, std::string sectionName)
{
    for (const ControlType& t : kControlTypes)
        if (type == t.keyword)
            return t.create(std::move(sectionName));
    return nullptr;
}

// Compares class-info addresses without walking parent classes, so a menu button gives
// "menubutton", never "button", and a class not in the table gives an empty view even if its
// parent is listed.
std::string_view SkinControlTypeOf(const TzpDataSkinControl& control)
{
    for (const ControlType& t : kControlTypes)
        if (&t.info() == &control.ClassType())
            return t.keyword;
    return {};
}

} // namespace zp
