#pragma once
// The signs of the window commands drawn as strokes in one colour: the plain caption buttons, the
// buttons of a maximized MDI child on the menu bar and the system-menu items all show the same
// marks. Each sign fits 11 x 10 pixels from its top-left.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/DC.h"

namespace zp {

enum class CommandSign {
    Close, // a cross two pixels wide
    Minimize, // a bar along the bottom
    Maximize, // a window with a thick top edge
    Restore, // two overlapping windows
    SystemMenu, // two short bars
    RollUp, // a triangle pointing up
    RollDown, // a triangle pointing down: the form is rolled up
    MinimizeToTray, // a small filled square
};

// Leaves the DC's pen set to a one-pixel solid pen of the colour.
void DrawCommandSign(DC& dc, CommandSign sign, TPoint origin, TColor color);

} // namespace zp
