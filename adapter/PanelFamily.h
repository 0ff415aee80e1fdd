#pragma once
// Drawing shared by the adapter's panel and group box: the border bands of a description
// composed around a rectangle of any size, a part of a picture stretched or tiled over a
// rectangle, and the skin's label colour their captions take.

#include "adapter/SkinLookup.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace zp {

class TzpDataSkinCustomControl;
class TzpSkinData;
class TControl;

// The four border bands of d, composed for a target of at's size, drawn into at. Answers the
// client rectangle inside them (in dc's coordinates).
TRect DrawSkinBorder(DC& dc, const TzpDataSkinCustomControl& d, const Bitmap& picture, const TRect& at);
// The part src of picture over r: stretched to r, or repeated from r's top-left.
void FillWithPart(DC& dc, const Bitmap& picture, const TRect& src, const TRect& r, bool stretch);
// The "stdlabel" font colour of skin, or fallback when it has none.
TColor LabelColor(const TzpSkinData& skin, TColor fallback);
// Tells every child of control that its background changed: sent to windowed children, performed
// on graphic ones.
void NotifyChildrenOfBackground(TControl* control);

} // namespace zp
