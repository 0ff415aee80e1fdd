#pragma once
// TzpaButtonSubclass: the adapter's push button. It paints the button from the adapter's button
// description (ButtonSkinDataName, "resizebutton" at first) in its states and keeps the control's
// own painting from showing:
//
//   state (first match wins)                              rectangle           text colour
//   pressed and mouse in, enabled, "downskinrect" given   "downskinrect"      "downfontcolor"
//   focused, "focusedskinrect" given                      "focusedskinrect"   "activefontcolor"
//   mouse in or focused, enabled, "activeskinrect" given  "activeskinrect"    "activefontcolor"
//   enabled                                               "skinrect"          "fontcolor"
//   disabled                                              "disabledskinrect"  "disabledfontcolor"
//                                                         (else "skinrect")
//
// "mouseincontrol" follows the mouse (the framework's enter and leave, and the manager's timer),
// "pressed" the left button and the space key, "focused" the focus.

#include "adapter/Subclass.h"

namespace zp {

class TzpDataSkinButtonControl;

class TzpaButtonSubclass : public TzpaSubclass {
public:
    TzpaButtonSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;
    void ChangeSkinData() override;

private:
    // The adapter's button description in the current skin, or nullptr.
    const TzpDataSkinButtonControl* Description() const;

    void WMKeyDown(TMessage& message);
    void WMKeyUp(TMessage& message);
    void WMLButtonDown(TMessage& message);
    void WMLButtonDblClk(TMessage& message);
    void WMLButtonUp(TMessage& message);
};

} // namespace zp
