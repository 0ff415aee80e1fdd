// The bars' picture: the status bar with its size grip and its sunken parts, and the gauge turned
// upright. A picture of its own, so the controls' picture stays as it was.

#include "skins/generator/ControlGeometry.h"
#include "skins/generator/Look.h"
#include "skins/generator/SkinPictures.h"

#include <cmath>

namespace zp {

namespace {

using namespace ctl;

// Draws an element made for a horizontal bar turned upright into r: its left end at the bottom.
void Upright(cairo_t* cr, const TRect& r, const DrawFn& draw)
{
    cairo_save(cr);
    cairo_translate(cr, r.left, r.bottom);
    cairo_rotate(cr, -M_PI / 2);
    draw(cr, TRect(0, 0, r.Height(), r.Width()));
    cairo_restore(cr);
}

// The size grip: rows of dots that shorten toward the top-left, over the key colour.
void SizeGrip(cairo_t* cr, const Theme& t, const TRect& r)
{
    FillRect(cr, r, Rgb::Hex(kKey));
    const Rgb dark = t.style == Style::Soft ? t.face.Darker(0.35) : t.shadow;
    const Rgb light = t.style == Style::Soft ? t.face.Lighter(0.25) : t.light;
    for (int row = 0; row < 4; ++row)
        for (int col = 3 - row; col < 4; ++col) {
            const int x = r.left + 3 * col, y = r.top + 3 * row;
            FillRect(cr, TRect(x + 1, y + 1, x + 3, y + 3), light);
            FillRect(cr, TRect(x, y, x + 2, y + 2), dark);
        }
}

// One part of the status bar: its band seen through a sunken frame.
void StatusPanel(cairo_t* cr, const Theme& t, const TRect& r)
{
    // The part sits two pixels down in the bar: the band is drawn from the bar's top.
    DrawStatusBand(cr, t, TRect(r.left, r.top - 2, r.right, r.top - 2 + kStatusBar.cy));
    if (t.style == Style::Bevel) {
        FillRect(cr, TRect(r.left, r.top, r.right, r.top + 1), t.shadow);
        FillRect(cr, TRect(r.left, r.top, r.left + 1, r.bottom), t.shadow);
        FillRect(cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.light);
        FillRect(cr, TRect(r.right - 1, r.top, r.right, r.bottom), t.light);
    } else {
        StrokeRectInside(cr, r, t.style == Style::Soft ? t.border : t.shadow, 0.6);
    }
}

} // namespace

void BuildBarAtlas(SkinPictures& skin)
{
    const Theme t = skin.theme;
    Atlas& a = skin.AddActive(std::make_unique<Atlas>(pic::kBars, PictureKind::Color24, 256));

    a.Place("statusbar", kStatusBar.cx, kStatusBar.cy,
        [t](cairo_t* cr, const TRect& r) { DrawStatusBand(cr, t, r); });
    a.Place("statusbar.grip", kSizeGrip, kSizeGrip, [t](cairo_t* cr, const TRect& r) { SizeGrip(cr, t, r); });
    a.Place("statuspanel", kStatusPanel.cx, kStatusPanel.cy,
        [t](cairo_t* cr, const TRect& r) { StatusPanel(cr, t, r); });

    a.NextShelf();
    a.Place("vgauge", kVGauge.cx, kVGauge.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.face);
        DrawFace(cr, t, r, Face::Groove, State::Normal);
    });
    a.Place(
        "vgauge.fill", kVGauge.cx - 4, t.style == Style::Bevel ? 10 : 20, [t](cairo_t* cr, const TRect& r) {
            Upright(
                cr, r, [t](cairo_t* c, const TRect& h) { DrawFace(c, t, h, Face::Progress, State::Normal); });
        });
}

} // namespace zp
