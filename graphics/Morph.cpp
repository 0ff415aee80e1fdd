// The seven morph kinds between two effect bitmaps of the same size. The receiver is the "from"
// picture S and is overwritten; T is the "to" picture; p in [0, 1].
//
// Mixes are w * S + (1 - w) * T per channel, rounded half to even. The plain morph uses one weight
// for the whole picture and runs through a table of the rounded S + p * (T - S) (the same mix)
// indexed by the difference and the parity of S, which decides halves; the gradient kinds use one
// weight per column (or row), an exact fraction, and mix in fixed point that finds every half.

#include "graphics/PixelMath.h"
#include "graphics/zpEffects.h"
#include "platform/base/CpuFeatures.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace zp {

using pixelmath::MixFraction;
using pixelmath::RoundEven;

namespace {

// The weights of a gradient kind: column (or row) i has the weight num[i] / den, 0 <= num <= den.
// The ramps grow by 1 / den per step, so the weights are kept as exact fractions: a mix that
// lands on a half rounds to even as the formula says, whatever a sum of rounded steps would give.
struct Fractions {
    std::vector<int32_t> num;
    int32_t den = 1;
    Fractions(size_t n, int32_t value, int32_t denominator)
        : num(n, value)
        , den(denominator)
    {
    }
};

#if defined(__x86_64__) && defined(__GNUC__)
// The 512-bit kernel also runs 256-bit steps and the VNNI dot products.
bool HasAvx512()
{
    const CpuFeatures& f = GetCpuFeatures();
    return f.avx512bw && f.avx512vnni && f.avx2;
}

// The gradient kinds mix in fixed point, exactly. With K = round(2^22 num / den) and d = S - T,
// z = d K + 2^21 + 128 is within 127.5 (|d| / 2) of 2^22 (d num / den + 1/2) + 128. When
// d num / den is a half, z lies 1 to 255 above a multiple of 2^22, so z >> 22 rounds it up and
// bits 8..21 of z are all clear: those lanes step down when odd. Any other d num / den is at least
// 1 / (2 den) from a half, which for den <= kFixedMaxDen keeps z out of those windows, and
// z >> 22 is the nearest integer.
constexpr int kFixedBits = 22;
constexpr int32_t kFixedMaxDen = 8192;

// One pair per byte for madd against (d << 7, d): (K >> 7, K & 127), so the sum is d * K in 32
// bits (d << 7 and K >> 7 < 2^15 both fit 16 bits). 0 < num < den.
int32_t FixedPair(int32_t num, int32_t den)
{
    const int32_t K = int32_t(((int64_t(num) << (kFixedBits + 1)) + den) / (2 * int64_t(den)));
    return int32_t((uint32_t(K & 127) << 16) | uint32_t(K >> 7));
}

// Where byte j of a block of 32 or 64 bytes finds its pair: the unpacks to 16 and then 32 bits
// stay within 128-bit lanes, so vector v = 2 * (8-byte half of a lane) + (4-byte quarter of that
// half) holds 4 bytes of each lane.
size_t FixedSlot(size_t j, size_t block)
{
    const size_t lane = j / 16, r = j % 16;
    return ((r / 8) * 2 + (r % 8) / 4) * (block / 4) + lane * 4 + r % 4;
}

// How many of n bytes go through 64-byte blocks; the rest goes through 32-byte blocks, the last
// one padded.
size_t FixedWide(size_t n) { return HasAvx512() ? n / 64 * 64 : 0; }

size_t FixedPairCount(size_t n)
{
    const size_t wide = FixedWide(n);
    return wide + (n - wide + 31) / 32 * 32;
}

// Lays out pair(j) of n bytes in the block order of the mix below.
template<class Pair> void LayPairs(int32_t* pairs, size_t n, Pair&& pair)
{
    const size_t wide = FixedWide(n);
    std::fill(pairs, pairs + FixedPairCount(n), 0); // the padding of a short end mixes nothing
    for (size_t j = 0; j < n; ++j) {
        const size_t block = j < wide ? 64 : 32, from = j < wide ? 0 : wide;
        pairs[from + (j - from) / block * block + FixedSlot((j - from) % block, block)] = pair(j);
    }
}

// s := the exact mix of 32 bytes with their pairs.
__attribute__((target("avx2"))) inline void MixBlock32(uint8_t* s, const uint8_t* t, const int32_t* pairs)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i bias = _mm256_set1_epi32((1 << (kFixedBits - 1)) + 128);
    const __m256i fraction = _mm256_set1_epi32(((1 << kFixedBits) - 1) & ~255);
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    const __m256i tv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t));
    __m256i out[2], rest[2];
    for (int half = 0; half < 2; ++half) {
        const __m256i s16 = half == 0 ? _mm256_unpacklo_epi8(sv, zero) : _mm256_unpackhi_epi8(sv, zero);
        const __m256i t16 = half == 0 ? _mm256_unpacklo_epi8(tv, zero) : _mm256_unpackhi_epi8(tv, zero);
        const __m256i d = _mm256_sub_epi16(s16, t16), d7 = _mm256_slli_epi16(d, 7);
        const __m256i* w = reinterpret_cast<const __m256i*>(pairs + 16 * half);
        const __m256i lo
            = _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(d7, d), _mm256_loadu_si256(w)), bias);
        const __m256i hi = _mm256_add_epi32(
            _mm256_madd_epi16(_mm256_unpackhi_epi16(d7, d), _mm256_loadu_si256(w + 1)), bias);
        // The fraction bits saturate to nonzero or stay zero through the packs, which also bring
        // them into byte order.
        rest[half] = _mm256_packs_epi32(_mm256_and_si256(lo, fraction), _mm256_and_si256(hi, fraction));
        out[half] = _mm256_add_epi16(
            t16, _mm256_packs_epi32(_mm256_srai_epi32(lo, kFixedBits), _mm256_srai_epi32(hi, kFixedBits)));
    }
    const __m256i halves = _mm256_cmpeq_epi8(_mm256_packs_epi16(rest[0], rest[1]), zero);
    const __m256i r = _mm256_packus_epi16(out[0], out[1]);
    const __m256i odd = _mm256_and_si256(r, _mm256_set1_epi8(1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(s), _mm256_sub_epi8(r, _mm256_and_si256(halves, odd)));
}

// The same for 64 bytes.
__attribute__((target("avx2,avx512f,avx512bw,avx512vnni"))) inline void MixBlock64(
    uint8_t* s, const uint8_t* t, const int32_t* pairs)
{
    const __m512i zero = _mm512_setzero_si512();
    const __m512i bias = _mm512_set1_epi32((1 << (kFixedBits - 1)) + 128);
    const __m512i fraction = _mm512_set1_epi32(((1 << kFixedBits) - 1) & ~255);
    const __m512i sv = _mm512_loadu_si512(s), tv = _mm512_loadu_si512(t);
    const __mmask16 all = 0xFFFF; // the unmasked shift trips a false uninitialised warning in GCC 12
    __m512i out[2], rest[2];
    for (int half = 0; half < 2; ++half) {
        const __m512i s16 = half == 0 ? _mm512_unpacklo_epi8(sv, zero) : _mm512_unpackhi_epi8(sv, zero);
        const __m512i t16 = half == 0 ? _mm512_unpacklo_epi8(tv, zero) : _mm512_unpackhi_epi8(tv, zero);
        const __m512i d = _mm512_sub_epi16(s16, t16), d7 = _mm512_slli_epi16(d, 7);
        const int32_t* w = pairs + 32 * half;
        const __m512i lo = _mm512_dpwssd_epi32(bias, _mm512_unpacklo_epi16(d7, d), _mm512_loadu_si512(w));
        const __m512i hi
            = _mm512_dpwssd_epi32(bias, _mm512_unpackhi_epi16(d7, d), _mm512_loadu_si512(w + 16));
        rest[half] = _mm512_packs_epi32(_mm512_and_si512(lo, fraction), _mm512_and_si512(hi, fraction));
        out[half] = _mm512_add_epi16(t16,
            _mm512_packs_epi32(
                _mm512_maskz_srai_epi32(all, lo, kFixedBits), _mm512_maskz_srai_epi32(all, hi, kFixedBits)));
    }
    const __m512i packed = _mm512_packs_epi16(rest[0], rest[1]);
    const __mmask64 halves = _mm512_testn_epi8_mask(packed, packed);
    const __m512i r = _mm512_packus_epi16(out[0], out[1]);
    _mm512_storeu_si512(s, _mm512_mask_sub_epi8(r, halves, r, _mm512_and_si512(r, _mm512_set1_epi8(1))));
}

// The 64-byte blocks of MixFixed.
__attribute__((target("avx2,avx512f,avx512bw,avx512vnni"))) void MixWide(
    uint8_t* s, const uint8_t* t, size_t n, const int32_t* pairs, bool perByte, ptrdiff_t ahead)
{
    for (size_t i = 0; i + 64 <= n; i += 64) {
        _mm_prefetch(reinterpret_cast<const char*>(s + i + ahead), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(t + i + ahead), _MM_HINT_T0);
        MixBlock64(s + i, t + i, pairs + (perByte ? i : 0));
    }
}

// Mixes n bytes with the pairs of LayPairs (perByte) or 64 copies of one pair. The same bytes
// `ahead` further on (the next row) are fetched meanwhile: the mix alone keeps too few reads in
// flight to use the memory's bandwidth.
__attribute__((target("avx2"))) void MixFixed(
    uint8_t* s, const uint8_t* t, size_t n, const int32_t* pairs, bool perByte, ptrdiff_t ahead)
{
    size_t i = FixedWide(n);
    if (i > 0)
        MixWide(s, t, i, pairs, perByte, ahead);
    for (; i + 32 <= n; i += 32) {
        _mm_prefetch(reinterpret_cast<const char*>(s + i + ahead), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(t + i + ahead), _MM_HINT_T0);
        MixBlock32(s + i, t + i, pairs + (perByte ? i : 0));
    }
    if (i < n) {
        uint8_t sb[32] = {}, tb[32] = {};
        std::memcpy(sb, s + i, n - i);
        std::memcpy(tb, t + i, n - i);
        MixBlock32(sb, tb, pairs + (perByte ? i : 0));
        std::memcpy(s + i, sb, n - i);
    }
}

// s := t for n bytes, fetching the same bytes `ahead` further on meanwhile: copies of part of a
// row start too late for the processor to fetch ahead by itself.
__attribute__((target("avx2"))) void CopyAhead(uint8_t* s, const uint8_t* t, size_t n, ptrdiff_t ahead)
{
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        _mm_prefetch(reinterpret_cast<const char*>(s + i + ahead), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(t + i + ahead), _MM_HINT_T0);
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i + 32));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(s + i), a);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(s + i + 32), b);
    }
    std::memcpy(s + i, t + i, n - i);
}

// Whether the fixed-point mix can take weights over den.
bool FixedMixFor(int32_t den) { return GetCpuFeatures().avx2 && den <= kFixedMaxDen; }
#endif

// Applies a weight per column: w = 1 keeps S, w = 0 takes T, anything else mixes.
void MixColumns(Bitmap& from, const Bitmap& to, const Fractions& weight)
{
    const int32_t w = from.Width(), den = weight.den;
#if defined(__x86_64__) && defined(__GNUC__)
    if (FixedMixFor(den)) {
        // Columns fall into stretches of keep, take and mix (the weights are ramps); the mixed
        // stretches run through the fixed-point mix with pairs laid out once per call.
        struct Stretch {
            size_t begin, end; // bytes
            int kind; // 0 keep, 1 take, 2 mix
            size_t pairs; // first pair of a mixed stretch
        };
        std::vector<Stretch> stretches;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t num = weight.num[size_t(x)];
            const int kind = num >= den ? 0 : num <= 0 ? 1 : 2;
            const size_t at = size_t(x) * 3;
            if (!stretches.empty() && stretches.back().kind == kind)
                stretches.back().end = at + 3;
            else
                stretches.push_back({at, at + 3, kind, 0});
        }
        std::vector<int32_t> pairs;
        for (Stretch& st : stretches) {
            if (st.kind != 2)
                continue;
            const size_t n = st.end - st.begin;
            st.pairs = pairs.size();
            pairs.resize(pairs.size() + FixedPairCount(n));
            LayPairs(pairs.data() + st.pairs, n,
                [&](size_t j) { return FixedPair(weight.num[(st.begin + j) / 3], den); });
        }
        for (int32_t y = 0; y < from.Height(); ++y) {
            uint8_t* s = from.Scanline(y);
            const uint8_t* t = to.Scanline(y);
            const ptrdiff_t ahead = y + 1 < from.Height() ? from.Stride() : 0;
            for (const Stretch& st : stretches) {
                if (st.kind == 1)
                    CopyAhead(s + st.begin, t + st.begin, st.end - st.begin, ahead);
                else if (st.kind == 2)
                    MixFixed(
                        s + st.begin, t + st.begin, st.end - st.begin, pairs.data() + st.pairs, true, ahead);
            }
        }
        return;
    }
#endif
    for (int32_t y = 0; y < from.Height(); ++y) {
        uint8_t* s = from.Scanline(y);
        const uint8_t* t = to.Scanline(y);
        for (int32_t x = 0; x < w; ++x) {
            const int32_t num = weight.num[size_t(x)];
            if (num >= den)
                continue;
            const size_t i = size_t(x) * 3;
            if (num <= 0) {
                std::memcpy(s + i, t + i, 3);
            } else {
                s[i] = MixFraction(num, den, s[i], t[i]);
                s[i + 1] = MixFraction(num, den, s[i + 1], t[i + 1]);
                s[i + 2] = MixFraction(num, den, s[i + 2], t[i + 2]);
            }
        }
    }
}

// The same with one weight per row.
void MixRows(Bitmap& from, const Bitmap& to, const Fractions& weight)
{
    const size_t bytes = size_t(from.Width()) * 3;
    const int32_t den = weight.den;
    for (int32_t y = 0; y < from.Height(); ++y) {
        const int32_t num = weight.num[size_t(y)];
        uint8_t* s = from.Scanline(y);
        const uint8_t* t = to.Scanline(y);
        if (num >= den)
            continue;
        if (num <= 0) {
            std::memcpy(s, t, bytes);
            continue;
        }
#if defined(__x86_64__) && defined(__GNUC__)
        if (FixedMixFor(den)) {
            int32_t pairs[64];
            std::fill(pairs, pairs + 64, FixedPair(num, den));
            MixFixed(s, t, bytes, pairs, false, y + 1 < from.Height() ? from.Stride() : 0);
            continue;
        }
#endif
        for (size_t i = 0; i < bytes; ++i)
            s[i] = MixFraction(num, den, s[i], t[i]);
    }
}

// From index `start` outward in direction `step` (+1 or -1) up to and including `end`: 0 at
// start, then `increment` more per element, at most den.
void Ramp(Fractions& weight, int32_t start, int32_t end, int32_t step, int32_t increment)
{
    int32_t v = 0;
    for (int32_t i = start;; i += step) {
        weight.num[size_t(i)] = v;
        if (i == end)
            break;
        v = std::min(weight.den, v + increment);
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
        if (GetCpuFeatures().avx2) {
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
        // Vertical: rows open from the middle, by 1 / b per row (none at all when b is 0).
        const int32_t a = RoundEven(H * p);
        const int32_t b = (H - a - 1) / 2;
        const int32_t d = a / 2;
        const int32_t top = std::max(0, H / 2 - d), bottom = std::min(H - 1, H / 2 + d);
        Fractions weight(size_t(H), 0, std::max(b, 1));
        Ramp(weight, top, 0, -1, b == 0 ? 0 : 1);
        Ramp(weight, bottom, H - 1, 1, b == 0 ? 0 : 1);
        std::fill(weight.num.begin() + top, weight.num.begin() + bottom + 1, 0);
        MixRows(m_pixels, to.m_pixels, weight);
        return;
    }
    // Columns open from the middle, by 1 / b per column (at once when b is 0).
    const int32_t a = RoundEven(W * p);
    const int32_t b = (W - a) / 2;
    const int32_t c = a / 2;
    const int32_t left = std::max(0, W / 2 - c), right = std::min(W - 1, W / 2 + c);
    Fractions weight(size_t(W), 0, std::max(b, 1));
    Ramp(weight, left, 0, -1, 1);
    Ramp(weight, right, W - 1, 1, 1);
    std::fill(weight.num.begin() + left, weight.num.begin() + right + 1, 0);
    MixColumns(m_pixels, to.m_pixels, weight);
}

void TzpEffectBmp::MorphLeftGradient(const TzpEffectBmp& to, double progress)
{
    if (!SameSize(to) || Width() == 0 || Height() == 0)
        return;
    const int32_t W = Width();
    const int32_t a = std::min(std::max(RoundEven(W * Clamp01(progress)), 1), W - 1);
    // a is 0 only for a one-column picture; its step is then never used.
    Fractions weight(size_t(W), std::max(a, 1), std::max(a, 1));
    Ramp(weight, 0, a, 1, 1);
    MixColumns(m_pixels, to.m_pixels, weight);
}

void TzpEffectBmp::MorphRightGradient(const TzpEffectBmp& to, double progress)
{
    if (!SameSize(to) || Width() == 0 || Height() == 0)
        return;
    const int32_t W = Width();
    const int32_t b = std::min(std::max(W - RoundEven(W * Clamp01(progress)), 0), W - 1);
    Fractions weight(size_t(W), W - b, W - b); // W - b >= 1
    Ramp(weight, W - 1, b, -1, 1);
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
