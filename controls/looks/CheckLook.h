#pragma once
// How a check or radio box looks: the built-in square with its check mark or dot, and which
// picture of a "checkradio" description shows a state (with the grayed fallbacks).

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/stdctrls/StdTypes.h"

namespace zp {

class TzpDataSkinCheckRadioControl;

// The built-in square of a box of height h, at (3, h div 2 - 7) to (17, h div 2 + 7).
TRect DefaultCheckSquare(int h);
void DrawDefaultCheck(DC& dc, int h, TCheckBoxState state, bool radio, bool hot, bool enabled);

// The picture of a state: a rectangle of the description's picture, brightened by half when the
// grayed picture is missing.
struct TzpCheckPicture {
    TRect rect;
    bool brighten = false;
    bool operator==(const TzpCheckPicture&) const = default;
};
TzpCheckPicture SelectCheckPicture(
    const TzpDataSkinCheckRadioControl& d, TCheckBoxState state, bool hot, bool enabled);
// Draws it at `at`, the colour of its bottom-left pixel transparent.
void DrawCheckPicture(DC& dc, const Bitmap& picture, const TzpCheckPicture& p, TPoint at);

} // namespace zp
