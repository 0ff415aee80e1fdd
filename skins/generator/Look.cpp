/*
 * Paints the faces of skin controls onto a cairo context in one of three styles: Bevel (classic
 * two-ring edges), Soft (dark rounded boxes with a faint sheen) and Glass (rounded boxes with a
 * glossy upper half). DrawFace is the main entry point: it picks colours from the Theme by Face
 * and State and uses the private Bevel, SoftBox, GlassBox and ButtonFace helpers, sometimes
 * calling itself for a simpler face. The other public routines draw the small parts: arrows, check
 * marks, check boxes, radios, grips, the status band and the caption and tree signs. StateFromName
 * turns a state's text name into a State.
 */
#include "skins/generator/Look.h"

#include <cmath>

namespace zp {

// Matching is exact and case-sensitive; any unknown name, including an empty one, gives
// State::Normal.
State StateFromName(const std::string& n)
{
    if (n == "hot")
        return State::Hot;
    if (n == "down")
        return State::Down;
    if (n == "focused")
        return State::Focused;
    if (n == "disabled")
        return State::Disabled;
    return State::Normal;
}

namespace {

// Classic three-dimensional edge: two one-pixel rings, raised or sunken.
void Bevel(cairo_t* cr, const Theme& t, const TRect& r, bool raised, bool thick = true)
{
    // Strokes the top and left edges of q in tl and the bottom and right edges in br. The
    // half-pixel offsets put each 1-pixel line on a single pixel row or column; for q =
    // (0,0,10,10) the light edge covers column 0 and row 0, and the dark edge covers column 9 and
    // row 9.
    auto ring = [&](const TRect& q, Rgb tl, Rgb br) {
        cairo_set_line_width(cr, 1);
        SetColor(cr, tl);
        cairo_move_to(cr, q.left + 0.5, q.bottom - 1);
        cairo_line_to(cr, q.left + 0.5, q.top + 0.5);
        cairo_line_to(cr, q.right - 1, q.top + 0.5);
        cairo_stroke(cr);
        SetColor(cr, br);
        cairo_move_to(cr, q.right - 0.5, q.top);
        cairo_line_to(cr, q.right - 0.5, q.bottom - 0.5);
        cairo_line_to(cr, q.left, q.bottom - 0.5);
        cairo_stroke(cr);
    };
    // A raised edge is light at the top-left and dark at the bottom-right, and a sunken edge swaps
    // them. With thick set, a second ring is drawn one pixel further inside; without it only the
    // outer ring is drawn.
    if (raised) {
        ring(r, t.light, t.darkShadow);
        if (thick)
            ring(r.Inflated(-1, -1), t.face.Lighter(0.4), t.shadow);
    } else {
        ring(r, t.shadow, t.light);
        if (thick)
            ring(r.Inflated(-1, -1), t.darkShadow, t.face.Lighter(0.3));
    }
}

void SoftBox(cairo_t* cr, const Theme& t, const TRect& r, Rgb top, Rgb bottom, Rgb line, double radius,
    bool sheen = true)
{
    // The path is inset by half a pixel so the 1-pixel outline stays inside r. The stroke below
    // depends on this path still being set after FillVertical.
    RoundedPath(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1, radius);
    FillVertical(cr, r.top, r.bottom, top, bottom, true);
    SetColor(cr, line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The highlight starts and ends radius pixels from the sides so it stays off the rounded
    // corners. Its alpha is 0.09 on Soft and 0.7 otherwise. Callers turn it off for pressed and
    // disabled looks.
    if (sheen) {
        // A faint highlight under the top edge gives the dark surfaces their depth.
        cairo_move_to(cr, r.left + radius, r.top + 1.5);
        cairo_line_to(cr, r.right - radius, r.top + 1.5);
        SetColor(cr, {1, 1, 1}, t.style == Style::Soft ? 0.09 : 0.7);
        cairo_stroke(cr);
    }
}

void GlassBox(cairo_t* cr, const Theme& t, const TRect& r, Rgb top, Rgb bottom, Rgb line, double radius)
{
    RoundedPath(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1, radius);
    FillVertical(cr, r.top, r.bottom, top, bottom, true);
    SetColor(cr, line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The gloss: the upper half catches the light.
    const double h = r.Height();
    // The gloss covers about the upper half, with rounded top corners and square bottom ones. For
    // a 23-pixel-high box it is max(1, 11.5 - 1.5) = 10 pixels high, faded from 0.85 to 0.25 white
    // down to r.top + 11.5.
    RoundedPath4(cr, r.left + 1.5, r.top + 1.5, r.Width() - 3, std::max(1.0, h / 2 - 1.5), radius - 1,
        radius - 1, 0, 0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, r.top, 0, r.top + h / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.25);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    (void)t;
}

void ButtonFace(cairo_t* cr, const Theme& t, const TRect& r, State s)
{
    // Each style gives a distinct look to each State. Any state without its own case, including
    // Disabled in Bevel, gets the Normal look.
    switch (t.style) {
    case Style::Bevel: {
        Rgb fill = s == State::Hot ? t.btnHotTop : s == State::Down ? t.btnDownTop : t.face;
        FillRect(cr, r, fill);
        // Bevel pressed buttons are flat: a dark frame with a shadow frame inside and no light
        // edge. A focused button keeps its raised bevel, drawn one pixel inside a dark frame.
        if (s == State::Down) {
            StrokeRectInside(cr, r, t.darkShadow);
            StrokeRectInside(cr, r.Inflated(-1, -1), t.shadow);
        } else if (s == State::Focused) {
            StrokeRectInside(cr, r, t.darkShadow);
            Bevel(cr, t, r.Inflated(-1, -1), true);
        } else {
            Bevel(cr, t, r, true);
        }
        break;
    }
    case Style::Soft: {
        switch (s) {
        case State::Hot:
            // The hot outline is the accent mixed with the border colour, a weaker highlight than
            // the full accent used for focus.
            SoftBox(cr, t, r, t.btnHotTop, t.btnHotBottom, t.accent.Mix(t.border, 0.45), t.radius);
            break;
        case State::Down:
            SoftBox(cr, t, r, t.btnDownTop, t.btnDownBottom, t.border, t.radius, false);
            break;
        case State::Focused:
            SoftBox(cr, t, r, t.btnTop, t.btnBottom, t.accent, t.radius);
            break;
        case State::Disabled:
            SoftBox(cr, t, r, t.face, t.face, t.light.Mix(t.face, 0.5), t.radius, false);
            break;
        default:
            SoftBox(cr, t, r, t.btnTop, t.btnBottom, t.border, t.radius);
        }
        break;
    }
    case Style::Glass: {
        switch (s) {
        case State::Hot:
            GlassBox(cr, t, r, t.btnHotTop, t.btnHotBottom, t.accent, t.radius);
            break;
        case State::Down:
            GlassBox(cr, t, r, t.btnDownTop, t.btnDownBottom, t.accent.Darker(0.25), t.radius);
            break;
        case State::Focused:
            GlassBox(cr, t, r, t.btnTop, t.btnBottom, t.accent, t.radius);
            // Focus on glass adds a translucent accent ring one pixel inside the outline.
            RoundedPath(cr, r.left + 1.5, r.top + 1.5, r.Width() - 3, r.Height() - 3, t.radius - 1);
            SetColor(cr, t.accent, 0.45);
            cairo_stroke(cr);
            break;
        case State::Disabled:
            GlassBox(cr, t, r, t.face.Lighter(0.4), t.face, t.border.Lighter(0.45), t.radius);
            break;
        default:
            GlassBox(cr, t, r, t.btnTop, t.btnBottom, t.border, t.radius);
        }
        break;
    }
    }
}

} // namespace

// The checks run in order: Disabled wins over every face, then selected items and fields have
// fixed text colours, and only then does Soft turn hot or pressed glyphs white.
Rgb GlyphColor(const Theme& t, Face face, State s)
{
    if (s == State::Disabled)
        return t.disabledText;
    if (face == Face::Item)
        return t.highlightText;
    if (face == Face::Field)
        return t.windowText;
    if (t.style == Style::Soft && (s == State::Hot || s == State::Down))
        return {1, 1, 1};
    return t.btnText;
}

void DrawFace(cairo_t* cr, const Theme& t, const TRect& r, Face face, State s)
{
    // Every face below assumes a 1-pixel line width unless it sets another.
    cairo_set_line_width(cr, 1);
    switch (face) {
    case Face::Button:
    case Face::Thumb:
        // The Soft thumb is a pill inset by 3 pixels whose radius is half its shorter side. A 17 x
        // 30 thumb becomes an 11 x 24 pill with radius 5.5. It never reaches ButtonFace.
        if (face == Face::Thumb && t.style == Style::Soft) {
            // Dark thumbs are slim pills that light up in the accent colour.
            Rgb c = s == State::Hot ? t.light.Lighter(0.25) : s == State::Down ? t.accent : t.light;
            RoundedPath(cr, r.left + 3, r.top + 3, r.Width() - 6, r.Height() - 6,
                std::min(r.Width(), r.Height()) / 2.0 - 3);
            SetColor(cr, c);
            cairo_fill(cr);
            return;
        }
        ButtonFace(cr, t, r, s);
        return;
    case Face::Tool:
        // Tool buttons at rest, and disabled ones, look like the tool panel behind them; only hot
        // and pressed states show a frame.
        if (s == State::Normal || s == State::Disabled) {
            DrawFace(cr, t, r, Face::ToolPanel, State::Normal);
            return;
        }
        // Bevel tool buttons use a single thin ring: sunken when pressed, raised for Hot or
        // Focused.
        if (t.style == Style::Bevel) {
            DrawFace(cr, t, r, Face::ToolPanel, State::Normal);
            if (s == State::Down)
                Bevel(cr, t, r, false, false);
            else
                Bevel(cr, t, r, true, false);
            return;
        }
        ButtonFace(cr, t, r, s);
        return;
    case Face::Field: {
        if (t.style == Style::Bevel) {
            FillRect(cr, r, s == State::Disabled ? t.face : t.window);
            Bevel(cr, t, r, false);
            return;
        }
        // The outline turns to the accent colour for Hot and Focused. A Soft field at rest uses
        // darkShadow, so it sinks into the dark face instead of showing the border colour.
        Rgb line = s == State::Hot || s == State::Focused ? t.accent : t.border;
        if (t.style == Style::Soft && s == State::Normal)
            line = t.darkShadow;
        Rgb fill = s == State::Disabled ? t.face : t.window;
        RoundedPath(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1, t.radius - 1);
        SetColor(cr, fill);
        cairo_fill_preserve(cr);
        SetColor(cr, line);
        cairo_stroke(cr);
        if (t.style == Style::Glass) {
            // A soft inner shadow along the top edge.
            cairo_move_to(cr, r.left + 2, r.top + 1.5);
            cairo_line_to(cr, r.right - 2, r.top + 1.5);
            SetColor(cr, t.shadow, 0.35);
            cairo_stroke(cr);
        }
        return;
    }
    case Face::Panel:
        if (t.style == Style::Bevel) {
            FillRect(cr, r, t.face);
            Bevel(cr, t, r, true, false);
        } else if (t.style == Style::Soft) {
            FillRect(cr, r, t.face);
            StrokeRectInside(cr, r, t.border);
            StrokeRectInside(cr, r.Inflated(-1, -1), t.light, 0.35);
        } else {
            cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
            FillVertical(cr, r.top, r.bottom, t.face.Lighter(0.5), t.face);
            StrokeRectInside(cr, r, t.border.Lighter(0.3));
            StrokeRectInside(cr, r.Inflated(-1, -1), {1, 1, 1}, 0.8);
        }
        return;
    case Face::ToolPanel:
        cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
        if (t.style == Style::Bevel) {
            SetColor(cr, t.face);
            cairo_fill(cr);
        } else if (t.style == Style::Soft) {
            FillVertical(cr, r.top, r.bottom, t.face.Lighter(0.05), t.face.Darker(0.12));
        } else {
            FillVertical(cr, r.top, r.bottom, {0.98, 0.99, 1.0}, t.face.Darker(0.04));
        }
        return;
    case Face::Item:
        if (t.style == Style::Bevel) {
            FillRect(cr, r, t.highlight);
        } else if (t.style == Style::Soft) {
            SoftBox(cr, t, r, t.highlight.Lighter(0.1), t.highlight.Darker(0.1), t.highlight.Darker(0.3), 2,
                false);
        } else {
            GlassBox(cr, t, r, t.highlight.Lighter(0.35), t.highlight, t.highlight.Darker(0.2), 3);
        }
        // The focus mark is a 1-on, 1-off dotted rectangle inset 1.5 pixels. The dash is cleared
        // afterwards so later strokes are solid again.
        if (s == State::Focused) {
            cairo_rectangle(cr, r.left + 1.5, r.top + 1.5, r.Width() - 3, r.Height() - 3);
            double dash[] = {1, 1};
            cairo_set_dash(cr, dash, 2, 0);
            SetColor(cr, t.highlightText, 0.8);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        return;
    case Face::Header:
        if (t.style == Style::Bevel) {
            FillRect(cr, r, s == State::Hot ? t.btnHotTop : t.face);
            // The Bevel header is raised unless pressed, and a pressed header is sunken.
            Bevel(cr, t, r, s != State::Down, false);
        } else {
            cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
            Rgb a = t.style == Style::Soft ? t.btnTop : t.btnTop;
            Rgb b = t.style == Style::Soft ? t.btnBottom : t.btnBottom;
            FillVertical(cr, r.top, r.bottom, a, b);
            // Header cells end in a divider on the right and a line below.
            FillRect(cr, TRect(r.right - 1, r.top + 3, r.right, r.bottom - 3), t.border);
            FillRect(cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.border);
        }
        return;
    case Face::Track:
        if (t.style == Style::Bevel) {
            // The classic dithered track.
            FillRect(cr, r, t.face.Lighter(0.5));
            // Checkerboard: each row starts one pixel further right than the row above, and every
            // second pixel gets the face colour over the lighter base. Row 0 covers left, left+2
            // and so on; row 1 covers left+1, left+3 and so on.
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left + (y & 1); x < r.right; x += 2)
                    FillRect(cr, TRect(x, y, x + 1, y + 1), t.face);
        } else if (t.style == Style::Soft) {
            FillRect(cr, r, t.window);
        } else {
            cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
            SetColor(cr, t.face.Lighter(0.3));
            cairo_fill(cr);
        }
        return;
    case Face::Tab: {
        // Normal = behind, Hot = under the mouse, Down = the selected tab, Focused = selected + focus.
        const bool front = s == State::Down || s == State::Focused;
        if (t.style == Style::Bevel) {
            FillRect(cr, r, t.face);
            // The outline's top corners are cut by 2-pixel diagonals. The line at the bottom of a
            // back tab continues the light top edge of the tab page below.
            TRect q = front ? r : TRect(r.left, r.top + 2, r.right, r.bottom);
            cairo_set_line_width(cr, 1);
            SetColor(cr, t.light);
            cairo_move_to(cr, q.left + 0.5, q.bottom);
            cairo_line_to(cr, q.left + 0.5, q.top + 2.5);
            cairo_line_to(cr, q.left + 2.5, q.top + 0.5);
            cairo_line_to(cr, q.right - 3, q.top + 0.5);
            cairo_stroke(cr);
            SetColor(cr, t.darkShadow);
            cairo_move_to(cr, q.right - 2.5, q.top + 1);
            cairo_line_to(cr, q.right - 0.5, q.top + 3);
            cairo_line_to(cr, q.right - 0.5, q.bottom);
            cairo_stroke(cr);
            if (!front)
                FillRect(cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.light);
            if (s == State::Focused) {
                cairo_rectangle(cr, q.left + 3.5, q.top + 3.5, q.Width() - 7, q.Height() - 6);
                double dash[] = {1, 1};
                cairo_set_dash(cr, dash, 2, 0);
                SetColor(cr, t.faceText);
                cairo_stroke(cr);
                cairo_set_dash(cr, nullptr, 0, 0);
            }
            return;
        }
        FillRect(cr, r, t.face);
        const double top = front ? r.top : r.top + 2;
        // The path ends below r.bottom, so no bottom outline is drawn inside r and a front tab
        // stays open towards its page. Back tabs get a border line on their last row instead.
        RoundedPath4(
            cr, r.left + 0.5, top + 0.5, r.Width() - 1, r.bottom - top + 2, t.radius + 1, t.radius + 1, 0, 0);
        Rgb a, b;
        if (t.style == Style::Soft) {
            a = front ? t.face.Lighter(0.08) : s == State::Hot ? t.btnHotTop : t.btnDownBottom;
            b = front ? t.face : s == State::Hot ? t.btnHotBottom : t.btnDownTop;
        } else {
            a = front ? Rgb {1, 1, 1} : s == State::Hot ? t.btnHotTop : t.btnTop;
            b = front ? t.face : s == State::Hot ? t.btnHotBottom : t.btnBottom;
        }
        FillVertical(cr, top, r.bottom, a, b, true);
        SetColor(cr, t.style == Style::Soft ? t.border : t.border);
        cairo_stroke(cr);
        // The selected tab is marked by a 2-pixel accent line under its top edge.
        if (front) {
            cairo_move_to(cr, r.left + 3, top + 1.5);
            cairo_line_to(cr, r.right - 3, top + 1.5);
            SetColor(cr, t.accent);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        } else {
            FillRect(cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.border);
        }
        return;
    }
    case Face::Progress:
        if (t.style == Style::Bevel) {
            FillRect(cr, r, t.face);
            // The Bevel bar leaves one face-coloured pixel at each end of r, so adjacent chunks
            // appear as separate blocks.
            FillRect(cr, TRect(r.left + 1, r.top, r.right - 1, r.bottom), t.highlight);
        } else if (t.style == Style::Soft) {
            cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
            FillVertical(cr, r.top, r.bottom, t.accent.Lighter(0.25), t.accent.Darker(0.15));
        } else {
            cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
            // The Glass bar uses fixed colours that do not come from the theme, with a 0.35 white
            // overlay on its upper half.
            FillVertical(cr, r.top, r.bottom, Rgb::Hex(0x9fe07a), Rgb::Hex(0x3fae2a));
            cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height() / 2.0);
            SetColor(cr, {1, 1, 1}, 0.35);
            cairo_fill(cr);
        }
        return;
    case Face::Groove:
        if (t.style == Style::Bevel) {
            FillRect(cr, r, t.face);
            Bevel(cr, t, r, false, false);
        } else {
            RoundedPath(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1, t.radius);
            SetColor(cr, t.style == Style::Soft ? t.window : t.face.Darker(0.05));
            cairo_fill_preserve(cr);
            SetColor(cr, t.style == Style::Soft ? t.darkShadow : t.border);
            cairo_stroke(cr);
        }
        return;
    }
}

void DrawArrow(cairo_t* cr, double cx, double cy, double size, Dir dir, Rgb c)
{
    // The triangle is 2 * size wide and size deep, centred on (cx, cy). For size 4 at (8, 8)
    // pointing down, the base runs from (4, 6) to (12, 6) and the tip is at (8, 10). The new path
    // drops any path left by the caller.
    const double h = size / 2;
    cairo_new_path(cr);
    switch (dir) {
    case Dir::Down:
        cairo_move_to(cr, cx - size, cy - h);
        cairo_line_to(cr, cx + size, cy - h);
        cairo_line_to(cr, cx, cy + h);
        break;
    case Dir::Up:
        cairo_move_to(cr, cx - size, cy + h);
        cairo_line_to(cr, cx + size, cy + h);
        cairo_line_to(cr, cx, cy - h);
        break;
    case Dir::Left:
        cairo_move_to(cr, cx + h, cy - size);
        cairo_line_to(cr, cx + h, cy + size);
        cairo_line_to(cr, cx - h, cy);
        break;
    case Dir::Right:
        cairo_move_to(cr, cx - h, cy - size);
        cairo_line_to(cr, cx - h, cy + size);
        cairo_line_to(cr, cx + h, cy);
        break;
    }
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
}

void DrawCheckMark(cairo_t* cr, const TRect& b, Rgb c)
{
    // The three points are fixed fractions of b, so the mark scales with the box. The line width
    // is max(1.6, w / 7); an 11-pixel box gives 1.6.
    const double w = b.Width(), h = b.Height();
    cairo_move_to(cr, b.left + w * 0.22, b.top + h * 0.52);
    cairo_line_to(cr, b.left + w * 0.42, b.top + h * 0.72);
    cairo_line_to(cr, b.left + w * 0.78, b.top + h * 0.28);
    SetColor(cr, c);
    cairo_set_line_width(cr, std::max(1.6, w / 7));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, 1);
}

void DrawCheckBox(cairo_t* cr, const Theme& t, const TRect& r, int check, State s)
{
    const bool disabled = s == State::Disabled;
    if (t.style == Style::Bevel) {
        FillRect(cr, r, disabled ? t.face : s == State::Hot ? t.face.Lighter(0.6) : t.window);
        Bevel(cr, t, r, false);
    } else {
        Rgb line = s == State::Hot ? t.accent : t.style == Style::Soft ? t.light.Lighter(0.1) : t.border;
        if (disabled)
            line = t.style == Style::Soft ? t.light : t.border.Lighter(0.4);
        RoundedPath(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1, t.radius - 1);
        // A checked Soft box is filled with the accent colour and gets a white mark, instead of a
        // mark drawn on the window colour.
        if (check == 1 && t.style == Style::Soft && !disabled) {
            SetColor(cr, s == State::Hot ? t.accent.Lighter(0.15) : t.accent);
            cairo_fill_preserve(cr);
            line = t.accent.Darker(0.2);
        } else if (t.style == Style::Glass) {
            FillVertical(cr, r.top, r.bottom, disabled ? t.face : Rgb {1, 1, 1},
                disabled              ? t.face
                    : s == State::Hot ? t.btnHotBottom
                                      : t.face,
                true);
        } else {
            SetColor(cr, disabled ? t.face : t.window);
            cairo_fill_preserve(cr);
        }
        SetColor(cr, line);
        cairo_stroke(cr);
    }
    Rgb mark = disabled ? t.disabledText
                        : (t.style == Style::Soft         ? Rgb {1, 1, 1}
                                : t.style == Style::Glass ? t.accent.Darker(0.3)
                                                          : t.windowText);
    // A check value of 1 draws the mark and 2 draws a filled square. For a 13-pixel box the square
    // is inset by 13 / 4 + 1 = 4 on each side, leaving 5 x 5, at 0.75 alpha, or 0.5 when disabled.
    // Any other value leaves the box empty.
    if (check == 1) {
        DrawCheckMark(cr, r.Inflated(-1, -1), mark);
    } else if (check == 2) {
        TRect q = r.Inflated(-(r.Width() / 4 + 1), -(r.Height() / 4 + 1));
        FillRect(cr, q, t.style == Style::Soft ? t.accent : mark, disabled ? 0.5 : 0.75);
    }
}

void DrawRadio(cairo_t* cr, const Theme& t, const TRect& r, bool checked, State s)
{
    const bool disabled = s == State::Disabled;
    // For a 13-pixel box the radius is 6.5 - 0.5 = 6, so the stroked circle stays inside r.
    const double cx = r.left + r.Width() / 2.0, cy = r.top + r.Height() / 2.0, rad = r.Width() / 2.0 - 0.5;
    cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
    if (t.style == Style::Bevel) {
        SetColor(cr, disabled ? t.face : t.window);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        // With y pointing down, the arc from 0.75π to 1.75π is the upper-left half, drawn in
        // shadow, and the remaining half is drawn light. A darkShadow arc one pixel inside deepens
        // the upper-left, giving the classic sunken circle.
        cairo_arc(cr, cx, cy, rad, M_PI * 0.75, M_PI * 1.75);
        SetColor(cr, t.shadow);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, rad, -M_PI * 0.25, M_PI * 0.75);
        SetColor(cr, t.light);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, rad - 1, M_PI * 0.75, M_PI * 1.75);
        SetColor(cr, t.darkShadow);
        cairo_stroke(cr);
        if (s == State::Hot) {
            cairo_arc(cr, cx, cy, rad - 2, 0, 2 * M_PI);
            SetColor(cr, t.face, 0.5);
            cairo_fill(cr);
        }
    } else {
        Rgb line = s == State::Hot ? t.accent : t.style == Style::Soft ? t.light.Lighter(0.1) : t.border;
        if (t.style == Style::Glass)
            FillVertical(cr, r.top, r.bottom, {1, 1, 1},
                disabled              ? t.face
                    : s == State::Hot ? t.btnHotBottom
                                      : t.face,
                true);
        else {
            SetColor(cr, disabled ? t.face : t.window);
            cairo_fill_preserve(cr);
        }
        SetColor(cr, disabled ? line.Mix(t.face, 0.5) : line);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    if (checked) {
        // The dot's radius is 0.45 of the circle's; for a radius of 6 that is 2.7.
        cairo_arc(cr, cx, cy, rad * 0.45, 0, 2 * M_PI);
        Rgb dot = disabled            ? t.disabledText
            : t.style == Style::Bevel ? t.windowText
                                      : (t.style == Style::Soft ? t.accent : t.accent.Darker(0.15));
        SetColor(cr, dot);
        cairo_fill(cr);
    }
}

void DrawGrip(cairo_t* cr, const TRect& r, bool vertical, Rgb dark, Rgb light)
{
    // Pixel-exact dots, no smoothing: the grips are drawn over a transparent key colour.
    const int step = 3;
    if (vertical) {
        const int x = r.left + r.Width() / 2 - 1;
        // Each dot is a dark pixel with a light pixel diagonally below-right, placed every 3
        // pixels. The y + 2 <= bottom test keeps the light pixel inside r; from top 0 with bottom
        // 12, dots start at 1, 4, 7 and 10.
        for (int y = r.top + 1; y + 2 <= r.bottom; y += step) {
            FillRect(cr, TRect(x, y, x + 1, y + 1), dark);
            FillRect(cr, TRect(x + 1, y + 1, x + 2, y + 2), light);
        }
    } else {
        // Horizontal grips run along the row just above the middle of r, the same way vertical
        // grips run along the column left of the middle.
        const int y = r.top + r.Height() / 2 - 1;
        for (int x = r.left + 1; x + 2 <= r.right; x += step) {
            FillRect(cr, TRect(x, y, x + 1, y + 1), dark);
            FillRect(cr, TRect(x + 1, y + 1, x + 2, y + 2), light);
        }
    }
}

void DrawStatusBand(cairo_t* cr, const Theme& t, const TRect& r)
{
    DrawFace(cr, t, r, Face::ToolPanel, State::Normal);
    // Two lines mark the top edge of the band: a dark line on the first row and a 0.6 light line
    // under it.
    FillRect(cr, TRect(r.left, r.top, r.right, r.top + 1), t.style == Style::Soft ? t.border : t.shadow);
    FillRect(cr, TRect(r.left, r.top + 1, r.right, r.top + 2), t.light, 0.6);
}

void DrawSign(cairo_t* cr, const TRect& r, Sign sign, Rgb c, double k)
{
    const double cx = r.left + r.Width() / 2.0, cy = r.top + r.Height() / 2.0;
    // The context is saved and restored around the sign, so its colour, width and line caps do not
    // affect the caller.
    cairo_save(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, 1.0 * std::max(1.0, k));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    // k scales the sign, and s is its half-extent; k = 1 gives a sign about 8 pixels across.
    const double s = 4 * k;
    switch (sign) {
    case Sign::Close:
        cairo_set_line_width(cr, 1.5 * k);
        cairo_move_to(cr, cx - s, cy - s);
        cairo_line_to(cr, cx + s, cy + s);
        cairo_move_to(cr, cx + s, cy - s);
        cairo_line_to(cr, cx - s, cy + s);
        cairo_stroke(cr);
        break;
    case Sign::Maximize:
        cairo_rectangle(
            cr, std::floor(cx - s) + 0.5, std::floor(cy - s) + 0.5, std::round(2 * s), std::round(2 * s));
        cairo_stroke(cr);
        // The maximize square gets a top bar max(1, k) + 1 pixels thick, the title bar of the
        // drawn window.
        cairo_rectangle(
            cr, std::floor(cx - s), std::floor(cy - s), std::round(2 * s) + 1, std::max(1.0, k) + 1);
        cairo_fill(cr);
        break;
    case Sign::Restore: {
        // Two overlapping windows offset by d. The back one is drawn only where the front one does
        // not cover it. For k = 1, d = 2 and b = 6, so the front square sits at (x0, y0 + 2) and
        // is 6 pixels wide.
        const double d = std::round(2 * k), b = std::round(1.5 * s);
        const double x0 = std::floor(cx - s) + 0.5, y0 = std::floor(cy - s) + 0.5;
        cairo_move_to(cr, x0 + d, y0 + d);
        cairo_line_to(cr, x0 + d, y0);
        cairo_line_to(cr, x0 + d + b, y0);
        cairo_line_to(cr, x0 + d + b, y0 + b);
        cairo_line_to(cr, x0 + b, y0 + b);
        cairo_stroke(cr);
        cairo_rectangle(cr, x0, y0 + d, b, b);
        cairo_stroke(cr);
        break;
    }
    case Sign::Minimize:
        // The minimize bar sits at the bottom of the sign's box and is max(2, 1.5k) pixels high.
        cairo_rectangle(cr, std::floor(cx - s), std::floor(cy + s - std::max(1.0, k)), std::round(2 * s) + 1,
            std::max(2.0, 1.5 * k));
        cairo_fill(cr);
        break;
    case Sign::RollUp:
        DrawArrow(cr, cx, cy, s, Dir::Up, c);
        break;
    case Sign::RollDown:
        DrawArrow(cr, cx, cy, s, Dir::Down, c);
        break;
    case Sign::Tray:
        // The arrow is raised by k and made smaller, to leave room for the bar under it.
        DrawArrow(cr, cx, cy - k, s * 0.75, Dir::Down, c);
        cairo_rectangle(cr, cx - s, cy + s - 1, 2 * s, std::max(1.0, k));
        cairo_fill(cr);
        break;
    case Sign::SysMenu: {
        // The skin's mark: a faceted diamond.
        cairo_move_to(cr, cx, cy - 1.6 * s);
        cairo_line_to(cr, cx + 1.6 * s, cy);
        cairo_line_to(cr, cx, cy + 1.6 * s);
        cairo_line_to(cr, cx - 1.6 * s, cy);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The top-right facet is overlaid with 0.45 white, so the diamond looks cut.
        cairo_move_to(cr, cx, cy - 1.6 * s);
        cairo_line_to(cr, cx + 1.6 * s, cy);
        cairo_line_to(cr, cx, cy);
        cairo_close_path(cr);
        SetColor(cr, {1, 1, 1}, 0.45);
        cairo_fill(cr);
        break;
    }
    case Sign::Ellipsis:
        // Three dots 3k apart, set 2k below the centre so they sit low in the button like text
        // dots.
        for (int i = -1; i <= 1; ++i) {
            cairo_rectangle(cr, std::floor(cx + i * 3 * k) - 0.5 * k, std::floor(cy + 2 * k),
                std::max(1.0, k) + 0.5, std::max(1.0, k) + 0.5);
            cairo_fill(cr);
        }
        break;
    case Sign::Plus:
    case Sign::Minus:
        // The lines are s long and snapped to pixel centres. Butt caps replace the square caps set
        // above, so the ends do not grow by half a pixel.
        cairo_move_to(cr, std::floor(cx - s / 2) + 0.5 - 0.5, std::floor(cy) + 0.5);
        cairo_line_to(cr, std::floor(cx + s / 2) + 0.5, std::floor(cy) + 0.5);
        if (sign == Sign::Plus) {
            cairo_move_to(cr, std::floor(cx) + 0.5, std::floor(cy - s / 2) + 0.5 - 0.5);
            cairo_line_to(cr, std::floor(cx) + 0.5, std::floor(cy + s / 2) + 0.5);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
}

} // namespace zp
