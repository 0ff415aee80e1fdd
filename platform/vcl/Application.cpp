#include "platform/vcl/Application.h"

#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HintWindow.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/Windows.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace zp {

// --- utility windows ----------------------------------------------------------------------------

namespace {

constexpr const char* kUtilClass = "TPUtilWindow";

LRESULT UtilClassProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

// The application's window stands for the whole program: whoever watches it (a tray icon) hears
// the program minimize and come back as the window's own size messages.
void TellApplicationWindow(HWND handle, bool minimized)
{
    if (handle && IsWindow(handle))
        SendMessage(handle, WM_SIZE, minimized ? SIZE_MINIMIZED : SIZE_RESTORED, 0);
}

} // namespace

HWND AllocateHWnd(WNDPROC proc)
{
    WNDCLASS wc;
    if (!GetClassInfo(kUtilClass, wc)) {
        wc = WNDCLASS {};
        wc.lpszClassName = kUtilClass;
        wc.lpfnWndProc = UtilClassProc;
        RegisterClass(wc);
    }
    HWND h = CreateWindowEx(WS_EX_TOOLWINDOW, kUtilClass, "", WS_POPUP, 0, 0, 0, 0, nullptr);
    if (h && proc)
        SetWindowProc(h, std::move(proc));
    return h;
}

void DeallocateHWnd(HWND hwnd)
{
    if (hwnd && IsWindow(hwnd))
        DestroyWindow(hwnd);
}

// --- globals ------------------------------------------------------------------------------------

// Made at program start and never freed: forms left at exit would otherwise be destroyed after
// the window system they live in. A program frees its forms itself (Application->Reset()).
TScreen* Screen = new TScreen(nullptr);
TApplication* Application = new TApplication(nullptr);

// --- TApplication -------------------------------------------------------------------------------

TApplication::TApplication(TComponent* owner)
    : TComponent(owner)
    , m_icon(std::make_unique<TBitmap>())
{
    RegisterVclClasses();
    // Forms without an icon of their own show this one: each hears of its changes.
    m_icon->OnChange = [](TObject*) {
        for (int i = 0; i < Screen->FormCount(); ++i)
            Screen->Forms(i)->Perform(CM_ICONCHANGED);
    };
}

TApplication::~TApplication()
{
    Destroying();
    ResetHints();
    DestroyComponents();
    DeallocateHWnd(m_handle);
}

void TApplication::Initialize() { RegisterVclClasses(); }

HWND TApplication::Handle()
{
    if (!m_handle || !IsWindow(m_handle))
        m_handle = AllocateHWnd(nullptr);
    return m_handle;
}

void TApplication::FormCreated(TCustomForm* form)
{
    if (!m_mainForm) {
        m_mainForm = form;
        form->HandleNeeded();
    }
    form->AfterConstruction();
}

std::string TApplication::ExeName() const
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

void TApplication::Run()
{
    // ZEPHRA_UI_DUMP=FILE: the automation tree, kept up to date and written once more at the end.
    std::unique_ptr<TUiDumpWriter> dump;
    if (const char* path = std::getenv("ZEPHRA_UI_DUMP"); path && *path)
        dump = std::make_unique<TUiDumpWriter>(path);
    if (m_mainForm && m_showMainForm)
        m_mainForm->Show();
    while (!m_terminated)
        HandleMessage();
    if (dump)
        dump->WriteFinal();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::DispatchOne(MSG& msg)
{
    bool handled = false;
    if (OnMessage)
        OnMessage(msg, handled);
    if (handled)
        return;
    TranslateMessage(msg);
    DispatchMessage(msg);
}

bool TApplication::ProcessMessage(MSG& msg)
{
    if (!PeekMessage(msg, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT)
        m_terminated = true;
    else
        DispatchOne(msg);
    return true;
}

void TApplication::ProcessMessages()
{
    MSG msg;
    size_t count = 0;
    while (ProcessMessage(msg) && !m_terminated)
        if (++count > 1000000)
            throw EInvalidOperation("Application: more than a million messages without settling");
}

void TApplication::Idle()
{
    // The control under the mouse may have changed without a mouse message (it left the window).
    TPoint p = GetCursorPos();
    TControl::SetMouseControl(TWinControl::FindDragTarget(p, false));
    // The pointer left our windows: no mouse message will say so.
    if (!TControl::MouseControl())
        CancelHint();
    if (OnIdle)
        OnIdle(this);
}

void TApplication::HandleMessage()
{
    // An error raised by one message is reported and the loop goes on, so a modal loop (a
    // dialog's) survives it as the main loop does.
    try {
        MSG msg;
        if (ProcessMessage(msg))
            return;
        Idle();
        if (!GetMessage(msg)) {
            m_terminated = true;
            return;
        }
        DispatchOne(msg);
    } catch (const std::exception&) {
        HandleException(this);
    }
}

bool TApplication::Active() const
{
    HWND active = GetActiveWindow();
    return active && TWinControl::FindControl(active);
}

void TApplication::Minimize()
{
    if (m_minimized)
        return;
    m_minimized = true;
    m_hiddenByMinimize.clear();
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        if (f == m_mainForm || !f->HandleAllocated() || !IsWindowVisible(f->Handle()))
            continue;
        m_hiddenByMinimize.push_back(f->Handle());
        ShowWindow(f->Handle(), SW_HIDE);
    }
    if (m_mainForm && m_mainForm->HandleAllocated())
        ShowWindow(m_mainForm->Handle(), SW_MINIMIZE);
    TellApplicationWindow(m_handle, true);
    if (OnMinimize)
        OnMinimize(this);
}

void TApplication::Restore()
{
    if (!m_minimized)
        return;
    m_minimized = false;
    if (m_mainForm && m_mainForm->HandleAllocated() && IsIconic(m_mainForm->Handle()))
        ShowWindow(m_mainForm->Handle(), SW_RESTORE);
    for (HWND h : m_hiddenByMinimize)
        if (IsWindow(h))
            ShowWindow(h, SW_SHOWNA);
    m_hiddenByMinimize.clear();
    TellApplicationWindow(m_handle, false);
    if (OnRestore)
        OnRestore(this);
}

void TApplication::MainFormStateChanged(bool minimized)
{
    if (minimized && !m_minimized) {
        m_minimized = true;
        TellApplicationWindow(m_handle, true);
        if (OnMinimize)
            OnMinimize(this);
    } else if (!minimized && m_minimized) {
        m_minimized = false;
        for (HWND h : m_hiddenByMinimize)
            if (IsWindow(h))
                ShowWindow(h, SW_SHOWNA);
        m_hiddenByMinimize.clear();
        TellApplicationWindow(m_handle, false);
        if (OnRestore)
            OnRestore(this);
    }
}

void TApplication::HandleException(TObject* sender)
{
    try {
        throw;
    } catch (const std::exception& e) {
        if (OnException)
            OnException(sender, e);
        else
            std::fprintf(stderr, "%s: %s\n", m_title.empty() ? "Application" : m_title.c_str(), e.what());
    }
}

void TApplication::Reset()
{
    ResetHints();
    DestroyComponents();
    m_mainForm = nullptr;
    m_terminated = false;
    m_minimized = false;
    m_hiddenByMinimize.clear();
    m_icon->SetImage(Bitmap());
    OnMessage = nullptr;
    OnIdle = nullptr;
    OnMinimize = nullptr;
    OnRestore = nullptr;
    OnActivate = nullptr;
    OnDeactivate = nullptr;
    OnException = nullptr;
    DeallocateHWnd(m_handle);
    m_handle = nullptr;
}

// --- hints --------------------------------------------------------------------------------------
//
//   no hint control --(move onto a control with a hint)--> pending (HintPause, or HintShortPause
//   right after a hint) --(timer)--> shown (HintHidePause) --(timer)--> hidden, control kept
//   any state --(move onto another hint control)--> pending; --(no hint control, click, key)-->
//   none. The timer lives on a hidden window of its own, so it runs on the window system's clock.

namespace {

constexpr UINT_PTR kHintTimerId = 1;

bool IsClickOrKey(UINT msg)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return true;
    default:
        return false;
    }
}

// ShowHint in effect: the control's own, or its parent's while ParentShowHint.
bool ShowsHint(const TControl* c)
{
    while (c->ParentShowHint() && c->Parent())
        c = c->Parent();
    return c->ShowHint();
}

// The text a control shows: its own hint, else the nearest parent's.
std::string HintTextOf(const TControl* c)
{
    for (; c; c = c->Parent())
        if (!c->Hint().empty())
            return c->Hint();
    return {};
}

TRect ScreenRectOf(const TControl* c)
{
    const TPoint origin = c->ClientToScreen({0, 0});
    return TRect::FromSize(origin.x, origin.y, c->ClientWidth(), c->ClientHeight());
}

} // namespace

std::string GetShortHint(const std::string& hint)
{
    const size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(0, bar);
}

std::string GetLongHint(const std::string& hint)
{
    const size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

void TApplication::SetShowHint(bool value)
{
    if (m_showHint == value)
        return;
    m_showHint = value;
    if (!value) {
        CancelHint();
        m_hintWindow.reset();
    }
}

void TApplication::SetHintControl(TControl* control)
{
    if (m_hintControl == control)
        return;
    SetReference(this, m_hintControl, control);
}

void TApplication::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == m_hintControl) {
        m_hintControl = nullptr;
        HideHint();
        StopHintTimer();
        m_hintActive = false;
    }
}

void TApplication::HintMouseMessage(TControl* control, const TMessage& m)
{
    if (!m_showHint || !control)
        return;
    if (IsClickOrKey(m.Msg)) {
        CancelHint();
        return;
    }
    if (m.Msg != WM_MOUSEMOVE && m.Msg != WM_NCMOUSEMOVE)
        return;
    // The hint window lets the pointer through, but its own messages are no reason to move.
    if (m_hintWindow && control == m_hintWindow.get())
        return;
    const TPoint screen = GetCursorPos();
    TControl* target = TWinControl::FindDragTarget(screen, false);
    if (!target || target == m_hintWindow.get() || !ShowsHint(target) || HintTextOf(target).empty()) {
        CancelHint();
        return;
    }
    if (target == m_hintControl && m_hintCursorRect.Contains(screen))
        return;
    // Another control (or the pointer left the rectangle the hint was given for): start again,
    // quickly when a hint was just up.
    HideHint();
    SetHintControl(target);
    m_hintCursorRect = ScreenRectOf(target);
    StartHintTimer(m_hintActive ? HintShortPause : HintPause, false);
}

void TApplication::ActivateHint(TPoint cursorPos)
{
    StopHintTimer();
    TControl* control = TWinControl::FindDragTarget(cursorPos, false);
    if (!m_showHint || !control || !ShowsHint(control)) {
        CancelHint();
        return;
    }
    SetHintControl(control);
    THintInfo info;
    info.HintControl = control;
    info.HintPos = cursorPos + TPoint {0, GetCursorHeightMargin()};
    info.HintMaxWidth = Screen->Width();
    info.HintColor = HintColor;
    info.CursorRect = control->ClientRect();
    info.CursorPos = control->ScreenToClient(cursorPos);
    info.HideTimeout = HintHidePause;
    info.HintStr = GetShortHint(HintTextOf(control));
    bool canShow = true;
    if (OnShowHint)
        OnShowHint(info.HintStr, canShow, info);
    // The handler may have freed the control (free notification cleared it).
    if (!m_hintControl || !canShow || info.HintStr.empty()) {
        HideHint();
        return;
    }
    m_hintCursorRect = info.CursorRect.Translated(m_hintControl->ClientToScreen({0, 0}));
    if (!m_hintWindow) {
        m_hintWindow = HintWindowClass ? HintWindowClass() : std::make_unique<THintWindow>(nullptr);
        if (!m_hintWindow)
            return;
    }
    m_hintWindow->SetColor(info.HintColor);
    TRect r = m_hintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
    r.Translate(info.HintPos.x, info.HintPos.y);
    m_hintWindow->ActivateHintData(r, info.HintStr, info.HintData);
    m_hintActive = true;
    if (info.ReshowTimeout > 0)
        StartHintTimer(info.ReshowTimeout, false);
    else if (info.HideTimeout > 0)
        StartHintTimer(info.HideTimeout, true);
}

void TApplication::HideHint()
{
    if (m_hintWindow)
        m_hintWindow->HideHintWindow();
}

void TApplication::CancelHint()
{
    StopHintTimer();
    HideHint();
    SetHintControl(nullptr);
    m_hintActive = false;
}

void TApplication::StartHintTimer(int ms, bool hidePhase)
{
    if (!m_hintTimerWindow || !IsWindow(m_hintTimerWindow))
        m_hintTimerWindow = AllocateHWnd([this](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
            if (msg == WM_TIMER && w == kHintTimerId) {
                HintTimerExpired();
                return 0;
            }
            return DefWindowProc(h, msg, w, l);
        });
    m_hintTimerHidePhase = hidePhase;
    SetTimer(m_hintTimerWindow, kHintTimerId, UINT(std::max(ms, 1)));
}

void TApplication::StopHintTimer()
{
    if (m_hintTimerWindow && IsWindow(m_hintTimerWindow))
        KillTimer(m_hintTimerWindow, kHintTimerId);
}

void TApplication::HintTimerExpired()
{
    StopHintTimer();
    if (m_hintTimerHidePhase) {
        // The hint has been up long enough; it stays away while the pointer rests on its control.
        HideHint();
        return;
    }
    if (m_hintControl)
        ActivateHint(GetCursorPos());
}

void TApplication::ResetHints()
{
    CancelHint();
    m_hintWindow.reset();
    DeallocateHWnd(m_hintTimerWindow);
    m_hintTimerWindow = nullptr;
    m_showHint = true;
    HintPause = 500;
    HintShortPause = 50;
    HintHidePause = 2500;
    HintColor = clInfoBk;
    HintWindowClass = nullptr;
    OnShowHint = nullptr;
}

} // namespace zp
