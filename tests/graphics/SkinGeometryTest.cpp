// Sizing kinds and target geometry of resized skin rectangles.

#include "graphics/zpUtils.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

// One row of the sizing-kind table: the source rectangle R, the four corner points and the kind
// SkinSizingKind is expected to return for them.
struct KindCase {
    const char* name;
    TRect R;
    TPoint lt, rt, lb, rb;
    int kind;
};

// The rows expect -1 for an empty or inverted R, 1 only when all four corners are set, 2 when rt
// is set but the set is not complete, 3 when only lt and lb are set, and 0 when only lt is set.
TEST(SkinSizingKind, FollowsTheCornerPointsInOrder)
{
    const KindCase cases[] = {
        {"empty R", {0, 0, 0, 10}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, -1},
        {"inverted R", {10, 0, 5, 10}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, -1},
        {"nine-part", {0, 0, 40, 30}, {5, 5}, {35, 5}, {5, 25}, {35, 25}, 1},
        {"rb.x zero is not nine-part", {0, 0, 40, 30}, {5, 5}, {35, 5}, {5, 25}, {0, 25}, 2},
        {"button of the stored skins", {0, 0, 74, 21}, {4, 11}, {70, 8}, {0, 0}, {0, 0}, 2},
        {"rt.y alone", {0, 0, 74, 21}, {0, 0}, {0, 3}, {0, 0}, {0, 0}, 2},
        {"vertical", {0, 0, 20, 60}, {0, 5}, {0, 0}, {0, 55}, {0, 0}, 3},
        {"fixed", {0, 0, 20, 60}, {3, 3}, {0, 0}, {0, 0}, {0, 0}, 0},
    };
    for (const KindCase& c : cases)
        EXPECT_EQ(SkinSizingKind(c.R, c.lt, c.rt, c.lb, c.rb), c.kind) << c.name;
}

struct Geometry {
    int32_t w, h;
    TPoint lt, rt, lb, rb;
    TRect D;
};

// w and h go in as the wanted size and may come back changed, while the corner and client outputs
// start at a marker so a test can tell which outputs the kind left unwritten.
Geometry Compute(int kind, int32_t w, int32_t h)
{
    // R is 40 x 30; the Q and D outputs start at a marker so untouched ones show.
    const TPoint marker {-99, -99};
    Geometry g {w, h, marker, marker, marker, marker, {-1, -1, -1, -1}};
    ComputeTargetGeometry(kind, {5, 6}, {33, 4}, {7, 24}, {31, 26}, {4, 3, 36, 27}, 40, 30, g.w, g.h, g.lt,
        g.rt, g.lb, g.rb, g.D);
    return g;
}

TEST(ComputeTargetGeometry, MovesTheFarCornersByTheSizeChange)
{
    // With R 40 x 30: rt.x is 33 + 60 = 93, lb.y is 24 + 20 = 44, rb is (31 + 60, 26 + 20) and D
    // grows from (4, 3, 36, 27) to right 96 and bottom 47, while lt stays put.
    Geometry g = Compute(1, 100, 50); // dW = 60, dH = 20
    EXPECT_EQ(g.w, 100);
    EXPECT_EQ(g.h, 50);
    EXPECT_EQ(g.lt, TPoint(5, 6));
    EXPECT_EQ(g.rt, TPoint(93, 4));
    EXPECT_EQ(g.lb, TPoint(7, 44));
    EXPECT_EQ(g.rb, TPoint(91, 46));
    EXPECT_EQ(g.D, TRect(4, 3, 96, 47));

    // Smaller than R: the far corners move inward and may cross the near ones.
    g = Compute(1, 10, 5);
    EXPECT_EQ(g.rt, TPoint(3, 4));
    EXPECT_EQ(g.lb, TPoint(7, -1));
    EXPECT_EQ(g.D, TRect(4, 3, 6, 2));
    EXPECT_TRUE(g.D.IsEmpty());
}

TEST(ComputeTargetGeometry, HorizontalKindForcesTheHeightAndKeepsTheBottomCorners)
{
    // Kind 2 replaces h with R's height of 30 and applies only dW = 60, so the bottom corners keep
    // the marker and D's bottom stays at 27.
    const Geometry g = Compute(2, 100, 77);
    EXPECT_EQ(g.w, 100);
    EXPECT_EQ(g.h, 30);
    EXPECT_EQ(g.lt, TPoint(5, 6));
    EXPECT_EQ(g.rt, TPoint(93, 4));
    EXPECT_EQ(g.lb, TPoint(-99, -99));
    EXPECT_EQ(g.rb, TPoint(-99, -99));
    EXPECT_EQ(g.D, TRect(4, 3, 96, 27));
}

TEST(ComputeTargetGeometry, VerticalKindForcesTheWidthAndKeepsTheRightCorners)
{
    // Kind 3 replaces w with R's width of 40 and applies dH = 70: lb.y is 24 + 70 = 94 and D's
    // bottom is 27 + 70 = 97.
    const Geometry g = Compute(3, 77, 100);
    EXPECT_EQ(g.w, 40);
    EXPECT_EQ(g.h, 100);
    EXPECT_EQ(g.lb, TPoint(7, 94));
    EXPECT_EQ(g.rt, TPoint(-99, -99));
    EXPECT_EQ(g.rb, TPoint(-99, -99));
    EXPECT_EQ(g.D, TRect(4, 3, 36, 97));
}

TEST(ComputeTargetGeometry, FixedAndEmptyKinds)
{
    // Kind 0 gives R's own size and D equal to the client rectangle, and writes no corner.
    Geometry g = Compute(0, 77, 100);
    EXPECT_EQ(g.w, 40);
    EXPECT_EQ(g.h, 30);
    EXPECT_EQ(g.D, TRect(4, 3, 36, 27));
    EXPECT_EQ(g.lt, TPoint(-99, -99));

    // Kind -1 writes nothing: w and h keep the wanted size and D keeps its marker.
    g = Compute(-1, 77, 100);
    EXPECT_EQ(g.w, 77);
    EXPECT_EQ(g.h, 100);
    EXPECT_EQ(g.D, TRect(-1, -1, -1, -1));
}

TEST(ComputeTargetGeometry, ButtonOfTheStoredSkinsAtWidth200)
{
    const TRect R(0, 0, 74, 21);
    const TPoint lt {4, 11}, rt {70, 8};
    const int kind = SkinSizingKind(R, lt, rt, {}, {});
    ASSERT_EQ(kind, 2);
    int32_t w = 200, h = 50;
    TPoint qlt, qrt, qlb, qrb;
    TRect D;
    // dW is 200 - 74 = 126, so qrt.x is 70 + 126 = 196, which leaves 4 pixels at the right and 192
    // between the corners.
    ComputeTargetGeometry(kind, lt, rt, {}, {}, {4, 4, 70, 17}, 74, 21, w, h, qlt, qrt, qlb, qrb, D);
    EXPECT_EQ(h, 21);
    EXPECT_EQ(qlt.x, 4); // 4-pixel fixed left part
    EXPECT_EQ(w - qrt.x, 4); // 4-pixel fixed right part
    EXPECT_EQ(qrt.x - qlt.x, 192); // the middle
}

} // namespace
} // namespace zp
