#include "platform/gdi/PixelRows.h"

#include <cstring>

namespace zp::pixelrows {

void Fetch(const Bitmap& bitmap, int32_t y, int32_t x, int32_t count, uint32_t* out)
{
    const uint8_t* row = bitmap.Scanline(y);
    switch (bitmap.Format()) {
    case PixelFormat::Bgra32:
        std::memcpy(out, row + size_t(x) * 4, size_t(count) * 4);
        break;
    case PixelFormat::Bgr24: {
        const uint8_t* s = row + size_t(x) * 3;
        for (int32_t i = 0; i < count; ++i, s += 3)
            out[i] = uint32_t(s[0]) | (uint32_t(s[1]) << 8) | (uint32_t(s[2]) << 16) | 0xFF000000u;
        break;
    }
    case PixelFormat::Mono1:
        for (int32_t i = 0; i < count; ++i) {
            int32_t c = x + i;
            out[i] = ((row[c >> 3] >> (7 - (c & 7))) & 1) ? 0xFFFFFFFFu : 0xFF000000u;
        }
        break;
    }
}

void Gather(const Bitmap& bitmap, int32_t y, const int32_t* xs, int32_t count, uint32_t* out)
{
    const uint8_t* row = bitmap.Scanline(y);
    switch (bitmap.Format()) {
    case PixelFormat::Bgra32: {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(row);
        for (int32_t i = 0; i < count; ++i)
            out[i] = s[xs[i]];
        break;
    }
    case PixelFormat::Bgr24:
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t* s = row + size_t(xs[i]) * 3;
            out[i] = uint32_t(s[0]) | (uint32_t(s[1]) << 8) | (uint32_t(s[2]) << 16) | 0xFF000000u;
        }
        break;
    case PixelFormat::Mono1:
        for (int32_t i = 0; i < count; ++i) {
            int32_t c = xs[i];
            out[i] = ((row[c >> 3] >> (7 - (c & 7))) & 1) ? 0xFFFFFFFFu : 0xFF000000u;
        }
        break;
    }
}

void Store(Bitmap& bitmap, int32_t y, int32_t x, int32_t count, const uint32_t* in)
{
    uint8_t* row = bitmap.Scanline(y);
    switch (bitmap.Format()) {
    case PixelFormat::Bgra32:
        std::memcpy(row + size_t(x) * 4, in, size_t(count) * 4);
        break;
    case PixelFormat::Bgr24: {
        uint8_t* d = row + size_t(x) * 3;
        for (int32_t i = 0; i < count; ++i, d += 3) {
            d[0] = uint8_t(in[i]);
            d[1] = uint8_t(in[i] >> 8);
            d[2] = uint8_t(in[i] >> 16);
        }
        break;
    }
    case PixelFormat::Mono1:
        for (int32_t i = 0; i < count; ++i) {
            int32_t c = x + i;
            uint8_t bit = uint8_t(0x80u >> (c & 7));
            if (MonoBit(in[i]))
                row[c >> 3] |= bit;
            else
                row[c >> 3] &= uint8_t(~bit);
        }
        break;
    }
}

} // namespace zp::pixelrows
