#include "form/frame/FrameRegion.h"

#include "graphics/zpUtils.h"

namespace zp {

Region BuildFrameMaskRegion(
    const TzpFrameMaskInput& in, Bitmap& top, Bitmap& bottom, Bitmap& left, Bitmap& right)
{
    ComposeMaskBands(*in.mask, in.P_LT, in.P_RT, in.P_LB, in.P_RB, in.C, in.Q_LT, in.Q_RT, in.Q_LB, in.Q_RB,
        in.D, in.AW, top, bottom, left, right);
    Region region(in.D);
    const struct {
        const Bitmap& band;
        TPoint at;
    } bands[]
        = {{top, {0, 0}}, {bottom, {0, in.D.bottom}}, {left, {0, in.D.top}}, {right, {in.D.right, in.D.top}}};
    for (const auto& b : bands)
        if (!b.band.IsEmpty())
            if (std::optional<Region> r = CreateMaskRegion(b.band)) {
                r->Offset(b.at.x, b.at.y);
                region.Unite(*r);
            }
    return region;
}

} // namespace zp
