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
//
// Hints: the mouse messages of the framework's windows pass through HintMouseMessage. Resting on
// a control whose ShowHint is in effect for HintPause (HintShortPause right after another hint)
// shows its hint in the hint window, a window of HintWindowClass made when first needed, below the
// pointer; it goes after HintHidePause, on leaving the control, on a click or a key. OnShowHint
// may change the text and the placement or refuse the hint.

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Types.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace zp {

class TBitmap;
class TControl;
class TCustomForm;
class THintWindow;
class TScreen;

using TExceptionEvent = std::function<void(TObject* sender, const std::exception& error)>;

// What the application is about to show as a hint; OnShowHint may change any of it.
struct THintInfo {
    TControl* HintControl = nullptr;
    TPoint HintPos; // screen point of the hint window's top-left corner
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    TRect CursorRect; // in the control's client coordinates: moving inside it keeps the hint
    TPoint CursorPos; // in the control's client coordinates
    int ReshowTimeout = 0; // > 0: the hint is shown again after that many ms
    int HideTimeout = 0; // the hint goes after that many ms (<= 0: it stays)
    std::string HintStr;
    void* HintData = nullptr;
};
using TShowHintEvent = std::function<void(std::string& hintStr, bool& canShow, THintInfo& hintInfo)>;
// Makes the application's hint window (the framework's class reference).
using THintWindowClass = std::function<std::unique_ptr<THintWindow>()>;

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
    // The application's icon (32-bit with alpha; empty = none), the icon of forms without their
    // own. A change of its pixels is told to every form as CM_ICONCHANGED.
    TBitmap* Icon() const { return m_icon.get(); }

    void Minimize();
    void Restore();
    bool Minimized() const { return m_minimized; }
    // Some form of the application is the active window.
    bool Active() const;
    // Reports the exception being handled: OnException, else a line on standard error.
    void HandleException(TObject* sender);

    // --- hints --------------------------------------------------------------------------------
    bool ShowHint() const { return m_showHint; }
    // Off frees the hint window; on again makes it anew (of HintWindowClass) when next needed.
    void SetShowHint(bool value);
    int HintPause = 500;
    int HintShortPause = 50;
    int HintHidePause = 2500;
    TColor HintColor = clInfoBk;
    // Changing it takes effect with the next hint window made (toggle ShowHint to force that).
    THintWindowClass HintWindowClass;
    TShowHintEvent OnShowHint;
    // The hint window made so far (nullptr before the first hint).
    THintWindow* HintWindow() const { return m_hintWindow.get(); }
    // The control whose hint is pending or shown.
    TControl* HintControl() const { return m_hintControl; }
    // Shows the hint of the control under cursorPos now (the pause has passed).
    void ActivateHint(TPoint cursorPos);
    // Hides the hint and forgets its control: the next hint waits the full pause.
    void CancelHint();
    // Hides the hint window; the control stays, so resting on it does not show it again.
    void HideHint();
    // Mouse and key messages of the framework's windows come here before their procedures.
    void HintMouseMessage(TControl* control, const TMessage& message);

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

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TCustomForm;
    void SetHintControl(TControl* control);
    void FormCreated(TCustomForm* form);
    bool ProcessMessage(MSG& msg);
    void DispatchOne(MSG& msg);
    void Idle();
    void StartHintTimer(int ms, bool hidePhase);
    void StopHintTimer();
    void HintTimerExpired();
    void ResetHints();

    TCustomForm* m_mainForm = nullptr;
    bool m_terminated = false;
    bool m_showMainForm = true;
    bool m_minimized = false;
    std::string m_title;
    std::unique_ptr<TBitmap> m_icon;
    HWND m_handle = nullptr;
    std::vector<HWND> m_hiddenByMinimize;
    bool m_showHint = true;
    std::unique_ptr<THintWindow> m_hintWindow;
    TControl* m_hintControl = nullptr;
    TRect m_hintCursorRect; // screen coordinates
    bool m_hintActive = false; // a hint was shown and the mouse has not left the hinted controls
    HWND m_hintTimerWindow = nullptr;
    bool m_hintTimerHidePhase = false;
};

// "Short|Long": the part before the bar (all of it without one), and the part after (all of it
// without one).
std::string GetShortHint(const std::string& hint);
std::string GetLongHint(const std::string& hint);

extern TApplication* Application;
extern TScreen* Screen;

// A hidden window whose messages go to proc; destroy it with DeallocateHWnd.
HWND AllocateHWnd(WNDPROC proc);
void DeallocateHWnd(HWND hwnd);

// Registers the framework's classes with the form-resource reader (done by Application's
// constructor; harmless twice).
void RegisterVclClasses();

} // namespace zp
