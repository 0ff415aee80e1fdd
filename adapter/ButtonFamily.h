#pragma once
// Drawing routines shared by the adapter's button-like members (push, speed and tool-bar
// buttons): a state rectangle of a description composed at the control's size, the glyph and
// caption laid out as the platform's bitmap buttons do, and which glyph frame a state shows.

#include "controls/looks/SkinPart.h"
#include "platform/gdi/Bitmap.h"

#include <string>

namespace zp {

class TCanvas;
class TControl;
class TzpDataSkinButtonControl;
class TzpSkinData;

// A published integer (or Boolean) of the control's class, read by name (a bitmap button's
// Margin, Layout, NumGlyphs; a speed button's Down), or fallback when its class has none.
int OrdinalProperty(const TControl& control, const char* name, int fallback);

// Composes the state rectangle S of picture into target by the description's sizing kind:
// nine parts (kind 1); for the three-part kinds 2 and 3 either the three parts (useSkinSize, the
// thickness of the description kept) or all nine parts stretched at the client rectangle; a fixed
// part (kind 0) either copied at its own size (useSkinSize) or stretched to width x height.
void ComposeStateImage(const TzpPartGeometry& g, bool useSkinSize, int width, int height, const TRect& S,
    const Bitmap& picture, Bitmap& target);

// Glyph frame and caption inside r. layout: 0 glyph left, 1 right, 2 top, 3 bottom; margin -1
// centres glyph, spacing and text as one block; pushed moves everything by (1, 1). The text is
// drawn with the canvas's font, transparently; glyphStrip may be null (no glyph).
void DrawGlyphAndCaption(TCanvas& canvas, const TRect& r, int margin, bool pushed, int glyphFrame,
    int glyphCount, const Bitmap* glyphStrip, const std::string& text, int layout, int spacing);

// The button description named name in skin (a loaded one), or nullptr.
const TzpDataSkinButtonControl* FindButtonDescription(const TzpSkinData* skin, const std::string& name);

// With the adapter's use-skin-size setting, a description that sizes only the width (no
// right-bottom point) gives the control the height of its "skinrect".
void TakeSkinHeight(TControl* control, const TzpDataSkinButtonControl& d, bool useSkinSize);

// The state rectangle of a button description and its text colour, first match wins: held down
// ("downskinrect"), focused (its own "focusedskinrect"), hot ("activeskinrect"), enabled
// ("skinrect"), disabled ("disabledskinrect", else "skinrect"). Down and hot need the control
// enabled and the rectangle given.
struct TzpaButtonState {
    TRect rect;
    TColor textColor;
};
TzpaButtonState ChooseButtonState(
    const TzpDataSkinButtonControl& d, bool down, bool focused, bool hot, bool enabled);

// 3 pressed with the mouse in (3 or more frames), 4 hot (4 or more), 1 enabled or a strip of one
// frame, 2 disabled.
int GlyphFrameIndex(int glyphCount, bool pressed, bool mouseIn, bool enabled);

} // namespace zp
