#pragma once
// The small marks of popup items drawn in the text colour: the signs of the window commands
// (close, minimize, maximize, restore, roll up, minimize to tray: form/caption/CommandSigns.h, the
// same signs as the plain caption buttons), the check mark and the radio dot. Each is about
// 11 x 10 pixels from its top-left.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/DC.h"

#include <string_view>

namespace zp {

// The sign of the window command named by the item (ZPF_CLOSE, TRAY_ZPF_CLOSE, ZPF_MINITEM,
// ZPF_MAXITEM, ZPF_RESTORE, TRAY_ZPF_RESTORE, ZPF_ROLLUP, ZPF_MINTOTRAY); false for other names.
bool DrawWindowCommandSign(DC& dc, std::string_view itemName, TPoint at, TColor color);

// Three strokes, the i-th through (x, y + 5 - i), (x + 2, y + 7 - i), (x + 7, y + 2 - i).
void DrawCheckMark(DC& dc, TPoint at, TColor color);

// A filled 6 x 6 round dot at (x, y + 1).
void DrawRadioDot(DC& dc, TPoint at, TColor color);

} // namespace zp
