#include "skin/SkinAlphaBitmaps.h"

#include "skin/SkinContent.h"

#include <algorithm>

namespace zp {

namespace {

const Bitmap* ActivePicture(const TzpSkin& skin, int32_t index)
{
    if (index < 0 || size_t(index) >= skin.ActivePictures.size())
        return nullptr;
    const Bitmap* picture = skin.ActivePictures[size_t(index)].get();
    return picture && !picture->IsEmpty() ? picture : nullptr;
}

// Copies count pixels of row y from column x of src into B, G, R of 4-byte pixels (alpha untouched).
// The span must lie inside src.
void CopyRowBgr(const Bitmap& src, int32_t y, int32_t x, int32_t count, uint8_t* out)
{
    const uint8_t* row = src.Scanline(y);
    switch (src.Format()) {
    case PixelFormat::Bgr24:
        for (int32_t i = 0; i < count; ++i, out += 4) {
            const uint8_t* p = row + size_t(x + i) * 3;
            out[0] = p[0], out[1] = p[1], out[2] = p[2];
        }
        break;
    case PixelFormat::Bgra32:
        for (int32_t i = 0; i < count; ++i, out += 4) {
            const uint8_t* p = row + size_t(x + i) * 4;
            out[0] = p[0], out[1] = p[1], out[2] = p[2];
        }
        break;
    case PixelFormat::Mono1:
        for (int32_t i = 0; i < count; ++i, out += 4) {
            const int32_t px = x + i;
            const uint8_t v = (row[px >> 3] >> (7 - (px & 7))) & 1 ? 0xFF : 0x00;
            out[0] = out[1] = out[2] = v;
        }
        break;
    }
}

// Sets the alpha of the first width x height pixels of dst from the same pixels of mask: the mean of
// its red, green and blue, rounded; pixels beyond the mask get alpha 0.
void AlphaFromMask(Bitmap& dst, const Bitmap& mask)
{
    std::vector<uint8_t> row(size_t(dst.Width()) * 4);
    const int32_t w = std::min(dst.Width(), mask.Width());
    for (int32_t y = 0; y < dst.Height(); ++y) {
        uint8_t* d = dst.Scanline(y);
        if (y >= mask.Height() || w <= 0) {
            for (int32_t x = 0; x < dst.Width(); ++x)
                d[x * 4 + 3] = 0;
            continue;
        }
        CopyRowBgr(mask, y, 0, w, row.data());
        for (int32_t x = 0; x < dst.Width(); ++x) {
            const uint8_t* m = row.data() + size_t(x) * 4;
            d[x * 4 + 3] = x < w ? uint8_t((unsigned(m[0]) + m[1] + m[2] + 1) / 3) : 0;
        }
    }
}

} // namespace

std::unique_ptr<TzpSkinAlphaBitmap> BuildButtonAlphaBitmap(
    const TzpSkin& skin, int32_t pictureIndex, const TRect& rect, int32_t maskIndex)
{
    const Bitmap* picture = ActivePicture(skin, pictureIndex);
    if (rect.IsEmpty() || !picture)
        return nullptr;
    // A piece can never be larger than the picture it is cut from; this also bounds the memory a
    // damaged description can ask for.
    if (int64_t(rect.Width()) * rect.Height() > int64_t(picture->Width()) * picture->Height())
        return nullptr;

    auto out = std::make_unique<TzpSkinAlphaBitmap>();
    out->bitmap = Bitmap(rect.Width(), rect.Height(), PixelFormat::Bgra32);
    const TRect visible = rect.Intersected(picture->Bounds());
    for (int32_t y = visible.top; y < visible.bottom; ++y)
        CopyRowBgr(*picture, y, visible.left, visible.Width(),
            out->bitmap.Scanline(y - rect.top) + size_t(visible.left - rect.left) * 4);

    const Bitmap* mask = ActivePicture(skin, maskIndex);
    if (!mask) {
        for (int32_t y = 0; y < out->bitmap.Height(); ++y) {
            uint8_t* d = out->bitmap.Scanline(y);
            for (int32_t x = 0; x < out->bitmap.Width(); ++x)
                d[x * 4 + 3] = 0xFF;
        }
        out->premultiplied = true; // opaque: premultiplied and straight are the same
        return out;
    }
    AlphaFromMask(out->bitmap, *mask);
    for (int32_t y = 0; y < out->bitmap.Height(); ++y) {
        uint8_t* d = out->bitmap.Scanline(y);
        for (int32_t x = 0; x < out->bitmap.Width(); ++x, d += 4) {
            const unsigned a = d[3];
            d[0] = uint8_t((d[0] * a + 127) / 255);
            d[1] = uint8_t((d[1] * a + 127) / 255);
            d[2] = uint8_t((d[2] * a + 127) / 255);
            if (a != 0 && a != 255)
                out->needsBlending = true;
        }
    }
    out->premultiplied = true;
    return out;
}

std::unique_ptr<TzpSkinAlphaBitmap> BuildLayerAlphaBitmap(
    const TzpSkin& skin, int32_t pictureIndex, int32_t maskIndex)
{
    const Bitmap* picture = ActivePicture(skin, pictureIndex);
    const Bitmap* mask = ActivePicture(skin, maskIndex);
    if (!picture || !mask)
        return nullptr;
    auto out = std::make_unique<TzpSkinAlphaBitmap>();
    out->bitmap = Bitmap(picture->Width(), picture->Height(), PixelFormat::Bgra32);
    for (int32_t y = 0; y < picture->Height(); ++y)
        CopyRowBgr(*picture, y, 0, picture->Width(), out->bitmap.Scanline(y));
    AlphaFromMask(out->bitmap, *mask);
    for (int32_t y = 0; y < out->bitmap.Height() && !out->needsBlending; ++y) {
        const uint8_t* d = out->bitmap.Scanline(y);
        for (int32_t x = 0; x < out->bitmap.Width(); ++x)
            if (d[x * 4 + 3] != 0 && d[x * 4 + 3] != 255) {
                out->needsBlending = true;
                break;
            }
    }
    return out;
}

} // namespace zp
