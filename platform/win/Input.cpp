// Raw input entry, routing to windows, capture, double clicks, key state.

#include "platform/win/Input.h"

#include "platform/gdi/DC.h"
#include "platform/win/Activation.h"
#include "platform/win/Constants.h"
#include "platform/win/MenuTracker.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Monitors.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <cstdlib>

namespace zp {

using namespace detail;

namespace {

// Double-click window in milliseconds. A press counts as the second of a pair only when it comes
// at most this long after the first. SetDoubleClickTime never stores zero.
UINT s_doubleClickTime = 500;

// Every raw event is stamped with the time it is queued, not the time it is routed. The
// double-click test in RouteMouse compares these queue times.
void Push(RawInput in)
{
    in.time = Now();
    Sys().input.push_back(in);
}

int ButtonVk(MouseButton b)
{
    // Any button that is neither Left nor Right maps to the middle button.
    return b == MouseButton::Left ? VK_LBUTTON : b == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
}

WPARAM MouseKeyFlags()
{
    // Reads the key table as it stands after RouteNextInput has applied the current event. So a
    // button-down message already carries its own MK_ bit, and a button-up message no longer does.
    const auto& k = Sys().keyDown;
    WPARAM f = 0;
    if (k[VK_LBUTTON])
        f |= MK_LBUTTON;
    if (k[VK_RBUTTON])
        f |= MK_RBUTTON;
    if (k[VK_MBUTTON])
        f |= MK_MBUTTON;
    if (k[VK_SHIFT])
        f |= MK_SHIFT;
    if (k[VK_CONTROL])
        f |= MK_CONTROL;
    return f;
}

// Whether a shown top-level window takes the mouse at a screen point (region, per-pixel alpha,
// colour key); mouse-transparent windows never do.
bool TopLevelTakesPoint(Window* w, TPoint pt)
{
    // Tests are ordered from cheapest to dearest. The pixel reads only run once the point is known
    // to be inside the window rectangle and its region.
    if (!(w->style & WS_VISIBLE) || w->minimized || (w->exStyle & WS_EX_TRANSPARENT))
        return false;
    if (!w->rect.Contains(pt))
        return false;
    // The region and surface pixels are in window coordinates, so the screen point is made
    // relative to the window's top-left corner.
    TPoint local = pt - w->rect.TopLeft();
    if (w->windowRegion && !w->windowRegion->Contains(local))
        return false;
    if (w->exStyle & WS_EX_LAYERED) {
        if (w->layeredContent) {
            // With per-pixel content, only a fully transparent pixel lets the point through. The
            // alpha value is the top byte of the 32-bit pixel.
            if (w->ulwPerPixel && (w->layeredContent->GetPixel32(local.x, local.y) >> 24) == 0)
                return false;
        } else if (w->layeredAttrs && (w->lwaFlags & LWA_COLORKEY)
            && PixelToColor(w->Surface().GetPixel32(local.x, local.y)) == ColorToRGB(w->colorKey)) {
            return false;
        }
    }
    return true;
}

// The deepest shown child under pt (screen) inside w's client area; skips disabled children and
// the excluded ones.
Window* DeepestChild(Window* w, TPoint pt, const std::vector<Window*>& excluded, bool skipDisabled)
{
    for (;;) {
        // Each pass works in the current window's client coordinates. Children's rectangles are
        // compared in that space, and a child's region in its own window space.
        TPoint clientOrigin = WindowOriginOnScreen(w) + w->client.TopLeft();
        TPoint local = pt - clientOrigin;
        // A point outside the client area, for example on a frame or caption, stops the descent at
        // the current window.
        if (!TRect(0, 0, w->client.Width(), w->client.Height()).Contains(local))
            return w;
        Window* next = nullptr;
        for (Window* c : w->children) {
            if (!(c->style & WS_VISIBLE) || (skipDisabled && (c->style & WS_DISABLED)))
                continue;
            if (std::find(excluded.begin(), excluded.end(), c) != excluded.end())
                continue;
            if (!c->rect.Contains(local))
                continue;
            if (c->windowRegion && !c->windowRegion->Contains(local - c->rect.TopLeft()))
                continue;
            // The first qualifying child in children order wins, and the search then descends into
            // it.
            next = c;
            break;
        }
        // No child holds the point, so the current window is the deepest one. The result is never
        // null.
        if (!next)
            return w;
        w = next;
    }
}

Window* TopLevelAt(TPoint pt, const std::vector<Window*>& excluded)
{
    // The first window in topLevels order that takes the point is the one returned.
    for (Window* w : Sys().topLevels) {
        if (std::find(excluded.begin(), excluded.end(), w) != excluded.end())
            continue;
        if (TopLevelTakesPoint(w, pt))
            return w;
    }
    return nullptr;
}

// Finds the window for a mouse event at pt and its hit-test code. Null when the point is over
// no window or over a disabled top-level window (the click is swallowed).
Window* HitTarget(TPoint pt, int& hit)
{
    std::vector<Window*> excluded;
    // Each HTTRANSPARENT answer adds one window to the exclusions, so repeated passes look further
    // down the stack. The guard caps this at 1000 passes.
    for (int guard = 0; guard < 1000; ++guard) {
        Window* top = TopLevelAt(pt, excluded);
        if (!top || (top->style & WS_DISABLED))
            return nullptr;
        // skipDisabled is true here: a disabled child is passed over and its enabled parent or
        // sibling gets the event. A disabled top-level window instead swallows the click.
        Window* target = DeepestChild(top, pt, excluded, true);
        HWND h = target->handle;
        hit = int(SendMessage(h, WM_NCHITTEST, 0, PointToLParam(pt)));
        // The WM_NCHITTEST handler may have destroyed the window, so the handle is checked again
        // before it is used.
        if (!Get(h))
            return nullptr;
        // Example: a group box answers HTTRANSPARENT. It is excluded, and the next pass finds its
        // parent or a window behind it at the same point.
        if (hit == HTTRANSPARENT) {
            excluded.push_back(target);
            continue;
        }
        if (hit == HTERROR)
            return nullptr;
        return target;
    }
    return nullptr;
}

UINT ClientMessage(RawKind kind, MouseButton b, bool dbl)
{
    if (kind == RawKind::Move)
        return WM_MOUSEMOVE;
    // The three families share one layout: up is down + 1 and double-click is down + 2. Example: a
    // left double-click gives WM_LBUTTONDOWN + 2.
    const UINT base = b == MouseButton::Left ? WM_LBUTTONDOWN
        : b == MouseButton::Right            ? WM_RBUTTONDOWN
                                             : WM_MBUTTONDOWN;
    // Release never has a double-click form. The dbl flag only matters for presses.
    if (kind == RawKind::ButtonUp)
        return base + 1;
    return dbl ? base + 2 : base;
}

UINT NonClientMessage(RawKind kind, MouseButton b, bool dbl)
{
    if (kind == RawKind::Move)
        return WM_NCMOUSEMOVE;
    const UINT base = b == MouseButton::Left ? WM_NCLBUTTONDOWN
        : b == MouseButton::Right            ? WM_NCRBUTTONDOWN
                                             : WM_NCMBUTTONDOWN;
    if (kind == RawKind::ButtonUp)
        return base + 1;
    return dbl ? base + 2 : base;
}

// --- leave tracking ---------------------------------------------------------------------------

void PostLeave(const LeaveTracking& t)
{
    PostMessage(t.hwnd, t.nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
}

// The pointer is now at `place`: every tracked part it is not in is told once and forgotten. The
// window holding the capture keeps its tracking; its release decides again.
void DecideLeaves(PointerPlace place)
{
    System& s = Sys();
    // The new place is recorded even when nothing is tracked, because TrackMouseEvent compares
    // against it. This also clears the stale mark that CaptureMoved may have set.
    s.pointer = place;
    s.pointerStale = false;
    if (s.leaveTracking.empty())
        return;
    const HWND capture = GetCapture();
    std::vector<LeaveTracking> kept;
    std::vector<LeaveTracking> left;
    for (const LeaveTracking& t : s.leaveTracking) {
        // Tracking for a destroyed window is dropped without a message.
        if (!Get(t.hwnd))
            continue;
        if (t.hwnd == capture || (place.hwnd == t.hwnd && place.nonClient == t.nonClient))
            kept.push_back(t);
        else
            left.push_back(t);
    }
    // The list is replaced before anything is posted. Each leaving window therefore loses its
    // tracking at once and is told only once.
    s.leaveTracking = std::move(kept);
    for (const LeaveTracking& t : left)
        PostLeave(t);
}

// Where the pointer is when no input moves it (a capture released): hit testing at the cursor.
PointerPlace PlaceAtCursor();

bool RouteMouse(const RawInput& in, MSG& out)
{
    System& s = Sys();
    Window* target = nullptr;
    int hit = HTCLIENT;
    // Under capture there is no hit test. hit stays HTCLIENT, so the capture window always gets
    // client messages in its own client coordinates, even for points outside it.
    if (Window* cap = Get(s.capture)) {
        target = cap; // the capture window gets everything as client messages
    } else {
        target = HitTarget(in.pt, hit);
        // A point over none of our windows, or a swallowed click, routes nothing. Tracked windows
        // are still told they were left.
        if (!target) {
            DecideLeaves(PointerPlace {});
            return false;
        }
    }
    HWND h = target->handle;
    const bool nonClient = hit != HTCLIENT;
    DecideLeaves(PointerPlace {h, nonClient});
    // This is the press message the event would become without double-click detection. It goes in
    // the high word of WM_MOUSEACTIVATE's lParam, next to the hit code.
    const UINT downMsg = nonClient ? NonClientMessage(RawKind::ButtonDown, in.button, false)
                                   : ClientMessage(RawKind::ButtonDown, in.button, false);
    bool dbl = false;
    if (in.kind == RawKind::ButtonDown) {
        Window* top = TopLevelOf(target);
        // Activation by click is only tried without capture, only for a top-level window that is
        // not already active, and only for one that does not carry WS_EX_NOACTIVATE.
        if (!s.capture && top->handle != s.active && !(top->exStyle & WS_EX_NOACTIVATE)) {
            LRESULT ma = SendMessage(h, WM_MOUSEACTIVATE, WPARAM(top->handle), MAKELPARAM(hit, int(downMsg)));
            // Handlers can destroy the target during any SendMessage. Each send is therefore
            // followed by a liveness check that drops the event.
            if (!Get(h))
                return false;
            // An answer of 0 activates, just like MA_ACTIVATE. Only MA_NOACTIVATE and
            // MA_NOACTIVATEANDEAT leave activation alone.
            if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT || ma == 0)
                ActivateWindow(top->handle, WA_CLICKACTIVE);
            // The EAT answers consume the press. No message is produced and the double-click state
            // is not touched.
            if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT)
                return false;
            if (!Get(h))
                return false;
        }
        // A press inside an MDI child makes it the active child (its default procedure answers
        // WM_CHILDACTIVATE); child windows are never active themselves, so this is the only way.
        if (!s.capture) {
            // The loop walks up from the target, stops before the top-level window, and notifies
            // only the nearest MDI child ancestor.
            for (Window* a = target; a && a->parent; a = a->parent)
                if (a->exStyle & WS_EX_MDICHILD) {
                    SendMessage(a->handle, WM_CHILDACTIVATE);
                    break;
                }
            if (!Get(h))
                return false;
        }
        LastClick& lc = s.lastClick;
        // The double-click rectangle is centred on the first press, so each side allows half the
        // metric and at least one pixel. Example: SM_CXDOUBLECLK = 4 allows a horizontal drift of
        // ±2.
        const int cx = std::max(1, GetSystemMetrics(SM_CXDOUBLECLK) / 2);
        const int cy = std::max(1, GetSystemMetrics(SM_CYDOUBLECLK) / 2);
        // Non-client presses always qualify for double clicks. Client presses need CS_DBLCLKS on
        // the window class; otherwise two quick presses arrive as two plain downs.
        const bool classAllows = nonClient || (target->cls->style & CS_DBLCLKS);
        // The second press must match the first on window, button, client versus non-client part,
        // time and distance.
        dbl = lc.valid && lc.hwnd == h && lc.button == in.button && lc.nonClient == nonClient
            && in.time - lc.time <= s_doubleClickTime && std::abs(in.pt.x - lc.pt.x) <= cx
            && std::abs(in.pt.y - lc.pt.y) <= cy && classAllows;
        if (dbl)
            lc.valid = false; // a third press starts a new pair
        else
            lc = LastClick {h, in.button, in.time, in.pt, nonClient, true};
    }
    out = MSG {};
    out.hwnd = h;
    out.time = in.time;
    out.pt = in.pt;
    if (nonClient) {
        out.message = NonClientMessage(in.kind, in.button, dbl);
        out.wParam = WPARAM(hit);
        out.lParam = PointToLParam(in.pt);
    } else {
        // Client messages carry client coordinates and MK_ flags in wParam. Non-client messages
        // above carry the hit code and the screen point instead.
        TPoint p = in.pt;
        ScreenToClient(h, p);
        out.message = ClientMessage(in.kind, in.button, dbl);
        out.wParam = MouseKeyFlags();
        out.lParam = PointToLParam(p);
    }
    return true;
}

PointerPlace PlaceAtCursor()
{
    System& s = Sys();
    // The capture window's client part counts as the pointer's place, as it does in RouteMouse.
    if (HWND capture = GetCapture())
        return PointerPlace {capture, false};
    // If the last routed event put the pointer over none of our windows, no hit test is done and
    // it stays there.
    if (s.pointer.hwnd == nullptr)
        return PointerPlace {}; // off our windows (a backend said so, or no input yet)
    int hit = HTCLIENT;
    // The hit test runs at the last cursor position, so WM_NCHITTEST can be sent here outside
    // normal routing.
    Window* target = HitTarget(s.cursor, hit);
    if (!target)
        return PointerPlace {};
    return PointerPlace {target->handle, hit != HTCLIENT};
}

// The capture went elsewhere or was released: the pointer may have left a tracked window while
// that window held the capture. Nothing tracked: no hit test, the next routed event decides.
void CaptureMoved()
{
    System& s = Sys();
    // With no tracking to settle, the hit test is skipped. The stale mark makes TrackMouseEvent
    // accept any part as the pointer's place until the next routed event.
    if (s.leaveTracking.empty())
        s.pointerStale = true;
    else
        DecideLeaves(PlaceAtCursor());
}

HWND KeyTarget()
{
    System& s = Sys();
    // The focus window comes first. Failing that, the active window. Either one is used only while
    // its handle is still live.
    if (Get(s.focus))
        return s.focus;
    if (Get(s.active))
        return s.active;
    return nullptr;
}

} // namespace

// --- entry API --------------------------------------------------------------------------------

void InjectMouseMove(TPoint screenPt) { Push(RawInput {RawKind::Move, screenPt}); }

void InjectMouseDown(TPoint screenPt, MouseButton button)
{
    RawInput in {RawKind::ButtonDown, screenPt};
    in.button = button;
    Push(in);
}

void InjectMouseUp(TPoint screenPt, MouseButton button)
{
    RawInput in {RawKind::ButtonUp, screenPt};
    in.button = button;
    Push(in);
}

void InjectMouseWheel(TPoint screenPt, int delta)
{
    RawInput in {RawKind::Wheel, screenPt};
    in.wheelDelta = delta;
    Push(in);
}

void InjectKeyDown(int vk)
{
    RawInput in;
    in.kind = RawKind::KeyDown;
    // Masking keeps every key code inside the 256-entry keyDown table that RouteNextInput indexes.
    in.vk = vk & 0xFF;
    Push(in);
}

void InjectKeyUp(int vk)
{
    RawInput in;
    in.kind = RawKind::KeyUp;
    in.vk = vk & 0xFF;
    Push(in);
}

void InjectChar(uint32_t codePoint)
{
    RawInput in;
    in.kind = RawKind::Char;
    in.ch = codePoint;
    Push(in);
}

void InjectMouseLeave(TPoint screenPt) { Push(RawInput {RawKind::Leave, screenPt}); }

bool InputPending() { return !Sys().input.empty() || !Sys().routed.empty(); }

namespace detail {

bool RouteNextInput(MSG& out)
{
    System& s = Sys();
    // Events that route nowhere are dropped and the loop moves to the next one. The function
    // returns false only once the queue is empty.
    while (!s.input.empty()) {
        RawInput in = s.input.front();
        s.input.pop_front();
        switch (in.kind) {
        case RawKind::Move:
        case RawKind::ButtonDown:
        case RawKind::ButtonUp:
        case RawKind::Wheel:
        case RawKind::Leave:
            // Every pointer kind moves the cursor before any routing, including events that
            // trackers consume. Key and character events keep the cursor where it is.
            s.cursor = in.pt;
            break;
        default:
            break;
        }
        if (in.kind == RawKind::Leave) {
            // Nothing is routed: under capture the pointer still belongs to the capture window.
            const HWND capture = GetCapture();
            // A leave never produces a message. It only settles leave tracking, and the capture
            // window keeps its own tracking.
            DecideLeaves(capture ? PointerPlace {capture, false} : PointerPlace {});
            continue;
        }
        // Key and button state change before routing, so handlers see the new state.
        if (in.kind == RawKind::ButtonDown || in.kind == RawKind::ButtonUp)
            s.keyDown[ButtonVk(in.button)] = in.kind == RawKind::ButtonDown;
        if (in.kind == RawKind::KeyDown || in.kind == RawKind::KeyUp) {
            const bool down = in.kind == RawKind::KeyDown;
            s.keyDown[in.vk] = down;
            // A side-specific key also sets the generic key. Releasing either side clears it, even
            // while the other side is still held.
            if (in.vk == VK_LSHIFT || in.vk == VK_RSHIFT)
                s.keyDown[VK_SHIFT] = down;
            if (in.vk == VK_LCONTROL || in.vk == VK_RCONTROL)
                s.keyDown[VK_CONTROL] = down;
            if (in.vk == VK_LMENU || in.vk == VK_RMENU)
                s.keyDown[VK_MENU] = down;
        }
        // lastKeyDown remembers the most recent key press. A mouse press clears it, so a later key
        // release is not paired with an earlier press.
        if (in.kind == RawKind::KeyDown)
            s.lastKeyDown = in.vk;
        else if (in.kind == RawKind::ButtonDown)
            s.lastKeyDown = 0;
        // The move/size tracker sees input before the menu tracker. Whatever either of them
        // consumes never reaches a window.
        if (TrackerActive() && TrackerConsumes(in))
            continue;
        if (MenuTrackerActive() && MenuTrackerConsumes(in)) {
            s.lastKeyDown = 0; // a key the menu took does not enter the menu again on release
            continue;
        }
        switch (in.kind) {
        case RawKind::Move:
        case RawKind::ButtonDown:
        case RawKind::ButtonUp:
            if (RouteMouse(in, out))
                return true;
            break;
        case RawKind::Wheel: {
            HWND h = KeyTarget();
            if (!h)
                break;
            // The wheel goes to the focus or active window, not to the window under the point. MK_
            // flags go in the low word and the signed delta in the high word.
            out = MSG {h, WM_MOUSEWHEEL, MAKEWPARAM(int(MouseKeyFlags()), in.wheelDelta),
                PointToLParam(in.pt), in.time, in.pt};
            return true;
        }
        case RawKind::KeyDown:
        case RawKind::KeyUp: {
            HWND h = KeyTarget();
            if (!h)
                break;
            const bool down = in.kind == RawKind::KeyDown;
            const bool alt = s.keyDown[VK_MENU] != 0;
            // A key counts as a system key when Alt is held without Ctrl, and always for F10 and
            // Alt itself. Example: Alt+F pressed gives WM_SYSKEYDOWN; Ctrl+Alt+F gives WM_KEYDOWN.
            const bool sys = (alt && !s.keyDown[VK_CONTROL]) || in.vk == VK_F10 || in.vk == VK_MENU;
            UINT m = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
            // The repeat count is always 1. Bit 29 is set while Alt is held, and bits 30 and 31
            // are both set on release. Example: releasing F with Alt held gives 0xE0000001.
            LPARAM lp = 1 | (alt ? (LPARAM(1) << 29) : 0) | (down ? 0 : (LPARAM(3) << 30));
            out = MSG {h, m, WPARAM(in.vk), lp, in.time, s.cursor};
            return true;
        }
        case RawKind::Char: {
            HWND h = KeyTarget();
            if (!h)
                break;
            out = MSG {h, WM_CHAR, WPARAM(in.ch), 1, in.time, s.cursor};
            return true;
        }
        case RawKind::Leave:
            break;
        }
    }
    return false;
}

void ReleaseCaptureOf(Window* w)
{
    // Release only happens when this window holds the capture. Another window's capture is left
    // alone.
    if (Sys().capture == w->handle)
        ReleaseCapture();
}

} // namespace detail

// --- capture ----------------------------------------------------------------------------------

HWND SetCapture(HWND hwnd)
{
    System& s = Sys();
    // A null handle is accepted and clears the capture. A non-null handle that is not a live
    // window changes nothing and returns null.
    if (hwnd && !Get(hwnd))
        return nullptr;
    HWND old = s.capture;
    // Setting the same window again sends no WM_CAPTURECHANGED.
    if (old == hwnd)
        return old;
    // The new capture is stored before the old window is told. A WM_CAPTURECHANGED handler
    // therefore already sees the new state.
    s.capture = hwnd;
    if (Get(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    // A tracker run on the window that lost the capture ends. The old handle must be non-null,
    // since a null tracker window would otherwise match when no capture was held.
    if (TrackerActive() && s.tracker.hwnd == old && old)
        TrackerEnd(false);
    // The WM_CAPTURECHANGED handler may have set the capture again. In that case the nested call
    // has already settled leave tracking.
    if (s.capture == hwnd)
        CaptureMoved();
    // The previous holder is reported only while it still exists.
    return Get(old) ? old : nullptr;
}

bool ReleaseCapture()
{
    System& s = Sys();
    HWND old = s.capture;
    // Releasing when nothing holds the capture still succeeds and sends nothing.
    if (!old)
        return true;
    s.capture = nullptr;
    if (Get(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    if (TrackerActive() && s.tracker.hwnd == old)
        TrackerEnd(false);
    // If a handler took the capture again during WM_CAPTURECHANGED, its own SetCapture call has
    // already settled leave tracking.
    if (!s.capture)
        CaptureMoved();
    return true;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme)
{
    constexpr DWORD kKnown = TME_LEAVE | TME_NONCLIENT | TME_QUERY | TME_CANCEL;
    if (!tme || tme->cbSize != sizeof(TRACKMOUSEEVENT) || (tme->dwFlags & ~kKnown))
        return false;
    System& s = Sys();
    // A query does not require a live hwndTrack. Only live tracked entries are reported, and hover
    // time always reads zero.
    if (tme->dwFlags & TME_QUERY) {
        DWORD flags = 0;
        for (const LeaveTracking& t : s.leaveTracking)
            if (t.hwnd == tme->hwndTrack && Get(t.hwnd))
                flags |= TME_LEAVE | (t.nonClient ? TME_NONCLIENT : 0);
        tme->dwFlags = flags;
        tme->dwHoverTime = 0;
        return true;
    }
    if (!Get(tme->hwndTrack) || !(tme->dwFlags & TME_LEAVE))
        return false;
    const LeaveTracking t {tme->hwndTrack, (tme->dwFlags & TME_NONCLIENT) != 0};
    auto& list = s.leaveTracking;
    auto it = std::find(list.begin(), list.end(), t);
    // Cancelling tracking that does not exist still succeeds.
    if (tme->dwFlags & TME_CANCEL) {
        if (it != list.end())
            list.erase(it);
        return true;
    }
    // The part counts as being under the pointer if it is the recorded place, or if the place is
    // stale after a capture change. Example: asking for the client part while the pointer is on
    // the caption posts WM_MOUSELEAVE at once.
    const bool there = s.pointerStale || s.pointer == PointerPlace {t.hwnd, t.nonClient};
    if (!there && GetCapture() != t.hwnd) {
        // Asked for a part the pointer is not in: the leave is due at once.
        if (it != list.end())
            list.erase(it);
        PostLeave(t);
        return true;
    }
    // Asking twice for the same part keeps a single entry, so only one leave is posted.
    if (it == list.end())
        list.push_back(t);
    return true;
}

HWND GetCapture() { return Get(Sys().capture) ? Sys().capture : nullptr; }

// --- cursor and keys --------------------------------------------------------------------------

bool GetCursorPos(TPoint& out)
{
    out = Sys().cursor;
    return true;
}

TPoint GetCursorPos() { return Sys().cursor; }

bool SetCursorPos(int32_t x, int32_t y)
{
    // The cursor only moves when the queued move is routed. Until then GetCursorPos still returns
    // the old position.
    InjectMouseMove({x, y});
    return true;
}

int16_t GetKeyState(int vk)
{
    if (vk < 0 || vk > 255)
        return 0;
    // Only the down bit is kept; no toggle state is reported. Example: GetKeyState(VK_SHIFT) is
    // 0x8000 while either Shift key is held.
    return Sys().keyDown[vk] ? int16_t(0x8000) : int16_t(0);
}

// Reads the same routed state as GetKeyState, so it does not reflect events still waiting in the
// queue.
int16_t GetAsyncKeyState(int vk) { return GetKeyState(vk); }

// --- windows under a point --------------------------------------------------------------------

HWND WindowFromPoint(TPoint screenPt)
{
    // WM_NCHITTEST is not sent, so HTTRANSPARENT windows are not passed over. A disabled top-level
    // window is still returned here, unlike in routing.
    Window* top = TopLevelAt(screenPt, {});
    if (!top)
        return nullptr;
    return DeepestChild(top, screenPt, {}, true)->handle;
}

HWND ChildWindowFromPoint(HWND parent, TPoint clientPt)
{
    Window* p = Get(parent);
    if (!p || !TRect(0, 0, p->client.Width(), p->client.Height()).Contains(clientPt))
        return nullptr;
    // Only one level is searched. Regions are not tested, and the first matching child in children
    // order is returned.
    for (Window* c : p->children)
        if ((c->style & WS_VISIBLE) && c->rect.Contains(clientPt))
            return c->handle;
    return parent;
}

UINT GetDoubleClickTime() { return s_doubleClickTime; }
// Zero restores the 500 ms default.
void SetDoubleClickTime(UINT ms) { s_doubleClickTime = ms ? ms : 500; }

} // namespace zp
