/*
 * Tests the BMP reader and writer by building files byte by byte. MakeBmp turns a FileSpec and
 * rows given top-down into a complete file, storing the rows in the order that the sign of height
 * asks for. NoiseRows and Ramp supply seeded pixel bytes and palette entries, and Get32 reads
 * little-endian fields back out of the writer's output. The tests check that reading always
 * returns top-down rows with the right palette, and that WriteBmp emits one fixed layout. They
 * also check that 16-bit files and masked 32-bit files are converted, that malformed images and
 * every truncated prefix are refused, and that a stream read stops exactly at the end of the
 * picture.
 */
#include "platform/base/Bmp.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace zp;

namespace {

// Little-endian, low byte first, and only the low 16 bits are kept: 0x1234 becomes 0x34, 0x12.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    // Byte i carries bits 8i..8i+7, so 62 is written as 62, 0, 0, 0.
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
uint32_t Get32(const std::vector<uint8_t>& d, size_t at)
{
    // The inverse of Put32; the caller must leave four bytes at at, because operator[] does no
    // bounds check.
    return uint32_t(d[at]) | (uint32_t(d[at + 1]) << 8) | (uint32_t(d[at + 2]) << 16)
        | (uint32_t(d[at + 3]) << 24);
}

// A BMP file as other programs write them; rows are given top-down and stored in the order the
// sign of height asks for.
struct FileSpec {
    // Written into the header's bit-count field as given, so the tests can also declare depths
    // that the reader then converts.
    int bpp = 24;
    int32_t width = 1;
    // The absolute value is the row count; MakeBmp also uses the sign to decide the storage order
    // of the rows.
    int32_t height = 1; // negative: top-down
    // Each entry takes four bytes in the file, with its top byte cleared by the mask 0xFFFFFF.
    std::vector<uint32_t> table = {};
    // Written into the colours-used field as is, independent of how many entries table holds.
    uint32_t clrUsed = 0;
    // 0 is BI_RGB, as the writer check at the offset-30 field confirms; the mask tests use 3
    // together with masks.
    uint32_t compression = 0;
    // With headerSize 40 the masks follow the header as separate bytes; with a larger header they
    // are placed inside it.
    std::vector<uint32_t> masks = {};
    // Sizes above 40 make the header exactly that long: the masks come first, then zero fill.
    uint32_t headerSize = 40;
    // A run of 0xEE bytes between the table and the rows; the pixel offset and file size fields
    // both count it.
    uint32_t gapBeforePixels = 0;
    // Used for both the horizontal and the vertical resolution field.
    uint32_t resolution = 2835;
};

std::vector<uint8_t> MakeBmp(const FileSpec& s, const std::vector<uint8_t>& topDownRows)
{
    int32_t rows = s.height < 0 ? -s.height : s.height;
    size_t stride = size_t(BmpStride(s.width, s.bpp));
    // A wrong row buffer fails the test but still lets a file be built, so later checks report
    // their own failures.
    EXPECT_EQ(topDownRows.size(), stride * size_t(rows));
    std::vector<uint8_t> header;
    Put32(header, s.headerSize);
    Put32(header, uint32_t(s.width));
    Put32(header, uint32_t(s.height));
    Put16(header, 1);
    Put16(header, uint32_t(s.bpp));
    Put32(header, s.compression);
    // The image-size field always equals the bytes actually stored, padding included.
    Put32(header, uint32_t(topDownRows.size()));
    Put32(header, s.resolution);
    Put32(header, s.resolution);
    Put32(header, s.clrUsed);
    // Important colours, always 0 here.
    Put32(header, 0);
    std::vector<uint8_t> masks;
    for (uint32_t m : s.masks)
        Put32(masks, m);
    // For headerSize 124 with four masks, 16 bytes of masks are resized to 84, so the header
    // totals 124 bytes and masks is emptied so it is not appended a second time.
    if (s.headerSize > 40) {
        masks.resize(s.headerSize - 40);
        header.insert(header.end(), masks.begin(), masks.end());
        masks.clear();
    }
    std::vector<uint8_t> body = header;
    // Empty when the masks went into the header; otherwise they sit between a 40-byte header and
    // the table.
    body.insert(body.end(), masks.begin(), masks.end());
    for (uint32_t rgb : s.table)
        Put32(body, rgb & 0xFFFFFF);
    body.resize(body.size() + s.gapBeforePixels, 0xEE);
    // The 14-byte file header precedes the body, so the pixel offset counts the info header,
    // masks, table and gap.
    uint32_t offset = uint32_t(14 + body.size());
    std::vector<uint8_t> file {'B', 'M'};
    Put32(file, uint32_t(offset + topDownRows.size()));
    Put32(file, 0);
    Put32(file, offset);
    file.insert(file.end(), body.begin(), body.end());
    for (int32_t i = 0; i < rows; ++i) {
        // Top-down files keep the given order; bottom-up files take the last given row first, so
        // with 3 rows i = 0 copies row 2.
        int32_t y = s.height < 0 ? i : rows - 1 - i;
        file.insert(file.end(), topDownRows.begin() + ptrdiff_t(size_t(y) * stride),
            topDownRows.begin() + ptrdiff_t(size_t(y + 1) * stride));
    }
    return file;
}

// Rows of seeded noise with zero padding, as a picture's used bytes would be.
std::vector<uint8_t> NoiseRows(int32_t width, int32_t rows, int bpp, uint32_t seed)
{
    std::mt19937 rng(seed);
    size_t stride = size_t(BmpStride(width, bpp));
    // The bytes that hold width × bpp bits, rounded up: width 9 at 1 bpp uses 2 bytes, and the
    // rest of each stride stays zero.
    size_t used = (size_t(width) * size_t(bpp) + 7) / 8;
    std::vector<uint8_t> out(stride * size_t(rows), 0);
    for (int32_t y = 0; y < rows; ++y)
        for (size_t x = 0; x < used; ++x)
            out[size_t(y) * stride + x] = uint8_t(rng());
    return out;
}

std::vector<uint32_t> Ramp(size_t n)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < n; ++i)
        out.push_back(uint32_t(i * 0x010203u + 0x102030u) & 0xFFFFFF);
    return out;
}

bool SameImage(const BmpImage& a, const BmpImage& b)
{
    // Compares all five fields, so a round trip must reproduce the palette and the padding bytes
    // too.
    return a.width == b.width && a.height == b.height && a.bitsPerPixel == b.bitsPerPixel
        && a.palette == b.palette && a.pixels == b.pixels;
}

} // namespace

TEST(Bmp, ReadsAndRoundTripsEveryDepthInBothRowOrders)
{
    // Every depth appears with both height signs. A clrUsed of 0 goes with a full 2, 16 or 256
    // entry table, and a nonzero clrUsed with a table of exactly that length, so the palette
    // checks cover both ways of sizing the table.
    struct Case {
        int bpp;
        int32_t width, height;
        size_t tableSize;
        uint32_t clrUsed;
    } cases[] = {
        {1, 9, 5, 2, 2},
        {1, 33, -2, 2, 0},
        {4, 5, 3, 16, 0},
        {4, 3, -4, 6, 6},
        {8, 7, 3, 256, 0},
        {8, 2, -2, 3, 3},
        {24, 3, 2, 0, 0},
        {24, 5, -3, 0, 0},
        {32, 2, 3, 0, 0},
        {32, 3, -1, 0, 0},
        {24, 1, 1, 0, 0},
        {8, 1, 1, 1, 1},
    };
    // Printed so that a failure can be reproduced; each case then takes the next seed and gets
    // different noise.
    uint32_t seed = 20240611;
    std::printf("seed %u\n", seed);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bpp << " bpp " << c.width << " x " << c.height);
        int32_t rows = c.height < 0 ? -c.height : c.height;
        FileSpec spec {.bpp = c.bpp,
            .width = c.width,
            .height = c.height,
            .table = Ramp(c.tableSize),
            .clrUsed = c.clrUsed};
        std::vector<uint8_t> pixels = NoiseRows(c.width, rows, c.bpp, seed++);
        std::vector<uint8_t> file = MakeBmp(spec, pixels);

        BmpImage image = ReadBmp(file, "case.bmp");
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, rows);
        EXPECT_EQ(image.bitsPerPixel, c.bpp);
        EXPECT_EQ(image.palette, spec.table);
        // The reader gives top-down rows even when the file stored them bottom-up, so the same
        // buffer that went into MakeBmp must come back.
        EXPECT_EQ(image.pixels, pixels) << "rows come back top-down";

        // The writer's layout: file header, 40-byte header, table, bottom-up rows, nothing else.
        std::vector<uint8_t> written = WriteBmp(image);
        size_t stride = size_t(BmpStride(c.width, c.bpp));
        // For example 8 bpp with 256 entries: 14 + 40 + 1024 = 1078.
        size_t offset = 14 + 40 + 4 * c.tableSize;
        ASSERT_EQ(written.size(), offset + stride * size_t(rows));
        EXPECT_EQ(written[0], 'B');
        EXPECT_EQ(written[1], 'M');
        EXPECT_EQ(Get32(written, 2), written.size());
        EXPECT_EQ(Get32(written, 6), 0u);
        EXPECT_EQ(Get32(written, 10), offset);
        EXPECT_EQ(Get32(written, 14), 40u);
        EXPECT_EQ(int32_t(Get32(written, 22)), rows) << "positive height: bottom-up";
        // One 32-bit read covers two 16-bit fields: planes = 1 in the low half and the bit count
        // in the high half.
        EXPECT_EQ(Get32(written, 26), 1u | (uint32_t(c.bpp) << 16)) << "planes and bit count";
        EXPECT_EQ(Get32(written, 30), 0u) << "BI_RGB";
        EXPECT_EQ(Get32(written, 34), stride * size_t(rows));
        // The writer fills colours-used with the real table size even when the source file said 0.
        EXPECT_EQ(Get32(written, 46), c.tableSize);
        EXPECT_EQ(Get32(written, 50), 0u);
        // The writer's first stored row must be the last top-down row.
        EXPECT_EQ(std::memcmp(written.data() + offset, pixels.data() + (rows - 1) * stride, stride), 0)
            << "the bottom row comes first";
        // This spec matches what the writer emits: positive height, colours-used equal to the
        // table size, and resolution 0.
        FileSpec bottomUp = spec;
        bottomUp.height = rows;
        bottomUp.clrUsed = uint32_t(c.tableSize);
        bottomUp.resolution = 0;
        // The byte-for-byte comparison is made only for the palette depths.
        if (c.bpp <= 8) {
            EXPECT_EQ(written, MakeBmp(bottomUp, pixels));
        }

        EXPECT_TRUE(SameImage(ReadBmp(written, "again.bmp"), image));
    }
}

TEST(Bmp, WritesTheMaskLayoutByteForByte)
{
    // A 2 x 2 one-bit mask: black/white table, rows padded to 4 bytes, bottom row first.
    BmpImage mask {.width = 2,
        .height = 2,
        .bitsPerPixel = 1,
        .palette = {0x000000, 0xFFFFFF},
        .pixels = {0x80, 0, 0, 0, 0x40, 0, 0, 0}};
    // File size 70 = offset 62 + 8 pixel bytes; offset 62 = 14 + 40 + 2 table entries × 4; each
    // 2-pixel row takes 4 bytes.
    std::vector<uint8_t> expected = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 8, 0, 0, 0, // size..image size
        0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, // resolution, colours
        0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, // table
        0x40, 0, 0, 0, 0x80, 0, 0, 0, // rows, bottom-up
    };
    EXPECT_EQ(WriteBmp(mask), expected);

    // The byte already in the stream moves the picture by one, so the size is 1 + 70.
    TMemoryStream s;
    s.WriteByte(7);
    WriteBmp(mask, s);
    EXPECT_EQ(s.Size(), 71);
}

TEST(Bmp, WriterRefusesInconsistentImages)
{
    BmpImage good {.width = 1, .height = 1, .bitsPerPixel = 24, .palette = {}, .pixels = {1, 2, 3, 0}};
    EXPECT_NO_THROW(WriteBmp(good));
    // Copies the valid image and applies one change, so that each case breaks exactly one rule.
    auto broken = [&](auto change) {
        BmpImage b = good;
        change(b);
        return b;
    };
    // Each case is refused: a depth the writer does not accept, too few pixel bytes, a table on 24
    // bits, a zero width, a negative height, 8 bits with no table, and three entries for 1 bit.
    BmpImage cases[] = {
        broken([](BmpImage& b) { b.bitsPerPixel = 16; }),
        broken([](BmpImage& b) { b.pixels.pop_back(); }),
        broken([](BmpImage& b) { b.palette = {0}; }),
        broken([](BmpImage& b) { b.width = 0; }),
        broken([](BmpImage& b) { b.height = -1; }),
        broken([](BmpImage& b) { b.bitsPerPixel = 8; }), // 8 bits without a table
        broken([](BmpImage& b) {
            b.bitsPerPixel = 1;
            b.palette = {0, 1, 2};
        }),
    };
    for (const BmpImage& b : cases)
        EXPECT_THROW(WriteBmp(b), EInvalidGraphic);
}

TEST(Bmp, SixteenBitFilesBecomeTwentyFourBit)
{
    // 5-5-5 without masks, then 5-6-5 with masks after the 40-byte header.
    std::vector<uint8_t> rows555 = {0xFF, 0x7F, 0x00, 0x7C, 0x10, 0x00, 0, 0}; // white, red, dim blue
    // 0x7FFF becomes white, 0x7C00 becomes red (B, G, R = 0, 0, 255), and a 5-bit blue of 16
    // becomes 132. Three 24-bit pixels fill 9 bytes, and 3 bytes of padding follow them.
    BmpImage a = ReadBmp(MakeBmp({.bpp = 16, .width = 3, .height = -1}, rows555), "555.bmp");
    EXPECT_EQ(a.bitsPerPixel, 24);
    EXPECT_EQ(a.pixels, (std::vector<uint8_t> {255, 255, 255, 0, 0, 255, 132, 0, 0, 0, 0, 0}));

    std::vector<uint8_t> rows565 = {0x00, 0xF8, 0xE0, 0x07, 0x20, 0x00, 0, 0}; // red, green, G=1/63
    BmpImage b = ReadBmp(
        MakeBmp({.bpp = 16, .width = 3, .height = 1, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}},
            rows565),
        "565.bmp");
    // In 5-6-5, 0x0020 is a 6-bit green of 1, which comes out as 4.
    EXPECT_EQ(b.pixels, (std::vector<uint8_t> {0, 0, 255, 0, 255, 0, 0, 4, 0, 0, 0, 0}));
}

TEST(Bmp, ThirtyTwoBitMasksAreReorderedToBgra)
{
    // R, G, B, A in memory order, described by masks inside a V5 header.
    std::vector<uint8_t> rows = {10, 20, 30, 40, 50, 60, 70, 80};
    // A 124-byte header carries the four masks right after its first 40 bytes; they put red in
    // byte 0 and alpha in byte 3.
    FileSpec v5 {.bpp = 32,
        .width = 2,
        .height = 1,
        .compression = 3,
        .masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
        .headerSize = 124};
    BmpImage image = ReadBmp(MakeBmp(v5, rows), "v5.bmp");
    EXPECT_EQ(image.bitsPerPixel, 32);
    // Each pixel is reordered to B, G, R, A: the first pixel (10, 20, 30, 40) becomes 30, 20, 10,
    // 40.
    EXPECT_EQ(image.pixels, (std::vector<uint8_t> {30, 20, 10, 40, 70, 60, 50, 80}));

    // A V4 header with plain BI_RGB: the masks it carries are not used, the bytes stay as they are.
    FileSpec v4 {.bpp = 32, .width = 2, .height = -1, .masks = {1, 2, 4, 8}, .headerSize = 108};
    EXPECT_EQ(ReadBmp(MakeBmp(v4, rows), "v4.bmp").pixels, rows);

    // Standard masks without alpha: the fourth byte reads 0.
    FileSpec noAlpha {
        .bpp = 32, .width = 2, .height = 1, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}};
    // These masks place blue in byte 0, so the first three bytes stay in place and only the
    // missing alpha becomes 0.
    EXPECT_EQ(ReadBmp(MakeBmp(noAlpha, rows), "x.bmp").pixels,
        (std::vector<uint8_t> {10, 20, 30, 0, 50, 60, 70, 0}));
}

TEST(Bmp, ReadsTheCoreHeader)
{
    // The pixel offset 32 = 14 + 12-byte header + 2 three-byte table entries.
    std::vector<uint8_t> file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, // size patched below
        12, 0, 0, 0, 3, 0, 2, 0, 1, 0, 1, 0, // 3 x 2, 1 bit
        0, 0, 0, 0x10, 0x20, 0x30, // two B, G, R triples
        0x40, 0, 0, 0, 0xA0, 0, 0, 0}; // bottom row first
    // The whole file is 40 bytes, so the low byte of the size field is enough.
    file[2] = uint8_t(file.size());
    BmpImage image = ReadBmp(file, "core.bmp");
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // Core table entries are B, G, R triples, so the bytes 0x10, 0x20, 0x30 read as 0x302010.
    EXPECT_EQ(image.palette, (std::vector<uint32_t> {0x000000, 0x302010}));
    // Rows come back top-down, so the row stored second (0xA0) is returned first.
    EXPECT_EQ(image.pixels, (std::vector<uint8_t> {0xA0, 0, 0, 0, 0x40, 0, 0, 0}));
}

TEST(Bmp, StreamReadingConsumesExactlyOnePicture)
{
    BmpImage first {
        .width = 3, .height = 2, .bitsPerPixel = 24, .palette = {}, .pixels = NoiseRows(3, 2, 24, 1)};
    BmpImage mask {
        .width = 5, .height = 1, .bitsPerPixel = 1, .palette = {0, 0xFFFFFF}, .pixels = {0xA8, 0, 0, 0}};
    // A picture written by another program with a gap between table and rows; the file-size field
    // still says where it ends.
    FileSpec gapSpec {
        .bpp = 8, .width = 1, .height = 1, .table = {0x123456}, .clrUsed = 1, .gapBeforePixels = 6};
    std::vector<uint8_t> gapped = MakeBmp(gapSpec, {0, 0, 0, 0});

    TMemoryStream s;
    s.WriteInt32(3);
    WriteBmp(first, s);
    s.WriteByte(0);
    WriteBmp(mask, s);
    s.WriteBuffer(gapped);
    s.WriteInt32(28);
    s.SetPosition(0);

    // Each read must stop exactly at the end of its picture; otherwise the byte and integer fields
    // in between would be misread.
    EXPECT_EQ(s.ReadInt32(), 3);
    EXPECT_TRUE(SameImage(ReadBmp(s, "main"), first));
    EXPECT_EQ(s.ReadByte(), 0);
    EXPECT_TRUE(SameImage(ReadBmp(s, "mask"), mask));
    // The gap lies inside the range that the file-size field covers, so reading also skips it.
    EXPECT_EQ(ReadBmp(s, "gapped").palette, (std::vector<uint32_t> {0x123456}));
    EXPECT_EQ(s.ReadInt32(), 28) << "the next field follows each picture directly";

    // What is left of the stream bounds the picture; running short is a graphic error.
    TMemoryStream shortStream;
    std::vector<uint8_t> bytes = WriteBmp(first);
    // One byte short of a whole picture.
    shortStream.WriteBuffer(bytes.data(), int64_t(bytes.size()) - 1);
    shortStream.SetPosition(0);
    EXPECT_THROW(ReadBmp(shortStream, "short"), EInvalidGraphic);
}

TEST(Bmp, EveryTruncationIsRefused)
{
    // A 4-bit top-down file with a full table. Every prefix, from empty up to one byte short of
    // the whole file, must be refused by both the span reader and the stream reader.
    FileSpec spec {.bpp = 4, .width = 5, .height = -3, .table = Ramp(16)};
    std::vector<uint8_t> file = MakeBmp(spec, NoiseRows(5, 3, 4, 7));
    ASSERT_NO_THROW(ReadBmp(file, "whole.bmp"));
    for (size_t n = 0; n < file.size(); ++n) {
        std::span<const uint8_t> part(file.data(), n);
        EXPECT_THROW(ReadBmp(part, "part.bmp"), EInvalidGraphic) << n << " bytes";
        TSpanStream s(part);
        EXPECT_THROW(ReadBmp(s, "part.bmp"), EInvalidGraphic) << n << " bytes";
    }
}
