// The menu speed button: properties, its two looks, and the press that opens its popup.

#include "controls/SkinMenuSpeedButton.h"

#include "controls/PopupMenuFactory.h"
#include "controls/looks/ButtonLook.h"
#include "controls/looks/UpDownLook.h"
#include "form/FormSeams.h"
#include "form/ZephraForm.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "skin/zpSkinData.h"

namespace zp {

void TzpSkinMenuSpeedButton::DefineClassProperties(TPropertyTable<TzpSkinMenuSpeedButton>& p)
{
    using T = TzpSkinMenuSpeedButton;
    // The defaults given here match what the constructor sets, so only values that differ from
    // them need to be stored.
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "resizetoolbutton");
    p.Integer("ArrowDirection", &T::ArrowDirection, &T::SetArrowDirection, zpadDown);
    p.Reference<TzpZephraForm>("ZephraForm", &T::ZephraForm, &T::SetZephraForm);
    ZP_EVENT_PROPERTY(p, TzpSkinMenuSpeedButton, "OnBeforePopup");
}

TzpSkinMenuSpeedButton::TzpSkinMenuSpeedButton(TComponent* owner)
    : TzpSkinCustomControl(owner)
{
    SetSkinDataName("resizetoolbutton");
    // The default size is 15 by 21 pixels.
    StoreBounds(0, 0, 15, 21);
    // Its items are shown by the skinned form's popups when it has them; the menu's own class
    // (plain or skinned, from the factory) shows them otherwise.
    m_menu = CreateControlPopupMenu(*this);
}

// Clears the form reference through the same setter that made it, so the link is undone before the
// button goes.
TzpSkinMenuSpeedButton::~TzpSkinMenuSpeedButton() { SetZephraForm(nullptr); }

void TzpSkinMenuSpeedButton::Loaded()
{
    TzpSkinCustomControl::Loaded();
    // Events are stored by name and can only be bound once loading is over.
    EventNames().Bind(this, "OnBeforePopup", OnBeforePopup);
}

void TzpSkinMenuSpeedButton::SetArrowDirection(int value)
{
    if (value == m_arrowDirection)
        return;
    m_arrowDirection = value;
    Invalidate();
}

void TzpSkinMenuSpeedButton::SetZephraForm(TzpZephraForm* value)
{
    if (value == m_zephraForm)
        return;
    // SetReference stores the new form; Notification below clears it again if that form is removed
    // first.
    SetReference(this, m_zephraForm, value);
}

void TzpSkinMenuSpeedButton::Notification(TComponent* component, TOperation operation)
{
    TzpSkinCustomControl::Notification(component, operation);
    // Without this the button would keep a pointer to a freed skinned form.
    if (operation == opRemove && component == m_zephraForm)
        m_zephraForm = nullptr;
}

const TzpDataSkinButtonControl* TzpSkinMenuSpeedButton::ButtonDescription() const
{
    return dynamic_cast<const TzpDataSkinButtonControl*>(Description());
}

namespace {

// An open popup wins over hover: the button shows pressed while its menu is up, even after the
// pointer has left.
TzpUpDownButtonState StateOf(bool open, bool hot)
{
    if (open)
        return TzpUpDownButtonState::Pressed;
    return hot ? TzpUpDownButtonState::Hot : TzpUpDownButtonState::Normal;
}

} // namespace

void TzpSkinMenuSpeedButton::DrawDefaultImage(Bitmap& bitmap)
{
    DC dc(&bitmap);
    dc.FillRect(bitmap.Bounds(), clBtnFace);
    const auto state = StateOf(m_popupOpen, MouseIn());
    // The Normal state draws no button face at all; the face appears only when hovered or open.
    if (state == TzpUpDownButtonState::Normal) {
        // A flat button: only the arrow until the pointer comes.
        DrawArrow(dc, bitmap.Bounds(), IsEnabledInTree() ? clBtnText : clBtnShadow, m_arrowDirection);
        return;
    }
    DrawDefaultUpDownButton(dc, bitmap.Bounds(), state, IsEnabledInTree(), m_arrowDirection);
}

void TzpSkinMenuSpeedButton::DrawSkinImage(Bitmap& bitmap)
{
    const TzpDataSkinButtonControl* d = ButtonDescription();
    // A skin with no button description for this control falls back to the built-in look.
    if (!d) {
        DrawDefaultImage(bitmap);
        return;
    }
    DC dc(&bitmap);
    dc.FillRect(bitmap.Bounds(), clBtnFace);
    DrawResizeUpDownButton(dc, m_picture, *d, bitmap.Bounds(), StateOf(m_popupOpen, MouseIn()),
        IsEnabledInTree(), m_arrowDirection);
}

// The explicit ZephraForm comes first. Otherwise it is the skinned form of the form the button
// sits on. If that form is an MDI child, the main form's skinned form is used instead, which may
// be nullptr when the main form has none.
TzpZephraForm* TzpSkinMenuSpeedButton::ResolveZephraForm() const
{
    TzpZephraForm* zf = m_zephraForm;
    if (!zf)
        if (TCustomForm* form = GetParentForm(this))
            zf = FindSkinFormComponent(form);
    // An MDI child's popups are shown by its main form.
    if (zf && zf->Form()->FormStyle() == fsMDIChild)
        if (TCustomForm* main = Application->MainForm(); main && main != zf->Form())
            zf = FindSkinFormComponent(main);
    return zf;
}

void TzpSkinMenuSpeedButton::OpenPopup()
{
    // This ignores a second press while the popup is open. It also does nothing before a window
    // handle exists, because the screen rectangle below comes from ClientToScreen.
    if (m_popupOpen || !HandleAllocated())
        return;
    // OnBeforePopup may free the button, so every step after it checks this token first.
    auto alive = AliveToken();
    // The flag is set and a repaint is queued before the event fires, so the button already looks
    // pressed while a handler fills the menu.
    m_popupOpen = true;
    Invalidate();
    if (OnBeforePopup)
        OnBeforePopup(this);
    if (!*alive)
        return;
    const TRect screen
        = TRect::FromSize(ClientToScreen({0, 0}).x, ClientToScreen({0, 0}).y, Width(), Height());
    TzpZephraForm* zf = ResolveZephraForm();
    // The form's menu skin is preferred; its main skin is used only when no menu skin is set.
    TzpSkinData* skin = zf ? (zf->MenusSkinData() ? zf->MenusSkinData() : zf->SkinData()) : nullptr;
    TzpPopupEngine* engine = zf ? zf->SkinMenu() : nullptr;
    if (engine && skin && !skin->Empty()) {
        // The skinned popups live on the message loop: the button comes up when they close.
        if (engine->Visible())
            zf->CloseSkinMenus();
        zf->EnterMenuMode();
        engine->Popup(this, skin, false, m_menu->Items(), screen, 0);
        // If the engine did not stay visible, no message will close it later, so the button is
        // brought up here at once.
        if (!engine->Visible()) {
            zf->CloseSkinMenus();
            if (*alive)
                PopupClosed();
        }
        return;
    }
    // The plain popup waits until it closed.
    m_menu->Popup(screen.left, screen.bottom);
    if (*alive)
        PopupClosed();
}

void TzpSkinMenuSpeedButton::PopupClosed()
{
    // Calling this again once the popup is closed repaints nothing.
    if (!m_popupOpen)
        return;
    m_popupOpen = false;
    Invalidate();
}

void TzpSkinMenuSpeedButton::WndProc(TMessage& m)
{
    AttachPress();
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        auto alive = AliveToken();
        // At design time a press only goes on to the base handler and never opens the menu.
        if (ComponentState().Contains(csDesigning))
            break;
        OpenPopup();
        // The button was freed during the popup, so the base WndProc must not run on it.
        if (!*alive)
            return;
        break;
    }
    case WM_MOUSEMOVE:
        // Item 0 is the button itself; it repaints only when its hover state actually changed.
        if (m_press.PointerMove(0).Any())
            Invalidate();
        break;
    case WM_MOUSELEAVE:
        if (m_press.PointerLeave().Any())
            Invalidate();
        break;
    case WM_CLOSESKINMENUS:
        PopupClosed();
        // This message is consumed here and not passed to the base class.
        return;
    case WM_DESTROY:
        // The press behaviour lets go of the window before it is destroyed.
        m_press.Detach();
        break;
    default:
        break;
    }
    TzpSkinCustomControl::WndProc(m);
}

} // namespace zp
