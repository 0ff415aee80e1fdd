#pragma once
// TzpaTrackBarSubclass: the adapter's track bar. Over what lies behind the control it draws the
// skin slider's ruler along the channel (TBM_GETCHANNELRECT), the tick marks beside it and the
// thumb at TBM_GETTHUMBRECT: the slider's thumb (its left half, the right half while pressed),
// or, for a bar with ticks on both sides, the button of the track description ("trackbar" for a
// vertical bar, "htrackbar" for a horizontal one). The thumb shows pressed from a press on it to
// the next release.

#include "adapter/Subclass.h"

namespace zp {

class TzpaTrackBarSubclass : public TzpaSubclass {
public:
    TzpaTrackBarSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;
    bool ThumbPressed() const { return m_thumbPressed; }

private:
    void WMLButtonDown(TMessage& message);
    void WMLButtonUp(TMessage& message);
    void TBMSetPos(TMessage& message);
    void Invalidated(TMessage& message);
    void WMEraseBkgnd(TMessage& message);

    bool m_thumbPressed = false;
};

} // namespace zp
