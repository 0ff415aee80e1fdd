#pragma once
// Painting. Every top-level window owns a window-sized Bgra32 surface; its children draw into
// that surface at their place. A window DC draws there through its viewport origin and a system
// clip: the window's visible part (inside its ancestors' client areas and window regions, minus
// higher siblings and its own shown children) and, for a paint, the update region.
//
// Invalidation collects an update region per window (client coordinates) plus a "frame invalid"
// flag. When the queue is empty the loop sends WM_NCPAINT for an invalid frame and produces
// WM_PAINT for a window with an update region; BeginPaint sends WM_NCPAINT (if still due) and
// WM_ERASEBKGND (if erasing was asked), then validates. Invalidating a window does not
// invalidate its children (they are always clipped out), unless RDW_ALLCHILDREN says so; moving,
// sizing, showing and hiding invalidate what they uncover. Drawing is reported to the backend
// when a DC is released.
//
// WM_PRINT and WM_PRINTCLIENT are not served by the default procedure yet.

#include "platform/gdi/DC.h"
#include "platform/gdi/Region.h"
#include "platform/win/Types.h"

#include <memory>

namespace zp {

// A DC on a window's surface. Releasing it (destruction) reports the drawn area to the backend.
class WindowDC : public DC {
public:
    WindowDC(HWND hwnd, Bitmap* surface, HWND topLevel);
    ~WindowDC();
    HWND Hwnd() const { return m_hwnd; }

private:
    HWND m_hwnd;
    HWND m_top;
};

// Client area of the window; null for a stale handle.
std::unique_ptr<WindowDC> GetDC(HWND hwnd);
// The whole window, frame included, origin at the window's top-left corner.
std::unique_ptr<WindowDC> GetWindowDC(HWND hwnd);
// DCX_WINDOW for the whole window; DCX_INTERSECTRGN / DCX_EXCLUDERGN with clip (in the DC's own
// coordinates) narrow the visible part.
std::unique_ptr<WindowDC> GetDCEx(HWND hwnd, const Region* clip, DWORD flags);
inline int ReleaseDC(HWND, std::unique_ptr<WindowDC> dc)
{
    dc.reset();
    return 1;
}

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    bool fErase = false; // the background still needs erasing (WM_ERASEBKGND answered 0)
    TRect rcPaint; // bounds of the area to paint, client coordinates
    std::unique_ptr<WindowDC> dc; // owns hdc until EndPaint
};
HDC BeginPaint(HWND hwnd, PAINTSTRUCT& ps);
bool EndPaint(HWND hwnd, PAINTSTRUCT& ps);

// Null rect / region = the whole client area; a null hwnd invalidates every window.
bool InvalidateRect(HWND hwnd, const TRect* rect, bool erase);
bool InvalidateRgn(HWND hwnd, const Region* region, bool erase);
bool ValidateRect(HWND hwnd, const TRect* rect);
bool ValidateRgn(HWND hwnd, const Region* region);
bool GetUpdateRect(HWND hwnd, TRect* out, bool erase);
RegionKind GetUpdateRgn(HWND hwnd, Region& out, bool erase);
// Sends WM_PAINT now when the window has an update region (and WM_NCPAINT for an invalid frame).
bool UpdateWindow(HWND hwnd);
// RDW_INVALIDATE / RDW_VALIDATE with RDW_ERASE, RDW_FRAME, RDW_NOFRAME, RDW_ALLCHILDREN,
// RDW_NOCHILDREN, RDW_UPDATENOW, RDW_ERASENOW. rect and region are in client coordinates.
bool RedrawWindow(HWND hwnd, const TRect* rect, const Region* region, UINT flags);

// The top-level surface of a window (tests and backends).
const Bitmap* GetWindowSurface(HWND hwnd);

} // namespace zp
