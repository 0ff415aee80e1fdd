/*
 * Implements the colour arithmetic, the path and fill helpers that draw on a cairo context, and
 * the conversion of finished image surfaces into BMP images. NewSurface makes ARGB32 surfaces, the
 * layout ForEachPixel reads, since it unpacks one 32-bit word per pixel. Each converter starts
 * from a zeroed image sized by BmpStride and then writes the bytes of every pixel it visits.
 */
#include "skins/generator/Painter.h"

#include <cmath>

namespace zp {

TColor Rgb::ToColor() const
{
    // Components are clamped before scaling, so out-of-range mixes still give valid bytes: 1.2
    // gives 255, and 0.5 gives 127.5, which rounds to 128.
    auto c = [](double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return RGB(c(r), c(g), c(b));
}

double Rgb::Luminance() const
{
    // Each component is linearised from sRGB and then weighted; the weights sum to 1, so white
    // gives 1 and black gives 0.
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double ContrastRatio(Rgb a, Rgb b)
{
    double la = a.Luminance(), lb = b.Luminance();
    if (la < lb)
        std::swap(la, lb);
    // The brighter colour always goes on top, so the ratio runs from 1 for equal colours up to 21
    // for black against white (1.05 / 0.05).
    return (la + 0.05) / (lb + 0.05);
}

SurfacePtr NewSurface(int width, int height)
{
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void RoundedPath4(
    cairo_t* cr, double x, double y, double w, double h, double tl, double tr, double br, double bl)
{
    // The corners go clockwise from the top right; new_sub_path keeps the path from drawing a line
    // from any current point into the first arc.
    const double pi = M_PI;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - tr, y + tr, tr, -pi / 2, 0);
    cairo_arc(cr, x + w - br, y + h - br, br, 0, pi / 2);
    cairo_arc(cr, x + bl, y + h - bl, bl, pi / 2, pi);
    cairo_arc(cr, x + tl, y + tl, tl, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    RoundedPath4(cr, x, y, w, h, radius, radius, radius, radius);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve)
{
    // The gradient runs along y only, from y0 to y1 in user space, so it needs the path already
    // built; the pattern is released after the fill because the context keeps its own reference
    // while it is the source.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FillRect(cairo_t* cr, const TRect& r, Rgb c, double alpha)
{
    cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

void StrokeRectInside(cairo_t* cr, const TRect& r, Rgb c, double alpha)
{
    // The half-pixel offset centres the one-pixel line on the outer pixel row and column, so it
    // covers exactly the edge pixels inside r.
    cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1);
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

namespace {

// Calls f(x, y, b, g, r, a) for every pixel, with colours un-premultiplied.
template<class F> void ForEachPixel(cairo_surface_t* s, F f)
{
    // Flushing makes cairo finish pending drawing before the raw pixel memory is read.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        // Rows are addressed by cairo's stride, which can exceed width times 4; shifting a whole
        // 32-bit word gives blue, green, red and alpha in the same order on any byte order.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t px = row[x];
            f(x, y, uint8_t(px), uint8_t(px >> 8), uint8_t(px >> 16), uint8_t(px >> 24));
        }
    }
}

BmpImage NewImage(cairo_surface_t* s, int bits)
{
    BmpImage img;
    img.width = cairo_image_surface_get_width(s);
    img.height = cairo_image_surface_get_height(s);
    img.bitsPerPixel = bits;
    // Each BMP row is padded to BmpStride bytes and everything starts at zero, so bits or bytes
    // not written stay 0.
    img.pixels.assign(size_t(BmpStride(img.width, bits) * img.height), 0);
    return img;
}

} // namespace

BmpImage ToBmp24(cairo_surface_t* s)
{
    BmpImage img = NewImage(s, 24);
    const int64_t stride = BmpStride(img.width, 24);
    // Premultiplied colour over black is the stored colour itself.
    ForEachPixel(s, [&](int x, int y, uint8_t b, uint8_t g, uint8_t r, uint8_t) {
        // Three bytes per pixel in blue, green, red order, within rows of the padded stride.
        uint8_t* p = &img.pixels[size_t(y * stride + x * 3)];
        p[0] = b;
        p[1] = g;
        p[2] = r;
    });
    return img;
}

BmpImage AlphaToGrey24(cairo_surface_t* s)
{
    BmpImage img = NewImage(s, 24);
    const int64_t stride = BmpStride(img.width, 24);
    ForEachPixel(s, [&](int x, int y, uint8_t, uint8_t, uint8_t, uint8_t a) {
        uint8_t* p = &img.pixels[size_t(y * stride + x * 3)];
        p[0] = p[1] = p[2] = a;
    });
    return img;
}

BmpImage AlphaToMask1(cairo_surface_t* s)
{
    BmpImage img = NewImage(s, 1);
    // Palette index 0 is black and index 1 is white, so a bit left at 0 marks a pixel as inside.
    img.palette = {0x000000, 0xFFFFFF};
    const int64_t stride = BmpStride(img.width, 1);
    ForEachPixel(s, [&](int x, int y, uint8_t, uint8_t, uint8_t, uint8_t a) {
        if (a < 128) // outside: white, palette entry 1
            img.pixels[size_t(y * stride + x / 8)] |= uint8_t(0x80 >> (x % 8));
    });
    return img;
}

} // namespace zp
