#include "adapter/ControlHook.h"

#include "adapter/AdapterMessages.h"
#include "adapter/Hook.h"
#include "platform/vcl/Application.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

namespace {

// The procedure put in front of a control's WindowProc. Its type tells it apart from any other
// procedure, so that giving back can check that it is still the one in front.
struct ControlThunk {
    std::shared_ptr<TControlHookLink> link;
    void operator()(TMessage& message) const
    {
        if (link->hook)
            link->hook->WndProc(message);
        else
            link->CallPrevious(message);
    }
};

// The same for a raw window's procedure.
struct WindowThunk {
    std::shared_ptr<TControlHookLink> link;
    LRESULT operator()(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) const
    {
        TMessage message {msg, wParam, lParam, 0};
        if (link->hook)
            link->hook->WndProc(message);
        else
            link->CallPrevious(message);
        (void)hwnd;
        return message.Result;
    }
};

bool Dying(const TControl* control) { return control->ComponentState().Contains(csDestroying); }

} // namespace

void TControlHookLink::CallPrevious(TMessage& message) const
{
    if (targetGone)
        return;
    if (oldWindowProc)
        oldWindowProc(message);
    else if (oldWndProc)
        message.Result = CallWindowProc(oldWndProc, wnd, message.Msg, message.WParam, message.LParam);
}

// --- TControlHook ---------------------------------------------------------------------------

TControlHook::TControlHook()
    : TComponent(nullptr)
{
}

TControlHook::~TControlHook()
{
    m_destroying = true;
    Uninstall();
}

void TControlHook::SetControl(TControl* control)
{
    if (control == m_control && !m_wnd)
        return;
    Uninstall();
    m_control = control;
    m_wnd = nullptr;
    if (!m_hooks.empty())
        Install();
}

void TControlHook::SetWnd(HWND wnd)
{
    if (wnd == m_wnd && !m_control)
        return;
    Uninstall();
    m_wnd = wnd;
    m_control = nullptr;
    if (!m_hooks.empty())
        Install();
}

void TControlHook::AddHook(TzpaHook* hook)
{
    if (std::find(m_hooks.begin(), m_hooks.end(), hook) == m_hooks.end())
        m_hooks.push_back(hook);
    Install();
}

void TControlHook::RemoveHook(TzpaHook* hook)
{
    const auto it = std::find(m_hooks.begin(), m_hooks.end(), hook);
    if (it == m_hooks.end())
        return;
    m_hooks.erase(it);
    if (m_hooks.empty() && !m_uninstalling)
        Uninstall();
}

void TControlHook::Install()
{
    if (Installed() || m_destroying)
        return;
    if (m_control) {
        if (m_control->ComponentState().Contains(csDesigning) || Dying(m_control))
            return;
        m_link = std::make_shared<TControlHookLink>();
        m_link->hook = this;
        m_link->oldWindowProc = m_control->WindowProc();
        m_control->SetWindowProc(ControlThunk {m_link});
        m_control->FreeNotification(this);
        m_installed = true;
    } else if (m_wnd && IsWindow(m_wnd)) {
        m_link = std::make_shared<TControlHookLink>();
        m_link->hook = this;
        m_link->wnd = m_wnd;
        m_link->oldWndProc = SetWindowProc(m_wnd, WindowThunk {m_link});
        m_installed = true;
    }
}

void TControlHook::Uninstall()
{
    if (m_uninstalling)
        return;
    m_uninstalling = true;
    // Every registration leaves first, the last one first (each tells its owner).
    while (!m_hooks.empty()) {
        TzpaHook* hook = m_hooks.back();
        hook->Detach();
        if (!m_hooks.empty() && m_hooks.back() == hook)
            m_hooks.pop_back(); // a registration that did not take itself out
    }
    if (Installed()) {
        if (m_control && !Dying(m_control)) {
            const auto* front = m_control->WindowProc().target<ControlThunk>();
            if (front && front->link == m_link)
                m_control->SetWindowProc(m_link->oldWindowProc);
            m_control->RemoveFreeNotification(this);
        } else if (m_wnd && IsWindow(m_wnd)) {
            // A procedure installed after ours stays in place.
            const WNDPROC current = GetWindowProc(m_wnd);
            const auto* front = current.target<WindowThunk>();
            if (front && front->link == m_link)
                SetWindowProc(m_wnd, m_link->oldWndProc);
        }
        // Left in someone else's chain (or on a dying target), our entry only forwards now.
        m_link->hook = nullptr;
    }
    m_link.reset();
    m_installed = false;
    m_control = nullptr;
    m_wnd = nullptr;
    m_uninstalling = false;
    if (!m_destroying)
        THookList::Instance().RequestFree(this);
}

void TControlHook::CallPrevious(TMessage& message)
{
    if (m_link)
        m_link->CallPrevious(message);
}

TWndMethod TControlHook::PreviousProc() const
{
    std::shared_ptr<TControlHookLink> link = m_link;
    return [link](TMessage& message) {
        if (link)
            link->CallPrevious(message);
    };
}

bool TControlHook::CanDispatch() const
{
    if (m_hooks.empty() || m_destroying || (!m_control && !m_wnd))
        return false;
    return !(m_control && Dying(m_control));
}

// Hands the message down the registrations from the last to the first: each one's previous
// procedure is the next registration, the first one's is the hooked procedure. A registration
// that raises is reported and the chain goes on below it, unless it had passed the message on.
void TControlHook::Dispatch(TMessage& message, const TWndMethod& previous)
{
    const std::vector<TzpaHook*> hooks = m_hooks;
    std::function<void(TMessage&, size_t)> step = [&](TMessage& m, size_t count) {
        if (count == 0) {
            previous(m);
            return;
        }
        TzpaHook* hook = hooks[count - 1];
        if (std::find(m_hooks.begin(), m_hooks.end(), hook) == m_hooks.end()) {
            step(m, count - 1);
            return;
        }
        bool passedOn = false;
        const TWndMethod next = [&](TMessage& mm) {
            passedOn = true;
            step(mm, count - 1);
        };
        try {
            hook->Dispatch(m, next);
        } catch (...) {
            if (Application)
                Application->HandleException(this);
            if (!passedOn)
                step(m, count - 1);
        }
    };
    step(message, hooks.size());
}

void TControlHook::WndProc(TMessage& message)
{
    const TWndMethod previous = PreviousProc();
    if (message.Msg == WM_DESTROY) {
        // A window the framework re-creates keeps its hook; one destroyed otherwise loses it.
        const bool goes = m_wnd || (m_control && !m_control->ControlState().Contains(csDestroyingHandle));
        if (goes)
            Uninstall();
        // The window gets the message once; the registrations that stay are told afterwards.
        const TWndMethod delivered = [](TMessage&) {};
        try {
            previous(message);
        } catch (...) {
            if (CanDispatch())
                Dispatch(message, delivered);
            throw;
        }
        if (CanDispatch())
            Dispatch(message, delivered);
        return;
    }
    if (message.Msg != WM_QUIT && CanDispatch())
        Dispatch(message, previous);
    else
        previous(message);
}

void TControlHook::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove || component != m_control || !m_control)
        return;
    // The control is being destroyed: nothing of it may be touched any more, also by a dispatch
    // still on the stack (a click handler that freed its button).
    if (m_link)
        m_link->targetGone = true;
    const std::vector<TzpaHook*> hooks = m_hooks;
    Uninstall();
    for (TzpaHook* hook : hooks)
        hook->ForgetTarget();
}

// --- THookList ------------------------------------------------------------------------------

THookList& THookList::Instance()
{
    static THookList list;
    return list;
}

THookList::~THookList()
{
    // The process is ending: the hooks go (the last first); the utility window goes with the
    // window system.
    while (!m_hooks.empty()) {
        std::unique_ptr<TControlHook> hook = std::move(m_hooks.back());
        m_hooks.pop_back();
    }
}

HWND THookList::Handle()
{
    if (!m_handle || !IsWindow(m_handle))
        m_handle = AllocateHWnd([this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
            return UtilityProc(hwnd, msg, wParam, lParam);
        });
    return m_handle;
}

LRESULT THookList::UtilityProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_FREE_CONTROL_HOOK)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    try {
        auto* hook = reinterpret_cast<TControlHook*>(lParam);
        // Gone meanwhile, or taken into use again: nothing to free.
        if (Contains(hook) && hook->Hooks().empty())
            Free(hook);
    } catch (...) {
        if (Application)
            Application->HandleException(nullptr);
    }
    return 0;
}

TControlHook* THookList::FindControl(const TControl* control) const
{
    for (const auto& h : m_hooks)
        if (h->Control() == control)
            return h.get();
    return nullptr;
}

TControlHook* THookList::FindWindow(HWND wnd) const
{
    for (const auto& h : m_hooks) {
        if (h->Wnd() == wnd)
            return h.get();
        if (auto* w = dynamic_cast<TWinControl*>(h->Control());
            w && w->HandleAllocated() && w->Handle() == wnd)
            return h.get();
    }
    return nullptr;
}

TControlHook* THookList::Add(std::unique_ptr<TControlHook> hook)
{
    m_hooks.push_back(std::move(hook));
    return m_hooks.back().get();
}

bool THookList::Contains(const TControlHook* hook) const
{
    return std::any_of(m_hooks.begin(), m_hooks.end(), [hook](const auto& h) { return h.get() == hook; });
}

void THookList::RequestFree(TControlHook* hook)
{
    PostMessage(Handle(), WM_FREE_CONTROL_HOOK, 0, LPARAM(hook));
}

void THookList::Free(TControlHook* hook)
{
    const auto it
        = std::find_if(m_hooks.begin(), m_hooks.end(), [hook](const auto& h) { return h.get() == hook; });
    if (it == m_hooks.end())
        return;
    std::unique_ptr<TControlHook> owned = std::move(*it);
    m_hooks.erase(it);
}

} // namespace zp
