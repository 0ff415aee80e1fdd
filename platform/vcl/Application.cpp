#include "platform/vcl/Application.h"

#include "platform/vcl/Form.h"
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
{
    RegisterVclClasses();
}

TApplication::~TApplication()
{
    Destroying();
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
    DestroyComponents();
    m_mainForm = nullptr;
    m_terminated = false;
    m_minimized = false;
    m_hiddenByMinimize.clear();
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

} // namespace zp
