#pragma once
// TCheckListBox: a list box with a check box before each line. A click on the box or Space on
// the caret line moves its state on (unchecked, checked, grayed when AllowGrayed) and fires
// OnClickCheck; code setting a state does not. The states follow their lines as lines are
// inserted and deleted.

#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/StdTypes.h"

namespace zp {

class TCheckListBox : public TCustomListBox {
    ZP_CLASS(TCheckListBox, TCustomListBox)
public:
    explicit TCheckListBox(TComponent* owner);

    bool Checked(int index) const { return State(index) == cbChecked; }
    void SetChecked(int index, bool value) { SetState(index, value ? cbChecked : cbUnchecked); }
    TCheckBoxState State(int index) const;
    void SetState(int index, TCheckBoxState value);
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool value) { m_allowGrayed = value; }
    // The box of a row, in client coordinates.
    TRect CheckRect(int index) const;

    TNotifyEvent OnClickCheck;
    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TCheckListBox>& p);

protected:
    void WndProc(TMessage& message) override;
    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;

private:
    void Toggle(int index);
    bool m_allowGrayed = false;
};

} // namespace zp
