// The written form: every description class writes each key it reads, and reads it back equal.

#include "platform/base/StringList.h"
#include "platform/vcl/IniFile.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <random>

namespace zp {
namespace {

// Fills every field with a random value the format can carry.
class Randomizer : public TzpSkinFieldVisitor {
public:
    // The same seed gives the same values in the same order, so a failing run can be repeated.
    explicit Randomizer(uint32_t seed)
        : m_rng(seed)
    {
    }
    // Counts the fields visited; CheckRoundTrip compares this number with the count of keys
    // written.
    int keys = 0;

    void Integer(const char*, int32_t& v, int32_t) override { v = Int(-50, 5000), ++keys; }
    // The range includes negative values, from -16777216 up to 16777215.
    void Color(const char*, TColor& v, TColor) override { v = Int(-16777216, 16777215), ++keys; }
    void Boolean(const char*, bool& v) override { v = Int(0, 1) == 1, ++keys; }
    void String(const char*, std::string& v, const char*) override
    {
        v = "s" + std::to_string(Int(0, 999)), ++keys;
    }
    void FontName(const char*, std::string& v) override { v = Int(0, 1) ? "Arial" : "Tahoma", ++keys; }
    void FontHeight(const char*, int32_t& v, int32_t) override { v = Int(-20, 40), ++keys; }
    void FontStyle(const char*, TzpFontStyles& v) override
    {
        // Values 0 to 15 set any mix of the four lowest style bits.
        v = TzpFontStyles::FromBits(uint32_t(Int(0, 15))), ++keys;
    }
    void Point(const char*, TPoint& v) override { v = {Int(0, 900), Int(0, 900)}, ++keys; }
    // Never empty, so the rules that fill empty rectangles on reading stay out of the way.
    void Rect(const char*, TRect& v) override
    {
        // Width and height are each at least 1. For l = 10, the right edge falls between 11 and
        // 310.
        const int l = Int(0, 500), t = Int(0, 500);
        v = {l, t, l + Int(1, 300), t + Int(1, 300)}, ++keys;
    }
    void Alignment(const char*, TzpAlignment& v) override { v = TzpAlignment(Int(0, 2)), ++keys; }
    void StretchType(const char*, TzpStretchType& v) override { v = TzpStretchType(Int(0, 2)), ++keys; }
    void MorphKind(const char*, TzpMorphKind& v) override { v = TzpMorphKind(Int(0, 6)), ++keys; }
    void InactiveEffect(const char*, TzpInactiveEffect& v) override
    {
        v = TzpInactiveEffect(Int(0, 5)), ++keys;
    }
    void Command(const char*, TzpStdCommand& v) override { v = TzpStdCommand(Int(0, 6)), ++keys; }

private:
    // Each call makes a new distribution that draws from the one shared engine, so the values
    // depend only on the seed and the order of calls.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    std::mt19937 m_rng;
};

// Returns the section's lines as "key=value" text, so two written forms can be compared as
// strings.
std::string Section(const TMemIniFile& ini, const std::string& name)
{
    TStringList lines;
    ini.ReadSectionValues(name, lines);
    return lines.Text();
}

// Randomise, read the written form once (so per-class reading rules apply), then check that the
// written form of what was read reads back to the same written form, with one line per key.
template<class D>
void CheckRoundTrip(D& first, const std::function<std::unique_ptr<D>()>& fresh, uint32_t seed)
{
    Randomizer r(seed);
    first.VisitFields(r);
    TMemIniFile ini;
    ini.WriteString(first.SectionName, "stale", "1"); // erased by SaveToIni
    first.SaveToIni(ini);
    auto second = fresh();
    // The second object reads the first's written form, so any rule applied on reading, such as
    // the up-down's zeroed geometry, has already changed the values here.
    second->LoadFromIni(ini);
    TMemIniFile again;
    second->SaveToIni(again);
    auto third = fresh();
    third->LoadFromIni(again);
    TMemIniFile last;
    third->SaveToIni(last);
    const std::string text = Section(again, second->SectionName);
    // The second and third written forms are compared rather than the first's, because reading may
    // change what the first object held.
    EXPECT_EQ(text, Section(last, third->SectionName));
    TStringList keys;
    again.ReadSection(second->SectionName, keys);
    // A key count equal to the number of visited fields means every field is written once and no
    // extra key is added.
    EXPECT_EQ(keys.Count(), r.keys);
    EXPECT_EQ(keys.IndexOf("stale"), -1);
}

// Each type name must make CreateSkinObject return an object; the control list below does the same
// for CreateSkinControl.
const char* const kObjectTypes[] = {"menuitem", "mainmenubaritem", "stdbutton", "mainmenubarbutton", "button",
    "caption", "animate", "userobject"};
const char* const kControlTypes[] = {"panel", "expanel", "menubutton", "button", "checkradio", "gauge",
    "splitter", "trackbar", "label", "stdlabel", "updown", "grid", "tab", "mainmenubar", "controlbar",
    "appmenu", "memo", "edit", "checklistbox", "listbox", "combobox", "scrollbar", "spinedit", "scrollbox",
    "treeview", "bevel", "slider", "listview", "richedit"};

TEST(SkinWrittenForm, EveryObjectClassReadsBackEqual)
{
    // A fixed seed, shown in the trace, lets a failure be rerun with the same values.
    const uint32_t seed = 20240611;
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (const char* type : kObjectTypes) {
        SCOPED_TRACE(type);
        auto first = CreateSkinObject(type, std::string("obj_") + type);
        ASSERT_NE(first, nullptr);
        CheckRoundTrip<TzpDataSkinObject>(
            *first, [&] { return CreateSkinObject(type, first->SectionName); }, seed);
    }
}

TEST(SkinWrittenForm, EveryControlClassReadsBackEqual)
{
    const uint32_t seed = 77;
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (const char* type : kControlTypes) {
        SCOPED_TRACE(type);
        auto first = CreateSkinControl(type, std::string("ctl_") + type);
        ASSERT_NE(first, nullptr);
        CheckRoundTrip<TzpDataSkinControl>(
            *first, [&] { return CreateSkinControl(type, first->SectionName); }, seed);
    }
}

TEST(SkinWrittenForm, FieldsSurviveExactly)
{
    TzpDataSkinButtonControl b("button");
    b.skinrect = {502, 457, 576, 478};
    b.lefttoppoint = {4, 11};
    b.fontstyle = {zpfsBold, zpfsUnderline};
    b.morphkind = zpmkRightSlide;
    b.stretchtype = zpstVert;
    b.fontcolor = -16777198;
    b.showfocus = true;
    TMemIniFile ini;
    b.SaveToIni(ini);
    EXPECT_EQ(ini.ReadString("button", "skinrect", ""), "502,457,576,478");
    EXPECT_EQ(ini.ReadString("button", "fontstyle", ""), "fsbold,fsunderline");
    EXPECT_EQ(ini.ReadString("button", "showfocus", ""), "1");
    // morphing was left unset and is written as 0, while morphkind keeps its own value.
    EXPECT_EQ(ini.ReadString("button", "morphing", ""), "0");
    EXPECT_EQ(ini.ReadString("button", "morphkind", ""), "mkrightslide");
    EXPECT_EQ(ini.ReadString("button", "stretchtype", ""), "stvert");
    TzpDataSkinButtonControl c("button");
    c.LoadFromIni(ini);
    EXPECT_EQ(c.skinrect, b.skinrect);
    EXPECT_EQ(c.lefttoppoint, b.lefttoppoint);
    EXPECT_EQ(c.fontstyle, b.fontstyle);
    EXPECT_EQ(c.morphkind, b.morphkind);
    EXPECT_EQ(c.stretchtype, b.stretchtype);
    EXPECT_EQ(c.fontcolor, b.fontcolor);
    EXPECT_TRUE(c.showfocus);
    // The up-down writes its nine-part geometry as zeros, since it reads it so.
    TzpDataSkinUpDownControl ud("ud");
    ud.clientrect = {1, 2, 3, 4};
    // The ini holds no "ud" section, and the clientrect set above still does not survive loading
    // and saving.
    ud.LoadFromIni(ini);
    ud.SaveToIni(ini);
    EXPECT_EQ(ini.ReadString("ud", "clientrect", ""), "0,0,0,0");
}

} // namespace
} // namespace zp
