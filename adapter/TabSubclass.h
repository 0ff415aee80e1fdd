#pragma once
// TzpaTabSubclass: the adapter's tab and page controls. The page frame is the skin's "tab"
// description grown to the area beside the tab row, each tab (TCM_GETITEMRECT) its tab picture
// in its state - selected, hot (TCM_HITTEST under the mouse) or normal - with its caption
// (TCM_GETITEM) in the state's colour. Behind the tabs lies the parent's image while the
// adapter's TabsBGTransparent is set, else the skin's face colour. A row too long for the control
// has a scroller child: Init hooks it with the up-down member.

#include "adapter/Subclass.h"

namespace zp {

class TzpaTabSubclass : public TzpaSubclass {
public:
    TzpaTabSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Init() override;
    void Paint(TCanvas& canvas) override;
    void ChangeSkinData() override;

    int HotTab() const { return m_hotTab; }

private:
    void WMSize(TMessage& message);
    void WMHScroll(TMessage& message);
    void WMEraseBkgnd(TMessage& message);
    void WMMouseMove(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void WMParentBgChanged(TMessage& message);

    int m_hotTab = -1;
};

} // namespace zp
