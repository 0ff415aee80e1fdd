#pragma once
// The pictures of TBitBtn's standard kinds, drawn as simple shapes when the button has no Glyph
// of its own: a green tick (OK, Yes; two for All), a red cross (Cancel, No, Abort), a blue
// question mark (Help), a door (Close), a turning arrow (Retry) and a skipping arrow (Ignore).

#include "platform/base/Geometry.h"
#include "platform/stdctrls/BitBtn.h"

namespace zp {

class TCanvas;

constexpr int kKindGlyphSize = 16;

// Draws kind's picture in the kKindGlyphSize square at topLeft; disabled draws it in the shadow
// colour. Nothing for bkCustom.
void DrawKindGlyph(TCanvas& canvas, TBitBtnKind kind, TPoint topLeft, bool enabled);

} // namespace zp
