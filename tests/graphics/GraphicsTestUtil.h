#pragma once
// Pictures whose pixels name their own coordinates, so a composed image tells where each of its
// pixels came from.

#include "platform/gdi/Bitmap.h"

#include <cstdint>

namespace zp::testutil {

constexpr uint8_t kTag = 77;

// Pixel (x, y) is red x, green y, blue kTag (x and y below 256).
inline Bitmap CoordinatePicture(int32_t w, int32_t h, PixelFormat format = PixelFormat::Bgr24)
{
    Bitmap b(w, h, format);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b.SetPixel(x, y, RGB(uint8_t(x), uint8_t(y), kTag));
    return b;
}

// The picture coordinate a pixel came from.
inline TPoint Origin(TColor c) { return {GetRValue(c), GetGValue(c)}; }

} // namespace zp::testutil
