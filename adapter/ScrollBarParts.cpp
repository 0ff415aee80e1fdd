/*
 * Lays out one scroll bar's parts from a native bar's rectangle and thumb ends, and paints them
 * either from a skin's scroll-bar description or, when no usable description with a picture is
 * found, as default flat parts. PaintSkinnedBar is the entry point. FindBar looks up the
 * description and its picture, then the track, the increment arrow, the decrement arrow and,
 * unless the bar is disabled, the thumb are drawn in that order, so the thumb lands over the
 * track. SkinnedThumbRect maps the native thumb onto the skin's track. The TzpaBarParts rectangle
 * helpers feed both the painting and the hit test in PartAt.
 */
#include "adapter/ScrollBarParts.h"

#include "controls/looks/ScrollBarLook.h"
#include "controls/looks/SkinPart.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

// Length along the bar's direction and thickness across it: height and width for a vertical bar,
// swapped for a horizontal one.
int Along(const TRect& r, bool v) { return v ? r.Height() : r.Width(); }
int Across(const TRect& r, bool v) { return v ? r.Width() : r.Height(); }

// Returns the named description only when it is a scroll-bar description whose picture index is in
// range and whose picture is not empty; picture is reset first, so a name that is not found leaves
// it null.
const TzpDataSkinScrollBarControl* FindBar(
    const TzpSkinData* skin, const std::string& name, const Bitmap*& picture)
{
    picture = nullptr;
    if (!skin || skin->Empty())
        return nullptr;
    const int index = skin->FindSkinControl(name);
    if (index < 0)
        return nullptr;
    const auto* d
        = dynamic_cast<const TzpDataSkinScrollBarControl*>(skin->SkinControls()[size_t(index)].get());
    if (!d)
        return nullptr;
    if (d->pictureindex >= 0 && size_t(d->pictureindex) < skin->ActivePictures().size())
        picture = skin->ActivePictures()[size_t(d->pictureindex)].get();
    if (!picture || picture->IsEmpty())
        return nullptr; // nothing to draw from: the built-in look
    return d;
}

// Only arrows and thumb are drawn here; the track is left to the caller's background. Pressed
// (state 1) and hot (state 2) show only while the cursor is in the control.
void PaintDefault(DC& dc, const TzpaBarParts& b)
{
    const bool v = b.vertical;
    auto part = [&](const TRect& r, uint8_t state, int arrow) {
        if (!r.IsEmpty())
            DrawDefaultScrollPart(dc, r, state == 1 && b.mouseIn, state == 2 && b.mouseIn, arrow);
    };
    // DrawArrow's directions: 1 left, 2 right, 3 up, 4 down.
    part(b.Inc(), b.incState, v ? 4 : 2);
    part(b.Dec(), b.decState, v ? 3 : 1);
    // A thumb needs an enabled bar and a positive length: thumbStart 40 and thumbEnd 40 draw none.
    if (!b.disabled && b.thumbEnd > b.thumbStart)
        part(b.Thumb(), b.thumbState, 0);
}

// Builds the track image in a bitmap and copies it at the bar's top-left with the bitmap's own
// size, so a skin thinner than the bar leaves the rest as the caller drew it.
void PaintTrack(DC& dc, const Bitmap& picture, const TzpDataSkinScrollBarControl& d, const TRect& bar, bool v)
{
    if (bar.IsEmpty() || d.skinrect.IsEmpty())
        return; // nothing composed: the background stays
    const TzpPartGeometry g = PartGeometryOf(d);
    Bitmap bmp(bar.Width(), bar.Height(), PixelFormat::Bgr24);
    // Kinds 1 and above are composed at the full bar size; lower kinds stretch the whole skinrect.
    if (g.kind >= 1) {
        ComposePart(bmp, picture, g, d.skinrect, bar.Width(), bar.Height());
    } else {
        // Stretched along the bar; across it the skin's thickness, as the three-part kinds keep.
        const int w = v ? std::min(bar.Width(), d.skinrect.Width()) : bar.Width();
        const int h = v ? bar.Height() : std::min(bar.Height(), d.skinrect.Height());
        bmp = Bitmap(w, h, PixelFormat::Bgr24);
        DC to(&bmp);
        DC from(const_cast<Bitmap*>(&picture));
        to.StretchBlt({0, 0, w, h}, from, d.skinrect);
    }
    DC src(&bmp);
    dc.BitBlt(TRect::FromSize(bar.left, bar.top, bmp.Width(), bmp.Height()), src, {0, 0});
}

// inc draws with the description's up-button rectangles, otherwise with the down-button ones.
void PaintArrow(
    DC& dc, const Bitmap& picture, const TzpDataSkinScrollBarControl& d, const TzpaBarParts& b, bool inc)
{
    const TRect square = inc ? b.Inc() : b.Dec();
    if (square.IsEmpty())
        return;
    const uint8_t state = inc ? b.incState : b.decState;
    const TRect N = inc ? d.upbuttonrect : d.downbuttonrect;
    const TRect hot = inc ? d.activeupbuttonrect : d.activedownbuttonrect;
    const TRect down = inc ? d.downupbuttonrect : d.downdownbuttonrect;
    // A state the skin leaves out shows the next one down, never a hole.
    TRect S = N.Translated(d.skinrect.left, d.skinrect.top);
    // Pressed shows the pressed rectangle, or the hot one when that is empty; with both empty the
    // normal look stays.
    if (state == 1 && b.mouseIn && !(down.IsEmpty() && hot.IsEmpty()))
        S = down.IsEmpty() ? hot : down;
    else if (state == 2 && b.mouseIn && !hot.IsEmpty())
        S = hot;
    // An empty normal rectangle with no state taking over draws no arrow.
    if (S.IsEmpty())
        return;
    // The button keeps its offset inside skinrect, counted from the arrow square's top-left.
    TPoint at = square.TopLeft() + N.TopLeft();
    // The increment button keeps its distance from the bar's far end.
    if (inc) {
        // Example: horizontal bar ending at x 200, square 183..200, skinrect 100 wide, button at
        // 83 inside it: at.x = 183 + 83 + 17 − 100 = 183, as if the skin bar's right end sat on
        // the bar's.
        if (b.vertical)
            at.y += square.Height() - d.skinrect.Height();
        else
            at.x += square.Width() - d.skinrect.Width();
    }
    DC from(const_cast<Bitmap*>(&picture));
    dc.BitBlt(TRect::FromSize(at.x, at.y, S.Width(), S.Height()), from, S.TopLeft());
}

void PaintThumb(DC& dc, const Bitmap& picture, const TzpDataSkinScrollBarControl& d, const TzpaBarParts& b)
{
    const TRect thumb = SkinnedThumbRect(d, b);
    if (thumb.IsEmpty())
        return;
    // Unlike the arrows, the pressed thumb look does not wait for the cursor to be in the control;
    // the hot look does.
    const bool pressedLook = b.thumbState == 1 && !d.downthumbrect.IsEmpty();
    const bool hotLook = !pressedLook && b.thumbState == 2 && b.mouseIn && !d.activethumbrect.IsEmpty();
    DrawSkinScrollThumb(dc, picture, d, thumb, b.vertical, true, pressedLook, hotLook);
}

} // namespace

// Square of the bar's thickness at the near end (top or left). Example: vertical bar (0,0,17,200)
// gives (0,0,17,17).
TRect TzpaBarParts::Dec() const
{
    const int side = Across(bar, vertical);
    if (side <= 0 || bar.IsEmpty())
        return {};
    return vertical ? TRect(bar.left, bar.top, bar.right, bar.top + side)
                    : TRect(bar.left, bar.top, bar.left + side, bar.bottom);
}

// Same square at the far end: the example bar gives (0,183,17,200).
TRect TzpaBarParts::Inc() const
{
    const int side = Across(bar, vertical);
    if (side <= 0 || bar.IsEmpty())
        return {};
    return vertical ? TRect(bar.left, bar.bottom - side, bar.right, bar.bottom)
                    : TRect(bar.right - side, bar.top, bar.right, bar.bottom);
}

// Between the two squares: the example bar gives (0,17,17,183).
TRect TzpaBarParts::Track() const
{
    const int side = Across(bar, vertical);
    if (side <= 0 || bar.IsEmpty())
        return {};
    return vertical ? TRect(bar.left, bar.top + side, bar.right, bar.bottom - side)
                    : TRect(bar.left + side, bar.top, bar.right - side, bar.bottom);
}

// Spans the bar's full thickness; no thumb when the ends are equal or reversed.
TRect TzpaBarParts::Thumb() const
{
    if (thumbEnd <= thumbStart || bar.IsEmpty())
        return {};
    return vertical ? TRect(bar.left, thumbStart, bar.right, thumbEnd)
                    : TRect(thumbStart, bar.top, thumbEnd, bar.bottom);
}

// The thumb is tested first and only when enabled, so a disabled bar reports track (or arrow)
// under where its thumb was.
int TzpaBarParts::PartAt(TPoint p) const
{
    if (!bar.Contains(p))
        return -1;
    if (!disabled && Thumb().Contains(p))
        return zpaBarThumb;
    if (Dec().Contains(p))
        return zpaBarDec;
    if (Inc().Contains(p))
        return zpaBarInc;
    return zpaBarTrack;
}

TRect SkinnedThumbRect(const TzpDataSkinScrollBarControl& d, const TzpaBarParts& b)
{
    const bool v = b.vertical;
    const TRect track = b.Track();
    const int nativeLength = Along(track, v);
    if (nativeLength <= 0 || b.thumbEnd <= b.thumbStart)
        return {};
    // The skin's track stretched with the bar, in the bar's coordinates.
    TRect skinTrack = d.trackarea;
    (v ? skinTrack.bottom : skinTrack.right) += Along(b.bar, v) - Along(d.skinrect, v);
    skinTrack = skinTrack.Translated(b.bar.left, b.bar.top);
    const int skinNear = v ? skinTrack.top : skinTrack.left;
    const int skinFar = v ? skinTrack.bottom : skinTrack.right;
    const int skinLength = skinFar - skinNear;
    const int nativeNear = v ? track.top : track.left;
    // Linear map from the native track to the skin track. Example: native track 17..183 (166),
    // skin track 20..180 (160): an end at 100 maps to lround(160 × 83 / 166) + 20 = 100.
    auto map = [&](int end) {
        return int(std::lround(double(skinLength) * (end - nativeNear) / nativeLength)) + skinNear;
    };
    int start = map(b.thumbStart), end = map(b.thumbEnd);
    // Minimum length: thumbminsize when positive, else the thumb picture's length along the bar.
    const int minimum = d.thumbminsize > 0 ? d.thumbminsize : Along(d.thumbrect, v);
    if (end - start < minimum) {
        // Grown about its middle. Example: start 50, end 54, minimum 20: middle 52, so 42..62.
        const int m = (start + end) / 2;
        start = m - minimum / 2;
        end = m + minimum / 2;
    }
    // The thumb stays on the skin's track at both ends.
    if (end > skinFar) {
        start -= end - skinFar;
        end = skinFar;
    }
    // Checked after the far end, so when the thumb is longer than the track its near end wins and
    // the far end overhangs.
    if (start < skinNear) {
        end += skinNear - start;
        start = skinNear;
    }
    // Across the bar the thumb is centred on the track's thickness and reaches the bar's far side.
    // Example: vertical, bar.left 0, trackarea from 2 and 13 wide, thumb picture 11 wide: left 0 +
    // 2 + 1 = 3.
    const int acrossNear = (v ? b.bar.left + d.trackarea.left : b.bar.top + d.trackarea.top)
        + (Across(d.trackarea, v) - Across(d.thumbrect, v)) / 2;
    const int acrossFar = v ? b.bar.right : b.bar.bottom;
    return v ? TRect(acrossNear, start, acrossFar, end) : TRect(start, acrossNear, end, acrossFar);
}

void PaintSkinnedBar(DC& dc, const TzpSkinData* skin, const std::string& descName, const TzpaBarParts& b)
{
    if (b.bar.IsEmpty())
        return;
    const Bitmap* picture = nullptr;
    const TzpDataSkinScrollBarControl* d = FindBar(skin, descName, picture);
    // No usable description or picture: default look.
    if (!d) {
        PaintDefault(dc, b);
        return;
    }
    // A skin bar thinner than the native one lies against its right (bottom) edge.
    TPoint shift {0, 0};
    // Example: vertical track 17 across, skinrect 15 across: spare 2, so the skin is drawn 2
    // pixels to the right.
    const int spare = Across(b.Track(), b.vertical) - Across(d->skinrect, b.vertical);
    if (spare > 0)
        (b.vertical ? shift.x : shift.y) = spare;
    // The origin change is undone by RestoreDC, so the caller's DC comes back as it was.
    dc.SaveDC();
    // Lowering the window origin by shift moves everything drawn below right (or down) by shift.
    dc.SetWindowOrg(dc.WindowOrg() - shift);
    PaintTrack(dc, *picture, *d, b.bar, b.vertical);
    PaintArrow(dc, *picture, *d, b, true);
    PaintArrow(dc, *picture, *d, b, false);
    if (!b.disabled)
        PaintThumb(dc, *picture, *d, b);
    dc.RestoreDC(-1);
}

} // namespace zp
