// Inactive effects, rotations and morphs of effect bitmaps, by exact pixels.

#include "graphics/zpEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace zp {
namespace {

TzpEffectBmp Solid(int32_t w, int32_t h, TColor c)
{
    TzpEffectBmp b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b.SetPixel(x, y, c);
    return b;
}

// The gradient kinds' mix of one channel with the weight num / den: num s + (den - num) t over
// den, exactly, halves to even.
int MixOf(int64_t num, int64_t den, int s, int t)
{
    const int64_t v = num * s + (den - num) * t;
    int64_t q = v / den;
    const int64_t r = v % den;
    if (2 * r > den || (2 * r == den && q % 2 == 1))
        ++q;
    return int(q);
}

// Each column x of `from` is grey x; of `to` grey 200 + x % 50 (distinct from every from value).
TzpEffectBmp Columns(int32_t w, int32_t h, int32_t base)
{
    TzpEffectBmp b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t v = uint8_t(base == 0 ? x % 200 : 200 + x % 50);
            b.SetPixel(x, y, RGB(v, uint8_t(y % 256), v));
        }
    return b;
}

struct EffectCase {
    const char* name;
    TColor in;
    std::function<void(TzpEffectBmp&)> apply;
    TColor out;
};

TEST(TzpEffectBmp, EffectsGiveExactPixels)
{
    const EffectCase cases[] = {
        {"brighten black by 0.5 rounds 127.5 to even", clBlack, [](auto& b) { b.Brighten(0.5); },
            RGB(128, 128, 128)},
        {"brighten keeps white", clWhite, [](auto& b) { b.Brighten(0.5); }, clWhite},
        {"brighten amount clamped to 1", RGB(10, 20, 30), [](auto& b) { b.Brighten(7); }, clWhite},
        {"darken 100 by 0.3", RGB(100, 100, 100), [](auto& b) { b.Darken(0.3); }, RGB(70, 70, 70)},
        {"darken 15 by 0.3 rounds 10.5 to even", RGB(15, 25, 35), [](auto& b) { b.Darken(0.3); },
            RGB(10, 18, 24)},
        {"darken by a negative amount does nothing", RGB(15, 25, 35), [](auto& b) { b.Darken(-1); },
            RGB(15, 25, 35)},
        {"grey of pure green", clLime, [](auto& b) { b.Grey(); }, RGB(150, 150, 150)},
        {"grey weights", RGB(100, 50, 200), [](auto& b) { b.Grey(); }, RGB(82, 82, 82)},
        {"invert", RGB(10, 20, 30), [](auto& b) { b.Invert(); }, RGB(245, 235, 225)},
        {"inactive brightness", clBlack, [](auto& b) { ApplyInactiveEffect(b, ieBrightness); },
            RGB(128, 128, 128)},
        {"inactive darkness", RGB(100, 100, 100), [](auto& b) { ApplyInactiveEffect(b, ieDarkness); },
            RGB(70, 70, 70)},
        {"inactive grey", clLime, [](auto& b) { ApplyInactiveEffect(b, ieGrayscale); }, RGB(150, 150, 150)},
        {"inactive invert", RGB(10, 20, 30), [](auto& b) { ApplyInactiveEffect(b, ieInvert); },
            RGB(245, 235, 225)},
        {"unknown effect", RGB(10, 20, 30), [](auto& b) { ApplyInactiveEffect(b, 17); }, RGB(10, 20, 30)},
        {"split blur of a flat picture", RGB(10, 20, 30), [](auto& b) { b.SplitBlur(1); }, RGB(10, 20, 30)},
    };
    for (const EffectCase& c : cases) {
        TzpEffectBmp b = Solid(3, 2, c.in);
        c.apply(b);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 3; ++x)
                ASSERT_EQ(b.GetPixel(x, y), c.out) << c.name;
    }
}

TEST(TzpEffectBmp, SplitBlurAveragesFourCornersInPlaceAndStaysInside)
{
    // A 3 x 3 grey ramp v = 10 * (x + 3y). Samples at x +/- 1, y +/- 1; beyond the edges the
    // pixel's own column or row; rows above and columns to the left are already blurred.
    TzpEffectBmp b(3, 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x)
            b.SetPixel(x, y, RGB(uint8_t(10 * (x + 3 * y)), 0, 0));
    int v[3][3];
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x)
            v[y][x] = 10 * (x + 3 * y);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x) {
            const int x1 = x - 1 < 0 ? x : x - 1, x2 = x + 1 > 2 ? x : x + 1;
            const int y1 = y - 1 < 0 ? y : y - 1, y2 = y + 1 > 2 ? y : y + 1;
            v[y][x] = (v[y1][x1] + v[y2][x1] + v[y1][x2] + v[y2][x2]) / 4;
        }
    b.SplitBlur(1);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(GetRValue(b.GetPixel(x, y)), v[y][x]) << x << "," << y;
    EXPECT_EQ(v[0][0], 20); // (0 + 30 + 10 + 40) / 4
}

TEST(TzpEffectBmp, NoiseMovesEveryChannelOfAPixelByTheSameBoundedAmount)
{
    const uint32_t seed = std::random_device {}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    TzpEffectBmp::SetNoiseSeed(seed);
    TzpEffectBmp b = Solid(40, 40, RGB(100, 110, 120));
    b.Noise(50);
    bool changed = false;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 40; ++x) {
            const TColor c = b.GetPixel(x, y);
            const int r = GetRValue(c) - 100;
            ASSERT_GE(r, -25);
            ASSERT_LE(r, 24);
            ASSERT_EQ(GetGValue(c) - 110, r);
            ASSERT_EQ(GetBValue(c) - 120, r);
            changed |= r != 0;
        }
    EXPECT_TRUE(changed);
    TzpEffectBmp flat = Solid(2, 2, clWhite);
    flat.Noise(0); // no range: nothing happens
    EXPECT_EQ(flat.GetPixel(1, 1), clWhite);
}

TEST(TzpEffectBmp, RotationsAndFlip)
{
    TzpEffectBmp b(3, 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            b.SetPixel(x, y, RGB(uint8_t(x), uint8_t(y), 1));
    TzpEffectBmp ccw(2, 3), cw(2, 3), flip(3, 2), wrong(3, 3);
    b.RotateCounterClockwise(ccw);
    b.RotateClockwise(cw);
    b.FlipVertically(flip);
    b.RotateClockwise(wrong);
    // Counter-clockwise: the top-right corner goes to the top-left.
    EXPECT_EQ(ccw.GetPixel(0, 0), RGB(2, 0, 1));
    EXPECT_EQ(ccw.GetPixel(1, 2), RGB(0, 1, 1));
    // Clockwise: the bottom-left corner goes to the top-left.
    EXPECT_EQ(cw.GetPixel(0, 0), RGB(0, 1, 1));
    EXPECT_EQ(cw.GetPixel(1, 2), RGB(2, 0, 1));
    EXPECT_EQ(flip.GetPixel(2, 0), RGB(2, 1, 1));
    EXPECT_EQ(wrong.GetPixel(0, 0), clBlack);
    // Flipping into itself.
    b.FlipVertically(b);
    EXPECT_EQ(b.GetPixel(2, 0), RGB(2, 1, 1));
}

TEST(TzpEffectBmp, PixelsAndRowsOutsideAreIgnored)
{
    TzpEffectBmp b(2, 2);
    b.SetPixel(5, 0, clWhite);
    EXPECT_EQ(b.GetPixel(-1, 0), clBlack);
    EXPECT_EQ(b.Size(), 16u); // rows of 6 bytes padded to 8
    const uint8_t row[6] = {1, 2, 3, 4, 5, 6};
    b.SetRow(1, row);
    b.SetRow(2, row);
    EXPECT_EQ(b.GetPixel(1, 1), RGB(6, 5, 4));
}

// ---- morphs -------------------------------------------------------------------------------------

TEST(ApplyMorph, DefaultMixesWithRoundingHalfToEven)
{
    TzpEffectBmp from = Solid(4, 4, RGB(10, 11, 0));
    const TzpEffectBmp to = Solid(4, 4, RGB(21, 20, 255));
    TzpEffectBmp half = from;
    ApplyMorph(half, to, mkDefault, 0.5);
    EXPECT_EQ(half.GetPixel(3, 3), RGB(16, 16, 128)); // 15.5 -> 16, 15.5 -> 16, 127.5 -> 128
    TzpEffectBmp quarter = from;
    ApplyMorph(quarter, to, mkDefault, 0.25);
    EXPECT_EQ(quarter.GetPixel(0, 0), RGB(13, 13, 64)); // 12.75, 13.25, 63.75
    for (double p : {0.0, -1.0}) {
        TzpEffectBmp b = from;
        ApplyMorph(b, to, mkDefault, p);
        EXPECT_EQ(b.GetPixel(1, 1), from.GetPixel(1, 1));
    }
    for (double p : {1.0, 2.0}) {
        TzpEffectBmp b = from;
        ApplyMorph(b, to, 99, p); // unknown kinds morph as the default
        EXPECT_EQ(b.GetPixel(1, 1), to.GetPixel(1, 1));
    }
}

TEST(ApplyMorph, DefaultIsExactForEveryChannelPair)
{
    // All 256 x 256 pairs (the wide rows run through the block path, their ends through the
    // table), at the progress values of the morph timers and a few awkward ones. The mix is
    // S + round(p * (T - S)), halves to even.
    TzpEffectBmp from(256, 256), to(256, 256);
    for (int32_t y = 0; y < 256; ++y)
        for (int32_t x = 0; x < 256; ++x) {
            from.SetPixel(x, y, RGB(uint8_t(x), uint8_t(y), uint8_t(x)));
            to.SetPixel(x, y, RGB(uint8_t(y), uint8_t(x), uint8_t(255 - y)));
        }
    for (double p : {0.2, 0.4, 0.5, 0.6, 0.8, 0.25, 0.05, 1.0 / 3, 0.123456789, 0.999}) {
        TzpEffectBmp b = from;
        b.Morph(to, p);
        for (int32_t y = 0; y < 256; ++y)
            for (int32_t x = 0; x < 256; ++x) {
                const int expected = x + int(std::nearbyint((x & 1) + p * (y - x))) - (x & 1);
                ASSERT_EQ(GetRValue(b.GetPixel(x, y)), expected) << p << " " << x << "," << y;
                ASSERT_LE(std::abs(expected - ((1 - p) * x + p * y)), 0.5 + 1e-9);
            }
    }
}

TEST(ApplyMorph, SlidesAndPushMoveWholeColumns)
{
    const TzpEffectBmp from = Columns(100, 3, 0), to = Columns(100, 3, 1);
    auto column = [](const TzpEffectBmp& b, int32_t x) { return GetRValue(b.GetPixel(x, 1)); };

    TzpEffectBmp b = from;
    ApplyMorph(b, to, mkLeftSlide, 0.25); // columns 0..24 from the new picture's 75..99
    for (int32_t x = 0; x < 100; ++x)
        ASSERT_EQ(column(b, x), x < 25 ? column(to, 75 + x) : column(from, x)) << x;

    b = from;
    ApplyMorph(b, to, mkRightSlide, 0.25); // columns 75..99 from the new picture's 0..24
    for (int32_t x = 0; x < 100; ++x)
        ASSERT_EQ(column(b, x), x >= 75 ? column(to, x - 75) : column(from, x)) << x;

    b = from;
    ApplyMorph(b, to, mkPush, 0.0); // column 0 is already the new picture's last column
    EXPECT_EQ(column(b, 0), column(to, 99));
    for (int32_t x = 1; x < 100; ++x)
        ASSERT_EQ(column(b, x), column(from, x - 1)) << x;

    b = from;
    ApplyMorph(b, to, mkPush, 0.3); // a = 30: 31 new columns, the old picture moved right by 31
    for (int32_t x = 0; x < 100; ++x)
        ASSERT_EQ(column(b, x), x <= 30 ? column(to, 69 + x) : column(from, x - 31)) << x;

    b = from;
    ApplyMorph(b, to, mkPush, 1.0);
    for (int32_t x = 0; x < 100; ++x)
        ASSERT_EQ(column(b, x), column(to, x)) << x;
}

TEST(ApplyMorph, GradientOpensFromTheMiddle)
{
    const TzpEffectBmp from = Solid(40, 10, clBlack), to = Solid(40, 10, clWhite);
    TzpEffectBmp b = from;
    ApplyMorph(b, to, mkGradient, 0.5); // a = 20: columns 10..30 new, soft edges of 1/10 per column
    for (int32_t x = 10; x <= 30; ++x)
        ASSERT_EQ(b.GetPixel(x, 5), clWhite) << x;
    EXPECT_EQ(GetRValue(b.GetPixel(9, 0)), 230); // w = 0.1: 0.9 * 255 = 229.5 -> 230
    EXPECT_EQ(GetRValue(b.GetPixel(31, 0)), 230);
    EXPECT_EQ(GetRValue(b.GetPixel(5, 0)), 128); // w = 0.5: 127.5 -> 128
    EXPECT_EQ(b.GetPixel(0, 0), clBlack); // w = 1 at ten columns out
    b = from;
    ApplyMorph(b, to, mkGradient, 1.0);
    for (int32_t x = 0; x < 40; ++x)
        ASSERT_EQ(b.GetPixel(x, 9), clWhite) << x;
}

TEST(ApplyMorph, GradientOfATallPictureRunsAlongRows)
{
    const TzpEffectBmp from = Solid(10, 40, clBlack), to = Solid(10, 40, clWhite);
    TzpEffectBmp b = from;
    ApplyMorph(b, to, mkGradient, 0.5);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 1; x < 10; ++x)
            ASSERT_EQ(b.GetPixel(x, y), b.GetPixel(0, y)) << "rows are uniform";
    EXPECT_EQ(b.GetPixel(0, 20), clWhite);
    EXPECT_EQ(b.GetPixel(0, 0), clBlack);
    EXPECT_NE(b.GetPixel(0, 9), b.GetPixel(0, 0));
}

TEST(ApplyMorph, SideGradientsRampFromTheirEdge)
{
    const TzpEffectBmp from = Solid(11, 2, clBlack), to = Solid(11, 2, clWhite);
    TzpEffectBmp b = from;
    ApplyMorph(b, to, mkLeftGradient, 10.0 / 11); // a = 10: w grows by 1/10 per column over 0..10
    for (int32_t x = 0; x < 11; ++x)
        ASSERT_EQ(GetRValue(b.GetPixel(x, 0)), MixOf(x, 10, 0, 255)) << x;
    EXPECT_EQ(b.GetPixel(0, 0), clWhite);
    EXPECT_EQ(GetRValue(b.GetPixel(5, 0)), 128);
    EXPECT_EQ(GetRValue(b.GetPixel(3, 0)), 178) << "178.5: the half goes to even";
    EXPECT_EQ(GetRValue(b.GetPixel(9, 0)), 26) << "25.5: the half goes to even";
    b = from;
    ApplyMorph(b, to, mkRightGradient, 0.5); // b = 5: w from 0 at column 10 by 1/6 per column
    EXPECT_EQ(b.GetPixel(10, 1), clWhite);
    EXPECT_EQ(GetRValue(b.GetPixel(7, 1)), 128); // w = 0.5
    EXPECT_EQ(b.GetPixel(4, 1), clBlack); // left of b: unchanged
}

// The vector column mix against the formula w S + (1 - w) T (exact, halves to even) on seeded
// random pictures, for the kinds that mix by column at several progress values.
TEST(ApplyMorph, ColumnMixesEqualTheFormulaOnRandomPictures)
{
    const uint32_t seed = 515;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    const int32_t w = 101, h = 3;
    TzpEffectBmp from(w, h), to(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            from.SetPixel(x, y, TColor(rng() & 0xFFFFFF));
            to.SetPixel(x, y, TColor(rng() & 0xFFFFFF));
        }
    for (const double p : {0.1, 0.37, 0.5, 0.8}) {
        // mkleftgradient: w = x / a on columns 0..a, then S.
        const int32_t a = std::clamp(int32_t(std::nearbyint(w * p)), 1, w - 1);
        TzpEffectBmp b = from;
        ApplyMorph(b, to, mkLeftGradient, p);
        for (int32_t x = 0; x < w; ++x) {
            const int32_t num = std::min(x, a);
            for (int32_t y = 0; y < h; ++y) {
                const TColor s = from.GetPixel(x, y), t = to.GetPixel(x, y), got = b.GetPixel(x, y);
                for (int shift : {0, 8, 16})
                    ASSERT_EQ(int(got >> shift & 0xFF),
                        MixOf(num, a, int(s >> shift & 0xFF), int(t >> shift & 0xFF)))
                        << p << " " << x << " channel " << shift / 8;
            }
        }
    }
}

// The vector row mix of tall pictures against the formula: rows open from the middle with
// weights growing by 1 / b per row outward, b = (H - a - 1) / 2, a = round(H p).
TEST(ApplyMorph, RowMixesOfTallPicturesEqualTheFormulaOnRandomPictures)
{
    const uint32_t seed = 516;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    const int32_t w = 37, h = 61; // rows of 111 bytes: whole vector blocks and a tail
    TzpEffectBmp from(w, h), to(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            from.SetPixel(x, y, TColor(rng() & 0xFFFFFF));
            to.SetPixel(x, y, TColor(rng() & 0xFFFFFF));
        }
    for (const double p : {0.1, 0.37, 0.5}) {
        const int32_t a = int32_t(std::nearbyint(h * p)), b = (h - a - 1) / 2;
        const int32_t top = std::max(0, h / 2 - a / 2), bottom = std::min(h - 1, h / 2 + a / 2);
        TzpEffectBmp m = from;
        ApplyMorph(m, to, mkGradient, p);
        for (int32_t y = 0; y < h; ++y) {
            const int32_t num = std::min(b, y < top ? top - y : y > bottom ? y - bottom : 0);
            for (int32_t x = 0; x < w; ++x)
                for (int shift : {0, 8, 16}) {
                    const int s = int(from.GetPixel(x, y) >> shift & 0xFF),
                              t = int(to.GetPixel(x, y) >> shift & 0xFF);
                    ASSERT_EQ(int(m.GetPixel(x, y) >> shift & 0xFF), MixOf(num, b, s, t))
                        << p << " at " << x << "," << y;
                }
        }
    }
}

// The weights of the gradient kinds worked out step by step as described, as fractions num / den:
// per column, or per row for a picture taller than wide (`rows`). Columns a kind leaves alone get
// den (the mix is then S).
struct GradientWeights {
    std::vector<int64_t> num;
    int64_t den = 1;
    bool rows = false;

    GradientWeights(int kind, int32_t W, int32_t H, double p)
    {
        auto round = [](double v) { return int32_t(std::nearbyint(v)); };
        // From `from` to `to` (inclusive): 0 first, then `step` more per element, at most den.
        auto ramp = [this](int32_t from, int32_t to, int64_t step) {
            const int32_t dir = to >= from ? 1 : -1;
            int64_t v = 0;
            for (int32_t i = from;; i += dir) {
                num[size_t(i)] = v;
                if (i == to)
                    break;
                v = std::min(den, v + step);
            }
        };
        rows = kind == mkGradient && W < H;
        if (rows) {
            const int32_t a = round(H * p), b = (H - a - 1) / 2, d = a / 2;
            const int32_t top = std::max(0, H / 2 - d), bottom = std::min(H - 1, H / 2 + d);
            den = std::max(b, 1);
            num.assign(size_t(H), 0);
            ramp(top, 0, b == 0 ? 0 : 1); // b = 0: no ramp, every row new
            ramp(bottom, H - 1, b == 0 ? 0 : 1);
            std::fill(num.begin() + top, num.begin() + bottom + 1, 0);
            return;
        }
        if (kind == mkGradient) {
            const int32_t a = round(W * p), b = (W - a) / 2, c = a / 2;
            const int32_t left = std::max(0, W / 2 - c), right = std::min(W - 1, W / 2 + c);
            den = std::max(b, 1); // b = 0: a step of 1
            num.assign(size_t(W), den);
            ramp(left, 0, 1);
            ramp(right, W - 1, 1);
            std::fill(num.begin() + left, num.begin() + right + 1, 0);
        } else if (kind == mkLeftGradient) {
            const int32_t a = std::clamp(round(W * p), 1, W - 1);
            den = a;
            num.assign(size_t(W), den);
            ramp(0, a, 1);
        } else {
            const int32_t b = std::clamp(W - round(W * p), 0, W - 1);
            den = W - b;
            num.assign(size_t(W), den);
            ramp(W - 1, b, 1);
        }
    }
};

// The vector mixes (fixed point, whole and part blocks) against the per-channel formula
// w S + (1 - w) T, exact, rounded half to even, byte for byte. Picture widths
// leave every length of short end; progress values include ramps of 1/64 and 1/4, whose exact
// halves tie on every odd difference, and pictures whose channels differ by +-1 (ties wherever
// w = 1/2) or by a few steps (near-ties for weights close to 1/6, 1/10, ...).
TEST(ApplyMorph, GradientMixesEqualTheFormulaByteForByte)
{
    const uint32_t seed = 517;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    enum Pairs { Random, OneApart, FewApart, Extremes };
    auto pictures = [&](int32_t W, int32_t H, Pairs pairs, TzpEffectBmp& from, TzpEffectBmp& to) {
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x)
                for (size_t c = 0; c < 3; ++c) {
                    const int t = int(rng() % 256);
                    int s = int(rng() % 256);
                    if (pairs == OneApart)
                        s = t == 0 ? 1 : t == 255 ? 254 : t + (rng() % 2 == 0 ? 1 : -1);
                    else if (pairs == FewApart)
                        s = std::clamp(t + int(rng() % 13) - 6, 0, 255);
                    else if (pairs == Extremes)
                        s = 255 * int(rng() % 2);
                    from.Pixels().Scanline(y)[size_t(x) * 3 + c] = uint8_t(s);
                    to.Pixels().Scanline(y)[size_t(x) * 3 + c] = uint8_t(pairs == Extremes ? 255 - s : t);
                }
    };
    struct Size {
        int32_t w, h;
    };
    // Wide: rows of 6 to 2103 bytes; tall: rows of 3 to 210 bytes mixed with one weight.
    const Size sizes[] = {{2, 2}, {3, 2}, {11, 3}, {21, 2}, {22, 2}, {23, 3}, {43, 2}, {64, 2}, {100, 2},
        {107, 2}, {128, 3}, {333, 2}, {701, 2}, {1, 5}, {3, 40}, {22, 61}, {37, 100}, {70, 71}};
    const double progress[]
        = {0.0, 0.01, 0.1, 0.25, 0.37, 0.4, 0.5, 0.6, 0.64, 0.75, 0.9, 0.99, 1.0, 0.02, 0.08, 0.3};
    for (const Size& size : sizes)
        for (Pairs pairs : {Random, OneApart, FewApart, Extremes}) {
            TzpEffectBmp from(size.w, size.h), to(size.w, size.h);
            pictures(size.w, size.h, pairs, from, to);
            for (int kind : {mkGradient, mkLeftGradient, mkRightGradient})
                for (double p : progress) {
                    // The kinds that clamp their column to 1 .. W - 1 are not defined on one column.
                    if (size.w == 1 && kind != mkGradient)
                        continue;
                    const GradientWeights weight(kind, size.w, size.h, p);
                    TzpEffectBmp b = from;
                    ApplyMorph(b, to, kind, p);
                    for (int32_t y = 0; y < size.h; ++y)
                        for (int32_t i = 0; i < size.w * 3; ++i) {
                            const int64_t num = weight.num[size_t(weight.rows ? y : i / 3)];
                            const int s = from.Pixels().Scanline(y)[i], t = to.Pixels().Scanline(y)[i];
                            ASSERT_EQ(int(b.Pixels().Scanline(y)[i]), MixOf(num, weight.den, s, t))
                                << "kind " << kind << " p " << p << " size " << size.w << "x" << size.h
                                << " pairs " << pairs << " byte " << i << " row " << y << " w " << num << "/"
                                << weight.den;
                        }
                }
        }
}

// The fixed-point mix is exact up to the largest denominator it takes (8192), and wider ramps mix
// exactly by the slow way: every weight x / den of a left gradient against every difference of
// S and T (one per row), byte for byte.
TEST(ApplyMorph, EveryWeightAndDifferenceMixesExactly)
{
    for (const int32_t den : {3, 7, 576, 4097, 8191, 8192, 8193}) {
        const int32_t W = den + 1, H = 511;
        TzpEffectBmp from(W, H), to(W, H);
        for (int32_t y = 0; y < H; ++y) {
            const int d = y - 255; // S - T
            for (int32_t i = 0; i < W * 3; ++i) {
                const int low = int(uint32_t(i) * 7 % uint32_t(256 - std::abs(d)));
                from.Pixels().Scanline(y)[i] = uint8_t(d >= 0 ? low + d : low);
                to.Pixels().Scanline(y)[i] = uint8_t(d >= 0 ? low : low - d);
            }
        }
        TzpEffectBmp b = from;
        ApplyMorph(b, to, mkLeftGradient, double(den) / W); // a = den: w = x / den on 0..den
        for (int32_t y = 0; y < H; ++y)
            for (int32_t i = 0; i < W * 3; ++i) {
                const int s = from.Pixels().Scanline(y)[i], t = to.Pixels().Scanline(y)[i];
                ASSERT_EQ(int(b.Pixels().Scanline(y)[i]), MixOf(i / 3, den, s, t))
                    << "den " << den << " num " << i / 3 << " S " << s << " T " << t;
            }
    }
}

TEST(ApplyMorph, DifferentSizesAndOneColumnPicturesAreSafe)
{
    const TzpEffectBmp to = Solid(5, 5, clWhite);
    for (int kind = mkDefault; kind <= mkPush; ++kind) {
        TzpEffectBmp b = Solid(4, 5, clBlack);
        ApplyMorph(b, to, kind, 0.5);
        EXPECT_EQ(b.GetPixel(0, 0), clBlack) << kind;
        EXPECT_EQ(b.GetPixel(3, 4), clBlack) << kind;
        // One column: the clamps of the slides and side gradients meet at 0.
        TzpEffectBmp one = Solid(1, 3, clBlack);
        const TzpEffectBmp oneTo = Solid(1, 3, clWhite);
        for (double p : {0.0, 0.5, 1.0})
            ApplyMorph(one, oneTo, kind, p);
        TzpEffectBmp empty(0, 0);
        ApplyMorph(empty, TzpEffectBmp(0, 0), kind, 0.5);
    }
}

} // namespace
} // namespace zp
