// Placement and show state: SetWindowPos and its messages, z-order changes, ShowWindow with
// minimize, maximize and restore.
//
// SetWindowPos, in order: WM_WINDOWPOSCHANGING (the handler may change the WINDOWPOS), the new
// rectangle, WM_NCCALCSIZE when the size changes or SWP_FRAMECHANGED, z-order, show or hide,
// surface and invalidation, backend notifications, WM_WINDOWPOSCHANGED (the default procedure
// turns it into WM_MOVE and WM_SIZE), then activation.

#include "platform/win/Activation.h"
#include "platform/win/Constants.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Monitors.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace zp {

using namespace detail;

namespace {

// Owned windows stay above their owner: after the owner moved up, lift them right above it.
void RaiseOwnedAbove(Window* owner)
{
    // topLevels runs front to back. An owned window found behind its owner moves to just in front
    // of it. For example, [A,O,B,C] with B and C owned by O becomes [A,B,O,C] and then [A,B,C,O].
    auto& list = Sys().topLevels;
    std::vector<Window*> owned;
    for (Window* w : list)
        if (w->owner == owner)
            owned.push_back(w);
    if (owned.empty())
        return;
    for (Window* o : owned) {
        auto itOwner = std::find(list.begin(), list.end(), owner);
        auto itO = std::find(list.begin(), list.end(), o);
        // A non-topmost owned window is not lifted in front of a topmost owner.
        if (itO > itOwner && !((owner->exStyle & WS_EX_TOPMOST) && !(o->exStyle & WS_EX_TOPMOST))) {
            list.erase(itO);
            // The erase invalidates iterators, so the owner is found again before inserting.
            itOwner = std::find(list.begin(), list.end(), owner);
            list.insert(itOwner, o);
        }
    }
    // Windows owned by the lifted ones follow them, level by level.
    for (Window* o : owned)
        RaiseOwnedAbove(o);
}

TRect SurfaceRectOf(Window* w)
{
    TPoint o = OffsetInTopLevel(w);
    return TRect::FromSize(o.x, o.y, w->rect.Width(), w->rect.Height());
}

} // namespace

namespace detail {

WPARAM SizeKind(const Window* w)
{
    return w->minimized ? SIZE_MINIMIZED : w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

// A stale handle gets default-constructed values without sending a message.
MINMAXINFO QueryMinMaxInfo(HWND hwnd)
{
    MINMAXINFO mmi;
    Window* w = Get(hwnd);
    if (!w)
        return mmi;
    // A child window maximizes into its parent's client area.
    if (w->parent) {
        mmi.ptMaxPosition = {0, 0};
        mmi.ptMaxSize = {w->parent->client.Width(), w->parent->client.Height()};
    } else {
        MONITORINFO mi;
        // While minimized or maximized, the current rectangle is the parked or maximized one, so
        // the monitor is chosen from the restore rectangle.
        GetMonitorInfo(MonitorFromRect(
                           w->maximized || w->minimized ? w->restoreRect : w->rect, MONITOR_DEFAULTTONEAREST),
            mi);
        mmi.ptMaxPosition = mi.rcWork.TopLeft();
        mmi.ptMaxSize = {mi.rcWork.Width(), mi.rcWork.Height()};
    }
    const bool framed = (w->style & (WS_CAPTION | WS_THICKFRAME)) != 0;
    mmi.ptMinTrackSize
        = framed ? TPoint {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)} : TPoint {0, 0};
    mmi.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    // The handler may change any field. Callers read the result after it returns.
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    return mmi;
}

bool SetWindowPosEx(Window* win, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags,
    bool forceSizeMessage)
{
    if (!win)
        return false;
    // The hold keeps the window object reachable through the messages below.
    auto hold = Hold(win->handle);
    Window* w = hold.get();
    HWND hwnd = w->handle;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    // A show request on a visible window, or a hide request on a hidden one, is dropped. Then
    // SWP_SHOWWINDOW and SWP_HIDEWINDOW mark real changes.
    if (wasVisible)
        flags &= ~UINT(SWP_SHOWWINDOW);
    else
        flags &= ~UINT(SWP_HIDEWINDOW);

    WINDOWPOS wp {hwnd, insertAfter, x, y, cx, cy, flags};
    // The current position and size are filled in, so WM_WINDOWPOSCHANGING sees real values.
    if (flags & SWP_NOMOVE) {
        wp.x = w->rect.left;
        wp.y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        wp.cx = w->rect.Width();
        wp.cy = w->rect.Height();
    }
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (w->destroyed)
            return false;
    }
    // The handler may have changed flags and values, and what follows uses its version.
    flags = wp.flags;
    // Placed after itself: it stays where it is.
    if (wp.hwndInsertAfter == hwnd)
        flags |= SWP_NOZORDER;
    const TRect oldRect = w->rect;
    const TRect oldClient = w->client;
    const TRect oldSurfaceRect = SurfaceRectOf(w);
    TRect newRect = oldRect;
    if (!(flags & SWP_NOMOVE))
        newRect = TRect::FromSize(wp.x, wp.y, oldRect.Width(), oldRect.Height());
    if (!(flags & SWP_NOSIZE))
        newRect = TRect::FromSize(newRect.left, newRect.top, std::max(0, wp.cx), std::max(0, wp.cy));
    const bool moved = newRect.TopLeft() != oldRect.TopLeft();
    const bool sized = newRect.Size() != oldRect.Size();
    // Flags are corrected to what really changed, so WM_WINDOWPOSCHANGED does not report a move or
    // size that did not happen. forceSizeMessage makes a size report go out regardless.
    if (!moved)
        flags |= SWP_NOMOVE;
    if (!sized && !forceSizeMessage)
        flags |= SWP_NOSIZE;
    else if (forceSizeMessage)
        flags &= ~UINT(SWP_NOSIZE);
    w->rect = newRect;
    // The parent's child index is updated with the old rectangle, so it can find the stale entry.
    if (w->parent && (moved || sized))
        w->parent->childIndex.Moved(w, oldRect);

    if (sized || (flags & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS p;
        p.rgrc[0] = newRect;
        p.rgrc[1] = oldRect;
        p.rgrc[2] = oldClient.Translated(oldRect.left, oldRect.top);
        p.lppos = &wp;
        SendMessage(hwnd, WM_NCCALCSIZE, 1, reinterpret_cast<LPARAM>(&p));
        if (w->destroyed)
            return false;
        // The handler returns the client rectangle in parent coordinates, and it is stored in
        // window coordinates. For example, a window at (100,200) with a returned (104,224,296,296)
        // gets client (4,24,196,96). Inverted edges collapse to an empty client.
        TRect c = p.rgrc[0].Translated(-w->rect.left, -w->rect.top);
        c.right = std::max(c.right, c.left);
        c.bottom = std::max(c.bottom, c.top);
        w->client = c;
    }

    bool restacked = false;
    if (!(flags & SWP_NOZORDER)) {
        auto& list = SiblingList(w);
        // A copy taken before restacking shows whether the order really changed.
        std::vector<Window*> before = list;
        RemoveFromSiblings(w);
        InsertInSiblings(w, wp.hwndInsertAfter);
        if (!w->parent && !(flags & SWP_NOOWNERZORDER))
            RaiseOwnedAbove(w);
        restacked = before != SiblingList(w);
    }

    if (flags & SWP_SHOWWINDOW)
        w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW)
        w->style &= ~DWORD(WS_VISIBLE);
    const bool isVisible = (w->style & WS_VISIBLE) != 0;
    const bool visibilityChanged = wasVisible != isVisible;

    Window* top = TopLevelOf(w);
    if (!w->parent) {
        // A top-level resize reallocates its surface. Pixels are kept only under SWP_NOREDRAW,
        // since otherwise the whole window is invalidated next.
        if (sized)
            ResizeSurface(w, (flags & SWP_NOREDRAW) != 0);
        if (!(flags & SWP_NOREDRAW)
            && (sized || (flags & SWP_FRAMECHANGED) || (visibilityChanged && isVisible)))
            InvalidateWhole(w, true);
    } else if (!(flags & SWP_NOREDRAW)) {
        // Invalidating the union of the old and new places repaints what the child uncovered as
        // well as where it now shows.
        if (moved || sized || visibilityChanged || restacked) {
            Region area(oldSurfaceRect);
            area.Unite(Region(SurfaceRectOf(w)));
            InvalidateSurfaceArea(top, area);
        }
        if (flags & SWP_FRAMECHANGED)
            InvalidateWhole(w, true);
    }

    if (!w->parent) {
        // Changes in arrangement may bring parts parked as hidden into view.
        if (moved || sized || restacked || visibilityChanged)
            NoteArrangementChanged();
        Backend& b = CurrentBackend();
        if (moved || sized)
            b.WindowMoved(hwnd, w->rect);
        if (restacked)
            b.WindowsRestacked();
        if (visibilityChanged)
            b.WindowShown(hwnd, isVisible);
    }

    if (visibilityChanged && !isVisible) {
        // What was inside the hidden window loses capture, focus and activation.
        for (HWND h : {Sys().capture}) {
            for (Window* a = Get(h); a; a = a->parent)
                if (a == w) {
                    ReleaseCapture();
                    break;
                }
        }
        // Focus inside the hidden window moves to its parent, or is cleared for a top-level.
        for (Window* a = Get(Sys().focus); a; a = a->parent)
            if (a == w) {
                if (w->parent)
                    SetFocus(w->parent->handle);
                else
                    Sys().focus = nullptr;
                break;
            }
        if (!w->parent && Sys().active == hwnd)
            ActivateNextAfterLoss(w);
    }

    // WM_WINDOWPOSCHANGED gets the final rectangle and the corrected flags.
    wp.flags = flags;
    wp.x = w->rect.left;
    wp.y = w->rect.top;
    wp.cx = w->rect.Width();
    wp.cy = w->rect.Height();
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    if (w->destroyed)
        return true;

    // Activation comes last, only for a visible, non-minimized top-level that was shown or
    // restacked and allows activation.
    if (!w->parent && isVisible && !(flags & SWP_NOACTIVATE) && !(w->exStyle & WS_EX_NOACTIVATE)
        && ((flags & SWP_SHOWWINDOW) || !(flags & SWP_NOZORDER)) && Sys().active != hwnd && !w->minimized)
        ActivateWindow(hwnd, WA_ACTIVE);
    return true;
}

} // namespace detail

bool SetWindowPos(HWND hwnd, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags)
{
    return SetWindowPosEx(Get(hwnd), insertAfter, x, y, cx, cy, flags, false);
}

bool MoveWindow(HWND hwnd, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint)
{
    // Kept in the current stacking place and not activated. repaint false becomes SWP_NOREDRAW.
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : UINT(SWP_NOREDRAW)));
}

bool BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

namespace {

void Maximize(Window* w, bool activate)
{
    HWND hwnd = w->handle;
    // The restore rectangle is saved only from the normal state, so maximizing again does not
    // overwrite it.
    if (!w->maximized && !w->minimized)
        w->restoreRect = w->rect;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    w->minimized = false;
    w->maximized = true;
    w->style = (w->style | WS_MAXIMIZE) & ~DWORD(WS_MINIMIZE);
    MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
    // The min-max handler may destroy the window.
    if (!Get(hwnd))
        return;
    // The size is the smaller of the maximized size and the maximum tracking size.
    int32_t cx = std::min(mmi.ptMaxSize.x, mmi.ptMaxTrackSize.x);
    int32_t cy = std::min(mmi.ptMaxSize.y, mmi.ptMaxTrackSize.y);
    if (!wasVisible)
        SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
    if (!Get(hwnd))
        return;
    // forceSizeMessage makes WM_SIZE go out even when the maximized size equals the current size.
    SetWindowPosEx(w, HWND_TOP, mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, cx, cy,
        SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOSENDCHANGING | (activate ? 0u : UINT(SWP_NOACTIVATE)),
        true);
}

void Minimize(Window* w, bool show)
{
    HWND hwnd = w->handle;
    if (w->minimized)
        return;
    if (!w->maximized)
        w->restoreRect = w->rect;
    // Remembered so that restoring goes back to maximized.
    w->wasMaximized = w->maximized;
    w->maximized = false;
    w->minimized = true;
    w->style = (w->style | WS_MINIMIZE) & ~DWORD(WS_MAXIMIZE);
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    if (show && !wasVisible)
        SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
    if (!Get(hwnd))
        return;
    // Parked off the screen with the size of a caption, as the window system keeps icons.
    const int32_t cy = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);
    // Parked at (-32000,-32000), with the minimized width and a caption-plus-frame height.
    SetWindowPosEx(w, nullptr, -32000, -32000, GetSystemMetrics(SM_CXMINIMIZED), cy,
        SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOSENDCHANGING
            | (show ? UINT(SWP_SHOWWINDOW) : 0u),
        true);
    if (!Get(hwnd))
        return;
    // If the active window is w, or is owned by w through the owner chain, activation moves
    // elsewhere.
    for (Window* a = Get(Sys().active); a; a = a->owner)
        if (a == w) {
            ActivateNextAfterLoss(w);
            break;
        }
}

void Restore(Window* w, bool activate)
{
    HWND hwnd = w->handle;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    // A window minimized from maximized returns to maximized.
    if (w->minimized && w->wasMaximized) {
        w->minimized = false;
        w->wasMaximized = false;
        Maximize(w, activate);
        return;
    }
    // Already in the normal state, the window is only shown if hidden, or else activated as a
    // top-level.
    if (!w->minimized && !w->maximized) {
        if (!wasVisible) {
            SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
            if (Get(hwnd))
                SetWindowPosEx(w, HWND_TOP, 0, 0, 0, 0,
                    SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | (activate ? 0u : UINT(SWP_NOACTIVATE)), false);
        } else if (activate && !w->parent) {
            ActivateWindow(hwnd, WA_ACTIVE);
        }
        return;
    }
    w->minimized = false;
    w->maximized = false;
    w->style &= ~DWORD(WS_MINIMIZE | WS_MAXIMIZE);
    if (!wasVisible)
        SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
    if (!Get(hwnd))
        return;
    // The saved restore rectangle is applied with a forced size message.
    TRect r = w->restoreRect;
    SetWindowPosEx(w, HWND_TOP, r.left, r.top, r.Width(), r.Height(),
        SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOSENDCHANGING | (activate ? 0u : UINT(SWP_NOACTIVATE)),
        true);
}

} // namespace

bool ShowWindow(HWND hwnd, int cmd)
{
    auto hold = Hold(hwnd);
    Window* w = hold.get();
    if (!w)
        return false;
    // The return value is the visibility from before the call.
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    switch (cmd) {
    case SW_HIDE:
        if (!wasVisible)
            break;
        // WM_SHOWWINDOW goes out before hiding, and the hide is skipped if the handler destroyed
        // the window.
        SendMessage(hwnd, WM_SHOWWINDOW, 0, 0);
        if (Get(hwnd))
            SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case SW_SHOW:
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE: {
        const bool activate = cmd == SW_SHOW;
        if (!wasVisible) {
            SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
            if (Get(hwnd))
                SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0,
                    SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW
                        | (activate && !w->parent ? 0u : UINT(SWP_NOACTIVATE | SWP_NOZORDER)));
        } else if (activate && !w->parent && Sys().active != hwnd && !w->minimized) {
            ActivateWindow(hwnd, WA_ACTIVE);
        }
        break;
    }
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        Restore(w, true);
        break;
    case SW_SHOWMAXIMIZED:
        Maximize(w, true);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        // All three minimize commands minimize the same way here.
        Minimize(w, true);
        break;
    // Other commands change nothing.
    default:
        break;
    }
    return wasVisible;
}

bool IsWindowVisible(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w && IsVisibleChain(w);
}

bool IsIconic(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w && w->minimized;
}

bool IsZoomed(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w && w->maximized;
}

bool GetRestoreRect(HWND hwnd, TRect& out)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    // While minimized or maximized, the saved rectangle is returned, and otherwise the current
    // one.
    out = (w->minimized || w->maximized) ? w->restoreRect : w->rect;
    return true;
}

} // namespace zp
