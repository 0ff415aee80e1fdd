// Wrappers of the graphics core for the frame painter (see FrameEffects.h for why).
#include "form/FrameEffects.h"

#include "graphics/zpEffects.h"
#include "graphics/zpUtils.h"

namespace zp::frame {

// Arguments pass through unchanged. This file includes the graphics core header and no skin
// header, so the enumerations of the same names never meet.
void ComposeBorderBands(const Bitmap& picture, const TRect& R, TPoint P_LT, TPoint P_RT, TPoint P_LB,
    TPoint P_RB, const TRect& C, TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB, const TRect& D,
    int32_t AW, int32_t AH, bool leftStretch, bool topStretch, bool rightStretch, bool bottomStretch,
    Bitmap& top, Bitmap& bottom, Bitmap& left, Bitmap& right)
{
    ComposeSkinBorderBands(picture, R, P_LT, P_RT, P_LB, P_RB, C, Q_LT, Q_RT, Q_LB, Q_RB, D, AW, AH,
        leftStretch, topStretch, rightStretch, bottomStretch, top, bottom, left, right);
}

void ComposeHorz(int32_t leftWidth, int32_t rightWidth, Bitmap& target, bool middleStretch, int32_t AW,
    const Bitmap& picture, const TRect& R)
{
    ComposeHorzSkinImage(leftWidth, rightWidth, target, middleStretch, AW, picture, R);
}

// The effect works in place on a TzpEffectBmp made from source, and its pixels are moved out as
// the result.
Bitmap WithInactiveEffect(const Bitmap& source, int effect)
{
    TzpEffectBmp e(source);
    ApplyInactiveEffect(e, effect);
    return std::move(e.Pixels());
}

Bitmap Morphed(const Bitmap& from, const Bitmap& to, int kind, double progress, int effect)
{
    TzpEffectBmp a(from);
    const TzpEffectBmp b(to);
    ApplyMorph(a, b, kind, progress);
    // Only a is changed by the morph. The default effect of -1 skips the inactive effect.
    if (effect >= 0)
        ApplyInactiveEffect(a, effect);
    return std::move(a.Pixels());
}

} // namespace zp::frame
