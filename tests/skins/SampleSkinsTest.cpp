// The sample skins as the build draws them (skins/): every picture a valid BMP of the right
// depth, every rectangle of the description inside its picture, masks the size of what they
// shape, and the names and layouts that other parts of the system rely on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Bmp.h"

namespace zp {
namespace {

const std::vector<std::string> kSkins {"obsidian", "glacier", "classic"};

// Sections of a description, keys lower-cased; enough of the reader's syntax for the checks here.
using Section = std::map<std::string, std::string>;
using Description = std::map<std::string, Section>;

std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::filesystem::path SkinDir(const std::string& skin) { return std::filesystem::path(ZP_SKINS_DIR) / skin; }

Description ReadDescription(const std::string& skin)
{
    std::ifstream in(SkinDir(skin) / "skin.ini");
    EXPECT_TRUE(in) << skin << ": no skin.ini";
    Description d;
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Lower(Trim(line.substr(1, line.size() - 2)));
            d[section];
            continue;
        }
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            d[section][Lower(Trim(line.substr(0, eq)))] = Trim(line.substr(eq + 1));
    }
    return d;
}

BmpImage ReadPicture(const std::string& skin, const std::string& file)
{
    std::ifstream in(SkinDir(skin) / file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadBmp(bytes, file);
}

struct Rect {
    int l = 0, t = 0, r = 0, b = 0;
    int W() const { return r - l; }
    int H() const { return b - t; }
    bool Empty() const { return r <= l || b <= t; }
};

Rect ParseRect(const std::string& v)
{
    Rect r;
    char c;
    std::istringstream(v) >> r.l >> c >> r.t >> c >> r.r >> c >> r.b;
    return r;
}

bool IsRectKey(const std::string& key)
{
    return key.size() > 4 && (key.ends_with("rect") || key.ends_with("rsect") || key.ends_with("area"));
}

// Rectangles given relative to the description's "skinrect" (or to an item) rather than in a picture.
const std::set<std::string> kRelative {"clientrect", "textrect", "trackarea", "checkimagearea", "textarea",
    "itemtextrect", "imagerect", "captionrect", "frametextrect", "progressarea", "itemsrect", "celltextrect",
    "fixedcelltextrect", "trackbuttonrect", "itemcheckrect", "rollvcaptionrect", "rollhcaptionrect",
    "borderrect", "buttonsrect"};

class SampleSkins : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        skin = GetParam();
        d = ReadDescription(skin);
        const Section& p = d["pictures"];
        for (int i = 0; i < std::stoi(p.at("activepicturescount")); ++i)
            active.push_back(ReadPicture(skin, p.at(std::to_string(i))));
        picture = ReadPicture(skin, p.at("picture"));
    }
    std::string skin;
    Description d;
    BmpImage picture;
    std::vector<BmpImage> active;
};

// Regression: "[groupbox]", "[combobox]", "[buttonedit]", "[spinedit]" and "[statuspanel]" wrote
// keys twice; the skin reader keeps the first value, so the values meant for the control (written
// last) were lost — the button edit's text ran under its button.
TEST_P(SampleSkins, NoKeyIsWrittenTwiceInASection)
{
    std::ifstream in(SkinDir(GetParam()) / "skin.ini");
    ASSERT_TRUE(in);
    std::string line, section;
    std::set<std::string> seen;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Lower(Trim(line.substr(1, line.size() - 2)));
            seen.clear();
            continue;
        }
        const size_t eq = line.find('=');
        if (eq != std::string::npos) {
            EXPECT_TRUE(seen.insert(Lower(Trim(line.substr(0, eq)))).second)
                << "[" << section << "] " << Trim(line.substr(0, eq));
        }
    }
}

TEST_P(SampleSkins, PicturesAreBmpsOfTheirDepth)
{
    const Section& p = d.at("pictures");
    EXPECT_EQ(picture.bitsPerPixel, 24);
    if (!p.at("inactivepicture").empty()) {
        const BmpImage inactive = ReadPicture(skin, p.at("inactivepicture"));
        EXPECT_EQ(inactive.bitsPerPixel, 24);
        EXPECT_EQ(inactive.width, picture.width);
        EXPECT_EQ(inactive.height, picture.height);
    }
    if (!p.at("mask").empty()) {
        const BmpImage mask = ReadPicture(skin, p.at("mask"));
        EXPECT_EQ(mask.bitsPerPixel, 1);
        EXPECT_EQ(mask.width, picture.width) << "the frame mask has the size of the frame picture";
        EXPECT_EQ(mask.height, picture.height);
    }
    for (size_t i = 0; i < active.size(); ++i) {
        const std::string name = p.at(std::to_string(i));
        EXPECT_EQ(active[i].bitsPerPixel, name.ends_with("mask.bmp") ? 1 : 24) << name;
    }
}

// Which picture holds a section's rectangles: controls name it with "pictureindex", objects with
// "activepictureindex" (an object's "skinrect" lies in the frame picture unless
// "skinrectinapicture" is set).
TEST_P(SampleSkins, EveryRectangleLiesInsideItsPicture)
{
    int checked = 0;
    for (const auto& [name, keys] : d) {
        if (name == "forminfo" || name == "layerframe" || name == "popupwindow" || name == "hintwindow")
            continue;
        int index = -1;
        if (keys.count("pictureindex"))
            index = std::stoi(keys.at("pictureindex"));
        else if (keys.count("activepictureindex"))
            index = std::stoi(keys.at("activepictureindex"));
        Rect skinrect;
        if (keys.count("skinrect"))
            skinrect = ParseRect(keys.at("skinrect"));
        for (const auto& [key, value] : keys) {
            if (!IsRectKey(key))
                continue;
            const Rect r = ParseRect(value);
            if (r.Empty())
                continue;
            // Relative rectangles are checked by the reader's users; the picture ones here.
            if (kRelative.count(key))
                continue;
            const BmpImage* pic = nullptr;
            if (key == "skinrect" && keys.count("activepictureindex")
                && (!keys.count("skinrectinapicture") || keys.at("skinrectinapicture") != "1"))
                pic = &picture;
            else if (index >= 0 && index < int(active.size()))
                pic = &active[size_t(index)];
            ASSERT_NE(pic, nullptr) << "[" << name << "] " << key << " has no picture";
            EXPECT_TRUE(r.l >= 0 && r.t >= 0 && r.r <= pic->width && r.b <= pic->height)
                << "[" << name << "] " << key << "=" << value << " outside " << pic->width << "x"
                << pic->height;
            ++checked;
        }
    }
    EXPECT_GT(checked, 200);
}

TEST_P(SampleSkins, MasksHaveTheSizeOfWhatTheyShape)
{
    auto pictureOf = [&](const Section& s, const char* key) -> const BmpImage* {
        if (!s.count(key))
            return nullptr;
        const int i = std::stoi(s.at(key));
        return i >= 0 && i < int(active.size()) ? &active[size_t(i)] : nullptr;
    };
    for (const char* section : {"popupwindow", "hintwindow"}) {
        const BmpImage* window = pictureOf(d.at(section), "windowpictureindex");
        const BmpImage* mask = pictureOf(d.at(section), "maskpictureindex");
        ASSERT_NE(window, nullptr) << section;
        if (mask) {
            EXPECT_EQ(mask->width, window->width) << section;
            EXPECT_EQ(mask->height, window->height) << section;
        }
    }
    const Section& layer = d.at("layerframe");
    for (auto [pic, mask] : {std::pair {"pictureindex", "maskpictureindex"},
             std::pair {"inactivepictureindex", "inactivemaskpictureindex"}}) {
        const BmpImage* p = pictureOf(layer, pic);
        const BmpImage* m = pictureOf(layer, mask);
        if (p) {
            ASSERT_NE(m, nullptr) << pic;
            EXPECT_EQ(m->width, p->width);
            EXPECT_EQ(m->height, p->height);
        }
    }
    // Alpha masks of caption buttons and glow layers: the size of the button or glow picture.
    for (const auto& [name, keys] : d) {
        if (keys.count("alphamaskpictureindex")) {
            const BmpImage* m = pictureOf(keys, "alphamaskpictureindex");
            ASSERT_NE(m, nullptr) << name;
            const Rect r = ParseRect(keys.at("skinrect"));
            EXPECT_EQ(m->width, r.W()) << name;
            EXPECT_EQ(m->height, r.H()) << name;
        }
        if (keys.count("glowlayermaskpictureindex")) {
            const BmpImage* g = pictureOf(keys, "glowlayerpictureindex");
            const BmpImage* m = pictureOf(keys, "glowlayermaskpictureindex");
            ASSERT_TRUE(g && m) << name;
            EXPECT_EQ(m->width, g->width) << name;
            EXPECT_EQ(m->height, g->height) << name;
        }
    }
}

// State rectangles of one description share the size of its normal look.
TEST_P(SampleSkins, ButtonStatesHaveTheSizeOfSkinrect)
{
    for (const auto& [name, keys] : d) {
        if (!keys.count("downskinrect") || !keys.count("skinrect"))
            continue;
        const Rect s = ParseRect(keys.at("skinrect"));
        for (const char* k : {"activeskinrect", "downskinrect", "focusedskinrect", "disabledskinrect"}) {
            if (!keys.count(k))
                continue;
            const Rect r = ParseRect(keys.at(k));
            EXPECT_EQ(r.W(), s.W()) << "[" << name << "] " << k;
            EXPECT_EQ(r.H(), s.H()) << "[" << name << "] " << k;
        }
    }
}

// Names that the demonstration, the grid painter, the adapter and the skinned controls look up.
TEST_P(SampleSkins, ListsTheDescriptionsOtherPartsLookUp)
{
    auto names = [&](const char* list) {
        std::set<std::string> out;
        const Section& s = d.at(list);
        for (int i = 0; i < std::stoi(s.at("count")); ++i) {
            const std::string v = s.at(std::to_string(i));
            out.insert(v.substr(0, v.find(':')));
            EXPECT_TRUE(d.count(Lower(v.substr(0, v.find(':'))))) << v << " has no section";
        }
        return out;
    };
    const std::set<std::string> controls = names("skincontrols");
    for (const char* n : {"button", "resizebutton", "combobutton", "toolbutton", "resizetoolbutton",
             "hscrollbar", "vscrollbar", "bothhscrollbar", "checkbox", "radiobox", "listbox", "checklistbox",
             "combobox", "edit", "buttonedit", "memo", "panel", "toolpanel", "resizetoolpanel", "groupbox",
             "statusbar", "statuspanel", "label", "stdlabel", "tab", "gauge", "vgauge", "trackbar",
             "htrackbar", "updown", "vupdown", "hupdown", "splitter", "vsplitter", "hsplitter", "grid",
             "treeview", "listview", "mainmenubar", "bevel", "slider", "spinedit", "scrollbox", "richedit",
             "controlbar", "expanel", "menubutton"})
        EXPECT_TRUE(controls.count(n)) << "no control description " << n;
    // The status bar carries its size grip.
    EXPECT_NE(d.at("statusbar").count("gripperrect"), 0u);
    const std::set<std::string> objects = names("skinobjects");
    for (const char* n : {"caption", "closebutton", "maxbutton", "minbutton", "rollupbutton", "sysmenubutton",
             "menuitem", "mainmenubaritem", "mbclosebutton"})
        EXPECT_TRUE(objects.count(n)) << "no object description " << n;
    // Names that descriptions give each other resolve.
    EXPECT_TRUE(controls.count(d.at("combobox").at("listboxname")));
    EXPECT_TRUE(controls.count(d.at("tab").at("updown")));
    for (const char* k : {"menubaritem", "closebutton", "minbutton", "maxbutton", "sysmenubutton"})
        EXPECT_TRUE(objects.count(d.at("mainmenubar").at(k))) << k;
}

// The stored skins' push button changes only its width (sizing kind 2): the demonstration's
// "Change skin..." button keeps the skin's height.
TEST_P(SampleSkins, ButtonIsSizingKindTwo)
{
    const Section& b = d.at("button");
    EXPECT_EQ(b.at("rightbottompoint"), "0,0");
    EXPECT_NE(b.at("righttoppoint"), "0,0");
    const Rect r = ParseRect(b.at("skinrect"));
    EXPECT_EQ(r.W(), 75);
    EXPECT_EQ(r.H(), 23);
}

// The caption buttons follow the right edge: their row starts right of the frame's middle.
TEST_P(SampleSkins, CaptionButtonsFollowTheRightEdge)
{
    const Rect buttons = ParseRect(d.at("forminfo").at("buttonsrect"));
    EXPECT_GT(buttons.l, picture.width / 2);
    EXPECT_LE(buttons.r, picture.width);
}

// The frame draws whole at the skin's minimum width, which leaves room in the skin selection
// dialog's 220-pixel preview: the fixed top corners fit side by side, and the caption buttons,
// following the right edge, stay clear of the left corner.
TEST_P(SampleSkins, FrameFitsItsMinimumWidth)
{
    const Section& f = d.at("forminfo");
    const int minWidth = std::stoi(f.at("formminwidth"));
    EXPECT_LE(minWidth, 210);
    const int leftCorner = ParseRect(f.at("lefttoppoint")).l;
    const int rightCorner = picture.width - ParseRect(f.at("righttoppoint")).l;
    EXPECT_LE(leftCorner + rightCorner, minWidth);
    const Rect buttons = ParseRect(f.at("buttonsrect"));
    EXPECT_GE(buttons.l + minWidth - picture.width, leftCorner);
}

INSTANTIATE_TEST_SUITE_P(Skins, SampleSkins, testing::ValuesIn(kSkins));

// What the three skins have between them.
TEST(SampleSkinsTogether, CoverTheFrameVariants)
{
    std::map<std::string, int> seen;
    for (const std::string& s : kSkins) {
        Description d = ReadDescription(s);
        Section f = d["forminfo"];
        seen["mask"] += !d["pictures"]["mask"].empty();
        seen["inactivepicture"] += !d["pictures"]["inactivepicture"].empty();
        seen["inactiveeffect"] += f["autorenderinginactiveimage"] == "1";
        seen["tiled"] += f["leftstretch"] == "0" && f["topstretch"] == "0";
        seen["stretched"] += f["leftstretch"] == "1" && f["topstretch"] == "1";
        seen["fullborder"] += d["layerframe"]["fullborder"] == "1";
        seen["shadow"] += d["layerframe"]["fullborder"] == "0" && d["layerframe"]["pictureindex"] != "-1";
        seen["animate"] += d.count("traybutton");
        for (const auto& [name, keys] : d)
            if (keys.count("stretchtype") && keys.count("stretcheffect") && keys.at("stretcheffect") == "1")
                seen[keys.at("stretchtype")]++;
    }
    EXPECT_GE(seen["mask"], 2);
    EXPECT_GE(seen["inactivepicture"], 1);
    EXPECT_GE(seen["inactiveeffect"], 1);
    EXPECT_GE(seen["tiled"], 1);
    EXPECT_GE(seen["stretched"], 1);
    EXPECT_GE(seen["fullborder"], 1);
    EXPECT_GE(seen["shadow"], 1);
    EXPECT_GE(seen["animate"], 1);
    for (const char* st : {"stfull", "sthorz", "stvert"})
        EXPECT_GE(seen[st], 1) << st;
}

} // namespace
} // namespace zp
