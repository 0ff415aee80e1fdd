#pragma once
// The default window procedure: the plain frame (WM_NCCALCSIZE, WM_NCHITTEST, WM_NCPAINT,
// WM_NCACTIVATE), background erase with the class colour, painting validation, text, placement
// messages (WM_WINDOWPOSCHANGING applies the WM_GETMINMAXINFO track sizes, WM_WINDOWPOSCHANGED
// sends WM_MOVE and WM_SIZE), activation and focus, WM_SETREDRAW, and the system commands:
// a press on the caption or a sizing edge starts the move/size loop through WM_SYSCOMMAND
// (SC_MOVE | HTCAPTION, SC_SIZE | WMSZ_*), the caption buttons work on click, a double click on
// the caption maximizes or restores, SC_CLOSE sends WM_CLOSE and WM_CLOSE destroys the window.

#include "platform/win/Types.h"

namespace zp {

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace zp
