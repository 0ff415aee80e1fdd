// The small icon of an MDI child's tab.

#include "controls/looks/MdiChildIcon.h"

namespace zp {

void DrawMdiChildIcon(DC& dc, const TRect& area, const TCustomForm* child)
{
    (void)child;
    // FIXME: the child's own icon, else the application's: the platform's forms have no icon yet.
    // Until they do, every child shows the default application icon: a small window, its frame,
    // title bar and page.
    const TRect r = TRect::FromSize(area.left + (area.Width() - kMdiChildIconSize) / 2,
        area.top + (area.Height() - kMdiChildIconSize) / 2, kMdiChildIconSize, kMdiChildIconSize);
    const TRect window {r.left + 1, r.top + 2, r.right - 1, r.bottom - 2};
    dc.FillRect(window, RGB(255, 255, 255));
    dc.FillRect({window.left, window.top, window.right, window.top + 3}, RGB(44, 104, 206));
    dc.FrameRect(window, RGB(20, 60, 150));
}

} // namespace zp
