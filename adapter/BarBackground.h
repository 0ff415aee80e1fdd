#pragma once
// The background the adapter's tool bar and cool bar share: a panel description's tile (its
// "bgpictureindex" picture, or else the inside of its "skinrect" at "clientrect") laid over the
// whole bar, stretched to it, stretched to its height and repeated across ("stretchtype"
// horizontal), stretched to its width and repeated downward (vertical), or repeated both ways
// without "stretcheffect".

#include "platform/gdi/DC.h"

namespace zp {

class TzpDataSkinPanelControl;
class TzpSkinData;

// Fills (0, 0, width, height) of dc; nothing for an empty size or a description without picture.
void FillBarBackground(
    DC& dc, const TzpSkinData& skin, const TzpDataSkinPanelControl& d, int width, int height);

} // namespace zp
