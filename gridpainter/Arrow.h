#pragma once
// The small arrow of the built-in looks: four one-pixel lines of 1, 3, 5 and 7 pixels about the
// centre of r (cx = left + width div 2, cy = top + height div 2), the point towards direction
// (1 left, 2 right, 3 up, 4 down).

#include "platform/gdi/DC.h"

namespace zp {

inline void DrawArrow(DC& dc, const TRect& r, TColor color, int direction)
{
    const int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
    for (int i = 0; i <= 3; ++i) {
        switch (direction) {
        case 1:
            dc.FillRect(TRect(cx - 2 + i, cy - i, cx - 1 + i, cy + i + 1), color);
            break;
        case 2:
            dc.FillRect(TRect(cx + 2 - i, cy - i, cx + 3 - i, cy + i + 1), color);
            break;
        case 3:
            dc.FillRect(TRect(cx - i, cy - 2 + i, cx + i + 1, cy - 1 + i), color);
            break;
        case 4:
            dc.FillRect(TRect(cx - i, cy + 2 - i, cx + i + 1, cy + 3 - i), color);
            break;
        default:
            break;
        }
    }
}

} // namespace zp
