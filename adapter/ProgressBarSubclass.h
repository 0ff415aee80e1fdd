#pragma once
// TzpaProgressBarSubclass: the adapter's progress bar. The well is the skin's "gauge" ("vgauge"
// for a vertical bar) stretched to the control, the filled part its "progressrect" composed over
// the share of "progressarea" that the position (PBM_GETPOS within PBM_GETRANGE) covers: from the
// left, or from the bottom upward for a vertical bar. A frame the window has around its client
// area takes the skin's button-face colour.

#include "adapter/Subclass.h"

namespace zp {

class TzpaProgressBarSubclass : public TzpaSubclass {
public:
    TzpaProgressBarSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;

private:
    void WMNCPaint(TMessage& message);
    void WMEraseBkgnd(TMessage& message);
};

} // namespace zp
