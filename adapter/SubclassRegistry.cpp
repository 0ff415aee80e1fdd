/*
 * Maps each TzpaMember value to the class its subclass objects are made from, through one array of
 * class pointers indexed by the enumerator's value. The array is a function-local static that a
 * lambda fills on the first call to Slots. SubclassClassOf reads a slot, IsRegisteredSubclass
 * searches all slots, and RegisterSubclass swaps one. Because all three go through Slots, the
 * table is always built before any read or write, whatever order they are called in.
 */
#include "adapter/SubclassRegistry.h"

#include "adapter/ButtonSubclass.h"
#include "adapter/CheckBoxSubclass.h"
#include "adapter/ComboBoxSubclass.h"
#include "adapter/ComboListBoxSubclass.h"
#include "adapter/CoolBarSubclass.h"
#include "adapter/DateTimeSubclass.h"
#include "adapter/EditSubclass.h"
#include "adapter/GroupBoxSubclass.h"
#include "adapter/ListViewSubclass.h"
#include "adapter/PanelSubclass.h"
#include "adapter/ProgressBarSubclass.h"
#include "adapter/RadioButtonSubclass.h"
#include "adapter/ScrollSubclass.h"
#include "adapter/SpeedButtonSubclass.h"
#include "adapter/StatusBarSubclass.h"
#include "adapter/TabSheetSubclass.h"
#include "adapter/TabSubclass.h"
#include "adapter/ToolbarSubclass.h"
#include "adapter/TrackBarSubclass.h"
#include "adapter/UpDownSubclass.h"

namespace zp {

namespace {

// Hands out a reference, not a copy, so a RegisterSubclass change is seen by every later lookup.
std::array<const TzpaSubclassClass*, kMemberCount>& Slots()
{
    static std::array<const TzpaSubclassClass*, kMemberCount> slots = [] {
        // The braces set every slot to nullptr, so a member given no line below reads as having no
        // class.
        std::array<const TzpaSubclassClass*, kMemberCount> s {};
        // One line per member that exists.
        s[size_t(TzpaMember::Scroll)] = &TzpaScrollSubclass::Class();
        s[size_t(TzpaMember::Button)] = &TzpaButtonSubclass::Class();
        s[size_t(TzpaMember::CheckBox)] = &TzpaCheckBoxSubclass::Class();
        s[size_t(TzpaMember::RadioButton)] = &TzpaRadioButtonSubclass::Class();
        s[size_t(TzpaMember::SpeedButton)] = &TzpaSpeedButtonSubclass::Class();
        s[size_t(TzpaMember::Edit)] = &TzpaEditSubclass::Class();
        s[size_t(TzpaMember::DateTime)] = &TzpaDateTimeSubclass::Class();
        s[size_t(TzpaMember::ComboBox)] = &TzpaComboBoxSubclass::Class();
        s[size_t(TzpaMember::GroupBox)] = &TzpaGroupBoxSubclass::Class();
        s[size_t(TzpaMember::Panel)] = &TzpaPanelSubclass::Class();
        s[size_t(TzpaMember::ComboListBox)] = &TzpaComboListBoxSubclass::Class();
        s[size_t(TzpaMember::Tab)] = &TzpaTabSubclass::Class();
        s[size_t(TzpaMember::TabSheet)] = &TzpaTabSheetSubclass::Class();
        s[size_t(TzpaMember::UpDown)] = &TzpaUpDownSubclass::Class();
        s[size_t(TzpaMember::ProgressBar)] = &TzpaProgressBarSubclass::Class();
        s[size_t(TzpaMember::TrackBar)] = &TzpaTrackBarSubclass::Class();
        s[size_t(TzpaMember::StatusBar)] = &TzpaStatusBarSubclass::Class();
        s[size_t(TzpaMember::ListView)] = &TzpaListViewSubclass::Class();
        s[size_t(TzpaMember::Toolbar)] = &TzpaToolbarSubclass::Class();
        s[size_t(TzpaMember::CoolBar)] = &TzpaCoolBarSubclass::Class();
        return s;
    }();
    return slots;
}

} // namespace

// The index is not checked, so member must be one of the enumerators, below kMemberCount.
const TzpaSubclassClass* SubclassClassOf(TzpaMember member) { return Slots()[size_t(member)]; }

bool IsRegisteredSubclass(const TzpaSubclassClass* cls)
{
    // Without this test a null cls would match any empty slot and count as registered.
    if (!cls)
        return false;
    // A class held in several slots still gives true on the first match.
    for (const TzpaSubclassClass* c : Slots())
        if (c == cls)
            return true;
    return false;
}

const TzpaSubclassClass* RegisterSubclass(TzpaMember member, const TzpaSubclassClass* cls)
{
    // The old class is read before the write so the caller can put it back later; passing nullptr
    // empties the slot, and IsRegisteredSubclass then gives false for that class unless another
    // slot holds it.
    const TzpaSubclassClass* old = Slots()[size_t(member)];
    Slots()[size_t(member)] = cls;
    return old;
}

} // namespace zp
