// Caption objects — the behaviour of buttons (press, release, menu, glow) and of the
// window buttons (commands, restore state, hints). Drawing is in CaptionObjectsDraw.cpp.
//
// A window button carries out its command at the release of the left button while it is hot,
// that is while the mouse is still over it: a press that is dragged off the button and released
// elsewhere does nothing. The close button first returns to its normal look, then closes (the
// close may free the form); the others carry out the command first so that the button is drawn
// in the look of the new window state.

#include "form/caption/CaptionObjects.h"

#include "form/ZephraForm.h"
#include "form/frame/FramePainter.h"
#include "graphics/LayerWindow.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Menus.h"
#include "skin/SkinData.h"

namespace zp {

// ---- Button ------------------------------------------------------------------------------------

TzpSkinButtonObject::TzpSkinButtonObject(TzpZephraForm* parent, const TzpDataSkinObject* data)
    : TzpActiveSkinObject(parent, data)
{
    if (auto* b = dynamic_cast<const TzpDataSkinButton*>(data)) {
        DownRect = b->downrect;
        DisabledRect = b->disableskinrsect;
    }
    // The pressed and disabled looks live in the active picture.
    if (!ActivePicture)
        DownRect = DisabledRect = TRect();
}

void TzpSkinButtonObject::ShowGlowLayer() { ShowGlowThrough(GlowManager()); }

void TzpSkinButtonObject::HideGlowLayer()
{
    if (!Parent)
        return;
    TzpLayerManager* layers = GlowManager() == 0 ? Parent->GlowLayerManager() : Parent->MenuLayerManager();
    if (layers)
        layers->HideLayer();
}

bool TzpSkinButtonObject::MorphInProgress()
{
    // A menu button stays pressed while its menu is open: nothing to morph.
    if (MenuItem && Down)
        return false;
    return TzpActiveSkinObject::MorphInProgress();
}

void TzpSkinButtonObject::SetDown(bool value)
{
    Down = value;
    if (MorphAllowed() && Active)
        MorphKf = 1.0;
    if (Parent)
        Parent->PaintObject(*this);
    if (MorphAllowed() && !Down)
        RequestRepaint();
}

void TzpSkinButtonObject::OpenMenu()
{
    if (!MenuItem || MenuItem->Count() == 0 || !Parent)
        return;
    if (Parent->GlowLayerManager())
        Parent->GlowLayerManager()->HideLayer();
    if (Parent->MenuLayerManager())
        Parent->MenuLayerManager()->HideLayer();
    if (MouseIn)
        ShowGlowLayer();
    // The item's children open beside the button through the form's skinned popups; the button
    // stays down until they close (ReleaseMenuObjects). Nothing to show them with: it comes up.
    if (!Parent->PopupSkinned(MenuItem, ScreenRectOf(ObjectRect), PopupUp))
        Parent->CloseSkinMenus();
}

void TzpSkinButtonObject::MouseDown(int32_t X, int32_t Y, TMouseButton Button)
{
    if (!Enabled)
        return;
    if (Button == mbLeft && !Down) {
        SetDown(true);
        OpenMenu();
    }
    TzpActiveSkinObject::MouseDown(X, Y, Button);
}

void TzpSkinButtonObject::MouseUp(int32_t X, int32_t Y, TMouseButton Button)
{
    if (!Enabled)
        return;
    // A menu that has nothing to show leaves a plain button, which comes up at the release.
    if (Button == mbLeft && (!MenuItem || MenuItem->Count() == 0) && Down)
        SetDown(false);
    TzpActiveSkinObject::MouseUp(X, Y, Button);
}

void TzpSkinButtonObject::MouseEnter()
{
    MouseIn = Active = true;
    if (DownRect.IsEmpty() || !Down) {
        if (!ActiveSkinRect.IsEmpty())
            RequestRepaint();
        if (MenuItem)
            ShowGlowLayer();
    } else {
        // Back over the button while it is held: the pressed look at once.
        if (MorphAllowed())
            MorphKf = 1.0;
        if (Parent)
            Parent->PaintObject(*this);
    }
    FireMouseEnter();
    if (!MenuItem)
        ShowGlowLayer();
}

void TzpSkinButtonObject::MouseLeave()
{
    MouseIn = Active = false;
    if (!(MenuItem && Down)) {
        if (MenuItem)
            HideGlowLayer();
        if (Parent)
            Parent->PaintObject(*this);
        RequestRepaint();
    }
    FireMouseLeave();
    if (!MenuItem)
        HideGlowLayer();
}

// ---- Release at the popups' close ----------------------------------------------------------

void TzpZephraForm::ReleaseMenuObjects()
{
    const TDispatchScope dispatch; // frees during it wait for its end
    for (auto& o : ActiveObjects)
        if (auto* caption = dynamic_cast<TzpSkinCaptionObject*>(o.get());
            caption && caption->PressedQuickButton >= 0) {
            caption->PressedQuickButton = -1;
            PaintObject(*caption);
        }
    for (auto& o : ActiveObjects) {
        auto* button = dynamic_cast<TzpSkinButtonObject*>(o.get());
        if (button && button->MenuItem && button->Down) {
            if (!button->MouseIn)
                button->HideGlowLayer();
            button->SetDown(false);
            return;
        }
        auto* animate = dynamic_cast<TzpSkinAnimateObject*>(o.get());
        if (animate && animate->MenuTracking) {
            animate->EndMenuTracking();
            return;
        }
    }
}

// ---- Window button -----------------------------------------------------------------------------

TzpSkinStdButtonObject::TzpSkinStdButtonObject(TzpZephraForm* parent, const TzpDataSkinObject* data)
    : TzpSkinButtonObject(parent, data)
{
    if (auto* b = dynamic_cast<const TzpDataSkinStdButton*>(data)) {
        Command = b->command;
        RestoreRect = b->restorerect;
        RestoreActiveRect = b->restoreactiverect;
        RestoreInActiveRect = b->restoreinactiverect;
        RestoreDownRect = b->restoredownrect;
        RestoreHint = b->restorehint;
    }
    NormalHint = Hint;
    if (!ActivePicture)
        RestoreRect = RestoreActiveRect = RestoreInActiveRect = RestoreDownRect = TRect();
}

TzpSkinStdButtonObject::TzpSkinStdButtonObject(TzpZephraForm* parent, std::string name, TzpStdCommand command)
    : TzpSkinButtonObject(parent, nullptr)
{
    IDName = std::move(name);
    Command = command;
    FromSkin = false;
    SkinRectInAPicture = true;
    SkinRect = ActiveSkinRect = InActiveSkinRect = ObjectRect = TRect(0, 0, 1, 1);
    Picture = nullptr;
}

bool TzpSkinStdButtonObject::IsIconButton() const
{
    return Command == zpcmSysMenu && Parent && Parent->ShowIcon() && SkinRectInAPicture;
}

bool TzpSkinStdButtonObject::InRestoreState() const
{
    return Parent && Parent->CommandInRestoreState(Command);
}

bool TzpSkinStdButtonObject::IsInObject(int32_t X, int32_t Y)
{
    return IsIconButton() || TzpSkinButtonObject::IsInObject(X, Y);
}

void TzpSkinStdButtonObject::ShowGlowLayer()
{
    if (!IsIconButton())
        TzpSkinButtonObject::ShowGlowLayer();
}

void TzpSkinStdButtonObject::HideGlowLayer()
{
    if (!IsIconButton())
        TzpSkinButtonObject::HideGlowLayer();
}

bool TzpSkinStdButtonObject::MorphInProgress()
{
    return !IsIconButton() && TzpSkinButtonObject::MorphInProgress();
}

void TzpSkinStdButtonObject::MouseEnter()
{
    if (Command != zpcmDefault)
        Hint = !RestoreHint.empty() && InRestoreState() ? RestoreHint : NormalHint;
    if (IsIconButton()) {
        MouseIn = Active = true;
        FireMouseEnter();
        return;
    }
    TzpSkinButtonObject::MouseEnter();
}

void TzpSkinStdButtonObject::MouseLeave()
{
    if (IsIconButton()) {
        MouseIn = Active = false;
        FireMouseLeave();
        return;
    }
    TzpSkinButtonObject::MouseLeave();
}

void TzpSkinStdButtonObject::MouseDown(int32_t X, int32_t Y, TMouseButton Button)
{
    if (Enabled && Button == mbLeft && !Down) {
        if (!IsIconButton())
            SetDown(true);
        if (Command == zpcmSysMenu && Parent) {
            // The system menu opens under the button at the press.
            TCustomForm* form = Parent->Form();
            Parent->PopupSystemMenu(form->Left() + ObjectRect.left, form->Top() + ObjectRect.bottom);
        }
    }
    TzpActiveSkinObject::MouseDown(X, Y, Button);
}

void TzpSkinStdButtonObject::MouseUp(int32_t X, int32_t Y, TMouseButton Button)
{
    const bool carryOut = Active && Button == mbLeft;
    if (Command == zpcmClose) {
        TzpSkinButtonObject::MouseUp(X, Y, Button);
        if (carryOut)
            DoCommand(); // may free the form: nothing after it
        return;
    }
    if (carryOut)
        DoCommand();
    if (IsIconButton()) {
        TzpActiveSkinObject::MouseUp(X, Y, Button);
        return;
    }
    TzpSkinButtonObject::MouseUp(X, Y, Button);
}

void TzpSkinStdButtonObject::DblClick()
{
    if (Command == zpcmSysMenu && Parent)
        Parent->CloseForm();
}

void TzpSkinStdButtonObject::DoCommand()
{
    if (Parent)
        Parent->ExecuteCommand(Command);
}

} // namespace zp
