/*
 * Default message handling for this window system: DefWindowProc finds the Window record for a
 * handle and answers each message from that record's state, returning 0 for unknown handles and
 * unhandled messages. Presses on the frame become WM_SYSCOMMAND requests, which OnSysCommand sends
 * to the size/move loop, ShowWindow, WM_CLOSE or the menu-bar tracker. A placement change is
 * clamped by ClampToTrackSize before it happens and reported as WM_MOVE and WM_SIZE after. Wheel
 * and context-menu requests the window cannot use go up to the parent. Several paths call
 * Get(hwnd) again after sending a message, because a handler may have destroyed the window.
 */
#include "platform/win/DefWindowProc.h"

#include "platform/win/MenuTracker.h"

#include "platform/win/Activation.h"
#include "platform/win/Constants.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Monitors.h"
#include "platform/win/NonClient.h"
#include "platform/win/Painting.h"
#include "platform/win/ScrollBarTracking.h"
#include "platform/win/Window.h"
#include "platform/win/WindowIcon.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zp {

using namespace detail;

namespace {

LRESULT OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The low four bits carry extra data (HTCAPTION, HTMENU or a WMSZ edge added in
    // WM_NCLBUTTONDOWN), so only the masked value picks the command. StartSizeMove still gets the
    // full wParam, so it can tell which edge or the caption started it.
    const UINT cmd = UINT(wParam) & 0xFFF0;
    switch (cmd) {
    case SC_MOVE:
    case SC_SIZE:
        StartSizeMove(hwnd, UINT(wParam));
        break;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_MAXIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        break;
    case SC_CLOSE:
        SendMessage(hwnd, WM_CLOSE);
        break;
    case SC_MOUSEMENU:
        StartMenuBarByMouse(hwnd, LParamToPoint(lParam));
        break;
    case SC_KEYMENU:
        // Alt+Space asks for the system menu, which the plain frame does not offer.
        if (lParam != ' ')
            StartMenuBarByKey(hwnd, uint32_t(lParam));
        break;
    default:
        break;
    }
    return 0;
}

void ClampToTrackSize(Window* w, WINDOWPOS& wp)
{
    if ((wp.flags & SWP_NOSIZE) || w->parent || w->minimized || w->maximized
        || !(w->style & (WS_CAPTION | WS_THICKFRAME)))
        return;
    // std::max keeps the upper bound at or above the lower one, because std::clamp needs lo <= hi.
    // For example, with a minimum width of 200 and a maximum of 150, every width becomes 200.
    MINMAXINFO mmi = QueryMinMaxInfo(w->handle);
    wp.cx = std::clamp(wp.cx, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
    wp.cy = std::clamp(wp.cy, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
}

// The wheel over a window with a standard bar that can scroll moves it by lines (the system's
// setting per WHEEL_DELTA; a page when the setting is the page value, UINT max). False: the bar is not there.
bool WheelScrollsBar(HWND hwnd, UINT msg, WPARAM wParam)
{
    Window* w = Get(hwnd);
    const bool vertical = msg == WM_MOUSEWHEEL;
    const ScrollBarState& s = vertical ? w->vscroll : w->hscroll;
    if (!(w->style & (vertical ? WS_VSCROLL : WS_HSCROLL)) || !s.CanScroll()
        || s.disabledArrows == ESB_DISABLE_BOTH)
        return false;
    // Two notches (delta 240) with the usual setting of 3 give 240 * 3 / 120 = 6 line requests. A
    // partial notch of 30 gives 90 / 120 = 0, so only SB_ENDSCROLL is sent. The setting is capped
    // at 1000 before it multiplies the delta.
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    // Wheel up scrolls up; a horizontal wheel to the right scrolls right.
    const bool back = vertical ? delta > 0 : delta < 0;
    UINT lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines);
    const int bar = vertical ? SB_VERT : SB_HORZ;
    if (lines == UINT(-1)) {
        SendScrollRequest(hwnd, bar, back ? SB_PAGEUP : SB_PAGEDOWN);
    } else {
        const int n = std::abs(delta) * int(std::min<UINT>(lines, 1000)) / WHEEL_DELTA;
        // The loop stops as soon as the window is gone, because any scroll handler may destroy it.
        for (int i = 0; i < n && Get(hwnd); ++i)
            SendScrollRequest(hwnd, bar, back ? SB_LINEUP : SB_LINEDOWN);
    }
    if (Get(hwnd))
        SendScrollRequest(hwnd, bar, SB_ENDSCROLL);
    return true;
}

} // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = Get(hwnd);
    if (!w)
        return 0;
    switch (msg) {
    case WM_NCCREATE:
        return 1;
    case WM_NCCALCSIZE: {
        // The client area from PlainFrameOf is relative to the window's own origin, so it is moved
        // by the incoming rectangle's top-left to stay in the caller's coordinates.
        auto* r = reinterpret_cast<TRect*>(lParam); // rgrc[0] leads NCCALCSIZE_PARAMS
        if (!r)
            return 0;
        PlainFrame f = PlainFrameOf(hwnd, r->Size());
        *r = f.client.Translated(r->left, r->top);
        return 0;
    }
    case WM_NCHITTEST: {
        // PlainFrameHitTest works in window coordinates, so the screen point is made relative to
        // the window's origin first.
        TPoint p = LParamToPoint(lParam) - WindowOriginOnScreen(w);
        return PlainFrameHitTest(PlainFrameOf(hwnd), w->rect.Size(), p);
    }
    case WM_NCPAINT:
        PaintDefaultFrame(hwnd);
        return 0;
    case WM_NCACTIVATE:
        // The active flag is stored even when nothing is repainted, so the next frame paint uses
        // the right state.
        w->ncActive = wParam != 0;
        if (IsVisibleChain(w) && !w->redrawOff)
            PaintDefaultFrame(hwnd);
        return 1;
    case WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<DC*>(wParam);
        if (!dc || w->cls->background == clNone)
            return 0;
        dc->FillRect(dc->GetClipBox(), w->cls->background);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint with nothing between them validate the update region without
        // drawing, so the same area is not reported again.
        BeginPaint(hwnd, ps);
        EndPaint(hwnd, ps);
        return 0;
    }
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        w->text = text ? text : "";
        // The == comparison needs every bit of WS_CAPTION, not just one of them.
        if ((w->style & WS_CAPTION) == WS_CAPTION && IsVisibleChain(w) && !w->redrawOff)
            PaintDefaultFrame(hwnd);
        if (w->IsTopLevel())
            CurrentBackend().WindowTextChanged(hwnd);
        return 1;
    }
    case WM_SETICON: {
        // wParam indexes w->icons directly, so any other value is refused before the array is
        // touched.
        if (wParam != ICON_SMALL && wParam != ICON_BIG)
            return 0;
        const auto* icon = reinterpret_cast<const Bitmap*>(lParam);
        // The window keeps its own shared copy of the bitmap, so the caller's bitmap need not
        // outlive the call. A null or empty bitmap clears the slot.
        w->icons[wParam] = icon && !icon->IsEmpty() ? std::make_shared<const Bitmap>(*icon) : nullptr;
        if (w->IsTopLevel())
            CurrentBackend().WindowIconChanged(hwnd);
        return 0;
    }
    case WM_GETICON:
        // The pointer returned belongs to the window and stays valid only until WM_SETICON
        // replaces that slot.
        return wParam == ICON_SMALL || wParam == ICON_BIG ? reinterpret_cast<LRESULT>(w->icons[wParam].get())
                                                          : 0;
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // wParam counts the terminator, so at most wParam - 1 characters are copied, and the count
        // returned leaves the terminator out. For example, "Hello" into a buffer of size 4 gives
        // "Hel" and returns 3.
        size_t n = std::min<size_t>(w->text.size(), size_t(wParam) - 1);
        std::memcpy(buffer, w->text.data(), n);
        buffer[n] = '\0';
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
        return LRESULT(w->text.size());
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        return OnSysCommand(hwnd, wParam, lParam);
    case WM_NCLBUTTONDOWN: {
        const int hit = int(wParam);
        // For the sizing edges, hit - HTLEFT + WMSZ_LEFT keeps each edge's offset from HTLEFT as
        // its offset from WMSZ_LEFT.
        if (hit == HTCAPTION)
            SendMessage(hwnd, WM_SYSCOMMAND, UINT(SC_MOVE) | UINT(HTCAPTION), lParam);
        else if (hit == HTMENU)
            SendMessage(hwnd, WM_SYSCOMMAND, UINT(SC_MOUSEMENU) | UINT(HTMENU), lParam);
        else if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE | UINT(hit - HTLEFT + WMSZ_LEFT), lParam);
        else if (hit == HTCLOSE || hit == HTMAXBUTTON || hit == HTMINBUTTON)
            StartCaptionButtonTracking(hwnd, hit);
        else if (hit == HTVSCROLL || hit == HTHSCROLL)
            StartScrollBarTracking(hwnd, hit == HTVSCROLL ? SB_VERT : SB_HORZ, LParamToPoint(lParam));
        return 0;
    }
    case WM_NCLBUTTONDBLCLK: {
        const int hit = int(wParam);
        if (hit == HTCAPTION) {
            // A minimized window is always restored. Otherwise the caption toggles between
            // maximized and restored only if the window has a maximize box.
            if (w->minimized)
                SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, lParam);
            else if (w->style & WS_MAXIMIZEBOX)
                SendMessage(hwnd, WM_SYSCOMMAND, w->maximized ? SC_RESTORE : SC_MAXIMIZE, lParam);
        } else if (hit == HTSYSMENU) {
            SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        } else {
            // A second press on a button or an edge acts as a first one.
            return DefWindowProc(hwnd, WM_NCLBUTTONDOWN, wParam, lParam);
        }
        return 0;
    }
    case WM_MOUSEACTIVATE:
        if (w->parent) {
            // A nonzero answer from the parent is used as it is. A zero answer falls back to
            // MA_ACTIVATE.
            LRESULT r = SendMessage(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam);
            if (r)
                return r;
        }
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        // Focus moves to this window only if the current focus is not already this window or one
        // of its descendants. A minimized window never takes focus here.
        if (LOWORD(wParam) != WA_INACTIVE && !w->minimized) {
            bool inside = false;
            for (Window* a = Get(GetFocus()); a; a = a->parent)
                if (a == w)
                    inside = true;
            if (!inside)
                SetFocus(hwnd);
        }
        return 0;
    case WM_WINDOWPOSCHANGING:
        ClampToTrackSize(w, *reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const auto* wp = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (!(wp->flags & SWP_NOMOVE))
            SendMessage(hwnd, WM_MOVE, 0, PointToLParam(w->rect.TopLeft() + w->client.TopLeft()));
        // The WM_MOVE handler may destroy the window, so the window is looked up again before
        // WM_SIZE.
        if (!(wp->flags & SWP_NOSIZE) && Get(hwnd))
            SendMessage(hwnd, WM_SIZE, SizeKind(w), MAKELPARAM(w->client.Width(), w->client.Height()));
        return 0;
    }
    case WM_SETREDRAW:
        w->redrawOff = wParam == 0;
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if (WheelScrollsBar(hwnd, msg, wParam))
            return 0;
        if (w->parent)
            return SendMessage(w->parent->handle, msg, wParam, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        // Bit 29 of a keystroke lParam is set while Alt is held. Alt+F4 closes the top-level
        // window. Shift+F10 asks for a context menu, and (-1, -1) marks the request as coming from
        // the keyboard rather than from a point.
        if (wParam == VK_F4 && (lParam & (LPARAM(1) << 29)))
            SendMessage(TopLevelOf(w)->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0)
            SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
        return 0;
    // lastKeyDown still equal to the released key means no other key went down in between. Shift
    // and Ctrl must both be up.
    case WM_SYSKEYUP:
        // Alt or F10 pressed and released alone enters the menu bar.
        if ((wParam == VK_MENU || wParam == VK_LMENU || wParam == VK_RMENU || wParam == VK_F10)
            && Sys().lastKeyDown == int(wParam) && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0)
            SendMessage(TopLevelOf(w)->handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    // Control characters below ' ' are skipped. The character travels in lParam, where
    // OnSysCommand reads it as the mnemonic.
    case WM_SYSCHAR:
        // Alt+letter opens the bar item with that mnemonic.
        if ((lParam & (LPARAM(1) << 29)) && wParam >= ' ')
            SendMessage(TopLevelOf(w)->handle, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
        return 0;
    case WM_KEYUP:
        if (wParam == VK_APPS)
            SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
        return 0;
    case WM_RBUTTONUP: {
        TPoint p = LParamToPoint(lParam);
        ClientToScreen(hwnd, p);
        // WM_CONTEXTMENU carries a screen position, while the button message gives a client one.
        SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), PointToLParam(p));
        return 0;
    }
    case WM_NCRBUTTONUP:
        SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), lParam);
        return 0;
    case WM_CONTEXTMENU:
        // Unanswered, the request goes up to the parent.
        if (w->parent)
            return SendMessage(w->parent->handle, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    case WM_QUERYENDSESSION:
        return 1;
    default:
        return 0;
    }
}

} // namespace zp
