#pragma once
// Window timers under the installed clock. WM_TIMER is synthesised when nothing else is
// pending, for the timer due first (timers due at the same time in the order they were set);
// a timer re-arms from the time it fires, so a late pump does not produce a burst.

#include "platform/win/Types.h"

namespace zp {

// Sets or resets timer id of hwnd (a window is required); intervals below 1 ms count as 1 ms.
// Returns id, or 0 for a handle that is not a window.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT ms);
bool KillTimer(HWND hwnd, UINT_PTR id);

} // namespace zp
