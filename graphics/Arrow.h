#pragma once
// The small filled arrow of the built-in looks (scroll bars, menus, up-downs, the grid): four one-pixel
// lines of 1, 3, 5 and 7 pixels about the centre of r.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/DC.h"

namespace zp {

enum TzpArrowDirection { zpadLeft = 1, zpadRight = 2, zpadUp = 3, zpadDown = 4 };

void DrawArrow(DC& dc, const TRect& r, TColor color, int direction);

} // namespace zp
