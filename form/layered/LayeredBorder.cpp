// The layered border around a skinned form. Index:
//   helpers                        piece copies, regions from masks
//   TzpFormLayerBorder             loading, window rectangle, composing, showing and keeping in
//                                  step, opacity and activation, fade-in, caption objects in the band
//   TzpFormLayerWindow             hit testing, mouse input, drag steps
//   TzpZephraForm's border block   the form component's side of the contract

#include "form/layered/LayeredBorder.h"

#include "form/frame/FrameLayout.h"
#include "form/frame/SharedPictures.h"

#include "form/ZephraForm.h"
#include "form/caption/CaptionObjects.h"
#include "graphics/LayerWindow.h"
#include "graphics/SkinBlit.h"
#include "graphics/SystemServices.h"
#include "platform/vcl/Application.h"
#include "skin/SkinData.h"
#include "skin/SkinMessages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace zp {

namespace {

// Builds a rectangle from its four edges (left, top, right, bottom), not from a size, so the band
// pieces below read as edge coordinates in the band and in the picture.
TRect Piece(int l, int t, int r, int b) { return {l, t, r, b}; }

// A piece of src onto dst of band: 1:1 when the sizes agree, else stretched (all four channels).
void CopyPiece(TzpBitmap& band, const TRect& dst, const Bitmap& src, const TRect& srcRect)
{
    // An empty destination or source piece copies nothing.
    if (dst.IsEmpty() || srcRect.IsEmpty())
        return;
    // Equal sizes take a plain copy from the source's top-left; a difference in either dimension
    // stretches the whole source piece onto dst.
    if (dst.Width() == srcRect.Width() && dst.Height() == srcRect.Height())
        skinblit::Copy(band.Pixels(), dst, src, srcRect.TopLeft());
    else
        skinblit::Stretch(band.Pixels(), dst, src, srcRect);
}

// The black pixels of r of mask, placed at origin.
std::optional<Region> MaskPieceRegion(const Bitmap& mask, const TRect& r, TPoint origin)
{
    // Clipping to the mask's bounds keeps GetPixel in range when corner points lie beyond the
    // picture; a piece with nothing inside gives no region.
    const TRect piece = r.Intersected(mask.Bounds());
    if (piece.IsEmpty())
        return std::nullopt;
    // Each row is scanned into runs of black pixels, and each run becomes a one-pixel-high
    // rectangle.
    std::vector<TRect> runs;
    for (int y = piece.top; y < piece.bottom; ++y) {
        int x = piece.left;
        while (x < piece.right) {
            // Skips non-black pixels; the alpha byte is masked off, so only the RGB value decides.
            while (x < piece.right && (ColorToPixel(mask.GetPixel(x, y)) & 0x00FFFFFFu) != 0)
                ++x;
            const int start = x;
            while (x < piece.right && (ColorToPixel(mask.GetPixel(x, y)) & 0x00FFFFFFu) == 0)
                ++x;
            // A run moves from picture coordinates to origin: for r starting at x 80 with origin.x
            // 80, a run at 85..90 stays at 85..90, and row r.top lands on origin.y.
            if (x > start) {
                const int oy = y - r.top + origin.y;
                runs.push_back({start - r.left + origin.x, oy, x - r.left + origin.x, oy + 1});
            }
        }
    }
    // No black pixel gives nullopt rather than an empty region; the band regions then leave that
    // corner out.
    if (runs.empty())
        return std::nullopt;
    return Region::FromBands(runs);
}

// Maps a border hit code to the sizing cursor shown over it; caption, object and no hit fall to
// the default arrow.
TCursor CursorOf(int hit)
{
    switch (hit) {
    case bhLeft:
    case bhRight:
        return crSizeWE;
    case bhTop:
    case bhBottom:
        return crSizeNS;
    case bhTopLeft:
    case bhBottomRight:
        return crSizeNWSE;
    case bhTopRight:
    case bhBottomLeft:
        return crSizeNESW;
    default:
        return crDefault;
    }
}

// Null for any object that is not a caption object; used to tell the caption from buttons in hit
// tests and quick-button handling.
TzpSkinCaptionObject* AsCaption(TzpActiveSkinObject* o) { return dynamic_cast<TzpSkinCaptionObject*>(o); }

} // namespace

// =================================================================================================
// TzpFormLayerBorder
// =================================================================================================

TzpFormLayerBorder::TzpFormLayerBorder(TzpZephraForm* owner)
    : TComponent(owner)
    , m_component(owner)
{
}

// Press tracking ends before the windows it may be attached to are destroyed; the windows and
// bands go before the owned components.
TzpFormLayerBorder::~TzpFormLayerBorder()
{
    m_press.Reset();
    FreeWindows();
    FreeBands();
    DestroyComponents();
}

// Both read false while no layer frame is loaded.
bool TzpFormLayerBorder::FullBorder() const { return m_layerFrame && m_layerFrame->fullborder; }
bool TzpFormLayerBorder::HitTestEnable() const { return m_layerFrame && m_layerFrame->hittestenable; }

const Region* TzpFormLayerBorder::BandBlurRegion(int side) const
{
    // Side is 0..3 (left, top, right, bottom); out of range or without a region gives null. The
    // pointer stays valid until the regions are next rebuilt or reset.
    return side >= 0 && side < 4 && m_bandRegions[size_t(side)] ? &*m_bandRegions[size_t(side)] : nullptr;
}

const TzpSkinAlphaBitmap* TzpFormLayerBorder::SourceLayer() const
{
    // The inactive picture is used only while inactive and only when the skin has one; otherwise
    // the active picture serves both states.
    if (!m_layerFrame)
        return nullptr;
    if (!m_active && m_layerFrame->InactiveLayer)
        return m_layerFrame->InactiveLayer.get();
    return m_layerFrame->ActiveLayer.get();
}

bool TzpFormLayerBorder::RolledUpHeight() const
{
    // Only a full border changes height: when rolled up, or when minimized for any form but the
    // application's main form. BorderBounds then uses rollupformheight.
    if (!FullBorder())
        return false;
    return m_component->RollUpState()
        || (m_component->WindowState() == wsMinimized && m_form != Application->MainForm());
}

bool TzpFormLayerBorder::MaySize() const
{
    // Sizing from the border needs a form that is not rolled up, is in the normal state and is
    // resizable; HitTestSide gives no sizing code otherwise.
    return !m_component->RollUpState() && m_component->WindowState() == wsNormal
        && m_component->IsResizable();
}

// ---- loading ------------------------------------------------------------------------------------

void TzpFormLayerBorder::LoadBorderSkin(TzpSkinData* skinData, TCustomForm* form)
{
    // Form and skin are stored even when no border results, so later calls still know their form.
    m_form = form;
    m_skinData = skinData;
    // Reset first, so any skin without a layer picture ends with no layer frame.
    m_layerFrame = nullptr;
    if (skinData && !skinData->Empty() && skinData->LayerFrame().HasPicture())
        m_layerFrame = &skinData->LayerFrame();
    // A layer frame whose picture was not built has no size: no border at all.
    if (m_layerFrame && !m_layerFrame->ActiveLayer)
        m_layerFrame = nullptr;
    // Without a border, windows kept from the previous skin are freed if hidden, and
    // BuildCornerRegions clears every blur region, then returns.
    if (!m_layerFrame) {
        FreeKeptWindows();
        BuildCornerRegions();
        return;
    }
    const auto& lf = *m_layerFrame;
    // Blur behind is used only from Vista up to before Windows 8, and only with desktop
    // composition on.
    m_blurAvailable = IsVistaOrLater() && CompositionEnabled() && !IsWindows8OrLater();
    // Skin alpha values outside 0..255 are clamped, e.g. 300 becomes 255.
    m_activeAlpha = std::clamp(lf.alphablendvalue, 0, 255);
    m_inactiveAlpha = std::clamp(lf.inactivealphablendvalue, 0, 255);

    const TRect& B = lf.borderrect;
    const TRect& C = lf.clientrect;
    // Margins are the picture's rim, from the border rectangle to the client rectangle on each
    // side: borderrect (0,0,200,150) and clientrect (10,30,190,140) give ml 10, mt 30, mr 10, mb
    // 10.
    if (B.IsEmpty()) {
        m_ml = m_mt = m_mr = m_mb = 0;
    } else {
        m_ml = C.left - B.left;
        m_mt = C.top - B.top;
        m_mr = B.right - C.right;
        m_mb = B.bottom - C.bottom;
        // Corner sizes for hit testing are measured inward from each corner of borderrect, so the
        // right and bottom ones subtract the point from the far edge.
        CornerLeftTop = {lf.hittestlefttoppoint.x - B.left, lf.hittestlefttoppoint.y - B.top};
        CornerRightTop = {B.right - lf.hittestrighttoppoint.x, lf.hittestrighttoppoint.y - B.top};
        CornerLeftBottom = {lf.hittestleftbottompoint.x - B.left, B.bottom - lf.hittestleftbottompoint.y};
        CornerRightBottom = {B.right - lf.hittestrightbottompoint.x, B.bottom - lf.hittestrightbottompoint.y};
    }
    // A full border draws its own caption objects; press tracking is reset so no hover or hold
    // from the previous skin's objects remains.
    if (lf.fullborder) {
        // The window system here draws no icons, so no icon can carry its own alpha.
        m_component->IconHasAlpha = false;
        m_press.Reset();
    }
    // Rebuilt at every load, because the blur mask picture and the corner points may differ
    // between skins.
    BuildCornerRegions();
}

// ---- window rectangle ---------------------------------------------------------------------------

TRect TzpFormLayerBorder::BorderBounds(int l, int t, int wf, int hf) const
{
    // No frame or no built picture gives an empty rectangle.
    if (!m_layerFrame || !m_layerFrame->ActiveLayer)
        return {};
    const auto& lf = *m_layerFrame;
    const int pw = lf.ActiveLayer->bitmap.Width();
    const int ph = lf.ActiveLayer->bitmap.Height();
    const TRect& C = lf.clientrect;
    // The border's origin is the form's origin plus the skin offset, less the client rectangle's
    // place in the picture, so the picture's client area lands over the form: left 100, leftoffset
    // 0, clientrect.left 10 gives x 90.
    const int x = l + lf.leftoffset - C.left;
    const int y = t + lf.topoffset - C.top;
    // Width is the form's width plus the offset plus the picture's rim width: form 400,
    // widthoffset 0, picture 220, client 180 gives 440.
    const int w = wf + lf.widthoffset + pw - C.Width();
    // A rolled-up or minimized full border takes the skin's rollupformheight instead of the form's
    // height.
    const int h = (RolledUpHeight() ? lf.rollupformheight : hf + lf.heightoffset) + ph - C.Height();
    return TRect::FromSize(x, y, w, h);
}

// ---- composing ----------------------------------------------------------------------------------

void TzpFormLayerBorder::FreeBands()
{
    // Drops only this border's references; bands held by the shared store stay alive for other
    // forms.
    for (auto& b : m_bands)
        b.reset();
}

namespace {

// The four bands of a layer picture for a border of W x H, by side (0 left, 1 top, 2 right,
// 3 bottom), alpha detected and clamped. The top band of a full border is left unclamped: the
// caption objects are drawn into it first.
std::array<std::shared_ptr<const TzpBitmap>, 4> LayerBands(
    const TzpDataSkinLayerFrame& lf, const Bitmap& S, int W, int H, bool clampTop)
{
    std::array<std::shared_ptr<TzpBitmap>, 4> bands;
    // Each band starts as its own empty bitmap; a band that never gets a size stays empty, and
    // callers skip empty bands.
    for (auto& b : bands)
        b = std::make_shared<TzpBitmap>();
    const int PW = S.Width(), PH = S.Height();
    const TPoint LT = lf.lefttoppoint, RT = lf.righttoppoint, LB = lf.leftbottompoint,
                 RB = lf.rightbottompoint;
    const TRect& C = lf.clientrect;

    // Top band.
    const int Th = std::max(LT.y, RT.y);
    // The top band is as high as the lower of the two top corner points. The left corner is copied
    // 1:1, the right corner is anchored at the band's right edge, and the middle is stretched
    // between them: W 500, PW 200, RT.x 150 puts source 150..200 at 450..500 and stretches source
    // LT.x..150 over LT.x..450.
    TzpBitmap& top = *bands[1];
    top.SetSize(W, Th);
    // A zero width or height leaves the band empty and copies nothing.
    if (!top.Empty()) {
        CopyPiece(top, Piece(0, 0, LT.x, Th), S, Piece(0, 0, LT.x, Th));
        CopyPiece(top, Piece(W - PW + RT.x, 0, W, Th), S, Piece(RT.x, 0, PW, Th));
        CopyPiece(top, Piece(LT.x, 0, W - PW + RT.x, Th), S, Piece(LT.x, 0, RT.x, Th));
        top.DetectAlpha();
    }

    // Bottom band: the lowest rows that fit when the window is too low for its natural height.
    const int f = PH - std::min(LB.y, RB.y);
    const int g = std::max(0, H < Th + f ? H - Th : f);
    TzpBitmap& bottom = *bands[3];
    bottom.SetSize(W, g);
    if (!bottom.Empty()) {
        // Source rows are the picture's last g rows (PH - g .. PH), so a shortened band keeps the
        // picture's bottom edge.
        CopyPiece(bottom, Piece(0, 0, LB.x, g), S, Piece(0, PH - g, LB.x, PH));
        CopyPiece(bottom, Piece(W - PW + RB.x, 0, W, g), S, Piece(RB.x, PH - g, PW, PH));
        CopyPiece(bottom, Piece(LB.x, 0, W - PW + RB.x, g), S, Piece(LB.x, PH - g, RB.x, PH));
        bottom.DetectAlpha();
    }

    // Side bands: stretched with "fullstretch", else tiled downward. A source without height
    // (bottom cut at or above the top cut) leaves them transparent.
    const int Sh = H - Th - g;
    // The band width is the picture's rim on that side (C.left on the left, PW - C.right on the
    // right); a width or Sh of zero or less leaves the band unsized and empty.
    auto side = [&](TzpBitmap& band, int bandWidth, const TRect& src) {
        if (Sh <= 0 || bandWidth <= 0)
            return;
        band.SetSize(bandWidth, Sh);
        if (band.Empty())
            return;
        // Tiling repeats a source piece of bandWidth x src.Height() downward over the band;
        // stretching maps the whole source piece onto the band.
        if (src.Height() > 0 && src.Width() > 0) {
            if (lf.fullstretch)
                CopyPiece(band, Piece(0, 0, bandWidth, Sh), S, src);
            else
                skinblit::Tile(
                    band.Pixels(), Piece(0, 0, bandWidth, Sh), S, src.TopLeft(), bandWidth, src.Height());
        }
        band.DetectAlpha();
    };
    // Both side sources run from row Th down to where the bottom band's rows begin; the left takes
    // columns 0..C.left, the right C.right..PW.
    side(*bands[0], C.left, Piece(0, Th, C.left, PH - g));
    side(*bands[2], PW - C.right, Piece(C.right, Th, PW, PH - g));

    // The skipped top band is clamped in ComposeBands, after the objects are drawn into its copy.
    for (size_t i = 0; i < 4; ++i)
        if (!bands[i]->Empty() && (i != 1 || clampTop))
            bands[i]->ClampToAlpha();
    // Handed out as const so no holder of the shared bands can change them.
    return {bands[0], bands[1], bands[2], bands[3]};
}

} // namespace

// Sets m_bands for a border of W x H from the current source layer. It then draws a full border's
// caption objects into the top band and, where blur applies, rebuilds the band regions. Negative
// sizes count as 0.
void TzpFormLayerBorder::ComposeBands(int W, int H)
{
    const TzpSkinAlphaBitmap* layer = SourceLayer();
    if (!m_layerFrame || !layer)
        return;
    // Without a source layer the old bands stay; otherwise they are dropped before the new ones
    // are taken.
    FreeBands();
    const auto& lf = *m_layerFrame;
    W = std::max(W, 0);
    H = std::max(H, 0);

    // Every border of the same skin, layer and size has the same bands: composed once and
    // shared. A full border's caption objects differ from form to form; they go into a copy of
    // the top band.
    using Key = std::tuple<uint64_t, const TzpSkinAlphaBitmap*, int, int>;
    // Never destroyed: a TzpBitmap leaves the process-wide list of bitmaps when it goes, and that
    // list may be gone at exit before a store destroyed in its turn.
    static auto& shared = *new TzpSharedPictures<Key, std::array<std::shared_ptr<const TzpBitmap>, 4>>(16);
    // Generation 0 means no skin data. The key also holds the layer pointer, so the active and
    // inactive pictures get separate entries.
    const uint64_t generation = m_skinData ? m_skinData->SkinGeneration() : 0;
    auto make = [&] { return LayerBands(lf, layer->bitmap, W, H, !lf.fullborder); };
    // Without a skin data to name the skin the bands are not shared.
    const auto bands = generation
        ? shared.Get({generation, layer, W, H}, make)
        : std::make_shared<const std::array<std::shared_ptr<const TzpBitmap>, 4>>(make());
    for (size_t i = 0; i < 4; ++i)
        m_bands[i] = (*bands)[i];

    // Only a full border with a non-empty top band gets objects; they are arranged first so they
    // draw at their band positions.
    if (lf.fullborder && !m_bands[1]->Empty()) {
        ArrangeBorderObjects();
        // Draws into a copy, since m_bands[1] may be the band shared with other forms; the copy is
        // clamped after drawing.
        auto withObjects = [&] {
            auto top = std::make_shared<TzpBitmap>();
            top->Assign(*m_bands[1]);
            for (auto& object : m_component->ActiveObjects)
                if (object->Visible)
                    object->DrawToLayer(top->Canvas(), *top);
            top->ClampToAlpha();
            return std::shared_ptr<const TzpBitmap>(std::move(top));
        };
        // Borders whose objects look alike share that band too (the forms of one size show the
        // same caption and buttons).
        std::string key;
        // The key is the raw bytes of generation, layer pointer, W and H, then the look of each
        // visible object; an object whose look cannot be written leaves the band unshared.
        bool keyed = generation != 0;
        if (keyed) {
            auto put = [&key](const auto& value) {
                key.append(reinterpret_cast<const char*>(&value), sizeof value);
            };
            put(generation);
            put(layer);
            put(W);
            put(H);
            for (auto& object : m_component->ActiveObjects)
                if (object->Visible && !AppendObjectLook(key, *object)) {
                    keyed = false;
                    break;
                }
        }
        // Top bands with objects, keyed by that byte string; never destroyed, for the same reason
        // as the store above.
        static auto& sharedTops = *new TzpSharedPictures<std::string, std::shared_ptr<const TzpBitmap>>(8);
        // Get returns a pointer to the stored shared_ptr, dereferenced so this border shares the
        // band itself; an unkeyed border draws its own.
        m_bands[1] = keyed ? *sharedTops.Get(key, withObjects) : withObjects();
    }

    // Band regions are built only where blur applies and the form is not alpha blended.
    if (m_blurAvailable && m_skinData && m_skinData->AeroBlurEnabled() && !m_component->AlphaBlend())
        BuildBandRegions();
}

void TzpFormLayerBorder::ClipBandsToMaximizeArea(int x, int y, int w, int h)
{
    // The form fills the area inside the rim; what lies beyond the rim (the soft halo of the
    // picture) would spill over the task bar or the next monitor, so it is cleared there.
    if (!FullBorder() || m_component->ActualWindowState() != wsMaximized)
        return;
    // at[] holds each band's screen origin by side (left, top, right, bottom): the top at (x, y),
    // the sides below it, the right one at the right edge, the bottom one at the bottom edge, as
    // PlaceWindows places them.
    const TRect area = m_component->MaximizeArea();
    const int th = m_bands[1] ? m_bands[1]->Height() : 0;
    const int bh = m_bands[3] ? m_bands[3]->Height() : 0;
    const int rw = m_bands[2] ? m_bands[2]->Width() : 0;
    const TPoint at[4] = {{x, y + th}, {x, y}, {x + w - rw, y + th}, {x, y + h - bh}};
    for (size_t side = 0; side < 4; ++side) {
        if (!m_bands[side] || m_bands[side]->Empty())
            continue;
        // The bands may be shared with other forms: this one clears pixels in its own copy.
        auto own = std::make_shared<TzpBitmap>();
        own->Assign(*m_bands[side]);
        m_bands[side] = own;
        TzpBitmap* band = own.get();
        // The area in the band's own coordinates; everything around it becomes transparent.
        const TRect inside = area.Translated(-at[side].x, -at[side].y);
        const TRect keep = inside.Intersected(TRect(0, 0, band->Width(), band->Height()));
        // Cleared pixels are set to 0 in all four channels, alpha included.
        for (int32_t py = 0; py < band->Height(); ++py)
            for (int32_t px = 0; px < band->Width(); ++px)
                if (!keep.Contains({px, py}))
                    *band->PixelAddress(px, py) = 0;
    }
}

// ---- caption objects in the top band ------------------------------------------------------------

void TzpFormLayerBorder::ArrangeBorderObjects()
{
    const auto& lf = *m_layerFrame;
    const TzpBitmap& top = *m_bands[1];
    const int PW = lf.ActiveLayer->bitmap.Width();
    const int offset = m_skinData ? m_skinData->FormInfo().buttonsoffset : 0;
    // dx is how much wider the band is than the picture; right-anchored coordinates (the caption's
    // right edge, the buttons rectangle) shift by it, e.g. a band of 600 over a picture of 200
    // gives dx 400.
    const int dx = top.Width() - PW;
    TRect K = lf.captionrect;
    K.right += dx;

    // The system menu button takes the small icon's size when the form shows its icon, else its
    // skin rectangle's size.
    auto sizeOf = [&](const TzpZephraForm::TzpObjectLayoutInfo& info) {
        if (info.command == zpcmSysMenu && m_component->ShowIcon())
            return SmallIconSize();
        return info.skinRect.Size();
    };
    // Only visible objects whose skin rectangle lies in a picture take part in the layout.
    auto qualifies = [](const TzpZephraForm::TzpObjectLayoutInfo& info) {
        return info.visible && info.skinRectInAPicture;
    };

    int x, y;
    // Without a buttons rectangle the row starts at the caption rectangle's right edge, at
    // buttonstopoffset, or at the caption's top when that offset is 0.
    if (lf.buttonsrect.IsEmpty()) {
        x = K.right;
        y = lf.buttonstopoffset != 0 ? lf.buttonstopoffset : K.top;
    } else {
        const TRect br = lf.buttonsrect.Translated(dx, 0);
        x = br.right;
        y = br.top;
    }
    // The returned x bounds the caption on the right, less the buttons offset.
    x = LayOutButtonRow(m_component->RowButtons(qualifies, false, sizeOf), x, y, offset, false);
    TzpActiveSkinObject* caption = nullptr;
    TzpActiveSkinObject* sysMenu = nullptr;
    // Takes the first caption object and the first qualifying system menu row button, in list
    // order.
    for (auto& o : m_component->ActiveObjects) {
        const auto info = TzpZephraForm::ObjectLayoutInfo(*o);
        if (!caption && info.captionObject)
            caption = o.get();
        if (!sysMenu && info.rowButton && info.command == zpcmSysMenu && qualifies(info))
            sysMenu = o.get();
    }
    if (caption)
        caption->ObjectRect = TRect(K.left, K.top, x - offset, K.bottom);
    if (sysMenu) {
        const TSize s = sizeOf(TzpZephraForm::ObjectLayoutInfo(*sysMenu));
        const TRect& SR = lf.sysmenubuttonrect;
        // Without a sysmenubuttonrect the button sits at the caption's left, centred vertically
        // (K.top 4, height 20, icon 16 gives t 6) unless a sysbuttontopoffset is set and no icon
        // shows; the caption then starts after it plus the offset.
        if (SR.IsEmpty()) {
            const int t = lf.sysbuttontopoffset != 0 && !m_component->ShowIcon()
                ? lf.sysbuttontopoffset
                : K.top + K.Height() / 2 - s.cy / 2;
            sysMenu->ObjectRect = TRect(K.left, t, K.left + s.cx, t + s.cy);
            if (caption)
                caption->ObjectRect.left = K.left + offset + s.cx;
        } else {
            // With a sysmenubuttonrect the button takes its left edge, centred on its height, and
            // the caption is not moved.
            const int t = SR.top + SR.Height() / 2 - s.cy / 2;
            sysMenu->ObjectRect = TRect(SR.left, t, SR.left + s.cx, t + s.cy);
        }
    }
}

// ---- blur regions -------------------------------------------------------------------------------

void TzpFormLayerBorder::BuildCornerRegions()
{
    // Clears the corner and band regions, then cuts the four corner pieces of the blur mask
    // picture into regions that BuildBandRegions later unites into the band regions.
    for (auto& r : m_cornerRegions)
        r.reset();
    for (auto& r : m_bandRegions)
        r.reset();
    if (!m_layerFrame || m_layerFrame->blurmaskpictureindex == -1 || !m_skinData)
        return;
    // The picture index is checked against the active picture list; an index out of range or an
    // empty slot leaves every region cleared.
    const auto& pictures = m_skinData->ActivePictures();
    const int index = m_layerFrame->blurmaskpictureindex;
    // An index that names no picture means no blur.
    if (index < 0 || size_t(index) >= pictures.size() || !pictures[size_t(index)])
        return;
    const Bitmap& M = *pictures[size_t(index)];
    const auto& lf = *m_layerFrame;
    // Left corners start at x 0; right corners keep their picture x as origin and are shifted by
    // dx later. Bottom corners get origin y 0, so their rows count from the bottom corner point.
    m_cornerRegions[0] = MaskPieceRegion(M, Piece(0, 0, lf.lefttoppoint.x, lf.lefttoppoint.y), {0, 0});
    m_cornerRegions[1] = MaskPieceRegion(
        M, Piece(lf.righttoppoint.x, 0, M.Width(), lf.righttoppoint.y), {lf.righttoppoint.x, 0});
    m_cornerRegions[2]
        = MaskPieceRegion(M, Piece(0, lf.leftbottompoint.y, lf.leftbottompoint.x, M.Height()), {0, 0});
    m_cornerRegions[3]
        = MaskPieceRegion(M, Piece(lf.rightbottompoint.x, lf.rightbottompoint.y, M.Width(), M.Height()),
            {lf.rightbottompoint.x, 0});
}

// Builds each band's blur region from intersectblurmaskrect and excludeblurmaskrect, in band
// coordinates; the top and bottom regions also take in the corner regions.
void TzpFormLayerBorder::BuildBandRegions()
{
    for (auto& r : m_bandRegions)
        r.reset();
    if (!m_layerFrame || m_layerFrame->blurmaskpictureindex == -1)
        return;
    const auto& lf = *m_layerFrame;
    const TRect& I = lf.intersectblurmaskrect;
    const TRect& E = lf.excludeblurmaskrect;
    const TRect& C = lf.clientrect;
    // dx is the top band's extra width over the picture; right-hand coordinates and the right
    // corner regions shift by it. ComposeBands calls this after setting the bands.
    const int dx = m_bands[1]->Width() - lf.ActiveLayer->bitmap.Width();
    auto unite = [](Region r, const std::optional<Region>& a, int offset) {
        if (a)
            r.Unite(a->Offsetted(offset, 0));
        return r;
    };
    // Top region: from the left top point to the shifted right top point, rows I.top to E.top,
    // united with both top corners.
    m_bandRegions[1] = unite(
        unite(Region(Piece(lf.lefttoppoint.x, I.top, lf.righttoppoint.x + dx, E.top)), m_cornerRegions[0], 0),
        m_cornerRegions[1], dx);
    // Bottom rows count from leftbottompoint.y, as the bottom corners do: leftbottompoint.y 180,
    // E.bottom 185 and I.bottom 195 give rows 5..15.
    if (!m_bands[3]->Empty())
        m_bandRegions[3] = unite(unite(Region(Piece(lf.leftbottompoint.x, E.bottom - lf.leftbottompoint.y,
                                           lf.rightbottompoint.x + dx, I.bottom - lf.leftbottompoint.y)),
                                     m_cornerRegions[2], 0),
            m_cornerRegions[3], dx);
    // Side regions span the whole band height; the left one takes columns I.left..E.left.
    if (!m_bands[0]->Empty())
        m_bandRegions[0] = Region(Piece(I.left, 0, E.left, m_bands[0]->Height()));
    // Right columns count from C.right, the right band's first picture column.
    if (!m_bands[2]->Empty())
        m_bandRegions[2] = Region(Piece(E.right - C.right, 0, I.right - C.right, m_bands[2]->Height()));
}

// ---- showing and keeping in step ----------------------------------------------------------------

void TzpFormLayerBorder::FreeWindows()
{
    // Each slot is empty before its window goes: a window that calls back while it is destroyed
    // finds no half-destroyed sibling.
    for (auto& w : m_windows)
        std::unique_ptr<TzpFormLayerWindow> window = std::move(w);
}

void TzpFormLayerBorder::PushBand(int side, bool blur)
{
    // Sends the band's pixels to its layered window at the current alpha; sides with no window or
    // an empty band are skipped. Blur is set only when asked and when that side has a region.
    TzpFormLayerWindow* window = m_windows[size_t(side)].get();
    const TzpBitmap* band = m_bands[size_t(side)].get();
    if (!window || !band || band->Empty())
        return;
    UpdateLayer(*band, BYTE(Alpha()), window->Handle());
    if (blur && m_blurAvailable && m_skinData && m_skinData->AeroBlurEnabled() && !m_component->AlphaBlend()
        && m_bandRegions[size_t(side)])
        EnableBlurBehind(window->Handle(), true, &*m_bandRegions[size_t(side)]);
}

void TzpFormLayerBorder::PlaceWindows(int x, int y, int w, int h, UINT extraFlags, bool zOrder)
{
    const int th = m_bands[1] ? m_bands[1]->Height() : 0;
    const int bh = m_bands[3] ? m_bands[3]->Height() : 0;
    const int rw = m_bands[2] ? m_bands[2]->Width() : 0;
    // Same placement as in ClipBandsToMaximizeArea: the sides hang below the top band, the right
    // and bottom ones anchored by their own size.
    const TPoint at[4] = {{x, y + th}, {x, y}, {x + w - rw, y + th}, {x, y + h - bh}};
    // A border below the form chains each window after the previous one, starting after the form;
    // a full border puts each window at HWND_TOP.
    HWND after = StackAfter();
    for (int side : {1, 3, 0, 2}) {
        TzpFormLayerWindow* window = m_windows[size_t(side)].get();
        if (!window)
            continue;
        const bool rows = m_bands[size_t(side)] && !m_bands[size_t(side)]->Empty();
        UINT flags = SWP_NOSIZE | SWP_NOACTIVATE | extraFlags;
        if (!zOrder)
            flags |= SWP_NOZORDER;
        // A band with pixels is shown. An empty side band, or an empty top or bottom band that is
        // visible, is hidden without moving. An empty top or bottom band that is already hidden is
        // left alone.
        if (rows)
            flags |= SWP_SHOWWINDOW;
        else if (side == 0 || side == 2 || IsWindowVisible(window->Handle()))
            flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW;
        else
            continue; // a top or bottom band without pixels has nothing to show
        SetWindowPos(window->Handle(), after, at[side].x, at[side].y, 0, 0, flags);
        // The chain only advances when the z-order is applied and the border lies below the form.
        if (!(flags & SWP_NOZORDER) && BelowForm())
            after = window->Handle();
    }
}

// Any border that is not a full border lies below its form, with the form stacked above it.
bool TzpFormLayerBorder::BelowForm() const { return m_layerFrame && !m_layerFrame->fullborder; }

HWND TzpFormLayerBorder::StackAfter() const
{
    // The first window's insert-after handle: the form for a border below it, else HWND_TOP.
    return BelowForm() && m_form && m_form->HandleAllocated() ? m_form->Handle() : HWND_TOP;
}

void TzpFormLayerBorder::KeepBelowForm()
{
    // Restacks the visible windows right below the form in top, bottom, left, right order, but
    // only when the current order differs, so a form already in place costs only GetWindow calls.
    if (!m_shown || !BelowForm() || !m_form || !m_form->HandleAllocated())
        return;
    // The shown windows follow the form in the order the placing gives them: top, bottom, left,
    // right.
    auto inPlace = [this] {
        HWND after = m_form->Handle();
        for (int side : {1, 3, 0, 2}) {
            TzpFormLayerWindow* window = m_windows[size_t(side)].get();
            if (!window || !window->HandleAllocated() || !IsWindowVisible(window->Handle()))
                continue;
            // GW_HWNDNEXT is the window just below; any other window in between means a restack.
            if (GetWindow(after, GW_HWNDNEXT) != window->Handle())
                return false;
            after = window->Handle();
        }
        return true;
    };
    if (inPlace())
        return;
    HWND after = m_form->Handle();
    for (int side : {1, 3, 0, 2}) {
        TzpFormLayerWindow* window = m_windows[size_t(side)].get();
        if (!window || !window->HandleAllocated() || !IsWindowVisible(window->Handle()))
            continue;
        SetWindowPos(window->Handle(), after, 0, 0, 0, 0,
            SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        after = window->Handle();
    }
}

void TzpFormLayerBorder::ShowBorder()
{
    if (!m_form)
        return;
    // The border rectangle comes from the form's current window bounds.
    const TRect r = BorderBounds(m_form->Left(), m_form->Top(), m_form->Width(), m_form->Height());
    ShowBorderAt(r.left, r.top, r.Width(), r.Height());
}

void TzpFormLayerBorder::ShowBorderAt(int x, int y, int w, int h)
{
    if (!m_layerFrame || !m_form)
        return;
    // Set before the hold check: UpdateBorderAt and RepaintBorder do nothing while m_shown is
    // false, and they finish the work when the hold ends.
    m_shown = true;
    // While the form holds its paints (a skin being applied) the windows are made now and
    // composed, filled and placed once at the end of the hold, for the form's final bounds.
    const bool held = m_component->HoldBorderSync();
    if (held) {
        // With the bands dropped, new windows are made at 1 x 1.
        FreeBands();
    } else {
        ComposeBands(w, h);
        ClipBandsToMaximizeArea(x, y, w, h);
    }
    // Windows kept over a skin switch are taken over when the new skin makes them alike:
    // destroying and creating four windows per form is most of what a switch costs the border.
    const bool reuse = std::all_of(m_windows.begin(), m_windows.end(),
        [](const auto& w) { return w && w->HandleAllocated() && w->TakeOver(); });
    // If any window is missing, has no handle or refuses TakeOver, all four are freed and made
    // anew.
    if (!reuse)
        FreeWindows();
    for (int side : {0, 2, 1, 3}) {
        // Held: a kept window shows its old band until the hold ends.
        if (reuse && held)
            continue;
        auto& window = m_windows[size_t(side)];
        if (!window)
            window = std::make_unique<TzpFormLayerWindow>(this, side);
        const TzpBitmap* band = m_bands[size_t(side)].get();
        // Sizes come from the bands, at least 1 x 1; every window starts at (x, y) and
        // PlaceWindows moves it after.
        window->SetBounds(
            x, y, std::max(1, band ? band->Width() : 0), std::max(1, band ? band->Height() : 0));
        // Handles are made now so PushBand and PlaceWindows have windows to update.
        window->HandleNeeded();
    }
    if (held)
        return;
    // Pixels are pushed before PlaceWindows shows the windows, so a window appears with its band.
    for (int side : {1, 3, 0, 2})
        PushBand(side, true);
    PlaceWindows(x, y, w, h, 0, true);
}

void TzpFormLayerBorder::SyncBorder()
{
    if (!m_form)
        return;
    const TRect r = BorderBounds(m_form->Left(), m_form->Top(), m_form->Width(), m_form->Height());
    UpdateBorderAt(r.left, r.top, r.Width(), r.Height());
}

void TzpFormLayerBorder::PlaceBorder(int left, int top, int width, int height)
{
    // Like SyncBorder, but for the bounds given rather than the form's current ones.
    const TRect r = BorderBounds(left, top, width, height);
    UpdateBorderAt(r.left, r.top, r.Width(), r.Height());
}

void TzpFormLayerBorder::UpdateBorderAt(int x, int y, int w, int h)
{
    // Does nothing before ShowBorderAt or after HideBorder.
    if (!m_shown)
        return;
    // Composed once, for the form's final bounds, when the hold ends.
    if (m_component->HoldBorderSync())
        return;
    ComposeBands(w, h);
    ClipBandsToMaximizeArea(x, y, w, h);
    for (int side : {1, 3, 0, 2})
        PushBand(side, true);
    // SWP_NOOWNERZORDER keeps the restack of these windows from moving their owner's windows too.
    PlaceWindows(x, y, w, h, SWP_NOOWNERZORDER, true);
}

void TzpFormLayerBorder::RepaintBorder()
{
    // Recomposes for the current bounds and pushes each band; UpdateWindow follows for each window
    // whose band has pixels. The windows are not moved.
    if (!m_shown || !m_form)
        return;
    if (m_component->HoldBorderSync())
        return;
    const TRect r = BorderBounds(m_form->Left(), m_form->Top(), m_form->Width(), m_form->Height());
    ComposeBands(r.Width(), r.Height());
    ClipBandsToMaximizeArea(r.left, r.top, r.Width(), r.Height());
    for (int side : {1, 3, 0, 2}) {
        PushBand(side, true);
        if (m_windows[size_t(side)] && m_bands[size_t(side)] && !m_bands[size_t(side)]->Empty())
            UpdateWindow(m_windows[size_t(side)]->Handle());
    }
}

void TzpFormLayerBorder::FollowForm()
{
    // Moves the border to the form's current place without recomposing.
    if (m_form)
        MoveBorder(m_form->Left(), m_form->Top());
}

void TzpFormLayerBorder::MoveBorder(int left, int top)
{
    // Only moves windows; nothing is recomposed or pushed, and hidden side windows are skipped.
    if (!m_shown || !m_form)
        return;
    const TRect r = BorderBounds(left, top, m_form->Width(), m_form->Height());
    const int th = m_bands[1] ? m_bands[1]->Height() : 0;
    for (int side : {1, 3, 0, 2}) {
        TzpFormLayerWindow* window = m_windows[size_t(side)].get();
        if (!window || ((side == 0 || side == 2) && !IsWindowVisible(window->Handle())))
            continue;
        // The right window is placed by its own width from the border's right edge, the bottom one
        // by its own height: r.right 500 and width 20 give x 480.
        const TPoint at[4] = {{r.left, r.top + th}, {r.left, r.top}, {r.right - window->Width(), r.top + th},
            {r.left, r.bottom - window->Height()}};
        window->SetBounds(at[side].x, at[side].y, window->Width(), window->Height());
    }
    // Every change of the form's place reaches here, a raise without a move included.
    KeepBelowForm();
}

void TzpFormLayerBorder::RaiseBorder()
{
    if (!m_shown || !m_form)
        return;
    // Pushes the bands again without blur, then restacks each window with SWP_SHOWWINDOW.
    PushBands();
    const TRect r = BorderBounds(m_form->Left(), m_form->Top(), m_form->Width(), m_form->Height());
    const int th = m_bands[1] ? m_bands[1]->Height() : 0;
    HWND after = StackAfter();
    for (int side : {1, 3, 0, 2}) {
        TzpFormLayerWindow* window = m_windows[size_t(side)].get();
        if (!window || ((side == 0 || side == 2) && !IsWindowVisible(window->Handle())))
            continue;
        const TPoint at[4] = {{r.left, r.top + th}, {r.left, r.top}, {r.right - window->Width(), r.top + th},
            {r.left, r.bottom - window->Height()}};
        SetWindowPos(window->Handle(), after, at[side].x, at[side].y, 0, 0,
            SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        // A full border raises each window to HWND_TOP; a border below the form chains them after
        // it.
        if (BelowForm())
            after = window->Handle();
    }
}

void TzpFormLayerBorder::PushBands()
{
    // A null top band means nothing was composed, so nothing is pushed.
    if (!m_layerFrame || !m_shown || !m_bands[1])
        return;
    // Top and bottom need a window and a band with width; side bands need a visible window. No
    // blur is set here.
    for (int side : {1, 3}) {
        if (m_windows[size_t(side)] && m_bands[size_t(side)]->Width() > 0)
            PushBand(side, false);
    }
    for (int side : {0, 2}) {
        if (m_windows[size_t(side)] && IsWindowVisible(m_windows[size_t(side)]->Handle()))
            PushBand(side, false);
    }
}

void TzpFormLayerBorder::SetBorderAlpha(int a, bool apply)
{
    if (!m_layerFrame)
        return;
    // Rounded to nearest, halves to even (the default rounding mode).
    m_activeAlpha = std::clamp(int(std::lrint(double(m_layerFrame->alphablendvalue) * a / 255.0)), 0, 255);
    m_inactiveAlpha
        = std::clamp(int(std::lrint(double(m_layerFrame->inactivealphablendvalue) * a / 255.0)), 0, 255);
    // With apply false the values are only stored for the next push.
    if (apply)
        PushBands();
}

void TzpFormLayerBorder::SetBorderActive(bool active, bool raise)
{
    m_active = active;
    if (!active) {
        auto& objects = m_component->ActiveObjects;
        // On deactivation a hovered caption's quick button loses its hot and pressed look, and
        // each standard button its down and mouse-in state, set directly rather than through mouse
        // events.
        const int hovered = m_press.Hovered();
        if (hovered >= 0 && size_t(hovered) < objects.size())
            if (auto* caption = AsCaption(objects[size_t(hovered)].get());
                caption && caption->HotQuickButton != -1) {
                caption->HotQuickButton = -1;
                caption->PressedQuickButton = -1;
            }
        for (auto& o : objects)
            if (auto* b = dynamic_cast<TzpSkinStdButtonObject*>(o.get())) {
                b->Down = false;
                b->MouseIn = false;
            }
        // The looks were put back above: the objects hear no leave.
        m_press.Reset();
    }
    if (m_shown && m_layerFrame) {
        // Only a full border or a skin with an inactive picture is recomposed; other borders keep
        // their bands and are only raised when asked.
        if (m_layerFrame->fullborder || m_layerFrame->InactiveLayer)
            SyncBorder();
        if (raise)
            RaiseBorder();
    }
}

void TzpFormLayerBorder::FadeInBorder()
{
    if (!m_layerFrame || !m_form)
        return;
    // Shows the border at alpha 0, then raises it to the skin value V in steps of V/15 (at least
    // 1): V 200 gives steps of 13, reaching 195 after 15 steps and 200 at the 16th.
    const int V = m_activeAlpha;
    m_activeAlpha = 0;
    ShowBorder();
    // Pending messages run before the loop takes the thread.
    ProcessMessages();
    // Holds the thread: one step whenever more than 5 ms have passed, the first one at once.
    int t = 0;
    DWORD last = GetTickCount();
    bool first = true;
    do {
        const DWORD now = GetTickCount();
        // A continue in this do-while jumps to the condition, so the loop spins until the tick
        // count moves on; with V 0 it ends after one pass.
        if (!first && now - last <= 5)
            continue;
        first = false;
        last = now;
        t = std::min(t + std::max(1, V / 15), V);
        m_activeAlpha = t;
        PushBands();
    } while (t < V);
}

void TzpFormLayerBorder::HideBorder(bool keepWindows)
{
    // keepWindows leaves the windows for a later ShowBorderAt to take over; FreeKeptWindows frees
    // them if the border is still hidden.
    m_shown = false;
    m_press.Reset();
    FreeBands();
    if (!keepWindows)
        FreeWindows();
}

void TzpFormLayerBorder::FreeKeptWindows()
{
    // A shown border keeps its windows.
    if (!m_shown)
        FreeWindows();
}

// ---- mouse tracking of the caption objects in the top band --------------------------------------

TPressBehavior& TzpFormLayerBorder::Press()
{
    // Attaches press tracking to the top window whenever that window's handle differs from the one
    // tracked, so tracking follows a recreated window.
    HWND top = TopWindow() && TopWindow()->HandleAllocated() ? TopWindow()->Handle() : nullptr;
    if (top && m_press.AttachedWindow() != top)
        m_press.Attach(top, false);
    return m_press;
}

bool TzpFormLayerBorder::TracksObjects() const
{
    // Objects in the band react only for a full border with a border style, with objects present,
    // the form active, and no move, size or preview going on.
    if (!m_layerFrame || !m_layerFrame->fullborder || !m_form || m_form->BorderStyle() == bsNone)
        return false;
    const auto* c = m_component;
    return !c->ActiveObjects.empty() && c->FormActive && !c->InSizeMove() && !c->BorderSizing
        && !c->PreviewMode;
}

int TzpFormLayerBorder::ObjectAt(int x, int y) const
{
    // Returns the first usable object in list order whose rectangle holds (x, y) and whose shape
    // accepts the point relative to its rectangle; -1 when there is none or when objects are not
    // tracked.
    if (!TracksObjects())
        return -1;
    const auto& objects = m_component->ActiveObjects;
    for (size_t i = 0; i < objects.size(); ++i) {
        auto& o = *objects[i];
        if (o.Usable() && o.ObjectRect.Contains({x, y})
            && o.IsInObject(x - o.ObjectRect.left, y - o.ObjectRect.top))
            return int(i);
    }
    return -1;
}

void TzpFormLayerBorder::ApplyChanges(const TPressBehavior::Changes& c)
{
    auto& objects = m_component->ActiveObjects;
    // Leave goes before enter; a negative index or one past the list is skipped.
    if (c.left >= 0 && size_t(c.left) < objects.size())
        objects[size_t(c.left)]->MouseLeave();
    // The leave may have rebuilt the list.
    if (c.entered >= 0 && size_t(c.entered) < objects.size())
        objects[size_t(c.entered)]->MouseEnter();
}

void TzpFormLayerBorder::BorderMouseOver(int x, int y)
{
    if (TracksObjects())
        ApplyChanges(Press().PointerMove(ObjectAt(x, y)));
}

void TzpFormLayerBorder::BorderPointerLeave() { ApplyChanges(m_press.PointerLeave()); }

void TzpFormLayerBorder::ObjectPressed(int index) { ApplyChanges(Press().PointerDown(index)); }

// The release goes to the tracker as it is attached, without reattaching it first.
void TzpFormLayerBorder::ObjectReleased(int x, int y) { ApplyChanges(m_press.PointerUp(ObjectAt(x, y))); }

// =================================================================================================
// TzpFormLayerWindow
// =================================================================================================

TzpFormLayerWindow::TzpFormLayerWindow(TzpFormLayerBorder* border, int side)
    : TForm(border)
    , m_border(border)
    , m_side(side)
{
    // Starts frameless and hidden, and copies a stay-on-top form's style so the border shares its
    // z-band.
    SetBorderStyle(bsNone);
    StoreVisible(false);
    if (border->Form() && border->Form()->FormStyle() == fsStayOnTop)
        SetFormStyle(fsStayOnTop);
}

void TzpFormLayerWindow::CreateParams(TCreateParams& params)
{
    // Base params first; the visible bit is then removed, so making the handle does not show the
    // window.
    TForm::CreateParams(params);
    params.style &= ~WS_VISIBLE;
    // A border window never becomes active: it answers MA_NOACTIVATE to clicks, and the window
    // system must not hand it the activation when the form goes away either (its focus handler
    // would show the dying form again).
    params.exStyle |= WS_EX_LAYERED | WS_EX_NOACTIVATE;
    // Without a rim the border takes no mouse at all.
    if (!m_border->LayerFrame() || m_border->LayerFrame()->borderrect.IsEmpty())
        params.exStyle |= WS_EX_TRANSPARENT;
    // A decoration border lies below its form, so it must not be owned by it (owned windows stay
    // above their owner): it shares the form's owner and rises and falls with it.
    if (m_border->BelowForm() && m_border->Form() && m_border->Form()->HandleAllocated())
        params.wndParent = GetWindow(m_border->Form()->Handle(), GW_OWNER);
}

bool TzpFormLayerWindow::TakeOver()
{
    // Rebuilds the params a new window would get. The old window is kept only if its owner and
    // stay-on-top style match; a differing WS_EX_TRANSPARENT bit is changed in place, since a new
    // skin may have or lack a rim.
    TCreateParams params;
    CreateParams(params);
    const bool stayOnTop = m_border->Form() && m_border->Form()->FormStyle() == fsStayOnTop;
    if (GetWindow(Handle(), GW_OWNER) != params.wndParent || (FormStyle() == fsStayOnTop) != stayOnTop)
        return false;
    const auto exStyle = DWORD(GetWindowLong(Handle(), GWL_EXSTYLE));
    // XOR isolates the differing bits; only the transparent bit is rewritten, and the other
    // extended styles are kept.
    if ((exStyle ^ params.exStyle) & WS_EX_TRANSPARENT)
        SetWindowLong(Handle(), GWL_EXSTYLE,
            LONG_PTR((exStyle & ~DWORD(WS_EX_TRANSPARENT)) | (params.exStyle & WS_EX_TRANSPARENT)));
    return true;
}

void TzpFormLayerWindow::CreateWnd()
{
    TForm::CreateWnd();
    // The border hears skin changes through its form, never from the skin data directly.
    SetProp(Handle(), kSkipSkinBroadcastProp, reinterpret_cast<HANDLE>(1));
}

int TzpFormLayerWindow::HitTestSide(int x, int y)
{
    // Classifies the cursor's screen position over this band into a border hit code; x and y are
    // client coordinates, used only to find an object in the top band.
    auto* lf = m_border->LayerFrame();
    TCustomForm* form = m_border->Form();
    if (!lf || !form)
        return bhNone;
    const TPoint P = GetCursorPos();
    const int L = form->Left(), T = form->Top(), Wf = form->Width(), Hf = form->Height();
    const TRect& B = lf->borderrect;
    const TRect& K = lf->captionrect;
    const int hs = lf->hittestsize;
    // Kc is the caption area in screen coordinates: the caption rectangle starting hs below the
    // border's top, widened by the form's extra width over the client rectangle, then moved by the
    // window's screen origin.
    const TRect wr = GetWindowRect(Handle());
    const TRect Kc = TRect(K.left, B.top + hs, K.right + Wf - lf->clientrect.Width(), K.bottom)
                         .Translated(wr.left, wr.top);

    // Objects win over sizing: a caption object gives bhCaption (a drag), any other object gives
    // bhObject.
    if (const int object = m_side == 1 ? m_border->ObjectAt(x, y) : -1; object != -1)
        return AsCaption(m_border->Component()->ActiveObjects[size_t(object)].get()) ? bhCaption : bhObject;
    // When the form may not be sized no sizing code is returned, though objects were still found
    // above.
    if (!m_border->MaySize())
        return bhNone;
    const TRect m = m_border->Margins();
    const int ml = m.left, mt = m.top, mr = m.right, mb = m.bottom;
    switch (m_side) {
    case 0:
        // The left window sizes wherever the cursor is at or right of the rim's outer edge.
        return P.x >= L - ml ? bhLeft : bhNone;
    case 2:
        return P.x <= L + Wf + mr ? bhRight : bhNone;
    case 1: {
        const auto& cl = m_border->CornerLeftTop;
        const auto& cr = m_border->CornerRightTop;
        // Corner boxes at the outer top corners take the hit-test corner sizes; the caption area
        // overrides them so a caption drag near a corner is not taken as sizing. The top strip
        // between them is hs high.
        const TRect TL(L - ml, T - mt, L - ml + cl.cx, T - mt + cl.cy);
        const TRect TR(L + Wf + mr - cr.cx, T - mt, L + Wf + mr, T - mt + cr.cy);
        const TRect topStrip(TL.right, TL.top, TR.left, TL.top + hs);
        const TRect leftStrip(TL.left, TL.bottom, TL.left + hs, wr.bottom);
        const TRect rightStrip(TR.left, TR.bottom, TR.right, wr.bottom);
        // Tested in order: top-left, top strip, top-right, then the left and right strips below
        // the corners down to the window's bottom.
        if (TL.Contains(P) && !Kc.Contains(P))
            return bhTopLeft;
        if (topStrip.Contains(P))
            return bhTop;
        if (TR.Contains(P) && !Kc.Contains(P))
            return bhTopRight;
        if (leftStrip.Contains(P) && !Kc.Contains(P))
            return bhLeft;
        if (rightStrip.Contains(P) && !Kc.Contains(P))
            return bhRight;
        return bhNone;
    }
    default: {
        // e and r are the outer bottom and right edges of the rim in screen coordinates.
        const int e = T + Hf + mb, r = L + Wf + mr;
        const auto& cl = m_border->CornerLeftBottom;
        const auto& cr = m_border->CornerRightBottom;
        const TRect BL(L - ml, e - cl.cy, L - ml + cl.cx, e);
        const TRect BR(r - cr.cx, e - cr.cy, r, e);
        const TRect bottomStrip(BL.right, BL.top, BR.left, e);
        // Side strips run from the window's top to the bottom corner boxes and cover only the rim
        // beside the form; bottom codes ignore the caption area.
        const TRect leftStrip(BL.left, wr.top, L, BL.top);
        const TRect rightStrip(L + Wf, wr.top, r, BR.top);
        if (BL.Contains(P))
            return bhBottomLeft;
        if (bottomStrip.Contains(P))
            return bhBottom;
        if (BR.Contains(P))
            return bhBottomRight;
        if (leftStrip.Contains(P))
            return bhLeft;
        if (rightStrip.Contains(P))
            return bhRight;
        return bhNone;
    }
    }
}

void TzpFormLayerWindow::WndProc(TMessage& m)
{
    auto* lf = m_border->LayerFrame();
    TCustomForm* form = m_border->Form();
    switch (m.Msg) {
    case WM_MOUSEACTIVATE:
        // A border window never becomes active; a press on it brings its form forward.
        if (lf && lf->hittestenable && form) {
            if (!form->Active())
                form->Show();
            const TPoint p = ScreenToClient(GetCursorPos());
            m_hitCode = HitTestSide(p.x, p.y);
        }
        // MA_NOACTIVATE is returned whether or not hit testing is on.
        m.Result = MA_NOACTIVATE;
        return;
    case WM_SETFOCUS:
        // Focus given to a border window goes back to its form unless that form is being
        // destroyed; 1 is returned without the default handling.
        if (form && !form->Active() && !form->ComponentState().Contains(csDestroying))
            form->Show();
        m.Result = 1;
        return;
    case WM_WINDOWPOSCHANGED:
        // Keeps the stored Visible in step with shows and hides done through SetWindowPos.
        StoreVisibleFrom(reinterpret_cast<const WINDOWPOS*>(m.LParam));
        break;
    case WM_MOUSELEAVE:
    case CM_MOUSELEAVE:
        // Only the top band tracks objects, so only its leave is reported.
        if (m_side == 1)
            m_border->BorderPointerLeave();
        break;
    case WM_LBUTTONDBLCLK:
        if (lf && lf->fullborder) {
            const TPoint p = LParamToPoint(m.LParam);
            // The alive token tells whether the double click destroyed this window, e.g. by
            // closing the form; if so, nothing may touch it afterwards.
            auto alive = AliveToken();
            DoubleClick(p.x, p.y);
            if (!*alive)
                return;
            TForm::WndProc(m);
            return;
        }
        break;
    default:
        break;
    }
    TForm::WndProc(m);
}

void TzpFormLayerWindow::DoubleClick(int x, int y)
{
    // The hover is refreshed first so the object under the pointer is current.
    if (m_side == 1)
        m_border->BorderMouseOver(x, y);
    int code = HitTestSide(x, y);
    auto* c = m_border->Component();
    auto& objects = c->ActiveObjects;
    const int mo = m_side == 1 ? m_border->ObjectAt(x, y) : -1;
    TzpActiveSkinObject* object = mo >= 0 ? objects[size_t(mo)].get() : nullptr;
    // A double click on a caption's hot quick button counts as an object click, not a caption one.
    if (code == bhCaption && object)
        if (auto* caption = AsCaption(object); caption && caption->HotQuickButton != -1)
            code = bhObject;
    // Zeroes the drag delta so no drag step follows from the double click's position.
    m_dragOrigin = m_dragCursor;
    if (code == bhObject && object) {
        // Among objects only the system menu button acts: a double click on it closes the form.
        if (auto* b = dynamic_cast<TzpSkinStdButtonObject*>(object); b && b->Command == zpcmSysMenu)
            c->CloseForm();
        return;
    }
    if (code != bhCaption)
        return;
    // The same command as a double click on the form's own caption; no drag goes on after it.
    m_dragging = false;
    c->CaptionDoubleClick();
}

void TzpFormLayerWindow::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // Each call into code that may destroy this window is followed by a check of this token.
    auto alive = AliveToken();
    TForm::MouseDown(button, shift, x, y);
    if (!*alive)
        return;
    auto* lf = m_border->LayerFrame();
    auto* c = m_border->Component();
    TCustomForm* form = m_border->Form();
    if (!lf || !form)
        return;
    // Open skin menus close and the focused control cancels its mode before the border takes the
    // press.
    c->CloseSkinMenus();
    if (TWinControl* active = form->ActiveControl())
        active->Perform(CM_CANCELMODE, 0, 0);
    if (m_side == 1)
        m_border->BorderMouseOver(x, y);
    const int code = HitTestSide(x, y);
    // Nothing more happens without hit testing; sizing codes also need MaySize, while caption and
    // object presses do not.
    if (!lf->hittestenable || !(m_border->MaySize() || code == bhCaption || code == bhObject))
        return;
    m_pumpGuard = false;
    // Only a left press on a caption or sizing part of a form that is not maximized starts a drag;
    // objects never drag.
    m_dragging = code != bhNone && code != bhObject && c->WindowState() != wsMaximized && button == mbLeft;
    m_hitCode = code;
    m_dragOrigin = m_dragCursor = GetCursorPos();
    if (m_dragging && code == bhCaption) {
        // A new drag: no edge stays stuck from the last one (the move loop clears them at its
        // sizes; this drag does not size).
        c->BeginMagneticDrag(m_dragOrigin);
        // CaptionDragStep moves the form by the cursor's whole travel from these start points, not
        // by per-step deltas.
        m_dragStartForm = TPoint(form->Left(), form->Top());
        m_dragStartCursor = m_dragOrigin;
    }
    auto& objects = c->ActiveObjects;
    const int mo = m_border->HoveredObject();
    if (lf->fullborder && mo >= 0 && size_t(mo) < objects.size()) {
        // A right press reaches the object but does not take the press hold.
        if (button != mbRight)
            m_border->ObjectPressed(mo);
        TzpActiveSkinObject* object = objects[size_t(mo)].get();
        object->MouseDown(x, y, button);
        if (!*alive)
            return;
        // A press on a caption's quick button cancels the drag.
        if (auto* caption = AsCaption(object); caption && caption->HotQuickButton != -1)
            m_dragging = false;
    }
    // For a stay-on-top form a visible glow layer is raised again after the press.
    if (TzpLayerManager* glow = c->GlowLayerManager();
        glow && glow->IsVisible() && form->FormStyle() == fsStayOnTop)
        glow->RaiseLayer();
}

void TzpFormLayerWindow::MouseMove(TShiftState shift, int x, int y)
{
    // A move arriving while a drag step pumps messages is dropped (it clears the guard), so the
    // step is not re-entered from its own pump.
    if (m_pumpGuard) {
        m_pumpGuard = false;
        return;
    }
    auto alive = AliveToken();
    TForm::MouseMove(shift, x, y);
    if (!*alive)
        return;
    auto* lf = m_border->LayerFrame();
    auto* c = m_border->Component();
    if (!lf || !lf->hittestenable)
        return;
    m_dragCursor = GetCursorPos();
    if (m_dragging) {
        // BorderSizing stays set for the whole drag; TracksObjects reads it to stop object
        // tracking meanwhile.
        c->BorderSizing = true;
        if (m_hitCode == bhCaption)
            CaptionDragStep();
        else
            DragStep();
        if (!*alive)
            return;
    } else {
        if (c->BorderSizing)
            c->BorderSizing = false;
        // When not dragging, the hit code and cursor follow the pointer, and the held object, else
        // the hovered one, hears the move.
        if (m_side == 1)
            m_border->BorderMouseOver(x, y);
        m_hitCode = HitTestSide(x, y);
        SetCursor(CursorOf(m_hitCode));
        auto& objects = c->ActiveObjects;
        const int held = m_border->HeldObject();
        const int mo = held != -1 ? held : m_border->HoveredObject();
        if (lf->fullborder && mo >= 0 && size_t(mo) < objects.size()) {
            TzpActiveSkinObject* object = objects[size_t(mo)].get();
            object->MouseMove(x, y);
        }
    }
    // Each handled move makes this position the origin of the next delta.
    m_dragOrigin = m_dragCursor;
}

void TzpFormLayerWindow::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    auto alive = AliveToken();
    TForm::MouseUp(button, shift, x, y);
    if (!*alive)
        return;
    auto* lf = m_border->LayerFrame();
    auto* c = m_border->Component();
    // Drag and guard state are cleared before any object hears the release, since a release may
    // destroy the window.
    c->BorderSizing = false;
    m_dragging = false;
    m_pumpGuard = false;
    m_dragOrigin = m_dragCursor = {0, 0};
    if (!lf)
        return;
    auto& objects = c->ActiveObjects;
    auto objectAt = [&](int i) -> TzpActiveSkinObject* {
        return i >= 0 && size_t(i) < objects.size() ? objects[size_t(i)].get() : nullptr;
    };
    // The hold ends first; an object released away from it hears its release (no command),
    // the object under the pointer hears it after.
    const int held = m_border->HeldObject();
    if (held != -1)
        m_border->ObjectReleased(x, y);
    if (lf->fullborder && held != -1 && held != m_border->HoveredObject())
        if (auto* captured = objectAt(held)) {
            captured->MouseUp(x, y, button);
            if (!*alive)
                return;
        }
    // The same checks as in MouseDown, on the code recorded at the press or the last move.
    if (!lf->hittestenable || !(m_border->MaySize() || m_hitCode == bhCaption || m_hitCode == bhObject))
        return;
    // Released over another object than the one held: that one carries out nothing.
    const int hovered = m_border->HoveredObject();
    // The hovered object hears the release only when nothing was held or it is the held one.
    if (lf->fullborder && (held == -1 || hovered == held))
        if (auto* object = objectAt(hovered))
            object->MouseUp(x, y, button);
}

void TzpFormLayerWindow::DragStep()
{
    auto* c = m_border->Component();
    TCustomForm* form = m_border->Form();
    auto* lf = m_border->LayerFrame();
    if (!form || !lf)
        return;
    // dx and dy are the cursor's travel since the last step.
    const int dx = m_dragCursor.x - m_dragOrigin.x, dy = m_dragCursor.y - m_dragOrigin.y;
    const int L = form->Left(), T = form->Top(), Wf = form->Width(), Hf = form->Height();
    const TRect m = m_border->Margins();
    const int hs = lf->hittestsize;
    const int X = m_dragCursor.x, Y = m_dragCursor.y;
    auto clampW = [&](int w) {
        return std::clamp(w, c->GetMinWidth(), std::max(c->GetMinWidth(), c->GetMaxWidth()));
    };
    auto clampH = [&](int h) {
        return std::clamp(h, c->GetMinHeight(), std::max(c->GetMinHeight(), c->GetMaxHeight()));
    };
    // A side moves outward only once the cursor has reached its sizing strip.
    const bool leftOut = X <= L - m.left + hs, topOut = Y <= T - m.top + hs;
    const bool rightOut = X >= L + Wf + m.right - hs, bottomOut = Y >= T + Hf + m.bottom - hs;
    // Inward moves shrink and are always allowed; outward ones need the cursor in the strip. On
    // the left side d > 0 shrinks, on the right d < 0.
    auto allowX = [&](bool leftSide, int d) { return leftSide ? (d > 0 || leftOut) : (d < 0 || rightOut); };
    auto allowY = [&](bool topSide, int d) { return topSide ? (d > 0 || topOut) : (d < 0 || bottomOut); };

    int ddx = 0, ddy = 0; // applied deltas
    bool moveLeft = false, moveTop = false;
    // moveLeft and moveTop mark the edges that move, so the position changes along with the size.
    switch (m_hitCode) {
    case bhLeft:
        ddx = dx;
        moveLeft = true;
        break;
    case bhRight:
        ddx = dx;
        break;
    case bhTop:
        ddy = dy;
        moveTop = true;
        break;
    case bhBottom:
        ddy = dy;
        break;
    case bhTopLeft:
        ddx = dx;
        ddy = dy;
        moveLeft = moveTop = true;
        break;
    case bhTopRight:
        ddx = dx;
        ddy = dy;
        moveTop = true;
        break;
    case bhBottomLeft:
        ddx = dx;
        ddy = dy;
        moveLeft = true;
        break;
    case bhBottomRight:
        ddx = dx;
        ddy = dy;
        break;
    default:
        return;
    }
    const bool horizontal = m_hitCode != bhTop && m_hitCode != bhBottom;
    const bool vertical = m_hitCode != bhLeft && m_hitCode != bhRight;
    // When dragging the left side with the cursor 30 px right of the rim (hs 5), an outward ddx of
    // -4 is dropped until the cursor returns to the strip.
    if (horizontal && ddx != 0 && !allowX(moveLeft, ddx))
        ddx = 0;
    if (vertical && ddy != 0 && !allowY(moveTop, ddy))
        ddy = 0;
    if (ddx == 0 && ddy == 0)
        return;
    // Sizes are clamped to the form's limits, whose upper bound is never below the lower.
    const int newW = horizontal ? clampW(moveLeft ? Wf - ddx : Wf + ddx) : Wf;
    const int newH = vertical ? clampH(moveTop ? Hf - ddy : Hf + ddy) : Hf;
    const int newL = moveLeft ? L + ddx : L;
    const int newT = moveTop ? T + ddy : T;
    // A step that would push the opposite side is dropped whole.
    if (moveLeft && ddx != 0 && newL + newW != L + Wf)
        return;
    if (moveTop && ddy != 0 && newT + newH != T + Hf)
        return;
    if (newW == Wf && newH == Hf)
        return;
    const bool topCode = m_hitCode == bhTop || m_hitCode == bhTopLeft || m_hitCode == bhTopRight;
    // When the top edge moves down, the border moves to the new top before the form is resized.
    if (topCode && dy > 0)
        m_border->MoveBorder(newL, newT);
    auto alive = AliveToken();
    // Pending paints of the form and its children are finished before the resize.
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    form->SetBounds(newL, newT, newW, newH);
    if (!*alive)
        return;
    // If the form kept its height, the border goes back to the form's place.
    if (topCode && form->Height() == Hf)
        m_border->FollowForm();
    m_dragOrigin = m_dragCursor;
    // The guard covers the pump; see MouseMove.
    m_pumpGuard = true;
    ProcessMessages();
    if (*alive)
        m_pumpGuard = false;
}

void TzpFormLayerWindow::CaptionDragStep()
{
    TCustomForm* form = m_border->Form();
    auto* c = m_border->Component();
    if (!form || !c)
        return;
    const int dx = m_dragCursor.x - m_dragOrigin.x, dy = m_dragCursor.y - m_dragOrigin.y;
    if (dx == 0 && dy == 0)
        return;
    // Target is the start position plus the cursor's total travel: form at (100, 50), pressed at
    // (300, 60), cursor now at (320, 90) gives (120, 80).
    const TPoint wanted = m_dragStartForm + (m_dragCursor - m_dragStartCursor);
    TPoint target = wanted;
    if (c->Magnetic) {
        // The same snapping as the form's own move loop, on the rectangle that is seen: the
        // rolled-up border is only "rollupformheight" high.
        const int height
            = m_border->RolledUpHeight() ? m_border->LayerFrame()->rollupformheight : form->Height();
        target = c->MagneticSnap(wanted, form->Width(), height);
    }
    m_pumpGuard = true;
    auto alive = AliveToken();
    if (target != TPoint(form->Left(), form->Top())) {
        // When the form moves down, the border moves to the target before the form.
        if (target.y > form->Top())
            m_border->MoveBorder(target.x, target.y);
        form->SetBounds(target.x, target.y, form->Width(), form->Height());
        if (!*alive)
            return;
    }
    // The border follows even when the form did not move, e.g. when snapping held it in place.
    m_border->FollowForm();
    ProcessMessages();
    if (!*alive)
        return;
    m_pumpGuard = false;
    m_dragOrigin = m_dragCursor;
}

// =================================================================================================
// The form component's side
// =================================================================================================

void TzpZephraForm::CreateLayers()
{
    // Each part is made only once; repeated calls keep the existing ones.
    if (!m_layerBorder)
        m_layerBorder = std::make_unique<TzpFormLayerBorder>(this);
    if (!m_glowLayerManager)
        m_glowLayerManager = std::make_unique<TzpLayerManager>(this);
    if (!m_menuLayerManager)
        m_menuLayerManager = std::make_unique<TzpLayerManager>(this);
}

void TzpZephraForm::DestroyLayers()
{
    // Resetting the border destroys its windows through its destructor.
    m_layerBorder.reset();
    m_glowLayerManager.reset();
    m_menuLayerManager.reset();
}

bool TzpZephraForm::BorderShown() const { return m_layerBorder && m_layerBorder->Shown(); }

TRect TzpZephraForm::BorderMargins() const
{
    // An empty rectangle without a border or a layer frame; MagneticSnap uses these margins to
    // snap the rim.
    return m_layerBorder && m_layerBorder->LayerFrame() ? m_layerBorder->Margins() : TRect();
}

void TzpZephraForm::BorderLoadSkin()
{
    // Each Border forwarder below does nothing without a border object, i.e. before CreateLayers
    // or after DestroyLayers.
    if (m_layerBorder)
        m_layerBorder->LoadBorderSkin(m_skinData, m_form);
}

void TzpZephraForm::BorderShow()
{
    if (m_layerBorder)
        m_layerBorder->ShowBorder();
}

void TzpZephraForm::BorderHide(bool keepWindows)
{
    if (m_layerBorder)
        m_layerBorder->HideBorder(keepWindows);
}

void TzpZephraForm::BorderFreeKeptWindows()
{
    if (m_layerBorder)
        m_layerBorder->FreeKeptWindows();
}

void TzpZephraForm::BorderSync()
{
    if (m_layerBorder)
        m_layerBorder->SyncBorder();
}

void TzpZephraForm::BorderPlace(int left, int top, int width, int height)
{
    if (m_layerBorder)
        m_layerBorder->PlaceBorder(left, top, width, height);
}

void TzpZephraForm::BorderMove(int left, int top)
{
    if (m_layerBorder)
        m_layerBorder->MoveBorder(left, top);
}

void TzpZephraForm::BorderSetAlpha(int alpha, bool apply)
{
    if (m_layerBorder)
        m_layerBorder->SetBorderAlpha(alpha, apply);
}

void TzpZephraForm::BorderSetActive(bool active, bool raise)
{
    if (m_layerBorder)
        m_layerBorder->SetBorderActive(active, raise);
}

void TzpZephraForm::BorderSetActiveFlag(bool active)
{
    if (m_layerBorder)
        m_layerBorder->SetActive(active);
}

void TzpZephraForm::BorderFadeIn()
{
    if (m_layerBorder)
        m_layerBorder->FadeInBorder();
}

void TzpZephraForm::BorderRepaint()
{
    if (m_layerBorder)
        m_layerBorder->RepaintBorder();
}

void TzpZephraForm::HideLayerManagers()
{
    // Hides only the layers that are visible.
    if (m_glowLayerManager && m_glowLayerManager->IsVisible())
        m_glowLayerManager->HideLayer();
    if (m_menuLayerManager && m_menuLayerManager->IsVisible())
        m_menuLayerManager->HideLayer();
}

} // namespace zp
