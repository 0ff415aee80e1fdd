#pragma once
// Drawing one rectangle of a control description at any size: the nine-part (or three-part)
// geometry of a description as a value, and the routines that compose a state rectangle of the
// picture into a target of the control's size. Shared by the engine's controls, and meant for the
// adapter and the grid painter, which draw the same kinds of parts.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "skin/SkinValues.h"

namespace zp {

class TzpDataSkinCustomControl;

// The sizing geometry of a description: its "skinrect" R, corner points, client rectangle and
// stretch switches, and the sizing kind they give (-1 none, 0 fixed, 1 nine parts, 2 width only,
// 3 height only).
struct TzpPartGeometry {
    TRect R;
    TPoint P_LT, P_RT, P_LB, P_RB;
    TRect C;
    bool leftStretch = false, topStretch = false, rightStretch = false, bottomStretch = false;
    bool centreStretch = false;
    int stretchType = 0;
    int kind = -1;
    bool operator==(const TzpPartGeometry&) const = default;
};

TzpPartGeometry PartGeometryOf(const TzpDataSkinCustomControl& description);

// The target corner points and client rectangle for a target of w x h (w and h may be forced by
// the kind: a fixed part keeps the size of R, a three-part one its thickness).
struct TzpPartTarget {
    TPoint Q_LT, Q_RT, Q_LB, Q_RB;
    TRect D;
    int width = 0, height = 0;
};
TzpPartTarget PartTargetFor(const TzpPartGeometry& g, int width, int height);

// Composes the source rectangle S of picture, cut by g, into target (resized to width x height,
// format kept): kind 0 copies S 1:1 (the target takes S's size), 1 nine parts, 2 and 3 three
// parts. An empty picture or S leaves the target filled as it was.
void ComposePart(
    Bitmap& target, const Bitmap& picture, const TzpPartGeometry& g, const TRect& S, int width, int height);

// The same drawn onto dc with its top-left at r's top-left, at r's size.
void DrawPart(DC& dc, const Bitmap& picture, const TzpPartGeometry& g, const TRect& S, const TRect& r);

// A font of a description's "fontname", "fontheight" and "fontstyle".
FontSpec SkinFontSpec(const std::string& name, int32_t height, TzpFontStyles style);

// The dotted focus frame of the skinned controls: every second pixel of r's outline in color.
void DrawDottedFrame(DC& dc, const TRect& r, TColor color);

// A one-pixel frame in frame and the inside filled with fill (the built-in looks).
void DrawFramedFill(DC& dc, const TRect& r, TColor frame, TColor fill);

// The colours of the built-in looks: the pressed and the hot look share their frame.
constexpr TColor kDefaultHotFrame = RGB(59, 107, 183);
constexpr TColor kDefaultPressedFill = RGB(162, 188, 228);
constexpr TColor kDefaultHotFill = RGB(193, 212, 243);

} // namespace zp
