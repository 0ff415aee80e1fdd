// TzpBitmap::Blur: a separable triangle filter (weights r + 1 - |k| for |k| <= r) over red,
// green and blue, rows first, then columns. A triangle is two boxes of r + 1 taps in a row, so
// each pass keeps two running sums and costs the same for any radius. Samples beyond an edge
// repeat the edge pixel; each pass divides its sum by (r + 1)^2 (through a table for the large
// radii, by an exact reciprocal for the others). Radii up to kSmallBlurRadius go through the
// small form of BlurSmall.cpp where the processor has it; here the column pass keeps four sums
// per vector (eight with AVX2). The row scratch is not cleared: every byte is written before it
// is read.

#include "graphics/AlphaBitmap.h"
#include "graphics/BlurSmall.h"
#include "platform/base/CpuFeatures.h"

#include <algorithm>
#include <cstring>
#include <memory>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace zp {

namespace {

// One line of n samples (stride `step` apart, three channels at byte offsets 0..2 of each
// 4-byte pixel) filtered in place. `pad` and `box` are scratch of n + 2r entries.
void BlurLine(uint8_t* line, int32_t n, size_t step, int32_t r, int32_t weight,
    const std::vector<uint8_t>& divide, std::vector<int32_t>& pad, std::vector<int32_t>& box)
{
    const size_t m = size_t(n) + 2 * size_t(r);
    for (int c = 0; c < 3; ++c) {
        // pad[i] = sample clamp(i - r)
        for (size_t i = 0; i < m; ++i) {
            const int64_t src = std::clamp<int64_t>(int64_t(i) - r, 0, n - 1);
            pad[i] = line[size_t(src) * step + size_t(c)];
        }
        // box[j] = pad[j] + ... + pad[j + r], for j = 0 .. n + r - 1
        int32_t sum = 0;
        for (int32_t i = 0; i <= r; ++i)
            sum += pad[size_t(i)];
        const size_t boxes = size_t(n) + size_t(r);
        for (size_t j = 0; j < boxes; ++j) {
            box[j] = sum;
            if (j + size_t(r) + 1 < m)
                sum += pad[j + size_t(r) + 1] - pad[j];
        }
        // out[x] = box[x] + ... + box[x + r]  (the triangle centred on pad[x + r])
        sum = 0;
        for (int32_t i = 0; i <= r; ++i)
            sum += box[size_t(i)];
        for (int32_t x = 0; x < n; ++x) {
            line[size_t(x) * step + size_t(c)] = divide.empty() ? uint8_t(sum / weight) : divide[size_t(sum)];
            if (size_t(x) + size_t(r) + 1 < boxes)
                sum += box[size_t(x) + size_t(r) + 1] - box[size_t(x)];
        }
    }
}

// The fast form for radii up to kFastRadius, where every sum stays below 2^21: the quotient of
// a sum n by the weight d is then exactly floor((n + 0.5) * (1 / d)) in single precision (n + 0.5
// lies at least 1 / (2 d) from a multiple of d, far more than the rounding of the product).
constexpr int32_t kFastRadius = 64;

#if defined(__SSE2__)

#if defined(__x86_64__) && defined(__GNUC__)
// One step of the column pass over lanes [k, end) in blocks of 32, the arithmetic of the SSE2
// blocks below with eight 32-bit sums per vector; returns where it stopped.
__attribute__((target("avx2"))) size_t ColumnBlocksAvx2(size_t k, size_t end, int32_t* s1, int32_t* s2,
    int32_t* slot, const int32_t* oldest, const uint8_t* add, const uint8_t* sub, uint8_t* out, float inverse)
{
    const __m256 half = _mm256_set1_ps(0.5f), scale = _mm256_set1_ps(inverse);
    const __m256i opaque = _mm256_set1_epi32(int32_t(0xFF000000u));
    for (; k + 32 <= end; k += 32) {
        __m256i q[4];
        for (int v = 0; v < 4; ++v) {
            const size_t at = k + 8 * size_t(v);
            auto* p1 = reinterpret_cast<__m256i*>(s1 + at);
            auto* p2 = reinterpret_cast<__m256i*>(s2 + at);
            const __m256i v1 = _mm256_loadu_si256(p1);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(slot + at), v1);
            __m256i v2 = _mm256_add_epi32(_mm256_loadu_si256(p2), v1);
            if (out) {
                q[v] = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_cvtepi32_ps(v2), half), scale));
                v2 = _mm256_sub_epi32(v2, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(oldest + at)));
            }
            _mm256_storeu_si256(p2, v2);
            if (add)
                _mm256_storeu_si256(p1,
                    _mm256_add_epi32(v1,
                        _mm256_sub_epi32(
                            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(add + at))),
                            _mm256_cvtepu8_epi32(
                                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(sub + at))))));
        }
        if (out) {
            // Packing works within 128-bit halves; the permutations put the lanes back in order.
            const __m256i w01 = _mm256_permute4x64_epi64(_mm256_packs_epi32(q[0], q[1]), 0xD8);
            const __m256i w23 = _mm256_permute4x64_epi64(_mm256_packs_epi32(q[2], q[3]), 0xD8);
            const __m256i b = _mm256_permute4x64_epi64(_mm256_packus_epi16(w01, w23), 0xD8);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_or_si256(b, opaque));
        }
    }
    return k;
}
#endif

// Rows into scratch (all four channels of a pixel in one vector of 32-bit sums), then columns
// back into the pixels, a whole row of running sums at a time. Alpha comes out 255.
void FastBlur(Bitmap& pixels, int32_t r)
{
    const int32_t w = pixels.Width(), h = pixels.Height();
    const size_t lanes = size_t(w) * 4;
    const float inverse = 1.0f / float((r + 1) * (r + 1));
    auto quotient = [inverse](int32_t n) { return uint8_t(int32_t((float(n) + 0.5f) * inverse)); };

    // Rows: pad(i) = pixel clamp(i - r), box(j) = pad(j) + ... + pad(j + r), out[x] = box(x) +
    // ... + box(x + r); the four channels of a pixel side by side in one vector.
    // Every byte is written by the row pass before the column pass reads it: not cleared first.
    const std::unique_ptr<uint8_t[]> rowStore(new uint8_t[lanes * size_t(h)]);
    uint8_t* const rows = rowStore.get();
    // Pixel sums as four 32-bit lanes each (a vector of __m128i would drop its alignment).
    struct alignas(16) Lanes4 {
        __m128i v;
    };
    std::vector<Lanes4> padStore(size_t(w) + 2 * size_t(r)), boxStore(size_t(w) + size_t(r));
    auto pad = [&padStore](size_t i) -> __m128i& { return padStore[i].v; };
    auto box = [&boxStore](size_t i) -> __m128i& { return boxStore[i].v; };
    const size_t padSize = padStore.size(), boxSize = boxStore.size();
    const __m128i zero = _mm_setzero_si128();
    const __m128 half = _mm_set1_ps(0.5f), scale = _mm_set1_ps(inverse);
    const __m128i opaque = _mm_set1_epi32(int32_t(0xFF000000u));
    auto widen = [&zero](const uint8_t* p) {
        int32_t v;
        std::memcpy(&v, p, 4);
        return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero), zero);
    };
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* in = pixels.Scanline(y);
        for (size_t i = 0; i < padSize; ++i)
            pad(i) = widen(in + 4 * size_t(std::clamp<int64_t>(int64_t(i) - r, 0, w - 1)));
        __m128i sum = zero;
        for (int32_t i = 0; i <= r; ++i)
            sum = _mm_add_epi32(sum, pad(size_t(i)));
        const size_t last = padSize - size_t(r) - 1; // box j adds pad j + r + 1 while j < last
        for (size_t j = 0; j < boxSize; ++j) {
            box(j) = sum;
            if (j < last)
                sum = _mm_add_epi32(sum, _mm_sub_epi32(pad(j + size_t(r) + 1), pad(j)));
        }
        sum = zero;
        for (int32_t i = 0; i <= r; ++i)
            sum = _mm_add_epi32(sum, box(size_t(i)));
        uint8_t* out = rows + lanes * size_t(y);
        for (int32_t x = 0; x < w; ++x) {
            const __m128i q = _mm_cvttps_epi32(_mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(sum), half), scale));
            const int32_t packed = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(q, q), zero));
            std::memcpy(out + 4 * size_t(x), &packed, 4);
            if (size_t(x) + size_t(r) + 1 < boxSize)
                sum = _mm_add_epi32(sum, _mm_sub_epi32(box(size_t(x) + size_t(r) + 1), box(size_t(x))));
        }
    }

    // Columns, the same sums with rows for samples: pad row i is row clamp(i - r); box rows
    // live in a ring of r + 1.
    auto padRow = [&](int64_t i) { return rows + lanes * size_t(std::clamp<int64_t>(i - r, 0, h - 1)); };
    std::vector<int32_t> s1(lanes, 0), s2(lanes, 0), ring(lanes * size_t(r + 1));
    const int64_t boxes = int64_t(h) + r, padRows = int64_t(h) + 2 * int64_t(r);
    // The columns go in strips a few kilobytes wide, so the sums and the ring of a strip stay in
    // the first-level cache while every row passes.
    constexpr size_t kStripLanes = 1024;
    for (size_t k0 = 0; k0 < lanes; k0 += kStripLanes) {
        const size_t k1 = std::min(lanes, k0 + kStripLanes);
        for (int32_t i = 0; i <= r; ++i) {
            const uint8_t* p = padRow(i);
            for (size_t k = k0; k < k1; ++k)
                s1[k] += p[k];
        }
        // One sweep per box row: store it in the ring, add it to the triangle sums, write the
        // finished output row and move the box sums on by one pad row.
        for (int64_t j = 0; j < boxes; ++j) {
            int32_t* slot = ring.data() + lanes * size_t(j % (r + 1));
            const bool emit = j >= r, advance = j + r + 1 < padRows;
            uint8_t* out = emit ? pixels.Scanline(int32_t(j - r)) : nullptr;
            const int32_t* oldest = ring.data() + lanes * size_t(((j - r) % (r + 1) + (r + 1)) % (r + 1));
            const uint8_t* add = advance ? padRow(j + r + 1) : nullptr;
            const uint8_t* sub = advance ? padRow(j) : nullptr;
            size_t k = k0;
#if defined(__x86_64__) && defined(__GNUC__)
            if (GetCpuFeatures().avx2)
                k = ColumnBlocksAvx2(k, k1, s1.data(), s2.data(), slot, oldest, add, sub, out, inverse);
#endif
            for (; k + 16 <= k1; k += 16) {
                __m128i q[4] = {zero, zero, zero, zero}, d32[4] = {zero, zero, zero, zero};
                if (advance) {
                    const __m128i av = _mm_loadu_si128(reinterpret_cast<const __m128i*>(add + k));
                    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sub + k));
                    const __m128i dlo
                        = _mm_sub_epi16(_mm_unpacklo_epi8(av, zero), _mm_unpacklo_epi8(sv, zero));
                    const __m128i dhi
                        = _mm_sub_epi16(_mm_unpackhi_epi8(av, zero), _mm_unpackhi_epi8(sv, zero));
                    d32[0] = _mm_srai_epi32(_mm_unpacklo_epi16(dlo, dlo), 16);
                    d32[1] = _mm_srai_epi32(_mm_unpackhi_epi16(dlo, dlo), 16);
                    d32[2] = _mm_srai_epi32(_mm_unpacklo_epi16(dhi, dhi), 16);
                    d32[3] = _mm_srai_epi32(_mm_unpackhi_epi16(dhi, dhi), 16);
                }
                for (int v = 0; v < 4; ++v) {
                    const size_t at = k + 4 * size_t(v);
                    __m128i* p1 = reinterpret_cast<__m128i*>(s1.data() + at);
                    __m128i* p2 = reinterpret_cast<__m128i*>(s2.data() + at);
                    const __m128i v1 = _mm_loadu_si128(p1);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(slot + at), v1);
                    __m128i v2 = _mm_add_epi32(_mm_loadu_si128(p2), v1);
                    if (emit) {
                        q[v] = _mm_cvttps_epi32(_mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(v2), half), scale));
                        v2 = _mm_sub_epi32(
                            v2, _mm_loadu_si128(reinterpret_cast<const __m128i*>(oldest + at)));
                    }
                    _mm_storeu_si128(p2, v2);
                    if (advance)
                        _mm_storeu_si128(p1, _mm_add_epi32(v1, d32[v]));
                }
                if (emit) {
                    const __m128i bytes
                        = _mm_packus_epi16(_mm_packs_epi32(q[0], q[1]), _mm_packs_epi32(q[2], q[3]));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_or_si128(bytes, opaque));
                }
            }
            for (; k < k1; ++k) {
                slot[k] = s1[k];
                s2[k] += s1[k];
                if (emit) {
                    out[k] = (k & 3) == 3 ? 255 : quotient(s2[k]);
                    s2[k] -= oldest[k];
                }
                if (advance)
                    s1[k] += int32_t(add[k]) - int32_t(sub[k]);
            }
        }
    }
}

#endif

} // namespace

void TzpBitmap::Blur(int32_t radius)
{
    if (radius <= 0 || Empty())
        return;
    if (radius <= kSmallBlurRadius && BlurSmallRadius(m_pixels, radius))
        return;
#if defined(__SSE2__)
    if (radius <= kFastRadius) {
        FastBlur(m_pixels, radius);
        return;
    }
#endif
    // Sums reach 255 * (r + 1)^2, which must fit 32 bits; radii are glow sizes of a few pixels.
    const int32_t r = std::min(radius, kMaxBlurRadius);
    const int32_t weight = (r + 1) * (r + 1);
    // The division table is only worth its memory for the usual small radii.
    std::vector<uint8_t> divide(r <= 64 ? size_t(256) * size_t(weight) : 0);
    for (size_t i = 0; i < divide.size(); ++i)
        divide[i] = uint8_t(int64_t(i) / weight);
    const int32_t w = Width(), h = Height();
    const size_t longest = size_t(std::max(w, h)) + 2 * size_t(r);
    std::vector<int32_t> pad(longest), box(longest);
    for (int32_t y = 0; y < h; ++y)
        BlurLine(m_pixels.Scanline(y), w, 4, r, weight, divide, pad, box);
    for (int32_t x = 0; x < w; ++x)
        BlurLine(
            m_pixels.Scanline(0) + size_t(x) * 4, h, size_t(m_pixels.Stride()), r, weight, divide, pad, box);
    SetAlpha(255);
}

} // namespace zp
