/*
 * Tracks which top-level window is active and which window has keyboard focus, in the shared
 * System state (active, focus, appActive), and sends the messages that go with each change.
 * ActivateWindow lifts any window to its top-level window and records it as active before it sends
 * anything. It then deactivates the old window through Deactivate, raises the new one and sends it
 * WM_ACTIVATEAPP, WM_NCACTIVATE and WM_ACTIVATE. Every SendMessage can run handlers that destroy
 * windows or activate another one, so the code checks Get and s.active again after each send and
 * stops once the state has moved on. SetFocus activates the target's top-level window first;
 * ActivateNextAfterLoss picks a successor when the active window goes.
 */
#include "platform/win/Activation.h"

#include "platform/win/Constants.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystem.h"

namespace zp {

using namespace detail;

namespace {

// True when the focus window is top or lies anywhere below it in the parent chain; a dead or null
// focus gives false.
bool FocusInside(Window* top)
{
    for (Window* a = Get(Sys().focus); a; a = a->parent)
        if (a == top)
            return true;
    return false;
}

// Stops as soon as a handler has destroyed old, so later messages never go to a dead handle. The
// high word of the WM_ACTIVATE wParam carries the minimized flag and lParam names the window
// taking over.
void Deactivate(HWND old, HWND next)
{
    System& s = Sys();
    if (!Get(old))
        return;
    SendMessage(old, WM_NCACTIVATE, 0, 0);
    if (!Get(old))
        return;
    SendMessage(
        old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0), reinterpret_cast<LPARAM>(next));
    if (Window* o = Get(old); o && FocusInside(o)) {
        // Focus is cleared before WM_KILLFOCUS is sent, so GetFocus inside that handler already
        // returns null.
        HWND f = s.focus;
        s.focus = nullptr;
        SendMessage(f, WM_KILLFOCUS, 0, 0);
    }
}

} // namespace

namespace detail {

void ActivateWindow(HWND hwnd, WPARAM how)
{
    System& s = Sys();
    Window* w = Get(hwnd);
    if (!w)
        return;
    w = TopLevelOf(w);
    hwnd = w->handle;
    // A stale active handle counts as no active window, so no deactivation messages go to it.
    HWND old = Get(s.active) ? s.active : nullptr;
    if (old == hwnd)
        return;
    s.active = hwnd; // set first so that a re-entrant query sees the new state
    Deactivate(old, hwnd);
    // A deactivation handler may have destroyed the new window or activated another one through a
    // nested call; that later activation stands.
    if (!Get(hwnd) || s.active != hwnd)
        return;
    // The activated window comes to the top of its band (with the windows it owns).
    SetWindowPosEx(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE, false);
    if (!Get(hwnd))
        return;
    // WM_ACTIVATEAPP(TRUE) goes only to the first window activated while the program had none;
    // only ActivateNextAfterLoss clears the flag again.
    if (!s.appActive) {
        s.appActive = true;
        SendMessage(hwnd, WM_ACTIVATEAPP, 1, 0);
    }
    SendMessage(hwnd, WM_NCACTIVATE, 1, 0);
    if (!Get(hwnd))
        return;
    SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(int(how), w->minimized ? 1 : 0), reinterpret_cast<LPARAM>(old));
}

// Does nothing unless losing is the active window. The owner is tried first, then the first
// eligible window in s.topLevels.
void ActivateNextAfterLoss(Window* losing)
{
    System& s = Sys();
    if (s.active != losing->handle)
        return;
    auto eligible = [&](Window* c) {
        return c && c != losing && !c->destroying && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)
            && !c->minimized && !(c->exStyle & WS_EX_NOACTIVATE) && !(c->exStyle & WS_EX_TOOLWINDOW);
    };
    Window* next = eligible(losing->owner) ? losing->owner : nullptr;
    if (!next)
        for (Window* c : s.topLevels)
            if (eligible(c)) {
                next = c;
                break;
            }
    if (next) {
        ActivateWindow(next->handle, WA_ACTIVE);
        return;
    }
    HWND old = losing->handle;
    // Cleared before Deactivate runs, so its handlers see no active window.
    s.active = nullptr;
    Deactivate(old, nullptr);
    if (s.appActive) {
        s.appActive = false;
        SendMessage(old, WM_ACTIVATEAPP, 0, 0);
    }
}

} // namespace detail

HWND SetActiveWindow(HWND hwnd)
{
    // The previous window is returned even when hwnd is invalid and nothing changes.
    HWND old = GetActiveWindow();
    if (Get(hwnd))
        ActivateWindow(hwnd, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() { return Get(Sys().active) ? Sys().active : nullptr; }

bool SetForegroundWindow(HWND hwnd)
{
    if (!Get(hwnd))
        return false;
    // There is no separate foreground state: this is plain activation.
    ActivateWindow(hwnd, WA_ACTIVE);
    return true;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

HWND SetFocus(HWND hwnd)
{
    System& s = Sys();
    HWND old = Get(s.focus) ? s.focus : nullptr;
    if (!hwnd) {
        // With a null target, WM_KILLFOCUS carries no new window (wParam 0).
        s.focus = nullptr;
        if (old)
            SendMessage(old, WM_KILLFOCUS, 0, 0);
        return old;
    }
    Window* w = Get(hwnd);
    if (!w)
        return nullptr;
    Window* top = TopLevelOf(w);
    if (s.active != top->handle) {
        ActivateWindow(top->handle, WA_ACTIVE);
        if (!Get(hwnd))
            return nullptr;
        // Read again because activation may already have moved the focus, possibly onto hwnd
        // itself; in that case the check below sends nothing more.
        old = Get(s.focus) ? s.focus : nullptr;
    }
    if (old == hwnd)
        return old;
    if (old)
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // The WM_KILLFOCUS handler may have destroyed the target; it then gets no focus.
    if (!Get(hwnd))
        return old;
    // Focus is set before WM_SETFOCUS is sent, so GetFocus inside the handler returns hwnd.
    s.focus = hwnd;
    SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() { return Get(Sys().focus) ? Sys().focus : nullptr; }

} // namespace zp
