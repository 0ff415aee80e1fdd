/*
 * Wraps the system STATIC window class. Every property becomes a window style in CreateParams, so
 * a change recreates the window when a handle exists. The font is sent with WM_SETFONT at creation
 * and on each font change, and the window's own command notifications are dropped.
 */
#include "platform/stdctrls/StaticText.h"

#include "platform/comctl/ComCtl.h"
#include "platform/comctl/Static.h"

namespace zp {

void TStaticText::DefineClassProperties(TPropertyTable<TStaticText>& p)
{
    p.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TStaticText::Alignment,
        &TStaticText::SetAlignment, taLeftJustify);
    p.Enumeration("BorderStyle", {"sbsNone", "sbsSingle", "sbsSunken"}, &TStaticText::BorderStyle,
        &TStaticText::SetBorderStyle, sbsNone);
    p.Boolean("ShowAccelChar", &TStaticText::ShowAccelChar, &TStaticText::SetShowAccelChar, true);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
}

TStaticText::TStaticText(TComponent* owner)
    : TWinControl(owner)
{
    m_controlStyle = TControlStyle {csSetCaption, csClickEvents, csCaptureMouse, csDoubleClicks};
    StoreBounds(0, 0, 65, 17);
}

void TStaticText::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_STATIC);
    // taCenter maps to SS_CENTER, taRightJustify to SS_RIGHT, and anything else to SS_LEFT.
    params.style |= m_alignment == taCenter ? SS_CENTER : m_alignment == taRightJustify ? SS_RIGHT : SS_LEFT;
    // The control takes the mouse itself (OnClick), so the window must not let it through.
    params.style |= SS_NOTIFY;
    if (!m_showAccelChar)
        params.style |= SS_NOPREFIX;
    if (m_borderStyle == sbsSingle)
        params.style |= WS_BORDER;
    else if (m_borderStyle == sbsSunken)
        params.style |= SS_SUNKEN;
}

void TStaticText::CreateWnd()
{
    TWinControl::CreateWnd();
    // The window draws with the font it is sent, so the font goes over as soon as the window
    // exists; the final 0 asks for no redraw.
    SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 0);
}

void TStaticText::StyleChanged()
{
    // Styles are fixed when the window is created, so a new window is made; without a handle, the
    // next creation picks them up.
    if (HandleAllocated())
        RecreateWnd();
}

void TStaticText::SetAlignment(TAlignment value)
{
    if (value != m_alignment) {
        m_alignment = value;
        StyleChanged();
    }
}

void TStaticText::SetBorderStyle(TStaticBorderStyle value)
{
    if (value != m_borderStyle) {
        m_borderStyle = value;
        StyleChanged();
    }
}

void TStaticText::SetShowAccelChar(bool value)
{
    if (value != m_showAccelChar) {
        m_showAccelChar = value;
        StyleChanged();
    }
}

void TStaticText::WndProc(TMessage& m)
{
    // A font change reaches a live window with the redraw flag set.
    if (m.Msg == CM_FONTCHANGED && HandleAllocated())
        SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 1);
    if (m.Msg == CN_COMMAND)
        return; // clicks come through the framework's mouse handling
    TWinControl::WndProc(m);
}

} // namespace zp
