#pragma once
// The graphics routines the frame painter and the caption objects use, behind plain types.
// The graphics core and the skin data each declare their own enumerations of the same names
// (stretch type, morph kind, inactive effect), so no file may include both: these wrappers are
// compiled apart from the skin headers, and the skin's values pass as plain integers.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"

#include <cstdint>

namespace zp::frame {

// ComposeSkinBorderBands: the four frame bands of the picture's R resized to AW x AH.
void ComposeBorderBands(const Bitmap& picture, const TRect& R, TPoint P_LT, TPoint P_RT, TPoint P_LB,
    TPoint P_RB, const TRect& C, TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB, const TRect& D,
    int32_t AW, int32_t AH, bool leftStretch, bool topStretch, bool rightStretch, bool bottomStretch,
    Bitmap& top, Bitmap& bottom, Bitmap& left, Bitmap& right);

// ComposeHorzSkinImage: fixed ends, middle stretched or tiled; target becomes AW x height of R.
void ComposeHorz(int32_t leftWidth, int32_t rightWidth, Bitmap& target, bool middleStretch, int32_t AW,
    const Bitmap& picture, const TRect& R);

// The source through the inactive effect of that number (24-bit result).
Bitmap WithInactiveEffect(const Bitmap& source, int effect);

// from morphed towards to by progress with the morph kind of that number, then through the
// inactive effect when effect is not negative (24-bit result; pictures of different sizes give
// from unchanged).
Bitmap Morphed(const Bitmap& from, const Bitmap& to, int kind, double progress, int effect = -1);

} // namespace zp::frame
