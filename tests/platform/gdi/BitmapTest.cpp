// Bitmap: sizes and limits, format conversions, BMP image conversions, PNG.

#include "platform/gdi/Bitmap.h"
#include "platform/base/Bmp.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/PixelRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace zp {
namespace {

// A picture with a different colour in every pixel, so that any misplaced pixel shows.
Bitmap Pattern(int32_t w, int32_t h, PixelFormat f)
{
    Bitmap b(w, h, f);
    // Channels are cut to 8 bits, so large coordinates wrap (x = 16 gives red 272, stored as 16).
    // Mono1 uses its own black and white rule instead: (0, 0) gives 0 % 5 = 0 and is black, while
    // (1, 0) gives 7 % 5 = 2 and is white.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b.SetPixel(x, y,
                f == PixelFormat::Mono1 ? ((x * 7 + y * 3) % 5 < 2 ? clBlack : clWhite)
                                        : RGB(uint8_t(x * 17), uint8_t(y * 29), uint8_t(x + y)));
    return b;
}

TEST(Bitmap, StrideAndZeroedPixels)
{
    // Each expected stride is the row's byte count rounded up to a multiple of 4. For example, 33
    // Mono1 pixels need 5 bytes and get 8, and 5 Bgr24 pixels need 15 bytes and get 16.
    struct Case {
        int32_t width;
        PixelFormat format;
        int32_t stride;
    } cases[] = {
        {1, PixelFormat::Mono1, 4},
        {32, PixelFormat::Mono1, 4},
        {33, PixelFormat::Mono1, 8},
        {1, PixelFormat::Bgr24, 4},
        {3, PixelFormat::Bgr24, 12},
        {5, PixelFormat::Bgr24, 16},
        {1, PixelFormat::Bgra32, 4},
        {7, PixelFormat::Bgra32, 28},
    };
    for (const Case& c : cases) {
        Bitmap b(c.width, 3, c.format);
        EXPECT_EQ(b.Stride(), c.stride) << c.width;
        EXPECT_EQ(b.Bits().size(), size_t(c.stride) * 3);
        // The mask drops the top byte, so only the colour bytes of a new bitmap must be zero,
        // whatever that byte holds in Bgra32.
        EXPECT_EQ(b.GetPixel32(0, 0) & 0x00FFFFFF, 0u);
    }
}

TEST(Bitmap, SizeLimitsRaise)
{
    // In the last pair each side is within kMaxSide, yet it is still expected to throw, so the
    // bitmap also refuses a total size that large.
    const std::pair<int32_t, int32_t> bad[] = {{-1, 1}, {1, -1}, {Bitmap::kMaxSide + 1, 1},
        {1, Bitmap::kMaxSide + 1}, {Bitmap::kMaxSide, Bitmap::kMaxSide}};
    for (auto [w, h] : bad) {
        EXPECT_THROW(Bitmap(w, h, PixelFormat::Bgr24), EOutOfResources) << w << "x" << h;
        // A fresh 2x2 bitmap is made each round, so each failed SetSize is checked against known
        // dimensions.
        Bitmap b(2, 2, PixelFormat::Bgr24);
        EXPECT_THROW(b.SetSize(w, h), EOutOfResources);
        EXPECT_EQ(b.Width(), 2); // unchanged after the failure
    }
    // Zero sides are not an error, so an empty bitmap can be built.
    EXPECT_NO_THROW(Bitmap(0, 0, PixelFormat::Bgra32));
}

TEST(Bitmap, SetSizeKeepsOverlap)
{
    for (PixelFormat f : {PixelFormat::Mono1, PixelFormat::Bgr24, PixelFormat::Bgra32}) {
        Bitmap b = Pattern(13, 9, f);
        const Bitmap original = b;
        // Width shrinks and height grows, so rows 0..8 keep their first 6 columns and rows 9..19
        // are new and black.
        b.SetSize(6, 20);
        for (int32_t y = 0; y < 20; ++y)
            for (int32_t x = 0; x < 6; ++x)
                EXPECT_EQ(b.GetPixel(x, y), y < 9 ? original.GetPixel(x, y) : clBlack) << x << "," << y;
        b.SetSize(13, 9); // growing again brings zero pixels, not the old ones
        // Column 10 lies among the columns dropped by the shrink to width 6.
        EXPECT_EQ(b.GetPixel(10, 2), clBlack);
    }
}

TEST(Bitmap, SetSizeInPlaceEqualsAFreshCopy)
{
    // Chains of size changes that move rows forward and back, change only the padding, or only
    // the height; every step must equal a new zeroed bitmap with the overlap copied, padding
    // included.
    const std::vector<std::pair<int32_t, int32_t>> chain
        = {{12, 9}, {13, 9}, {14, 9}, {13, 10}, {7, 3}, {31, 12}, {32, 12}, {1, 1}, {33, 40}, {0, 5}, {9, 5}};
    for (PixelFormat f : {PixelFormat::Mono1, PixelFormat::Bgr24, PixelFormat::Bgra32}) {
        Bitmap b = Pattern(13, 9, f);
        for (auto [w, h] : chain) {
            Bitmap expected(w, h, f);
            // The reference copies only the overlap of the old and new sizes into a zeroed bitmap,
            // so its padding bytes are zero as well.
            for (int32_t y = 0; y < std::min(h, b.Height()); ++y)
                for (int32_t x = 0; x < std::min(w, b.Width()); ++x)
                    expected.SetPixel(x, y, b.GetPixel(x, y));
            b.SetSize(w, h);
            // Comparing raw Bits also covers padding. ASSERT stops the chain at the first
            // mismatch, because every later step starts from this one.
            ASSERT_TRUE(std::ranges::equal(b.Bits(), expected.Bits())) << int(f) << " at " << w << "x" << h;
            // Paint it over in place (keeping its storage) so the next step has pixels to move.
            const Bitmap fill = Pattern(w, h, f);
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x)
                    b.SetPixel(x, y, fill.GetPixel(x, y));
        }
    }
}

TEST(Bitmap, ResetClearsEveryPixelAtTheNewSize)
{
    for (PixelFormat f : {PixelFormat::Mono1, PixelFormat::Bgr24, PixelFormat::Bgra32})
        for (auto [w, h] : {std::pair {5, 4}, std::pair {30, 9}, std::pair {2, 2}, std::pair {0, 3}}) {
            Bitmap b = Pattern(13, 9, f);
            // Unlike SetSize, Reset keeps no pixels, and the format stays f.
            b.Reset(w, h);
            EXPECT_TRUE(std::ranges::equal(b.Bits(), Bitmap(w, h, f).Bits()))
                << int(f) << " " << w << "x" << h;
            // The stride depends only on the new width and the kept format.
            EXPECT_EQ(b.Stride(), Bitmap::StrideFor(w, f));
        }
}

TEST(Bitmap, FormatRoundTrips)
{
    // Colour -> 32 -> 24 keeps colours; 24 -> 32 gives alpha 0xFF; mono survives every trip.
    Bitmap c24 = Pattern(11, 5, PixelFormat::Bgr24);
    Bitmap b = c24;
    b.SetFormat(PixelFormat::Bgra32);
    // Converting to Bgra32 puts 0xFF in the top byte of the 32-bit pixel, and the colour reads
    // back unchanged.
    EXPECT_EQ(b.GetPixel32(3, 2) >> 24, 0xFFu);
    EXPECT_EQ(b.GetPixel(3, 2), c24.GetPixel(3, 2));
    b.SetFormat(PixelFormat::Bgr24);
    EXPECT_EQ(b, c24);

    Bitmap m = Pattern(37, 4, PixelFormat::Mono1);
    Bitmap t = m;
    t.SetFormat(PixelFormat::Bgr24);
    t.SetFormat(PixelFormat::Bgra32);
    // The pattern holds only black and white, so after the colour formats the Mono1 bits come back
    // exactly.
    t.SetFormat(PixelFormat::Mono1);
    EXPECT_EQ(t, m);

    // Colour -> mono: black stays 0, anything else becomes 1.
    Bitmap g(3, 1, PixelFormat::Bgr24);
    g.SetPixel(0, 0, clBlack);
    g.SetPixel(1, 0, RGB(1, 0, 0));
    g.SetPixel(2, 0, clGray);
    g.SetFormat(PixelFormat::Mono1);
    // The first pixel sits in the most significant bit, so shifting the first byte right by 5
    // leaves pixels 0, 1 and 2 as bits 2, 1 and 0. The value 0b011 means only black gave 0; even
    // the near-black RGB(1, 0, 0) gave 1.
    EXPECT_EQ(g.Scanline(0)[0] >> 5, 0b011);
}

TEST(Bitmap, PixelAccessOutOfRange)
{
    Bitmap b(2, 2, PixelFormat::Bgr24);
    b.Fill(clRed);
    // Reads outside the bitmap return clBlack instead of raising.
    EXPECT_EQ(b.GetPixel(-1, 0), clBlack);
    EXPECT_EQ(b.GetPixel(2, 0), clBlack);
    b.SetPixel(2, 0, clBlue); // ignored, must not touch the padding or the next row
    // With a stride of 8, a three-byte write at x = 2 would cover bytes 6..8, and byte 8 is the
    // first byte of row 1, so this read would catch any spill.
    EXPECT_EQ(b.GetPixel(0, 1), clRed);
}

TEST(Bitmap, EqualityIgnoresPadding)
{
    Bitmap a(3, 2, PixelFormat::Bgr24), b(3, 2, PixelFormat::Bgr24);
    // Three Bgr24 pixels use bytes 0..8 of a 12-byte row, so index 9 is the first padding byte.
    a.Scanline(0)[9] = 0x55; // padding byte
    EXPECT_EQ(a, b);
    b.SetPixel(2, 1, clWhite);
    EXPECT_NE(a, b);
    // Bitmaps with equal pixels but different formats still compare unequal.
    EXPECT_NE(Bitmap(3, 2, PixelFormat::Bgr24), Bitmap(3, 2, PixelFormat::Bgra32));
}

TEST(Bitmap, BmpImageRoundTrips)
{
    for (PixelFormat f : {PixelFormat::Mono1, PixelFormat::Bgr24, PixelFormat::Bgra32}) {
        const Bitmap b = Pattern(19, 7, f);
        const BmpImage image = b.ToBmpImage();
        // The image keeps the bitmap's own depth rather than a common one.
        EXPECT_EQ(image.bitsPerPixel, BitsPerPixel(f));
        const Bitmap back = Bitmap::FromBmpImage(image);
        EXPECT_EQ(back.Format(), f);
        EXPECT_EQ(back, b);
        // Through the real codec as well.
        EXPECT_EQ(Bitmap::FromBmpImage(ReadBmp(WriteBmp(image), "memory")), b);
        // Taken over rather than copied: the same bitmap, and the image gives up its pixels.
        BmpImage moved = image;
        const Bitmap adopted = Bitmap::FromBmpImage(std::move(moved));
        EXPECT_EQ(adopted.Format(), f);
        EXPECT_EQ(adopted, b);
        // The adopted storage is exactly the stride times the 7 rows.
        EXPECT_TRUE(adopted.Bits().size() == size_t(adopted.Stride()) * 7);
    }
}

TEST(Bitmap, FromPalettedBmpImage)
{
    // 1-bit white/black palette (inverted order) still becomes Mono1 with black = 0.
    BmpImage inverted {8, 1, 1, {0xFFFFFF, 0x000000}, {0b11110000, 0, 0, 0}};
    Bitmap m = Bitmap::FromBmpImage(inverted);
    ASSERT_EQ(m.Format(), PixelFormat::Mono1);
    EXPECT_EQ(m.GetPixel(0, 0), clBlack);
    EXPECT_EQ(m.GetPixel(7, 0), clWhite);

    // 1-bit with colours, 4-bit and 8-bit go to Bgr24 through the palette (0x00RRGGBB);
    // indices beyond the palette read black.
    struct Case {
        BmpImage image;
        TColor expected[3];
    } cases[] = {
        {{3, 1, 1, {0xFF0000, 0x00FF00}, {0b01000000, 0, 0, 0}}, {clRed, clLime, clRed}},
        {{3, 1, 4, {0x0000FF, 0x123456}, {0x10, 0x50, 0, 0}}, {RGB(0x12, 0x34, 0x56), clBlue, clBlack}},
        {{3, 1, 8, {0, 0xFFFFFF, 0x808080}, {2, 1, 200, 0}}, {clGray, clWhite, clBlack}},
    };
    // Traced: 0b01000000 gives indices 0, 1, 0, which are red, lime and red. The 4-bit bytes 0x10
    // and 0x50 give 1, 0, 5 with the high nibble first, and 5 has no palette entry. The 8-bit
    // indices 2, 1, 200 give gray, white and, past the three entries, black.
    for (const Case& c : cases) {
        Bitmap b = Bitmap::FromBmpImage(c.image);
        EXPECT_EQ(b.Format(), PixelFormat::Bgr24);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(b.GetPixel(x, 0), c.expected[x]) << c.image.bitsPerPixel << " bpp, x " << x;
    }
}

TEST(Bitmap, FromBmpImageRejectsShortPixels)
{
    // A 4x4 Bgr24 image needs rows of 12 bytes, 48 in all, so 47 bytes is one short. Both the
    // copying and the moving overloads must refuse it.
    BmpImage shortImage {4, 4, 24, {}, std::vector<uint8_t>(47)};
    EXPECT_THROW(Bitmap::FromBmpImage(shortImage), EInvalidGraphic);
    EXPECT_THROW(Bitmap::FromBmpImage(std::move(shortImage)), EInvalidGraphic);
}

TEST(PixelRows, GatherEqualsOnePixelReadsForEveryKindOfColumnMap)
{
    // Stretches up and down, mirrored and shuffled maps, rows read up to their last pixel: the
    // blocked paths must give what reading each pixel alone gives.
    std::mt19937 random(7);
    for (PixelFormat f : {PixelFormat::Bgra32, PixelFormat::Bgr24, PixelFormat::Mono1})
        for (int32_t width : {1, 8, 9, 37, 64}) {
            const Bitmap b = Pattern(width, 2, f);
            for (int32_t count : {1, 15, 16, 17, 40, 129})
                for (int kind = 0; kind < 4; ++kind) {
                    std::vector<int32_t> xs(static_cast<size_t>(count));
                    for (int32_t i = 0; i < count; ++i) {
                        // This is the floor of i * width / count. With width 9 and count 40, i =
                        // 39 gives 8, the last pixel.
                        const int32_t up = int32_t(int64_t(i) * width / count); // nearest-pixel map
                        // Kind 0 scales, kind 1 mirrors the scaled map, kind 2 steps by 3 modulo
                        // the width, and kind 3 picks columns at random.
                        xs[size_t(i)] = kind == 0 ? up
                            : kind == 1           ? width - 1 - up
                            : kind == 2           ? std::min(width - 1, i * 3 % width)
                                                  : int32_t(random() % uint32_t(width));
                    }
                    std::vector<uint32_t> got(static_cast<size_t>(count));
                    // Row 1 is the last row of this two-row bitmap, so a gather that reads past
                    // its last requested pixel runs off the end of the storage.
                    pixelrows::Gather(b, 1, xs.data(), count, got.data());
                    for (int32_t i = 0; i < count; ++i) {
                        uint32_t one = 0;
                        // Each reference value comes from a single-pixel fetch at the same column
                        // of the same row.
                        pixelrows::Fetch(b, 1, xs[size_t(i)], 1, &one);
                        ASSERT_EQ(got[size_t(i)], one) << int(f) << " width " << width << " count " << count
                                                       << " kind " << kind << " at " << i;
                    }
                }
        }
}

TEST(PixelRows, Div255IsExactRounding)
{
    // (2x + 255) / 510 rounds x / 255 to nearest, with halves going up. For example, x = 127 gives
    // 509 / 510 = 0 and x = 128 gives 511 / 510 = 1.
    for (uint32_t x = 0; x <= 2 * 255 * 255; ++x)
        ASSERT_EQ(pixelrows::Div255(x), (2 * x + 255) / 510) << x;
}

TEST(Png, RoundTripAllFormats)
{
    struct Case {
        PixelFormat format;
        bool withAlpha;
    } cases[] = {{PixelFormat::Bgr24, false}, {PixelFormat::Bgra32, false}, {PixelFormat::Bgra32, true},
        {PixelFormat::Mono1, false}};
    for (const Case& c : cases) {
        Bitmap b = Pattern(23, 11, c.format);
        if (c.format == PixelFormat::Bgra32)
            b.SetPixel32(4, 5, 0x80102030);
        const Bitmap decoded = DecodePng(EncodePng(b, c.withAlpha));
        // Every input decodes to Bgra32, whatever format it was written from.
        ASSERT_EQ(decoded.Format(), PixelFormat::Bgra32);
        ASSERT_EQ(decoded.Width(), 23);
        for (int32_t y = 0; y < 11; ++y)
            for (int32_t x = 0; x < 23; ++x) {
                ASSERT_EQ(decoded.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
                // When no alpha is written, the decoder must give opaque pixels.
                const uint32_t alpha = c.withAlpha ? b.GetPixel32(x, y) >> 24 : 0xFF;
                ASSERT_EQ(decoded.GetPixel32(x, y) >> 24, alpha);
            }
    }
}

TEST(Png, DamagedInputRaises)
{
    const std::vector<uint8_t> good = EncodePng(Pattern(40, 30, PixelFormat::Bgr24));
    std::vector<std::vector<uint8_t>> damaged;
    damaged.push_back({}); // empty
    // The first 8 bytes of a PNG are its signature.
    damaged.push_back({good.begin(), good.begin() + 8}); // signature only
    damaged.push_back({good.begin(), good.begin() + 40}); // cut in the header
    damaged.push_back({good.begin(), good.end() - 30}); // cut in the data
    std::vector<uint8_t> crc = good;
    // Bytes 16..28 hold the IHDR fields after the 4-byte length and the type, so byte 20 is the
    // first byte of the height. The CRC at bytes 29..32 then no longer matches.
    crc[20] ^= 0xFF; // IHDR content, CRC mismatch
    damaged.push_back(crc);
    // A well-formed header announcing 65536 x 65536 pixels: refused before any allocation.
    std::vector<uint8_t> huge = good;
    // Width and height are big-endian 32-bit values, so 00 01 00 00 is 65536.
    const uint8_t size[8] = {0, 1, 0, 0, 0, 1, 0, 0};
    std::copy(size, size + 8, huge.begin() + 16);
    // The CRC covers the chunk type and the 13 data bytes, which is 17 bytes from offset 12.
    // Recomputing it keeps the header valid, so only the size can cause the refusal.
    const uint32_t sum = uint32_t(crc32(0, huge.data() + 12, 17));
    for (int i = 0; i < 4; ++i)
        huge[size_t(29 + i)] = uint8_t(sum >> (24 - 8 * i));
    damaged.push_back(huge);
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_THROW(DecodePng(damaged[i]), EInvalidGraphic) << "case " << i;
}

TEST(Png, SaveToFileAndFailure)
{
    const std::string path = ::testing::TempDir() + "zp_png_test.png";
    const Bitmap b = Pattern(5, 4, PixelFormat::Bgr24);
    SaveBitmapAsPng(b, path);
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Bitmap back = DecodePng(bytes);
    // Decoding yields Bgra32 and equality also compares the format, so the result is converted
    // before comparing.
    back.SetFormat(PixelFormat::Bgr24);
    EXPECT_EQ(back, b);
    std::remove(path.c_str());
    // A folder that does not exist makes file creation fail with EFCreateError.
    EXPECT_THROW(SaveBitmapAsPng(b, "/nonexistent-folder/x.png"), EFCreateError);
}

} // namespace
} // namespace zp
