// The skinned check and radio box. Index:
//   1. Properties, Toggle and the grouping
//   2. Description and geometry
//   3. Flat look, framed look, built-in looks
//   4. Messages: mouse through the press behaviour, keys, focus (the morph runs in the control base)

#include "controls/SkinCheckRadioBox.h"

#include "controls/looks/SkinPart.h"
#include "graphics/zpEffects.h"
#include "graphics/zpUtils.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/ImgList.h"
#include "skin/zpSkinData.h"

namespace zp {

// ---- 1. Properties ---------------------------------------------------------------------------

void TzpSkinCheckRadioBox::DefineClassProperties(TPropertyTable<TzpSkinCheckRadioBox>& p)
{
    using T = TzpSkinCheckRadioBox;
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "checkbox");
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Boolean("Checked", &T::Checked, &T::SetChecked, false);
    p.Enumeration("State", {"cbUnchecked", "cbChecked", "cbGrayed"}, &T::State, &T::SetState, cbUnchecked);
    p.Boolean("AllowGrayed", &T::AllowGrayed, &T::SetAllowGrayed, false);
    p.Boolean("Radio", &T::Radio, &T::SetRadio, false);
    p.Integer("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0);
    p.Boolean("Flat", &T::Flat, &T::SetFlat, true);
    p.Boolean("WordWrap", &T::WordWrap, &T::SetWordWrap, false);
    p.Reference<TCustomImageList>("Images", &T::Images, &T::SetImages);
    p.Integer("ImageIndex", &T::ImageIndex, &T::SetImageIndex, 0);
    p.Boolean("UseSkinFontColor", &T::UseSkinFontColor, &T::SetUseSkinFontColor, true);
    p.Boolean("CanFocused", &T::CanFocused, &T::SetCanFocused, true);
}

TzpSkinCheckRadioBox::TzpSkinCheckRadioBox(TComponent* owner)
    : TzpSkinCustomControl(owner)
{
    SetSkinDataName("checkbox");
    m_controlStyle = TControlStyle {csSetCaption, csOpaque};
    StoreBounds(0, 0, 150, 25);
}

TzpSkinCheckRadioBox::~TzpSkinCheckRadioBox()
{
    // Unregisters from the image list, so the list stops reporting to this box once it is gone.
    if (m_images)
        m_images->RemoveFreeNotification(this);
}

void TzpSkinCheckRadioBox::Notification(TComponent* component, TOperation operation)
{
    TzpSkinCustomControl::Notification(component, operation);
    // Clearing the pointer when the list is freed keeps the m_images checks in DrawFlat from
    // reaching a deleted list.
    if (operation == opRemove && component == m_images)
        m_images = nullptr;
}

void TzpSkinCheckRadioBox::Fire()
{
    if (OnClick)
        OnClick(this);
}

void TzpSkinCheckRadioBox::SetChecked(bool value)
{
    // A group peer's handler, run from that peer's SetChecked, may destroy this box; the token
    // lets the loop stop before touching freed members.
    auto alive = AliveToken();
    // Clearing Checked keeps a grayed state.
    if (value || m_state == cbChecked)
        m_state = value ? cbChecked : cbUnchecked;
    // The branch above works out as follows: SetChecked(false) on a checked box gives cbUnchecked,
    // on a grayed box it leaves cbGrayed, and SetChecked(true) gives cbChecked from any state. The
    // repaint is requested even when nothing changed.
    Invalidate();
    // Only a checked box with a nonzero group clears siblings, namely those under the same parent
    // with the same group. Each sibling's SetChecked(false) leaves that sibling unchecked, so it
    // clears nothing further and the recursion stops one level down.
    if (Checked() && m_groupIndex != 0 && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TzpSkinCheckRadioBox*>(Parent()->Controls(i)))
                if (other != this && other->m_groupIndex == m_groupIndex && other->Checked()) {
                    other->SetChecked(false);
                    if (!*alive)
                        return;
                }
    // While the form loads no OnClick fires, though the siblings are still cleared above.
    if (ComponentState().Contains(csLoading))
        return;
    // A radio box fires only when it ends up checked, so being unchecked by a group peer is
    // silent. A check box fires on every call outside loading, even when the value did not change.
    if (!m_radio || Checked())
        Fire();
}

void TzpSkinCheckRadioBox::SetState(TCheckBoxState value)
{
    // Storing the state first lets cbGrayed survive: SetChecked(false) then sees a state that is
    // not checked and leaves it. It still repaints, and for a check box it fires OnClick.
    m_state = value;
    SetChecked(value == cbChecked);
}

void TzpSkinCheckRadioBox::Toggle()
{
    // A toggle can only check a radio box; toggling one that is already checked does nothing, and
    // unchecking comes from a group peer or from SetChecked.
    if (!m_radio)
        SetChecked(!Checked());
    else if (!Checked())
        SetChecked(true);
}

void TzpSkinCheckRadioBox::SetAllowGrayed(bool value)
{
    m_allowGrayed = value;
    Invalidate();
}

void TzpSkinCheckRadioBox::SetRadio(bool value)
{
    m_radio = value;
    // At design time, outside loading, flipping Radio also picks the matching skin name and puts a
    // new radio box in group 1, or a check box back in group 0. Values read from a stream are left
    // as stored.
    if (ComponentState().Contains(csDesigning) && !ComponentState().Contains(csLoading)) {
        SetSkinDataName(value ? "radiobox" : "checkbox");
        m_groupIndex = value ? 1 : 0;
    }
    Invalidate();
}

void TzpSkinCheckRadioBox::SetFlat(bool value)
{
    m_flat = value;
    // While loading or designing, the skin data is not reloaded here.
    if (!IsLoadingOrDesigning())
        ChangeSkinData();
}

void TzpSkinCheckRadioBox::SetWordWrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    // Only DrawFlat reads m_wordWrap; the framed and default looks draw a single line, so they
    // need no repaint.
    if (m_flat)
        Invalidate();
}

void TzpSkinCheckRadioBox::SetImages(TCustomImageList* value)
{
    // SetReference swaps the stored list, and the change link repaints the box whenever the
    // followed list changes.
    SetReference(this, m_images, value);
    FollowImageList(m_imagesLink, value, [this] { Invalidate(); });
}

void TzpSkinCheckRadioBox::SetImageIndex(int value)
{
    m_imageIndex = value;
    Invalidate();
}

void TzpSkinCheckRadioBox::SetUseSkinFontColor(bool value)
{
    m_useSkinFontColor = value;
    Invalidate();
}

void TzpSkinCheckRadioBox::SetCanFocused(bool value)
{
    m_canFocused = value;
    // A box that cannot take focus also leaves the tab order.
    SetTabStop(value);
}

// ---- 2. Description and geometry -------------------------------------------------------------

const TzpDataSkinCheckRadioControl* TzpSkinCheckRadioBox::BoxDescription() const
{
    return dynamic_cast<const TzpDataSkinCheckRadioControl*>(Description());
}

bool TzpSkinCheckRadioBox::Morphs() const
{
    const auto* d = BoxDescription();
    // Morphing needs the framed look, a description that asks for it and a skin with effects
    // enabled; the flat look never morphs.
    return !m_flat && d && d->morphing && HasSkin() && SkinData()->EnableSkinEffects;
}

bool TzpSkinCheckRadioBox::IsFocused() const
{
    // Focused() is not const, hence the cast. With CanFocused off the box never counts as focused,
    // so focus never brings up its active look or focus frame.
    return m_canFocused && const_cast<TzpSkinCheckRadioBox*>(this)->Focused();
}

void TzpSkinCheckRadioBox::LoadSkinDescription()
{
    TzpSkinCustomControl::LoadSkinDescription();
    // The flat look has no shape of its own.
    if (m_flat)
        m_mask = nullptr;
}

void TzpSkinCheckRadioBox::ChangeSkinData()
{
    if (!m_flat) {
        TzpSkinCustomControl::ChangeSkinData();
        return;
    }
    // The flat look keeps the size the user gave it.
    LoadSkinDescription();
    UpdateRegion();
    Invalidate();
}

void TzpSkinCheckRadioBox::AdjustSkinSize(int& width, int& height)
{
    // The flat look takes no size from the skin and leaves width and height as given.
    if (m_flat)
        return;
    TzpSkinCustomControl::AdjustSkinSize(width, height);
    const auto* d = BoxDescription();
    if (!d)
        return;
    // dW is how much wider the control is than the skin picture. For example, a skinrect 100 wide
    // and a width of 150 give dW 50, so the text area grows 50 pixels to the right.
    const int dW = width - d->skinrect.Width();
    m_textRect = d->textarea;
    m_textRect.right += dW;
    TRect area = d->checkimagearea;
    // When the text lies left of the check area, the check moves right along with the grown edge;
    // when the check is on the left, it stays in place.
    if (d->textarea.right < d->checkimagearea.right)
        area.Translate(dW, 0);
    const int pw = d->checkimagerect.Width(), ph = d->checkimagerect.Height();
    // Centres the check picture in its area using integer halves: an area at left 10 and 20 wide
    // with a 13-pixel picture gives 10 + 10 - 6 = 14.
    m_checkRect = TRect::FromSize(
        area.left + area.Width() / 2 - pw / 2, area.top + area.Height() / 2 - ph / 2, pw, ph);
}

void TzpSkinCheckRadioBox::ParentBackgroundChanged()
{
    // The flat look paints the parent's background, so it must repaint when that background
    // changes.
    if (m_flat)
        Invalidate();
}

// ---- 3. Looks --------------------------------------------------------------------------------

FontSpec TzpSkinCheckRadioBox::TextFont() const
{
    const auto* d = BoxDescription();
    if (d && UseSkinFont())
        return SkinFontSpec(d->fontname, d->fontheight, d->fontstyle);
    return DefaultFont()->Spec();
}

void TzpSkinCheckRadioBox::DrawImage(DC& dc, int x, int y)
{
    TCanvas canvas;
    // The image list draws on a canvas, so the DC is lent to a temporary canvas and taken back
    // before that canvas goes away.
    canvas.SetHandle(&dc);
    m_images->Draw(canvas, x, y, m_imageIndex, IsEnabledInTree());
    canvas.SetHandle(nullptr);
}

void TzpSkinCheckRadioBox::DrawFlat(Bitmap& bitmap)
{
    DC dc(&bitmap);
    // The flat box has no picture behind it, so drawing starts from the parent's background.
    PaintParentBackground(this, dc);
    const auto* d = BoxDescription();
    const bool enabled = IsEnabledInTree();
    const int h = Height();
    // The text starts at 22 when there is no skin check picture. With one, the check sits at x 3
    // and the text starts 4 pixels past its right edge, so a 13-pixel check gives 20.
    int x0 = 22;
    if (d && m_picture) {
        const TzpCheckPicture pic = SelectCheckPicture(*d, m_state, Hot(), enabled);
        DrawCheckPicture(dc, *m_picture, pic, {3, h / 2 - d->checkimagerect.Height() / 2});
        x0 = d->checkimagerect.Width() + 7;
    } else {
        DrawDefaultCheck(dc, h, m_state, m_radio, Hot(), enabled);
    }
    dc.SetFont(TextFont());
    // With a description, the disabled colour wins, then the skin frame colour if UseSkinFontColor
    // is on, else the default font colour. Without a description, the button shadow colour marks a
    // disabled box.
    TColor color;
    if (d)
        color = !enabled         ? d->unenabledfontcolor
            : m_useSkinFontColor ? d->framefontcolor
                                 : DefaultFont()->Color();
    else
        color = enabled ? DefaultFont()->Color() : TColor(clBtnShadow);
    dc.SetTextColor(color);
    dc.SetBkMode(TRANSPARENT);
    // An image is drawn only when the index lies inside the list, so -1 or an index past the end
    // shows none.
    const bool image = m_images && m_imageIndex >= 0 && m_imageIndex < m_images->Count();
    TRect focus;
    if (!m_wordWrap) {
        int x = x0;
        if (image) {
            DrawImage(dc, x0, h / 2 - m_images->Height() / 2);
            x += m_images->Width() + (d ? 8 : 5);
        }
        TRect m(0, 0, 0, 0);
        dc.DrawText(Caption(), m, DT_CALCRECT | DT_SINGLELINE);
        // The text rectangle is centred on the box height and stops 2 pixels short of the right
        // edge.
        TRect r(x, h / 2 - m.Height() / 2, std::min(x + m.Width(), Width() - 2),
            h / 2 - m.Height() / 2 + m.Height());
        TRect drawn = r;
        // Fonts with an odd height are drawn one pixel higher; the focus frame still uses the
        // unshifted r.
        if (dc.CurrentFont().Spec().height % 2 != 0)
            drawn.Translate(0, -1);
        dc.DrawText(Caption(), drawn, DT_SINGLELINE | DT_VCENTER);
        // The focus frame hugs the caption with a small margin. An empty caption gets no frame
        // unless an image is present, in which case the image is framed instead.
        focus = Caption().empty() ? TRect() : TRect(r.left - 2, r.top - 1, r.right + 3, r.bottom + 1);
        if (Caption().empty() && image)
            focus = TRect::FromSize(x0, h / 2 - m_images->Height() / 2, m_images->Width(), m_images->Height())
                        .Inflated(1, 1);
    } else {
        const int left = x0 + (image ? m_images->Width() : 0);
        if (image)
            DrawImage(dc, x0, h / 2 - m_images->Height() / 2);
        // Measures the wrapped caption within the width left over after the check and the image.
        TRect m(left, 0, Width(), 0);
        dc.DrawText(Caption(), m, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
        // The text is centred vertically but never placed above the top. For example, h 25 with
        // text 13 high gives top 12 - 6 = 6, and text taller than the box starts at 0.
        const int top = std::max(0, h / 2 - m.Height() / 2);
        TRect r(left, top, Width(), top + m.Height());
        dc.DrawText(Caption(), r, DT_EXPANDTABS | DT_WORDBREAK);
        focus = Caption().empty() ? TRect()
                                  : TRect(left - 2, top - 1, left + m.Width() + 2, top + m.Height() + 1);
    }
    // The dotted frame uses the text colour and appears only while the box is focused and the
    // frame is not empty.
    if (IsFocused() && !focus.IsEmpty())
        DrawDottedFrame(dc, focus, color);
}

void TzpSkinCheckRadioBox::DrawFramedPicture(Bitmap& bitmap, const TRect& S, bool active)
{
    // d is not checked here; DrawSkinImage calls this only after finding a description.
    const auto* d = BoxDescription();
    ComposeControlImage(bitmap, m_picture, S);
    DC dc(&bitmap);
    const bool enabled = IsEnabledInTree();
    if (m_picture)
        DrawCheckPicture(
            dc, *m_picture, SelectCheckPicture(*d, m_state, Hot(), enabled), m_checkRect.TopLeft());
    dc.SetFont(TextFont());
    // The disabled colour wins, then the active colour for the hot or focused picture, else the
    // normal colour.
    dc.SetTextColor(!enabled ? d->unenabledfontcolor : active ? d->activefontcolor : d->fontcolor);
    dc.SetBkMode(TRANSPARENT);
    TRect r = m_textRect;
    if (dc.CurrentFont().Spec().height % 2 != 0)
        r.Translate(0, -1);
    dc.DrawText(Caption(), r, DT_SINGLELINE | DT_VCENTER);
}

void TzpSkinCheckRadioBox::DrawSkinImage(Bitmap& bitmap)
{
    const auto* d = BoxDescription();
    if (!d) {
        DrawDefaultImage(bitmap);
        return;
    }
    if (m_flat) {
        DrawFlat(bitmap);
        return;
    }
    int w = Width(), h = Height();
    // Called for its side effect of refreshing m_textRect and m_checkRect for the current width;
    // the adjusted w and h are dropped.
    AdjustSkinSize(w, h);
    // A skin without an active picture uses its normal picture for hover and focus as well.
    const TRect active = d->activeskinrect.IsEmpty() ? d->skinrect : d->activeskinrect;
    // Mid-morph, both full pictures are drawn into 24-bit bitmaps and blended by the morph
    // progress. The blend replaces this frame, while the two end states take the plain branch
    // below.
    if (Morphs() && m_morph.InBetween()) {
        Bitmap normal(bitmap.Width(), bitmap.Height(), PixelFormat::Bgr24);
        Bitmap hot(bitmap.Width(), bitmap.Height(), PixelFormat::Bgr24);
        DrawFramedPicture(normal, d->skinrect, false);
        DrawFramedPicture(hot, active, true);
        TzpEffectBmp from(normal);
        ApplyMorph(from, TzpEffectBmp(hot), int(d->morphkind), m_morph.Progress());
        DC dc(&bitmap);
        from.Draw(dc, 0, 0);
        return;
    }
    // Hover or focus selects the active picture; focus counts only when CanFocused is on.
    if (Hot() || IsFocused())
        DrawFramedPicture(bitmap, active, true);
    else
        DrawFramedPicture(bitmap, d->skinrect, false);
}

void TzpSkinCheckRadioBox::DrawDefaultImage(Bitmap& bitmap)
{
    // Without a description, the flat look still draws through DrawFlat, which falls back to the
    // built-in check.
    if (m_flat) {
        DrawFlat(bitmap);
        return;
    }
    DC dc(&bitmap);
    const TRect client(0, 0, bitmap.Width(), bitmap.Height());
    dc.FillRect(client, clBtnFace);
    if (IsFocused() || Hot())
        dc.FrameRect(client, clBtnShadow);
    dc.SetFont(DefaultFont()->Spec());
    dc.SetTextColor(IsEnabledInTree() ? DefaultFont()->Color() : TColor(clBtnShadow));
    dc.SetBkMode(TRANSPARENT);
    TRect r(19, 0, Width(), Height());
    dc.DrawText(Caption(), r, DT_SINGLELINE | DT_VCENTER);
    DrawDefaultCheck(dc, Height(), m_state, m_radio, Hot(), IsEnabledInTree());
}

// ---- 4. Messages -----------------------------------------------------------------------------

void TzpSkinCheckRadioBox::WndProc(TMessage& m)
{
    // The press behaviour is attached on every message, before any case reads it.
    AttachPress();
    // Handlers run from inside this procedure may destroy the box, so alive is checked before
    // members are used again.
    auto alive = AliveToken();
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!TakeFocusForPress(m_canFocused))
            return; // the focus was refused: the press is dropped
        const auto c = m_press.PointerDown(0);
        // The morph starts when this press also brings the pointer onto item 0.
        if (c.entered == 0)
            m_morph.Start();
        // A double click is passed on as a plain button-down, so each fast click counts as a
        // press.
        TMessage press {WM_LBUTTONDOWN, m.WParam, m.LParam, 0};
        TzpSkinCustomControl::WndProc(press);
        return;
    }
    case WM_MOUSEMOVE: {
        const bool inside = ClientRect().Contains(LParamToPoint(m.LParam));
        // Any hover change, entering or leaving, restarts the morph; item 0 stands for inside the
        // client area and kNoItem for outside it.
        if (m_press.PointerMove(inside ? 0 : TPressBehavior::kNoItem).Any())
            m_morph.Start();
        break;
    }
    case WM_LBUTTONUP: {
        // The base handles the release first; its handlers may free the box, hence the alive
        // check.
        TzpSkinCustomControl::WndProc(m);
        if (!*alive)
            return;
        const bool inside = ClientRect().Contains(LParamToPoint(m.LParam));
        const auto c = m_press.PointerUp(inside ? 0 : TPressBehavior::kNoItem);
        if (c.left == 0 || c.entered == 0)
            m_morph.Start();
        // A release outside the box does not toggle it.
        if (c.clicked) {
            // A check box with AllowGrayed moves from unchecked to grayed first and fires OnClick
            // itself, since SetChecked is bypassed; every other case goes through Toggle.
            if (!m_radio && m_allowGrayed && m_state == cbUnchecked) {
                m_state = cbGrayed;
                Invalidate();
                Fire();
            } else {
                Toggle();
            }
        }
        return;
    }
    case WM_MOUSELEAVE:
        if (m_press.PointerLeave().left == 0)
            m_morph.Start();
        return;
    case WM_CAPTURECHANGED:
        m_press.CaptureLost();
        break;
    case WM_KEYUP:
        // Space toggles on key release, and only for a focused box that can take focus.
        if (m.WParam == VK_SPACE && m_canFocused && Focused()) {
            Toggle();
            if (!*alive)
                return;
        }
        break;
    case WM_CHAR:
        // The space character is swallowed, so only the key-up acts on it.
        if (m.WParam == ' ' && m_canFocused)
            return;
        break;
    case CM_DIALOGCHAR: {
        // A matching accelerator focuses the box and then toggles it, provided the focus change
        // left it alive; Result 1 tells the dialog the key was used.
        if (m_canFocused && IsAccel(uint32_t(m.WParam), Caption()) && CanFocus()) {
            SetFocus();
            if (*alive)
                Toggle();
            m.Result = 1;
            return;
        }
        break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TzpSkinCustomControl::WndProc(m);
        // Focus changes the flat look only through its dotted frame, so a repaint is enough; the
        // framed look blends toward or away from its active picture.
        if (*alive && m_canFocused) {
            if (m_flat)
                Invalidate();
            else
                m_morph.Start();
        }
        return;
    case WM_MOVE:
        TzpSkinCustomControl::WndProc(m);
        if (*alive && m_flat)
            Invalidate(); // what lies behind it changed
        return;
    case CM_ENABLEDCHANGED:
        // Enabling or disabling drops any morph midway, returns it to the normal end and forgets
        // hover and hold.
        m_morph.Stop();
        m_morph.SetProgress(0);
        m_press.Reset();
        Invalidate();
        break;
    case CM_TEXTCHANGED:
        Invalidate();
        break;
    case WM_DESTROY:
        // The press behaviour is detached as the window goes; AttachPress at the top of this
        // procedure runs again on any later message.
        m_press.Detach();
        break;
    default:
        break;
    }
    TzpSkinCustomControl::WndProc(m);
}

} // namespace zp
