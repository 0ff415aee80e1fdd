/*
 * Wraps the system BUTTON window class as framework controls. TButtonControl talks to the window
 * through SendToWindow, which does nothing and returns 0 while no handle exists, gives the window
 * the control's font on creation and on every font change, and turns the BN_* codes the parent
 * hands back in CN_COMMAND into Click or DblClick. TButton keeps m_active, the button that answers
 * Enter now, recomputes it when Default changes or the focus moves, and mirrors it into the window
 * with BM_SETSTYLE.
 */
#include "platform/stdctrls/Button.h"

#include "platform/comctl/Button.h"
#include "platform/comctl/ComCtl.h"
#include "platform/vcl/Form.h"

namespace zp {

// --- TButtonControl -----------------------------------------------------------------------------

void TButtonControl::DefineClassProperties(TPropertyTable<TButtonControl>& p)
{
    // These defaults are the values the constructor sets.
    p.Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace);
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
}

TButtonControl::TButtonControl(TComponent* owner)
    : TWinControl(owner)
{
    SetColor(clBtnFace);
    SetTabStop(true);
    // The window class captures the mouse and clicks; the framework only listens.
    m_controlStyle = TControlStyle {csSetCaption, csDoubleClicks, csOpaque};
}

// Tests the pushed bit of the window's state; without a window SendToWindow returns 0, so the
// answer is false.
bool TButtonControl::Pressed() const { return (SendToWindow(BM_GETSTATE) & BST_PUSHED) != 0; }

LRESULT TButtonControl::SendToWindow(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    if (!HandleAllocated())
        return 0;
    // Handle() is non-const, hence the cast; HandleAllocated was checked just above, so the handle
    // already exists here.
    return SendMessage(const_cast<TButtonControl*>(this)->Handle(), msg, wParam, lParam);
}

void TButtonControl::CreateWnd()
{
    TWinControl::CreateWnd();
    // lParam 0 sets the font without asking for a repaint; a window that is only being created has
    // nothing painted yet.
    SendToWindow(WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 0);
}

void TButtonControl::ButtonNotified(WORD code)
{
    // Any other notification code is ignored.
    if (code == BN_CLICKED)
        Click();
    else if (code == BN_DBLCLK)
        DblClick();
}

void TButtonControl::WndProc(TMessage& m)
{
    // The class presses, captures and clicks first; then the framework's mouse events.
    if (ClassMouseFirst(m))
        return;
    switch (m.Msg) {
    case CN_COMMAND:
        // The notification code is the high word of the command's wParam.
        ButtonNotified(HIWORD(m.WParam));
        return;
    case CM_FONTCHANGED:
        // lParam 1 asks the live window to repaint with the new font.
        SendToWindow(WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 1);
        break;
    case CM_DIALOGCHAR:
        // The caption's "&" letter presses the control.
        if (IsAccel(uint32_t(m.WParam), Caption()) && CanFocus()) {
            SetFocus();
            // BM_CLICK makes the window act as if clicked, so the click comes back through
            // CN_COMMAND like a mouse click; Result 1 marks the character as used.
            SendToWindow(BM_CLICK);
            m.Result = 1;
            return;
        }
        break;
    case WM_CHAR:
        // Returning here keeps the space from TWinControl::WndProc.
        if (m.WParam == ' ') // Space is the class's key, not a dialog character
            return;
        break;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

// --- TButton ------------------------------------------------------------------------------------

void TButton::DefineClassProperties(TPropertyTable<TButton>& p)
{
    p.Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel, false);
    p.Boolean("Default", &TButton::Default, &TButton::SetDefault, false);
    p.Integer("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, mrNone);
}

TButton::TButton(TComponent* owner)
    : TButtonControl(owner)
{
    // Default size 75 by 25.
    StoreBounds(0, 0, 75, 25);
}

void TButton::CreateParams(TCreateParams& params)
{
    TButtonControl::CreateParams(params);
    CreateSubClass(params, WC_BUTTON);
    params.style |= ButtonStyle();
}

// Only m_active decides between the plain and the default push style.
DWORD TButton::ButtonStyle() const { return m_active ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; }

void TButton::SetActive(bool active)
{
    // Returning early avoids sending the same style to the window again.
    if (active == m_active)
        return;
    m_active = active;
    // lParam 1 asks for a repaint so the default border appears or goes at once.
    SendToWindow(BM_SETSTYLE, ButtonStyle(), 1);
}

void TButton::SetDefault(bool value)
{
    if (value == m_default)
        return;
    m_default = value;
    // Active when the focus is on this button or on a control that is no button.
    TCustomForm* form = GetParentForm(this);
    TWinControl* focus = form ? form->ActiveControl() : nullptr;
    // Example: with Default set while an edit has the focus, the button becomes active; with
    // another TButton focused it stays inactive. With no form, focus is null, the cast gives null
    // and a default button is active.
    SetActive(focus == this || (m_default && !dynamic_cast<TButton*>(focus)));
}

void TButton::Click()
{
    // The form's modal result is set before the inherited Click runs.
    if (TCustomForm* form = GetParentForm(this); form && m_modalResult != mrNone)
        form->SetModalResult(m_modalResult);
    TButtonControl::Click();
}

void TButton::ButtonNotified(WORD code)
{
    // BN_DBLCLK is ignored here, unlike in TButtonControl.
    if (code == BN_CLICKED)
        Click(); // a push button knows no double click: each press clicks
}

void TButton::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_DIALOGKEY:
        // Enter counts only on the active button and Escape only when Cancel is set; with Ctrl
        // held or a button that cannot take focus, the key passes on to the inherited handler.
        if (((m.WParam == VK_RETURN && m_active) || (m.WParam == VK_ESCAPE && m_cancel))
            && KeyboardStateToShiftState().Contains(ssCtrl) == false && CanFocus()) {
            m.Result = 1;
            Click();
            return;
        }
        break;
    case CM_FOCUSCHANGED: {
        // LParam carries the control that now has the focus; the rule is the same as in
        // SetDefault.
        auto* focus = reinterpret_cast<TWinControl*>(m.LParam);
        SetActive(focus == this || (m_default && !dynamic_cast<TButton*>(focus)));
        // Handled here without passing to TButtonControl::WndProc.
        return;
    }
    default:
        break;
    }
    TButtonControl::WndProc(m);
}

} // namespace zp
