/*
 * Paints one list row into an off-screen Bgra32 bitmap and copies it to the target. The row comes
 * either from a listbox description's row pictures or from the system highlight colours.
 * ListRowPicture and ListRowTextColor choose the picture and the colour by the selected and
 * focused flags. DrawListRow composes the picture across the row's width, widens the description's
 * text rectangle by the same amount, and hands that rectangle to content or DrawText.
 */
#include "controls/looks/ListRowLook.h"

#include "controls/looks/SkinPart.h"
#include "graphics/zpUtils.h"
#include "skin/SkinControls.h"

namespace zp {

TRect ListRowPicture(const TzpDataSkinListBox& d, TzpListRowState s)
{
    const TRect focus = d.focusitemrect.IsEmpty() ? d.itemrect : d.focusitemrect;
    const TRect active = d.activeitemrect.IsEmpty() ? d.itemrect : d.activeitemrect;
    // A focused row that is not selected keeps the plain picture; only its dotted frame marks it.
    if (s.focused && !s.selected)
        return d.itemrect;
    if (s.focused)
        return focus;
    return s.selected ? active : d.itemrect;
}

TColor ListRowTextColor(const TzpDataSkinListBox& d, TzpListRowState s)
{
    // Focused but not selected uses the plain font colour.
    if (s.focused && s.selected)
        return d.focusfontcolor;
    return s.selected ? d.activefontcolor : d.fontcolor;
}

void DrawListRow(DC& dc, const TRect& r, const TzpDataSkinListBox* d, const Bitmap* picture,
    TzpListRowState s, std::string_view text, TColor plainTextColor,
    const std::function<void(DC&, const TRect&)>& content)
{
    if (r.IsEmpty())
        return;
    const int w = r.Width();
    // In the window surface's format: the row goes onto the window by a straight copy.
    Bitmap row(w, r.Height(), PixelFormat::Bgra32);
    DC rdc(&row);
    // The text is drawn into the row bitmap, not into dc, so the row's DC takes the caller's font.
    rdc.SetFont(dc.CurrentFont().Spec());
    rdc.SetBkMode(TRANSPARENT);
    TRect textRect;
    TColor color;
    if (!d || !picture) {
        const TRect all(0, 0, w, r.Height());
        rdc.FillRect(all, s.selected ? clHighlight : clWindow);
        color = s.selected ? TColor(clHighlightText) : plainTextColor;
        textRect = TRect(2, 0, w - 2, r.Height());
        rdc.SetTextColor(color);
        if (content)
            content(rdc, textRect);
        else {
            TRect t = textRect;
            rdc.DrawText(text, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        if (s.focused)
            DrawDottedFrame(rdc, all, ColorToRGB(color) ^ 0xFFFFFF);
    } else {
        const TRect S = ListRowPicture(*d, s);
        const bool plainRow = !s.selected && !s.focused;
        Bitmap piece(0, 0, PixelFormat::Bgra32);
        // Plain rows never use the stretch effect; selected or focused rows follow the
        // description's flag.
        ComposeHorzSkinImage(d->itemleftoffset, d->itemrightoffset, piece,
            plainRow ? false : d->stretcheffect, w, *picture, S);
        rdc.DrawBitmap({0, 0}, piece);
        if (s.focused && !s.selected)
            // Still the canvas's default text colour when the frame is drawn.
            DrawDottedFrame(rdc, TRect(0, 0, w - 1, r.Height() - 1), ColorToRGB(clWindowText));
        color = ListRowTextColor(*d, s);
        textRect = d->itemtextrect;
        // The text rectangle widens as the row does. With itemrect 100 wide and a row of 250,
        // right moves 150 further.
        textRect.right += w - d->itemrect.Width();
        // A focused row that is not selected can get two frames: the window-text one above and
        // this one in the text colour.
        if (d->showfocus && s.focused)
            DrawDottedFrame(rdc, TRect(0, 0, w - 1, r.Height() - 1), color);
        rdc.SetTextColor(color);
        if (content)
            content(rdc, textRect);
        else {
            TRect t = textRect;
            rdc.DrawText(text, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    }
    dc.DrawBitmap(r.TopLeft(), row);
}

} // namespace zp
