/*
 * Implements the ownership tree and the free-notification links of components. Creating a
 * component with an owner adds it through InsertComponent. Destroying one runs Destroying, answers
 * and drops its free-notification links, frees the components it owns, then leaves its owner
 * through RemoveComponent. A free-notification link is kept as two mirrored lists: m_freeNotifies
 * on the target, with one entry per request, and m_observed on the component that asked.
 * FreeNotification, RemoveFreeNotification and the destructor each update both lists. An owner
 * passes Notification on to all of its components except the subject.
 */
#include "platform/vcl/Component.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <cassert>

namespace zp {

bool IsValidIdent(std::string_view name)
{
    if (name.empty())
        return false;
    // Only ASCII letters and underscore may start a name, with digits allowed after that: "_a1"
    // passes, while "1a" and "a-b" fail.
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!alpha(name[0]))
        return false;
    return std::all_of(
        name.begin() + 1, name.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

void TComponent::DefineClassProperties(TPropertyTable<TComponent>& p)
{
    p.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
}

TComponent::TComponent(TComponent* owner)
{
    // The name is still empty here, so the duplicate-name check in InsertComponent cannot throw
    // from this constructor.
    if (owner)
        owner->InsertComponent(this);
}

namespace {

void EraseAll(std::vector<TComponent*>& list, TComponent* c)
{
    // Removes every occurrence, for when all of one component's requests go at once.
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

bool EraseOne(std::vector<TComponent*>& list, TComponent* c)
{
    // Removes only the first match, so one RemoveFreeNotification undoes exactly one request.
    auto it = std::find(list.begin(), list.end(), c);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

TComponent::~TComponent()
{
    // csDestroying is set on the whole owned tree before any handler is called, so handlers can
    // see it.
    Destroying();
    // Nobody needs to tell a component that is going away.
    for (TComponent* target : m_observed)
        EraseAll(target->m_freeNotifies, this);
    // The requests this component made have been dropped on each target's side, so no target calls
    // back into it once it is half destroyed.
    m_observed.clear();
    // Everyone holding a reference to this component lets go of it first.
    while (!m_freeNotifies.empty()) {
        // All of the other component's entries are erased on both sides before its handler runs. A
        // component that asked twice is therefore told once, and the loop still moves on if the
        // handler edits the lists.
        TComponent* other = m_freeNotifies.back();
        EraseAll(m_freeNotifies, other);
        EraseAll(other->m_observed, this);
        other->Notification(this, opRemove);
    }
    // Owned components are freed while this one still has its owner.
    DestroyComponents();
    if (m_owner)
        m_owner->RemoveComponent(this).release(); // being deleted already
}

TComponent* TComponent::Components(int index) const
{
    assert(index >= 0 && index < ComponentCount());
    return m_components[size_t(index)].get();
}

int TComponent::ComponentIndex() const
{
    if (!m_owner)
        return -1;
    const auto& list = m_owner->m_components;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return int(i);
    return -1;
}

void TComponent::SetName(const std::string& name)
{
    if (name == m_name)
        return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("'" + name + "' is not a valid component name");
    // Uniqueness is checked only among the owner's components, without regard to case. Renaming
    // "button1" to "Button1" passes because the match is the component itself.
    if (!name.empty() && m_owner) {
        TComponent* other = m_owner->FindComponent(name);
        if (other && other != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    m_name = name;
}

void TComponent::SetDesigning(bool designing, bool includeOwned)
{
    if (designing)
        m_state.Include(csDesigning);
    else
        m_state.Exclude(csDesigning);
    if (includeOwned)
        for (auto& c : m_components)
            c->SetDesigning(designing, true);
}

void TComponent::InsertComponent(TComponent* component)
{
    assert(component && !component->m_owner && component != this);
    // The check comes before any change, so a throw leaves the component without an owner.
    if (!component->m_name.empty() && FindComponent(component->m_name))
        throw EComponentError("A component named " + component->m_name + " already exists");
    component->m_owner = this;
    m_components.emplace_back(component);
    Notification(component, opInsert);
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* component)
{
    assert(component && component->m_owner == this);
    // The owner's components hear of the removal while the component is still listed; the
    // component itself is skipped.
    Notification(component, opRemove);
    // Notification may have changed the list; look the component up afterwards.
    auto it = std::find_if(
        m_components.begin(), m_components.end(), [&](const auto& p) { return p.get() == component; });
    assert(it != m_components.end());
    std::unique_ptr<TComponent> owned = std::move(*it);
    m_components.erase(it);
    component->m_owner = nullptr;
    return owned;
}

void TComponent::DestroyComponents()
{
    // Frees the components last to first, the reverse of creation order.
    while (!m_components.empty()) {
        // Out of the list first, so that the component does not come back to remove itself.
        std::unique_ptr<TComponent> last = std::move(m_components.back());
        m_components.pop_back();
        // With m_owner cleared, the child's destructor does not call RemoveComponent on this list.
        last->m_owner = nullptr;
        last.reset();
    }
}

void TComponent::Destroying()
{
    // The destructor calls Destroying on each owned component again; this guard stops the work
    // from repeating down the tree.
    if (m_state.Contains(csDestroying))
        return;
    m_state.Include(csDestroying);
    for (auto& c : m_components)
        c->Destroying();
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    // Unnamed components all have an empty name, so an empty search matches none of them.
    if (name.empty())
        return nullptr;
    for (const auto& c : m_components)
        if (SameText(c->m_name, name))
            return c.get();
    return nullptr;
}

void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    // Duplicate requests are kept, one entry each, to match the counting in
    // RemoveFreeNotification.
    m_freeNotifies.push_back(component);
    component->m_observed.push_back(this);
    m_state.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    // The mirror entry is removed only when a request was found, so the two lists stay in step.
    if (component && EraseOne(m_freeNotifies, component))
        EraseOne(component->m_observed, this);
}

void TComponent::Loaded() { m_state.Exclude(csLoading); }

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root)
{
    // Only the root yields children; for any other root this yields none.
    if (root != this)
        return;
    for (size_t i = 0; i < m_components.size(); ++i)
        if (!m_components[i]->HasParent())
            proc(m_components[i].get());
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // Pass it on by index: a handler may free components of this one.
    for (size_t i = m_components.size(); i-- > 0;) {
        // A handler may have shrunk the list, so indexes now past its end are skipped.
        if (i >= m_components.size())
            continue;
        TComponent* c = m_components[i].get();
        // A component is not told about its own insertion or removal.
        if (c != component)
            c->Notification(component, operation);
    }
}

} // namespace zp
