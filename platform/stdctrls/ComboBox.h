#pragma once
// TComboBox: a line of text with a list to choose it from, over the system's COMBOBOX class.
// csDropDown edits the text and drops the list down, csSimple shows the list always,
// csDropDownList only chooses; the owner-drawn styles are drop-down lists drawn by OnDrawItem.
// Items are kept by the control and in the window while it exists (TControlItems); ItemIndex and
// Text are read from the window. A change of the text by the user fires OnChange (also when a
// choice changes it), a choice from the list OnSelect, the list's opening and closing
// OnDropDown and OnCloseUp.

#include "platform/stdctrls/ControlItems.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/WinControl.h"

#include <memory>

namespace zp {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TWinControl {
    ZP_CLASS(TCustomComboBox, TWinControl)
public:
    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;

    TStrings* Items() { return m_items.get(); }
    void SetItems(const TStrings& items) { m_items->Assign(items); }
    int Count() const { return m_items->Count(); }
    int ItemIndex() const;
    void SetItemIndex(int value);
    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle value);
    // Rows the dropped list shows at most before it scrolls.
    int DropDownCount() const { return m_dropDownCount; }
    void SetDropDownCount(int value);
    bool Sorted() const { return m_items->Sorted(); }
    void SetSorted(bool value);
    int ItemHeight() const;
    void SetItemHeight(int value);
    bool DroppedDown() const;
    void SetDroppedDown(bool value);
    void Clear();
    void SetText(const std::string& text) override;
    TCanvas* Canvas() { return m_canvas.get(); }

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TCustomComboBox>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);
    HWND WindowIfAny() const;

private:
    void TextFromWindow();

    std::unique_ptr<TControlItems> m_items;
    std::unique_ptr<TCanvas> m_canvas;
    TComboBoxStyle m_style = csDropDown;
    int m_dropDownCount = 8;
    int m_itemHeight = 16;
    int m_itemIndex = -1; // while there is no window
};

class TComboBox : public TCustomComboBox {
    ZP_CLASS(TComboBox, TCustomComboBox)
public:
    explicit TComboBox(TComponent* owner)
        : TCustomComboBox(owner)
    {
    }
};

} // namespace zp
