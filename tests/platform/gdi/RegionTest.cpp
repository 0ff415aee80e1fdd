// Region: the half-open convention, set operations against a pixel model, band structure,
// region data in and out.

#include "platform/gdi/Region.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <cstring>
#include <random>

namespace zp {
namespace {

bool SelfCheck(const Region& r)
{
    return pixman_region32_selfcheck(static_cast<pixman_region32_t*>(r.Native()));
}

// The one test that fixes the rectangle convention for regions: left/top inside, right/bottom not.
TEST(Region, RectanglesAreHalfOpen)
{
    const Region r(TRect(2, 3, 5, 7));
    EXPECT_TRUE(r.Contains({2, 3}));
    EXPECT_TRUE(r.Contains({4, 6}));
    EXPECT_FALSE(r.Contains({5, 3}));
    EXPECT_FALSE(r.Contains({2, 7}));
    EXPECT_EQ(r.Bounds(), TRect(2, 3, 5, 7));
    EXPECT_EQ(r.Kind(), SIMPLEREGION);
    // Touching rectangles do not overlap; together they form one rectangle.
    EXPECT_FALSE(r.Intersects(TRect(5, 3, 9, 7)));
    EXPECT_EQ(r.United(Region(TRect(5, 3, 9, 7))).Kind(), SIMPLEREGION);
    EXPECT_TRUE(Region(TRect(4, 4, 4, 9)).IsEmpty());
}

TEST(Region, CombineModesMatchPixelModel)
{
    const Region a(TRect(0, 0, 6, 6)), b(TRect(3, 3, 9, 9));
    struct Case {
        RegionCombineMode mode;
        RegionKind kind;
        bool (*inside)(bool, bool);
    } cases[] = {
        {RGN_AND, SIMPLEREGION, [](bool x, bool y) { return x && y; }},
        {RGN_OR, COMPLEXREGION, [](bool x, bool y) { return x || y; }},
        {RGN_XOR, COMPLEXREGION, [](bool x, bool y) { return x != y; }},
        {RGN_DIFF, COMPLEXREGION, [](bool x, bool y) { return x && !y; }},
        {RGN_COPY, SIMPLEREGION, [](bool x, bool) { return x; }},
    };
    for (const Case& c : cases) {
        Region out(TRect(100, 100, 101, 101));
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.kind) << c.mode;
        EXPECT_TRUE(SelfCheck(out));
        for (int y = -1; y < 10; ++y)
            for (int x = -1; x < 10; ++x)
                ASSERT_EQ(out.Contains({x, y}), c.inside(a.Contains({x, y}), b.Contains({x, y})))
                    << "mode " << c.mode << " at " << x << "," << y;
    }
    Region self(TRect(0, 0, 2, 2));
    EXPECT_EQ(CombineRgn(self, self, self, RGN_DIFF), NULLREGION); // dest may alias the operands
}

TEST(Region, FromRectsEqualsUnionOneByOne)
{
    const unsigned seed = std::random_device {}();
    std::printf("Region random seed: %u\n", seed);
    std::mt19937 rng(seed);
    for (int round = 0; round < 20; ++round) {
        std::uniform_int_distribution<int> coord(-50, 150), size(-5, 40);
        std::vector<TRect> rects;
        const int n = 1 + int(rng() % 400);
        for (int i = 0; i < n; ++i) {
            int x = coord(rng), y = coord(rng);
            rects.push_back(TRect::FromSize(x, y, size(rng), size(rng))); // some empty or inverted
        }
        const Region all = Region::FromRects(rects);
        Region oneByOne;
        for (const TRect& r : rects)
            oneByOne.Unite(Region(r));
        ASSERT_EQ(all, oneByOne) << "seed " << seed << " round " << round;
        ASSERT_TRUE(SelfCheck(all)) << "seed " << seed;
        ASSERT_EQ(all.RectCount(), all.Rects().size());
    }
}

// The one-pass band builder: runs row by row (some touching, some rows repeating the row above)
// give the same region as the general path and a valid band structure; input out of band order
// still comes out right.
TEST(Region, FromBandsEqualsFromRects)
{
    const unsigned seed = 99;
    std::mt19937 rng(seed);
    for (int round = 0; round < 30; ++round) {
        std::vector<TRect> rects;
        std::vector<TRect> previous;
        for (int32_t y = -3; y < 40; ++y) {
            if (!previous.empty() && rng() % 3 == 0) { // the row above again
                for (TRect r : previous)
                    rects.push_back(r.Translated(0, 1));
                for (TRect& r : previous)
                    r = r.Translated(0, 1);
                continue;
            }
            previous.clear();
            for (int32_t x = int32_t(rng() % 5) - 2; x < 60;) {
                const int32_t len = 1 + int32_t(rng() % 6);
                previous.push_back({x, y, x + len, y + 1});
                x += len + int32_t(rng() % 3); // a gap of 0 makes touching runs
            }
            rects.insert(rects.end(), previous.begin(), previous.end());
        }
        const Region fast = Region::FromBands(rects);
        ASSERT_TRUE(SelfCheck(fast)) << "seed " << seed << " round " << round;
        ASSERT_EQ(fast, Region::FromRects(rects)) << "seed " << seed << " round " << round;
        ASSERT_EQ(fast.Rects(), Region::FromRects(rects).Rects()) << "seed " << seed << " round " << round;
    }
    // Not banded (a row above an earlier one, overlaps): the general path.
    const std::vector<TRect> unordered {{0, 5, 4, 6}, {0, 0, 4, 2}, {2, 1, 8, 3}};
    EXPECT_EQ(Region::FromBands(unordered), Region::FromRects(unordered));
    EXPECT_TRUE(Region::FromBands({}).IsEmpty());
    EXPECT_EQ(Region::FromBands(std::vector<TRect> {{1, 1, 3, 2}, {3, 1, 5, 2}}).Kind(), SIMPLEREGION);
}

TEST(Region, OffsetAndEquality)
{
    Region r = Region::FromRects(std::vector<TRect> {{0, 0, 4, 4}, {10, 0, 12, 2}});
    const Region moved = r.Offsetted(5, -3);
    EXPECT_EQ(moved.Bounds(), TRect(5, -3, 17, 1));
    EXPECT_NE(moved, r);
    EXPECT_EQ(moved.Offsetted(-5, 3), r);
    // Empty regions are equal wherever their operations left them.
    EXPECT_EQ(Region(TRect(0, 0, 3, 3)).Subtracted(Region(TRect(0, 0, 3, 3))),
        Region(TRect(50, 50, 60, 60)).Intersected(Region(TRect(0, 0, 1, 1))));
}

TEST(Region, MoveAndCopyKeepValues)
{
    Region a(TRect(1, 1, 3, 3));
    Region b = a;
    Region c = std::move(a);
    EXPECT_EQ(b, c);
    EXPECT_TRUE(a.IsEmpty()); // a moved-from region is a valid empty region
    a = c;
    a.Unite(Region(TRect(5, 5, 6, 6)));
    EXPECT_EQ(c.Bounds(), TRect(1, 1, 3, 3)); // copies do not share
}

std::vector<uint8_t> Data(uint32_t headerSize, uint32_t type, uint32_t count, uint32_t size,
    std::vector<TRect> rects, size_t cut = 0)
{
    std::vector<uint32_t> words = {headerSize, type, count, size, 0, 0, 0, 0};
    for (const TRect& r : rects)
        for (int32_t v : {r.left, r.top, r.right, r.bottom})
            words.push_back(uint32_t(v));
    std::vector<uint8_t> bytes(words.size() * 4);
    std::memcpy(bytes.data(), words.data(), bytes.size()); // the test machine is little-endian
    bytes.resize(bytes.size() - cut);
    return bytes;
}

TEST(Region, FromRegionDataRejectsBadBlocks)
{
    const std::vector<TRect> two = {{0, 0, 4, 4}, {8, 8, 9, 9}};
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
    } bad[] = {
        {"empty", {}},
        {"short header", Data(32, 1, 0, 0, {}, 1)},
        {"header size", Data(40, 1, 2, 32, two)},
        {"type", Data(32, 2, 2, 32, two)},
        {"count beyond block", Data(32, 1, 3, 0, two)},
        {"count huge", Data(32, 1, 0xFFFFFFFF, 0, two)},
        {"last rectangle cut", Data(32, 1, 2, 32, two, 1)},
        {"size beyond block", Data(32, 1, 2, 48, two)},
        {"size below count", Data(32, 1, 2, 16, two)},
    };
    for (const Case& c : bad)
        EXPECT_FALSE(Region::FromRegionData(c.data).has_value()) << c.name;

    // Inverted and empty rectangles are skipped; a lying bounding box is ignored.
    auto r
        = Region::FromRegionData(Data(32, 1, 4, 0, {{0, 0, 4, 4}, {9, 9, 5, 5}, {3, 3, 3, 8}, {8, 8, 9, 9}}));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, Region::FromRects(two));
}

TEST(Region, RegionDataRoundTrip)
{
    const Region r = Region::FromRects(std::vector<TRect> {{0, 0, 10, 2}, {0, 2, 3, 9}, {-4, 20, 7, 21}});
    const std::vector<uint8_t> data = r.ToRegionData();
    ASSERT_EQ(data.size(), 32 + 16 * r.RectCount());
    uint32_t bounds[4];
    std::memcpy(bounds, data.data() + 16, 16);
    EXPECT_EQ(int32_t(bounds[0]), -4);
    EXPECT_EQ(int32_t(bounds[3]), 21);
    auto back = Region::FromRegionData(data);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, r);
    EXPECT_EQ(Region::FromRegionData(Region().ToRegionData())->Kind(), NULLREGION);
}

} // namespace
} // namespace zp
