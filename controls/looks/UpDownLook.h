#pragma once
// How an up-down looks: where its two buttons lie, which arrow each shows, and the three ways of
// drawing them (the skin's up-down picture with the buttons' state pictures over it, each button
// composed from a "resizebutton" description, or the built-in look). Pure drawing: the control
// hands in the layout and the state of each button.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace zp {

class TzpDataSkinButtonControl;
class TzpDataSkinUpDownControl;

enum class TzpUpDownButtonState { Normal, Hot, Pressed };

// Button 0 increases the value, button 1 decreases it.
struct TzpUpDownLayout {
    TRect buttons[2];
    bool operator==(const TzpUpDownLayout&) const = default;
};

// The two halves of a w x h control: one above the other (the increasing one on top), or side by
// side (the increasing one on the right).
TzpUpDownLayout UpDownHalves(bool vertical, TSize size);

// The arrow (TzpArrowDirection) of button 0 or 1.
int UpDownArrow(bool vertical, int button);

// The up-down description's state pictures with their fallbacks: an empty pressed picture is the
// hot one.
TRect UpDownHotRect(const TzpDataSkinUpDownControl& d, int button);
TRect UpDownPressedRect(const TzpDataSkinUpDownControl& d, int button);

// The whole "skinrect" has been drawn already; a hot or pressed button gets its state picture
// copied over its rectangle (stretched when the sizes differ).
void DrawSkinUpDownButton(DC& dc, const Bitmap& picture, const TzpDataSkinUpDownControl& d, const TRect& r,
    int button, TzpUpDownButtonState state);

// One button composed from a "resizebutton" description at r's size, with its arrow in the
// state's font colour (the disabled colour while disabled). picture may be null: only the arrow.
void DrawResizeUpDownButton(DC& dc, const Bitmap* picture, const TzpDataSkinButtonControl& d, const TRect& r,
    TzpUpDownButtonState state, bool enabled, int arrow);

// The built-in button: a one-pixel frame, a fill, and the arrow over the whole rectangle.
void DrawDefaultUpDownButton(DC& dc, const TRect& r, TzpUpDownButtonState state, bool enabled, int arrow);

} // namespace zp
