#include "platform/vcl/SmallIcon.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Picture.h"
#include "platform/win/SystemIcons.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

TSize SmallIconMetrics()
{
    const int w = GetSystemMetrics(SM_CXSMICON), h = GetSystemMetrics(SM_CYSMICON);
    return {w > 0 ? w : 16, h > 0 ? h : 16};
}

Bitmap ScaleIconImage(const Bitmap& image, TSize size)
{
    if (image.IsEmpty() || size.cx <= 0 || size.cy <= 0)
        return Bitmap();
    Bitmap source = image;
    source.SetFormat(PixelFormat::Bgra32);
    const bool opaque = image.Format() != PixelFormat::Bgra32;
    const int sw = source.Width(), sh = source.Height();
    Bitmap out(size.cx, size.cy, PixelFormat::Bgra32);
    // Each target pixel averages the source pixels whose centres fall in its area (at least the
    // nearest one when enlarging), colours weighted by their alpha.
    for (int y = 0; y < size.cy; ++y) {
        const int y0 = y * sh / size.cy, y1 = std::max(y0 + 1, (y + 1) * sh / size.cy);
        uint8_t* dst = out.Scanline(y) + size_t(0);
        for (int x = 0; x < size.cx; ++x, dst += 4) {
            const int x0 = x * sw / size.cx, x1 = std::max(x0 + 1, (x + 1) * sw / size.cx);
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const uint8_t* p = source.Scanline(sy) + size_t(x0) * 4;
                for (int sx = x0; sx < x1; ++sx, p += 4) {
                    const uint32_t a = opaque ? 255 : p[3];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += uint64_t(p[c]) * a;
                    sum[3] += a;
                }
            }
            const uint64_t n = uint64_t(x1 - x0) * uint64_t(y1 - y0);
            for (int c = 0; c < 3; ++c)
                dst[c] = sum[3] ? uint8_t((sum[c] + sum[3] / 2) / sum[3]) : 0;
            dst[3] = uint8_t((sum[3] + n / 2) / n);
        }
    }
    return out;
}

Bitmap SmallIconOf(const TCustomForm& form)
{
    const TSize size = SmallIconMetrics();
    if (form.Icon() && !form.Icon()->Empty())
        return ScaleIconImage(form.Icon()->Image(), size);
    if (Application->Icon() && !Application->Icon()->Empty())
        return ScaleIconImage(Application->Icon()->Image(), size);
    return ScaleIconImage(SystemIconImage(IDI_APPLICATION), size);
}

} // namespace zp
