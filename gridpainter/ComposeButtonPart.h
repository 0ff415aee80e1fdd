#pragma once
// The grid painter's shared routine: a button description of the painter's skin composed for a
// button state into a bitmap of the bitmap's present size, by the nine-part rule.

#include "platform/gdi/Bitmap.h"
#include "platform/grid/LookAndFeelPainters.h"

#include <string_view>

namespace zp {

class TzpSkinData;

// Looks the description up by name in skin (falling back to "resizebutton"), composes the
// state's picture into target and returns the state's text colour; with neither description
// nothing is drawn and the colour is 0 (black).
TColor ComposeButtonPart(
    const TzpSkinData& skin, std::string_view name, Bitmap& target, TcxButtonState state);

// The picture a description's "pictureindex" names (-1: the skin's main picture); nullptr when
// the skin has no such picture.
const Bitmap* DescriptionPicture(const TzpSkinData& skin, int pictureIndex);

} // namespace zp
