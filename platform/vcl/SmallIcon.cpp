#include "platform/vcl/SmallIcon.h"

#include "platform/gdi/DC.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Picture.h"
#include "platform/win/SystemIcons.h"
#include "platform/win/WindowIcon.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <map>
#include <utility>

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
    if (image.Format() == PixelFormat::Bgra32 && image.Width() == size.cx && image.Height() == size.cy)
        return image;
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

namespace {

// The form's own icon, else the application's, else the default application icon, at size. The
// default one is scaled once per size: most forms show it, and every form's window asks for it.
Bitmap IconOf(const TCustomForm& form, TSize size)
{
    if (form.Icon() && !form.Icon()->Empty())
        return ScaleIconImage(form.Icon()->Image(), size);
    if (Application->Icon() && !Application->Icon()->Empty())
        return ScaleIconImage(Application->Icon()->Image(), size);
    static std::map<std::pair<int, int>, Bitmap> s_default;
    auto it = s_default.find({size.cx, size.cy});
    if (it == s_default.end())
        it = s_default
                 .emplace(std::pair(size.cx, size.cy), ScaleIconImage(SystemIconImage(IDI_APPLICATION), size))
                 .first;
    return it->second;
}

} // namespace

Bitmap SmallIconOf(const TCustomForm& form) { return IconOf(form, SmallIconMetrics()); }

void SendWindowIcons(TCustomForm& form)
{
    // An MDI child's icon shows in its main form's tabs and menu bar, not on a window of its own.
    if (!form.HandleAllocated() || form.FormStyle() == fsMDIChild)
        return;
    const int w = GetSystemMetrics(SM_CXICON), h = GetSystemMetrics(SM_CYICON);
    const Bitmap big = IconOf(form, {w > 0 ? w : 32, h > 0 ? h : 32});
    const Bitmap small = IconOf(form, SmallIconMetrics());
    SendMessage(form.Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(&big));
    SendMessage(form.Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(&small));
}

void DrawIconImage(DC& dc, int x, int y, const Bitmap& icon)
{
    if (icon.IsEmpty())
        return;
    // The icon's alpha is straight; the blend wants it premultiplied.
    Bitmap premultiplied = icon;
    for (int row = 0; row < premultiplied.Height(); ++row) {
        uint8_t* p = premultiplied.Scanline(row);
        for (int col = 0; col < premultiplied.Width(); ++col, p += 4)
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t((p[c] * p[3] + 127) / 255);
    }
    DC source(&premultiplied);
    dc.AlphaBlend(TRect::FromSize(x, y, icon.Width(), icon.Height()), source, icon.Bounds(), 255, true);
}

} // namespace zp
