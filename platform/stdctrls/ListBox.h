#pragma once
// TListBox: a list of lines over the system's LISTBOX class. Items are kept by the control
// (TControlItems) and in the window while it exists; the selection lives in the window and is
// read back from it (kept here while there is no window). Owner-drawn styles draw each row with
// OnDrawItem on Canvas (the plain row when unset); lbOwnerDrawVariable asks OnMeasureItem for
// each row's height. A change of the selection by the user fires OnClick, a double click
// OnDblClick.

#include "platform/comctl/ComCtl.h"
#include "platform/stdctrls/ControlItems.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Set.h"
#include "platform/vcl/WinControl.h"

#include <memory>
#include <vector>

namespace zp {

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TOwnerDrawStateFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused, odComboBoxEdit };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
using TDrawItemEvent
    = std::function<void(TWinControl* control, int index, TRect rect, TOwnerDrawState state)>;
using TMeasureItemEvent = std::function<void(TWinControl* control, int index, int& height)>;

// The owner-draw state of a DRAWITEMSTRUCT's itemState.
TOwnerDrawState OwnerDrawStateOf(UINT itemState);
// One owner-drawn item of a list or combo box: the canvas takes the item's DC, the control's font
// and the selection colours, draw paints the item, and the focus rectangle follows.
void DrawOwnerItem(TCanvas& canvas, const TControl& control, const DRAWITEMSTRUCT& item,
    const std::function<void(int, const TRect&, TOwnerDrawState)>& draw);

class TCustomListBox : public TWinControl {
    ZP_CLASS(TCustomListBox, TWinControl)
public:
    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;

    TStrings* Items() { return m_items.get(); }
    void SetItems(const TStrings& items) { m_items->Assign(items); }
    int Count() const { return m_items->Count(); }
    // The selected line (single selection) or the caret line (multiple); -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int value);
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    int SelCount() const;
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool value);
    bool ExtendedSelect() const { return m_extendedSelect; }
    void SetExtendedSelect(bool value);
    bool Sorted() const { return m_items->Sorted(); }
    void SetSorted(bool value);
    TListBoxStyle Style() const { return m_style; }
    void SetStyle(TListBoxStyle value);
    int ItemHeight() const;
    void SetItemHeight(int value);
    int TopIndex() const;
    void SetTopIndex(int value);
    // More than 0: the rows flow into that many columns across the width.
    int Columns() const { return m_columns; }
    void SetColumns(int value);
    // The row of item index in client coordinates.
    TRect ItemRect(int index) const;
    // The item at a client point, -1 when none (existing: the nearest one).
    int ItemAtPos(TPoint p, bool existing) const;
    void Clear() { m_items->Clear(); }
    // The canvas an owner-drawn row is drawn on, valid during OnDrawItem.
    TCanvas* Canvas() { return m_canvas.get(); }

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TCustomListBox>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;
    // Draws row index on Canvas (OnDrawItem, else the plain row).
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);
    virtual void MeasureItem(int index, int& height);
    HWND WindowIfAny() const;
    TControlItems& ItemList() { return *m_items; }
    // Makes the list owner-drawn whatever Style says (a check list box draws its boxes).
    void ForceOwnerDraw() { m_forceOwnerDraw = true; }

private:
    bool m_forceOwnerDraw = false;
    std::unique_ptr<TControlItems> m_items;
    std::unique_ptr<TCanvas> m_canvas;
    bool m_multiSelect = false;
    bool m_extendedSelect = true;
    TListBoxStyle m_style = lbStandard;
    int m_itemHeight = 16;
    int m_columns = 0;
    // The selection while there is no window.
    int m_itemIndex = -1;
    int m_topIndex = 0;
    std::vector<bool> m_selected;
};

class TListBox : public TCustomListBox {
    ZP_CLASS(TListBox, TCustomListBox)
public:
    explicit TListBox(TComponent* owner)
        : TCustomListBox(owner)
    {
    }
};

} // namespace zp
