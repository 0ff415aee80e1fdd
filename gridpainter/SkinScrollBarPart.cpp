// The grid's scroll-bar parts from the skin's "hscrollbar" / "vscrollbar" descriptions: arrows,
// thumb and page areas composed into a bitmap of the part's size over the track background.

#include "graphics/Arrow.h"
#include "graphics/zpUtils.h"
#include "gridpainter/ComposeButtonPart.h"
#include "gridpainter/PainterSkinData.h"
#include "gridpainter/SkinLookAndFeelPainter.h"
#include "skin/SkinControls.h"
#include "skin/SkinData.h"

namespace zp {

namespace {

// Keeps the rectangle's size and shifts both corners by the same offset.
TRect Moved(const TRect& r, TPoint by)
{
    return TRect(r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y);
}

// The track piece repeated along the bar into a strip as thick as the piece, the strip then
// stretched over the whole of B.
void DrawTrackBackground(
    DC& b, const Bitmap& picture, const TzpDataSkinScrollBarControl& d, bool horizontal, TSize size)
{
    const TRect& ta = d.trackarea;
    // Along the bar, the repeating piece spans from the left-top point to the right-top point
    // horizontally, or to the left-bottom point vertically. Across the bar it spans the track
    // area. For example, lefttoppoint.x 5 and righttoppoint.x 12 give a 7-pixel piece.
    TRect piece = horizontal ? TRect(d.lefttoppoint.x, ta.top, d.righttoppoint.x, ta.bottom)
                             : TRect(ta.left, d.lefttoppoint.y, ta.right, d.leftbottompoint.y);
    // Shifted by skinrect's origin into picture coordinates before it is copied.
    piece = Moved(piece, d.skinrect.TopLeft());
    // Returning on an empty piece also keeps pieceLength from being zero or negative in the
    // division below.
    if (piece.IsEmpty())
        return;
    const int pieceLength = horizontal ? piece.Width() : piece.Height();
    const int length = horizontal ? size.cx : size.cy;
    // One copy more than fits, so the strip is never shorter than B. Length 20 with a 7-pixel
    // piece gives 20/7+1 = 3 copies, a 21-pixel strip.
    const int copies = length / pieceLength + 1;
    Bitmap strip(horizontal ? copies * pieceLength : piece.Width(),
        horizontal ? piece.Height() : copies * pieceLength, PixelFormat::Bgra32);
    DC s(&strip);
    const DC source(const_cast<Bitmap*>(&picture));
    for (int i = 0; i < copies; ++i) {
        const TPoint at = horizontal ? TPoint(i * pieceLength, 0) : TPoint(0, i * pieceLength);
        s.BitBlt(TRect::FromSize(at.x, at.y, piece.Width(), piece.Height()), source, piece.TopLeft());
    }
    // Only the first length pixels of the strip are used. Along the bar that copy is 1:1, while
    // across it the piece's thickness is stretched to B's.
    const TRect used = horizontal ? TRect(0, 0, length, strip.Height()) : TRect(0, 0, strip.Width(), length);
    b.StretchBlt(TRect(0, 0, size.cx, size.cy), s, used);
}

} // namespace

void TcxzpaLookAndFeelPainter::DrawScrollBarPart(
    TCanvas& canvas, bool horizontal, const TRect& r, TcxScrollBarPart part, TcxButtonState state) const
{
    // A disabled thumb is skipped entirely, so whatever is already on the canvas there stays
    // visible.
    if (r.IsEmpty() || (part == sbpThumbnail && state == cxbsDisabled))
        return;
    if (!PainterHasSkin()) {
        // The plain look: arrows and thumb as plain buttons, the page areas checkered.
        switch (part) {
        case sbpLineUp:
        case sbpLineDown: {
            DrawPlainButton(canvas, r, state);
            // Horizontal bars point left for LineUp and right for LineDown; vertical bars point up
            // and down.
            const TcxArrowDirection d
                = horizontal ? (part == sbpLineUp ? adLeft : adRight) : (part == sbpLineUp ? adUp : adDown);
            TcxStandardLookAndFeelPainter::DrawButtonArrow(canvas, r, ButtonSymbolColor(state), d);
            break;
        }
        case sbpThumbnail:
            DrawPlainButton(canvas, r, state);
            break;
        case sbpPageUp:
        case sbpPageDown:
            FillScrollBarPage(canvas, r, state == cxbsPressed);
            break;
        default:
            break;
        }
        return;
    }
    // Dereferenced without a null check, relying on PainterHasSkin having just returned true.
    DrawSkinScrollBarPart(*PainterSkinData(), canvas, horizontal, r, part, state);
}

void TcxzpaLookAndFeelPainter::DrawSkinScrollBarPart(const TzpSkinData& skin, TCanvas& canvas,
    bool horizontal, const TRect& r, TcxScrollBarPart part, TcxButtonState state) const
{
    // A missing control, or one of another type, makes the cast null and nothing is drawn.
    const auto* d = dynamic_cast<const TzpDataSkinScrollBarControl*>(
        skin.SkinControl(horizontal ? "hscrollbar" : "vscrollbar"));
    if (!d)
        return;
    const Bitmap* picture = DescriptionPicture(skin, d->pictureindex);
    if (!picture)
        return;
    // Every part is composed into B and reaches the canvas in one DrawBitmap at the end. Any
    // return before that leaves the canvas untouched.
    Bitmap B(r.Width(), r.Height(), PixelFormat::Bgra32);
    DC b(&B);
    const DC source(const_cast<Bitmap*>(picture));
    const TSize size(B.Width(), B.Height());
    const TPoint origin = d->skinrect.TopLeft();
    // Returns a unless it is empty. The pressed case chains it twice, falling back from down to
    // active to normal.
    auto either = [](const TRect& a, const TRect& fallback) { return a.IsEmpty() ? fallback : a; };

    switch (part) {
    case sbpLineUp:
    case sbpLineDown: {
        const bool first = part == sbpLineUp;
        // An arrow shorter than half the bar's thickness counts as small. Horizontal width 7 and
        // height 16 give 14 < 16, so it gets a resizebutton face and a drawn arrow instead of the
        // description's pictures.
        const bool small = horizontal ? 2 * B.Width() < B.Height() : 2 * B.Height() < B.Width();
        if (small) {
            const TColor text = ComposeButtonPart(skin, "resizebutton", B, state);
            DrawArrow(b, B.Bounds(), text, horizontal ? (first ? 1 : 2) : (first ? 3 : 4));
            break;
        }
        // LineUp draws from the downbutton rectangles and LineDown from the upbutton ones. Only
        // the normal rectangle is shifted by the skinrect origin.
        const TRect normal = Moved(first ? d->downbuttonrect : d->upbuttonrect, origin);
        const TRect active = first ? d->activedownbuttonrect : d->activeupbuttonrect;
        const TRect down = first ? d->downdownbuttonrect : d->downupbuttonrect;
        TRect q = normal; // also for the disabled look, which the description does not give
        if (state == cxbsHot)
            q = either(active, normal);
        else if (state == cxbsPressed)
            q = either(down, either(active, normal));
        // The track is drawn first so the margins around a smaller arrow picture show track.
        DrawTrackBackground(b, *picture, *d, horizontal, size);
        if (q.IsEmpty())
            break;
        // A picture smaller than B in both directions is centred unscaled, with LineUp's nudged
        // one pixel along the bar. For B 17x17 and q 9x9, x = 8-4 = 4, then 5 for LineUp
        // horizontally. A larger picture is stretched over B.
        if (q.Width() < B.Width() && q.Height() < B.Height()) {
            int x = B.Width() / 2 - q.Width() / 2, y = B.Height() / 2 - q.Height() / 2;
            if (first)
                (horizontal ? x : y) += 1;
            b.BitBlt(TRect::FromSize(x, y, q.Width(), q.Height()), source, q.TopLeft());
        } else {
            b.StretchBlt(B.Bounds(), source, q);
        }
        break;
    }
    case sbpThumbnail: {
        TRect q = d->thumbrect, g = d->glyphrect;
        if (state == cxbsHot) {
            q = either(d->activethumbrect, d->thumbrect);
            g = either(d->activeglyphrect, d->glyphrect);
        } else if (state == cxbsPressed) {
            q = either(d->downthumbrect, either(d->activethumbrect, d->thumbrect));
            g = either(d->downglyphrect, either(d->activeglyphrect, d->glyphrect));
        }
        if (q.IsEmpty())
            break;
        Bitmap T(1, 1, PixelFormat::Bgra32);
        // T starts as 1x1 and is handed to the compose call together with B's length along the
        // bar, q, and the two thumb offsets.
        if (horizontal)
            ComposeHorzSkinImage(
                d->thumboffset1, d->thumboffset2, T, d->thumbstretcheffect, B.Width(), *picture, q);
        else
            ComposeVertSkinImage(
                d->thumboffset1, d->thumboffset2, T, d->thumbstretcheffect, B.Height(), *picture, q);
        // A thumb thinner than the bar is centred across it and keeps its own thickness. A
        // full-thickness one is stretched over all of B.
        const bool thinner = horizontal ? T.Height() < B.Height() : T.Width() < B.Width();
        // A transparent thumb needs the track underneath it whatever its thickness.
        if (d->thumbtransparent || thinner)
            DrawTrackBackground(b, *picture, *d, horizontal, size);
        const DC t(&T);
        const TRect dst = !thinner ? B.Bounds()
            : horizontal ? TRect::FromSize(0, B.Height() / 2 - T.Height() / 2, T.Width(), T.Height())
                         : TRect::FromSize(B.Width() / 2 - T.Width() / 2, 0, T.Width(), T.Height());
        if (d->thumbtransparent)
            b.TransparentBlt(dst, t, T.Bounds(), d->thumbtransparentcolor);
        else
            b.StretchBlt(dst, t, T.Bounds());
        // The glyph is centred on B unscaled, keyed on its own transparent colour when one is set.
        if (!g.IsEmpty()) {
            const TRect at = TRect::FromSize(
                B.Width() / 2 - g.Width() / 2, B.Height() / 2 - g.Height() / 2, g.Width(), g.Height());
            if (d->glyphtransparent)
                b.TransparentBlt(at, source, g, d->glyphtransparentcolor);
            else
                b.BitBlt(at, source, g.TopLeft());
        }
        break;
    }
    case sbpPageUp:
    case sbpPageDown:
        DrawTrackBackground(b, *picture, *d, horizontal, size);
        break;
    // Any other part returns before DrawBitmap, so nothing is drawn.
    default:
        return;
    }
    canvas.Handle()->DrawBitmap(r.TopLeft(), B);
}

} // namespace zp
