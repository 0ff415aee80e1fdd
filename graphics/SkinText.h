#pragma once
// Text of skinned elements on a device context (a canvas wraps one): plain text with measuring
// and shortening, and text with a glow, a halo or a reflection. Each routine draws the final
// text with the context's font and text colour; texts are UTF-8.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/DC.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

// DrawText with the DT_* format; with DT_CALCRECT only measures and updates r. Returns the
// height of the text.
int32_t DrawSkinText(DC& dc, std::string_view text, TRect& r, uint32_t format);
// Width and height of a text from a calculate-only call with the format (one line by default).
int32_t SkinTextWidth(DC& dc, std::string_view text, uint32_t format = DT_SINGLELINE);
int32_t SkinTextHeight(DC& dc, std::string_view text, uint32_t format = DT_SINGLELINE);

// A text wider than width loses characters from its end until it fits with "..." after it (or
// is empty) and gets the "..."; a text that fits is left unchanged. Measured with the font's
// text width.
void FitTextToWidth(DC& dc, std::string& text, int32_t width);

// The text with a blurred glow of glowColor around it, glowSize pixels wide, shifted by
// glowOffset pixels right and down.
void DrawGlowText(DC& dc, const TRect& r, std::string_view text, int32_t glowSize, TColor glowColor,
    int32_t glowOffset, uint32_t format);
// The text on a soft halo of haloColor (radius 10; the large form radius 12 and a wider core).
void DrawHaloText(DC& dc, const TRect& r, std::string_view text, TColor haloColor, uint32_t format);
void DrawHaloTextLarge(DC& dc, const TRect& r, std::string_view text, TColor haloColor, uint32_t format);
// The text with a fading mirror image in reflectionColor just under it (offset pixels lower).
void DrawReflectedText(
    DC& dc, const TRect& r, std::string_view text, TColor reflectionColor, int32_t offset, uint32_t format);

} // namespace zp
