// The plain look of a rebar: the bar's face, each band's own colour or background picture, its
// gripper (two raised bevels), its caption in the header, and with RBS_BANDBORDERS etched lines
// after each band and between rows. The children paint themselves.
#include "platform/comctl/RebarState.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

namespace {

// Either of these two values counts as no colour chosen. RebarState starts every band and the bar
// at the first one, so an untouched colour falls back to a system colour below.
bool IsDefault(TColor c) { return c == TColor(0xFF000000) || c == TColor(0xFFFFFFFF); }

// One pixel of highlight along the top and left, then shadow along the bottom and right. The
// shadow is drawn last, so it wins the bottom-left and top-right corner pixels.
void Bevel(HDC dc, const TRect& r)
{
    dc->FillRect(TRect(r.left, r.top, r.right, r.top + 1), clBtnHighlight);
    dc->FillRect(TRect(r.left, r.top, r.left + 1, r.bottom), clBtnHighlight);
    dc->FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), clBtnShadow);
    dc->FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), clBtnShadow);
}

void Tile(HDC dc, const TRect& r, const Bitmap& picture)
{
    // A zero step would make the loops below run forever, so an empty picture draws nothing.
    if (picture.Width() <= 0 || picture.Height() <= 0)
        return;
    // Tiles start at r's top-left corner. The clip, undone by RestoreDC, keeps the partial tiles
    // at the right and bottom inside r.
    dc->SaveDC();
    dc->IntersectClipRect(r);
    for (int y = r.top; y < r.bottom; y += picture.Height())
        for (int x = r.left; x < r.right; x += picture.Width())
            dc->DrawBitmap(TPoint(x, y), picture);
    dc->RestoreDC(-1);
}

} // namespace

void PaintRebar(HWND hwnd, RebarState& s, HDC dc, const TRect& area)
{
    const RebarLayout& l = Layout(hwnd, s);
    const TRect client = GetClientRect(hwnd);
    dc->FillRect(client.Intersected(area), IsDefault(s.backColor) ? TColor(clBtnFace) : s.backColor);
    // The font, background mode and text colours set from here on are undone by the RestoreDC at
    // the end.
    dc->SaveDC();
    if (s.font)
        dc->SetFont(s.font);
    dc->SetBkMode(TRANSPARENT);
    for (size_t i = 0; i < s.bands.size(); ++i) {
        const Band& b = s.bands[i];
        TRect r = l.rects[i];
        if (r.IsEmpty() || !r.Intersects(area))
            continue;
        // An etched line, two pixels wide, at the band's right edge: shadow, then highlight. r
        // then shrinks so the background and caption stop before it.
        if (s.BandBorders()) {
            dc->FillRect(TRect(r.right - 2, r.top, r.right - 1, r.bottom), clBtnShadow);
            dc->FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), clBtnHighlight);
            r.right -= 2;
        }
        if (b.background)
            Tile(dc, r, *b.background);
        else if (!IsDefault(b.back))
            dc->FillRect(r, b.back);
        if (HasGripper(s, int(i))) {
            Bevel(dc, TRect(r.left + 3, r.top + 2, r.left + 5, r.bottom - 2));
            Bevel(dc, TRect(r.left + 6, r.top + 2, r.left + 8, r.bottom - 2));
        }
        if (!b.text.empty() && !(b.style & RBBS_HIDETITLE)) {
            // The caption starts after the gripper (kGripperWidth, 10) or a 2-pixel margin and
            // ends at the layout's header width. For example, left 100 with a gripper and header
            // 60 gives x 110..160.
            TRect t(
                r.left + (HasGripper(s, int(i)) ? kGripperWidth : 2), r.top, r.left + l.headers[i], r.bottom);
            const TColor fore = !IsDefault(b.fore) ? b.fore
                : !IsDefault(s.textColor)          ? s.textColor
                                                   : clBtnText;
            dc->SetTextColor(fore);
            dc->DrawText(b.text, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    }
    if (s.BandBorders()) {
        int y = 0;
        // Each row's height plus the 2-pixel line drawn after it moves y down. There is no line
        // after the last row: with rows 30 and 26, one line sits at y 30..32.
        for (size_t r = 0; r + 1 < l.rowHeights.size(); ++r) {
            y += l.rowHeights[r];
            dc->FillRect(TRect(client.left, y, client.right, y + 1), clBtnShadow);
            dc->FillRect(TRect(client.left, y + 1, client.right, y + 2), clBtnHighlight);
            y += 2;
        }
    }
    dc->RestoreDC(-1);
}

} // namespace zp::comctl
