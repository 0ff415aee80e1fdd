/*
 * Works out the screen rectangle for a drop-down from its control's window rectangle and the
 * nearest monitor's work area. It first fixes the left edge, then falls back from below, to above,
 * to the larger side cut to fit.
 */
#include "platform/comctl/DropDownPlacement.h"

#include "platform/win/Constants.h"
#include "platform/win/Monitors.h"
#include "platform/win/Window.h"

#include <algorithm>

namespace zp::comctl {

TRect PlaceDropDown(HWND control, TSize size, bool alignRight)
{
    const TRect window = GetWindowRect(control);
    MONITORINFO mi;
    GetMonitorInfo(MonitorFromWindow(control, MONITOR_DEFAULTTONEAREST), mi);
    const TRect& work = mi.rcWork;
    int left = alignRight ? window.right - size.cx : window.left;
    if (left + size.cx > work.right)
        left = work.right - size.cx;
    left = std::max(left, int(work.left));
    TRect r = TRect::FromSize(left, window.bottom, size.cx, size.cy);
    // When the rectangle below runs past the work area, it moves above if the whole height fits
    // there. Otherwise it takes the roomier side and shortens the rectangle to reach that edge.
    if (r.bottom > work.bottom) {
        const int below = work.bottom - window.bottom, above = window.top - work.top;
        if (above >= size.cy)
            r = TRect::FromSize(left, window.top - size.cy, size.cx, size.cy);
        else if (above > below)
            r = TRect(left, work.top, left + size.cx, window.top);
        else
            r.bottom = work.bottom;
    }
    return r;
}

} // namespace zp::comctl
