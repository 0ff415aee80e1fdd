#pragma once
// The three copies every composition is made of: a 1:1 block copy, a nearest-pixel stretch and a
// tiling. Same-format (and 24-to-32-bit) copies of pieces inside their source run straight on
// the rows; anything else (1-bit masks, pieces reaching outside the picture, mirrored stretches)
// goes through the device context's BitBlt / StretchBlt with the same result.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"

#include <cstdint>

namespace zp::skinblit {

// Copies the dst.Width() x dst.Height() block at srcPos of src to dst. Empty rectangles do nothing.
void Copy(Bitmap& target, const TRect& dst, const Bitmap& src, TPoint srcPos);

// Stretches srcRect of src onto dst by nearest pixel (target pixel i reads source i * sw / dw).
void Stretch(Bitmap& target, const TRect& dst, const Bitmap& src, const TRect& srcRect);

// Fills dst with copies of the tileW x tileH block at srcPos of src laid from dst's top-left,
// the last copies cut short at the right and bottom. Equal to one Copy per tile.
void Tile(Bitmap& target, const TRect& dst, const Bitmap& src, TPoint srcPos, int32_t tileW, int32_t tileH);

// Tiling along one axis inside a span [s, e) with step t, as the band routines describe it:
// copies at s, s + t, ... each shortened by max(0, p + t - e). A non-positive step draws nothing.
inline void TileSpanX(Bitmap& target, int32_t s, int32_t e, int32_t top, int32_t bottom, const Bitmap& src,
    TPoint srcPos, int32_t t)
{
    if (t > 0 && e > s)
        Tile(target, TRect(s, top, e, bottom), src, srcPos, t, bottom - top);
}
inline void TileSpanY(Bitmap& target, int32_t s, int32_t e, int32_t left, int32_t right, const Bitmap& src,
    TPoint srcPos, int32_t t)
{
    if (t > 0 && e > s)
        Tile(target, TRect(left, s, right, e), src, srcPos, right - left, t);
}

} // namespace zp::skinblit
