// The geometry and plain look of a date-time picker: the DTS_SHOWNONE check box at the left, the
// fields in a row (the selected one highlighted while the control has the focus, all greyed
// without a value), and the drop-down button — a square SM_CXVSCROLL wide at the right, where
// DTS_UPDOWN puts the up-down instead. The frame is the window's edge (WS_EX_CLIENTEDGE), drawn
// by the default procedure. The background is asked of the parent (WM_CTLCOLOREDIT, or
// WM_CTLCOLORSTATIC while disabled).
#include "platform/comctl/DateTimeState.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp::comctl {

namespace {
constexpr int kCheckWidth = 17;
constexpr int kTextInset = 2;
} // namespace

DateTimeLayout LayoutDateTime(HWND hwnd, const DateTimeState& s)
{
    const TRect client = GetClientRect(hwnd);
    DateTimeLayout l;
    const int side = std::min(GetSystemMetrics(SM_CXVSCROLL), std::max(0, client.Width()));
    const TRect right(client.right - side, client.top, client.right, client.bottom);
    if (s.HasUpDown())
        l.updown = right;
    else
        l.button = right;
    int left = client.left;
    if (s.ShowNone()) {
        l.check = TRect(left, client.top, left + kCheckWidth, client.bottom);
        left = l.check.right;
    }
    l.fieldsArea = TRect(left + kTextInset, client.top, right.left, client.bottom);
    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    int x = l.fieldsArea.left;
    for (const DateField& f : s.fields) {
        const int w = dc.GetTextExtent(FieldText(f, s.value)).cx;
        l.fieldRects.push_back(TRect(x, client.top, x + w, client.bottom));
        x += w;
    }
    return l;
}

void PaintDateTime(HWND hwnd, const DateTimeState& s, HDC dc)
{
    const TRect client = GetClientRect(hwnd);
    const DateTimeLayout l = LayoutDateTime(hwnd, s);
    const bool enabled = IsWindowEnabled(hwnd);
    if (s.font)
        dc->SetFont(s.font);
    dc->SetTextColor(enabled ? TColor(clWindowText) : TColor(clGrayText));
    dc->SetBkColor(enabled ? TColor(clWindow) : TColor(clBtnFace));
    const std::optional<TColor> background = AskParentColors(hwnd, dc,
        enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, enabled ? TColor(clWindow) : TColor(clBtnFace));
    const TColor textColor = enabled && s.checked ? dc->TextColor() : TColor(clGrayText);
    if (background)
        dc->FillRect(
            TRect(client.left, client.top, l.button.IsEmpty() ? l.updown.left : l.button.left, client.bottom),
            *background);

    if (!l.check.IsEmpty()) {
        const TRect box = TRect::FromSize(l.check.left + 2, (l.check.top + l.check.bottom - 13) / 2, 13, 13);
        DrawFrameControl(dc, box, DFC_BUTTON,
            DFCS_BUTTONCHECK | (s.checked ? DFCS_CHECKED : 0u) | (enabled ? 0u : DFCS_INACTIVE));
    }

    dc->SaveDC();
    dc->IntersectClipRect(l.fieldsArea);
    dc->SetBkMode(TRANSPARENT);
    for (size_t i = 0; i < s.fields.size(); ++i) {
        const DateField& f = s.fields[i];
        TRect r = l.fieldRects[i];
        const bool selected = int(i) == s.selField && s.focused && s.checked && enabled && !s.dropped;
        if (selected)
            dc->FillRect(r, clHighlight);
        dc->SetTextColor(selected ? TColor(clHighlightText) : textColor);
        // While digits of a year are typed they show instead of the year.
        const std::string text = int(i) == s.selField && f.kind == FieldKind::Year && !s.typed.empty()
            ? s.typed
            : FieldText(f, s.value);
        dc->DrawText(text, r, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    }
    dc->RestoreDC(-1);

    if (!l.button.IsEmpty()) {
        UINT state = DFCS_SCROLLCOMBOBOX;
        if (s.dropped)
            state |= DFCS_PUSHED | DFCS_FLAT;
        if (!enabled)
            state |= DFCS_INACTIVE;
        DrawFrameControl(dc, l.button, DFC_SCROLL, state);
    }
}

} // namespace zp::comctl
