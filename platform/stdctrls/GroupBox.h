#pragma once
// TGroupBox: a captioned etched frame over the BUTTON window class (BS_GROUPBOX) that holds other
// controls; they are laid out below its caption. Unlike the bare class it takes the mouse over
// its empty area (so graphic children and OnClick work).

#include "platform/vcl/WinControl.h"

namespace zp {

class TGroupBox : public TWinControl {
    ZP_CLASS(TGroupBox, TWinControl)
public:
    explicit TGroupBox(TComponent* owner);
    static void DefineClassProperties(TPropertyTable<TGroupBox>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void AdjustClientRect(TRect& rect) override;
};

} // namespace zp
