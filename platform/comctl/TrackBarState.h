#pragma once
// Internal: what a track bar window keeps (range, position, ticks, selection, the drag or page
// repeat in progress) and its geometry, computed by one routine (TrackBarLayout.cpp) and read by
// painting (TrackBarPaint.cpp), hit testing and the TBM_GET*RECT / TBM_GETTICPOS messages.

#include "platform/base/Geometry.h"
#include "platform/comctl/TrackBar.h"

#include <vector>

namespace zp::comctl {

struct TrackBarState {
    int min = 0;
    int max = 100;
    int pos = 0;
    int lineSize = 1;
    int pageSize = 20;
    bool pageSizeSet = false; // else a fifth of the range
    int ticFreq = 1;
    std::vector<int> tics; // the ticks between the ends, sorted
    int selStart = 0;
    int selEnd = 0;
    int thumbLength = 20; // across the channel; kept only with TBS_FIXEDLENGTH
    bool focused = false;

    // The mouse: dragging the thumb, or paging towards the point pressed.
    enum class Mouse { None, Drag, Page };
    Mouse mouse = Mouse::None;
    int dragOffset = 0; // from the thumb's centre to the press, along the channel
    int pageDirection = 0; // -1 towards the minimum, +1 towards the maximum
    TPoint pagePoint; // client point being paged towards
    bool thumbTracked = false; // a drag moved the thumb, so TB_THUMBPOSITION is due

    int Clamp(long long value) const;
    int PageSize() const;
    // The ticks between the ends TBS_AUTOTICKS gives for the frequency, or the ones set.
    std::vector<int> InnerTics(DWORD style) const;
};

// The geometry of one moment. The "along" axis is x for a horizontal bar and y for a vertical one;
// channelTurned is the channel with the along axis as x whatever the orientation (what
// TBM_GETCHANNELRECT reports).
struct TrackBarGeometry {
    bool vertical = false;
    TRect channel; // client coordinates
    TRect channelTurned;
    TRect thumb; // client coordinates; where it would be with TBS_NOTHUMB
    bool hasThumb = true; // shown and pressable
    int thumbAlong = 0; // the thumb's extent along the channel
    int thumbLength = 0; // across it
    // Positions along the channel of the first and last thumb centre.
    int first = 0;
    int last = 0;
    // Tick marks: from the thumb's edges outwards, on the sides the style asks for.
    bool ticksBefore = false; // above (left of) the channel
    bool ticksAfter = false;

    // Along-axis pixel of a value, and the value nearest a pixel.
    int PixelOf(const TrackBarState& s, int value) const;
    int ValueAt(const TrackBarState& s, int pixel) const;
    int Along(TPoint p) const { return vertical ? p.y : p.x; }
};

TrackBarGeometry ComputeTrackBarGeometry(const TrackBarState& s, DWORD style, TSize client);

// Paints the whole client area.
void PaintTrackBar(HWND hwnd, const TrackBarState& s, HDC dc);

} // namespace zp::comctl
