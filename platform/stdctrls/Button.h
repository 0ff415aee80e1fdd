#pragma once
// Push buttons over the BUTTON window class. TButtonControl is the windowed base of buttons,
// check boxes and radio buttons: the class presses it by the left mouse button (click when
// released over it) or by Space (click when released) and tells its parent, which hands the
// click back to the control (CN_COMMAND, BN_CLICKED); the control's font goes to the window.
// TButton adds the dialog roles: Default (Enter presses it while the focus is on a control that
// is not a button, or on the button itself; the window is then BS_DEFPUSHBUTTON), Cancel (Escape
// presses it) and ModalResult (handed to the form on click, which ends ShowModal).

#include "platform/vcl/WinControl.h"

namespace zp {

class TButtonControl : public TWinControl {
    ZP_CLASS(TButtonControl, TWinControl)
public:
    explicit TButtonControl(TComponent* owner);
    // Pressed look, as the window has it (BM_GETSTATE): the mouse holds it down over it, or
    // Space is held.
    bool Pressed() const;
    static void DefineClassProperties(TPropertyTable<TButtonControl>& p);

protected:
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    // The window's BM_* answer, 0 without a window.
    LRESULT SendToWindow(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // A notification of the window (BN_*) handed back by the parent.
    virtual void ButtonNotified(WORD code);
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
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void ButtonNotified(WORD code) override;
    // The window style of the button's kind (BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_OWNERDRAW...).
    virtual DWORD ButtonStyle() const;
    void SetActive(bool active);

private:
    bool m_default = false;
    bool m_cancel = false;
    bool m_active = false;
    TModalResult m_modalResult = mrNone;
};

} // namespace zp
