// The plain look of a combo box: a sunken field with the drop-down button at its right; a
// CBS_DROPDOWNLIST combo box draws its selected item there, highlighted while it has the focus
// and is closed (or lets its parent draw it, owner-drawn).
#include "platform/comctl/ComboBoxState.h"
#include "platform/comctl/ListBox.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

namespace {
// Two pixels on each side; ComboHeight adds 2 * kEdge and LayoutCombo insets the field by kEdge on
// every side.
constexpr int kEdge = 2; // the sunken edge around the field
} // namespace

// The field height, the edge above and below, and one pixel above and below the item, which
// LayoutCombo insets by 1. With the default fieldHeight of 15 this gives 15 + 4 + 2 = 21.
int ComboHeight(const ComboBoxState& s) { return s.fieldHeight + 2 * kEdge + 2; }

ComboLayout LayoutCombo(const ComboBoxState& s, const TRect& client)
{
    ComboLayout l;
    // A CBS_SIMPLE field is only as tall as ComboHeight, capped at the client bottom, and the rest
    // below it becomes the list. The drop-down kinds use the whole client height.
    const int fieldBottom = s.Simple() ? std::min(client.bottom, ComboHeight(s)) : client.bottom;
    l.field = TRect(client.left + kEdge, client.top + kEdge, client.right - kEdge, fieldBottom - kEdge);
    if (!s.Simple()) {
        // The button is a scroll bar wide but never wider than the field. The max(0, ...) keeps a
        // collapsed field from giving a negative width; for example, a 10-pixel field with
        // 17-pixel scroll bars gets a 10-pixel button.
        const int w = std::min(GetSystemMetrics(SM_CXVSCROLL), std::max(0, l.field.Width()));
        l.button = TRect(l.field.right - w, l.field.top, l.field.right, l.field.bottom);
    } else {
        l.list = TRect(client.left, fieldBottom, client.right, client.bottom);
    }
    // The item sits one pixel inside the field and stops short of the button in the drop-down
    // kinds.
    l.item = TRect(l.field.left + 1, l.field.top + 1, (s.Simple() ? l.field.right : l.button.left) - 1,
        l.field.bottom - 1);
    return l;
}

void PaintComboBox(HWND hwnd, const ComboBoxState& s, HDC dc)
{
    const TRect client = GetClientRect(hwnd);
    const ComboLayout l = LayoutCombo(s, client);
    const bool enabled = IsWindowEnabled(hwnd);
    // The sunken edge runs from the client top to kEdge below the field, so for CBS_SIMPLE it does
    // not frame the list.
    TRect outer(client.left, client.top, client.right, l.field.bottom + kEdge);
    if (s.Simple() && !l.list.IsEmpty())
        dc->FillRect(TRect(client.left, outer.bottom, client.right, l.list.top), clBtnFace);
    DrawEdge(dc, outer, EDGE_SUNKEN, BF_RECT);

    dc->SetTextColor(enabled ? TColor(clWindowText) : TColor(clGrayText));
    dc->SetBkColor(enabled ? TColor(clWindow) : TColor(clBtnFace));
    const std::optional<TColor> background
        = AskParentColors(hwnd, dc, WM_CTLCOLOREDIT, enabled ? TColor(clWindow) : TColor(clBtnFace));
    // The text colour is read back after the parent's answer, so a colour the parent set is kept
    // while enabled; a disabled control always gets gray text.
    const TColor textColor = enabled ? dc->TextColor() : TColor(clGrayText);
    if (background) {
        TRect f = l.field;
        // The fill stops at the button's left edge in the drop-down kinds.
        f.right = s.Simple() ? f.right : l.button.left;
        dc->FillRect(f, *background);
    }
    if (!l.button.IsEmpty()) {
        // The button looks pushed and flat while buttonDown is set, and inactive while the window
        // is disabled.
        UINT state = DFCS_SCROLLCOMBOBOX;
        if (s.buttonDown)
            state |= DFCS_PUSHED | DFCS_FLAT;
        if (!enabled)
            state |= DFCS_INACTIVE;
        DrawFrameControl(dc, l.button, DFC_SCROLL, state);
    }
    // Only CBS_DROPDOWNLIST draws an item in the field; the other kinds leave the field to their
    // edit.
    if (!s.DropDownList())
        return;

    // The highlight shows only while the control is focused, closed and enabled.
    const bool highlight = s.focused && !s.dropped && enabled;
    const int sel = s.shownSel;
    if (s.OwnerDraw()) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = UINT(GetWindowLong(hwnd, GWL_ID));
        dis.itemID = UINT(sel);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = UINT(ODS_COMBOBOXEDIT) | (highlight ? UINT(ODS_SELECTED | ODS_FOCUS) : 0u)
            | (enabled ? 0u : UINT(ODS_DISABLED));
        dis.hwndItem = hwnd;
        dis.hDC = dc;
        dis.rcItem = l.item;
        // With no selection (sel is -1), itemID becomes UINT(-1) and the list is not asked for
        // item data, which stays 0.
        dis.itemData = sel >= 0 ? ULONG_PTR(SendMessage(s.list, LB_GETITEMDATA, WPARAM(sel), 0)) : 0;
        // The clip limits the parent's drawing to the item rectangle, and RestoreDC(-1) undoes
        // both the clip and the text colour.
        dc->SaveDC();
        dc->IntersectClipRect(l.item);
        dc->SetTextColor(textColor);
        if (HWND parent = GetParent(hwnd))
            SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        dc->RestoreDC(-1);
        return;
    }
    // The order matters: the highlight fill goes first, then the text, then the focus rectangle on
    // top.
    if (highlight)
        dc->FillRect(l.item, clHighlight);
    if (sel >= 0) {
        dc->SaveDC();
        dc->IntersectClipRect(l.item);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(highlight ? TColor(clHighlightText) : textColor);
        TRect r = l.item;
        // The text starts two pixels in from the item's left edge.
        r.left += 2;
        dc->DrawText(GetListBoxText(s.list, sel), r, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        dc->RestoreDC(-1);
    }
    if (highlight)
        DrawFocusRect(dc, l.item);
}

} // namespace zp::comctl
