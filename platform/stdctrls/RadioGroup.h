#pragma once
// TRadioGroup: a group box holding one radio button per line of Items, in Columns columns (filled
// column by column). ItemIndex is the checked line (-1: none; a value past the ends is clamped);
// a click on a button that changes it fires OnClick. The buttons belong to the group: they are
// made anew when Items change and are not written to form resources.

#include "platform/base/StringList.h"
#include "platform/stdctrls/GroupBox.h"

#include <memory>
#include <vector>

namespace zp {

class TRadioButton;

class TRadioGroup : public TGroupBox {
    ZP_CLASS(TRadioGroup, TGroupBox)
public:
    explicit TRadioGroup(TComponent* owner);
    ~TRadioGroup() override;

    TStrings* Items() const { return m_items.get(); }
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int value);
    int Columns() const { return m_columns; }
    void SetColumns(int value);
    // The button of line index (for tests and the adapter), or nullptr.
    TRadioButton* Buttons(int index) const;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TRadioGroup>& p);

protected:
    void WndProc(TMessage& message) override;

private:
    void UpdateButtons();
    void ArrangeButtons();
    void ButtonClicked(int index);

    std::unique_ptr<TStringList> m_items;
    std::vector<TRadioButton*> m_buttons; // owned by this component
    int m_itemIndex = -1;
    int m_columns = 1;
    bool m_updating = false;
};

} // namespace zp
