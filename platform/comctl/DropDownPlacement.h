#pragma once
// Internal: where a drop-down (a combo box's list, a date-time picker's calendar) goes: under
// its control, or above when the work area has no room below; when neither side has room, on
// the larger side, cut to fit. Kept within the work area across.

#include "platform/base/Geometry.h"
#include "platform/win/Types.h"

namespace zp::comctl {

// Screen rectangle of a drop-down of the given size for control, its left edge on the control's
// (or its right edge on the control's with alignRight).
TRect PlaceDropDown(HWND control, TSize size, bool alignRight = false);

} // namespace zp::comctl
