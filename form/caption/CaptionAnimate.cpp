// Caption objects — the behaviour of animated objects (a strip of frames played forward
// while the mouse is over them and back when it leaves) and of the caption object (hover events,
// the caption animation on activation). Drawing is in CaptionObjectsDraw.cpp.
//
// Animation timing: the form's 25 ms animation timer ticks every object. An animated object
// counts 25 ms per tick in TickAccumulator and steps one frame once the count reaches its
// TimerInterval, then starts counting at 25 again: a frame lasts TimerInterval rounded up to a
// multiple of 25 ms (40 ms -> 50 ms). The timer stops when no object counted or stepped.

#include "form/caption/CaptionObjects.h"

#include "form/FormSeams.h"
#include "form/ZephraForm.h"
#include "form/caption/QuickButtons.h"
#include "form/frame/FramePainter.h"
#include "graphics/LayerWindow.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Input.h"
#include "skin/SkinData.h"

#include <algorithm>

namespace zp {

// ---- Animated object ---------------------------------------------------------------------------

TzpSkinAnimateObject::TzpSkinAnimateObject(TzpZephraForm* parent, const TzpDataSkinObject* data)
    : TzpActiveSkinObject(parent, data)
{
    if (auto* a = dynamic_cast<const TzpDataSkinAnimate*>(data)) {
        // A damaged count would make the strip reach far outside its picture.
        CountFrames = std::clamp(a->countframes, 1, 4096);
        Cycle = a->cycle;
        ButtonStyle = a->buttonstyle;
        TimerInterval = std::max(a->timerinterval, 25);
        Command = a->command;
        DownSkinRect = a->downskinrect;
        RestoreRect = a->restorerect;
        RestoreActiveRect = a->restoreactiverect;
        RestoreInActiveRect = a->restoreinactiverect;
        RestoreDownRect = a->restoredownrect;
        RestoreHint = a->restorehint;
    }
    NormalHint = Hint;
    // Frames are never morphed.
    Morphing = false;
}

bool TzpSkinAnimateObject::InRestoreState() const { return Parent && Parent->CommandInRestoreState(Command); }

TRect TzpSkinAnimateObject::FrameRect(int32_t n) const
{
    const bool restore = InRestoreState() && !RestoreRect.IsEmpty();
    const TRect& normal = restore ? RestoreRect : SkinRect;
    const TRect& first = restore ? RestoreActiveRect : ActiveSkinRect;
    const int32_t w = normal.Width();
    return TRect::FromSize(first.left + (n - 1) * w, first.top, w, normal.Height());
}

void TzpSkinAnimateObject::ShowGlowLayer() { ShowGlowThrough(0); }

void TzpSkinAnimateObject::HideGlowLayer()
{
    if (Parent && Parent->GlowLayerManager())
        Parent->GlowLayerManager()->HideLayer();
}

void TzpSkinAnimateObject::StartAnimation()
{
    if (Parent && Parent->AnimateTimer)
        Parent->AnimateTimer->SetEnabled(true);
}

void TzpSkinAnimateObject::MouseEnter()
{
    if (Command != zpcmDefault)
        Hint = !RestoreHint.empty() && InRestoreState() ? RestoreHint : NormalHint;
    MouseIn = true;
    if (!MenuTracking && ButtonStyle) {
        Active = true;
        Increment = true;
        if (Down && !DownSkinRect.IsEmpty()) {
            if (Parent)
                Parent->PaintObject(*this);
        } else {
            StartAnimation();
        }
    }
    FireMouseEnter();
    ShowGlowLayer();
}

void TzpSkinAnimateObject::MouseLeave()
{
    if (!MouseIn)
        return;
    MouseIn = false;
    if (!MenuTracking && ButtonStyle) {
        // Play back to the first frame.
        Active = true;
        Increment = false;
        if (Down && !DownSkinRect.IsEmpty()) {
            if (Parent)
                Parent->PaintObject(*this);
        } else {
            StartAnimation();
        }
    }
    FireMouseLeave();
    HideGlowLayer();
}

void TzpSkinAnimateObject::MouseDown(int32_t X, int32_t Y, TMouseButton Button)
{
    TzpActiveSkinObject::MouseDown(X, Y, Button);
    if (!DownSkinRect.IsEmpty() && Button == mbLeft) {
        Frame = CountFrames;
        Down = true;
        if (Parent)
            Parent->PaintObject(*this);
    }
    if (Command == zpcmSysMenu && MouseIn && ButtonStyle && Button == mbLeft)
        OpenMenu(nullptr);
}

void TzpSkinAnimateObject::MouseUp(int32_t X, int32_t Y, TMouseButton Button)
{
    TzpActiveSkinObject::MouseUp(X, Y, Button);
    if (MenuTracking)
        return;
    if (!DownSkinRect.IsEmpty() && Button == mbLeft) {
        Down = false;
        if (Parent)
            Parent->PaintObject(*this);
        StartAnimation();
    }
    if (Command == zpcmDefault) {
        if (MenuItem && MouseIn && ButtonStyle && Button == mbLeft)
            OpenMenu(MenuItem);
        return;
    }
    if (Command != zpcmSysMenu && MouseIn && ButtonStyle && Button == mbLeft)
        DoCommand(); // may free the form: nothing after it
}

void TzpSkinAnimateObject::DblClick()
{
    if (Command == zpcmSysMenu && Parent)
        Parent->CloseForm();
}

void TzpSkinAnimateObject::DoCommand()
{
    if (Parent)
        Parent->ExecuteCommand(Command);
}

void TzpSkinAnimateObject::OpenMenu(TMenuItem* item)
{
    if (!Parent)
        return;
    MenuTracking = true;
    if (Parent->GlowLayerManager())
        Parent->GlowLayerManager()->HideLayer();
    if (Parent->MenuLayerManager())
        Parent->MenuLayerManager()->HideLayer();
    TCustomForm* form = Parent->Form();
    // A menu of its own opens through the form's popups; else the system menu.
    if (item && item->Count() > 0)
        Parent->PopupSkinned(item, ScreenRectOf(ObjectRect));
    else
        Parent->PopupSystemMenu(form->Left() + ObjectRect.left, form->Top() + ObjectRect.bottom);
    // Nothing stays open (no popups, or a plain popup that has closed): the tracking ends here.
    if (!Parent->MenuOpen())
        EndMenuTracking();
}

void TzpSkinAnimateObject::EndMenuTracking()
{
    if (!MenuTracking)
        return;
    MenuTracking = false;
    Frame = CountFrames;
    if (Parent)
        Parent->PaintObject(*this);
    StartAnimation();
}

bool TzpSkinAnimateObject::AnimateStep()
{
    if (!Active || (Down && !DownSkinRect.IsEmpty()))
        return false;
    if (TickAccumulator < TimerInterval) {
        TickAccumulator += 25;
        return true;
    }
    if (Increment) {
        ++Frame;
        if (Frame > CountFrames)
            Frame = 1;
        if (!Cycle && Frame == CountFrames)
            Active = false;
    } else {
        --Frame;
        if (Frame < 1)
            Frame = CountFrames;
        if (!Cycle && Frame == 1)
            Active = false;
    }
    TickAccumulator = 25;
    if (Parent)
        Parent->PaintObject(*this);
    return true;
}

// ---- Caption object ----------------------------------------------------------------------------

TzpSkinCaptionObject::TzpSkinCaptionObject(TzpZephraForm* parent, const TzpDataSkinObject* data)
    : TzpActiveSkinObject(parent, data)
{
    // The caption is hot with the frame, not with the mouse.
    Active = parent && IsDrawnActive(*parent);
    MorphKf = Active ? 1.0 : 0.0;
}

bool TzpSkinCaptionObject::Animates() const
{
    return Parent && Parent->HasSkin() && Parent->SkinData()->EnableSkinEffects && ActivePicture
        && !Caption().animateskinrect.IsEmpty() && Caption().framecount > 0;
}

bool TzpSkinCaptionObject::AnimateStep()
{
    if (!Animates())
        return false;
    if (AnimTicks < Caption().animateinterval) {
        AnimTicks += 25;
        return true;
    }
    if (Active && AnimFrame <= Caption().framecount) {
        ++AnimFrame;
    } else if (!Active && AnimFrame > 0) {
        --AnimFrame;
    } else {
        return false;
    }
    AnimTicks = 25;
    if (Parent)
        Parent->PaintObject(*this);
    return true;
}

void TzpSkinCaptionObject::MouseEnter()
{
    MouseIn = true;
    FireMouseEnter();
}

void TzpSkinCaptionObject::MouseLeave()
{
    MouseIn = false;
    const bool marked = HotQuickButton >= 0 || PressedQuickButton >= 0;
    HotQuickButton = PressedQuickButton = -1;
    if (marked && Parent)
        Parent->PaintObject(*this);
    FireMouseLeave();
}

void TzpSkinCaptionObject::UpdateQuickLayout()
{
    Quick = {};
    if (!Parent || !Parent->HasQuickButtons())
        return;
    TRect base = BaseTextRect();
    if (base.IsEmpty())
        base = TRect(0, 0, ObjectRect.Width(), ObjectRect.Height());
    const TzpDataSkinCaption& cap = Caption();
    TSize divider;
    if (Parent->QuickButtonsShowDivider && (ActivePicture || Picture) && !cap.dividerrect.IsEmpty())
        divider = cap.dividerrect.Size();
    const TCustomImageList& images = *Parent->QuickImageList();
    Quick = LayOutQuickButtons(*Parent->QuickButtons(), {images.Width(), images.Height()}, base, divider);
}

int TzpSkinCaptionObject::QuickButtonAt(TPoint p) const
{
    if (Quick.Empty())
        return -1;
    return Quick.ButtonAt(p.Translated(-ObjectRect.left, -ObjectRect.top));
}

void TzpSkinCaptionObject::MouseMove(int32_t X, int32_t Y)
{
    TzpActiveSkinObject::MouseMove(X, Y);
    const int hot = QuickButtonAt({X, Y});
    if (hot == HotQuickButton || !Parent)
        return;
    HotQuickButton = hot;
    if (Parent->QuickButtonsShowHint && Parent->SkinHint()) {
        Parent->SkinHint()->HideHint();
        if (hot >= 0 && !Parent->QuickButtons()->Items(hot)->Hint().empty())
            Parent->SkinHint()->ActivateHintDelayed(Parent->QuickButtons()->Items(hot)->Hint());
    }
    Parent->PaintObject(*this);
}

void TzpSkinCaptionObject::MouseDown(int32_t X, int32_t Y, TMouseButton Button)
{
    TzpActiveSkinObject::MouseDown(X, Y, Button);
    const int index = QuickButtonAt({X, Y});
    if (Button != mbLeft || index < 0 || !Parent)
        return;
    TzpQuickButtonItem* item = Parent->QuickButtons()->Items(index);
    if (!item->Enabled())
        return;
    HotQuickButton = PressedQuickButton = index;
    Parent->PaintObject(*this);
    if (TPopupMenu* menu = item->PopupMenu()) {
        if (menu->OnPopup)
            menu->OnPopup(menu);
        // The menu opens below the button and the button stays pressed until it closes.
        const TRect button = Quick.buttons[size_t(index)].Translated(ObjectRect.left, ObjectRect.top);
        // Nothing to show it with (no popups registered): the press stays a press.
        Parent->PopupSkinned(menu->Items(), ScreenRectOf(button));
    }
}

void TzpSkinCaptionObject::MouseUp(int32_t X, int32_t Y, TMouseButton Button)
{
    TzpActiveSkinObject::MouseUp(X, Y, Button);
    const int pressed = PressedQuickButton;
    if (Button == mbLeft && pressed >= 0 && Parent) {
        // The button stays pressed while its menu shows (the popups' closing lets it go).
        if (!Parent->MenuOpen()) {
            PressedQuickButton = -1;
            Parent->PaintObject(*this);
        }
        if (QuickButtonAt({X, Y}) == pressed && pressed < Parent->QuickButtons()->Count()) {
            TzpQuickButtonItem* item = Parent->QuickButtons()->Items(pressed);
            if (item->OnClick)
                item->OnClick(item);
            return; // the click may have changed anything
        }
    }
    // On a frame drawn by the layered border the system's caption menu is ours to open.
    if (Button == mbRight && Parent && Parent->LayeredFullBorderShown() && !Parent->DisableSystemMenu) {
        const TPoint p = GetCursorPos();
        Parent->PopupSystemMenu(p.x, p.y);
    }
}

} // namespace zp
