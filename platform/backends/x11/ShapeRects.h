#pragma once
// Rectangle lists for the shape extension: from a region, and from the pixels of a window that
// shows only some of them (per-pixel alpha without a compositor, a colour key). Both lists are
// YX-banded, so the server takes them without sorting.

#include "platform/base/Color.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace zp::x11 {

std::vector<XRectangle> RectanglesOf(const Region& region);

// The pixels that are shown: alpha above zero when byAlpha, and not of the colour key when one
// is given. Rows with the same runs are merged into taller rectangles.
std::vector<XRectangle> ShownPixelRectangles(
    const Bitmap& pixels, bool byAlpha, std::optional<TColor> colorKey);

} // namespace zp::x11
