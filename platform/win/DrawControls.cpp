/*
 * Classic drawing of control parts in system colours onto a DC. DrawEdge lays up to two one-pixel
 * lines inside a rectangle, drawing each with EdgeLine and stepping inward with Shrink.
 * DrawFrameControl builds push buttons, check and radio boxes, scroll buttons, size grips and
 * caption buttons from DrawEdge plus small pixel glyphs, and DrawArrowGlyph draws its triangles
 * row by row. All output goes through FillRect, FrameRect, GetPixel and SetPixel, and each public
 * function returns early for a null DC.
 */
#include "platform/win/DrawControls.h"

#include "platform/gdi/DC.h"

#include <algorithm>

namespace zp {

namespace {

// One line around r on the chosen sides: top and left in tl, bottom and right in br.
void EdgeLine(DC& dc, const TRect& r, UINT sides, TColor tl, TColor br)
{
    if (r.IsEmpty())
        return;
    // Order matters at the corners: the right line is drawn after the top and the bottom after the
    // left, so the top-right and bottom-left pixels end up in br.
    if (sides & BF_TOP)
        dc.FillRect(TRect(r.left, r.top, r.right, r.top + 1), tl);
    if (sides & BF_LEFT)
        dc.FillRect(TRect(r.left, r.top, r.left + 1, r.bottom), tl);
    if (sides & BF_BOTTOM)
        dc.FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), br);
    if (sides & BF_RIGHT)
        dc.FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), br);
}

TRect Shrink(const TRect& r, UINT sides)
{
    TRect out = r;
    if (sides & BF_LEFT)
        ++out.left;
    if (sides & BF_TOP)
        ++out.top;
    if (sides & BF_RIGHT)
        --out.right;
    if (sides & BF_BOTTOM)
        --out.bottom;
    // The clamps keep width and height from going negative. For example, a rectangle one pixel
    // wide shrunk on both sides ends with right == left.
    out.right = std::max(out.right, out.left);
    out.bottom = std::max(out.bottom, out.top);
    return out;
}

// A square check or radio box of 13 pixels centred in r.
TRect BoxIn(const TRect& r)
{
    const int s = 13;
    // When r is smaller than 13 pixels the box spills out of it. For a width of 10, (10 - 13) / 2
    // truncates to -1, so the box starts one pixel left of r.
    const int x = r.left + (r.Width() - s) / 2;
    const int y = r.top + (r.Height() - s) / 2;
    return TRect(x, y, x + s, y + s);
}

void CheckMark(DC& dc, const TRect& box, TColor ink)
{
    // Seven columns: down three, then up four, three pixels thick.
    const int x0 = box.left + 3;
    // Traced through the formula, the tops of the seven columns sit at y0, y0+1, y0+2, y0+3, y0+2,
    // y0+1 and y0, each column three pixels tall.
    const int y0 = box.top + 5;
    for (int i = 0; i < 7; ++i) {
        const int y = i < 3 ? y0 + i : y0 + 4 - (i - 2);
        dc.FillRect(TRect(x0 + i, y, x0 + i + 1, y + 3), ink);
    }
}

void RadioBox(DC& dc, const TRect& box, bool checked, bool pushedOrInactive, TColor dot)
{
    // A circle of 12 pixels from rows of spans: outer ring sunken, inside in the window colour.
    static const int half[12] = {2, 4, 5, 5, 6, 6, 6, 6, 5, 5, 4, 2};
    // Each row is filled three times, each one pixel narrower per side: the outer ring (shadow
    // above row 6, highlight below), the inner ring on rows 1 to 10, then the interior on rows 2
    // to 9. half[row] is the half-width around cx.
    const int cx = box.left + 6;
    for (int row = 0; row < 12; ++row) {
        const int y = box.top + row;
        const int h = half[row];
        dc.FillRect(TRect(cx - h, y, cx + h, y + 1), row < 6 ? clBtnShadow : clBtnHighlight);
        if (row > 0 && row < 11)
            dc.FillRect(TRect(cx - h + 1, y, cx + h - 1, y + 1), row < 6 ? cl3DDkShadow : cl3DLight);
        if (row > 1 && row < 10)
            dc.FillRect(TRect(cx - h + 2, y, cx + h - 2, y + 1), pushedOrInactive ? clBtnFace : clWindow);
    }
    if (checked)
        for (int row = 4; row < 8; ++row) {
            const int h = (row == 4 || row == 7) ? 1 : 2;
            dc.FillRect(TRect(cx - h, box.top + row, cx + h, box.top + row + 1), dot);
        }
}

} // namespace

bool DrawEdge(HDC dc, TRect& r, UINT edge, UINT flags)
{
    if (!dc)
        return false;
    const UINT sides = flags & BF_RECT;
    TRect inner = r;
    const bool mono = (flags & BF_MONO) != 0;
    const bool flat = (flags & BF_FLAT) != 0;
    // Outer line, then inner line.
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
        TColor tl, br;
        // When both the raised and sunken bits are set, the raised colours win because they are
        // tested first. Mono overrides flat.
        if (mono)
            tl = br = SystemColor(COLOR_WINDOWFRAME);
        else if (flat)
            tl = br = clBtnShadow;
        else if (edge & BDR_RAISEDOUTER)
            tl = (flags & BF_SOFT) ? clBtnHighlight : cl3DLight, br = cl3DDkShadow;
        else
            tl = clBtnShadow, br = clBtnHighlight;
        EdgeLine(*dc, inner, sides, tl, br);
        inner = Shrink(inner, sides);
    }
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
        TColor tl, br;
        // Mono and flat draw the inner line in the button face colour, so it blends into a
        // BF_MIDDLE fill.
        if (mono || flat)
            tl = br = clBtnFace;
        else if (edge & BDR_RAISEDINNER)
            tl = (flags & BF_SOFT) ? cl3DLight : clBtnHighlight, br = clBtnShadow;
        else
            tl = cl3DDkShadow, br = cl3DLight;
        EdgeLine(*dc, inner, sides, tl, br);
        inner = Shrink(inner, sides);
    }
    if (flags & BF_MIDDLE)
        dc->FillRect(inner, mono ? clWindow : clBtnFace);
    // After both lines, an EDGE_RAISED with BF_RECT on a 20 x 20 rectangle leaves a 16 x 16
    // rectangle.
    if (flags & BF_ADJUST)
        r = inner;
    return true;
}

void DrawArrowGlyph(HDC dc, const TRect& r, UINT direction, int size, TColor color)
{
    if (!dc || size <= 0)
        return;
    const int cx = r.left + r.Width() / 2;
    const int cy = r.top + r.Height() / 2;
    // The arrow's base is 2 * size - 1 wide; its middle sits on the centre.
    const int start = -(size / 2);
    for (int i = 0; i < size; ++i) {
        const int w = i; // half-width at this step from the tip
        switch (direction) {
        case DFCS_SCROLLUP:
            dc->FillRect(TRect(cx - w, cy + start + i, cx + w + 1, cy + start + i + 1), color);
            break;
        case DFCS_SCROLLDOWN:
        case DFCS_SCROLLCOMBOBOX:
            dc->FillRect(TRect(cx - w, cy - start - i, cx + w + 1, cy - start - i + 1), color);
            break;
        case DFCS_SCROLLLEFT:
            dc->FillRect(TRect(cx + start + i, cy - w, cx + start + i + 1, cy + w + 1), color);
            break;
        case DFCS_SCROLLRIGHT:
            dc->FillRect(TRect(cx - start - i, cy - w, cx - start - i + 1, cy + w + 1), color);
            break;
        default:
            return;
        }
    }
}

bool DrawFrameControl(HDC dc, const TRect& r, UINT kind, UINT state)
{
    if (!dc || r.IsEmpty())
        return false;
    const bool pushed = (state & DFCS_PUSHED) != 0;
    const bool inactive = (state & DFCS_INACTIVE) != 0;
    switch (kind) {
    case DFC_BUTTON: {
        // DFCS_BUTTONCHECK is 0, so any type other than push or radio is drawn as a check box. The
        // three-state type gets a grey mark.
        const UINT type = state & 0x1F;
        if (type == DFCS_BUTTONPUSH) {
            TRect face = r;
            // A flat push face is one line only: sunken outer when pushed, raised inner otherwise.
            // A checked, non-flat button looks pushed.
            if (state & DFCS_FLAT)
                DrawEdge(
                    dc, face, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_ADJUST);
            else if (pushed || (state & DFCS_CHECKED))
                DrawEdge(dc, face, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST);
            else
                DrawEdge(dc, face, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
            return true;
        }
        const TRect box = BoxIn(r);
        if (type == DFCS_BUTTONRADIO) {
            RadioBox(*dc, box, (state & DFCS_CHECKED) != 0, pushed || inactive,
                inactive ? clGrayText : clWindowText);
            return true;
        }
        TRect inside = box;
        // DrawEdge shrinks inside by the two sunken lines, so the fill covers only the box's
        // interior.
        DrawEdge(dc, inside, EDGE_SUNKEN,
            (state & DFCS_FLAT) ? BF_RECT | BF_ADJUST | BF_FLAT : BF_RECT | BF_ADJUST);
        dc->FillRect(inside, (pushed || inactive) ? clBtnFace : clWindow);
        if (state & DFCS_CHECKED)
            CheckMark(*dc, box, (inactive || type == DFCS_BUTTON3STATE) ? clGrayText : clWindowText);
        return true;
    }
    case DFC_SCROLL: {
        const UINT type = state & 0xFF;
        if (type == DFCS_SCROLLSIZEGRIP) {
            dc->FillRect(r, clBtnFace);
            // Three diagonal pairs of lines towards the corner: a light one, then a dark one.
            const int limit = std::min(r.Width(), r.Height());
            // n takes the values 2, 3, 6, 7, 10 and 11. Each line runs from (right - 1, bottom - 1
            // - n) to (right - 1 - n, bottom - 1), and any line with n at or beyond the smaller
            // side of r is skipped.
            for (int k = 0; k < 3; ++k)
                for (int d = 0; d < 2; ++d) {
                    const int n = 2 + 4 * k + d; // the line from (right - 1, bottom - 1 - n) down-left
                    for (int i = 0; i <= n && n < limit; ++i)
                        dc->SetPixel(TPoint(r.right - 1 - i, r.bottom - 1 - n + i),
                            d == 0 ? clBtnHighlight : clBtnShadow);
                }
            return true;
        }
        TRect face = r;
        if (state & DFCS_FLAT)
            DrawEdge(dc, face, BDR_RAISEDOUTER, BF_RECT | BF_MIDDLE | BF_ADJUST | BF_FLAT);
        else
            DrawEdge(dc, face, pushed ? EDGE_SUNKEN : EDGE_RAISED,
                pushed ? BF_RECT | BF_MIDDLE | BF_ADJUST | BF_FLAT : BF_RECT | BF_MIDDLE | BF_ADJUST);
        TRect glyph = r;
        if (pushed)
            glyph = glyph.Translated(1, 1);
        // A 16 x 16 button gives (16 - 4) / 3 = 4. A highlight copy shifted by (1, 1) under the
        // shadow copy gives the inactive arrow its embossed look.
        const int size = std::max(1, (std::min(r.Width(), r.Height()) - 4) / 3);
        if (inactive) {
            DrawArrowGlyph(dc, glyph.Translated(1, 1), type, size, clBtnHighlight);
            DrawArrowGlyph(dc, glyph, type, size, clBtnShadow);
        } else {
            DrawArrowGlyph(dc, glyph, type, size, clBtnText);
        }
        return true;
    }
    case DFC_CAPTION: {
        TRect face = r;
        DrawEdge(dc, face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
        const TColor ink = inactive ? clGrayText : clBtnText;
        const int d = pushed ? 1 : 0;
        const int cx = r.left + r.Width() / 2 + d;
        const int cy = r.top + r.Height() / 2 + d;
        // A 16 x 14 button gives 14 / 2 - 3 = 4, and s is never below 2.
        const int s = std::max(2, std::min(r.Width(), r.Height()) / 2 - 3);
        switch (state & 0xFF) {
        case DFCS_CAPTIONCLOSE:
            for (int i = -s; i <= s; ++i) {
                // Two diagonals from -s to s, each two pixels wide, form the cross.
                dc->FillRect(TRect(cx + i, cy + i, cx + i + 2, cy + i + 1), ink);
                dc->FillRect(TRect(cx + i, cy - i, cx + i + 2, cy - i + 1), ink);
            }
            break;
        case DFCS_CAPTIONMIN:
            dc->FillRect(TRect(cx - s, cy + s - 1, cx + s, cy + s + 1), ink);
            break;
        case DFCS_CAPTIONMAX:
            // The extra row just under the frame's top makes a thicker title bar.
            dc->FrameRect(TRect(cx - s, cy - s, cx + s + 1, cy + s + 1), ink);
            dc->FillRect(TRect(cx - s, cy - s + 1, cx + s + 1, cy - s + 2), ink);
            break;
        case DFCS_CAPTIONRESTORE:
            // The back window is framed up and to the right. The front window is cleared with the
            // face colour and then framed, so it covers the back one where they overlap.
            dc->FrameRect(TRect(cx - s + 2, cy - s, cx + s + 1, cy + s - 2), ink);
            dc->FillRect(TRect(cx - s, cy - s + 2, cx + s - 1, cy + s + 1), clBtnFace);
            dc->FrameRect(TRect(cx - s, cy - s + 2, cx + s - 1, cy + s + 1), ink);
            break;
        default:
            break;
        }
        return true;
    }
    default:
        return false;
    }
}

void DrawFocusRect(HDC dc, const TRect& r)
{
    if (!dc || r.IsEmpty())
        return;
    // Every other pixel along the edge, inverted, so a second call restores what was there.
    auto invert = [&](int x, int y) {
        // Pixels that GetPixel reports as clNone are left alone. Inverting the low 24 bits twice
        // gives the colour back.
        const TColor c = dc->GetPixel(TPoint(x, y));
        if (c != clNone)
            dc->SetPixel(TPoint(x, y), TColor(~uint32_t(c) & 0x00FFFFFFu));
    };
    // On a rectangle one pixel high, the bottom row is the top row. Skipping it keeps that row
    // from being inverted twice, which would cancel the dots.
    for (int x = r.left; x < r.right; x += 2) {
        invert(x, r.top);
        if (r.bottom - 1 > r.top)
            invert(x, r.bottom - 1);
    }
    // The sides start at top + 2 and stop before bottom - 1, so the corner pixels, already
    // inverted by the horizontal pass, are not flipped back, and the dots keep their step of two.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        invert(r.left, y);
        if (r.right - 1 > r.left)
            invert(r.right - 1, y);
    }
}

} // namespace zp
