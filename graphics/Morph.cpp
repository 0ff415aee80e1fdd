// The seven morph kinds between two effect bitmaps of the same size. The receiver is the "from"
// picture S and is overwritten; T is the "to" picture; p in [0, 1].
//
// Mixes are w * S + (1 - w) * T per channel, rounded half to even. The plain morph uses one weight
// for the whole picture and runs through a table of the rounded S + p * (T - S) (the same mix)
// indexed by the difference and the parity of S, which decides halves; the gradient kinds use one
// weight per column (or row).

#include "graphics/PixelMath.h"
#include "graphics/zpEffects.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace zp {

using pixelmath::Mix;
using pixelmath::RoundEven;

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// s[i] := Mix(ws[i], s[i], t[i]) for whole blocks of 16 bytes, with wt[i] = 1 - ws[i]: the same
// double products, sum and rounding (to nearest, halves to even, as the processor's conversion
// does by default) four channels at a time. Only AVX2 is enabled here, not FMA, so the products
// are rounded before they are added, as in the scalar mix. Returns how many bytes it did.
__attribute__((target("avx2"))) size_t MixBytesAvx2(
    uint8_t* s, const uint8_t* t, const double* ws, const double* wt, size_t n)
{
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i q[4];
        for (int k = 0; k < 4; ++k) {
            int32_t sv, tv;
            std::memcpy(&sv, s + i + 4 * k, 4);
            std::memcpy(&tv, t + i + 4 * k, 4);
            const __m256d sd = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(sv)));
            const __m256d td = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(tv)));
            const __m256d mix = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(ws + i + 4 * k), sd),
                _mm256_mul_pd(_mm256_loadu_pd(wt + i + 4 * k), td));
            q[k] = _mm256_cvtpd_epi32(mix);
        }
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(q[0], q[1]), _mm_packs_epi32(q[2], q[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(s + i), packed);
    }
    return i;
}

// s := Mix(k, s, t) for whole blocks of 32 bytes with one weight for all of them, the same
// arithmetic as above. Returns how many bytes it did.
__attribute__((target("avx2"))) size_t MixBytesOneWeightAvx2(uint8_t* s, const uint8_t* t, double k, size_t n)
{
    const __m256d ws = _mm256_set1_pd(k), wt = _mm256_set1_pd(1.0 - k);
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        __m128i q[8];
        for (int g = 0; g < 8; ++g) {
            int32_t sv, tv;
            std::memcpy(&sv, s + i + 4 * size_t(g), 4);
            std::memcpy(&tv, t + i + 4 * size_t(g), 4);
            const __m256d sd = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(sv)));
            const __m256d td = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(tv)));
            q[g] = _mm256_cvtpd_epi32(_mm256_add_pd(_mm256_mul_pd(ws, sd), _mm256_mul_pd(wt, td)));
        }
        for (int v = 0; v < 2; ++v) {
            const __m128i packed = _mm_packus_epi16(
                _mm_packs_epi32(q[4 * v], q[4 * v + 1]), _mm_packs_epi32(q[4 * v + 2], q[4 * v + 3]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(s + i + 16 * size_t(v)), packed);
        }
    }
    return i;
}
#endif

// Applies a weight per column: w = 1 keeps S, w = 0 takes T, anything else mixes.
void MixColumns(Bitmap& from, const Bitmap& to, const std::vector<double>& weight)
{
    const int32_t w = from.Width();
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2()) {
        // Columns fall into stretches of keep, take and mix (the weights are ramps); the mixed
        // stretches run through the vector mix with per-byte weights worked out once.
        struct Stretch {
            size_t begin, end; // bytes
            int kind; // 0 keep, 1 take, 2 mix
        };
        std::vector<Stretch> stretches;
        std::vector<double> ws(size_t(w) * 3), wt(size_t(w) * 3);
        for (int32_t x = 0; x < w; ++x) {
            const double k = weight[size_t(x)];
            const int kind = k >= 1.0 ? 0 : k <= 0.0 ? 1 : 2;
            for (size_t c = 0; c < 3; ++c) {
                ws[size_t(x) * 3 + c] = k;
                wt[size_t(x) * 3 + c] = 1.0 - k;
            }
            const size_t at = size_t(x) * 3;
            if (!stretches.empty() && stretches.back().kind == kind)
                stretches.back().end = at + 3;
            else
                stretches.push_back({at, at + 3, kind});
        }
        for (int32_t y = 0; y < from.Height(); ++y) {
            uint8_t* s = from.Scanline(y);
            const uint8_t* t = to.Scanline(y);
            for (const Stretch& st : stretches) {
                const size_t n = st.end - st.begin;
                if (st.kind == 1) {
                    std::memcpy(s + st.begin, t + st.begin, n);
                } else if (st.kind == 2) {
                    size_t i = st.begin
                        + MixBytesAvx2(
                            s + st.begin, t + st.begin, ws.data() + st.begin, wt.data() + st.begin, n);
                    for (; i < st.end; ++i)
                        s[i] = Mix(ws[i], s[i], t[i]);
                }
            }
        }
        return;
    }
#endif
    for (int32_t y = 0; y < from.Height(); ++y) {
        uint8_t* s = from.Scanline(y);
        const uint8_t* t = to.Scanline(y);
        for (int32_t x = 0; x < w; ++x) {
            const double k = weight[size_t(x)];
            if (k >= 1.0)
                continue;
            const size_t i = size_t(x) * 3;
            if (k <= 0.0) {
                std::memcpy(s + i, t + i, 3);
            } else {
                s[i] = Mix(k, s[i], t[i]);
                s[i + 1] = Mix(k, s[i + 1], t[i + 1]);
                s[i + 2] = Mix(k, s[i + 2], t[i + 2]);
            }
        }
    }
}

// The same with one weight per row.
void MixRows(Bitmap& from, const Bitmap& to, const std::vector<double>& weight)
{
    const size_t bytes = size_t(from.Width()) * 3;
    for (int32_t y = 0; y < from.Height(); ++y) {
        const double k = weight[size_t(y)];
        uint8_t* s = from.Scanline(y);
        const uint8_t* t = to.Scanline(y);
        if (k >= 1.0)
            continue;
        if (k <= 0.0) {
            std::memcpy(s, t, bytes);
            continue;
        }
        size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
        if (HasAvx2())
            i = MixBytesOneWeightAvx2(s, t, k, bytes);
#endif
        for (; i < bytes; ++i)
            s[i] = Mix(k, s[i], t[i]);
    }
}

// From index `start` outward in direction `step` (+1 or -1) up to and including `end`: w = 0 at
// start, then increased by `increment` per element, at most 1.
void Ramp(std::vector<double>& weight, int32_t start, int32_t end, int32_t step, double increment)
{
    double w = 0.0;
    for (int32_t i = start;; i += step) {
        weight[size_t(i)] = w;
        if (i == end)
            break;
        w = std::min(1.0, w + increment);
    }
}

double Clamp01(double p) { return std::clamp(p, 0.0, 1.0); }

// The exact per-channel mix of the plain morph as a table.
struct MixTable {
    int16_t delta[2][511];
    void Run(uint8_t* s, const uint8_t* t, size_t n) const
    {
        for (size_t i = 0; i < n; ++i) {
            const int sv = s[i];
            s[i] = uint8_t(sv + delta[sv & 1][t[i] - sv + 255]);
        }
    }
};

// The same mix in fixed point, 16 channels at a time: base + floor((d * M + 4 * c) / 65536)
// with base = S (p < 0.5) or T (then M is p * 65536 - 65536, so d + that term is p * d), and c
// chosen per parity of S. M and the two biases are solved against the exact table for every d,
// so the result is identical; when no bias fits, the table does the work.
struct FixedMix {
    bool valid = false;
    bool baseIsTo = false;
    int16_t m = 0, c[2] = {0, 0};

    static FixedMix Solve(const MixTable& table, double p)
    {
        FixedMix f;
#if defined(__SSE2__)
        const int64_t full = int64_t(std::llround(p * 65536.0));
        f.baseIsTo = full > 32767;
        const int64_t m = f.baseIsTo ? full - 65536 : full;
        f.m = int16_t(m);
        // Every d bounds the bias B: want * 65536 <= d * M + B < (want + 1) * 65536. One bias for
        // both parities when it exists (no exact halves), which saves the parity work.
        int64_t lo[2], hi[2];
        for (int parity = 0; parity < 2; ++parity) {
            lo[parity] = INT64_MIN;
            hi[parity] = INT64_MAX;
            for (int d = -255; d <= 255; ++d) {
                const int64_t want = table.delta[parity][d + 255] - (f.baseIsTo ? d : 0);
                lo[parity] = std::max(lo[parity], want * 65536 - d * m);
                hi[parity] = std::min(hi[parity], (want + 1) * 65536 - d * m);
            }
        }
        auto pick = [](int64_t l, int64_t h, int16_t& c) {
            const int64_t b = std::max<int64_t>(0, (l + 3) / 4 * 4);
            if (l > h || b >= h || b > 4 * 32767)
                return false;
            c = int16_t(b / 4);
            return true;
        };
        if (pick(std::max(lo[0], lo[1]), std::min(hi[0], hi[1]), f.c[0])) {
            f.c[1] = f.c[0];
        } else if (!pick(lo[0], hi[0], f.c[0]) || !pick(lo[1], hi[1], f.c[1])) {
            return f;
        }
        f.valid = true;
#else
        (void)table;
        (void)p;
#endif
        return f;
    }

    // Mixes whole blocks of 16 (32 with AVX2) channels; returns how many channels it did.
    size_t Run(uint8_t* s, const uint8_t* t, size_t n) const
    {
#if defined(__x86_64__) && defined(__GNUC__)
        if (HasAvx2()) {
            const size_t done = baseIsTo
                ? (c[0] == c[1] ? Blocks32<true, false>(s, t, n) : Blocks32<true, true>(s, t, n))
                : (c[0] == c[1] ? Blocks32<false, false>(s, t, n) : Blocks32<false, true>(s, t, n));
            return done + Run16(s + done, t + done, n - done);
        }
#endif
        return Run16(s, t, n);
    }

    size_t Run16(uint8_t* s, const uint8_t* t, size_t n) const
    {
#if defined(__SSE2__)
        if (baseIsTo)
            return c[0] == c[1] ? Blocks<true, false>(s, t, n) : Blocks<true, true>(s, t, n);
        return c[0] == c[1] ? Blocks<false, false>(s, t, n) : Blocks<false, true>(s, t, n);
#else
        (void)s;
        (void)t;
        (void)n;
        return 0;
#endif
    }

#if defined(__SSE2__)
    template<bool kBaseIsTo, bool kParity> size_t Blocks(uint8_t* s, const uint8_t* t, size_t n) const
    {
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
        const __m128i c0 = _mm_set1_epi16(c[0]), dc = _mm_set1_epi16(int16_t(c[1] - c[0]));
        const __m128i mk = _mm_set1_epi32(int32_t((uint32_t(4) << 16) | uint16_t(m)));
        size_t i = 0;
        for (; i + 16 <= n; i += 16) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
            __m128i out[2];
            for (int half = 0; half < 2; ++half) {
                const __m128i s16 = half == 0 ? _mm_unpacklo_epi8(sv, zero) : _mm_unpackhi_epi8(sv, zero);
                const __m128i t16 = half == 0 ? _mm_unpacklo_epi8(tv, zero) : _mm_unpackhi_epi8(tv, zero);
                const __m128i d = _mm_sub_epi16(t16, s16);
                __m128i bias = c0;
                if constexpr (kParity)
                    bias = _mm_add_epi16(c0, _mm_mullo_epi16(_mm_and_si128(s16, one), dc));
                // Pairs (d, c) times (M, 4), summed: d * M + 4 * c in 32 bits, then floor by 2^16.
                const __m128i lo = _mm_srai_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(d, bias), mk), 16);
                const __m128i hi = _mm_srai_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(d, bias), mk), 16);
                out[half] = _mm_add_epi16(kBaseIsTo ? t16 : s16, _mm_packs_epi32(lo, hi));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(s + i), _mm_packus_epi16(out[0], out[1]));
        }
        return i;
    }
#endif

#if defined(__x86_64__) && defined(__GNUC__)
    // The same arithmetic 32 channels at a time; unpacking and packing stay within 128-bit
    // lanes, so the channel order comes back as it was.
    template<bool kBaseIsTo, bool kParity>
    __attribute__((target("avx2"))) size_t Blocks32(uint8_t* s, const uint8_t* t, size_t n) const
    {
        const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi16(1);
        const __m256i c0 = _mm256_set1_epi16(c[0]), dc = _mm256_set1_epi16(int16_t(c[1] - c[0]));
        const __m256i mk = _mm256_set1_epi32(int32_t((uint32_t(4) << 16) | uint16_t(m)));
        size_t i = 0;
        for (; i + 32 <= n; i += 32) {
            const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            const __m256i tv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
            __m256i out[2];
            for (int half = 0; half < 2; ++half) {
                const __m256i s16
                    = half == 0 ? _mm256_unpacklo_epi8(sv, zero) : _mm256_unpackhi_epi8(sv, zero);
                const __m256i t16
                    = half == 0 ? _mm256_unpacklo_epi8(tv, zero) : _mm256_unpackhi_epi8(tv, zero);
                const __m256i d = _mm256_sub_epi16(t16, s16);
                __m256i bias = c0;
                if constexpr (kParity)
                    bias = _mm256_add_epi16(c0, _mm256_mullo_epi16(_mm256_and_si256(s16, one), dc));
                const __m256i lo
                    = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(d, bias), mk), 16);
                const __m256i hi
                    = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(d, bias), mk), 16);
                out[half] = _mm256_add_epi16(kBaseIsTo ? t16 : s16, _mm256_packs_epi32(lo, hi));
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(s + i), _mm256_packus_epi16(out[0], out[1]));
        }
        return i;
    }
#endif
};

} // namespace

void TzpEffectBmp::Morph(const TzpEffectBmp& to, double progress)
{
    if (!SameSize(to) || Width() == 0 || Height() == 0)
        return;
    const double p = Clamp01(progress);
    // delta[parity][d + 255] = round(parity + p * d) - parity, d = T - S; the parity of S
    // decides exact halves.
    MixTable table;
    for (int parity = 0; parity < 2; ++parity)
        for (int d = -255; d <= 255; ++d)
            table.delta[parity][d + 255] = int16_t(RoundEven(parity + p * d) - parity);
    const FixedMix fixed = FixedMix::Solve(table, p);
    const size_t bytes = size_t(Width()) * 3;
    for (int32_t y = 0; y < Height(); ++y) {
        uint8_t* s = m_pixels.Scanline(y);
        const uint8_t* t = to.m_pixels.Scanline(y);
        const size_t done = fixed.valid ? fixed.Run(s, t, bytes) : 0;
        table.Run(s + done, t + done, bytes - done);
    }
}

void TzpEffectBmp::MorphGradient(const TzpEffectBmp& to, double progress)
{
    if (!SameSize(to) || Width() == 0 || Height() == 0)
        return;
    const double p = Clamp01(progress);
    const int32_t W = Width(), H = Height();
    if (W < H) {
        // Vertical: rows open from the middle.
        const int32_t a = RoundEven(H * p);
        const int32_t b = (H - a - 1) / 2;
        const double f = b == 0 ? 0.0 : 1.0 / b;
        const int32_t d = a / 2;
        const int32_t top = std::max(0, H / 2 - d), bottom = std::min(H - 1, H / 2 + d);
        std::vector<double> weight(size_t(H), 0.0);
        Ramp(weight, top, 0, -1, f);
        Ramp(weight, bottom, H - 1, 1, f);
        std::fill(weight.begin() + top, weight.begin() + bottom + 1, 0.0);
        MixRows(m_pixels, to.m_pixels, weight);
        return;
    }
    const int32_t a = RoundEven(W * p);
    const int32_t b = (W - a) / 2;
    const double e = b == 0 ? 1.0 : 1.0 / b;
    const int32_t c = a / 2;
    const int32_t left = std::max(0, W / 2 - c), right = std::min(W - 1, W / 2 + c);
    std::vector<double> weight(size_t(W), 0.0);
    Ramp(weight, left, 0, -1, e);
    Ramp(weight, right, W - 1, 1, e);
    std::fill(weight.begin() + left, weight.begin() + right + 1, 0.0);
    MixColumns(m_pixels, to.m_pixels, weight);
}

void TzpEffectBmp::MorphLeftGradient(const TzpEffectBmp& to, double progress)
{
    if (!SameSize(to) || Width() == 0 || Height() == 0)
        return;
    const int32_t W = Width();
    const int32_t a = std::min(std::max(RoundEven(W * Clamp01(progress)), 1), W - 1);
    std::vector<double> weight(size_t(W), 1.0);
    // a is 0 only for a one-column picture; its step is then never used.
    Ramp(weight, 0, a, 1, a == 0 ? 1.0 : 1.0 / a);
    MixColumns(m_pixels, to.m_pixels, weight);
}

void TzpEffectBmp::MorphRightGradient(const TzpEffectBmp& to, double progress)
{
    if (!SameSize(to) || Width() == 0 || Height() == 0)
        return;
    const int32_t W = Width();
    const int32_t b = std::min(std::max(W - RoundEven(W * Clamp01(progress)), 0), W - 1);
    const double step = W - b <= 0 ? 1.0 : 1.0 / (W - b);
    std::vector<double> weight(size_t(W), 1.0);
    Ramp(weight, W - 1, b, -1, step);
    MixColumns(m_pixels, to.m_pixels, weight);
}

void TzpEffectBmp::MorphLeftSlide(const TzpEffectBmp& to, double progress)
{
    if (!SameSize(to) || Width() == 0 || Height() == 0)
        return;
    const int32_t W = Width();
    const int32_t a = std::min(std::max(RoundEven(W * Clamp01(progress)), 1), W - 1);
    if (a <= 0)
        return;
    // The right end of the new picture slides in from the left.
    for (int32_t y = 0; y < Height(); ++y)
        std::memcpy(m_pixels.Scanline(y), to.m_pixels.Scanline(y) + size_t(W - a) * 3, size_t(a) * 3);
}

void TzpEffectBmp::MorphRightSlide(const TzpEffectBmp& to, double progress)
{
    if (!SameSize(to) || Width() == 0 || Height() == 0)
        return;
    const int32_t W = Width();
    const int32_t a = std::min(std::max(RoundEven(W * Clamp01(progress)), 1), W - 1);
    if (a <= 0)
        return;
    for (int32_t y = 0; y < Height(); ++y)
        std::memcpy(m_pixels.Scanline(y) + size_t(W - a) * 3, to.m_pixels.Scanline(y), size_t(a) * 3);
}

void TzpEffectBmp::MorphPush(const TzpEffectBmp& to, double progress)
{
    if (!SameSize(to) || Width() == 0 || Height() == 0)
        return;
    const int32_t W = Width();
    const int32_t a = std::min(std::max(RoundEven(W * Clamp01(progress)), 0), W - 1);
    // The old picture moves right by a + 1 columns; the new one's last a + 1 columns fill the gap.
    for (int32_t y = 0; y < Height(); ++y) {
        uint8_t* row = m_pixels.Scanline(y);
        std::memmove(row + size_t(a + 1) * 3, row, size_t(W - a - 1) * 3);
        std::memcpy(row, to.m_pixels.Scanline(y) + size_t(W - a - 1) * 3, size_t(a + 1) * 3);
    }
}

void ApplyMorph(TzpEffectBmp& from, const TzpEffectBmp& to, int kind, double progress)
{
    switch (kind) {
    case mkGradient:
        from.MorphGradient(to, progress);
        break;
    case mkLeftGradient:
        from.MorphLeftGradient(to, progress);
        break;
    case mkRightGradient:
        from.MorphRightGradient(to, progress);
        break;
    case mkLeftSlide:
        from.MorphLeftSlide(to, progress);
        break;
    case mkRightSlide:
        from.MorphRightSlide(to, progress);
        break;
    case mkPush:
        from.MorphPush(to, progress);
        break;
    default:
        from.Morph(to, progress);
        break;
    }
}

} // namespace zp
