#pragma once
// Drawing routines shared by the adapter's button-like members (push, speed and tool-bar
// buttons): a state rectangle of a description composed at the control's size, the glyph and
// caption laid out as the platform's bitmap buttons do, and which glyph frame a state shows.

#include "controls/looks/SkinPart.h"
#include "platform/gdi/Bitmap.h"

#include <string>

namespace zp {

class TCanvas;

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

// 3 pressed with the mouse in (3 or more frames), 4 hot (4 or more), 1 enabled or a strip of one
// frame, 2 disabled.
int GlyphFrameIndex(int glyphCount, bool pressed, bool mouseIn, bool enabled);

} // namespace zp
