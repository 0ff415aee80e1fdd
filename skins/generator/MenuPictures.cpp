// Menu items, the main menu bar and its buttons, and the popup and hint frames.

#include <cmath>

#include "skins/generator/Look.h"
#include "skins/generator/MenuGeometry.h"
#include "skins/generator/SkinPictures.h"

namespace zp {

namespace {

using namespace menu;

// A menu item as a whole row (normal or hot), drawn with its top-left at (x, y).
void PaintItem(cairo_t* cr, const Theme& t, double x, double y, bool hot)
{
    // The row is kItem in size (100 by 20), with x and y truncated to whole pixels; the gutter is
    // a strip kGutter (22) pixels wide at its left in the menu side colour.
    const TRect r = TRect::FromSize(int(x), int(y), kItem.cx, kItem.cy);
    FillRect(cr, r, t.menuBg);
    FillRect(cr, TRect(r.left, r.top, r.left + kGutter, r.bottom), t.menuSide);
    // A hot row shows the selection face, one pixel in from each side, over the whole row, gutter
    // included.
    if (hot)
        DrawFace(cr, t, r.Inflated(-1, 0), Face::Item, State::Normal);
    if (hot && t.style == Style::Glass) {
        // The glass menus tint their hot rows more gently than the selection of a list.
        FillRect(cr, r, t.menuBg);
        // The path is inset half a pixel so the 1-pixel stroke covers whole pixels; it is 3 pixels
        // narrower and 1 shorter than the row, with corner radius 3.
        RoundedPath(cr, r.left + 1.5, r.top + 0.5, r.Width() - 3, r.Height() - 1, 3);
        FillVertical(cr, r.top, r.bottom, t.menuHot.Lighter(0.5), t.menuHot, true);
        SetColor(cr, t.accent.Lighter(0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// A sprite that shows an item's image slot (at slot within the item) with a sign over it,
// so the sign lands on exactly the pixels the item has there.
void PaintItemSprite(cairo_t* cr, const Theme& t, const TRect& r, const TRect& slot, bool hot,
    const std::function<void(cairo_t*, const TRect&, Rgb)>& sign)
{
    // The whole item is drawn shifted so that its slot lands on r. For the arrow slot at (88, 2)
    // and r at (200, 50), the item starts at (112, 48), so item pixels 88 to 98 fall on 200 to 210
    // and the sign meets the row's own background, gutter and hot face.
    PaintItem(cr, t, r.left - slot.left, r.top - slot.top, hot);
    // The sign takes the text colour that matches the row's hot or normal state.
    sign(cr, r, hot ? t.menuHotText : t.menuText);
}

void PaintBar(cairo_t* cr, const Theme& t, double x, double y, double w)
{
    const TRect r = TRect::FromSize(int(x), int(y), int(w), kBar.cy);
    DrawFace(cr, t, r, Face::ToolPanel, State::Normal);
    // A 1-pixel line along the bar's bottom row: the border colour for Soft, the shadow colour for
    // the other styles.
    FillRect(
        cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.style == Style::Soft ? t.border : t.shadow);
}

void PaintFrame(cairo_t* cr, const Theme& t, const TRect& r, Rgb fill, Rgb line, double radius)
{
    // Bevel frames are square and ignore the radius.
    if (t.style == Style::Bevel) {
        FillRect(cr, r, fill);
        // A pale fill whose blue part is under 0.95 gets only a black outline and none of the
        // bevel lines below.
        if (fill.Luminance() > 0.8 && fill.b < 0.95) {
            StrokeRectInside(cr, r, {0, 0, 0}); // the classic hint: a plain black line
            return;
        }
        // This is a two-pixel raised edge: face then light on the top and left, dark shadow then
        // shadow on the right and bottom. The right and bottom lines come last, so the corners
        // they share take the darker colours.
        FillRect(cr, TRect(r.left, r.top, r.right, r.top + 1), t.face);
        FillRect(cr, TRect(r.left, r.top, r.left + 1, r.bottom), t.face);
        FillRect(cr, TRect(r.left + 1, r.top + 1, r.right - 1, r.top + 2), t.light);
        FillRect(cr, TRect(r.left + 1, r.top + 1, r.left + 2, r.bottom - 1), t.light);
        FillRect(cr, TRect(r.right - 1, r.top, r.right, r.bottom), t.darkShadow);
        FillRect(cr, TRect(r.left, r.bottom - 1, r.right, r.bottom), t.darkShadow);
        FillRect(cr, TRect(r.right - 2, r.top + 1, r.right - 1, r.bottom - 1), t.shadow);
        FillRect(cr, TRect(r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1), t.shadow);
        return;
    }
    // Outside a rounded frame the picture shows the fill too; the mask cuts it away.
    FillRect(cr, r, t.style == Style::Glass ? fill : line);
    RoundedPath(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1, radius);
    SetColor(cr, fill);
    // The path is kept after the fill so the stroke can outline the same rounded shape.
    cairo_fill_preserve(cr);
    SetColor(cr, line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

} // namespace

void BuildMenuPictures(SkinPictures& skin)
{
    // The theme is copied, and each painting lambda captures its own copy, so none of them refers
    // back to skin.
    const Theme t = skin.theme;
    Atlas& a = skin.AddActive(std::make_unique<Atlas>(pic::kMenus, PictureKind::Color24, 256));
    a.Place("item.normal", kItem.cx, kItem.cy,
        [t](cairo_t* cr, const TRect& r) { PaintItem(cr, t, r.left, r.top, false); });
    a.Place("item.hot", kItem.cx, kItem.cy,
        [t](cairo_t* cr, const TRect& r) { PaintItem(cr, t, r.left, r.top, true); });
    // A divider repeats the item's background and gutter. Its line is 2 pixels below the top and
    // runs from 4 pixels past the gutter to 2 pixels before the right edge. Soft uses one light
    // line; the other styles use a shadow line over a light line, which looks etched.
    a.Place("item.divider", kDivider.cx, kDivider.cy, [t](cairo_t* cr, const TRect& r) {
        FillRect(cr, r, t.menuBg);
        FillRect(cr, TRect(r.left, r.top, r.left + kGutter, r.bottom), t.menuSide);
        const int y = r.top + 2;
        FillRect(cr, TRect(r.left + kGutter + 4, y, r.right - 2, y + 1),
            t.style == Style::Soft ? t.light : t.shadow);
        if (t.style != Style::Soft)
            FillRect(cr, TRect(r.left + kGutter + 4, y + 1, r.right - 2, y + 2), t.light);
    });
    a.NextShelf();
    for (bool hot : {false, true}) {
        const std::string suffix = hot ? ".hot" : ".normal";
        // These sprites are only the size of a slot: 16 by 16 for the image slot and 10 by 16 for
        // the arrow. Each is placed twice, as for example "item.check.normal" and
        // "item.check.hot".
        a.Place("item.check" + suffix, kImageRect.Width(), kImageRect.Height(),
            [t, hot](cairo_t* cr, const TRect& r) {
                PaintItemSprite(cr, t, r, kImageRect, hot,
                    [](cairo_t* c, const TRect& q, Rgb col) { DrawCheckMark(c, q.Inflated(-2, -2), col); });
            });
        a.Place("item.radio" + suffix, kImageRect.Width(), kImageRect.Height(),
            [t, hot](cairo_t* cr, const TRect& r) {
                PaintItemSprite(cr, t, r, kImageRect, hot, [](cairo_t* c, const TRect& q, Rgb col) {
                    // A filled dot of radius 3 at the slot's centre, which is (8, 8) within the 16
                    // by 16 slot.
                    cairo_arc(c, q.left + q.Width() / 2.0, q.top + q.Height() / 2.0, 3, 0, 2 * M_PI);
                    SetColor(c, col);
                    cairo_fill(c);
                });
            });
        a.Place("item.arrow" + suffix, kArrowRect.Width(), kArrowRect.Height(),
            [t, hot](cairo_t* cr, const TRect& r) {
                PaintItemSprite(cr, t, r, kArrowRect, hot, [](cairo_t* c, const TRect& q, Rgb col) {
                    // A right-pointing arrow of size 4 centred at (5, 8) within the 10 by 16 slot.
                    DrawArrow(c, q.left + q.Width() / 2.0, q.top + q.Height() / 2.0, 4, Dir::Right, col);
                });
            });
    }

    // The main menu bar, its items and its window buttons.
    a.NextShelf();
    a.Place("bar", kBar.cx, kBar.cy,
        [t](cairo_t* cr, const TRect& r) { PaintBar(cr, t, r.left, r.top, r.Width()); });
    // The normal state is the bar alone. Hot and down add a face inset to 48 by 18. Bevel uses the
    // tool face, hot or down. The other styles use a hot button face for hot and the selection
    // look of an item for down.
    a.PlaceStates("baritem", {"normal", "hot", "down"}, kBarItem.cx, kBarItem.cy,
        [t](cairo_t* cr, const TRect& r, const std::string& s) {
            PaintBar(cr, t, r.left, r.top, r.Width());
            if (s == "hot")
                DrawFace(cr, t, r.Inflated(-1, -2), t.style == Style::Bevel ? Face::Tool : Face::Button,
                    State::Hot);
            else if (s == "down")
                DrawFace(cr, t, r.Inflated(-1, -2), t.style == Style::Bevel ? Face::Tool : Face::Item,
                    t.style == Style::Bevel ? State::Down : State::Normal);
        });
    a.NextShelf();
    struct BarButton {
        const char* name;
        Sign sign;
    };
    // Five buttons in four states each, every one 16 by 16.
    for (BarButton b : {BarButton {"mbclose", Sign::Close}, BarButton {"mbmax", Sign::Maximize},
             BarButton {"mbmax.restore", Sign::Restore}, BarButton {"mbmin", Sign::Minimize},
             BarButton {"mbsysmenu", Sign::SysMenu}})
        a.PlaceStates(b.name, {"normal", "hot", "down", "inactive"}, kBarButton, kBarButton,
            [t, b](cairo_t* cr, const TRect& r, const std::string& s) {
                // The bar runs behind the buttons, which sit 3 pixels below its top.
                cairo_save(cr);
                // The bar is painted 3 pixels higher, clipped to the button, so each button
                // repeats bar rows 3 to 18. The restore drops the clip before the face and sign
                // are drawn.
                cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
                cairo_clip(cr);
                PaintBar(cr, t, r.left, r.top - 3, r.Width());
                cairo_restore(cr);
                // Both "normal" and "inactive" map to State::Normal, so neither shows a face.
                State st = s == "hot" ? State::Hot : s == "down" ? State::Down : State::Normal;
                if (st != State::Normal)
                    DrawFace(cr, t, r, Face::Tool, st);
                // Inactive buttons use the disabled text colour. In every other state the
                // system-menu sign takes the accent colour instead of the glyph colour.
                Rgb c = s == "inactive" ? t.disabledText : GlyphColor(t, Face::Tool, st);
                if (b.sign == Sign::SysMenu && s != "inactive")
                    c = t.accent;
                DrawSign(cr, r, b.sign, c, 0.8);
            });

    // Popup menu frame and hint frame: each a picture of its own, cut in nine parts.
    const double popupRadius = t.style == Style::Glass ? 6 : t.style == Style::Soft ? 4 : 0;
    // The popup and hint frames are atlases of their own, 60 by 60 and 40 by 30. Their radius is 6
    // and 5 for Glass, 4 and 3 for Soft, and 0 for any other style.
    Atlas& p
        = skin.AddActive(std::make_unique<Atlas>(pic::kPopup, PictureKind::Color24, kPopup.cx, kPopup.cy));
    p.Draw([t, popupRadius](cairo_t* cr, const TRect& r) {
        PaintFrame(cr, t, r, t.menuBg, t.style == Style::Soft ? t.light : t.border, popupRadius);
    });
    const double hintRadius = t.style == Style::Glass ? 5 : t.style == Style::Soft ? 3 : 0;
    Atlas& h = skin.AddActive(std::make_unique<Atlas>(pic::kHint, PictureKind::Color24, kHint.cx, kHint.cy));
    h.Draw([t, hintRadius](cairo_t* cr, const TRect& r) {
        PaintFrame(cr, t, r, t.hintBg, t.style == Style::Soft ? t.accent.Darker(0.35) : t.border, hintRadius);
        // Soft hints get an accent line at 0.8 opacity on the second row, kept 3 pixels in from
        // each side.
        if (t.style == Style::Soft)
            FillRect(cr, TRect(r.left + 3, r.top + 1, r.right - 3, r.top + 2), t.accent, 0.8);
    });
    // Only Glass builds masks. Soft frames are rounded too but get none.
    if (t.style == Style::Glass) {
        // Glass popups and hints have rounded, masked corners.
        auto mask = [&](const std::string& file, TSize size, double radius) {
            Atlas& m = skin.AddActive(std::make_unique<Atlas>(file, PictureKind::Mask1, size.cx, size.cy));
            m.Draw([radius](cairo_t* cr, const TRect& r) {
                // Antialiasing is off so every pixel of the one-bit mask is either fully in or
                // fully out. Unlike the frame's outline, the path spans the full rectangle.
                cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
                RoundedPath(cr, r.left, r.top, r.Width(), r.Height(), radius);
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_fill(cr);
            });
        };
        // The masks use the same sizes and radii as their frames, so the cut corners line up with
        // the drawn ones.
        mask(pic::kPopupMask, kPopup, popupRadius);
        mask(pic::kHintMask, kHint, hintRadius);
    }
}

} // namespace zp
