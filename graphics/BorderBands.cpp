// The four frame bands of a resized skin rectangle, each composed into its own bitmap. Unlike
// the nine-part composition, tiles in a band start at the band's own origin.

#include "graphics/SkinBlit.h"
#include "graphics/zpUtils.h"

namespace zp {

namespace {

// A 0 x 0 band reports height zero, which the side-band height below relies on.
void Clear(Bitmap& b) { b.SetSize(0, 0); }

// A band's middle: stretched src → dst, or tiled from the band's origin over its length.
void BandMiddle(Bitmap& band, const Bitmap& picture, const TRect& src, const TRect& stretchDst, bool stretch,
    bool horizontal)
{
    if (stretch) {
        if (!stretchDst.IsEmpty())
            skinblit::Stretch(band, stretchDst, picture, src);
    } else if (horizontal) {
        // Tiles restart at band x 0 with period src.Width(), over the whole length; the corner
        // copies that follow overwrite both ends.
        skinblit::TileSpanX(band, 0, band.Width(), 0, band.Height(), picture, src.TopLeft(), src.Width());
    } else {
        skinblit::TileSpanY(band, 0, band.Height(), 0, band.Width(), picture, src.TopLeft(), src.Height());
    }
}

} // namespace

void ComposeSkinBorderBands(const Bitmap& picture, const TRect& R, TPoint P_LT, TPoint P_RT, TPoint P_LB,
    TPoint P_RB, const TRect& C, TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB, const TRect& D,
    int32_t AW, int32_t AH, bool leftStretch, bool topStretch, bool rightStretch, bool bottomStretch,
    Bitmap& top, Bitmap& bottom, Bitmap& left, Bitmap& right)
{
    const int32_t W = R.Width(), H = R.Height();
    // Maps coordinates relative to R into picture coordinates; the corner copies use only the
    // top-left of the result.
    auto S = [&R](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        return TRect(R.left + x1, R.top + y1, R.left + x2, R.top + y2);
    };

    const int32_t th = D.top;
    if (AW > 0 && th > 0 && P_RT.x - P_LT.x > 0) {
        top.SetSize(AW, th);
        // The middle goes first so the two end copies land on top of it.
        BandMiddle(top, picture, S(P_LT.x, 0, P_RT.x, th), {Q_LT.x, 0, Q_RT.x, th}, topStretch, true);
        skinblit::Copy(top, {0, 0, Q_LT.x, th}, picture, S(0, 0, 0, 0).TopLeft());
        skinblit::Copy(top, {Q_RT.x, 0, AW, th}, picture, S(P_RT.x, 0, W, th).TopLeft());
    } else {
        Clear(top);
    }

    // The bottom band's picture rows start bh above R's bottom edge.
    const int32_t bh = AH - D.bottom;
    if (AW > 0 && bh > 0 && P_RB.x - P_LB.x > 0) {
        bottom.SetSize(AW, bh);
        BandMiddle(
            bottom, picture, S(P_LB.x, H - bh, P_RB.x, H), {Q_LB.x, 0, Q_RB.x, bh}, bottomStretch, true);
        skinblit::Copy(bottom, {0, 0, Q_LB.x, bh}, picture, S(0, H - bh, 0, 0).TopLeft());
        skinblit::Copy(bottom, {Q_RB.x, 0, AW, bh}, picture, S(P_RB.x, H - bh, 0, 0).TopLeft());
    } else {
        Clear(bottom);
    }

    // The side bands fill the height left between top and bottom, so those two must be composed
    // first; a cleared band subtracts nothing.
    const int32_t lh = AH - bottom.Height() - top.Height();
    const int32_t lw = D.left;
    if (lw > 0 && lh > 0 && P_LB.y - P_LT.y > 0) {
        left.SetSize(lw, lh);
        // The middle is inset by the two caps. With C.top 10, P_LT.y 14, P_LB.y 30, C.bottom 36
        // and lh 50, it covers rows 4 to 44, leaving caps of 4 and 6 rows.
        BandMiddle(left, picture, S(0, P_LT.y, lw, P_LB.y), {0, P_LT.y - C.top, lw, lh + P_LB.y - C.bottom},
            leftStretch, false);
        // The top cap takes picture rows C.top to P_LT.y of R's left column strip.
        if (P_LT.y - C.top > 0)
            skinblit::Copy(left, {0, 0, lw, P_LT.y - C.top}, picture, S(0, C.top, 0, 0).TopLeft());
        if (C.bottom - P_LB.y > 0)
            skinblit::Copy(
                left, {0, lh - (C.bottom - P_LB.y), lw, lh}, picture, S(0, P_LB.y, 0, 0).TopLeft());
    } else {
        Clear(left);
    }

    const int32_t rw = AW - D.right;
    if (rw >= 1 && lh >= 1 && P_RB.y - P_RT.y >= 1) {
        right.SetSize(rw, lh);
        // The right band reads from column C.right of R, while the left band reads from column 0.
        BandMiddle(right, picture, S(C.right, P_RT.y, W, P_RB.y),
            {0, P_RT.y - C.top, rw, lh + P_RB.y - C.bottom}, rightStretch, false);
        if (P_RT.y - C.top > 0)
            skinblit::Copy(right, {0, 0, rw, P_RT.y - C.top}, picture, S(C.right, C.top, 0, 0).TopLeft());
        if (C.bottom - P_RB.y >= 1)
            skinblit::Copy(
                right, {0, lh - (C.bottom - P_RB.y), rw, lh}, picture, S(C.right, P_RB.y, 0, 0).TopLeft());
    } else {
        Clear(right);
    }
}

} // namespace zp
