/*
 * Routes a target's messages through one registered handler. A TzpaHook attaches itself to the
 * TControlHook that THookList holds for its control or window, reusing one that already exists so
 * several registrations can share it. Dispatch then hands each message to the control or window
 * handler, together with the previous procedure. TzpaHookCollection owns its hooks, one per
 * target, makes them in AddControl/AddWindow and detaches each one when it is removed or the
 * collection is destroyed. The process-wide destroying flag makes Detach skip OnUnhook and makes
 * Dispatch bypass handlers while a manager is being torn down.
 */
#include "adapter/Hook.h"

#include "platform/vcl/WinControl.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

namespace {
// A single flag shared by every manager and hook in the process.
bool s_managerDestroying = false;
} // namespace

bool ManagerDestroying() { return s_managerDestroying; }
void SetManagerDestroying(bool value) { s_managerDestroying = value; }

// --- TzpaHook -------------------------------------------------------------------------------

TzpaHook::TzpaHook(TzpaControlHandler controlHandler, TzpaWindowHandler windowHandler)
    : m_controlHandler(std::move(controlHandler))
    , m_windowHandler(std::move(windowHandler))
{
}

// Only a hook still attached to a control hook detaches here; after Detach or ForgetTarget
// m_controlHook is null and the destructor does nothing more.
TzpaHook::~TzpaHook()
{
    if (m_controlHook)
        Detach();
}

// Setting a control clears any window target, so a hook names at most one target. A new hook
// starts active, so its first SetControl attaches it; an inactive one only changes target. The
// early return keeps a hook that is already on this control from detaching and attaching again.
void TzpaHook::SetControl(TControl* control)
{
    if (control == m_control && !m_wnd)
        return;
    const bool wasActive = m_active;
    TControlHook* left = m_controlHook;
    Detach();
    m_control = control;
    m_wnd = nullptr;
    // The hook left behind has nobody any more: it is freed once its procedure has unwound.
    if (left && left->Hooks().empty() && THookList::Instance().Contains(left))
        THookList::Instance().RequestFree(left);
    if (wasActive)
        Attach();
}

// The window counterpart of SetControl: a window target clears the control, and the same rules
// about activity and about freeing the left control hook apply.
void TzpaHook::SetWindow(HWND wnd)
{
    if (wnd == m_wnd && !m_control)
        return;
    const bool wasActive = m_active;
    TControlHook* left = m_controlHook;
    Detach();
    m_wnd = wnd;
    m_control = nullptr;
    if (left && left->Hooks().empty() && THookList::Instance().Contains(left))
        THookList::Instance().RequestFree(left);
    if (wasActive)
        Attach();
}

// An existing TControlHook for the target is reused, so all registrations on one target share it.
// A control being destroyed gets no new hook, and the registration then stays inactive.
void TzpaHook::Attach()
{
    THookList& list = THookList::Instance();
    TControlHook* hook = nullptr;
    if (m_control) {
        if (m_control->ComponentState().Contains(csDestroying))
            return;
        hook = list.FindControl(m_control);
        if (!hook) {
            hook = list.Add(std::make_unique<TControlHook>());
            hook->SetControl(m_control);
        }
    } else if (m_wnd) {
        hook = list.FindWindow(m_wnd);
        if (!hook) {
            hook = list.Add(std::make_unique<TControlHook>());
            hook->SetWnd(m_wnd);
        }
    }
    if (!hook)
        return;
    m_controlHook = hook;
    hook->AddHook(this);
    m_active = true;
}

// OnUnhook runs while the registration still names its target. Clearing m_controlHook before
// RemoveHook means a second Detach neither calls OnUnhook nor removes again.
void TzpaHook::Detach()
{
    if (TControlHook* hook = m_controlHook) {
        // Only a registration that was attached has anything to tell.
        if (OnUnhook && !ManagerDestroying())
            OnUnhook(m_control, m_wnd);
        m_controlHook = nullptr;
        hook->RemoveHook(this);
    }
    m_active = false;
}

// Unlike Detach, ForgetTarget does not touch the control hook and runs no OnUnhook. A hook left
// naming neither control nor window is later purged by AddControl's erase_if.
void TzpaHook::ForgetTarget()
{
    m_controlHook = nullptr;
    m_active = false;
    m_control = nullptr;
    m_wnd = nullptr;
}

// If the matching handler is empty, the previous procedure still receives the message, so the
// target never loses it.
void TzpaHook::Dispatch(TMessage& message, const TWndMethod& callPrevious)
{
    if (!m_active) {
        callPrevious(message);
        return;
    }
    if (ManagerDestroying()) {
        // The manager is tearing its handlers down: the control still gets its message.
        callPrevious(message);
        return;
    }
    if (m_control && m_controlHandler)
        m_controlHandler(m_control, message, callPrevious);
    else if (m_wnd && m_windowHandler)
        m_windowHandler(m_wnd, message, callPrevious);
    else
        callPrevious(message);
}

// --- TzpaHookCollection ---------------------------------------------------------------------

TzpaHookCollection::~TzpaHookCollection()
{
    // Each hook is moved out of the vector before Detach, so an OnUnhook that looks into the
    // collection no longer finds it. It is freed at the end of each pass.
    while (!m_hooks.empty()) {
        std::unique_ptr<TzpaHook> hook = std::move(m_hooks.back());
        m_hooks.pop_back();
        hook->Detach();
    }
}

// Hooks without a control are skipped, so a null component never matches.
TzpaHook* TzpaHookCollection::Find(const TComponent* component) const
{
    for (const auto& h : m_hooks)
        if (h->Control() && h->Control() == component)
            return h.get();
    return nullptr;
}

TzpaHook* TzpaHookCollection::FindWindow(HWND wnd) const
{
    for (const auto& h : m_hooks)
        if (h->Wnd() && h->Wnd() == wnd)
            return h.get();
    return nullptr;
}

void TzpaHookCollection::AddControl(TControl* control, TzpaUnhookEvent onUnhook, TzpaControlHandler handler)
{
    // A null control or a second registration for the same control is ignored.
    if (!control || Find(control))
        return;
    // Registrations whose target was destroyed name nothing any more.
    std::erase_if(m_hooks, [](const auto& h) { return !h->Control() && !h->Wnd(); });
    auto owned = std::make_unique<TzpaHook>(std::move(handler), nullptr);
    TzpaHook* hook = owned.get();
    hook->OnUnhook = std::move(onUnhook);
    m_hooks.push_back(std::move(owned));
    hook->SetControl(control);
    // A windowed control gets its first message through its window. A graphic control gets a
    // zeroed message dispatched directly, but only when attaching produced a control hook.
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        SendMessage(w->Handle(), WM_NULL, 0, 0);
    } else if (hook->ControlHook()) {
        TMessage first {0, 0, 0, 0};
        hook->Dispatch(first, hook->ControlHook()->PreviousProc());
    }
}

void TzpaHookCollection::AddWindow(HWND wnd, TzpaUnhookEvent onUnhook, TzpaWindowHandler handler)
{
    if (!wnd || FindWindow(wnd))
        return;
    // Duplicates are checked both as a window and as that control, so the same control cannot be
    // hooked twice by different routes.
    if (TWinControl* control = TWinControl::FindControl(wnd)) {
        // A framework control's window is hooked through the control's WindowProc; the window
        // handler is then reached with the control's window.
        if (Find(control))
            return;
        auto owned = std::make_unique<TzpaHook>(
            [handler](TControl* c, TMessage& m, const TWndMethod& previous) {
                handler(static_cast<TWinControl*>(c)->Handle(), m, previous);
            },
            nullptr);
        TzpaHook* hook = owned.get();
        hook->OnUnhook = std::move(onUnhook);
        m_hooks.push_back(std::move(owned));
        hook->SetControl(control);
        SendMessage(wnd, WM_NULL, 0, 0);
        return;
    }
    auto owned = std::make_unique<TzpaHook>(nullptr, std::move(handler));
    TzpaHook* hook = owned.get();
    hook->OnUnhook = std::move(onUnhook);
    m_hooks.push_back(std::move(owned));
    hook->SetWindow(wnd);
    SendMessage(wnd, WM_NULL, 0, 0);
}

// The hook is taken out of the vector first and freed when it leaves scope here. With detach false
// its OnUnhook is cleared, so Detach stays silent.
void TzpaHookCollection::RemoveControl(TComponent* component, bool detach)
{
    const auto it = std::find_if(
        m_hooks.begin(), m_hooks.end(), [component](const auto& h) { return h->Control() == component; });
    if (it == m_hooks.end())
        return;
    std::unique_ptr<TzpaHook> hook = std::move(*it);
    m_hooks.erase(it);
    if (!detach)
        hook->OnUnhook = nullptr; // leaves without telling anyone
    hook->Detach();
    hook->ForgetTarget();
}

} // namespace zp
