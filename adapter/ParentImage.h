#pragma once
// What lies under a control, painted into a canvas in the control's coordinates, so that the
// control can look transparent: the parent's background (and, for containers that are not forms
// or panels, the parent's own painting) and the graphic controls below it that it overlaps.

#include "platform/base/Geometry.h"

namespace zp {

class TControl;
class TCanvas;

void DrawParentImage(TControl* control, TCanvas& canvas);
// The same for the part of the control at rect (rect's top-left lands on the canvas's origin).
void DrawParentImageAt(TControl* control, const TRect& rect, TCanvas& canvas);

} // namespace zp
