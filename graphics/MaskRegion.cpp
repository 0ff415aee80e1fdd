// Window regions from mask pictures: every run of black pixels of a row becomes one rectangle of
// region data; the banded form adds the client rectangle to the regions of the four mask bands.
// Runs come row by row, left to right, so regions are built from them in one linear pass
// (Region::FromBands) rather than through the region data block.

#include "graphics/zpUtils.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zp {

namespace {

static_assert(std::endian::native == std::endian::little, "region data is written in host order");

constexpr size_t kHeaderSize = 32;
static_assert(sizeof(TRect) == 16);

// Runs of black (inside) pixels of 24-bit rows. A black pixel is three zero bytes, so each row
// first becomes a bit set of its zero bytes, 64 bytes to a word, 16 at a time with SSE2. A
// maximal stretch of zero bytes [a, b) holds exactly the black pixels ceil(a / 3) .. b / 3 - 1,
// all in a row, so the runs follow from where the stretches start and end (the set bits of the
// bit set xor itself shifted by one). out(y, runs) gets each
// row's runs (left, right), left to right; rows without runs are skipped.
class RowScanner {
public:
    explicit RowScanner(int32_t width)
        : m_rowBytes(size_t(width) * 3)
        , m_zero(m_rowBytes / 64 + 1) // a spare bit past the row ends every stretch
        , m_edges(m_zero.size() * 64 + 8)
        , m_runs(m_zero.size() * 32 + 1)
    {
    }

    // The runs of one row; returns how many are in Runs().
    size_t Scan(const uint8_t* row)
    {
        ZeroBytes(row);
        // Where a stretch of zero bytes starts or ends, in order: starts and ends alternate, and
        // the clear bits past the row end the last stretch.
        size_t edges = 0;
        uint64_t carry = 0;
        for (size_t k = 0; k < m_zero.size(); ++k) {
            const uint64_t v = m_zero[k];
            uint64_t e = v ^ ((v << 1) | carry);
            carry = v >> 63;
            // Eight positions are written whatever the count (the spare ones are overwritten
            // later), which keeps the loop free of unpredictable branches for typical words.
            uint32_t* out = m_edges.data() + edges;
            const uint32_t base = uint32_t(k * 64);
            size_t n = 0;
            for (int i = 0; i < 8; ++i) {
                out[i] = base + uint32_t(std::countr_zero(e));
                n += e != 0 ? 1 : 0;
                e &= e - 1;
            }
            for (; e != 0; e &= e - 1)
                out[n++] = base + uint32_t(std::countr_zero(e));
            edges += n;
        }
        size_t count = 0;
        for (size_t j = 0; j < edges; j += 2) {
            const uint32_t first = (m_edges[j] + 2) / 3, last = m_edges[j + 1] / 3;
            m_runs[count] = {int32_t(first), int32_t(last)};
            count += first < last ? 1 : 0;
        }
        return count;
    }
    const std::pair<int32_t, int32_t>* Runs() const { return m_runs.data(); }

private:
    // Bit i of m_zero: byte i of the row is 0. Bits past the row stay clear.
    void ZeroBytes(const uint8_t* row)
    {
        uint64_t* out = m_zero.data();
        size_t i = 0, k = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        auto mask16 = [&](size_t at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
            return uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))));
        };
        for (; i + 64 <= m_rowBytes; i += 64)
            out[k++] = mask16(i) | mask16(i + 16) << 16 | mask16(i + 32) << 32 | mask16(i + 48) << 48;
        uint64_t tail = 0;
        for (int shift = 0; i + 16 <= m_rowBytes; i += 16, shift += 16)
            tail |= mask16(i) << shift;
        for (size_t j = i % 64; i < m_rowBytes; ++i, ++j)
            tail |= uint64_t(row[i] == 0) << j;
        out[k++] = tail;
#else
        for (; i + 64 <= m_rowBytes; i += 64) {
            uint64_t v = 0;
            for (size_t j = 0; j < 64; ++j)
                v |= uint64_t(row[i + j] == 0) << j;
            out[k++] = v;
        }
        uint64_t tail = 0;
        for (size_t j = 0; i < m_rowBytes; ++i, ++j)
            tail |= uint64_t(row[i] == 0) << j;
        out[k++] = tail;
#endif
        for (; k < m_zero.size(); ++k)
            out[k] = 0;
    }

    size_t m_rowBytes;
    std::vector<uint64_t> m_zero;
    std::vector<uint32_t> m_edges;
    std::vector<std::pair<int32_t, int32_t>> m_runs;
};

// Calls out(y, runs, count) for every row of a 24-bit picture with runs of black pixels.
template<class Out> void ScanRows(const Bitmap& pixels, Out&& out)
{
    RowScanner scanner(pixels.Width());
    for (int32_t y = 0; y < pixels.Height(); ++y)
        if (const size_t count = scanner.Scan(pixels.Scanline(y)))
            out(y, scanner.Runs(), count);
}

// The mask itself when it is 24-bit, else its 24-bit copy in holder.
const Bitmap& Pixels24(const Bitmap& mask, std::optional<TzpFBitmap>& holder)
{
    if (mask.Format() == PixelFormat::Bgr24)
        return mask;
    holder.emplace(mask); // 24-bit view of 1-bit and 32-bit masks
    return holder->Pixels();
}

// The region of the mask's black pixels offset by (x, y), built straight from the runs (which
// come band by band) without the region data block in between.
std::optional<Region> RegionOf(const Bitmap& mask, int32_t x, int32_t y)
{
    if (mask.IsEmpty())
        return std::nullopt;
    std::optional<TzpFBitmap> holder;
    std::vector<TRect> rects;
    rects.reserve(mask.Bits().size() / sizeof(TRect));
    ScanRows(Pixels24(mask, holder), [&](int32_t row, const std::pair<int32_t, int32_t>* runs, size_t n) {
        for (size_t i = 0; i < n; ++i)
            rects.push_back({x + runs[i].first, y + row, x + runs[i].second, y + row + 1});
    });
    return Region::FromBands(rects);
}

} // namespace

std::vector<uint8_t> BuildMaskRegionData(const Bitmap& mask, int32_t x, int32_t y)
{
    if (mask.IsEmpty())
        return {};
    std::optional<TzpFBitmap> holder;
    // The block grows by whole rows of rectangles, written in place after the header.
    std::vector<uint8_t> data(kHeaderSize);
    // As many bytes as the mask has: enough for most masks, so the block is rarely moved.
    data.reserve(kHeaderSize + mask.Bits().size());
    ScanRows(Pixels24(mask, holder), [&](int32_t row, const std::pair<int32_t, int32_t>* runs, size_t n) {
        size_t at = data.size();
        data.resize(at + 16 * n);
        for (size_t i = 0; i < n; ++i, at += 16) {
            const int32_t r[4] = {x + runs[i].first, y + row, x + runs[i].second, y + row + 1};
            std::memcpy(data.data() + at, r, 16);
        }
    });
    const size_t count = (data.size() - kHeaderSize) / 16;
    const TRect bounds = TRect::FromSize(x, y, mask.Width(), mask.Height());
    const int32_t header[8]
        = {int32_t(kHeaderSize), 1, int32_t(count), 0, bounds.left, bounds.top, bounds.right, bounds.bottom};
    std::memcpy(data.data(), header, kHeaderSize);
    return data;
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
