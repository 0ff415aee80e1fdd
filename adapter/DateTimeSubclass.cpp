/*
 * Adds the skin's drop-down button to a date-time picker that otherwise behaves like the skinned
 * edit. The button's state comes from m_dropped, which the drop-down and close-up notifications
 * set and clear, from m_buttonHot, which mouse moves over ButtonRect set, and from the mouse-in
 * state kept by the enter and leave handlers. Each change repaints only the button, into the DC
 * the message brings or else into one taken from the window. On a drop, the window's redrawing is
 * switched off until the redraw timer fires; the timer turns it back on and repaints the button.
 */
#include "adapter/DateTimeSubclass.h"

#include "adapter/AdapterMessages.h"
#include "adapter/DropDownButton.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/DateTimePick.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

namespace zp {

namespace {

// The timer's id on the window and its delay in milliseconds after a drop.
constexpr UINT_PTR kRedrawTimer = 1;
constexpr UINT kRedrawDelay = 300;

} // namespace

// The manager's mouse timer repaints the picker when the pointer leaves it straight off the form
// (the control hears of no leave then), so that the button does not stay hot.
TzpaDateTimeSubclass::TzpaDateTimeSubclass() { m_trackMouse = true; }

const TzpaSubclassClass& TzpaDateTimeSubclass::Class()
{
    return SubclassClassFor<TzpaDateTimeSubclass>("TzpaDateTimeSubclass");
}

const TzpaMessageTable& TzpaDateTimeSubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        using S = TzpaDateTimeSubclass;
        TzpaMessageTable t = EditMessages();
        t.On(WM_PAINT, &S::WMPaint)
            .On(WM_MOUSEMOVE, &S::WMMouseMove)
            .On(CM_MOUSEENTER, &S::CMMouseEnter)
            .On(CM_MOUSELEAVE, &S::CMMouseLeave)
            .On(CN_NOTIFY, &S::CNNotify)
            .On(WM_TIMER, &S::WMTimer)
            .On(WM_SKINNED_HEADER_PAINT, &S::WMSkinnedHeaderPaint);
        return t;
    }();
    return table;
}

TRect TzpaDateTimeSubclass::ButtonRect() const
{
    const HWND wnd = Window();
    if (!wnd)
        return {};
    const DWORD style = DWORD(GetWindowLong(wnd, GWL_STYLE));
    // DTS_TIMEFORMAT includes the DTS_UPDOWN bit, so its whole value is compared; either style
    // means an up-down and no button.
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT || (style & DTS_UPDOWN))
        return {};
    const TRect client = GetClientRect(wnd);
    // The button is the scroll-bar width wide at the client's right edge, or narrower when the
    // client is: with a 120-pixel client and a 17-pixel metric it spans 103 to 120 at full client
    // height.
    const int side = std::min(GetSystemMetrics(SM_CXVSCROLL), std::max(0, client.Width()));
    return {client.right - side, client.top, client.right, client.bottom};
}

void TzpaDateTimeSubclass::PaintButton(HDC dc)
{
    const TzpSkinData* skin = SkinData();
    const TRect r = ButtonRect();
    const HWND wnd = Window();
    if (!SkinActive() || r.IsEmpty() || !wnd)
        return;
    // Dropped wins over hot, and hot also needs the pointer still inside the control.
    const TzpaDropDownState state = m_dropped ? TzpaDropDownState::Dropped
        : m_buttonHot && IsMouseIn()          ? TzpaDropDownState::Hot
                                              : TzpaDropDownState::Normal;
    if (dc) {
        DrawDropDownButton(*dc, r, state, *skin);
        return;
    }
    // Without a given DC nothing is painted while redrawing is off or the window is hidden.
    if (m_redrawOff || !IsWindowVisible(wnd))
        return;
    if (auto own = GetDC(wnd)) {
        DrawDropDownButton(*own, r, state, *skin);
        ReleaseDC(wnd, std::move(own));
    }
}

void TzpaDateTimeSubclass::SetHot(bool hot)
{
    // The button is repainted only when the state changes, so moves within the button paint
    // nothing.
    if (hot == m_buttonHot)
        return;
    m_buttonHot = hot;
    PaintButton(nullptr);
}

void TzpaDateTimeSubclass::WMPaint(TMessage& message)
{
    CallPrevious(message);
    // The control paints first and the button goes over its own; a null WParam makes PaintButton
    // take the window's DC.
    PaintButton(reinterpret_cast<HDC>(message.WParam));
    SetHandled(true);
}

void TzpaDateTimeSubclass::WMMouseMove(TMessage& message)
{
    CallPrevious(message);
    const TPoint p {GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    SetHot(ButtonRect().Contains(p));
    SetHandled(true);
}

void TzpaDateTimeSubclass::CMMouseEnter(TMessage& message)
{
    CallPrevious(message);
    SetBoolState("mouseincontrol", true);
    SetHandled(true);
}

void TzpaDateTimeSubclass::CMMouseLeave(TMessage& message)
{
    CallPrevious(message);
    SetBoolState("mouseincontrol", false);
    SetHot(false);
    SetHandled(true);
}

void TzpaDateTimeSubclass::CNNotify(TMessage& message)
{
    const auto* nm = reinterpret_cast<const NMHDR*>(message.LParam);
    const int code = nm ? int(nm->code) : 0;
    CallPrevious(message);
    const HWND wnd = Window();
    // The control's handling of the notification may have left no window.
    if (!wnd || !IsWindow(wnd)) {
        SetHandled(true);
        return;
    }
    if (code == DTN_DROPDOWN) {
        m_dropped = true;
        PaintButton(nullptr);
        // Redrawing is switched off once per drop; a further drop only restarts the timer.
        if (!m_redrawOff) {
            SendMessage(wnd, WM_SETREDRAW, 0, 0);
            m_redrawOff = true;
        }
        SetTimer(wnd, kRedrawTimer, kRedrawDelay);
    } else if (code == DTN_CLOSEUP) {
        m_dropped = false;
        PaintButton(nullptr);
    }
    SetHandled(true);
}

void TzpaDateTimeSubclass::WMTimer(TMessage& message)
{
    // Timers with other ids belong to the control.
    if (message.WParam != kRedrawTimer) {
        CallPrevious(message);
        SetHandled(true);
        return;
    }
    const HWND wnd = Window();
    if (wnd) {
        KillTimer(wnd, kRedrawTimer);
        if (m_redrawOff) {
            m_redrawOff = false;
            SendMessage(wnd, WM_SETREDRAW, 1, 0);
        }
    }
    PaintButton(nullptr);
    SetHandled(true);
}

void TzpaDateTimeSubclass::WMSkinnedHeaderPaint(TMessage& message)
{
    // Only the button is painted here; the rest of the control is left as it is.
    PaintButton(reinterpret_cast<HDC>(message.WParam));
    SetHandled(true);
}

} // namespace zp
