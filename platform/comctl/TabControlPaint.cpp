// The plain look of a tab control: the page's raised frame, the tabs as raised edges open toward
// the page (the selected one 2 px larger and joined to the page), buttons as raised or, when
// selected, sunken boxes; the text centred, and the focus rectangle on the focused tab of a
// focused control. Tabs right of the scroller's edge are cut there.
#include "platform/comctl/TabControlState.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

void PaintTabControl(HWND hwnd, const TabControlState& s, HDC dc, const TRect& area)
{
    const TabLayout& L = s.layout;
    const TRect client(0, 0, s.client.cx, s.client.cy);
    dc->FillRect(client.Intersected(area), clBtnFace);
    const bool bottom = s.Has(TCS_BOTTOM);
    const bool buttons = s.Has(TCS_BUTTONS);
    if (!L.frame.IsEmpty()) {
        TRect f = L.frame;
        DrawEdge(dc, f, EDGE_RAISED, BF_RECT | BF_SOFT);
    }
    if (s.font)
        dc->SetFont(s.font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(IsWindowEnabled(hwnd) ? TColor(clBtnText) : TColor(clGrayText));
    dc->SaveDC();
    dc->IntersectClipRect(TRect(0, 0, L.visibleRight + (buttons ? 0 : 2), s.client.cy));
    // The selected tab last: it overlaps its neighbours.
    auto drawTab = [&](int i) {
        TRect r = L.tabs[size_t(i)];
        if (r.right <= 0 || r.left >= L.visibleRight)
            return;
        const bool selected = i == s.curSel;
        if (buttons) {
            TRect b = r;
            if (selected)
                dc->FillRect(b, clBtnHighlight);
            DrawEdge(dc, b, selected ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);
        } else {
            if (selected)
                r = r.Inflated(2, 2); // larger, and reaching over the frame's edge into the page
            dc->FillRect(r, clBtnFace);
            TRect e = r;
            DrawEdge(dc, e, EDGE_RAISED, (bottom ? BF_BOTTOM : BF_TOP) | BF_LEFT | BF_RIGHT | BF_SOFT);
            if (selected) {
                // Join the page: nothing of the frame's edge under it, save its ends.
                const TRect join = bottom ? TRect(r.left + 2, L.frame.bottom - 2, r.right - 2, r.top + 2)
                                          : TRect(r.left + 2, r.bottom - 2, r.right - 2, L.frame.top + 2);
                dc->FillRect(join, clBtnFace);
            }
        }
        TRect text = L.tabs[size_t(i)];
        if (selected && !buttons)
            text.Translate(0, bottom ? 1 : -1);
        if (selected && buttons)
            text.Translate(1, 1);
        dc->DrawText(s.items[size_t(i)].text, text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        if (s.focused && i == s.curFocus)
            DrawFocusRect(dc, L.tabs[size_t(i)].Inflated(-3, -3));
    };
    for (int i = 0; i < s.Count(); ++i)
        if (L.tabs[size_t(i)].Intersects(area.Inflated(2, 2)) && i != s.curSel)
            drawTab(i);
    if (s.Valid(s.curSel))
        drawTab(s.curSel);
    dc->RestoreDC(-1);
}

} // namespace zp::comctl
