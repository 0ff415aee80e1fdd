/*
 * Computes the rectangles for cascading, tiling and the icon row from system metrics and the
 * client's size alone, and leaves moving the windows to the caller. CascadeRects and IconRect take
 * their spacing from CascadeStep and IconSize. AreaAboveIcons counts icons per row the same way
 * IconRect does, so the area it returns ends where the top row of icons begins.
 */
#include "platform/comctl/MdiLayout.h"

#include "platform/win/Constants.h"
#include "platform/win/Monitors.h"

#include <algorithm>
#include <cmath>

namespace zp::mdi {

int CascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }

TSize IconSize()
{
    return {
        GetSystemMetrics(SM_CXMINIMIZED), GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME)};
}

std::vector<TRect> CascadeRects(TSize client, int count)
{
    std::vector<TRect> out;
    if (count <= 0)
        return out;
    const int step = CascadeStep();
    // fit is how many steps fit in half the smaller side. For an 800x600 client with a step of 30,
    // that is 600/2/30 = 10, so the eleventh window starts again at the origin.
    const int fit = std::max(1, std::min(client.cx, client.cy) / 2 / step);
    const int run = std::min(count, fit);
    // Each extra window in the run shrinks the windows by one step, but never below half the
    // client. Four windows in 800x600 with a step of 30 are each 710x510.
    const int w = std::max(client.cx - step * (run - 1), client.cx / 2);
    const int h = std::max(client.cy - step * (run - 1), client.cy / 2);
    for (int i = 0; i < count; ++i) {
        const int o = step * (i % fit);
        // The floor of 1 keeps the widths and heights positive in a very small client.
        out.push_back(TRect::FromSize(o, o, std::max(1, w), std::max(1, h)));
    }
    return out;
}

std::vector<TRect> TileRects(const TRect& area, int count, bool horizontal)
{
    std::vector<TRect> out;
    if (count <= 0)
        return out;
    // Groups are columns when stacking (each column holds rows), rows when side by side.
    const int groups = std::max(1, int(std::sqrt(double(count))));
    const int across = horizontal ? area.Width() : area.Height();
    const int along = horizontal ? area.Height() : area.Width();
    int index = 0;
    for (int g = 0; g < groups; ++g) {
        // The last groups take one more each when the count does not divide evenly.
        const int inGroup = count / groups + (g >= groups - count % groups ? 1 : 0);
        // Edges come from integer division of the whole extent, so neighbouring rectangles share
        // an edge and the last one ends exactly at the far side of the area.
        const int g0 = across * g / groups;
        const int g1 = across * (g + 1) / groups;
        for (int k = 0; k < inGroup; ++k, ++index) {
            const int a0 = along * k / inGroup;
            const int a1 = along * (k + 1) / inGroup;
            out.push_back(horizontal ? TRect(area.left + g0, area.top + a0, area.left + g1, area.top + a1)
                                     : TRect(area.left + a0, area.top + g0, area.left + a1, area.top + g1));
        }
    }
    return out;
}

TRect IconRect(TSize client, int index)
{
    const TSize icon = IconSize();
    // At least one icon per row, even when the client is narrower than an icon.
    const int perRow = std::max(1, client.cx / std::max(1, icon.cx));
    const int row = index / perRow;
    const int col = index % perRow;
    // Row 0 touches the bottom edge, and each further row sits one icon height higher.
    return TRect::FromSize(col * icon.cx, client.cy - (row + 1) * icon.cy, icon.cx, icon.cy);
}

TRect AreaAboveIcons(TSize client, int iconCount)
{
    if (iconCount <= 0)
        return TRect(0, 0, client.cx, client.cy);
    const TSize icon = IconSize();
    const int perRow = std::max(1, client.cx / std::max(1, icon.cx));
    // Rows are rounded up, so 5 icons at 4 per row take 2 rows; the height left is clamped at 0.
    const int rows = (iconCount + perRow - 1) / perRow;
    return TRect(0, 0, client.cx, std::max(0, client.cy - rows * icon.cy));
}

} // namespace zp::mdi
