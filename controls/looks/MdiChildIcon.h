#pragma once
// The small icon a tab shows for its MDI child, centred in an area.

#include "platform/base/Geometry.h"
#include "platform/gdi/DC.h"

namespace zp {

class TCustomForm;

constexpr int kMdiChildIconSize = 16;

void DrawMdiChildIcon(DC& dc, const TRect& area, const TCustomForm* child);

} // namespace zp
