#pragma once
// TzpaDateTimeSubclass: the adapter's date-time picker. It has the edit's skinned frame and
// colours; over the control's own painting it paints the drop-down button from the skin
// (DropDownButton.h): hot while the pointer is over the button, dropped while the calendar is
// open. A picker with an up-down instead of the button (a time picker) keeps its own.

#include "adapter/EditSubclass.h"

namespace zp {

class TzpaDateTimeSubclass : public TzpaEditSubclass {
public:
    TzpaDateTimeSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

private:
    // The button in client coordinates; empty when the picker shows none.
    TRect ButtonRect() const;
    // The button painted into dc (a DC of the client area when dc is null).
    void PaintButton(HDC dc);
    void SetHot(bool hot);

    void WMPaint(TMessage& message);
    void WMMouseMove(TMessage& message);
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void CNNotify(TMessage& message);
    void WMTimer(TMessage& message);
    void WMSkinnedHeaderPaint(TMessage& message);

    bool m_buttonHot = false;
    bool m_dropped = false;
    // Redrawing is off from the drop until the timer: the control's own button must not flash.
    bool m_redrawOff = false;
};

} // namespace zp
