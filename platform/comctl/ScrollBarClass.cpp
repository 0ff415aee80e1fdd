// The SCROLLBAR window class: SBM_* messages over a ScrollBarState, painting and tracking shared
// with the standard bars, the keyboard, and the size box.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/ScrollBar.h"
#include "platform/gdi/DC.h"
#include "platform/win/Activation.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Painting.h"
#include "platform/win/ScrollBarDraw.h"
#include "platform/win/Window.h"

#include <memory>

namespace zp::comctl {

namespace {

// The window's class data holds the bar's values here. BarOf hands out a pointer into it.
struct State {
    ScrollBarState bar;
};

// Null while the window has no State (before WM_NCCREATE). Tracking gets this as its way back to
// the bar.
ScrollBarState* BarOf(HWND hwnd)
{
    State* s = WindowClassData<State>(hwnd);
    return s ? &s->bar : nullptr;
}

bool IsSizeBox(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & (SBS_SIZEBOX | SBS_SIZEGRIP)) != 0; }

// Invalidates without erasing. WM_ERASEBKGND does nothing here, and painting covers the whole
// client.
void Redraw(HWND hwnd, bool redraw)
{
    if (redraw)
        InvalidateRect(hwnd, nullptr, false);
}

void Paint(HWND hwnd, HDC dc)
{
    const TRect r = GetClientRect(hwnd);
    const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    // The face is filled only when the parent answers a colour. Only SBS_SIZEGRIP adds the grip,
    // so a plain SBS_SIZEBOX shows just that fill. Neither kind draws a bar.
    if (style & (SBS_SIZEBOX | SBS_SIZEGRIP)) {
        if (auto back = AskParentColors(hwnd, dc, WM_CTLCOLORSCROLLBAR, clBtnFace))
            dc->FillRect(r, *back);
        if (style & SBS_SIZEGRIP)
            DrawFrameControl(dc, r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
        return;
    }
    // The parent's answer, or no value, is passed on as the track colour. COLOR_SCROLLBAR is the
    // default offered to it.
    const std::optional<TColor> track
        = AskParentColors(hwnd, dc, WM_CTLCOLORSCROLLBAR, SystemColor(COLOR_SCROLLBAR));
    if (const ScrollBarState* bar = BarOf(hwnd))
        DrawScrollBar(dc, r, (style & SBS_VERT) != 0, *bar, IsWindowEnabled(hwnd), track);
}

// One keyboard request, then the end of the scroll, as the mouse sends them.
void KeyRequest(HWND hwnd, WPARAM vk)
{
    // Keys not listed below return without sending anything, so no SB_ENDSCROLL goes out for them.
    int code = -1;
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        code = SB_LINEUP;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        code = SB_LINEDOWN;
        break;
    case VK_PRIOR:
        code = SB_PAGEUP;
        break;
    case VK_NEXT:
        code = SB_PAGEDOWN;
        break;
    case VK_HOME:
        code = SB_TOP;
        break;
    case VK_END:
        code = SB_BOTTOM;
        break;
    default:
        return;
    }
    SendScrollRequest(hwnd, SB_CTL, code);
    // The parent may destroy the control while handling the first request. The check stops
    // SB_ENDSCROLL from being sent for a window that is gone.
    if (IsWindow(hwnd))
        SendScrollRequest(hwnd, SB_CTL, SB_ENDSCROLL);
}

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    State* s = WindowClassData<State>(hwnd);
    // The State is made here. Every message before it reaches DefWindowProc through the null check
    // below.
    if (msg == WM_NCCREATE) {
        SetWindowClassData(hwnd, std::make_shared<State>());
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    if (!s)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    ScrollBarState& bar = s->bar;
    switch (msg) {
    // Answers the old position. It repaints only when lParam asks for it and the position really
    // moved.
    case SBM_SETPOS: {
        const int previous = bar.pos;
        SCROLLINFO info;
        info.fMask = SIF_POS;
        info.nPos = int(wParam);
        bar.Apply(info);
        Redraw(hwnd, lParam != 0 && bar.pos != previous);
        return previous;
    }
    case SBM_GETPOS:
        return bar.pos;
    // Answers the old position only if applying the range moved it, otherwise 0. For example,
    // position 50 moved by a range of 0..20 answers 50.
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        const int previous = bar.pos;
        SCROLLINFO info;
        info.fMask = SIF_RANGE;
        info.nMin = int(wParam);
        info.nMax = int(lParam);
        bar.Apply(info);
        Redraw(hwnd, msg == SBM_SETRANGEREDRAW);
        return bar.pos != previous ? previous : 0;
    }
    case SBM_GETRANGE: {
        // Either out pointer may be null and is then skipped.
        if (auto* minPos = reinterpret_cast<int*>(wParam))
            *minPos = bar.min;
        if (auto* maxPos = reinterpret_cast<int*>(lParam))
            *maxPos = bar.max;
        return 0;
    }
    case SBM_ENABLE_ARROWS: {
        // Only the ESB_DISABLE_BOTH bits are kept. The answer is 0 when nothing changes, or 1
        // after a change and repaint.
        const UINT arrows = UINT(wParam) & ESB_DISABLE_BOTH;
        if (bar.disabledArrows == arrows)
            return 0;
        bar.disabledArrows = arrows;
        Redraw(hwnd, true);
        return 1;
    }
    case SBM_SETSCROLLINFO: {
        const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
        // Without a SCROLLINFO, nothing changes and the current position is answered.
        if (!info)
            return bar.pos;
        bar.Apply(*info);
        // With SIF_DISABLENOSCROLL, a bar that cannot scroll gets both arrows disabled, and one
        // that can gets both enabled. wParam is the redraw flag.
        if (info->fMask & SIF_DISABLENOSCROLL)
            bar.disabledArrows = bar.CanScroll() ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
        Redraw(hwnd, wParam != 0);
        return bar.pos;
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
        // The mask must ask for at least one SIF_ALL part, or nothing is filled and the answer is
        // 0.
        if (!info || !(info->fMask & SIF_ALL))
            return 0;
        bar.Fill(*info);
        return 1;
    }
    case SBM_GETSCROLLBARINFO: {
        auto* info = reinterpret_cast<SCROLLBARINFO*>(lParam);
        if (!info)
            return 0;
        // The bar's rectangle is reported in screen coordinates: the client rectangle is moved by
        // the client origin's screen position.
        TRect r = GetClientRect(hwnd);
        TPoint origin = r.TopLeft();
        ClientToScreen(hwnd, origin);
        const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
        FillScrollBarInfo(
            bar, r.Translated(origin.x, origin.y), (style & SBS_VERT) != 0, IsWindowVisible(hwnd), *info);
        // A disabled window also marks the whole bar (rgstate[0]) unavailable.
        if (!IsWindowEnabled(hwnd))
            info->rgstate[0] |= STATE_SYSTEM_UNAVAILABLE;
        return 1;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { Paint(hwnd, dc); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // painting covers every pixel
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // A size box never tracks. The press becomes an SC_SIZE from the bottom-right corner, sent
        // to the top-level window with the point unchanged.
        if (IsSizeBox(hwnd)) {
            if (HWND top = GetAncestor(hwnd, GA_ROOT))
                SendMessage(top, WM_SYSCOMMAND, UINT(SC_SIZE) | UINT(WMSZ_BOTTOMRIGHT), lParam);
            return 0;
        }
        // Focus is taken only with WS_TABSTOP. The point goes to tracking in screen coordinates.
        if (GetWindowLong(hwnd, GWL_STYLE) & WS_TABSTOP)
            SetFocus(hwnd);
        TPoint p = LParamToPoint(lParam);
        ClientToScreen(hwnd, p);
        StartScrollBarTracking(hwnd, SB_CTL, p, &BarOf);
        return 0;
    }
    case WM_KEYDOWN:
        // A size box ignores keys.
        if (!IsSizeBox(hwnd))
            KeyRequest(hwnd, wParam);
        return 0;
    case WM_GETDLGCODE:
        // Asks the dialog to pass the arrow keys to the control instead of moving the focus.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    // The look depends on focus and IsWindowEnabled, so each change repaints.
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void RegisterScrollBarClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS delivers WM_LBUTTONDBLCLK, which is handled like a press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ScrollBarProc;
    wc.lpszClassName = std::string(WC_SCROLLBAR);
    RegisterClass(wc);
}

} // namespace zp::comctl
