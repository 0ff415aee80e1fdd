#pragma once
// TzpMessageForm: the window of the skinned message box, built in code for one ShowMessageBox.
//
//   +------------------------------------------+   client width: the wider of the button row
//   | [icon]  Message label (auto-sized)        |   and the label's right edge, plus 40 (and
//   |                                           |   the check box's text plus 60)
//   | [x] Do not display this message again     |   only with ShowAgainFlag (40 more high)
//   |        [ Yes ] [ No ] [ Cancel ]          |   70 wide, 10 apart, centred, 10 from the bottom
//   +------------------------------------------+
//
// Its own skinned-form component draws the frame from the message component's SkinData; the
// label, buttons and check box are drawn by its CtrlSkinData. The default button answers Enter
// and the cancel button Escape; a box without buttons closes on Escape.

#include "dialogs/SkinMessage.h"
#include "platform/vcl/Form.h"

#include <string>

namespace zp {

class TzpMessageIcon;
class TzpSkinButton;
class TzpSkinCheckRadioBox;
class TzpSkinStdLabel;
class TzpZephraForm;

class TzpMessageForm : public TForm {
    ZP_CLASS(TzpMessageForm, TForm)
public:
    // Builds the whole box (hidden) from settings' skins, fonts and flags.
    TzpMessageForm(TComponent* owner, const TzpSkinMessage& settings, const std::string& message,
        TMsgDlgType kind, TMsgDlgButtons buttons, int helpContext);
    ~TzpMessageForm() override;

    TzpZephraForm* ZephraForm() const { return m_zephraForm; }
    TzpSkinStdLabel* MessageLabel() const { return m_label; }
    TzpMessageIcon* Icon() const { return m_icon; }
    // Null without ShowAgainFlag.
    TzpSkinCheckRadioBox* CheckBox() const { return m_checkBox; }
    // The button of b, or null when the set does not hold it.
    TzpSkinButton* Button(TMsgDlgBtn b) const { return m_buttons[b]; }
    TzpSkinButton* DefaultButton() const { return m_default; }
    TzpSkinButton* CancelButton() const { return m_cancel; }
    int HelpContext() const { return m_helpContext; }

    // The caption of a kind, the text and the modal result of a button (texts from ctrlSkinData's
    // text table when it has one).
    static std::string KindCaption(const TzpSkinData* ctrlSkinData, TMsgDlgType kind);
    static int KindIcon(TMsgDlgType kind);
    static std::string ButtonText(const TzpSkinData* ctrlSkinData, TMsgDlgBtn b);
    static TModalResult ButtonResult(TMsgDlgBtn b);

protected:
    void DoShow() override;
    void KeyDown(WORD& key, TShiftState shift) override;

private:
    int MaxMessageWidth() const;
    void FitMessage(const std::string& message, int maxWidth);

    TzpZephraForm* m_zephraForm = nullptr;
    TzpSkinStdLabel* m_label = nullptr;
    TzpMessageIcon* m_icon = nullptr;
    TzpSkinCheckRadioBox* m_checkBox = nullptr;
    TzpSkinButton* m_buttons[mbHelp + 1] = {};
    TzpSkinButton* m_default = nullptr;
    TzpSkinButton* m_cancel = nullptr;
    int m_helpContext = 0;
};

} // namespace zp
