// The layered frames: a soft shadow around the dark skin's window, and the glass skin's whole
// translucent border (caption included) with its inactive twin and the alpha of its gems.

#include <cmath>

#include "skins/generator/Look.h"
#include "skins/generator/SkinPictures.h"

namespace zp {

namespace {

// Signed distance from a pixel centre to a rounded rectangle (negative inside).
double RoundedDistance(double px, double py, double x, double y, double w, double h, double r)
{
    const double qx = std::abs(px - (x + w / 2)) - (w / 2 - r);
    const double qy = std::abs(py - (y + h / 2)) - (h / 2 - r);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

// Writes straight alpha per pixel: colour(x, y) and alpha(x, y) in 0..1.
template<class C, class A> void PerPixel(cairo_t* cr, const TRect& r, C color, A alpha)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            cairo_rectangle(cr, x, y, 1, 1);
            const Rgb c = color(x, y);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha(x, y));
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_fill(cr);
        }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void BuildShadow(SkinPictures& skin)
{
    LayerLayout& l = skin.layer;
    const int left = 16, top = 12, right = 16, bottom = 22, cw = 160, ch = 120;
    l.width = left + cw + right;
    l.height = top + ch + bottom;
    l.client = TRect(left, top, left + cw, top + ch);
    // The corners stay whole in the top and bottom bands; the sides repeat plain rows.
    const int k = 28;
    l.leftTop = TPoint(l.client.left + k, l.client.top + k);
    l.rightTop = TPoint(l.client.right - k, l.client.top + k);
    l.leftBottom = TPoint(l.client.left + k, l.client.bottom - k);
    l.rightBottom = TPoint(l.client.right - k, l.client.bottom - k);
    const TRect c = l.client;
    const double radius = skin.theme.frameRadius;
    auto alpha = [c, radius](int x, int y) {
        // Where the form itself lies the shadow is never seen (the border lies below the form):
        // fully transparent, so nothing there is blended for nothing.
        if (c.Contains(TPoint(x, y)))
            return 0.0;
        // The shadow falls a little below the window.
        const double d = RoundedDistance(x + 0.5, y + 0.5, c.left, c.top + 4, c.Width(), c.Height(), radius);
        return d <= 0 ? 0.5 : 0.5 * std::exp(-(d * d) / 60.0);
    };
    Atlas& col
        = skin.AddActive(std::make_unique<Atlas>(pic::kLayer, PictureKind::Color24, l.width, l.height));
    col.Draw([](cairo_t* cr, const TRect& r) { FillRect(cr, r, Rgb::Hex(0x050608)); });
    Atlas& al
        = skin.AddActive(std::make_unique<Atlas>(pic::kLayerAlpha, PictureKind::Alpha24, l.width, l.height));
    al.Draw([alpha](cairo_t* cr, const TRect& r) {
        PerPixel(
            cr, r, [](int, int) { return Rgb {}; }, alpha);
    });
}

void BuildGlassBorder(SkinPictures& skin)
{
    const Theme t = skin.theme;
    LayerLayout& l = skin.layer;
    const int halo = 8, side = t.borderWidth, cap = t.captionHeight;
    const int cw = 260, chh = 140;
    l.width = 2 * halo + 2 * side + cw;
    l.height = 2 * halo + cap + side + chh;
    l.border = TRect(halo, halo, l.width - halo, l.height - halo);
    l.client = TRect(halo + side, halo + cap, l.width - halo - side, l.height - halo - side);
    l.caption = TRect(l.client.left + 2, halo + 1, l.client.right - 2, halo + cap - 1);
    const int n = 4;
    const int rowW = n * t.capButtonW + (n - 1) * t.capButtonGap;
    const int by = halo + 1 + (cap - 2 - t.capButtonH) / 2;
    l.buttons = TRect(l.client.right - 4 - rowW, by, l.client.right - 4, by + t.capButtonH);
    // The top band holds everything above the client area, the bottom band everything below.
    l.leftTop = TPoint(l.border.left + 40, l.client.top);
    l.rightTop = TPoint(l.border.right - 40, l.client.top);
    l.leftBottom = TPoint(l.border.left + 40, l.client.bottom);
    l.rightBottom = TPoint(l.border.right - 40, l.client.bottom);

    const TRect b = l.border, c = l.client;
    const double rt = t.frameRadius, rb = std::min(t.frameRadius, side);
    auto shape = [b, rt, rb](double px, double py) {
        // Rounded top corners of rt, bottom corners of rb.
        const double r = py < b.top + b.Height() / 2.0 ? rt : rb;
        return RoundedDistance(px, py, b.left, b.top, b.Width(), b.Height(), r);
    };
    for (bool active : {true, false}) {
        const int capTop = halo;
        auto color = [t, c, b, shape, capTop, active](int x, int y) {
            const double d = shape(x + 0.5, y + 0.5);
            if (d > -1)
                return t.frameLine;
            if (y < c.top) {
                // The caption: the form's caption gradient, lit in its upper part.
                const int ch = t.captionHeight;
                const double v = double(y - capTop) / ch;
                Rgb top = active ? t.capTop : t.capInTop, bottom = active ? t.capBottom : t.capInBottom;
                Rgb col = top.Mix(bottom, v);
                if (v < 0.45)
                    col = col.Lighter(0.75 - (0.55 * v / 0.45));
                if (d > -2)
                    col = col.Lighter(0.6);
                return col;
            }
            Rgb band = active ? t.frameBand : t.capInBottom;
            if (c.Inflated(1, 1).Contains(TPoint(x, y)))
                return t.border;
            return d > -2 ? band.Lighter(0.6) : band;
            (void)b;
        };
        auto alpha = [shape, c](int x, int y) {
            if (c.Contains(TPoint(x, y)))
                return 0.0;
            const double d = shape(x + 0.5, y + 0.5);
            if (d > 0)
                return 0.28 * std::exp(-(d * d) / 12.0); // the halo
            if (d > -1)
                return 1.0;
            return 0.86; // frosted glass
        };
        Atlas& col = skin.AddActive(std::make_unique<Atlas>(
            active ? pic::kLayer : pic::kLayerInactive, PictureKind::Color24, l.width, l.height));
        col.Draw(
            [color](cairo_t* cr, const TRect& r) { PerPixel(cr, r, color, [](int, int) { return 1.0; }); });
        Atlas& al = skin.AddActive(std::make_unique<Atlas>(
            active ? pic::kLayerAlpha : pic::kLayerInactiveAlpha, PictureKind::Alpha24, l.width, l.height));
        al.Draw([alpha](cairo_t* cr, const TRect& r) {
            PerPixel(
                cr, r, [](int, int) { return Rgb {}; }, alpha);
        });
    }
    // The gems' alpha: round, softly edged; one mask serves every state of every caption button,
    // a smaller one the system-menu button.
    auto gem = [&](const std::string& file, TSize size, bool round) {
        Atlas& a = skin.AddActive(std::make_unique<Atlas>(file, PictureKind::Alpha24, size.cx, size.cy));
        a.Draw([round](cairo_t* cr, const TRect& r) {
            const double rad = std::min(r.Width(), r.Height()) / 2.0 - 1;
            if (round)
                cairo_arc(cr, r.left + r.Width() / 2.0, r.top + r.Height() / 2.0, rad, 0, 2 * M_PI);
            else
                RoundedPath(cr, r.left, r.top, r.Width(), r.Height(), 3);
            cairo_set_source_rgba(cr, 0, 0, 0, 1);
            cairo_fill(cr);
        });
    };
    gem(pic::kGemAlpha, {t.capButtonW, t.capButtonH}, true);
    gem(pic::kSysGemAlpha, {18, 18}, false);
}

} // namespace

void BuildLayerPictures(SkinPictures& skin)
{
    if (skin.theme.style == Style::Soft)
        BuildShadow(skin);
    else if (skin.theme.style == Style::Glass)
        BuildGlassBorder(skin);
}

} // namespace zp
