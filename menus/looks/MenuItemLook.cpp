/*
 * Paints one popup menu item into a rectangle of a DC, either from the skin's menu-item
 * description and picture or, without them, in plain system colours. DrawMenuItem moves the origin
 * and clip onto the item and calls DrawItem. DrawItem draws the background (state picture,
 * animation frame, morph between states, divider or header), then the caption and shortcut, the
 * sub-menu arrow, and last one of: list image, window-command sign, check mark or radio mark.
 * StatePicture composes one state's picture at the item size, going through the context's picture
 * cache when there is one. MenuItemTextColor picks the colour shared by the text and the marks.
 */
#include "menus/looks/MenuItemLook.h"

#include "graphics/zpEffects.h"
#include "graphics/zpUtils.h"
#include "menus/looks/MenuGlyphs.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/ImgList.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

namespace {

// Returns null for a negative or out-of-range index and for an empty slot, so a control without a
// picture skips its face.
const Bitmap* PictureAt(const TzpSkinData& skin, int index)
{
    const auto& pictures = skin.ActivePictures();
    return index >= 0 && size_t(index) < pictures.size() && pictures[size_t(index)]
        ? pictures[size_t(index)].get()
        : nullptr;
}

// Copies src (any format) onto dst at p.
void Put(Bitmap& dst, const Bitmap& src, TPoint p)
{
    DC dc(&dst);
    dc.DrawBitmap(p, src);
}

// The item picture of one state, at the item's size: from the level's cache when the context
// has one, else made in scratch.
const Bitmap& StatePicture(const TzpMenuLookContext& ctx, const TzpMenuItemLook& item, bool active,
    const TSize size, Bitmap& scratch)
{
    // DrawItem calls this only when both ctx.desc and ctx.picture are set.
    const TzpDataSkinMenuItem& d = *ctx.desc;
    // A transparent inactive item shows what the level's paint buffer already holds beneath it,
    // copied from bufferOrigin. The result is never cached and lives in scratch, which the caller
    // must keep alive.
    if (!active && d.inactivetransparent && ctx.paintBuffer) {
        scratch = Bitmap(size.cx, size.cy, PixelFormat::Bgra32);
        DC dc(&scratch);
        DC src(const_cast<Bitmap*>(ctx.paintBuffer));
        dc.BitBlt(TRect(0, 0, size.cx, size.cy), src, ctx.bufferOrigin);
        return scratch;
    }
    TRect source = active ? d.activeskinrect : d.skinrect;
    bool animFrame = false;
    // An animation frame overrides the state rectangle only for frames 1 to framecount. Frame 0,
    // or any frame beyond the count, keeps the state picture.
    if (item.animating && item.currentFrame > 0 && item.currentFrame <= d.framecount && d.framecount > 0) {
        // Frame k of the strip: vertical when the strip is higher than the item picture.
        const TRect& a = d.animateskinrect;
        const int k = item.currentFrame - 1;
        if (a.Height() > d.skinrect.Height()) {
            // Example: a vertical strip 120 high with framecount 4 gives fh 30, so frame 2 (k = 1)
            // covers rows top + 30 to top + 60. Any remainder rows left by the integer division
            // are never shown.
            const int fh = a.Height() / d.framecount;
            source = TRect(a.left, a.top + k * fh, a.right, a.top + (k + 1) * fh);
        } else {
            const int fw = a.Width() / d.framecount;
            source = TRect(a.left + k * fw, a.top, a.left + (k + 1) * fw, a.bottom);
        }
        animFrame = true;
    }
    // An empty state or frame rectangle falls back to the inactive one. If that is empty too, a
    // new item-sized Bgra32 bitmap with nothing drawn on it is returned in scratch.
    if (source.IsEmpty())
        source = d.skinrect;
    if (source.IsEmpty())
        return scratch = Bitmap(size.cx, size.cy, PixelFormat::Bgra32);
    // Active items stretch per stretcheffect. Inactive items stretch per inactivestretcheffect, or
    // per stretcheffect while they show an animation frame.
    const bool stretch
        = active ? d.stretcheffect : (d.inactivestretcheffect || (animFrame && d.stretcheffect));
    auto compose = [&] {
        Bitmap out(size.cx, size.cy, PixelFormat::Bgra32);
        // At skin size only the width is composed, keeping the left and right offsets as fixed
        // ends. Otherwise the source stretches both ways around a centre that starts a quarter of
        // the source height in; for a 20-high source that is rows 5 to 15.
        if (ctx.useSkinSize) {
            Bitmap piece(0, 0, PixelFormat::Bgra32);
            ComposeHorzSkinImage(
                d.itemleftoffset, d.itemrightoffset, piece, stretch, size.cx, *ctx.picture, source);
            Put(out, piece, {0, 0});
        } else {
            const int w = source.Width(), h = source.Height();
            ComposeStretchedSkinImage(out, *ctx.picture, source,
                TRect(d.itemleftoffset, h / 4, w - d.itemrightoffset, h - h / 4), true);
        }
        return out;
    };
    // Without a cache, the picture is composed anew on every call, into scratch. With a cache, the
    // key is the source rectangle, the stretch flag and the item size, and the lambda is handed
    // over for composing.
    if (!ctx.pictures)
        return scratch = compose();
    return ctx.pictures->Get(
        {source.left, source.top, source.right, source.bottom, stretch, size.cx, size.cy}, compose);
}

std::string WithoutEnds(const std::string& s)
{
    // Drops the first and last character; a string shorter than two characters gives an empty one.
    return s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string();
}

void DrawHeader(DC& dc, const TzpMenuLookContext& ctx, const TzpMenuItemLook& item, TSize size)
{
    if (!ctx.skin)
        return;
    // The header look comes from the skin's "menuheader" control, else from its "label" control.
    // With neither, nothing is drawn over the item background.
    const auto* d = dynamic_cast<const TzpDataSkinCustomControl*>(ctx.skin->SkinControl("menuheader"));
    if (!d)
        d = dynamic_cast<const TzpDataSkinCustomControl*>(ctx.skin->SkinControl("label"));
    if (!d)
        return;
    const int w = size.cx, h = size.cy;
    // The face is stretched onto the item only when the control has both a picture and a skin
    // rectangle. The left and right top points are kept, along with a quarter of the height at the
    // top and bottom.
    if (const Bitmap* picture = PictureAt(*ctx.skin, d->pictureindex); picture && !d->skinrect.IsEmpty()) {
        Bitmap face(w, h, PixelFormat::Bgra32);
        ComposeStretchedSkinImage(face, *picture, d->skinrect,
            TRect(d->lefttoppoint.x, h / 4, d->righttoppoint.x, h - h / 4), true);
        dc.DrawBitmap({0, 0}, face);
    }
    TRect client = d->clientrect;
    // The client rectangle grows by as much as the item exceeds the skin rectangle. For example, a
    // skin 100 wide with client right 90 gives 130 on a 140-wide item.
    client.right += w - d->skinrect.Width();
    client.bottom += h - d->skinrect.Height();
    // Button text colour, unless the control is a label, whose own font colour is used.
    TColor color = clBtnText;
    if (const auto* label = dynamic_cast<const TzpDataSkinLabelControl*>(d))
        color = label->fontcolor;
    dc.SetFont(ctx.defaultFont);
    dc.SetTextColor(color);
    dc.DrawText(WithoutEnds(item.caption), client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Copies an image of the list at p, blending its straight alpha over what is there, inside the
// item's w x h.
void DrawImage(DC& dc, int w, int h, const TCustomImageList& images, int index, TPoint p)
{
    const Bitmap& image = images.Image(index);
    // Blends pixel by pixel, clipped to the item's w x h. Fully transparent source pixels are
    // skipped, as are pixels whose underlying colour reads back as clNone.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const int ox = p.x + x, oy = p.y + y;
            if (ox < 0 || oy < 0 || ox >= w || oy >= h)
                continue;
            const uint32_t s = image.GetPixel32(x, y);
            const uint32_t a = s >> 24;
            if (a == 0)
                continue;
            const TColor under = dc.GetPixel({ox, oy});
            if (under == clNone)
                continue;
            // Rounded straight-alpha mix: with a = 128, foreground 255 over background 0 gives
            // (32640 + 127) / 255 = 128.
            auto mix = [a](uint32_t f, uint32_t b) { return (f * a + b * (255 - a) + 127) / 255; };
            const uint32_t r = mix((s >> 16) & 255, GetRValue(under));
            const uint32_t g = mix((s >> 8) & 255, GetGValue(under));
            const uint32_t b = mix(s & 255, GetBValue(under));
            dc.SetPixel({ox, oy}, RGB(r, g, b));
        }
}

TRect Centred(TSize size, const TRect& in)
{
    // Integer centring: an odd difference leans toward the top-left, and a size larger than the
    // rectangle starts before its edge.
    const int x = in.left + (in.Width() - size.cx) / 2;
    const int y = in.top + (in.Height() - size.cy) / 2;
    return TRect(x, y, x + size.cx, y + size.cy);
}

void DrawPicturePart(DC& dc, const Bitmap& picture, const TRect& part, TPoint at)
{
    if (part.IsEmpty())
        return;
    DC src(const_cast<Bitmap*>(&picture));
    dc.BitBlt(TRect(at.x, at.y, at.x + part.Width(), at.y + part.Height()), src, part.TopLeft());
}

} // namespace

TColor MenuItemTextColor(const TzpMenuLookContext& ctx, const TzpMenuItemLook& item)
{
    // Plain look: a selected command keeps the window text colour on the highlight, even when
    // disabled; otherwise a disabled item uses the button shadow colour.
    if (!ctx.desc || !ctx.picture) {
        if (item.kind == TzpMenuItemKind::Command && item.selected)
            return clWindowText;
        return item.enabled ? TColor(clWindowText) : TColor(clBtnShadow);
    }
    // Skin look: selection wins over the enabled state, so a disabled selected item uses
    // activefontcolor.
    if (item.selected)
        return ctx.desc->activefontcolor;
    return item.enabled ? ctx.desc->fontcolor : ctx.desc->unenabledfontcolor;
}

namespace {

// The item in its own coordinates: (0, 0) to (w, h).
void DrawItem(DC& dc, int w, int h, const TzpMenuLookContext& ctx, const TzpMenuItemLook& item)
{
    // The skin look needs both the description and the picture; if either is missing, the item
    // falls back to the plain look.
    const TzpDataSkinMenuItem* d = ctx.picture ? ctx.desc : nullptr;
    dc.SetBkMode(TRANSPARENT);
    const bool s = item.selected;

    // ---- background ----
    if (!d) {
        // Plain separator: window background with a one-pixel shadow line at half height, and
        // nothing else.
        if (item.kind == TzpMenuItemKind::Separator) {
            dc.FillRect(TRect(0, 0, w, h), clWindow);
            dc.FillRect(TRect(0, h / 2, w, h / 2 + 1), clBtnShadow);
            return;
        }
        if (item.kind == TzpMenuItemKind::Header) {
            dc.FillRect(TRect(0, 0, w, h), clBtnShadow);
            dc.SetFont(ctx.font);
            dc.SetTextColor(clBtnHighlight);
            TRect r(0, 0, w, h);
            dc.DrawText(WithoutEnds(item.caption), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            return;
        }
        dc.FillRect(TRect(0, 0, w, h), s ? kPlainMenuHighlight : TColor(clWindow));
    } else if (item.kind == TzpMenuItemKind::Separator) {
        Bitmap piece(0, 0, PixelFormat::Bgra32);
        ComposeHorzSkinImage(d->dividerleftoffset, d->dividerrightoffset, piece, d->dividerstretcheffect, w,
            *ctx.picture, d->dividerrect);
        dc.DrawBitmap({0, 0}, piece);
        return;
    } else {
        // A morph is drawn only while no frame animation runs, and only when progress lies between
        // the states or has not yet left its start: 0 while selected, or 1 while deselected. At 0
        // unselected or 1 selected, the plain state picture is already correct.
        const bool morphNow = item.morphing && !item.animating
            && ((item.morphProgress > 0 && item.morphProgress < 1) || (item.morphProgress == 0 && s)
                || (item.morphProgress == 1 && !s));
        if (morphNow) {
            // from is built before to is requested, because both pictures may come back in the
            // same scratch bitmap.
            Bitmap scratch(0, 0, PixelFormat::Bgra32);
            TzpEffectBmp from(StatePicture(ctx, item, false, {w, h}, scratch));
            const TzpEffectBmp to(StatePicture(ctx, item, true, {w, h}, scratch));
            // ApplyMorph writes the blend into from, which is then drawn.
            ApplyMorph(from, to, int(d->morphkind), item.morphProgress);
            from.Draw(dc, 0, 0);
        } else {
            Bitmap scratch(0, 0, PixelFormat::Bgra32);
            dc.DrawBitmap({0, 0}, StatePicture(ctx, item, s, {w, h}, scratch));
        }
        // A skinned header paints its own face and centred caption, then skips the text, arrow and
        // glyph.
        if (item.kind == TzpMenuItemKind::Header) {
            DrawHeader(dc, ctx, item, {w, h});
            return;
        }
    }

    // ---- text rectangle, glyph column, colour ----
    TRect text;
    int c;
    int rightMargin;
    if (d) {
        // The skin text rectangle widens with the item. Its height grows as well only when the
        // item is not held at the skin's size.
        text = d->textrect;
        text.right += w - d->skinrect.Width();
        if (!ctx.useSkinSize)
            text.bottom += h - d->skinrect.Height();
        // c is the glyph column the caption skips: the level's glyph width with an image list, 16
        // without one, and 0 when the skin gives its own image rectangle.
        c = ctx.images ? ctx.glyphWidth : 16;
        if (!d->imagerect.IsEmpty())
            c = 0;
        rightMargin = 16;
    } else {
        text = TRect(2, 2, w - 2, h - 2);
        c = ctx.images ? ctx.glyphWidth : 19;
        rightMargin = 19;
    }
    TColor color = MenuItemTextColor(ctx, item);
    dc.SetFont(ctx.font);
    dc.SetTextColor(color);

    // ---- caption and shortcut ----
    // One line of the font's height, one pixel in from the glyph column, never cut short: drawn
    // without measuring it first.
    const int capH = dc.GetTextMetrics().height;
    // The line is centred vertically, and an odd font height lifts it one more pixel.
    int top = text.top + (text.Height() - capH) / 2;
    if (ctx.font.height % 2 != 0)
        top -= 1;
    const TRect cap(text.left + c, top, text.right - rightMargin, top + capH);
    // The caption may run to the item's right edge over the shortcut area. Without DT_NOPREFIX, &
    // in the caption marks an accelerator, while the shortcut prints & literally.
    TRect drawCap(cap.left + 1, cap.top, std::max(cap.left + 1, w), cap.bottom);
    dc.DrawText(item.caption, drawCap, DT_SINGLELINE | DT_NOCLIP);
    if (!item.shortcut.empty()) {
        TRect sc(0, 0, 0, 0);
        // The shortcut is measured first so it can be right-aligned, rightMargin in from the
        // text's right edge.
        dc.DrawText(item.shortcut, sc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        const int right = text.right - rightMargin;
        TRect at(right - sc.Width(), cap.top, right, cap.bottom);
        dc.DrawText(item.shortcut, at, DT_SINGLELINE | DT_CENTER | DT_NOPREFIX);
    }

    // ---- sub-menu mark ----
    const int vcentre = text.top + text.Height() / 2;
    // The skin's active arrow is used only when the item is selected and that arrow exists. With
    // no arrow picture, a triangle is drawn seven pixels from the right instead: four columns 8,
    // 6, 4 and 2 pixels high.
    if (item.hasSubItems) {
        const TRect arrow = d
            ? (s && !d->activearrowimagerect.IsEmpty() ? d->activearrowimagerect : d->arrowimagerect)
            : TRect();
        if (arrow.IsEmpty()) {
            const int x = text.right - 7, y = vcentre - 4;
            for (int i = 0; i <= 3; ++i)
                dc.FillRect(TRect(x + i, y + i, x + i + 1, y + 8 - i), color);
        } else {
            const TRect room(text.right - arrow.Width() - 5, text.top, text.right, text.bottom);
            TRect at = Centred(arrow.Size(), room);
            // Clamped so that an arrow larger than its room starts at the room's top-left rather
            // than outside it.
            at.left = std::max(at.left, room.left);
            at.top = std::max(at.top, room.top);
            DrawPicturePart(dc, *ctx.picture, arrow, at.TopLeft());
        }
    }

    // ---- glyph ----
    if (d && d->useimagecolor)
        color = s ? d->activeimagecolor : d->imagecolor;
    TRect imageRect = d ? d->imagerect : TRect();
    if (!imageRect.IsEmpty() && !ctx.useSkinSize && d)
        imageRect.bottom += h - d->skinrect.Height();
    // An image index outside the list counts as no image, so drawing falls through to command
    // signs and check marks.
    const bool hasImage = ctx.images && item.imageIndex >= 0 && item.imageIndex < ctx.images->Count();
    if (hasImage) {
        const TSize size(ctx.images->Width(), ctx.images->Height());
        // Without a skin image rectangle, the image sits 2 pixels into the text rectangle,
        // vertically centred. A checked item with an image gets a one-pixel frame instead of a
        // mark.
        const TRect at = imageRect.IsEmpty() ? TRect(text.left + 2, vcentre - size.cy / 2,
                             text.left + 2 + size.cx, vcentre - size.cy / 2 + size.cy)
                                             : Centred(size, imageRect);
        DrawImage(dc, w, h, *ctx.images, item.imageIndex, at.TopLeft());
        if (item.checked)
            dc.FrameRect(TRect(at.left - 1, at.top - 1, at.right + 1, at.bottom + 1), color);
        return;
    }
    const int markLeft = d ? text.left + 2 : text.left + 3;
    // Signs and built-in marks sit 2 pixels in (skin) or 3 pixels in (plain) and 4 above centre,
    // or are centred as 8 x 8 in the skin image rectangle.
    TPoint mark = imageRect.IsEmpty() ? TPoint(markLeft, vcentre - 4) : Centred({8, 8}, imageRect).TopLeft();
    // A window-command item shows its sign whatever its checked state.
    if (DrawWindowCommandSign(dc, item.name, mark, color))
        return;
    if (!item.checked)
        return;
    const TRect pictureRect = !d ? TRect()
        : item.radio
        ? (s && !d->activeradioimagerect.IsEmpty() ? d->activeradioimagerect : d->radioimagerect)
        : (s && !d->activecheckimagerect.IsEmpty() ? d->activecheckimagerect : d->checkimagerect);
    // A skin check or radio picture is centred in the image rectangle, or else in a column at
    // least 16 wide at the text's left. Without a picture, the drawn dot or tick is used.
    if (!pictureRect.IsEmpty()) {
        const TRect place = imageRect.IsEmpty()
            ? TRect(text.left, text.top, text.left + std::max(c, 16), text.bottom)
            : imageRect;
        DrawPicturePart(dc, *ctx.picture, pictureRect, Centred(pictureRect.Size(), place).TopLeft());
        return;
    }
    if (item.radio)
        DrawRadioDot(dc, mark, color);
    else
        DrawCheckMark(dc, mark, color);
}

} // namespace

void DrawMenuItem(DC& dc, const TRect& r, const TzpMenuLookContext& ctx, const TzpMenuItemLook& item)
{
    // An empty rectangle draws nothing.
    if (r.IsEmpty())
        return;
    // The origin shift makes (0, 0) the item's top-left, and the clip keeps DrawItem inside the
    // item. RestoreDC undoes both of these, along with the font, colours and background mode that
    // DrawItem sets.
    const int saved = dc.SaveDC();
    dc.SetWindowOrg(dc.WindowOrg() - r.TopLeft());
    dc.IntersectClipRect(TRect(0, 0, r.Width(), r.Height()));
    DrawItem(dc, r.Width(), r.Height(), ctx, item);
    dc.RestoreDC(saved);
}

} // namespace zp
