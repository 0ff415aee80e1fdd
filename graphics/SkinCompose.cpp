// The nine-part composition of a skin rectangle and its all-stretch and three-part forms.
//
//   1. ComposeSkinImage           edges (top, bottom, left, right), eight corner pieces, centre
//   2. ComposeStretchedSkinImage  nine parts cut at the client rectangle, all stretched
//   3. ComposeHorzSkinImage / ComposeVertSkinImage
//
// Pieces are placed where the geometry puts them even when the target is too small for the fixed
// parts; a piece with no area is skipped, and later pieces win where pieces overlap.

#include "graphics/SkinBlit.h"
#include "graphics/zpUtils.h"

#include <algorithm>

namespace zp {

namespace {

// An edge or a centre column/row: stretched into the target piece, or tiled along its span.
void DrawEdge(
    Bitmap& target, const Bitmap& picture, const TRect& src, const TRect& dst, bool stretch, bool horizontal)
{
    if (src.Width() <= 0 || src.Height() <= 0 || dst.IsEmpty())
        return;
    if (stretch)
        skinblit::Stretch(target, dst, picture, src);
    else if (horizontal) // 1:1 across the thickness of the target piece
        skinblit::TileSpanX(
            target, dst.left, dst.right, dst.top, dst.bottom, picture, src.TopLeft(), src.Width());
    else
        skinblit::TileSpanY(
            target, dst.top, dst.bottom, dst.left, dst.right, picture, src.TopLeft(), src.Height());
}

} // namespace

void ComposeSkinImage(Bitmap& target, const Bitmap& picture, const TRect& R, TPoint P_LT, TPoint P_RT,
    TPoint P_LB, TPoint P_RB, const TRect& C, TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB,
    const TRect& D, int32_t AW, int32_t AH, bool drawCentre, bool leftStretch, bool topStretch,
    bool rightStretch, bool bottomStretch, bool centreStretch, int stretchType)
{
    target.SetSize(std::max(AW, 0), std::max(AH, 0));
    if (P_RB.x == P_LT.x || P_RB.y == P_LT.y || picture.IsEmpty())
        return;
    const int32_t W = R.Width(), H = R.Height();
    // S(x1, y1, x2, y2): a rectangle of the picture relative to R.
    auto S = [&R](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        return TRect(R.left + x1, R.top + y1, R.left + x2, R.top + y2);
    };

    // Edges: top, bottom, left, right.
    DrawEdge(target, picture, S(P_LT.x, 0, P_RT.x, C.top), TRect(Q_LT.x, 0, Q_RT.x, D.top), topStretch, true);
    DrawEdge(target, picture, S(P_LB.x, C.bottom, P_RB.x, H), TRect(Q_LB.x, D.bottom, Q_RB.x, AH),
        bottomStretch, true);
    // A tiled edge is copied as thick as its target piece (for the left edge D.left, not C.left).
    DrawEdge(
        target, picture, S(0, P_LT.y, C.left, P_LB.y), TRect(0, Q_LT.y, D.left, Q_LB.y), leftStretch, false);
    DrawEdge(target, picture, S(C.right, P_RT.y, W, P_RB.y), TRect(D.right, Q_RT.y, AW, Q_RB.y), rightStretch,
        false);

    // Corner pieces, 1:1, in this order.
    const struct {
        TRect src, dst;
    } corners[] = {
        {S(0, 0, P_LT.x, C.top), {0, 0, Q_LT.x, D.top}},
        {S(0, C.top, C.left, P_LT.y), {0, D.top, D.left, Q_LT.y}},
        {S(P_RT.x, 0, W, C.top), {Q_RT.x, 0, AW, D.top}},
        {S(C.right, C.top, W, P_RT.y), {D.right, D.top, AW, Q_RT.y}},
        {S(0, P_LB.y, C.left, H), {0, Q_LB.y, D.left, AH}},
        {S(C.left, C.bottom, P_LB.x, H), {D.left, D.bottom, Q_LB.x, AH}},
        {S(P_RB.x, C.bottom, W, H), {Q_RB.x, D.bottom, AW, AH}},
        {S(C.right, P_RB.y, W, C.bottom), {D.right, Q_RB.y, AW, D.bottom}},
    };
    for (const auto& piece : corners)
        skinblit::Copy(target, piece.dst, picture, piece.src.TopLeft());

    if (!drawCentre)
        return;
    const TRect centre = S(C.left, C.top, C.right, C.bottom);
    const int32_t cw = centre.Width(), ch = centre.Height(), dw = D.Width(), dh = D.Height();
    if (cw <= 0 || ch <= 0 || dw <= 0 || dh <= 0)
        return;
    if (!centreStretch) {
        skinblit::Tile(target, D, picture, centre.TopLeft(), cw, ch);
        return;
    }
    if (stretchType == stHorz) {
        // Stretched to the client height once, then repeated across, the last copy cut at D.
        Bitmap column(cw, dh, target.Format());
        skinblit::Stretch(column, column.Bounds(), picture, centre);
        skinblit::Tile(target, D, column, {0, 0}, cw, dh);
    } else if (stretchType == stVert) {
        Bitmap row(dw, ch, target.Format());
        skinblit::Stretch(row, row.Bounds(), picture, centre);
        skinblit::Tile(target, D, row, {0, 0}, dw, ch);
    } else {
        skinblit::Stretch(target, D, picture, centre);
    }
}

void ComposeStretchedSkinImage(
    Bitmap& target, const Bitmap& picture, const TRect& R, const TRect& C, bool drawCentre)
{
    const int32_t AW = target.Width(), AH = target.Height();
    const TRect D(C.left, C.top, C.right + AW - R.Width(), C.bottom + AH - R.Height());
    ComposeSkinImage(target, picture, R, {C.left, C.top}, {C.right, C.top}, {C.left, C.bottom},
        {C.right, C.bottom}, C, {D.left, D.top}, {D.right, D.top}, {D.left, D.bottom}, {D.right, D.bottom}, D,
        AW, AH, drawCentre, true, true, true, true, true, stFull);
}

void ComposeHorzSkinImage(int32_t leftWidth, int32_t rightWidth, Bitmap& target, bool middleStretch,
    int32_t AW, const Bitmap& picture, const TRect& R)
{
    const int32_t H = R.Height(), a = leftWidth, b = rightWidth;
    target.SetSize(std::max(AW, 0), std::max(H, 0));
    if (a != 0)
        skinblit::Copy(target, {0, 0, a, H}, picture, R.TopLeft());
    if (b != 0)
        skinblit::Copy(target, {AW - b, 0, AW, H}, picture, {R.right - b, R.top});
    const TRect middle(R.left + a, R.top, R.right - b, R.bottom);
    const int32_t m = middle.Width();
    if (m <= 0 || AW - a - b <= 0)
        return;
    if (middleStretch)
        skinblit::Stretch(target, {a, 0, AW - b, H}, picture, middle);
    else
        skinblit::TileSpanX(target, a, AW - b, 0, H, picture, middle.TopLeft(), m);
}

void ComposeVertSkinImage(int32_t topHeight, int32_t bottomHeight, Bitmap& target, bool middleStretch,
    int32_t AH, const Bitmap& picture, const TRect& R)
{
    const int32_t W = R.Width(), a = topHeight, b = bottomHeight;
    target.SetSize(std::max(W, 0), std::max(AH, 0));
    if (a != 0)
        skinblit::Copy(target, {0, 0, W, a}, picture, R.TopLeft());
    if (b != 0)
        skinblit::Copy(target, {0, AH - b, W, AH}, picture, {R.left, R.bottom - b});
    const TRect middle(R.left, R.top + a, R.right, R.bottom - b);
    const int32_t m = middle.Height();
    if (m <= 0 || AH - a - b <= 0)
        return;
    if (middleStretch)
        skinblit::Stretch(target, {0, a, W, AH - b}, picture, middle);
    else
        skinblit::TileSpanY(target, a, AH - b, 0, W, picture, middle.TopLeft(), m);
}

} // namespace zp
