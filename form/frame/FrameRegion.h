#pragma once
// The window region of a masked frame: the mask picture cut into four bands for the window's
// size (black = inside), the bands kept for hit testing, and the region made of the mask area
// and the black pixels of the bands.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

#include <cstdint>
#include <memory>

namespace zp {

struct TzpFrameMaskInput {
    const Bitmap* mask = nullptr;
    TPoint P_LT, P_RT, P_LB, P_RB; // corner points in the picture
    TRect C; // "maskrectarea" in the picture
    TPoint Q_LT, Q_RT, Q_LB, Q_RB; // scaled corner points
    TRect D; // scaled mask area
    int32_t AW = 0; // window width

    bool operator==(const TzpFrameMaskInput&) const = default;
};

// The four bands and the region they make, as one value.
struct TzpFrameMask {
    Bitmap top, bottom, left, right;
    Region region;
};

// Fills the four bands and returns the region (D united with the bands' black pixels, each band
// at its place: top (0, 0), bottom (0, D.bottom), left (0, D.top), right (D.right, D.top)).
Region BuildFrameMaskRegion(
    const TzpFrameMaskInput& in, Bitmap& top, Bitmap& bottom, Bitmap& left, Bitmap& right);

// The same, made once for every form whose skin (skinGeneration, whose mask in.mask is) and
// geometry are the same, and shared by them.
std::shared_ptr<const TzpFrameMask> SharedFrameMask(uint64_t skinGeneration, const TzpFrameMaskInput& in);

} // namespace zp
