/*
 * Implements the check box over the BUTTON class with BS_3STATE, a style under which the window
 * does not change its own check; every change goes through SetState. While a window exists State
 * reads it with BM_GETCHECK and m_state is only a copy, saved before the window is destroyed or
 * recreated and sent to the new window in CreateWnd. A click reaches Click, which calls Toggle,
 * which calls SetState; SetState sends BM_SETCHECK and then fires the inherited Click unless the
 * component is loading.
 */
#include "platform/stdctrls/CheckBox.h"

#include "platform/comctl/Button.h"
#include "platform/comctl/ComCtl.h"

namespace zp {

void TCheckBox::DefineClassProperties(TPropertyTable<TCheckBox>& p)
{
    p.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TCheckBox::Alignment,
        &TCheckBox::SetAlignment, taRightJustify);
    p.Boolean("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed, false);
    p.Boolean("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false);
    p.Enumeration("State", {"cbUnchecked", "cbChecked", "cbGrayed"}, &TCheckBox::State, &TCheckBox::SetState,
        cbUnchecked);
}

TCheckBox::TCheckBox(TComponent* owner)
    : TButtonControl(owner)
{
    StoreBounds(0, 0, 97, 17);
}

void TCheckBox::CreateParams(TCreateParams& params)
{
    TButtonControl::CreateParams(params);
    CreateSubClass(params, WC_BUTTON);
    // BS_LEFTTEXT puts the caption before the box only for taLeftJustify.
    params.style |= BS_3STATE | (m_alignment == taLeftJustify ? BS_LEFTTEXT : 0u);
}

void TCheckBox::CreateWnd()
{
    TButtonControl::CreateWnd();
    // Sends the state kept from before the window existed or saved by the last DestroyWnd.
    SendToWindow(BM_SETCHECK, WPARAM(m_state));
}

void TCheckBox::DestroyWnd()
{
    m_state = State(); // kept for the next window
    TButtonControl::DestroyWnd();
}

TCheckBoxState TCheckBox::State() const
{
    if (!HandleAllocated())
        return m_state;
    // Whoever sent the window BM_SETCHECK is heard.
    switch (SendToWindow(BM_GETCHECK)) {
    case BST_CHECKED:
        return cbChecked;
    case BST_INDETERMINATE:
        return cbGrayed;
    default:
        return cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState state)
{
    // Compares with the window's state, so a BM_SETCHECK sent from elsewhere is taken into
    // account.
    if (state == State())
        return;
    m_state = state;
    SendToWindow(BM_SETCHECK, WPARAM(state));
    // TButtonControl::Click, not this class's Click, which would toggle again; while loading, the
    // stored state is applied without an event.
    if (!ComponentState().Contains(csLoading))
        TButtonControl::Click();
}

void TCheckBox::SetAlignment(TAlignment value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    if (HandleAllocated()) {
        // The window's state is copied out before RecreateWnd replaces the window.
        m_state = State();
        RecreateWnd();
    }
}

void TCheckBox::Toggle()
{
    switch (State()) {
    case cbUnchecked:
        // Order: unchecked, grayed when AllowGrayed, checked, then unchecked again.
        SetState(m_allowGrayed ? cbGrayed : cbChecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    }
}

// The window's BN_CLICKED reaches here; Toggle then fires OnClick once through SetState.
void TCheckBox::Click() { Toggle(); }

} // namespace zp
