/*
 * Converts pixel rows between a bitmap's stored format and a caller's buffer of 32-bit B, G, R, A
 * words, with the blue byte lowest. Fetch reads a contiguous span, Gather reads arbitrary columns
 * and Store writes a span back. Each switches on the bitmap's format, so Bgra32 is a plain copy
 * while Bgr24 and Mono1 widen or narrow per pixel. On x86-64 with SSSE3, Fetch hands the bulk of a
 * Bgr24 span to Bgr24ToBgra32Ssse3 and finishes the tail itself.
 */
#include "platform/gdi/PixelRows.h"

#include "platform/base/CpuFeatures.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace zp::pixelrows {

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// Four 24-bit pixels per shuffle. A 16-byte load reads 4 bytes past the 12 it uses, so the loop
// stops while a whole load still lies inside the row's pixels; returns how many pixels it did.
__attribute__((target("ssse3"))) int32_t Bgr24ToBgra32Ssse3(const uint8_t* s, int32_t count, uint32_t* out)
{
    // A -1 entry zeroes that output byte, leaving room for the alpha that the OR adds.
    const __m128i shuffle = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i alpha = _mm_set1_epi32(int32_t(0xFF000000u));
    int32_t i = 0;
    // A load at pixel i reads bytes 3i to 3i+15. Requiring six pixels (18 bytes) keeps it inside
    // the span. With count 10 it converts pixels 0 to 7 and returns 8.
    for (; i + 6 <= count; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + size_t(i) * 3));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_shuffle_epi8(v, shuffle), alpha));
    }
    return i;
}
#endif

} // namespace

void Fetch(const Bitmap& bitmap, int32_t y, int32_t x, int32_t count, uint32_t* out)
{
    const uint8_t* row = bitmap.Scanline(y);
    switch (bitmap.Format()) {
    case PixelFormat::Bgra32:
        std::memcpy(out, row + size_t(x) * 4, size_t(count) * 4);
        break;
    case PixelFormat::Bgr24: {
        const uint8_t* s = row + size_t(x) * 3;
        int32_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
        // If SSSE3 is absent, i stays 0 and the scalar loop converts every pixel.
        if (GetCpuFeatures().ssse3)
            i = Bgr24ToBgra32Ssse3(s, count, out);
#endif
        // Resumes at the first pixel the vector path left, so s is moved forward by those i pixels
        // first.
        for (s += size_t(i) * 3; i < count; ++i, s += 3)
            out[i] = uint32_t(s[0]) | (uint32_t(s[1]) << 8) | (uint32_t(s[2]) << 16) | 0xFF000000u;
        break;
    }
    case PixelFormat::Mono1:
        for (int32_t i = 0; i < count; ++i) {
            int32_t c = x + i;
            // Bits are packed most significant first. Column 10 is byte 1, shift 5.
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
    case PixelFormat::Bgr24: {
        // One 4-byte load per pixel, except the last column, whose fourth byte may lie past
        // the end of the pixels.
        const int32_t last = bitmap.Width() - 1;
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t* s = row + size_t(xs[i]) * 3;
            if (xs[i] < last) {
                uint32_t v;
                // The extra byte belongs to the next pixel. It lands in the top byte of v, which
                // the OR replaces with alpha.
                std::memcpy(&v, s, 4);
                out[i] = v | 0xFF000000u;
            } else {
                out[i] = uint32_t(s[0]) | (uint32_t(s[1]) << 8) | (uint32_t(s[2]) << 16) | 0xFF000000u;
            }
        }
        break;
    }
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
            // Truncating to uint8_t keeps one channel each; alpha is never written.
            d[0] = uint8_t(in[i]);
            d[1] = uint8_t(in[i] >> 8);
            d[2] = uint8_t(in[i] >> 16);
        }
        break;
    }
    case PixelFormat::Mono1:
        for (int32_t i = 0; i < count; ++i) {
            int32_t c = x + i;
            // Column 13 gives mask 0x80 >> 5 = 0x04 in byte 1.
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
