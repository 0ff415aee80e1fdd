// The menu bar of a window: attaching a menu, keeping the frame in step with its rows.
#include "platform/win/Constants.h"
#include "platform/win/MenuLayout.h"
#include "platform/win/NonClient.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystem.h"

namespace zp {

using namespace detail;

bool SetMenu(HWND hwnd, HMENU menu)
{
    Window* w = Get(hwnd);
    if (!w || w->IsChild() || (menu && !GetMenuRec(menu)))
        return false;
    if (MenuRec* old = GetMenuRec(w->menu); old && old->window == hwnd)
        old->window = nullptr;
    if (MenuRec* rec = GetMenuRec(menu)) {
        // A menu shows on one window at a time.
        if (Window* other = Get(rec->window); other && other != w)
            SetMenu(rec->window, nullptr);
        rec->window = hwnd;
    }
    w->menu = menu;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

HMENU GetMenu(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w && GetMenuRec(w->menu) ? w->menu : nullptr;
}

bool DrawMenuBar(HWND hwnd)
{
    Window* w = Get(hwnd);
    if (!w || w->IsChild())
        return false;
    // Rows added or taken away move the client area; otherwise only the bar repaints.
    if (PlainFrameOf(hwnd).client != w->client)
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
            SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    return true;
}

int32_t GetMenuBarHeight(HWND hwnd) { return PlainFrameOf(hwnd).menuBar.Height(); }

int32_t CalcMenuBarHeight(HMENU menu, int32_t width)
{
    const MenuRec* rec = GetMenuRec(menu);
    return rec ? LayoutMenuBar(*rec, std::max(0, width)).height : 0;
}

} // namespace zp
