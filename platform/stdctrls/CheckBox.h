#pragma once
// TCheckBox: a check box over the BUTTON window class (BS_3STATE: the control decides the next
// state), checked and unchecked by clicking it or pressing Space (grayed in between when
// AllowGrayed). The state is the window's (BM_GETCHECK) while it exists. Every change of state,
// from the user or from code, fires OnClick.

#include "platform/stdctrls/Button.h"
#include "platform/stdctrls/StdTypes.h"

namespace zp {

class TCheckBox : public TButtonControl {
    ZP_CLASS(TCheckBox, TButtonControl)
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return State() == cbChecked; }
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool value) { m_allowGrayed = value; }
    // taRightJustify: the box on the left, the caption to its right.
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    // The next state, as a click makes it.
    void Toggle();

    // A click toggles the box; the change fires OnClick.
    void Click() override;
    static void DefineClassProperties(TPropertyTable<TCheckBox>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;

private:
    TCheckBoxState m_state = cbUnchecked;
    bool m_allowGrayed = false;
    TAlignment m_alignment = taRightJustify;
};

} // namespace zp
