// PNG encoding and decoding with libpng.
//
// libpng reports errors by longjmp. Every function that calls libpng after setjmp keeps only
// plain locals; the objects with destructors (bitmap, row table, output vector) belong to the
// caller, so a longjmp never skips a destructor, and the png structures are freed by a guard.

#include "platform/base/Exceptions.h"
#include "platform/gdi/Bitmap.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace zp {

namespace {

// Holds libpng's message past the longjmp so the thrown exception can quote it.
struct ErrorState {
    char message[200] = "unknown error";
};

// Copies the message, truncated to fit the buffer, then jumps to the setjmp of whichever of
// WriteRows, ReadHeader or ReadRows is running. That function then returns false.
void OnError(png_structp png, png_const_charp msg)
{
    auto* state = static_cast<ErrorState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", msg ? msg : "unknown error");
    png_longjmp(png, 1);
}

// Warnings are dropped; only errors stop encoding or decoding.
void OnWarning(png_structp, png_const_charp) { }

// ----- encoding -------------------------------------------------------------------------------

struct WriteGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Runs on every exit from EncodePng, including the throws after a failed create.
    ~WriteGuard() { png_destroy_write_struct(&png, &info); }
};

// Points at EncodePng's vector, which OnWrite fills as libpng produces output.
struct Output {
    std::vector<uint8_t>* bytes;
    bool failed = false;
};

// A C++ exception must not unwind through libpng's frames. So a failed append is caught here and
// turned into png_error, which longjmps back to WriteRows.
void OnWrite(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    try {
        out->bytes->insert(out->bytes->end(), data, data + length);
    } catch (...) {
        out->failed = true;
        png_error(png, "out of memory");
    }
}

// Output goes to memory, so there is nothing to flush.
void OnFlush(png_structp) { }

// Rows are handed to libpng in 8-bit RGB / RGBA (converted from B, G, R order by png_set_bgr) or
// 1-bit grey for Mono1, whose 0 = black matches PNG's grey scale.
bool WriteRows(png_structp png, png_infop info, const Bitmap* bitmap, bool alpha, png_bytep* rows)
{
    // Returns false when any later libpng call reports an error.
    if (setjmp(png_jmpbuf(png)))
        return false;
    const int w = bitmap->Width(), h = bitmap->Height();
    const bool mono = bitmap->Format() == PixelFormat::Mono1;
    // Mono1 becomes 1-bit grey. Otherwise the bitmap is written as 8-bit RGBA when alpha is
    // wanted, else RGB.
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), mono ? 1 : 8,
        mono        ? PNG_COLOR_TYPE_GRAY
            : alpha ? PNG_COLOR_TYPE_RGB_ALPHA
                    : PNG_COLOR_TYPE_RGB,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Scanlines hold B, G, R order, which png_set_bgr reverses for PNG's R, G, B.
    if (!mono)
        png_set_bgr(png);
    // Bgr24 rows already have three bytes per pixel; only Bgra32 written without alpha has the
    // fourth byte to strip.
    if (bitmap->Format() == PixelFormat::Bgra32 && !alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER); // the input's fourth byte is dropped
    // rows point straight at the bitmap's scanlines, so no copy of the pixels is made.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<uint8_t> EncodePng(const Bitmap& bitmap, bool withAlpha)
{
    if (bitmap.IsEmpty())
        throw EInvalidGraphic("PNG: cannot encode an empty bitmap");
    // Only Bgra32 carries alpha, so withAlpha is ignored for Bgr24 and Mono1.
    const bool alpha = withAlpha && bitmap.Format() == PixelFormat::Bgra32;
    std::vector<uint8_t> bytes;
    // The row table is built before libpng is involved, so it lives in this frame rather than in
    // one a longjmp crosses.
    std::vector<png_bytep> rows(size_t(bitmap.Height()));
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(bitmap.Scanline(y));

    ErrorState error;
    Output out {&bytes};
    WriteGuard guard;
    // &error becomes the error pointer through which OnError stores the message.
    guard.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    if (!guard.png)
        throw EOutOfResources("PNG: cannot create the encoder");
    guard.info = png_create_info_struct(guard.png);
    if (!guard.info)
        throw EOutOfResources("PNG: cannot create the encoder");
    png_set_write_fn(guard.png, &out, OnWrite, OnFlush);
    // A failed WriteRows means a longjmp happened; error.message holds libpng's reason or "out of
    // memory" from OnWrite.
    if (!WriteRows(guard.png, guard.info, &bitmap, alpha, rows.data()))
        throw EWriteError(std::string("PNG: encoding failed: ") + error.message);
    return bytes;
}

void SaveBitmapAsPng(const Bitmap& bitmap, const std::string& path, bool withAlpha)
{
    // Encoding finishes before the file is opened, so an encoding failure leaves no file behind.
    const std::vector<uint8_t> bytes = EncodePng(bitmap, withAlpha);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw EFCreateError("Cannot create file \"" + path + "\"");
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    // Checking after close also catches failures while the buffered data is flushed.
    if (!file)
        throw EFCreateError("Cannot write file \"" + path + "\"");
}

// ----- decoding -------------------------------------------------------------------------------

namespace {

struct ReadGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadGuard() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct Input {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

void OnRead(png_structp png, png_bytep out, png_size_t length)
{
    auto* in = static_cast<Input*>(png_get_io_ptr(png));
    // pos never passes size, so size - pos cannot wrap. A read past the data becomes a libpng
    // error.
    if (length > in->size - in->pos)
        png_error(png, "unexpected end of data");
    std::memcpy(out, in->data + in->pos, length);
    in->pos += length;
}

// Reads the header and sets the transformations that turn every PNG into 8-bit B, G, R, A.
bool ReadHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    int bitDepth = 0, colorType = 0;
    png_get_IHDR(png, info, width, height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    // The following calls make every input come out as 8-bit B, G, R, A. Palettes expand to RGB,
    // low-depth grey widens to 8 bits, tRNS becomes an alpha channel, 16-bit samples drop to 8 and
    // grey becomes RGB.
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Adds an opaque 0xFF fourth byte after each pixel for images without alpha.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    // Interlaced pictures are read through all their passes, so png_read_image delivers complete
    // rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Checked after png_read_update_info, so it sees the transformed layout. A width of 100 must
    // give 400 bytes per row to match a Bgra32 scanline.
    if (png_get_rowbytes(png, info) != size_t(*width) * 4)
        png_error(png, "unexpected row layout");
    return true;
}

bool ReadRows(png_structp png, png_bytep* rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

} // namespace

Bitmap DecodePng(std::span<const uint8_t> data)
{
    // The signature is checked before any libpng structure is allocated.
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0)
        throw EInvalidGraphic("PNG: not a PNG picture");
    ErrorState error;
    Input in {data.data(), data.size()};
    ReadGuard guard;
    guard.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    if (!guard.png)
        throw EOutOfResources("PNG: cannot create the decoder");
    guard.info = png_create_info_struct(guard.png);
    if (!guard.info)
        throw EOutOfResources("PNG: cannot create the decoder");
    png_set_read_fn(guard.png, &in, OnRead);
    // Refuse absurd sizes before any row is allocated.
    png_set_user_limits(guard.png, png_uint_32(Bitmap::kMaxSide), png_uint_32(Bitmap::kMaxSide));
    // 8u << 20 caps each chunk allocation at 8 MiB.
    png_set_chunk_malloc_max(guard.png, 8u << 20);

    png_uint_32 width = 0, height = 0;
    if (!ReadHeader(guard.png, guard.info, &width, &height))
        throw EInvalidGraphic(std::string("PNG: damaged picture: ") + error.message);
    // The product is taken in 64 bits, where two 32-bit sides cannot overflow.
    if (uint64_t(width) * height > uint64_t(Bitmap::kMaxPixels))
        throw EInvalidGraphic("PNG: picture too large");

    // The bitmap is created only after the size checks pass.
    Bitmap bitmap(int32_t(width), int32_t(height), PixelFormat::Bgra32);
    // Row pointers into the bitmap let libpng decode directly into its scanlines.
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = bitmap.Scanline(int32_t(y));
    if (!ReadRows(guard.png, rows.data()))
        throw EInvalidGraphic(std::string("PNG: damaged picture: ") + error.message);
    return bitmap;
}

} // namespace zp
