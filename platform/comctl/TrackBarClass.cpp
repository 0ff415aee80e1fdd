// The track bar window class: the TBM_* messages over a TrackBarState, the mouse (thumb drag with
// capture, paging with repeat), the keyboard and the wheel, and the requests to the parent.
//
// Mouse, event by event:
//   press on the thumb     capture; Drag; the thumb keeps its offset to the pointer
//   move while Drag        the position follows; TB_THUMBTRACK with it when it changed
//   press beside it        capture; Page towards the point: one page at once, again after 500 ms
//                          and every 100 ms while the thumb has not reached the point
//   release / capture lost TB_THUMBPOSITION after a drag that moved, then TB_ENDTRACK; None
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/TrackBarState.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <memory>

namespace zp::comctl {

namespace {

// Timer id shared by SetTimer, KillTimer and the WM_TIMER check, so that other timers on the
// window fall through to DefWindowProc.
constexpr UINT_PTR kPageTimer = 0x5442;
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kRepeatMs = 100;
// Caps the explicit tick list. Once it holds this many values, TBM_SETTIC adds nothing and returns
// 0.
constexpr size_t kMaxTics = size_t(1) << 16; // ticks TBM_SETTIC may add

TrackBarState* State(HWND hwnd) { return WindowClassData<TrackBarState>(hwnd); }

DWORD Style(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }

// Geometry is recomputed on every call from the current client size and style. Nothing is cached,
// so a WM_SIZE or a style change takes effect at the next call.
TrackBarGeometry Geometry(HWND hwnd, const TrackBarState& s)
{
    const TRect c = GetClientRect(hwnd);
    return ComputeTrackBarGeometry(s, Style(hwnd), TSize(c.Width(), c.Height()));
}

// Invalidates without erasing, because painting covers the whole client area.
void Redraw(HWND hwnd, bool redraw = true)
{
    if (redraw)
        InvalidateRect(hwnd, nullptr, false);
}

// A request to the parent; the position rides along for the thumb codes only.
void Request(HWND hwnd, int code, int pos = 0)
{
    // Without a parent the request is dropped.
    HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    const bool thumb = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    const UINT msg = (Style(hwnd) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    // The low word carries the code. The high word carries the position for the thumb codes only;
    // other codes send 0.
    SendMessage(parent, msg, MAKEWPARAM(code, thumb ? pos : 0), reinterpret_cast<LPARAM>(hwnd));
}

// Takes a long long so that a position plus a line or page size cannot overflow int before
// clamping. For example, with range 0..100 and pos 95, a page down of 20 asks for 115 and lands on
// 100. Returns whether the position changed.
bool SetPos(HWND hwnd, TrackBarState& s, long long pos, bool redraw = true)
{
    const int clamped = s.Clamp(pos);
    if (clamped == s.pos)
        return false;
    s.pos = clamped;
    Redraw(hwnd, redraw);
    return true;
}

// min may end up above max. Clamp accepts either order, and the current position is re-clamped to
// the new bounds. The selection is not.
void SetRange(HWND hwnd, TrackBarState& s, int min, int max, bool redraw)
{
    s.min = min;
    s.max = max;
    s.pos = s.Clamp(s.pos);
    Redraw(hwnd, redraw);
}

// A step by the keyboard, the wheel or a page click: the position moves, then the request goes.
void Step(HWND hwnd, TrackBarState& s, int code)
{
    // The request goes to the parent even when the position did not move, for example a line up at
    // the top end. Unknown codes return before any request is sent.
    switch (code) {
    case TB_LINEUP:
        SetPos(hwnd, s, (long long)s.pos - s.lineSize);
        break;
    case TB_LINEDOWN:
        SetPos(hwnd, s, (long long)s.pos + s.lineSize);
        break;
    case TB_PAGEUP:
        SetPos(hwnd, s, (long long)s.pos - s.PageSize());
        break;
    case TB_PAGEDOWN:
        SetPos(hwnd, s, (long long)s.pos + s.PageSize());
        break;
    case TB_TOP:
        // Uses the smaller bound, because the range may be set with min above max.
        SetPos(hwnd, s, std::min(s.min, s.max));
        break;
    case TB_BOTTOM:
        SetPos(hwnd, s, std::max(s.min, s.max));
        break;
    default:
        return;
    }
    Request(hwnd, code);
}

// Left and Up both decrease the value, Right and Down both increase it. Other keys give -1 and are
// ignored by the callers.
int KeyCode(WPARAM vk)
{
    switch (vk) {
    case VK_LEFT:
    case VK_UP:
        return TB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN:
        return TB_LINEDOWN;
    case VK_PRIOR:
        return TB_PAGEUP;
    case VK_NEXT:
        return TB_PAGEDOWN;
    case VK_HOME:
        return TB_TOP;
    case VK_END:
        return TB_BOTTOM;
    default:
        return -1;
    }
}

// One page towards the point being paged to, unless the thumb has reached it.
void PageOnce(HWND hwnd, TrackBarState& s)
{
    // Recomputed on each page because the thumb has moved. The check stops paging once the pointer
    // is on the thumb or the thumb's centre has reached the target in the paging direction. For
    // example, with direction -1, target 40 and centre 60 it pages up; once the centre is at 38 it
    // stops.
    const TrackBarGeometry g = Geometry(hwnd, s);
    const int target = g.Along(s.pagePoint);
    const int centre = g.PixelOf(s, s.pos);
    if (g.thumb.Contains(s.pagePoint) || (s.pageDirection < 0 ? target >= centre : target <= centre))
        return;
    Step(hwnd, s, s.pageDirection < 0 ? TB_PAGEUP : TB_PAGEDOWN);
}

// Returns early when no mouse mode is active, so it does nothing when called a second time.
void EndMouse(HWND hwnd, TrackBarState& s)
{
    if (s.mouse == TrackBarState::Mouse::None)
        return;
    const bool drag = s.mouse == TrackBarState::Mouse::Drag;
    s.mouse = TrackBarState::Mouse::None;
    KillTimer(hwnd, kPageTimer);
    if (GetCapture() == hwnd)
        ReleaseCapture(); // WM_CAPTURECHANGED finds the mouse state ended already
    // Only a drag that actually changed the position reports a final TB_THUMBPOSITION.
    if (drag && s.thumbTracked)
        Request(hwnd, TB_THUMBPOSITION, s.pos);
    // The parent may destroy the control while handling the previous request.
    if (IsWindow(hwnd))
        Request(hwnd, TB_ENDTRACK);
    Redraw(hwnd);
}

// Focus is taken first; a press while a drag or page is already running is ignored. The window is
// checked again because SetFocus can lead to its destruction.
void OnPress(HWND hwnd, TrackBarState& s, TPoint p)
{
    SetFocus(hwnd);
    if (!IsWindow(hwnd) || s.mouse != TrackBarState::Mouse::None)
        return;
    const TrackBarGeometry g = Geometry(hwnd, s);
    SetCapture(hwnd);
    if (g.hasThumb && g.thumb.Contains(p)) {
        s.mouse = TrackBarState::Mouse::Drag;
        s.thumbTracked = false;
        // Keeps the pointer's offset from the thumb centre, so the thumb does not jump under the
        // pointer. For example, a press at pixel 103 with the centre at 100 stores 3; a later move
        // to 110 asks for the value at pixel 107.
        s.dragOffset = g.Along(p) - g.PixelOf(s, s.pos);
        Redraw(hwnd);
        return;
    }
    s.mouse = TrackBarState::Mouse::Page;
    s.pagePoint = p;
    // A press before the thumb centre (left, or above on a vertical bar) pages down in value,
    // otherwise up.
    s.pageDirection = g.Along(p) < g.PixelOf(s, s.pos) ? -1 : 1;
    PageOnce(hwnd, s);
    // PageOnce sends a request to the parent, which can destroy the window or end the mode through
    // a capture change. The repeat timer starts only if paging is still on.
    if (IsWindow(hwnd) && s.mouse == TrackBarState::Mouse::Page)
        SetTimer(hwnd, kPageTimer, kFirstRepeatMs);
}

void OnMove(HWND hwnd, TrackBarState& s, TPoint p)
{
    // While paging, a move only retargets the paging point; the next timer tick pages towards
    // where the pointer is now.
    if (s.mouse == TrackBarState::Mouse::Page) {
        s.pagePoint = p;
        return;
    }
    if (s.mouse != TrackBarState::Mouse::Drag)
        return;
    const TrackBarGeometry g = Geometry(hwnd, s);
    // ValueAt clamps to the range, and a request goes out only when the position actually changed.
    if (SetPos(hwnd, s, g.ValueAt(s, g.Along(p) - s.dragOffset))) {
        s.thumbTracked = true;
        Request(hwnd, TB_THUMBTRACK, s.pos);
    }
}

// Indexes the inner ticks only, not the two ends; an index past them gives -1.
LRESULT TicPos(HWND hwnd, const TrackBarState& s, WPARAM index)
{
    const std::vector<int> tics = s.InnerTics(Style(hwnd));
    if (index >= tics.size())
        return -1;
    return Geometry(hwnd, s).PixelOf(s, tics[index]);
}

LRESULT TrackBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The state is created here. Messages that arrive before it exists go straight to
    // DefWindowProc.
    if (msg == WM_NCCREATE) {
        SetWindowClassData(hwnd, std::make_shared<TrackBarState>());
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    TrackBarState* sp = State(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    TrackBarState& s = *sp;
    // wParam is read as the redraw flag; only the messages that pass `redraw` on use it.
    const bool redraw = wParam != 0;
    switch (msg) {
    case TBM_GETPOS:
        return s.pos;
    case TBM_SETPOS:
        SetPos(hwnd, s, int(lParam), redraw);
        return 0;
    case TBM_GETRANGEMIN:
        return s.min;
    case TBM_GETRANGEMAX:
        return s.max;
    case TBM_SETRANGE:
        // Both bounds are sign-extended 16-bit halves of lParam. For example, 0x0064FFF6 gives min
        // -10 and max 100.
        SetRange(hwnd, s, int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam))), redraw);
        return 0;
    case TBM_SETRANGEMIN:
        SetRange(hwnd, s, int(lParam), s.max, redraw);
        return 0;
    case TBM_SETRANGEMAX:
        SetRange(hwnd, s, s.min, int(lParam), redraw);
        return 0;
    case TBM_SETTIC: {
        const int value = int(lParam);
        if (value < s.min || value > s.max || s.tics.size() >= kMaxTics)
            return 0;
        // Inserting at upper_bound keeps the list sorted and allows duplicate values. Values
        // outside the range are refused with 0.
        s.tics.insert(std::upper_bound(s.tics.begin(), s.tics.end(), value), value);
        Redraw(hwnd);
        return 1;
    }
    case TBM_SETTICFREQ:
        // A frequency of 0 or less turns automatic ticks off, and InnerTics then returns the
        // explicit list. This message redraws whatever its wParam.
        s.ticFreq = int(wParam);
        Redraw(hwnd);
        return 0;
    case TBM_CLEARTICS:
        s.tics.clear();
        Redraw(hwnd, redraw);
        return 0;
    case TBM_GETNUMTICS:
        if (Style(hwnd) & TBS_NOTICKS)
            return 0;
        // The two ends are counted on top of the inner ticks.
        return LRESULT(s.InnerTics(Style(hwnd)).size() + 2);
    case TBM_GETTIC: {
        const std::vector<int> tics = s.InnerTics(Style(hwnd));
        // wParam is unsigned, so a negative index arrives as a huge value and yields -1.
        return wParam < tics.size() ? tics[wParam] : -1;
    }
    case TBM_GETTICPOS:
        return TicPos(hwnd, s, wParam);
    case TBM_SETLINESIZE: {
        const int previous = s.lineSize;
        s.lineSize = int(lParam);
        return previous;
    }
    case TBM_GETLINESIZE:
        return s.lineSize;
    case TBM_SETPAGESIZE: {
        // Returns the previous effective page size, which may be the derived fifth of the range.
        // After this the set value is used even when the range changes.
        const int previous = s.PageSize();
        s.pageSize = int(lParam);
        s.pageSizeSet = true;
        return previous;
    }
    case TBM_GETPAGESIZE:
        return s.PageSize();
    case TBM_GETCHANNELRECT:
    case TBM_GETTHUMBRECT:
        // A null pointer is accepted, and nothing is written.
        if (auto* r = reinterpret_cast<TRect*>(lParam)) {
            const TrackBarGeometry g = Geometry(hwnd, s);
            *r = msg == TBM_GETCHANNELRECT ? g.channelTurned : g.thumb;
        }
        return 0;
    case TBM_SETTHUMBLENGTH:
        // Only fixed-length bars take a length, limited to 4..1000 here. The geometry then limits
        // it further to the bar's thickness.
        if (Style(hwnd) & TBS_FIXEDLENGTH) {
            s.thumbLength = std::clamp(int(wParam), 4, 1000);
            Redraw(hwnd);
        }
        return 0;
    case TBM_GETTHUMBLENGTH:
        // Reports the effective length from the geometry, not the stored value.
        return Geometry(hwnd, s).thumbLength;
    case TBM_SETSEL:
        // Both ends are clamped to the range as it stands now; a later range change does not
        // adjust them.
        s.selStart = s.Clamp(int16_t(LOWORD(uintptr_t(lParam))));
        s.selEnd = s.Clamp(int16_t(HIWORD(uintptr_t(lParam))));
        Redraw(hwnd, redraw);
        return 0;
    case TBM_SETSELSTART:
        s.selStart = s.Clamp(int(lParam));
        Redraw(hwnd, redraw);
        return 0;
    case TBM_SETSELEND:
        s.selEnd = s.Clamp(int(lParam));
        Redraw(hwnd, redraw);
        return 0;
    case TBM_GETSELSTART:
        return s.selStart;
    case TBM_GETSELEND:
        return s.selEnd;
    case TBM_CLEARSEL:
        s.selStart = s.selEnd = 0;
        Redraw(hwnd, redraw);
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { PaintTrackBar(hwnd, s, dc); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect&) { PaintTrackBar(hwnd, s, dc); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // painting covers every pixel
    case WM_LBUTTONDOWN:
    // A double click (CS_DBLCLKS is set below) counts as another press.
    case WM_LBUTTONDBLCLK:
        OnPress(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMove(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_LBUTTONUP:
    // Losing the capture ends a drag or page just like a release does.
    case WM_CAPTURECHANGED:
        EndMouse(hwnd, s);
        return 0;
    case WM_TIMER:
        if (wParam != kPageTimer)
            return DefWindowProc(hwnd, msg, wParam, lParam);
        // A timer tick that arrives after the mode has ended just stops the timer.
        if (s.mouse != TrackBarState::Mouse::Page) {
            KillTimer(hwnd, kPageTimer);
            return 0;
        }
        // Resetting the timer switches from the first 500 ms wait to 100 ms repeats.
        SetTimer(hwnd, kPageTimer, kRepeatMs);
        PageOnce(hwnd, s);
        return 0;
    case WM_KEYDOWN: {
        const int code = KeyCode(wParam);
        if (code >= 0)
            Step(hwnd, s, code);
        return 0;
    }
    case WM_KEYUP:
        // Keys that step also report TB_ENDTRACK when released.
        if (KeyCode(wParam) >= 0)
            Request(hwnd, TB_ENDTRACK);
        return 0;
    case WM_MOUSEWHEEL: {
        // Integer division drops partial notches, so a delta below WHEEL_DELTA does nothing. For
        // example, +240 gives two line-up steps followed by one TB_ENDTRACK.
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        for (int i = 0; i < std::abs(notches) && IsWindow(hwnd); ++i)
            Step(hwnd, s, notches > 0 ? TB_LINEUP : TB_LINEDOWN);
        if (notches != 0 && IsWindow(hwnd))
            Request(hwnd, TB_ENDTRACK);
        return 0;
    }
    case WM_GETDLGCODE:
        // Asks the dialog manager to pass the arrow keys through instead of using them for
        // navigation.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Stored for painting.
        s.focused = msg == WM_SETFOCUS;
        Redraw(hwnd);
        return 0;
    case WM_ENABLE:
    case WM_SIZE:
        Redraw(hwnd);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void RegisterTrackBarClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TrackBarProc;
    wc.lpszClassName = std::string(WC_TRACKBAR);
    RegisterClass(wc);
}

} // namespace zp::comctl
