// The skinned control base. Index:
//   1. TzpSkinControl: lookup, paint through an off-screen bitmap, skin-change operations
//   2. TzpSkinCustomControl: sizing rules, window region, skin change, built-in look
//   3. PaintParentBackground

#include "controls/SkinControl.h"

#include "controls/SkinToolBar.h"
#include "controls/looks/FaceCache.h"
#include "controls/zpSkinCtrls.h"
#include "form/ZephraForm.h"
#include "graphics/zpUtils.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ImgList.h"
#include "platform/win/WindowShape.h"
#include "skin/zpSkinData.h"

namespace zp {

// ---- 1. TzpSkinControl -----------------------------------------------------------------------

void TzpSkinControl::DefineClassProperties(TPropertyTable<TzpSkinControl>& p)
{
    using T = TzpSkinControl;
    // Each property name is bound to its getter and setter; the trailing value on the integer and
    // boolean entries matches the member's initial value in the header.
    p.Reference<TzpSkinData>("SkinData", &T::SkinData, &T::SetSkinData);
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName);
    p.String("HintTitle", &T::HintTitle, &T::SetHintTitle);
    p.Integer("HintImageIndex", &T::HintImageIndex, &T::SetHintImageIndex, 0);
    p.Reference<TCustomImageList>("HintImageList", &T::HintImageList, &T::SetHintImageList);
}

TzpSkinControl::TzpSkinControl(TComponent* owner)
    : TCustomControl(owner)
{
    // csOpaque declares that the control covers its whole client area, which matches the
    // WM_ERASEBKGND handling in WndProc that leaves the erase to the control's own paint.
    m_controlStyle.Include(csOpaque);
    RegisterSkinUiDescribers();
}

TzpSkinControl::~TzpSkinControl()
{
    // The skin data is told to stop notifying this control, so a later free of the skin cannot
    // reach a destroyed object.
    if (m_skinData)
        m_skinData->RemoveFreeNotification(this);
    // The hint list is cleared through the setter so that SetReference releases it the same way it
    // was taken.
    SetHintImageList(nullptr);
}

void TzpSkinControl::SetHintImageList(TCustomImageList* value)
{
    if (m_hintImageList == value)
        return;
    SetReference(this, m_hintImageList, value);
}

bool TzpSkinControl::IsLoadingOrDesigning() const
{
    return ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning);
}

bool TzpSkinControl::HasSkin() const { return m_skinData && !m_skinData->Empty(); }

const TzpDataSkinControl* TzpSkinControl::Description() const
{
    // A negative index, a missing or empty skin, or an index past the end all give nullptr. For
    // example, index 5 against a skin with 3 descriptions draws the built-in look instead of
    // reading out of range.
    if (m_index < 0 || !HasSkin() || size_t(m_index) >= m_skinData->SkinControls().size())
        return nullptr;
    return m_skinData->SkinControls()[size_t(m_index)].get();
}

void TzpSkinControl::SetSkinData(TzpSkinData* value)
{
    // ChangeSkinData runs even when the same skin is assigned again, so reassigning reapplies it.
    // It is skipped for an empty skin and at design time.
    if (m_skinData != value) {
        SetReference(this, m_skinData, value);
    }
    if (value && !value->Empty() && !ComponentState().Contains(csDesigning))
        ChangeSkinData();
}

void TzpSkinControl::SetSkinDataName(const std::string& value)
{
    // Takes effect at the next lookup (every paint and skin change makes one).
    m_skinDataName = value;
}

void TzpSkinControl::LoadSkinDescription()
{
    // The index is found anew from the name each time; without a skin it is -1, which every caller
    // treats as "no description".
    m_index = HasSkin() ? m_skinData->FindSkinControl(m_skinDataName) : -1;
}

void TzpSkinControl::BeforeChangeSkinData()
{
    // The descriptions and pictures are about to be freed, and the faces cut from them with them.
    m_index = -1;
    // Cached faces are keyed by the skin generation (see ComposeControlImage), so dropping this
    // generation removes every face cut from the pictures about to be freed.
    if (m_skinData)
        TzpFaceCache::Shared().DropGeneration(m_skinData->SkinGeneration());
}

void TzpSkinControl::ChangeSkinData()
{
    LoadSkinDescription();
    // This Invalidate is the override, so the image retained from the last paint is discarded
    // together with the window's contents.
    Invalidate();
}

void TzpSkinControl::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && component == m_skinData)
        m_skinData = nullptr; // the present look stays until the next paint
    if (operation == opRemove && component == m_hintImageList)
        m_hintImageList = nullptr;
}

// The key covers what can change without the control calling Invalidate. The generation
// distinguishes a reloaded skin in the same TzpSkinData object, and parentColor is clNone without
// a parent.
TzpSkinControl::RetainedKey TzpSkinControl::CurrentKey() const
{
    RetainedKey k;
    k.width = Width();
    k.height = Height();
    k.skin = m_skinData;
    k.generation = m_skinData ? m_skinData->SkinGeneration() : 0;
    k.index = m_index;
    k.enabled = IsEnabledInTree();
    k.focused = Focused();
    k.parentColor = Parent() ? Parent()->Color() : clNone;
    return k;
}

void TzpSkinControl::Invalidate()
{
    // The retained image is marked invalid before the window is, so the paint that follows redraws
    // instead of copying the old bitmap.
    m_retainedValid = false;
    TCustomControl::Invalidate();
}

void TzpSkinControl::NoteParentBackground(bool plainFill)
{
    // This only ever clears the flag. PaintInto sets it to true before drawing, so one background
    // copy of other controls' pixels during a paint is enough to stop that image from being
    // reused.
    if (!plainFill)
        m_keepImage = false;
}

void TzpSkinControl::PaintInto(DC& dc)
{
    // A zero-sized control paints nothing and keeps no image.
    if (Width() <= 0 || Height() <= 0)
        return;
    LoadSkinDescription();
    const RetainedKey key = CurrentKey();
    // The image is reused only when no Invalidate has happened since and every key field still
    // matches. For example, a parent colour change alone forces a redraw.
    if (m_retainedValid && m_retained && key == m_retainedKey) {
        dc.DrawBitmap({0, 0}, *m_retained);
        return;
    }
    // In the window surface's format, so the final copy is a straight copy of rows.
    if (!m_retained || m_retained->Format() != PixelFormat::Bgra32)
        m_retained = std::make_unique<Bitmap>(Width(), Height(), PixelFormat::Bgra32);
    else
        m_retained->Reset(Width(), Height());
    Bitmap& image = *m_retained;
    // Reset before drawing, because the draw may call PaintParentBackground, which reports through
    // NoteParentBackground.
    m_keepImage = true;
    if (m_index < 0)
        DrawDefaultImage(image);
    else
        DrawSkinImage(image);
    dc.DrawBitmap({0, 0}, image);
    // A paint during a morph or a frame animation is followed by the next step's invalidation.
    m_retainedValid = m_keepImage && key == CurrentKey();
    // The key taken before drawing is stored; if drawing changed the state, the kept flag above is
    // already false.
    m_retainedKey = key;
}

void TzpSkinControl::Paint()
{
    // Without a canvas handle there is nowhere to paint, and nothing happens.
    if (HDC dc = Canvas()->Handle())
        PaintInto(*dc);
}

void TzpSkinControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_ERASEBKGND:
        // Every pixel is painted by the control itself.
        m.Result = 1;
        return;
    case WM_PAINT: {
        // The flag is set only while the base class handles the paint, so Painting() is true
        // exactly during WM_PAINT processing.
        m_painting = true;
        TCustomControl::WndProc(m);
        m_painting = false;
        return;
    }
    case WM_PARENT_BG_CHANGED:
        // The message is consumed here and not passed on to the base window procedure.
        ParentBackgroundChanged();
        return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        // At design time, mouse enter and leave are swallowed, so hover looks do not react in the
        // designer.
        if (ComponentState().Contains(csDesigning))
            return;
        break;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

// ---- 2. TzpSkinCustomControl -----------------------------------------------------------------

void TzpSkinCustomControl::DefineClassProperties(TPropertyTable<TzpSkinCustomControl>& p)
{
    using T = TzpSkinCustomControl;
    p.Object("DefaultFont", &T::DefaultFont);
    p.Integer("DefaultWidth", &T::DefaultWidth, &T::SetDefaultWidth, 0);
    p.Integer("DefaultHeight", &T::DefaultHeight, &T::SetDefaultHeight, 0);
    p.Boolean("UseSkinFont", &T::UseSkinFont, &T::SetUseSkinFont, true);
}

// The morph driver gets three callbacks: whether the control morphs, which look it is heading for,
// and an Invalidate for each step.
TzpSkinCustomControl::TzpSkinCustomControl(TComponent* owner)
    : TzpSkinControl(owner)
    , m_morph({[this] { return Morphs(); }, [this] { return MorphTowardsHot(); }, [this] { Invalidate(); }})
    , m_defaultFont(std::make_unique<TFont>())
{
    m_defaultFont->SetName("Tahoma");
    m_defaultFont->SetHeight(13);
    m_defaultFont->SetColor(clBtnText);
    // Derived controls hear of every font change. The repaint is requested here only without a
    // description, when the built-in look is showing.
    m_defaultFont->OnChange = [this](TObject*) {
        DefaultFontUpdated();
        if (m_index < 0)
            Invalidate();
    };
}

// The change handler is cleared first, so no font notice reaches this control once its destruction
// has begun.
TzpSkinCustomControl::~TzpSkinCustomControl() { m_defaultFont->OnChange = nullptr; }

void TzpSkinCustomControl::SetDefaultFont(const TFont& font) { m_defaultFont->Assign(font); }

void TzpSkinCustomControl::SetDefaultWidth(int value)
{
    m_defaultWidth = value;
    // A positive default width is applied at once only while no description is found. 0 means the
    // present width is kept, as in ChangeSkinData.
    if (m_index < 0 && value > 0)
        SetWidth(value);
}

void TzpSkinCustomControl::SetDefaultHeight(int value)
{
    m_defaultHeight = value;
    if (m_index < 0 && value > 0)
        SetHeight(value);
}

void TzpSkinCustomControl::SetUseSkinFont(bool value)
{
    if (value == m_useSkinFont)
        return;
    m_useSkinFont = value;
    Invalidate();
}

const TzpDataSkinCustomControl* TzpSkinCustomControl::CustomDescription() const
{
    // Descriptions of other families give nullptr here, even though Description() finds them.
    return dynamic_cast<const TzpDataSkinCustomControl*>(Description());
}

void TzpSkinCustomControl::LoadSkinDescription()
{
    TzpSkinControl::LoadSkinDescription();
    // The geometry and both pictures are reset on every lookup, so nothing from a previous skin
    // survives a failed lookup.
    m_geometry = {};
    m_picture = m_mask = nullptr;
    const auto* d = CustomDescription();
    if (!d) {
        // The description exists but belongs to another family, so the control gets a fixed size
        // and no picture.
        if (m_index >= 0)
            m_geometry.kind = 0; // another class: fixed size, nothing from the picture
        return;
    }
    m_geometry = PartGeometryOf(*d);
    const auto& pictures = SkinData()->ActivePictures();
    // An index that is negative, out of range, or points to an empty slot gives nullptr; for
    // example, a maskpictureindex of -1 means no mask.
    auto pictureAt = [&](int i) -> const Bitmap* {
        return i >= 0 && size_t(i) < pictures.size() && pictures[size_t(i)] ? pictures[size_t(i)].get()
                                                                            : nullptr;
    };
    m_picture = pictureAt(d->pictureindex);
    m_mask = pictureAt(d->maskpictureindex);
}

void TzpSkinCustomControl::AdjustSkinSize(int& width, int& height)
{
    // Without a description, or with kind -1, the requested size passes through unchanged.
    if (m_index < 0 || m_geometry.kind < 0)
        return;
    m_target = PartTargetFor(m_geometry, width, height);
    width = m_target.width;
    height = m_target.height;
}

void TzpSkinCustomControl::ComposeControlImage(Bitmap& bitmap, const Bitmap* picture, const TRect& S)
{
    if (!picture)
        return;
    // A fixed part takes the size of S.
    const bool fixed = m_geometry.kind == 0;
    // With kind 0, the face is S's own size. For example, a 16x16 S on a 40x20 bitmap composes a
    // 16x16 face; other kinds fill the whole bitmap.
    const int w = fixed ? S.Width() : bitmap.Width(), h = fixed ? S.Height() : bitmap.Height();
    // Degenerate input is composed directly and never enters the cache.
    if (!HasSkin() || picture->IsEmpty() || S.IsEmpty() || w <= 0 || h <= 0) {
        ComposePart(bitmap, *picture, m_geometry, S, w, h);
        return;
    }
    // The bitmap comes fresh (as every caller makes it), so a face composed once onto a fresh
    // bitmap of this size and format is what composing again would give.
    const TzpFaceKey key {SkinData()->SkinGeneration(), picture, S, m_geometry, w, h, bitmap.Format()};
    TzpFaceCache& cache = TzpFaceCache::Shared();
    if (const Bitmap* face = cache.Find(key)) {
        // The cached face is copied over the fresh bitmap whole, replacing what composing would
        // have drawn.
        bitmap = *face;
        return;
    }
    ComposePart(bitmap, *picture, m_geometry, S, w, h);
    cache.Store(key, bitmap);
}

void TzpSkinCustomControl::DrawDefaultImage(Bitmap& bitmap)
{
    DC dc(&bitmap);
    dc.FillRect({0, 0, bitmap.Width(), bitmap.Height()}, clBtnFace);
}

void TzpSkinCustomControl::DrawSkinImage(Bitmap& bitmap)
{
    ComposeControlImage(bitmap, m_picture, m_geometry.R);
}

void TzpSkinCustomControl::SetSeparateBorders(bool value)
{
    m_separateBorders = value;
    Invalidate();
}

void TzpSkinCustomControl::SetPaintClient(bool value)
{
    m_paintClient = value;
    Invalidate();
}

void TzpSkinCustomControl::AttachPress()
{
    // The press behaviour is reattached only when the window handle differs, so a recreated window
    // is followed.
    if (HandleAllocated() && m_press.AttachedWindow() != Handle())
        m_press.Attach(Handle(), false);
}

bool TzpSkinCustomControl::TakeFocusForPress(bool canFocus)
{
    // There is no focus to take when the control cannot be focused, at design time, or when it
    // already has the focus, so the press goes ahead.
    if (!canFocus || ComponentState().Contains(csDesigning) || Focused())
        return true;
    // SetFocus can run handlers that free the control; the token is checked before Focused() is
    // read.
    auto alive = AliveToken();
    if (CanFocus())
        SetFocus();
    return *alive && Focused();
}

void TzpSkinCustomControl::Paint()
{
    if (Width() < 1 || Height() < 1)
        return;
    HDC out = Canvas()->Handle();
    if (!out)
        return;
    LoadSkinDescription();
    int w = Width(), h = Height();
    AdjustSkinSize(w, h);
    // Only a described nine-part control (kind 1) with a picture and SeparateBorders takes the
    // band path; every other case goes through PaintInto and its retained image.
    if (m_index < 0 || !m_separateBorders || m_geometry.kind != 1 || !m_picture) {
        PaintInto(*out);
        return;
    }
    // The bands from the picture; the centre straight from its source, tiled or stretched.
    const TzpPartGeometry& g = m_geometry;
    const TzpPartTarget& t = m_target;
    Bitmap top(0, 0, PixelFormat::Bgr24), bottom(0, 0, PixelFormat::Bgr24), left(0, 0, PixelFormat::Bgr24),
        right(0, 0, PixelFormat::Bgr24);
    // The four bands come back as 24-bit bitmaps sized by ComposeSkinBorderBands for the present
    // control size.
    ComposeSkinBorderBands(*m_picture, g.R, g.P_LT, g.P_RT, g.P_LB, g.P_RB, g.C, t.Q_LT, t.Q_RT, t.Q_LB,
        t.Q_RB, t.D, Width(), Height(), g.leftStretch, g.topStretch, g.rightStretch, g.bottomStretch, top,
        bottom, left, right);
    DC& dc = *out;
    if (m_paintClient && !g.C.IsEmpty()) {
        const int cw = g.C.Width(), ch = g.C.Height();
        Bitmap centre(cw, ch, PixelFormat::Bgr24);
        {
            DC to(&centre);
            DC from(const_cast<Bitmap*>(m_picture));
            // C is relative to R, so the centre's source point in the picture is C's corner offset
            // by R's corner.
            to.BitBlt({0, 0, cw, ch}, from, g.C.TopLeft() + g.R.TopLeft());
        }
        const TRect& D = t.D;
        dc.SaveDC();
        // The tiles below may overhang D, and the clip cuts them at D's edge.
        dc.IntersectClipRect(D);
        if (!g.centreStretch) {
            // The counts round up with one spare. For example, D 50 wide with cw 16 gives i =
            // 0..3, four tiles covering 64 pixels, of which the last is clipped to 2.
            for (int j = 0; j <= D.Height() / ch; ++j)
                for (int i = 0; i <= D.Width() / cw; ++i)
                    dc.DrawBitmap({D.left + cw * i, D.top + ch * j}, centre);
        } else if (!D.IsEmpty()) {
            if (g.stretchType == zpstFull) {
                dc.StretchDrawBitmap(D, centre);
            } else if (g.stretchType == zpstHorz) {
                // Horizontal stretch tiles columns cw wide across D, each column stretched to D's
                // height.
                for (int i = 0; i <= D.Width() / cw; ++i)
                    dc.StretchDrawBitmap(TRect::FromSize(D.left + cw * i, D.top, cw, D.Height()), centre);
            } else {
                // The remaining type tiles rows ch high down D, each row stretched to D's width.
                for (int j = 0; j <= D.Height() / ch; ++j)
                    dc.StretchDrawBitmap(TRect::FromSize(D.left, D.top + ch * j, D.Width(), ch), centre);
            }
        }
        dc.RestoreDC(-1);
    }
    // The bands are drawn last, over the centre. The side bands start below the top band, and the
    // right and bottom bands are aligned to the far edges.
    dc.DrawBitmap({0, 0}, top);
    dc.DrawBitmap({0, top.Height()}, left);
    dc.DrawBitmap({Width() - right.Width(), top.Height()}, right);
    dc.DrawBitmap({0, Height() - bottom.Height()}, bottom);
}

void TzpSkinCustomControl::UpdateRegion()
{
    if (!Parent() || !HandleAllocated())
        return;
    if (!m_mask || m_index < 0 || m_geometry.kind < 0) {
        // m_hasRegion avoids calling SetWindowRgn on every update when no region was ever set.
        if (m_hasRegion) {
            SetWindowRgn(Handle(), std::nullopt, true);
            m_hasRegion = false;
        }
        return;
    }
    int w = Width(), h = Height();
    AdjustSkinSize(w, h);
    const TzpPartGeometry& g = m_geometry;
    const TzpPartTarget& t = m_target;
    std::optional<Region> region;
    switch (g.kind) {
    case 0:
        region = CreateMaskRegion(*m_mask);
        break;
    case 1:
        region = CreateBandedMaskRegion(g.P_LT, g.P_RT, g.P_LB, g.P_RB, g.C, t.Q_LT, t.Q_RT, t.Q_LB, t.Q_RB,
            t.D, *m_mask, Width(), Height());
        break;
    case 2: {
        // Horizontal kind: only the top corners are used, and the right corner keeps its distance
        // from the right edge. For example, R 100 wide, P_RT.x 80 and Width 150 give q.x 130.
        const TPoint q(Width() + g.P_RT.x - g.R.Width(), g.P_RT.y);
        region = CreateBandedMaskRegion(
            g.P_LT, g.P_RT, g.P_LT, g.P_RT, g.C, g.P_LT, q, g.P_LT, q, t.D, *m_mask, Width(), Height());
        break;
    }
    case 3: {
        // Vertical kind: the bottom corner keeps its distance from the bottom edge. For example, R
        // 60 high, P_LB.y 50 and Height 90 give q.y 80.
        const TPoint q(g.P_LB.x, Height() + g.P_LB.y - g.R.Height());
        region = CreateBandedMaskRegion(
            g.P_LT, g.P_LT, g.P_LB, g.P_LB, g.C, g.P_LT, g.P_LT, q, q, t.D, *m_mask, Width(), Height());
        break;
    }
    default:
        break;
    }
    // An empty optional removes the region, and the flag follows that.
    m_hasRegion = region.has_value();
    SetWindowRgn(Handle(), std::move(region), true);
}

void TzpSkinCustomControl::ChangeSkinData()
{
    LoadSkinDescription();
    if (m_index < 0) {
        // Without a description, positive default sizes are restored; otherwise the present size
        // is kept.
        const int w = m_defaultWidth > 0 ? m_defaultWidth : Width();
        const int h = m_defaultHeight > 0 ? m_defaultHeight : Height();
        if (w != Width() || h != Height())
            SetBounds(Left(), Top(), w, h);
        UpdateRegion();
        Invalidate();
        return;
    }
    int w = Width(), h = Height();
    AdjustSkinSize(w, h);
    if (w != Width() || h != Height()) {
        SetBounds(Left(), Top(), w, h); // runs the region and the repaint
        return;
    }
    UpdateRegion();
    Invalidate();
}

void TzpSkinCustomControl::SetBounds(int left, int top, int width, int height)
{
    // A negative size from outside is clamped, never passed on.
    width = std::max(0, width);
    height = std::max(0, height);
    LoadSkinDescription();
    const bool described = m_index >= 0;
    // The requested size is compared before the skin's rules adjust it, so a request that the
    // rules bring back to the present size still refreshes the region.
    const bool sizeChanged = described && (width != Width() || height != Height());
    if (described) {
        AdjustSkinSize(width, height);
        // A fixed part's centre target is its source centre, since a fixed part is never
        // stretched.
        if (m_geometry.kind == 0)
            m_target.D = m_geometry.C;
    }
    // On a tool bar that adjusts its controls, a skinned control sits in the middle of its row.
    if (auto* bar = dynamic_cast<TzpSkinToolBar*>(Parent()); bar && bar->AdjustControls()) {
        const TRect area = bar->ControlsArea();
        // For example, an area top of 4 and height 30 with a 20-high control gives top 4 + 15 - 10
        // = 9.
        top = area.top + area.Height() / 2 - height / 2;
    }
    TzpSkinControl::SetBounds(left, top, width, height);
    if (sizeChanged) {
        UpdateRegion();
        Invalidate();
    }
    if (described && m_geometry.centreStretch) {
        // Transparent children repaint over the new background.
        TMessage note {WM_PARENT_BG_CHANGED, 0, 0, 0};
        for (int i = 0; i < ControlCount(); ++i)
            Controls(i)->Perform(note.Msg, 0, 0);
    }
}

// ---- 3. PaintParentBackground ----------------------------------------------------------------

void PaintParentBackground(TControl* control, DC& dc)
{
    TWinControl* parent = control ? control->Parent() : nullptr;
    if (!parent)
        return;
    // csPaintCopy is set on the parent only for the duration of this copy and is removed at the
    // end.
    parent->SetControlState(parent->ControlState() + TControlState {csPaintCopy});
    dc.SaveDC();
    // Shifting the origin by the control's corner maps parent coordinates onto the control. For
    // example, with the control at (30,40), the parent's point (30,40) lands at dc (0,0).
    dc.SetWindowOrg(dc.WindowOrg() + control->BoundsRect().TopLeft());
    dc.IntersectClipRect(parent->ClientRect());
    // Only what lies behind the control is needed.
    dc.IntersectClipRect(control->BoundsRect());
    // A skinned form's client area shows the skin's background, not the form's colour.
    auto* form = dynamic_cast<TCustomForm*>(parent);
    // MDI forms are excluded from the skinned-form background.
    TzpZephraForm* skinned = form && form->FormStyle() != fsMDIForm ? FindSkinFormComponent(form) : nullptr;
    const bool skinBackground = skinned && skinned->SkinData() && !skinned->SkinData()->Empty();
    if (skinBackground)
        skinned->PaintClientBackground(&dc);
    else
        dc.FillRect(control->BoundsRect().Intersected(parent->ClientRect()), parent->Color());
    // A skinned container (a panel, a bar) shows its own picture there.
    auto* skinnedParent = dynamic_cast<TzpSkinControl*>(parent);
    // The skinned parent paints its own image over the colour fill.
    if (skinnedParent)
        skinnedParent->PaintAsBackground(dc);
    // A container whose window procedure is hooked by a skinning member (a page of an adapted page
    // control) paints its face when erased: the plain colour is not what it shows.
    const bool hookedParent = !skinnedParent && !form && parent->HandleAllocated()
        && parent->Perform(WM_SKINNED_PAINT, 0, 0) == kSkinnedPaintDone;
    if (hookedParent)
        parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
    dc.RestoreDC(-1);
    // The background counts as plain only when the colour fill alone was painted.
    bool plainFill = !skinBackground && !skinnedParent && !hookedParent;
    // The graphic controls below this one, each at its place relative to this control.
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == control)
            break;
        // The rectangle test first: a form may hold hundreds of controls, each asked per paint.
        if (!c->BoundsRect().Intersects(control->BoundsRect()) || !c->Visible()
            || dynamic_cast<TWinControl*>(c))
            continue;
        plainFill = false;
        c->SetControlState(c->ControlState() + TControlState {csPaintCopy});
        dc.SaveDC();
        // The origin moves by the sibling's offset from this control. For example, a sibling at
        // (20,30) under a control at (30,40) paints its point (10,10) at dc (0,0).
        dc.SetWindowOrg(dc.WindowOrg() - (c->BoundsRect().TopLeft() - control->BoundsRect().TopLeft()));
        dc.IntersectClipRect({0, 0, c->Width(), c->Height()});
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&dc), 0);
        dc.RestoreDC(-1);
        c->SetControlState(c->ControlState() - TControlState {csPaintCopy});
    }
    parent->SetControlState(parent->ControlState() - TControlState {csPaintCopy});
    // The kept-image decision in PaintInto depends on this report.
    if (auto* skinned = dynamic_cast<TzpSkinControl*>(control))
        skinned->NoteParentBackground(plainFill);
}

} // namespace zp
