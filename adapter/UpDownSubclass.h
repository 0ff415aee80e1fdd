#pragma once
// TzpaUpDownSubclass: the adapter's up-down control (also the scroller of a tab control). Each
// half is the skin's "resizebutton" in its state - pressed, hot while the mouse is in the
// control, or normal - with an arrow in the state's text colour: up and down for a vertical
// control, left and right for a horizontal one (UDS_HORZ).
//
// For painting the halves split the client area at its middle; for hit testing the second half is
// as large as the first, counted from the far end, so that the middle row (or column) of an odd
// size belongs to neither.

#include "adapter/Subclass.h"

namespace zp {

class TzpaUpDownSubclass : public TzpaSubclass {
public:
    TzpaUpDownSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;

    bool Vertical() const;
    // The halves as painted.
    TRect FirstHalf() const;
    TRect SecondHalf() const;
    // The halves as hit.
    TRect FirstHitHalf() const { return FirstHalf(); }
    TRect SecondHitHalf() const;

    bool FirstPressed() const { return m_firstPressed; }
    bool SecondPressed() const { return m_secondPressed; }
    bool FirstHot() const { return m_firstHot; }
    bool SecondHot() const { return m_secondHot; }

private:
    void PaintHalf(DC& dc, const TRect& E, bool hot, bool pressed, int arrow);
    void WMMouseMove(TMessage& message);
    void WMLButtonDown(TMessage& message);
    void WMLButtonUp(TMessage& message);

    bool m_firstPressed = false;
    bool m_secondPressed = false;
    bool m_firstHot = false;
    bool m_secondHot = false;
};

} // namespace zp
