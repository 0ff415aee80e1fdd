#pragma once
// What of a window is shown and hit: the window region and the layered attributes.
//
// A window region is in window coordinates and belongs to the window once set; it clips what is
// painted into the surface, what the screen shows and where the mouse hits.
//
// A layered window (WS_EX_LAYERED) is shown either from its painted surface with a constant
// alpha and/or a colour key (SetLayeredWindowAttributes), or from premultiplied per-pixel-alpha
// content given with UpdateLayeredWindow, which then replaces the painted surface (the window
// gets no WM_PAINT). Fully transparent pixels of such content, and colour-keyed pixels, are not
// hit by the mouse. The two modes exclude each other as in the window system: UpdateLayeredWindow
// fails after SetLayeredWindowAttributes until WS_EX_LAYERED is removed and set again, and
// SetLayeredWindowAttributes drops per-pixel content.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/win/Types.h"

#include <optional>

namespace zp {

// nullopt removes the region. Invalidates what changed when redraw is set.
bool SetWindowRgn(HWND hwnd, std::optional<Region> region, bool redraw);
// Copies the window region; RGN_ERROR (0) when the window has none.
RegionKind GetWindowRgn(HWND hwnd, Region& out);
const Region* WindowRegionOf(HWND hwnd);

bool SetLayeredWindowAttributes(HWND hwnd, TColor colorKey, BYTE alpha, DWORD flags);
bool GetLayeredWindowAttributes(HWND hwnd, TColor* colorKey, BYTE* alpha, DWORD* flags);
// pos / size (optional) move and size the window; src (Bgra32, premultiplied with ULW_ALPHA and
// AC_SRC_ALPHA) is copied from srcPt for the window's size; blend gives the constant alpha.
// ULW_COLORKEY uses colorKey. Returns false for a window without WS_EX_LAYERED.
bool UpdateLayeredWindow(HWND hwnd, const TPoint* pos, const TSize* size, const Bitmap* src,
    const TPoint* srcPt, TColor colorKey, const BLENDFUNCTION* blend, DWORD flags);

} // namespace zp
