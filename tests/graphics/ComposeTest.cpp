// Nine-part, all-stretch, three-part and border-band compositions, checked by where every target
// pixel came from.

#include "GraphicsTestUtil.h"
#include "graphics/zpUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace zp {
namespace {

using testutil::CoordinatePicture;
using testutil::kTag;
using testutil::Origin;

constexpr TColor kSentinel = RGB(1, 2, 3); // blue 3 never occurs in a coordinate picture

// A 40 x 30 rectangle at (3, 2) of a 50 x 40 picture, with corner points off the client rectangle.
struct Skin {
    // Each pixel of this picture encodes its own coordinates, so Origin recovers where a target
    // pixel was copied from; only the part inside R is skin, and the frame around R must never
    // reach the output.
    Bitmap picture = CoordinatePicture(50, 40);
    TRect R {3, 2, 43, 32};
    // Corner points are relative to R: lt and rt bound the top middle (columns 8 to 30), lt and lb
    // the left middle (rows 7 to 23), and rt and rb the right middle (rows 6 to 24).
    TPoint lt {8, 7}, rt {30, 6}, lb {9, 23}, rb {31, 24};
    // C is the client rectangle in R's coordinates; outside it lie fixed borders 5 pixels wide on
    // the left, 4 on top, 5 on the right (40 - 35) and 4 at the bottom (30 - 26).
    TRect C {5, 4, 35, 26};
    int32_t W = 40, H = 30;

    // Geometry for one target size: the output size AW x AH, the four corner points moved to that
    // size, and D, the client rectangle in target coordinates.
    struct Target {
        int32_t AW, AH;
        TPoint lt, rt, lb, rb;
        TRect D;
    };
    Target Resize(int32_t w, int32_t h) const
    {
        Target t {w, h, {}, {}, {}, {}, {}};
        // Fills AW, AH, the target points and D through its reference parameters from the skin's
        // points, C and W x H.
        ComputeTargetGeometry(1, lt, rt, lb, rb, C, W, H, t.AW, t.AH, t.lt, t.rt, t.lb, t.rb, t.D);
        return t;
    }
    Bitmap Compose(const Target& t, bool stretch, int stretchType = stFull, bool centre = true) const
    {
        Bitmap out(t.AW, t.AH, PixelFormat::Bgr24);
        // The fill comes first, so any pixel the composition skips keeps blue 3 and fails the kTag
        // check below.
        out.Fill(kSentinel);
        // The same stretch flag goes to all five stretch parameters; centre and stretchType come
        // from the defaults unless given.
        ComposeSkinImage(out, picture, R, lt, rt, lb, rb, C, t.lt, t.rt, t.lb, t.rb, t.D, t.AW, t.AH, centre,
            stretch, stretch, stretch, stretch, stretch, stretchType);
        return out;
    }
    // Source pixel (relative to R) of a target pixel.
    TPoint From(const Bitmap& b, int32_t x, int32_t y) const
    {
        // Subtracting R's top-left turns a picture coordinate into one relative to R, the frame
        // that lt, C and the other skin fields use.
        return Origin(b.GetPixel(x, y)) - R.TopLeft();
    }
};

TEST(ComposeSkinImage, EveryTargetPixelComesFromR)
{
    const Skin skin;
    for (bool stretch : {false, true})
        for (TSize size : {TSize(40, 30), TSize(123, 77), TSize(41, 31), TSize(300, 31)}) {
            const auto t = skin.Resize(size.cx, size.cy);
            const Bitmap out = skin.Compose(t, stretch);
            ASSERT_EQ(out.Width(), size.cx);
            for (int32_t y = 0; y < out.Height(); ++y)
                for (int32_t x = 0; x < out.Width(); ++x) {
                    const TColor c = out.GetPixel(x, y);
                    // Blue kTag marks a pixel taken from the coordinate picture; the sentinel's
                    // blue 3 never matches it.
                    ASSERT_EQ(GetBValue(c), kTag)
                        << "unwritten pixel " << x << "," << y << " stretch " << stretch;
                    // R.left is 3, so a pixel from picture columns 0 to 2 or any other part of the
                    // frame fails here.
                    ASSERT_TRUE(skin.R.Contains(Origin(c))) << x << "," << y;
                }
        }
}

TEST(ComposeSkinImage, AtTheSourceSizeItIsACopyOfR)
{
    const Skin skin;
    for (bool stretch : {false, true}) {
        // At 40 x 30 nothing is tiled or stretched, so every target pixel must map to the same
        // point of R whatever the flag.
        const Bitmap out = skin.Compose(skin.Resize(40, 30), stretch);
        for (int32_t y = 0; y < 30; ++y)
            for (int32_t x = 0; x < 40; ++x)
                ASSERT_EQ(skin.From(out, x, y), TPoint(x, y)) << x << "," << y;
    }
}

TEST(ComposeSkinImage, CornersAreCopiedOneToOne)
{
    const Skin skin;
    const auto t = skin.Resize(123, 77);
    // dW and dH are the growth, 123 - 40 and 77 - 30, by which the right and bottom corner pieces
    // move.
    const int32_t dW = 83, dH = 47;
    for (bool stretch : {false, true}) {
        const Bitmap out = skin.Compose(t, stretch);
        // Top-left: pieces 1 and 2; top-right 3 and 4; bottom-left 5 and 6; bottom-right 7 and 8.
        for (int32_t y = 0; y < skin.C.top; ++y) {
            for (int32_t x = 0; x < skin.lt.x; ++x)
                ASSERT_EQ(skin.From(out, x, y), TPoint(x, y));
            // Source columns 30 to 39 of the top band land at target columns 113 to 122, the last
            // column.
            for (int32_t x = skin.rt.x; x < skin.W; ++x)
                ASSERT_EQ(skin.From(out, x + dW, y), TPoint(x, y));
        }
        // Source rows 23 to 29 of the left border, columns 0 to 4, appear 47 rows lower.
        for (int32_t y = skin.lb.y; y < skin.H; ++y)
            for (int32_t x = 0; x < skin.C.left; ++x)
                ASSERT_EQ(skin.From(out, x, y + dH), TPoint(x, y));
        // Source rows 26 to 29, columns 31 to 39, move by both dW and dH.
        for (int32_t y = skin.C.bottom; y < skin.H; ++y)
            for (int32_t x = skin.rb.x; x < skin.W; ++x)
                ASSERT_EQ(skin.From(out, x + dW, y + dH), TPoint(x, y));
    }
}

TEST(ComposeSkinImage, EdgesTileFromTheNearCornerOrStretch)
{
    const Skin skin;
    const auto t = skin.Resize(123, 77);
    const int32_t topStep = skin.rt.x - skin.lt.x; // 22 source columns over 105 target columns
    const Bitmap tiled = skin.Compose(t, false);
    const Bitmap stretched = skin.Compose(t, true);
    for (int32_t x = t.lt.x; x < t.rt.x; ++x)
        for (int32_t y = 0; y < t.D.top; ++y) {
            // Tiled: the source column restarts every 22 target columns counted from t.lt.x, e.g.
            // 50 columns past t.lt.x gives 8 + 50 % 22 = 14.
            ASSERT_EQ(skin.From(tiled, x, y), TPoint(skin.lt.x + (x - t.lt.x) % topStep, y)) << x;
            // Stretched: the offset is scaled by 22 / 105 and truncated, e.g. 50 columns past
            // t.lt.x gives 8 + 1100 / 105 = 18.
            ASSERT_EQ(
                skin.From(stretched, x, y), TPoint(skin.lt.x + (x - t.lt.x) * topStep / (t.rt.x - t.lt.x), y))
                << x;
        }
    // The right middle covers source rows 6 to 24, 18 rows, repeated or stretched between the
    // target's rt.y and rb.y.
    const int32_t rightStep = skin.rb.y - skin.rt.y;
    for (int32_t y = t.rt.y; y < t.rb.y; ++y)
        for (int32_t x = t.D.right; x < t.AW; ++x) {
            // The right band keeps its width, so its source column is C.right plus the offset from
            // D.right.
            const int32_t sx = skin.C.right + x - t.D.right;
            ASSERT_EQ(skin.From(tiled, x, y), TPoint(sx, skin.rt.y + (y - t.rt.y) % rightStep)) << y;
            ASSERT_EQ(skin.From(stretched, x, y),
                TPoint(sx, skin.rt.y + (y - t.rt.y) * rightStep / (t.rb.y - t.rt.y)))
                << y;
        }
    // The centre: tiled from D's top-left, or stretched over D.
    const int32_t cw = skin.C.Width(), ch = skin.C.Height();
    // C is 30 x 22 source pixels, tiled with those periods or scaled over D's size.
    for (int32_t y = t.D.top; y < t.D.bottom; ++y)
        for (int32_t x = t.D.left; x < t.D.right; ++x) {
            ASSERT_EQ(skin.From(tiled, x, y),
                TPoint(skin.C.left + (x - t.D.left) % cw, skin.C.top + (y - t.D.top) % ch));
            ASSERT_EQ(skin.From(stretched, x, y),
                TPoint(skin.C.left + (x - t.D.left) * cw / t.D.Width(),
                    skin.C.top + (y - t.D.top) * ch / t.D.Height()));
        }
}

TEST(ComposeSkinImage, TilesOfATenPixelEdgeAreCutAtTheSpanEnd)
{
    // A 10-pixel top middle over spans of 25 and 30 pixels.
    Bitmap picture = CoordinatePicture(30, 20);
    // 25 columns are not a whole number of 10-pixel tiles, so the last tile is cut to 5 columns;
    // 30 columns are exactly three tiles.
    for (int32_t span : {25, 30}) {
        // The left and right corners are 10 pixels wide each, around the middle span.
        const int32_t AW = 10 + span + 10;
        Bitmap out(AW, 20, PixelFormat::Bgr24);
        out.Fill(kSentinel);
        ComposeSkinImage(out, picture, {0, 0, 30, 20}, {10, 5}, {20, 5}, {10, 15}, {20, 15}, {10, 5, 20, 15},
            {10, 5}, {10 + span, 5}, {10, 15}, {10 + span, 15}, {10, 5, 10 + span, 15}, AW, 20, false, false,
            false, false, false, false, stFull);
        for (int32_t x = 10; x < 10 + span; ++x)
            EXPECT_EQ(Origin(out.GetPixel(x, 0)), TPoint(10 + (x - 10) % 10, 0)) << span << " " << x;
        // For span 25, x = 34 still takes source column 14, and x = 35 starts the right corner at
        // source column 20.
        EXPECT_EQ(Origin(out.GetPixel(10 + span, 0)), TPoint(20, 0)) << "right corner follows";
    }
}

TEST(ComposeSkinImage, HorizontalStretchTypeRepeatsTheStretchedCentreAcross)
{
    // A 20 x 20 centre into a 50 x 33 client rectangle: stretched to 20 x 33, at x 0, 20, 40.
    Bitmap picture = CoordinatePicture(30, 30);
    const TRect C(5, 5, 25, 25);
    const TRect D(5, 5, 55, 38);
    Bitmap out(60, 43, PixelFormat::Bgr24);
    out.Fill(kSentinel);
    ComposeSkinImage(out, picture, {0, 0, 30, 30}, {5, 5}, {25, 5}, {5, 25}, {25, 25}, C, {5, 5}, {55, 5},
        {5, 38}, {55, 38}, D, 60, 43, true, true, true, true, true, true, stHorz);
    // Example: x = 47 gives 5 + 42 % 20 = 7, and y = 37 gives 5 + 32 * 20 / 33 = 24.
    for (int32_t y = D.top; y < D.bottom; ++y)
        for (int32_t x = D.left; x < D.right; ++x)
            ASSERT_EQ(Origin(out.GetPixel(x, y)), TPoint(5 + (x - 5) % 20, 5 + (y - 5) * 20 / 33))
                << x << "," << y;
    // Vertical type: stretched to the client width, repeated down.
    out.Fill(kSentinel);
    ComposeSkinImage(out, picture, {0, 0, 30, 30}, {5, 5}, {25, 5}, {5, 25}, {25, 25}, C, {5, 5}, {55, 5},
        {5, 38}, {55, 38}, D, 60, 43, true, true, true, true, true, true, stVert);
    // Example: x = 54 gives 5 + 49 * 20 / 50 = 24, and y = 37 gives 5 + 32 % 20 = 17.
    for (int32_t y = D.top; y < D.bottom; ++y)
        for (int32_t x = D.left; x < D.right; ++x)
            ASSERT_EQ(Origin(out.GetPixel(x, y)), TPoint(5 + (x - 5) * 20 / 50, 5 + (y - 5) % 20))
                << x << "," << y;
}

TEST(ComposeSkinImage, TooNarrowTargetShowsTheRightCornersOverTheLeftOnes)
{
    const Skin skin;
    // Narrower than the fixed parts (8 + 10 = 18 columns on the top band).
    const auto t = skin.Resize(12, 30);
    // Tiled composition; only row 0 is checked, where both top corner pieces lie.
    const Bitmap out = skin.Compose(t, false);
    ASSERT_EQ(out.Width(), 12);
    // Top-right corner piece 3 starts at Q_RT.x = 2 and wins over piece 1.
    for (int32_t x = t.rt.x; x < 12; ++x)
        EXPECT_EQ(skin.From(out, x, 0), TPoint(x - t.rt.x + skin.rt.x, 0)) << x;
    // Left of Q_RT.x only piece 1 remains; no top middle was drawn.
    for (int32_t x = 0; x < t.rt.x; ++x)
        EXPECT_EQ(skin.From(out, x, 0), TPoint(x, 0)) << x;
}

TEST(ComposeSkinImage, DegenerateCornersOrEmptyPictureOnlySizeTheTarget)
{
    const Skin skin;
    Bitmap out(5, 5, PixelFormat::Bgr24);
    out.Fill(kSentinel);
    const auto t = skin.Resize(60, 40);
    // rb is moved to (lt.x, 24), so the bottom-right point no longer lies right of the left
    // corners; the target must still take width 60 while (0, 0) keeps kSentinel.
    ComposeSkinImage(out, skin.picture, skin.R, skin.lt, skin.rt, skin.lb, {skin.lt.x, 24}, skin.C, t.lt,
        t.rt, t.lb, t.rb, t.D, 60, 40, true, false, false, false, false, false, stFull);
    EXPECT_EQ(out.Width(), 60);
    EXPECT_EQ(out.GetPixel(0, 0), kSentinel);
    // An empty picture with a width of 70 that differs from t: only the target's size follows the
    // call.
    ComposeSkinImage(out, Bitmap(), skin.R, skin.lt, skin.rt, skin.lb, skin.rb, skin.C, t.lt, t.rt, t.lb,
        t.rb, t.D, 70, 45, true, false, false, false, false, false, stFull);
    EXPECT_EQ(out.Width(), 70);
    EXPECT_EQ(out.GetPixel(0, 0), kSentinel);
}

TEST(ComposeSkinImage, ComposesIntoA32BitTargetWithOpaqueAlpha)
{
    const Skin skin;
    const auto t = skin.Resize(90, 50);
    // Starts as 1 x 1; the loop below reads every pixel of the AW x AH size the call must give it.
    Bitmap out(1, 1, PixelFormat::Bgra32);
    // Centre on, with the five stretch flags alternating false, true, false, true, false, so tiled
    // and stretched parts mix in one image.
    ComposeSkinImage(out, skin.picture, skin.R, skin.lt, skin.rt, skin.lb, skin.rb, skin.C, t.lt, t.rt, t.lb,
        t.rb, t.D, t.AW, t.AH, true, false, true, false, true, false, stFull);
    // Same pixels as the 24-bit composition with the same flags.
    const Bitmap tiled = [&] {
        Bitmap b(t.AW, t.AH, PixelFormat::Bgr24);
        ComposeSkinImage(b, skin.picture, skin.R, skin.lt, skin.rt, skin.lb, skin.rb, skin.C, t.lt, t.rt,
            t.lb, t.rb, t.D, t.AW, t.AH, true, false, true, false, true, false, stFull);
        return b;
    }();
    for (int32_t y = 0; y < t.AH; ++y)
        for (int32_t x = 0; x < t.AW; ++x) {
            // GetPixel compares colour only; the alpha byte is checked on its own and must be
            // fully opaque.
            ASSERT_EQ(out.GetPixel(x, y), tiled.GetPixel(x, y));
            ASSERT_EQ(out.GetPixel32(x, y) >> 24, 0xFFu);
        }
}

TEST(ComposeStretchedSkinImage, StretchesEverythingBetweenTheClientEdges)
{
    const Skin skin;
    Bitmap out(100, 60, PixelFormat::Bgr24);
    // Only R and C are given: the corners keep their source size and everything between the client
    // edges stretches to fill 100 x 60.
    ComposeStretchedSkinImage(out, skin.picture, skin.R, skin.C, true);
    EXPECT_EQ(out.Width(), 100);
    // Corners 1:1 (C.left x C.top), the centre stretched over D = (5, 4, 95, 56).
    EXPECT_EQ(skin.From(out, 0, 0), TPoint(0, 0));
    EXPECT_EQ(skin.From(out, 99, 59), TPoint(39, 29));
    // (95, 4) is the first column of the right band at D's top, so it maps to source (35, 4).
    EXPECT_EQ(skin.From(out, 95, 4), TPoint(35, 4));
    // The 30 x 22 centre spans D's 90 x 52: x = 50 gives 5 + 45 * 30 / 90 = 20, and y = 30 gives 4
    // + 26 * 22 / 52 = 15.
    EXPECT_EQ(skin.From(out, 50, 30), TPoint(5 + 45 * 30 / 90, 4 + 26 * 22 / 52));
}

// a and b are the left and right end widths, length is the target width, and stretch chooses
// stretching the middle over tiling it.
struct ThreePartCase {
    const char* name;
    int32_t a, b, length;
    bool stretch;
};

TEST(ComposeHorzSkinImage, EndsStayAndTheMiddleTilesOrStretches)
{
    // The button of the stored skins: 74 x 21, 4-pixel ends.
    const Bitmap picture = CoordinatePicture(80, 25);
    const TRect R(2, 1, 76, 22);
    const ThreePartCase cases[] = {
        {"tile to 200", 4, 4, 200, false},
        {"stretch to 200", 4, 4, 200, true},
        {"tile to 30", 4, 4, 30, false},
        {"no ends", 0, 0, 150, false},
        {"too narrow for the ends", 4, 4, 6, false},
    };
    for (const ThreePartCase& c : cases) {
        Bitmap out(1, 1, PixelFormat::Bgr24);
        out.Fill(kSentinel);
        // The output is resized from 1 x 1 to length x 21, R's height.
        ComposeHorzSkinImage(c.a, c.b, out, c.stretch, c.length, picture, R);
        ASSERT_EQ(out.Width(), c.length) << c.name;
        ASSERT_EQ(out.Height(), 21) << c.name;
        // m is the source middle width and span the target middle width; for "stretch to 200", m =
        // 66 and span = 192, so x = 100 maps to 4 + 96 * 66 / 192 = 37.
        const int32_t m = 74 - c.a - c.b, span = c.length - c.a - c.b;
        for (int32_t y = 0; y < 21; ++y)
            for (int32_t x = 0; x < c.length; ++x) {
                TPoint expect;
                // The right end is tested first, so where the ends overlap it wins: at length 6, x
                // = 2 to 5 come from source 70 to 73, and x = 0 and 1 come from the left end.
                if (x >= c.length - c.b)
                    expect = {74 - (c.length - x), y};
                else if (x < c.a)
                    expect = {x, y};
                else
                    expect = {c.a + (c.stretch ? (x - c.a) * m / span : (x - c.a) % m), y};
                ASSERT_EQ(Origin(out.GetPixel(x, y)) - R.TopLeft(), expect) << c.name << " " << x << "," << y;
            }
    }
}

TEST(ComposeVertSkinImage, EndsStayAndTheMiddleTilesOrStretches)
{
    const Bitmap picture = CoordinatePicture(30, 60);
    const TRect R(3, 4, 23, 54); // 20 x 50
    for (bool stretch : {false, true}) {
        Bitmap out;
        // Ends of 6 and 9 rows and a target height of 140; the width stays R's 20.
        ComposeVertSkinImage(6, 9, out, stretch, 140, picture, R);
        ASSERT_EQ(out.Width(), 20);
        ASSERT_EQ(out.Height(), 140);
        for (int32_t y = 0; y < 140; ++y) {
            // The middle is 35 source rows (50 - 6 - 9) over 125 target rows; stretched, y = 70
            // gives 6 + 64 * 35 / 125 = 23, and the bottom end starts at y = 131 with source row
            // 41.
            const int32_t sy = y < 6 ? y
                : y >= 131           ? 50 - (140 - y)
                                     : 6 + (stretch ? (y - 6) * 35 / 125 : (y - 6) % 35);
            ASSERT_EQ(Origin(out.GetPixel(7, y)) - R.TopLeft(), TPoint(7, sy)) << stretch << " " << y;
        }
    }
}

TEST(ComposeSkinBorderBands, SizesAndStretchedBandsMatchTheNinePartImage)
{
    const Skin skin;
    const auto t = skin.Resize(150, 90);
    Bitmap top, bottom, left, right;
    ComposeSkinBorderBands(skin.picture, skin.R, skin.lt, skin.rt, skin.lb, skin.rb, skin.C, t.lt, t.rt, t.lb,
        t.rb, t.D, t.AW, t.AH, true, true, true, true, top, bottom, left, right);
    // The top and bottom bands span the full 150 width, with heights equal to the fixed borders,
    // C.top = 4 and H - C.bottom = 4.
    EXPECT_EQ(top.Width(), 150);
    EXPECT_EQ(top.Height(), skin.C.top);
    EXPECT_EQ(bottom.Width(), 150);
    EXPECT_EQ(bottom.Height(), skin.H - skin.C.bottom);
    EXPECT_EQ(left.Width(), skin.C.left);
    // The side bands fill the height between those, 90 - 4 - 4 = 82, and are C.left = 5 and W -
    // C.right = 5 wide.
    EXPECT_EQ(left.Height(), 90 - top.Height() - bottom.Height());
    EXPECT_EQ(right.Width(), skin.W - skin.C.right);
    EXPECT_EQ(right.Height(), left.Height());

    // Drawn at their origins, stretched bands give the frame of the stretched nine-part image.
    const Bitmap whole = skin.Compose(t, true);
    // Each band is paired with the target point where its top-left lies in the nine-part image.
    const struct {
        const Bitmap& band;
        TPoint at;
    } placed[] = {{top, {0, 0}}, {bottom, {0, 90 - bottom.Height()}}, {left, {0, top.Height()}},
        {right, {150 - right.Width(), top.Height()}}};
    for (const auto& p : placed)
        for (int32_t y = 0; y < p.band.Height(); ++y)
            for (int32_t x = 0; x < p.band.Width(); ++x)
                ASSERT_EQ(p.band.GetPixel(x, y), whole.GetPixel(p.at.x + x, p.at.y + y))
                    << p.at.x << "," << p.at.y << " + " << x << "," << y;
}

TEST(ComposeSkinBorderBands, TiledBandsStartAtTheirOwnOriginAndUnbuiltBandsAreEmpty)
{
    const Skin skin;
    const auto t = skin.Resize(150, 90);
    Bitmap top, bottom, left, right;
    ComposeSkinBorderBands(skin.picture, skin.R, skin.lt, skin.rt, skin.lb, skin.rb, skin.C, t.lt, t.rt, t.lb,
        t.rb, t.D, t.AW, t.AH, false, false, false, false, top, bottom, left, right);
    // step is the top middle's source width, 22; the expected phase is x % step from the band's
    // own column 0, not an offset from t.lt.x as in the tiled nine-part image.
    const int32_t step = skin.rt.x - skin.lt.x;
    // Between the ends the middle tiles from column 0 of the band.
    for (int32_t x = t.lt.x; x < t.rt.x; ++x)
        ASSERT_EQ(Origin(top.GetPixel(x, 1)) - skin.R.TopLeft(), TPoint(skin.lt.x + x % step, 1)) << x;
    const int32_t vstep = skin.lb.y - skin.lt.y;
    // Band row 0 is source row C.top, so the left middle starts at band row lt.y - C.top = 3 and
    // stops C.bottom - lb.y = 3 rows before the band's end; vstep is 23 - 7 = 16.
    for (int32_t y = skin.lt.y - skin.C.top; y < left.Height() - (skin.C.bottom - skin.lb.y); ++y)
        ASSERT_EQ(Origin(left.GetPixel(2, y)) - skin.R.TopLeft(), TPoint(2, skin.lt.y + y % vstep)) << y;

    // A client rectangle as wide as the target leaves no room for side bands.
    Bitmap t2, b2, l2, r2;
    // D spans columns 0 to 150, the whole target width, leaving zero width for the left and right
    // bands.
    ComposeSkinBorderBands(skin.picture, skin.R, skin.lt, skin.rt, skin.lb, skin.rb, skin.C, t.lt, t.rt, t.lb,
        t.rb, TRect(0, 4, 150, 86), 150, 90, false, false, false, false, t2, b2, l2, r2);
    EXPECT_TRUE(l2.IsEmpty());
    EXPECT_EQ(l2.Width(), 0);
    EXPECT_TRUE(r2.IsEmpty());
    EXPECT_FALSE(t2.IsEmpty());
    // An unbuilt band is fully empty, 0 x 0, not only zero wide.
    EXPECT_EQ(l2.Height(), 0);
}

} // namespace
} // namespace zp
