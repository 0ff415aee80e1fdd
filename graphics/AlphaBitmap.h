#pragma once
// TzpBitmap: a 32-bit picture with straight (not premultiplied) per-pixel alpha, its own memory
// device context, and two ways of being drawn: blended by its alpha (AlphaBlend) or with the
// colour key 0x007F007F see-through (Transparent).
//
// Every live TzpBitmap with pixels is known process-wide, so that drawing onto the canvas of
// another TzpBitmap goes straight from pixels to pixels. Not copyable: the canvas is bound to it.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zp {

class TzpBitmap {
public:
    // Red 127, green 0, blue 127: a see-through pixel of a transparent TzpBitmap.
    static constexpr uint32_t kColorKey = 0x007F007Fu;

    TzpBitmap() = default;
    TzpBitmap(int32_t width, int32_t height) { SetSize(width, height); }
    ~TzpBitmap();
    TzpBitmap(const TzpBitmap&) = delete;
    TzpBitmap& operator=(const TzpBitmap&) = delete;

    // Negative sizes count as positive; a zero side or the current size does nothing; otherwise
    // new zero pixels (and a new canvas state). Raises EOutOfResources ("Can't allocate the DIB
    // handle") when the size cannot be provided; the bitmap then has no pixels.
    void SetSize(int32_t width, int32_t height);
    int32_t Width() const { return m_pixels.Width(); }
    int32_t Height() const { return m_pixels.Height(); }
    bool Empty() const { return m_pixels.IsEmpty(); }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    bool AlphaBlend() const { return m_alphaBlend; }
    void SetAlphaBlend(bool on) { m_alphaBlend = on; }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on) { m_transparent = on; }

    // The memory device context with the pixels selected.
    DC& Canvas();
    Bitmap& Pixels() { return m_pixels; }
    const Bitmap& Pixels() const { return m_pixels; }

    // Fills with a 32-bit value (B, G, R, A in memory order).
    void Fill(uint32_t value);
    void SetAlpha(uint8_t alpha);
    // Clipped to the bitmap; blended (see BlendPixel) instead of copied while AlphaBlend is set.
    void FillRect(const TRect& r, uint32_t value);

    // Address of (x, y); the caller keeps it inside.
    uint32_t* PixelAddress(int32_t x, int32_t y)
    {
        return reinterpret_cast<uint32_t*>(m_pixels.Scanline(y)) + x;
    }
    uint32_t GetPixel(int32_t x, int32_t y) const; // 0 outside
    void SetPixel(int32_t x, int32_t y, uint32_t value); // ignored outside

    // AlphaBlend := some pixel has an alpha other than 0 and 255.
    void DetectAlpha();
    // Colour channels := round(alpha * channel / 255).
    void Premultiply();
    // Colour channels lowered to the alpha where they exceed it.
    void ClampToAlpha();
    // Pixels whose red, green and blue each differ from the colour's by less than 6 become the
    // colour key; Transparent is set.
    void ColorKey(TColor color);

    // Size, pixels, name and flags of another TzpBitmap.
    void Assign(const TzpBitmap& other);
    // A platform bitmap: 32-bit pixels are taken as they are (then DetectAlpha); other formats
    // are converted with alpha 255.
    void Assign(const Bitmap& bitmap);
    // The target becomes 32-bit of this size, with this bitmap drawn into it (over black).
    void AssignTo(Bitmap& target) const;

    // Draws the whole bitmap at (x, y), or src of it onto dst (nearest-pixel scaled).
    void Draw(DC& dc, int32_t x, int32_t y) const;
    void Draw(DC& dc, const TRect& dst, const TRect& src) const;

    // Alpha := (red + green + blue) div 3 of the same pixel of mask (same size, else nothing);
    // the premultiplying form then premultiplies.
    void AlphaFromGrey(const TzpBitmap& mask);
    void AlphaFromGreyPremultiplied(const TzpBitmap& mask);

    // Separable triangle blur of red, green and blue; alpha becomes 255. radius <= 0 does nothing;
    // radii above kMaxBlurRadius blur as kMaxBlurRadius.
    static constexpr int32_t kMaxBlurRadius = 1000;
    void Blur(int32_t radius);

private:
    void Register();
    void Unregister();
    Bitmap m_pixels {0, 0, PixelFormat::Bgra32};
    std::unique_ptr<DC> m_canvas;
    std::string m_name;
    bool m_alphaBlend = false;
    bool m_transparent = false;
    bool m_registered = false;
};

// Source pixel s with alpha a over target pixel t: a = 0 keeps t, a = 255 gives s, otherwise
// every channel (alpha included) becomes (a * s + (256 - a) * t) div 256.
inline uint32_t BlendPixel(uint32_t s, uint32_t t)
{
    const uint32_t a = s >> 24;
    if (a == 0)
        return t;
    if (a == 255)
        return s;
    const uint32_t na = 256 - a;
    // Two channels at a time: red and blue, then green and alpha.
    const uint32_t rb = (((s & 0x00FF00FFu) * a + (t & 0x00FF00FFu) * na) >> 8) & 0x00FF00FFu;
    const uint32_t ga = ((((s >> 8) & 0x00FF00FFu) * a + ((t >> 8) & 0x00FF00FFu) * na)) & 0xFF00FF00u;
    return rb | ga;
}

} // namespace zp
