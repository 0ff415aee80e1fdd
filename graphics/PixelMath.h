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

// w * s + (1 - w) * t for one channel, rounded and clamped.
inline uint8_t Mix(double w, uint8_t s, uint8_t t) { return Clamp255(RoundEven(w * s + (1.0 - w) * t)); }

} // namespace zp::pixelmath
