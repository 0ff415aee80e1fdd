/*
 * A radio button whose check state lives in the window while one exists and in m_checked
 * otherwise. CreateWnd copies the stored value into a new window, and DestroyWnd reads the
 * window's value back before the window goes. SetChecked unchecks the sibling radio buttons under
 * the same parent and fires Click. The window's click notification is routed into SetChecked.
 */
#include "platform/stdctrls/RadioButton.h"

#include "platform/comctl/Button.h"
#include "platform/comctl/ComCtl.h"

namespace zp {

void TRadioButton::DefineClassProperties(TPropertyTable<TRadioButton>& p)
{
    p.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TRadioButton::Alignment,
        &TRadioButton::SetAlignment, taRightJustify);
    p.Boolean("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked, false);
}

TRadioButton::TRadioButton(TComponent* owner)
    : TButtonControl(owner)
{
    StoreBounds(0, 0, 113, 17);
}

void TRadioButton::CreateParams(TCreateParams& params)
{
    TButtonControl::CreateParams(params);
    CreateSubClass(params, WC_BUTTON);
    // The non-automatic BS_RADIOBUTTON style means the window never checks itself; only SetChecked
    // changes the check.
    params.style |= BS_RADIOBUTTON | (m_alignment == taLeftJustify ? BS_LEFTTEXT : 0u);
}

void TRadioButton::CreateWnd()
{
    TButtonControl::CreateWnd();
    SendToWindow(BM_SETCHECK, m_checked ? BST_CHECKED : BST_UNCHECKED);
}

void TRadioButton::DestroyWnd()
{
    // This must come before the base DestroyWnd, because Checked asks the window while it exists.
    m_checked = Checked(); // kept for the next window
    TButtonControl::DestroyWnd();
}

bool TRadioButton::Checked() const
{
    return HandleAllocated() ? SendToWindow(BM_GETCHECK) == BST_CHECKED : m_checked;
}

void TRadioButton::SetChecked(bool value)
{
    // Returning on an unchanged value ends the sibling loop below: siblings that are already
    // unchecked return here at once.
    if (value == Checked())
        return;
    m_checked = value;
    SendToWindow(BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED);
    if (!value)
        return;
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
                other->SetChecked(false);
    // No Click is fired while a form is loading.
    if (!ComponentState().Contains(csLoading))
        Click();
}

void TRadioButton::SetAlignment(TAlignment value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    // The text side is a window style, so the window must be rebuilt.
    if (HandleAllocated())
        RecreateWnd();
}

void TRadioButton::ButtonNotified(WORD code)
{
    if (code == BN_CLICKED)
        SetChecked(true);
    else if (code == BN_DBLCLK)
        DblClick();
}

} // namespace zp
