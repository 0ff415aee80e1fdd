/*
 * A group box that makes one TRadioButton per line of its Items list and keeps ItemIndex equal to
 * the checked button. Any change to Items runs UpdateButtons, which deletes or adds buttons at the
 * end to match the count, then sets captions and checks, then lays the buttons out with
 * ArrangeButtons. m_updating marks checks made by the group itself, so ButtonClicked ignores them.
 * While loading, ItemIndex is only stored and no buttons are built; Loaded builds them and applies
 * the stored index.
 */
#include "platform/stdctrls/RadioGroup.h"

#include "platform/stdctrls/RadioButton.h"

#include <algorithm>

namespace zp {

void TRadioGroup::DefineClassProperties(TPropertyTable<TRadioGroup>& p)
{
    p.Integer("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1, 1, 16);
    p.Integer("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1);
    p.Strings("Items", &TRadioGroup::Items);
}

TRadioGroup::TRadioGroup(TComponent* owner)
    : TGroupBox(owner)
    , m_items(std::make_unique<TStringList>())
{
    m_items->OnChange = [this] { UpdateButtons(); };
}

// The handler captures this, so it is dropped before the list outlives the group's own code.
TRadioGroup::~TRadioGroup() { m_items->OnChange = nullptr; }

TRadioButton* TRadioGroup::Buttons(int index) const
{
    return index >= 0 && index < int(m_buttons.size()) ? m_buttons[size_t(index)] : nullptr;
}

void TRadioGroup::SetItemIndex(int value)
{
    if (ComponentState().Contains(csLoading)) {
        m_itemIndex = value; // the items may come later
        return;
    }
    // With 3 buttons, 7 becomes 2 and -5 becomes -1.
    value = std::clamp(value, -1, int(m_buttons.size()) - 1);
    if (value == m_itemIndex)
        return;
    m_itemIndex = value;
    m_updating = true;
    if (TRadioButton* b = Buttons(value))
        b->SetChecked(true);
    else
        for (TRadioButton* other : m_buttons)
            other->SetChecked(false);
    m_updating = false;
}

void TRadioGroup::SetColumns(int value)
{
    value = std::clamp(value, 1, 16);
    if (value == m_columns)
        return;
    m_columns = value;
    ArrangeButtons();
}

void TRadioGroup::Loaded()
{
    TGroupBox::Loaded();
    // m_itemIndex is reset first, so UpdateButtons checks nothing and SetItemIndex sees a change
    // and applies the wanted value.
    const int wanted = m_itemIndex;
    m_itemIndex = -1;
    UpdateButtons();
    SetItemIndex(wanted);
}

void TRadioGroup::UpdateButtons()
{
    if (ComponentState().Contains(csLoading))
        return;
    const int n = m_items->Count();
    while (int(m_buttons.size()) > n) {
        TRadioButton* b = m_buttons.back();
        m_buttons.pop_back();
        delete b;
    }
    while (int(m_buttons.size()) < n) {
        auto* b = new TRadioButton(this);
        const int index = int(m_buttons.size());
        // Each handler keeps the index fixed at creation; buttons are only added or removed at the
        // end, so that index stays right.
        b->OnClick = [this, index](TObject*) { ButtonClicked(index); };
        b->SetParent(this);
        m_buttons.push_back(b);
    }
    for (int i = 0; i < n; ++i)
        m_buttons[size_t(i)]->SetCaption(m_items->Get(i));
    // When the items shrink below the checked line, the choice becomes none.
    if (m_itemIndex >= n)
        m_itemIndex = -1;
    m_updating = true;
    for (int i = 0; i < n; ++i)
        m_buttons[size_t(i)]->SetChecked(i == m_itemIndex);
    m_updating = false;
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons()
{
    if (m_buttons.empty())
        return;
    TRect r = ClientRect();
    AdjustClientRect(r);
    const int n = int(m_buttons.size());
    // Buttons fill column by column. For example, 5 buttons in 2 columns give 3 rows: buttons 0 to
    // 2 go in column 0 and buttons 3 and 4 in column 1.
    const int rows = (n + m_columns - 1) / m_columns;
    const int w = r.Width() / m_columns;
    const int h = std::max(1, r.Height() / std::max(rows, 1));
    for (int i = 0; i < n; ++i) {
        const int col = i / rows, row = i % rows;
        // Each button starts 6 pixels into its column and is 8 pixels narrower, leaving 2 pixels
        // on its right.
        m_buttons[size_t(i)]->SetBounds(r.left + 6 + col * w, r.top + row * h, std::max(0, w - 8), h);
    }
}

void TRadioGroup::ButtonClicked(int index)
{
    if (m_updating)
        return;
    TRadioButton* b = Buttons(index);
    // Clicks that leave the button unchecked, or that repeat the current choice, fire no OnClick.
    if (!b || !b->Checked() || index == m_itemIndex)
        return;
    m_itemIndex = index;
    Click();
}

void TRadioGroup::WndProc(TMessage& m)
{
    TGroupBox::WndProc(m);
    // The base handles the message first; the buttons are then laid out again for the new size or
    // font.
    if (m.Msg == WM_SIZE || m.Msg == CM_FONTCHANGED)
        ArrangeButtons();
}

} // namespace zp
