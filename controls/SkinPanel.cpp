// The skinned panel. Index:
//   1. Properties
//   2. Check box and roll-up
//   3. Children's area, bounds and skin change
//   4. Painting: which look, the skinned background, the caption
//   5. Messages and the mouse
//   6. TzpSkinPaintPanel

#include "controls/SkinPanel.h"

#include "form/ZephraForm.h"
#include "graphics/zpUtils.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Picture.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

// ---- 1. Properties ---------------------------------------------------------------------------

void TzpSkinPanel::DefineClassProperties(TPropertyTable<TzpSkinPanel>& p)
{
    using T = TzpSkinPanel;
    // The defaults given here match the fields and the constructor, so only changed values are
    // stored.
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "panel");
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Boolean("EmptyDrawing", &T::EmptyDrawing, &T::SetEmptyDrawing, false);
    p.Boolean("RibbonStyle", &T::RibbonStyle, &T::SetRibbonStyle, false);
    p.Enumeration(
        "ImagePosition", {"zpipDefault", "zpipLeft"}, &T::ImagePosition, &T::SetImagePosition, zpipDefault);
    p.Boolean("TransparentMode", &T::TransparentMode, &T::SetTransparentMode, false);
    p.Reference<TCustomImageList>("CaptionImageList", &T::CaptionImageList, &T::SetCaptionImageList);
    p.Integer("CaptionImageIndex", &T::CaptionImageIndex, &T::SetCaptionImageIndex, -1);
    p.Integer("RealHeight", &T::RealHeight, &T::SetRealHeight, -1);
    p.Boolean("AutoEnabledControls", &T::AutoEnabledControls, &T::SetAutoEnabledControls, true);
    p.Boolean("CheckedMode", &T::CheckedMode, &T::SetCheckedMode, false);
    p.Boolean("Checked", &T::Checked, &T::SetChecked, false);
    p.Enumeration("DefaultAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &T::DefaultAlignment,
        &T::SetDefaultAlignment, taLeftJustify);
    p.Integer("DefaultCaptionHeight", &T::DefaultCaptionHeight, &T::SetDefaultCaptionHeight, 20);
    p.Enumeration("BorderStyle", {"bvFrame", "bvRaised", "bvLowered", "bvNone"}, &T::BorderStyle,
        &T::SetBorderStyle, TzpSkinBorderStyle::bvFrame);
    p.Boolean("CaptionMode", &T::CaptionMode, &T::SetCaptionMode, false);
    p.Boolean("RollUpMode", &T::RollUpMode, &T::SetRollUpMode, false);
    p.Boolean("RollUpState", &T::RollUpState, &T::SetRollUpState, false);
    p.Object("Glyph", &T::Glyph);
    p.Integer("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1);
    p.Integer("Spacing", &T::Spacing, &T::SetSpacing, 2);
    // The two events are stored as names and tied to handlers in Loaded.
    for (const char* e : {"OnChecked", "OnChangeRollUpState"})
        p.Event(
            e, [e](const T& c) { return c.EventNames().Get(e); },
            [e](T& c, const std::string& v) { c.EventNames().Set(e, v); });
}

TzpSkinPanel::TzpSkinPanel(TComponent* owner)
    : TzpSkinCustomControl(owner)
    , m_glyph(std::make_unique<TBitmap>())
{
    SetSkinDataName("panel");
    // csAcceptsControls lets the panel hold children, and csOpaque says it paints all of its area
    // itself.
    m_controlStyle = TControlStyle {csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks,
        csSetCaption, csOpaque, csReplicatable};
    StoreBounds(0, 0, 150, 150);
    // Separate borders change which branch DrawSkinBackground takes; TzpSkinPaintPanel turns them
    // off.
    SetSeparateBorders(true);
    // Any change to the glyph bitmap repaints the panel. The destructor clears this handler before
    // the panel goes.
    m_glyph->OnChange = [this](TObject*) { Invalidate(); };
}

TzpSkinPanel::~TzpSkinPanel()
{
    m_glyph->OnChange = nullptr;
    // This removes the free notification the image list held for this panel.
    if (m_captionImageList)
        m_captionImageList->RemoveFreeNotification(this);
}

void TzpSkinPanel::Loaded()
{
    TzpSkinCustomControl::Loaded();
    EventNames().Bind(this, "OnChecked", OnChecked);
    EventNames().Bind(this, "OnChangeRollUpState", OnChangeRollUpState);
    if (Designing())
        return;
    // The children are read by now: they take the state the resource gave the panel.
    if (m_checkedMode && m_autoEnabledControls)
        EnableChildren();
    if (m_rollUpState)
        ApplyRollUp(true);
}

void TzpSkinPanel::Notification(TComponent* component, TOperation operation)
{
    TzpSkinCustomControl::Notification(component, operation);
    if (operation == opRemove && component == m_captionImageList) {
        m_captionImageList = nullptr;
        Invalidate();
    }
}

bool TzpSkinPanel::Designing() const { return ComponentState().Contains(csDesigning); }

const TzpDataSkinPanelControl* TzpSkinPanel::PanelDescription() const
{
    return dynamic_cast<const TzpDataSkinPanelControl*>(Description());
}

void TzpSkinPanel::RealignChildren()
{
    // While loading, realignment is left for later, when all the children exist.
    if (!ComponentState().Contains(csLoading))
        Realign();
}

void TzpSkinPanel::NotifyChildrenBackground()
{
    // Only direct children are told; each one decides whether to pass the message on.
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Perform(WM_PARENT_BG_CHANGED, 0, 0);
}

void TzpSkinPanel::SetEmptyDrawing(bool value)
{
    if (value == m_emptyDrawing)
        return;
    m_emptyDrawing = value;
    Invalidate();
    RealignChildren();
}

void TzpSkinPanel::SetRibbonStyle(bool value)
{
    if (value == m_ribbonStyle)
        return;
    m_ribbonStyle = value;
    Invalidate();
    RealignChildren();
}

void TzpSkinPanel::SetImagePosition(TzpImagePosition value)
{
    if (value == m_imagePosition)
        return;
    m_imagePosition = value;
    Invalidate();
}

void TzpSkinPanel::SetTransparentMode(bool value)
{
    if (value == m_transparentMode)
        return;
    m_transparentMode = value;
    Invalidate();
    // Children hear of the change only at run time, not while loading or designing.
    if (!IsLoadingOrDesigning())
        NotifyChildrenBackground();
}

void TzpSkinPanel::SetCaptionImageList(TCustomImageList* value)
{
    SetReference(this, m_captionImageList, value);
    // The image list's own changes repaint the panel as well.
    FollowImageList(m_captionImagesLink, value, [this] { Invalidate(); });
}

void TzpSkinPanel::SetCaptionImageIndex(int value)
{
    // Every negative index becomes -1 (no image), so -5 and -1 count as the same value and cause
    // no repaint.
    value = std::max(-1, value);
    if (value == m_captionImageIndex)
        return;
    m_captionImageIndex = value;
    Invalidate();
}

void TzpSkinPanel::SetCheckedMode(bool value)
{
    // There is no equality check and no call to EnableChildren. The children's Enabled state
    // changes only through SetChecked and Loaded.
    m_checkedMode = value;
    Invalidate();
}

void TzpSkinPanel::SetDefaultAlignment(TAlignment value)
{
    m_defaultAlignment = value;
    // Only when m_index is negative does the caption strip use the default layout that this
    // alignment affects.
    if (m_index < 0 && m_captionMode)
        Invalidate();
}

void TzpSkinPanel::SetDefaultCaptionHeight(int value)
{
    // The strip stays inside what a panel can hold.
    m_defaultCaptionHeight = std::clamp(value, 0, 10000);
    if (m_index < 0 && m_captionMode) {
        Invalidate();
        RealignChildren();
    }
}

void TzpSkinPanel::SetBorderStyle(TzpSkinBorderStyle value)
{
    m_borderStyle = value;
    if (m_index < 0) {
        Invalidate();
        RealignChildren();
    }
}

void TzpSkinPanel::SetCaptionMode(bool value)
{
    m_captionMode = value;
    Invalidate();
    RealignChildren();
}

void TzpSkinPanel::SetGlyph(const TBitmap& value) { m_glyph->Assign(value); }

void TzpSkinPanel::SetNumGlyphs(int value)
{
    // Only one or two glyph images are allowed; for example, 3 becomes 2 and 0 becomes 1.
    m_numGlyphs = std::clamp(value, 1, 2);
    Invalidate();
}

void TzpSkinPanel::SetSpacing(int value)
{
    // The gap is kept between 0 and 1000 pixels.
    m_spacing = std::clamp(value, 0, 1000);
    Invalidate();
}

// ---- 2. Check box and roll-up ----------------------------------------------------------------

void TzpSkinPanel::EnableChildren()
{
    // Every direct child's Enabled follows m_checked, overriding whatever state the child had
    // before.
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->SetEnabled(m_checked);
}

void TzpSkinPanel::SetChecked(bool value)
{
    if (value == m_checked)
        return;
    m_checked = value;
    if (ComponentState().Contains(csLoading))
        return; // Loaded passes it on once the children are there
    if (m_checkedMode)
        Invalidate();
    // The children are updated before OnChecked fires, so a handler sees them already changed.
    if (m_autoEnabledControls && m_checkedMode)
        EnableChildren();
    if (OnChecked)
        OnChecked(this);
}

void TzpSkinPanel::SetRollUpMode(bool value)
{
    if (value == m_rollUpMode)
        return;
    // Without the button a rolled panel could never unroll: it unrolls first.
    if (!value && m_rollUpState)
        SetRollUpState(false);
    m_rollUpMode = value;
    if (m_index < 0 && m_captionMode)
        Invalidate();
}

void TzpSkinPanel::SetRollUpState(bool value)
{
    if (value == m_rollUpState)
        return;
    // Without roll-up mode the state is forced to false, and no event fires.
    if (!m_rollUpMode) {
        m_rollUpState = false;
        return;
    }
    m_rollUpState = value;
    if (ComponentState().Contains(csLoading))
        return; // Loaded rolls it up
    ApplyRollUp(value);
    if (OnChangeRollUpState)
        OnChangeRollUpState(this);
}

int TzpSkinPanel::RolledHeight()
{
    // With no skin description, the rolled height is the default caption strip plus one pixel.
    // With one, it is everything outside the skin's client area: for example, a height of 150 with
    // a client area 120 high gives 30.
    LoadSkinDescription();
    if (!CustomDescription())
        return m_defaultCaptionHeight + 1;
    return Height() - TargetClient().Height();
}

void TzpSkinPanel::ApplyRollUp(bool rolled)
{
    // m_alignHeld marks the rolled-up state, so rolling up twice, or unrolling a panel that was
    // never rolled, does nothing.
    if (rolled && !m_alignHeld) {
        // A RealHeight already set (for example by the resource) is kept as the height to unroll
        // to. Only -1 takes the present height.
        if (m_realHeight == -1)
            m_realHeight = Height();
        // Alignment stays off while rolled, so hiding the children and shrinking the panel do not
        // rearrange them.
        DisableAlign();
        m_alignHeld = true;
        m_hiddenBeforeRollUp.clear();
        // Visible children are hidden. Children already hidden are recorded so that unrolling
        // leaves them hidden.
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (c->Visible())
                c->SetVisible(false);
            else
                m_hiddenBeforeRollUp.push_back(c);
        }
        SetHeight(RolledHeight());
    } else if (!rolled && m_alignHeld) {
        // The saved height is restored and then reset to -1, so the next roll-up measures again.
        if (m_realHeight != -1) {
            const int h = m_realHeight;
            m_realHeight = -1;
            SetHeight(h);
        }
        // A child the application had hidden before stays hidden.
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (std::find(m_hiddenBeforeRollUp.begin(), m_hiddenBeforeRollUp.end(), c)
                == m_hiddenBeforeRollUp.end())
                c->SetVisible(true);
        }
        m_hiddenBeforeRollUp.clear();
        m_alignHeld = false;
        // Alignment comes back only after the height and the children are restored, so they are
        // arranged once, in their final state.
        EnableAlign();
    }
    Invalidate();
}

// ---- 3. Children's area, bounds and skin change ----------------------------------------------

TRect TzpSkinPanel::TargetClient()
{
    int w = Width(), h = Height();
    // The skin sizes are brought up to the present width and height before either client rectangle
    // is read.
    AdjustSkinSize(w, h);
    return m_geometry.kind == 0 ? m_geometry.C : m_target.D;
}

void TzpSkinPanel::AdjustClientRect(TRect& rect)
{
    // An empty-drawing panel gives its children the whole area, except at design time.
    if (m_emptyDrawing && !Designing())
        return;
    LoadSkinDescription();
    // In the default look, a frame takes one pixel on each side, and the caption strip takes the
    // top, or the bottom in ribbon style. For example, 150×150 with a frame and a caption of 20
    // gives {1,21,149,149}.
    if (!CustomDescription() || Designing()) {
        if (m_borderStyle != TzpSkinBorderStyle::bvNone)
            rect.Inflate(-1, -1);
        if (m_captionMode) {
            if (m_ribbonStyle)
                rect.bottom -= m_defaultCaptionHeight;
            else
                rect.top += m_defaultCaptionHeight;
            // A caption taller than the panel would leave a negative height. For example, a panel
            // 15 high gives bottom 14 and top 21, so bottom becomes 21.
            rect.bottom = std::max(rect.bottom, rect.top);
        }
        return;
    }
    const auto* d = PanelDescription();
    const int background = d ? d->bgpictureindex : -1;
    // With a skin background picture the children keep the full rectangle. Otherwise they get the
    // skin's client area, whenever there is a border, a caption or a sizing kind other than 1.
    if (background == -1
        && (m_borderStyle != TzpSkinBorderStyle::bvNone || m_captionMode || SizingKind() != 1))
        rect = TargetClient();
}

void TzpSkinPanel::SetBounds(int left, int top, int width, int height)
{
    TzpSkinCustomControl::SetBounds(left, top, width, height);
    // Only when m_index is negative does a bounds change repaint the panel here.
    if (m_index < 0)
        Invalidate();
}

void TzpSkinPanel::ChangeSkinData()
{
    TzpSkinCustomControl::ChangeSkinData();
    // While rolled up the children stay hidden, so no realignment is done.
    if (m_alignHeld) {
        // The caption's height belongs to the skin: roll to the new one, RealHeight kept.
        SetHeight(RolledHeight());
        return;
    }
    RealignChildren();
}

// ---- 4. Painting -----------------------------------------------------------------------------

TRect TzpSkinPanel::CaptionHitRect() const
{
    // In the skinned case the rectangle is the one the last skinned paint recorded. Otherwise it
    // is the default strip: for example, width 150 and caption height 20 give {1,1,149,20}.
    if (m_index >= 0)
        return m_captionRect;
    return {1, 1, Width() - 1, m_defaultCaptionHeight};
}

TzpPanelCaption TzpSkinPanel::CaptionState(const TzpDataSkinPanelControl* d) const
{
    TzpPanelCaption c;
    c.text = Caption();
    c.font
        = d && UseSkinFont() ? SkinFontSpec(d->fontname, d->fontheight, d->fontstyle) : DefaultFont()->Spec();
    c.color = d ? d->fontcolor : DefaultFont()->Color();
    c.checkedMode = m_checkedMode;
    c.checked = m_checked;
    c.rollUpMode = m_rollUpMode;
    c.rolledUp = m_rollUpState;
    c.enabled = IsEnabledInTree();
    // An empty glyph is passed as null, so no glyph is drawn.
    c.image.glyph = m_glyph->Empty() ? nullptr : &m_glyph->Image();
    c.image.numGlyphs = m_numGlyphs;
    c.image.list = m_captionImageList;
    c.image.index = m_captionImageIndex;
    c.spacing = m_spacing;
    return c;
}

void TzpSkinPanel::Paint()
{
    // A panel of zero size has nothing to draw.
    if (Width() <= 0 || Height() <= 0)
        return;
    HDC out = Canvas()->Handle();
    if (!out)
        return;
    if (m_emptyDrawing && !Designing()) {
        // Nothing of its own: what lies behind shows through, as if the panel were not there.
        Bitmap behind(Width(), Height(), PixelFormat::Bgra32);
        DC dc(&behind);
        PaintParentBackground(this, dc);
        out->DrawBitmap({0, 0}, behind);
        return;
    }
    // Every look goes through the kept off-screen image (the skinned centre included).
    PaintInto(*out);
}

void TzpSkinPanel::PaintAsBackground(DC& dc)
{
    // This draws what Paint would show, but into the given DC rather than the panel's own canvas.
    if (m_emptyDrawing && !Designing())
        PaintParentBackground(this, dc);
    else
        PaintInto(dc);
}

void TzpSkinPanel::DrawDefaultImage(Bitmap& bitmap)
{
    DC dc(&bitmap);
    TzpPanelDefaultLook look;
    look.borderStyle = m_borderStyle;
    look.captionMode = m_captionMode;
    look.ribbonStyle = m_ribbonStyle;
    look.captionHeight = m_defaultCaptionHeight;
    look.alignment = m_defaultAlignment;
    DrawDefaultPanel(dc, bitmap.Width(), bitmap.Height(), look, CaptionState(nullptr));
    // The hook runs after the panel's own drawing, so anything painted there lies on top.
    PanelPainted(dc, {0, 0, bitmap.Width(), bitmap.Height()});
}

void TzpSkinPanel::DrawSkinBackground(Bitmap& bitmap, const TzpDataSkinPanelControl* d)
{
    const TzpPartGeometry& g = m_geometry;
    const int w = bitmap.Width(), h = bitmap.Height();
    // A plain client means no border, no caption and part geometry of kind 1.
    const bool plainClient = m_borderStyle == TzpSkinBorderStyle::bvNone && g.kind == 1 && !m_captionMode;
    // This copies the source rectangle into a part bitmap. Without stretching, the part is tiled
    // over the whole bitmap. With zpstFull it fills `into`. With zpstHorz, copies side by side are
    // each stretched to the full height. Otherwise, rows are each stretched to the full width. For
    // example, a 30×20 part on a 100-wide bitmap with zpstHorz gives copies at x = 0, 30, 60 and
    // 90.
    auto drawSource = [&](const Bitmap& picture, const TRect& source, const TRect& into, bool stretch) {
        if (source.IsEmpty() || picture.IsEmpty())
            return;
        Bitmap part(source.Width(), source.Height(), PixelFormat::Bgr24);
        {
            DC to(&part);
            DC from(const_cast<Bitmap*>(&picture));
            to.BitBlt({0, 0, part.Width(), part.Height()}, from, source.TopLeft());
        }
        DC dc(&bitmap);
        const int cw = part.Width(), ch = part.Height();
        if (!stretch) {
            for (int y = 0; y < h; y += ch)
                for (int x = 0; x < w; x += cw)
                    dc.DrawBitmap({x, y}, part);
        } else if (g.stretchType == zpstFull) {
            dc.StretchDrawBitmap(into, part);
        } else if (g.stretchType == zpstHorz) {
            for (int x = 0; x < w; x += cw)
                dc.StretchDrawBitmap(TRect::FromSize(x, 0, cw, h), part);
        } else {
            for (int y = 0; y < h; y += ch)
                dc.StretchDrawBitmap(TRect::FromSize(0, y, w, ch), part);
        }
    };
    // Without a skin picture, the composing routine is left to handle it.
    if (!m_picture) {
        ComposeControlImage(bitmap, m_picture, g.R);
        return;
    }
    // The client rectangle is moved into picture coordinates by the part's origin. For example, R
    // at (10,40) and C {5,5,25,25} give {15,45,35,65}.
    const TRect clientSource = g.C.Translated(g.R.TopLeft());
    // The branches are tested in order. Without separate borders and with a stretched centre, the
    // composed image is used as it is.
    if (!SeparateBorders() && g.centreStretch) {
        ComposeControlImage(bitmap, m_picture, g.R);
    } else if (plainClient && (SeparateBorders() || !g.centreStretch)) {
        // No frame: the client part alone fills the panel.
        drawSource(*m_picture, clientSource, {0, 0, w, h}, g.centreStretch);
    } else if (!d || d->bgpictureindex < 0) {
        ComposeControlImage(bitmap, m_picture, g.R);
    } else {
        const auto& pictures = SkinData()->ActivePictures();
        // An index outside the active pictures draws only the composed frame, with no background.
        const size_t i = size_t(d->bgpictureindex);
        const Bitmap* background = i < pictures.size() ? pictures[i].get() : nullptr;
        ComposeControlImage(bitmap, m_picture, g.R);
        if (background)
            drawSource(*background, {0, 0, background->Width(), background->Height()}, TargetClient(),
                g.centreStretch);
    }
}

void TzpSkinPanel::DrawSkinImage(Bitmap& bitmap)
{
    const auto* d = PanelDescription();
    const int w = bitmap.Width(), h = bitmap.Height();
    const TRect all {0, 0, w, h};
    // A see-through panel shows its parent's background. It then draws either the group-box
    // caption or a one-pixel frame in the skin's shadow colour.
    if (m_transparentMode) {
        DC dc(&bitmap);
        PaintParentBackground(this, dc);
        const TzpSkinColors& colors = SkinData()->SkinColors();
        if (m_captionMode) {
            // The group-box look: its text in the colour of the skin's plain labels.
            TzpPanelCaption caption = CaptionState(d);
            if (!d)
                caption.font = DefaultFont()->Spec();
            // If the skin has no "stdlabel" description, the caption falls back to the skin's
            // button-text colour.
            const int label = SkinData()->FindSkinControl("stdlabel");
            const auto* labelDescription = label >= 0 ? dynamic_cast<const TzpDataSkinStdLabelControl*>(
                                               SkinData()->SkinControls()[size_t(label)].get())
                                                      : nullptr;
            caption.color = labelDescription ? labelDescription->fontcolor : colors.cbtntext;
            // The rectangle is kept for CaptionHitRect, so clicks land on the caption as drawn.
            m_captionRect = DrawGroupBoxPanel(dc, w, h, caption, colors.cbtnshadow, m_picture, d);
        } else if (m_borderStyle != TzpSkinBorderStyle::bvNone) {
            dc.FrameRect(all, colors.cbtnshadow);
        }
        PanelPainted(dc, all);
        return;
    }
    DrawSkinBackground(bitmap, d);
    DC dc(&bitmap);
    const TzpPartGeometry& g = m_geometry;
    const bool plainClient = m_borderStyle == TzpSkinBorderStyle::bvNone && g.kind == 1 && !m_captionMode;
    if (d && !plainClient) {
        // Kind 0 uses the skin's caption rectangle as it is; other kinds map it to the present
        // size.
        m_captionRect = g.kind == 0 ? d->captionrect : MapPanelRect(g, d->captionrect, w, h);
        // The caption is drawn only when there is text, a non-empty skin caption rectangle and a
        // picture.
        if (!Caption().empty() && !d->captionrect.IsEmpty() && m_picture)
            DrawSkinPanelCaption(dc, m_captionRect, CaptionState(d), *m_picture, *d, m_imagePosition);
    } else {
        // With no caption rectangle, CaptionHitRect is empty in the skinned case, so clicks toggle
        // nothing.
        m_captionRect = TRect();
    }
    PanelPainted(dc, all);
}

// ---- 5. Messages and the mouse ---------------------------------------------------------------

void TzpSkinPanel::ParentBackgroundChanged()
{
    // Only see-through panels repaint and pass the change on to their children.
    if (!m_transparentMode)
        return;
    Invalidate();
    NotifyChildrenBackground();
}

void TzpSkinPanel::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_MOVE:
        // The base handler runs first, so the new position is in place before the repaint.
        TzpSkinCustomControl::WndProc(m);
        // What lies behind a see-through panel changed with its place.
        ParentBackgroundChanged();
        return;
    case CM_ENABLEDCHANGED:
        TzpSkinCustomControl::WndProc(m);
        Invalidate();
        return;
    case CM_TEXTCHANGED:
        TzpSkinCustomControl::WndProc(m);
        // Only caption mode shows the text, so only then does a text change repaint.
        if (m_captionMode)
            Invalidate();
        return;
    default:
        break;
    }
    TzpSkinCustomControl::WndProc(m);
}

void TzpSkinPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // A left release inside the caption toggles Checked first, then the roll-up state; a panel in
    // both modes changes both.
    if ((m_rollUpMode || m_checkedMode) && m_captionMode && button == mbLeft
        && CaptionHitRect().Contains({x, y})) {
        auto alive = AliveToken();
        if (m_checkedMode)
            SetChecked(!m_checked);
        // A handler may free the panel. When that happens, both the second toggle and the base
        // MouseUp are skipped.
        if (!*alive)
            return;
        if (m_rollUpMode)
            SetRollUpState(!m_rollUpState);
        if (!*alive)
            return;
    }
    TzpSkinCustomControl::MouseUp(button, shift, x, y);
}

// ---- 6. TzpSkinPaintPanel --------------------------------------------------------------------

void TzpSkinPaintPanel::DefineClassProperties(TPropertyTable<TzpSkinPaintPanel>& p)
{
    using T = TzpSkinPaintPanel;
    p.Event(
        "OnPanelPaint", [](const T& c) { return c.EventNames().Get("OnPanelPaint"); },
        [](T& c, const std::string& v) { c.EventNames().Set("OnPanelPaint", v); });
}

TzpSkinPaintPanel::TzpSkinPaintPanel(TComponent* owner)
    : TzpSkinPanel(owner)
{
    // Without separate borders, a stretched centre takes the first branch of DrawSkinBackground.
    SetSeparateBorders(false);
}

void TzpSkinPaintPanel::Loaded()
{
    TzpSkinPanel::Loaded();
    EventNames().Bind(this, "OnPanelPaint", OnPanelPaint);
}

void TzpSkinPaintPanel::WndProc(TMessage& m)
{
    // Asked to paint its background into another DC (a transparent child's): the whole panel.
    if (m.Msg == WM_ERASEBKGND && m.WParam && !Painting()) {
        PaintInto(*reinterpret_cast<HDC>(m.WParam));
        m.Result = 1;
        return;
    }
    TzpSkinPanel::WndProc(m);
}

void TzpSkinPaintPanel::PanelPainted(DC& dc, const TRect& clientRect)
{
    if (!OnPanelPaint)
        return;
    TCanvas canvas;
    // The temporary canvas only borrows the DC and drops it right after the handler returns.
    canvas.SetHandle(&dc);
    OnPanelPaint(this, &canvas, clientRect);
    canvas.SetHandle(nullptr);
}

} // namespace zp
