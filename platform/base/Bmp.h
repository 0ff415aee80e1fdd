#pragma once
// The BMP codec: Windows bitmap files to and from an image in the file's own bit depth.
//
// Reading accepts 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or with bit-field masks
// (16 and 32 bits), bottom-up and top-down rows, the 12-byte core header and information headers
// of 40 to 124 bytes. 16-bit files come back as 24-bit images and 32-bit bit-field files as
// B, G, R, A; every other depth keeps its bytes. Run-length compressed files are refused.
// Anything damaged, truncated or absurdly large raises EInvalidGraphic naming the source and the
// problem, before any memory is taken for the pixels.
//
// Writing produces the layout the skin packages hold: 14-byte file header, 40-byte information
// header, colour table, then the rows bottom-up, each padded to 4 bytes, and nothing else.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zp {

class TStream;

// Largest side and pixel count a file may declare (the same bounds as Bitmap's).
constexpr int32_t kBmpMaxSide = 32768;
constexpr int64_t kBmpMaxPixels = int64_t(1) << 28;

struct BmpImage {
    int32_t width = 0;
    int32_t height = 0;
    int bitsPerPixel = 24;
    // 0x00RRGGBB entries; as many as the file's table holds (1, 4 and 8 bits only). Pixels may
    // index past the end of a short table: such pixels are black.
    std::vector<uint32_t> palette;
    // Top-down rows of BmpStride(width, bitsPerPixel) bytes, in the file's bit depth; 1- and
    // 4-bit pixels start at the most significant bits of their byte.
    std::vector<uint8_t> pixels;
};

// Bytes per row: width * bits rounded up to whole 32-bit words.
constexpr int64_t BmpStride(int64_t width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// Reads one whole BMP file held in data; sourceName names it in error messages.
BmpImage ReadBmp(std::span<const uint8_t> data, const std::string& sourceName);
// Reads one BMP from the stream's position, as a picture sits inside a skin package: exactly the
// file-size field's bytes are consumed (checked against what is left), so the stream ends up at
// the next field.
BmpImage ReadBmp(TStream& stream, const std::string& sourceName);

// Raises EInvalidGraphic "Bitmap image is not valid" when the image is inconsistent (unknown bit
// depth, wrong pixel count, a colour table on 24 or 32 bits or none on 1 to 8 bits, empty or too
// large dimensions).
std::vector<uint8_t> WriteBmp(const BmpImage& image);
void WriteBmp(const BmpImage& image, TStream& stream);

} // namespace zp
