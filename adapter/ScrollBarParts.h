#pragma once
// The skinned standard scroll bar of the adapter's members: the parts of one bar laid out over
// a native bar (or over the room a member keeps for one), and their drawing from a scroll-bar
// description. The scroll member and the combo box's list draw their bars here.
//
// Part states: 0 normal, 1 pressed, 2 hot. A hot or pressed look shows only while the cursor is
// in the control; a state rectangle the description leaves empty falls back to the next one
// (pressed → hot → normal).

#include "platform/base/Geometry.h"
#include "platform/gdi/DC.h"

#include <cstdint>
#include <string>

namespace zp {

class TzpSkinData;
class TzpDataSkinScrollBarControl;

enum TzpaBarPart : int { zpaBarThumb = 0, zpaBarInc = 1, zpaBarDec = 2, zpaBarTrack = 4 };

// One bar in the coordinates of the DC it is drawn on.
struct TzpaBarParts {
    bool vertical = true;
    TRect bar; // the whole bar: an empty bar draws nothing
    // The native thumb's ends along the bar (top and bottom, or left and right); equal: no thumb.
    int thumbStart = 0, thumbEnd = 0;
    bool disabled = false; // no thumb, arrows never pressed
    uint8_t thumbState = 0, incState = 0, decState = 0;
    bool mouseIn = false;

    // Arrow squares of the bar's thickness at both ends, and the track between them.
    TRect Dec() const;
    TRect Inc() const;
    TRect Track() const;
    TRect Thumb() const; // the native thumb across the whole bar
    // The part under p: zpaBarThumb, zpaBarInc, zpaBarDec, zpaBarTrack, or -1 outside the bar.
    int PartAt(TPoint p) const;
};

// Where the skin's thumb goes: the native thumb's ends mapped onto the description's track
// ("trackarea" stretched with the bar), lengthened to the thumb's minimum about its middle and
// kept on that track. Empty without a native thumb.
TRect SkinnedThumbRect(const TzpDataSkinScrollBarControl& d, const TzpaBarParts& b);

// Draws the bar's parts (track, increment arrow, decrement arrow, thumb unless disabled) from the
// skin's scroll-bar description named descName; without it (or without skin) as flat buttons
// with small arrows. The background under the bar is the caller's.
void PaintSkinnedBar(DC& dc, const TzpSkinData* skin, const std::string& descName, const TzpaBarParts& b);

} // namespace zp
