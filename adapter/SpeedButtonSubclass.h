#pragma once
// TzpaSpeedButtonSubclass: the adapter's speed button, a control without a window painted on its
// own canvas from the adapter's speed-button description (SpeedButtonSkinDataName,
// "resizetoolbutton" at first):
//
//   state (first match wins)                                   rectangle          text colour
//   down, or held with the mouse in; enabled; "downskinrect"   "downskinrect"     "downfontcolor"
//   mouse in, enabled, "activeskinrect" given                  "activeskinrect"   "activefontcolor"
//   enabled                                                    "skinrect"         "fontcolor"
//   disabled                                                   "disabledskinrect" "disabledfontcolor"
//                                                              (else "skinrect")

#include "adapter/Subclass.h"

namespace zp {

class TzpDataSkinButtonControl;

class TzpaSpeedButtonSubclass : public TzpaSubclass {
public:
    TzpaSpeedButtonSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;
    void ChangeSkinData() override;

private:
    const TzpDataSkinButtonControl* Description() const;

    // The held look: the control keeps its own press tracking, the skin only shows it.
    void WMLButtonDown(TMessage& message);
    void WMLButtonUp(TMessage& message);
};

} // namespace zp
