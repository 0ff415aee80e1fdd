#pragma once
// The setter of a reference property: a component that points at another asks it for free
// notification (Component.h), and lets the old target go when it points elsewhere.

#include "platform/vcl/Component.h"

namespace zp {

// `field` := `target`; `self` is told (Notification, opRemove) when the new target goes and no
// longer when the old one does. Either may be null.
template<class T, class U> void SetReference(TComponent* self, T*& field, U* target)
{
    if (field == target)
        return;
    if (field)
        field->RemoveFreeNotification(self);
    field = target;
    if (field)
        field->FreeNotification(self);
}

} // namespace zp
