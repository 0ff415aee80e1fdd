#pragma once
// The images of BM_SETIMAGE and STM_SETIMAGE / STM_SETICON. An image handle is the address of a
// Bitmap (platform/gdi/Bitmap.h) that whoever set it keeps alive while the control shows it, as
// a bitmap or icon handle belongs to its creator. A 32-bit image (an icon) is blended by its
// premultiplied alpha; any other is copied.

#include "platform/base/Geometry.h"
#include "platform/win/Types.h"

namespace zp {

class Bitmap;

inline const Bitmap* ImageBitmap(HANDLE image) { return static_cast<const Bitmap*>(image); }
TSize ImageSize(HANDLE image); // (0, 0) for no image
// Draws the image with its top-left at p; grayed draws its shape in the shadow colour.
void DrawImage(HDC dc, HANDLE image, TPoint p, bool grayed = false);
// Centred in r.
void DrawImageCentred(HDC dc, HANDLE image, const TRect& r, bool grayed = false);

} // namespace zp
