#pragma once
// Events named in a form resource ("OnClick = Button1Click") are bound to code by name.
//
// A form keeps a handler table (TCustomForm::Handlers): code registers its handlers under the
// names the resource uses before the resource is read,
//
//     Handlers().Add<TNotifyEvent>("Button1Click", [this](TObject*) { ... });
//
// and every component keeps the names its event properties were given (TEventNames). In Loaded a
// component binds each named event to the handler of that name found in its root's table. A name
// with no handler (or one of another signature) leaves the event unassigned; the name is kept, so
// the resource is written back unchanged.

#include "platform/base/Strings.h"

#include <any>
#include <map>
#include <string>

namespace zp {

class TComponent;

class THandlerTable {
public:
    template<class F> void Add(const std::string& name, F handler)
    {
        m_handlers[UpperCase(name)] = std::move(handler);
    }
    void Remove(const std::string& name) { m_handlers.erase(UpperCase(name)); }
    // The handler of that name when it has signature F; nullptr otherwise.
    template<class F> const F* Find(const std::string& name) const
    {
        auto it = m_handlers.find(UpperCase(name));
        return it == m_handlers.end() ? nullptr : std::any_cast<F>(&it->second);
    }

private:
    std::map<std::string, std::any> m_handlers;
};

// The handler table of the form at the top of component's owner chain; nullptr when none.
THandlerTable* HandlerTableOf(TComponent* component);

// Handler names of a component's event properties, by property name.
class TEventNames {
public:
    std::string Get(const std::string& property) const
    {
        auto it = m_names.find(UpperCase(property));
        return it == m_names.end() ? std::string() : it->second;
    }
    void Set(const std::string& property, const std::string& handler)
    {
        if (handler.empty())
            m_names.erase(UpperCase(property));
        else
            m_names[UpperCase(property)] = handler;
    }

    // Binds slot to the handler named for property (nothing when no name or no such handler).
    template<class F> void Bind(TComponent* component, const std::string& property, F& slot) const
    {
        std::string name = Get(property);
        if (name.empty())
            return;
        if (THandlerTable* table = HandlerTableOf(component))
            if (const F* handler = table->Find<F>(name))
                slot = *handler;
    }

private:
    std::map<std::string, std::string> m_names;
};

// Declares an event property whose name lives in the class's m_events (a TEventNames).
#define ZP_EVENT_PROPERTY(table, Class, Prop)                                                                \
    (table).Event(                                                                                           \
        Prop, [](const Class& c) { return c.EventNames().Get(Prop); },                                       \
        [](Class& c, const std::string& v) { c.EventNames().Set(Prop, v); })

} // namespace zp
