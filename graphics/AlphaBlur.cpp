// TzpBitmap::Blur: a separable triangle filter (weights r + 1 - |k| for |k| <= r) over red,
// green and blue, rows first, then columns. A triangle is two boxes of r + 1 taps in a row, so
// each pass keeps two running sums and costs the same for any radius. Samples beyond an edge
// repeat the edge pixel; each pass divides its sum by (r + 1)^2 through a table.

#include "graphics/AlphaBitmap.h"

#include <algorithm>
#include <vector>

namespace zp {

namespace {

// One line of n samples (stride `step` apart, three channels at byte offsets 0..2 of each
// 4-byte pixel) filtered in place. `pad` and `box` are scratch of n + 2r entries.
void BlurLine(uint8_t* line, int32_t n, size_t step, int32_t r, int32_t weight,
    const std::vector<uint8_t>& divide, std::vector<int32_t>& pad, std::vector<int32_t>& box)
{
    const size_t m = size_t(n) + 2 * size_t(r);
    for (int c = 0; c < 3; ++c) {
        // pad[i] = sample clamp(i - r)
        for (size_t i = 0; i < m; ++i) {
            const int64_t src = std::clamp<int64_t>(int64_t(i) - r, 0, n - 1);
            pad[i] = line[size_t(src) * step + size_t(c)];
        }
        // box[j] = pad[j] + ... + pad[j + r], for j = 0 .. n + r - 1
        int32_t sum = 0;
        for (int32_t i = 0; i <= r; ++i)
            sum += pad[size_t(i)];
        const size_t boxes = size_t(n) + size_t(r);
        for (size_t j = 0; j < boxes; ++j) {
            box[j] = sum;
            if (j + size_t(r) + 1 < m)
                sum += pad[j + size_t(r) + 1] - pad[j];
        }
        // out[x] = box[x] + ... + box[x + r]  (the triangle centred on pad[x + r])
        sum = 0;
        for (int32_t i = 0; i <= r; ++i)
            sum += box[size_t(i)];
        for (int32_t x = 0; x < n; ++x) {
            line[size_t(x) * step + size_t(c)] = divide.empty() ? uint8_t(sum / weight) : divide[size_t(sum)];
            if (size_t(x) + size_t(r) + 1 < boxes)
                sum += box[size_t(x) + size_t(r) + 1] - box[size_t(x)];
        }
    }
}

} // namespace

void TzpBitmap::Blur(int32_t radius)
{
    if (radius <= 0 || Empty())
        return;
    // Sums reach 255 * (r + 1)^2, which must fit 32 bits; radii are glow sizes of a few pixels.
    const int32_t r = std::min(radius, kMaxBlurRadius);
    const int32_t weight = (r + 1) * (r + 1);
    // The division table is only worth its memory for the usual small radii.
    std::vector<uint8_t> divide(r <= 64 ? size_t(256) * size_t(weight) : 0);
    for (size_t i = 0; i < divide.size(); ++i)
        divide[i] = uint8_t(int64_t(i) / weight);
    const int32_t w = Width(), h = Height();
    const size_t longest = size_t(std::max(w, h)) + 2 * size_t(r);
    std::vector<int32_t> pad(longest), box(longest);
    for (int32_t y = 0; y < h; ++y)
        BlurLine(m_pixels.Scanline(y), w, 4, r, weight, divide, pad, box);
    for (int32_t x = 0; x < w; ++x)
        BlurLine(
            m_pixels.Scanline(0) + size_t(x) * 4, h, size_t(m_pixels.Stride()), r, weight, divide, pad, box);
    SetAlpha(255);
}

} // namespace zp
