// Caption objects — the base object's behaviour and the form's side of the objects —
// building the list, mouse tracking and capture, the morph and animation timers, activation,
// visibility from BorderIcons and hints.
//
//   1. Base object: construction, hover, morph steps, glow
//   2. Building the list (CreateObjects, CreatePlainButtons, FreeObjects)
//   3. Visibility and hints (ApplyBorderIcons, ReloadHints)
//   4. Mouse tracking and capture (the press behaviour's changes carried to the objects)
//   5. Timers and activation (MorphTimerTick, AnimateTimerTick, UpdateCaptionActive)
//
// Object states and what moves them (the state machine that the tests replay). "hot" is
// Active = MouseIn = True; MorphKf follows Active by 0.2 per 25 ms morph tick when morphing.
//
//   state     event                                   next state / effect
//   --------  --------------------------------------  ------------------------------------------
//   normal    mouse enters (ObjectPointerMove hit)    hot; morph timer (or repaint); glow shown
//   hot       mouse leaves (other object or none)     normal; morph back; glow hidden
//   hot       left press (ObjectPointerDown)          hot+down; form captures the mouse
//   hot       right press                             hot (buttons are pressed by the left only)
//   hot+down  mouse leaves while held (tracking)      down (not hot): no other object turns hot
//   down      mouse comes back while held             hot+down
//   hot+down  left release (ObjectPointerUp)          hot; capture released; the command runs
//   down      left release outside                    normal; capture released; no command
//   any       ResetObjectStates / frame inactive      normal, MorphKf 0 (animations: frame 1)
//
// The caption object is never hot: its Active is the drawn active state of the frame.

#include "form/caption/CaptionObjects.h"

#include "form/FormSeams.h"
#include "form/ZephraForm.h"
#include "form/frame/FramePainter.h"
#include "form/layered/LayeredBorder.h"
#include "graphics/AlphaBitmap.h"
#include "graphics/LayerWindow.h"
#include "graphics/SystemServices.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "skin/ResourceStrData.h"
#include "skin/SkinData.h"

#include <algorithm>

namespace zp {

namespace {

// The picture of an index into the skin's active pictures; null for -1 or out of range.
const Bitmap* ActivePictureAt(const TzpSkinData* skin, int32_t index)
{
    if (!skin || index < 0 || size_t(index) >= skin->ActivePictures().size())
        return nullptr;
    const Bitmap* b = skin->ActivePictures()[size_t(index)].get();
    return b && !b->IsEmpty() ? b : nullptr;
}

bool IsCaption(const TzpActiveSkinObject* o)
{
    return dynamic_cast<const TzpSkinCaptionObject*>(o) != nullptr;
}

} // namespace

// ---- 1. Base object ----------------------------------------------------------------------------

TzpActiveSkinObject::TzpActiveSkinObject(TzpZephraForm* parent, const TzpDataSkinObject* data)
    : Parent(parent)
    , Data(data)
{
    const TzpSkinData* skin = parent && parent->HasSkin() ? parent->SkinData() : nullptr;
    if (skin)
        Picture = &skin->Picture();
    if (!data)
        return;
    IDName = data->SectionName;
    Hint = data->hint;
    SkinRectInAPicture = data->skinrectinapicture;
    SkinRect = data->skinrect;
    ActiveSkinRect = data->activeskinrect;
    InActiveSkinRect = data->inactiveskinrect;
    Morphing = data->morphing;
    MorphKind = int(data->morphkind);
    GlowLayerPictureIndex = data->glowlayerpictureindex;
    GlowLayerMaskPictureIndex = data->glowlayermaskpictureindex;
    GlowLayerOffsetX = data->glowlayeroffsetx;
    GlowLayerOffsetY = data->glowlayeroffsety;
    GlowLayerAlphaBlendValue = std::clamp(data->glowlayeralphablendvalue, 0, 255);
    ActivePicture = ActivePictureAt(skin, data->activepictureindex);
    ActiveMaskPicture = ActivePictureAt(skin, data->activemaskpictureindex);
    // Without its picture the object has no hot look and never morphs.
    if (!ActivePicture)
        ActiveSkinRect = TRect();
    if (ActiveSkinRect.IsEmpty())
        Morphing = false;
    ObjectRect = SkinRect;
}

TzpActiveSkinObject::~TzpActiveSkinObject() = default;

bool TzpActiveSkinObject::IsInObject(int32_t X, int32_t Y)
{
    if (!Parent || !Parent->HasSkin() || !ActiveMaskPicture)
        return true;
    const Bitmap& m = *ActiveMaskPicture;
    // A point outside the mask (its right and bottom edge included) is not black.
    if (X < 0 || Y < 0 || X >= m.Width() || Y >= m.Height())
        return false;
    return (m.GetPixel(X, Y) & 0xFFFFFF) == 0;
}

bool TzpActiveSkinObject::MorphAllowed() const
{
    if (!Morphing || !Parent || !Parent->HasSkin() || !Parent->SkinData()->EnableSkinEffects)
        return false;
    return !(Parent->UseLayeredBorder() && Parent->LayerFrameFullBorder());
}

bool TzpActiveSkinObject::MorphInProgress()
{
    return (Active && MorphKf < 1.0) || (!Active && MorphKf > 0.0);
}

void TzpActiveSkinObject::RequestRepaint()
{
    if (!Parent)
        return;
    if (MorphAllowed()) {
        if (Parent->MorphTimer)
            Parent->MorphTimer->SetEnabled(true);
    } else {
        Parent->PaintObject(*this);
    }
}

bool TzpActiveSkinObject::MorphStep()
{
    if (!MorphAllowed() || !MorphInProgress())
        return false;
    MorphKf += Active ? 0.2 : -0.2;
    // Five steps of 0.2 must land exactly on 0 or 1, whatever the binary rounding.
    if (MorphKf > 1.0 - 1e-9)
        MorphKf = 1.0;
    if (MorphKf < 1e-9)
        MorphKf = 0.0;
    Parent->PaintObject(*this);
    return true;
}

void TzpActiveSkinObject::FireMouseEnter()
{
    if (Parent && Parent->OnMouseEnterEvent)
        Parent->OnMouseEnterEvent(IDName);
}

void TzpActiveSkinObject::FireMouseLeave()
{
    if (Parent && Parent->OnMouseLeaveEvent)
        Parent->OnMouseLeaveEvent(IDName);
}

void TzpActiveSkinObject::MouseEnter()
{
    MouseIn = Active = true;
    if (!ActiveSkinRect.IsEmpty())
        RequestRepaint();
    FireMouseEnter();
    ShowGlowLayer();
}

void TzpActiveSkinObject::MouseLeave()
{
    MouseIn = Active = false;
    if (!ActiveSkinRect.IsEmpty())
        RequestRepaint();
    FireMouseLeave();
    HideGlowLayer();
}

void TzpActiveSkinObject::MouseDown(int32_t X, int32_t Y, TMouseButton Button)
{
    if (Parent && Parent->OnMouseDownEvent)
        Parent->OnMouseDownEvent(IDName, X, Y, ObjectRect, Button);
}

void TzpActiveSkinObject::MouseUp(int32_t X, int32_t Y, TMouseButton Button)
{
    if (MouseIn && Parent && Parent->OnMouseUpEvent)
        Parent->OnMouseUpEvent(IDName, X, Y, ObjectRect, Button);
}

void TzpActiveSkinObject::MouseMove(int32_t X, int32_t Y)
{
    if (Parent && Parent->OnMouseMoveEvent)
        Parent->OnMouseMoveEvent(IDName, X, Y, ObjectRect);
}

TRect TzpActiveSkinObject::ScreenRectOf(const TRect& rect) const
{
    TRect r = rect;
    if (!Parent)
        return r;
    TCustomForm* form = Parent->Form();
    if (form->FormStyle() == fsMDIChild) {
        const TPoint origin = form->ClientOrigin();
        const TPoint shift = Parent->FrameClientRect().TopLeft();
        r.Translate(origin.x - shift.x, origin.y - shift.y);
    } else {
        TPoint origin(form->Left(), form->Top());
        if (Parent->LayeredFullBorderShown()) {
            // The full border's objects lie in its top band, whose window starts the band.
            const TzpFormLayerBorder* border = Parent->LayerBorder();
            if (border && border->TopWindow() && border->TopWindow()->HandleAllocated()) {
                origin = GetWindowRect(border->TopWindow()->Handle()).TopLeft();
            } else {
                const TRect m = Parent->BorderMargins();
                origin -= TPoint(m.left, m.top);
            }
        }
        r.Translate(origin.x, origin.y);
    }
    return r;
}

void TzpActiveSkinObject::ShowGlowThrough(int manager)
{
    if (!Parent || !Parent->HasSkin() || GlowLayerPictureIndex == -1 || !LayeredWindowsAvailable())
        return;
    const TzpSkinData* skin = Parent->SkinData();
    if (!skin->ShowCaptionButtonGlowFrames)
        return;
    const Bitmap* picture = ActivePictureAt(skin, GlowLayerPictureIndex);
    if (!picture)
        return;
    TzpLayerManager* layers = manager == 0 ? Parent->GlowLayerManager() : Parent->MenuLayerManager();
    if (!layers)
        return;
    const TRect r = ScreenRectOf(ObjectRect);
    TzpBitmap glow;
    glow.Assign(*picture);
    TzpBitmap mask;
    if (const Bitmap* maskPicture = ActivePictureAt(skin, GlowLayerMaskPictureIndex); maskPicture
        && maskPicture->Width() == picture->Width() && maskPicture->Height() == picture->Height()) {
        mask.Assign(*maskPicture);
    } else {
        // Without a usable mask the glow is shown opaque.
        mask.SetSize(picture->Width(), picture->Height());
        mask.Fill(0xFFFFFFFFu);
    }
    layers->ShowLayer(
        r.left - GlowLayerOffsetX, r.top - GlowLayerOffsetY, GlowLayerAlphaBlendValue, mask, glow);
}

// ---- 2. Building the list ----------------------------------------------------------------------

void TzpZephraForm::FreeObjects()
{
    m_press.Reset();
    // An object may be freeing its own list from inside its own event: it lives until the
    // dispatch unwinds.
    for (auto& o : ActiveObjects)
        FreeDeferred(std::move(o));
    ActiveObjects.clear();
}

void TzpZephraForm::CreateObjects()
{
    FreeObjects();
    if (!HasSkin())
        return;
    for (const auto& d : SkinData()->SkinObjects()) {
        const TzpDataSkinObject* data = d.get();
        if (!data || dynamic_cast<const TzpDataSkinMainMenuItem*>(data)
            || dynamic_cast<const TzpDataSkinMenuItem*>(data)
            || dynamic_cast<const TzpDataSkinMainMenuBarButton*>(data))
            continue;
        std::unique_ptr<TzpActiveSkinObject> o;
        if (dynamic_cast<const TzpDataSkinStdButton*>(data))
            o = std::make_unique<TzpSkinStdButtonObject>(this, data);
        else if (dynamic_cast<const TzpDataSkinButton*>(data))
            o = std::make_unique<TzpSkinButtonObject>(this, data);
        else if (dynamic_cast<const TzpDataSkinCaption*>(data))
            o = std::make_unique<TzpSkinCaptionObject>(this, data);
        else if (dynamic_cast<const TzpDataSkinAnimate*>(data))
            o = std::make_unique<TzpSkinAnimateObject>(this, data);
        else if (dynamic_cast<const TzpDataUserObject*>(data))
            o = std::make_unique<TzpUserObject>(this, data);
        if (o)
            ActiveObjects.push_back(std::move(o));
    }
}

void TzpZephraForm::CreatePlainButtons()
{
    FreeObjects();
    static const struct {
        const char* name;
        TzpStdCommand command;
    } kPlain[] = {{"closebutton", zpcmClose}, {"maxbutton", zpcmMaximize}, {"minbutton", zpcmMinimize},
        {"rollupbutton", zpcmRollUp}, {"sysmenubutton", zpcmSysMenu}, {"traybutton", zpcmMinimizeToTray}};
    for (const auto& p : kPlain)
        ActiveObjects.push_back(std::make_unique<TzpSkinStdButtonObject>(this, p.name, p.command));
    ApplyBorderIcons();
}

TzpZephraForm::TzpObjectLayoutInfo TzpZephraForm::ObjectLayoutInfo(const TzpActiveSkinObject& object)
{
    TzpObjectLayoutInfo info;
    info.visible = object.Visible;
    info.skinRectInAPicture = object.SkinRectInAPicture;
    info.skinRect = object.SkinRect;
    info.captionObject = IsCaption(&object);
    if (auto* b = dynamic_cast<const TzpSkinStdButtonObject*>(&object)) {
        info.rowButton = true;
        info.command = b->Command;
    } else if (auto* a = dynamic_cast<const TzpSkinAnimateObject*>(&object)) {
        info.rowButton = true;
        info.command = a->Command;
    }
    return info;
}

TRect& TzpZephraForm::ObjectRectOf(TzpActiveSkinObject& object) { return object.ObjectRect; }

// ---- 3. Visibility and hints -------------------------------------------------------------------

void TzpZephraForm::ApplyBorderIcons()
{
    const TzpBorderIcons icons = BorderIcons();
    if (HideCaptionButtons()) {
        for (auto& o : ActiveObjects) {
            if (dynamic_cast<TzpSkinStdButtonObject*>(o.get())
                || dynamic_cast<TzpSkinAnimateObject*>(o.get())) {
                o->Enabled = false;
                o->Visible = !o->SkinRectInAPicture;
            }
        }
        ReloadHints();
        return;
    }
    const bool hasDialogClose = HasSkin() && SkinData()->FindSkinObject("dialogclosebutton") != -1;
    const bool dialogLike = icons.Empty() || icons == TzpBorderIcons {TzpBorderIcon::biSystemMenu};
    for (auto& o : ActiveObjects) {
        auto* sb = dynamic_cast<TzpSkinStdButtonObject*>(o.get());
        auto* anim = dynamic_cast<TzpSkinAnimateObject*>(o.get());
        if (!sb && !(anim && anim->ButtonStyle))
            continue;
        const TzpStdCommand command = sb ? sb->Command : anim->Command;
        bool set = true;
        switch (command) {
        case zpcmClose:
            set = false;
            if (!sb)
                break;
            if (!dialogLike || !hasDialogClose) {
                if (o->IDName == "dialogclosebutton")
                    o->Enabled = o->Visible = false;
            } else {
                o->Enabled = o->Visible = o->IDName == "dialogclosebutton";
            }
            break;
        case zpcmMaximize:
            o->Enabled = icons.Contains(TzpBorderIcon::biMaximize);
            break;
        case zpcmMinimize:
            o->Enabled = icons.Contains(TzpBorderIcon::biMinimize);
            break;
        case zpcmRollUp:
            o->Enabled = icons.Contains(TzpBorderIcon::biRollUp);
            break;
        case zpcmMinimizeToTray:
            o->Enabled = icons.Contains(TzpBorderIcon::biMinimizeToTray);
            break;
        case zpcmSysMenu:
            o->Enabled = icons.Contains(TzpBorderIcon::biSystemMenu) && !DisableSystemMenu;
            break;
        case zpcmDefault: {
            set = false;
            bool visible = false;
            if (OnActivateCustomObject)
                OnActivateCustomObject(o->IDName, visible);
            o->Visible = visible;
            break;
        }
        }
        // An object painted into the frame picture stays visible and is only disabled.
        if (set)
            o->Visible = o->SkinRectInAPicture ? o->Enabled : true;
    }
    ReloadHints();
}

void TzpZephraForm::ReloadHints()
{
    if (!UseDefaultObjectHint || !SkinData())
        return;
    const TzpResourceStrData* strings = SkinData()->ResourceStrData();
    auto text = [strings](const char* key, const char* builtIn) -> std::string {
        return strings ? strings->GetResStr(key) : std::string(builtIn);
    };
    for (auto& o : ActiveObjects) {
        auto* sb = dynamic_cast<TzpSkinStdButtonObject*>(o.get());
        auto* anim = dynamic_cast<TzpSkinAnimateObject*>(o.get());
        if (!sb && !anim)
            continue;
        std::string hint;
        switch (sb ? sb->Command : anim->Command) {
        case zpcmClose:
            hint = text("CLOSEBUTTON_HINT", "Close");
            break;
        case zpcmMaximize:
            hint = text("MAXBUTTON_HINT", "Maximize");
            break;
        case zpcmMinimize:
            hint = text("MINBUTTON_HINT", "Minimize");
            break;
        case zpcmSysMenu:
            hint = text("MENUBUTTON_HINT", "System menu");
            break;
        case zpcmRollUp:
            hint = text("ROLLUPBUTTON_HINT", "Roll Up");
            break;
        case zpcmMinimizeToTray:
            hint = text("TRAYBUTTON_HINT", "Minimize to Tray");
            break;
        case zpcmDefault:
            continue;
        }
        const std::string restore = text("RESTORE_HINT", "Restore");
        o->Hint = hint;
        if (sb) {
            sb->NormalHint = hint;
            sb->RestoreHint = restore;
        } else {
            anim->NormalHint = hint;
            anim->RestoreHint = restore;
        }
    }
}

// ---- 4. Mouse tracking and capture -------------------------------------------------------------

int TzpZephraForm::ObjectAt(TPoint p)
{
    for (size_t i = 0; i < ActiveObjects.size(); ++i) {
        TzpActiveSkinObject& o = *ActiveObjects[i];
        if (o.Usable() && o.ObjectRect.Contains(p)
            && o.IsInObject(p.x - o.ObjectRect.left, p.y - o.ObjectRect.top))
            return int(i);
    }
    return -1;
}

bool TzpZephraForm::TracksObjects() const
{
    if (ActiveObjects.empty() || !IsDrawnActive(*this) || m_inSizeMove || BorderSizing || PreviewMode)
        return false;
    if (m_form->BorderStyle() == bsNone || IsMaximizedMDIChild())
        return false;
    // The layered full border's windows track the objects of their caption band.
    return !LayeredFullBorderShown();
}

TPressBehavior& TzpZephraForm::Press()
{
    // The window is made anew when the native frame comes back or goes: follow its handle.
    if (m_form->HandleAllocated() && m_press.AttachedWindow() != m_form->Handle())
        m_press.Attach(m_form->Handle(), true);
    return m_press;
}

void TzpZephraForm::ApplyObjectChanges(const TPressBehavior::Changes& c)
{
    const TDispatchScope dispatch; // frees during it wait for its end
    const bool hints = ShowObjectHint && m_skinHint;
    if (c.left >= 0 && size_t(c.left) < ActiveObjects.size() && ActiveObjects[size_t(c.left)]->Usable()) {
        ActiveObjects[size_t(c.left)]->MouseLeave();
        if (hints && size_t(c.left) < ActiveObjects.size() && !ActiveObjects[size_t(c.left)]->Hint.empty())
            m_skinHint->HideHint();
    }
    // The leave may have rebuilt the list.
    if (c.entered >= 0 && size_t(c.entered) < ActiveObjects.size()
        && ActiveObjects[size_t(c.entered)]->Usable()) {
        // The enter picks the hint (a maximize button reads "Restore" on a maximized form).
        ActiveObjects[size_t(c.entered)]->MouseEnter();
        if (hints && size_t(c.entered) < ActiveObjects.size()
            && !ActiveObjects[size_t(c.entered)]->Hint.empty())
            m_skinHint->ActivateHintDelayed(ActiveObjects[size_t(c.entered)]->Hint);
    }
}

void TzpZephraForm::ObjectPointerMove(TPoint p)
{
    if (TracksObjects())
        ApplyObjectChanges(Press().PointerMove(ObjectAt(p)));
    const int target = m_press.Held() != TPressBehavior::kNoItem ? m_press.Held() : m_press.Hovered();
    if (target < 0 || size_t(target) >= ActiveObjects.size())
        return;
    const TDispatchScope dispatch; // frees during it wait for its end
    ActiveObjects[size_t(target)]->MouseMove(p.x, p.y);
}

void TzpZephraForm::ObjectPointerDown(TPoint p, bool onCaption)
{
    if (TracksObjects())
        ApplyObjectChanges(Press().PointerMove(ObjectAt(p)));
    const int item = m_press.Hovered();
    if (item < 0 || size_t(item) >= ActiveObjects.size())
        return;
    const TDispatchScope dispatch; // frees during it wait for its end
    TzpActiveSkinObject* o = ActiveObjects[size_t(item)].get();
    // The caption never holds the mouse (a press there starts a move of the window), except on a
    // quick button, which is released like any button.
    auto* caption = dynamic_cast<TzpSkinCaptionObject*>(o);
    if (!onCaption && (!IsCaption(o) || (caption && caption->QuickButtonAt(p) >= 0)))
        ApplyObjectChanges(Press().PointerDown(item));
    o->MouseDown(p.x, p.y, mbLeft);
}

void TzpZephraForm::ObjectPointerUp(TMouseButton button, std::optional<TPoint> p)
{
    const int held = m_press.Held();
    if (held < 0 || size_t(held) >= ActiveObjects.size())
        return;
    const TDispatchScope dispatch; // frees during it wait for its end
    TzpActiveSkinObject* o = ActiveObjects[size_t(held)].get();
    // The hold ends first (the capture goes back), then the object carries out what it does, so
    // that a command that moves or closes the window finds the mouse free.
    ApplyObjectChanges(m_press.PointerUp(p && TracksObjects() ? ObjectAt(*p) : TPressBehavior::kNoItem));
    o->MouseUp(p ? p->x : -1, p ? p->y : -1, button);
}

void TzpZephraForm::ObjectPointerLeave() { ApplyObjectChanges(m_press.PointerLeave()); }

void TzpZephraForm::ObjectCaptureLost()
{
    const int held = m_press.CaptureLost().released;
    if (held < 0 || size_t(held) >= ActiveObjects.size())
        return;
    // The object lets go as after a release away from it: no command.
    ApplyObjectChanges(m_press.PointerMove(TPressBehavior::kNoItem));
    if (size_t(held) < ActiveObjects.size()) {
        const TDispatchScope dispatch; // frees during it wait for its end
        ActiveObjects[size_t(held)]->MouseUp(-1, -1, mbLeft);
    }
}

void TzpZephraForm::EndObjectHover() { ApplyObjectChanges(m_press.PointerMove(TPressBehavior::kNoItem)); }

void TzpZephraForm::HoverObjectAtCursor()
{
    if (!TracksObjects() || !m_form->HandleAllocated())
        return;
    const TPoint cursor = GetCursorPos();
    if (WindowFromPoint(cursor) != m_form->Handle())
        return;
    const TPoint p = ScreenToFrame(cursor);
    if (!FrameClientRect().Contains(p))
        ApplyObjectChanges(Press().PointerMove(ObjectAt(p)));
}

void TzpZephraForm::ObjectDblClick()
{
    const int item = m_press.Hovered();
    if (item < 0 || size_t(item) >= ActiveObjects.size())
        return;
    const TDispatchScope dispatch; // frees during it wait for its end
    ActiveObjects[size_t(item)]->DblClick();
}

void TzpZephraForm::ResetObjectStates()
{
    // The looks go back to normal at once, without the objects' leave (no morph, no events).
    m_press.Reset();
    for (auto& o : ActiveObjects) {
        if (auto* a = dynamic_cast<TzpSkinAnimateObject*>(o.get())) {
            a->MouseIn = a->Active = false;
            a->Frame = 1;
        } else if (!IsCaption(o.get())) {
            o->Active = o->MouseIn = false;
            o->MorphKf = 0.0;
        }
    }
}

// ---- 5. Timers and activation ------------------------------------------------------------------

void TzpZephraForm::MorphTimerTick()
{
    const TDispatchScope dispatch; // frees during it wait for its end
    bool stepped = false;
    for (size_t i = 0; i < ActiveObjects.size(); ++i)
        stepped |= ActiveObjects[i]->MorphStep();
    if (!stepped && MorphTimer)
        MorphTimer->SetEnabled(false);
}

void TzpZephraForm::AnimateTimerTick()
{
    const TDispatchScope dispatch; // frees during it wait for its end
    bool stepped = false;
    for (size_t i = 0; i < ActiveObjects.size(); ++i) {
        TzpActiveSkinObject* o = ActiveObjects[i].get();
        if (auto* a = dynamic_cast<TzpSkinAnimateObject*>(o))
            stepped |= a->AnimateStep();
        else if (auto* c = dynamic_cast<TzpSkinCaptionObject*>(o))
            stepped |= c->AnimateStep();
    }
    if (!stepped && AnimateTimer)
        AnimateTimer->SetEnabled(false);
}

void TzpZephraForm::UpdateCaptionActive(bool animate)
{
    const bool a = IsDrawnActive(*this);
    for (auto& o : ActiveObjects) {
        auto* c = dynamic_cast<TzpSkinCaptionObject*>(o.get());
        if (!c)
            continue;
        if (!a)
            c->HotQuickButton = c->PressedQuickButton = -1;
    }
    for (auto& o : ActiveObjects) {
        auto* c = dynamic_cast<TzpSkinCaptionObject*>(o.get());
        if (!c || c->Active == a)
            continue;
        c->Active = a;
        if (animate) {
            if (c->Animates()) {
                c->AnimTicks = 25;
                c->AnimFrame = a ? 1 : (c->Caption().inactiveanimation ? c->Caption().framecount : 0);
                if (AnimateTimer)
                    AnimateTimer->SetEnabled(true);
            }
            InvalidateFrame();
            if (c->MorphAllowed() && MorphTimer)
                MorphTimer->SetEnabled(true);
        } else if (c->MorphAllowed()) {
            c->MorphKf = a ? 1.0 : 0.0;
        }
        break;
    }
    if (a) {
        if (OnActivate)
            OnActivate(this);
    } else if (OnDeActivate) {
        OnDeActivate(this);
    }
}

} // namespace zp
