// Font resolution, heights and metrics, widths.

#include "platform/gdi/FontFace.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zp {
namespace {

bool HaveWindowsFonts() { return std::filesystem::exists("/usr/share/wine/fonts/tahoma.ttf"); }

std::string FileName(const Font& font) { return std::filesystem::path(font.FilePath()).filename().string(); }

struct ResolveCase {
    const char* label;
    FontSpec spec;
    const char* family;
    const char* file;
};

class FontResolve : public testing::TestWithParam<ResolveCase> { };

TEST_P(FontResolve, PicksTheExpectedFace)
{
    if (!HaveWindowsFonts())
        GTEST_SKIP() << "fonts-wine is not installed";
    const ResolveCase& c = GetParam();
    auto font = Font::Get(c.spec);
    EXPECT_EQ(font->FamilyName(), c.family);
    EXPECT_EQ(FileName(*font), c.file);
}

INSTANTIATE_TEST_SUITE_P(Substitutes, FontResolve,
    testing::Values(ResolveCase {"Tahoma", {"Tahoma", 13}, "Tahoma", "tahoma.ttf"},
        ResolveCase {"TahomaBold", {"Tahoma", 13, true}, "Tahoma", "tahomabd.ttf"},
        ResolveCase {"TahomaLowercase", {"tahoma", -11}, "Tahoma", "tahoma.ttf"},
        ResolveCase {"Arial", {"Arial", 16}, "Liberation Sans", "LiberationSans-Regular.ttf"},
        ResolveCase {"ArialBold", {"Arial", 16, true}, "Liberation Sans", "LiberationSans-Bold.ttf"},
        ResolveCase {
            "ArialItalic", {"Arial", 16, false, true}, "Liberation Sans", "LiberationSans-Italic.ttf"},
        ResolveCase {"MSSansSerif", {"MS Sans Serif", 13}, "MS Sans Serif", "ms_sans_serif.ttf"},
        ResolveCase {"MSSansSerifBold", {"MS Sans Serif", 13, true}, "MS Sans Serif", "ms_sans_serif.ttf"},
        ResolveCase {"Unknown", {"No Such Font Family 42", 13}, "DejaVu Sans", "DejaVuSans.ttf"},
        ResolveCase {"Empty", {"", 13}, "DejaVu Sans", "DejaVuSans.ttf"}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return std::string(info.param.label); });

TEST(Font, CachedBySpec)
{
    auto a = Font::Get({"Tahoma", 13});
    auto b = Font::Get({"Tahoma", 13});
    auto c = Font::Get({"Tahoma", 14});
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_EQ(a->Spec(), (FontSpec {"Tahoma", 13}));
}

// Positive heights are the cell, negative ones the em: the cell is the em plus internal leading.
TEST(Font, HeightSemantics)
{
    for (const char* name : {"Tahoma", "Arial", "DejaVu Sans"}) {
        for (int32_t h : {8, 11, 13, 16, 17, 20, 24, 32}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(h));
            const TextMetrics& cell = Font::Get({name, h})->Metrics();
            EXPECT_EQ(cell.height, h);
            EXPECT_EQ(cell.ascent + cell.descent, cell.height);
            EXPECT_GT(cell.aveCharWidth, 0);
            EXPECT_GE(cell.maxCharWidth, cell.aveCharWidth);
            const TextMetrics& em = Font::Get({name, -h})->Metrics();
            EXPECT_EQ(em.height - em.internalLeading, h);
            EXPECT_GE(em.height, h);
        }
    }
    EXPECT_EQ(Font::Get({"Tahoma", 0})->Metrics().height, 13);
}

// Bitmap faces have fixed strikes: the tallest cell not above the request, else the smallest.
TEST(Font, BitmapFaceStrikes)
{
    if (!HaveWindowsFonts())
        GTEST_SKIP() << "fonts-wine is not installed";
    const std::pair<int32_t, int32_t> cases[]
        = {{13, 13}, {14, 13}, {16, 16}, {19, 16}, {20, 20}, {40, 20}, {8, 13}};
    for (auto [asked, got] : cases)
        EXPECT_EQ(Font::Get({"MS Sans Serif", asked})->Metrics().height, got) << "asked " << asked;
}

// Heights come from skin files: an absurd one must not ask for gigabytes of glyphs.
TEST(Font, AbsurdHeightIsBounded)
{
    auto font = Font::Get({"Tahoma", 2000000000});
    EXPECT_LE(font->Metrics().height, 1024);
    EXPECT_GT(font->TextWidth("W"), 0);
    EXPECT_LE(Font::Get({"Tahoma", -2000000000})->Metrics().height, 1300);
}

// Widths add up character by character (no kerning), so that cutting text to a width, prefix
// widths and drawing agree with measuring.
TEST(Font, WidthsAddUp)
{
    for (const char* name : {"Tahoma", "Arial", "MS Sans Serif"}) {
        auto font = Font::Get({name, 13});
        for (const char* pair : {"AV", "To", "Wa", "fi", "ff", "LT", "r,"}) {
            SCOPED_TRACE(std::string(name) + " " + pair);
            const std::string s(pair);
            EXPECT_EQ(font->TextWidth(s), font->TextWidth(s.substr(0, 1)) + font->TextWidth(s.substr(1)));
        }
        EXPECT_EQ(font->TextWidth(""), 0);
        EXPECT_GT(font->TextWidth("W"), font->TextWidth("i"));
    }
}

// Without a bold face the bold is synthesised one pixel wider per character.
TEST(Font, SyntheticBoldIsWider)
{
    if (!HaveWindowsFonts())
        GTEST_SKIP() << "fonts-wine is not installed";
    auto regular = Font::Get({"MS Sans Serif", 13});
    auto bold = Font::Get({"MS Sans Serif", 13, true});
    EXPECT_EQ(bold->TextWidth("File"), regular->TextWidth("File") + 4);
    auto& face = dynamic_cast<const FontFace&>(*bold);
    std::vector<ShapedGlyph> glyphs;
    face.Shape("l", glyphs);
    ASSERT_EQ(glyphs.size(), 1u);
    auto thin = dynamic_cast<const FontFace&>(*regular).Glyph(glyphs[0].glyph);
    EXPECT_EQ(face.Glyph(glyphs[0].glyph)->width, thin->width + 1);
}

// Shaped runs are kept per font: a run answered from the cache, after the cache has turned over
// several times, and a run too long to keep all agree with shaping the text anew.
TEST(Font, CachedRunsMatchFreshShaping)
{
    auto font = Font::Get({"Tahoma", 13});
    auto& face = dynamic_cast<const FontFace&>(*font);
    const std::string kept = "Button 12", longText = std::string(300, 'W') + "i";
    std::vector<ShapedGlyph> first, again;
    const int32_t width = face.Shape(kept, first);
    const int32_t longWidth = font->TextWidth(longText);
    for (int i = 0; i < 5000; ++i)
        font->TextWidth("Line " + std::to_string(i));
    ASSERT_EQ(face.Shape(kept, again), width);
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].glyph, first[i].glyph);
        EXPECT_EQ(again[i].pen, first[i].pen);
        EXPECT_EQ(again[i].cluster, first[i].cluster);
    }
    EXPECT_EQ(font->TextWidth(longText), longWidth);
    EXPECT_EQ(longWidth, 300 * font->TextWidth("W") + font->TextWidth("i"));
    EXPECT_EQ(font->TextWidth("Button 12"), width) << "a cached run answers a measure as well";
}

TEST(Font, InvalidUtf8IsMeasuredNotRejected)
{
    auto font = Font::Get({"Tahoma", 13});
    EXPECT_GT(font->TextWidth(std::string("a\xff\xfe b\xc3", 6)), font->TextWidth("a"));
}

} // namespace
} // namespace zp
