// libFuzzer target for the BMP reader: any input either decodes or raises one of the platform's
// exceptions; a crash, a sanitizer report, a leak or another exception type is a finding.
// Whatever decodes must also write and read back unchanged, and the stream entry point runs too,
// behind a byte of other data, as pictures sit in a package.

#include "platform/base/Bmp.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    std::optional<zp::BmpImage> image;
    try {
        image = zp::ReadBmp(bytes, "fuzz.bmp");
    } catch (const zp::Exception&) {
    }
    if (image) {
        // Not guarded: the writer refusing what the reader produced is a finding (uncaught).
        std::vector<uint8_t> written = zp::WriteBmp(*image);
        zp::BmpImage again = zp::ReadBmp(written, "rewritten.bmp");
        if (again.pixels != image->pixels || again.palette != image->palette || again.width != image->width
            || again.height != image->height || again.bitsPerPixel != image->bitsPerPixel)
            std::abort();
    }
    if (size > 0) {
        zp::TSpanStream stream(bytes);
        stream.SetPosition(1);
        try {
            zp::ReadBmp(stream, "fuzz-stream.bmp");
            if (stream.Position() > int64_t(size))
                std::abort();
        } catch (const zp::Exception&) {
        }
    }
    return 0;
}
