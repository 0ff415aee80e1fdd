#pragma once
// Finding a member's descriptions and pictures in the adapter's skin, and drawing a piece of a
// picture with or without a see-through colour: what every member that paints from the skin's
// control descriptions needs.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "skin/SkinControls.h"
#include "skin/SkinData.h"

#include <string_view>

namespace zp {

// The description called name when it is of class T; nullptr without a skin, without the name or
// with a description of another class.
template<class T> const T* FindDescription(const TzpSkinData* skin, std::string_view name)
{
    if (!skin || skin->Empty())
        return nullptr;
    return dynamic_cast<const T*>(skin->SkinControl(name));
}

// The active picture a description draws from; nullptr when its index names none.
const Bitmap* DescriptionPicture(const TzpSkinData& skin, const TzpDataSkinControl& d);

// Copies src of picture to at on dc; with transparent, the pixels of colour key stay out.
void DrawPicturePart(
    DC& dc, TPoint at, const Bitmap& picture, const TRect& src, bool transparent, TColor key);

// Draws a whole bitmap at at, leaving out the pixels of colour key.
void DrawBitmapKeyed(DC& dc, TPoint at, const Bitmap& bitmap, TColor key);

// The piece src of picture as a bitmap of its own (empty when src is empty).
Bitmap CutPicture(const Bitmap& picture, const TRect& src);

} // namespace zp
