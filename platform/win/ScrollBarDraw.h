#pragma once
// The classic look of one scroll bar, shared by the standard bars (drawn in the non-client area)
// and the SCROLLBAR control (drawn in its client area): two arrow buttons, the track and the
// thumb, laid out by ComputeScrollBarGeometry so that what is drawn is what GetScrollBarInfo
// reports and what the mouse hits.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Types.h"

#include <optional>

namespace zp {

// Draws the bar into r. enabled false draws it all disabled (a disabled window); track is the
// colour of the track (nothing: leave the background as it is).
void DrawScrollBar(HDC dc, const TRect& r, bool vertical, const ScrollBarState& s, bool enabled,
    std::optional<TColor> track);

} // namespace zp
