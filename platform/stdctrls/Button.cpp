#include "platform/stdctrls/Button.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/PlainLook.h"

namespace zp {

// --- TButtonControl -----------------------------------------------------------------------------

void TButtonControl::DefineClassProperties(TPropertyTable<TButtonControl>& p)
{
    p.Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace);
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
}

TButtonControl::TButtonControl(TComponent* owner)
    : TWinControl(owner)
{
    SetColor(clBtnFace);
    SetTabStop(true);
    m_controlStyle = TControlStyle {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csOpaque};
}

void TButtonControl::PaintWindow(HDC dc)
{
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.SetFont(*Font());
    PaintControl(canvas);
    canvas.SetHandle(nullptr);
}

void TButtonControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        auto alive = AliveToken();
        if (CanFocus() && !Focused()) {
            SetFocus();
            if (!*alive)
                return;
        }
        m_mouseDown = true;
        m_mouseInside = true;
        Invalidate();
        // A double click is a second press.
        TMessage press {WM_LBUTTONDOWN, m.WParam, m.LParam, 0};
        TWinControl::WndProc(press);
        return;
    }
    case WM_MOUSEMOVE:
        if (m_mouseDown) {
            const bool inside = ClientRect().Contains(LParamToPoint(m.LParam));
            if (inside != m_mouseInside) {
                m_mouseInside = inside;
                Invalidate();
            }
        }
        break;
    case WM_LBUTTONUP:
        m_mouseDown = false;
        Invalidate();
        break;
    case WM_CAPTURECHANGED:
    case WM_KILLFOCUS:
    case CM_CANCELMODE:
        if (m_mouseDown || m_spaceDown) {
            m_mouseDown = m_spaceDown = false;
            Invalidate();
        }
        break;
    case WM_KEYDOWN:
        if (m.WParam == VK_SPACE) {
            if (!m_spaceDown) {
                m_spaceDown = true;
                Invalidate();
            }
            return;
        }
        break;
    case WM_KEYUP:
        if (m.WParam == VK_SPACE && m_spaceDown) {
            m_spaceDown = false;
            Invalidate();
            Click();
            return;
        }
        break;
    case WM_CHAR:
        if (m.WParam == ' ')
            return;
        break;
    case WM_SETFOCUS:
    case CM_ENABLEDCHANGED:
        Invalidate();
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
    StoreBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool value)
{
    if (value == m_default)
        return;
    m_default = value;
    // Active when the focus is on this button or on a control that is no button.
    TCustomForm* form = GetParentForm(this);
    TWinControl* focus = form ? form->ActiveControl() : nullptr;
    m_active = focus == this || (m_default && !dynamic_cast<TButton*>(focus));
    Invalidate();
}

void TButton::Click()
{
    if (TCustomForm* form = GetParentForm(this); form && m_modalResult != mrNone)
        form->SetModalResult(m_modalResult);
    TButtonControl::Click();
}

void TButton::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_DIALOGKEY:
        if (((m.WParam == VK_RETURN && m_active) || (m.WParam == VK_ESCAPE && m_cancel))
            && KeyboardStateToShiftState().Contains(ssCtrl) == false && CanFocus()) {
            m.Result = 1;
            Click();
            return;
        }
        break;
    case CM_FOCUSCHANGED: {
        auto* focus = reinterpret_cast<TWinControl*>(m.LParam);
        const bool active = focus == this || (m_default && !dynamic_cast<TButton*>(focus));
        if (active != m_active) {
            m_active = active;
            Invalidate();
        }
        return;
    }
    default:
        break;
    }
    TButtonControl::WndProc(m);
}

void TButton::PaintControl(TCanvas& canvas)
{
    const TRect client = ClientRect();
    TRect r = DrawButtonFace(canvas, client, Pressed(), m_active && Enabled());
    canvas.Brush()->SetStyle(bsClear);
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    TRect text = r;
    canvas.TextRect(text, Caption(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (Focused()) {
        TRect focusRect = client.Inflated(-4, -4);
        canvas.Font()->SetColor(clBtnText);
        canvas.DrawFocusRect(focusRect);
    }
}

} // namespace zp
