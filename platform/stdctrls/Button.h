#pragma once
// Push buttons. TButtonControl is the windowed base of buttons and check boxes: a focusable
// control that is pressed by the left mouse button (click when released over it) or by Space
// (click when released). TButton adds the dialog roles: Default (Enter presses it while the focus
// is on a control that is not a button, or on the button itself), Cancel (Escape presses it) and
// ModalResult (handed to the form on click, which ends ShowModal).

#include "platform/vcl/WinControl.h"

namespace zp {

class TButtonControl : public TWinControl {
    ZP_CLASS(TButtonControl, TWinControl)
public:
    explicit TButtonControl(TComponent* owner);
    // Pressed look: the mouse holds it down over it, or Space is held.
    bool Pressed() const { return (m_mouseDown && m_mouseInside) || m_spaceDown; }
    static void DefineClassProperties(TPropertyTable<TButtonControl>& p);

protected:
    void WndProc(TMessage& message) override;
    void PaintWindow(HDC dc) override;
    // Draws the control on canvas (the whole client area).
    virtual void PaintControl(TCanvas& canvas) = 0;

private:
    bool m_mouseDown = false;
    bool m_mouseInside = false;
    bool m_spaceDown = false;
};

class TButton : public TButtonControl {
    ZP_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return m_default; }
    void SetDefault(bool value);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool value) { m_cancel = value; }
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult value) { m_modalResult = value; }
    // This button answers Enter now.
    bool Active() const { return m_active; }

    void Click() override;
    static void DefineClassProperties(TPropertyTable<TButton>& p);

protected:
    void WndProc(TMessage& message) override;
    void PaintControl(TCanvas& canvas) override;

private:
    bool m_default = false;
    bool m_cancel = false;
    bool m_active = false;
    TModalResult m_modalResult = mrNone;
};

} // namespace zp
