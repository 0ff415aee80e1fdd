// TzpEffectBmp: storage, single pixels and rows, the inactive effects and the rotations.
// Morphs are in Morph.cpp.
//
// Choices of our own: the noise draws from one process-wide std::mt19937 (seeded 0x5EED, reseeded
// by SetNoiseSeed), one uniform_int_distribution value per pixel; the split blur's far sample
// (x + a past the last column, y + a past the last row) falls back to the pixel's own column or
// row, like the near side, so every sample lies inside the picture. Stretched pieces sample by
// nearest pixel (SkinBlit.h).

#include "graphics/PixelMath.h"
#include "graphics/zpEffects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

namespace zp {

using pixelmath::Clamp255;
using pixelmath::RoundEven;

namespace {

std::mt19937& NoiseGenerator()
{
    static std::mt19937 generator(0x5EED);
    return generator;
}

using Table = std::array<uint8_t, 256>;

// Applies a per-channel table to the blue, green and red bytes of every pixel of a 24- or
// 32-bit picture; a 32-bit picture leaves with alpha 255, as if it had gone through 24 bits.
void ApplyTable(Bitmap& pixels, const Table& table)
{
    const bool wide = pixels.Format() == PixelFormat::Bgra32;
    const size_t rowBytes = size_t(pixels.Width()) * (wide ? 4 : 3);
    for (int32_t y = 0; y < pixels.Height(); ++y) {
        uint8_t* row = pixels.Scanline(y);
        if (!wide) {
            for (size_t i = 0; i < rowBytes; ++i)
                row[i] = table[row[i]];
            continue;
        }
        for (size_t i = 0; i < rowBytes; i += 4) {
            row[i] = table[row[i]];
            row[i + 1] = table[row[i + 1]];
            row[i + 2] = table[row[i + 2]];
            row[i + 3] = 0xFF;
        }
    }
}

Table BrightenTable(double amount)
{
    const double x = std::clamp(amount, 0.0, 1.0);
    Table table;
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = Clamp255(RoundEven((1.0 - x) * c + 255.0 * x));
    return table;
}

Table DarkenTable(double amount)
{
    const double x = std::clamp(amount, 0.0, 1.0);
    Table table;
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = Clamp255(RoundEven((1.0 - x) * c));
    return table;
}

Table InvertTable()
{
    Table table;
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = uint8_t(255 - c);
    return table;
}

void GreyPixels(Bitmap& pixels)
{
    const bool wide = pixels.Format() == PixelFormat::Bgra32;
    const size_t step = wide ? 4 : 3;
    for (int32_t y = 0; y < pixels.Height(); ++y) {
        uint8_t* p = pixels.Scanline(y);
        for (int32_t x = 0; x < pixels.Width(); ++x, p += step) {
            const uint8_t g = Clamp255(RoundEven(0.3 * p[2] + 0.59 * p[1] + 0.11 * p[0]));
            p[0] = p[1] = p[2] = g;
            if (wide)
                p[3] = 0xFF;
        }
    }
}

} // namespace

TzpEffectBmp::TzpEffectBmp(int32_t width, int32_t height)
    : m_pixels(std::max(width, 0), std::max(height, 0), PixelFormat::Bgr24)
{
}

TzpEffectBmp::TzpEffectBmp(const Bitmap& source)
    : m_pixels(source)
{
    m_pixels.SetFormat(PixelFormat::Bgr24);
}

void TzpEffectBmp::Draw(DC& dc, int32_t x, int32_t y) const { dc.DrawBitmap({x, y}, m_pixels); }

TColor TzpEffectBmp::GetPixel(int32_t x, int32_t y) const { return m_pixels.GetPixel(x, y); }

void TzpEffectBmp::SetPixel(int32_t x, int32_t y, TColor color) { m_pixels.SetPixel(x, y, color); }

void TzpEffectBmp::GetRow(int32_t y, uint8_t* out) const
{
    if (y >= 0 && y < Height())
        std::memcpy(out, m_pixels.Scanline(y), size_t(Width()) * 3);
}

void TzpEffectBmp::SetRow(int32_t y, const uint8_t* in)
{
    if (y >= 0 && y < Height())
        std::memcpy(m_pixels.Scanline(y), in, size_t(Width()) * 3);
}

void TzpEffectBmp::Brighten(double amount) { ApplyTable(m_pixels, BrightenTable(amount)); }

void TzpEffectBmp::Darken(double amount) { ApplyTable(m_pixels, DarkenTable(amount)); }

void TzpEffectBmp::Grey() { GreyPixels(m_pixels); }

void TzpEffectBmp::Noise(int32_t amount)
{
    if (amount <= 0) // no range to draw from
        return;
    std::uniform_int_distribution<int32_t> random(0, amount - 1);
    std::mt19937& generator = NoiseGenerator();
    for (int32_t y = 0; y < Height(); ++y) {
        uint8_t* p = m_pixels.Scanline(y);
        for (int32_t x = 0; x < Width(); ++x, p += 3) {
            const int32_t r = random(generator) - amount / 2;
            for (int c = 0; c < 3; ++c)
                p[c] = Clamp255(p[c] + r);
        }
    }
}

void TzpEffectBmp::SetNoiseSeed(uint32_t seed) { NoiseGenerator().seed(seed); }

void TzpEffectBmp::SplitBlur(int32_t amount)
{
    if (amount <= 0)
        return;
    const int32_t w = Width(), h = Height();
    // In place: samples above and to the left have already been changed. A sample that would lie
    // beyond an edge falls back to the pixel's own column or row.
    for (int32_t y = 0; y < h; ++y) {
        const int32_t y1 = y - amount < 0 ? y : y - amount;
        const int32_t y2 = y + amount >= h ? y : y + amount;
        uint8_t* row = m_pixels.Scanline(y);
        const uint8_t* r1 = m_pixels.Scanline(y1);
        const uint8_t* r2 = m_pixels.Scanline(y2);
        for (int32_t x = 0; x < w; ++x) {
            const size_t x1 = size_t(x - amount < 0 ? x : x - amount) * 3;
            const size_t x2 = size_t(x + amount >= w ? x : x + amount) * 3;
            uint8_t out[3];
            for (size_t c = 0; c < 3; ++c)
                out[c] = uint8_t((r1[x1 + c] + r2[x1 + c] + r1[x2 + c] + r2[x2 + c]) / 4);
            std::memcpy(row + size_t(x) * 3, out, 3);
        }
    }
}

void TzpEffectBmp::Invert() { ApplyTable(m_pixels, InvertTable()); }

void TzpEffectBmp::RotateCounterClockwise(TzpEffectBmp& out) const
{
    if (out.Width() != Height() || out.Height() != Width())
        return;
    // Source (x, y) lands at (y, W - 1 - x).
    for (int32_t y = 0; y < Height(); ++y) {
        const uint8_t* s = m_pixels.Scanline(y);
        for (int32_t x = 0; x < Width(); ++x)
            std::memcpy(out.m_pixels.Scanline(Width() - 1 - x) + size_t(y) * 3, s + size_t(x) * 3, 3);
    }
}

void TzpEffectBmp::RotateClockwise(TzpEffectBmp& out) const
{
    if (out.Width() != Height() || out.Height() != Width())
        return;
    // Source (x, y) lands at (H - 1 - y, x).
    for (int32_t y = 0; y < Height(); ++y) {
        const uint8_t* s = m_pixels.Scanline(y);
        const size_t col = size_t(Height() - 1 - y) * 3;
        for (int32_t x = 0; x < Width(); ++x)
            std::memcpy(out.m_pixels.Scanline(x) + col, s + size_t(x) * 3, 3);
    }
}

void TzpEffectBmp::FlipVertically(TzpEffectBmp& out) const
{
    if (!SameSize(out))
        return;
    if (&out == this) {
        for (int32_t y = 0, z = Height() - 1; y < z; ++y, --z)
            std::swap_ranges(out.m_pixels.Scanline(y), out.m_pixels.Scanline(y) + size_t(Width()) * 3,
                out.m_pixels.Scanline(z));
        return;
    }
    for (int32_t y = 0; y < Height(); ++y)
        std::memcpy(out.m_pixels.Scanline(Height() - 1 - y), m_pixels.Scanline(y), size_t(Width()) * 3);
}

bool ApplyInactiveEffectInPlace(Bitmap& picture, int effect)
{
    if (picture.Format() != PixelFormat::Bgra32 && picture.Format() != PixelFormat::Bgr24)
        return false;
    switch (effect) {
    case ieBrightness:
        ApplyTable(picture, BrightenTable(0.5));
        return true;
    case ieDarkness:
        ApplyTable(picture, DarkenTable(0.3));
        return true;
    case ieGrayscale:
        GreyPixels(picture);
        return true;
    case ieInvert:
        ApplyTable(picture, InvertTable());
        return true;
    default:
        return false;
    }
}

void ApplyInactiveEffect(TzpEffectBmp& bitmap, int effect)
{
    switch (effect) {
    case ieBrightness:
        bitmap.Brighten(0.5);
        break;
    case ieDarkness:
        bitmap.Darken(0.3);
        break;
    case ieGrayscale:
        bitmap.Grey();
        break;
    case ieNoise:
        bitmap.Noise(50);
        break;
    case ieSplitBlur:
        bitmap.SplitBlur(1);
        break;
    case ieInvert:
        bitmap.Invert();
        break;
    default:
        break;
    }
}

} // namespace zp
