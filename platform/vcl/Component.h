#pragma once
// TComponent: the framework's unit of ownership, naming and free notification.
//
// Ownership. A component created with an owner belongs to it: the owner holds it (unique_ptr) in
// Components, in creation order, and frees it in its own destructor. C++ code creates one as
//
//     auto* button = new TButton(form);   // form owns it; `button` is an observer pointer
//
// and never deletes it itself, although `delete button` is safe: the destructor takes the
// component out of its owner first (and tells the owner and its components, opRemove). A
// component without an owner belongs to whoever created it, normally a std::unique_ptr.
//
// References. A component that keeps a pointer to another one asks it: target->FreeNotification(this);
// when the target is destroyed, Notification(target, opRemove) arrives first and the pointer is
// cleared. Requests count: each FreeNotification is undone by one RemoveFreeNotification, so two
// properties that point at the same target (or two components that point at each other) stay
// covered until the last one lets go. A component going away also drops its own requests. An
// owner passes every insertion and removal of its components to all its components.
//
// Destruction order: csDestroying is set on the component and on everything it owns, components
// that asked for free notification are told, the owned components are freed last to first, then
// the component leaves its owner. A class whose components reach back into its own members calls
// DestroyComponents() at the start of its destructor, while those members still exist.

#include "platform/base/Exceptions.h"
#include "platform/vcl/Persistent.h"
#include "platform/vcl/Set.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

// A component's name is not a valid identifier or is already taken among its owner's components.
class EComponentError : public Exception {
    using Exception::Exception;
};

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag {
    csLoading, // read from a form resource; cleared by Loaded
    csReading, // its properties are being read
    csWriting, // it is being written
    csDestroying,
    csDesigning, // edited at design time: setters that load files or start work do so only then
    csAncestor,
    csUpdating,
    csFixups, // references to other components wait to be resolved
    csFreeNotification,
    csInline,
    csDesignInstance,
};
using TComponentState = TSet<TComponentStateFlag>;

class TReader;

class TComponent : public TPersistent {
    ZP_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return m_owner; }
    TPersistent* GetOwner() const override { return m_owner; }
    int ComponentCount() const { return int(m_components.size()); }
    // Index in creation order; asserts on a bad index.
    TComponent* Components(int index) const;
    // This component's index in its owner's Components; -1 without an owner.
    int ComponentIndex() const;

    const std::string& Name() const { return m_name; }
    // An identifier (letter or "_", then letters, digits, "_") unique among the owner's components
    // without regard to letter case, or empty; raises EComponentError otherwise.
    virtual void SetName(const std::string& name);
    intptr_t Tag() const { return m_tag; }
    void SetTag(intptr_t tag) { m_tag = tag; }

    TComponentState ComponentState() const { return m_state; }
    // Switches csDesigning on or off for this component and everything it owns.
    void SetDesigning(bool designing, bool includeOwned = true);

    // Takes ownership of component (which has no owner) and appends it to Components.
    void InsertComponent(TComponent* component);
    // Hands ownership of one of this component's components back to the caller.
    std::unique_ptr<TComponent> RemoveComponent(TComponent* component);
    void DestroyComponents();
    // Sets csDestroying on this component and everything it owns.
    void Destroying();
    // By name without regard to letter case among the owned components; nullptr when absent.
    TComponent* FindComponent(std::string_view name) const;

    // This component will send component Notification(this, opRemove) when it is destroyed.
    void FreeNotification(TComponent* component);
    // Undoes one FreeNotification(component); nothing when there is none.
    void RemoveFreeNotification(TComponent* component);

    // Called once by the form-resource reader after the whole resource has been read and every
    // reference resolved; clears csLoading. Overrides call the base.
    virtual void Loaded();
    void Updating() { m_state.Include(csUpdating); }
    void Updated() { m_state.Exclude(csUpdating); }

    // Parent hooks for controls: a component that lives inside another one in the resource (a
    // button inside a panel) says so with HasParent, takes the enclosing object from
    // SetParentComponent when read, and its parent yields it in GetChildren when written.
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent*) { }
    // The components written inside this one. The default: for the root, every owned component
    // that has no parent; for other components, none.
    virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root);

protected:
    // Another component was inserted into or removed from this one's owner chain, or a component
    // this one asked for free notification is going away. Overrides call the base, which passes it
    // on to every owned component.
    virtual void Notification(TComponent* component, TOperation operation);

private:
    friend class TReader;
    friend class TWriter;
    void IncludeState(TComponentStateFlag flag) { m_state.Include(flag); }
    void ExcludeState(TComponentStateFlag flag) { m_state.Exclude(flag); }

    TComponent* m_owner = nullptr;
    std::vector<std::unique_ptr<TComponent>> m_components;
    std::vector<TComponent*> m_freeNotifies; // to notify when this goes; once per request
    std::vector<TComponent*> m_observed; // components that will notify this one (mirror)
    std::string m_name;
    intptr_t m_tag = 0;
    TComponentState m_state;

public:
    static void DefineClassProperties(TPropertyTable<TComponent>& p);
};

// True when name is a valid component name (an identifier).
bool IsValidIdent(std::string_view name);

} // namespace zp
