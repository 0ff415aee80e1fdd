// The mask of a skin rectangle cut into four bands for a resized element. Masks are only tiled,
// never stretched, so a shaped edge keeps its exact pixels.

#include "graphics/SkinBlit.h"
#include "graphics/zpUtils.h"

namespace zp {

namespace {

// A new band: pixels no tile reaches are outside (white).
void StartBand(Bitmap& band, PixelFormat format, int32_t w, int32_t h)
{
    band.SetFormat(format);
    band.SetSize(w, h);
    band.Fill(clWhite);
}

} // namespace

void ComposeMaskBands(const Bitmap& mask, TPoint P_LT, TPoint P_RT, TPoint P_LB, TPoint P_RB, const TRect& C,
    TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB, const TRect& D, int32_t AW, Bitmap& top,
    Bitmap& bottom, Bitmap& left, Bitmap& right)
{
    (void)Q_LB.y;
    const PixelFormat format = mask.Format();
    const int32_t cl = C.left, ct = C.top, mw = mask.Width(), mh = mask.Height();
    const int32_t rw = mw - C.right, bh = mh - C.bottom, dh = D.Height();

    // Left and right: tiles from row 0 over the client height, then the fixed upper and lower pieces.
    auto sideBand = [&](Bitmap& band, int32_t x0, int32_t width, TPoint upper, TPoint lower) {
        if (width <= 0 || dh <= 0) {
            band.SetSize(0, 0);
            return;
        }
        StartBand(band, format, width, dh);
        skinblit::TileSpanY(band, 0, dh, 0, width, mask, {x0, upper.y}, lower.y - upper.y);
        if (upper.y - ct > 0)
            skinblit::Copy(band, {0, 0, width, upper.y - ct}, mask, {x0, ct});
        if (C.bottom - lower.y > 0)
            skinblit::Copy(band, {0, dh - (C.bottom - lower.y), width, dh}, mask, {x0, lower.y});
    };
    sideBand(left, 0, cl, P_LT, P_LB);
    sideBand(right, C.right, rw, P_RT, P_RB);

    // Top and bottom: tiles laid from the near target corner (at most AW div t + 1 of them),
    // then the two ends.
    auto endBand = [&](Bitmap& band, int32_t y0, int32_t height, TPoint pNear, TPoint pFar, TPoint qNear,
                       TPoint qFar) {
        if (AW <= 0 || height <= 0) {
            band.SetSize(0, 0);
            return;
        }
        StartBand(band, format, AW, height);
        const int32_t t = pFar.x - pNear.x;
        if (t > 0) {
            const int32_t end = std::min<int64_t>(qFar.x, int64_t(qNear.x) + int64_t(t) * (AW / t + 1));
            skinblit::TileSpanX(band, qNear.x, end, 0, height, mask, {pNear.x, y0}, t);
        }
        skinblit::Copy(band, {0, 0, pNear.x, height}, mask, {0, y0});
        skinblit::Copy(band, {qFar.x, 0, AW, height}, mask, {pFar.x, y0});
    };
    endBand(top, 0, ct, P_LT, P_RT, Q_LT, Q_RT);
    endBand(bottom, C.bottom, bh, P_LB, P_RB, Q_LB, Q_RB);
}

} // namespace zp
