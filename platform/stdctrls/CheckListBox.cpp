/*
 * Adds a check box column to an owner-drawn list box. Each line's state is the tag of its entry in
 * ItemList, so it moves with the line as lines are inserted and deleted, exists without a window,
 * and SetState only repaints the row. DrawItem paints the box in the first kBoxWidth pixels and
 * lets the list draw the rest of the row; WndProc turns a left click inside that column, or Space,
 * into Toggle, which advances the state and fires OnClickCheck.
 */
#include "platform/stdctrls/CheckListBox.h"

#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp {

namespace {
constexpr int kBoxWidth = 17; // the check box's column at the left of a row
} // namespace

void TCheckListBox::DefineClassProperties(TPropertyTable<TCheckListBox>& p)
{
    p.Boolean("AllowGrayed", &TCheckListBox::AllowGrayed, &TCheckListBox::SetAllowGrayed, false);
    ZP_EVENT_PROPERTY(p, TCheckListBox, "OnClickCheck");
}

TCheckListBox::TCheckListBox(TComponent* owner)
    : TCustomListBox(owner)
{
    // Owner drawing is what makes DrawItem run for each row.
    ForceOwnerDraw();
}

void TCheckListBox::Loaded()
{
    TCustomListBox::Loaded();
    EventNames().Bind(this, "OnClickCheck", OnClickCheck);
}

TCheckBoxState TCheckListBox::State(int index) const
{
    // ItemList is non-const, hence the cast; an index out of range raises through the item list's
    // range check.
    return TCheckBoxState(const_cast<TCheckListBox*>(this)->ItemList().Tag(index));
}

void TCheckListBox::SetState(int index, TCheckBoxState value)
{
    if (State(index) == value)
        return;
    ItemList().SetTag(index, int(value));
    if (HWND h = WindowIfAny()) {
        const TRect r = ItemRect(index);
        // Only the changed row is invalidated; false skips erasing the background, since DrawItem
        // fills the box area itself.
        InvalidateRect(h, &r, false);
    }
}

TRect TCheckListBox::CheckRect(int index) const
{
    const TRect r = ItemRect(index);
    return TRect(r.left, r.top, r.left + kBoxWidth, r.bottom);
}

void TCheckListBox::Toggle(int index)
{
    // ItemIndex is -1 with no caret line, so Space then does nothing.
    if (index < 0 || index >= Count())
        return;
    TCheckBoxState next = cbUnchecked;
    switch (State(index)) {
    case cbUnchecked:
        next = cbChecked;
        break;
    case cbChecked:
        // With AllowGrayed the cycle is unchecked, checked, grayed, unchecked; without it only
        // checked and unchecked alternate.
        next = m_allowGrayed ? cbGrayed : cbUnchecked;
        break;
    case cbGrayed:
        next = cbUnchecked;
        break;
    }
    SetState(index, next);
    // Fired only here, so a state set from code raises no event.
    if (OnClickCheck)
        OnClickCheck(this);
}

void TCheckListBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    // The box on the window's colour, the line after it as the list draws it.
    TRect box(rect.left, rect.top, rect.left + kBoxWidth, rect.bottom);
    HDC dc = Canvas()->Handle();
    dc->FillRect(box, ColorToRGB(Color()));
    if (index >= 0 && index < Count()) {
        UINT flags = DFCS_BUTTONCHECK;
        if (State(index) == cbChecked)
            flags |= DFCS_CHECKED;
        else if (State(index) == cbGrayed)
            flags |= DFCS_BUTTON3STATE | DFCS_CHECKED;
        if (!Enabled())
            flags |= DFCS_INACTIVE;
        DrawFrameControl(dc, box, DFC_BUTTON, flags);
    }
    // The list's own drawing starts right of the box, so the text never covers it.
    rect.left = box.right;
    TCustomListBox::DrawItem(index, rect, state);
}

void TCheckListBox::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const TPoint p = LParamToPoint(m.LParam);
        const int index = ItemAtPos(p, false);
        // The inherited handling may run handlers that destroy the control; the token is checked
        // before this object is touched again.
        auto alive = AliveToken();
        TCustomListBox::WndProc(m);
        // Example: a click at x = 5 in row 2 lies inside its CheckRect and toggles it, at x = 30
        // it only selects; a double click in the box toggles a second time.
        if (*alive && index >= 0 && CheckRect(index).Contains(p))
            Toggle(index);
        return;
    }
    case WM_KEYDOWN:
        if (m.WParam == VK_SPACE) {
            Toggle(ItemIndex());
            return;
        }
        break;
    case WM_CHAR:
        // The space is swallowed so the list box does not also take it as a typed character.
        if (m.WParam == ' ')
            return;
        break;
    default:
        break;
    }
    TCustomListBox::WndProc(m);
}

} // namespace zp
