// The track bar's geometry: where the channel, the thumb and the ticks go for a client size, a
// style and the values, and the mapping between values and pixels along the channel.
#include "platform/comctl/TrackBarState.h"

#include <algorithm>
#include <cmath>

namespace zp::comctl {

namespace {
constexpr int kMargin = 8; // from the ends of the client area to the channel
constexpr int kTickSpace = 6; // room for the marks on a ticked side
constexpr int kChannel = 4; // the channel's thickness
constexpr int kChannelSel = 6; // with room for a selection
} // namespace

int TrackBarState::Clamp(long long value) const
{
    return int(std::clamp<long long>(value, std::min(min, max), std::max(min, max)));
}

int TrackBarState::PageSize() const
{
    if (pageSizeSet)
        return pageSize;
    return std::max(1, (max - min) / 5);
}

std::vector<int> TrackBarState::InnerTics(DWORD style) const
{
    if (!(style & TBS_AUTOTICKS) || ticFreq <= 0)
        return tics;
    // A long range with a small frequency gets fewer ticks rather than unbounded memory.
    constexpr long long kMaxAutoTics = 1 << 16;
    long long freq = ticFreq;
    if (((long long)max - min) / freq > kMaxAutoTics)
        freq = ((long long)max - min) / kMaxAutoTics + 1;
    std::vector<int> out;
    for (long long v = (long long)min + freq; v < max; v += freq)
        out.push_back(int(v));
    return out;
}

int TrackBarGeometry::PixelOf(const TrackBarState& s, int value) const
{
    if (s.max <= s.min)
        return first;
    const double f = double((long long)value - s.min) / double((long long)s.max - s.min);
    return first + int(std::lround(std::clamp(f, 0.0, 1.0) * (last - first)));
}

int TrackBarGeometry::ValueAt(const TrackBarState& s, int pixel) const
{
    if (s.max <= s.min || last <= first)
        return s.Clamp(s.min);
    const double f = double(pixel - first) / double(last - first);
    return s.Clamp((long long)s.min + std::llround(f * ((long long)s.max - s.min)));
}

TrackBarGeometry ComputeTrackBarGeometry(const TrackBarState& s, DWORD style, TSize client)
{
    TrackBarGeometry g;
    g.vertical = (style & TBS_VERT) != 0;
    const int along = g.vertical ? client.cy : client.cx;
    const int across = g.vertical ? client.cx : client.cy;
    const bool noTicks = (style & TBS_NOTICKS) != 0;
    g.ticksBefore = !noTicks && (style & (TBS_TOP | TBS_BOTH));
    g.ticksAfter = !noTicks && (!(style & TBS_TOP) || (style & TBS_BOTH));

    const int length = (style & TBS_FIXEDLENGTH) ? s.thumbLength : 20;
    g.thumbLength = std::clamp(length, 4, std::max(4, across));
    g.thumbAlong = g.thumbLength / 2 + 1;

    // Along: the channel between the margins; the thumb's centre travels it less half a thumb at
    // each end.
    const int left = std::min(kMargin, along / 4);
    const int right = std::max(left + g.thumbAlong, along - left);
    g.first = left + g.thumbAlong / 2;
    g.last = right - (g.thumbAlong - g.thumbAlong / 2);
    // Across: the thumb centred in what the ticks leave, the channel centred on the thumb.
    const int sides = int(g.ticksBefore) + int(g.ticksAfter);
    const int top
        = (g.ticksBefore ? kTickSpace : 0) + std::max(0, (across - sides * kTickSpace - g.thumbLength) / 2);
    const int thickness = (style & TBS_ENABLESELRANGE) ? kChannelSel : kChannel;
    const int channelTop = top + g.thumbLength / 2 - thickness / 2;
    g.channelTurned = TRect(left, channelTop, right, channelTop + thickness);

    const int centre = g.PixelOf(s, s.pos);
    TRect thumb(
        centre - g.thumbAlong / 2, top, centre - g.thumbAlong / 2 + g.thumbAlong, top + g.thumbLength);
    auto turn = [&](const TRect& r) { return g.vertical ? TRect(r.top, r.left, r.bottom, r.right) : r; };
    g.channel = turn(g.channelTurned);
    g.thumb = turn(thumb);
    g.hasThumb = !(style & TBS_NOTHUMB);
    return g;
}

} // namespace zp::comctl
