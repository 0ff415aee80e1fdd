// Frame painting: the painter over a snapshot, and the form's paint entry points that take the
// snapshot (PaintSkinFrame, PaintPlainFrame, PaintClientBackground, PaintObject).
//
//   1. Drawn active state
//   2. TzpFramePainter: skinned frame, plain frame
//   3. Client background and logo
//   4. The form's entry points
//
// The whole frame is composed in one frame-sized bitmap that is kept between paints, then put on
// the window with one block copy while the client area is clipped out: the window never shows a
// half-drawn frame, and the client area is never drawn over.

#include "form/frame/FramePainter.h"

#include "form/ZephraForm.h"
#include "form/caption/CaptionObjects.h"
#include "form/frame/FrameEffects.h"
#include "form/frame/SharedPictures.h"
#include "graphics/SkinBlit.h"
#include "graphics/SkinText.h"
#include "graphics/zpEffects.h"
#include "graphics/zpUtils.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/Picture.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"
#include "skin/SkinData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

namespace zp {

namespace {

constexpr uint32_t kCaptionTextFormat = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

// One painter for every form: painting runs on the UI thread, one frame at a time, and the
// frame bitmap it keeps is reused by the next paint of the same size.
TzpFramePainter& SharedPainter()
{
    static TzpFramePainter painter;
    return painter;
}

// A band as the frame shows it: through the inactive effect when one is given, in the frame's
// 32-bit format. The band is a scratch picture of this composition, so a per-pixel effect
// changes it in place.
void PlaceBand(Bitmap& band, int effect)
{
    if (band.IsEmpty())
        return;
    if (effect >= 0 && !ApplyInactiveEffectInPlace(band, effect))
        band = frame::WithInactiveEffect(band, effect);
    if (band.Format() == PixelFormat::Bgra32)
        return;
    Bitmap frameFormat(band.Width(), band.Height(), PixelFormat::Bgra32);
    skinblit::Copy(frameFormat, frameFormat.Bounds(), band, TPoint(0, 0));
    band = std::move(frameFormat);
}

} // namespace

// ---- 1. Drawn active state ---------------------------------------------------------------------

bool IsDrawnActive(const TzpZephraForm& form)
{
    if (form.PreviewMode)
        return true;
    const TCustomForm* f = form.Form();
    if (!f)
        return form.FormActive;
    if (f->FormStyle() == fsMDIChild || f->FormStyle() == fsMDIForm)
        return form.FormActive;
    return f->Active();
}

// ---- 2. TzpFramePainter ------------------------------------------------------------------------

void TzpFramePainter::PrepareFrame(int32_t width, int32_t height)
{
    // The bitmap only grows: a live resize does not allocate (and clear) a new one per step.
    // Only the width x height part at its top-left is used.
    if (m_frame.Width() < width || m_frame.Height() < height)
        m_frame = Bitmap(
            std::max(width, m_frame.Width()), std::max(height, m_frame.Height()), PixelFormat::Bgra32);
    m_size = TSize(width, height);
}

void TzpFramePainter::PutFrame(DC& dc, const TRect& client)
{
    dc.SaveDC();
    if (client.Height() > 0 && client.Width() > 0)
        dc.ExcludeClipRect(client);
    DC src(&m_frame);
    dc.BitBlt(TRect(0, 0, m_size.cx, m_size.cy), src, TPoint(0, 0));
    dc.RestoreDC(-1);
}

namespace {

// The four bands of a composed skinned frame (objects drawn, inactive effect applied), in the
// frame's pixel format, each to be put at its place.
struct TzpComposedFrame {
    Bitmap top, left, right, bottom;
};

TzpComposedFrame ComposeFrame(const TzpFrameSnapshot& s, const Bitmap& source)
{
    const TzpSkinFormInfo& fi = s.SkinData->FormInfo();
    const TRect& client = s.Layout.client;
    TzpComposedFrame f;
    ComposeSkinBorderBands(source, source.Bounds(), fi.lefttoppoint, fi.righttoppoint, fi.leftbottompoint,
        fi.rightbottompoint, fi.clientrect, s.Layout.leftTop, s.Layout.rightTop, s.Layout.leftBottom,
        s.Layout.rightBottom, client, s.FrameWidth, s.FrameHeight, fi.leftstretch, fi.topstretch,
        fi.rightstretch, fi.bottomstretch, f.top, f.bottom, f.left, f.right);

    // Caption objects into their band: the caption row into the top band, objects of the bottom
    // border into the bottom band (moved to its coordinates for the draw).
    for (TzpActiveSkinObject* o : s.Objects) {
        if (o->ObjectRect.bottom > client.top) {
            if (f.bottom.IsEmpty())
                continue;
            DC band(&f.bottom);
            band.SetWindowOrg(TPoint(0, client.bottom));
            o->Draw(band, false);
        } else if (!f.top.IsEmpty()) {
            DC band(&f.top);
            o->Draw(band, false);
        }
    }
    const int effect = !s.DrawnActive && fi.autorenderinginactiveimage ? int(fi.inactiveeffect) : -1;
    for (Bitmap* band : {&f.top, &f.left, &f.right, &f.bottom})
        PlaceBand(*band, effect);
    return f;
}

// What a frame's composition depends on: the skin (by generation), the size, the layout, the
// drawn active state and every object's look. Empty when an object's look cannot be keyed.
std::string FrameKey(const TzpFrameSnapshot& s)
{
    std::string key;
    auto put = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(s.SkinData->SkinGeneration());
    put(s.FrameWidth);
    put(s.FrameHeight);
    put(s.DrawnActive);
    for (const TPoint& p : {s.Layout.leftTop, s.Layout.rightTop, s.Layout.leftBottom, s.Layout.rightBottom})
        put(p);
    put(s.Layout.client);
    for (TzpActiveSkinObject* o : s.Objects)
        if (!AppendObjectLook(key, *o))
            return {};
    return key;
}

// Composed frames shared by the forms whose frames agree (the same skin, size, state and
// caption): ten open forms of one size compose theirs once per skin change and state. A few
// entries hold the active and inactive frames of the sizes in use; older skins' entries are
// never asked for again and leave as new ones come.
TzpSharedPictures<std::string, TzpComposedFrame>& SharedFrames()
{
    static TzpSharedPictures<std::string, TzpComposedFrame> frames(8);
    return frames;
}

// Something of the frame (the window less the client rectangle) can be drawn through dc.
bool FrameInView(const DC& dc, int32_t width, int32_t height, const TRect& client)
{
    Region view = dc.EffectiveClip();
    view.Offset(dc.WindowOrg().x - dc.ViewportOrg().x, dc.WindowOrg().y - dc.ViewportOrg().y);
    view.Intersect(Region(TRect(0, 0, width, height)));
    if (!client.IsEmpty())
        view.Subtract(Region(client));
    return !view.IsEmpty();
}

} // namespace

void TzpFramePainter::PaintSkinFrame(DC& dc, const TzpFrameSnapshot& s)
{
    if (!s.SkinData || s.SkinData->Empty() || s.FrameWidth <= 0 || s.FrameHeight <= 0)
        return;
    const TzpSkinData& skin = *s.SkinData;
    // The inactive picture has the geometry of the picture; an empty one falls back to it.
    const Bitmap& source
        = s.DrawnActive || skin.InactivePicture().IsEmpty() ? skin.Picture() : skin.InactivePicture();
    if (source.IsEmpty())
        return;
    const TRect& client = s.Layout.client;
    // A frame wholly under other windows is not composed: the window system paints it again when
    // it comes into view.
    if (!FrameInView(dc, s.FrameWidth, s.FrameHeight, client))
        return;
    const std::string key = FrameKey(s);
    const std::shared_ptr<const TzpComposedFrame> frame = key.empty()
        ? std::make_shared<const TzpComposedFrame>(ComposeFrame(s, source))
        : SharedFrames().Get(key, [&] { return ComposeFrame(s, source); });

    // Each band at its place; together they cover the window outside the client rectangle. One
    // DC: the window shows them together.
    const int32_t topHeight = frame->top.Height();
    const struct {
        const Bitmap& band;
        TPoint at;
    } places[] = {{frame->top, {0, 0}}, {frame->left, {0, topHeight}},
        {frame->right, {s.FrameWidth - frame->right.Width(), topHeight}},
        {frame->bottom, {0, s.FrameHeight - frame->bottom.Height()}}};
    for (const auto& p : places) {
        if (p.band.IsEmpty())
            continue;
        DC src(const_cast<Bitmap*>(&p.band));
        dc.BitBlt(TRect::FromSize(p.at.x, p.at.y, p.band.Width(), p.band.Height()), src, TPoint(0, 0));
    }
}

void TzpFramePainter::DropSharedFrames() { SharedFrames().Clear(); }

void TzpFramePainter::PaintPlainFrame(DC& dc, const TzpFrameSnapshot& s)
{
    const int32_t fw = s.FrameWidth, fh = s.FrameHeight;
    if (fw <= 0 || fh <= 0)
        return;
    const int32_t pch = s.PlainCaptionHeight;
    PrepareFrame(fw, fh);
    DC frame(&m_frame);
    frame.FrameRect(TRect(0, 0, fw, fh), cl3DDkShadow);
    frame.FrameRect(TRect(1, 1, fw - 1, fh - 1), clBtnFace);
    frame.FrameRect(TRect(2, 2, fw - 2, fh - 2), clBtnFace);

    // The caption in a bitmap of its own, so that nothing drawn in it reaches the rings.
    Bitmap caption(std::max(fw - 2 * kPlainBorder, 0), pch, PixelFormat::Bgra32);
    if (!caption.IsEmpty()) {
        DC cdc(&caption);
        cdc.FillRect(caption.Bounds(), clBtnFace);
        const TRect area(
            s.PlainCaptionRect.left - kPlainBorder, 0, s.PlainCaptionRect.right - kPlainBorder, pch);
        cdc.SetFont(s.CaptionFont);
        cdc.SetTextColor(s.CaptionColor);
        cdc.SetBkMode(TRANSPARENT);
        if (s.CaptionPaint) {
            TRect r(area.left, 0, area.right - 3, pch);
            s.CaptionPaint(cdc, r, s.DrawnActive);
        } else if (!s.Caption.empty()) {
            std::string text = s.Caption;
            FitTextToWidth(cdc, text, area.Width());
            const TSize size = cdc.GetTextExtent(text);
            const int32_t x = area.left + area.Width() / 2 - (size.cx + 5) / 2;
            const int32_t y = pch / 2 - size.cy / 2;
            TRect r(x, y, x, y);
            cdc.DrawText(text, r, kCaptionTextFormat | DT_CALCRECT);
            cdc.FillRect(r.Inflated(2, 2), clBtnFace);
            cdc.DrawText(text, r, kCaptionTextFormat);
        }
        for (TzpActiveSkinObject* o : s.Objects) {
            const TRect saved = o->ObjectRect;
            o->ObjectRect.Translate(-kPlainBorder, -kPlainBorder);
            o->Draw(cdc, true);
            o->ObjectRect = saved;
        }
        skinblit::Copy(m_frame,
            TRect::FromSize(kPlainBorder, kPlainBorder, caption.Width(), caption.Height()), caption,
            TPoint(0, 0));
    }
    PutFrame(dc, TRect(kPlainBorder, pch + kPlainBorder, fw - kPlainBorder, fh - kPlainBorder));
}

// ---- 3. Client background and logo -------------------------------------------------------------

void PaintSkinClientBackground(DC& dc, const TzpSkinData* skin, int32_t clientWidth, int32_t clientHeight,
    int32_t frameWidth, int32_t frameHeight)
{
    TzpBackgroundKeys keys;
    if (skin && !skin->Empty()) {
        const TzpSkinFormInfo& fi = skin->FormInfo();
        keys = {fi.bgpictureindex, fi.stretcheffect, fi.stretchtype};
    }
    PaintSkinClientBackground(dc, skin, keys, clientWidth, clientHeight, frameWidth, frameHeight);
}

void PaintSkinClientBackground(DC& dc, const TzpSkinData* skin, const TzpBackgroundKeys& keys,
    int32_t clientWidth, int32_t clientHeight, int32_t frameWidth, int32_t frameHeight)
{
    const TRect all(0, 0, clientWidth, clientHeight);
    if (!skin || skin->Empty()) {
        dc.FillRect(all, clBtnFace);
        return;
    }
    const TzpSkinFormInfo& fi = skin->FormInfo();
    const Bitmap* picture = nullptr;
    TRect piece;
    if (keys.pictureindex == -1) {
        picture = &skin->Picture();
        piece = fi.clientrect;
    } else if (keys.pictureindex >= 0 && size_t(keys.pictureindex) < skin->ActivePictures().size()
        && skin->ActivePictures()[size_t(keys.pictureindex)]) {
        picture = skin->ActivePictures()[size_t(keys.pictureindex)].get();
        piece = picture->Bounds();
    }
    if (!picture || piece.IsEmpty() || !picture->Bounds().Contains(piece)) {
        dc.FillRect(all, clBtnFace);
        return;
    }
    if (clientWidth <= 0 || clientHeight <= 0)
        return;
    DC src(const_cast<Bitmap*>(picture));
    const int32_t pw = piece.Width(), ph = piece.Height();
    if (keys.stretcheffect) {
        // Stretched once per skin, picture and size, then copied: every form of that size shows
        // the same background, and a skin change repaints them all.
        static TzpSharedPictures<std::tuple<uint64_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>,
            Bitmap>
            stretched(8);
        const auto background
            = stretched.Get({skin->SkinGeneration(), keys.pictureindex, int32_t(keys.stretchtype),
                                clientWidth, clientHeight, frameWidth, frameHeight},
                [&] {
                    // The area the pieces cover: the client, or whole columns (rows) over the frame.
                    TSize size;
                    if (keys.stretchtype == zpstFull)
                        size = TSize(clientWidth, clientHeight);
                    else if (keys.stretchtype == zpstHorz)
                        size = TSize((frameWidth + pw - 1) / pw * pw, frameHeight);
                    else if (keys.stretchtype == zpstVert)
                        size = TSize(frameWidth, (frameHeight + ph - 1) / ph * ph);
                    Bitmap b(std::max(size.cx, 0), std::max(size.cy, 0), PixelFormat::Bgra32);
                    DC to(&b);
                    switch (keys.stretchtype) {
                    case zpstFull:
                        to.StretchBlt(all, src, piece);
                        break;
                    case zpstHorz:
                        // A column of the frame's height, repeated across.
                        for (int32_t x = 0; x < frameWidth; x += pw)
                            to.StretchBlt(TRect::FromSize(x, 0, pw, frameHeight), src, piece);
                        break;
                    case zpstVert:
                        for (int32_t y = 0; y < frameHeight; y += ph)
                            to.StretchBlt(TRect::FromSize(0, y, frameWidth, ph), src, piece);
                        break;
                    }
                    return b;
                });
        if (!background->IsEmpty()) {
            DC from(const_cast<Bitmap*>(background.get()));
            dc.BitBlt(background->Bounds(), from, TPoint(0, 0));
        }
        return;
    }
    for (int32_t y = 0; y < clientHeight; y += ph)
        for (int32_t x = 0; x < clientWidth; x += pw)
            dc.BitBlt(TRect::FromSize(x, y, pw, ph), src, piece.TopLeft());
}

// ---- 4. The form's entry points ----------------------------------------------------------------

void TzpZephraForm::WithFrameDC(HDC dc, const std::function<void(DC&)>& paint)
{
    // Without a context from the caller, the window's own (frame included).
    std::unique_ptr<WindowDC> own;
    if (!dc) {
        if (!Form() || !Form()->HandleAllocated())
            return;
        // A hidden window shows nothing; showing it makes the whole window due again.
        if (!IsWindowVisible(Form()->Handle()))
            return;
        own = GetWindowDC(Form()->Handle());
        dc = own.get();
    }
    if (dc)
        paint(*dc);
}

void TzpZephraForm::PaintSkinFrame(HDC dc)
{
    TCustomForm* form = Form();
    if (!HasSkin() || !form)
        return;
    const TSize size = FrameSize();
    // A form below the skin's minimum size keeps its frame until it is resized.
    if (size.cx < GetMinWidth() || size.cy < GetMinHeight())
        return;
    TzpFrameSnapshot s;
    s.SkinData = SkinData();
    s.FrameWidth = size.cx;
    s.FrameHeight = size.cy;
    s.DrawnActive = IsDrawnActive(*this);
    s.Layout = Layout();
    for (auto& o : ActiveObjects)
        if (o->Visible)
            s.Objects.push_back(o.get());
    WithFrameDC(dc, [&](DC& d) { SharedPainter().PaintSkinFrame(d, s); });
}

void TzpZephraForm::PaintPlainFrame(HDC dc)
{
    TCustomForm* form = Form();
    if (!form || (SkinData() && SkinData()->SkinChanging()) || m_skinChangeInProgress)
        return;
    TzpFrameSnapshot s;
    s.FrameWidth = FrameSize().cx;
    s.FrameHeight = FrameSize().cy;
    s.DrawnActive = IsDrawnActive(*this);
    s.PlainCaptionHeight = PlainCaptionHeight();
    s.PlainCaptionRect = PlainCaptionRect;
    s.Caption = FrameCaption();
    const TFont* font = s.DrawnActive ? DefCaptionFont() : DefInActiveCaptionFont();
    if (font) {
        s.CaptionFont = font->Spec();
        s.CaptionColor = font->Color();
    }
    if (OnCaptionPaint) {
        s.CaptionPaint = [this](DC& d, TRect& r, bool active) {
            TCanvasBinding c(&d);
            OnCaptionPaint(c.Canvas(), r, active);
        };
    }
    for (auto& o : ActiveObjects)
        if (o->Visible)
            s.Objects.push_back(o.get());
    WithFrameDC(dc, [&](DC& d) { SharedPainter().PaintPlainFrame(d, s); });
}

void TzpZephraForm::PaintClientBackground(HDC dc)
{
    TCustomForm* form = Form();
    if (!dc || !form)
        return;
    const int32_t fw = FrameWidth > 0 ? FrameWidth : form->Width();
    const int32_t fh = FrameHeight > 0 ? FrameHeight : form->Height();
    PaintSkinClientBackground(
        *dc, HasSkin() ? SkinData() : nullptr, form->ClientWidth(), form->ClientHeight(), fw, fh);
    // The logo, centred over the background.
    TBitmap* logo = LogoBitMap();
    if (logo && !logo->Empty()) {
        if (logo->Transparent() != LogoBitMapTransparent)
            logo->SetTransparent(LogoBitMapTransparent);
        const int32_t x = std::max(0, form->ClientWidth() / 2 - logo->Width() / 2);
        const int32_t y = std::max(0, form->ClientHeight() / 2 - logo->Height() / 2);
        TCanvasBinding c(dc);
        c.Canvas()->Draw(x, y, *logo);
    }
}

void TzpZephraForm::PaintObject(TzpActiveSkinObject& object)
{
    TCustomForm* form = Form();
    if (!form)
        return;
    if (LayeredFullBorderShown()) {
        BorderRepaint();
        return;
    }
    if (form->BorderStyle() == bsNone || IsMaximizedMDIChild())
        return;
    if (!form->HandleAllocated() || !form->Visible())
        return;
    // The caption's text lies over the frame picture, and a dimmed frame dims its objects too:
    // both need the whole frame composed again.
    const bool dimmed
        = HasSkin() && !IsDrawnActive(*this) && SkinData()->FormInfo().autorenderinginactiveimage;
    if (dynamic_cast<TzpSkinCaptionObject*>(&object) || dimmed) {
        if (HasSkin())
            PaintSkinFrame();
        else
            PaintPlainFrame();
        return;
    }
    std::unique_ptr<WindowDC> dc = GetWindowDC(form->Handle());
    if (!dc)
        return;
    const TRect client = FrameClientRect();
    if (client.Width() > 0 && client.Height() > 0)
        dc->ExcludeClipRect(client);
    object.Draw(*dc, true);
}

} // namespace zp
