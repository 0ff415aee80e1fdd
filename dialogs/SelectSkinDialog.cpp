/*
 * Implements TzpSelectSkinDialog: its published property table, the references it holds to a skin
 * list and two skin data, and Execute. The references and the live dialog window are watched
 * through free notifications, and Notification clears whichever one goes away. Execute builds a
 * TzpSelectSkinDlgForm and styles its frame and controls from the properties. It then sizes the
 * form, shows it modally and reads the chosen index from the form's preview skin data. A local
 * guard frees the form on every way out of Execute.
 */
#include "dialogs/SelectSkinDialog.h"

#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "dialogs/SelectSkinDlgForm.h"
#include "form/ZephraForm.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/GraphicsObjects.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <utility>

namespace zp {

// The defaults given here equal the members' initial values in the header.
void TzpSelectSkinDialog::DefineClassProperties(TPropertyTable<TzpSelectSkinDialog>& p)
{
    using T = TzpSelectSkinDialog;
    p.Reference<TzpCompressedSkinList>("SkinList", &T::SkinList, &T::SetSkinList);
    p.Boolean("AlphaBlend", &T::AlphaBlend, &T::SetAlphaBlend, false);
    p.Integer("AlphaBlendValue", &T::AlphaBlendValue, &T::SetAlphaBlendValue, 200);
    p.Boolean("AlphaBlendAnimation", &T::AlphaBlendAnimation, &T::SetAlphaBlendAnimation, false);
    p.Reference<TzpSkinData>("SkinData", &T::SkinData, &T::SetSkinData);
    p.Reference<TzpSkinData>("CtrlSkinData", &T::CtrlSkinData, &T::SetCtrlSkinData);
    // Registered with a getter only: the owned font is changed in place, never replaced.
    p.Object("DefaultFont", &T::DefaultFont);
    p.String("Title", &T::Title, &T::SetTitle, "Select skin");
}

TzpSelectSkinDialog::TzpSelectSkinDialog(TComponent* owner)
    : TComponent(owner)
    , m_defaultFont(std::make_unique<TFont>())
{
    m_defaultFont->SetName("Tahoma");
    m_defaultFont->SetHeight(13);
}

TzpSelectSkinDialog::~TzpSelectSkinDialog()
{
    // Each reference asked its target for a free notification; withdrawing them stops a target
    // from calling back into this freed component. The form needs no entry, as Execute's guard
    // withdraws its own.
    for (TComponent* target : {static_cast<TComponent*>(m_skinList), static_cast<TComponent*>(m_skinData),
             static_cast<TComponent*>(m_ctrlSkinData)})
        if (target)
            target->RemoveFreeNotification(this);
}

void TzpSelectSkinDialog::SetSkinList(TzpCompressedSkinList* value) { SetReference(this, m_skinList, value); }
void TzpSelectSkinDialog::SetSkinData(TzpSkinData* value) { SetReference(this, m_skinData, value); }
void TzpSelectSkinDialog::SetCtrlSkinData(TzpSkinData* value) { SetReference(this, m_ctrlSkinData, value); }

void TzpSelectSkinDialog::SetDefaultFont(const TFont& font) { m_defaultFont->Assign(font); }

void TzpSelectSkinDialog::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    // Separate tests rather than else-if: SkinData and CtrlSkinData may name one skin, and both
    // must be cleared.
    if (component == m_skinList)
        m_skinList = nullptr;
    if (component == m_skinData)
        m_skinData = nullptr;
    if (component == m_ctrlSkinData)
        m_ctrlSkinData = nullptr;
    // Set when the form is freed during the modal loop; Execute and its guard then leave the
    // pointer alone.
    if (component == m_dlgForm)
        m_dlgForm = nullptr;
}

bool TzpSelectSkinDialog::Execute(int initialIndex)
{
    // Cleared first, so every false return leaves -1.
    m_selectedSkinIndex = -1;
    if (!m_skinList)
        return false;
    // m_ctrlSkinData may be null; the form then uses its built-in texts.
    auto* form = new TzpSelectSkinDlgForm(Application, m_ctrlSkinData, m_skinList, initialIndex);
    // The window goes before Execute returns, also when showing it throws; unless something freed
    // it meanwhile (the application's forms freed in its modal loop), which the free notification
    // tells by clearing m_dlgForm.
    m_dlgForm = form;
    // Without this, a form freed elsewhere would leave m_dlgForm pointing at freed memory.
    form->FreeNotification(this);
    struct Free {
        TzpSelectSkinDialog& dialog;
        ~Free()
        {
            // Taking the pointer out first and withdrawing the notification before delete keeps
            // the deletion from calling back into Notification.
            if (TzpSelectSkinDlgForm* f = std::exchange(dialog.m_dlgForm, nullptr)) {
                f->RemoveFreeNotification(&dialog);
                delete f;
            }
        }
    } free {*this};

    form->SetCaption(m_title);
    TzpZephraForm* zf = form->ZephraForm();
    zf->SetBorderIcons({});
    zf->SetSkinData(m_skinData);
    zf->SetMenusSkinData(m_ctrlSkinData);
    zf->SetAlphaBlend(m_alphaBlend);
    zf->AlphaBlendAnimation = m_alphaBlendAnimation;
    zf->SetAlphaBlendValue(m_alphaBlendValue);
    for (TzpSkinCustomControl* c : {static_cast<TzpSkinCustomControl*>(form->OKButton()),
             static_cast<TzpSkinCustomControl*>(form->CancelButton()),
             static_cast<TzpSkinCustomControl*>(form->SkinListBox())}) {
        c->SetDefaultFont(*m_defaultFont);
        c->SetSkinData(m_ctrlSkinData);
    }
    // The skinned frame may need more room than the controls do.
    int width = 420, height = 240;
    // With a loaded frame skin the size grows to its minimum: a minimum width of 500 gives 500 x
    // 240, while 300 keeps 420. With no skin, or an empty one, the size stays 420 x 240.
    if (m_skinData && !m_skinData->Empty()) {
        width = std::max(width, zf->GetMinWidth());
        height = std::max(height, zf->GetMinHeight());
    }
    form->SetClientSize({width, height});

    m_selectedSkinIndex = -1;
    const TModalResult result = form->ShowModal();
    // A cleared m_dlgForm means the form was freed during the modal loop, so it must not be read.
    if (!m_dlgForm || result != mrOk)
        return false;
    // A preview without skin (a start index that selected nothing, a damaged package) is no
    // choice.
    const TzpSkinData* preview = form->PreviewSkinData();
    const int chosen = preview->SkinIndex();
    // m_skinList is tested again because Notification may have cleared it during the modal loop.
    // With 5 skins, chosen 3 counts when the preview is loaded, while chosen 5 or -1 gives -1.
    const bool valid = m_skinList && chosen >= 0 && chosen < m_skinList->Skins()->Count();
    m_selectedSkinIndex = valid && !preview->Empty() ? chosen : -1;
    // True means the user confirmed, even when SelectedSkinIndex stays -1.
    return true;
}

} // namespace zp
