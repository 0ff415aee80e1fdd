// Magnetic snapping of a dragged form to the edges of its work area. Two drags use it: the
// form's own move loop (WM_MOVING) and the caption band of a layered "fullborder" frame, which
// moves the form itself; both snap the same rectangle the same way.

#include "form/ZephraForm.h"

#include "form/FormSeams.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <cstdlib>

namespace zp {

void TzpZephraForm::MagneticMoving(TRect& proposed)
{
    const TPoint at = MagneticSnap(proposed.TopLeft(), m_form->Width(), m_form->Height());
    proposed = TRect::FromSize(at.x, at.y, m_form->Width(), m_form->Height());
}

TPoint TzpZephraForm::MagneticSnap(TPoint proposed, int width, int height)
{
    const TPoint cursor = GetCursorPos();
    const int S = MagneticSize;
    // An MDI child sticks to the edges of its main form's MDI client area.
    TRect a = MonitorArea(true);
    if (m_form->FormStyle() == fsMDIChild)
        if (const TRect area = MdiChildArea(); !area.IsEmpty())
            a = area;
    // With a visible rim around the form, the rim is what sticks to the edges.
    TRect m {0, 0, 0, 0};
    if (UseLayeredBorder() && BorderShown() && !m_skinData->LayerFrame().borderrect.IsEmpty())
        m = BorderMargins();
    int L = proposed.x - m.left, T = proposed.y - m.top;
    const int W = width + m.right, H = height + m.bottom;
    auto near = [S](int edge, int v) { return edge - S < v && v < edge + S; };

    // Each edge sticks within S pixels and lets go once the cursor has moved S pixels on.
    auto snap = [&](bool isNear, bool& latch, int& value, int target, int cursorPos, int& grab) {
        if (isNear && !latch) {
            value = target;
            grab = cursorPos;
        } else if (latch) {
            value = std::abs(cursorPos - grab) > S ? cursorPos + target - grab : target;
        }
        latch = isNear;
    };
    const bool nearL = near(a.left, L), nearT = near(a.top, T);
    snap(nearL, MagnetLatch.left, L, a.left, cursor.x, GrabPoint.x);
    snap(nearT, MagnetLatch.top, T, a.top, cursor.y, GrabPoint.y);
    const int Rt = L + W + m.left, Bt = T + H + m.top;
    const bool nearR = near(a.right, Rt), nearB = near(a.bottom, Bt);
    snap(nearR, MagnetLatch.right, L, a.right - W, cursor.x, GrabPoint.x);
    snap(nearB, MagnetLatch.bottom, T, a.bottom - H, cursor.y, GrabPoint.y);
    if (!nearR)
        L += m.left;
    if (!nearB)
        T += m.top;
    return {L, T};
}

void TzpZephraForm::BeginMagneticDrag(TPoint cursor)
{
    MagnetLatch.Clear();
    GrabPoint = cursor;
}

} // namespace zp
