#pragma once
// TStaticText: a caption with a window, over the STATIC window class (unlike TLabel, which has
// none): Alignment gives SS_LEFT / SS_CENTER / SS_RIGHT, BorderStyle a single line (WS_BORDER) or
// a sunken edge (SS_SUNKEN), ShowAccelChar false draws "&" as it is (SS_NOPREFIX).

#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/WinControl.h"

namespace zp {

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TWinControl {
    ZP_CLASS(TStaticText, TWinControl)
public:
    explicit TStaticText(TComponent* owner);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    TStaticBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TStaticBorderStyle value);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool value);

    static void DefineClassProperties(TPropertyTable<TStaticText>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;

private:
    void StyleChanged();

    TAlignment m_alignment = taLeftJustify;
    TStaticBorderStyle m_borderStyle = sbsNone;
    bool m_showAccelChar = true;
};

} // namespace zp
