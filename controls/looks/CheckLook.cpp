/*
 * Draws check and radio boxes, either as a built-in square with a three-stroke check mark or a
 * filled dot, or as a state picture cut from a skin description's bitmap. SelectCheckPicture picks
 * the rectangle for a state and the hot and enabled flags, falling back to the plain check or
 * uncheck rectangle where a variant is empty. DrawCheckPicture copies that rectangle out,
 * brightens it if asked, and draws it with its bottom-left pixel's colour see-through.
 */
#include "controls/looks/CheckLook.h"

#include "graphics/zpEffects.h"
#include "skin/SkinControls.h"

namespace zp {

// Integer halving centres the 14-pixel square: h = 20 gives (3, 3) to (17, 17), h = 21 the same.
TRect DefaultCheckSquare(int h) { return TRect(3, h / 2 - 7, 17, h / 2 + 7); }

void DrawDefaultCheck(DC& dc, int h, TCheckBoxState state, bool radio, bool hot, bool enabled)
{
    const TRect sq = DefaultCheckSquare(h);
    dc.FillRect(sq, clWindow);
    dc.FrameRect(sq, hot ? RGB(59, 107, 183) : TColor(clBtnShadow));
    // A grayed radio box falls through to the return below and shows as unchecked; only a check
    // box has a grayed mark.
    const bool grayedCheck = state == cbGrayed && !radio;
    if (state != cbChecked && !grayedCheck)
        return;
    const TColor color = grayedCheck ? TColor(clGrayText) : enabled ? TColor(clBlack) : TColor(clBtnShadow);
    if (radio) {
        // The 6 by 6 dot lies inside the square, from x 7 to 13 and y h/2 - 3 to h/2 + 3.
        dc.FillRect(TRect::FromSize(7, h / 2 - 3, 6, 6), color);
        return;
    }
    // Three strokes of the mark, one pixel apart.
    const int c = h / 2 - 4;
    // The caller's pen is restored after the strokes.
    const Pen old = dc.CurrentPen();
    dc.SetPen(Pen {color, 1, PenStyle::Solid});
    for (int i = 0; i <= 2; ++i) {
        // Each stroke goes down to (9, c + 7) and up to (14, c + 2); for h = 20, c = 6, so i = 0
        // draws (7, 11), (9, 13), (14, 8), and i = 1 and 2 repeat it one and two pixels higher,
        // making the mark three pixels thick.
        const TPoint points[] = {{7, c + 5 - i}, {9, c + 7 - i}, {14, c + 2 - i}};
        dc.Polyline(points);
    }
    dc.SetPen(old);
}

TzpCheckPicture SelectCheckPicture(
    const TzpDataSkinCheckRadioControl& d, TCheckBoxState state, bool hot, bool enabled)
{
    // An empty variant rectangle means "use the plain one".
    auto pick = [](const TRect& r, const TRect& fallback) { return r.IsEmpty() ? fallback : r; };
    const TRect checked = enabled ? (hot ? pick(d.activecheckimagerect, d.checkimagerect) : d.checkimagerect)
                                  : pick(d.unenabledcheckimagerect, d.checkimagerect);
    // Grayed order: the active grayed picture (hot and enabled only), then the grayed picture, and
    // last the checked picture marked for brightening.
    if (state == cbGrayed) {
        if (hot && enabled && !d.activegrayedcheckimagerect.IsEmpty())
            return {d.activegrayedcheckimagerect, false};
        if (!d.grayedcheckimagerect.IsEmpty())
            return {d.grayedcheckimagerect, false};
        return {checked, true};
    }
    if (state == cbChecked)
        return {checked, false};
    return {enabled ? (hot ? pick(d.activeuncheckimagerect, d.uncheckimagerect) : d.uncheckimagerect)
                    : pick(d.unenableduncheckimagerect, d.uncheckimagerect),
        false};
}

void DrawCheckPicture(DC& dc, const Bitmap& picture, const TzpCheckPicture& p, TPoint at)
{
    if (p.rect.IsEmpty() || picture.IsEmpty())
        return;
    // The copy runs in its own block, so the device contexts on piece and picture end before piece
    // is brightened and replaced.
    Bitmap piece(p.rect.Width(), p.rect.Height(), PixelFormat::Bgr24);
    {
        DC to(&piece);
        DC from(const_cast<Bitmap*>(&picture));
        to.BitBlt({0, 0, piece.Width(), piece.Height()}, from, p.rect.TopLeft());
    }
    if (p.brighten) {
        TzpEffectBmp e(piece);
        e.Brighten(0.5);
        piece = e.Pixels();
    }
    DC src(&piece);
    // The bottom-left pixel names the see-through colour (brightened with the rest).
    dc.TransparentBlt(TRect::FromSize(at.x, at.y, piece.Width(), piece.Height()), src,
        {0, 0, piece.Width(), piece.Height()}, piece.GetPixel(0, piece.Height() - 1));
}

} // namespace zp
