#pragma once
// The 32-bit pictures with alpha that descriptions build from the skin's active pictures: the
// looks of caption buttons on a full layered border, and the two layers of the layered frame.

#include "skin/SkinObjects.h"

#include <memory>

namespace zp {

struct TzpSkin;

// The rectangle rect of active picture pictureIndex, with alpha from active picture maskIndex drawn
// at (0,0) (alpha = the mask's (R+G+B)/3 rounded, colours premultiplied), or opaque when maskIndex
// names no picture. Null when rect is empty, pictureIndex names no picture, or rect is larger than
// the picture it is cut from.
std::unique_ptr<TzpSkinAlphaBitmap> BuildButtonAlphaBitmap(
    const TzpSkin& skin, int32_t pictureIndex, const TRect& rect, int32_t maskIndex);

// The whole of active picture pictureIndex with straight alpha from the same pixels of active picture
// maskIndex; null unless both name pictures.
std::unique_ptr<TzpSkinAlphaBitmap> BuildLayerAlphaBitmap(
    const TzpSkin& skin, int32_t pictureIndex, int32_t maskIndex);

} // namespace zp
