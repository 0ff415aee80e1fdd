// The panel family's drawing. Index:
//   1. The caption's image
//   2. Built-in look
//   3. Group-box look
//   4. Skinned caption
//   5. Description rectangles at the panel's size
//   6. Grip strokes
//   7. Tool bar arrows

#include "controls/looks/PanelLook.h"

#include "controls/looks/CheckLook.h"
#include "graphics/Arrow.h"
#include "graphics/zpUtils.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ImgList.h"
#include "skin/SkinControls.h"

#include <algorithm>

namespace zp {

namespace {

// Draws the r part of picture at p with its bottom-left pixel transparent, as a transparent
// bitmap of the framework shows.
void DrawTransparentPart(DC& dc, const Bitmap& picture, const TRect& r, TPoint p)
{
    // Nothing is drawn for an empty part or an empty picture; the colour key below is read from
    // the picture itself, so it needs a real pixel.
    if (r.IsEmpty() || picture.IsEmpty())
        return;
    // The part is clipped to the picture, so the key read and the copy stay inside it. For
    // example, r {10,0,40,20} on a picture 30 wide gives src {10,0,30,20}, drawn 20 x 20 at p.
    const TRect src = r.Intersected({0, 0, picture.Width(), picture.Height()});
    if (src.IsEmpty())
        return;
    // The DC needs a non-const bitmap pointer; here it serves only as the blit's source.
    DC from(const_cast<Bitmap*>(&picture));
    // The key is the bottom-left pixel of the clipped part, not of the whole picture, so each part
    // carries its own transparent colour.
    const TColor key = picture.GetPixel(src.left, src.bottom - 1);
    dc.TransparentBlt(TRect::FromSize(p.x, p.y, src.Width(), src.Height()), from, src, key);
}

void Line(DC& dc, TPoint a, TPoint b, TColor color)
{
    dc.SetPen(Pen {color, 1});
    dc.MoveTo(a);
    dc.LineTo(b);
}

// One-pixel edges: top and left in topColor, bottom and right (with both far corners) in
// bottomColor, as the framework's Frame3D draws them.
void Frame3DLines(DC& dc, const TRect& r, TColor topColor, TColor bottomColor)
{
    if (r.IsEmpty())
        return;
    // The left and top edges go first. The right and bottom edges then overwrite the top-right and
    // bottom-left corner pixels, so both far corners end up in bottomColor.
    dc.FillRect({r.left, r.top, r.left + 1, r.bottom}, topColor);
    dc.FillRect({r.left, r.top, r.right, r.top + 1}, topColor);
    dc.FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomColor);
    dc.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomColor);
}

int TextHeightOf(DC& dc) { return dc.GetTextMetrics().height; }

// The caption's check box of a description without the state's check picture: the engine's
// built-in check square, its top-left at p.
constexpr int kBuiltInCheckSize = 14;
// DrawDefaultCheck paints its square where DefaultCheckSquare places it. Shifting the window
// origin by square.TopLeft() - p moves that spot onto p: with the square at (1,1) and p = (5,3),
// logical (1,1) lands at (5,3) relative to the current origin.
void DrawBuiltInCaptionCheck(DC& dc, TPoint p, const TzpPanelCaption& caption)
{
    const TRect square = DefaultCheckSquare(kBuiltInCheckSize);
    // Saving here lets RestoreDC(-1) put the caller's origin back after the check is drawn.
    dc.SaveDC();
    dc.SetWindowOrg(dc.WindowOrg() + square.TopLeft() - p);
    DrawDefaultCheck(
        dc, kBuiltInCheckSize, caption.checked ? cbChecked : cbUnchecked, false, false, caption.enabled);
    dc.RestoreDC(-1);
}

} // namespace

// ---- 1. The caption's image ------------------------------------------------------------------

bool TzpPanelImage::Empty() const
{
    // A non-empty glyph strip wins. Otherwise the image needs a list and an index in [0, Count()).
    if (glyph && !glyph->IsEmpty())
        return false;
    return !list || index < 0 || index >= list->Count();
}

int TzpPanelImage::Width() const
{
    // One frame of the strip, with numGlyphs below 1 taken as 1: a strip 48 wide with 3 glyphs is
    // 16 wide.
    if (glyph && !glyph->IsEmpty())
        return glyph->Width() / std::max(1, numGlyphs);
    return Empty() ? 0 : list->Width();
}

int TzpPanelImage::Height() const
{
    if (glyph && !glyph->IsEmpty())
        return glyph->Height();
    return Empty() ? 0 : list->Height();
}

void TzpPanelImage::Draw(DC& dc, int x, int y, bool enabled) const
{
    if (glyph && !glyph->IsEmpty()) {
        const int frames = std::max(1, numGlyphs);
        // Frame 2 is used only when disabled and the strip has exactly two frames. A disabled
        // strip of 1 or 3 frames still shows frame 1.
        DrawGlyphFrame(dc, x, y, !enabled && frames == 2 ? 2 : 1, frames, *glyph);
        return;
    }
    if (Empty())
        return;
    // The image list draws on a canvas, so a temporary canvas borrows dc. It is detached
    // afterwards so it does not hold the handle.
    TCanvas canvas;
    canvas.SetHandle(&dc);
    list->Draw(canvas, x, y, index, enabled);
    canvas.SetHandle(nullptr);
}

// ---- 2. Built-in look ------------------------------------------------------------------------

void DrawDefaultPanel(DC& dc, int w, int h, const TzpPanelDefaultLook& look, const TzpPanelCaption& caption)
{
    // The base fill covers everything; the border below is drawn over its outer pixels.
    dc.FillRect({0, 0, w, h}, clBtnFace);
    const TRect all {0, 0, w, h};
    // bvFrame uses the shadow colour on all four edges. Raised and lowered swap highlight and
    // shadow between the top-left and bottom-right edges.
    switch (look.borderStyle) {
    case TzpSkinBorderStyle::bvFrame:
        Frame3DLines(dc, all, clBtnShadow, clBtnShadow);
        break;
    case TzpSkinBorderStyle::bvRaised:
        Frame3DLines(dc, all, clBtnHighlight, clBtnShadow);
        break;
    case TzpSkinBorderStyle::bvLowered:
        Frame3DLines(dc, all, clBtnShadow, clBtnHighlight);
        break;
    case TzpSkinBorderStyle::bvNone:
        break;
    }
    if (!look.captionMode)
        return;
    const int ch = look.captionHeight;
    TRect S;
    // With a border the strip keeps 1 pixel clear of it. ribbonStyle puts the strip at the bottom:
    // w=100, h=60, ch=20 framed gives (1,39,99,59), and without ribbonStyle (1,1,99,20).
    if (look.borderStyle != TzpSkinBorderStyle::bvNone)
        S = look.ribbonStyle ? TRect(1, h - ch - 1, w - 1, h - 1) : TRect(1, 1, w - 1, ch);
    else
        S = look.ribbonStyle ? TRect(0, h - ch, w, h) : TRect(0, 0, w, ch);
    dc.FillRect(S, clBtnShadow);
    // The whole strip is already filled, so the 20 pixels for the check box and the 10 for the
    // roll-up arrow are only taken out of the content's room.
    if (caption.checkedMode)
        S.left += 20;
    if (caption.rollUpMode)
        S.right -= 10;

    dc.SetFont(caption.font);
    const int th = TextHeightOf(dc);
    // Centred on the strip, then raised 1 pixel.
    const int y = S.top + S.Height() / 2 - th / 2 - 1;
    const int tw = caption.text.empty() ? 0 : dc.GetTextExtent(caption.text).cx;
    const bool hasImage = !caption.image.Empty();
    const int iw = hasImage ? caption.image.Width() : 0;
    // c is the width of the content: the text, plus the image and spacing when there is an image.
    const int c = tw + (hasImage ? iw + caption.spacing : 0);
    // Left alignment starts 4 pixels in, right alignment ends flush with S.right, and centre keeps
    // the 4-pixel shift. With S 0..100 and c=40, centre gives x = 4 + 50 - 20 = 34.
    int x = S.left + 4;
    if (look.alignment == taRightJustify)
        x = S.right - c;
    else if (look.alignment == taCenter)
        x = S.left + 4 + S.Width() / 2 - c / 2;

    if (caption.checkedMode) {
        // The 13 x 13 box sits at a fixed x of 5, inside the 20 pixels reserved above, and is
        // centred vertically on the strip.
        const TRect box = TRect::FromSize(5, S.top + S.Height() / 2 - 6, 13, 13);
        dc.FillRect(box, clWindow);
        if (caption.checked) {
            // Three polylines, each one pixel higher than the last, make a check mark 3 pixels
            // thick. Each runs from (a, b+5) down to (a+2, b+7) and up to (a+7, b+2).
            const int a = box.left + 3, b = box.top + 2;
            for (int i = 0; i < 3; ++i) {
                dc.SetPen(Pen {clBtnText, 1});
                dc.MoveTo({a, b + 5 - i});
                dc.LineTo({a + 2, b + 7 - i});
                dc.LineTo({a + 7, b + 2 - i});
            }
        }
    }
    // The image takes the content's start, and the text moves past it by its width plus spacing.
    const int imageX = x;
    if (hasImage)
        x += iw + caption.spacing;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(caption.color);
    if (!caption.text.empty()) {
        // The text is clipped to the strip so a long caption cannot spill over the border or the
        // arrow's room. RestoreDC removes the clip.
        dc.SaveDC();
        dc.IntersectClipRect(S);
        dc.TextOut({x, y}, caption.text);
        dc.RestoreDC(-1);
    }
    if (hasImage)
        caption.image.Draw(dc, imageX, S.top + S.Height() / 2 - caption.image.Height() / 2, caption.enabled);
    // The arrow sits in 6 of the 10 pixels taken off the strip's right.
    if (caption.rollUpMode)
        DrawArrow(
            dc, {S.right, S.top, S.right + 6, S.bottom}, clBtnText, caption.rolledUp ? zpadDown : zpadUp);
}

// ---- 3. Group-box look -----------------------------------------------------------------------

TRect DrawGroupBoxPanel(DC& dc, int w, int h, const TzpPanelCaption& caption, TColor lineColor,
    const Bitmap* checkPicture, const TzpDataSkinPanelControl* d)
{
    dc.SetFont(caption.font);
    const int th = TextHeightOf(dc);
    // band is the caption row's height and m its middle, where the frame's top line runs. For a
    // text height of 13, band is 18 and m is 9.
    const int band = th + 5;
    const int m = band / 2;
    int x = 5;
    if (caption.checkedMode) {
        // The description's check images are used only when both the description and the picture
        // are given. An empty image rectangle falls back to the built-in square.
        const TRect r
            = d && checkPicture ? (caption.checked ? d->checkimagerect : d->uncheckimagerect) : TRect();
        if (!r.IsEmpty()) {
            // Each check is centred on the frame line m.
            DrawTransparentPart(dc, *checkPicture, r, {5, m - r.Height() / 2});
            x += r.Width() + 5;
        } else {
            DrawBuiltInCaptionCheck(dc, {5, m - kBuiltInCheckSize / 2}, caption);
            x += kBuiltInCheckSize + 5;
        }
    }
    const bool hasImage = !caption.image.Empty();
    const int imageX = x;
    if (hasImage)
        x += caption.image.Width() + 2;
    const int tw = caption.text.empty() ? 0 : dc.GetTextExtent(caption.text).cx;
    // A font with an odd height is raised one more pixel.
    int ty = band / 2 - th / 2;
    if (caption.font.height % 2 != 0)
        --ty;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(caption.color);
    if (!caption.text.empty()) {
        dc.SaveDC();
        // The clip runs from the text's start to the panel's right edge within the caption row.
        dc.IntersectClipRect({x, 0, w, band});
        dc.TextOut({x, ty}, caption.text);
        dc.RestoreDC(-1);
    }
    if (hasImage)
        caption.image.Draw(dc, imageX, band / 2 - caption.image.Height() / 2, caption.enabled);

    // The top frame line resumes 3 pixels after the text. A roll-up arrow takes x+tw+3 to x+tw+10,
    // so the line then starts at x+tw+12.
    int lineStart = x + tw + 3;
    if (caption.rollUpMode) {
        DrawArrow(
            dc, {x + tw + 3, 0, x + tw + 10, band}, caption.color, caption.rolledUp ? zpadDown : zpadUp);
        lineStart = x + tw + 12;
    }
    // The frame is drawn as the top line right, down the right side, along the bottom and up the
    // left side to m. A 4-pixel stub then runs from the left corner toward the caption, leaving
    // the gap where the caption sits.
    dc.SetPen(Pen {lineColor, 1});
    dc.MoveTo({lineStart, m});
    dc.LineTo({w - 1, m});
    dc.LineTo({w - 1, h - 1});
    dc.LineTo({0, h - 1});
    dc.LineTo({0, m});
    dc.MoveTo({0, m});
    dc.LineTo({4, m});
    // The returned rectangle spans from x=5 to the right edge over the caption row, covering the
    // check, the image and the text.
    return {5, 0, w, band};
}

// ---- 4. Skinned caption ----------------------------------------------------------------------

void DrawSkinPanelCaption(DC& dc, TRect R, const TzpPanelCaption& caption, const Bitmap& picture,
    const TzpDataSkinPanelControl& d, TzpImagePosition imagePosition)
{
    const int captionTop = R.top;
    // 12 pixels on the right are kept for the roll-up mark, which is drawn from the new R.right.
    if (caption.rollUpMode)
        R.right -= 12;
    if (caption.checkedMode) {
        // A state whose image rectangle is empty falls back to the built-in check square.
        const TRect& r = caption.checked ? d.checkimagerect : d.uncheckimagerect;
        if (!r.IsEmpty()) {
            DrawTransparentPart(dc, picture, r, {R.left, R.top + R.Height() / 2 - r.Height() / 2});
            R.left += r.Width() + 2;
        } else {
            DrawBuiltInCaptionCheck(dc, {R.left, R.top + R.Height() / 2 - kBuiltInCheckSize / 2}, caption);
            R.left += kBuiltInCheckSize + 2;
        }
    }
    dc.SetFont(caption.font);
    const int th = TextHeightOf(dc);
    // Centred in R, with an odd font height raised one more pixel, as in the group-box look.
    int y = R.top + R.Height() / 2 - th / 2;
    if (caption.font.height % 2 != 0)
        --y;
    const int tw = caption.text.empty() ? 0 : dc.GetTextExtent(caption.text).cx;
    const bool hasImage = !caption.image.Empty();
    const int iw = hasImage ? caption.image.Width() : 0;
    const int c = tw + (hasImage ? iw + caption.spacing : 0);
    int x = R.left;
    if (d.alignment == zptaRightJustify)
        x = R.right - c;
    else if (d.alignment == zptaCenter)
        x = R.left + R.Width() / 2 - c / 2;
    int imageX = x, textX = x;
    if (hasImage) {
        // With zpipLeft the image is pinned 2 pixels in, and the text is aligned on its own. The
        // clamp keeps the text clear of the image: R 0..200, tw=50, iw=16, spacing 2 and centre
        // give textX = max(75, 20) = 75.
        if (imagePosition == zpipLeft) {
            imageX = R.left + 2;
            if (d.alignment == zptaRightJustify)
                textX = R.right - tw;
            else if (d.alignment == zptaCenter)
                textX = R.left + R.Width() / 2 - tw / 2;
            else
                textX = R.left + iw + caption.spacing + 2;
            textX = std::max(textX, R.left + 2 + iw + caption.spacing);
        } else {
            // Otherwise the image starts the aligned content and the text follows it.
            textX = x + iw + caption.spacing;
        }
    }

    if (caption.rollUpMode) {
        // The mark picture is copied unscaled at the reserved right edge from the caption's top;
        // the arrow is drawn over it.
        if (!d.markframerect.IsEmpty()) {
            DC from(const_cast<Bitmap*>(&picture));
            dc.BitBlt(TRect::FromSize(R.right, captionTop, d.markframerect.Width(), d.markframerect.Height()),
                from, d.markframerect.TopLeft());
        }
        DrawArrow(dc, {R.right, R.top, R.right + 10, R.bottom}, caption.color,
            caption.rolledUp ? zpadDown : zpadUp);
    }

    // The plate is framerect stretched to fit the text. e is how much wider the plate is than its
    // text area, so the strip is tw + e wide. With framerect 40 wide, frametextrect 30 wide at
    // left 6, tw=50 and right-justified text ending at 200: e=10, the strip covers 140..200 and
    // the text starts at 146.
    if (!d.framerect.IsEmpty()) {
        const int e = d.framerect.Width() - d.frametextrect.Width();
        const int stripWidth = tw + e;
        int stripX = textX;
        switch (d.alignment) {
        case zptaLeftJustify:
            textX += d.frametextrect.left;
            break;
        case zptaRightJustify:
            stripX = textX - e;
            imageX -= e;
            textX = textX - e + d.frametextrect.left;
            break;
        case zptaCenter:
            stripX = textX - d.frametextrect.left - 2;
            imageX -= d.frametextrect.left;
            textX -= 2;
            break;
        }
        // No strip is drawn when there is neither text nor extra plate width.
        if (stripWidth > 0) {
            Bitmap strip(0, 0, PixelFormat::Bgr24);
            // The strip starts empty and is composed at stripWidth, with frameleftoffset and
            // framerightoffset as the plate's unstretched ends.
            ComposeHorzSkinImage(
                d.frameleftoffset, d.framerightoffset, strip, false, stripWidth, picture, d.framerect);
            dc.DrawBitmap({stripX, captionTop}, strip);
        }
    }

    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(caption.color);
    // The text is drawn after the plate so it lies on top of it, clipped to R so it stays out of
    // the roll-up room.
    if (!caption.text.empty()) {
        dc.SaveDC();
        dc.IntersectClipRect(R);
        dc.TextOut({textX, y}, caption.text);
        dc.RestoreDC(-1);
    }
    if (hasImage)
        caption.image.Draw(dc, imageX, R.top + R.Height() / 2 - caption.image.Height() / 2, caption.enabled);
}

// ---- 5. Description rectangles at the panel's size -------------------------------------------

TRect MapPanelRect(const TzpPartGeometry& g, const TRect& Q, int w, int h)
{
    // dx and dy are how much the panel is larger than the description's rectangle; negative when
    // it is smaller.
    const int W = g.R.Width(), H = g.R.Height();
    const int dx = w - W, dy = h - H;
    TRect r = Q;
    // Kind 1 uses the four corner points in both directions, kind 2 only the x of P_LT and P_RT,
    // and kind 3 only the y of P_LT and P_LB; any other kind leaves Q as it is.
    switch (g.kind) {
    case 1: {
        const TRect LT {0, 0, g.P_LT.x, g.P_LT.y};
        const TRect RT {g.P_RT.x, 0, W, g.P_RT.y};
        const TRect LB {0, g.P_LB.y, g.P_LB.x, H};
        const TRect RB {g.P_RB.x, g.P_RB.y, W, H};
        const TPoint a = Q.TopLeft(), b {Q.right, Q.bottom};
        // inside is half-open and touches is closed. b is Q's exclusive far corner, so a rectangle
        // ending exactly on a corner's edge does not count as inside that corner.
        auto inside = [](const TRect& A, TPoint p) {
            return p.x >= A.left && p.x < A.right && p.y >= A.top && p.y < A.bottom;
        };
        auto touches = [](const TRect& A, TPoint p) {
            return p.x >= A.left && p.x <= A.right && p.y >= A.top && p.y <= A.bottom;
        };
        // A rectangle wholly within a corner moves with that corner: with W=100 and w=150, one in
        // the top-right corner shifts 50 to the right, and one in the top-left does not move.
        if (inside(LT, a) && inside(LT, b))
            break;
        if (inside(RT, a) && inside(RT, b))
            return r.Translated(dx, 0);
        if (inside(LB, a) && inside(LB, b))
            return r.Translated(0, dy);
        if (inside(RB, a) && inside(RB, b))
            return r.Translated(dx, dy);
        // A rectangle reaching from one corner to another grows along the stretched middle between
        // them, and moves when that middle lies below or right of it.
        if (touches(LT, a) && touches(RB, b)) {
            r.right += dx;
            r.bottom += dy;
        } else if (touches(LT, a) && touches(RT, b)) {
            r.right += dx;
        } else if (touches(LB, a) && touches(RB, b)) {
            r.right += dx;
            r = r.Translated(0, dy);
        } else if (touches(LT, a) && touches(LB, b)) {
            r.bottom += dy;
        } else if (touches(RT, a) && touches(RB, b)) {
            r = r.Translated(dx, 0);
            r.bottom += dy;
        }
        break;
    }
    case 2:
        // A rectangle covering P_LT.x to P_RT.x widens by dx. One starting at or after P_RT.x
        // moves right by dx. Any other stays.
        if (Q.left <= g.P_LT.x && Q.right >= g.P_RT.x)
            r.right += dx;
        else if (Q.left >= g.P_RT.x && g.P_RT.x < Q.right)
            r = r.Translated(dx, 0);
        break;
    case 3:
        // The same rule vertically, with P_LT.y and P_LB.y, and dy.
        if (Q.top <= g.P_LT.y && Q.bottom >= g.P_LB.y)
            r.bottom += dy;
        else if (Q.top >= g.P_LB.y && g.P_LB.y < Q.bottom)
            r = r.Translated(0, dy);
        break;
    default:
        break;
    }
    return r;
}

// ---- 6. Grip strokes -------------------------------------------------------------------------

void DrawGripLines(DC& dc, const TRect& G, TColor first, TColor second)
{
    const int w = G.Width();
    // Only a negative width stops here; a zero width still runs the loop once, which then draws
    // nothing.
    if (w < 0)
        return;
    const TRect I = G.Inflated(-2, -2);
    int b = 4;
    for (int i = 0; i < w / 4 + 1; ++i) {
        if (I.right >= I.left + b + 2) {
            // The second stroke lies one pixel beside the first in the other colour, giving each
            // stroke its two-tone edge.
            Line(dc, {I.left + b, I.bottom}, {I.right, I.top + b}, first);
            Line(dc, {I.left + b + 1, I.bottom}, {I.right, I.top + b + 1}, second);
        }
        b += 3;
    }
}

// ---- 7. Tool bar arrows ---------------------------------------------------------------------

void DrawToolBarArrow(DC& dc, const TRect& A, const TzpDataSkinButtonControl* d, const Bitmap* picture,
    bool hot, bool pressedLook, bool left)
{
    TColor color = clBtnText;
    // The skin is used only when both the description and its picture are given. The pressed look
    // beats hot, and each falls back to the next state when its rectangle is empty; the arrow's
    // colour follows the chosen state.
    if (d && picture) {
        TRect S = d->skinrect;
        color = d->fontcolor;
        if (!d->downskinrect.IsEmpty() && pressedLook) {
            S = d->downskinrect;
            color = d->downfontcolor;
        } else if (hot && !d->activeskinrect.IsEmpty()) {
            S = d->activeskinrect;
            color = d->activefontcolor;
        }
        DrawPart(dc, *picture, PartGeometryOf(*d), S, A);
    } else if (pressedLook) {
        DrawFramedFill(dc, A, kDefaultHotFrame, kDefaultPressedFill);
    } else if (hot) {
        DrawFramedFill(dc, A, kDefaultHotFrame, kDefaultHotFill);
    } else {
        DrawFramedFill(dc, A, clBtnShadow, clBtnFace);
    }
    // The arrow is always drawn over the background, in clBtnText for the built-in look.
    DrawArrow(dc, A, color, left ? zpadLeft : zpadRight);
}

} // namespace zp
