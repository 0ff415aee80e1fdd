#pragma once
// Drawing helpers over cairo for the skin generator: colours, rounded shapes, gradients and
// the conversion of finished surfaces into the BMP images a skin package holds.

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/base/Bmp.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace zp {

// A colour with components in 0..1, as cairo takes them.
struct Rgb {
    double r = 0, g = 0, b = 0;

    static constexpr Rgb Hex(uint32_t rgb)
    {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }
    // Mixes toward o by t (0 = this, 1 = o).
    Rgb Mix(Rgb o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Rgb Lighter(double t) const { return Mix({1, 1, 1}, t); }
    Rgb Darker(double t) const { return Mix({0, 0, 0}, t); }
    // The description's colour value (0x00BBGGRR).
    TColor ToColor() const;
    // Relative luminance (sRGB), for contrast checks.
    double Luminance() const;
};

double ContrastRatio(Rgb a, Rgb b);

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

SurfacePtr NewSurface(int width, int height);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Path of a rectangle with rounded corners; x, y, w, h in user units.
void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double radius);
// Rounded path with separate radii: top-left, top-right, bottom-right, bottom-left.
void RoundedPath4(
    cairo_t* cr, double x, double y, double w, double h, double tl, double tr, double br, double bl);
// Fills the current path with a vertical gradient from top to bottom over [y0, y1].
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve = false);
// Fills a whole pixel rectangle with a flat colour.
void FillRect(cairo_t* cr, const TRect& r, Rgb c, double alpha = 1.0);
// Strokes a one-pixel line inside the edge of r, pixel aligned.
void StrokeRectInside(cairo_t* cr, const TRect& r, Rgb c, double alpha = 1.0);

// 24-bit image of the surface's pixels (alpha composited over black).
BmpImage ToBmp24(cairo_surface_t* s);
// 24-bit grey image of the surface's alpha (255 = opaque): the alpha pictures of layers and glows.
BmpImage AlphaToGrey24(cairo_surface_t* s);
// 1-bit mask from the surface's alpha: pixels at least half covered are inside (black).
BmpImage AlphaToMask1(cairo_surface_t* s);

} // namespace zp
