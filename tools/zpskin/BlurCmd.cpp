// zpskin blur: the glow blur of the engine's 32-bit bitmaps on a picture.

#include "Commands.h"
#include "ImageFiles.h"

#include "graphics/AlphaBitmap.h"
#include "platform/base/Exceptions.h"

#include <string>

namespace zpskin {

using namespace zp;

// Accepts exactly RADIUS and IN.bmp plus an output path; no other options or flags are declared,
// and a radius of 0 passes while negative values are refused.
int Blur(const std::vector<std::string>& argv)
{
    try {
        const Arguments args = Arguments::Parse(argv, {}, {});
        if (args.positional.size() != 2 || !args.output)
            return Fail("usage: zpskin blur RADIUS IN.bmp -o OUT.bmp");
        const int32_t radius = ParseInteger(args.positional[0], "radius");
        if (radius < 0)
            return Fail("radius " + args.positional[0] + " is negative");
        Bitmap picture = ReadBmpFile(args.positional[1]);
        // The picture becomes Bgra32 before it replaces the bitmap's pixels, so the blur runs on
        // 32 bits whatever the file held. The bitmap is built at the same size so its dimensions
        // agree with the pixels moved in.
        picture.SetFormat(PixelFormat::Bgra32);
        TzpBitmap bitmap(picture.Width(), picture.Height());
        bitmap.Pixels() = std::move(picture);
        bitmap.Blur(radius);
        WriteImageFile(bitmap.Pixels(), *args.output);
    } catch (const zp::Exception& e) {
        return Fail(e.what());
    }
    return 0;
}

} // namespace zpskin
