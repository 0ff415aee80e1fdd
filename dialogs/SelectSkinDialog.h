#pragma once
// TzpSelectSkinDialog: the non-visual component that runs the skin selection dialog.
//
//   if (dialog->Execute(skinData->SkinIndex()))
//       skinData->SetSkinIndex(dialog->SelectedSkinIndex());
//
// Execute builds the dialog window (TzpSelectSkinDlgForm) anew, shows it modally and frees it
// before it returns; it tells whether the user confirmed and keeps the chosen index in
// SelectedSkinIndex. Applying the choice is the caller's business.

#include "platform/vcl/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zp {

class TFont;
class TzpCompressedSkinList;
class TzpSkinData;
class TzpSelectSkinDlgForm;

class TzpSelectSkinDialog : public TComponent {
    ZP_CLASS(TzpSelectSkinDialog, TComponent)
public:
    explicit TzpSelectSkinDialog(TComponent* owner);
    ~TzpSelectSkinDialog() override;

    // Shows the dialog with line initialIndex selected. True when it closed with OK; false
    // at once, showing nothing, without a SkinList.
    bool Execute(int initialIndex);
    // The confirmed index: -1 after construction and from the start of every Execute.
    int SelectedSkinIndex() const { return m_selectedSkinIndex; }
    // The dialog window while Execute shows it, else null.
    TzpSelectSkinDlgForm* DlgForm() const { return m_dlgForm; }

    // --- published ------------------------------------------------------------------------------
    TzpCompressedSkinList* SkinList() const { return m_skinList; }
    void SetSkinList(TzpCompressedSkinList* value);
    // The skin of the dialog's own frame.
    TzpSkinData* SkinData() const { return m_skinData; }
    void SetSkinData(TzpSkinData* value);
    // The skin of the dialog's controls and menus; its text table gives the dialog's texts.
    TzpSkinData* CtrlSkinData() const { return m_ctrlSkinData; }
    void SetCtrlSkinData(TzpSkinData* value);
    bool AlphaBlend() const { return m_alphaBlend; }
    void SetAlphaBlend(bool value) { m_alphaBlend = value; }
    uint8_t AlphaBlendValue() const { return m_alphaBlendValue; }
    void SetAlphaBlendValue(uint8_t value) { m_alphaBlendValue = value; }
    bool AlphaBlendAnimation() const { return m_alphaBlendAnimation; }
    void SetAlphaBlendAnimation(bool value) { m_alphaBlendAnimation = value; }
    // The font of the dialog's controls when the skin gives none (assigning copies).
    TFont* DefaultFont() const { return m_defaultFont.get(); }
    void SetDefaultFont(const TFont& font);
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& value) { m_title = value; }

    static void DefineClassProperties(TPropertyTable<TzpSelectSkinDialog>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TzpCompressedSkinList* m_skinList = nullptr;
    TzpSkinData* m_skinData = nullptr;
    TzpSkinData* m_ctrlSkinData = nullptr;
    bool m_alphaBlend = false;
    uint8_t m_alphaBlendValue = 200;
    bool m_alphaBlendAnimation = false;
    std::unique_ptr<TFont> m_defaultFont;
    std::string m_title = "Select skin";
    int m_selectedSkinIndex = -1;
    TzpSelectSkinDlgForm* m_dlgForm = nullptr; // lives only inside Execute
};

} // namespace zp
