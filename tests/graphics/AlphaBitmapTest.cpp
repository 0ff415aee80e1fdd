// TzpBitmap: size rules, alpha operations, blending, drawing paths and blur.

#include "graphics/AlphaBitmap.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace zp {
namespace {

constexpr uint32_t Px(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return a << 24 | r << 16 | g << 8 | b;
}

TEST(TzpBitmap, SizeRules)
{
    TzpBitmap b;
    EXPECT_TRUE(b.Empty());
    b.SetSize(-3, 2); // negative counts as positive
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    b.SetPixel(1, 1, 0x12345678u);
    b.SetSize(3, 0); // zero side: nothing
    b.SetSize(3, 2); // unchanged: nothing
    EXPECT_EQ(b.GetPixel(1, 1), 0x12345678u);
    b.SetSize(4, 2); // new, zero pixels
    EXPECT_EQ(b.GetPixel(1, 1), 0u);
    EXPECT_EQ(b.GetPixel(9, 9), 0u);
    EXPECT_THROW(b.SetSize(100000, 100000), EOutOfResources);
    EXPECT_TRUE(b.Empty());
}

TEST(TzpBitmap, ClampToAlphaOnEveryPixelOfAnOddSize)
{
    // 7 x 3: whole blocks of four and a tail; every channel ends at min(channel, alpha).
    TzpBitmap b(7, 3);
    uint32_t seed = 12345;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            seed = seed * 1103515245u + 12345u;
            b.SetPixel(x, y, seed);
        }
    TzpBitmap c;
    c.Assign(b);
    c.ClampToAlpha();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            const uint32_t v = b.GetPixel(x, y), a = v >> 24;
            uint32_t want = a << 24;
            for (int shift : {0, 8, 16})
                want |= std::min((v >> shift) & 0xFFu, a) << shift;
            EXPECT_EQ(c.GetPixel(x, y), want) << x << "," << y;
        }
}

TEST(TzpBitmap, AlphaOperations)
{
    TzpBitmap b(4, 1);
    b.SetPixel(0, 0, Px(128, 255, 100, 1));
    b.SetPixel(1, 0, Px(0, 200, 200, 200));
    b.SetPixel(2, 0, Px(255, 9, 8, 7));
    b.SetPixel(3, 0, Px(3, 2, 5, 3));

    TzpBitmap p;
    p.Assign(b);
    p.Premultiply(); // round(a * c / 255)
    EXPECT_EQ(p.GetPixel(0, 0), Px(128, 128, 50, 1));
    EXPECT_EQ(p.GetPixel(1, 0), Px(0, 0, 0, 0));
    EXPECT_EQ(p.GetPixel(2, 0), Px(255, 9, 8, 7));

    TzpBitmap c;
    c.Assign(b);
    c.ClampToAlpha();
    EXPECT_EQ(c.GetPixel(0, 0), Px(128, 128, 100, 1));
    EXPECT_EQ(c.GetPixel(1, 0), Px(0, 0, 0, 0));
    EXPECT_EQ(c.GetPixel(3, 0), Px(3, 2, 3, 3));

    b.DetectAlpha();
    EXPECT_TRUE(b.AlphaBlend());
    TzpBitmap opaque(2, 2);
    opaque.Fill(Px(255, 1, 2, 3));
    opaque.SetPixel(0, 0, Px(0, 1, 2, 3));
    opaque.DetectAlpha();
    EXPECT_FALSE(opaque.AlphaBlend());
    opaque.SetAlpha(7);
    EXPECT_EQ(opaque.GetPixel(0, 0), Px(7, 1, 2, 3));
}

TEST(TzpBitmap, AlphaFromGreyAndColourKey)
{
    TzpBitmap b(2, 1), mask(2, 1);
    b.Fill(Px(255, 200, 100, 50));
    mask.SetPixel(0, 0, Px(0, 10, 20, 32)); // (10 + 20 + 32) div 3 = 20
    mask.SetPixel(1, 0, Px(0, 255, 255, 255));
    TzpBitmap pre;
    pre.Assign(b);
    b.AlphaFromGrey(mask);
    EXPECT_EQ(b.GetPixel(0, 0), Px(20, 200, 100, 50));
    EXPECT_EQ(b.GetPixel(1, 0), Px(255, 200, 100, 50));
    pre.AlphaFromGreyPremultiplied(mask);
    EXPECT_EQ(pre.GetPixel(0, 0), Px(20, 16, 8, 4));
    TzpBitmap other(3, 1);
    b.AlphaFromGrey(other); // different size: nothing
    EXPECT_EQ(b.GetPixel(0, 0), Px(20, 200, 100, 50));

    TzpBitmap k(3, 1);
    k.SetPixel(0, 0, Px(255, 250, 5, 250));
    k.SetPixel(1, 0, Px(255, 249, 0, 255));
    k.SetPixel(2, 0, Px(255, 255, 6, 255));
    k.ColorKey(clFuchsia);
    EXPECT_TRUE(k.Transparent());
    EXPECT_EQ(k.GetPixel(0, 0), TzpBitmap::kColorKey);
    EXPECT_EQ(k.GetPixel(1, 0), Px(255, 249, 0, 255)); // red differs by 6
    EXPECT_EQ(k.GetPixel(2, 0), Px(255, 255, 6, 255)); // green differs by 6
}

TEST(BlendPixel, MatchesTheFormulaOnEveryChannel)
{
    EXPECT_EQ(BlendPixel(Px(0, 1, 2, 3), Px(9, 8, 7, 6)), Px(9, 8, 7, 6));
    EXPECT_EQ(BlendPixel(Px(255, 1, 2, 3), Px(9, 8, 7, 6)), Px(255, 1, 2, 3));
    for (uint32_t a : {1u, 100u, 128u, 254u})
        for (uint32_t s : {0u, 77u, 255u})
            for (uint32_t t : {0u, 200u, 255u}) {
                const uint32_t got = BlendPixel(Px(a, s, 255 - s, s / 2), Px(t, t, 255 - t, t / 3));
                auto ch = [&](uint32_t sv, uint32_t tv) { return (a * sv + (256 - a) * tv) / 256; };
                ASSERT_EQ(got, Px(ch(a, t), ch(s, t), ch(255 - s, 255 - t), ch(s / 2, t / 3)))
                    << a << " " << s;
            }
}

TEST(TzpBitmap, FillRectIsClippedAndBlendsWhenAsked)
{
    TzpBitmap b(4, 4);
    b.Fill(Px(255, 0, 0, 0));
    b.FillRect({-2, -2, 1, 1}, Px(255, 10, 10, 10));
    EXPECT_EQ(b.GetPixel(0, 0), Px(255, 10, 10, 10));
    EXPECT_EQ(b.GetPixel(1, 1), Px(255, 0, 0, 0));
    b.SetAlphaBlend(true);
    b.FillRect({1, 1, 9, 9}, Px(128, 200, 200, 200));
    EXPECT_EQ(b.GetPixel(3, 3), Px(255 * 128 / 256 + 64, 100, 100, 100));
}

TEST(TzpBitmap, DrawsOntoAnotherTzpBitmapPixelsToPixels)
{
    TzpBitmap target(6, 6);
    target.Fill(Px(255, 100, 100, 100));
    target.Canvas().SetWindowOrg({1, 1}); // the target rectangle shifts by minus the origin
    TzpBitmap src(2, 2);
    src.Fill(Px(64, 200, 0, 0));
    src.SetAlphaBlend(true);
    src.Draw(target.Canvas(), 2, 2);
    const uint32_t blended = BlendPixel(Px(64, 200, 0, 0), Px(255, 100, 100, 100));
    EXPECT_EQ(target.GetPixel(1, 1), blended);
    EXPECT_EQ(target.GetPixel(2, 2), blended);
    EXPECT_EQ(target.GetPixel(3, 3), Px(255, 100, 100, 100));

    // Colour key: key pixels are left out, the others copied with alpha 255.
    src.SetAlphaBlend(false);
    src.Fill(Px(0, 1, 2, 3));
    src.SetPixel(0, 0, TzpBitmap::kColorKey);
    src.SetTransparent(true);
    target.Canvas().SetWindowOrg({0, 0});
    src.Draw(target.Canvas(), 4, 4);
    EXPECT_EQ(target.GetPixel(4, 4), Px(255, 100, 100, 100));
    EXPECT_EQ(target.GetPixel(5, 5), Px(255, 1, 2, 3));

    // Partly outside on the left: 1:1, not squeezed.
    TzpBitmap ramp(3, 1);
    for (int32_t x = 0; x < 3; ++x)
        ramp.SetPixel(x, 0, Px(255, uint32_t(x), 0, 0));
    ramp.Draw(target.Canvas(), -2, 0);
    EXPECT_EQ(target.GetPixel(0, 0), Px(255, 2, 0, 0));
    // Scaled by nearest pixel.
    ramp.Draw(target.Canvas(), TRect(0, 5, 6, 6), TRect(0, 0, 3, 1));
    EXPECT_EQ(target.GetPixel(1, 5), Px(255, 0, 0, 0));
    EXPECT_EQ(target.GetPixel(2, 5), Px(255, 1, 0, 0));
    EXPECT_EQ(target.GetPixel(5, 5), Px(255, 2, 0, 0));
}

TEST(TzpBitmap, DrawsOntoAPlainDeviceContext)
{
    Bitmap screen(5, 5, PixelFormat::Bgr24);
    screen.Fill(RGB(0, 0, 200));
    DC dc(&screen);
    TzpBitmap glow(2, 2);
    glow.Fill(Px(128, 255, 0, 0));
    glow.SetAlphaBlend(true);
    glow.Draw(dc, 1, 1);
    EXPECT_EQ(screen.GetPixel(1, 1), RGB(127, 0, 100)); // (128 * 255) div 256, (128 * 200) div 256
    EXPECT_EQ(screen.GetPixel(3, 3), RGB(0, 0, 200));

    glow.SetAlphaBlend(false);
    glow.SetTransparent(true);
    glow.SetPixel(0, 0, TzpBitmap::kColorKey);
    glow.Draw(dc, 3, 3);
    EXPECT_EQ(screen.GetPixel(3, 3), RGB(0, 0, 200));
    EXPECT_EQ(screen.GetPixel(4, 4), RGB(255, 0, 0));

    glow.SetTransparent(false);
    glow.Draw(dc, 0, 3);
    EXPECT_EQ(screen.GetPixel(0, 3), RGB(127, 0, 127));

    Bitmap out;
    glow.AssignTo(out);
    EXPECT_EQ(out.Format(), PixelFormat::Bgra32);
    EXPECT_EQ(out.GetPixel32(1, 1), Px(128, 255, 0, 0));
}

// The vector blend paths (eight and four pixels at a time, then single pixels) against the
// formula, on seeded random pixels whose alphas include 0 and 255, onto another TzpBitmap (1:1
// and scaled) and straight into a 32-bit device context with a clip of two rectangles.
TEST(TzpBitmap, FastBlendPathsEqualThePixelFormula)
{
    const uint32_t seed = 20240611;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    auto randomPixel = [&] {
        const uint32_t p = uint32_t(rng()), pick = rng() % 4;
        return pick == 0 ? p & 0x00FFFFFFu : pick == 1 ? p | 0xFF000000u : p;
    };
    TzpBitmap src(37, 5);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 37; ++x)
            src.SetPixel(x, y, randomPixel());
    src.SetAlphaBlend(true);
    std::vector<uint32_t> under(60 * 9);
    for (uint32_t& p : under)
        p = uint32_t(rng());
    auto expected = [&](const TRect& d, const TRect& clip, int32_t x, int32_t y) {
        const uint32_t t = under[size_t(y) * 60 + size_t(x)];
        if (!d.Contains({x, y}) || !clip.Contains({x, y}))
            return t;
        const int32_t sx = int32_t(int64_t(x - d.left) * 37 / d.Width()),
                      sy = int32_t(int64_t(y - d.top) * 5 / d.Height());
        return BlendPixel(src.GetPixel(sx, sy), t);
    };
    const struct {
        TRect dst;
    } cases[] = {{TRect::FromSize(3, 1, 37, 5)}, {TRect::FromSize(-4, 2, 37, 5)}, {TRect(2, 0, 59, 9)}};
    for (const auto& c : cases) {
        TzpBitmap target(60, 9);
        std::memcpy(target.Pixels().Bits().data(), under.data(), under.size() * 4);
        src.Draw(target.Canvas(), c.dst, TRect(0, 0, 37, 5));
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < 60; ++x)
                ASSERT_EQ(target.GetPixel(x, y), expected(c.dst, TRect(0, 0, 60, 9), x, y))
                    << "TzpBitmap target, dst left " << c.dst.left << " at " << x << "," << y;

        Bitmap screen(60, 9, PixelFormat::Bgra32);
        std::memcpy(screen.Bits().data(), under.data(), under.size() * 4);
        DC dc(&screen);
        dc.SetWindowOrg({1, 0});
        const Region clip = Region::FromRects(std::vector<TRect> {{0, 0, 21, 9}, {31, 3, 60, 9}});
        dc.SelectClipRgn(&clip);
        src.Draw(dc, c.dst.Translated(1, 0), TRect(0, 0, 37, 5));
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < 60; ++x) {
                const bool inClip = clip.Contains({x, y});
                const uint32_t want = expected(c.dst, inClip ? TRect(0, 0, 60, 9) : TRect(), x, y);
                ASSERT_EQ(screen.GetPixel32(x, y), want)
                    << "device context, dst left " << c.dst.left << " at " << x << "," << y;
            }
    }
}

// The blur's small form (radii up to 14, in 16-bit running differences), its fast form (up to 64)
// and its table form (above) against the filter written out: weights r + 1 - |k| over
// edge-repeating samples, rows then columns, each pass divided. Sizes that are not whole groups
// of four rows or pixels, and radii larger than the picture, take the small form's odd paths.
TEST(TzpBitmap, BlurEqualsTheTriangleFilterWrittenOut)
{
    const uint32_t seed = 77;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    const struct {
        int32_t w, h, r;
    } cases[] = {{23, 17, 1}, {23, 17, 3}, {9, 30, 5}, {1, 6, 2}, {6, 1, 2}, {40, 9, 14}, {40, 8, 15},
        {70, 3, 64}, {3, 70, 65}, {300, 7, 3}, {290, 5, 15}, // the last two: columns in strips
        {2, 2, 1}, {4, 4, 14}, {37, 45, 7}, {131, 10, 3}, {1, 1, 3}};
    for (const auto& c : cases) {
        TzpBitmap b(c.w, c.h);
        for (int32_t y = 0; y < c.h; ++y)
            for (int32_t x = 0; x < c.w; ++x)
                b.SetPixel(x, y, uint32_t(rng()));
        // Reference: channel planes, one pass at a time.
        std::vector<int64_t> plane(size_t(c.w) * size_t(c.h) * 3);
        for (int32_t y = 0; y < c.h; ++y)
            for (int32_t x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    plane[(size_t(y) * size_t(c.w) + size_t(x)) * 3 + size_t(ch)]
                        = b.GetPixel(x, y) >> (8 * ch) & 0xFF;
        const int64_t weight = int64_t(c.r + 1) * (c.r + 1);
        auto pass = [&](bool rows) {
            std::vector<int64_t> out(plane.size());
            for (int32_t y = 0; y < c.h; ++y)
                for (int32_t x = 0; x < c.w; ++x)
                    for (int ch = 0; ch < 3; ++ch) {
                        int64_t sum = 0;
                        for (int32_t k = -c.r; k <= c.r; ++k) {
                            const int32_t sx = rows ? std::clamp(x + k, 0, c.w - 1) : x;
                            const int32_t sy = rows ? y : std::clamp(y + k, 0, c.h - 1);
                            sum += (c.r + 1 - std::abs(k))
                                * plane[(size_t(sy) * size_t(c.w) + size_t(sx)) * 3 + size_t(ch)];
                        }
                        out[(size_t(y) * size_t(c.w) + size_t(x)) * 3 + size_t(ch)] = sum / weight;
                    }
            plane = out;
        };
        pass(true);
        pass(false);
        b.Blur(c.r);
        for (int32_t y = 0; y < c.h; ++y)
            for (int32_t x = 0; x < c.w; ++x) {
                const size_t i = (size_t(y) * size_t(c.w) + size_t(x)) * 3;
                const uint32_t want = 0xFF000000u | uint32_t(plane[i + 2]) << 16 | uint32_t(plane[i + 1]) << 8
                    | uint32_t(plane[i]);
                ASSERT_EQ(b.GetPixel(x, y), want)
                    << c.w << "x" << c.h << " radius " << c.r << " at " << x << "," << y;
            }
    }
}

// Guards the small form's 16-bit sums: at the largest radius it takes, a white picture sums to
// 57375 per channel, which a signed or too narrow sum would get wrong.
TEST(TzpBitmap, BlurOfWhiteAtTheLargestSmallRadiusStaysWhite)
{
    TzpBitmap b(37, 5);
    b.Fill(0xFFFFFFFFu);
    b.Blur(14);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 37; ++x)
            ASSERT_EQ(b.GetPixel(x, y), 0xFFFFFFFFu) << x << "," << y;
}

TEST(TzpBitmap, AssignFromPlatformBitmaps)
{
    Bitmap rgb(2, 1, PixelFormat::Bgr24);
    rgb.SetPixel(1, 0, RGB(1, 2, 3));
    TzpBitmap b;
    b.Assign(rgb);
    EXPECT_EQ(b.GetPixel(1, 0), Px(255, 1, 2, 3));
    EXPECT_FALSE(b.AlphaBlend());
    Bitmap rgba(1, 1, PixelFormat::Bgra32);
    rgba.SetPixel32(0, 0, Px(99, 1, 2, 3));
    b.Assign(rgba);
    EXPECT_EQ(b.GetPixel(0, 0), Px(99, 1, 2, 3));
    EXPECT_TRUE(b.AlphaBlend());
}

TEST(TzpBitmap, BlurOfRadiusOneWeighsNeighboursOneTwoOne)
{
    TzpBitmap b(5, 5);
    b.Fill(Px(0, 0, 0, 0));
    b.SetPixel(2, 2, Px(0, 160, 64, 0));
    b.Blur(1);
    // Rows then columns, each divided by 4: centre 160 * 2/4 * 2/4 = 40, edge 20, corner 10.
    EXPECT_EQ(b.GetPixel(2, 2), Px(255, 40, 16, 0));
    EXPECT_EQ(b.GetPixel(1, 2), Px(255, 20, 8, 0));
    EXPECT_EQ(b.GetPixel(3, 1), Px(255, 10, 4, 0));
    EXPECT_EQ(b.GetPixel(0, 2), Px(255, 0, 0, 0));
}

TEST(TzpBitmap, BlurRepeatsTheEdgeAndKeepsFlatPicturesFlat)
{
    TzpBitmap flat(7, 3);
    flat.Fill(Px(3, 90, 91, 92));
    flat.Blur(4);
    for (int32_t x = 0; x < 7; ++x)
        ASSERT_EQ(flat.GetPixel(x, 1), Px(255, 90, 91, 92));
    // An edge pixel: neighbours beyond the edge repeat it. Row 0 of a 4-wide picture: 100 0 0 0.
    TzpBitmap edge(4, 1);
    edge.SetPixel(0, 0, Px(0, 100, 0, 0));
    edge.Blur(2); // weights 1 2 3 2 1 / 9 along the row, then the column repeats the row
    // x = 0: samples -2..2 = 100 100 100 0 0 -> (100 + 200 + 300) / 9 = 66, then column: 66 * 9 / 9.
    EXPECT_EQ(edge.GetPixel(0, 0) >> 16 & 0xFF, 66u);
    // x = 1: samples -1..3 = 100 100 0 0 0 -> (100 + 200) / 9 = 33.
    EXPECT_EQ(edge.GetPixel(1, 0) >> 16 & 0xFF, 33u);
}

} // namespace
} // namespace zp
