#pragma once
// Blending of window pixels onto the screen, with exact integer arithmetic:
//   div255(x) = x / 255 rounded to nearest (exact for 0 <= x <= 255 * 255)
//   constant alpha a over d:            out = div255(s * a + d * (255 - a))
//   premultiplied s with alpha A, constant alpha c:
//                                       s' = div255(s * c), A' = div255(A * c)
//                                       out = s' + div255(d * (255 - A'))
// A half-transparent premultiplied red (R 128, A 128) over white gives R 255, G 127, B 127.

#include "platform/gdi/Bitmap.h"
#include "platform/win/Backend.h"

namespace zp::headless {

constexpr uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Draws one top-level window onto screen (Bgra32, screen coordinates from (0, 0)).
void CompositeWindow(Bitmap& screen, const WindowPresentation& window);

} // namespace zp::headless
