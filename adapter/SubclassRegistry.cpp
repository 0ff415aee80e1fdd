#include "adapter/SubclassRegistry.h"

#include "adapter/ButtonSubclass.h"
#include "adapter/ProgressBarSubclass.h"
#include "adapter/StatusBarSubclass.h"
#include "adapter/TrackBarSubclass.h"
#include "adapter/UpDownSubclass.h"

namespace zp {

namespace {

std::array<const TzpaSubclassClass*, kMemberCount>& Slots()
{
    static std::array<const TzpaSubclassClass*, kMemberCount> slots = [] {
        std::array<const TzpaSubclassClass*, kMemberCount> s {};
        // One line per member that exists.
        s[size_t(TzpaMember::Button)] = &TzpaButtonSubclass::Class();
        s[size_t(TzpaMember::UpDown)] = &TzpaUpDownSubclass::Class();
        s[size_t(TzpaMember::ProgressBar)] = &TzpaProgressBarSubclass::Class();
        s[size_t(TzpaMember::TrackBar)] = &TzpaTrackBarSubclass::Class();
        s[size_t(TzpaMember::StatusBar)] = &TzpaStatusBarSubclass::Class();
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
