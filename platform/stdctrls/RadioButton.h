#pragma once
// TRadioButton: a radio button over the BUTTON window class (BS_RADIOBUTTON: the control decides).
// Clicking it, pressing Space on it or reaching it with the arrows checks it, and checking it
// unchecks the other radio buttons of the same parent; becoming checked fires OnClick. The
// check is the window's (BM_GETCHECK) while it exists.

#include "platform/stdctrls/Button.h"
#include "platform/stdctrls/StdTypes.h"

namespace zp {

class TRadioButton : public TButtonControl {
    ZP_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const;
    void SetChecked(bool value);
    // taRightJustify: the circle on the left, the caption to its right.
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);

    static void DefineClassProperties(TPropertyTable<TRadioButton>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void ButtonNotified(WORD code) override;

private:
    bool m_checked = false;
    TAlignment m_alignment = taRightJustify;
};

} // namespace zp
