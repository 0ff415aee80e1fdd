// The plain look of a tool bar: the button face over the bar's background (raised buttons, or on
// a flat bar nothing until hot), sunken when down, checked buttons lighter; the image centred in
// the face (from the hot or disabled list when set, greyed when disabled without one), the
// caption below it or, on a list bar, at its right; separators as an etched line on flat bars;
// the drop-down arrow in its own part. Everything is read from the one layout.
#include "platform/comctl/ToolBarState.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

namespace {

// The face of a button part: flat bars show only hot or down parts.
void DrawFace(HDC dc, TRect r, bool flat, bool down, bool hot, bool checked)
{
    if (checked && !(flat && hot))
        dc->FillRect(r, cl3DLight);
    if (flat) {
        // One thin line: light above and left when hot, shadow there when down.
        if (down || hot) {
            const TColor topLeft = down ? clBtnShadow : clBtnHighlight;
            const TColor bottomRight = down ? clBtnHighlight : clBtnShadow;
            dc->FillRect(TRect(r.left, r.top, r.right, r.top + 1), topLeft);
            dc->FillRect(TRect(r.left, r.top, r.left + 1, r.bottom), topLeft);
            dc->FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), bottomRight);
            dc->FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), bottomRight);
        }
        return;
    }
    DrawEdge(dc, r, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | (checked ? 0u : UINT(BF_MIDDLE)));
}

void DrawButton(HWND hwnd, ToolBarState& s, const ToolBarLayout& l, HDC dc, int i)
{
    const ToolButton& b = s.buttons[size_t(i)];
    TRect r = l.rects[size_t(i)];
    if (b.Separator()) {
        if (s.Flat()) {
            const int c = r.left + r.Width() / 2;
            dc->FillRect(TRect(c - 1, r.top + 1, c, r.bottom - 1), clBtnShadow);
            dc->FillRect(TRect(c, r.top + 1, c + 1, r.bottom - 1), clBtnHighlight);
        }
        return;
    }
    const bool enabled = b.Enabled() && IsWindowEnabled(hwnd);
    const bool checked = (b.state & TBSTATE_CHECKED) != 0;
    const bool down = b.Down() || (i == s.dropped && !s.SplitArrow(b));
    const bool hot = enabled && i == s.hot && s.Flat();
    const TRect arrow = ArrowRect(s, l, i);
    if (s.SplitArrow(b)) {
        r.right = arrow.left;
        DrawFace(dc, r, s.Flat(), down, hot || i == s.dropped, checked);
        DrawFace(dc, arrow, s.Flat(), i == s.dropped, hot, false);
    } else {
        DrawFace(dc, l.rects[size_t(i)], s.Flat(), down, hot, checked);
        if (!arrow.IsEmpty())
            r.right = arrow.left;
    }
    if (!arrow.IsEmpty()) {
        TRect a = arrow;
        if (i == s.dropped || (down && !s.SplitArrow(b)))
            a.Translate(1, 1);
        DrawArrowGlyph(dc, a, DFCS_SCROLLDOWN, 3, enabled ? clBtnText : clGrayText);
    }
    const int shift = down ? 1 : 0;

    // Image and caption areas.
    const std::string& caption = Caption(s, b);
    const TSize im = l.image;
    TPoint imageAt;
    TRect textRect;
    if (s.List()) {
        imageAt = TPoint(r.left + 4, r.top + (r.Height() - im.cy) / 2);
        textRect = TRect(r.left + 4 + im.cx + 3, r.top, r.right - 2, r.bottom);
    } else if (!l.captions) {
        imageAt = TPoint(r.left + (r.Width() - im.cx) / 2, r.top + (r.Height() - im.cy) / 2);
    } else {
        imageAt = TPoint(r.left + (r.Width() - im.cx) / 2, r.top + 3);
        textRect = TRect(r.left + 2, r.top + 3 + im.cy + 1, r.right - 2, r.bottom - 1);
    }
    imageAt.x += shift;
    imageAt.y += shift;
    textRect.Translate(shift, shift);

    const bool hasImage = b.image >= 0 && b.image < ImageList_GetImageCount(s.images);
    if (hasImage) {
        if (!enabled) {
            if (!ImageList_Draw(s.disabledImages, b.image, dc, imageAt.x, imageAt.y, ILD_TRANSPARENT))
                ImageList_DrawGrayed(s.images, b.image, dc, imageAt.x, imageAt.y);
        } else if (!(hot
                       && ImageList_Draw(s.hotImages, b.image, dc, imageAt.x, imageAt.y, ILD_TRANSPARENT))) {
            ImageList_Draw(s.images, b.image, dc, imageAt.x, imageAt.y, ILD_TRANSPARENT);
        }
    }
    if (!caption.empty() && !textRect.IsEmpty()) {
        dc->SetBkMode(TRANSPARENT);
        const UINT flags = DT_SINGLELINE | DT_END_ELLIPSIS | (s.List() ? DT_VCENTER : DT_CENTER | DT_TOP)
            | ((b.style & BTNS_NOPREFIX) ? UINT(DT_NOPREFIX) : 0u);
        if (!enabled) {
            TRect light = textRect;
            light.Translate(1, 1);
            dc->SetTextColor(clBtnHighlight);
            dc->DrawText(caption, light, flags);
        }
        dc->SetTextColor(enabled ? clBtnText : clBtnShadow);
        dc->DrawText(caption, textRect, flags);
    }
}

} // namespace

void PaintToolBar(HWND hwnd, ToolBarState& s, HDC dc, const TRect& area)
{
    const ToolBarLayout& l = Layout(hwnd, s);
    const TRect client = GetClientRect(hwnd);
    if (!(s.style & TBSTYLE_TRANSPARENT))
        dc->FillRect(client.Intersected(area), clBtnFace);
    if (!(s.style & CCS_NODIVIDER)) {
        dc->FillRect(TRect(client.left, 0, client.right, 1), clBtnShadow);
        dc->FillRect(TRect(client.left, 1, client.right, 2), clBtnHighlight);
    }
    dc->SaveDC();
    if (s.font)
        dc->SetFont(s.font);
    for (size_t i = 0; i < s.buttons.size(); ++i) {
        if (s.buttons[i].Hidden() || !l.rects[i].Intersects(area))
            continue;
        DrawButton(hwnd, s, l, dc, int(i));
    }
    dc->RestoreDC(-1);
}

} // namespace zp::comctl
