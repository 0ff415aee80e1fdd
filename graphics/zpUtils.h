#pragma once
// Skin rectangle drawing: how one rectangle of a skin picture becomes a bitmap of any size, and
// how mask pictures become window regions. Also the text helpers (plain, glow, halo, reflected).
//
//   1. Sizing kind and target geometry   SkinSizingKind, ComputeTargetGeometry
//   2. Composition                       ComposeSkinImage (nine parts), ComposeStretchedSkinImage,
//                                        ComposeHorzSkinImage / ComposeVertSkinImage (three parts),
//                                        ComposeSkinBorderBands
//   3. Masks and regions                 ComposeMaskBands, BuildMaskRegionData, CreateMaskRegion,
//                                        CreateBandedMaskRegion, TzpFBitmap
//   4. Glyph strips                      DrawGlyphFrame
//   5. Text                              SkinText.h
//   6. Layered windows and system calls  LayerWindow.h, SystemServices.h
//
// Names of the geometry follow the skin descriptions: R is the source rectangle in the picture
// (W x H), P_LT / P_RT / P_LB / P_RB its corner points and C its client rectangle, all relative to
// R's top-left; Q_* and D are the same for the target (AW x AH). Every routine is stateless: the
// caller owns the bitmaps and regions.

#include "graphics/FBitmap.h"
#include "graphics/LayerWindow.h"
#include "graphics/SkinEnums.h"
#include "graphics/SkinText.h"
#include "graphics/SystemServices.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Region.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zp {

// ---- 1. Sizing kind and target geometry ------------------------------------------------------

// -1: R is empty, nothing is drawn from the skin; 1: nine-part (width and height change);
// 2: three-part horizontal (width only); 3: three-part vertical (height only); 0: fixed size.
int SkinSizingKind(const TRect& R, TPoint P_LT, TPoint P_RT, TPoint P_LB, TPoint P_RB);

// Adjusts the requested size w x h to what the kind allows and computes the target corner points
// and client rectangle. Outputs that a kind does not touch keep the values they came in with.
void ComputeTargetGeometry(int kind, TPoint P_LT, TPoint P_RT, TPoint P_LB, TPoint P_RB, const TRect& C,
    int32_t W, int32_t H, int32_t& w, int32_t& h, TPoint& Q_LT, TPoint& Q_RT, TPoint& Q_LB, TPoint& Q_RB,
    TRect& D);

// ---- 2. Composition --------------------------------------------------------------------------

// Sizes target to AW x AH (keeping its pixel format) and composes the nine parts into it: edges
// stretched or tiled, corners copied 1:1 over them, then the centre when drawCentre is set.
void ComposeSkinImage(Bitmap& target, const Bitmap& picture, const TRect& R, TPoint P_LT, TPoint P_RT,
    TPoint P_LB, TPoint P_RB, const TRect& C, TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB,
    const TRect& D, int32_t AW, int32_t AH, bool drawCentre, bool leftStretch, bool topStretch,
    bool rightStretch, bool bottomStretch, bool centreStretch, int stretchType);

// Nine parts cut at the client rectangle, everything stretched, into the target's current size.
void ComposeStretchedSkinImage(
    Bitmap& target, const Bitmap& picture, const TRect& R, const TRect& C, bool drawCentre);

// Three-part forms: fixed ends of leftWidth / rightWidth (topHeight / bottomHeight) and a middle
// that is stretched or tiled. The target becomes AW x height of R (width of R x AH).
void ComposeHorzSkinImage(int32_t leftWidth, int32_t rightWidth, Bitmap& target, bool middleStretch,
    int32_t AW, const Bitmap& picture, const TRect& R);
void ComposeVertSkinImage(int32_t topHeight, int32_t bottomHeight, Bitmap& target, bool middleStretch,
    int32_t AH, const Bitmap& picture, const TRect& R);

// The four frame bands of a resized rectangle, each in its own bitmap (pixel format kept). The
// caller draws top at (0, 0), bottom at (0, AH - bottom height), left at (0, top height) and right
// at (AW - right width, top height). A band that is not built is 0 x 0.
void ComposeSkinBorderBands(const Bitmap& picture, const TRect& R, TPoint P_LT, TPoint P_RT, TPoint P_LB,
    TPoint P_RB, const TRect& C, TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB, const TRect& D,
    int32_t AW, int32_t AH, bool leftStretch, bool topStretch, bool rightStretch, bool bottomStretch,
    Bitmap& top, Bitmap& bottom, Bitmap& left, Bitmap& right);

// ---- 3. Masks and regions --------------------------------------------------------------------

// The mask of R cut into four tiled bands for a target of width AW (black = inside). Bands take
// the mask's pixel format; pixels no tile reaches are white (outside). Unbuilt bands are 0 x 0.
void ComposeMaskBands(const Bitmap& mask, TPoint P_LT, TPoint P_RT, TPoint P_LB, TPoint P_RB, const TRect& C,
    TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB, const TRect& D, int32_t AW, Bitmap& top,
    Bitmap& bottom, Bitmap& left, Bitmap& right);

// Region data (32-byte header, then one 16-byte rectangle per run of black pixels, row by row,
// offset by (x, y)). An empty mask gives an empty block. The block's size is its vector's size.
std::vector<uint8_t> BuildMaskRegionData(const Bitmap& mask, int32_t x, int32_t y);

// The black pixels of the whole mask at (0, 0); nothing for an empty mask.
std::optional<Region> CreateMaskRegion(const Bitmap& mask);

// The region of an element resized to AW x AH: its client rectangle D plus the black pixels of
// the mask bands. Nothing when the target is smaller than the corner points allow, when D is
// empty or when the mask is empty: the caller then removes any shaping.
std::optional<Region> CreateBandedMaskRegion(TPoint P_LT, TPoint P_RT, TPoint P_LB, TPoint P_RB,
    const TRect& C, TPoint Q_LT, TPoint Q_RT, TPoint Q_LB, TPoint Q_RB, const TRect& D, const Bitmap& mask,
    int32_t AW, int32_t AH);

// ---- 4. Glyph strips -------------------------------------------------------------------------

// Draws frame k (1-based) of a strip of frameCount frames side by side at (x, y); the colour of
// the frame's bottom-left pixel is transparent. Nothing for an empty strip or a frame outside it.
void DrawGlyphFrame(DC& canvas, int32_t x, int32_t y, int32_t k, int32_t frameCount, const Bitmap& strip);

} // namespace zp
