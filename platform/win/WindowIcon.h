#pragma once
// The icons of a top-level window, as the task bar and the window switcher show them. A window
// is given one with WM_SETICON: wParam ICON_SMALL or ICON_BIG, lParam a `const Bitmap*` (32-bit,
// straight alpha) that the window copies, or null to take it away. WM_GETICON answers the kept
// picture's address, valid until the icon changes or the window goes.

#include "platform/gdi/Bitmap.h"
#include "platform/win/Types.h"

namespace zp {

constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// The window's icon of that kind as it keeps it, or nullptr; read straight from the window (no
// message), so a backend may ask while it presents.
const Bitmap* GetWindowIcon(HWND hwnd, WPARAM kind);

} // namespace zp
