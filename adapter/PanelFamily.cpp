/*
 * Drawing helpers for the panel and group box painters, sharing no state and working only on the
 * DC, picture or control passed in. The panel painter uses them in a fixed order: the border bands
 * first, whose returned inner rectangle the tiled or stretched client part then covers, then the
 * caption colour lookup. Its size handler uses the child notification.
 */
#include "adapter/PanelFamily.h"

#include "adapter/AdapterMessages.h"
#include "graphics/zpUtils.h"
#include "platform/vcl/WinControl.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

TRect DrawSkinBorder(DC& dc, const TzpDataSkinCustomControl& d, const Bitmap& picture, const TRect& at)
{
    const int w = at.Width(), h = at.Height();
    // An empty target, description or picture returns at unchanged, so the caller fills the whole
    // rectangle.
    if (w <= 0 || h <= 0 || d.skinrect.IsEmpty() || picture.IsEmpty())
        return at;
    // How much the target outgrows the skin rectangle: a skinrect of 100x40 drawn into 250x60
    // gives dx = 150 and dy = 20.
    const int dx = w - d.skinrect.Width(), dy = h - d.skinrect.Height();
    // The client rectangle grows by the same amount, so in that example it becomes 150 wider and
    // 20 taller.
    TRect D = d.clientrect;
    D.right += dx;
    D.bottom += dy;
    Bitmap top, bottom, left, right;
    // The target corner points are the source ones shifted by dx and dy, so the right and bottom
    // corners follow the grown size.
    ComposeSkinBorderBands(picture, d.skinrect, d.lefttoppoint, d.righttoppoint, d.leftbottompoint,
        d.rightbottompoint, d.clientrect, d.lefttoppoint, d.righttoppoint + TPoint {dx, 0},
        d.leftbottompoint + TPoint {0, dy}, d.rightbottompoint + TPoint {dx, dy}, D, w, h, d.leftstretch,
        d.topstretch, d.rightstretch, d.bottomstretch, top, bottom, left, right);
    dc.DrawBitmap(at.TopLeft(), top);
    // The side bands start below the top band, so they do not overdraw it.
    dc.DrawBitmap({at.left, at.top + top.Height()}, left);
    dc.DrawBitmap({at.right - right.Width(), at.top + top.Height()}, right);
    dc.DrawBitmap({at.left, at.bottom - bottom.Height()}, bottom);
    // The client rectangle was relative to the target, so it is moved by at's origin into dc's
    // coordinates.
    return D.Translated(at.TopLeft());
}

void FillWithPart(DC& dc, const Bitmap& picture, const TRect& src, const TRect& r, bool stretch)
{
    if (src.IsEmpty() || r.IsEmpty() || picture.IsEmpty())
        return;
    // The DC is used here only as the source of the blits.
    DC from(const_cast<Bitmap*>(&picture));
    if (stretch) {
        dc.StretchBlt(r, from, src);
        return;
    }
    // The clip cuts the last row and column of tiles at r's edge: a 16-wide part over 40 pixels
    // draws tiles at 0, 16 and 32, the last cut to 8. Restoring afterwards gives the caller its
    // own clip back.
    const int level = dc.SaveDC();
    dc.IntersectClipRect(r);
    for (int y = r.top; y < r.bottom; y += src.Height())
        for (int x = r.left; x < r.right; x += src.Width())
            dc.BitBlt(TRect::FromSize(x, y, src.Width(), src.Height()), from, src.TopLeft());
    dc.RestoreDC(level);
}

TColor LabelColor(const TzpSkinData& skin, TColor fallback)
{
    const int index = skin.FindSkinControl("stdlabel");
    if (index < 0)
        return fallback;
    // A "stdlabel" entry of another description type also yields fallback.
    const auto* d = dynamic_cast<const TzpDataSkinStdLabelControl*>(skin.SkinControls()[size_t(index)].get());
    return d ? d->fontcolor : fallback;
}

void NotifyChildrenOfBackground(TControl* control)
{
    auto* container = dynamic_cast<TWinControl*>(control);
    if (!container)
        return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* child = container->Controls(i);
        if (auto* w = dynamic_cast<TWinControl*>(child)) {
            // A windowed child without a handle has no window to receive the message, so it is
            // skipped.
            if (w->HandleAllocated())
                SendMessage(w->Handle(), WM_PARENT_BG_CHANGED, 0, 0);
        } else {
            child->Perform(WM_PARENT_BG_CHANGED, 0, 0);
        }
    }
}

} // namespace zp
