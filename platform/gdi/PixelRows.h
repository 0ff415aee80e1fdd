#pragma once
// Row-level pixel conversion shared by Bitmap (format changes) and DC (every copy whose formats
// differ or whose raster operation needs arithmetic). Rows go through a 32-bit B, G, R, A buffer:
// Mono1 reads 0 as black and 1 as white (alpha 0xFF), Bgr24 reads alpha 0xFF; a store to Mono1
// writes 0 for black and 1 for anything else, a store to Bgr24 drops alpha.

#include "platform/gdi/Bitmap.h"

#include <cstdint>

namespace zp::pixelrows {

// Reads count pixels of row y from column x on into out.
void Fetch(const Bitmap& bitmap, int32_t y, int32_t x, int32_t count, uint32_t* out);
// Reads the pixels of row y at the columns xs[0..count) into out (nearest-pixel stretching).
void Gather(const Bitmap& bitmap, int32_t y, const int32_t* xs, int32_t count, uint32_t* out);
// Writes count pixels to row y from column x on.
void Store(Bitmap& bitmap, int32_t y, int32_t x, int32_t count, const uint32_t* in);

// Mono1 threshold used everywhere a colour becomes a bit.
inline bool MonoBit(uint32_t bgra) { return (bgra & 0x00FFFFFFu) != 0; }

// round(x / 255), exact: x / 255 is never a half, and the compiler turns the constant division
// into a multiply and shift.
inline uint32_t Div255(uint32_t x) { return (x + 127) / 255; }

} // namespace zp::pixelrows
