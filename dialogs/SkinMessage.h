#pragma once
// TzpSkinMessage: the non-visual component that shows a modal message box in the skin in force.
//
//   if (messages->ShowMessageBox("Save changes?", mtConfirmation, {mbYes, mbNo, mbCancel}, 0) == mrYes)
//       Save();
//
// ShowMessageBox builds the box (TzpMessageForm) anew, shows it modally, frees it before it
// returns and gives the modal result of the button that closed it. With ShowAgainFlag the box
// carries a "do not show again" check box; its answer is kept in ShowAgainFlagValue (true when
// the user left the box cleared) until the next call.

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Set.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zp {

class TFont;
class TzpMessageForm;
class TzpSkinData;

// The kinds of message: each has its caption and icon; mtCustom takes the application's title
// and shows no icon.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// The buttons, in the order the box shows them.
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp
};
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

using TzpSetShowPosEvent = std::function<void(TObject* sender, int& x, int& y)>;
using TzpMessageHelpEvent = std::function<void(TObject* sender, int helpContext)>;

class TzpSkinMessage : public TComponent {
    ZP_CLASS(TzpSkinMessage, TComponent)
public:
    explicit TzpSkinMessage(TComponent* owner);
    ~TzpSkinMessage() override;

    // Shows the box and returns the modal result of the button that closed it (mrCancel when the
    // frame or the keyboard closed it without one).
    TModalResult ShowMessageBox(
        const std::string& message, TMsgDlgType kind, TMsgDlgButtons buttons, int helpContext);
    // The box while ShowMessageBox shows it, else null.
    TzpMessageForm* MessageForm() const { return m_form; }

    // --- published ------------------------------------------------------------------------------
    bool ShowAgainFlag() const { return m_showAgainFlag; }
    void SetShowAgainFlag(bool value) { m_showAgainFlag = value; }
    bool ShowAgainFlagValue() const { return m_showAgainFlagValue; }
    void SetShowAgainFlagValue(bool value) { m_showAgainFlagValue = value; }
    bool AlphaBlend() const { return m_alphaBlend; }
    void SetAlphaBlend(bool value) { m_alphaBlend = value; }
    bool AlphaBlendAnimation() const { return m_alphaBlendAnimation; }
    void SetAlphaBlendAnimation(bool value) { m_alphaBlendAnimation = value; }
    uint8_t AlphaBlendValue() const { return m_alphaBlendValue; }
    void SetAlphaBlendValue(uint8_t value) { m_alphaBlendValue = value; }
    // The skin of the box's frame.
    TzpSkinData* SkinData() const { return m_skinData; }
    void SetSkinData(TzpSkinData* value);
    // The skin of the box's label, buttons and check box; its text table gives the texts.
    TzpSkinData* CtrlSkinData() const { return m_ctrlSkinData; }
    void SetCtrlSkinData(TzpSkinData* value);
    const std::string& ButtonSkinDataName() const { return m_buttonSkinDataName; }
    void SetButtonSkinDataName(const std::string& value) { m_buttonSkinDataName = value; }
    const std::string& MessageLabelSkinDataName() const { return m_messageLabelSkinDataName; }
    void SetMessageLabelSkinDataName(const std::string& value) { m_messageLabelSkinDataName = value; }
    // The fonts of the label and check box, and of the buttons (assigning copies).
    TFont* DefaultFont() const { return m_defaultFont.get(); }
    void SetDefaultFont(const TFont& font);
    TFont* DefaultButtonFont() const { return m_defaultButtonFont.get(); }
    void SetDefaultButtonFont(const TFont& font);
    bool UseSkinFont() const { return m_useSkinFont; }
    void SetUseSkinFont(bool value) { m_useSkinFont = value; }

    // Kept with the component; the centred box does not call it.
    TzpSetShowPosEvent OnSetShowPos;
    // The "Help" button's click: showing the help for the box's help context is the program's.
    TzpMessageHelpEvent OnHelp;

    TEventNames& EventNames() { return m_events; }
    const TEventNames& EventNames() const { return m_events; }
    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TzpSkinMessage>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool m_showAgainFlag = false;
    bool m_showAgainFlagValue = false;
    bool m_alphaBlend = false;
    bool m_alphaBlendAnimation = false;
    uint8_t m_alphaBlendValue = 200;
    TzpSkinData* m_skinData = nullptr;
    TzpSkinData* m_ctrlSkinData = nullptr;
    std::string m_buttonSkinDataName = "button";
    std::string m_messageLabelSkinDataName = "stdlabel";
    std::unique_ptr<TFont> m_defaultFont;
    std::unique_ptr<TFont> m_defaultButtonFont;
    bool m_useSkinFont = true;
    TEventNames m_events;
    TzpMessageForm* m_form = nullptr; // lives only inside ShowMessageBox
};

} // namespace zp
