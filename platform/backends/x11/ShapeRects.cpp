/*
 * Builds rectangle lists for the shape extension. ToX clamps each rectangle to the 16-bit protocol
 * fields. RectanglesOf converts a region one rectangle at a time. ShownPixelRectangles scans each
 * row for runs of shown pixels; when a row repeats the runs of the row above, it lengthens the
 * rectangles already emitted instead of adding new ones.
 */
#include "platform/backends/x11/ShapeRects.h"

#include <algorithm>
#include <cstring>

namespace zp::x11 {

namespace {

XRectangle ToX(const TRect& r)
{
    // The protocol carries 16-bit coordinates; windows never get near that limit.
    auto clampPos = [](int32_t v) { return short(std::clamp<int32_t>(v, -32768, 32767)); };
    // A negative width becomes 0, and anything above 65535 becomes 65535.
    auto clampLen = [](int32_t v) { return static_cast<unsigned short>(std::clamp<int32_t>(v, 0, 65535)); };
    return XRectangle {clampPos(r.left), clampPos(r.top), clampLen(r.Width()), clampLen(r.Height())};
}

} // namespace

std::vector<XRectangle> RectanglesOf(const Region& region)
{
    std::vector<XRectangle> out;
    for (const TRect& r : region.Rects())
        out.push_back(ToX(r));
    return out;
}

std::vector<XRectangle> ShownPixelRectangles(
    const Bitmap& pixels, bool byAlpha, std::optional<TColor> colorKey)
{
    std::vector<XRectangle> out;
    if (pixels.IsEmpty() || pixels.Format() != PixelFormat::Bgra32)
        return out;
    // The key as a B, G, R value of a pixel (TColor is 0x00BBGGRR).
    uint32_t key = 0;
    if (colorKey) {
        const uint32_t c = uint32_t(*colorKey);
        // Red and blue swap places, so TColor 0x00112233 becomes the key 0x00332211, which is
        // compared with the low 24 bits of each pixel.
        key = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    std::vector<std::pair<int32_t, int32_t>> runs, previous;
    size_t bandStart = 0; // first rectangle of the band that the previous row extended
    for (int32_t y = 0; y < pixels.Height(); ++y) {
        runs.clear();
        const uint8_t* row = pixels.Scanline(y);
        int32_t x = 0;
        const int32_t w = pixels.Width();
        auto shown = [&](int32_t px) {
            uint32_t v;
            std::memcpy(&v, row + size_t(px) * 4, 4);
            if (byAlpha && (v >> 24) == 0)
                return false;
            if (colorKey && (v & 0xFFFFFF) == key)
                return false;
            return true;
        };
        while (x < w) {
            while (x < w && !shown(x))
                ++x;
            // A row with no shown pixels adds nothing, and it resets previous, so the next row
            // starts a new band.
            if (x == w)
                break;
            const int32_t start = x;
            while (x < w && shown(x))
                ++x;
            runs.emplace_back(start, x);
        }
        // For example, rows 0 to 2 that all have the run (2,5) give one rectangle with x 2, width
        // 3, y 0 and height 3.
        if (!runs.empty() && runs == previous && y > 0) {
            for (size_t i = bandStart; i < out.size(); ++i)
                ++out[i].height;
            continue;
        }
        // bandStart marks where this row's rectangles begin, so later identical rows grow only
        // these rectangles.
        bandStart = out.size();
        for (auto [a, b] : runs)
            out.push_back(ToX(TRect(a, y, b, y + 1)));
        previous = runs;
    }
    return out;
}

} // namespace zp::x11
