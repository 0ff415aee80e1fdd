#pragma once
// TzpaComboBoxSubclass: the adapter's combo box. It paints the field itself: the skin's "memo"
// frame, the drop-down button (DropDownButton.h; hot while the pointer is over it, dropped while
// the list is open) and, for a drop-down list, the selected item as a row of the skin's "listbox"
// description. Items in the list itself are the list's business: the combo's drop-down list window
// is hooked once, with the combo-list member, when the combo is first initialised or reports the
// list's colours.

#include "adapter/Subclass.h"

namespace zp {

class TzpaComboBoxSubclass : public TzpaSubclass {
public:
    TzpaComboBoxSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Init() override;
    void Paint(TCanvas& canvas) override;

    // The drop-down list window once hooked (0 before).
    HWND ListWindow() const { return m_listWindow; }

private:
    // Hooks list (the combo's own drop-down list only) with the combo-list member, once.
    void HookList(HWND list);
    // The pointer is over the drop-down button.
    bool ButtonHot() const;

    void WMCtlColorListBox(TMessage& message);
    void WMSkinnedPaint(TMessage& message);
    void CNCommand(TMessage& message);
    void WMMouseMove(TMessage& message);
    void PassOn(TMessage& message);

    HWND m_listWindow = nullptr;
    bool m_buttonHot = false;
};

} // namespace zp
