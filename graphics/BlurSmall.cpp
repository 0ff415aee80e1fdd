// The small-radius blur: the triangle filter of AlphaBlur.cpp (weights r + 1 - |k|, edge pixels
// repeated, rows then columns, each pass divided by (r + 1)^2 and rounded down), with every sum
// in 16 bits.
//
// Along a line of samples p, with pad(i) = p(clamp(i - r)), the output is
// T(x) = sum over j = x .. x + r of (pad(j) + ... + pad(j + r)). Its first difference
// D(x) = T(x + 1) - T(x) changes by pad(x + 2r + 2) - 2 pad(x + r + 1) + pad(x), so each pass
// keeps two running values per lane and reads three samples per step, whatever the radius. With
// r <= 14 every T is below 2^16 (255 * 15^2 = 57375): the running values may wrap on the way,
// the T they reach is exact.
//
// Rows go four at a time (a pixel of each row in one vector of sixteen 16-bit lanes) into a ring
// of finished rows; each column step then reads three ring rows and writes one finished row of
// pixels in place. The ring holds the rows the columns still need, so the pixels are read once and
// written once, with no picture-sized scratch.

#include "graphics/BlurSmall.h"
#include "platform/base/CpuFeatures.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZP_BLUR_SMALL 1
#endif

namespace zp {

#if defined(ZP_BLUR_SMALL)

namespace {

// floor(n / d) for 0 <= n <= 255 d, d = (r + 1)^2 in [4, 225]: with 2^s <= d < 2^(s+1) and
// m = floor(2^(15+s) / d), q = (n * m >> 16) >> (s - 1) is q or one less (the error is below
// n / 2^(15+s) < 1), and the remainder n - q d decides which.
struct Divisor {
    int32_t d = 1, shift = 0;
    uint16_t m = 0;
    explicit Divisor(int32_t divisor)
        : d(divisor)
    {
        const int32_t s = 31 - __builtin_clz(uint32_t(divisor));
        shift = s - 1;
        m = uint16_t((uint32_t(1) << (15 + s)) / uint32_t(divisor));
    }
};

struct alignas(32) Lanes16 {
    __m256i v;
};

struct DivideVectors {
    __m256i m, d, dLess1;
    __m128i shift;
};

__attribute__((target("avx2"))) inline DivideVectors VectorsOf(const Divisor& by)
{
    return {_mm256_set1_epi16(int16_t(by.m)), _mm256_set1_epi16(int16_t(by.d)),
        _mm256_set1_epi16(int16_t(by.d - 1)), _mm_cvtsi32_si128(by.shift)};
}

__attribute__((target("avx2"))) inline __m256i Divide(__m256i n, const DivideVectors& by)
{
    const __m256i q = _mm256_srl_epi16(_mm256_mulhi_epu16(n, by.m), by.shift);
    const __m256i rest = _mm256_sub_epi16(n, _mm256_mullo_epi16(q, by.d));
    return _mm256_sub_epi16(q, _mm256_cmpgt_epi16(rest, by.dLess1)); // the mask is -1 where q + 1
}

// Rows [0..3] of a 4 x 4 block of 32-bit values become its columns.
__attribute__((target("avx2"))) inline void Transpose4(__m128i& a, __m128i& b, __m128i& c, __m128i& d)
{
    const __m128i ab0 = _mm_unpacklo_epi32(a, b), ab1 = _mm_unpackhi_epi32(a, b);
    const __m128i cd0 = _mm_unpacklo_epi32(c, d), cd1 = _mm_unpackhi_epi32(c, d);
    a = _mm_unpacklo_epi64(ab0, cd0);
    b = _mm_unpackhi_epi64(ab0, cd0);
    c = _mm_unpacklo_epi64(ab1, cd1);
    d = _mm_unpackhi_epi64(ab1, cd1);
}

// D += p2 - 2 p1 + p0 (16-bit lanes).
__attribute__((target("avx2"))) inline __m256i SecondStep(__m256i d, __m256i p2, __m256i p1, __m256i p0)
{
    return _mm256_add_epi16(d, _mm256_sub_epi16(_mm256_add_epi16(p2, p0), _mm256_slli_epi16(p1, 1)));
}

// Pixel x of each of the four rows, widened to 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i Gather(const uint8_t* const in[4], int32_t x)
{
    int32_t p[4];
    for (int k = 0; k < 4; ++k)
        std::memcpy(&p[k], in[k] + 4 * size_t(x), 4);
    return _mm256_cvtepu8_epi16(_mm_setr_epi32(p[0], p[1], p[2], p[3]));
}

// One step along four rows: the pixel x of each as 16 bytes, then T and D move on (`pad` points at
// pad(x)).
__attribute__((target("avx2"))) inline __m128i RowStep(
    __m256i& t, __m256i& d, const Lanes16* pad, int32_t r, const DivideVectors& by)
{
    const __m256i q = Divide(t, by);
    t = _mm256_add_epi16(t, d);
    d = SecondStep(d, pad[2 * r + 2].v, pad[r + 1].v, pad[0].v);
    return _mm_packus_epi16(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
}

// 16 bytes from p widened to 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i Widen16(const uint8_t* p)
{
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// The row pass of four rows of w pixels into out[0..3]; `pad` holds w + 2r + 2 vectors.
__attribute__((target("avx2"))) void RowsOfFour(const uint8_t* const in[4], int32_t w, int32_t r,
    const Divisor& divisor, uint8_t* const out[4], Lanes16* pad)
{
    const DivideVectors by = VectorsOf(divisor);
    const int32_t n = w + 2 * r + 2;
    for (int32_t i = 0; i < r; ++i)
        pad[i].v = Gather(in, 0);
    int32_t x = 0;
    for (; x + 4 <= w; x += 4) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[0] + 4 * size_t(x)));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[1] + 4 * size_t(x)));
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[2] + 4 * size_t(x)));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[3] + 4 * size_t(x)));
        Transpose4(a, b, c, d);
        pad[r + x].v = _mm256_cvtepu8_epi16(a);
        pad[r + x + 1].v = _mm256_cvtepu8_epi16(b);
        pad[r + x + 2].v = _mm256_cvtepu8_epi16(c);
        pad[r + x + 3].v = _mm256_cvtepu8_epi16(d);
    }
    for (; x < w; ++x)
        pad[r + x].v = Gather(in, x);
    for (int32_t i = r + w; i < n; ++i)
        pad[i].v = Gather(in, w - 1);

    // T(0) weighs pad(0 .. 2r) by 1 2 .. r+1 .. 2 1; D(0) = box(r + 1) - box(0).
    __m256i t = _mm256_setzero_si256(), d = _mm256_setzero_si256();
    for (int32_t i = 0; i <= 2 * r; ++i)
        t = _mm256_add_epi16(
            t, _mm256_mullo_epi16(pad[i].v, _mm256_set1_epi16(int16_t(std::min(i, 2 * r - i) + 1))));
    for (int32_t i = 0; i <= r; ++i)
        d = _mm256_add_epi16(d, _mm256_sub_epi16(pad[i + r + 1].v, pad[i].v));

    // Each step gives pixel x of the four rows as 16 bytes; four steps are transposed back into
    // four pixels of each row.
    x = 0;
    for (; x + 4 <= w; x += 4) {
        __m128i a = RowStep(t, d, pad + x, r, by), b = RowStep(t, d, pad + x + 1, r, by),
                c = RowStep(t, d, pad + x + 2, r, by), e = RowStep(t, d, pad + x + 3, r, by);
        Transpose4(a, b, c, e);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out[0] + 4 * size_t(x)), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out[1] + 4 * size_t(x)), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out[2] + 4 * size_t(x)), c);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out[3] + 4 * size_t(x)), e);
    }
    for (; x < w; ++x) {
        alignas(16) int32_t px[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(px), RowStep(t, d, pad + x, r, by));
        for (int k = 0; k < 4; ++k)
            std::memcpy(out[k] + 4 * size_t(x), &px[k], 4);
    }
}

// One column step over a row of lanes: out = T / d with alpha 255, T += D, D += ahead - 2 mid +
// behind (the ring rows of pad(y + 2r + 2), pad(y + r + 1) and pad(y)).
__attribute__((target("avx2"))) void ColumnStep(uint16_t* t, uint16_t* d, const uint8_t* ahead,
    const uint8_t* mid, const uint8_t* behind, uint8_t* out, size_t lanes, const Divisor& divisor)
{
    const DivideVectors by = VectorsOf(divisor);
    const __m256i opaque = _mm256_set1_epi32(int32_t(0xFF000000u));
    size_t k = 0;
    for (; k + 32 <= lanes; k += 32) {
        __m256i* tv = reinterpret_cast<__m256i*>(t + k);
        __m256i* dv = reinterpret_cast<__m256i*>(d + k);
        const __m256i t0 = _mm256_loadu_si256(tv), t1 = _mm256_loadu_si256(tv + 1);
        const __m256i d0 = _mm256_loadu_si256(dv), d1 = _mm256_loadu_si256(dv + 1);
        // The pack works within 128-bit halves; the permutation puts the bytes back in order.
        const __m256i q = _mm256_permute4x64_epi64(_mm256_packus_epi16(Divide(t0, by), Divide(t1, by)), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_or_si256(q, opaque));
        _mm256_storeu_si256(tv, _mm256_add_epi16(t0, d0));
        _mm256_storeu_si256(tv + 1, _mm256_add_epi16(t1, d1));
        _mm256_storeu_si256(dv, SecondStep(d0, Widen16(ahead + k), Widen16(mid + k), Widen16(behind + k)));
        _mm256_storeu_si256(
            dv + 1, SecondStep(d1, Widen16(ahead + k + 16), Widen16(mid + k + 16), Widen16(behind + k + 16)));
    }
    for (; k < lanes; ++k) {
        out[k] = (k & 3) == 3 ? 255 : uint8_t(t[k] / divisor.d);
        t[k] = uint16_t(t[k] + d[k]);
        d[k] = uint16_t(d[k] + ahead[k] + behind[k] - 2 * mid[k]);
    }
}

__attribute__((target("avx2"))) void BlurAvx2(Bitmap& pixels, int32_t r)
{
    const int32_t w = pixels.Width(), h = pixels.Height();
    const size_t lanes = 4 * size_t(w);
    const Divisor divisor((r + 1) * (r + 1));

    // Ring rows: the columns at step y read rows y - r .. y + r + 2 (clamped), and the rows come
    // four at a time, up to three beyond what is needed.
    const int32_t ringRows = 2 * r + 6;
    std::vector<uint8_t> ring(size_t(ringRows) * lanes);
    std::vector<uint8_t> spareRow(lanes); // where a group of four past the last row puts its extra rows
    auto ringRow = [&](int32_t y) { return ring.data() + size_t(y % ringRows) * lanes; };
    std::vector<Lanes16> pad(size_t(w) + 2 * size_t(r) + 2);
    int32_t done = 0; // rows finished into the ring
    auto rowsUpTo = [&](int32_t last) {
        for (; done <= last && done < h; done += 4) {
            const uint8_t* in[4];
            uint8_t* out[4];
            for (int k = 0; k < 4; ++k) {
                const int32_t y = done + k;
                in[k] = pixels.Scanline(std::min(y, h - 1));
                out[k] = y < h ? ringRow(y) : spareRow.data();
            }
            RowsOfFour(in, w, r, divisor, out, pad.data());
        }
    };
    auto clampRow = [h](int32_t y) { return std::clamp(y, 0, h - 1); };

    // Column T(0) and D(0) per lane, as along the rows.
    rowsUpTo(std::min(h - 1, r + 1));
    std::vector<uint16_t> t(lanes, 0), d(lanes, 0);
    for (int32_t i = 0; i <= 2 * r + 1; ++i) {
        const uint8_t* row = ringRow(clampRow(i - r));
        const uint16_t weight = uint16_t(i <= 2 * r ? std::min(i, 2 * r - i) + 1 : 0);
        const int32_t sign = i <= r ? -1 : 1;
        for (size_t k = 0; k < lanes; ++k) {
            t[k] = uint16_t(t[k] + weight * row[k]);
            d[k] = uint16_t(d[k] + sign * row[k]);
        }
    }
    for (int32_t y = 0; y < h; ++y) {
        rowsUpTo(std::min(h - 1, y + r + 2));
        ColumnStep(t.data(), d.data(), ringRow(clampRow(y + r + 2)), ringRow(clampRow(y + 1)),
            ringRow(clampRow(y - r)), pixels.Scanline(y), lanes, divisor);
    }
}

} // namespace

bool BlurSmallRadius(Bitmap& pixels, int32_t r)
{
    if (!GetCpuFeatures().avx2 || r < 1 || r > kSmallBlurRadius || pixels.Format() != PixelFormat::Bgra32
        || pixels.IsEmpty())
        return false;
    BlurAvx2(pixels, r);
    return true;
}

#else

bool BlurSmallRadius(Bitmap&, int32_t) { return false; }

#endif

} // namespace zp
