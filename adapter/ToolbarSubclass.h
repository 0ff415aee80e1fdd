#pragma once
// TzpaToolbarSubclass: the adapter's tool bar. The bar is filled from the adapter's tool-bar panel
// description (ToolBarSkinDataName, "resizetoolpanel" at first) and each button is drawn in the
// adapter's speed-button look (SpeedButtonSkinDataName), then its image and caption over it. All
// it knows of the bar comes from the tool bar's own messages (TB_BUTTONCOUNT, TB_GETBUTTON,
// TB_GETBUTTONINFO, TB_GETITEMRECT, TB_GETIMAGELIST, TB_GETSTYLE, WM_GETFONT), so any window that
// answers them as the TOOLBAR class does is skinned alike.
//
// A button's look (first match wins; a disabled button is never hot):
//   down (checked or pressed), "downskinrect" given      "downskinrect"     "downfontcolor"
//   neither down nor hot, or no "activeskinrect"         "skinrect"         "fontcolor"
//                                                        (a flat bar draws no face: the bar shows)
//   otherwise (hot)                                      "activeskinrect"   "activefontcolor"
// Hot: the button under the mouse while the mouse is in the bar, or the button whose drop-down
// menu is open; that button shows its face hot and its arrow part down.

#include "adapter/BarSubclass.h"

namespace zp {

class TzpaToolbarSubclass : public TzpaBarSubclass {
public:
    TzpaToolbarSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;

    // The button under the mouse (-1: none) and the button whose drop-down menu is open.
    int HotButton() const { return m_hotButton; }
    int DropDownButton() const { return m_dropDownButton; }

private:
    // The mouse is over the bar: told by the bar's own messages and kept by the adapter's
    // tracking timer (which alone sees the pointer leave for another application's window).
    bool MouseInBar() const;
    void ResetDropDown();

    void CNNotify(TMessage& message);
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void WMMouseMove(TMessage& message);

    int m_hotButton = -1;
    int m_dropDownButton = -1;
    bool m_mouseIn = false;
};

} // namespace zp
