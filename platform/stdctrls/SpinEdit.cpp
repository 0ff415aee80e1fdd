/*
 * A numeric edit whose text is the only store of its value: Value parses Text and clamps it, and
 * SetValue writes the clamped number back. A graphic child button sits inside the right edge and
 * is placed again on each WM_SIZE; a left press on it calls Step on its parent, as the arrow keys
 * do. WndProc filters typed characters, and the text is brought into range when focus leaves.
 */
#include "platform/stdctrls/SpinEdit.h"

#include "platform/comctl/Edit.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/DrawControls.h"

#include <charconv>

namespace zp {

// --- TSpinButton ------------------------------------------------------------------------------

TSpinButton::TSpinButton(TComponent* owner)
    : TGraphicControl(owner)
{
    m_controlStyle = TControlStyle {csCaptureMouse, csOpaque};
}

void TSpinButton::Paint()
{
    HDC dc = Canvas()->Handle();
    const int half = Height() / 2;
    // With an odd height the lower half gets the extra pixel: 21 gives 0 to 10 up and 10 to 21
    // down, the same split StepAt uses.
    const TRect up(0, 0, Width(), half), down(0, half, Width(), Height());
    const UINT disabled = Enabled() ? 0u : UINT(DFCS_INACTIVE);
    DrawFrameControl(dc, up, DFC_SCROLL, DFCS_SCROLLUP | disabled | (m_pressed > 0 ? UINT(DFCS_PUSHED) : 0u));
    DrawFrameControl(
        dc, down, DFC_SCROLL, DFCS_SCROLLDOWN | disabled | (m_pressed < 0 ? UINT(DFCS_PUSHED) : 0u));
}

void TSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseDown(button, shift, x, y);
    // Only a left press steps, once per press, and the parent edit takes the focus first if it
    // can.
    if (button != mbLeft)
        return;
    m_pressed = StepAt(y);
    Invalidate();
    if (auto* spin = dynamic_cast<TSpinEdit*>(Parent())) {
        if (spin->CanFocus() && !spin->Focused())
            spin->SetFocus();
        spin->Step(m_pressed);
    }
}

void TSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseUp(button, shift, x, y);
    m_pressed = 0;
    Invalidate();
}

// --- TSpinEdit --------------------------------------------------------------------------------

void TSpinEdit::DefineClassProperties(TPropertyTable<TSpinEdit>& p)
{
    p.Integer("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement, 1);
    p.Integer("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue, 0);
    p.Integer("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue, 0);
    p.Integer("Value", &TSpinEdit::Value, &TSpinEdit::SetValue, 0);
}

TSpinEdit::TSpinEdit(TComponent* owner)
    : TCustomEdit(owner)
{
    m_button = new TSpinButton(this);
    m_button->SetParent(this);
    PlaceButton();
    SetText("0");
}

int TSpinEdit::Clamp(int value) const
{
    // Both bounds at 0 means no bounds. A maximum below the minimum is raised to it, so a minimum
    // of 10 and a maximum of 5 pin every value to 10.
    if (m_minValue == 0 && m_maxValue == 0)
        return value;
    return std::clamp(value, m_minValue, std::max(m_minValue, m_maxValue));
}

int TSpinEdit::Value() const
{
    const std::string text = Text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only leading digits are read, so "42abc" gives 42; an empty text, an unreadable one or one
    // beyond int range falls back to MinValue.
    if (error != std::errc() || end == text.data())
        value = m_minValue; // what cannot be read counts as the lowest value
    return Clamp(value);
}

void TSpinEdit::SetValue(int value) { SetText(std::to_string(Clamp(value))); }

void TSpinEdit::SetMinValue(int value)
{
    m_minValue = value;
    // While loading, the text is left alone, since the other bound may not have been read yet.
    if (!ComponentState().Contains(csLoading))
        SetValue(Value());
}

void TSpinEdit::SetMaxValue(int value)
{
    m_maxValue = value;
    if (!ComponentState().Contains(csLoading))
        SetValue(Value());
}

void TSpinEdit::PlaceButton()
{
    // Inside the client edge, at the right.
    const int inner = std::max(0, Height() - 4);
    // Example: a 121 by 21 edit puts the button at x 102, 15 wide and 17 high.
    m_button->SetBounds(std::max(0, Width() - 4 - kButtonWidth), 0, kButtonWidth, inner);
}

void TSpinEdit::CreateWnd()
{
    // The right margin can only be sent once the window exists.
    TCustomEdit::CreateWnd();
    // The text keeps clear of the buttons.
    SendMessage(Handle(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, kButtonWidth + 2));
}

void TSpinEdit::DoExit()
{
    SetValue(Value()); // what was typed, brought into range
    TCustomEdit::DoExit();
}

void TSpinEdit::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_SIZE:
        // The edit handles the new size first; then the button follows it.
        TCustomEdit::WndProc(m);
        PlaceButton();
        return;
    case WM_KEYDOWN:
        // The arrow keys step instead of moving the caret and are not passed on.
        if (m.WParam == VK_UP || m.WParam == VK_DOWN) {
            Step(m.WParam == VK_UP ? 1 : -1);
            return;
        }
        break;
    case WM_CHAR: {
        const uint32_t c = uint32_t(m.WParam);
        // Control characters below 0x20, such as backspace, pass; of the printable ones, only
        // digits and '-' get through.
        if (c >= 0x20 && !(c >= '0' && c <= '9') && c != '-')
            return;
        break;
    }
    default:
        break;
    }
    TCustomEdit::WndProc(m);
}

} // namespace zp
