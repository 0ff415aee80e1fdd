/*
 * Draws the images behind image handles by reading the Bitmap each handle points at. DrawImage
 * blends a Bgra32 bitmap by alpha and copies any other format. When grayed it instead paints pixel
 * by pixel in the shadow colour. DrawImageCentred derives a top-left from ImageSize and hands it
 * on.
 */
#include "platform/comctl/ImageHandle.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace zp {

TSize ImageSize(HANDLE image)
{
    const Bitmap* b = ImageBitmap(image);
    return b ? TSize {b->Width(), b->Height()} : TSize {0, 0};
}

void DrawImage(HDC dc, HANDLE image, TPoint p, bool grayed)
{
    const Bitmap* b = ImageBitmap(image);
    // No device context, no image or an empty bitmap draws nothing.
    if (!dc || !b || b->Width() <= 0 || b->Height() <= 0)
        return;
    const TRect dst = TRect::FromSize(p.x, p.y, b->Width(), b->Height());
    if (grayed) {
        // A disabled control shows the image's shape only: every pixel that is not clear.
        const bool alpha = b->Format() == PixelFormat::Bgra32;
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x)
                if (!alpha || (b->GetPixel32(x, y) >> 24) >= 128)
                    dc->SetPixel({p.x + x, p.y + y}, clBtnShadow);
        return;
    }
    DC source(const_cast<Bitmap*>(b)); // only read
    if (b->Format() == PixelFormat::Bgra32)
        dc->AlphaBlend(dst, source, b->Bounds(), 255, true);
    else
        dc->BitBlt(dst, source, {0, 0});
}

void DrawImageCentred(HDC dc, HANDLE image, const TRect& r, bool grayed)
{
    const TSize s = ImageSize(image);
    // Example: a 10-wide image in r 0..20 starts at 5. A larger image gets a negative offset and
    // overhangs both sides equally.
    DrawImage(dc, image, {r.left + (r.Width() - s.cx) / 2, r.top + (r.Height() - s.cy) / 2}, grayed);
}

} // namespace zp
