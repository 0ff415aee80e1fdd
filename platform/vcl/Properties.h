#pragma once
// Published properties: the small run-time type information that lets one generic reader and
// writer stream every component (FormResource.h).
//
//   TClassInfo        a class's name, its parent's info and its published properties (the
//                     parent's first, then its own; a redeclared name replaces the inherited one)
//   TPropertyInfo     one published property: name, kind, default, accessors
//   TPropertyTable<T> the builder a class uses to declare its properties next to its accessors
//   ZP_CLASS          the macro that gives a class its TClassInfo
//   RegisterClass     the class registry the reader creates components from
//
// A class declares its properties in a static DefineClassProperties beside the accessors:
//
//   class TzpThing : public TComponent {
//       ZP_CLASS(TzpThing, TComponent)
//   public:
//       explicit TzpThing(TComponent* owner) : TComponent(owner) {}
//       int Margin() const { return m_margin; }
//       void SetMargin(int value) { m_margin = value; }
//       static void DefineClassProperties(TPropertyTable<TzpThing>& p)
//       {
//           p.Integer("Margin", &TzpThing::Margin, &TzpThing::SetMargin, 4);
//       }
//   private:
//       int m_margin = 4;
//   };
//
// A property equal to its default is not written; NoDefault() makes one always written. Setters
// are called while the component is in the loading state (csLoading, csReading) during reading;
// a setter that must not act then checks ComponentState itself.

#include "platform/base/Color.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zp {

class TPersistent;
class TComponent;
class TCollection;
class TStrings;
class TStream;
template<class T> class TPropertyTable;

enum class TPropertyKind {
    Integer,
    Float,
    Boolean,
    String,
    Enumeration, // one of enumNames, held as its ordinal
    Set, // a subset of enumNames, held as a bit mask of ordinals
    Color, // a TColor, written by name when it has one (clBtnFace)
    Object, // a nested persistent object owned by the instance (a font), streamed as Font.Name
    Component, // a reference to another component, resolved by name after reading
    Collection, // a TCollection owned by the instance
    Strings, // a TStrings owned by the instance, streamed as its lines
    Binary, // bytes the instance reads and writes itself
    Event, // the name of an event handler, kept as text for the class to bind
};

struct TClassInfo;

struct TPropertyInfo {
    std::string name;
    TPropertyKind kind = TPropertyKind::Integer;
    std::vector<std::string> enumNames; // Enumeration, Set
    // Component: the class the target must be. A function, so that a class may refer to its own
    // kind while its TClassInfo is being built.
    const TClassInfo& (*referenceClass)() = nullptr;
    int64_t minValue = 0, maxValue = 0; // Integer
    bool hasDefault = true; // false: always written
    int64_t defaultOrdinal = 0; // Integer, Boolean, Enumeration, Set, Color
    double defaultFloat = 0;
    std::string defaultString;

    std::function<int64_t(const TPersistent&)> getOrdinal;
    std::function<void(TPersistent&, int64_t)> setOrdinal;
    std::function<double(const TPersistent&)> getFloat;
    std::function<void(TPersistent&, double)> setFloat;
    std::function<std::string(const TPersistent&)> getString; // String, Event
    std::function<void(TPersistent&, const std::string&)> setString;
    std::function<TPersistent*(const TPersistent&)> getObject; // Object, Collection
    std::function<TStrings*(const TPersistent&)> getStrings; // Strings
    std::function<TComponent*(const TPersistent&)> getComponent; // Component
    std::function<void(TPersistent&, TComponent*)> setComponent; // Component (checked class)
    std::function<void(TPersistent&, TStream&)> readBinary; // gets exactly the value's bytes
    std::function<void(const TPersistent&, TStream&)> writeBinary;
    std::function<bool(const TPersistent&)> hasData; // Binary: null = always written

    TPropertyInfo& NoDefault()
    {
        hasDefault = false;
        return *this;
    }
    bool IsReadOnly() const;
    // True when the writer leaves the property out (equal to its default, no data, empty).
    bool IsDefault(const TPersistent& instance) const;
};

struct TClassInfo {
    std::string name;
    const TClassInfo* parent = nullptr;
    std::vector<TPropertyInfo> properties;

    bool InheritsFrom(const TClassInfo& other) const;
    // By name, without regard to letter case; nullptr when absent.
    const TPropertyInfo* FindProperty(std::string_view propertyName) const;
    const TClassInfo* FindAncestor(std::string_view className) const;

    template<class Self, class Base> static TClassInfo Make(const char* className);
};

// Gives a class its TClassInfo: static StaticClass() and the virtual ClassType(). Put it first in
// the class body; it leaves the access at private.
#define ZP_CLASS(Self, Base)                                                                                 \
public:                                                                                                      \
    static const ::zp::TClassInfo& StaticClass()                                                             \
    {                                                                                                        \
        static const ::zp::TClassInfo info = ::zp::TClassInfo::Make<Self, Base>(#Self);                      \
        return info;                                                                                         \
    }                                                                                                        \
    const ::zp::TClassInfo& ClassType() const override { return StaticClass(); }                             \
                                                                                                             \
private:

namespace detail {

template<class V> int64_t ToOrdinal(const V& value)
{
    if constexpr (std::is_enum_v<V>)
        return int64_t(value);
    else if constexpr (requires { value.Bits(); })
        return int64_t(value.Bits());
    else
        return int64_t(value);
}

template<class V> V FromOrdinal(int64_t ordinal)
{
    if constexpr (requires { V::FromBits(uint32_t(0)); })
        return V::FromBits(uint32_t(ordinal));
    else
        return static_cast<V>(ordinal);
}

template<class V> constexpr int64_t MinOf()
{
    if constexpr (std::is_signed_v<V>)
        return int64_t(std::numeric_limits<V>::min());
    else
        return 0;
}

template<class V> constexpr int64_t MaxOf()
{
    if constexpr (sizeof(V) >= sizeof(int64_t))
        return std::numeric_limits<int64_t>::max();
    else
        return int64_t(std::numeric_limits<V>::max());
}

} // namespace detail

// The builder handed to DefineClassProperties. Getters and setters are member function pointers
// (or callables taking the instance); the value type is the getter's result type.
template<class T> class TPropertyTable {
public:
    explicit TPropertyTable(std::vector<TPropertyInfo>& list)
        : m_list(list)
    {
    }

    // An integer of the getter's type; the range defaults to that type's range (a Byte takes
    // 0 to 255) and a value outside it is refused by the reader.
    template<class G, class S>
    TPropertyInfo& Integer(std::string name, G get, S set, int64_t defaultValue,
        int64_t minValue = detail::MinOf<Value<G>>(), int64_t maxValue = detail::MaxOf<Value<G>>())
    {
        static_assert(std::is_integral_v<Value<G>>);
        TPropertyInfo& p = Ordinal(std::move(name), TPropertyKind::Integer, get, set, defaultValue);
        p.minValue = minValue;
        p.maxValue = maxValue;
        return p;
    }
    template<class G, class S> TPropertyInfo& Boolean(std::string name, G get, S set, bool defaultValue)
    {
        return Ordinal(std::move(name), TPropertyKind::Boolean, get, set, defaultValue ? 1 : 0);
    }
    template<class G, class S> TPropertyInfo& Color(std::string name, G get, S set, TColor defaultValue)
    {
        return Ordinal(std::move(name), TPropertyKind::Color, get, set, defaultValue);
    }
    template<class G, class S, class V>
    TPropertyInfo& Enumeration(std::string name, std::vector<std::string> names, G get, S set, V defaultValue)
    {
        TPropertyInfo& p
            = Ordinal(std::move(name), TPropertyKind::Enumeration, get, set, detail::ToOrdinal(defaultValue));
        p.enumNames = std::move(names);
        return p;
    }
    // names are the element enumeration's names, in ordinal order (at most 32).
    template<class G, class S, class V>
    TPropertyInfo& Set(std::string name, std::vector<std::string> names, G get, S set, V defaultValue)
    {
        TPropertyInfo& p
            = Ordinal(std::move(name), TPropertyKind::Set, get, set, detail::ToOrdinal(defaultValue));
        p.enumNames = std::move(names);
        return p;
    }
    template<class G, class S> TPropertyInfo& Float(std::string name, G get, S set, double defaultValue)
    {
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Float);
        p.defaultFloat = defaultValue;
        p.getFloat = [get](const TPersistent& o) { return double(std::invoke(get, Self(o))); };
        p.setFloat = [set](TPersistent& o, double v) { std::invoke(set, Self(o), static_cast<Value<G>>(v)); };
        return p;
    }
    template<class G, class S>
    TPropertyInfo& String(std::string name, G get, S set, std::string defaultValue = {})
    {
        return Text(std::move(name), TPropertyKind::String, get, set, std::move(defaultValue));
    }
    // An event handler's name; the class binds it to code itself (usually in Loaded).
    template<class G, class S> TPropertyInfo& Event(std::string name, G get, S set)
    {
        return Text(std::move(name), TPropertyKind::Event, get, set, {});
    }
    // A nested object the instance owns (a font, a bitmap): its own properties are streamed with
    // the property's name in front ("Font.Name").
    template<class G> TPropertyInfo& Object(std::string name, G get)
    {
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Object);
        p.getObject = [get](const TPersistent& o) -> TPersistent* { return std::invoke(get, Mutable(o)); };
        return p;
    }
    template<class G> TPropertyInfo& Collection(std::string name, G get)
    {
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Collection);
        p.getObject = [get](const TPersistent& o) -> TPersistent* { return std::invoke(get, Mutable(o)); };
        return p;
    }
    template<class G> TPropertyInfo& Strings(std::string name, G get)
    {
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Strings);
        p.getStrings = [get](const TPersistent& o) -> TStrings* { return std::invoke(get, Mutable(o)); };
        return p;
    }
    // A reference to a component of class C (or a descendant); the getter returns C*, the setter
    // takes C*. The setter is expected to ask for free notification of the new target.
    template<class C, class G, class S> TPropertyInfo& Reference(std::string name, G get, S set)
    {
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Component);
        p.referenceClass = &C::StaticClass;
        p.getComponent = [get](const TPersistent& o) -> TComponent* { return std::invoke(get, Self(o)); };
        p.setComponent = [set](TPersistent& o, TComponent* c) {
            std::invoke(set, Self(o), dynamic_cast<C*>(c)); // the reader has checked the class
        };
        return p;
    }
    // Bytes the instance reads and writes itself: read gets a stream holding exactly the value,
    // write appends the value. hasData (may be null: always written) tells whether to write it.
    template<class R, class W, class H = std::nullptr_t>
    TPropertyInfo& Binary(std::string name, R read, W write, H hasData = nullptr)
    {
        TPropertyInfo& p = Add(std::move(name), TPropertyKind::Binary);
        p.readBinary = [read](TPersistent& o, TStream& s) { std::invoke(read, Self(o), s); };
        p.writeBinary = [write](const TPersistent& o, TStream& s) { std::invoke(write, Self(o), s); };
        if constexpr (!std::is_null_pointer_v<H>)
            p.hasData = [hasData](const TPersistent& o) { return bool(std::invoke(hasData, Self(o))); };
        return p;
    }

private:
    template<class G> using Value = std::decay_t<std::invoke_result_t<G, const T&>>;

    static const T& Self(const TPersistent& o) { return static_cast<const T&>(o); }
    static T& Self(TPersistent& o) { return static_cast<T&>(o); }
    static T& Mutable(const TPersistent& o) { return const_cast<T&>(static_cast<const T&>(o)); }
    TPropertyInfo& Add(std::string name, TPropertyKind kind)
    {
        for (TPropertyInfo& existing : m_list)
            if (EqualNames(existing.name, name)) {
                existing = TPropertyInfo {};
                existing.name = std::move(name);
                existing.kind = kind;
                return existing;
            }
        m_list.push_back(TPropertyInfo {});
        m_list.back().name = std::move(name);
        m_list.back().kind = kind;
        return m_list.back();
    }
    template<class G, class S>
    TPropertyInfo& Ordinal(std::string name, TPropertyKind kind, G get, S set, int64_t defaultValue)
    {
        TPropertyInfo& p = Add(std::move(name), kind);
        p.defaultOrdinal = defaultValue;
        p.getOrdinal = [get](const TPersistent& o) { return detail::ToOrdinal(std::invoke(get, Self(o))); };
        p.setOrdinal = [set](TPersistent& o, int64_t v) {
            std::invoke(set, Self(o), detail::FromOrdinal<Value<G>>(v));
        };
        return p;
    }
    template<class G, class S>
    TPropertyInfo& Text(std::string name, TPropertyKind kind, G get, S set, std::string defaultValue)
    {
        TPropertyInfo& p = Add(std::move(name), kind);
        p.defaultString = std::move(defaultValue);
        p.getString = [get](const TPersistent& o) { return std::string(std::invoke(get, Self(o))); };
        p.setString = [set](TPersistent& o, const std::string& v) { std::invoke(set, Self(o), v); };
        return p;
    }
    static bool EqualNames(std::string_view a, std::string_view b);

    std::vector<TPropertyInfo>& m_list;
};

template<class T> bool TPropertyTable<T>::EqualNames(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 32);
        if (y >= 'a' && y <= 'z')
            y = char(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

template<class Self, class Base> TClassInfo TClassInfo::Make(const char* className)
{
    TClassInfo info;
    info.name = className;
    if constexpr (!std::is_void_v<Base>) {
        info.parent = &Base::StaticClass();
        info.properties = info.parent->properties;
    }
    // Only a class's own DefineClassProperties takes a TPropertyTable<Self>; an inherited one
    // takes its own class's table and is not called again.
    if constexpr (requires(TPropertyTable<Self> & t) { Self::DefineClassProperties(t); }) {
        TPropertyTable<Self> table(info.properties);
        Self::DefineClassProperties(table);
    }
    return info;
}

// --- class registry ---------------------------------------------------------------------------

// Creates a component owned by owner and returns it (the owner holds it).
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

struct TRegisteredClass {
    const TClassInfo* info = nullptr;
    TComponentFactory create;
};

// Makes a class known to the form-resource reader by its name. Registering the same name again
// replaces the entry.
void RegisterClass(const TClassInfo& info, TComponentFactory factory);
template<class T> void RegisterClass()
{
    RegisterClass(T::StaticClass(), [](TComponent* owner) -> TComponent* { return new T(owner); });
}
// By name without regard to letter case; nullptr when the class is not registered.
const TRegisteredClass* FindClass(std::string_view className);

// --- colours by name -----------------------------------------------------------------------------

// "clRed", "clBtnFace", ... ; false when the text names no colour.
bool IdentToColor(std::string_view ident, TColor& color);
// The colour's name, or empty when it has none.
std::string ColorToIdent(TColor color);

// Copies every published property that dest's and source's classes share (same name and kind):
// values, nested objects (recursively), collections and string lists (by Assign), references
// (the same target) and binary values (through a memory stream).
void AssignPublishedProperties(TPersistent& dest, const TPersistent& source);

} // namespace zp
