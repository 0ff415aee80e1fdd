// The press-and-hover behaviour: the state table is in PressBehavior.h.

#include "platform/vcl/PressBehavior.h"

#include "platform/win/Input.h"
#include "platform/win/Window.h"

#include <utility>

namespace zp {

bool TPressBehavior::Changes::Any() const
{
    return left != kNoItem || entered != kNoItem || pressed != kNoItem || released != kNoItem || clicked;
}

void TPressBehavior::Attach(HWND window, bool nonClient)
{
    if (window != m_window)
        Reset();
    m_window = window;
    m_nonClient = nonClient;
}

void TPressBehavior::Hover(int item, Changes& c)
{
    if (m_held != kNoItem && item != m_held)
        item = kNoItem; // while one item is held, no other one lights up
    if (item == m_hovered)
        return;
    c.left = m_hovered;
    c.entered = item;
    m_hovered = item;
    if (item != kNoItem && m_window) {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE | (m_nonClient ? TME_NONCLIENT : 0);
        tme.hwndTrack = m_window;
        TrackMouseEvent(&tme);
    }
}

void TPressBehavior::TakeCapture()
{
    if (!m_window || !IsWindow(m_window))
        return;
    if (GetCapture() != m_window)
        SetCapture(m_window);
    m_captured = true;
}

void TPressBehavior::GiveBackCapture()
{
    // Only a capture taken for a hold is given back: the window may hold it for other work too
    // (the move and size loop captures the same window).
    if (!std::exchange(m_captured, false) || !m_window || GetCapture() != m_window)
        return;
    m_releasing = true;
    ReleaseCapture();
    m_releasing = false;
}

TPressBehavior::Changes TPressBehavior::PointerMove(int item)
{
    Changes c;
    Hover(item, c);
    return c;
}

TPressBehavior::Changes TPressBehavior::PointerDown(int item)
{
    Changes c;
    if (item == kNoItem)
        return c;
    if (m_held != kNoItem && m_held != item)
        c.released = m_held; // a hold whose release never came
    if (m_held != item)
        c.pressed = item;
    m_held = item;
    Hover(item, c);
    TakeCapture();
    return c;
}

TPressBehavior::Changes TPressBehavior::PointerUp(int item)
{
    Changes c;
    if (m_held != kNoItem) {
        c.released = m_held;
        c.clicked = item == m_held;
        m_held = kNoItem;
        // The state is final before the capture goes, so whatever ReleaseCapture sends back to
        // our window finds nothing held.
        GiveBackCapture();
    }
    Changes hover;
    Hover(item, hover);
    c.left = hover.left;
    c.entered = hover.entered;
    return c;
}

TPressBehavior::Changes TPressBehavior::PointerLeave()
{
    Changes c;
    if (m_hovered != kNoItem) {
        c.left = m_hovered;
        m_hovered = kNoItem;
    }
    return c;
}

TPressBehavior::Changes TPressBehavior::CaptureLost()
{
    Changes c;
    if (m_releasing || m_held == kNoItem)
        return c;
    c.released = m_held;
    m_held = kNoItem;
    m_captured = false;
    return c;
}

TPressBehavior::Changes TPressBehavior::Reset()
{
    Changes c;
    c.left = m_hovered;
    c.released = m_held;
    m_hovered = kNoItem;
    m_held = kNoItem;
    GiveBackCapture();
    if (m_window && IsWindow(m_window)) {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_CANCEL | TME_LEAVE | (m_nonClient ? TME_NONCLIENT : 0);
        tme.hwndTrack = m_window;
        TrackMouseEvent(&tme);
    }
    return c;
}

bool TPressBehavior::ShowsPressed(int item) const
{
    return item != kNoItem && item == m_held && item == m_hovered;
}

} // namespace zp
