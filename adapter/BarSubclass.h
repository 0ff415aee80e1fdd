#pragma once
// TzpaBarSubclass: what the adapter's tool bar and cool bar have in common. Both paint the whole
// bar themselves into a buffer, so the window's own erase is swallowed and a new size repaints
// everything; both stand their parts on a plain face overlaid with a panel description's
// background (adapter/BarBackground.h).

#include "adapter/Subclass.h"

#include <string>

namespace zp {

class TzpaBarSubclass : public TzpaSubclass {
protected:
    TzpaBarSubclass();

    // The base messages with the bar's size and erase handlers.
    static TzpaMessageTable BarMessages();
    // The member has all it paints with: an active skin, the bar's window, the canvas's DC and
    // the adapter.
    bool CanPaint(TCanvas& canvas) const;
    // The skin's button face over the whole bar, then the background of the panel description
    // named panelName where the skin has one.
    void FillBar(DC& dc, const std::string& panelName) const;

    void WMSize(TMessage& message);
    void WMEraseBkgnd(TMessage& message);
};

} // namespace zp
