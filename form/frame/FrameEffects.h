#pragma once
// Effects on whole pictures for the frame painter and the caption objects: a picture in, the
// effect bitmap's 24-bit result out.

#include "platform/gdi/Bitmap.h"

#include <cstdint>

namespace zp::frame {

// The source through the inactive effect of that number (24-bit result).
Bitmap WithInactiveEffect(const Bitmap& source, int effect);

// from morphed towards to by progress with the morph kind of that number, then through the
// inactive effect when effect is not negative (24-bit result; pictures of different sizes give
// from unchanged).
Bitmap Morphed(const Bitmap& from, const Bitmap& to, int kind, double progress, int effect = -1);

} // namespace zp::frame
