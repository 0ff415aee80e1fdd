#pragma once
// TzpaPanelSubclass: the adapter's panel, painted from the adapter's panel description
// (PanelSkinDataName, "panel" at first): the description's background picture, or its client
// part, stretched or tiled over the panel; the border bands around it when the panel has a bevel;
// then the caption on one line with the panel's alignment in the skin's label colour. A change
// of size tells the children that what lies behind them changed.

#include "adapter/Subclass.h"

namespace zp {

class TzpaPanelSubclass : public TzpaSubclass {
public:
    TzpaPanelSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;

private:
    void WMSize(TMessage& message);
};

} // namespace zp
