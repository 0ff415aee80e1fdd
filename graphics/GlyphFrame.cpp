// One frame of a glyph strip, drawn with its bottom-left colour transparent.

#include "graphics/zpUtils.h"

namespace zp {

void DrawGlyphFrame(DC& canvas, int32_t x, int32_t y, int32_t k, int32_t frameCount, const Bitmap& strip)
{
    // A frame count of zero or a frame index outside the strip would read outside it.
    if (strip.IsEmpty() || frameCount <= 0 || k < 1 || k > frameCount)
        return;
    const int32_t fw = strip.Width() / frameCount;
    if (fw <= 0)
        return;
    const TRect frame(fw * (k - 1), 0, fw * k, strip.Height());
    const TColor key = strip.GetPixel(frame.left, frame.bottom - 1);
    DC source(const_cast<Bitmap*>(&strip)); // only read
    canvas.TransparentBlt(TRect::FromSize(x, y, fw, strip.Height()), source, frame, key);
}

} // namespace zp
