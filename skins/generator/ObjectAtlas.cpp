// The caption objects' picture: caption buttons in every state, their restore looks and the
// animated tray button's frames; plus the glow pictures of the dark skin.

#include <cmath>

#include "skins/generator/Look.h"
#include "skins/generator/SkinPictures.h"

namespace zp {

namespace {

// Which sign a caption button shows and whether it takes the close button's colours; it is passed
// by value into every state's painter.
struct ButtonLook {
    Sign sign;
    bool close;
};

// One caption button in a state ("normal", "hot", "down", "inactive") over the caption
// background of the frame rows it covers (frameTop), so it sits seamlessly on the band.
void PaintCaptionButton(
    cairo_t* cr, const Theme& t, const TRect& r, int frameTop, ButtonLook look, const std::string& state)
{
    // Only the "inactive" state paints the caption background in its inactive colours; "hot" and
    // "down" sit on the active background.
    const bool inactive = state == "inactive";
    cairo_save(cr);
    // The shift by r.top - frameTop lets the caption background be drawn for frame rows starting
    // at frameTop and still land in this cell; save and restore keep that shift away from the sign
    // drawn afterwards.
    cairo_translate(cr, 0, r.top - frameTop);
    PaintCaptionBackground(cr, t, r.left, r.Width(), frameTop, r.Height(), !inactive);
    cairo_restore(cr);
    // Sign scale for the Soft and Bevel branches; the Glass branch passes its own 0.85.
    const double k = t.style == Style::Bevel ? 0.9 : 1.0;
    switch (t.style) {
    case Style::Soft: {
        Rgb sign = inactive ? t.disabledText : Rgb::Hex(0xc9ccd1);
        // Hot and down fill a rounded cell inset by one pixel: the close button in opaque colours,
        // other buttons in translucent white (0.13) or black (0.35) so the caption gradient shows
        // through; the sign then turns white.
        if (state == "hot" || state == "down") {
            Rgb fill = look.close ? Rgb::Hex(0xe0484e) : Rgb {1, 1, 1};
            double a = look.close ? 1.0 : 0.13;
            if (state == "down") {
                fill = look.close ? Rgb::Hex(0xa83237) : Rgb {0, 0, 0};
                a = look.close ? 1.0 : 0.35;
            }
            RoundedPath(cr, r.left + 1, r.top + 1, r.Width() - 2, r.Height() - 2, 3);
            SetColor(cr, fill, a);
            cairo_fill(cr);
            sign = {1, 1, 1};
        }
        // This comes after the white assignment, so the system menu sign keeps the accent colour
        // in every state but "inactive".
        if (look.sign == Sign::SysMenu && !inactive)
            sign = t.accent;
        DrawSign(cr, r, look.sign, sign, k);
        break;
    }
    case Style::Glass: {
        const double cx = r.left + r.Width() / 2.0, cy = r.top + r.Height() / 2.0;
        // The gem fills the shorter side less 1.5 pixels: a 22 x 21 cell gives a radius of 9.
        const double rad = std::min(r.Width(), r.Height()) / 2.0 - 1.5;
        Rgb top = Rgb::Hex(0xf3f9ff), bottom = Rgb::Hex(0x8fbbe6), line = Rgb::Hex(0x4f7ea9);
        if (look.close) {
            top = Rgb::Hex(0xfbe3e0);
            bottom = Rgb::Hex(0xd9534f);
            line = Rgb::Hex(0x9b2f2b);
        }
        // The state overrides the base or close colours; for "down", top is taken from the base
        // bottom before bottom is replaced, and "inactive" resets the close button's colours too.
        if (state == "hot") {
            top = Rgb {1, 1, 1};
            bottom = look.close ? Rgb::Hex(0xf0443a) : Rgb::Hex(0x4fa3f0);
        } else if (state == "down") {
            top = bottom.Darker(0.15);
            bottom = look.close ? Rgb::Hex(0xf7b5ae) : Rgb::Hex(0xc4def6);
            line = line.Darker(0.2);
        } else if (inactive) {
            top = Rgb::Hex(0xf7f8fa);
            bottom = Rgb::Hex(0xc5ccd4);
            line = Rgb::Hex(0x98a2ad);
        }
        cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
        // The fill preserves the circle path so the stroke below outlines the same circle.
        FillVertical(cr, cy - rad, cy + rad, top, bottom, true);
        SetColor(cr, line);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The gem's highlight.
        cairo_save(cr);
        cairo_translate(cr, cx, cy - rad * 0.45);
        // The scale turns the unit circle into an ellipse 0.72 rad wide and 0.42 rad high, centred
        // 0.45 rad above the gem centre; cairo keeps the path through the restore, so the fill
        // below still uses it.
        cairo_scale(cr, rad * 0.72, rad * 0.42);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, {1, 1, 1}, state == "down" ? 0.35 : 0.7);
        cairo_fill(cr);
        Rgb sign = look.close && !inactive ? Rgb {1, 1, 1}
            : inactive                     ? Rgb::Hex(0x6b7683)
                                           : Rgb::Hex(0x15324f);
        DrawSign(cr, r, look.sign, sign, 0.85);
        break;
    }
    case Style::Bevel: {
        // The Bevel system menu is only its icon on the caption background, with no face or bevel.
        if (look.sign == Sign::SysMenu) {
            DrawSign(cr, r, look.sign, inactive ? t.face : Rgb::Hex(0xffd75e), 0.9);
            break;
        }
        FillRect(cr, r, state == "hot" ? t.btnHotTop : t.face);
        // One-pixel lines, top and left in tl, then bottom and right in br; the later lines
        // overwrite the top-right and bottom-left corner pixels with br.
        auto ring = [&](const TRect& q, Rgb tl, Rgb br) {
            FillRect(cr, TRect(q.left, q.top, q.right, q.top + 1), tl);
            FillRect(cr, TRect(q.left, q.top, q.left + 1, q.bottom), tl);
            FillRect(cr, TRect(q.left, q.bottom - 1, q.right, q.bottom), br);
            FillRect(cr, TRect(q.right - 1, q.top, q.right, q.bottom), br);
        };
        TRect g = r;
        // Pressed swaps the bevel colours so the button looks sunken, and moves the sign one pixel
        // right and down.
        if (state == "down") {
            ring(r, t.darkShadow, t.light);
            ring(r.Inflated(-1, -1), t.shadow, t.face);
            g = r.Translated(1, 1);
        } else {
            ring(r, t.light, t.darkShadow);
            ring(r.Inflated(-1, -1), t.face, t.shadow);
        }
        DrawSign(cr, g, look.sign, inactive ? t.shadow : t.faceText, k);
        break;
    }
    }
}

// A soft halo in the accent colour around a w x h button, margin g on every side.
void PaintGlow(cairo_t* cr, const TRect& r, int g, Rgb c, double peak, bool alphaOnly)
{
    // The button rectangle is r shrunk by g on every side; the glow fills the margin between.
    const double x0 = r.left + g, y0 = r.top + g, w = r.Width() - 2 * g, h = r.Height() - 2 * g;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            // Distance to the button's rounded rectangle (negative inside).
            const double rad = 3;
            // A signed distance to a box with rounded corners of radius 3, measured from each
            // pixel's centre.
            const double qx = std::abs(x + 0.5 - (x0 + w / 2)) - (w / 2 - rad);
            const double qy = std::abs(y + 0.5 - (y0 + h / 2)) - (h / 2 - rad);
            const double d
                = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - rad;
            // Outside, the glow falls off over about g / 2: at d = g / 2 it is exp(-1), about 0.37
            // of peak; inside it fades much faster, so at d = -3 it is about 0.011 of peak.
            const double a
                = d > 0 ? peak * std::exp(-(d * d) / (g * g / 4.0)) : peak * std::exp(-(d * d) / 2.0);
            cairo_rectangle(cr, x, y, 1, 1);
            // In alpha-only mode the colour is black and a alone carries the glow, which is what
            // the grey alpha picture keeps.
            if (alphaOnly)
                cairo_set_source_rgba(cr, 0, 0, 0, a);
            else
                SetColor(cr, c);
            cairo_fill(cr);
        }
    }
}

} // namespace

void BuildObjectAtlas(SkinPictures& skin)
{
    // Copies, so the painter lambdas below can capture the theme by value.
    const Theme t = skin.theme;
    const FrameLayout f = skin.frame;
    Atlas& a = skin.AddActive(std::make_unique<Atlas>(pic::kObjects, PictureKind::Color24, 256));
    // Every caption button row uses the theme's button size and the frame's button row top, so its
    // background lines up with the frame.
    const int w = t.capButtonW, h = t.capButtonH, top = f.buttons.top;
    // States are passed to PlaceStates in this order for every row.
    const std::vector<std::string> states {"normal", "hot", "down", "inactive"};
    auto row = [&](const std::string& name, ButtonLook look, int bw, int bh, int frameTop) {
        a.PlaceStates(
            name, states, bw, bh, [t, look, frameTop](cairo_t* cr, const TRect& r, const std::string& s) {
                PaintCaptionButton(cr, t, r, frameTop, look, s);
            });
    };
    row("close", {Sign::Close, true}, w, h, top);
    row("max", {Sign::Maximize, false}, w, h, top);
    row("max.restore", {Sign::Restore, false}, w, h, top);
    row("min", {Sign::Minimize, false}, w, h, top);
    row("min.restore", {Sign::Restore, false}, w, h, top);
    row("rollup", {Sign::RollUp, false}, w, h, top);
    row("rollup.restore", {Sign::RollDown, false}, w, h, top);
    // The system menu icon is square and centred on the caption row: a row at 0 with height 32 and
    // size 18 gives sysTop = 0 + 16 - 9 = 7.
    const int sys = t.style == Style::Bevel ? 16 : 18;
    const int sysTop = f.captionRow.top + f.captionRow.Height() / 2 - sys / 2;
    row("sysmenu", {Sign::SysMenu, false}, sys, sys, sysTop);
    if (t.style == Style::Soft) {
        // Minimize to tray: an animated button whose arrow sinks into the tray and glows.
        row("tray", {Sign::Tray, false}, w, h, top);
        a.NextShelf();
        constexpr int kFrames = 6;
        // Six frames side by side in one cell w * 6 wide; frame i starts at r.left + i * w.
        a.Place("tray.frames", w * kFrames, h, [t, top, w](cairo_t* cr, const TRect& r) {
            for (int i = 0; i < kFrames; ++i) {
                const TRect fr = TRect::FromSize(r.left + i * w, r.top, w, r.Height());
                cairo_save(cr);
                cairo_translate(cr, 0, fr.top - top);
                PaintCaptionBackground(cr, t, fr.left, fr.Width(), top, fr.Height(), true);
                cairo_restore(cr);
                // k runs 0, 0.2 to 1: the fill alpha grows from 0.08 to 0.30, the sign moves by
                // -2, -1, 0, 0, 1, 2 pixels, and its colour mixes toward a lighter accent.
                const double k = i / double(kFrames - 1);
                RoundedPath(cr, fr.left + 1, fr.top + 1, fr.Width() - 2, fr.Height() - 2, 3);
                SetColor(cr, t.accent, 0.08 + 0.22 * k);
                cairo_fill(cr);
                TRect sign = fr.Translated(0, int(std::lround(-2 + 4 * k)));
                DrawSign(cr, sign, Sign::Tray, Rgb::Hex(0xc9ccd1).Mix(t.accent.Lighter(0.3), k));
            }
        });
    }
    if (t.style == Style::Soft) {
        // Glow layers: shown beside a hot caption button and around a hot push button.
        const int g = 8;
        // Each glow adds a colour picture, then an alpha picture of the same size, the button plus
        // margin on each side, in that order.
        auto glow = [&](const std::string& file, const std::string& alphaFile, int bw, int bh, int margin) {
            Atlas& c = skin.AddActive(
                std::make_unique<Atlas>(file, PictureKind::Color24, bw + 2 * margin, bh + 2 * margin));
            // The colour picture is flat; the glow's whole shape comes from the alpha picture.
            c.Draw([t](cairo_t* cr, const TRect& r) { FillRect(cr, r, t.accent.Lighter(0.15)); });
            Atlas& al = skin.AddActive(
                std::make_unique<Atlas>(alphaFile, PictureKind::Alpha24, bw + 2 * margin, bh + 2 * margin));
            al.Draw([margin](cairo_t* cr, const TRect& r) { PaintGlow(cr, r, margin, {}, 0.75, true); });
        };
        glow(pic::kGlow, pic::kGlowAlpha, w, h, g);
        // The push button glow is 75 x 23 with a margin of 6, so both its pictures are 87 x 35.
        glow(pic::kButtonGlow, pic::kButtonGlowAlpha, 75, 23, 6);
    }
}

} // namespace zp
