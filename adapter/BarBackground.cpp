#include "adapter/BarBackground.h"

#include "adapter/SkinLookup.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

namespace {

// The tile of the background and the picture it is cut from.
struct Tile {
    const Bitmap* picture = nullptr;
    TRect src;
};

Tile BackgroundTile(const TzpSkinData& skin, const TzpDataSkinPanelControl& d)
{
    Tile t;
    if (d.bgpictureindex == -1) {
        t.picture = DescriptionPicture(skin, d);
        t.src = d.clientrect.Translated(d.skinrect.TopLeft());
    } else if (d.bgpictureindex >= 0 && size_t(d.bgpictureindex) < skin.ActivePictures().size()) {
        t.picture = skin.ActivePictures()[size_t(d.bgpictureindex)].get();
        if (t.picture)
            t.src = t.picture->Bounds();
    }
    // A rectangle of the description that leaves its picture is cut to it.
    if (t.picture)
        t.src = t.src.Intersected(t.picture->Bounds());
    return t;
}

Bitmap Stretched(const DC& from, const TRect& src, int width, int height)
{
    Bitmap out(width, height, PixelFormat::Bgr24);
    DC(&out).StretchBlt({0, 0, width, height}, from, src);
    return out;
}

} // namespace

void FillBarBackground(
    DC& dc, const TzpSkinData& skin, const TzpDataSkinPanelControl& d, int width, int height)
{
    if (width < 1 || height < 1)
        return;
    const Tile t = BackgroundTile(skin, d);
    if (!t.picture || t.src.IsEmpty())
        return;
    const DC from(const_cast<Bitmap*>(t.picture));
    const int tw = t.src.Width(), th = t.src.Height();
    const int level = dc.SaveDC();
    dc.IntersectClipRect({0, 0, width, height});
    if (d.stretcheffect && d.stretchtype == zpstHorz) {
        // Columns: the tile at the bar's height, repeated across.
        const Bitmap column = Stretched(from, t.src, tw, height);
        for (int x = 0; x < width; x += tw)
            dc.DrawBitmap({x, 0}, column);
    } else if (d.stretcheffect && d.stretchtype == zpstVert) {
        // Rows: the tile at the bar's width, repeated downward.
        const Bitmap row = Stretched(from, t.src, width, th);
        for (int y = 0; y < height; y += th)
            dc.DrawBitmap({0, y}, row);
    } else if (d.stretcheffect) {
        dc.StretchBlt({0, 0, width, height}, from, t.src);
    } else {
        for (int y = 0; y < height; y += th)
            for (int x = 0; x < width; x += tw)
                dc.BitBlt(TRect::FromSize(x, y, tw, th), from, t.src.TopLeft());
    }
    dc.RestoreDC(level);
}

} // namespace zp
