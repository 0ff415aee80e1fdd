// BMP reading and writing.
//
//   ParseLayout   checks every header field against the bytes that exist, before anything is
//                 allocated, and says where the colour table and the pixel rows are
//   Decode        turns the checked rows into a top-down BmpImage
//   ReadBmp       the span and stream entry points
//   WriteBmp      the package layout (file header, 40-byte header, colour table, rows)

#include "platform/base/Bmp.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zp {

namespace {

// Compression codes of the information header. ParseLayout accepts only BI_RGB and the two
// bit-field codes, and names every other code in its error.
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t BI_JPEG = 4;
constexpr uint32_t BI_PNG = 5;
constexpr uint32_t BI_ALPHABITFIELDS = 6;

// A header size of exactly 12 selects the core layout: 16-bit width, height and depth fields and
// 3-byte colour entries.
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kCoreHeaderSize = 12;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kMaxInfoHeaderSize = 124; // the V5 header
// Everything in front of the pixel rows that the reader looks at: headers, masks, colour table.
constexpr size_t kMaxPrefix = kFileHeaderSize + kMaxInfoHeaderSize + 16 + 256 * 4;

// Little-endian reads with no bounds check of their own. ParseLayout compares prefix.size() with
// each header part before it reads from that part.
uint16_t U16(std::span<const uint8_t> d, size_t at) { return uint16_t(d[at] | (d[at + 1] << 8)); }
uint32_t U32(std::span<const uint8_t> d, size_t at)
{
    return uint32_t(d[at]) | (uint32_t(d[at + 1]) << 8) | (uint32_t(d[at + 2]) << 16)
        | (uint32_t(d[at + 3]) << 24);
}

// Being [[noreturn]], it lets the refusing cases of ParseLayout's switch end without a break.
[[noreturn]] void Fail(const std::string& source, const std::string& problem)
{
    throw EInvalidGraphic(source + ": " + problem);
}

std::string Num(uint64_t v) { return std::to_string(v); }

struct Layout {
    int32_t width = 0;
    int32_t height = 0; // always positive here
    // Set only from a negative height field, which the core header cannot carry because its height
    // is read unsigned.
    bool topDown = false;
    int bpp = 0;
    bool useMasks = false; // bit fields, or the implied 5-5-5 layout of 16-bit files
    uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    size_t paletteOffset = 0;
    size_t paletteCount = 0;
    size_t paletteEntrySize = 4;
    uint64_t pixelOffset = 0;
    // Bytes per source row; pixelBytes is stride times height.
    uint64_t stride = 0;
    uint64_t pixelBytes = 0;
    // The file header's size field; the stream reader moves past exactly this many bytes.
    uint64_t fileSize = 0;
};

// A mask must be one run of set bits; an empty mask gives 0 for its channel.
bool MaskIsContiguous(uint32_t m)
{
    if (m == 0)
        return true;
    // Example: 0x00FF00 shifts to 0xFF, and 0xFF & 0x100 is 0, so it passes; 0x0505 shifts to
    // 0x505, and 0x505 & 0x506 is 0x504, so it fails. 0xFFFFFFFF passes because adding one wraps
    // to 0.
    uint32_t shifted = m >> std::countr_zero(m);
    return (shifted & (shifted + 1)) == 0;
}

// `prefix` holds the file's first bytes, at least up to the end of the colour table when the file
// is that long; `available` is how many bytes of the file exist in all.
Layout ParseLayout(std::span<const uint8_t> prefix, uint64_t available, const std::string& name)
{
    if (prefix.size() < kFileHeaderSize)
        Fail(name, "truncated file header (" + Num(prefix.size()) + " bytes)");
    if (prefix[0] != 'B' || prefix[1] != 'M')
        Fail(name, "not a BMP file (bad signature)");
    if (prefix.size() < kFileHeaderSize + 4)
        Fail(name, "truncated information header");
    uint32_t headerSize = U32(prefix, 14);
    bool core = headerSize == kCoreHeaderSize;
    if (!core && (headerSize < kInfoHeaderSize || headerSize > kMaxInfoHeaderSize))
        Fail(name, "unsupported information header size " + Num(headerSize));
    if (prefix.size() < kFileHeaderSize + headerSize)
        Fail(name, "truncated information header");

    Layout l;
    int64_t width, height;
    uint32_t compression = BI_RGB, sizeImage = 0, clrUsed = 0;
    if (core) {
        width = U16(prefix, 18);
        height = U16(prefix, 20);
        l.bpp = U16(prefix, 24);
        l.paletteEntrySize = 3;
    } else {
        width = int32_t(U32(prefix, 18));
        height = int32_t(U32(prefix, 22));
        l.bpp = U16(prefix, 28);
        compression = U32(prefix, 30);
        sizeImage = U32(prefix, 34);
        clrUsed = U32(prefix, 46);
    }

    bool depthOk
        = l.bpp == 1 || l.bpp == 4 || l.bpp == 8 || l.bpp == 24 || (!core && (l.bpp == 16 || l.bpp == 32));
    if (!depthOk)
        Fail(name, "unsupported bit depth " + Num(uint64_t(l.bpp)));
    size_t masksAfterHeader = 0;
    switch (compression) {
    case BI_RGB:
        if (l.bpp == 16) {
            l.useMasks = true;
            l.masks[0] = 0x7C00;
            l.masks[1] = 0x03E0;
            l.masks[2] = 0x001F;
        }
        break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS: {
        if (l.bpp != 16 && l.bpp != 32)
            Fail(name, "bit-field masks need 16 or 32 bits per pixel, not " + Num(uint64_t(l.bpp)));
        int count = compression == BI_ALPHABITFIELDS ? 4 : 3;
        size_t at = kFileHeaderSize + kInfoHeaderSize;
        if (headerSize >= 56)
            count = 4; // the V3 and later headers carry all four masks
        // The masks start right behind the 40-byte part; what the header does not hold follows it
        // (all of them behind a plain 40-byte header). Regression: a 52..55-byte header with four
        // masks was read past its end.
        const size_t masksEnd = at + size_t(count) * 4;
        const size_t headerEnd = kFileHeaderSize + headerSize;
        // Example: a 40-byte header with BI_ALPHABITFIELDS gives masksEnd 70 and headerEnd 54, so
        // 16 mask bytes follow the header and the colour table's start moves behind them.
        masksAfterHeader = masksEnd > headerEnd ? masksEnd - headerEnd : 0;
        if (prefix.size() < kFileHeaderSize + headerSize + masksAfterHeader)
            Fail(name, "truncated colour masks");
        for (int i = 0; i < count; ++i) {
            l.masks[i] = U32(prefix, at + size_t(i) * 4);
            if (!MaskIsContiguous(l.masks[i]))
                Fail(name, "colour mask " + Num(l.masks[i]) + " is not contiguous");
        }
        l.useMasks = true;
        break;
    }
    case BI_RLE8:
    case BI_RLE4:
        Fail(name, "run-length compressed bitmaps are not supported");
    case BI_JPEG:
    case BI_PNG:
        Fail(name, "JPEG or PNG compressed bitmaps are not supported");
    default:
        Fail(name, "unknown compression " + Num(compression));
    }

    if (width <= 0)
        Fail(name, "invalid width " + std::to_string(width));
    if (height == 0)
        Fail(name, "invalid height 0");
    l.topDown = height < 0;
    // Both sides are bounded before the product is taken, so it is at most 2^30. A top-down file
    // is limited like a bottom-up one.
    height = height < 0 ? -height : height;
    if (width > kBmpMaxSide || height > kBmpMaxSide || width * height > kBmpMaxPixels)
        Fail(name, "dimensions " + Num(uint64_t(width)) + " x " + Num(uint64_t(height)) + " are too large");
    l.width = int32_t(width);
    l.height = int32_t(height);

    size_t headerEnd = kFileHeaderSize + headerSize + masksAfterHeader;
    // Only depths of 8 and below get a table, and clrUsed is ignored above that. Zero means the
    // full 2^bpp entries, for example 256 at 8 bits.
    if (l.bpp <= 8) {
        uint32_t full = 1u << l.bpp;
        if (clrUsed > full)
            Fail(name,
                "colour table of " + Num(clrUsed) + " entries is too large for " + Num(uint64_t(l.bpp))
                    + " bits per pixel");
        l.paletteCount = clrUsed == 0 ? full : clrUsed;
    }
    l.paletteOffset = headerEnd;
    // At these depths masksAfterHeader is 0, so paletteEnd is at most 14 + 124 + 1024 = 1162
    // bytes, inside kMaxPrefix. Once paletteEnd ≤ available holds, Decode's palette reads stay
    // within prefix.
    uint64_t paletteEnd = headerEnd + uint64_t(l.paletteCount) * l.paletteEntrySize;

    l.pixelOffset = U32(prefix, 10);
    if (l.pixelOffset < headerEnd)
        Fail(name, "pixel data offset " + Num(l.pixelOffset) + " lies inside the headers");
    if (paletteEnd > available)
        Fail(name, "colour table runs past the end of the data");
    // This must precede the truncation check below, whose available - l.pixelOffset would wrap
    // around in unsigned arithmetic if the offset lay past the end.
    if (l.pixelOffset > available)
        Fail(name,
            "pixel data offset " + Num(l.pixelOffset) + " lies past the end of the data (" + Num(available)
                + " bytes)");
    if (paletteEnd > l.pixelOffset)
        Fail(name, "colour table runs past the pixel data");

    // Example: width 3 at 24 bits is 72 bits, rounded up to 96, so 12 bytes per row; width 5 at 1
    // bit takes 4 bytes.
    l.stride = uint64_t(BmpStride(width, l.bpp));
    l.pixelBytes = l.stride * uint64_t(height);
    // A zero field skips this check, and a field larger than needed is accepted.
    if (sizeImage != 0 && sizeImage < l.pixelBytes)
        Fail(name,
            "image size field " + Num(sizeImage) + " is smaller than the rows need (" + Num(l.pixelBytes)
                + " bytes)");
    if (l.pixelBytes > available - l.pixelOffset)
        Fail(name,
            "pixel data truncated: " + Num(l.pixelBytes) + " bytes needed, " + Num(available - l.pixelOffset)
                + " present");
    l.fileSize = U32(prefix, 2);
    // Together with the next check this keeps the stream reader's final seek within the stream and
    // no earlier than the end of the rows.
    if (l.fileSize < l.pixelOffset + l.pixelBytes)
        Fail(name,
            "file size field " + Num(l.fileSize) + " is smaller than the picture's data ("
                + Num(l.pixelOffset + l.pixelBytes) + " bytes)");
    if (l.fileSize > available)
        Fail(name,
            "file size field " + Num(l.fileSize) + " runs past the end of the data (" + Num(available)
                + " bytes)");
    return l;
}

// Scales one masked channel to 8 bits.
uint8_t Channel(uint32_t pixel, uint32_t mask)
{
    // A bit-field file with no alpha mask therefore decodes with alpha 0.
    if (mask == 0)
        return 0;
    int shift = std::countr_zero(mask);
    int bits = std::popcount(mask);
    uint32_t v = (pixel & mask) >> shift;
    // Masks of 8 bits or more keep their top 8 bits. Narrower ones are scaled with rounding: a
    // 5-bit 16 gives (16 * 255 + 15) / 31 = 132, and 31 gives 255.
    if (bits >= 8)
        return uint8_t(v >> (bits - 8));
    uint32_t max = (1u << bits) - 1;
    return uint8_t((v * 255 + max / 2) / max);
}

BmpImage Decode(const Layout& l, std::span<const uint8_t> prefix, std::span<const uint8_t> rows)
{
    BmpImage image;
    image.width = l.width;
    image.height = l.height;
    image.bitsPerPixel = l.bpp;
    // Entries are stored blue, green, red, and the fourth byte of 4-byte entries is skipped.
    image.palette.reserve(l.paletteCount);
    for (size_t i = 0; i < l.paletteCount; ++i) {
        size_t at = l.paletteOffset + i * l.paletteEntrySize;
        image.palette.push_back(
            (uint32_t(prefix[at + 2]) << 16) | (uint32_t(prefix[at + 1]) << 8) | prefix[at]);
    }

    // Without masks the rows are copied byte for byte, padding included, and this covers 32-bit
    // BI_RGB files too. Only the row order changes.
    if (!l.useMasks) {
        // Appended row by row (top first) rather than cleared and then copied over.
        image.pixels.reserve(size_t(l.pixelBytes));
        for (int32_t y = 0; y < l.height; ++y) {
            // A bottom-up file stores the last image row first, so image row y comes from source
            // row height - 1 - y.
            const uint8_t* from = rows.data() + size_t(l.topDown ? y : l.height - 1 - y) * l.stride;
            image.pixels.insert(image.pixels.end(), from, from + l.stride);
        }
        image.pixels.resize(size_t(l.pixelBytes));
        return image;
    }

    // Bit fields: 16-bit files become 24-bit images, 32-bit ones B, G, R, A.
    int outBpp = l.bpp == 16 ? 24 : 32;
    size_t outStride = size_t(BmpStride(l.width, outBpp));
    size_t outBytes = size_t(outBpp / 8);
    image.bitsPerPixel = outBpp;
    // The zero fill also covers the padding at each output row's end, which the loop never writes.
    image.pixels.assign(outStride * size_t(l.height), 0);
    for (int32_t y = 0; y < l.height; ++y) {
        const uint8_t* src = rows.data() + size_t(l.topDown ? y : l.height - 1 - y) * l.stride;
        uint8_t* dst = image.pixels.data() + size_t(y) * outStride;
        for (int32_t x = 0; x < l.width; ++x) {
            uint32_t px = l.bpp == 16 ? uint32_t(src[2 * x] | (src[2 * x + 1] << 8))
                                      : uint32_t(src[4 * x]) | (uint32_t(src[4 * x + 1]) << 8)
                    | (uint32_t(src[4 * x + 2]) << 16) | (uint32_t(src[4 * x + 3]) << 24);
            uint8_t* out = dst + size_t(x) * outBytes;
            // Blue, green, red (then alpha at 32 bits) are taken from masks held in red, green,
            // blue, alpha order.
            out[0] = Channel(px, l.masks[2]);
            out[1] = Channel(px, l.masks[1]);
            out[2] = Channel(px, l.masks[0]);
            if (outBpp == 32)
                out[3] = Channel(px, l.masks[3]);
        }
    }
    return image;
}

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

} // namespace

BmpImage ReadBmp(std::span<const uint8_t> data, const std::string& sourceName)
{
    // The prefix is capped at kMaxPrefix while available is the whole size. The row subspan is in
    // range because ParseLayout checked pixelOffset + pixelBytes against data.size().
    std::span<const uint8_t> prefix = data.first(std::min(data.size(), kMaxPrefix));
    Layout l = ParseLayout(prefix, data.size(), sourceName);
    return Decode(l, prefix, data.subspan(size_t(l.pixelOffset), size_t(l.pixelBytes)));
}

BmpImage ReadBmp(TStream& stream, const std::string& sourceName)
{
    int64_t start = stream.Position();
    // Bytes from the current position to the end, clamped at 0.
    uint64_t available = uint64_t(std::max<int64_t>(0, stream.Size() - start));
    std::vector<uint8_t> prefix(size_t(std::min<uint64_t>(available, kMaxPrefix)));
    stream.ReadBuffer(prefix.data(), int64_t(prefix.size()));
    Layout l = ParseLayout(prefix, available, sourceName);

    BmpImage image;
    // Short files whose rows already sit in the prefix need no second read.
    if (l.pixelOffset + l.pixelBytes <= prefix.size()) {
        image = Decode(
            l, prefix, std::span<const uint8_t>(prefix).subspan(size_t(l.pixelOffset), size_t(l.pixelBytes)));
    } else {
        // The checks above bound pixelBytes by what the stream holds. Rows already in memory
        // are decoded where they lie.
        stream.SetPosition(start + int64_t(l.pixelOffset));
        // A non-empty view is decoded where it lies; an empty one makes the rows be read into a
        // vector of pixelBytes bytes.
        if (const std::span<const uint8_t> view = stream.View(int64_t(l.pixelBytes)); !view.empty()) {
            image = Decode(l, prefix, view);
        } else {
            std::vector<uint8_t> rows(size_t(l.pixelBytes));
            stream.ReadBuffer(rows.data(), int64_t(rows.size()));
            image = Decode(l, prefix, rows);
        }
    }
    // The end position depends only on the size field, so any bytes it covers beyond the rows are
    // skipped.
    stream.SetPosition(start + int64_t(l.fileSize));
    return image;
}

std::vector<uint8_t> WriteBmp(const BmpImage& image)
{
    int bpp = image.bitsPerPixel;
    bool depthOk = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32;
    bool sizeOk = image.width > 0 && image.height > 0 && image.width <= kBmpMaxSide
        && image.height <= kBmpMaxSide && int64_t(image.width) * image.height <= kBmpMaxPixels;
    if (!depthOk || !sizeOk)
        throw EInvalidGraphic("Bitmap image is not valid");
    uint64_t stride = uint64_t(BmpStride(image.width, bpp));
    uint64_t pixelBytes = stride * uint64_t(image.height);
    size_t paletteCount = image.palette.size();
    // The count is written as the used-colour field, so ReadBmp reads back exactly these entries
    // rather than a full 2^bpp table.
    bool paletteOk = bpp <= 8 ? paletteCount >= 1 && paletteCount <= (size_t(1) << bpp) : paletteCount == 0;
    if (!paletteOk || image.pixels.size() != pixelBytes)
        throw EInvalidGraphic("Bitmap image is not valid");

    // Example: an 8-bit image with 256 entries has its rows at 14 + 40 + 1024 = 1078. A 24-bit
    // image of 3 by 2 pixels has 12-byte rows, 24 pixel bytes and a file size of 78.
    uint32_t pixelOffset = uint32_t(kFileHeaderSize + kInfoHeaderSize + 4 * paletteCount);
    uint64_t fileSize = pixelOffset + pixelBytes;
    std::vector<uint8_t> out;
    out.reserve(size_t(fileSize));
    out.push_back('B');
    out.push_back('M');
    Put32(out, uint32_t(fileSize));
    Put32(out, 0); // two reserved words
    Put32(out, pixelOffset);

    Put32(out, uint32_t(kInfoHeaderSize));
    Put32(out, uint32_t(image.width));
    Put32(out, uint32_t(image.height)); // positive: rows are stored bottom-up
    Put16(out, 1); // planes
    Put16(out, uint16_t(bpp));
    Put32(out, BI_RGB);
    Put32(out, uint32_t(pixelBytes));
    Put32(out, 0); // horizontal resolution
    Put32(out, 0); // vertical resolution
    Put32(out, uint32_t(paletteCount));
    Put32(out, 0); // important colours

    // Each entry goes out blue, green, red, then a zero byte, the order Decode reads back.
    for (uint32_t rgb : image.palette) {
        out.push_back(uint8_t(rgb));
        out.push_back(uint8_t(rgb >> 8));
        out.push_back(uint8_t(rgb >> 16));
        out.push_back(0);
    }
    // Rows go out last first, which is the bottom-up order that the positive height declares.
    for (int32_t y = image.height - 1; y >= 0; --y) {
        const uint8_t* row = image.pixels.data() + size_t(y) * stride;
        out.insert(out.end(), row, row + stride);
    }
    return out;
}

void WriteBmp(const BmpImage& image, TStream& stream)
{
    std::vector<uint8_t> bytes = WriteBmp(image);
    stream.WriteBuffer(bytes);
}

} // namespace zp
