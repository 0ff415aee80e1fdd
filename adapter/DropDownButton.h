#pragma once
// The drop-down button the adapter paints over date-time pickers and combo boxes: a state
// rectangle of the skin's "combobutton" description (else "editbutton", else "resizebutton")
// composed at the button's size, with the description's menu marker centred on it (its
// transparent colour left out) or, without a marker, a small arrow pointing down in the state's
// font colour.
//
//   state     rectangle          marker                   arrow colour
//   dropped   "downskinrect"     "menumarkerdownrect"     "downfontcolor"
//   hot       "activeskinrect"   "menumarkeractiverect"   "activefontcolor"
//   normal    "skinrect"         "menumarkerrect"         "fontcolor"
//
// An empty state rectangle falls back to "skinrect", an empty marker to "menumarkerrect".

#include "platform/base/Geometry.h"
#include "platform/gdi/DC.h"

namespace zp {

class TzpSkinData;
class TzpDataSkinButtonControl;

enum class TzpaDropDownState { Normal, Hot, Dropped };

// The button description of skin, or nullptr.
const TzpDataSkinButtonControl* DropDownButtonDescription(const TzpSkinData& skin);
// Paints the button into r of dc; false (nothing painted) when the skin has no button description.
bool DrawDropDownButton(DC& dc, const TRect& r, TzpaDropDownState state, const TzpSkinData& skin);

} // namespace zp
