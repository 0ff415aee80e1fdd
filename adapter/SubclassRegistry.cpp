#include "adapter/SubclassRegistry.h"

#include "adapter/ButtonSubclass.h"

namespace zp {

namespace {

std::array<const TzpaSubclassClass*, kMemberCount>& Slots()
{
    static std::array<const TzpaSubclassClass*, kMemberCount> slots = [] {
        std::array<const TzpaSubclassClass*, kMemberCount> s {};
        // One line per member that exists.
        s[size_t(TzpaMember::Button)] = &TzpaButtonSubclass::Class();
        return s;
    }();
    return slots;
}

} // namespace

const TzpaSubclassClass* SubclassClassOf(TzpaMember member) { return Slots()[size_t(member)]; }

bool IsRegisteredSubclass(const TzpaSubclassClass* cls)
{
    if (!cls)
        return false;
    for (const TzpaSubclassClass* c : Slots())
        if (c == cls)
            return true;
    return false;
}

const TzpaSubclassClass* RegisterSubclass(TzpaMember member, const TzpaSubclassClass* cls)
{
    const TzpaSubclassClass* old = Slots()[size_t(member)];
    Slots()[size_t(member)] = cls;
    return old;
}

} // namespace zp
