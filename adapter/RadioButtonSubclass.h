#pragma once
// TzpaRadioButtonSubclass: the adapter's radio button (also the radio buttons inside skinned group boxes),
// painted from the skin's "radiobox" description over its parent's image (CheckFamily.h holds the states and
// the painting).

#include "adapter/CheckFamily.h"

namespace zp {

class TzpaRadioButtonSubclass : public TzpaCheckFamilySubclass {
public:
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }

protected:
    const char* DescriptionName() const override { return "radiobox"; }
    bool HasGrayedState() const override { return false; }
};

} // namespace zp
