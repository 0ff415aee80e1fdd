// Text with a glow, a halo or a reflection. Each effect is drawn in pure red into a 32-bit
// bitmap, shaped (blurred or faded), turned into the effect colour with alpha = red, blended onto
// the context, and then the text itself is drawn over it.

#include "graphics/AlphaBitmap.h"
#include "graphics/SkinText.h"

#include <algorithm>
#include <cstring>

namespace zp {

namespace {

// A canvas ready to draw the text in red: the context's font, no background.
DC& RedTextCanvas(TzpBitmap& b, const DC& dc)
{
    DC& c = b.Canvas();
    if (dc.CurrentState().font)
        c.SetFont(dc.CurrentState().font);
    c.SetTextColor(clRed);
    c.SetBkMode(TRANSPARENT);
    return c;
}

// Every pixel becomes colour with alpha = its red.
void ColourByRed(TzpBitmap& b, TColor colour)
{
    const uint32_t c = ColorToPixel(ColorToRGB(colour), 0) & 0x00FFFFFFu;
    Bitmap& px = b.Pixels();
    uint32_t* p = reinterpret_cast<uint32_t*>(px.Bits().data());
    const size_t n = size_t(px.Width()) * size_t(px.Height());
    for (size_t i = 0; i < n; ++i)
        p[i] = c | (((p[i] >> 16) & 0xFF) << 24);
    b.SetAlphaBlend(true);
}

// The final text, with a clear background.
void DrawPlainText(DC& dc, const TRect& r, std::string_view text, uint32_t format)
{
    const BkMode old = dc.SetBkMode(TRANSPARENT);
    TRect box = r;
    dc.DrawText(text, box, format);
    dc.SetBkMode(old);
}

void DrawHalo(DC& dc, const TRect& r, std::string_view text, TColor haloColor, uint32_t format, bool large)
{
    const int32_t radius = large ? 12 : 10;
    const int32_t w = r.Width(), h = r.Height();
    if (w > 0 && h > 0) {
        TzpBitmap halo(w + 2 * radius, h + 2 * radius);
        DC& c = RedTextCanvas(halo, dc);
        const TRect box(radius, radius, radius + w, radius + h);
        const TRect core
            = large ? TRect(box.left - 3, box.top + 2, box.right + 3, box.bottom - 2) : box.Inflated(-3, -3);
        c.FillRect(core, clRed);
        static constexpr TPoint kOffsets[]
            = {{-1, -1}, {-2, -2}, {-1, 0}, {-2, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 0}};
        for (TPoint o : kOffsets) {
            TRect t = box.Translated(o);
            c.DrawText(text, t, format);
        }
        halo.Blur(radius / 2);
        halo.Blur(radius / 2);
        ColourByRed(halo, haloColor);
        halo.Draw(dc, r.left - radius, r.top - radius);
    }
    DrawPlainText(dc, r, text, format);
}

} // namespace

void DrawGlowText(DC& dc, const TRect& r, std::string_view text, int32_t glowSize, TColor glowColor,
    int32_t glowOffset, uint32_t format)
{
    const int32_t g = std::max(glowSize, 0);
    const int32_t w = r.Width(), h = r.Height();
    if (w > 0 && h > 0) {
        TzpBitmap glow(w + 2 * g, h + 2 * g);
        DC& c = RedTextCanvas(glow, dc);
        TRect box(g, g, g + w, g + h);
        c.DrawText(text, box, format);
        glow.Blur(g);
        ColourByRed(glow, glowColor);
        glow.Draw(dc, r.left + glowOffset - g, r.top + glowOffset - g);
    }
    DrawPlainText(dc, r, text, format);
}

void DrawHaloText(DC& dc, const TRect& r, std::string_view text, TColor haloColor, uint32_t format)
{
    DrawHalo(dc, r, text, haloColor, format, false);
}

void DrawHaloTextLarge(DC& dc, const TRect& r, std::string_view text, TColor haloColor, uint32_t format)
{
    DrawHalo(dc, r, text, haloColor, format, true);
}

void DrawReflectedText(
    DC& dc, const TRect& r, std::string_view text, TColor reflectionColor, int32_t offset, uint32_t format)
{
    const int32_t w = r.Width(), h = r.Height();
    if (w > 0 && h > 0) {
        TzpBitmap mirror(w, h);
        DC& c = RedTextCanvas(mirror, dc);
        TRect box(0, 0, w, h);
        c.DrawText(text, box, format);
        Bitmap& px = mirror.Pixels();
        auto rowHasInk = [&px, w](int32_t y) {
            const uint32_t* p = reinterpret_cast<const uint32_t*>(px.Scanline(y));
            return std::any_of(p, p + w, [](uint32_t v) { return (v & 0x00FF0000u) != 0; });
        };
        int32_t t = 0, b = h - 1;
        while (t < h && !rowHasInk(t))
            ++t;
        while (b > t && !rowHasInk(b))
            --b;
        if (t < h) {
            const uint32_t colour = ColorToPixel(ColorToRGB(reflectionColor), 0) & 0x00FFFFFFu;
            for (int32_t y = 0; y < h; ++y) {
                uint32_t* p = reinterpret_cast<uint32_t*>(px.Scanline(y));
                if (y < t || y > b) {
                    std::fill(p, p + w, 0u);
                    continue;
                }
                // Strongest at the text's bottom row. A text one row high would divide by zero:
                // its row keeps the full 0.7.
                const double fade = b == t ? 0.7 : std::max(0.0, 0.7 - double(b + t - y) / double(b - t));
                for (int32_t x = 0; x < w; ++x)
                    p[x] = colour | (uint32_t(double((p[x] >> 16) & 0xFF) * fade) << 24);
            }
            for (int32_t y = 0, z = h - 1; y < z; ++y, --z)
                std::swap_ranges(px.Scanline(y), px.Scanline(y) + size_t(w) * 4, px.Scanline(z));
            mirror.SetAlphaBlend(true);
            // The mirrored bottom row lands on the row just under the text (plus the offset).
            const int32_t textBottom = r.top + b + 1;
            mirror.Draw(dc, r.left, textBottom + offset - (h - 1 - b));
        }
    }
    DrawPlainText(dc, r, text, format);
}

} // namespace zp
