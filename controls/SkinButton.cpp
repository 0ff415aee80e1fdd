// The skinned push button. Index:
//   1. Properties and setters
//   2. Description and size
//   3. Painting (state picture, morph, built-in look, content)
//   4. Messages: mouse through the press behaviour, keys, focus, dialog keys
//   5. Timers: frame animation, repeat (the morph runs in the control base)
//   6. Glow frame

#include "controls/SkinButton.h"

#include "graphics/zpEffects.h"
#include "graphics/zpUtils.h"
#include "platform/base/Strings.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/Timer.h"
#include "skin/zpSkinData.h"

namespace zp {

// ---- 1. Properties and setters ---------------------------------------------------------------

void TzpSkinButton::DefineClassProperties(TPropertyTable<TzpSkinButton>& p)
{
    using T = TzpSkinButton;
    // The last argument of each entry is its default. The constructor sets SkinDataName to
    // "button" and TabStop to true, which matches these entries.
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "button");
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Boolean("Transparent", &T::Transparent, &T::SetTransparent, false);
    p.Boolean("CheckedMode", &T::CheckedMode, &T::SetCheckedMode, false);
    p.Reference<TCustomImageList>("ImageList", &T::ImageList, &T::SetImageList);
    p.Integer("ImageIndex", &T::ImageIndex, &T::SetImageIndex, -1);
    p.Boolean("AlwaysShowLayeredFrame", &T::AlwaysShowLayeredFrame, &T::SetAlwaysShowLayeredFrame, false);
    p.Boolean("UseSkinSize", &T::UseSkinSize, &T::SetUseSkinSize, true);
    p.Boolean("UseSkinFontColor", &T::UseSkinFontColor, &T::SetUseSkinFontColor, true);
    p.Boolean("RepeatMode", &T::RepeatMode, &T::SetRepeatMode, false);
    p.Integer("RepeatInterval", &T::RepeatInterval, &T::SetRepeatInterval, 100);
    p.Boolean("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false);
    p.Boolean("CanFocused", &T::CanFocused, &T::SetCanFocused, true);
    p.Boolean("Down", &T::Down, &T::SetDown, false);
    p.Integer("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0);
    p.Object("Glyph", &T::Glyph);
    // The range 1 to 4 given here is also enforced by the clamp in SetNumGlyphs, so a value set
    // from code obeys it too.
    p.Integer("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1, 1, 4);
    p.Integer("Margin", &T::Margin, &T::SetMargin, -1);
    p.Integer("Spacing", &T::Spacing, &T::SetSpacing, 4);
    p.Enumeration("Layout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}, &T::Layout,
        &T::SetLayout, blGlyphLeft);
    p.Boolean("Default", &T::Default, &T::SetDefault, false);
    p.Boolean("Cancel", &T::Cancel, &T::SetCancel, false);
    p.Integer("ModalResult", &T::ModalResult, &T::SetModalResult, mrNone);
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    ZP_EVENT_PROPERTY(p, T, "OnPaint");
}

TzpSkinButton::TzpSkinButton(TComponent* owner)
    : TzpSkinCustomControl(owner)
    , m_glyph(std::make_unique<TBitmap>())
{
    SetSkinDataName("button");
    // The press behaviour captures and clicks; the framework's own click would come twice.
    m_controlStyle = TControlStyle {csSetCaption, csOpaque};
    StoreBounds(0, 0, 75, 25);
    SetTabStop(true);
    // The lambda captures this: any change to the glyph bitmap repaints the button.
    m_glyph->OnChange = [this](TObject*) { Invalidate(); };
}

TzpSkinButton::~TzpSkinButton()
{
    // Cleared first, so that no glyph change can reach the lambda that captures this while the
    // button is being torn down.
    m_glyph->OnChange = nullptr;
    // Unsubscribes from the image list, so the list no longer sends removal notices to this
    // button.
    if (m_imageList)
        m_imageList->RemoveFreeNotification(this);
}

void TzpSkinButton::Loaded()
{
    TzpSkinCustomControl::Loaded();
    EventNames().Bind(this, "OnPaint", OnPaint);
    // Starts from the Default flag and is then corrected by the control that already has the focus
    // on the form, if there is one.
    m_activeDefault = m_default;
    if (auto* form = GetParentForm(this); form && form->ActiveControl())
        UpdateActiveDefault(form->ActiveControl());
}

void TzpSkinButton::Notification(TComponent* component, TOperation operation)
{
    TzpSkinCustomControl::Notification(component, operation);
    // A freed image list is forgotten here, so DrawContent no longer draws from it.
    if (operation == opRemove && component == m_imageList)
        m_imageList = nullptr;
}

void TzpSkinButton::SetDown(bool value)
{
    m_down = value;
    // While morphing, the progress jumps straight to the hot end. Going down keeps it there. Going
    // up starts the driver, which runs back to normal only when MorphTowardsHot is false; with the
    // mouse still in, the first tick finds the end already reached and stops.
    if (Morphing()) {
        m_morph.SetProgress(1);
        if (value)
            m_morph.Stop();
        else
            m_morph.Start();
    }
    Invalidate();
    // Setting a grouped button down raises every other down button with the same group index under
    // the same parent, unless AllowAllUp is on. The recursive calls pass false, so they never loop
    // again.
    if (m_groupIndex > 0 && value && !m_allowAllUp && Parent()) {
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TzpSkinButton*>(Parent()->Controls(i)))
                if (other != this && other->m_groupIndex == m_groupIndex && other->m_down)
                    other->SetDown(false);
    }
}

void TzpSkinButton::SetTransparent(bool value)
{
    if (value != m_transparent) {
        m_transparent = value;
        Invalidate();
    }
}

void TzpSkinButton::SetCheckedMode(bool value)
{
    // Checked mode uses group index -1, which also makes the button unfocusable through
    // SetGroupIndex. Turning checked mode off puts the group back to 0 only if it is still -1, and
    // does not restore CanFocused.
    m_checkedMode = value;
    if (value)
        SetGroupIndex(-1);
    else if (m_groupIndex == -1)
        SetGroupIndex(0);
}

void TzpSkinButton::SetGroupIndex(int value)
{
    m_groupIndex = value;
    // Any nonzero group, -1 included, turns focus and the tab stop off. Setting the group back to
    // 0 leaves them off.
    if (value != 0)
        SetCanFocused(false);
}

void TzpSkinButton::SetCanFocused(bool value)
{
    m_canFocused = value;
    SetTabStop(value);
}

void TzpSkinButton::SetUseSkinSize(bool value)
{
    m_useSkinSize = value;
    // The description is reloaded only when the button is live with a window handle. While loading
    // or designing, only the flag is stored.
    if (!IsLoadingOrDesigning() && HandleAllocated())
        ChangeSkinData();
}

void TzpSkinButton::SetUseSkinFontColor(bool value)
{
    m_useSkinFontColor = value;
    Invalidate();
}

void TzpSkinButton::SetImageList(TCustomImageList* value)
{
    SetReference(this, m_imageList, value);
    // SetReference stores the list and its removal notice; FollowImageList repaints the button
    // whenever the list changes.
    FollowImageList(m_imageLink, value, [this] { Invalidate(); });
}

void TzpSkinButton::SetImageIndex(int value)
{
    if (value != m_imageIndex) {
        m_imageIndex = value;
        Invalidate();
    }
}

void TzpSkinButton::SetNumGlyphs(int value)
{
    // Example: 7 is stored as 4, and 0 is stored as 1.
    m_numGlyphs = std::clamp(value, 1, 4);
    Invalidate();
}

void TzpSkinButton::SetMargin(int value)
{
    // -1 is the lowest value accepted. Setting the same value again returns without a repaint.
    if (value < -1 || value == m_margin)
        return; // below -1 is refused
    m_margin = value;
    Invalidate();
}

void TzpSkinButton::SetSpacing(int value)
{
    if (value != m_spacing) {
        m_spacing = value;
        Invalidate();
    }
}

void TzpSkinButton::SetLayout(TzpButtonLayout value)
{
    if (value != m_layout) {
        m_layout = value;
        Invalidate();
    }
}

void TzpSkinButton::SetDefault(bool value)
{
    m_default = value;
    TCustomForm* form = GetParentForm(this);
    // With no parent form, the focus is treated as null, so the Default flag alone decides.
    UpdateActiveDefault(form ? form->ActiveControl() : nullptr);
}

void TzpSkinButton::UpdateActiveDefault(TWinControl* focus)
{
    // When the focus is on a skinned button, only that button is the active default. Otherwise the
    // Default flag decides. Example: with the focus on an edit, the Default button is active; with
    // the focus on another skinned button, it is not.
    const bool active
        = dynamic_cast<TzpSkinButton*>(focus) ? focus == static_cast<TWinControl*>(this) : m_default;
    if (active != m_activeDefault) {
        m_activeDefault = active;
        Invalidate();
    }
}

void TzpSkinButton::FireClick()
{
    // Taken first, because setting the form's modal result or running the handler may destroy the
    // button. OnClick runs only while the token is still alive.
    auto alive = AliveToken();
    // Only a focusable button passes its ModalResult to the parent form.
    if (m_canFocused && m_modalResult != mrNone)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(m_modalResult);
    if (OnClick && *alive)
        OnClick(this);
}

// ---- 2. Description and size -----------------------------------------------------------------

const TzpDataSkinButtonControl* TzpSkinButton::ButtonDescription() const
{
    return dynamic_cast<const TzpDataSkinButtonControl*>(Description());
}

bool TzpSkinButton::Morphing() const
{
    const auto* d = ButtonDescription();
    // All of these must hold: a button description that asks for morphing, a skin, and skin
    // effects enabled.
    return d && d->morphing && HasSkin() && SkinData()->EnableSkinEffects;
}

void TzpSkinButton::LoadSkinDescription()
{
    TzpSkinCustomControl::LoadSkinDescription();
    // A freely sized picture has no shape to follow.
    if (!m_useSkinSize)
        m_mask = nullptr;
    // Without a button description, the frame counters go back to zero, so no old frame is drawn.
    if (!ButtonDescription())
        m_frame = m_frameStep = 0;
}

void TzpSkinButton::AdjustSkinSize(int& width, int& height)
{
    // With skin sizing, or geometry kind 1, the base class fits the size. Otherwise any size is
    // allowed, and the target rectangle below is rebuilt.
    if (m_useSkinSize || m_geometry.kind == 1) {
        TzpSkinCustomControl::AdjustSkinSize(width, height);
        return;
    }
    if (m_index < 0 || m_geometry.kind < 0)
        return;
    // Any size: the client rectangle grows with the button.
    const TRect& C = m_geometry.C;
    m_target = {};
    m_target.width = width;
    m_target.height = height;
    // The content rectangle grows by the size difference. Example: C = (5,5,70,20) with R 75 x 25
    // and a button of 100 x 40 gives D = (5,5,95,35).
    m_target.D = TRect(
        C.left, C.top, C.right + width - m_geometry.R.Width(), C.bottom + height - m_geometry.R.Height());
}

void TzpSkinButton::UpdateRegion() { TzpSkinCustomControl::UpdateRegion(); }

void TzpSkinButton::BeforeChangeSkinData()
{
    TzpSkinCustomControl::BeforeChangeSkinData();
    // The glow layer is hidden before the skin changes, because it was built from the old skin's
    // pictures.
    if (m_glow && m_glow->IsVisible())
        m_glow->HideLayer();
}

void TzpSkinButton::ChangeSkinData()
{
    // The morph and the frame animation are stopped and reset before the base reloads, so no tick
    // paints while the description changes.
    m_morph.Stop();
    StopAnimation();
    m_morph.SetProgress(0);
    TzpSkinCustomControl::ChangeSkinData();
    // After the reload, a morphing button that should look hot takes the hot end at once, without
    // animating.
    if (Morphing() && MorphTowardsHot())
        m_morph.SetProgress(1);
    // Posted rather than called, so the glow frame is built after the skin change has finished.
    if (MouseIn() && HandleAllocated())
        PostMessage(Handle(), WM_SHOW_GLOW_FRAME, 0, 0);
}

void TzpSkinButton::ParentBackgroundChanged()
{
    // Only a transparent button that is up and not hovered shows the parent through, so only that
    // state needs a repaint when the parent changes.
    if (m_transparent && !m_down && !MouseIn())
        Invalidate();
}

// ---- 3. Painting -----------------------------------------------------------------------------

bool TzpSkinButton::IsFocused() const { return m_canFocused && const_cast<TzpSkinButton*>(this)->Focused(); }

TzpButtonLookState TzpSkinButton::LookState() const
{
    TzpButtonLookState s;
    s.enabled = IsEnabledInTree();
    s.down = m_down;
    s.focused = IsFocused();
    // The default button looks hot while the focus is on a control that is not a button.
    s.mouseIn = MouseIn() || (m_canFocused && m_default && m_activeDefault && !s.focused);
    s.held = Held();
    s.groupIndex = m_groupIndex;
    s.morphing = Morphing();
    s.progress = m_morph.Progress();
    // A nonzero frame step means a frame animation is running.
    s.animating = m_frameStep != 0;
    return s;
}

void TzpSkinButton::DrawContent(DC& dc, const TRect& T, bool down, bool active, TColor color)
{
    TCanvas canvas;
    // The canvas borrows the DC only for the OnPaint handler. The handler may clear drawDefault to
    // suppress the built-in content, and it may destroy the button, which the alive check catches.
    canvas.SetHandle(&dc);
    bool drawDefault = true;
    if (OnPaint) {
        auto alive = AliveToken();
        OnPaint(this, &canvas, T, down, active, drawDefault);
        if (!*alive)
            return;
    }
    // The canvas is detached so it does not keep the DC it did not create.
    canvas.SetHandle(nullptr);
    if (!drawDefault)
        return;
    dc.SetTextColor(color);
    TzpButtonContent c;
    c.caption = Caption();
    c.layout = m_layout;
    c.margin = m_margin;
    c.spacing = m_spacing;
    // An image list with an index in range wins over the glyph. Otherwise the glyph is drawn, with
    // its frame chosen from enabled, down and active among the NumGlyphs frames.
    if (m_imageList && m_imageIndex >= 0 && m_imageIndex < m_imageList->Count()) {
        c.imageSize = {m_imageList->Width(), m_imageList->Height()};
        c.drawImage = [this](DC& to, int x, int y) {
            TCanvas ic;
            ic.SetHandle(&to);
            m_imageList->Draw(ic, x, y, m_imageIndex, IsEnabledInTree());
            ic.SetHandle(nullptr);
        };
    } else {
        c.glyph = m_glyph->Empty() ? nullptr : &m_glyph->Image();
        c.numGlyphs = m_numGlyphs;
        c.glyphFrame = ButtonGlyphFrame(IsEnabledInTree(), down, active, m_numGlyphs);
    }
    DrawButtonContent(dc, T, c);
}
void TzpSkinButton::RenderStateImage(Bitmap& bitmap, const TRect& S, bool active, bool down)
{
    const auto* d = ButtonDescription();
    DC dc(&bitmap);
    const bool sizingRules = m_useSkinSize || m_geometry.kind == 1;
    // A transparent button that is up and not active draws the parent's background in place of the
    // skin picture.
    if (down || active || !m_transparent) {
        if (sizingRules) {
            ComposeControlImage(bitmap, m_picture, S);
        } else if (m_picture && !S.IsEmpty()) {
            // Kind 0 stretches the whole picture to the bitmap. Other kinds stretch it while
            // keeping the margins around the client rectangle C.
            if (m_geometry.kind == 0) {
                DC from(const_cast<Bitmap*>(m_picture));
                dc.StretchBlt({0, 0, bitmap.Width(), bitmap.Height()}, from, S);
            } else {
                ComposeStretchedSkinImage(bitmap, *m_picture, S, m_geometry.C, true);
            }
        }
    } else {
        PaintParentBackground(this, dc);
    }
    dc.SelectBitmap(&bitmap); // the composition may have resized it
    const FontSpec font
        = UseSkinFont() ? SkinFontSpec(d->fontname, d->fontheight, d->fontstyle) : DefaultFont()->Spec();
    dc.SetFont(font);
    const TzpButtonFace face {S, active, down};
    const TColor color
        = ButtonFontColor(*d, face, IsEnabledInTree(), m_useSkinFontColor, DefaultFont()->Color());
    // Content and focus frame use the target rectangle that AdjustSkinSize computed. The dotted
    // frame is drawn one pixel in from the right and bottom edges.
    const TRect T = m_target.D;
    if (d->showfocus && IsFocused())
        DrawDottedFrame(dc, TRect(T.left, T.top, T.right - 1, T.bottom - 1), color);
    DrawContent(dc, T, down, active, color);
}

void TzpSkinButton::DrawSkinImage(Bitmap& bitmap)
{
    const auto* d = ButtonDescription();
    // With no button description, the built-in look is drawn.
    if (!d) {
        DrawDefaultImage(bitmap);
        return;
    }
    int w = Width(), h = Height();
    // Called to bring m_target up to date before any painting uses it.
    AdjustSkinSize(w, h);
    const TzpButtonLookState s = LookState();
    const TRect activeRect = ButtonActiveRect(*d);
    // In the middle of a morph, both looks are rendered at full size and blended by the progress.
    // ApplyMorph writes the blend into from, which is then drawn.
    if (s.morphing && m_morph.InBetween() && s.enabled) {
        Bitmap normal(bitmap.Width(), bitmap.Height(), PixelFormat::Bgr24);
        Bitmap hot(bitmap.Width(), bitmap.Height(), PixelFormat::Bgr24);
        RenderStateImage(normal, d->skinrect, false, false);
        RenderStateImage(hot, activeRect, true, false);
        TzpEffectBmp from(normal);
        const TzpEffectBmp to(hot);
        ApplyMorph(from, to, int(d->morphkind), m_morph.Progress());
        DC dc(&bitmap);
        from.Draw(dc, 0, 0);
        return;
    }
    TzpButtonFace face = SelectButtonFace(*d, s);
    // A running frame animation shows its frame in place of the picture it moves towards.
    if (m_frameStep != 0 && SkinData()->EnableSkinEffects && m_frame > 0 && m_frame <= d->framecount
        && !d->animateskinrect.IsEmpty()) {
        const TRect& a = d->animateskinrect;
        TRect frame;
        // The frames lie side by side when the strip is wider than the skin rectangle; otherwise
        // they are stacked. Example: a strip 300 wide with 5 frames gives fw = 60, so frame 2
        // covers left+60 to left+120.
        if (a.Width() > d->skinrect.Width()) {
            const int fw = a.Width() / d->framecount;
            frame = TRect(a.left + fw * (m_frame - 1), a.top, a.left + fw * m_frame, a.bottom);
        } else {
            const int fh = a.Height() / d->framecount;
            frame = TRect(a.left, a.top + fh * (m_frame - 1), a.right, a.top + fh * m_frame);
        }
        // The frame replaces only the picture the animation moves towards: the active picture
        // going forward, the normal picture going back.
        if ((m_frameStep > 0 && face.rect == activeRect) || (m_frameStep < 0 && face.rect == d->skinrect))
            face.rect = frame;
    }
    RenderStateImage(bitmap, face.rect, face.active, face.down);
}

void TzpSkinButton::DrawDefaultImage(Bitmap& bitmap)
{
    DC dc(&bitmap);
    const TzpButtonLookState s = LookState();
    const TRect client(0, 0, bitmap.Width(), bitmap.Height());
    // The built-in face looks hot while hovered or focused; disabled text uses clBtnShadow.
    DrawDefaultButtonFace(dc, client, ButtonShowsDown(s), s.mouseIn || s.focused);
    dc.SetFont(DefaultFont()->Spec());
    DrawContent(dc, client, m_down, s.mouseIn, s.enabled ? DefaultFont()->Color() : TColor(clBtnShadow));
}

// ---- 4. Messages -----------------------------------------------------------------------------

bool TzpSkinButton::LookChangesOnHover() const
{
    // An ungrouped button changes look on hover unless it is focused and up, since the focus
    // already shows it hot. A grouped button changes look only while it is up.
    return m_groupIndex == 0 ? (!IsFocused() || m_down) : !m_down;
}

bool TzpSkinButton::MorphTowardsHot() const { return MouseIn() || IsFocused(); }

void TzpSkinButton::MouseEntered()
{
    if (ComponentState().Contains(csDesigning))
        return;
    if (LookChangesOnHover()) {
        // A down button does not animate on entering: the morph jumps to hot and the button
        // repaints.
        if (m_down) {
            if (Morphing())
                m_morph.SetProgress(1);
            Invalidate();
        } else {
            StartAnimation(true);
            m_morph.Start();
        }
    }
    // Repeating resumes when the pointer comes back while the press is still held.
    if (m_down && m_repeatMode && m_groupIndex == 0 && Held())
        StartRepeat();
    // The glow frame is shown through a posted message, so it is handled after the current
    // message.
    if (HandleAllocated())
        PostMessage(Handle(), WM_SHOW_GLOW_FRAME, 0, 0);
}

void TzpSkinButton::MouseLeft()
{
    if (ComponentState().Contains(csDesigning))
        return;
    if (LookChangesOnHover()) {
        StartAnimation(false);
        m_morph.Start();
    }
    if (m_down && m_repeatMode && m_groupIndex == 0)
        StopRepeat();
    if (HandleAllocated())
        PostMessage(Handle(), WM_HIDE_GLOW_FRAME, 0, 0);
}

void TzpSkinButton::PressDown()
{
    StopAnimation();
    if (!m_down) {
        SetDown(true);
        // Checked mode clicks on the press. m_checkedPress marks that press, so its own release
        // does not raise the button again.
        if (m_checkedMode) {
            m_checkedPress = true;
            FireClick();
        } else if (m_repeatMode && m_groupIndex == 0) {
            StartRepeat();
        } else if (m_groupIndex != 0) {
            FireClick();
        }
        m_wasDownAtPress = false;
    } else if (m_groupIndex != 0) {
        // Remembers that a grouped button was already down when pressed; with AllowAllUp, only
        // such a press raises it on release.
        m_wasDownAtPress = true;
    }
}

void TzpSkinButton::PressUp(bool inside)
{
    if (m_checkedMode) {
        // The release that ends the setting press only clears the flag. A later press and release
        // inside raises the button and clicks.
        if (m_checkedPress)
            m_checkedPress = false;
        else if (inside) {
            SetDown(false);
            FireClick();
        }
        return;
    }
    if (m_groupIndex == 0) {
        const bool wasDown = m_down;
        StopRepeat();
        if (inside) {
            SetDown(false);
            // Clicks only if the button was still down at release; a focus loss during the press
            // may already have dropped it.
            if (wasDown)
                FireClick();
        } else {
            m_down = false; // dropped without a repaint of its own: the leave repainted
            Invalidate();
        }
        return;
    }
    // A grouped button is raised on release only with AllowAllUp, and only if it was already down
    // before this press, so the press that set it down does not also raise it.
    if (m_down && m_allowAllUp && m_wasDownAtPress && inside) {
        SetDown(false);
        FireClick();
    }
}

void TzpSkinButton::WndProc(TMessage& m)
{
    AttachPress();
    // Taken once per message: several steps below may run user code that destroys the button.
    auto alive = AliveToken();
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!TakeFocusForPress(m_canFocused))
            return; // the focus was refused: the press is dropped
        // The press behaviour reports items by index: the button is the single item 0, and kNoItem
        // stands for outside.
        const auto c = m_press.PointerDown(0);
        // A double click reaches the base as a plain press, so a quick second click presses like
        // the first.
        TMessage press {WM_LBUTTONDOWN, m.WParam, m.LParam, 0};
        TzpSkinCustomControl::WndProc(press);
        if (!*alive)
            return;
        if (c.pressed == 0)
            PressDown();
        if (*alive && c.entered == 0)
            MouseEntered();
        return;
    }
    case WM_MOUSEMOVE: {
        const bool inside = ClientRect().Contains(LParamToPoint(m.LParam));
        const auto c = m_press.PointerMove(inside ? 0 : TPressBehavior::kNoItem);
        if (c.left == 0)
            MouseLeft();
        if (c.entered == 0)
            MouseEntered();
        break;
    }
    case WM_LBUTTONUP: {
        const bool inside = ClientRect().Contains(LParamToPoint(m.LParam));
        const bool wasHeld = Held();
        const auto c = m_press.PointerUp(inside ? 0 : TPressBehavior::kNoItem);
        // The release acts only if a press was held and its release belongs to this button.
        if (wasHeld && c.released == 0) {
            PressUp(inside);
            if (!*alive)
                return;
        }
        if (c.left == 0)
            MouseLeft();
        if (c.entered == 0)
            MouseEntered();
        // The base gets the release only if the button still has a handle and is visible after the
        // click.
        if (HandleAllocated() && Visible())
            TzpSkinCustomControl::WndProc(m);
        return;
    }
    case WM_MOUSELEAVE:
        if (m_press.PointerLeave().left == 0)
            MouseLeft();
        return;
    case WM_CAPTURECHANGED:
        if (m_press.CaptureLost().released == 0) {
            // Another window took the mouse: the press ends without a click.
            StopRepeat();
            if (m_groupIndex == 0 && !m_checkedMode && m_down) {
                m_down = false;
                Invalidate();
            }
        }
        break;
    case WM_KEYDOWN:
        // Space presses on key down and clicks on key up. In repeat mode, each auto-repeated key
        // down clicks as well.
        if (m.WParam == VK_SPACE && m_canFocused) {
            StopAnimation();
            m_spaceDown = true;
            SetDown(true);
            if (m_repeatMode)
                FireClick(); // the key's own repeat repeats the click
            return;
        }
        break;
    case WM_KEYUP:
        if (m.WParam == VK_SPACE && m_canFocused && m_spaceDown) {
            m_spaceDown = false;
            SetDown(false);
            FireClick();
            return;
        }
        break;
    case WM_CHAR:
        // The space character from a handled space key is swallowed.
        if (m.WParam == ' ' && m_canFocused)
            return;
        break;
    case CM_DIALOGKEY: {
        const TShiftState shift = KeyboardStateToShiftState();
        // Enter clicks only the active default button, and only when it is enabled and visible.
        if (m_canFocused && m.WParam == VK_RETURN && m_activeDefault && IsEnabledInTree() && Visible()) {
            m.Result = 1;
            FireClick();
            return;
        }
        // Escape clicks a Cancel button only with no Shift, Ctrl or Alt held.
        if (m_canFocused && m.WParam == VK_ESCAPE && m_cancel && CanFocus() && !shift.Contains(ssShift)
            && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
            m.Result = 1;
            FireClick();
            return;
        }
        break;
    }
    case CM_DIALOGCHAR: {
        // An accelerator moves the focus first; the click follows only if the focus change left
        // the button alive.
        if (m_canFocused && IsAccel(uint32_t(m.WParam), Caption()) && CanFocus()) {
            SetFocus();
            if (*alive)
                FireClick();
            m.Result = 1;
            return;
        }
        break;
    }
    case CM_FOCUSCHANGED:
        // LParam carries the newly focused control, which decides the active default.
        UpdateActiveDefault(reinterpret_cast<TWinControl*>(m.LParam));
        break;
    case WM_SETFOCUS:
        TzpSkinCustomControl::WndProc(m);
        // Gaining the focus morphs and animates towards hot, like the mouse entering.
        if (*alive && m_canFocused) {
            StartAnimation(true);
            m_morph.Start();
        }
        return;
    case WM_KILLFOCUS:
        TzpSkinCustomControl::WndProc(m);
        // Losing the focus ends repeating and any space press. It drops an ungrouped down state
        // without a click, then animates back.
        if (*alive && m_canFocused) {
            StopRepeat();
            m_spaceDown = false;
            if (m_groupIndex == 0)
                m_down = false;
            StartAnimation(false);
            m_morph.Start();
        }
        return;
    case CM_ENABLEDCHANGED:
        // Enabling or disabling shows the normal look at once, with no morph, and forgets any
        // press in progress.
        m_morph.Stop();
        m_morph.SetProgress(0);
        m_press.Reset();
        Invalidate();
        break;
    case CM_TEXTCHANGED:
        Invalidate();
        break;
    case WM_SHOW_GLOW_FRAME:
        ShowGlowFrame();
        return;
    case WM_HIDE_GLOW_FRAME:
        // Hiding uses the stricter test: the global glow setting and a fitting geometry kind.
        if (GlowFrameAllowed(true) && m_glow)
            m_glow->HideLayer();
        return;
    case WM_DESTROY:
        m_press.Detach();
        break;
    default:
        break;
    }
    TzpSkinCustomControl::WndProc(m);
}

// ---- 5. Timers -------------------------------------------------------------------------------

void TzpSkinButton::StartAnimation(bool forward)
{
    const auto* d = ButtonDescription();
    // Animates only with effects enabled, a non-empty frame strip and at least one frame.
    if (!d || !HasSkin() || !SkinData()->EnableSkinEffects || d->animateskinrect.IsEmpty()
        || d->framecount <= 0)
        return;
    m_frameStep = forward ? 1 : -1;
    // Forward runs from frame 1 upward; backward runs from the last frame down.
    m_frame = forward ? 1 : d->framecount;
    if (!m_animationTimer) {
        m_animationTimer = std::make_unique<TTimer>(nullptr);
        m_animationTimer->OnTimer = [this](TObject*) { AnimationTick(); };
    }
    // The description's interval is raised to at least 1 ms.
    m_animationTimer->SetInterval(UINT(std::max(1, d->animateinterval)));
    m_animationTimer->SetEnabled(true);
    Invalidate();
}

void TzpSkinButton::StopAnimation()
{
    m_frameStep = 0;
    m_frame = 0;
    if (m_animationTimer)
        m_animationTimer->SetEnabled(false);
}

void TzpSkinButton::AnimationTick()
{
    const auto* d = ButtonDescription();
    if (!d) {
        StopAnimation();
        return;
    }
    m_frame += m_frameStep;
    // Example with 4 frames going forward: the frames shown are 1 to 4, and the step to 5 stops
    // the animation. StopAnimation zeroes the frame, so the plain picture returns.
    if (m_frame > d->framecount || m_frame <= 0)
        StopAnimation();
    Invalidate();
}

void TzpSkinButton::StartRepeat()
{
    if (!m_repeatTimer) {
        m_repeatTimer = std::make_unique<TTimer>(nullptr);
        m_repeatTimer->OnTimer = [this](TObject*) { RepeatTick(); };
    }
    // Disabled and enabled again so the timer restarts the full delay on every start.
    m_repeatTimer->SetEnabled(false);
    m_repeatTimer->SetInterval(kRepeatDelay);
    m_repeatTimer->SetEnabled(true);
}

void TzpSkinButton::StopRepeat()
{
    if (m_repeatTimer)
        m_repeatTimer->SetEnabled(false);
}

void TzpSkinButton::RepeatTick()
{
    // The first tick only ends the delay.
    if (m_repeatTimer->Interval() == kRepeatDelay && UINT(m_repeatInterval) != kRepeatDelay) {
        m_repeatTimer->SetInterval(UINT(m_repeatInterval));
        return;
    }
    FireClick();
}

// ---- 6. Glow frame ---------------------------------------------------------------------------

bool TzpSkinButton::GlowFrameAllowed(bool forHide) const
{
    const auto* d = ButtonDescription();
    // Needs a glow picture index in the description. Showing then needs the global setting or
    // AlwaysShowLayeredFrame; hiding needs the global setting and a fitting geometry kind.
    if (!d || !HasSkin() || d->glowlayerpictureindex == -1)
        return false;
    const bool kindOk
        = m_geometry.kind == 0 || m_geometry.kind == 1 || (m_geometry.kind == 2 && m_useSkinSize);
    if (forHide)
        return SkinData()->ShowButtonGlowFrames && kindOk;
    return SkinData()->ShowButtonGlowFrames || m_alwaysShowLayeredFrame;
}

void TzpSkinButton::ShowGlowFrame()
{
    if (!GlowFrameAllowed(false) || !HandleAllocated())
        return;
    const auto* d = ButtonDescription();
    const auto& pictures = SkinData()->ActivePictures();
    // Indexes outside the picture list, or empty slots, give null, and null pictures end the glow
    // just below.
    auto at = [&](int i) -> const Bitmap* {
        return i >= 0 && size_t(i) < pictures.size() && pictures[size_t(i)] ? pictures[size_t(i)].get()
                                                                            : nullptr;
    };
    const Bitmap* P = at(d->glowlayerpictureindex);
    const Bitmap* M = at(d->glowlayermaskpictureindex);
    // Picture and mask must have the same size, or no glow is shown.
    if (!P || !M || P->Width() != M->Width() || P->Height() != M->Height())
        return;
    // How much the button is larger than its skin rectangle. Example: a 75 x 25 rectangle on a 100
    // x 40 button gives dw = 25 and dh = 15.
    const int dw = Width() - m_geometry.R.Width(), dh = Height() - m_geometry.R.Height();
    Bitmap picture, mask;
    const TRect whole(0, 0, P->Width(), P->Height());
    // Kind 0 uses the pictures as they are. Kind 2 widens them by dw, and only with skin sizing.
    // Kind 1 grows them both ways, keeping the glow offsets as fixed margins.
    switch (m_geometry.kind) {
    case 0:
        picture = *P;
        mask = *M;
        break;
    case 2:
        if (!m_useSkinSize)
            return;
        ComposeHorzSkinImage(
            d->glowlayeroffsetleft, d->glowlayeroffsetright, picture, true, P->Width() + dw, *P, whole);
        ComposeHorzSkinImage(
            d->glowlayeroffsetleft, d->glowlayeroffsetright, mask, true, M->Width() + dw, *M, whole);
        break;
    case 1: {
        const TRect client(d->glowlayeroffsetleft, d->glowlayeroffsettop,
            P->Width() - d->glowlayeroffsetright, P->Height() - d->glowlayeroffsetbottom);
        picture = Bitmap(P->Width() + dw, P->Height() + dh, PixelFormat::Bgr24);
        mask = Bitmap(P->Width() + dw, P->Height() + dh, PixelFormat::Bgr24);
        ComposeStretchedSkinImage(picture, *P, whole, client, true);
        ComposeStretchedSkinImage(mask, *M, whole, client, true);
        break;
    }
    default:
        return;
    }
    if (picture.IsEmpty())
        return;
    if (!m_glow)
        m_glow = std::make_unique<TzpLayerManager>(nullptr);
    TCustomForm* form = GetParentForm(this);
    // The layer stays on top only when the form does.
    m_glow->SetTopMost(form && form->FormStyle() == fsStayOnTop);
    TzpBitmap glow, alpha;
    glow.Assign(picture);
    alpha.Assign(mask);
    const TPoint origin = ClientToScreen({0, 0});
    // The layer is placed at the button's screen origin, moved back by the description's show
    // offsets.
    m_glow->ShowLayer(origin.x - d->glowlayershowoffsetx, origin.y - d->glowlayershowoffsety,
        d->glowlayeralphablendvalue, alpha, glow);
}

} // namespace zp
