#pragma once
// The roots of the framework's class tree:
//
//   TObject      a class name and simple run-time type information (ClassName, InheritsFrom)
//   TPersistent  an object that can be assigned to another and streamed: Assign / AssignTo,
//                DefineProperties for values that are not published properties (binary data)
//   TFiler       what DefineProperties talks to: the form-resource reader or writer
//
// Every class that takes part in streaming puts ZP_CLASS(Self, Base) first in its body
// (Properties.h); a class without it reports its nearest ancestor's name.

#include "platform/vcl/Properties.h"

#include <functional>
#include <string>
#include <string_view>

namespace zp {

class TStream;

class TObject {
public:
    virtual ~TObject() = default;

    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassType() const { return StaticClass(); }
    const std::string& ClassName() const { return ClassType().name; }
    bool InheritsFrom(const TClassInfo& classInfo) const { return ClassType().InheritsFrom(classInfo); }
    // By class name without regard to letter case.
    bool InheritsFrom(std::string_view className) const
    {
        return ClassType().FindAncestor(className) != nullptr;
    }
    template<class C> bool Is() const { return InheritsFrom(C::StaticClass()); }
};

// Receives the values an object streams itself. The reader calls readData with a stream that holds
// exactly the value's bytes (position 0); the writer calls writeData to append them, and leaves
// the property out when hasData is false.
class TFiler {
public:
    virtual ~TFiler() = default;
    virtual void DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readData,
        const std::function<void(TStream&)>& writeData, bool hasData)
        = 0;
};

class TPersistent : public TObject {
    ZP_CLASS(TPersistent, TObject)
public:
    // Copies source into this object: the default asks source.AssignTo(*this), which refuses with
    // EConvertError "Cannot assign a <source class> to a <this class>".
    virtual void Assign(const TPersistent& source);
    // The object this one belongs to for naming (a collection's owner component); may be null.
    virtual TPersistent* GetOwner() const { return nullptr; }
    // Values streamed by the object itself rather than as published properties.
    virtual void DefineProperties(TFiler&) { }

protected:
    virtual void AssignTo(TPersistent& dest) const;
};

} // namespace zp
