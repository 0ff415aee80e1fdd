// The plain look of a header: each section a raised button face with its caption (aligned as
// its format says, cut with an ellipsis when too long) and a sort arrow; the held section drawn
// sunken with its caption moved by a pixel, the hot one's caption in the hot-track colour; the
// space after the last section an empty face.
#include "platform/comctl/HeaderState.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

namespace {

constexpr int kTextMargin = 6;
constexpr int kArrowWidth = 12;
constexpr TColor clHotLight = SystemColor(COLOR_HOTLIGHT);

void PaintSection(const HeaderState& s, HDC dc, int index, TRect r, bool pressed, bool enabled)
{
    const HeaderSection& section = s.sections[size_t(index)];
    dc->FillRect(r, clBtnFace);
    if (pressed) {
        dc->FrameRect(r, clBtnShadow);
        r.Translate(1, 1);
    } else {
        TRect edge = r;
        DrawEdge(dc, edge, EDGE_RAISED, BF_RECT | BF_SOFT);
    }
    TRect text(r.left + kTextMargin, r.top, r.right - kTextMargin, r.bottom);
    if (section.fmt & (HDF_SORTUP | HDF_SORTDOWN)) {
        const TRect arrow(text.right - kArrowWidth + 4, r.top, text.right, r.bottom);
        DrawArrowGlyph(dc, arrow, (section.fmt & HDF_SORTUP) ? DFCS_SCROLLUP : DFCS_SCROLLDOWN, 4,
            enabled ? TColor(clBtnShadow) : TColor(clGrayText));
        text.right -= kArrowWidth;
    }
    if (text.IsEmpty() || section.text.empty())
        return;
    uint32_t flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if ((section.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
        flags |= DT_RIGHT;
    else if ((section.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
        flags |= DT_CENTER;
    const bool hot = (s.style & HDS_HOTTRACK) && s.hot == index && s.drag == HeaderDrag::None;
    dc->SetTextColor(!enabled ? TColor(clGrayText) : hot ? clHotLight : TColor(clBtnText));
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(section.text, text, flags);
}

} // namespace

void PaintHeader(HWND hwnd, const HeaderState& s, HDC dc, const TRect& area)
{
    dc->SaveDC();
    if (s.font)
        dc->SetFont(s.font);
    const bool enabled = IsWindowEnabled(hwnd);
    int right = 0;
    for (int i : s.order) {
        const TRect r = SectionRect(s, i);
        right = r.right;
        if (r.IsEmpty() || !r.Intersects(area))
            continue;
        dc->SaveDC();
        dc->IntersectClipRect(r);
        const bool pressed = s.drag == HeaderDrag::Press && s.dragItem == i && s.pressedShown;
        PaintSection(s, dc, i, r, pressed, enabled);
        dc->RestoreDC(-1);
    }
    TRect rest(right, 0, std::max(right, s.client.cx), s.client.cy);
    if (!rest.IsEmpty() && rest.Intersects(area)) {
        dc->FillRect(rest, clBtnFace);
        DrawEdge(dc, rest, EDGE_RAISED, BF_RECT | BF_SOFT);
    }
    // Without full drag the width changes only at the end: a line shows where it will be.
    if (s.drag == HeaderDrag::Track && !(s.style & HDS_FULLDRAG)) {
        const int x = SectionRect(s, s.dragItem).left + s.trackWidth;
        dc->FillRect(TRect(x, 0, x + 1, s.client.cy), clBtnText);
    }
    dc->RestoreDC(-1);
}

} // namespace zp::comctl
