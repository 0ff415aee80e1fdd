#pragma once
// TzpaCheckBoxSubclass: the adapter's check box (its third, grayed state shown as the checked picture
// brightened), painted from the skin's "checkbox" description over its parent's image (CheckFamily.h holds
// the states and the painting).

#include "adapter/CheckFamily.h"

namespace zp {

class TzpaCheckBoxSubclass : public TzpaCheckFamilySubclass {
public:
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }

protected:
    const char* DescriptionName() const override { return "checkbox"; }
    bool HasGrayedState() const override { return true; }
};

} // namespace zp
