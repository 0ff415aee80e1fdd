#pragma once
// How a scroll bar is laid out and drawn: the track, the two arrow buttons and the thumb as a
// pure function of the range, the size and the description (none: the built-in sizes), the
// position a thumb drag gives, and the drawing of each part. The skinned scroll bar, the list
// box and later the adapter's scroll bars share it.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace zp {

class TzpDataSkinScrollBarControl;

struct TzpScrollBarParams {
    bool vertical = false;
    int min = 0, max = 100, page = 0, position = 0;
    bool both = false; // leaves the joint marker of a bar pair (built-in look)
    int bothMarkerWidth = 19;
};

struct TzpScrollBarLayout {
    TRect track, thumb, increase, decrease;
    int nearCentre = 0, farCentre = 0; // thumb centre at the start and the end of its travel
    int thumbOffset = 0; // thumb start from the track start
};

// d may be null (the built-in look). size is the control's size.
TzpScrollBarLayout ComputeScrollBarLayout(
    const TzpScrollBarParams& p, TSize size, const TzpDataSkinScrollBarControl* d);

// The position a thumb drag gives for an offset along the bar (start offset + mouse travel).
int ScrollPositionFromDrag(const TzpScrollBarParams& p, const TzpScrollBarLayout& l, int offset);

// The position limited to the range (and to the last full page).
int ClampScrollPosition(const TzpScrollBarParams& p, int position);

// Built-in look of one part: pressed, hot or plain frame and fill, and for a button its arrow.
void DrawDefaultScrollPart(DC& dc, const TRect& r, bool pressedLook, bool hotLook, int arrowDirection);

// The thumb from the description: source by state, the fixed ends kept, the glyph centred.
void DrawSkinScrollThumb(DC& dc, const Bitmap& picture, const TzpDataSkinScrollBarControl& d,
    const TRect& thumb, bool vertical, bool composed, bool pressedLook, bool hotLook);

} // namespace zp
