/*
 * Looks up the active picture a skin description points to, and copies rectangles of such pictures
 * onto a device context (straight, or leaving out a key colour) or into a new 24-bit bitmap of
 * their own.
 */
#include "adapter/SkinLookup.h"

namespace zp {

const Bitmap* DescriptionPicture(const TzpSkinData& skin, const TzpDataSkinControl& d)
{
    const auto& pictures = skin.ActivePictures();
    // A negative or too-large pictureindex returns nullptr before the vector is indexed, and a
    // slot holding an empty or null picture counts the same as no picture.
    if (d.pictureindex < 0 || size_t(d.pictureindex) >= pictures.size())
        return nullptr;
    const Bitmap* picture = pictures[size_t(d.pictureindex)].get();
    return picture && !picture->IsEmpty() ? picture : nullptr;
}

void DrawPicturePart(DC& dc, TPoint at, const Bitmap& picture, const TRect& src, bool transparent, TColor key)
{
    if (src.IsEmpty())
        return;
    DC from(const_cast<Bitmap*>(&picture));
    const TRect to = TRect::FromSize(at.x, at.y, src.Width(), src.Height());
    if (transparent)
        dc.TransparentBlt(to, from, src, key);
    else
        dc.BitBlt(to, from, src.TopLeft());
}

void DrawBitmapKeyed(DC& dc, TPoint at, const Bitmap& bitmap, TColor key)
{
    DrawPicturePart(dc, at, bitmap, bitmap.Bounds(), true, key);
}

Bitmap CutPicture(const Bitmap& picture, const TRect& src)
{
    if (src.IsEmpty())
        return {};
    Bitmap out(src.Width(), src.Height(), PixelFormat::Bgr24);
    DC to(&out);
    DC from(const_cast<Bitmap*>(&picture));
    to.BitBlt(out.Bounds(), from, src.TopLeft());
    return out;
}

} // namespace zp
