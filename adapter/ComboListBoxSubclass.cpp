/*
 * Paints a skinned vertical scroll bar over a combo drop-down list's own bar and runs that bar's
 * mouse handling. Parts takes the bar's rectangle from the list's scroll bar and places the thumb
 * from item count, top index and visible rows; PaintBar draws it into the window DC after the
 * list's own painting in WM_NCPAINT and WM_PRINT. Presses go to Press, moves to Drag or SetHot,
 * and releases or capture loss to EndPress; m_thumb, m_inc and m_dec hold 0 normal, 1 pressed, 2
 * hot. Scrolling goes through SetTopIndex as LB_SETTOPINDEX, which the table maps to
 * PassOnAndRedraw, so the bar follows.
 */
#include "adapter/ComboListBoxSubclass.h"

#include "adapter/Mantler.h"
#include "platform/comctl/ListBox.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

namespace {

constexpr LPARAM kPrintNonClient = 0x2; // PRF_NONCLIENT
constexpr int kMinThumb = 8; // a thumb of a long list stays big enough to take

} // namespace

// The list erases its own background; Paint is empty, so only the bar is drawn here.
TzpaComboListBoxSubclass::TzpaComboListBoxSubclass() { m_eraseOwn = false; }

const TzpaSubclassClass& TzpaComboListBoxSubclass::Class()
{
    return SubclassClassFor<TzpaComboListBoxSubclass>("TzpaComboListBoxSubclass");
}

const TzpaMessageTable& TzpaComboListBoxSubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(WM_NCPAINT, &TzpaComboListBoxSubclass::WMNCPaint)
            .On(WM_PRINT, &TzpaComboListBoxSubclass::WMPrint)
            .On(WM_NCLBUTTONDOWN, &TzpaComboListBoxSubclass::WMNCLButtonDown)
            .On(WM_NCLBUTTONDBLCLK, &TzpaComboListBoxSubclass::WMNCLButtonDown)
            .On(WM_LBUTTONDOWN, &TzpaComboListBoxSubclass::WMLButtonDown)
            .On(WM_LBUTTONDBLCLK, &TzpaComboListBoxSubclass::WMLButtonDown)
            .On(WM_LBUTTONUP, &TzpaComboListBoxSubclass::WMLButtonUp)
            .On(WM_NCLBUTTONUP, &TzpaComboListBoxSubclass::WMLButtonUp)
            .On(WM_MOUSEMOVE, &TzpaComboListBoxSubclass::WMMouseMove)
            .On(WM_NCMOUSEMOVE, &TzpaComboListBoxSubclass::WMNCMouseMove)
            .On(WM_MOUSEWHEEL, &TzpaComboListBoxSubclass::WMMouseWheel)
            .On(WM_KEYDOWN, &TzpaComboListBoxSubclass::PassOnAndRedraw)
            .On(WM_KEYUP, &TzpaComboListBoxSubclass::PassOnAndRedraw)
            .On(WM_CHAR, &TzpaComboListBoxSubclass::PassOnAndRedraw)
            .On(WM_VSCROLL, &TzpaComboListBoxSubclass::PassOnAndRedraw)
            .On(LB_SETTOPINDEX, &TzpaComboListBoxSubclass::PassOnAndRedraw)
            .On(WM_CAPTURECHANGED, &TzpaComboListBoxSubclass::WMCaptureChanged);
        return t;
    }();
    return table;
}

// --- geometry -----------------------------------------------------------------------------------

int TzpaComboListBoxSubclass::Count() const
{
    const HWND wnd = Window();
    // A negative reply, such as LB_ERR, is clamped to 0 items.
    return wnd ? std::max(0, int(SendMessage(wnd, LB_GETCOUNT, 0, 0))) : 0;
}

int TzpaComboListBoxSubclass::TopIndex() const
{
    const HWND wnd = Window();
    return wnd ? std::max(0, int(SendMessage(wnd, LB_GETTOPINDEX, 0, 0))) : 0;
}

int TzpaComboListBoxSubclass::VisibleRows() const
{
    const HWND wnd = Window();
    if (!wnd)
        return 0;
    // An item height of at least 1 avoids dividing by zero, and rows stay at least 1: a client
    // height of 150 with items of 16 gives 9 rows.
    const int itemHeight = std::max(1, int(SendMessage(wnd, LB_GETITEMHEIGHT, 0, 0)));
    return std::max(1, GetClientRect(wnd).Height() / itemHeight);
}

TzpaBarParts TzpaComboListBoxSubclass::Parts() const
{
    TzpaBarParts b;
    b.vertical = true;
    const HWND wnd = Window();
    if (!wnd || !SkinActive())
        return b;
    SCROLLBARINFO info;
    // No bar while the list's own scroll bar is hidden; rgstate[0] is the state of the bar as a
    // whole.
    if (!GetScrollBarInfo(wnd, OBJID_VSCROLL, info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE))
        return b;
    // The list's own bar keeps the room; the skinned bar lies over it.
    TPoint topLeft = info.rcScrollBar.TopLeft();
    ScreenToClient(wnd, topLeft);
    // rcScrollBar is in screen coordinates; it is moved to client coordinates and then by
    // OffsetInParent into the window coordinates that PaintBar's DC uses.
    b.bar = TRect::FromSize(topLeft.x, topLeft.y, info.rcScrollBar.Width(), info.rcScrollBar.Height())
                .Translated(OffsetInParent());
    const int count = Count(), rows = VisibleRows();
    const TRect track = b.Track();
    b.disabled = count <= rows || track.Height() <= 0;
    if (!b.disabled) {
        const int length = track.Height();
        // For a track of 100 with 9 rows of 30 items, the thumb is 100*9/30 = 30; with 1000 items
        // it would be 0 and is raised to kMinThumb, never past the track.
        const int thumb = std::min(length, std::max(kMinThumb, length * rows / count));
        const int top = std::clamp(TopIndex(), 0, count - rows);
        // The thumb moves over length - thumb in proportion to the top index: with 70 to travel
        // and 21 possible tops, top 7 gives track.top + 70*7/21 = track.top + 23.
        b.thumbStart = track.top + (length - thumb) * top / (count - rows);
        b.thumbEnd = b.thumbStart + thumb;
    }
    b.thumbState = m_thumb;
    b.incState = m_inc;
    b.decState = m_dec;
    b.mouseIn = GetWindowRect(wnd).Contains(GetCursorPos());
    return b;
}

TPoint TzpaComboListBoxSubclass::WindowPointFromClient(LPARAM lParam) const
{
    // Client points get the same offset as the bar, so PartAt compares like with like.
    return LParamToPoint(lParam) + OffsetInParent();
}

TPoint TzpaComboListBoxSubclass::WindowPointFromScreen(LPARAM lParam) const
{
    TPoint p = LParamToPoint(lParam);
    // Non-client mouse messages carry screen coordinates.
    if (const HWND wnd = Window())
        ScreenToClient(wnd, p);
    return p + OffsetInParent();
}

// --- painting -----------------------------------------------------------------------------------

void TzpaComboListBoxSubclass::PaintBar(HDC dc)
{
    const TzpaBarParts b = Parts();
    if (!dc || b.bar.IsEmpty())
        return;
    const TzpSkinData* skin = SkinData();
    dc->FillRect(b.bar, skin->SkinColors().cbtnface);
    PaintSkinnedBar(*dc, skin, Adapter()->VScrollSkinDataName(), b);
}

void TzpaComboListBoxSubclass::RedrawBar()
{
    const HWND wnd = Window();
    if (!wnd || !IsWindowVisible(wnd))
        return;
    // The window DC reaches the non-client area, where the list's bar lies.
    if (auto dc = GetWindowDC(wnd))
        PaintBar(dc.get());
}

void TzpaComboListBoxSubclass::ChangeSkinData()
{
    // The WM_NCPAINT handler repaints the list's frame and then the skinned bar.
    if (const HWND wnd = Window())
        SendMessage(wnd, WM_NCPAINT, 0, 0);
}

void TzpaComboListBoxSubclass::WMNCPaint(TMessage& message)
{
    // The list's own bar is painted first, so the skinned bar ends up on top of it.
    CallPrevious(message);
    RedrawBar();
    SetHandled(true);
}

void TzpaComboListBoxSubclass::WMPrint(TMessage& message)
{
    CallPrevious(message);
    // WParam is the DC; the bar is drawn only when the non-client area is asked for.
    if ((message.LParam & kPrintNonClient) && message.WParam)
        PaintBar(reinterpret_cast<HDC>(message.WParam));
    SetHandled(true);
}

// --- the bar's mouse ----------------------------------------------------------------------------

void TzpaComboListBoxSubclass::SetTopIndex(int index)
{
    // The last top index keeps the final page full: with 30 items and 9 rows, 25 becomes 21, and
    // -1 becomes 0.
    const int last = std::max(0, Count() - VisibleRows());
    if (const HWND wnd = Window())
        SendMessage(wnd, LB_SETTOPINDEX, WPARAM(std::clamp(index, 0, last)), 0);
}

bool TzpaComboListBoxSubclass::Press(TPoint p)
{
    const TzpaBarParts b = Parts();
    const int part = b.PartAt(p);
    // A point outside the bar returns false, so the caller hands the press to the list.
    if (part < 0)
        return false;
    if (b.disabled)
        return true; // nothing to scroll: the press is the bar's all the same
    switch (part) {
    case zpaBarDec:
        m_dec = 1;
        SetTopIndex(TopIndex() - 1);
        break;
    case zpaBarInc:
        m_inc = 1;
        SetTopIndex(TopIndex() + 1);
        break;
    case zpaBarThumb:
        m_thumb = 1;
        m_dragging = true;
        // Keeping the grab point's distance from the thumb start stops the thumb from jumping
        // under the cursor.
        m_dragOffset = p.y - b.thumbStart;
        break;
    default: {
        // A page is one row less than the visible rows, at least 1: 9 rows move by 8, up when the
        // press lies above the thumb.
        const int page = std::max(1, VisibleRows() - 1);
        SetTopIndex(TopIndex() + (p.y < b.thumbStart ? -page : page));
        break;
    }
    }
    RedrawBar();
    return true;
}

void TzpaComboListBoxSubclass::Drag(TPoint p)
{
    const TzpaBarParts b = Parts();
    const TRect track = b.Track();
    const int thumb = b.thumbEnd - b.thumbStart;
    const int travel = track.Height() - thumb;
    const int rows = VisibleRows(), count = Count();
    if (travel <= 0 || count <= rows)
        return;
    // Rounds to the nearest top index: an offset of 35 of 70 with 21 possible tops gives (735 +
    // 35) / 70 = 11.
    const int offset = std::clamp(p.y - m_dragOffset - track.top, 0, travel);
    SetTopIndex((offset * (count - rows) + travel / 2) / travel);
}

bool TzpaComboListBoxSubclass::EndPress()
{
    // Only pressed parts or a drag count; a hot part (2) does not make the release the bar's.
    const bool ours = m_dragging || m_inc == 1 || m_dec == 1 || m_thumb == 1;
    m_dragging = false;
    // Every part returns to normal, hot ones too, until the next move lights them again.
    m_thumb = m_inc = m_dec = 0;
    if (ours)
        RedrawBar();
    return ours;
}

void TzpaComboListBoxSubclass::SetHot(TPoint p)
{
    const TzpaBarParts b = Parts();
    const int part = b.PartAt(p);
    const uint8_t thumb = part == zpaBarThumb ? 2 : 0, inc = part == zpaBarInc ? 2 : 0,
                  dec = part == zpaBarDec ? 2 : 0;
    if (m_thumb == 1 || m_inc == 1 || m_dec == 1)
        return; // pressed parts keep their look until the release
    // Redraws only when the hot part changed.
    if (thumb == m_thumb && inc == m_inc && dec == m_dec)
        return;
    m_thumb = thumb;
    m_inc = inc;
    m_dec = dec;
    RedrawBar();
}

void TzpaComboListBoxSubclass::WMNCLButtonDown(TMessage& message)
{
    if (!Press(WindowPointFromScreen(message.LParam)))
        CallPrevious(message);
    SetHandled(true);
}

// While the list is dropped it holds the mouse: a press on its bar comes in client coordinates.
void TzpaComboListBoxSubclass::WMLButtonDown(TMessage& message)
{
    if (!Press(WindowPointFromClient(message.LParam)))
        CallPrevious(message);
    SetHandled(true);
}

void TzpaComboListBoxSubclass::WMLButtonUp(TMessage& message)
{
    // A release that ends a press of the bar neither chooses an item nor closes the list.
    if (!EndPress())
        CallPrevious(message);
    SetHandled(true);
}

void TzpaComboListBoxSubclass::WMMouseMove(TMessage& message)
{
    MouseMoveAt(message, WindowPointFromClient(message.LParam));
}

void TzpaComboListBoxSubclass::WMNCMouseMove(TMessage& message)
{
    MouseMoveAt(message, WindowPointFromScreen(message.LParam));
}

// A move drags the held thumb, or else goes to the list and lights the bar's part under p.
void TzpaComboListBoxSubclass::MouseMoveAt(TMessage& message, TPoint p)
{
    // While dragging, the list does not see the moves at all.
    if (m_dragging) {
        Drag(p);
    } else {
        CallPrevious(message);
        SetHot(p);
    }
    SetHandled(true);
}

void TzpaComboListBoxSubclass::WMMouseWheel(TMessage& message)
{
    // Each wheel message moves one item whatever the delta's size; a zero or negative delta
    // scrolls down. Result 0 marks the message handled, and the list never sees it.
    SetTopIndex(TopIndex() + (GET_WHEEL_DELTA_WPARAM(message.WParam) <= 0 ? 1 : -1));
    message.Result = 0;
    SetHandled(true);
}

void TzpaComboListBoxSubclass::PassOnAndRedraw(TMessage& message)
{
    CallPrevious(message);
    RedrawBar();
    SetHandled(true);
}

void TzpaComboListBoxSubclass::WMCaptureChanged(TMessage& message)
{
    // Losing the capture mid-press clears the pressed and dragging state before the list reacts.
    EndPress();
    CallPrevious(message);
    SetHandled(true);
}

} // namespace zp
