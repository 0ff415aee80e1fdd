#pragma once
// Internal: WM_PRINT for the classes of this folder that paint only their client area. The
// DC given covers the whole window, so the client's painting moves to where the client is in it.

#include "platform/gdi/DC.h"
#include "platform/win/Window.h"

namespace zp::comctl {

inline constexpr LPARAM kPrintClient = 0x4; // PRF_CLIENT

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
