#pragma once
// Internal: how the classes of this folder paint. WM_PAINT and WM_PRINTCLIENT paint into the DC
// given in wParam (the whole client area) or else between BeginPaint and EndPaint (the update
// area); WM_PRINT's DC covers the whole window, so the client's painting moves to where the client
// is in it.

#include "platform/gdi/DC.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"

namespace zp::comctl {

inline constexpr LPARAM kPrintClient = 0x4; // PRF_CLIENT

// WM_PAINT / WM_PRINTCLIENT: paint(dc, area) with the area to paint in client coordinates.
template<class Paint> void PaintClient(HWND hwnd, WPARAM wParam, Paint paint)
{
    if (wParam) {
        paint(reinterpret_cast<HDC>(wParam), GetClientRect(hwnd));
        return;
    }
    PAINTSTRUCT ps;
    if (HDC dc = BeginPaint(hwnd, ps))
        paint(dc, ps.rcPaint);
    EndPaint(hwnd, ps);
}

// Paints the client part (paint(dc, clientRect)) into a WM_PRINT's DC when flags ask for it.
template<class Paint> void PrintClient(HWND hwnd, HDC dc, LPARAM flags, Paint paint)
{
    if (!dc || !(flags & kPrintClient))
        return;
    const TRect inWindow = GetClientRectInWindow(hwnd);
    const TRect client(0, 0, inWindow.Width(), inWindow.Height());
    dc->SaveDC();
    const TPoint org = dc->ViewportOrg();
    dc->SetViewportOrg(TPoint(org.x + inWindow.left, org.y + inWindow.top));
    dc->IntersectClipRect(client);
    paint(dc, client);
    dc->RestoreDC(-1);
}

} // namespace zp::comctl
