/*
 * Tracks the mouse on one scroll bar as state kept in s_track and the window system's tracker, not
 * as a nested loop. StartScrollBarTracking hit-tests the press, takes the capture, and either
 * sends the first request or begins a thumb drag. After that, ScrollTrackerConsumes receives the
 * raw input, ScrollTrackerTimer repeats arrow and page requests, and Finish or ScrollTrackerEnd
 * tears everything down. Each step resolves the bar again from the window, because a sent request
 * may have moved, restyled or destroyed it.
 */
#include "platform/win/ScrollBarTracking.h"

#include "platform/win/Constants.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/NonClient.h"
#include "platform/win/Painting.h"
#include "platform/win/Timers.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace zp {

using namespace detail;

namespace {

// A timer id no application picks: the repeat of a held part.
constexpr UINT_PTR kRepeatTimer = 0xFFFF5C01;

// The one tracking in progress; ScrollTrackerEnd resets it to these defaults.
struct Track {
    HWND hwnd = nullptr;
    int bar = SB_VERT;
    ScrollBarStateOf controlState = nullptr;
    int part = 0; // the held rgstate index (1..5)
    int grab = 0; // thumb: cursor offset from the thumb's top at the press
    TPoint cursor; // last cursor position (screen)
};
Track s_track;

// Where a bar is and what it scrolls, looked up anew at each step (the window may have moved,
// changed its style or gone).
struct Bar {
    ScrollBarState* state = nullptr;
    TRect screen; // the bar on the screen
    bool vertical = true;
    bool enabled = true;
};

// Returns a Bar with a null state when the window is gone, or, for SB_CTL, when controlState is
// missing or gives null. Callers test state before use. Standard bars come from the frame layout,
// a control's bar is its client area, and both are translated to the screen.
Bar Resolve(HWND hwnd, int bar, ScrollBarStateOf controlState)
{
    Bar b;
    Window* w = Get(hwnd);
    if (!w)
        return b;
    b.enabled = !(w->style & WS_DISABLED);
    if (bar == SB_CTL) {
        b.state = controlState ? controlState(hwnd) : nullptr;
        b.vertical = (w->style & SBS_VERT) != 0;
        const TPoint o = WindowOriginOnScreen(w);
        b.screen = w->client.Translated(o.x, o.y);
        return b;
    }
    b.vertical = bar == SB_VERT;
    b.state = b.vertical ? &w->vscroll : &w->hscroll;
    const PlainFrame f = PlainFrameOf(hwnd);
    const TPoint o = WindowOriginOnScreen(w);
    b.screen = (b.vertical ? f.vscroll : f.hscroll).Translated(o.x, o.y);
    return b;
}

ScrollBarGeometry GeometryOf(const Bar& b)
{
    return ComputeScrollBarGeometry(*b.state, b.vertical ? b.screen.Height() : b.screen.Width(),
        b.vertical ? b.screen.Width() : b.screen.Height());
}

// The result is negative or at least the length when p lies before or after the bar, which PartAt
// maps to 0.
int OffsetAlong(const Bar& b, TPoint p) { return b.vertical ? p.y - b.screen.top : p.x - b.screen.left; }

// A control's bar lies in its client area and a standard bar in the frame, hence the two kinds of
// invalidation.
void Redraw(HWND hwnd, int bar)
{
    if (!Get(hwnd))
        return;
    if (bar == SB_CTL)
        InvalidateRect(hwnd, nullptr, false);
    else
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

// Part 5 (down/right arrow) falls to the default SB_LINEDOWN. The thumb never reaches here,
// because both callers exclude part 3.
int RequestOf(int part)
{
    switch (part) {
    case 1:
        return SB_LINEUP;
    case 2:
        return SB_PAGEUP;
    case 4:
        return SB_PAGEDOWN;
    default:
        return SB_LINEDOWN;
    }
}

// The held arrow or page area is under the cursor: the request repeats and the part shows
// pressed. Beside the bar (across its thickness) counts as off.
bool OverHeldPart(const Bar& b, TPoint p)
{
    const bool across = b.vertical ? (p.x >= b.screen.left && p.x < b.screen.right)
                                   : (p.y >= b.screen.top && p.y < b.screen.bottom);
    // The geometry is recomputed each time, so a page area stops counting as held once the thumb
    // has moved under the cursor.
    return across && GeometryOf(b).PartAt(OffsetAlong(b, p)) == s_track.part;
}

// Redraws only when the shown pressed part changes: the held part while the cursor is over it, 0
// otherwise.
void UpdatePressed(const Bar& b)
{
    const int want = OverHeldPart(b, s_track.cursor) ? s_track.part : 0;
    if (b.state->pressedPart != want) {
        b.state->pressedPart = want;
        Redraw(s_track.hwnd, s_track.bar);
    }
}

void ThumbStep(TPoint p)
{
    Bar b = Resolve(s_track.hwnd, s_track.bar, s_track.controlState);
    if (!b.state)
        return;
    // The thumb's top follows the cursor minus grab, so the point where it was caught stays under
    // the cursor. A press 5 pixels into the thumb and a move to offset 60 put the top at 55. Moves
    // that leave the position unchanged send nothing.
    const int pos = GeometryOf(b).PosAt(*b.state, OffsetAlong(b, p) - s_track.grab);
    if (pos == b.state->trackPos)
        return;
    b.state->trackPos = pos;
    Redraw(s_track.hwnd, s_track.bar);
    SendScrollRequest(s_track.hwnd, s_track.bar, SB_THUMBTRACK, pos);
}

void Finish()
{
    // A copy is needed because ScrollTrackerEnd resets s_track. SB_ENDSCROLL goes out after the
    // end, so the bar is no longer pressed or dragging by then, and only if the window survived
    // the earlier request.
    const Track t = s_track;
    HWND hwnd = t.hwnd;
    Bar b = Resolve(hwnd, t.bar, t.controlState);
    if (b.state && t.part == 3 && b.state->tracking)
        SendScrollRequest(hwnd, t.bar, SB_THUMBPOSITION, b.state->trackPos); // still readable as SIF_TRACKPOS
    ScrollTrackerEnd();
    if (Get(hwnd))
        SendScrollRequest(hwnd, t.bar, SB_ENDSCROLL);
}

} // namespace

void SendScrollRequest(HWND hwnd, int bar, int code, int pos)
{
    Window* w = Get(hwnd);
    if (!w)
        return;
    // code and pos share one WPARAM as two 16-bit words, so only pos's low word is carried.
    const WPARAM wParam = MAKEWPARAM(WORD(code), WORD(pos));
    if (bar == SB_CTL) {
        // A control with no parent sends nothing.
        if (w->parent)
            SendMessage(w->parent->handle, (w->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL, wParam,
                reinterpret_cast<LPARAM>(hwnd));
        return;
    }
    SendMessage(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, wParam, 0);
}

bool StartScrollBarTracking(HWND hwnd, int bar, TPoint screenPt, ScrollBarStateOf controlState)
{
    // Only one tracking at a time, and only for the three bar kinds.
    if (TrackerActive() || (bar != SB_CTL && bar != SB_VERT && bar != SB_HORZ))
        return false;
    Bar b = Resolve(hwnd, bar, controlState);
    if (!b.state || !b.enabled || !b.state->CanScroll() || b.state->disabledArrows == ESB_DISABLE_BOTH)
        return false;
    const ScrollBarGeometry g = GeometryOf(b);
    const int part = g.PartAt(OffsetAlong(b, screenPt));
    // A press outside the bar (part 0) or on a disabled arrow starts nothing.
    if (part == 0 || (part == 1 && (b.state->disabledArrows & ESB_DISABLE_LTUP))
        || (part == 5 && (b.state->disabledArrows & ESB_DISABLE_RTDN)))
        return false;

    SetCapture(hwnd);
    // The window is checked again after SetCapture, before any tracking state is recorded.
    if (!Get(hwnd))
        return false;
    s_track = Track {hwnd, bar, controlState, part, 0, screenPt};
    Tracker t;
    t.kind = TrackKind::ScrollBar;
    t.hwnd = hwnd;
    Sys().tracker = t; // after SetCapture, whose WM_CAPTURECHANGED must not end the tracking
    b.state->pressedPart = part;
    // A thumb press starts a drag from the current position and sends nothing yet; grab records
    // where in the thumb it was caught.
    if (part == 3) {
        s_track.grab = OffsetAlong(b, screenPt) - g.thumbTop;
        b.state->tracking = true;
        b.state->trackPos = b.state->pos;
        Redraw(hwnd, bar);
        return true;
    }
    Redraw(hwnd, bar);
    // The first request goes out at the press. The repeat timer is set only if that request
    // neither destroyed the window nor ended the tracking.
    SendScrollRequest(hwnd, bar, RequestOf(part));
    if (Get(hwnd) && TrackerActive())
        SetTimer(hwnd, kRepeatTimer, kScrollFirstDelay);
    return true;
}

namespace detail {

// Returns true for every input while tracking, so none reaches windows until the tracking ends.
// Moves drag the thumb or update which part shows pressed, a left release takes a last thumb step
// and finishes, and Escape finishes at once.
bool ScrollTrackerConsumes(const RawInput& in)
{
    switch (in.kind) {
    case RawKind::Move: {
        s_track.cursor = in.pt;
        if (s_track.part == 3) {
            ThumbStep(in.pt);
        } else {
            Bar b = Resolve(s_track.hwnd, s_track.bar, s_track.controlState);
            if (b.state)
                UpdatePressed(b);
        }
        return true;
    }
    case RawKind::ButtonUp:
        if (in.button == MouseButton::Left) {
            s_track.cursor = in.pt;
            if (s_track.part == 3)
                ThumbStep(in.pt);
            // The last thumb step sends a request that may already have ended the tracking, so
            // Finish runs only if it is still active.
            if (TrackerActive())
                Finish();
        }
        return true;
    case RawKind::KeyDown:
        if (in.vk == VK_ESCAPE)
            Finish();
        return true;
    default:
        return true;
    }
}

// Clears s_track and the tracker first, then, if the window still exists, undoes what tracking set
// on it: the repeat timer, the pressed part, the drag position and the capture.
void ScrollTrackerEnd()
{
    const Track t = s_track;
    s_track = Track {};
    if (Sys().tracker.kind == TrackKind::ScrollBar)
        Sys().tracker = Tracker {}; // first: the capture change below must not come back here
    if (!Get(t.hwnd))
        return;
    KillTimer(t.hwnd, kRepeatTimer);
    Bar b = Resolve(t.hwnd, t.bar, t.controlState);
    if (b.state) {
        b.state->pressedPart = 0;
        if (b.state->tracking) {
            b.state->tracking = false;
            // An unfinished drag is dropped and the track position returns to the committed pos.
            b.state->trackPos = b.state->pos;
        }
    }
    if (Sys().capture == t.hwnd)
        ReleaseCapture();
    Redraw(t.hwnd, t.bar);
}

bool ScrollTrackerTimer(const MSG& msg)
{
    if (msg.message != WM_TIMER || msg.wParam != kRepeatTimer)
        return false;
    // A leftover timer (tracking ended, tracking another window, or a thumb drag) is killed and
    // reported as handled.
    if (Sys().tracker.kind != TrackKind::ScrollBar || s_track.hwnd != msg.hwnd || s_track.part == 3) {
        KillTimer(msg.hwnd, kRepeatTimer);
        return true;
    }
    // Re-arming with kScrollRepeatDelay turns the first 200 ms wait into 50 ms repeats.
    SetTimer(msg.hwnd, kRepeatTimer, kScrollRepeatDelay);
    Bar b = Resolve(s_track.hwnd, s_track.bar, s_track.controlState);
    if (!b.state)
        return true;
    UpdatePressed(b);
    // Off the held part the timer keeps running but sends nothing, so moving back onto the part
    // resumes the repeat.
    if (OverHeldPart(b, s_track.cursor))
        SendScrollRequest(s_track.hwnd, s_track.bar, RequestOf(s_track.part));
    return true;
}

} // namespace detail

} // namespace zp
