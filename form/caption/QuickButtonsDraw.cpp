// The quick buttons of the caption, drawn over the caption's image before its text is read:
// each button's image from the form's QuickImageList (greyed when disabled), the hovered one on
// the light hover face with its frame, the pressed one on the darker face with its image a pixel
// down and right, and the caption's divider after the last button.

#include "form/caption/CaptionObjects.h"

#include "form/ZephraForm.h"
#include "form/caption/QuickButtons.h"
#include "graphics/AlphaBitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ImgList.h"
#include "skin/SkinData.h"

namespace zp {

namespace {

// The hover and press faces of the window system's flat buttons.
constexpr TColor kHotFace = 15979713;
constexpr TColor kDownFace = 14990498;
constexpr TColor kHotFrame = 12020539;

} // namespace

void TzpSkinCaptionObject::DrawQuickButtons(DC& canvas, int32_t X, int32_t Y) const
{
    if (Quick.Empty() || !Parent || !Parent->QuickImageList() || !Parent->QuickButtons())
        return;
    const TCustomImageList& images = *Parent->QuickImageList();
    const TzpQuickButtonItems& items = *Parent->QuickButtons();
    TCanvasBinding binding(&canvas);
    for (size_t i = 0; i < Quick.buttons.size() && int(i) < items.Count(); ++i) {
        const TRect& place = Quick.buttons[i];
        if (place.IsEmpty())
            continue;
        const TzpQuickButtonItem& item = *items.Items(int(i));
        const TRect r = place.Translated(X, Y);
        const bool pressed = item.Enabled() && PressedQuickButton == int(i);
        const bool hot = item.Enabled() && HotQuickButton == int(i);
        if (pressed || hot) {
            canvas.FillRect(r, pressed ? kDownFace : kHotFace);
            canvas.FrameRect(r, kHotFrame);
        }
        const int shift = pressed ? 1 : 0;
        images.Draw(
            *binding.Canvas(), r.left + 3 + shift, r.top + 3 + shift, item.ImageIndex(), item.Enabled());
    }
    // The caption's own picture, or the frame's when it has none.
    const Bitmap* dividerPicture = ActivePicture ? ActivePicture : Picture;
    if (Quick.divider.IsEmpty() || !dividerPicture)
        return;
    const TzpDataSkinCaption& cap = Caption();
    const TRect source = !Parent->FormActive && !cap.inactivedividerrect.IsEmpty() ? cap.inactivedividerrect
                                                                                   : cap.dividerrect;
    if (source.IsEmpty() || !dividerPicture->Bounds().Contains(source))
        return;
    DC picture(const_cast<Bitmap*>(dividerPicture)); // only read
    const TRect at
        = TRect::FromSize(X + Quick.divider.left, Y + Quick.divider.top, source.Width(), source.Height());
    if (cap.dividertransparent)
        canvas.TransparentBlt(at, picture, source, cap.dividertransparentcolor);
    else
        canvas.BitBlt(at, picture, source.TopLeft());
}

void TzpSkinCaptionObject::OpaqueQuickButtons(TzpBitmap& layer) const
{
    if (Quick.Empty() || !Parent || !Parent->QuickImageList() || !Parent->QuickButtons())
        return;
    const TCustomImageList& images = *Parent->QuickImageList();
    const TzpQuickButtonItems& items = *Parent->QuickButtons();
    const TRect bounds(0, 0, layer.Width(), layer.Height());
    auto raise = [&](int x, int y, uint32_t alpha) {
        if (!bounds.Contains({x, y}))
            return;
        uint32_t* p = layer.PixelAddress(x, y);
        if ((*p >> 24) < alpha)
            *p = (*p & 0x00FFFFFFu) | alpha << 24;
    };
    for (size_t i = 0; i < Quick.buttons.size() && int(i) < items.Count(); ++i) {
        const TRect& place = Quick.buttons[i];
        if (place.IsEmpty())
            continue;
        const TzpQuickButtonItem& item = *items.Items(int(i));
        const TRect r = place.Translated(ObjectRect.left, ObjectRect.top);
        const bool pressed = item.Enabled() && PressedQuickButton == int(i);
        if (pressed || (item.Enabled() && HotQuickButton == int(i)))
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    raise(x, y, 255);
        if (item.ImageIndex() < 0 || item.ImageIndex() >= images.Count())
            continue;
        const Bitmap& image = images.Image(item.ImageIndex());
        const int shift = pressed ? 1 : 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                raise(r.left + 3 + shift + x, r.top + 3 + shift + y, image.Scanline(y)[x * 4 + 3]);
    }
}

} // namespace zp
