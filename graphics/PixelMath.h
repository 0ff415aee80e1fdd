#pragma once
// Rounding and clamping shared by the effect and morph loops.

#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zp::pixelmath {

// Nearest integer, halves to even (the default rounding mode), without a library call.
inline int32_t RoundEven(double v)
{
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    return int32_t(std::nearbyint(v));
#endif
}

inline uint8_t Clamp255(int32_t v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

// w * s + (1 - w) * t for one channel with the weight w = num / den (0 <= num <= den, den > 0),
// exactly, halves to even: the value is (t * den + (s - t) * num) / den.
inline uint8_t MixFraction(int32_t num, int32_t den, uint8_t s, uint8_t t)
{
    const int64_t v = int64_t(t) * den + (int64_t(s) - t) * num; // 0 <= v <= 255 * den
    const int64_t n = v / den, twice = 2 * (v - n * den);
    return Clamp255(int32_t(n + (twice > den || (twice == den && (n & 1)) ? 1 : 0)));
}

} // namespace zp::pixelmath
