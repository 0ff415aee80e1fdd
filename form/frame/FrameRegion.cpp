/*
 * Builds the window region of a masked frame. ComposeMaskBands cuts the mask into four bands for
 * the scaled geometry. The black pixels of each band become a region, offset to the band's place
 * and united with the mask area D. SharedFrameMask keeps the bands and the region per skin
 * generation and input, so forms that are alike share one result.
 */
#include "form/frame/FrameRegion.h"

#include "form/frame/SharedPictures.h"
#include "graphics/zpUtils.h"

#include <tuple>

namespace zp {

Region BuildFrameMaskRegion(
    const TzpFrameMaskInput& in, Bitmap& top, Bitmap& bottom, Bitmap& left, Bitmap& right)
{
    ComposeMaskBands(*in.mask, in.P_LT, in.P_RT, in.P_LB, in.P_RB, in.C, in.Q_LT, in.Q_RT, in.Q_LB, in.Q_RB,
        in.D, in.AW, top, bottom, left, right);
    Region region(in.D);
    // A band with no pixels, or no black pixels, adds nothing, so the region can be D alone.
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

std::shared_ptr<const TzpFrameMask> SharedFrameMask(uint64_t skinGeneration, const TzpFrameMaskInput& in)
{
    // A few sizes per skin: the forms' sizes, and the steps of a live resize pass through.
    static TzpSharedPictures<std::tuple<uint64_t, TzpFrameMaskInput>, TzpFrameMask> masks(16);
    // The lambda runs only when no entry matches both the generation and every field of the input,
    // mask pointer included.
    return masks.Get({skinGeneration, in}, [&] {
        TzpFrameMask m;
        m.region = BuildFrameMaskRegion(in, m.top, m.bottom, m.left, m.right);
        return m;
    });
}

} // namespace zp
