/*
 * Implements a windowless button whose pushed look comes from two sources: a mouse held over it,
 * tracked in WndProc through m_mouseDown and m_mouseInside, and the latched Down state of a
 * grouped button. Click latches or releases Down through SetDown, which uses ForGroup to raise the
 * other down buttons of the same group on the same parent. Paint draws from these flags, and every
 * change of them calls Invalidate so the next paint shows it.
 */
#include "platform/stdctrls/SpeedButton.h"

#include "platform/vcl/WinControl.h"
#include "platform/win/DrawControls.h"

namespace zp {

void TSpeedButton::DefineClassProperties(TPropertyTable<TSpeedButton>& p)
{
    p.Boolean("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp, false);
    p.Integer("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex, 0);
    p.Boolean("Down", &TSpeedButton::Down, &TSpeedButton::SetDown, false);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Boolean("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat, false);
}

TSpeedButton::TSpeedButton(TComponent* owner)
    : TGraphicControl(owner)
{
    m_controlStyle = TControlStyle {csCaptureMouse, csClickEvents, csDoubleClicks, csSetCaption};
    SetColor(clBtnFace);
    StoreBounds(0, 0, 23, 22);
}

// Visits sibling speed buttons that have the same non-zero group index, skipping this one; an
// unparented or ungrouped button visits none.
template<class F> void TSpeedButton::ForGroup(F f)
{
    TWinControl* parent = Parent();
    if (!parent || m_groupIndex == 0)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TSpeedButton*>(parent->Controls(i));
            other && other != this && other->m_groupIndex == m_groupIndex)
            f(*other);
}

void TSpeedButton::SetDown(bool value)
{
    if (m_groupIndex == 0)
        value = false; // only a grouped button stays down
    if (value == m_down)
        return;
    // While loading, the streamed value is taken as it is, even for a button that is already down.
    if (m_down && !m_allowAllUp && !ComponentState().Contains(csLoading))
        return; // one of the group stays down
    m_down = value;
    if (value)
        ForGroup([](TSpeedButton& other) {
            if (other.m_down) {
                other.m_down = false;
                other.Invalidate();
            }
        });
    Invalidate();
}

void TSpeedButton::SetGroupIndex(int value)
{
    if (value == m_groupIndex)
        return;
    m_groupIndex = value;
    // Leaving the group raises the button, in line with SetDown's rule that only a grouped button
    // stays down.
    if (value == 0 && m_down) {
        m_down = false;
        Invalidate();
    }
}

void TSpeedButton::SetAllowAllUp(bool value)
{
    m_allowAllUp = value;
    // The flag is copied to every current member; a button that joins the group later keeps its
    // own value.
    ForGroup([value](TSpeedButton& other) { other.m_allowAllUp = value; });
}

void TSpeedButton::SetFlat(bool value)
{
    if (value == m_flat)
        return;
    m_flat = value;
    Invalidate();
}

void TSpeedButton::Click()
{
    // A click latches a grouped button, and a click on a latched one releases it only with
    // AllowAllUp; the base Click runs either way.
    if (m_groupIndex != 0) {
        if (!m_down)
            SetDown(true);
        else if (m_allowAllUp)
            SetDown(false);
    }
    TGraphicControl::Click();
}

void TSpeedButton::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A press on a disabled button leaves it drawn up.
        if (Enabled()) {
            m_mouseDown = m_mouseInside = true;
            Invalidate();
        }
        break;
    case WM_MOUSEMOVE:
        if (m_mouseDown) {
            // While the button is held, the face follows whether the pointer is over it, so
            // dragging off shows it raised.
            const bool inside = ClientRect().Contains(LParamToPoint(m.LParam));
            if (inside != m_mouseInside) {
                m_mouseInside = inside;
                Invalidate();
            }
        }
        break;
    case WM_LBUTTONUP:
    case CM_CANCELMODE:
        if (m_mouseDown) {
            m_mouseDown = false;
            Invalidate();
        }
        break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        // Hot is set only on entering while enabled; a plain button looks the same either way, so
        // only a flat one repaints.
        m_hot = m.Msg == CM_MOUSEENTER && Enabled();
        if (m_flat)
            Invalidate();
        break;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
        Invalidate();
        break;
    default:
        break;
    }
    TGraphicControl::WndProc(m);
}

void TSpeedButton::Paint()
{
    TCanvas* canvas = Canvas();
    HDC dc = canvas->Handle();
    const TRect client = ClientRect();
    dc->FillRect(client, Color());
    const bool in = Pressed();
    if (m_flat) {
        if (in || m_hot) {
            TRect r = client;
            DrawEdge(dc, r, in ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        }
    } else {
        DrawFrameControl(dc, client, DFC_BUTTON, DFCS_BUTTONPUSH | (in ? DFCS_PUSHED : 0u));
    }
    if (m_down && !(m_mouseDown && m_mouseInside)) // a button that stays down shows a lighter face
        dc->FillRect(client.Inflated(-2, -2), cl3DLight);
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetFont(*Font());
    if (!Enabled())
        canvas->Font()->SetColor(clGrayText);
    // A pushed face shifts the caption one pixel right and down.
    TRect text = in ? client.Translated(1, 1) : client;
    canvas->TextRect(text, Caption(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace zp
