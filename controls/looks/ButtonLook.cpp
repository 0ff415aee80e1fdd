/*
 * Chooses which rectangle of a button description's picture shows a button's state and the font
 * colour that goes with it, draws the built-in face when there is no skin, and places a glyph and
 * a caption inside a rectangle. SelectButtonFace returns the chosen rectangle with active and down
 * flags, and ButtonFontColor takes that face to pick its colour. ButtonGlyphFrame picks the frame
 * of a glyph strip, and DrawButtonContent positions that frame or an image next to the caption
 * according to layout, margin and spacing.
 */
#include "controls/looks/ButtonLook.h"

#include "controls/looks/SkinPart.h"
#include "graphics/zpUtils.h"
#include "skin/SkinControls.h"

#include <algorithm>

namespace zp {

TRect ButtonActiveRect(const TzpDataSkinButtonControl& d)
{
    // The rectangles fall back in a chain: down to active, and active to normal, whenever one is
    // empty.
    return d.activeskinrect.IsEmpty() ? d.skinrect : d.activeskinrect;
}

TRect ButtonDownRect(const TzpDataSkinButtonControl& d)
{
    return d.downskinrect.IsEmpty() ? ButtonActiveRect(d) : d.downskinrect;
}

bool ButtonShowsDown(const TzpButtonLookState& s)
{
    // Grouped buttons always show down. Example: a down, ungrouped button that is focused and
    // held, with the pointer outside, shows up.
    return s.down && (s.groupIndex != 0 || s.mouseIn || (s.focused && !s.held));
}

TzpButtonFace SelectButtonFace(const TzpDataSkinButtonControl& d, const TzpButtonLookState& s)
{
    // With no disabled rectangle, a disabled button falls through to the choices below.
    if (!s.enabled && !d.disabledskinrect.IsEmpty())
        return {d.disabledskinrect, false, false};
    if (ButtonShowsDown(s))
        return {ButtonDownRect(d), true, true};
    if (s.focused && !d.focusedskinrect.IsEmpty() && !s.animating)
        return {d.focusedskinrect, true, false};
    if (s.focused || s.mouseIn)
        return {ButtonActiveRect(d), true, false};
    // A morph reaching progress 1 settles on the active rectangle; any other state ends on the
    // normal one.
    if (!s.morphing || s.progress != 1)
        return {d.skinrect, false, false};
    return {ButtonActiveRect(d), true, false};
}

TColor ButtonFontColor(const TzpDataSkinButtonControl& d, const TzpButtonFace& face, bool enabled,
    bool useSkinFontColor, TColor defaultColor)
{
    // With useSkinFontColor off, only a disabled button takes a colour from the description.
    if (enabled && !useSkinFontColor)
        return defaultColor;
    if (!enabled)
        // A disabled colour equal to the normal one would not tell the states apart.
        return d.disabledfontcolor == d.fontcolor ? TColor(0x808080) : d.disabledfontcolor;
    if (face.active && face.down)
        return d.downfontcolor;
    if (face.active)
        return d.activefontcolor;
    return d.fontcolor;
}

void DrawDefaultButtonFace(DC& dc, const TRect& r, bool pressedLook, bool hotLook)
{
    if (pressedLook)
        DrawFramedFill(dc, r, kDefaultHotFrame, kDefaultPressedFill);
    else if (hotLook)
        DrawFramedFill(dc, r, kDefaultHotFrame, kDefaultHotFill);
    else
        DrawFramedFill(dc, r, clBtnShadow, clBtnFace);
}

int ButtonGlyphFrame(bool enabled, bool down, bool active, int numGlyphs)
{
    // Frames are 1-based: 1 normal, 2 disabled, 3 down, 4 active. Example: an active, not-down
    // button with 3 frames gets 1, because 4 needs more than 3 frames; disabled with 2 frames gets
    // 2.
    if (down && active && numGlyphs > 2)
        return 3;
    if (active && numGlyphs > 3)
        return 4;
    if (enabled || numGlyphs < 2)
        return 1;
    return 2;
}

void DrawButtonContent(DC& dc, const TRect& T, const TzpButtonContent& c)
{
    int gw = 0, gh = 0;
    if (c.drawImage) {
        gw = c.imageSize.cx;
        gh = c.imageSize.cy;
    } else if (c.glyph && !c.glyph->IsEmpty() && c.numGlyphs > 0) {
        // The glyph is a horizontal strip of numGlyphs equal frames.
        gw = c.glyph->Width() / c.numGlyphs;
        gh = c.glyph->Height();
    }
    const bool sideways = c.layout == blGlyphLeft || c.layout == blGlyphRight;
    int tw = 0, th = 0;
    if (!c.caption.empty()) {
        // The caption is measured, word-wrapped, in the space the glyph leaves beside or below it.
        TRect m(0, 0, std::max(0, T.Width() - (sideways ? gw : 0)),
            std::max(0, T.Height() - (sideways ? 0 : gh)));
        dc.DrawText(c.caption, m, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK | DT_CENTER);
        tw = m.Width();
        th = m.Height();
    }
    // Without a glyph no spacing is added, so a caption alone centres exactly.
    const int spacing = gw == 0 ? 0 : c.spacing;
    const int cx = T.left + T.Width() / 2, cy = T.top + T.Height() / 2;
    int gx = 0, gy = 0, tx = 0, ty = 0;
    if (c.margin >= 0) {
        switch (c.layout) {
        case blGlyphLeft:
            gx = T.left + c.margin;
            tx = gx + gw + spacing;
            break;
        case blGlyphRight:
            gx = T.right - gw - c.margin;
            tx = gx - spacing - tw;
            break;
        case blGlyphTop:
            gy = T.top + c.margin;
            ty = gy + gh + spacing;
            break;
        case blGlyphBottom:
            gy = T.bottom - gh - c.margin;
            ty = gy - spacing - th;
            break;
        }
    } else {
        // A negative margin centres the glyph and text as one block. Example: T 0 to 100, gw 16,
        // tw 40, spacing 4 gives hw 30 and cx 50, so the glyph starts at 20 and the text spans 40
        // to 80.
        const int hw = (gw + tw + spacing) / 2, hh = (gh + th + spacing) / 2;
        switch (c.layout) {
        case blGlyphLeft:
            gx = cx - hw;
            tx = cx + hw - tw;
            break;
        case blGlyphRight:
            tx = cx - hw;
            gx = cx + hw - gw;
            break;
        case blGlyphTop:
            gy = cy - hh;
            ty = cy + hh - th;
            break;
        case blGlyphBottom:
            ty = cy - hh;
            gy = cy + hh - gh;
            break;
        }
    }
    // Across the layout axis, glyph and text are each always centred.
    if (sideways) {
        gy = cy - gh / 2;
        ty = cy - th / 2;
    } else {
        gx = cx - gw / 2;
        tx = cx - tw / 2;
    }
    if (gw > 0 && c.drawImage)
        c.drawImage(dc, gx, gy);
    else if (gw > 0)
        DrawGlyphFrame(dc, gx, gy, c.glyphFrame, c.numGlyphs, *c.glyph);
    if (!c.caption.empty()) {
        // An odd font height sits one pixel higher.
        if (dc.CurrentFont().Spec().height % 2 != 0)
            --ty;
        // The caption is drawn without a background so the face beneath shows through.
        const BkMode old = dc.SetBkMode(TRANSPARENT);
        TRect r(tx, ty, tx + tw + 2, ty + th);
        dc.DrawText(c.caption, r, DT_EXPANDTABS | DT_WORDBREAK | DT_CENTER);
        dc.SetBkMode(old);
    }
}

} // namespace zp
