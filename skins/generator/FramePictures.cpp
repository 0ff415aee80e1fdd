// The form picture, its inactive twin and its shape mask.

#include "skins/generator/Look.h"
#include "skins/generator/SkinPictures.h"

namespace zp {

namespace {

constexpr int kLeftCorner = 32;

FrameLayout MakeFrameLayout(const Theme& t)
{
    FrameLayout f;
    f.width = t.formWidth;
    f.height = t.formHeight;
    const int W = f.width, H = f.height, ch = t.captionHeight, b = t.borderWidth;
    f.client = TRect(b, ch, W - b, H - b);
    // Obsidian carries a fifth, animated button (minimize to tray) in its row.
    f.buttonCount = t.style == Style::Soft ? 5 : 4;
    const int rowW = f.buttonCount * t.capButtonW + (f.buttonCount - 1) * t.capButtonGap;
    const int rowTop = t.style == Style::Bevel ? b : 1;
    const int rowBottom = ch - 1;
    const int by = rowTop + (rowBottom - rowTop - t.capButtonH) / 2;
    const int right = W - b - (t.style == Style::Bevel ? 2 : 4);
    f.buttons = TRect(right - rowW, by, right, by + t.capButtonH);
    f.captionRow = TRect(b + 2, rowTop, W - b - 2, rowBottom);
    f.caption = TRect(b + 2, rowTop, f.buttons.left - 4, rowBottom);
    // The caption's left end lies in the fixed top-left corner and its right end in the fixed
    // top-right corner, so the caption stretches with the window and the buttons follow the edge.
    // Both corners stay narrow (the left one holds the rounded corner and the system-menu button,
    // the right one the button row) so that the frame fits a small window such as a preview.
    f.leftTop = TPoint(kLeftCorner, ch + 20);
    f.rightTop = TPoint(f.caption.right - 4, ch + 20);
    f.leftBottom = TPoint(70, H - b - 20);
    f.rightBottom = TPoint(W - 70, H - b - 20);
    const int corner = std::max(12, t.frameRadius + 6);
    f.hitLeftTop = TPoint(corner, corner);
    f.hitRightTop = TPoint(W - corner, corner);
    f.hitLeftBottom = TPoint(corner, H - corner);
    f.hitRightBottom = TPoint(W - corner, H - corner);
    return f;
}

// The outline of the window: rounded top corners, smaller bottom ones.
void FormShape(cairo_t* cr, const Theme& t, double inset)
{
    const double r = t.frameRadius, rb = std::min<double>(t.frameRadius, t.borderWidth);
    RoundedPath4(cr, inset, inset, t.formWidth - 2 * inset, t.formHeight - 2 * inset,
        std::max(0.0, r - inset), std::max(0.0, r - inset), std::max(0.0, rb - inset),
        std::max(0.0, rb - inset));
}

void PaintFrame(cairo_t* cr, const Theme& t, const FrameLayout& f, bool active)
{
    const int W = f.width, H = f.height, ch = t.captionHeight, b = t.borderWidth;
    switch (t.style) {
    case Style::Soft: {
        cairo_save(cr);
        FormShape(cr, t, 0);
        cairo_clip(cr);
        FillRect(cr, TRect(0, 0, W, H), t.frameBand);
        PaintCaptionBackground(cr, t, 0, W, 0, ch, active);
        // Client background: a slow gradient, stretched over the whole client area.
        cairo_rectangle(cr, f.client.left, f.client.top, f.client.Width(), f.client.Height());
        FillVertical(cr, f.client.top, f.client.bottom, t.face.Lighter(0.04), t.face.Darker(0.08));
        StrokeRectInside(cr, f.client.Inflated(1, 1), t.shadow);
        cairo_restore(cr);
        FormShape(cr, t, 0.5);
        SetColor(cr, t.frameLine);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    }
    case Style::Glass: {
        cairo_save(cr);
        FormShape(cr, t, 0);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, W, H);
        FillVertical(cr, 0, H, t.frameBand.Lighter(0.2), t.frameBand);
        PaintCaptionBackground(cr, t, 0, W, 0, ch, active);
        // Client background: white to ice, stretched to the window's height and repeated across.
        cairo_rectangle(cr, f.client.left, f.client.top, f.client.Width(), f.client.Height());
        FillVertical(cr, f.client.top, f.client.bottom, {1, 1, 1}, t.face);
        StrokeRectInside(cr, f.client.Inflated(1, 1), t.border);
        cairo_restore(cr);
        FormShape(cr, t, 1.5);
        SetColor(cr, {1, 1, 1}, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        FormShape(cr, t, 0.5);
        SetColor(cr, t.frameLine);
        cairo_stroke(cr);
        break;
    }
    case Style::Bevel: {
        FillRect(cr, TRect(0, 0, W, H), t.face);
        // Outer raised edge of two rings.
        auto ring = [&](int i, Rgb tl, Rgb br) {
            FillRect(cr, TRect(i, i, W - i, i + 1), tl);
            FillRect(cr, TRect(i, i, i + 1, H - i), tl);
            FillRect(cr, TRect(i, H - i - 1, W - i, H - i), br);
            FillRect(cr, TRect(W - i - 1, i, W - i, H - i), br);
        };
        ring(0, t.face, t.darkShadow);
        ring(1, t.light, t.shadow);
        PaintCaptionBackground(cr, t, b, W - 2 * b, b, ch - 1 - b, active);
        (void)f;
        break;
    }
    }
}

} // namespace

void PaintCaptionBackground(
    cairo_t* cr, const Theme& t, double x, double w, int yOffset, int height, bool active)
{
    const int ch = t.captionHeight;
    const Rgb top = active ? t.capTop : t.capInTop, bottom = active ? t.capBottom : t.capInBottom;
    cairo_save(cr);
    cairo_rectangle(cr, x, yOffset, w, height);
    cairo_clip(cr);
    switch (t.style) {
    case Style::Soft:
        cairo_rectangle(cr, x, 0, w, ch);
        FillVertical(cr, 0, ch, top, bottom);
        if (active) {
            // The ember line along the top edge of the active window.
            cairo_rectangle(cr, x, 1, w, 2);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, 3);
            cairo_pattern_add_color_stop_rgba(p, 0, t.accent.r, t.accent.g, t.accent.b, 0.95);
            cairo_pattern_add_color_stop_rgba(p, 1, t.accent.r, t.accent.g, t.accent.b, 0.25);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        FillRect(cr, TRect(int(x), ch - 1, int(x + w), ch), t.shadow);
        break;
    case Style::Glass: {
        cairo_rectangle(cr, x, 0, w, ch);
        FillVertical(cr, 0, ch, top, bottom);
        cairo_rectangle(cr, x, 0, w, ch * 0.45);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, ch * 0.45);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.2);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        break;
    }
    case Style::Bevel:
        cairo_rectangle(cr, x, yOffset, w, height);
        FillVertical(cr, yOffset, yOffset + height, top, bottom);
        break;
    }
    cairo_restore(cr);
}

void BuildFramePictures(SkinPictures& skin)
{
    const Theme t = skin.theme;
    skin.frame = MakeFrameLayout(t);
    const int W = skin.frame.width, H = skin.frame.height;
    skin.picture = std::make_unique<Atlas>("frame.bmp", PictureKind::Color24, W, H);
    // Draw routines run later, on copies: the pictures outlive this function's references.
    skin.picture->Draw([t, f = skin.frame](cairo_t* cr, const TRect&) { PaintFrame(cr, t, f, true); });
    if (t.style == Style::Bevel) {
        // The classic skin draws its inactive look by hand: a grey caption.
        skin.inactivePicture = std::make_unique<Atlas>("frameinactive.bmp", PictureKind::Color24, W, H);
        skin.inactivePicture->Draw(
            [t, f = skin.frame](cairo_t* cr, const TRect&) { PaintFrame(cr, t, f, false); });
    }
    if (t.frameRadius > 0) {
        skin.mask = std::make_unique<Atlas>("framemask.bmp", PictureKind::Mask1, W, H);
        skin.mask->Draw([t](cairo_t* cr, const TRect&) {
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            FormShape(cr, t, 0);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill(cr);
        });
    }
}

} // namespace zp
