// Caption objects — drawing. Every Draw reads the state the behaviour left (Active,
// MouseIn, Down, MorphKf, Frame, AnimFrame) and the drawn active state of the frame; it changes
// nothing but pixels.
//
//   1. Shared helpers (stretched looks, morphs)
//   2. Base object, user object, button, window button (skinned and plain)
//   3. Animated object
//   4. Caption: image, text, plate, effects

#include "form/caption/CaptionObjects.h"

#include "form/ZephraForm.h"
#include "form/frame/FrameEffects.h"
#include "form/frame/FramePainter.h"
#include "graphics/AlphaBitmap.h"
#include "graphics/SkinBlit.h"
#include "graphics/SkinText.h"
#include "graphics/zpUtils.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/GraphicsObjects.h"
#include "skin/SkinData.h"

#include <algorithm>

namespace zp {

namespace {

// Single line, left aligned; DT_NOPREFIX keeps an '&' in the caption as a literal character
// instead of underlining the next one.
constexpr uint32_t kTextFormat = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

// A source rectangle that lies inside its picture; anything else is not drawn.
bool UsableSource(const Bitmap* source, const TRect& r)
{
    // The source rectangle must be non-empty and lie wholly inside the picture's bounds; a look
    // whose rectangle reaches past the picture is skipped rather than clipped.
    return source && !r.IsEmpty() && source->Bounds().Contains(r);
}

// A w x h 24-bit look: the source rectangle stretched to the size.
Bitmap StretchedLook(const Bitmap* source, const TRect& r, int32_t w, int32_t h)
{
    // The bitmap is returned at the requested size even when the source is unusable, so DrawMorph
    // always gets two images of equal size to mix.
    Bitmap out(w, h, PixelFormat::Bgr24);
    if (UsableSource(source, r))
        skinblit::Stretch(out, TRect(0, 0, w, h), *source, r);
    return out;
}

void DrawBitmapAt(DC& canvas, const Bitmap& b, int32_t x, int32_t y)
{
    // DC takes a non-const bitmap; the bitmap is only read here as the BitBlt source.
    DC src(const_cast<Bitmap*>(&b));
    canvas.BitBlt(TRect::FromSize(x, y, b.Width(), b.Height()), src, TPoint(0, 0));
}

FontSpec SpecOf(const TzpDataSkinCaption& c)
{
    FontSpec f;
    f.name = c.fontname;
    f.height = c.fontheight;
    // Each style flag of the skin's font style set maps to one FontSpec flag.
    f.bold = c.fontstyle.Contains(zpfsBold);
    f.italic = c.fontstyle.Contains(zpfsItalic);
    f.underline = c.fontstyle.Contains(zpfsUnderline);
    f.strikeOut = c.fontstyle.Contains(zpfsStrikeOut);
    return f;
}

} // namespace

// ---- 1. Shared helpers -------------------------------------------------------------------------

void TzpActiveSkinObject::DrawRect(DC& canvas, const Bitmap* source, const TRect& sourceRect)
{
    if (!UsableSource(source, sourceRect) || ObjectRect.IsEmpty())
        return;
    DC src(const_cast<Bitmap*>(source));
    // The look is stretched onto the whole ObjectRect, so a 20x20 skin rectangle fills a 40x20
    // object at double width.
    canvas.StretchBlt(ObjectRect, src, sourceRect);
}

void TzpActiveSkinObject::DrawMorph(
    DC& canvas, const Bitmap* from, const TRect& fromRect, const Bitmap* to, const TRect& toRect)
{
    const int32_t w = ObjectRect.Width(), h = ObjectRect.Height();
    if (w <= 0 || h <= 0)
        return;
    // Both looks are stretched to the object's size first; MorphKf 0 gives the normal look, 1 the
    // hot look, and values between mix them by MorphKind.
    const Bitmap mix = frame::Morphed(
        StretchedLook(from, fromRect, w, h), StretchedLook(to, toRect, w, h), MorphKind, MorphKf);
    DrawBitmapAt(canvas, mix, ObjectRect.left, ObjectRect.top);
}

// ---- 2. Base object, user object, buttons ------------------------------------------------------

void TzpActiveSkinObject::DrawBase(DC& canvas, bool direct)
{
    if (!Parent || !Parent->HasSkin())
        return;
    // With SkinRectInAPicture the normal look comes from ActivePicture like the other looks;
    // otherwise it is cut from the skin's main picture.
    const Bitmap* normalPicture = SkinRectInAPicture ? ActivePicture : Picture;
    // The inactive look is used only when the object is enabled, the frame is drawn inactive and
    // the skin has an inactive rectangle; in every other case the normal, hot or morphed look is
    // drawn.
    if (!Enabled || IsDrawnActive(*Parent) || InActiveSkinRect.IsEmpty()) {
        if (MorphAllowed() && MorphInProgress())
            DrawMorph(canvas, normalPicture, SkinRect, ActivePicture, ActiveSkinRect);
        else if (!Active || ActiveSkinRect.IsEmpty()) {
            // In a band the frame picture already shows an object that is part of it.
            if (direct || SkinRectInAPicture)
                DrawRect(canvas, normalPicture, SkinRect);
        } else {
            // Hot and not morphing: the hot look is drawn as is.
            DrawRect(canvas, ActivePicture, ActiveSkinRect);
        }
    } else {
        // Enabled object in a frame drawn inactive: the inactive look replaces normal and hot, and
        // no morph is shown.
        DrawRect(canvas, ActivePicture, InActiveSkinRect);
    }
}

// The base object draws only its base look; subclasses add pressed, disabled, restore and animated
// looks.
void TzpActiveSkinObject::Draw(DC& canvas, bool direct) { DrawBase(canvas, direct); }

// Draws the object as onto a frame without its picture (direct true), then works on the layer's
// pixels under the object.
void TzpActiveSkinObject::DrawToLayer(DC& canvas, TzpBitmap& layer)
{
    Draw(canvas, true);
    // The object's rectangle is clipped to the layer first, so neither the fill nor the loop below
    // writes outside the layer bitmap.
    layer.FillRect(ObjectRect.Intersected(TRect(0, 0, layer.Width(), layer.Height())), 0);
    // The look drawn above is opaque in the layer.
    for (int32_t y = std::max(0, ObjectRect.top); y < std::min(layer.Height(), ObjectRect.bottom); ++y)
        for (int32_t x = std::max(0, ObjectRect.left); x < std::min(layer.Width(), ObjectRect.right); ++x)
            *layer.PixelAddress(x, y) |= 0xFF000000u;
}

// The skin draws nothing for a user object; the program's paint event gets the object's name and
// rectangle and draws the look itself.
void TzpUserObject::Draw(DC& canvas, bool)
{
    // Without a handler the object stays blank.
    if (!Parent || !Parent->OnPaintEvent)
        return;
    TCanvasBinding c(&canvas);
    Parent->OnPaintEvent(IDName, c.Canvas(), ObjectRect);
}

void TzpSkinButtonObject::Draw(DC& canvas, bool direct)
{
    if (!Parent || !Parent->HasSkin())
        return;
    // Disabled wins over pressed; the pressed look shows only while the mouse is still inside, so
    // dragging out of a held button shows its normal look again.
    if (!Enabled && !DisabledRect.IsEmpty())
        DrawRect(canvas, ActivePicture, DisabledRect);
    else if (Down && MouseIn && !DownRect.IsEmpty())
        DrawRect(canvas, ActivePicture, DownRect);
    else
        DrawBase(canvas, direct);
}

void TzpSkinStdButtonObject::Draw(DC& canvas, bool direct)
{
    // Plain buttons, and any button of a form without a skin, get the drawn look instead of skin
    // rectangles.
    if (!FromSkin || !Parent || !Parent->HasSkin()) {
        DrawPlain(canvas);
        return;
    }
    if (IsIconButton()) {
        // The icon button never morphs, so MorphKf is held at 0 for it.
        MorphKf = 0;
        Parent->DrawSmallIcon(canvas, ObjectRect.left, ObjectRect.top);
        return;
    }
    const bool restore = InRestoreState();
    // The restore state takes this branch even in a frame drawn inactive; there the restore looks
    // pick their inactive look from FormActive.
    if (Enabled && (IsDrawnActive(*Parent) || InActiveSkinRect.IsEmpty() || restore)) {
        // Not in the restore state, or the skin has no restore look: the ordinary button looks are
        // used.
        if (!restore || RestoreRect.IsEmpty()) {
            // The system-menu button keeps its down look while Down even with the mouse outside,
            // unlike the other buttons.
            if (Command == zpcmSysMenu && Down && !DownRect.IsEmpty())
                DrawRect(canvas, ActivePicture, DownRect);
            else
                TzpSkinButtonObject::Draw(canvas, direct);
        } else if (!Parent->FormActive && !RestoreInActiveRect.IsEmpty()) {
            // Only the restore state has a separate inactive look here; the ordinary inactive look
            // falls to the base button in the else branch.
            DrawRect(canvas, ActivePicture, RestoreInActiveRect);
        } else if (!(Down && MouseIn && !RestoreDownRect.IsEmpty())) {
            if (MorphAllowed() && MorphInProgress())
                DrawMorph(canvas, ActivePicture, RestoreRect, ActivePicture, RestoreActiveRect);
            else if (Active && !RestoreActiveRect.IsEmpty())
                DrawRect(canvas, ActivePicture, RestoreActiveRect);
            else
                DrawRect(canvas, ActivePicture, RestoreRect);
        } else {
            DrawRect(canvas, ActivePicture, RestoreDownRect);
        }
    } else {
        // Disabled, or the frame is drawn inactive with an inactive look in the skin: the base
        // button picks the disabled or inactive look.
        TzpSkinButtonObject::Draw(canvas, direct);
    }
}

// The plain look is a w x h face composed off-screen and copied in one step, with the glyph drawn
// by lines on the face.
void TzpSkinStdButtonObject::DrawPlain(DC& canvas)
{
    const int32_t w = ObjectRect.Width(), h = ObjectRect.Height();
    // The icon button shows only the form's small icon, with no face or glyph.
    if (IsIconButton() && Parent)
        Parent->DrawSmallIcon(canvas, ObjectRect.left, ObjectRect.top);
    if (w <= 0 || h <= 0 || IsIconButton())
        return;
    Bitmap face(w, h, PixelFormat::Bgr24);
    DC dc(&face);
    dc.FillRect(face.Bounds(), clBtnFace);
    // Hovered buttons get a filled face and a frame; Down picks the fill colour of the pressed
    // face.
    if (MouseIn) {
        dc.FillRect(face.Bounds(), Down ? TColor(14990498) : TColor(15979713));
        dc.FrameRect(face.Bounds(), TColor(12020539));
    }
    // Disabled buttons draw their glyph in the shadow colour.
    dc.SetPen(Pen {Enabled ? clBtnText : clBtnShadow, 1, PenStyle::Solid});
    // The glyph box is about 11x10 pixels centred on the face: for w 21 and h 18, x0 = 5 and y0 =
    // 5.
    const int32_t x0 = w / 2 - 5, y0 = h / 2 - 4;
    auto line = [&dc](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        dc.MoveTo(TPoint(x1, y1));
        dc.LineTo(TPoint(x2, y2));
    };
    // Outlines use the pen's colour, so they follow the enabled or disabled glyph colour.
    auto outline = [&dc](const TRect& r) { dc.FrameRect(r, dc.CurrentPen().color); };
    const bool restore = InRestoreState();
    // Each window command has its own glyph; zpcmDefault draws the face alone.
    switch (Command) {
    case zpcmClose:
        line(x0 + 1, y0 + 1, x0 + 9, y0 + 9);
        line(x0 + 9, y0 + 1, x0 + 1, y0 + 9);
        line(x0 + 2, y0 + 1, x0 + 10, y0 + 9);
        line(x0 + 8, y0 + 1, x0, y0 + 9);
        break;
    case zpcmMaximize:
    case zpcmMinimize:
        // In the restore state maximize and minimize both show the same glyph of two overlapping
        // windows.
        if (restore) {
            outline(TRect(x0 + 2, y0, x0 + 10, y0 + 6));
            outline(TRect(x0 + 2, y0, x0 + 10, y0 + 2));
            outline(TRect(x0, y0 + 4, x0 + 7, y0 + 10));
            outline(TRect(x0, y0 + 4, x0 + 7, y0 + 6));
        } else if (Command == zpcmMaximize) {
            outline(TRect(x0, y0, x0 + 11, y0 + 10));
            outline(TRect(x0, y0, x0 + 11, y0 + 2));
        } else {
            line(x0 + 1, y0 + 8, x0 + 9, y0 + 8);
            line(x0 + 1, y0 + 9, x0 + 9, y0 + 9);
        }
        break;
    case zpcmSysMenu:
        line(x0 + 2, y0 + 3, x0 + 8, y0 + 3);
        line(x0 + 2, y0 + 5, x0 + 8, y0 + 5);
        break;
    case zpcmRollUp:
        // Four lines of shrinking width make a small triangle: rolled up, the widest line is at
        // the top (y0 + 3) and it points down; otherwise the widest is at the bottom (y0 + 5) and
        // it points up.
        for (int32_t i = 0; i <= 3; ++i) {
            if (Parent && Parent->RollUpState())
                line(x0 + 5 - i, y0 + 6 - i, x0 + 6 + i, y0 + 6 - i);
            else
                line(x0 + 2 + i, y0 + 5 - i, x0 + 9 - i, y0 + 5 - i);
        }
        break;
    case zpcmMinimizeToTray:
        // The tray glyph is a filled 5x5 square in the pen's colour.
        dc.FillRect(TRect(x0 + 2, y0 + 2, x0 + 7, y0 + 7), dc.CurrentPen().color);
        break;
    case zpcmDefault:
        break;
    }
    DrawBitmapAt(canvas, face, ObjectRect.left, ObjectRect.top);
}

void TzpSkinStdButtonObject::DrawToLayer(DC& canvas, TzpBitmap& layer)
{
    // Only descriptions of standard buttons carry the alpha looks; other descriptions, or a form
    // without a skin, fall back to the base layer drawing.
    auto* d = dynamic_cast<const TzpDataSkinStdButton*>(Data);
    if (!d || !Parent || !Parent->HasSkin()) {
        TzpActiveSkinObject::DrawToLayer(canvas, layer);
        return;
    }
    // The look of the state with its own alpha, as the skin prepared it for the layered frame.
    const bool restore = InRestoreState() && !RestoreRect.IsEmpty();
    const TzpSkinAlphaBitmap* look = nullptr;
    // Order of choice: inactive (frame drawn inactive, enabled), then pressed with the mouse
    // inside, then hot; when the chosen look is missing the normal look is used.
    if (!IsDrawnActive(*Parent) && Enabled)
        look = restore ? d->AlphaRestoreInactive.get() : d->AlphaInactive.get();
    else if (Down && MouseIn)
        look = restore ? d->AlphaRestoreDown.get() : d->AlphaDown.get();
    else if (Active)
        look = restore ? d->AlphaRestoreActive.get() : d->AlphaActive.get();
    if (!look)
        look = restore ? d->AlphaRestoreNormal.get() : d->AlphaNormal.get();
    // An empty or missing normal look falls back to the opaque base drawing.
    if (!look || look->bitmap.IsEmpty()) {
        TzpActiveSkinObject::DrawToLayer(canvas, layer);
        return;
    }
    // Blended over the band, not copied: where a round gem leaves its square transparent, the
    // band's glass must stay, or the desktop shows through at the button's corners.
    DC source(const_cast<Bitmap*>(&look->bitmap)); // only read
    // Constant alpha 255 with per-pixel alpha on: the look's own alpha channel alone decides how
    // much of the band shows through.
    canvas.AlphaBlend(ObjectRect, source, look->bitmap.Bounds(), 255, true);
}

// ---- 3. Animated object ------------------------------------------------------------------------

void TzpSkinAnimateObject::Draw(DC& canvas, bool)
{
    if (!Parent || !Parent->HasSkin())
        return;
    // The restore rectangles stand in for the ordinary down and inactive looks only when the skin
    // defines a restore look.
    const bool restore = InRestoreState() && !RestoreRect.IsEmpty();
    const TRect& down = restore ? RestoreDownRect : DownSkinRect;
    const TRect& inactive = restore ? RestoreInActiveRect : InActiveSkinRect;
    // While its menu is tracked the object shows its down look, or without one the last frame of
    // the strip.
    if (MenuTracking) {
        if (!down.IsEmpty())
            DrawRect(canvas, ActivePicture, down);
        else
            DrawRect(canvas, ActivePicture, FrameRect(Frame = CountFrames));
    } else if (!IsDrawnActive(*Parent) && !inactive.IsEmpty()) {
        DrawRect(canvas, ActivePicture, inactive);
    } else if (Down && MouseIn && !down.IsEmpty()) {
        DrawRect(canvas, ActivePicture, down);
    } else {
        // Frame is clamped to 1..CountFrames so a stray value still picks a frame inside the
        // strip.
        DrawRect(canvas, ActivePicture, FrameRect(std::clamp(Frame, 1, CountFrames)));
    }
}

// ---- 4. Caption --------------------------------------------------------------------------------

TRect TzpSkinCaptionObject::BaseTextRect() const
{
    const TzpDataSkinCaption& c = Caption();
    TRect t = c.textrect;
    if (t.IsEmpty())
        return t;
    // The text area follows the stretched width of the caption.
    t.right = ObjectRect.Width() + c.textrect.right - SkinRect.Width();
    return t;
}

TRect TzpSkinCaptionObject::TextRect() const
{
    const TzpDataSkinCaption& c = Caption();
    TRect t = BaseTextRect();
    if (t.IsEmpty())
        return t;
    // When quick buttons show, the text starts where their layout leaves room for it.
    if (!Quick.Empty())
        t.left = Quick.textLeft;
    if (!c.framerect.IsEmpty()) {
        t.top += c.frametextrect.top;
        t.left += c.frametextrect.left;
        // With a title plate the text keeps the plate's inner margins: framerect 100 wide with
        // frametextrect.right 90 moves the right edge 10 pixels in.
        t.right += c.frametextrect.right - c.framerect.Width();
    }
    // TextInset narrows both ends equally; it is non-zero only during DrawToLayer.
    t.left += TextInset;
    t.right -= TextInset;
    return t;
}

Bitmap TzpSkinCaptionObject::CaptionImage(bool textActive, const TRect* frame) const
{
    const int32_t w = ObjectRect.Width(), h = ObjectRect.Height();
    Bitmap image(std::max(w, 0), std::max(h, 0), PixelFormat::Bgr24);
    if (image.IsEmpty())
        return image;
    // An animation frame is always cut from ActivePicture; otherwise the active text picks the hot
    // look and the inactive text the normal one.
    const Bitmap* source = frame || textActive ? ActivePicture : Picture;
    const TRect r = frame ? *frame : textActive ? ActiveSkinRect : SkinRect;
    if (UsableSource(source, r)) {
        const TzpSkinFormInfo& fi = Parent->SkinData()->FormInfo();
        // f1 and f2 are the caption's fixed left and right ends, taken from the skin's top corner
        // points: lefttoppoint.x 40 with SkinRect.left 10 keeps the first 30 pixels unstretched.
        const int32_t f1 = std::max(0, fi.lefttoppoint.x - SkinRect.left);
        const int32_t f2 = std::max(0, SkinRect.right - fi.righttoppoint.x);
        // Only when some end is fixed and both ends fit inside the source is the middle stretched;
        // otherwise the source is copied unscaled and clipped to the smaller of the two sizes.
        if ((f1 > 0 || f2 > 0) && f1 + f2 < r.Width()) {
            ComposeHorzSkinImage(f1, f2, image, Caption().stretcheffect, w, *source, r);
            image.SetSize(w, h);
        } else {
            skinblit::Copy(
                image, TRect(0, 0, std::min(w, r.Width()), std::min(h, r.Height())), *source, r.TopLeft());
        }
    }
    DC dc(&image);
    // The text of the image sits at the image's origin.
    TzpSkinCaptionObject& self = const_cast<TzpSkinCaptionObject&>(*this);
    // DrawCaptionText and TextRect measure from ObjectRect, so it is moved to the image's origin
    // while the text is drawn and restored afterwards.
    const TRect saved = self.ObjectRect;
    self.ObjectRect = TRect(0, 0, w, h);
    DrawCaptionText(dc, 0, 0, textActive);
    self.ObjectRect = saved;
    return image;
}

void TzpSkinCaptionObject::DrawCaptionText(DC& canvas, int32_t X, int32_t Y, bool active) const
{
    if (!Parent)
        return;
    // A caption paint handler replaces the whole text drawing, plate and effects included.
    if (Parent->OnCaptionPaint) {
        TCanvasBinding c(&canvas);
        TRect r = ObjectRect;
        Parent->OnCaptionPaint(c.Canvas(), r, active);
        return;
    }
    const TzpDataSkinCaption& cap = Caption();
    std::string text = Parent->FrameCaption();
    const TRect t = TextRect();
    if (text.empty() || t.IsEmpty())
        return;
    canvas.SaveDC();
    // The skin's font is used when the form asks for it or has no caption font of its own.
    const FontSpec font = Parent->UseSkinFontInCaption || !Parent->DefCaptionFont()
        ? SpecOf(cap)
        : Parent->DefCaptionFont()->Spec();
    canvas.SetFont(font);
    canvas.SetBkMode(TRANSPARENT);
    const TColor color = active ? cap.activefontcolor : cap.fontcolor;
    canvas.SetTextColor(color);
    // The text is fitted to the area's width before it is measured, so W is the width of the text
    // actually drawn.
    FitTextToWidth(canvas, text, t.Width());
    const TSize size = canvas.GetTextExtent(text);
    const int32_t W = size.cx, H = size.cy;
    // Vertical centring: t.top 2, t.Height() 20 and H 14 give y = 2 + 10 - 7 = 5.
    int32_t y = t.top + t.Height() / 2 - H / 2;
    // Beside quick buttons the text is always centred.
    const auto alignment = Quick.Empty() ? cap.alignment : zptaCenter;
    int32_t x = alignment == zptaLeftJustify ? t.left
        : alignment == zptaRightJustify      ? t.right - W
                                             : t.left + t.Width() / 2 - W / 2;
    x += X;
    y += Y;
    // Odd heights centre one pixel high.
    if (font.height % 2 != 0)
        y -= 1;

    // Title plate behind the text.
    if (!cap.framerect.IsEmpty() && ActivePicture) {
        const TRect src = active && !cap.activeframerect.IsEmpty() ? cap.activeframerect : cap.framerect;
        if (UsableSource(ActivePicture, src)) {
            const int32_t buttonsOffset = Parent->SkinData()->FormInfo().buttonsoffset;
            // A full plate spans the object less the buttons offset at each end; otherwise it
            // grows with the text, its source width plus W less the source's text part.
            const int32_t width = cap.fullframe ? ObjectRect.Width() - 2 * buttonsOffset
                                                : src.Width() + W - cap.frametextrect.Width();
            if (width > 0) {
                Bitmap plate;
                ComposeHorzSkinImage(
                    cap.frameleftoffset, cap.framerightoffset, plate, false, width, *ActivePicture, src);
                // A text-sized plate starts its text margin to the left of the text; its top is
                // moved up by the margin above the text.
                const int32_t px = cap.fullframe ? X + buttonsOffset : x - cap.frametextrect.left;
                DrawBitmapAt(canvas, plate, px, y - cap.frametextrect.top);
            }
        }
    }

    // Each pass draws the same measured W x H box; DT_NOCLIP lets effects reach past it.
    auto plain = [&](int32_t px, int32_t py, TColor c) {
        canvas.SetTextColor(c);
        TRect r = TRect::FromSize(px, py, W, H);
        canvas.DrawText(text, r, kTextFormat | DT_NOCLIP);
    };
    // Light and shadow copies are drawn one pixel up-left and down-right before the main text, so
    // the main text lies on top of them.
    if (cap.light)
        plain(x - 1, y - 1, active ? cap.activelightcolor : cap.lightcolor);
    if (cap.shadow)
        plain(x + 1, y + 1, active ? cap.activeshadowcolor : cap.shadowcolor);
    canvas.SetTextColor(color);
    const TRect r = TRect::FromSize(x, y, W, H);
    const TColor glow = active ? cap.glowactivecolor : cap.glowcolor;
    // Effects are exclusive, in this order: reflection, large halo, glow, plain text; the glows
    // apply to the inactive text only when the skin enables them for it.
    if (cap.reflectioneffect)
        DrawReflectedText(canvas, r, text, active ? cap.reflactionactivecolor : cap.reflactioncolor,
            cap.reflectionoffset, kTextFormat);
    else if (cap.vistagloweffect && (active || cap.vistaglowinactiveeffect))
        DrawHaloTextLarge(canvas, r, text, glow, kTextFormat);
    else if (cap.gloweffect && (active || cap.glowinactiveeffect))
        DrawGlowText(canvas, r, text, cap.glowsize, glow, cap.glowoffset, kTextFormat);
    else
        plain(x, y, color);
    // Undoes the font, colour and background mode set after SaveDC above.
    canvas.RestoreDC(-1);
}

void TzpSkinCaptionObject::Draw(DC& canvas, bool direct)
{
    if (!Parent || !Parent->HasSkin())
        return;
    // The quick buttons are drawn after the caption image so they lie over it.
    DrawImageAndText(canvas, direct);
    DrawQuickButtons(canvas, ObjectRect.left, ObjectRect.top);
}

void TzpSkinCaptionObject::DrawImageAndText(DC& canvas, bool direct)
{
    const TzpDataSkinCaption& cap = Caption();
    const TzpSkinFormInfo& fi = Parent->SkinData()->FormInfo();
    const int32_t X = ObjectRect.left, Y = ObjectRect.top;
    // AnimFrame outside 1..framecount means no animation frame is showing, and the morph or still
    // look is used.
    if (Animates() && AnimFrame >= 1 && AnimFrame <= cap.framecount) {
        const TRect& strip = cap.animateskinrect;
        TRect slice;
        if (strip.Height() > SkinRect.Height()) {
            // A strip taller than the caption holds its frames stacked: height 100 with framecount
            // 4 gives slices 25 high, frame 3 starting 50 pixels down; otherwise the frames lie
            // side by side.
            const int32_t sh = strip.Height() / cap.framecount;
            slice = TRect::FromSize(strip.left, strip.top + (AnimFrame - 1) * sh, strip.Width(), sh);
        } else {
            const int32_t sw = strip.Width() / cap.framecount;
            slice = TRect::FromSize(strip.left + (AnimFrame - 1) * sw, strip.top, sw, strip.Height());
        }
        // The frames run from one state's look to the other's: the text is the other state's.
        const Bitmap image = CaptionImage(!Active, &slice);
        DrawBitmapAt(canvas, image, X, Y);
        return;
    }
    if (MorphAllowed() && MorphInProgress()) {
        // The inactive effect is applied during the morph only when the skin renders the inactive
        // image itself and the caption is not hot; -1 asks for none.
        const int effect = fi.autorenderinginactiveimage && !Active ? int(fi.inactiveeffect) : -1;
        DrawBitmapAt(canvas,
            frame::Morphed(
                CaptionImage(false, nullptr), CaptionImage(true, nullptr), MorphKind, MorphKf, effect),
            X, Y);
        return;
    }
    // Without a hot look, or at rest in the normal look with no stretching or animation, only the
    // text is drawn over the band.
    if (ActiveSkinRect.IsEmpty() || (!Active && !MorphAllowed() && !cap.stretcheffect && !Animates())) {
        // The band already shows the caption's background.
        (void)direct;
        DrawCaptionText(canvas, X, Y, Active);
        return;
    }
    if (Active) {
        DrawBitmapAt(canvas, CaptionImage(true, nullptr), X, Y);
        return;
    }
    // Skins that render their inactive image themselves get the normal image with the inactive
    // effect applied.
    if (fi.autorenderinginactiveimage) {
        DrawBitmapAt(
            canvas, frame::WithInactiveEffect(CaptionImage(false, nullptr), int(fi.inactiveeffect)), X, Y);
    } else {
        DrawBitmapAt(canvas, CaptionImage(false, nullptr), X, Y);
    }
}

void TzpSkinCaptionObject::DrawToLayer(DC& canvas, TzpBitmap& layer)
{
    if (!Parent || !Parent->HasSkin())
        return;
    const TzpDataSkinCaption& cap = Caption();
    // The glow needs room inside the layer's caption.
    TextInset = cap.vistagloweffect ? 6 : cap.gloweffect ? 3 : 0;
    DrawCaptionText(canvas, ObjectRect.left, ObjectRect.top, Active);
    TextInset = 0;
    DrawQuickButtons(canvas, ObjectRect.left, ObjectRect.top);
    // After drawing, the pixels of the quick buttons are made to carry the alpha they were drawn
    // with.
    OpaqueQuickButtons(layer);
}

// ---- 5. Look key ------------------------------------------------------------------------------

namespace {

template<class T> void Put(std::string& key, const T& value)
{
    // Appends the value's raw bytes, so the key is binary and only compared for equality.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutString(std::string& key, const std::string& text)
{
    // The length goes before the text so that neighbouring strings cannot run together: "ab" then
    // "c" differs from "a" then "bc".
    Put(key, text.size());
    key += text;
}

void PutFont(std::string& key, const FontSpec& f)
{
    PutString(key, f.name);
    Put(key, f.height);
    Put(key, f.escapement);
    // The four style flags are packed into one byte.
    Put(key, uint8_t(f.bold | f.italic << 1 | f.underline << 2 | f.strikeOut << 3));
}

} // namespace

bool AppendObjectLook(std::string& key, TzpActiveSkinObject& o)
{
    // User objects are drawn by the program's handler, whose output no key can describe.
    if (dynamic_cast<TzpUserObject*>(&o) || !o.Parent)
        return false;
    // The kind and the description name tell which rectangles of the skin the object draws.
    PutString(key, o.ClassName());
    PutString(key, o.IDName);
    // Position and size are both part of the key, since the look is stretched to ObjectRect.
    Put(key, o.ObjectRect);
    Put(key,
        uint8_t(o.Active | o.MouseIn << 1 | o.Enabled << 2 | o.Parent->FormActive << 3
            | IsDrawnActive(*o.Parent) << 4));
    const bool morphs = o.MorphAllowed(), morphing = morphs && o.MorphInProgress();
    Put(key, uint8_t(morphs | morphing << 1));
    // MorphKf enters the key only during a morph, so objects at rest agree whatever value it kept.
    if (morphing)
        Put(key, o.MorphKf);
    // Down changes the pressed and restore-down looks of every button kind.
    if (auto* b = dynamic_cast<TzpSkinButtonObject*>(&o))
        Put(key, b->Down);
    if (auto* b = dynamic_cast<TzpSkinStdButtonObject*>(&o))
        Put(key, uint8_t(b->InRestoreState() | b->IsIconButton() << 1 | b->FromSkin << 2));
    if (auto* b = dynamic_cast<TzpSkinStdButtonObject*>(&o); b && b->IsIconButton()) {
        // Forms share a frame only while they show the same icon.
        o.Parent->SmallIcon();
        // The icon's version is keyed, not its pixels, so two forms match only while their icons
        // have the same version.
        Put(key, o.Parent->SmallIconVersion());
    }
    if (auto* a = dynamic_cast<TzpSkinAnimateObject*>(&o)) {
        // The frame index and the tracking and restore states decide which strip rectangle is
        // drawn.
        Put(key, a->Frame);
        Put(key, uint8_t(a->Down | a->MenuTracking << 1 | a->InRestoreState() << 2));
    }
    if (auto* c = dynamic_cast<TzpSkinCaptionObject*>(&o)) {
        // The quick buttons' pictures come from the program's image list: no key tells them.
        if (o.Parent->OnCaptionPaint || !c->Quick.Empty())
            return false;
        Put(key, c->AnimFrame);
        Put(key, c->Animates());
        Put(key, c->HotQuickButton);
        Put(key, c->PressedQuickButton);
        Put(key, c->TextInset);
        // The caption text and the chosen font decide the drawn text; the form's font enters only
        // when it replaces the skin's.
        PutString(key, o.Parent->FrameCaption());
        const bool skinFont = o.Parent->UseSkinFontInCaption || !o.Parent->DefCaptionFont();
        Put(key, skinFont);
        if (!skinFont)
            PutFont(key, o.Parent->DefCaptionFont()->Spec());
    }
    return true;
}

} // namespace zp
