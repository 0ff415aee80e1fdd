#pragma once
// The region a masked frame should have, built by the graphics core's CreateBandedMaskRegion
// (an independent path from the form's UpdateRegion). Kept apart from the skin headers.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

#include <optional>

namespace zp::test {

struct BandedRegionInput {
    TPoint P_LT, P_RT, P_LB, P_RB;
    TRect C;
    TPoint Q_LT, Q_RT, Q_LB, Q_RB;
    TRect D;
    const Bitmap* mask = nullptr;
    int AW = 0, AH = 0;
};

std::optional<Region> ReferenceBandedRegion(const BandedRegionInput& in);

} // namespace zp::test
