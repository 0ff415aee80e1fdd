#pragma once
// Where every part of a skinned frame lies for one size: a value computed from the skin's frame
// geometry and the form's size when either changes, then read by painting, hit testing, the
// window region and the caption-object tracking. Nothing that paints writes it.
//
//   TzpFrameLayout        the scaled corner points, client, caption, button row, mask and hit points
//   ComputeFrameLayout    the layout of a frame of width x height
//   MapSkinRect           a rectangle of the skin picture carried to the scaled frame
//   LayOutButtonRow       the window buttons of a caption row, one after the other

#include "platform/base/Geometry.h"
#include "skin/SkinValues.h"

#include <functional>
#include <vector>

namespace zp {

struct TzpSkinFormInfo;

struct TzpFrameLayout {
    int width = 0, height = 0; // the frame the layout was computed for
    // Corner points of the picture's nine parts, moved with the corners they belong to.
    TPoint leftTop, rightTop, leftBottom, rightBottom;
    TRect client, caption, buttons, mask;
    // Corner points of the sizing corners.
    TPoint hitLeftTop, hitRightTop, hitLeftBottom, hitRightBottom;
};

// The layout of a frame of width x height drawn from a picture of pictureSize whose geometry fi
// gives: the right and bottom parts follow their edges, the middle stretches.
TzpFrameLayout ComputeFrameLayout(const TzpSkinFormInfo& fi, TSize pictureSize, int width, int height);

// A rectangle of the picture carried to the frame: inside one corner it moves with that corner;
// across two corners it stretches between them.
TRect MapSkinRect(const TzpSkinFormInfo& fi, TSize pictureSize, int width, int height, const TRect& r);

// One window button of a caption row, as the row sees it.
struct TzpRowButton {
    TzpStdCommand command = zpcmDefault;
    TSize size;
    TRect* place = nullptr; // where the row puts it
};

// The window buttons in the row's fixed order (close, maximize, minimize, roll-up, tray, then the
// user's buttons in list order), placed from x towards the other end of the row (leftwards, or
// rightwards with toRight) at top, offset pixels apart. Returns the x where the next button
// would begin, less nothing: the caller adds its own offset.
int LayOutButtonRow(const std::vector<TzpRowButton>& buttons, int x, int top, int offset, bool toRight);

// The system's small icon size: the system-menu button shown as the form's icon takes it.
TSize SmallIconSize();

} // namespace zp
