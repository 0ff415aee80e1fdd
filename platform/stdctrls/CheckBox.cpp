#include "platform/stdctrls/CheckBox.h"

#include "platform/vcl/PlainLook.h"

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

void TCheckBox::SetState(TCheckBoxState state)
{
    if (state == m_state)
        return;
    m_state = state;
    Invalidate();
    if (!ComponentState().Contains(csLoading))
        TButtonControl::Click();
}

void TCheckBox::SetAlignment(TAlignment value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    Invalidate();
}

void TCheckBox::Toggle()
{
    switch (m_state) {
    case cbUnchecked:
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

void TCheckBox::Click() { Toggle(); }

void TCheckBox::PaintControl(TCanvas& canvas)
{
    const TRect client = ClientRect();
    if (HDC dc = canvas.Handle())
        dc->FillRect(client, Color());
    const int boxY = (client.Height() - 13) / 2;
    const bool boxLeft = m_alignment != taLeftJustify;
    const int boxX = boxLeft ? 0 : client.right - 13;
    DrawCheckBox(canvas, boxX, boxY, m_state == cbChecked, m_state == cbGrayed, Enabled());
    TRect text
        = boxLeft ? TRect(17, 0, client.right, client.bottom) : TRect(0, 0, client.right - 17, client.bottom);
    canvas.Brush()->SetStyle(bsClear);
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    TRect measured = text;
    canvas.TextRect(measured, Caption(), DT_SINGLELINE | DT_CALCRECT);
    canvas.TextRect(text, Caption(), DT_SINGLELINE | DT_VCENTER | (boxLeft ? DT_LEFT : DT_RIGHT));
    if (Focused()) {
        const int w = std::min(measured.Width() + 2, text.Width());
        TRect focusRect = boxLeft
            ? TRect::FromSize(
                text.left - 1, (client.Height() - measured.Height()) / 2 - 1, w + 1, measured.Height() + 2)
            : TRect::FromSize(
                text.right - w, (client.Height() - measured.Height()) / 2 - 1, w + 1, measured.Height() + 2);
        canvas.Font()->SetColor(clWindowText);
        canvas.DrawFocusRect(focusRect);
    }
}

} // namespace zp
