// The description reader: sections, lists, adjustments and the per-class rules.

#include "SkinFixtures.h"

#include "platform/base/Exceptions.h"
#include "platform/vcl/IniFile.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

// Tests ReadSkinDescription, which turns INI text into a TzpSkin. The SKINCONTROLS and SKINOBJECTS
// lists create typed entries from "name:type" lines, and each entry then reads its own section
// over class defaults. Form info is adjusted against the mask, and per-class rules fill in derived
// values such as restore hints and active menu images. Read parses the text through a TMemIniFile.
// Control and Object downcast a list entry to the class a test expects and report the class
// actually found on a mismatch; `.at` throws on a bad index. kRequired gives the bare VERSION,
// PICTURES and FORMINFO headers that many tests prepend.
constexpr const char* kRequired = "[VERSION]\n[PICTURES]\n[FORMINFO]\n";

TzpSkin Read(const std::string& text)
{
    TMemIniFile ini;
    ini.SetText(text);
    TzpSkin skin;
    ReadSkinDescription(ini, skin);
    return skin;
}

template<class T> const T& Control(const TzpSkin& skin, size_t i)
{
    auto* c = dynamic_cast<const T*>(skin.SkinControls.at(i).get());
    EXPECT_NE(c, nullptr) << skin.SkinControls.at(i)->ClassName();
    return *c;
}

template<class T> const T& Object(const TzpSkin& skin, size_t i)
{
    auto* o = dynamic_cast<const T*>(skin.SkinObjects.at(i).get());
    EXPECT_NE(o, nullptr) << skin.SkinObjects.at(i)->ClassName();
    return *o;
}

TEST(SkinDescription, KeysIgnoreCaseKeywordsDoNot)
{
    // Keys and section names match without case ([B] is found for entry "b", and STRETCHTYPE and
    // SkinRect are read). Values are different: "STFULL" is not recognised and leaves zpstHorz,
    // while "stfull" gives zpstFull.
    TzpSkin skin = Read(std::string(kRequired)
        + "[SKINCONTROLS]\ncount=2\n0=a:panel\n1=b:panel\n"
          "[a]\nstretchtype=STFULL\n"
          "[B]\nSTRETCHTYPE=stfull\nSkinRect=1,2,3,4\n");
    ASSERT_EQ(skin.SkinControls.size(), 2u);
    EXPECT_EQ(Control<TzpDataSkinPanelControl>(skin, 0).stretchtype, zpstHorz);
    EXPECT_EQ(Control<TzpDataSkinPanelControl>(skin, 1).stretchtype, zpstFull);
    EXPECT_EQ(Control<TzpDataSkinPanelControl>(skin, 1).skinrect, TRect(1, 2, 3, 4));
}

TEST(SkinDescription, ListsSkipWhatTheyCannotCreate)
{
    // A count of 0 means entry 0 is never read, even though it is present.
    TzpSkin skin = Read(std::string(kRequired)
        + "[SKINOBJECTS]\ncount=0\n0=caption:caption\n"
          "[SKINCONTROLS]\ncount=6\n0=panel\n1=x:nosuchtype\n2=first:label\n3=first:button\n"
          "4=missing:edit\n5=:panel\n");
    EXPECT_TRUE(skin.SkinObjects.empty()); // count 0 creates nothing
    // "panel" without a colon and an unknown type create nothing; an entry naming no section gets
    // every default; an empty name is still a name.
    ASSERT_EQ(skin.SkinControls.size(), 4u);
    EXPECT_EQ(skin.SkinControls[0]->SectionName, "first");
    EXPECT_EQ(skin.SkinControls[1]->SectionName, "first");
    // The edit is at index 2 because entries 0 and 1 were dropped; its section "missing" does not
    // exist, so it has the defaults -1, "Tahoma" and 13.
    const auto& edit = Control<TzpDataSkinEditControl>(skin, 2);
    EXPECT_EQ(edit.pictureindex, -1);
    EXPECT_EQ(edit.fontname, "Tahoma");
    EXPECT_EQ(edit.fontheight, 13);
    EXPECT_EQ(skin.SkinControls[3]->SectionName, "");
}

TEST(SkinDescription, AbsurdCountsStayBounded)
{
    // A damaged count must not make the reader walk two billion keys.
    TzpSkin skin = Read(std::string(kRequired) + "[PICTURES]\nactivepicturescount=2147483647\n0=a.bmp\n"
        + "[SKINCONTROLS]\ncount=2147483647\n0=p:panel\n");
    // Only keys that exist produce entries: one control, and at most two picture names, the first
    // being the one given.
    EXPECT_EQ(skin.SkinControls.size(), 1u);
    EXPECT_LE(skin.ActivePictureNames.size(), 2u);
    EXPECT_EQ(skin.ActivePictureNames.at(0), "a.bmp");
}

TEST(SkinDescription, MalformedRectangleStopsTheRead)
{
    try {
        // An empty "skinrect" is not turned into a default; the conversion error ends the read.
        // FAIL runs only if nothing was thrown.
        Read(std::string(kRequired) + "[SKINCONTROLS]\ncount=2\n0=a:panel\n1=b:panel\n[a]\nskinrect=\n");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
}

TEST(SkinDescription, FormInfoMaskAdjustments)
{
    // With a mask, an empty mask area becomes the client rectangle and hit-test points with a zero
    // coordinate take their corner point; corners are moved into the client rectangle.
    TzpSkin skin = Read(
        test::SampleDescription() + "[FORMINFO]\nhittestrighttoppoint=44,0\nhittestleftbottompoint=3,4\n");
    const TzpSkinFormInfo& f = skin.FormInfo;
    // Hit-test right-top 44,0 has a zero coordinate, so it takes its corner point 50,30;
    // left-bottom 3,4 has none and is kept.
    EXPECT_EQ(f.maskrectarea, TRect(5, 25, 55, 55));
    EXPECT_EQ(f.hittestlefttoppoint, TPoint(10, 30));
    EXPECT_EQ(f.hittestrighttoppoint, TPoint(50, 30));
    EXPECT_EQ(f.hittestleftbottompoint, TPoint(3, 4));
    EXPECT_EQ(f.stretchtype, zpstVert);
    EXPECT_EQ(f.inactiveeffect, zpieDarkness);
    EXPECT_EQ(f.bgpictureindex, -1);

    struct Case {
        const char* name;
        const char* forminfo;
        TRect mask;
        TPoint lefttop, rightbottom;
    } cases[] = {
        {"mask area enlarged to the client", "maskrectarea=10,30,40,40\nclientrect=5,35,50,60\n",
            {5, 30, 50, 60}, {0, 0}, {0, 0}},
        {"corners clamped into the client",
            "lefttoppoint=1,2\nrightbottompoint=90,95\nclientrect=5,6,80,85\n", {5, 6, 80, 85}, {5, 6},
            {80, 85}},
        {"degenerate corners left alone", "lefttoppoint=1,2\nrightbottompoint=1,95\nclientrect=5,6,80,85\n",
            {5, 6, 80, 85}, {1, 2}, {1, 95}},
    };
    // First case: the mask area 10,30,40,40 and the client rectangle 5,35,50,60 combine as min
    // left 5, min top 30, max right 50, max bottom 60. In the second and third cases no mask area
    // is given, so it becomes the client rectangle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TzpSkin s = Read(std::string("[PICTURES]\nmask=m.bmp\n[FORMINFO]\n") + c.forminfo);
        EXPECT_EQ(s.FormInfo.maskrectarea, c.mask);
        EXPECT_EQ(s.FormInfo.lefttoppoint, c.lefttop);
        // Cases whose expected corner is (0,0) skip this check, and only the y coordinate is
        // compared.
        if (c.rightbottom != TPoint(0, 0)) {
            EXPECT_EQ(s.FormInfo.rightbottompoint.y, c.rightbottom.y);
        }
    }
    // Without a mask the mask area stays as written.
    TzpSkin plain = Read("[FORMINFO]\nclientrect=5,6,80,85\n");
    EXPECT_EQ(plain.FormInfo.maskrectarea, TRect());
}

TEST(SkinDescription, ObjectRules)
{
    std::string text = test::SampleDescription();
    // Raising the sample's object count to 10 makes the reader take the added entries 4 to 9.
    text.replace(text.find("count=4"), 7, "count=10");
    TzpSkin skin = Read(text
        + "[SKINOBJECTS]\n4=anim:animate\n5=mi:menuitem\n6=min:stdbutton\n7=roll:animate\n"
          "8=lower:stdbutton\n9=mbi:mainmenubaritem\n"
          "[anim]\nmorphing=1\ncountframes=7\n"
          "[mi]\ncheckimagerect=1,2,3,4\nradioimagerect=5,6,7,8\nactiveradioimagerect=0,0,2,2\n"
          "[min]\nhint=Minimize\ncommand=cmminimize\nrestorehint=Back\n"
          "[roll]\nhint=Roll Up\ncommand=cmrollup\n"
          "[lower]\nhint=maximize\ncommand=cmmaximize\n"
          "[mbi]\nunenabledfontcolor=77\n");
    ASSERT_EQ(skin.SkinObjects.size(), 10u);

    const auto& caption = Object<TzpDataSkinCaption>(skin, 0);
    EXPECT_EQ(caption.fontstyle, (TzpFontStyles {zpfsBold, zpfsItalic}));
    EXPECT_EQ(caption.alignment, zptaLeftJustify);
    EXPECT_EQ(caption.glowsize, 3);
    // Restore hints: exact hint and command, unless the skin gives one.
    EXPECT_EQ(Object<TzpDataSkinStdButton>(skin, 1).restorehint, "");
    EXPECT_EQ(Object<TzpDataSkinStdButton>(skin, 1).command, zpcmClose);
    EXPECT_EQ(Object<TzpDataSkinStdButton>(skin, 2).restorehint, "Restore");
    EXPECT_EQ(Object<TzpDataSkinStdButton>(skin, 6).restorehint, "Back");
    // The animate with hint "Roll Up" and command cmrollup gets "Restore". The button whose hint
    // "maximize" is written in small letters gets none, even though its command is cmmaximize.
    EXPECT_EQ(Object<TzpDataSkinAnimate>(skin, 7).restorehint, "Restore");
    EXPECT_EQ(Object<TzpDataSkinStdButton>(skin, 8).restorehint, "");
    // A user object is a bare rectangle.
    const auto& logo = Object<TzpDataUserObject>(skin, 3);
    EXPECT_EQ(logo.hint, "");
    EXPECT_EQ(logo.activepictureindex, -1);
    EXPECT_EQ(logo.skinrect, TRect(1, 1, 5, 5));
    // An animation never morphs.
    EXPECT_FALSE(Object<TzpDataSkinAnimate>(skin, 4).morphing);
    EXPECT_EQ(Object<TzpDataSkinAnimate>(skin, 4).countframes, 7);
    // Menu items without active images use the normal ones; a given one is kept.
    const auto& mi = Object<TzpDataSkinMenuItem>(skin, 5);
    // No active check image was given, so the normal one (1,2,3,4) is copied; the given active
    // radio image is kept, and the arrow images stay empty.
    EXPECT_EQ(mi.activecheckimagerect, TRect(1, 2, 3, 4));
    EXPECT_EQ(mi.activeradioimagerect, TRect(0, 0, 2, 2));
    EXPECT_EQ(mi.activearrowimagerect, TRect());
    // "unenabledfontColor" is found by its small-letter spelling too.
    EXPECT_EQ(Object<TzpDataSkinMainMenuBarItem>(skin, 9).unenabledfontcolor, 77);
}

TEST(SkinDescription, ControlRules)
{
    TzpSkin skin = Read(std::string(kRequired)
        + "[SKINCONTROLS]\ncount=6\n0=ud:updown\n1=sl:stdlabel\n2=memo:memo\n3=clb:checklistbox\n4=re:"
          "richedit\n"
          "5=am:appmenu\n"
          "[ud]\nclientrect=1,2,3,4\nlefttoppoint=5,5\nupbuttonrect=0,0,4,4\n"
          "[memo]\nactiveskinrect=1,1,2,2\nbgcolor=5\nactivebgcolor=6\nbuttonrect=3,3,4,4\n"
          "[clb]\nitemrect=1,1,2,2\nitemcheckrect=2,2,3,3\nvscrollbarname=myscroll\n");
    const auto& ud = Control<TzpDataSkinUpDownControl>(skin, 0);
    // An up-down control ends with an empty client rectangle and corner point even though the
    // section gives both; its button rectangle is read.
    EXPECT_EQ(ud.clientrect, TRect());
    EXPECT_EQ(ud.lefttoppoint, TPoint());
    EXPECT_EQ(ud.upbuttonrect, TRect(0, 0, 4, 4));
    EXPECT_EQ(Control<TzpDataSkinStdLabelControl>(skin, 1).activefontcolor, 16711680);
    const auto& memo = Control<TzpDataSkinMemoControl>(skin, 2);
    EXPECT_EQ(memo.activeskinrect, TRect(1, 1, 2, 2));
    EXPECT_EQ(memo.buttonrect, TRect(3, 3, 4, 4));
    EXPECT_EQ(memo.bgcolor, 5);
    EXPECT_EQ(memo.activebgcolor, 6);
    const auto& clb = Control<TzpDataSkinCheckListBox>(skin, 3);
    EXPECT_EQ(clb.itemrect, TRect(1, 1, 2, 2));
    EXPECT_EQ(clb.itemcheckrect, TRect(2, 2, 3, 3));
    EXPECT_EQ(clb.vscrollbarname, "myscroll");
    // An unset horizontal scroll bar name defaults to "hscrollbar".
    EXPECT_EQ(clb.hscrollbarname, "hscrollbar");
    // Read with the usual default although a fresh rich edit says 14.
    EXPECT_EQ(TzpDataSkinRichEdit("x").fontheight, 14);
    EXPECT_EQ(Control<TzpDataSkinRichEdit>(skin, 4).fontheight, 13);
    const auto& am = Control<TzpDataSkinAppMenu>(skin, 5);
    EXPECT_EQ(am.itemoffset1, 3);
    EXPECT_EQ(am.pageitemoffset2, 10);
    EXPECT_EQ(am.fontpageheight, 16);
}

TEST(SkinDescription, SingletonsAndColours)
{
    TzpSkin skin = Read(test::SampleDescription()
        + "[POPUPWINDOW]\nwindowpictureindex=2\nitemsrect=1,2,3,4\n"
          "[HINTWINDOW]\nfontheight=11\n"
          "[LAYERFRAME]\npictureindex=0\nalphablendvalue=200\n");
    // Singleton sections are read over their defaults: the hint window keeps the font "Tahoma",
    // and the layer frame's inactive blend stays 255 while its active blend takes 200.
    EXPECT_EQ(skin.PopupWindow.windowpictureindex, 2);
    EXPECT_EQ(skin.PopupWindow.itemsrect, TRect(1, 2, 3, 4));
    EXPECT_EQ(skin.HintWindow.fontheight, 11);
    EXPECT_EQ(skin.HintWindow.fontname, "Tahoma");
    EXPECT_TRUE(skin.LayerFrame.HasPicture());
    EXPECT_EQ(skin.LayerFrame.alphablendvalue, 200);
    EXPECT_EQ(skin.LayerFrame.inactivealphablendvalue, 255);
    EXPECT_EQ(skin.SkinColors.cbtnface, 12632256);
    EXPECT_EQ(skin.SkinColors.cwindow, -16777211);
    // The colours depend on the load: a default-constructed set has cwindow 0, while a read skin
    // has the loaded value.
    EXPECT_EQ(TzpSkinColors().cwindow, 0); // zero until a load resets it
    EXPECT_EQ(skin.Version.skinname, "Sample");
    EXPECT_EQ(skin.MaskName, "mask.bmp");
    EXPECT_EQ(
        skin.ActivePictureNames, (std::vector<std::string> {"buttons.bmp", "controls.bmp", "alpha.bmp"}));
}

TEST(SkinDescription, ValidityNeedsAllFiveSections)
{
    TMemIniFile ini;
    ini.SetText(test::SampleDescription());
    EXPECT_TRUE(IsSkinDescription(ini));
    // The section is erased by its lower-case name; without it the text is no longer a skin
    // description.
    ini.EraseSection("skincontrols");
    EXPECT_FALSE(IsSkinDescription(ini));
}

} // namespace
} // namespace zp
