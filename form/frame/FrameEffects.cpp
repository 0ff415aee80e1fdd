// Picture-in, picture-out effects for the frame painter.
#include "form/frame/FrameEffects.h"

#include "graphics/zpEffects.h"

namespace zp::frame {

Bitmap WithInactiveEffect(const Bitmap& source, int effect)
{
    // The effect is first tried in place on a copy of the source; only when that returns false is
    // the result rendered through the effect bitmap.
    if (Bitmap copy = source; ApplyInactiveEffectInPlace(copy, effect))
        return copy;
    TzpEffectBmp e(source);
    ApplyInactiveEffect(e, effect);
    return std::move(e.Pixels());
}

Bitmap Morphed(const Bitmap& from, const Bitmap& to, int kind, double progress, int effect)
{
    TzpEffectBmp a(from);
    const TzpEffectBmp b(to);
    ApplyMorph(a, b, kind, progress);
    // A negative effect number skips the inactive effect after the morph.
    if (effect >= 0)
        ApplyInactiveEffect(a, effect);
    return std::move(a.Pixels());
}

} // namespace zp::frame
