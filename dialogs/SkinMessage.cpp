/*
 * Implements TzpSkinMessage: its property table, two skin data references watched through free
 * notifications, the binding of the OnSetShowPos handler on load, and ShowMessageBox.
 * ShowMessageBox hands the component itself to a new TzpMessageForm and shows the form modally. A
 * close with no button becomes mrCancel, and the check box's answer is copied into
 * ShowAgainFlagValue. A local guard frees the form on every way out.
 */
#include "dialogs/SkinMessage.h"

#include "controls/zpSkinCtrls.h"
#include "dialogs/MessageForm.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/GraphicsObjects.h"
#include "skin/zpSkinData.h"

#include <utility>

namespace zp {

// The defaults given here equal the members' initial values in the header.
void TzpSkinMessage::DefineClassProperties(TPropertyTable<TzpSkinMessage>& p)
{
    using T = TzpSkinMessage;
    p.Boolean("ShowAgainFlag", &T::ShowAgainFlag, &T::SetShowAgainFlag, false);
    p.Boolean("ShowAgainFlagValue", &T::ShowAgainFlagValue, &T::SetShowAgainFlagValue, false);
    p.Boolean("AlphaBlend", &T::AlphaBlend, &T::SetAlphaBlend, false);
    p.Boolean("AlphaBlendAnimation", &T::AlphaBlendAnimation, &T::SetAlphaBlendAnimation, false);
    p.Integer("AlphaBlendValue", &T::AlphaBlendValue, &T::SetAlphaBlendValue, 200);
    p.Reference<TzpSkinData>("SkinData", &T::SkinData, &T::SetSkinData);
    p.Reference<TzpSkinData>("CtrlSkinData", &T::CtrlSkinData, &T::SetCtrlSkinData);
    p.String("ButtonSkinDataName", &T::ButtonSkinDataName, &T::SetButtonSkinDataName, "button");
    p.String("MessageLabelSkinDataName", &T::MessageLabelSkinDataName, &T::SetMessageLabelSkinDataName,
        "stdlabel");
    p.Object("DefaultFont", &T::DefaultFont);
    p.Object("DefaultButtonFont", &T::DefaultButtonFont);
    p.Boolean("UseSkinFont", &T::UseSkinFont, &T::SetUseSkinFont, true);
    // Only the handler's name is published; Loaded binds that name to the OnSetShowPos member.
    ZP_EVENT_PROPERTY(p, T, "OnSetShowPos");
}

TzpSkinMessage::TzpSkinMessage(TComponent* owner)
    : TComponent(owner)
    , m_defaultFont(std::make_unique<TFont>())
    , m_defaultButtonFont(std::make_unique<TFont>())
{
    // Both fonts start out alike: Tahoma, height 13.
    for (TFont* f : {m_defaultFont.get(), m_defaultButtonFont.get()}) {
        f->SetName("Tahoma");
        f->SetHeight(13);
    }
}

TzpSkinMessage::~TzpSkinMessage()
{
    // Withdraws the notifications the references asked for. m_form needs no entry, since
    // ShowMessageBox's guard withdraws its own.
    for (TzpSkinData* target : {m_skinData, m_ctrlSkinData})
        if (target)
            target->RemoveFreeNotification(this);
}

void TzpSkinMessage::Loaded()
{
    TComponent::Loaded();
    // Runs after the base class's Loaded, so the stored properties have been read and the recorded
    // handler name can be bound.
    m_events.Bind(this, "OnSetShowPos", OnSetShowPos);
}

// Each reference asks for its own notification (requests count), so the two may name one skin.
void TzpSkinMessage::SetSkinData(TzpSkinData* value) { SetReference(this, m_skinData, value); }
void TzpSkinMessage::SetCtrlSkinData(TzpSkinData* value) { SetReference(this, m_ctrlSkinData, value); }
void TzpSkinMessage::SetDefaultFont(const TFont& font) { m_defaultFont->Assign(font); }
void TzpSkinMessage::SetDefaultButtonFont(const TFont& font) { m_defaultButtonFont->Assign(font); }

void TzpSkinMessage::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    // Separate tests: when both references name one skin, both are cleared.
    if (component == m_skinData)
        m_skinData = nullptr;
    if (component == m_ctrlSkinData)
        m_ctrlSkinData = nullptr;
    // Set when the box is freed during the modal loop; ShowMessageBox and its guard then leave it
    // alone.
    if (component == m_form)
        m_form = nullptr;
}

TModalResult TzpSkinMessage::ShowMessageBox(
    const std::string& message, TMsgDlgType kind, TMsgDlgButtons buttons, int helpContext)
{
    // The form is handed the component itself and takes its skins, fonts and flags from it.
    auto* form = new TzpMessageForm(Application, *this, message, kind, buttons, helpContext);
    // The box goes before this returns, also when showing it throws; unless something freed it
    // meanwhile, which the free notification tells by clearing m_form.
    m_form = form;
    form->FreeNotification(this);
    struct Free {
        TzpSkinMessage& owner;
        ~Free()
        {
            // Withdrawing the notification before delete keeps the deletion from calling back into
            // Notification.
            if (TzpMessageForm* f = std::exchange(owner.m_form, nullptr)) {
                f->RemoveFreeNotification(&owner);
                delete f;
            }
        }
    } free {*this};

    TModalResult result = form->ShowModal();
    // The box was freed meanwhile: the answer is mrCancel, and the form is not touched.
    if (!m_form)
        return mrCancel;
    // Closed through the frame: no button answered.
    if (result == mrNone)
        result = mrCancel;
    // Only a box built with the check box has one; otherwise ShowAgainFlagValue keeps its earlier
    // value. A ticked box gives false, a cleared one true.
    if (TzpSkinCheckRadioBox* box = form->CheckBox())
        m_showAgainFlagValue = !box->Checked();
    return result;
}

} // namespace zp
