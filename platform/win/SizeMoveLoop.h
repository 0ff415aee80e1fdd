#pragma once
// The move/size loop and caption-button tracking, as a state of the window system rather than a
// nested modal loop: input is injected and routed one event at a time, so the loop consumes the
// mouse and key events that follow its start.
//
//   start      WM_SYSCOMMAND SC_MOVE / SC_SIZE | WMSZ_* (the default procedure sends it for a
//              press on the caption or a sizing edge): WM_ENTERSIZEMOVE, WM_GETMINMAXINFO for
//              the track sizes, capture. SendMessage(WM_SYSCOMMAND, SC_MOVE) returns at once.
//   mouse move the proposed rectangle (start rectangle plus the cursor's travel, sizing clamped
//              to the track sizes with the opposite edge kept) goes out in WM_MOVING / WM_SIZING
//              (wParam = WMSZ_* edge, lParam = TRect* in screen coordinates, the handler may
//              change it); with SPI_GETDRAGFULLWINDOWS the window takes it at once (SetWindowPos
//              with WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED), else at the end.
//   end        left button release (or Enter): the last rectangle stays; Escape: the start
//              rectangle comes back; capture lost: the loop ends where it is. Capture is released
//              and WM_EXITSIZEMOVE sent.
//
// Caption buttons: a press on the close, maximize or minimize box captures the mouse and draws the
// box pressed while the cursor is over it; releasing over it sends the system command.

#include "platform/win/Types.h"

namespace zp {

// The window whose move or size loop runs, or null.
HWND GetSizeMoveWindow();

} // namespace zp
