/*
 * Carries the skin picture's geometry to a frame of a different size: anything tied to the right
 * or bottom edge moves by the size difference, and anything spanning the middle stretches.
 * ComputeFrameLayout applies this to the fixed frame parts, MapSkinRect to any rectangle according
 * to which corner regions hold its corners, and LayOutButtonRow places caption buttons in a run.
 */
#include "form/frame/FrameLayout.h"

#include "platform/win/Windows.h"
#include "skin/SkinSingletons.h"

namespace zp {

namespace {

TPoint Shift(TPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

} // namespace

TzpFrameLayout ComputeFrameLayout(const TzpSkinFormInfo& fi, TSize pictureSize, int width, int height)
{
    const int PW = pictureSize.cx;
    // dx and dy are negative when the frame is smaller than the picture. For example, a 200-wide
    // picture on a 300-wide frame gives dx = 100, so a right-top point at x = 180 lands at 280.
    const int dx = width - PW, dy = height - pictureSize.cy;
    TzpFrameLayout l;
    l.width = width;
    l.height = height;
    l.leftTop = fi.lefttoppoint;
    l.rightTop = Shift(fi.righttoppoint, dx, 0);
    l.leftBottom = Shift(fi.leftbottompoint, 0, dy);
    l.rightBottom = Shift(fi.rightbottompoint, dx, dy);
    l.client = fi.clientrect;
    l.client.right += dx;
    l.client.bottom += dy;
    l.caption = fi.captionrect;
    if (!l.caption.IsEmpty())
        l.caption.right += dx;
    // For example, with PW = 200, a button row starting at left = 150 lies past 100, so it moves
    // by dx.
    l.buttons = fi.buttonsrect;
    // Buttons in the right half follow the right edge; those in the left half stay.
    if (!l.buttons.IsEmpty() && l.buttons.left > PW / 2)
        l.buttons.Translate(dx, 0);
    l.hitLeftTop = fi.hittestlefttoppoint;
    l.hitRightTop = Shift(fi.hittestrighttoppoint, dx, 0);
    l.hitLeftBottom = Shift(fi.hittestleftbottompoint, 0, dy);
    l.hitRightBottom = Shift(fi.hittestrightbottompoint, dx, dy);
    l.mask = fi.maskrectarea;
    l.mask.right += dx;
    l.mask.bottom += dy;
    return l;
}

TRect MapSkinRect(const TzpSkinFormInfo& fi, TSize pictureSize, int width, int height, const TRect& r)
{
    const int PW = pictureSize.cx, PH = pictureSize.cy;
    const int dx = width - PW, dy = height - PH;
    // Each corner region runs from its corner point to the picture's edge, so the four regions
    // together cover the picture's corners.
    const TRect LT {0, 0, fi.lefttoppoint.x, fi.lefttoppoint.y};
    const TRect RT {fi.righttoppoint.x, 0, PW, fi.righttoppoint.y};
    const TRect LB {0, fi.leftbottompoint.y, fi.leftbottompoint.x, PH};
    const TRect RB {fi.rightbottompoint.x, fi.rightbottompoint.y, PW, PH};
    const TPoint tl {r.left, r.top}, br {r.right, r.bottom};
    auto inside = [&](const TRect& z) { return z.Contains(tl) && z.Contains(br); };
    TRect out = r;
    if (inside(LT))
        return out;
    if (inside(RT)) {
        out.Translate(dx, 0);
    } else if (inside(LB)) {
        out.Translate(0, dy);
    } else if (inside(RB)) {
        out.Translate(dx, dy);
    } else if (LT.Contains(tl) && RB.Contains(br)) {
        out.right += dx;
        out.bottom += dy;
    } else if (LT.Contains(tl) && RT.Contains(br)) {
        out.right += dx;
    } else if (LB.Contains(tl) && RB.Contains(br)) {
        // The right edge stretches first, and then the whole rectangle moves down, so the stretch
        // applies along the bottom edge.
        out.right += dx;
        out.Translate(0, dy);
    } else if (LT.Contains(tl) && LB.Contains(br)) {
        out.bottom += dy;
    } else if (RT.Contains(tl) && RB.Contains(br)) {
        out.Translate(dx, 0);
        out.bottom += dy;
    }
    // A rectangle that fits none of the cases comes back unchanged.
    return out;
}

int LayOutButtonRow(const std::vector<TzpRowButton>& buttons, int x, int top, int offset, bool toRight)
{
    for (const TzpRowButton& b : buttons) {
        const TSize s = b.size;
        if (toRight) {
            *b.place = {x, top, x + s.cx, top + s.cy};
            // For example, with x = 10, width 20 and offset 2, the button covers 10..30 and the
            // next one starts at 32.
            x += offset + s.cx;
        } else {
            *b.place = {x - s.cx, top, x, top + s.cy};
            x -= offset + s.cx;
        }
    }
    // The offset after the last button is already included in x.
    return x;
}

TSize SmallIconSize()
{
    int w = GetSystemMetrics(SM_CXSMICON), h = GetSystemMetrics(SM_CYSMICON);
    // If either small icon metric reads zero, the caption button size is used for that dimension
    // instead.
    if (w == 0)
        w = GetSystemMetrics(SM_CXSIZE);
    if (h == 0)
        h = GetSystemMetrics(SM_CYSIZE);
    return {w, h};
}

} // namespace zp
