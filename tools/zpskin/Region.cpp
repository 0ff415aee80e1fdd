// zpskin region: the region data a mask picture gives (black pixels inside), as JSON.

#include "Commands.h"
#include "ImageFiles.h"

#include "graphics/zpUtils.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace zpskin {

using namespace zp;

namespace {

int32_t ReadInt(const std::vector<uint8_t>& data, size_t at)
{
    int32_t v;
    std::memcpy(&v, data.data() + at, 4);
    return v;
}

std::string RectJson(const std::vector<uint8_t>& data, size_t at)
{
    char text[64];
    std::snprintf(text, sizeof text, "[%d, %d, %d, %d]", int(ReadInt(data, at)), int(ReadInt(data, at + 4)),
        int(ReadInt(data, at + 8)), int(ReadInt(data, at + 12)));
    return text;
}

// The block: a 32-byte header (its size, type, count, buffer size, then the bounds) and the
// rectangles; an empty mask gives an empty block, printed with zero bounds and no rectangles.
std::string RegionDataJson(const std::vector<uint8_t>& data)
{
    constexpr size_t kHeader = 32, kRect = 16;
    std::string out = "{\"size\": " + std::to_string(data.size());
    if (data.size() < kHeader)
        return out + ", \"bounds\": [0, 0, 0, 0], \"rects\": []}";
    const int32_t count = ReadInt(data, 8);
    // Our own builder's output: the count always matches the block.
    const size_t n = std::min<size_t>(size_t(std::max(count, 0)), (data.size() - kHeader) / kRect);
    out += ", \"bounds\": " + RectJson(data, 16) + ", \"rects\": [";
    for (size_t i = 0; i < n; ++i)
        out += (i ? ", " : "") + RectJson(data, kHeader + i * kRect);
    return out + "]}";
}

} // namespace

int Region(const std::vector<std::string>& argv)
{
    try {
        const Arguments args = Arguments::Parse(argv, {"--offset"}, {});
        if (args.positional.size() != 1 || args.output)
            return Fail("usage: zpskin region MASK.bmp [--offset X,Y]");
        int32_t x = 0, y = 0;
        if (const std::string* offset = args.Option("--offset")) {
            const size_t comma = offset->find(',');
            if (comma == std::string::npos)
                return Fail("'" + *offset + "' is not an offset X,Y");
            x = ParseInteger(offset->substr(0, comma), "offset");
            y = ParseInteger(offset->substr(comma + 1), "offset");
            // The region's coordinates must stay within 32 bits after the mask's size is added.
            constexpr int32_t kLimit = 1 << 30;
            if (x < -kLimit || x > kLimit || y < -kLimit || y > kLimit)
                return Fail("offset " + *offset + " is out of range");
        }
        const Bitmap mask = ReadBmpFile(args.positional[0]);
        std::printf("%s\n", RegionDataJson(BuildMaskRegionData(mask, x, y)).c_str());
    } catch (const zp::Exception& e) {
        return Fail(e.what());
    }
    return 0;
}

} // namespace zpskin
