#pragma once
// A device-independent bitmap: the pixels of every picture, mask, off-screen buffer and window
// surface. Rows are stored top-down and padded to 4 bytes, exactly as a DIB section lays them
// out, so engine code that walks scanlines sees the layout the skin formats describe.
//
//   Mono1   1 bit per pixel, most significant bit first; 0 = black, 1 = white.
//   Bgr24   3 bytes per pixel: blue, green, red. Stride = 3 * width rounded up to 4.
//   Bgra32  4 bytes per pixel: blue, green, red, alpha (straight unless a caller says otherwise).
//
// Window surfaces are Bgra32 with the alpha byte ignored except for per-pixel-alpha layered
// windows, which are handed premultiplied pixels.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zp {

struct BmpImage;

enum class PixelFormat : uint8_t { Mono1, Bgr24, Bgra32 };

constexpr int BitsPerPixel(PixelFormat f)
{
    return f == PixelFormat::Mono1 ? 1 : f == PixelFormat::Bgr24 ? 24 : 32;
}

class Bitmap {
public:
    // Largest side and largest pixel count accepted; larger requests raise EOutOfResources so that
    // absurd dimensions from outside input cannot exhaust memory.
    static constexpr int32_t kMaxSide = 32768;
    static constexpr int64_t kMaxPixels = int64_t(1) << 28;

    Bitmap() = default;
    // New pixels are zero (black, alpha 0).
    Bitmap(int32_t width, int32_t height, PixelFormat format);

    static int32_t StrideFor(int32_t width, PixelFormat format);

    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    TRect Bounds() const { return {0, 0, m_width, m_height}; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    PixelFormat Format() const { return m_format; }
    int32_t Stride() const { return m_stride; }

    uint8_t* Scanline(int32_t y) { return m_bits.data() + size_t(y) * size_t(m_stride); }
    const uint8_t* Scanline(int32_t y) const { return m_bits.data() + size_t(y) * size_t(m_stride); }
    std::span<uint8_t> Bits() { return m_bits; }
    std::span<const uint8_t> Bits() const { return m_bits; }

    // Changes size and format; pixels inside both the old and the new size are kept, new ones
    // are zero (as a VCL bitmap keeps its picture when it grows).
    void SetSize(int32_t width, int32_t height);
    // A new size with every pixel 0, in the storage the bitmap already has where it is enough.
    void Reset(int32_t width, int32_t height);
    // A new size in the same storage with the pixels left as they lie (what the old rows leave
    // there; 0 past the old end): for a bitmap that is painted over completely before use.
    void Reshape(int32_t width, int32_t height);
    void SetFormat(PixelFormat format);
    void Fill(TColor color, uint8_t alpha = 0xFF);

    // Single pixels, for tests and the few routines that work pixel by pixel. Out of range reads
    // give clBlack; out of range writes are ignored. Mono1 writes black for clBlack, else white.
    TColor GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, TColor color);
    // The raw 32-bit value (B, G, R, A) of a Bgra32 pixel; for other formats alpha reads 0xFF.
    uint32_t GetPixel32(int32_t x, int32_t y) const;
    void SetPixel32(int32_t x, int32_t y, uint32_t bgra);

    // Conversions to and from the BMP codec's image (platform/base/Bmp.h).
    static Bitmap FromBmpImage(const BmpImage& image);
    // The same; 24- and 32-bit pixels are taken over instead of copied (the rows agree).
    static Bitmap FromBmpImage(BmpImage&& image);
    BmpImage ToBmpImage() const;

    bool operator==(const Bitmap& other) const;

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_stride = 0;
    PixelFormat m_format = PixelFormat::Bgr24;
    std::vector<uint8_t> m_bits;
};

// PNG export of a whole bitmap (24 or 32 bits; 32-bit writes its alpha only when withAlpha).
// Raises EFCreateError when the file cannot be written.
void SaveBitmapAsPng(const Bitmap& bitmap, const std::string& path, bool withAlpha = false);
std::vector<uint8_t> EncodePng(const Bitmap& bitmap, bool withAlpha = false);
// Reads a PNG into a Bgra32 bitmap (straight alpha); raises EInvalidGraphic on damaged input.
Bitmap DecodePng(std::span<const uint8_t> data);

} // namespace zp
