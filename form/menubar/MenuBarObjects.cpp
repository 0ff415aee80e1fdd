// What the main menu bar's objects do: hover, press, morph and frame animation of the items, and
// the buttons of a maximized MDI child. Their drawing is in MenuBarDraw.cpp.

#include "form/FormSeams.h"
#include "form/ZephraForm.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

// ---- TzpMenuBarObject ------------------------------------------------------------------------------

bool TzpMenuBarObject::Morphs() const
{
    // Morphing needs the object's own Morphing flag and the bar's skin effects, and it stays off
    // in toolbar mode when items are drawn transparent.
    return Morphing && Parent->SkinEffects()
        && !(Parent->ToolBarMode() && Parent->ToolBarModeItemTransparent());
}

bool TzpMenuBarObject::MorphRunning() const
{
    // A held object with a down rect shows that rect, so no morph runs while it stays pressed.
    if (Down && !DownRect.IsEmpty())
        return false;
    // MorphKf runs from 0 (the inactive look) to 1 (the active look). The morph is still running
    // until it reaches the end that Active points to.
    return (Active && MorphKf < 1) || (!Active && MorphKf > 0);
}

bool TzpMenuBarObject::MorphStep()
{
    if (!Morphs() || !MorphRunning())
        return false;
    // Each tick moves 0.2 toward the target end and clamps, so a full change takes five ticks. For
    // example, an active object at 0.6 goes to 0.8 and then 1.0; MorphRunning is then false and
    // the next step returns false.
    MorphKf = std::clamp(MorphKf + (Active ? 0.2 : -0.2), 0.0, 1.0);
    Parent->DrawObject(*this);
    return true;
}

void TzpMenuBarObject::ReDraw()
{
    // With morphing, the morph timer draws the change step by step; otherwise the new state is
    // drawn at once.
    if (Morphs())
        Parent->StartMorphTimer();
    else
        Parent->DrawObject(*this);
}

void TzpMenuBarObject::MouseEnter()
{
    MouseIn = true;
    Active = true;
    ReDraw();
}

void TzpMenuBarObject::MouseLeave()
{
    MouseIn = false;
    Active = false;
    ReDraw();
}

// ---- TzpSkinMainMenuBarItem -------------------------------------------------------------------------

TzpSkinMainMenuBarItem::TzpSkinMainMenuBarItem(
    TzpSkinMainMenuBar* parent, TMenuItem* item, const TzpDataSkinMainMenuItem* desc)
    : TzpMenuBarObject(parent)
    , MenuItem(item)
    , Desc(desc)
{
    // With no description, the item keeps its member defaults.
    if (!desc)
        return;
    SkinRect = desc->skinrect;
    ActiveSkinRect = desc->activeskinrect;
    // A press draws the first non-empty rect among the down rect, the active rect and the plain
    // skin rect.
    DownRect = !desc->downrect.IsEmpty() ? desc->downrect
                                         : (!ActiveSkinRect.IsEmpty() ? ActiveSkinRect : SkinRect);
    Picture = parent->PictureAt(desc->activepictureindex);
    // Morphing is turned off when the description gives no active rect.
    Morphing = desc->morphing && !ActiveSkinRect.IsEmpty();
    MorphKind = int(desc->morphkind);
}

bool TzpSkinMainMenuBarItem::HasSubItems() const { return MenuItem && MenuItem->Count() > 0; }

bool TzpSkinMainMenuBarItem::Animates() const
{
    // Frame animation needs an animate rect, at least one frame and the bar's skin effects, and it
    // is off in toolbar mode.
    return Desc && !Desc->animateskinrect.IsEmpty() && Desc->framecount > 0 && Parent->SkinEffects()
        && !Parent->ToolBarMode();
}

bool TzpSkinMainMenuBarItem::AnimateStep()
{
    if (!Animates())
        return false;
    // While active, CurrentFrame climbs to framecount + 1; while inactive, it falls back to 0. At
    // either end the step returns false, so AnimateTick can stop its timer.
    if (Active && CurrentFrame <= Desc->framecount)
        ++CurrentFrame;
    else if (!Active && CurrentFrame > 0)
        --CurrentFrame;
    else
        return false;
    Parent->DrawObject(*this);
    return true;
}

void TzpSkinMainMenuBarItem::ReDraw()
{
    // An animated item is drawn by the animate timer at the description's interval instead of by
    // the morph timer.
    if (Animates()) {
        Parent->StartAnimateTimer(Desc->animateinterval);
        return;
    }
    TzpMenuBarObject::ReDraw();
}

void TzpSkinMainMenuBarItem::SetDown()
{
    // The item takes its full active look at once, with no morph toward it.
    MorphKf = 1;
    Down = true;
    Parent->DrawObject(*this);
    TzpZephraForm* zf = Parent->ZephraForm();
    if (!zf)
        return;
    if (!zf->InMainMenuMode() && zf->OnMainMenuEnter)
        zf->OnMainMenuEnter(Parent);
    // The popup is placed against the item's rect in screen coordinates: the top-left is
    // converted, and the width and height are kept.
    const TPoint tl = Parent->ClientToScreen(ObjectRect.TopLeft());
    const TRect r(tl.x, tl.y, tl.x + ObjectRect.Width(), tl.y + ObjectRect.Height());
    // Both modes are entered before the popup opens, so MenuBarKey, which needs MainMenuMode,
    // handles the keys while the popup is open.
    zf->EnterMenuMode();
    zf->EnterMainMenuMode();
    if (TzpPopupEngine* engine = zf->SkinMenu())
        engine->Popup(Parent, Parent->SkinData(), Parent->PopupToUp(), MenuItem, r, 0);
}

void TzpSkinMainMenuBarItem::SetUp()
{
    Down = false;
    Active = false;
    MouseIn = false;
    if (Animates()) {
        // An item that animates while inactive restarts from the last frame (framecount + 1) and
        // the timer runs it back to 0; any other item jumps straight to frame 0.
        CurrentFrame = Desc->inactiveanimation ? Desc->framecount + 1 : 0;
        ReDraw();
    } else if (Morphs()) {
        // MorphKf at 1 with Active false makes the morph timer fade the item back from the active
        // look.
        MorphKf = 1;
        ReDraw();
    } else
        Parent->DrawObject(*this);
}

void TzpSkinMainMenuBarItem::MouseEnter()
{
    if (TzpSkinMainMenuBarItem* down = Parent->DownItem(this)) {
        // A popup of another item is open: this item's opens instead.
        down->SetUp();
        Active = true;
        MouseIn = true;
        // The new item shows its full active look at once, with no fade-in.
        MorphKf = 1;
        // Click runs the menu item's own click handling before its sub-menu pops up, just as a
        // mouse press does.
        if (HasSubItems())
            MenuItem->Click();
        SetDown();
    } else {
        // Without an open popup only one item is hot, so the item highlighted before (for example
        // by the keyboard) leaves first.
        if (TzpSkinMainMenuBarItem* active = Parent->ActiveItem(this))
            active->MouseLeave();
        MouseIn = true;
        Active = true;
        ReDraw();
    }
    Parent->ItemEntered(*this);
}

void TzpSkinMainMenuBarItem::MouseLeave()
{
    Active = false;
    MouseIn = false;
    // An item that animates only while active snaps back to frame 0 instead of running backwards.
    if (Animates() && !Desc->inactiveanimation) {
        CurrentFrame = 0;
        Parent->DrawObject(*this);
    }
    // A pressed item that leaves jumps to the inactive end of the morph, so it does not fade out.
    if (Morphs() && Down)
        MorphKf = 0;
    ReDraw();
    Parent->ItemLeft(*this);
}

void TzpSkinMainMenuBarItem::MouseDown(int, int, TMouseButton button)
{
    TzpZephraForm* zf = Parent->ZephraForm();
    if (button != mbLeft || !Enabled || !zf)
        return;
    // An item with a sub-menu shows the accelerator marks and opens its popup. An item without one
    // ends any menu state and runs its command at once.
    if (HasSubItems()) {
        Parent->ShowAccelerators();
        MenuItem->Click();
        SetDown();
        return;
    }
    if (zf->InMainMenuMode())
        zf->LeaveMainMenuMode();
    else if (zf->MenuOpen())
        zf->CloseSkinMenus();
    Parent->DrawObject(*this);
    // The command goes through its menu, as a click on the platform's bar does.
    TMenuItem* item = MenuItem;
    // When the parent menu dispatches the command, Click is skipped, so the command runs once.
    if (TMenu* menu = item->GetParentMenu(); menu && menu->DispatchCommand(item->Command()))
        return;
    item->Click();
}

// ---- TzpSkinMainMenuBarButton -----------------------------------------------------------------------

TzpSkinMainMenuBarButton::TzpSkinMainMenuBarButton(
    TzpSkinMainMenuBar* parent, Kind command, const TzpDataSkinMainMenuBarButton* desc)
    : TzpMenuBarObject(parent)
    , Command(command)
    , Desc(desc)
{
    if (!desc)
        return;
    SkinRect = desc->skinrect;
    ActiveSkinRect = desc->activeskinrect;
    // A button's down rect has no fallback: an empty one leaves the press without a down picture.
    DownRect = desc->downrect;
    Picture = parent->PictureAt(desc->activepictureindex);
    Morphing = desc->morphing && !ActiveSkinRect.IsEmpty();
    MorphKind = int(desc->morphkind);
}

void TzpSkinMainMenuBarButton::MouseEnter()
{
    // A pressed system-menu button keeps its look while its menu is open.
    if (Command == SystemMenu && Down)
        return;
    TzpMenuBarObject::MouseEnter();
}

void TzpSkinMainMenuBarButton::MouseLeave()
{
    if (Command == SystemMenu && Down)
        return;
    TzpMenuBarObject::MouseLeave();
}

void TzpSkinMainMenuBarButton::MouseDown(int, int, TMouseButton button)
{
    if (button != mbLeft || !Enabled)
        return;
    // The system-menu button acts at the press, so its menu opens under the held button. The other
    // buttons act at the release.
    Down = true;
    // With a down rect, MorphKf is set to its active end, so after the release the morph fades
    // from the full active look.
    if (Morphs() && !DownRect.IsEmpty())
        MorphKf = 1;
    Parent->DrawObject(*this);
    if (Command == SystemMenu)
        Act();
}

void TzpSkinMainMenuBarButton::MouseUp(int, int, TMouseButton button)
{
    // Only a button that saw the press acts, and only if it is still Active (hovered) when the
    // button comes up.
    if (button != mbLeft || Command == SystemMenu || !Down)
        return;
    Down = false;
    Parent->DrawObject(*this);
    if (Active)
        Act();
}

void TzpSkinMainMenuBarButton::DblClick()
{
    // A double-click on the system-menu button closes the open skin menus and then the maximized
    // child.
    if (Command != SystemMenu)
        return;
    if (TzpZephraForm* zf = Parent->ZephraForm())
        zf->CloseSkinMenus();
    if (TCustomForm* child = Parent->MaximizedChild())
        child->Close();
}

void TzpSkinMainMenuBarButton::Act()
{
    TCustomForm* child = Parent->MaximizedChild();
    if (!child)
        return;
    // The child's skin form component, when it has one, takes the state change instead of the form
    // itself.
    TzpZephraForm* childForm = FindSkinFormComponent(child);
    auto setState = [&](TWindowState state) {
        if (childForm)
            childForm->SetWindowState(state);
        else
            child->SetWindowState(state);
    };
    switch (Command) {
    case Close:
        child->Close(); // may free the child and, through the main form, this button
        return;
    case Restore:
        setState(wsNormal);
        return;
    case Minimize:
        setState(wsMinimized);
        return;
    case SystemMenu:
        // The bar repaints, then a skinned child's system menu opens at the button's bottom-left
        // corner in screen coordinates. A child without a skin form component gets no menu.
        Parent->Invalidate();
        if (childForm) {
            const TPoint at = Parent->ClientToScreen(TPoint(ObjectRect.left, ObjectRect.bottom));
            childForm->PopupSystemMenu(at.x, at.y);
        }
        return;
    }
}

} // namespace zp
