#pragma once
// The bottom of the hook layer: one TControlHook per hooked control or raw window, kept in the
// process-wide THookList.
//
// A TControlHook puts its own procedure in front of the target's (the control's WindowProc, or
// the raw window's procedure) while it has registrations (TzpaHook, Hook.h), hands every message
// to them from the last to the first, and gives the target back what was there before. Giving
// back is safe against later hooks: if someone else replaced the procedure after us, theirs stays
// in place and our entry in their chain turns into a plain pass-through to what we replaced.
//
// A hook whose last registration left is freed through a message posted to the list's utility
// window, since the request can come from inside the hook's own procedure.

#include "platform/vcl/Control.h"

#include <memory>
#include <vector>

namespace zp {

class TzpaHook;
class TControlHook;

// What the installed procedure holds: the hook it calls and the procedure it replaced. It may
// outlive the hook (another procedure installed later keeps ours as its previous one), and then
// only forwards.
struct TControlHookLink {
    TControlHook* hook = nullptr;
    TWndMethod oldWindowProc; // a control's previous WindowProc
    WNDPROC oldWndProc; // a raw window's previous procedure
    HWND wnd = nullptr;
    bool targetGone = false; // the control was destroyed: there is nothing left to call
    void CallPrevious(TMessage& message) const;
};

class TControlHook : public TComponent {
    ZP_CLASS(TControlHook, TComponent)
public:
    TControlHook();
    ~TControlHook() override;

    TControl* Control() const { return m_control; }
    HWND Wnd() const { return m_wnd; }
    // A new target: uninstalls from the old one, installs on the new one if there are registrations.
    void SetControl(TControl* control);
    void SetWnd(HWND wnd);
    // True while our procedure is in front of the target's.
    bool Installed() const { return m_link != nullptr && m_installed; }

    const std::vector<TzpaHook*>& Hooks() const { return m_hooks; }
    // Appends a registration (once) and installs the hook.
    void AddHook(TzpaHook* hook);
    // Takes a registration out; the last one leaving uninstalls the hook.
    void RemoveHook(TzpaHook* hook);

    // Runs the procedure that was in place before the hook.
    void CallPrevious(TMessage& message);
    // The same as a method, for handlers that keep it; it stays valid after the hook is gone.
    TWndMethod PreviousProc() const;

    // The replacement window procedure.
    void WndProc(TMessage& message);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Install();
    void Uninstall();
    void Dispatch(TMessage& message, const TWndMethod& previous);
    bool CanDispatch() const;

    TControl* m_control = nullptr;
    HWND m_wnd = nullptr;
    std::shared_ptr<TControlHookLink> m_link;
    bool m_installed = false;
    bool m_uninstalling = false;
    bool m_destroying = false;
    std::vector<TzpaHook*> m_hooks;
};

// The process-wide list of control hooks and its utility window.
class THookList {
public:
    static THookList& Instance();
    ~THookList();

    // The utility window (made again if the window system was reset meanwhile).
    HWND Handle();
    TControlHook* FindControl(const TControl* control) const;
    // A hook matches a window if it hooks that raw window or a control whose window it is.
    TControlHook* FindWindow(HWND wnd) const;
    TControlHook* Add(std::unique_ptr<TControlHook> hook);
    bool Contains(const TControlHook* hook) const;
    int Count() const { return int(m_hooks.size()); }
    // Asks for the deferred free of a hook that has no registration any more.
    void RequestFree(TControlHook* hook);
    // Frees a hook now (the utility window's handler).
    void Free(TControlHook* hook);

private:
    THookList() = default;
    LRESULT UtilityProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    std::vector<std::unique_ptr<TControlHook>> m_hooks;
    HWND m_handle = nullptr;
};

} // namespace zp
