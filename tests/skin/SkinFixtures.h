#pragma once
// Small skins made in code: pictures with a recognisable pattern, a description text, and the
// package bytes the engine reads.

#include "platform/base/Bmp.h"
#include "skin/SkinPackage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zp::test {

// A 24-bit picture whose pixel (x, y) is (B, G, R) = (x + seed, y + seed, seed) modulo 256.
BmpImage MakePicture(int32_t width, int32_t height, uint8_t seed);
// A 24-bit grey picture of one level (a mask for alpha).
BmpImage MakeGrey(int32_t width, int32_t height, uint8_t level);
// A 1-bit mask, white on the left half and black on the right.
BmpImage MakeMask(int32_t width, int32_t height);

// A description with the five required sections and one description of several kinds.
std::string SampleDescription();

struct PackageParts {
    std::optional<BmpImage> picture, inactivePicture, mask;
    std::vector<BmpImage> active;
    std::string description;
    int32_t bodyVersion = 3;
    // Written after the mask of a version 2 body.
    std::vector<BmpImage> version2Extras;
};

std::vector<uint8_t> MakeBody(const PackageParts& parts);
// The bare zlib stream.
std::vector<uint8_t> MakePackage(const PackageParts& parts);
// The sample skin: a main picture, a mask, three active pictures and SampleDescription().
PackageParts SampleParts();

} // namespace zp::test
