// The plain look of a list box: rows in the colours the owner answers to WM_CTLCOLORLISTBOX,
// the selected rows in the highlight colours, the dotted focus rectangle on the caret item of
// a focused list, and for owner-drawn lists one WM_DRAWITEM per visible row. Only rows that
// meet the area being painted are drawn, whatever the number of items.
#include "platform/comctl/ListBoxState.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Region.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

int DefaultItemHeight()
{
    DC dc;
    return dc.GetTextMetrics().height;
}

HWND ListOwner(HWND hwnd, const ListBoxState& s) { return s.combo ? s.combo : GetParent(hwnd); }

namespace {

void DrawOwnerItem(HWND hwnd, const ListBoxState& s, HDC dc, int index, const TRect& r)
{
    DRAWITEMSTRUCT dis;
    dis.CtlType = s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
    dis.CtlID = UINT(GetWindowLong(hwnd, GWL_ID));
    dis.itemID = UINT(index);
    dis.itemAction = ODA_DRAWENTIRE;
    if (s.IsSelected(index))
        dis.itemState |= ODS_SELECTED;
    if (s.focused && index == s.caret)
        dis.itemState |= ODS_FOCUS;
    if (!IsWindowEnabled(hwnd))
        dis.itemState |= ODS_DISABLED;
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = r;
    dis.itemData = s.items.At(index).data;
    if (HWND owner = ListOwner(hwnd, s))
        SendMessage(owner, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

} // namespace

void PaintListBox(HWND hwnd, const ListBoxState& s, HDC dc, const TRect& area)
{
    // The colours: the owner may set the DC's text colour and answer the background.
    dc->SetTextColor(clWindowText);
    dc->SetBkColor(clWindow);
    const std::optional<TColor> background
        = AskParentColors(s.combo ? s.combo : hwnd, dc, WM_CTLCOLORLISTBOX, clWindow);
    const bool enabled = IsWindowEnabled(hwnd);
    const TColor textColor = enabled ? dc->TextColor() : TColor(clGrayText);

    const TRect client(0, 0, s.client.cx, s.client.cy);
    Region rest(client.Intersected(area));
    int first = 0, last = 0;
    VisibleRange(s, first, last);
    for (int i = first; i < last; ++i) {
        TRect r = ItemRect(s, i);
        if (s.MultiColumn() && r.right > client.right)
            r.right = r.left + ColumnWidth(s);
        if (!r.Intersects(area))
            continue;
        rest.Subtract(Region(r));
        const bool selected = s.IsSelected(i);
        dc->SaveDC();
        dc->IntersectClipRect(r.Intersected(client));
        if (s.OwnerDraw()) {
            if (background)
                dc->FillRect(r, *background);
            dc->SetTextColor(textColor);
            DrawOwnerItem(hwnd, s, dc, i, r);
            dc->RestoreDC(-1);
            continue;
        }
        const bool highlight = selected && !s.NoSel();
        if (highlight)
            dc->FillRect(r, clHighlight);
        else if (background)
            dc->FillRect(r, *background);
        dc->SetTextColor(highlight ? (enabled ? TColor(clHighlightText) : TColor(clGrayText)) : textColor);
        dc->SetBkMode(TRANSPARENT);
        TRect text = r;
        text.left += 2;
        UINT flags = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
        if (s.style & LBS_USETABSTOPS)
            flags |= DT_EXPANDTABS;
        dc->DrawText(s.items.At(i).text, text, flags);
        if (s.focused && i == s.caret && !s.combo)
            DrawFocusRect(dc, r.left < 0 ? TRect(0, r.top, client.right, r.bottom) : r);
        dc->RestoreDC(-1);
    }
    // An empty focused list still shows where the caret is.
    if (s.focused && s.Count() == 0 && !s.combo && !s.OwnerDraw()) {
        if (background)
            dc->FillRegion(rest, *background);
        DrawFocusRect(dc, TRect(0, 0, client.right, s.itemHeight));
        return;
    }
    if (background)
        dc->FillRegion(rest, *background);
}

} // namespace zp::comctl
