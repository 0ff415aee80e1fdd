/*
 * Computes a hint window's size from the measured text, title and image. With a skin frame, it
 * also stretches the frame's corner points and client rectangle to that size. Without a frame,
 * only width and height are set, each 4 pixels larger than the content.
 */
#include "menus/HintLayout.h"

#include "skin/SkinSingletons.h"

#include <algorithm>

namespace zp {

TzpHintLayout ComputeHintLayout(
    const TzpHintMeasure& m, const TzpDataSkinHintWindow* frame, TSize pictureSize)
{
    int32_t w = m.text.cx, h = m.text.cy;
    if (m.titled) {
        int32_t t = 0;
        if (m.title.cx > 0 || m.title.cy > 0) {
            // The title adds its height plus a 10-pixel gap. The image adds its width plus 10, and
            // the height grows to at least image plus title plus 5.
            h += m.title.cy + 10;
            w = std::max(w, m.title.cx);
            t = m.title.cy;
        }
        if (m.image.cx > 0 || m.image.cy > 0) {
            w += m.image.cx + 10;
            h = std::max(h, m.image.cy + t + 5);
        }
    }
    TzpHintLayout out;
    if (!frame) {
        out.width = w + 4;
        out.height = h + 4;
        return out;
    }
    const int32_t pw = pictureSize.cx, ph = pictureSize.cy;
    const TRect& C = frame->clientrect;
    if (m.titled)
        w += 10;
    // Adds the frame's borders, which are the picture's size minus the client rectangle's span. A
    // 100-wide picture with client 8..90 adds 8 + 100 - 90 = 18.
    w += C.left + pw - C.right;
    h += C.top + ph - C.bottom;
    if (!m.titled)
        w += 5;
    // The frame may not fold over itself: the window grows until its right corners stay right
    // of the left ones and its bottom corners below the top ones.
    int32_t dW = w - pw, dH = h - ph;
    const TPoint lt = frame->lefttoppoint, rt = frame->righttoppoint, lb = frame->leftbottompoint,
                 rb = frame->rightbottompoint;
    if (rt.x + dW < lt.x) {
        w += lt.x - (rt.x + dW);
        dW = w - pw;
    }
    if (rb.x + dW < lb.x) {
        w += lb.x - (rb.x + dW);
        dW = w - pw;
    }
    if (lb.y + dH < lt.y) {
        h += lt.y - (lb.y + dH);
        dH = h - ph;
    }
    if (rb.y + dH < rt.y) {
        h += rt.y - (rb.y + dH);
        dH = h - ph;
    }
    out.width = w;
    out.height = h;
    out.Q_LT = lt;
    out.Q_RT = {rt.x + dW, rt.y};
    out.Q_LB = {lb.x, lb.y + dH};
    out.Q_RB = {rb.x + dW, rb.y + dH};
    out.D = {C.left, C.top, C.right + dW, C.bottom + dH};
    return out;
}

} // namespace zp
