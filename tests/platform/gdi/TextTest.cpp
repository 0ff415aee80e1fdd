// Text on a device context: DrawText measuring, alignment, clipping, ellipsis, prefixes,
// background and decorations, checked by the pixels drawn into a bitmap.

#include "platform/gdi/DC.h"
#include "platform/gdi/FontFace.h"

#include <gtest/gtest.h>

#include <functional>

namespace zp {
namespace {

// The font every fixture starts with. Width and LineHeight measure through the DC's current font,
// so a test that calls SetFont changes what those helpers return.
const FontSpec kTahoma {"Tahoma", 13};

// Fixture that draws into a 240 by 120 BGRA bitmap through a DC bound to it. Results are judged
// only by pixels, so each test starts from an all-white bitmap.
class TextTest : public testing::Test {
protected:
    TextTest()
        : m_bitmap(240, 120, PixelFormat::Bgra32)
        , m_dc(&m_bitmap)
    {
        // White is the colour Ink treats as not drawn, so the fill must come before any drawing.
        m_bitmap.Fill(clWhite);
        m_dc.SetFont(kTahoma);
        // A transparent background keeps text from filling its cell. OpaqueFillsTheTextCell
        // switches to OPAQUE on purpose.
        m_dc.SetBkMode(TRANSPARENT);
        m_dc.SetTextColor(clBlack);
    }

    void Clear() { m_bitmap.Fill(clWhite); }
    // Reads the DC's font, not kTahoma, so after a SetFont the helpers below measure the new font.
    const Font& TheFont() const { return m_dc.CurrentFont(); }
    int32_t Width(std::string_view s) const { return TheFont().TextWidth(s); }
    int32_t LineHeight() const { return TheFont().Metrics().height; }

    // Bounding box of every pixel that is not the white background.
    TRect Ink() const
    {
        // Pixels are united in one by one. With nothing drawn the box stays the default TRect,
        // which the measuring test compares against.
        TRect box;
        for (int32_t y = 0; y < m_bitmap.Height(); ++y)
            for (int32_t x = 0; x < m_bitmap.Width(); ++x)
                if (m_bitmap.GetPixel(x, y) != clWhite)
                    box.Unite(TRect::FromSize(x, y, 1, 1));
        return box;
    }

    // With DT_CALCRECT, DrawText writes the measured size back into r. That is why r is taken by
    // value and returned. The default origin 10,10 is the one DrawTextCalcRect checks.
    TRect CalcRect(std::string_view text, uint32_t flags, TRect r = {10, 10, 200, 100})
    {
        m_dc.DrawText(text, r, flags | DT_CALCRECT);
        return r;
    }

    // Declared before m_dc, so the bitmap is constructed before the DC is given its address.
    // Member order sets construction order.
    Bitmap m_bitmap;
    DC m_dc;
};

// --- measuring ------------------------------------------------------------------------------

struct CalcCase {
    const char* label;
    const char* text;
    uint32_t flags;
    // The expected width is this string's plain width. For example, "&File" expects Width("File"),
    // because the prefix ampersand is not drawn.
    const char* widestLine; // measured without prefixes or tabs
    // Expected height is this count times the cell height, so "a\n" counts one line and "a\n\nb"
    // three.
    int32_t lines;
};

class DrawTextCalcRect : public TextTest, public testing::WithParamInterface<CalcCase> { };

TEST_P(DrawTextCalcRect, SizesToTheText)
{
    const CalcCase& c = GetParam();
    TRect r {10, 10, 200, 100};
    // Left and top stay put while right and bottom move to fit the text. The returned height must
    // equal the rectangle's.
    const int32_t height = m_dc.DrawText(c.text, r, c.flags | DT_CALCRECT);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.Width(), Width(c.widestLine));
    EXPECT_EQ(r.Height(), c.lines * LineHeight());
    EXPECT_EQ(height, r.Height());
    EXPECT_EQ(Ink(), TRect {}) << "measuring draws nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawTextCalcRect,
    testing::Values(CalcCase {"SingleLine", "Hello, world", DT_SINGLELINE, "Hello, world", 1},
        CalcCase {"PrefixNotMeasured", "&File", 0, "File", 1},
        CalcCase {"NoPrefix", "&File", DT_NOPREFIX, "&File", 1},
        CalcCase {"DoubleAmpersand", "a&&b", 0, "a&b", 1},
        CalcCase {"TrailingAmpersandDropped", "trail&", 0, "trail", 1},
        CalcCase {"HidePrefix", "&Open", DT_HIDEPREFIX, "Open", 1}, CalcCase {"Empty", "", 0, "", 0},
        CalcCase {"LoneAmpersand", "&", 0, "", 0},
        CalcCase {"WidestLine", "a\nlonger line\r\nb", 0, "longer line", 3},
        CalcCase {"FinalBreakOpensNoLine", "a\n", 0, "a", 1},
        CalcCase {"EmptyLinesCount", "a\n\nb", 0, "a", 3},
        CalcCase {"SingleLineFoldsBreaks", "a\nb", DT_SINGLELINE, "a b", 1},
        CalcCase {"EllipsisDoesNotShortenMeasure", "a rather long caption for a small box", DT_END_ELLIPSIS,
            "a rather long caption for a small box", 1}),
    [](const testing::TestParamInfo<CalcCase>& info) { return std::string(info.param.label); });

TEST_F(TextTest, WordBreakGrowsTheHeightWithinTheWidth)
{
    const std::string text = "alpha beta gamma delta epsilon zeta";
    // At this width the whole sentence fits on one line. The loop narrows by 7 pixels down to the
    // width of "epsilon", the longest word, so no word is ever wider than the box.
    const int32_t full = Width(text);
    int32_t previousLines = 0;
    for (int32_t width = full; width >= Width("epsilon"); width -= 7) {
        SCOPED_TRACE(width);
        TRect r = CalcRect(text, DT_WORDBREAK, {10, 10, 10 + width, 20});
        EXPECT_LE(r.Width(), width);
        // Heights must be whole multiples of the cell height; a remainder would mean a partial
        // line.
        EXPECT_EQ(r.Height() % LineHeight(), 0);
        const int32_t lines = r.Height() / LineHeight();
        EXPECT_GE(lines, previousLines) << "a narrower box never needs fewer lines";
        previousLines = lines;
    }
    EXPECT_EQ(CalcRect(text, DT_WORDBREAK, {10, 10, 10 + full, 20}).Height(), LineHeight());
    EXPECT_GE(previousLines, 4);

    // The exact break: the first three words fill a line one pixel too narrow for the fourth.
    const int32_t width = Width("alpha beta gamma delta") - 1;
    TRect r = CalcRect(text, DT_WORDBREAK, {0, 0, width, 0});
    EXPECT_EQ(r.Height(), 2 * LineHeight());
    EXPECT_EQ(r.Width(), std::max(Width("alpha beta gamma"), Width("delta epsilon zeta")));
}

// A word longer than the line keeps a line of its own; the measured rectangle widens to it.
TEST_F(TextTest, WordBreakKeepsAnOverlongWordWhole)
{
    // A 20-pixel box holds "a" and "b" but not the long word. That gives three lines, and the
    // width grows past the box to the long word's width.
    TRect r = CalcRect("a Supercalifragilistic b", DT_WORDBREAK, {0, 0, 20, 0});
    EXPECT_EQ(r.Width(), Width("Supercalifragilistic"));
    EXPECT_EQ(r.Height(), 3 * LineHeight());
}

TEST_F(TextTest, ExpandTabsToEightAverageCharacters)
{
    // Stops fall every eight average character widths from the line start. "a" is narrower than a
    // stop, so "a\tb" measures one stop plus "b", and each further tab adds a whole stop.
    const int32_t stop = 8 * TheFont().Metrics().aveCharWidth;
    EXPECT_EQ(CalcRect("a\tb", DT_EXPANDTABS).Width(), stop + Width("b"));
    EXPECT_EQ(CalcRect("a\t\tb", DT_EXPANDTABS).Width(), 2 * stop + Width("b"));
    EXPECT_EQ(CalcRect("a\tb", 0).Width(), Width("a b")) << "without expansion a tab is a space";
}

TEST_F(TextTest, DefaultFontAndExtents)
{
    // A DC made without a bitmap still has a font, whose spec equals a default FontSpec and whose
    // cell is 13 pixels high.
    DC fresh;
    EXPECT_EQ(fresh.CurrentFont().Spec(), FontSpec {});
    EXPECT_EQ(fresh.GetTextMetrics().height, 13);
    const TSize extent = m_dc.GetTextExtent("Extent");
    EXPECT_EQ(extent, TSize(Width("Extent"), LineHeight()));
    // An empty string has no width but still a line's height.
    EXPECT_EQ(m_dc.GetTextExtent("").cy, LineHeight());
}

// --- placement and clipping -----------------------------------------------------------------

struct AlignCase {
    const char* label;
    uint32_t flags;
};

class DrawTextAlign : public TextTest, public testing::WithParamInterface<AlignCase> { };

// The ink lies inside the text's own cell, placed in the rectangle as the flags say.
TEST_P(DrawTextAlign, InkLandsInTheAlignedCell)
{
    const uint32_t flags = GetParam().flags | DT_SINGLELINE;
    const TRect box {20, 10, 220, 110};
    // Measures with the same flags in a box of the same width. This gives the cell size w by h
    // from which the expected x and y are derived.
    const TRect size = CalcRect("Hg&jy", flags, {0, 0, box.Width(), 0});
    const int32_t w = size.Width();
    const int32_t h = size.Height();
    // Example: in a box with left 20 and width 200, a 40-wide cell centres at 20 + 80 = 100. Right
    // alignment gives box.right - w, and anything else gives box.left. The y below is worked the
    // same way from the box height.
    const int32_t x = (flags & DT_CENTER) ? box.left + (box.Width() - w) / 2
        : (flags & DT_RIGHT)              ? box.right - w
                                          : box.left;
    const int32_t y = (flags & DT_VCENTER) ? box.top + (box.Height() - h) / 2
        : (flags & DT_BOTTOM)              ? box.bottom - h
                                           : box.top;
    TRect r = box;
    EXPECT_EQ(m_dc.DrawText("Hg&jy", r, flags), h);
    EXPECT_EQ(r, box) << "drawing leaves the rectangle alone";
    const TRect ink = Ink();
    ASSERT_FALSE(ink.IsEmpty());
    // One pixel of slack on each side allows glyph overhang past the advance. Vertically, the ink
    // must stay inside the cell.
    EXPECT_TRUE(TRect(x - 1, y, x + w + 1, y + h).Contains(ink));
    // Allows a few blank pixels at the ends, but fails if part of the text is missing.
    EXPECT_GE(ink.Width(), w - 3) << "the whole text is drawn";
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawTextAlign,
    testing::Values(AlignCase {"LeftTop", DT_LEFT | DT_TOP}, AlignCase {"CenterTop", DT_CENTER},
        AlignCase {"RightTop", DT_RIGHT}, AlignCase {"LeftVCenter", DT_VCENTER},
        AlignCase {"CenterVCenter", DT_CENTER | DT_VCENTER}, AlignCase {"RightBottom", DT_RIGHT | DT_BOTTOM},
        AlignCase {"LeftBottom", DT_BOTTOM}),
    [](const testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.label); });

// Vertical alignment needs a single line; several lines start at the top, each aligned alone.
TEST_F(TextTest, MultiLineRightAlignsEachLine)
{
    TRect r {10, 10, 200, 100};
    // DT_VCENTER is passed, yet the height is two lines and the ink starts at the top. Vertical
    // alignment applies only to single-line text.
    EXPECT_EQ(m_dc.DrawText("short\nmuch longer line", r, DT_RIGHT | DT_VCENTER), 2 * LineHeight());
    TRect first, second;
    // Pixels above 10 plus one line height go to the first line; all others go to the second.
    for (int32_t y = 0; y < m_bitmap.Height(); ++y)
        for (int32_t x = 0; x < m_bitmap.Width(); ++x)
            if (m_bitmap.GetPixel(x, y) != clWhite)
                (y < 10 + LineHeight() ? first : second).Unite(TRect::FromSize(x, y, 1, 1));
    ASSERT_FALSE(first.IsEmpty());
    ASSERT_FALSE(second.IsEmpty());
    EXPECT_GE(first.top, 10);
    EXPECT_LE(second.bottom, 10 + 2 * LineHeight());
    // Each line's ink may begin at most one pixel left of where a right-aligned line of its width
    // starts against x 200.
    EXPECT_GE(first.left, 200 - Width("short") - 1);
    EXPECT_GE(second.left, 200 - Width("much longer line") - 1);
    EXPECT_LT(second.left, first.left);
    EXPECT_LE(std::max(first.right, second.right), 201);
}

TEST_F(TextTest, WordBreakDrawsInsideItsMeasuredRectangle)
{
    const std::string text = "alpha beta gamma delta epsilon zeta";
    const TRect box {30, 5, 110, 115};
    // Measured with the same flags and box as the draw that follows, so the wrapping matches.
    const TRect measured = CalcRect(text, DT_WORDBREAK | DT_CENTER, box);
    TRect r = box;
    EXPECT_EQ(m_dc.DrawText(text, r, DT_WORDBREAK | DT_CENTER), measured.Height());
    const TRect ink = Ink();
    ASSERT_FALSE(ink.IsEmpty());
    // The box is far taller than the text, yet the ink stays within the measured height from the
    // top. Several lines are placed at the top.
    EXPECT_TRUE(TRect(box.left, box.top, box.right, box.top + measured.Height()).Contains(ink));
    EXPECT_GE(measured.Height(), 3 * LineHeight());
    // Ink taller than all but one line shows that the last wrapped line was drawn.
    EXPECT_GT(ink.Height(), measured.Height() - LineHeight());
}

TEST_F(TextTest, ClipsToTheRectangleUnlessNoClip)
{
    const char* text = "A long text that goes well past the rectangle";
    const TRect box {10, 10, 60, 30};
    TRect r = box;
    // Default flags clip to the rectangle. Ink reaching x 58 shows text runs up to the 60-pixel
    // edge rather than stopping at a whole word.
    m_dc.DrawText(text, r, 0);
    EXPECT_TRUE(box.Contains(Ink()));
    EXPECT_GE(Ink().right, 58);

    Clear();
    // Only 5 pixels tall, so glyphs are cut at the bottom as well as the right.
    TRect small {10, 10, 60, 15}; // shorter than a line: cut at the bottom too
    m_dc.DrawText(text, small, 0);
    EXPECT_TRUE(small.Contains(Ink()));

    Clear();
    r = box;
    // With DT_NOCLIP the same text runs far past x 60.
    m_dc.DrawText(text, r, DT_NOCLIP);
    EXPECT_GT(Ink().right, 100);
}

TEST_F(TextTest, TextPartlyOutsideTheBitmapDrawsWhatShows)
{
    // One origin is off the top-left and one near the far corner. Ink touching all four bitmap
    // edges shows that partly visible glyphs are cut, not skipped.
    m_dc.TextOut({-7, -5}, "Corner");
    m_dc.TextOut({m_bitmap.Width() - 20, m_bitmap.Height() - 6}, "Corner");
    const TRect ink = Ink();
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.right, m_bitmap.Width());
    EXPECT_EQ(ink.bottom, m_bitmap.Height());
}

// --- ellipsis ------------------------------------------------------------------------------

// What each ellipsis should leave, found the slow and obvious way.
std::string ExpectedEllipsis(const Font& font, const std::string& text, int32_t width, uint32_t flags)
{
    // Text that fits is returned unchanged, with no ellipsis.
    if (font.TextWidth(text) <= width)
        return text;
    // Searches for both backslash and slash. The kept tail starts at the last separator, so
    // "\\readme.txt" keeps its backslash.
    const size_t sep = text.find_last_of("\\/");
    if ((flags & DT_PATH_ELLIPSIS) && sep != std::string::npos) {
        const std::string tail = text.substr(sep);
        // Tries prefixes of the part before the tail, longest first, until prefix, "..." and tail
        // fit. If none fits, only "..." and the tail remain, even when that is wider than the
        // width.
        for (size_t n = sep; n-- > 0;)
            if (font.TextWidth(text.substr(0, n) + "..." + tail) <= width)
                return text.substr(0, n) + "..." + tail;
        return "..." + tail;
    }
    if (flags & DT_WORD_ELLIPSIS) {
        // Cuts only at a space that follows a non-space, longest prefix first. If no word boundary
        // fits, control falls through to the character-by-character end ellipsis.
        for (size_t n = text.size(); n-- > 1;)
            if (text[n] == ' ' && text[n - 1] != ' ' && font.TextWidth(text.substr(0, n) + "...") <= width)
                return text.substr(0, n) + "...";
    }
    // End ellipsis, also used for a path with no separator. Trailing characters are dropped until
    // the rest plus "..." fits; an empty rest leaves just "...".
    std::string s = text;
    while (!s.empty() && font.TextWidth(s + "...") > width)
        s.pop_back();
    return s + "...";
}

struct EllipsisCase {
    const char* label;
    const char* text;
    uint32_t flags;
    int32_t width;
    // A substring the expected text must keep. An empty one matches anything, as in EndVeryNarrow,
    // where little more than "..." can fit.
    const char* mustContain;
};

class DrawTextEllipsis : public TextTest, public testing::WithParamInterface<EllipsisCase> { };

TEST_P(DrawTextEllipsis, DrawsTheShortenedText)
{
    const EllipsisCase& c = GetParam();
    const std::string expected = ExpectedEllipsis(TheFont(), c.text, c.width, c.flags);
    // These checks test the slow model itself before its answer is compared with the pixels.
    EXPECT_NE(expected.find(c.mustContain), std::string::npos) << expected;
    EXPECT_NE(expected.find("..."), std::string::npos) << expected;
    EXPECT_LE(Width(expected), c.width);

    const TRect box = TRect::FromSize(10, 10, c.width, 40);
    TRect r = box;
    // DT_NOPREFIX keeps ampersands literal, so the drawing matches ExpectedEllipsis, which knows
    // nothing of prefixes.
    m_dc.DrawText(c.text, r, c.flags | DT_NOPREFIX);
    const Bitmap drawn = m_bitmap;
    EXPECT_TRUE(box.Contains(Ink()));

    // The same text drawn plainly; only the box counts (DrawText clips a last glyph's overhang).
    Clear();
    // The expected string is drawn unclipped, so pixels are compared only inside the box.
    m_dc.TextOut(box.TopLeft(), expected);
    int32_t differing = 0;
    for (int32_t y = box.top; y < box.bottom; ++y)
        for (int32_t x = box.left; x < box.right; ++x)
            differing += m_bitmap.GetPixel(x, y) != drawn.GetPixel(x, y);
    EXPECT_EQ(differing, 0) << "expected \"" << expected << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawTextEllipsis,
    testing::Values(
        EllipsisCase {"End", "The quick brown fox jumps over the lazy dog", DT_END_ELLIPSIS, 90, "The"},
        EllipsisCase {"EndVeryNarrow", "Wide caption", DT_END_ELLIPSIS, 12, ""},
        EllipsisCase {"Word", "The quick brown fox jumps over the lazy dog", DT_WORD_ELLIPSIS, 90, "The"},
        EllipsisCase {
            "Path", "C:\\Program Files\\Vendor\\Product\\readme.txt", DT_PATH_ELLIPSIS, 110, "\\readme.txt"},
        EllipsisCase {
            "PathSlashes", "/usr/share/some/long/folder/name.conf", DT_PATH_ELLIPSIS, 100, "/name.conf"},
        EllipsisCase {
            "PathWithoutSeparatorCutsTheEnd", "NoSeparatorsInThisLongName", DT_PATH_ELLIPSIS, 80, "NoSep"}),
    [](const testing::TestParamInfo<EllipsisCase>& info) { return std::string(info.param.label); });

TEST_F(TextTest, TextThatFitsKeepsNoEllipsis)
{
    // The box is exactly as wide as the text. Ellipsis starts only when the text is wider than the
    // box, so the result must equal a plain TextOut.
    TRect r {10, 10, 10 + Width("Fits"), 40};
    m_dc.DrawText("Fits", r, DT_END_ELLIPSIS);
    const Bitmap drawn = m_bitmap;
    Clear();
    m_dc.TextOut({10, 10}, "Fits");
    EXPECT_TRUE(m_bitmap == drawn);
}

// --- prefixes ------------------------------------------------------------------------------

TEST_F(TextTest, PrefixUnderlinesOneCharacter)
{
    // Decorations gives bar offsets from the cell top, plus thicknesses. The cast is needed
    // because Font does not expose them, and a reference dynamic_cast throws if the font is not a
    // FontFace.
    const auto& deco = dynamic_cast<const FontFace&>(TheFont()).Decorations();
    TRect r {10, 10, 200, 40};
    m_dc.DrawText("File", r, DT_NOPREFIX);
    const Bitmap plain = m_bitmap;

    Clear();
    m_dc.DrawText("&File", r, 0);
    const int32_t row = 10 + deco.underlineTop;
    int32_t changed = 0;
    for (int32_t y = 0; y < m_bitmap.Height(); ++y)
        for (int32_t x = 0; x < m_bitmap.Width(); ++x)
            if (m_bitmap.GetPixel(x, y) != plain.GetPixel(x, y)) {
                ++changed;
                // Every pixel that differs from plain "File" must lie in the bar under "F". So the
                // prefix adds only that underline and shifts nothing.
                EXPECT_TRUE(y >= row && y < row + deco.underlineThickness && x >= 10 && x < 10 + Width("F"))
                    << "at " << x << "," << y;
            }
    EXPECT_GE(changed, Width("F") - 1);

    Clear();
    m_dc.DrawText("&File", r, DT_HIDEPREFIX);
    EXPECT_TRUE(m_bitmap == plain) << "hidden prefix: no underline";

    Clear();
    // DT_PREFIXONLY draws just the underline, so the ink is exactly the bar under "F".
    m_dc.DrawText("&File", r, DT_PREFIXONLY);
    const TRect ink = Ink();
    EXPECT_EQ(ink, TRect(10, row, 10 + Width("F"), row + deco.underlineThickness));
}

TEST_F(TextTest, DoubleAmpersandDrawsOne)
{
    TRect r {10, 10, 200, 40};
    m_dc.DrawText("&", r, DT_NOPREFIX);
    const Bitmap one = m_bitmap;
    Clear();
    // "&&" must draw the same pixels as a literal "&" drawn with DT_NOPREFIX.
    m_dc.DrawText("&&", r, 0);
    EXPECT_TRUE(m_bitmap == one);
}

// --- background and decorations --------------------------------------------------------------

TEST_F(TextTest, OpaqueFillsTheTextCell)
{
    m_dc.SetBkMode(OPAQUE);
    m_dc.SetBkColor(clYellow);
    struct Case {
        const char* label;
        std::function<TRect(DC&)> draw;
    };
    // Each case draws and returns the cell it expects to be filled. The centred cell starts at
    // (240 - width) / 2 at the box top.
    const Case cases[] = {
        {"TextOut",
            [&](DC& dc) {
                dc.TextOut({15, 12}, "Hello");
                return TRect::FromSize(15, 12, Width("Hello"), LineHeight());
            }},
        {"DrawTextCenter",
            [&](DC& dc) {
                TRect r {0, 30, 240, 80};
                dc.DrawText("Hello", r, DT_CENTER);
                return TRect::FromSize((240 - Width("Hello")) / 2, 30, Width("Hello"), LineHeight());
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Clear();
        const TRect cell = c.draw(m_dc);
        // The fill covers the text cell exactly and nothing outside it.
        EXPECT_EQ(Ink(), cell);
        int32_t yellow = 0;
        for (int32_t y = cell.top; y < cell.bottom; ++y)
            for (int32_t x = cell.left; x < cell.right; ++x)
                yellow += m_bitmap.GetPixel(x, y) == clYellow;
        // More than half, but not all, of the cell stays yellow, since glyph pixels are painted
        // over the fill.
        EXPECT_GT(yellow, cell.Width() * cell.Height() / 2);
        EXPECT_LT(yellow, cell.Width() * cell.Height());
    }
}

TEST_F(TextTest, UnderlineAndStrikeOutFontsDrawFullWidthBars)
{
    FontSpec spec = kTahoma;
    spec.underline = true;
    spec.strikeOut = true;
    m_dc.SetFont(spec);
    const auto& deco = dynamic_cast<const FontFace&>(TheFont()).Decorations();
    m_dc.TextOut({10, 10}, "a b");
    const int32_t w = Width("a b");
    // Both bars must be black across the whole advance, including the space between the words.
    for (int32_t row : {10 + deco.underlineTop, 10 + deco.strikeOutTop})
        for (int32_t x = 10; x < 10 + w; ++x)
            EXPECT_EQ(m_bitmap.GetPixel(x, row), clBlack) << x << "," << row;
    // The underline lies further below the cell top than the strike-out.
    EXPECT_GT(deco.underlineTop, deco.strikeOutTop);
}

TEST_F(TextTest, TextColourIsUsed)
{
    m_dc.SetTextColor(clRed);
    // A large bold "I" gives plenty of solid pixels to count.
    m_dc.SetFont(FontSpec {"Tahoma", 24, true});
    m_dc.TextOut({10, 10}, "I");
    int32_t red = 0;
    for (int32_t y = 0; y < m_bitmap.Height(); ++y)
        for (int32_t x = 0; x < m_bitmap.Width(); ++x) {
            const TColor c = m_bitmap.GetPixel(x, y);
            red += c == clRed;
            // Edge pixels blend between white and red, and both have a red channel of 255. Any
            // pixel with less red means another colour was used.
            EXPECT_EQ(GetRValue(c), 255) << "only shades between white and red";
        }
    EXPECT_GT(red, 20);
}

} // namespace
} // namespace zp
