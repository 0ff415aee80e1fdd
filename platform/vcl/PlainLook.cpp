/*
 * Draws plain three-dimensional control edges, button faces and check boxes through the canvas's
 * device context. Every edge is built from one-pixel frames by Frame3D, each shrinking the
 * rectangle it is given, so the caller's rectangle ends as the area left inside. With no device
 * context nothing is painted, but rectangles still shrink.
 */
#include "platform/vcl/PlainLook.h"

namespace zp {

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width)
{
    HDC dc = canvas.Handle();
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        if (dc) {
            // Bottom and right lines are drawn last and cover the top-right and bottom-left corner
            // pixels, so those take bottomColor.
            dc->FillRect({rect.left, rect.top, rect.right - 1, rect.top + 1}, topColor);
            dc->FillRect({rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topColor);
            dc->FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomColor);
            dc->FillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, bottomColor);
        }
        rect.Inflate(-1, -1);
    }
}

TRect DrawButtonFace(TCanvas& canvas, const TRect& rect, bool pressed, bool isDefault)
{
    TRect r = rect;
    // Example: a 75 x 23 face loses two lines per side, leaving 71 x 19, or 69 x 17 for a default
    // button.
    if (isDefault || pressed)
        Frame3D(canvas, r, cl3DDkShadow, cl3DDkShadow, 1);
    if (pressed) {
        Frame3D(canvas, r, clBtnShadow, clBtnShadow, 1);
    } else {
        Frame3D(canvas, r, clBtnHighlight, cl3DDkShadow, 1);
        Frame3D(canvas, r, cl3DLight, clBtnShadow, 1);
    }
    if (HDC dc = canvas.Handle())
        dc->FillRect(r, clBtnFace);
    if (pressed)
        r.Translate(1, 1);
    return r;
}

void DrawSunkenEdge(TCanvas& canvas, TRect& rect)
{
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, rect, cl3DDkShadow, cl3DLight, 1);
}

void DrawRaisedEdge(TCanvas& canvas, TRect& rect)
{
    Frame3D(canvas, rect, cl3DLight, cl3DDkShadow, 1);
    Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, 1);
}

void DrawCheckBox(TCanvas& canvas, int x, int y, bool checked, bool grayed, bool enabled)
{
    HDC dc = canvas.Handle();
    if (!dc)
        return;
    TRect r = TRect::FromSize(x, y, 13, 13);
    DrawSunkenEdge(canvas, r);
    dc->FillRect(r, enabled && !grayed ? clWindow : clBtnFace);
    if (!checked && !grayed)
        return;
    const TColor mark = !enabled || grayed ? clGrayText : clWindowText;
    // The mark: a short stroke down-right, then a long one up-right, three pixels thick.
    for (int i = 0; i < 7; ++i) {
        const int px = r.left + 1 + i;
        // Columns 1 to 7 of the 9 x 9 interior start at rows 3, 4, 5, then 4, 3, 2, 1.
        const int py = i < 3 ? r.top + 3 + i : r.top + 5 - (i - 2);
        dc->FillRect({px, py, px + 1, py + 3}, mark);
    }
}

} // namespace zp
