// Sizing kinds and the geometry of a resized skin rectangle.

#include "graphics/zpUtils.h"

namespace zp {

int SkinSizingKind(const TRect& R, TPoint P_LT, TPoint P_RT, TPoint P_LB, TPoint P_RB)
{
    (void)P_LT; // the near corner does not decide anything: every kind keeps it
    if (R.IsEmpty())
        return -1;
    if (P_RB.x != 0 && P_RB.y != 0)
        return 1;
    if (P_RT.x != 0 || P_RT.y != 0)
        return 2;
    if (P_LB.x != 0 || P_LB.y != 0)
        return 3;
    return 0;
}

void ComputeTargetGeometry(int kind, TPoint P_LT, TPoint P_RT, TPoint P_LB, TPoint P_RB, const TRect& C,
    int32_t W, int32_t H, int32_t& w, int32_t& h, TPoint& Q_LT, TPoint& Q_RT, TPoint& Q_LB, TPoint& Q_RB,
    TRect& D)
{
    switch (kind) {
    case 1: {
        const int32_t dW = w - W, dH = h - H;
        Q_LT = P_LT;
        Q_RT = {P_RT.x + dW, P_RT.y};
        Q_LB = {P_LB.x, P_LB.y + dH};
        Q_RB = {P_RB.x + dW, P_RB.y + dH};
        D = {C.left, C.top, C.right + dW, C.bottom + dH};
        break;
    }
    case 2: {
        h = H;
        const int32_t dW = w - W;
        Q_LT = P_LT;
        Q_RT = {P_RT.x + dW, P_RT.y};
        D = C;
        D.right = C.right + dW;
        break;
    }
    case 3: {
        w = W;
        const int32_t dH = h - H;
        Q_LT = P_LT;
        Q_LB = {P_LB.x, P_LB.y + dH};
        D = C;
        D.bottom = C.bottom + dH;
        break;
    }
    case 0:
        w = W;
        h = H;
        D = C;
        break;
    default: // -1: nothing is drawn from the skin, nothing changes
        break;
    }
}

} // namespace zp
