#pragma once
// TzpaSkinManager: the adapter's bookkeeping at run time. It holds the hooks of the adapter's
// controls, the live subclass objects (one per hooked control, in creation order), routes every
// hooked message to the right subclass object, and every 30 ms looks which control is under the
// mouse (nothing is done while the cursor stays where it was).
//
// A category pass selects the components of a form by one list of the adapter and hooks those
// of the required kind; the subclass object is made on the control's first message, from the
// class the running pass names (SubclassClass), so a control matched by several lists keeps the
// subclass of the first pass.

#include "adapter/Hook.h"
#include "adapter/Mantler.h"
#include "adapter/Subclass.h"

#include <memory>
#include <vector>

namespace zp {

class TTimer;

class TzpaSkinManager : public TComponent {
    ZP_CLASS(TzpaSkinManager, TComponent)
public:
    explicit TzpaSkinManager(TzpaMantler* adapter);
    ~TzpaSkinManager() override;

    TzpaMantler* Adapter() const { return m_adapter; }
    void SetAdapter(TzpaMantler* adapter) { m_adapter = adapter; }
    TzpaHookCollection& Hooks() { return *m_hooks; }
    const std::vector<std::unique_ptr<TzpaSubclass>>& Subclasses() const { return m_subclasses; }
    const TzpaSubclassClass* SubclassClass() const { return m_subclassClass; }
    bool Busy() const { return m_busy; }
    TTimer* Timer() const { return m_timer; }
    bool SkinActive() const;

    // Runs the pass of one list over form's components (frames recursed).
    void CategoryPass(TzpaList list, TComponent* form);

    // Every message of a hooked control (or raw window) passes through these.
    virtual void WindowMessage(HWND wnd, TMessage& message, const TWndMethod& callPrevious);
    virtual void ControlMessage(TControl* control, TMessage& message, const TWndMethod& callPrevious);
    // A hook was dropped: the subclass object of that control or window goes.
    void ControlUnhooked(TControl* control, HWND wnd);
    // The timer's tick: "mouseincontrol" of every subclass, repainting those that track it.
    void TrackMouse();

    void BroadcastBeforeChangeSkinData();
    void BroadcastChangeSkinData();
    void BroadcastAfterChangeSkinData();

    TzpaSubclass* FindSubclass(const TControl* control) const;
    TzpaSubclass* FindSubclassWindow(HWND wnd) const;

    // Hooks control with the subclass class cls (a member's extra steps use it; nothing without cls).
    void HookWith(TControl* control, const TzpaSubclassClass* cls);
    // Hooks a raw window with cls (a member's own windows: a combo box's list).
    void HookWindowWith(HWND wnd, const TzpaSubclassClass* cls);

    // The adapter's owner chain reports a component going (the adapter passes it on).
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Select(TComponent* component, TzpaList list);
    void Route(TzpaSubclass* subclass, TMessage& message, const TWndMethod& callPrevious);
    TzpaSubclass* Create(TControl* control, HWND wnd);
    // Takes the object at index out of Subclasses (kept alive while routing runs).
    void Unhook(size_t index);

    TzpaMantler* m_adapter;
    std::unique_ptr<TzpaHookCollection> m_hooks;
    std::vector<std::unique_ptr<TzpaSubclass>> m_subclasses;
    // Subclass objects unhooked while a message was being routed: freed once routing unwinds.
    std::vector<std::unique_ptr<TzpaSubclass>> m_unhooked;
    int m_routing = 0;
    const TzpaSubclassClass* m_subclassClass = nullptr;
    TTimer* m_timer = nullptr; // owned as a component
    TPoint m_lastCursor {-1000000, -1000000};
    bool m_busy = false;
};

} // namespace zp
