#pragma once
// Registrations of the hook layer: a TzpaHook is one handler registered on a control or raw
// window (through the TControlHook of that target, ControlHook.h); a TzpaHookCollection is the
// adapter manager's list of its registrations, one per target, freed with the collection.
//
// Handlers get the message and the previous procedure; a handler that does not take a message
// calls the previous procedure itself. OnUnhook tells the owner of the registration that it was
// dropped (the target's window was destroyed, the control removed), except while a manager is
// being destroyed (ManagerDestroying), when the owner is tearing everything down itself.

#include "adapter/ControlHook.h"

#include <functional>
#include <memory>
#include <vector>

namespace zp {

using TzpaControlHandler
    = std::function<void(TControl* control, TMessage& message, const TWndMethod& callPrevious)>;
using TzpaWindowHandler = std::function<void(HWND wnd, TMessage& message, const TWndMethod& callPrevious)>;
using TzpaUnhookEvent = std::function<void(TControl* control, HWND wnd)>;

// Set for the whole of an adapter manager's destructor.
bool ManagerDestroying();
void SetManagerDestroying(bool value);

class TzpaHook {
public:
    TzpaHook(TzpaControlHandler controlHandler, TzpaWindowHandler windowHandler);
    virtual ~TzpaHook();
    TzpaHook(const TzpaHook&) = delete;
    TzpaHook& operator=(const TzpaHook&) = delete;

    bool Active() const { return m_active; }
    TControl* Control() const { return m_control; }
    HWND Wnd() const { return m_wnd; }
    TControlHook* ControlHook() const { return m_controlHook; }
    // A new target: detached from the old one, attached to the new one when active.
    void SetControl(TControl* control);
    void SetWindow(HWND wnd);
    // Drops the registration from its control hook (OnUnhook runs unless a manager is being
    // destroyed); Active turns false.
    void Detach();
    // The target went away: the registration forgets it (it no longer names any control).
    void ForgetTarget();

    // Hands a message to the handler (active) or straight to the previous procedure.
    virtual void Dispatch(TMessage& message, const TWndMethod& callPrevious);

    TzpaUnhookEvent OnUnhook;

private:
    friend class TzpaHookCollection;
    void Attach();

    bool m_active = true;
    TControl* m_control = nullptr;
    HWND m_wnd = nullptr;
    TControlHook* m_controlHook = nullptr;
    TzpaControlHandler m_controlHandler;
    TzpaWindowHandler m_windowHandler;
};

class TzpaHookCollection {
public:
    TzpaHookCollection() = default;
    ~TzpaHookCollection();
    TzpaHookCollection(const TzpaHookCollection&) = delete;
    TzpaHookCollection& operator=(const TzpaHookCollection&) = delete;

    // Registers handler on control, once per control, and produces its first message at once:
    // WM_NULL to a windowed control's window (made if needed), or a message 0 straight to the
    // handler for a graphic control.
    void AddControl(TControl* control, TzpaUnhookEvent onUnhook, TzpaControlHandler handler);
    // The same for a raw window; a window of a framework control hooks that control instead.
    void AddWindow(HWND wnd, TzpaUnhookEvent onUnhook, TzpaWindowHandler handler);
    // Takes the registration of component out (running OnUnhook with detach) and frees it.
    void RemoveControl(TComponent* component, bool detach);
    TzpaHook* Find(const TComponent* component) const;
    TzpaHook* FindWindow(HWND wnd) const;
    int Count() const { return int(m_hooks.size()); }
    TzpaHook* Items(int index) const { return m_hooks.at(size_t(index)).get(); }

private:
    std::vector<std::unique_ptr<TzpaHook>> m_hooks;
};

} // namespace zp
