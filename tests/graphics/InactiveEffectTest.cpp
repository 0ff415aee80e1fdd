// The inactive effects applied in place to a 24- or 32-bit picture give the pixels of the trip
// through an effect bitmap.

#include "graphics/zpEffects.h"

#include <gtest/gtest.h>

#include <random>

namespace zp {
namespace {

// The same seed always gives the same 13 x 5 picture, so a failing effect can be replayed; each
// pixel is written as a whole 32-bit word.
Bitmap RandomPicture(PixelFormat format, uint32_t seed)
{
    Bitmap b(13, 5, format);
    std::mt19937 random(seed);
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            b.SetPixel32(x, y, uint32_t(random()));
    return b;
}

TEST(ApplyInactiveEffectInPlace, EqualsTheEffectBitmapForOnePixelEffects)
{
    for (PixelFormat format : {PixelFormat::Bgr24, PixelFormat::Bgra32})
        for (int effect : {int(ieBrightness), int(ieDarkness), int(ieGrayscale), int(ieInvert)}) {
            // Seeding with the effect code plus 7 gives each effect its own picture.
            const Bitmap source = RandomPicture(format, uint32_t(effect) + 7);
            // The expected pixels come from the slow path: copy into an effect bitmap, apply the
            // effect there, then take its pixels back.
            TzpEffectBmp reference(source);
            ApplyInactiveEffect(reference, effect);
            Bitmap expected = reference.Pixels();
            expected.SetFormat(format); // 24-bit back to 32 brings alpha 255

            Bitmap inPlace = source;
            ASSERT_TRUE(ApplyInactiveEffectInPlace(inPlace, effect));
            EXPECT_EQ(inPlace.Format(), format);
            EXPECT_TRUE(inPlace == expected)
                << "effect " << effect << ", " << BitsPerPixel(format) << " bits";
            if (format == PixelFormat::Bgra32) {
                // Sample pixel (3, 2): the in-place effect must leave its alpha byte at 255, as
                // the expected picture has.
                EXPECT_EQ(inPlace.GetPixel32(3, 2) >> 24, 0xFFu);
            }
        }
}

TEST(ApplyInactiveEffectInPlace, LeavesNeighbourhoodEffectsToTheEffectBitmap)
{
    // Noise, split blur and the unknown code 99 are refused: the call returns false and leaves
    // every pixel as it was, so the caller has to take the effect-bitmap path.
    for (int effect : {int(ieNoise), int(ieSplitBlur), 99}) {
        const Bitmap source = RandomPicture(PixelFormat::Bgra32, 3);
        Bitmap b = source;
        EXPECT_FALSE(ApplyInactiveEffectInPlace(b, effect));
        EXPECT_TRUE(b == source);
    }
}

} // namespace
} // namespace zp
