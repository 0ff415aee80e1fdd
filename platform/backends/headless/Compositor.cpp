/*
 * Draws one window's pixels onto the headless screen bitmap. CompositeWindow clips to the window,
 * its pixels, its optional region and the screen, then skips colour-keyed pixels and picks
 * premultiplied blending, a plain copy or constant-alpha blending for each of the rest. The two
 * helpers apply the header's formulas to blue, green and red and always write an opaque pixel.
 */
#include "platform/backends/headless/Compositor.h"

#include "platform/gdi/Region.h"

namespace zp::headless {

namespace {

// For each channel: sc * a + dc * (255 - a), divided by 255; e.g. sc 200, dc 100, a 128 gives
// 25600 + 12700 = 38300, and Div255 gives 150.
inline uint32_t BlendConstant(uint32_t s, uint32_t d, uint32_t a)
{
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        out |= Div255(sc * a + dc * (255 - a)) << shift;
    }
    return out;
}

inline uint32_t BlendPremultiplied(uint32_t s, uint32_t d, uint32_t c)
{
    // The source alpha is scaled by the constant alpha first, so a window at constant alpha 128
    // lets twice as much of the screen through.
    const uint32_t a = Div255((s >> 24) * c);
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t sc = Div255(((s >> shift) & 0xFF) * c), dc = (d >> shift) & 0xFF;
        uint32_t v = sc + Div255(dc * (255 - a));
        // The clamp caps a sum above 255, which a source channel larger than its own alpha can
        // produce.
        out |= (v > 255 ? 255 : v) << shift;
    }
    return out;
}

} // namespace

void CompositeWindow(Bitmap& screen, const WindowPresentation& w)
{
    if (!w.visible || !w.pixels || w.pixels->IsEmpty() || w.pixels->Format() != PixelFormat::Bgra32)
        return;
    const Bitmap& src = *w.pixels;
    // Window coordinates that are inside the window, its pixels, its region and the screen.
    TRect local(
        0, 0, std::min(w.screenRect.Width(), src.Width()), std::min(w.screenRect.Height(), src.Height()));
    // The screen bounds are moved into window coordinates, so a window at left -30 loses its first
    // 30 columns.
    local.Intersect(screen.Bounds().Translated(-w.screenRect.left, -w.screenRect.top));
    if (local.IsEmpty())
        return;
    Region area(local);
    if (w.region)
        area.Intersect(*w.region);
    const bool keyed = w.colorKey.has_value();
    // Only the colour bytes are compared, so a pixel's alpha never keeps it from being skipped.
    const uint32_t key = keyed ? (ColorToPixel(*w.colorKey) & 0x00FFFFFFu) : 0;
    const uint32_t c = w.constantAlpha;
    for (const TRect& r : area.Rects()) {
        for (int32_t y = r.top; y < r.bottom; ++y) {
            const auto* srow = reinterpret_cast<const uint32_t*>(src.Scanline(y));
            auto* drow
                = reinterpret_cast<uint32_t*>(screen.Scanline(y + w.screenRect.top)) + w.screenRect.left;
            for (int32_t x = r.left; x < r.right; ++x) {
                const uint32_t s = srow[x];
                if (keyed && (s & 0x00FFFFFFu) == key)
                    continue;
                uint32_t& d = drow[x];
                // Per-pixel alpha wins over the constant-alpha cases; the c == 255 copy forces the
                // alpha byte to opaque.
                if (w.perPixelAlpha)
                    d = BlendPremultiplied(s, d, c);
                else if (c == 255)
                    d = s | 0xFF000000u;
                else
                    d = BlendConstant(s, d, c);
            }
        }
    }
}

} // namespace zp::headless
