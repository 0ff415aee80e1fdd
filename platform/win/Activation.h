#pragma once
// Activation and keyboard focus. Activating a top-level window raises it; the window losing
// activation gets WM_NCACTIVATE(FALSE) and WM_ACTIVATE(WA_INACTIVE), the new one
// WM_NCACTIVATE(TRUE) and WM_ACTIVATE(WA_ACTIVE or WA_CLICKACTIVE); the default procedure's
// WM_ACTIVATE puts the focus on the window unless it is already inside it. WM_ACTIVATEAPP goes
// to the window activated when the program had no active window, and to the last one when it
// loses its last active window.

#include "platform/win/Types.h"

namespace zp {

HWND SetActiveWindow(HWND hwnd); // returns the previous active window
HWND GetActiveWindow();
bool SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

// WM_KILLFOCUS to the old focus window (wParam = the new one), WM_SETFOCUS to the new one
// (wParam = the old one); activates the new one's top-level window first. Null removes focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

} // namespace zp
