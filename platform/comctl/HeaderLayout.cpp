// Where the sections of a header lie: side by side from the left in their display order; a
// divider is grabbed a few pixels either side of a section's right edge.
#include "platform/comctl/HeaderState.h"
#include "platform/gdi/DC.h"

#include <algorithm>

namespace zp::comctl {

namespace {
constexpr int kDividerGrip = 4; // pixels either side of a divider that grab it
} // namespace

TRect SectionRect(const HeaderState& s, int index)
{
    if (!s.Valid(index))
        return TRect();
    int x = 0;
    for (int i : s.order) {
        const int w = std::max(0, s.sections[size_t(i)].width);
        if (i == index)
            return TRect(x, 0, x + w, s.client.cy);
        x += w;
    }
    return TRect();
}

HDHITTESTINFO HeaderHitTest(const HeaderState& s, TPoint p)
{
    HDHITTESTINFO info;
    info.pt = p;
    if (p.y < 0)
        info.flags |= HHT_ABOVE;
    else if (p.y >= s.client.cy)
        info.flags |= HHT_BELOW;
    if (p.x < 0)
        info.flags |= HHT_TOLEFT;
    else if (p.x >= s.client.cx)
        info.flags |= HHT_TORIGHT;
    if (info.flags) {
        info.iItem = -1;
        return info;
    }
    // A divider wins over the sections beside it; of dividers lying together (sections of width
    // 0) the right-most is taken, so that a collapsed section can be widened again.
    int x = 0, divider = -1, on = -1;
    for (int i : s.order) {
        const int w = std::max(0, s.sections[size_t(i)].width);
        if (p.x >= x && p.x < x + w)
            on = i;
        const int edge = x + w;
        if (p.x >= edge - kDividerGrip && p.x < edge + kDividerGrip)
            divider = i;
        x = edge;
    }
    if (divider >= 0) {
        info.flags = HHT_ONDIVIDER;
        info.iItem = divider;
    } else if (on >= 0) {
        info.flags = HHT_ONHEADER;
        info.iItem = on;
    } else {
        info.flags = HHT_NOWHERE;
        info.iItem = -1;
    }
    return info;
}

int HeaderHeight(const HeaderState& s)
{
    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    return dc.GetTextMetrics().height + 7;
}

} // namespace zp::comctl
