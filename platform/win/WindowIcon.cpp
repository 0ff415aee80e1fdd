/*
 * Reads a window's kept icon straight from its state; null for stale handles or other kinds.
 */
#include "platform/win/WindowIcon.h"

#include "platform/win/WindowSystem.h"

namespace zp {

const Bitmap* GetWindowIcon(HWND hwnd, WPARAM kind)
{
    const detail::Window* w = detail::Get(hwnd);
    if (!w || (kind != ICON_SMALL && kind != ICON_BIG))
        return nullptr;
    return w->icons[kind].get();
}

} // namespace zp
