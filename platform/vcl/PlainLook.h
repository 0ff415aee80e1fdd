#pragma once
// The plain look of controls drawn without a skin: three-dimensional edges in the system colours,
// the push-button face, the sunken box of edits and check boxes, and the check mark.

#include "platform/vcl/Canvas.h"

namespace zp {

// A frame of `width` lines inside rect, top and left in topColor, bottom and right in
// bottomColor; rect shrinks by width on every side.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);

// A push button's face: raised (or sunken when pressed) edges and button-face fill; a default
// button (the one Enter presses) gets a dark outer line. Returns the area left for the caption.
TRect DrawButtonFace(TCanvas& canvas, const TRect& rect, bool pressed, bool isDefault);

// The two-line sunken edge of an edit box; rect shrinks to the inside.
void DrawSunkenEdge(TCanvas& canvas, TRect& rect);
// The two-line raised edge of a panel; rect shrinks to the inside.
void DrawRaisedEdge(TCanvas& canvas, TRect& rect);

// A 13 x 13 check box at (x, y): sunken, window-coloured (button face when disabled), with a
// check mark when checked and a grey one when grayed.
void DrawCheckBox(TCanvas& canvas, int x, int y, bool checked, bool grayed, bool enabled);

} // namespace zp
