#pragma once
// TApplication: the program's message loop and its main form. The global Application and Screen
// exist from program start.
//
//   Application->Initialize();
//   Application->CreateForm<TMainForm>(&mainForm);   // the first form made is the main form
//   Application->Run();                              // shows it, loops until Terminate
//
// HandleMessage takes one message (waiting when none is pending), offers it to OnMessage, then
// translates and dispatches it; ProcessMessages handles what is pending without waiting.
// Closing the main form terminates the loop. Minimize / Restore act on the application's forms
// (OnMinimize / OnRestore tell of it).

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Types.h"

#include <exception>
#include <string>
#include <vector>

namespace zp {

class TCustomForm;
class TScreen;

using TExceptionEvent = std::function<void(TObject* sender, const std::exception& error)>;

class TApplication : public TComponent {
    ZP_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* owner);
    ~TApplication() override;

    void Initialize();
    // Makes a form owned by the application; the first one becomes the main form.
    template<class T> T* CreateForm(T** reference = nullptr)
    {
        T* form = new T(this);
        if (reference)
            *reference = form;
        FormCreated(form);
        return form;
    }
    void Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }
    void ProcessMessages();
    void HandleMessage();

    TCustomForm* MainForm() const { return m_mainForm; }
    // A hidden window of the application (utility messages).
    HWND Handle();
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }
    bool ShowMainForm() const { return m_showMainForm; }
    void SetShowMainForm(bool value) { m_showMainForm = value; }
    bool MainFormOnTaskBar() const { return true; }
    std::string ExeName() const;

    void Minimize();
    void Restore();
    bool Minimized() const { return m_minimized; }
    // Some form of the application is the active window.
    bool Active() const;
    // Reports the exception being handled: OnException, else a line on standard error.
    void HandleException(TObject* sender);
    // Hint and help calls the engine makes; nothing to do without hints.
    void CancelHint() { }
    void HideHint() { }

    TMessageEvent OnMessage;
    TNotifyEvent OnIdle;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TExceptionEvent OnException;

    // The main form reports its minimize and restore (window commands, WM_SIZE).
    void MainFormStateChanged(bool minimized);
    // Test support: frees every form, forgets the main form and handlers, clears Terminated.
    void Reset();

private:
    friend class TCustomForm;
    void FormCreated(TCustomForm* form);
    bool ProcessMessage(MSG& msg);
    void DispatchOne(MSG& msg);
    void Idle();

    TCustomForm* m_mainForm = nullptr;
    bool m_terminated = false;
    bool m_showMainForm = true;
    bool m_minimized = false;
    std::string m_title;
    HWND m_handle = nullptr;
    std::vector<HWND> m_hiddenByMinimize;
};

extern TApplication* Application;
extern TScreen* Screen;

// A hidden window whose messages go to proc; destroy it with DeallocateHWnd.
HWND AllocateHWnd(WNDPROC proc);
void DeallocateHWnd(HWND hwnd);

// Registers the framework's classes with the form-resource reader (done by Application's
// constructor; harmless twice).
void RegisterVclClasses();

} // namespace zp
