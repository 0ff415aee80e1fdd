#pragma once
// The press-and-hover behaviour shared by everything that is pressed like a button: caption
// buttons, the layered border's caption, buttons, scroll arrows, header cells, menu items.
// Pointer events go in (the caller maps the pointer to an item of its own); hovered, held,
// pressed and released-inside come out. It holds the capture while an item is held and asks the
// window system for the pointer's leave, so nothing polls.
//
// Event-to-state table (H = hovered, D = held, x = the event's item, - = kNoItem):
//
//   event           condition           state afterwards             reported
//   PointerMove x   D == -              H = x                        left H / entered x if H != x
//   PointerMove x   D != -, x == D      H = D                        entered D if H was -
//   PointerMove x   D != -, x != D      H = -                        left D if H was D
//   PointerDown -                       unchanged                    nothing
//   PointerDown x   (D != -: dropped)   D = x, H = x, capture        pressed x (released old D),
//                                                                    left/entered as for a move
//   PointerUp x     D == -              as PointerMove x             as PointerMove x
//   PointerUp x     D != -              D = -, H = x, no capture     released D, clicked if x == D,
//                                                                    left/entered as for a move
//   PointerLeave                        H = -                        left H
//   CaptureLost     D != -              D = -                        released D (never clicked)
//   Reset                               H = -, D = -, no capture     left H, released D
//
// A newly hovered item asks for leave tracking (WM_MOUSELEAVE, or WM_NCMOUSELEAVE for items in
// the non-client area) on the attached window; the window system never reports a leave to the
// window holding the capture, and decides again when the capture is released. Without Attach the
// behaviour takes no capture and tracks nothing: a pure state machine.

#include "platform/win/Types.h"

namespace zp {

// One item of a set (caption buttons, scroll arrows, menu items...) hovered, one held.
class TPressBehavior {
public:
    static constexpr int kNoItem = -1;
    // What an event changed; the caller repaints `left`/`entered`/`pressed`/`released` and
    // carries out the held item's action when `clicked`.
    struct Changes {
        int left = kNoItem; // stopped being hovered
        int entered = kNoItem; // started being hovered
        int pressed = kNoItem; // became held
        int released = kNoItem; // stopped being held
        bool clicked = false; // released over the held item
        bool Any() const;
        bool operator==(const Changes&) const = default;
    };
    // The window that takes the capture while an item is held, and whose leave is tracked
    // (nonClient: the items lie in its non-client area, so WM_NCMOUSELEAVE is asked for).
    // Attaching to another window first forgets what the old one had (as Reset).
    void Attach(HWND window, bool nonClient);
    // The window is being destroyed: forgets the hover, the hold and the window.
    void Detach()
    {
        Reset();
        Attach(nullptr, false);
    }
    Changes PointerMove(int item); // the item under the pointer, or kNoItem
    Changes PointerDown(int item); // holds item and captures (kNoItem: nothing)
    Changes PointerUp(int item); // ends the hold, releases the capture
    Changes PointerLeave(); // WM_MOUSELEAVE / WM_NCMOUSELEAVE
    Changes CaptureLost(); // the capture went elsewhere: no click
    Changes Reset(); // forgets both (skin change, hide), releasing capture
    int Hovered() const { return m_hovered; }
    int Held() const { return m_held; }
    // The held item is shown pressed only while the pointer is over it.
    bool ShowsPressed(int item) const;
    HWND AttachedWindow() const { return m_window; }

private:
    void Hover(int item, Changes& c);
    void TakeCapture();
    void GiveBackCapture();

    HWND m_window = nullptr;
    bool m_nonClient = false;
    int m_hovered = kNoItem;
    int m_held = kNoItem;
    // Set while we release the capture ourselves: the WM_CAPTURECHANGED that ReleaseCapture sends
    // at once is our own doing, not a loss.
    bool m_releasing = false;
    bool m_captured = false; // the capture was taken for the present hold
};

} // namespace zp
