#pragma once
// A region: a set of pixels kept as y-x banded rectangles (pixman's representation). Value type;
// empty by default. Window regions, clip regions and the regions built from mask pictures are
// all Regions.

#include "platform/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zp {

// RegionCombine modes, with the values of the window system's CombineRgn.
enum RegionCombineMode : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
// Results of CombineRgn / GetRgnBox.
enum RegionKind : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

class Region {
public:
    Region();
    explicit Region(const TRect& rect);
    // Built from all rectangles at once (fast even for tens of thousands of runs); empty
    // rectangles are skipped, overlaps are allowed.
    static Region FromRects(std::span<const TRect> rects);
    // The same region built in one linear pass, for rectangles that come band by band as runs
    // scanned from a picture do: rows top to bottom, the rectangles of one row (equal top and
    // bottom) left to right without overlapping. Touching rectangles are joined and equal
    // neighbouring rows merged, so the result equals FromRects of the same rectangles. Input in
    // any other order, or with empty rectangles, goes through FromRects.
    static Region FromBands(std::span<const TRect> rects);
    // Region data as the region-from-data call takes it: a 32-byte header (header size 32,
    // type 1, count n, region size, bounding rectangle) and n rectangles of 16 bytes, all 32-bit
    // little-endian. Gives nothing when the block is shorter than it says, has the wrong header
    // size or type, or a count that does not fit in the block.
    static std::optional<Region> FromRegionData(std::span<const uint8_t> data);

    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(const Region& other);
    Region& operator=(Region&& other) noexcept;
    ~Region();

    bool IsEmpty() const;
    TRect Bounds() const;
    // NULLREGION, SIMPLEREGION (one rectangle) or COMPLEXREGION.
    RegionKind Kind() const;
    bool Contains(TPoint p) const;
    bool Intersects(const TRect& r) const;
    std::vector<TRect> Rects() const;
    size_t RectCount() const;

    // Mutating forms.
    Region& Unite(const Region& r);
    Region& Intersect(const Region& r);
    Region& Subtract(const Region& r);
    Region& Xor(const Region& r);
    Region& Offset(int32_t dx, int32_t dy);
    // Copying forms.
    Region United(const Region& r) const { return Region(*this).Unite(r); }
    Region Intersected(const Region& r) const { return Region(*this).Intersect(r); }
    Region Subtracted(const Region& r) const { return Region(*this).Subtract(r); }
    Region Offsetted(int32_t dx, int32_t dy) const { return Region(*this).Offset(dx, dy); }

    // Serialises as region data (the layout FromRegionData reads).
    std::vector<uint8_t> ToRegionData() const;

    bool operator==(const Region& other) const;

    // The pixman region behind it (pixman_region32_t*), for the gdi layer's own pixel loops.
    void* Native() const { return m_impl; }

private:
    void* m_impl; // pixman_region32_t, owned
};

// Window-system style combine: dest := a (mode) b; returns the RegionKind of the result.
RegionKind CombineRgn(Region& dest, const Region& a, const Region& b, RegionCombineMode mode);

} // namespace zp
