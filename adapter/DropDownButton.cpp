/*
 * Paints a skinned drop-down button in one of three states. DropDownButtonDescription picks the
 * skin's button description. DrawDropDownButton takes that description's rectangle, marker and
 * colour for the state, builds the face in an off-screen bitmap the size of the button, and copies
 * it to the target DC in one step.
 */
#include "adapter/DropDownButton.h"

#include "adapter/ButtonFamily.h"
#include "controls/looks/SkinPart.h"
#include "graphics/Arrow.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

const TzpDataSkinButtonControl* DropDownButtonDescription(const TzpSkinData& skin)
{
    // The names are tried in this order; a name whose description is not a button description is
    // passed over for the next.
    for (const char* name : {"combobutton", "editbutton", "resizebutton"}) {
        const int index = skin.FindSkinControl(name);
        if (index < 0)
            continue;
        if (const auto* d
            = dynamic_cast<const TzpDataSkinButtonControl*>(skin.SkinControls()[size_t(index)].get()))
            return d;
    }
    return nullptr;
}

bool DrawDropDownButton(DC& dc, const TRect& r, TzpaDropDownState state, const TzpSkinData& skin)
{
    const TzpDataSkinButtonControl* d = DropDownButtonDescription(skin);
    if (!d || r.IsEmpty())
        return false;
    const auto pick = [&](const TRect& a) { return a.IsEmpty() ? d->skinrect : a; };
    const auto pickMarker = [&](const TRect& a) { return a.IsEmpty() ? d->menumarkerrect : a; };
    TRect S = d->skinrect, marker = d->menumarkerrect;
    TColor color = d->fontcolor;
    if (state == TzpaDropDownState::Dropped) {
        S = pick(d->downskinrect);
        marker = pickMarker(d->menumarkerdownrect);
        color = d->downfontcolor;
    } else if (state == TzpaDropDownState::Hot) {
        S = pick(d->activeskinrect);
        marker = pickMarker(d->menumarkeractiverect);
        color = d->activefontcolor;
    }
    // An index outside the skin's pictures leaves no picture, and the button is then the cbtnface
    // fill with the arrow.
    const Bitmap* picture = d->pictureindex >= 0 && size_t(d->pictureindex) < skin.ActivePictures().size()
        ? skin.ActivePictures()[size_t(d->pictureindex)].get()
        : nullptr;
    Bitmap face(r.Width(), r.Height(), PixelFormat::Bgr24);
    face.Fill(skin.SkinColors().cbtnface);
    if (picture && !picture->IsEmpty())
        ComposeStateImage(PartGeometryOf(*d), false, r.Width(), r.Height(), S, *picture, face);
    {
        DC faceDC(&face);
        // The marker is centred: a 7×4 marker on a 17×21 button goes at (5, 8).
        if (picture && !picture->IsEmpty() && !marker.IsEmpty()) {
            DC from(const_cast<Bitmap*>(picture));
            const TPoint at {(r.Width() - marker.Width()) / 2, (r.Height() - marker.Height()) / 2};
            faceDC.TransparentBlt(TRect::FromSize(at.x, at.y, marker.Width(), marker.Height()), from, marker,
                d->menumarkertransparentcolor);
        } else {
            // Without a picture or a marker the arrow spans the whole face in the state's font
            // colour.
            DrawArrow(faceDC, {0, 0, r.Width(), r.Height()}, color, zpadDown);
        }
    }
    dc.DrawBitmap(r.TopLeft(), face);
    return true;
}

} // namespace zp
