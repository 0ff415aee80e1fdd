#pragma once
// TzpaCoolBarSubclass: the adapter's cool bar. The bar is filled from the adapter's cool-bar panel
// description (CoolBarSkinDataName, "panel" at first); each band gets a raised one-pixel frame,
// its gripper (two raised bevels) when it has one, and its caption in the skin's button-text
// colour within its header. The bands' children paint themselves. All it knows of the bar comes
// from the rebar's own messages (RB_GETBANDCOUNT, RB_GETRECT, RB_GETBANDBORDERS, RB_GETBANDINFO,
// WM_GETFONT), so any window that answers them as the REBAR class does is skinned alike.

#include "adapter/BarSubclass.h"

namespace zp {

class TzpaCoolBarSubclass : public TzpaBarSubclass {
public:
    TzpaCoolBarSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;
};

} // namespace zp
