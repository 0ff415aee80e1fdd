/*
 * Turns a named button description of the skin into a picture for one button state.
 * ComposeButtonPart picks the description's rectangle and text colour for the state.
 * DescriptionPicture supplies the picture that rectangle is cut from. ComputeTargetGeometry and
 * ComposeSkinImage then compose that rectangle into the caller's bitmap. The colour is returned
 * even when nothing could be drawn.
 */
#include "gridpainter/ComposeButtonPart.h"

#include "graphics/zpUtils.h"
#include "skin/SkinControls.h"
#include "skin/SkinData.h"

namespace zp {

const Bitmap* DescriptionPicture(const TzpSkinData& skin, int pictureIndex)
{
    if (pictureIndex < 0)
        return skin.Picture().IsEmpty() ? nullptr : &skin.Picture();
    const auto& pictures = skin.ActivePictures();
    // An index past the end of the active list, or a slot holding no picture, gives nullptr rather
    // than the main picture.
    if (size_t(pictureIndex) >= pictures.size() || !pictures[size_t(pictureIndex)])
        return nullptr;
    return pictures[size_t(pictureIndex)].get();
}

TColor ComposeButtonPart(const TzpSkinData& skin, std::string_view name, Bitmap& target, TcxButtonState state)
{
    // The "resizebutton" fallback is used when the name is missing and also when it names a
    // description that is not a button description.
    auto* d = dynamic_cast<const TzpDataSkinButtonControl*>(skin.SkinControl(name));
    if (!d)
        d = dynamic_cast<const TzpDataSkinButtonControl*>(skin.SkinControl("resizebutton"));
    if (!d)
        return 0;
    TRect R = d->skinrect;
    TColor text = d->fontcolor;
    // Hot uses the active rectangle, or the normal one if that is empty. Pressed tries the down,
    // then the active, then the normal rectangle. Disabled keeps the normal rectangle and only
    // changes the colour. Text colours are taken as they are, with no fallback.
    switch (state) {
    case cxbsHot:
        R = !d->activeskinrect.IsEmpty() ? d->activeskinrect : d->skinrect;
        text = d->activefontcolor;
        break;
    case cxbsPressed:
        R = !d->downskinrect.IsEmpty()     ? d->downskinrect
            : !d->activeskinrect.IsEmpty() ? d->activeskinrect
                                           : d->skinrect;
        text = d->downfontcolor;
        break;
    case cxbsDisabled:
        text = d->disabledfontcolor;
        break;
    default:
        break;
    }
    const Bitmap* picture = DescriptionPicture(skin, d->pictureindex);
    if (!picture || R.IsEmpty() || target.IsEmpty())
        return text;
    // The nine-part rule whatever the description's own sizing kind.
    int32_t w = target.Width(), h = target.Height();
    // w and h may be adjusted by ComputeTargetGeometry, and ComposeSkinImage then resizes target
    // to the adjusted values.
    TPoint qlt, qrt, qlb, qrb;
    TRect D;
    ComputeTargetGeometry(1, d->lefttoppoint, d->righttoppoint, d->leftbottompoint, d->rightbottompoint,
        d->clientrect, R.Width(), R.Height(), w, h, qlt, qrt, qlb, qrb, D);
    // The centre is always drawn, and stretcheffect decides whether the centre is stretched.
    ComposeSkinImage(target, *picture, R, d->lefttoppoint, d->righttoppoint, d->leftbottompoint,
        d->rightbottompoint, d->clientrect, qlt, qrt, qlb, qrb, D, w, h, true, d->leftstretch, d->topstretch,
        d->rightstretch, d->bottomstretch, d->stretcheffect, d->stretchtype);
    return text;
}

} // namespace zp
