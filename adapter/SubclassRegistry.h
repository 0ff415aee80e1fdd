#pragma once
// The registry of the adapter's members: one slot per member, in the registry's order. The
// manager makes subclass objects only from classes found here. A slot is empty until its member
// exists; adding a member is one line in SubclassRegistry.cpp.

#include "adapter/Subclass.h"

#include <array>

namespace zp {

enum class TzpaMember {
    Scroll,
    Button,
    CheckBox,
    RadioButton,
    ListView,
    Tab,
    Edit,
    DateTime,
    ComboBox,
    ComboListBox,
    SpeedButton,
    GroupBox,
    Panel,
    TabSheet,
    UpDown,
    Toolbar,
    CoolBar,
    ProgressBar,
    TrackBar,
    StatusBar,
};
constexpr int kMemberCount = 20;

// The class registered for member, or nullptr while it has none.
const TzpaSubclassClass* SubclassClassOf(TzpaMember member);
// True when cls is the class of some member.
bool IsRegisteredSubclass(const TzpaSubclassClass* cls);
// Puts cls (nullptr: none) in member's slot; hands back what was there.
const TzpaSubclassClass* RegisterSubclass(TzpaMember member, const TzpaSubclassClass* cls);

} // namespace zp
