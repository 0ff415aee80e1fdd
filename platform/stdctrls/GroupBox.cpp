/*
 * Hosts a control group over the BUTTON window class in group-box style. CreateParams picks the
 * class and style, and CreateWnd passes the control's font to the new window. WndProc keeps font
 * and caption changes in step and claims mouse hit tests. AdjustClientRect keeps aligned children
 * below the caption and inside the frame.
 */
#include "platform/stdctrls/GroupBox.h"

#include "platform/comctl/Button.h"
#include "platform/comctl/ComCtl.h"

namespace zp {

void TGroupBox::DefineClassProperties(TPropertyTable<TGroupBox>& p)
{
    p.Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
}

TGroupBox::TGroupBox(TComponent* owner)
    : TWinControl(owner)
{
    SetColor(clBtnFace);
    m_controlStyle
        = TControlStyle {csAcceptsControls, csSetCaption, csDoubleClicks, csClickEvents, csCaptureMouse};
    StoreBounds(0, 0, 185, 105);
}

void TGroupBox::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_BUTTON);
    params.style |= BS_GROUPBOX;
}

void TGroupBox::CreateWnd()
{
    TWinControl::CreateWnd();
    SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 0);
}

void TGroupBox::WndProc(TMessage& m)
{
    switch (m.Msg) {
    // Answering HTCLIENT makes the frame's empty area take mouse messages itself, so they do not
    // fall through to the parent.
    case WM_NCHITTEST:
        m.Result = HTCLIENT;
        return;
    case CM_FONTCHANGED:
        if (HandleAllocated())
            SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 1);
        // Realign reruns AdjustClientRect, because the caption height it reserves comes from the
        // font.
        Realign();
        break;
    case CM_TEXTCHANGED:
        Invalidate();
        break;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

void TGroupBox::AdjustClientRect(TRect& rect)
{
    // Below the caption line, inside the frame.
    const int captionHeight = std::max(Font()->Handle()->Metrics().height, 8);
    // For example, a caption height of 15 turns (0,0,185,105) into (2,15,183,103). The clamps
    // below keep a very small box from producing a negative width or height.
    rect = TRect(rect.left + 2, rect.top + captionHeight, rect.right - 2, rect.bottom - 2);
    if (rect.right < rect.left)
        rect.right = rect.left;
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
}

} // namespace zp
