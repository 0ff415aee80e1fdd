#pragma once
// The geometry of MDI arrangements as pure functions of the client's size, so cascade, tile and
// the icon row can be checked without windows. Rectangles are in the client's coordinates.

#include "platform/base/Geometry.h"

#include <vector>

namespace zp::mdi {

// Distance between cascaded windows: a caption and a sizing border.
int CascadeStep();
// Size of a minimized child (its icon).
TSize IconSize();

// count windows cascaded from the top-left, the first (bottom-most) at the origin; the run starts
// again at the origin when the next step would leave less than half the client.
std::vector<TRect> CascadeRects(TSize client, int count);
// count windows tiled over area: horizontal stacks them (full-width rows), otherwise they stand
// side by side (full-height columns); more than three make a grid of about square shape.
std::vector<TRect> TileRects(const TRect& area, int count, bool horizontal);
// The place of the index-th icon: left to right along the bottom, rows upwards.
TRect IconRect(TSize client, int index);
// The client area left for cascading and tiling above iconCount icons.
TRect AreaAboveIcons(TSize client, int iconCount);

} // namespace zp::mdi
