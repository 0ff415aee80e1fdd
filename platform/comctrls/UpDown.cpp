/*
 * Keeps the up-down settings in fields and mirrors each change into the system window while one
 * exists. Range, accelerator, position and buddy are sent after creation; style-only settings
 * recreate the window. DestroyWnd copies the window's position back so a recreated window starts
 * where the old one stopped. Step requests and scroll notifications from the window become
 * OnChanging and OnClick.
 */
#include "platform/comctrls/UpDown.h"

#include "platform/comctl/UpDown.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

// The defaults given here match the member initialisers in the header, so values equal to them
// need not be streamed.
void TUpDown::DefineClassProperties(TPropertyTable<TUpDown>& p)
{
    p.Integer("Min", &TUpDown::Min, &TUpDown::SetMin, 0);
    p.Integer("Max", &TUpDown::Max, &TUpDown::SetMax, 100);
    p.Integer("Position", &TUpDown::Position, &TUpDown::SetPosition, 0);
    p.Integer("Increment", &TUpDown::Increment, &TUpDown::SetIncrement, 1);
    p.Reference<TWinControl>("Associate", &TUpDown::Associate, &TUpDown::SetAssociate);
    p.Enumeration(
        "AlignButton", {"udLeft", "udRight"}, &TUpDown::AlignButton, &TUpDown::SetAlignButton, udRight);
    p.Boolean("ArrowKeys", &TUpDown::ArrowKeys, &TUpDown::SetArrowKeys, true);
    p.Enumeration("Orientation", {"udHorizontal", "udVertical"}, &TUpDown::Orientation,
        &TUpDown::SetOrientation, udVertical);
    p.Boolean("Wrap", &TUpDown::Wrap, &TUpDown::SetWrap, false);
    p.Boolean("Thousands", &TUpDown::Thousands, &TUpDown::SetThousands, true);
    ZP_EVENT_PROPERTY(p, TUpDown, "OnClick");
    ZP_EVENT_PROPERTY(p, TUpDown, "OnChanging");
}

TUpDown::TUpDown(TComponent* owner)
    : TWinControl(owner)
{
    // A default size of 17 by 25 pixels for a vertical pair of buttons.
    StoreBounds(0, 0, 17, 25);
}

// Clearing the associate removes the free notification registered on it.
TUpDown::~TUpDown() { SetAssociate(nullptr); }

void TUpDown::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnClick", OnClick);
    EventNames().Bind(this, "OnChanging", OnChanging);
}

HWND TUpDown::WindowIfAny() const
{
    // Handle() is only called once a handle exists, so reading state never creates a window.
    return HandleAllocated() ? const_cast<TUpDown*>(this)->Handle() : nullptr;
}

void TUpDown::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_UPDOWN);
    params.style |= UDS_SETBUDDYINT;
    // The alignment styles are only applied when there is an associate, which is why SetAssociate
    // restyles when that changes.
    if (m_associate)
        params.style |= m_alignButton == udLeft ? UDS_ALIGNLEFT : UDS_ALIGNRIGHT;
    if (m_arrowKeys)
        params.style |= UDS_ARROWKEYS;
    if (m_orientation == udHorizontal)
        params.style |= UDS_HORZ;
    if (m_wrap)
        params.style |= UDS_WRAP;
    if (!m_thousands)
        params.style |= UDS_NOTHOUSANDS;
}

void TUpDown::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    // The range is sent before the position, so the position is set against the stored range.
    SendMessage(h, UDM_SETRANGE32, WPARAM(m_min), LPARAM(m_max));
    // A single accelerator entry at zero seconds, so every step moves by Increment.
    const UDACCEL accel {0, UINT(m_increment)};
    SendMessage(h, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    SendMessage(h, UDM_SETPOS32, 0, LPARAM(m_position));
    SendBuddy();
}

void TUpDown::DestroyWnd()
{
    // Position() still reads the live window here, so the user's last position survives a
    // RecreateWnd.
    m_position = Position();
    if (HWND h = WindowIfAny())
        SendMessage(h, UDM_SETBUDDY, 0, 0); // gives the buddy's keys back before the window goes
    TWinControl::DestroyWnd();
}

void TUpDown::SendBuddy()
{
    HWND h = WindowIfAny();
    if (!h)
        return;
    // A buddy is only passed once the associate has a parent, so asking for its handle does not
    // force an unparented window.
    HWND buddy = m_associate && m_associate->Parent() ? m_associate->Handle() : nullptr;
    SendMessage(h, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
    // The window may have moved itself beside the buddy: the control follows.
    if (buddy) {
        TRect r = GetWindowRect(h);
        // GetWindowRect gives screen coordinates; mapping to the parent's client area makes them
        // comparable with BoundsRect.
        MapWindowRect(nullptr, GetParent(h), r);
        if (r != BoundsRect())
            SetBounds(r.left, r.top, r.Width(), r.Height());
        TRect b = GetWindowRect(buddy);
        MapWindowRect(nullptr, GetParent(buddy), b);
        if (b != m_associate->BoundsRect())
            m_associate->SetBounds(b.left, b.top, b.Width(), b.Height());
    }
}

void TUpDown::Restyle()
{
    if (HandleAllocated())
        RecreateWnd();
}

void TUpDown::SetMin(int value)
{
    m_min = value;
    if (HWND h = WindowIfAny())
        SendMessage(h, UDM_SETRANGE32, WPARAM(m_min), LPARAM(m_max));
}

void TUpDown::SetMax(int value)
{
    m_max = value;
    if (HWND h = WindowIfAny())
        SendMessage(h, UDM_SETRANGE32, WPARAM(m_min), LPARAM(m_max));
}

int TUpDown::Position() const
{
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, UDM_GETPOS32, 0, 0));
    return m_position;
}

void TUpDown::SetPosition(int value)
{
    // While loading, Min and Max may not be read yet, so the value is kept unclamped. Otherwise it
    // is clamped to the range in either order: Min 10, Max 0 and value 20 give 10.
    m_position = ComponentState().Contains(csLoading)
        ? value
        : std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (HWND h = WindowIfAny())
        SendMessage(h, UDM_SETPOS32, 0, LPARAM(value));
}

void TUpDown::SetIncrement(int value)
{
    m_increment = value;
    if (HWND h = WindowIfAny()) {
        const UDACCEL accel {0, UINT(value)};
        SendMessage(h, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    }
}

void TUpDown::SetAssociate(TWinControl* value)
{
    // Making the control its own associate is ignored.
    if (value == m_associate || value == this)
        return;
    if (m_associate)
        m_associate->RemoveFreeNotification(this);
    const bool hadOne = m_associate != nullptr;
    m_associate = value;
    if (value)
        value->FreeNotification(this);
    // While loading, the window and styles are left to CreateWnd, which sends the buddy.
    if (ComponentState().Contains(csLoading))
        return;
    if (hadOne != (value != nullptr))
        Restyle(); // the alignment styles come with an associate
    SendBuddy();
}

void TUpDown::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // The freed associate must not stay as the window's buddy.
    if (operation == opRemove && component == m_associate) {
        m_associate = nullptr;
        if (HWND h = WindowIfAny())
            SendMessage(h, UDM_SETBUDDY, 0, 0);
    }
}

void TUpDown::SetAlignButton(TUDAlignButton value)
{
    if (value != m_alignButton) {
        m_alignButton = value;
        Restyle();
    }
}

void TUpDown::SetArrowKeys(bool value)
{
    if (value != m_arrowKeys) {
        m_arrowKeys = value;
        Restyle();
    }
}

void TUpDown::SetOrientation(TUDOrientation value)
{
    if (value != m_orientation) {
        m_orientation = value;
        Restyle();
    }
}

void TUpDown::SetWrap(bool value)
{
    if (value != m_wrap) {
        m_wrap = value;
        Restyle();
    }
}

void TUpDown::SetThousands(bool value)
{
    if (value != m_thousands) {
        m_thousands = value;
        Restyle();
    }
}

bool TUpDown::CanChange()
{
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    return allow;
}

void TUpDown::Click(TUDBtnType button)
{
    if (OnClick)
        OnClick(this, button);
}

// UDN_DELTAPOS arrives before a step: its delta is kept and a nonzero result refuses the step when
// CanChange says no. The scroll notification that follows reports the step; with a delta of +1 it
// fires Click(btNext).
void TUpDown::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CN_NOTIFY: {
        const auto* nm = reinterpret_cast<const NMUPDOWN*>(m.LParam);
        if (nm && nm->hdr.code == UDN_DELTAPOS) {
            m_lastDelta = nm->iDelta;
            m.Result = CanChange() ? 0 : 1;
            return;
        }
        break;
    }
    case CN_HSCROLL:
    case CN_VSCROLL:
        if (LOWORD(m.WParam) == SB_THUMBPOSITION && m_lastDelta != 0)
            Click(m_lastDelta > 0 ? btNext : btPrev);
        m.Result = 0;
        return;
    default:
        break;
    }
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
