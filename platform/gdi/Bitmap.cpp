// Bitmap: storage, size and format changes, single pixels, conversion to and from BMP images.

#include "platform/gdi/Bitmap.h"

#include "platform/base/Bmp.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/PixelRows.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace zp {

namespace {

void CheckSize(int32_t width, int32_t height)
{
    if (width < 0 || height < 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide
        || int64_t(width) * int64_t(height) > Bitmap::kMaxPixels)
        throw EOutOfResources(
            "Bitmap: size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range");
}

// Bytes of a row that carry pixels (the rest is padding); for Mono1 the last byte may be partial.
size_t RowBytes(int32_t width, PixelFormat format)
{
    return (size_t(width) * size_t(BitsPerPixel(format)) + 7) / 8;
}

} // namespace

Bitmap::Bitmap(int32_t width, int32_t height, PixelFormat format)
{
    CheckSize(width, height);
    m_width = width;
    m_height = height;
    m_format = format;
    m_stride = StrideFor(width, format);
    m_bits.assign(size_t(m_stride) * size_t(height), 0);
}

int32_t Bitmap::StrideFor(int32_t width, PixelFormat format)
{
    return int32_t(((int64_t(width) * BitsPerPixel(format) + 31) / 32) * 4);
}

void Bitmap::Reset(int32_t width, int32_t height)
{
    CheckSize(width, height);
    if (size_t(StrideFor(width, m_format)) * size_t(height) > m_bits.capacity())
        m_bits = {}; // the old pixels need not be carried into the larger storage
    Reshape(width, height);
    std::fill(m_bits.begin(), m_bits.end(), uint8_t(0));
}

void Bitmap::Reshape(int32_t width, int32_t height)
{
    CheckSize(width, height);
    const int32_t stride = StrideFor(width, m_format);
    const size_t bytes = size_t(stride) * size_t(height);
    if (bytes > m_bits.capacity())
        m_bits.reserve(bytes); // exactly, as SetSize
    m_bits.resize(bytes);
    if (bytes < m_bits.capacity() / 4)
        m_bits.shrink_to_fit();
    m_width = width;
    m_height = height;
    m_stride = stride;
}

void Bitmap::SetSize(int32_t width, int32_t height)
{
    if (width == m_width && height == m_height)
        return;
    CheckSize(width, height);
    // Resized in place: window surfaces change size by a pixel and back while a skin is applied
    // or a frame is dragged, and a fresh zeroed buffer plus a copy cost three passes where the
    // row moves below cost one. Kept pixels stay, everything else reads 0.
    const int32_t stride = StrideFor(width, m_format);
    const int32_t rows = std::min(height, m_height);
    const size_t keep = m_width > 0 && width > 0 ? RowBytes(std::min(width, m_width), m_format) : 0;
    const size_t oldBytes = m_bits.size(), newBytes = size_t(stride) * size_t(height);
    auto clearRowTail = [&](int32_t y) {
        std::memset(m_bits.data() + size_t(y) * size_t(stride) + keep, 0, size_t(stride) - keep);
    };
    if (stride <= m_stride) {
        // Rows move toward the front: top down, each to a place no later than its own.
        for (int32_t y = 0; y < rows; ++y) {
            if (y > 0 && keep > 0 && stride != m_stride)
                std::memmove(m_bits.data() + size_t(y) * size_t(stride),
                    m_bits.data() + size_t(y) * size_t(m_stride), keep);
            clearRowTail(y);
        }
    } else {
        if (newBytes > m_bits.capacity())
            m_bits.reserve(newBytes); // exactly: a surface must not double for one more column
        m_bits.resize(std::max(oldBytes, newBytes));
        // Rows move toward the back: bottom up.
        for (int32_t y = rows - 1; y >= 0; --y) {
            if (y > 0 && keep > 0)
                std::memmove(m_bits.data() + size_t(y) * size_t(stride),
                    m_bits.data() + size_t(y) * size_t(m_stride), keep);
            clearRowTail(y);
        }
    }
    // New rows that overlap old storage still hold old pixels.
    const size_t kept = size_t(rows) * size_t(stride);
    if (kept < std::min(oldBytes, newBytes))
        std::memset(m_bits.data() + kept, 0, std::min(oldBytes, newBytes) - kept);
    m_bits.resize(newBytes); // zero-fills what lies beyond the old storage
    if (newBytes < m_bits.capacity() / 4)
        m_bits.shrink_to_fit();
    // A Mono1 row may end inside a byte: clear the bits beyond the kept columns.
    if (m_format == PixelFormat::Mono1 && keep > 0 && (std::min(width, m_width) & 7) != 0) {
        const uint8_t mask = uint8_t(0xFF00u >> (std::min(width, m_width) & 7));
        for (int32_t y = 0; y < rows; ++y)
            m_bits[size_t(y) * size_t(stride) + keep - 1] &= mask;
    }
    m_width = width;
    m_height = height;
    m_stride = stride;
}

void Bitmap::SetFormat(PixelFormat format)
{
    if (format == m_format)
        return;
    Bitmap converted(m_width, m_height, format);
    std::vector<uint32_t> row(size_t(std::max(m_width, 1)));
    for (int32_t y = 0; y < m_height; ++y) {
        pixelrows::Fetch(*this, y, 0, m_width, row.data());
        pixelrows::Store(converted, y, 0, m_width, row.data());
    }
    *this = std::move(converted);
}

void Bitmap::Fill(TColor color, uint8_t alpha)
{
    if (IsEmpty())
        return;
    uint32_t px = ColorToPixel(color, alpha);
    switch (m_format) {
    case PixelFormat::Mono1:
        std::fill(m_bits.begin(), m_bits.end(), pixelrows::MonoBit(px) ? 0xFF : 0x00);
        break;
    case PixelFormat::Bgr24:
        for (int32_t y = 0; y < m_height; ++y) {
            uint8_t* d = Scanline(y);
            for (int32_t x = 0; x < m_width; ++x, d += 3) {
                d[0] = uint8_t(px);
                d[1] = uint8_t(px >> 8);
                d[2] = uint8_t(px >> 16);
            }
        }
        break;
    case PixelFormat::Bgra32:
        std::fill_n(reinterpret_cast<uint32_t*>(m_bits.data()), m_bits.size() / 4, px);
        break;
    }
}

TColor Bitmap::GetPixel(int32_t x, int32_t y) const { return PixelToColor(GetPixel32(x, y)); }

void Bitmap::SetPixel(int32_t x, int32_t y, TColor color) { SetPixel32(x, y, ColorToPixel(color, 0xFF)); }

uint32_t Bitmap::GetPixel32(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0xFF000000u;
    uint32_t px;
    pixelrows::Fetch(*this, y, x, 1, &px);
    return px;
}

void Bitmap::SetPixel32(int32_t x, int32_t y, uint32_t bgra)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    pixelrows::Store(*this, y, x, 1, &bgra);
}

Bitmap Bitmap::FromBmpImage(BmpImage&& image)
{
    const int bpp = image.bitsPerPixel;
    if (bpp != 24 && bpp != 32)
        return FromBmpImage(static_cast<const BmpImage&>(image));
    CheckSize(image.width, image.height);
    const size_t bytes = size_t(StrideFor(image.width, bpp == 32 ? PixelFormat::Bgra32 : PixelFormat::Bgr24))
        * size_t(image.height);
    if (image.pixels.size() < bytes)
        throw EInvalidGraphic("BMP image: pixel data is shorter than its size");
    Bitmap out;
    out.m_width = image.width;
    out.m_height = image.height;
    out.m_format = bpp == 32 ? PixelFormat::Bgra32 : PixelFormat::Bgr24;
    out.m_stride = StrideFor(image.width, out.m_format);
    out.m_bits = std::move(image.pixels);
    out.m_bits.resize(bytes);
    image = BmpImage {};
    return out;
}

Bitmap Bitmap::FromBmpImage(const BmpImage& image)
{
    const int bpp = image.bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        throw EInvalidGraphic("BMP image: unsupported bit depth " + std::to_string(bpp));
    CheckSize(image.width, image.height);
    const size_t stride = ((size_t(image.width) * size_t(bpp) + 31) / 32) * 4;
    if (image.pixels.size() < stride * size_t(image.height))
        throw EInvalidGraphic("BMP image: pixel data is shorter than its size");

    const auto& pal = image.palette;
    if (bpp == 1 && pal.size() == 2
        && ((pal[0] == 0 && pal[1] == 0xFFFFFF) || (pal[0] == 0xFFFFFF && pal[1] == 0))) {
        Bitmap mono(image.width, image.height, PixelFormat::Mono1);
        const uint8_t flip = pal[0] == 0 ? 0x00 : 0xFF; // black must read as bit 0
        for (int32_t y = 0; y < image.height; ++y) {
            const uint8_t* s = image.pixels.data() + size_t(y) * stride;
            uint8_t* d = mono.Scanline(y);
            for (size_t i = 0; i < stride; ++i)
                d[i] = s[i] ^ flip;
        }
        return mono;
    }

    const PixelFormat format = bpp == 32 ? PixelFormat::Bgra32 : PixelFormat::Bgr24;
    Bitmap out(image.width, image.height, format);
    if (bpp == 24 || bpp == 32) {
        for (int32_t y = 0; y < image.height; ++y)
            std::memcpy(out.Scanline(y), image.pixels.data() + size_t(y) * stride, stride);
        return out;
    }
    for (int32_t y = 0; y < image.height; ++y) {
        const uint8_t* s = image.pixels.data() + size_t(y) * stride;
        uint8_t* d = out.Scanline(y);
        for (int32_t x = 0; x < image.width; ++x, d += 3) {
            uint32_t rgb;
            if (bpp == 16) {
                // 5-5-5, the layout of an uncompressed 16-bit BMP; 5 bits widen by repeating the top bits.
                uint32_t v = uint32_t(s[size_t(x) * 2]) | (uint32_t(s[size_t(x) * 2 + 1]) << 8);
                uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
                rgb = (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2));
            } else {
                uint32_t index;
                if (bpp == 8)
                    index = s[x];
                else if (bpp == 4)
                    index = (s[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
                else
                    index = (s[x >> 3] >> (7 - (x & 7))) & 1;
                // An index beyond the palette reads as black rather than past the table.
                rgb = index < pal.size() ? pal[index] : 0;
            }
            d[0] = uint8_t(rgb);
            d[1] = uint8_t(rgb >> 8);
            d[2] = uint8_t(rgb >> 16);
        }
    }
    return out;
}

BmpImage Bitmap::ToBmpImage() const
{
    BmpImage image;
    image.width = m_width;
    image.height = m_height;
    image.bitsPerPixel = BitsPerPixel(m_format);
    if (m_format == PixelFormat::Mono1)
        image.palette = {0x000000, 0xFFFFFF};
    image.pixels = m_bits; // same stride rule, same top-down order
    return image;
}

bool Bitmap::operator==(const Bitmap& other) const
{
    if (m_width != other.m_width || m_height != other.m_height || m_format != other.m_format)
        return false;
    if (IsEmpty())
        return true;
    // Compare the pixels only: padding bytes and the unused bits of a Mono1 row do not count.
    size_t full = size_t(m_width) * size_t(BitsPerPixel(m_format)) / 8;
    int tailBits = int(size_t(m_width) * size_t(BitsPerPixel(m_format)) % 8);
    uint8_t tailMask = uint8_t(0xFF00u >> tailBits);
    for (int32_t y = 0; y < m_height; ++y) {
        const uint8_t* a = Scanline(y);
        const uint8_t* b = other.Scanline(y);
        if (std::memcmp(a, b, full) != 0)
            return false;
        if (tailBits != 0 && ((a[full] ^ b[full]) & tailMask) != 0)
            return false;
    }
    return true;
}

} // namespace zp
