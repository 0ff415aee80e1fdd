// Region on pixman_region32: value semantics, set operations, region data in and out.

#include "platform/gdi/Region.h"

#include <pixman.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zp {

namespace {

pixman_region32_t* Impl(void* p) { return static_cast<pixman_region32_t*>(p); }

pixman_region32_t* NewRegion()
{
    auto* r = new pixman_region32_t;
    pixman_region32_init(r);
    return r;
}

// pixman reports allocation failure by value; the engine treats it like any other allocation.
void Check(pixman_bool_t ok)
{
    if (!ok)
        throw std::bad_alloc();
}

uint32_t ReadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int32_t ReadI32(const uint8_t* p) { return int32_t(ReadU32(p)); }
void WriteU32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// Field access shared by TRect and pixman_box32_t, so one band builder serves both.
struct BoxOf {
    static int32_t X1(const pixman_box32_t& b) { return b.x1; }
    static int32_t Y1(const pixman_box32_t& b) { return b.y1; }
    static int32_t X2(const pixman_box32_t& b) { return b.x2; }
    static int32_t Y2(const pixman_box32_t& b) { return b.y2; }
    static int32_t X1(const TRect& r) { return r.left; }
    static int32_t Y1(const TRect& r) { return r.top; }
    static int32_t X2(const TRect& r) { return r.right; }
    static int32_t Y2(const TRect& r) { return r.bottom; }
};

// Whether boxes are non-empty and y-x banded: each one either continues the previous one's band
// (same top and bottom, starting at or after its right edge) or starts at or below its bottom.
template<class Box> bool IsBanded(std::span<const Box> boxes)
{
    using B = BoxOf;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (B::X2(b) <= B::X1(b) || B::Y2(b) <= B::Y1(b))
            return false;
        if (i == 0)
            continue;
        const Box& p = boxes[i - 1];
        const bool sameBand = B::Y1(b) == B::Y1(p) && B::Y2(b) == B::Y2(p) && B::X1(b) >= B::X2(p);
        if (!sameBand && B::Y1(b) < B::Y2(p))
            return false;
    }
    return true;
}

// Makes r the region of banded boxes (see IsBanded) in one pass, writing pixman's own band
// structure directly: touching boxes of a band are joined and a band equal to the one right
// above it (same spans, its bottom at this top) extends that band instead. That is pixman's
// canonical form, the one its own operations produce, so equality with regions built any other
// way holds. The rectangle block is allocated with malloc, as pixman frees it with free.
template<class Box> void BuildBanded(pixman_region32_t* r, std::span<const Box> boxes)
{
    using B = BoxOf;
    pixman_region32_fini(r);
    pixman_region32_init(r);
    if (boxes.empty())
        return;
    const size_t n = boxes.size();
    if (n > (size_t(PTRDIFF_MAX) - sizeof(pixman_region32_data_t)) / sizeof(pixman_box32_t))
        throw std::bad_alloc();
    auto* data = static_cast<pixman_region32_data_t*>(
        std::malloc(sizeof(pixman_region32_data_t) + n * sizeof(pixman_box32_t)));
    if (!data)
        throw std::bad_alloc();
    pixman_box32_t* out = reinterpret_cast<pixman_box32_t*>(data + 1);
    size_t count = 0;
    size_t previousBand = 0, previousEnd = 0; // output range of the band above, if any
    bool havePrevious = false;
    int32_t xMin = INT32_MAX, xMax = INT32_MIN;
    for (size_t i = 0; i < n;) {
        const int32_t top = B::Y1(boxes[i]), bottom = B::Y2(boxes[i]);
        const size_t start = count;
        // The band's boxes, touching ones joined.
        for (; i < n && B::Y1(boxes[i]) == top; ++i) {
            const int32_t x1 = B::X1(boxes[i]), x2 = B::X2(boxes[i]);
            if (count > start && out[count - 1].x2 == x1)
                out[count - 1].x2 = x2;
            else
                out[count++] = {x1, top, x2, bottom};
        }
        xMin = std::min(xMin, out[start].x1);
        xMax = std::max(xMax, out[count - 1].x2);
        // The same spans right below the previous band: grow that band instead.
        if (havePrevious && out[previousBand].y2 == top && previousEnd - previousBand == count - start) {
            bool same = true;
            for (size_t k = 0; k < count - start && same; ++k)
                same = out[previousBand + k].x1 == out[start + k].x1
                    && out[previousBand + k].x2 == out[start + k].x2;
            if (same) {
                for (size_t k = previousBand; k < previousEnd; ++k)
                    out[k].y2 = bottom;
                count = start;
                continue;
            }
        }
        previousBand = start;
        previousEnd = count;
        havePrevious = true;
    }
    if (count == 1) {
        const pixman_box32_t only = out[0];
        std::free(data);
        pixman_region32_init_rect(
            r, only.x1, only.y1, uint32_t(only.x2 - only.x1), uint32_t(only.y2 - only.y1));
        return;
    }
    data->size = long(n);
    data->numRects = long(count);
    r->extents = {xMin, out[0].y1, xMax, out[count - 1].y2};
    r->data = data;
}

// Builds a region from boxes in any order. pixman's own validation merges overlapping boxes by
// trying each against every partial region it has started, which turns quadratic for thousands
// of unsorted, overlapping rectangles. So a sweep over y first cuts the boxes into bands (between
// consecutive distinct edges), merges the x-intervals of the boxes covering each band and joins
// equal neighbouring bands; pixman then takes the already banded result in one linear pass.
Region FromBoxes(std::vector<pixman_box32_t>& boxes)
{
    Region out;
    auto* r = Impl(out.Native());
    if (IsBanded<pixman_box32_t>(boxes)) { // runs scanned from pictures: one linear pass
        BuildBanded<pixman_box32_t>(r, boxes);
        return out;
    }
    if (boxes.size() > 1) {
        std::vector<int32_t> edges;
        edges.reserve(boxes.size() * 2);
        for (const pixman_box32_t& b : boxes) {
            edges.push_back(b.y1);
            edges.push_back(b.y2);
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        std::sort(boxes.begin(), boxes.end(),
            [](const pixman_box32_t& a, const pixman_box32_t& b) { return a.y1 < b.y1; });

        auto byX = [](const pixman_box32_t& a, const pixman_box32_t& b) { return a.x1 < b.x1; };
        std::vector<pixman_box32_t> active, banded;
        std::vector<std::pair<int32_t, int32_t>> spans, previous;
        size_t next = 0, previousStart = 0;
        int32_t previousBottom = 0;
        for (size_t k = 0; k + 1 < edges.size(); ++k) {
            const int32_t top = edges[k], bottom = edges[k + 1];
            active.erase(std::remove_if(active.begin(), active.end(),
                             [top](const pixman_box32_t& b) { return b.y2 <= top; }),
                active.end());
            const size_t old = active.size();
            while (next < boxes.size() && boxes[next].y1 == top)
                active.push_back(boxes[next++]);
            if (active.size() != old) {
                std::sort(active.begin() + ptrdiff_t(old), active.end(), byX);
                std::inplace_merge(active.begin(), active.begin() + ptrdiff_t(old), active.end(), byX);
            }
            spans.clear();
            for (const pixman_box32_t& b : active) {
                if (!spans.empty() && b.x1 <= spans.back().second)
                    spans.back().second = std::max(spans.back().second, b.x2);
                else
                    spans.emplace_back(b.x1, b.x2);
            }
            if (spans.empty())
                continue;
            if (previousBottom == top && spans == previous && previousStart < banded.size()) {
                for (size_t i = previousStart; i < banded.size(); ++i) // same spans: grow the band
                    banded[i].y2 = bottom;
            } else {
                previousStart = banded.size();
                for (const auto& [x1, x2] : spans)
                    banded.push_back({x1, top, x2, bottom});
                std::swap(previous, spans);
            }
            previousBottom = bottom;
        }
        boxes = std::move(banded);
    }
    pixman_region32_fini(r);
    if (!pixman_region32_init_rects(r, boxes.data(), int(boxes.size()))) {
        pixman_region32_init(r);
        throw std::bad_alloc();
    }
    return out;
}

} // namespace

Region::Region()
    : m_impl(NewRegion())
{
}

Region::Region(const TRect& rect)
    : m_impl(NewRegion())
{
    if (!rect.IsEmpty())
        pixman_region32_init_rect(
            Impl(m_impl), rect.left, rect.top, uint32_t(rect.Width()), uint32_t(rect.Height()));
}

Region Region::FromRects(std::span<const TRect> rects)
{
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(rects.size());
    for (const TRect& r : rects)
        if (!r.IsEmpty())
            boxes.push_back({r.left, r.top, r.right, r.bottom});
    return FromBoxes(boxes);
}

Region Region::FromBands(std::span<const TRect> rects)
{
    if (!IsBanded(rects))
        return FromRects(rects);
    Region out;
    BuildBanded(Impl(out.Native()), rects);
    return out;
}

std::optional<Region> Region::FromRegionData(std::span<const uint8_t> data)
{
    constexpr size_t kHeader = 32, kRect = 16;
    if (data.size() < kHeader)
        return std::nullopt;
    const uint8_t* p = data.data();
    const uint32_t headerSize = ReadU32(p), type = ReadU32(p + 4), count = ReadU32(p + 8),
                   regionSize = ReadU32(p + 12);
    if (headerSize != kHeader || type != 1)
        return std::nullopt;
    const size_t available = (data.size() - kHeader) / kRect;
    if (count > available)
        return std::nullopt;
    // The stated size of the rectangle block may be 0 (unknown) but must not lie about the block.
    if (regionSize != 0 && (regionSize < size_t(count) * kRect || regionSize > data.size() - kHeader))
        return std::nullopt;
    // The bounding rectangle in the header is not trusted: the region is built from its rectangles.
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* q = p + kHeader + size_t(i) * kRect;
        pixman_box32_t b {ReadI32(q), ReadI32(q + 4), ReadI32(q + 8), ReadI32(q + 12)};
        if (b.x2 > b.x1 && b.y2 > b.y1) // inverted or empty rectangles are skipped
            boxes.push_back(b);
    }
    return FromBoxes(boxes);
}

Region::Region(const Region& other)
    : m_impl(NewRegion())
{
    Check(pixman_region32_copy(Impl(m_impl), Impl(other.m_impl)));
}

Region::Region(Region&& other) noexcept
    : m_impl(NewRegion())
{
    std::swap(m_impl, other.m_impl);
}

Region& Region::operator=(const Region& other)
{
    if (this != &other)
        Check(pixman_region32_copy(Impl(m_impl), Impl(other.m_impl)));
    return *this;
}

Region& Region::operator=(Region&& other) noexcept
{
    std::swap(m_impl, other.m_impl);
    return *this;
}

Region::~Region()
{
    pixman_region32_fini(Impl(m_impl));
    delete Impl(m_impl);
}

bool Region::IsEmpty() const { return !pixman_region32_not_empty(Impl(m_impl)); }

TRect Region::Bounds() const
{
    if (IsEmpty())
        return {};
    const pixman_box32_t* e = pixman_region32_extents(Impl(m_impl));
    return {e->x1, e->y1, e->x2, e->y2};
}

RegionKind Region::Kind() const
{
    int n = pixman_region32_n_rects(Impl(m_impl));
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::Contains(TPoint p) const
{
    return pixman_region32_contains_point(Impl(m_impl), p.x, p.y, nullptr);
}

bool Region::Intersects(const TRect& r) const
{
    if (r.IsEmpty())
        return false;
    pixman_box32_t b {r.left, r.top, r.right, r.bottom};
    return pixman_region32_contains_rectangle(Impl(m_impl), &b) != PIXMAN_REGION_OUT;
}

std::vector<TRect> Region::Rects() const
{
    int n = 0;
    const pixman_box32_t* b = pixman_region32_rectangles(Impl(m_impl), &n);
    std::vector<TRect> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        out.emplace_back(b[i].x1, b[i].y1, b[i].x2, b[i].y2);
    return out;
}

size_t Region::RectCount() const { return size_t(pixman_region32_n_rects(Impl(m_impl))); }

Region& Region::Unite(const Region& r)
{
    Check(pixman_region32_union(Impl(m_impl), Impl(m_impl), Impl(r.m_impl)));
    return *this;
}

Region& Region::Intersect(const Region& r)
{
    Check(pixman_region32_intersect(Impl(m_impl), Impl(m_impl), Impl(r.m_impl)));
    return *this;
}

Region& Region::Subtract(const Region& r)
{
    Check(pixman_region32_subtract(Impl(m_impl), Impl(m_impl), Impl(r.m_impl)));
    return *this;
}

Region& Region::Xor(const Region& r)
{
    // pixman has no xor: (a - b) + (b - a).
    Region other = r.Subtracted(*this);
    Subtract(r);
    return Unite(other);
}

Region& Region::Offset(int32_t dx, int32_t dy)
{
    pixman_region32_translate(Impl(m_impl), dx, dy);
    return *this;
}

std::vector<uint8_t> Region::ToRegionData() const
{
    int n = 0;
    const pixman_box32_t* b = pixman_region32_rectangles(Impl(m_impl), &n);
    std::vector<uint8_t> out(32 + size_t(n) * 16);
    uint8_t* p = out.data();
    TRect bounds = Bounds();
    WriteU32(p, 32);
    WriteU32(p + 4, 1);
    WriteU32(p + 8, uint32_t(n));
    WriteU32(p + 12, uint32_t(n) * 16);
    WriteU32(p + 16, uint32_t(bounds.left));
    WriteU32(p + 20, uint32_t(bounds.top));
    WriteU32(p + 24, uint32_t(bounds.right));
    WriteU32(p + 28, uint32_t(bounds.bottom));
    for (int i = 0; i < n; ++i) {
        uint8_t* q = p + 32 + size_t(i) * 16;
        WriteU32(q, uint32_t(b[i].x1));
        WriteU32(q + 4, uint32_t(b[i].y1));
        WriteU32(q + 8, uint32_t(b[i].x2));
        WriteU32(q + 12, uint32_t(b[i].y2));
    }
    return out;
}

bool Region::operator==(const Region& other) const
{
    // Empty regions may keep different extents; they are all the same set.
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() && other.IsEmpty();
    return pixman_region32_equal(Impl(m_impl), Impl(other.m_impl));
}

RegionKind CombineRgn(Region& dest, const Region& a, const Region& b, RegionCombineMode mode)
{
    switch (mode) {
    case RGN_AND:
        dest = a.Intersected(b);
        break;
    case RGN_OR:
        dest = a.United(b);
        break;
    case RGN_XOR:
        dest = Region(a).Xor(b);
        break;
    case RGN_DIFF:
        dest = a.Subtracted(b);
        break;
    case RGN_COPY:
        dest = a;
        break;
    default:
        return RGN_ERROR;
    }
    return dest.Kind();
}

} // namespace zp
