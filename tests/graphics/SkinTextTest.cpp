// Text routines: where the text and its glow, halo and reflection land.

#include "graphics/zpUtils.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

// The bounding box of the pixels that differ from the background.
TRect InkBox(const Bitmap& b, TColor background, const TRect& within)
{
    TRect box;
    for (int32_t y = within.top; y < within.bottom; ++y)
        for (int32_t x = within.left; x < within.right; ++x)
            if (b.GetPixel(x, y) != background)
                box = box.United(TRect(x, y, x + 1, y + 1));
    return box;
}

struct Canvas {
    Bitmap pixels {160, 60, PixelFormat::Bgr24};
    DC dc {&pixels};
    Canvas()
    {
        pixels.Fill(clWhite);
        dc.SetFont(FontSpec {"Tahoma", 16});
        dc.SetTextColor(clBlack);
    }
};

TEST(DrawSkinText, DrawsInsideTheRectangleAndMeasures)
{
    Canvas c;
    TRect r(20, 10, 140, 40);
    EXPECT_GT(DrawSkinText(c.dc, "Skin", r, DT_SINGLELINE | DT_CENTER | DT_VCENTER), 0);
    const TRect ink = InkBox(c.pixels, clWhite, c.pixels.Bounds());
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(r.Contains(ink));
    // Centred: the margins left and right differ by at most a couple of pixels.
    EXPECT_LE(std::abs((ink.left - r.left) - (r.right - ink.right)), 3);
    const int32_t w = SkinTextWidth(c.dc, "Skin");
    EXPECT_GE(w, ink.Width());
    EXPECT_EQ(SkinTextHeight(c.dc, "Skin"), c.dc.GetTextMetrics().height);
    EXPECT_EQ(SkinTextWidth(c.dc, ""), 0);
}

TEST(FitTextToWidth, ShortensWithAnEllipsisOnlyWhenTooWide)
{
    Canvas c;
    std::string text = "Caption";
    FitTextToWidth(c.dc, text, c.dc.GetTextExtent(text).cx);
    EXPECT_EQ(text, "Caption");

    const std::string full = "A rather long caption for a small frame";
    for (int32_t width : {150, 80, 40, 1, 0}) {
        text = full;
        FitTextToWidth(c.dc, text, width);
        ASSERT_GE(text.size(), 3u);
        EXPECT_EQ(text.substr(text.size() - 3), "...");
        const std::string kept = text.substr(0, text.size() - 3);
        EXPECT_EQ(full.substr(0, kept.size()), kept);
        if (!kept.empty()) {
            EXPECT_LE(c.dc.GetTextExtent(text).cx, width);
            // One more character would not fit.
            EXPECT_GT(c.dc.GetTextExtent(full.substr(0, kept.size() + 1) + "...").cx, width);
        }
    }
    // Characters, not bytes, come off.
    text = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    FitTextToWidth(c.dc, text, c.dc.GetTextExtent("\xC3\xA9...").cx);
    EXPECT_EQ(text, "\xC3\xA9...");
}

TEST(DrawGlowText, GlowSurroundsTheTextInTheGlowColour)
{
    Canvas c;
    const TRect r(40, 20, 120, 40);
    DrawGlowText(c.dc, r, "Glow", 4, clRed, 0, DT_SINGLELINE | DT_LEFT | DT_TOP);
    Canvas plain;
    TRect pr = r;
    plain.dc.SetBkMode(TRANSPARENT);
    plain.dc.DrawText("Glow", pr, DT_SINGLELINE | DT_LEFT | DT_TOP);
    const TRect text = InkBox(plain.pixels, clWhite, plain.pixels.Bounds());
    const TRect glow = InkBox(c.pixels, clWhite, c.pixels.Bounds());
    // The glow reaches beyond the text but not beyond the glow size.
    EXPECT_LT(glow.left, text.left);
    EXPECT_GT(glow.bottom, text.bottom);
    EXPECT_TRUE(text.Inflated(5, 5).Contains(glow));
    // Just left of the text: reddish (red stays high, green and blue drop).
    const TColor near = c.pixels.GetPixel(text.left - 1, (text.top + text.bottom) / 2);
    EXPECT_EQ(GetRValue(near), 255);
    EXPECT_LT(GetGValue(near), 255);
    EXPECT_EQ(GetGValue(near), GetBValue(near));
    // The text itself is drawn over the glow.
    for (int32_t y = text.top; y < text.bottom; ++y)
        for (int32_t x = text.left; x < text.right; ++x)
            if (plain.pixels.GetPixel(x, y) == clBlack) {
                ASSERT_EQ(c.pixels.GetPixel(x, y), clBlack) << x << "," << y;
            }
}

TEST(DrawHaloText, BothFormsLeaveASoftHaloAroundTheText)
{
    for (bool large : {false, true}) {
        Canvas c;
        const TRect r(50, 20, 110, 40);
        if (large)
            DrawHaloTextLarge(c.dc, r, "Halo", clBlue, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        else
            DrawHaloText(c.dc, r, "Halo", clBlue, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        const TRect ink = InkBox(c.pixels, clWhite, c.pixels.Bounds());
        EXPECT_TRUE(r.Inflated(large ? 12 : 10, large ? 12 : 10).Contains(ink)) << large;
        EXPECT_LT(ink.left, r.left + 10) << large;
        const TColor centre = c.pixels.GetPixel(r.left + 4, 30);
        EXPECT_EQ(GetBValue(centre), 255) << large; // blue halo: blue stays, red and green drop
        EXPECT_LT(GetRValue(centre), 255) << large;
    }
}

TEST(DrawReflectedText, MirrorImageStartsJustUnderTheText)
{
    Canvas c;
    const TRect r(10, 5, 150, 45);
    DrawReflectedText(c.dc, r, "Mirror", clBlack, 0, DT_SINGLELINE | DT_LEFT | DT_TOP);
    Canvas plain;
    TRect pr = r;
    plain.dc.SetBkMode(TRANSPARENT);
    plain.dc.DrawText("Mirror", pr, DT_SINGLELINE | DT_LEFT | DT_TOP);
    const TRect text = InkBox(plain.pixels, clWhite, plain.pixels.Bounds());
    // Above and beside the text nothing changed; the text rows hold exactly the plain text.
    for (int32_t y = 0; y < text.bottom; ++y)
        for (int32_t x = 0; x < 160; ++x)
            ASSERT_EQ(c.pixels.GetPixel(x, y), plain.pixels.GetPixel(x, y)) << x << "," << y;
    // A faint grey image right under the text, within the text's columns.
    const TRect mirror = InkBox(c.pixels, clWhite, TRect(0, text.bottom, 160, 60));
    ASSERT_FALSE(mirror.IsEmpty());
    EXPECT_EQ(mirror.top, text.bottom);
    EXPECT_GE(mirror.left, text.left);
    EXPECT_LE(mirror.right, text.right);
    EXPECT_LE(mirror.bottom, text.bottom + text.Height());
    const TColor first = c.pixels.GetPixel(mirror.left, mirror.top);
    EXPECT_GT(GetRValue(first), 0); // faded, never as dark as the text
}

} // namespace
} // namespace zp
