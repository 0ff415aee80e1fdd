#pragma once
// The blur of TzpBitmap for the usual small radii (glows, inactive covers), kept apart from the
// general passes of AlphaBlur.cpp: same filter, same outputs, one pass over the pixels.

#include "platform/gdi/Bitmap.h"

#include <cstdint>

namespace zp {

// The largest radius the small form takes: its sums stay below 2^16.
constexpr int32_t kSmallBlurRadius = 14;

// Blurs `pixels` (32-bit, alpha comes out 255) with radius r in [1, kSmallBlurRadius] and returns
// true, or returns false and leaves them untouched when this processor lacks the vector
// instructions the small form needs.
bool BlurSmallRadius(Bitmap& pixels, int32_t r);

} // namespace zp
