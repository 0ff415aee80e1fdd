/*
 * Runs the window move/size loop and caption-button tracking as one Tracker record kept in the
 * system state, driven one input event at a time rather than by a nested loop. StartSizeMove or
 * StartCaptionButtonTracking fills the tracker and takes capture. TrackerConsumes then routes each
 * raw event: Step computes, announces and, with full-window dragging, applies the proposed
 * rectangle, while ButtonStep follows whether the cursor is over the pressed box. TrackerEnd
 * clears the tracker before releasing capture, places the window and sends WM_EXITSIZEMOVE.
 * Scroll-bar tracking shares the same tracker slot but is handed to its own functions.
 */
#include "platform/win/SizeMoveLoop.h"

#include "platform/win/Constants.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/NonClient.h"
#include "platform/win/ScrollBarTracking.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace zp {

using namespace detail;

namespace {

bool HasLeft(UINT e) { return e == WMSZ_LEFT || e == WMSZ_TOPLEFT || e == WMSZ_BOTTOMLEFT; }
bool HasRight(UINT e) { return e == WMSZ_RIGHT || e == WMSZ_TOPRIGHT || e == WMSZ_BOTTOMRIGHT; }
bool HasTop(UINT e) { return e == WMSZ_TOP || e == WMSZ_TOPLEFT || e == WMSZ_TOPRIGHT; }
bool HasBottom(UINT e) { return e == WMSZ_BOTTOM || e == WMSZ_BOTTOMLEFT || e == WMSZ_BOTTOMRIGHT; }

// Where the window is placed in its own coordinate space (screen, or the parent's client area).
TRect PlacementRect(const Window* w) { return w->rect; }

// A move shifts the start rectangle by the cursor's travel. Sizing changes only the dragged edges,
// clamping the width or height to the track sizes with the opposite edge kept. Example: start
// width 200 (left 100, right 300), left edge dragged 250 to the right, minTrack.x 120: 200-250 =
// -50 clamps to 120, so left becomes 300-120 = 180.
TRect ProposedRect(const Tracker& t, TPoint cursor)
{
    const TPoint d = cursor - t.startCursor;
    TRect r = t.startRect;
    if (t.kind == TrackKind::Move)
        return r.Translated(d);
    // A maxTrack below minTrack is raised to minTrack, so std::clamp always gets lo <= hi.
    const int32_t minW = t.minTrack.x, maxW = std::max(t.minTrack.x, t.maxTrack.x);
    const int32_t minH = t.minTrack.y, maxH = std::max(t.minTrack.y, t.maxTrack.y);
    if (HasLeft(t.edge))
        r.left = r.right - std::clamp(r.Width() - d.x, minW, maxW);
    if (HasRight(t.edge))
        r.right = r.left + std::clamp(r.Width() + d.x, minW, maxW);
    if (HasTop(t.edge))
        r.top = r.bottom - std::clamp(r.Height() - d.y, minH, maxH);
    if (HasBottom(t.edge))
        r.bottom = r.top + std::clamp(r.Height() + d.y, minH, maxH);
    return r;
}

void Place(HWND hwnd, const TRect& r, bool move)
{
    // A move passes SWP_NOSIZE so only the position of r is applied; a size applies both position
    // and size.
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(),
        SWP_NOZORDER | SWP_NOACTIVATE | (move ? UINT(SWP_NOSIZE) : 0u));
}

// The last rectangle the WM_MOVING/WM_SIZING handler left; TrackerEnd applies it when windows are
// not dragged in full.
TRect s_lastProposed;

void Step(TPoint cursor)
{
    Tracker& t = Sys().tracker;
    HWND hwnd = t.hwnd;
    Window* w = Get(hwnd);
    if (!w)
        return;
    TRect r = ProposedRect(t, cursor);
    // The handler gets r by pointer and may change it; the changed value is the one kept.
    if (t.kind == TrackKind::Move)
        SendMessage(hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
    else
        SendMessage(hwnd, WM_SIZING, t.edge, reinterpret_cast<LPARAM>(&r));
    // The handler may destroy the window or end the loop; nothing is recorded or placed for a
    // track that has already finished.
    if (!Get(hwnd) || Sys().tracker.kind == TrackKind::None)
        return;
    s_lastProposed = r;
    if (Sys().dragFullWindows)
        Place(hwnd, r, t.kind == TrackKind::Move);
}

void ButtonStep(TPoint cursor)
{
    Tracker& t = Sys().tracker;
    PlainFrame f = PlainFrameOf(t.hwnd);
    Window* w = Get(t.hwnd);
    if (!w)
        return;
    // The cursor is made window-relative and hit-tested against the frame. The box counts as
    // pressed only while the hit equals the tracked button, and it is repainted only when that
    // changes.
    TPoint p = cursor - WindowOriginOnScreen(w);
    const bool inside = PlainFrameHitTest(f, w->rect.Size(), p) == t.button;
    if (inside != t.pressed) {
        t.pressed = inside;
        PaintDefaultFrame(t.hwnd);
    }
}

} // namespace

namespace detail {

// A tracker whose window no longer exists counts as inactive.
bool TrackerActive() { return Sys().tracker.kind != TrackKind::None && Get(Sys().tracker.hwnd); }

void StartSizeMove(HWND hwnd, UINT command)
{
    System& s = Sys();
    Window* w = Get(hwnd);
    if (!w || TrackerActive() || w->minimized)
        return;
    // For SC_SIZE the low four bits carry the WMSZ_* edge. A size request without a valid edge, or
    // on a maximized window, starts nothing.
    const bool move = (command & 0xFFF0) == SC_MOVE;
    const UINT edge = command & 0x000F;
    if (!move && (edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT || w->maximized))
        return; // keyboard sizing (no edge) is not offered
    Tracker t;
    t.kind = move ? TrackKind::Move : TrackKind::Size;
    t.hwnd = hwnd;
    t.edge = move ? 0 : edge;
    t.startRect = PlacementRect(w);
    t.startCursor = s.cursor;
    SendMessage(hwnd, WM_ENTERSIZEMOVE);
    // WM_ENTERSIZEMOVE and WM_GETMINMAXINFO handlers may destroy the window; the tracker is never
    // installed then.
    if (!Get(hwnd))
        return;
    MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
    if (!Get(hwnd))
        return;
    t.minTrack = mmi.ptMinTrackSize;
    t.maxTrack = mmi.ptMaxTrackSize;
    // Seeded with the start rectangle so that a release with no motion leaves the window where it
    // was.
    s_lastProposed = t.startRect;
    SetCapture(hwnd);
    s.tracker = t; // after SetCapture, whose WM_CAPTURECHANGED must not end this loop
}

void StartCaptionButtonTracking(HWND hwnd, int hit)
{
    if (!Get(hwnd) || TrackerActive())
        return;
    // Capture is taken before the tracker is stored, so the capture change it causes finds no
    // tracker to end.
    SetCapture(hwnd);
    Tracker t;
    t.kind = TrackKind::CaptionButton;
    t.hwnd = hwnd;
    t.button = hit;
    t.pressed = true;
    Sys().tracker = t;
    PaintDefaultFrame(hwnd);
}

bool TrackerConsumes(const RawInput& in)
{
    Tracker& t = Sys().tracker;
    if (t.kind == TrackKind::ScrollBar)
        return ScrollTrackerConsumes(in);
    if (t.kind == TrackKind::CaptionButton) {
        switch (in.kind) {
        case RawKind::Move:
            ButtonStep(in.pt);
            return true;
        case RawKind::ButtonUp:
            if (in.button != MouseButton::Left)
                return true;
            {
                ButtonStep(in.pt);
                // pressed, the window and the button are read before TrackerEnd, because t refers
                // to the system's tracker and is reset by it.
                const bool fire = Sys().tracker.pressed;
                HWND hwnd = t.hwnd;
                const int button = t.button;
                TrackerEnd(false);
                if (fire && Get(hwnd)) {
                    // Close and minimize map directly; the remaining box toggles, restoring when
                    // zoomed and maximizing otherwise.
                    UINT cmd = button == HTCLOSE ? SC_CLOSE
                        : button == HTMINBUTTON  ? SC_MINIMIZE
                        : IsZoomed(hwnd)         ? SC_RESTORE
                                                 : SC_MAXIMIZE;
                    SendMessage(hwnd, WM_SYSCOMMAND, cmd, PointToLParam(in.pt));
                }
            }
            return true;
        case RawKind::KeyDown:
            // Clearing pressed first makes the closing repaint draw the box raised, and no command
            // is sent.
            if (in.vk == VK_ESCAPE) {
                Sys().tracker.pressed = false;
                TrackerEnd(false);
            }
            return true;
        default:
            // Other events are swallowed, except Char and KeyUp, which are left to pass on.
            return in.kind != RawKind::Char && in.kind != RawKind::KeyUp;
        }
    }
    // During a move or size every event is consumed. A left release takes one last step at the
    // release point before ending.
    switch (in.kind) {
    case RawKind::Move:
        Step(in.pt);
        return true;
    case RawKind::ButtonUp:
        if (in.button == MouseButton::Left) {
            Step(in.pt);
            TrackerEnd(false);
        }
        return true;
    case RawKind::ButtonDown:
    case RawKind::Wheel:
        return true;
    // Escape cancels back to the start rectangle, Enter ends keeping the last one, and other keys
    // are swallowed.
    case RawKind::KeyDown:
        if (in.vk == VK_ESCAPE)
            TrackerEnd(true);
        else if (in.vk == VK_RETURN)
            TrackerEnd(false);
        return true;
    case RawKind::KeyUp:
    case RawKind::Char:
    case RawKind::Leave:
        return true;
    }
    return true;
}

void TrackerEnd(bool cancel)
{
    System& s = Sys();
    // Copied by value because the system's tracker is reset below while its fields are still
    // needed.
    Tracker t = s.tracker;
    if (t.kind == TrackKind::None)
        return;
    if (t.kind == TrackKind::ScrollBar) {
        ScrollTrackerEnd();
        return;
    }
    s.tracker = Tracker {}; // first: the capture change below must not come back here
    HWND hwnd = t.hwnd;
    if (!Get(hwnd))
        return;
    if (t.kind == TrackKind::CaptionButton) {
        if (s.capture == hwnd)
            ReleaseCapture();
        if (Get(hwnd))
            PaintDefaultFrame(hwnd);
        return;
    }
    // On cancel the start rectangle is restored in both size and position. Without full-window
    // dragging the last accepted rectangle was never placed during the loop, so it is applied now.
    if (cancel)
        Place(hwnd, t.startRect, false);
    else if (!s.dragFullWindows && Get(hwnd))
        Place(hwnd, s_lastProposed, t.kind == TrackKind::Move);
    // Place sends messages that may destroy the window, so each later step checks it again.
    if (Get(hwnd) && s.capture == hwnd)
        ReleaseCapture();
    if (Get(hwnd))
        SendMessage(hwnd, WM_EXITSIZEMOVE);
}

// Gives hwnd's tracked caption button and whether it is drawn pressed, or 0 with pressed false
// when hwnd is not tracking one; pressed may be null.
int TrackedCaptionButton(HWND hwnd, bool* pressed)
{
    const Tracker& t = Sys().tracker;
    if (t.kind != TrackKind::CaptionButton || t.hwnd != hwnd) {
        if (pressed)
            *pressed = false;
        return 0;
    }
    if (pressed)
        *pressed = t.pressed;
    return t.button;
}

} // namespace detail

HWND GetSizeMoveWindow()
{
    const Tracker& t = Sys().tracker;
    // Only move and size loops count; caption-button and scroll-bar tracking give null.
    return (t.kind == TrackKind::Move || t.kind == TrackKind::Size) && Get(t.hwnd) ? t.hwnd : nullptr;
}

} // namespace zp
