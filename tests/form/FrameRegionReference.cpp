/*
 * Builds the expected region of a masked frame by handing each input field to
 * CreateBandedMaskRegion.
 */
#include "FrameRegionReference.h"

#include "graphics/zpUtils.h"

namespace zp::test {

std::optional<Region> ReferenceBandedRegion(const BandedRegionInput& in)
{
    // The mask is dereferenced unchecked, so callers must set it; BandedRegionInput defaults it to
    // null.
    return CreateBandedMaskRegion(in.P_LT, in.P_RT, in.P_LB, in.P_RB, in.C, in.Q_LT, in.Q_RT, in.Q_LB,
        in.Q_RB, in.D, *in.mask, in.AW, in.AH);
}

} // namespace zp::test
