// Region data from masks, mask bands, banded mask regions and glyph frames.

#include "graphics/zpUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace zp {
namespace {

Bitmap WhiteMask(int32_t w, int32_t h, PixelFormat format = PixelFormat::Bgr24)
{
    Bitmap b(w, h, format);
    b.Fill(clWhite);
    return b;
}

int32_t Field(const std::vector<uint8_t>& data, size_t index)
{
    int32_t v;
    std::memcpy(&v, data.data() + 4 * index, 4);
    return v;
}

TEST(BuildMaskRegionData, LaysOutHeaderAndOneRectanglePerRun)
{
    // Black only at row 0, columns 2..4 and 7.
    Bitmap mask = WhiteMask(10, 3);
    for (int32_t x : {2, 3, 4, 7})
        mask.SetPixel(x, 0, clBlack);
    const std::vector<uint8_t> data = BuildMaskRegionData(mask, 0, 0);
    ASSERT_EQ(data.size(), 64u);
    EXPECT_EQ(Field(data, 0), 32); // header size
    EXPECT_EQ(Field(data, 1), 1); // rectangles
    EXPECT_EQ(Field(data, 2), 2); // count
    EXPECT_EQ(Field(data, 3), 0); // region size
    EXPECT_EQ(TRect(Field(data, 4), Field(data, 5), Field(data, 6), Field(data, 7)), TRect(0, 0, 10, 3));
    EXPECT_EQ(TRect(Field(data, 8), Field(data, 9), Field(data, 10), Field(data, 11)), TRect(2, 0, 5, 1));
    EXPECT_EQ(TRect(Field(data, 12), Field(data, 13), Field(data, 14), Field(data, 15)), TRect(7, 0, 8, 1));
}

TEST(BuildMaskRegionData, RunsAreNotMergedAcrossRowsAndAreOffset)
{
    Bitmap mask = WhiteMask(6, 2);
    for (int32_t y : {0, 1})
        for (int32_t x = 1; x < 6; ++x) // runs reaching the right edge
            mask.SetPixel(x, y, clBlack);
    const std::vector<uint8_t> data = BuildMaskRegionData(mask, 100, 50);
    ASSERT_EQ(data.size(), 32u + 2 * 16);
    EXPECT_EQ(TRect(Field(data, 4), Field(data, 5), Field(data, 6), Field(data, 7)), TRect(100, 50, 106, 52));
    EXPECT_EQ(
        TRect(Field(data, 8), Field(data, 9), Field(data, 10), Field(data, 11)), TRect(101, 50, 106, 51));
    EXPECT_EQ(
        TRect(Field(data, 12), Field(data, 13), Field(data, 14), Field(data, 15)), TRect(101, 51, 106, 52));
}

TEST(BuildMaskRegionData, OnlyPureBlackIsInside)
{
    Bitmap mask = WhiteMask(4, 1);
    mask.SetPixel(0, 0, RGB(0, 0, 1));
    mask.SetPixel(1, 0, clBlack);
    mask.SetPixel(2, 0, RGB(1, 0, 0));
    EXPECT_EQ(BuildMaskRegionData(mask, 0, 0).size(), 48u);
}

TEST(BuildMaskRegionData, MoreThanTenThousandRunsKeepTheWholeShape)
{
    // 20 000 runs: every other pixel of 100 rows of 400.
    Bitmap mask = WhiteMask(400, 100);
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 400; x += 2)
            mask.SetPixel(x, y, clBlack);
    const std::vector<uint8_t> data = BuildMaskRegionData(mask, 0, 0);
    ASSERT_EQ(data.size(), 32u + 16u * 20000);
    EXPECT_EQ(Field(data, 2), 20000);
    const std::optional<Region> region = CreateMaskRegion(mask);
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->Contains({398, 99}));
    EXPECT_FALSE(region->Contains({399, 99}));
    EXPECT_TRUE(region->Contains({0, 0}));
}

// The byte-wise run scan against runs found pixel by pixel, on seeded random masks whose pixels
// are black, white or have one or two zero channels (zero bytes that are not a black pixel),
// in widths that leave every kind of row tail.
TEST(BuildMaskRegionData, RunsEqualThePixelByPixelScan)
{
    const uint32_t seed = 4242;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    const TColor palette[] = {clBlack, clWhite, RGB(0, 0, 9), RGB(9, 0, 0), RGB(0, 9, 0)};
    for (const int32_t w : {1, 5, 21, 22, 64, 85, 200}) {
        Bitmap mask = WhiteMask(w, 7);
        for (int32_t y = 0; y < 7; ++y)
            for (int32_t x = 0; x < w; ++x)
                mask.SetPixel(x, y, palette[rng() % (rng() % 2 ? 2 : 5)]);
        std::vector<int32_t> want;
        for (int32_t y = 0; y < 7; ++y)
            for (int32_t x = 0; x < w;) {
                if (mask.GetPixel(x, y) != clBlack) {
                    ++x;
                    continue;
                }
                int32_t e = x;
                while (e < w && mask.GetPixel(e, y) == clBlack)
                    ++e;
                want.insert(want.end(), {x + 3, y - 2, e + 3, y - 1});
                x = e;
            }
        const std::vector<uint8_t> data = BuildMaskRegionData(mask, 3, -2);
        ASSERT_EQ(data.size(), 32 + 4 * want.size()) << "width " << w;
        for (size_t i = 0; i < want.size(); ++i)
            ASSERT_EQ(Field(data, 8 + i), want[i]) << "width " << w << " field " << i;
        const std::optional<Region> region = CreateMaskRegion(mask);
        ASSERT_TRUE(region);
        EXPECT_EQ(*region, *Region::FromRegionData(BuildMaskRegionData(mask, 0, 0))) << "width " << w;
    }
}

TEST(CreateMaskRegion, EmptyMaskGivesNoRegionAndFormatsAgree)
{
    EXPECT_TRUE(BuildMaskRegionData(Bitmap(), 0, 0).empty());
    EXPECT_FALSE(CreateMaskRegion(Bitmap()).has_value());

    // The same shape as a 1-bit, 24-bit and 32-bit mask.
    Bitmap mono = WhiteMask(13, 5, PixelFormat::Mono1);
    for (int32_t y = 1; y < 4; ++y)
        for (int32_t x = y; x < 13 - y; ++x)
            mono.SetPixel(x, y, clBlack);
    Bitmap rgb = mono, rgba = mono;
    rgb.SetFormat(PixelFormat::Bgr24);
    rgba.SetFormat(PixelFormat::Bgra32);
    const auto expected = BuildMaskRegionData(rgb, 3, 4);
    EXPECT_EQ(BuildMaskRegionData(mono, 3, 4), expected);
    EXPECT_EQ(BuildMaskRegionData(rgba, 3, 4), expected);
    const std::optional<Region> region = CreateMaskRegion(mono);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->Bounds(), TRect(1, 1, 12, 4));
    EXPECT_FALSE(region->Contains({1, 2}));
    EXPECT_TRUE(region->Contains({2, 2}));
}

// A 30 x 20 mask whose four corners are cut off (white) by a diagonal of 3 pixels.
struct Shape {
    Bitmap mask = WhiteMask(30, 20);
    TPoint lt {10, 6}, rt {20, 6}, lb {10, 14}, rb {20, 14};
    TRect C {4, 4, 26, 16};
    Shape()
    {
        mask.Fill(clBlack);
        for (int32_t i = 0; i < 3; ++i)
            for (int32_t j = 0; j < 3 - i; ++j) {
                mask.SetPixel(j, i, clWhite);
                mask.SetPixel(29 - j, i, clWhite);
                mask.SetPixel(j, 19 - i, clWhite);
                mask.SetPixel(29 - j, 19 - i, clWhite);
            }
        // A notch in the middle of the top edge, to see the tiles.
        mask.SetPixel(12, 0, clWhite);
    }
};

TEST(ComposeMaskBands, BandsHaveTheirSizesAndTileFromTheNearCorner)
{
    const Shape s;
    const int32_t AW = 70;
    const TPoint qrt {60, 6}, qrb {60, 24};
    const TRect D(4, 4, 66, 26); // 10 rows taller
    Bitmap top, bottom, left, right;
    ComposeMaskBands(
        s.mask, s.lt, s.rt, s.lb, s.rb, s.C, s.lt, qrt, {10, 24}, qrb, D, AW, top, bottom, left, right);
    EXPECT_EQ(top.Width(), 70);
    EXPECT_EQ(top.Height(), 4);
    EXPECT_EQ(bottom.Width(), 70);
    EXPECT_EQ(bottom.Height(), 4);
    EXPECT_EQ(left.Width(), 4);
    EXPECT_EQ(left.Height(), 22);
    EXPECT_EQ(right.Width(), 4);
    EXPECT_EQ(right.Height(), 22);
    // The notch at column 12 repeats every 10 columns from Q_LT.x = 10 up to Q_RT.x.
    for (int32_t x = 10; x < 60; ++x)
        EXPECT_EQ(top.GetPixel(x, 0), (x - 10) % 10 == 2 ? clWhite : clBlack) << x;
    // The right end sits at Q_RT.x with the cut corner at its far end.
    EXPECT_EQ(top.GetPixel(69, 0), clWhite);
    EXPECT_EQ(top.GetPixel(66, 0), clBlack);
    EXPECT_EQ(top.GetPixel(67, 0), clWhite);
    EXPECT_EQ(bottom.GetPixel(69, 3), clWhite);
}

TEST(CreateBandedMaskRegion, UnitesTheClientRectangleWithTheBands)
{
    const Shape s;
    int32_t w = 70, h = 30;
    TPoint qlt, qrt, qlb, qrb;
    TRect D;
    ComputeTargetGeometry(1, s.lt, s.rt, s.lb, s.rb, s.C, 30, 20, w, h, qlt, qrt, qlb, qrb, D);
    const std::optional<Region> region
        = CreateBandedMaskRegion(s.lt, s.rt, s.lb, s.rb, s.C, qlt, qrt, qlb, qrb, D, s.mask, w, h);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->Bounds(), TRect(0, 0, 70, 30));
    for (TPoint outside : {TPoint(0, 0), TPoint(69, 0), TPoint(0, 29), TPoint(69, 29), TPoint(22, 0)})
        EXPECT_FALSE(region->Contains(outside)) << outside.x << "," << outside.y;
    for (TPoint inside :
        {TPoint(3, 0), TPoint(66, 0), TPoint(35, 15), TPoint(0, 15), TPoint(69, 15), TPoint(35, 29)})
        EXPECT_TRUE(region->Contains(inside)) << inside.x << "," << inside.y;
}

TEST(CreateBandedMaskRegion, TooSmallTargetsAndEmptyClientsGiveNoRegion)
{
    const Shape s;
    TRect D(4, 4, 26, 16);
    // Q_RT left of Q_LT.
    EXPECT_FALSE(
        CreateBandedMaskRegion(s.lt, s.rt, s.lb, s.rb, s.C, s.lt, {9, 6}, s.lb, s.rb, D, s.mask, 19, 20));
    // Q_LB above Q_LT.
    EXPECT_FALSE(
        CreateBandedMaskRegion(s.lt, s.rt, s.lb, s.rb, s.C, s.lt, s.rt, {10, 5}, s.rb, D, s.mask, 30, 11));
    // Empty client rectangle.
    EXPECT_FALSE(CreateBandedMaskRegion(
        s.lt, s.rt, s.lb, s.rb, s.C, s.lt, s.rt, s.lb, s.rb, TRect(4, 4, 4, 16), s.mask, 30, 20));
    EXPECT_FALSE(
        CreateBandedMaskRegion(s.lt, s.rt, s.lb, s.rb, s.C, s.lt, s.rt, s.lb, s.rb, D, Bitmap(), 30, 20));
}

TEST(DrawGlyphFrame, DrawsOneFrameWithItsBottomLeftColourTransparent)
{
    // Three 4 x 3 frames; frame k is filled with colour k on a key of its own.
    Bitmap strip(12, 3, PixelFormat::Bgr24);
    const TColor keys[] = {RGB(9, 9, 9), RGB(8, 8, 8), RGB(7, 7, 7)};
    for (int32_t f = 0; f < 3; ++f)
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 4; ++x)
                strip.SetPixel(f * 4 + x, y, (x == 0 || y == 2) ? keys[f] : RGB(uint8_t(100 + f), 0, 0));
    Bitmap canvas(10, 10, PixelFormat::Bgr24);
    canvas.Fill(clWhite);
    DC dc(&canvas);
    DrawGlyphFrame(dc, 2, 3, 2, 3, strip);
    EXPECT_EQ(canvas.GetPixel(2, 3), clWhite); // key column
    EXPECT_EQ(canvas.GetPixel(3, 3), RGB(101, 0, 0));
    EXPECT_EQ(canvas.GetPixel(5, 4), RGB(101, 0, 0));
    EXPECT_EQ(canvas.GetPixel(6, 3), clWhite); // beyond the frame
    EXPECT_EQ(canvas.GetPixel(3, 5), clWhite); // key row

    // Frames outside the strip and a zero frame count draw nothing.
    Bitmap before = canvas;
    DrawGlyphFrame(dc, 0, 0, 4, 3, strip);
    DrawGlyphFrame(dc, 0, 0, 0, 3, strip);
    DrawGlyphFrame(dc, 0, 0, 1, 0, strip);
    DrawGlyphFrame(dc, 0, 0, 1, 3, Bitmap());
    EXPECT_TRUE(canvas == before);
}

} // namespace
} // namespace zp
