/*
 * Fills four one-pixel strips about the centre of r, from the tip outward, each two pixels longer
 * than the last; any other direction returns before drawing.
 */
#include "graphics/Arrow.h"

namespace zp {

void DrawArrow(DC& dc, const TRect& r, TColor color, int direction)
{
    const int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
    for (int i = 0; i <= 3; ++i) {
        switch (direction) {
        case zpadLeft:
            // Strip i is column cx - 2 + i, rows cy - i to cy + i; at i = 3, seven pixels at cx +
            // 1.
            dc.FillRect(TRect(cx - 2 + i, cy - i, cx - 1 + i, cy + i + 1), color);
            break;
        case zpadRight:
            dc.FillRect(TRect(cx + 2 - i, cy - i, cx + 3 - i, cy + i + 1), color);
            break;
        case zpadUp:
            dc.FillRect(TRect(cx - i, cy - 2 + i, cx + i + 1, cy - 1 + i), color);
            break;
        case zpadDown:
            dc.FillRect(TRect(cx - i, cy + 2 - i, cx + i + 1, cy + 3 - i), color);
            break;
        default:
            return;
        }
    }
}

} // namespace zp
