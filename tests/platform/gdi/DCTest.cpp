// DC: clipping, fills and lines, state, and the block copies checked pixel by pixel against a
// simple model of what each pixel must become.

#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace zp {
namespace {

// The copy tests use this background instead of black, so pixels a copy leaves alone differ from
// pixels it wrote as black.
constexpr TColor kBack = RGB(10, 20, 30);

Bitmap Pattern(int32_t w, int32_t h, PixelFormat f)
{
    Bitmap b(w, h, f);
    // Red is x * 13 + 1, which is never 0 for the widths used here, so no pattern pixel is black.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b.SetPixel(x, y, RGB(uint8_t(x * 13 + 1), uint8_t(y * 31 + 2), uint8_t(x * y + 3)));
    return b;
}

// Every pixel of b must equal expected(x, y).
::testing::AssertionResult Pixels(const Bitmap& b, const std::function<TColor(int32_t, int32_t)>& expected)
{
    // The check stops at the first wrong pixel and reports its position, with both values in hex.
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            if (b.GetPixel(x, y) != expected(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << b.GetPixel(x, y) << ", expected " << expected(x, y);
    return ::testing::AssertionSuccess();
}

// The one test that fixes the rectangle convention for drawing: right and bottom are outside.
TEST(DC, FillRectIsHalfOpen)
{
    Bitmap b(5, 5, PixelFormat::Bgra32);
    DC dc(&b);
    // TRect(1, 1, 3, 3) covers the 2x2 block from (1, 1) to (2, 2).
    dc.FillRect(TRect(1, 1, 3, 3), clWhite);
    dc.FillRect(TRect(4, 4, 4, 5), clRed); // empty: nothing
    EXPECT_TRUE(Pixels(
        b, [](int32_t x, int32_t y) { return x >= 1 && x < 3 && y >= 1 && y < 3 ? clWhite : clBlack; }));
    // A fill into Bgra32 also writes an opaque alpha byte.
    EXPECT_EQ(b.GetPixel32(1, 1) >> 24, 0xFFu);
}

// The clip configurations the copies are checked under: none, a complex clip region, a system
// clip with a viewport origin (a child window's DC) and a window origin, all together.
struct ClipSetup {
    const char* name;
    TPoint viewportOrg, windowOrg;
    std::optional<Region> systemClip; // absolute device coordinates
    std::optional<Region> clip; // relative to the viewport origin
};

std::vector<ClipSetup> ClipSetups()
{
    // The two boxes are disjoint, so the clip is a complex region and not a single rectangle.
    const Region twoBoxes = Region::FromRects(std::vector<TRect> {{1, 1, 6, 4}, {3, 6, 12, 9}});
    return {
        {"none", {}, {}, std::nullopt, std::nullopt},
        {"clip region", {}, {}, std::nullopt, twoBoxes},
        {"system clip + viewport", {4, 2}, {}, Region(TRect(5, 3, 14, 10)), std::nullopt},
        {"all", {4, 2}, {-2, 1}, Region::FromRects(std::vector<TRect> {{0, 0, 9, 5}, {6, 5, 16, 12}}),
            twoBoxes},
    };
}

void Apply(DC& dc, const ClipSetup& s)
{
    dc.SetViewportOrg(s.viewportOrg);
    dc.SetWindowOrg(s.windowOrg);
    dc.SetSystemClip(s.systemClip);
    // A null pointer leaves no clip region selected.
    dc.SelectClipRgn(s.clip ? &*s.clip : nullptr);
}

// Whether device pixel (x, y) may be drawn under s.
bool Visible(const ClipSetup& s, int32_t x, int32_t y)
{
    // A pixel is drawn only if both clips allow it.
    if (s.systemClip && !s.systemClip->Contains({x, y}))
        return false;
    // The clip region is tested after removing the viewport origin. In "all", device (5, 3)
    // becomes (1, 1), which is inside the box (1, 1, 6, 4), and the system clip box (0, 0, 9, 5)
    // holds (5, 3), so the pixel is visible.
    return !s.clip || s.clip->Contains({x - s.viewportOrg.x, y - s.viewportOrg.y});
}

TEST(DC, FillRectHonoursEveryClip)
{
    for (const ClipSetup& s : ClipSetups()) {
        Bitmap b(16, 12, PixelFormat::Bgr24);
        DC dc(&b);
        Apply(dc, s);
        // The rectangle reaches past every side, so only the bitmap and the clips limit what gets
        // filled.
        const TRect logical(-3, -3, 30, 30);
        dc.FillRect(logical, clWhite);
        // A logical point p lands on device p + d. In "all", d is (4, 2) - (-2, 1) = (6, 1).
        const TPoint d = s.viewportOrg - s.windowOrg;
        EXPECT_TRUE(Pixels(b, [&](int32_t x, int32_t y) {
            return logical.Translated(d).Contains(TPoint(x, y)) && Visible(s, x, y) ? clWhite : clBlack;
        })) << s.name;
        // EffectiveClip is in device coordinates and GetClipBox in logical ones, so moving the
        // bounds back by d must give the clip box.
        EXPECT_EQ(dc.EffectiveClip().Bounds().Translated(-d.x, -d.y), dc.GetClipBox()) << s.name;
    }
}

TEST(DC, BitBltAllFormatsUnderEveryClip)
{
    const PixelFormat formats[] = {PixelFormat::Bgr24, PixelFormat::Bgra32};
    for (const ClipSetup& s : ClipSetups())
        for (PixelFormat sf : formats)
            for (PixelFormat tf : formats) {
                const Bitmap source = Pattern(9, 7, sf);
                // DC takes a non-const bitmap, but the source is only read.
                DC src(const_cast<Bitmap*>(&source));
                src.SetWindowOrg({1, 1}); // source logical (x, y) = device (x - 1, y - 1)
                Bitmap b(16, 12, tf);
                b.Fill(kBack);
                DC dc(&b);
                Apply(dc, s);
                const TRect dst = TRect::FromSize(2, 1, 12, 12);
                const TPoint srcPos(-1, 2);
                dc.BitBlt(dst, src, srcPos);
                const TPoint d = s.viewportOrg - s.windowOrg;
                EXPECT_TRUE(Pixels(b,
                    [&](int32_t x, int32_t y) {
                        // The model undoes d and the destination corner, adds srcPos, then
                        // subtracts 1 for the source window origin. With no setup d = 0, so device
                        // x = 2 gives sx = 2 - 2 - 1 - 1 = -2, which is outside the source, and x
                        // = 4 gives sx = 0.
                        const int32_t sx = x - d.x - dst.left + srcPos.x - 1,
                                      sy = y - d.y - dst.top + srcPos.y - 1;
                        const bool inside = dst.Translated(d).Contains(TPoint(x, y))
                            && source.Bounds().Contains(TPoint(sx, sy)) && Visible(s, x, y);
                        return inside ? source.GetPixel(sx, sy) : kBack;
                    }))
                    << s.name << " " << int(sf) << "->" << int(tf);
            }
}

TEST(DC, BitBltRasterOps)
{
    // The values are full 32-bit pixels, so each operation is checked on the alpha byte too; for
    // example, NOTSRCCOPY expects 0x00FF0F33.
    const uint32_t s = 0xFF00F0CC, d = 0xFF0F0FAA, p = ColorToPixel(clFuchsia);
    struct Case {
        RasterOp rop;
        uint32_t expected;
    } cases[] = {
        {SRCCOPY, s},
        {SRCPAINT, d | s},
        {SRCAND, d & s},
        {SRCINVERT, d ^ s},
        {NOTSRCCOPY, ~s},
        {PATCOPY, p},
        {DSTINVERT, ~d},
        {BLACKNESS, 0},
        {WHITENESS, ~0u},
        {RasterOp(0x00BB0226) /* MERGEPAINT: ~s | d */, ~s | d},
    };
    for (const Case& c : cases) {
        Bitmap source(1, 1, PixelFormat::Bgra32), target(1, 1, PixelFormat::Bgra32);
        source.SetPixel32(0, 0, s);
        target.SetPixel32(0, 0, d);
        DC src(&source), dc(&target);
        // The brush supplies the pattern that PATCOPY writes.
        dc.SetBrush({clFuchsia});
        dc.BitBlt({0, 0, 1, 1}, src, {0, 0}, c.rop);
        EXPECT_EQ(target.GetPixel32(0, 0), c.expected) << std::hex << c.rop;
    }
}

TEST(DC, OverlappingBitBltOnOneBitmapReadsOriginalPixels)
{
    for (TPoint shift : {TPoint(2, 1), TPoint(-2, -1), TPoint(0, 3), TPoint(-3, 0)}) {
        Bitmap b = Pattern(10, 8, PixelFormat::Bgra32);
        const Bitmap original = b;
        DC dc(&b);
        // Source and destination are the same DC. With shift (2, 1), a plain forward copy would
        // read pixels it had already overwritten.
        dc.BitBlt(TRect(0, 0, 10, 8).Translated(shift), dc, {0, 0});
        EXPECT_TRUE(Pixels(b,
            [&](int32_t x, int32_t y) {
                const TPoint from(x - shift.x, y - shift.y);
                // Pixels whose source lies outside the bitmap are also outside the shifted
                // rectangle, so they keep their original value. For example, shift (2, 1) leaves
                // columns 0..1 and row 0 as they were.
                return original.Bounds().Contains(from) ? original.GetPixel(from.x, from.y)
                                                        : original.GetPixel(x, y);
            }))
            << shift.x << "," << shift.y;
    }
}

TEST(DC, MonoCopies)
{
    // Mono -> colour: 0 black, 1 white. Colour -> mono: black 0, anything else 1.
    Bitmap mono(13, 3, PixelFormat::Mono1);
    // Row 1 is white except every third column, and rows 0 and 2 stay black (0).
    for (int32_t x = 0; x < 13; ++x)
        mono.SetPixel(x, 1, x % 3 ? clWhite : clBlack);
    for (PixelFormat f : {PixelFormat::Bgr24, PixelFormat::Bgra32}) {
        Bitmap colour(13, 3, f);
        colour.Fill(clRed);
        DC dc(&colour), src(&mono);
        // Mono to colour replaces the red fill everywhere, writing black for 0 bits and white for
        // 1 bits.
        dc.BitBlt({0, 0, 13, 3}, src, {0, 0});
        EXPECT_TRUE(
            Pixels(colour, [&](int32_t x, int32_t y) { return y == 1 && x % 3 ? clWhite : clBlack; }));
        // Gray is not black, so this pixel must come back as a 1 bit.
        colour.SetPixel(5, 0, clGray);
        Bitmap back(13, 3, PixelFormat::Mono1);
        DC dm(&back), sc(&colour);
        dm.BitBlt({0, 0, 13, 3}, sc, {0, 0});
        EXPECT_TRUE(Pixels(back, [&](int32_t x, int32_t y) {
            return (y == 1 && x % 3) || (y == 0 && x == 5) ? clWhite : clBlack;
        }));
        // Mono -> mono at an odd bit offset.
        Bitmap shifted(16, 3, PixelFormat::Mono1);
        DC ds(&shifted);
        // A 3-pixel offset makes every source byte straddle two destination bytes, and columns
        // 0..2 stay black.
        ds.BitBlt({3, 0, 16, 3}, src, {0, 0});
        EXPECT_TRUE(Pixels(
            shifted, [&](int32_t x, int32_t y) { return x >= 3 ? mono.GetPixel(x - 3, y) : clBlack; }));
    }
}

TEST(DC, StretchBltFromPackedRowsReadsNoFurtherThanTheLastPixel)
{
    // 4 pixels of 3 bytes fill the row with no padding: the last pixel of the last row ends the
    // storage (the sanitizer build catches a wider read).
    const Bitmap source = Pattern(4, 2, PixelFormat::Bgr24);
    DC src(const_cast<Bitmap*>(&source));
    // These are a 2x stretch and a one-to-one copy, both ending at the source's last pixel.
    for (const TRect dst : {TRect(0, 0, 8, 4), TRect(0, 0, 4, 2)}) {
        Bitmap b(8, 4, PixelFormat::Bgra32);
        DC dc(&b);
        dc.StretchBlt(dst, src, source.Bounds());
        // The scale factors are whole numbers: 2 and 2 for the 8x4 target, 1 and 1 for the 4x2
        // one, so x / fx is the source column.
        const int32_t fx = dst.Width() / 4, fy = dst.Height() / 2;
        EXPECT_TRUE(Pixels(b, [&](int32_t x, int32_t y) {
            return dst.Contains(TPoint(x, y)) ? source.GetPixel(x / fx, y / fy) : clBlack;
        }));
        // The Bgr24 source has no alpha, so the copied pixel must be opaque.
        EXPECT_EQ(b.GetPixel32(dst.right - 1, dst.bottom - 1) >> 24, 0xFFu);
    }
}

TEST(DC, StretchBltNearestPixelAndMirror)
{
    struct Case {
        const char* name;
        // The model treats a negative Width or Height as a mirrored axis, as in {10, 0, 0, 7},
        // whose width is -10.
        TRect dst, src;
    } cases[] = {
        {"2x up", {0, 0, 10, 8}, {1, 1, 6, 5}},
        {"non-integer up", {1, 2, 15, 9}, {0, 0, 4, 3}},
        {"down", {0, 0, 3, 2}, {0, 0, 9, 7}},
        {"mirror x by dst", {10, 0, 0, 7}, {0, 0, 9, 7}},
        {"mirror y by src", {0, 0, 12, 9}, {0, 7, 9, 0}},
        {"source partly outside", {0, 0, 16, 12}, {-2, -1, 6, 5}},
        {"one to one", {2, 1, 11, 8}, {0, 0, 9, 7}},
    };
    for (const ClipSetup& s : ClipSetups())
        for (PixelFormat sf : {PixelFormat::Bgra32, PixelFormat::Bgr24, PixelFormat::Mono1})
            for (PixelFormat tf : {PixelFormat::Bgr24, PixelFormat::Bgra32})
                for (const Case& c : cases) {
                    const Bitmap source = Pattern(9, 7, sf);
                    DC src(const_cast<Bitmap*>(&source));
                    Bitmap b(16, 12, tf);
                    b.Fill(kBack);
                    DC dc(&b);
                    Apply(dc, s);
                    dc.StretchBlt(c.dst, src, c.src);
                    const TPoint d = s.viewportOrg - s.windowOrg;
                    // Model: normalised destination pixel i reads source i * |sw| / |dw|, mirrored
                    // when exactly one of the widths is negative.
                    auto map = [](int32_t p, int32_t d0, int32_t dw, int32_t s0, int32_t sw, int32_t& out) {
                        const int32_t dStart = dw < 0 ? d0 + dw : d0, sStart = sw < 0 ? s0 + sw : s0;
                        // Example, "mirror x by dst": dw = -10, so dStart = 0. Then p = 0 gives i
                        // = 0 and j = 0 * 9 / 10 = 0, mirrored to 9 - 1 - 0 = 8, so device column
                        // 0 reads source column 8.
                        const int32_t i = p - dStart, adw = std::abs(dw), asw = std::abs(sw);
                        if (i < 0 || i >= adw)
                            return false;
                        // This is a 64-bit product, then the floor. In "2x up", p = 7 gives 7 * 5
                        // / 10 = 3, which is source column 1 + 3 = 4.
                        int32_t j = int32_t(int64_t(i) * asw / adw);
                        if ((dw < 0) != (sw < 0))
                            j = asw - 1 - j;
                        out = sStart + j;
                        return true;
                    };
                    EXPECT_TRUE(Pixels(b,
                        [&](int32_t x, int32_t y) {
                            int32_t sx, sy;
                            // Any pixel that is clipped, outside the destination or mapped outside
                            // the source keeps the background.
                            if (!Visible(s, x, y)
                                || !map(x - d.x, c.dst.left, c.dst.Width(), c.src.left, c.src.Width(), sx)
                                || !map(y - d.y, c.dst.top, c.dst.Height(), c.src.top, c.src.Height(), sy)
                                || !source.Bounds().Contains(TPoint(sx, sy)))
                                return kBack;
                            return source.GetPixel(sx, sy);
                        }))
                        << c.name << " / " << s.name << " / " << int(tf);
                }
}

TEST(DC, TransparentBltSkipsKeyColour)
{
    Bitmap source(4, 2, PixelFormat::Bgr24);
    source.Fill(clFuchsia);
    source.SetPixel(1, 0, clRed);
    source.SetPixel(2, 1, clBlue);
    Bitmap b(8, 4, PixelFormat::Bgra32);
    b.Fill(kBack);
    DC dc(&b), src(&source);
    // Each source pixel becomes a 2x2 block, and fuchsia pixels are skipped, so only the red (1,
    // 0) and blue (2, 1) blocks land.
    dc.TransparentBlt({0, 0, 8, 4}, src, {0, 0, 4, 2}, clFuchsia);
    EXPECT_TRUE(Pixels(b, [](int32_t x, int32_t y) {
        if (x / 2 == 1 && y / 2 == 0)
            return clRed;
        if (x / 2 == 2 && y / 2 == 1)
            return clBlue;
        return kBack;
    }));
}

TEST(DC, AlphaBlendArithmetic)
{
    // Reference in real numbers: a = sa * ca / 255; out = (s * ca + d * (255 - a)) / 255, where s
    // is premultiplied with per-pixel alpha and straight (alpha 255) without.
    auto reference = [](int s, int d, int sa, int ca) {
        const int a = int(std::lround(sa * ca / 255.0));
        // Worked case, 0x80402010 over white with ca 255: a = 128, and blue 0x10 gives (16 * 255 +
        // 255 * 127) / 255 = 143.
        return std::min(255, int(std::lround((s * ca + d * (255 - a)) / 255.0)));
    };
    struct Case {
        uint32_t src, dst;
        uint8_t ca;
        bool perPixel;
    } cases[] = {
        {0x80402010, 0xFFFFFFFF, 255, true},
        {0x80402010, 0xFF336699, 128, true},
        {0x00000000, 0xFF123456, 255, true},
        {0xFFFFFFFF, 0xFF000000, 1, true},
        {0xFF804020, 0xFF102030, 77, false},
        {0x12804020, 0xFF102030, 255, false},
        {0x80FF8000, 0x00000000, 200, true},
        {0xFFC8C8C8, 0xFF000000, 0, true},
    };
    for (const Case& c : cases) {
        Bitmap source(1, 1, PixelFormat::Bgra32), target(1, 1, PixelFormat::Bgra32);
        source.SetPixel32(0, 0, c.src);
        target.SetPixel32(0, 0, c.dst);
        DC src(&source), dc(&target);
        dc.AlphaBlend({0, 0, 1, 1}, src, {0, 0, 1, 1}, c.ca, c.perPixel);
        const uint32_t got = target.GetPixel32(0, 0);
        // Without per-pixel alpha the source alpha counts as 255, so the 0x12 in one case is
        // expected to have no effect.
        const int sa = c.perPixel ? int(c.src >> 24) : 255;
        for (int shift = 0; shift < 32; shift += 8) {
            // The alpha channel is blended with sa as its source value. With ca 0, a is 0 and
            // every channel stays at its destination value.
            const int s = shift == 24 ? sa : int((c.src >> shift) & 0xFF);
            EXPECT_EQ(int((got >> shift) & 0xFF), reference(s, int((c.dst >> shift) & 0xFF), sa, c.ca))
                << std::hex << c.src << " over " << c.dst << " ca " << std::dec << int(c.ca) << " channel "
                << shift;
        }
    }
}

TEST(DC, AlphaBlendStretchesAndClips)
{
    Bitmap source(2, 1, PixelFormat::Bgra32);
    source.SetPixel32(0, 0, 0xFFFF0000);
    source.SetPixel32(1, 0, 0x00000000);
    Bitmap b(6, 2, PixelFormat::Bgr24);
    b.Fill(clWhite);
    DC dc(&b), src(&source);
    dc.ExcludeClipRect({0, 1, 6, 2});
    // The 2x1 source becomes two 3x2 blocks. The opaque red one covers columns 0..2, the
    // transparent black one leaves white, and row 1 is excluded from the clip.
    dc.AlphaBlend({0, 0, 6, 2}, src, {0, 0, 2, 1}, 255, true);
    EXPECT_TRUE(Pixels(b, [](int32_t x, int32_t y) { return y == 0 && x < 3 ? RGB(255, 0, 0) : clWhite; }));
}

TEST(DC, BlendMaskCoverage)
{
    Bitmap b(4, 3, PixelFormat::Bgra32);
    b.Fill(RGB(0, 100, 200));
    DC dc(&b);
    dc.SetWindowOrg({1, 0});
    dc.IntersectClipRect({1, 0, 4, 2}); // logical -> device (0, 0, 3, 2)
    const uint8_t mask[] = {0, 128, 255, 9, 255, 64, 1, 9};
    dc.BlendMask({1, 0}, mask, 3, 2, 4, RGB(255, 0, 0)); // device (0, 0); stride 4 skips the 9s
    // This is a linear mix toward c by k / 255, rounded. For example, green with k = 128 gives 100
    // - 100 * 128 / 255 = 49.8, which rounds to 50.
    auto mix = [](int c, int d, int k) { return uint8_t(std::lround(d + (c - d) * k / 255.0)); };
    EXPECT_TRUE(Pixels(b, [&](int32_t x, int32_t y) {
        // Row 2 and column 3 lie outside both the clip and the 3x2 mask.
        if (y >= 2 || x >= 3)
            return RGB(0, 100, 200);
        const int k = mask[y * 4 + x];
        return RGB(mix(255, 0, k), mix(0, 100, k), mix(0, 200, k));
    }));
}

// The 32-bit blend works on two channels a word; it must give every coverage, colour and
// background exactly what the per-channel 24-bit blend gives.
TEST(DC, BlendMaskSameIn24And32Bits)
{
    constexpr int32_t kW = 256, kH = 16;
    std::vector<uint8_t> mask(size_t(kW) * kH);
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x)
            mask[size_t(y) * kW + size_t(x)] = uint8_t(x);
    std::mt19937 random(13);
    std::printf("seed 13\n");
    for (int round = 0; round < 8; ++round) {
        Bitmap b24(kW, kH, PixelFormat::Bgr24), b32(kW, kH, PixelFormat::Bgra32);
        DC d24(&b24), d32(&b32);
        for (int32_t y = 0; y < kH; ++y) {
            // Rows 0 and 1 fix the black and white backgrounds, and the other rows are random.
            const TColor back = y == 0 ? clBlack : y == 1 ? clWhite : TColor(random() & 0xFFFFFF);
            d24.FillRect({0, y, kW, y + 1}, back);
            d32.FillRect({0, y, kW, y + 1}, back);
        }
        // Rounds 0 and 1 use white and black ink, and the rest use random colours.
        const TColor ink = round == 0 ? clWhite : round == 1 ? clBlack : TColor(random() & 0xFFFFFF);
        d24.BlendMask({0, 0}, mask.data(), kW, kH, kW, ink);
        d32.BlendMask({0, 0}, mask.data(), kW, kH, kW, ink);
        for (int32_t y = 0; y < kH; ++y)
            for (int32_t x = 0; x < kW; ++x)
                ASSERT_EQ(b24.GetPixel(x, y), b32.GetPixel(x, y))
                    << "k " << x << " row " << y << " ink " << ink;
    }
}

TEST(DC, LinesExcludeEndPointAndClip)
{
    struct Case {
        TPoint a, b;
        std::vector<TPoint> pixels;
    } cases[] = {
        {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
        {{0, 4}, {4, 6}, {{0, 4}, {1, 4}, {2, 5}, {3, 5}}},
        {{3, 3}, {3, 3}, {}},
    };
    // Each case lists the exact pixels: the start is drawn, the end is not, and a zero-length line
    // draws nothing. The shallow line from (0, 4) to (4, 6) steps down after two pixels.
    for (const Case& c : cases) {
        Bitmap b(8, 8, PixelFormat::Bgr24);
        DC dc(&b);
        dc.SetPen({clWhite});
        dc.MoveTo(c.a);
        dc.LineTo(c.b);
        // LineTo moves the pen to the end point even though that pixel is not drawn.
        EXPECT_EQ(dc.CurrentState().penPos, c.b);
        EXPECT_TRUE(Pixels(b,
            [&](int32_t x, int32_t y) {
                for (TPoint p : c.pixels)
                    if (p == TPoint(x, y))
                        return clWhite;
                return clBlack;
            }))
            << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    }
    // A line far outside the bitmap and one crossing a clip region write nothing outside.
    Bitmap b(8, 8, PixelFormat::Bgra32);
    DC dc(&b);
    dc.SetPen({clWhite});
    dc.IntersectClipRect({2, 0, 5, 8});
    // The endpoints lie far outside the bitmap, yet only columns 2..4 of row 3 may change.
    dc.MoveTo({-100000, 3});
    dc.LineTo({100000, 3});
    EXPECT_TRUE(
        Pixels(b, [](int32_t x, int32_t y) { return y == 3 && x >= 2 && x < 5 ? clWhite : clBlack; }));
}

TEST(DC, FrameRectAndRectangle)
{
    Bitmap b(8, 7, PixelFormat::Bgr24);
    DC dc(&b);
    // FrameRect draws a one-pixel border just inside the half-open rectangle: columns 1 and 5, and
    // rows 1 and 4.
    dc.FrameRect({1, 1, 6, 5}, clRed);
    EXPECT_TRUE(Pixels(b, [](int32_t x, int32_t y) {
        const bool edge = (x == 1 || x == 5) && y >= 1 && y <= 4;
        const bool topBottom = (y == 1 || y == 4) && x >= 1 && x <= 5;
        return edge || topBottom ? clRed : clBlack;
    }));
    b.Fill(clBlack);
    // A 2-pixel pen paints a 2-pixel border inside the rectangle, and the brush fills the
    // remaining columns 2..5 and rows 2..4.
    dc.SetPen({clBlue, 2});
    dc.SetBrush({clBtnFace});
    dc.Rectangle({0, 0, 8, 7});
    EXPECT_TRUE(Pixels(b, [](int32_t x, int32_t y) {
        return x >= 2 && x < 6 && y >= 2 && y < 5 ? ColorToRGB(clBtnFace) : clBlue;
    }));
    b.Fill(clBlack);
    // A clear pen with a clear brush must draw nothing.
    dc.SetPen({clWhite, 1, PenStyle::Clear});
    dc.SetBrush({clRed, BrushStyle::Clear});
    dc.Rectangle({0, 0, 8, 7});
    EXPECT_TRUE(Pixels(b, [](int32_t, int32_t) { return clBlack; }));
}

TEST(DC, SystemColoursResolve)
{
    // The system colour is global, so it is saved here and put back at the end.
    const TColor saved = GetSysColor(COLOR_BTNFACE);
    SetSysColor(COLOR_BTNFACE, RGB(1, 2, 3));
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(1, 2, 3));
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    Bitmap b(1, 1, PixelFormat::Bgr24);
    DC dc(&b);
    dc.FillRect({0, 0, 1, 1}, clBtnFace);
    EXPECT_EQ(b.GetPixel(0, 0), RGB(1, 2, 3));
    SetSysColor(COLOR_BTNFACE, saved);
    // An invalid index gives clBlack.
    EXPECT_EQ(GetSysColor(-5), clBlack);
}

TEST(DC, SaveAndRestoreLevels)
{
    Bitmap b(4, 4, PixelFormat::Bgr24);
    DC dc(&b);
    dc.SetTextColor(clRed);
    // SaveDC returns the new depth, starting at 1.
    EXPECT_EQ(dc.SaveDC(), 1);
    dc.SetTextColor(clBlue);
    dc.IntersectClipRect({0, 0, 1, 1});
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetTextColor(clLime);
    EXPECT_EQ(dc.SaveDC(), 3);
    dc.SetWindowOrg({5, 5});

    // A negative level counts back from the newest save, so -1 restores level 3, drops it, and
    // undoes the window origin set after it.
    EXPECT_TRUE(dc.RestoreDC(-1)); // back to level 3's state
    EXPECT_EQ(dc.TextColor(), clLime);
    EXPECT_EQ(dc.WindowOrg(), TPoint());
    EXPECT_TRUE(dc.RestoreDC(1)); // absolute: drops levels 2 and 1
    EXPECT_EQ(dc.TextColor(), clRed);
    EXPECT_EQ(dc.GetClipBox(), TRect(0, 0, 4, 4));
    // No saved level remains after restoring level 1, so every argument fails, 1 included.
    for (int bad : {0, 1, -1, 5})
        EXPECT_FALSE(dc.RestoreDC(bad)) << bad;
}

TEST(DC, ClipCalls)
{
    Bitmap b(10, 10, PixelFormat::Bgr24);
    DC dc(&b);
    dc.SetViewportOrg({2, 0});
    // With viewport (2, 0), logical columns 0..2 are device columns 2..4. What remains is two
    // pieces, so the result is complex.
    EXPECT_EQ(dc.ExcludeClipRect({0, 0, 3, 10}), COMPLEXREGION); // device columns 2..4 excluded
    EXPECT_EQ(dc.EffectiveClip(), Region(TRect(0, 0, 10, 10)).Subtracted(Region(TRect(2, 0, 5, 10))));
    // Logical (1, 5) is device (3, 5), which is excluded; logical (3, 5) is device (5, 5), which
    // is kept.
    EXPECT_FALSE(dc.PtVisible({1, 5}));
    EXPECT_TRUE(dc.PtVisible({3, 5}));
    EXPECT_EQ(dc.IntersectClipRect({0, 0, 20, 4}), SIMPLEREGION); // device (5, 0, 10, 4)
    // Moving down by 3 gives device (5, 3, 10, 7). Logical (3, 1) is device (5, 1), now outside,
    // and logical (3, 4) is device (5, 4), inside.
    EXPECT_EQ(dc.OffsetClipRgn(0, 3), SIMPLEREGION);
    EXPECT_FALSE(dc.PtVisible({3, 1}));
    EXPECT_TRUE(dc.PtVisible({3, 4}));
    const Region empty;
    // Selecting an empty region leaves nothing drawable.
    EXPECT_EQ(dc.SelectClipRgn(&empty), NULLREGION);
    EXPECT_EQ(dc.GetClipBox(), TRect());
    EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
    // With no clip region, the box is the whole bitmap in logical coordinates: device (0, 0, 10,
    // 10) less the viewport origin.
    EXPECT_EQ(dc.GetClipBox(), TRect(-2, 0, 8, 10));
    // Logical -3 is device -1, outside the bitmap, which reads as clNone rather than a colour.
    EXPECT_EQ(dc.GetPixel({-3, 0}), clNone);
}

} // namespace
} // namespace zp
