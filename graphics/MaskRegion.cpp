// Window regions from mask pictures: every run of black pixels of a row becomes one rectangle of
// region data; the banded form adds the client rectangle to the regions of the four mask bands.

#include "graphics/zpUtils.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zp {

namespace {

static_assert(std::endian::native == std::endian::little, "region data is written in host order");

constexpr size_t kHeaderSize = 32;

// Region data grows by whole rectangles; the list is not capped, so masks with more runs than a
// fixed table holds still give their full shape.
class RunWriter {
public:
    void Add(int32_t l, int32_t t, int32_t r, int32_t b) { m_rects.push_back({l, t, r, b}); }
    std::vector<uint8_t> Finish(const TRect& bounds) const
    {
        std::vector<uint8_t> data(kHeaderSize + 16 * m_rects.size());
        const int32_t header[8] = {int32_t(kHeaderSize), 1, int32_t(m_rects.size()), 0, bounds.left,
            bounds.top, bounds.right, bounds.bottom};
        std::memcpy(data.data(), header, kHeaderSize);
        static_assert(sizeof(TRect) == 16);
        if (!m_rects.empty())
            std::memcpy(data.data() + kHeaderSize, m_rects.data(), 16 * m_rects.size());
        return data;
    }

private:
    std::vector<TRect> m_rects;
};

// Runs of black (inside) pixels of 24-bit rows. Each row first becomes a bit set of its black
// pixels, 64 to a word, without branches; runs are then found a word at a time.
void ScanRows(const Bitmap& pixels, int32_t x0, int32_t y0, RunWriter& out)
{
    const int32_t w = pixels.Width();
    std::vector<uint64_t> bits(size_t(w + 63) / 64);
    for (int32_t y = 0; y < pixels.Height(); ++y) {
        const uint8_t* row = pixels.Scanline(y);
        std::fill(bits.begin(), bits.end(), 0);
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = row + 3 * size_t(x);
            bits[size_t(x) >> 6] |= uint64_t((p[0] | p[1] | p[2]) == 0) << (x & 63);
        }
        int32_t x = 0;
        while (x < w) {
            // Next black pixel at or after x.
            size_t word = size_t(x) >> 6;
            uint64_t v = bits[word] & (~uint64_t(0) << (x & 63));
            while (v == 0 && ++word < bits.size())
                v = bits[word];
            if (v == 0)
                break;
            const int32_t start = int32_t(word * 64) + std::countr_zero(v);
            // Next white pixel after start (bits past the row end are white).
            uint64_t u = ~bits[word] & (~uint64_t(0) << (start & 63));
            while (u == 0 && ++word < bits.size())
                u = ~bits[word];
            const int32_t end = u == 0 ? w : std::min(w, int32_t(word * 64) + std::countr_zero(u));
            out.Add(x0 + start, y0 + y, x0 + end, y0 + y + 1);
            x = end;
        }
    }
}

std::optional<Region> RegionOf(const Bitmap& mask, int32_t x, int32_t y)
{
    const std::vector<uint8_t> data = BuildMaskRegionData(mask, x, y);
    if (data.empty())
        return std::nullopt;
    return Region::FromRegionData(data);
}

} // namespace

std::vector<uint8_t> BuildMaskRegionData(const Bitmap& mask, int32_t x, int32_t y)
{
    if (mask.IsEmpty())
        return {};
    RunWriter out;
    if (mask.Format() == PixelFormat::Bgr24) {
        ScanRows(mask, x, y, out);
    } else {
        const TzpFBitmap copy(mask); // 24-bit view of 1-bit and 32-bit masks
        ScanRows(copy.Pixels(), x, y, out);
    }
    return out.Finish(TRect::FromSize(x, y, mask.Width(), mask.Height()));
}

std::optional<Region> CreateMaskRegion(const Bitmap& mask) { return RegionOf(mask, 0, 0); }

std::optional<Region> CreateBandedMaskRegion(TPoint P_LT, TPoint P_RT, TPoint P_LB, TPoint P_RB,
    const TRect& C, TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB, const TRect& D, const Bitmap& mask,
    int32_t AW, int32_t AH)
{
    (void)AH; // the bands follow from D and the mask
    if (Q_RT.x < Q_LT.x || Q_LB.y < Q_LT.y || D.IsEmpty() || mask.IsEmpty())
        return std::nullopt;
    Bitmap top, bottom, left, right;
    ComposeMaskBands(
        mask, P_LT, P_RT, P_LB, P_RB, C, Q_LT, Q_RT, Q_LB, Q_RB, D, AW, top, bottom, left, right);
    Region result(D);
    const struct {
        const Bitmap& band;
        TPoint at;
    } bands[] = {{top, {0, 0}}, {bottom, {0, D.bottom}}, {left, {0, D.top}}, {right, {D.right, D.top}}};
    for (const auto& b : bands)
        if (!b.band.IsEmpty())
            if (std::optional<Region> r = RegionOf(b.band, b.at.x, b.at.y))
                result.Unite(*r);
    return result;
}

} // namespace zp
