/*
 * Turns a control description's sizing data into a TzpPartGeometry value, places its corner points
 * and client rectangle for a target size, and composes a state rectangle of the skin picture by
 * the geometry's kind. ComposePart composes into a bitmap in place, and DrawPart composes into a
 * temporary bitmap and draws that onto a DC. Besides these it builds a font spec from a
 * description's font fields, and draws the dotted focus frame and the one-pixel framed fill of the
 * built-in looks.
 */
#include "controls/looks/SkinPart.h"

#include "graphics/zpUtils.h"
#include "skin/SkinControls.h"

namespace zp {

TzpPartGeometry PartGeometryOf(const TzpDataSkinCustomControl& d)
{
    TzpPartGeometry g;
    g.R = d.skinrect;
    g.P_LT = d.lefttoppoint;
    g.P_RT = d.righttoppoint;
    g.P_LB = d.leftbottompoint;
    g.P_RB = d.rightbottompoint;
    g.C = d.clientrect;
    g.leftStretch = d.leftstretch;
    g.topStretch = d.topstretch;
    g.rightStretch = d.rightstretch;
    g.bottomStretch = d.bottomstretch;
    g.centreStretch = d.stretcheffect;
    g.stretchType = int(d.stretchtype);
    // The kind is derived once here from the rectangle and the four corner points, so each later
    // call switches on it without computing it again.
    g.kind = SkinSizingKind(g.R, g.P_LT, g.P_RT, g.P_LB, g.P_RB);
    return g;
}

TzpPartTarget PartTargetFor(const TzpPartGeometry& g, int width, int height)
{
    TzpPartTarget t;
    t.width = width;
    t.height = height;
    t.D = g.C;
    // With no sizing kind the target keeps the requested size and the description's client
    // rectangle, and the corner points stay at their defaults.
    if (g.kind < 0)
        return t;
    ComputeTargetGeometry(g.kind, g.P_LT, g.P_RT, g.P_LB, g.P_RB, g.C, g.R.Width(), g.R.Height(), t.width,
        t.height, t.Q_LT, t.Q_RT, t.Q_LB, t.Q_RB, t.D);
    // A fixed part keeps its client rectangle as designed, whatever the computation gave for D.
    if (g.kind == 0)
        t.D = g.C;
    return t;
}

void ComposePart(
    Bitmap& target, const Bitmap& picture, const TzpPartGeometry& g, const TRect& S, int width, int height)
{
    if (picture.IsEmpty() || S.IsEmpty() || width <= 0 || height <= 0)
        return;
    switch (g.kind) {
    case 1: {
        const TzpPartTarget t = PartTargetFor(g, width, height);
        ComposeSkinImage(target, picture, S, g.P_LT, g.P_RT, g.P_LB, g.P_RB, g.C, t.Q_LT, t.Q_RT, t.Q_LB,
            t.Q_RB, t.D, width, height, true, g.leftStretch, g.topStretch, g.rightStretch, g.bottomStretch,
            g.centreStretch, g.stretchType);
        break;
    }
    case 2:
        // The two fixed ends are the left point's x and the distance from the right point to R's
        // right edge: R 40 wide with P_LT.x 6 and P_RT.x 34 keeps 6 pixels at each end.
        ComposeHorzSkinImage(g.P_LT.x, g.R.Width() - g.P_RT.x, target, g.centreStretch, width, picture, S);
        break;
    case 3:
        ComposeVertSkinImage(g.P_LT.y, g.R.Height() - g.P_LB.y, target, g.centreStretch, height, picture, S);
        break;
    default: {
        // Fixed size: the state rectangle 1:1.
        target = Bitmap(S.Width(), S.Height(),
            target.Format() == PixelFormat::Mono1 ? PixelFormat::Bgr24 : target.Format());
        // A one-bit target is made again as 24-bit colour, and any other format is kept; width and
        // height play no part in this case.
        DC to(&target);
        DC from(const_cast<Bitmap*>(&picture));
        to.BitBlt(TRect(0, 0, S.Width(), S.Height()), from, S.TopLeft());
        break;
    }
    }
}

void DrawPart(DC& dc, const Bitmap& picture, const TzpPartGeometry& g, const TRect& S, const TRect& r)
{
    if (picture.IsEmpty() || S.IsEmpty() || r.IsEmpty())
        return;
    // The part is composed off-screen at r's size, then drawn with its top-left at r's top-left.
    Bitmap part(r.Width(), r.Height(), PixelFormat::Bgr24);
    ComposePart(part, picture, g, S, r.Width(), r.Height());
    dc.DrawBitmap(r.TopLeft(), part);
}

FontSpec SkinFontSpec(const std::string& name, int32_t height, TzpFontStyles style)
{
    FontSpec f;
    f.name = name;
    f.height = height;
    f.bold = style.Contains(zpfsBold);
    f.italic = style.Contains(zpfsItalic);
    f.underline = style.Contains(zpfsUnderline);
    f.strikeOut = style.Contains(zpfsStrikeOut);
    return f;
}

void DrawDottedFrame(DC& dc, const TRect& r, TColor color)
{
    if (r.IsEmpty())
        return;
    // One phase around the whole outline, so the corners join as a focus rectangle's do.
    int i = 0;
    // Example for a 4 x 3 r at the origin: the top edge sets x 0 and 2, the right edge sets (3,1),
    // and the bottom sets (2,2) and (0,2). The left edge, reached at count 9, sets nothing.
    for (int x = r.left; x < r.right; ++x, ++i)
        if (i % 2 == 0)
            dc.SetPixel({x, r.top}, color);
    for (int y = r.top + 1; y < r.bottom; ++y, ++i)
        if (i % 2 == 0)
            dc.SetPixel({r.right - 1, y}, color);
    for (int x = r.right - 2; x >= r.left; --x, ++i)
        if (i % 2 == 0)
            dc.SetPixel({x, r.bottom - 1}, color);
    for (int y = r.bottom - 2; y > r.top; --y, ++i)
        if (i % 2 == 0)
            dc.SetPixel({r.left, y}, color);
}

void DrawFramedFill(DC& dc, const TRect& r, TColor frame, TColor fill)
{
    if (r.IsEmpty())
        return;
    // The inside is filled first, one pixel in from each side, and the frame is then drawn over
    // the outer ring.
    dc.FillRect(r.Inflated(-1, -1), fill);
    dc.FrameRect(r, frame);
}

} // namespace zp
