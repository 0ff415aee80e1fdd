#pragma once
// Effect bitmaps and morphing: the 24-bit working picture behind inactive effects and animated
// state changes (TzpEffectBmp), and the 32-bit alpha picture behind glows and semi-transparent
// pictures (TzpBitmap, AlphaBitmap.h).
//
// Every per-channel result that involves a real number is rounded to nearest, halves to even,
// then clamped to 0..255.

#include "graphics/AlphaBitmap.h"
#include "graphics/SkinEnums.h"
#include "platform/base/Color.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <cstdint>

namespace zp {

class TzpEffectBmp {
public:
    // A black picture of width x height (negative sizes count as 0).
    TzpEffectBmp(int32_t width, int32_t height);
    // A copy of any bitmap, converted to 24 bits.
    explicit TzpEffectBmp(const Bitmap& source);

    int32_t Width() const { return m_pixels.Width(); }
    int32_t Height() const { return m_pixels.Height(); }
    // Bytes of pixel data; rows are 3 * width + width mod 4 bytes.
    size_t Size() const { return m_pixels.Bits().size(); }
    const Bitmap& Pixels() const { return m_pixels; }
    Bitmap& Pixels() { return m_pixels; }

    // The whole picture 1:1 with its top-left at (x, y).
    void Draw(DC& dc, int32_t x, int32_t y) const;

    // Single pixels as colours; reads outside give clBlack, writes outside are ignored.
    TColor GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, TColor color);
    // Whole rows: 3 * Width() bytes, blue, green, red. Rows outside are ignored.
    void GetRow(int32_t y, uint8_t* out) const;
    void SetRow(int32_t y, const uint8_t* in);

    // Inactive effects, in place.
    void Brighten(double amount); // c -> (1 - x) c + 255 x, x clamped to [0, 1]
    void Darken(double amount); // c -> (1 - x) c
    void Grey(); // 0.3 r + 0.59 g + 0.11 b on all channels
    void Noise(int32_t amount); // one random r in [-amount/2, amount - 1 - amount/2] per pixel
    void SplitBlur(int32_t amount);
    void Invert();
    // Seeds the generator that Noise uses (tests; any uniform generator will do).
    static void SetNoiseSeed(uint32_t seed);

    // Morphs: this picture is the "from" picture and receives the mix; to is the "to" picture.
    // progress 0 shows from, 1 shows to. Pictures of different sizes leave this one unchanged.
    void Morph(const TzpEffectBmp& to, double progress);
    void MorphGradient(const TzpEffectBmp& to, double progress);
    void MorphLeftGradient(const TzpEffectBmp& to, double progress);
    void MorphRightGradient(const TzpEffectBmp& to, double progress);
    void MorphLeftSlide(const TzpEffectBmp& to, double progress);
    void MorphRightSlide(const TzpEffectBmp& to, double progress);
    void MorphPush(const TzpEffectBmp& to, double progress);

    // Into out, which the caller made Height() x Width() (rotations) or Width() x Height() (flip);
    // an out of another size is left unchanged.
    void RotateCounterClockwise(TzpEffectBmp& out) const;
    void RotateClockwise(TzpEffectBmp& out) const;
    void FlipVertically(TzpEffectBmp& out) const;

private:
    bool SameSize(const TzpEffectBmp& other) const
    {
        return other.Width() == Width() && other.Height() == Height();
    }
    Bitmap m_pixels; // Bgr24
};

// The inactive look of the enumeration's value (amounts as the frame always uses them: brighten
// 0.5, darken 0.3, noise 50, split blur 1). Unknown values do nothing.
void ApplyInactiveEffect(TzpEffectBmp& bitmap, int effect);
// The same on a 24- or 32-bit picture in place, without the trip through an effect bitmap, for
// the effects that look at one pixel at a time (brightness, darkness, greyscale, invert; a
// 32-bit picture ends with alpha 255). Returns false, having done nothing, for the others.
bool ApplyInactiveEffectInPlace(Bitmap& picture, int effect);
// One morph step of the given kind (unknown kinds morph as mkDefault).
void ApplyMorph(TzpEffectBmp& from, const TzpEffectBmp& to, int kind, double progress);

} // namespace zp
