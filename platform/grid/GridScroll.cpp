// Scrolling rows by moving pixels: the rows that stay in view are moved on the site's surface, and
// only the rows that come into view and the vertical scroll bar are painted again.

#include "platform/grid/Grid.h"

#include <cstdlib>
#include <cstring>

namespace zp {

bool TcxGridSite::ScrollRowPixels(int toTop)
{
    const int fromTop = m_shownTopRow;
    const int d = toTop - fromTop;
    if (fromTop < 0 || d == 0 || !HandleAllocated() || !IsWindowVisible(Handle()))
        return d == 0 && fromTop >= 0;
    const TcxGridTableLayout l = m_grid.Layout();
    if (std::abs(d) >= l.fullRows || l.data.IsEmpty())
        return false;
    // Pixels waiting to be painted anyway would be moved half-made: paint everything instead.
    Region pending;
    if (GetUpdateRgn(Handle(), pending, false) != NULLREGION)
        return false;
    const TRect area = l.data;
    const int dy = -d * l.rowHeight;
    {
        std::unique_ptr<WindowDC> dc = GetDC(Handle());
        Bitmap* surface = dc ? dc->SelectedBitmap() : nullptr;
        if (!surface || surface->Format() != PixelFormat::Bgra32)
            return false;
        const TPoint origin = dc->LogicalToDevice(area.TopLeft());
        const TRect device = TRect::FromSize(origin.x, origin.y, area.Width(), area.Height());
        // Only where nothing covers the rows (a windowed child of the grid above the site): all of
        // them visible on the surface.
        Region hidden;
        if (CombineRgn(hidden, Region(device), dc->EffectiveClip(), RGN_DIFF) != NULLREGION)
            return false;
        const size_t bytes = size_t(area.Width()) * 4;
        const int kept = area.Height() - std::abs(dy);
        if (dy < 0) {
            for (int y = 0; y < kept; ++y)
                std::memmove(surface->Scanline(device.top + y) + size_t(device.left) * 4,
                    surface->Scanline(device.top + y - dy) + size_t(device.left) * 4, bytes);
        } else {
            for (int y = kept - 1; y >= 0; --y)
                std::memmove(surface->Scanline(device.top + y + dy) + size_t(device.left) * 4,
                    surface->Scanline(device.top + y) + size_t(device.left) * 4, bytes);
        }
        ReleaseDC(Handle(), std::move(dc)); // the surface reports the change
    }
    m_shownTopRow = toTop;
    // The rows that came into view: at the bottom also the row that was cut before.
    TRect exposed = dy < 0
        ? TRect(area.left, area.top + (l.fullRows - std::abs(d)) * l.rowHeight, area.right, area.bottom)
        : TRect(area.left, area.top, area.right, area.top + dy);
    InvalidateRect(Handle(), &exposed, false);
    if (l.vscroll.visible)
        InvalidateRect(Handle(), &l.vscroll.bounds, false);
    return true;
}

} // namespace zp
