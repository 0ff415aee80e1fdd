/*
 * Gives TObject its class record, built once, and TPersistent a default copy that asks the source
 * and otherwise throws.
 */
#include "platform/vcl/Persistent.h"

#include "platform/base/Exceptions.h"

namespace zp {

const TClassInfo& TObject::StaticClass()
{
    static const TClassInfo info = TClassInfo::Make<TObject, void>("TObject");
    return info;
}

void TPersistent::Assign(const TPersistent& source) { source.AssignTo(*this); }

void TPersistent::AssignTo(TPersistent& dest) const
{
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + dest.ClassName());
}

} // namespace zp
