#pragma once
// TzpaComboListBoxSubclass: the drop-down list of a combo box (a raw ComboLBox window, hooked by
// the combo box's member). The list draws its items itself; the member paints a skinned vertical
// bar over the list's own bar, from the adapter's VScrollSkinDataName description, and serves
// that bar's mouse itself: the arrows move the top item by one, the track by a page, the thumb
// drags the list, the wheel moves it by one item. Its geometry comes from the list's item count,
// top index and item height, so it follows every way the list scrolls.

#include "adapter/ScrollBarParts.h"
#include "adapter/Subclass.h"

namespace zp {

class TzpaComboListBoxSubclass : public TzpaSubclass {
public:
    TzpaComboListBoxSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas&) override { } // the list paints its items itself
    void ChangeSkinData() override;
    // Hooked: the bar shows at once.
    void Init() override { ChangeSkinData(); }

    // The bar in the list's window coordinates; an empty bar while the list has nothing to scroll.
    TzpaBarParts Parts() const;
    // Paints the bar on dc (window coordinates).
    void PaintBar(HDC dc);

private:
    void RedrawBar();
    int Count() const;
    int TopIndex() const;
    int VisibleRows() const;
    void SetTopIndex(int index);
    // A press at a window point: true when the bar took it.
    bool Press(TPoint p);
    TPoint WindowPointFromClient(LPARAM lParam) const;
    TPoint WindowPointFromScreen(LPARAM lParam) const;
    void Drag(TPoint p);
    bool EndPress();
    void SetHot(TPoint p);

    void WMNCPaint(TMessage& message);
    void WMPrint(TMessage& message);
    void WMNCLButtonDown(TMessage& message);
    void WMLButtonDown(TMessage& message);
    void WMLButtonUp(TMessage& message);
    void WMMouseMove(TMessage& message);
    void WMNCMouseMove(TMessage& message);
    void MouseMoveAt(TMessage& message, TPoint p);
    void WMMouseWheel(TMessage& message);
    void PassOnAndRedraw(TMessage& message);
    void WMCaptureChanged(TMessage& message);

    uint8_t m_thumb = 0, m_inc = 0, m_dec = 0;
    bool m_dragging = false;
    int m_dragOffset = 0; // from the thumb's start to the press point, along the bar
};

} // namespace zp
