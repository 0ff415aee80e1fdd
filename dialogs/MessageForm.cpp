// The message box's window. Index:
//   1. Texts, icons and results of the kinds and buttons
//   2. Building the box
//   3. Keys

#include "dialogs/MessageForm.h"

#include "controls/zpSkinCtrls.h"
#include "dialogs/MessageIcon.h"
#include "dialogs/SelectSkinDlgForm.h"
#include "form/ZephraForm.h"
#include "platform/vcl/Forms.h"
#include "platform/win/SystemIcons.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

// ---- 1. Texts, icons and results -------------------------------------------------------------

namespace {

constexpr int kButtonWidth = 70;
constexpr int kButtonGap = 10;
constexpr int kButtonHeight = 25; // without a button description to take it from

struct KindInfo {
    const char* key;
    const char* builtIn;
    int icon;
};
constexpr KindInfo kKinds[] = {
    {"MSG_CAP_WARNING", "Warning", IDI_EXCLAMATION},
    {"MSG_CAP_ERROR", "Error", IDI_HAND},
    {"MSG_CAP_INFORMATION", "Information", IDI_ASTERISK},
    {"MSG_CAP_CONFIRM", "Confirm", IDI_QUESTION},
};

struct ButtonInfo {
    const char* name;
    const char* key;
    const char* builtIn;
    TModalResult result;
};
constexpr ButtonInfo kButtonInfo[] = {
    {"Yes", "MSG_BTN_YES", "&Yes", mrYes}, {"No", "MSG_BTN_NO", "&No", mrNo},
    {"OK", "MSG_BTN_OK", "OK", mrOk}, {"Cancel", "MSG_BTN_CANCEL", "Cancel", mrCancel},
    {"Abort", "MSG_BTN_ABORT", "&Abort", mrAbort}, {"Retry", "MSG_BTN_RETRY", "&Retry", mrRetry},
    {"Ignore", "MSG_BTN_IGNORE", "&Ignore", mrIgnore}, {"All", "MSG_BTN_ALL", "&All", mrAll},
    {"NoToAll", "MSG_BTN_NOTOALL", "N&oToAll", mrNoToAll},
    {"YesToAll", "MSG_BTN_YESTOALL", "&YesToAll", mrYesToAll},
    {"Help", "MSG_BTN_HELP", "&Help", mrNone}, // helps, does not close
};

const char* const kShowFlagKey = "MSG_CAP_SHOWFLAG";
const char* const kShowFlagText = "Do not display this message again";

bool ValidKind(TMsgDlgType kind) { return kind >= mtWarning && kind < mtCustom; }

} // namespace

std::string TzpMessageForm::KindCaption(const TzpSkinData* ctrlSkinData, TMsgDlgType kind)
{
    if (!ValidKind(kind))
        return Application->Title();
    return DialogText(ctrlSkinData, kKinds[kind].key, kKinds[kind].builtIn);
}

int TzpMessageForm::KindIcon(TMsgDlgType kind) { return ValidKind(kind) ? kKinds[kind].icon : 0; }

std::string TzpMessageForm::ButtonText(const TzpSkinData* ctrlSkinData, TMsgDlgBtn b)
{
    return DialogText(ctrlSkinData, kButtonInfo[b].key, kButtonInfo[b].builtIn);
}

TModalResult TzpMessageForm::ButtonResult(TMsgDlgBtn b) { return kButtonInfo[b].result; }

// ---- 2. Building the box ---------------------------------------------------------------------

TzpMessageForm::TzpMessageForm(TComponent* owner, const TzpSkinMessage& s, const std::string& message,
    TMsgDlgType kind, TMsgDlgButtons buttons, int helpContext)
    : TForm(owner)
    , m_helpContext(helpContext)
{
    TzpSkinData* ctrl = s.CtrlSkinData();
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetKeyPreview(true);
    m_zephraForm = new TzpZephraForm(this);
    m_zephraForm->SetBorderIcons({});
    m_zephraForm->SetSkinData(s.SkinData());
    m_zephraForm->SetMenusSkinData(ctrl);
    m_zephraForm->SetAlphaBlend(s.AlphaBlend());
    m_zephraForm->AlphaBlendAnimation = s.AlphaBlendAnimation();
    m_zephraForm->SetAlphaBlendValue(s.AlphaBlendValue());
    // The window, and with it the skinned frame, exists before the client area is sized.
    HandleNeeded();

    // The buttons take the height of the skin's button.
    int buttonHeight = kButtonHeight;
    if (ctrl && !ctrl->Empty()) {
        const int i = ctrl->FindSkinControl(s.ButtonSkinDataName());
        if (i >= 0)
            if (const auto* d
                = dynamic_cast<const TzpDataSkinButtonControl*>(ctrl->SkinControls()[size_t(i)].get()))
                buttonHeight = d->skinrect.Height();
    }
    int count = 0;
    for (int b = mbYes; b <= mbHelp; ++b)
        if (buttons.Contains(TMsgDlgBtn(b)))
            ++count;
    const int rowWidth = count > 0 ? count * (kButtonWidth + kButtonGap) - kButtonGap : 0;

    SetCaption(KindCaption(ctrl, kind));

    m_label = new TzpSkinStdLabel(this);
    m_label->SetName("Message");
    m_label->SetParent(this);
    m_label->SetFont(*s.DefaultFont());
    m_label->SetDefaultFont(*s.DefaultFont());
    m_label->SetUseSkinFont(s.UseSkinFont());
    m_label->SetSkinDataName(s.MessageLabelSkinDataName());
    m_label->SetSkinData(ctrl);
    m_label->SetAutoSize(true);
    m_label->SetCaption(message);
    m_label->SetBounds(50, 15, m_label->Width(), m_label->Height());
    FitMessage(message, MaxMessageWidth());
    const int labelRight = m_label->Left() + m_label->Width();

    m_icon = new TzpMessageIcon(this);
    m_icon->SetName("Image");
    m_icon->SetParent(this);
    m_icon->SetIconId(KindIcon(kind));
    m_icon->SetBounds(5, std::max(10, m_label->Top() + m_label->Height() / 2 - 16), 32, 32);

    int clientHeight = buttonHeight + m_label->Height() + 50;
    int clientWidth = std::max(rowWidth, labelRight) + 40;

    if (s.ShowAgainFlag()) {
        clientHeight += 40;
        m_checkBox = new TzpSkinCheckRadioBox(this);
        m_checkBox->SetName("checkbox");
        m_checkBox->SetDefaultHeight(30);
        m_checkBox->SetChecked(!s.ShowAgainFlagValue());
        m_checkBox->SetParent(this);
        m_checkBox->SetDefaultFont(*s.DefaultFont());
        m_checkBox->SetUseSkinFont(s.UseSkinFont());
        m_checkBox->SetSkinData(ctrl);
        std::string text
            = ctrl && ctrl->ResourceStrData() ? ctrl->ResourceStrData()->GetResStr(kShowFlagKey) : "";
        if (text.empty())
            text = kShowFlagText;
        m_checkBox->SetCaption(text);
        // Measured in the font the box will draw its text with.
        TFont font;
        font.Assign(*s.DefaultFont());
        if (s.UseSkinFont())
            if (const auto* d
                = dynamic_cast<const TzpDataSkinCheckRadioControl*>(m_checkBox->Description())) {
                font.SetName(d->fontname);
                font.SetHeight(d->fontheight);
            }
        Canvas()->SetFont(font);
        const int w = Canvas()->TextWidth(text);
        clientWidth = std::max(clientWidth, w + 60);
        m_checkBox->SetBounds(5, clientHeight - buttonHeight - 50, w + 55, m_checkBox->DefaultHeight());
    }

    SetClientSize({clientWidth, clientHeight});
    // The skinned frame has its own limits.
    if (m_zephraForm->GetMaxWidth() < Width())
        SetWidth(m_zephraForm->GetMaxWidth());
    else if (Width() < m_zephraForm->GetMinWidth())
        SetWidth(m_zephraForm->GetMinWidth());

    const TMsgDlgBtn defaultButton = buttons.Contains(mbOK) ? mbOK
        : buttons.Contains(mbYes)                           ? mbYes
                                                            : mbRetry;
    const TMsgDlgBtn cancelButton = buttons.Contains(mbCancel) ? mbCancel
        : buttons.Contains(mbNo)                               ? mbNo
                                                               : mbOK;
    int x = (ClientWidth() - rowWidth) / 2;
    for (int i = mbYes; i <= mbHelp; ++i) {
        const TMsgDlgBtn b = TMsgDlgBtn(i);
        if (!buttons.Contains(b))
            continue;
        auto* button = new TzpSkinButton(this);
        m_buttons[b] = button;
        button->SetName(kButtonInfo[b].name);
        button->SetParent(this);
        button->SetCanFocused(true);
        button->SetCaption(ButtonText(ctrl, b));
        button->SetModalResult(ButtonResult(b));
        if (b == defaultButton) {
            button->SetDefault(true);
            m_default = button;
        }
        if (b == cancelButton) {
            button->SetCancel(true);
            m_cancel = button;
        }
        button->SetDefaultHeight(buttonHeight);
        button->SetBounds(x, ClientHeight() - buttonHeight - 10, kButtonWidth, buttonHeight);
        button->SetDefaultFont(*s.DefaultButtonFont());
        button->SetUseSkinFont(s.UseSkinFont());
        button->SetSkinDataName(s.ButtonSkinDataName());
        button->SetSkinData(ctrl);
        if (b == mbHelp) {
            const TzpSkinMessage* owner = &s;
            button->OnClick = [this, owner](TObject*) {
                if (owner->OnHelp)
                    owner->OnHelp(this, m_helpContext);
            };
        }
        x += kButtonWidth + kButtonGap;
    }
}

TzpMessageForm::~TzpMessageForm()
{
    // The skinned frame goes before the window it took over.
    delete m_zephraForm;
}

void TzpMessageForm::DoShow()
{
    TForm::DoShow();
    // The default button holds the focus as the box appears, so Enter answers it.
    TzpSkinButton* first = m_default;
    for (TzpSkinButton* b : m_buttons)
        if (!first && b)
            first = b;
    if (first && first->CanFocus())
        SetActiveControl(first);
}

// The widest the message may be: the box at its widest (the skinned frame's maximum width, at
// most the monitor's) less its frame, the label's left and the margin of 40 on its right.
int TzpMessageForm::MaxMessageWidth() const
{
    const int frame = Width() - ClientWidth();
    return std::max(m_zephraForm->GetMaxWidth() - frame - m_label->Left() - 40, 1);
}

// A message of several lines (CR LF or LF) shows them one under the other, as wide as its widest
// line; a line wider than maxWidth wraps at word breaks within it.
void TzpMessageForm::FitMessage(const std::string& message, int maxWidth)
{
    if (message.find_first_of("\r\n") == std::string::npos && m_label->Width() <= maxWidth)
        return;
    // Each line measured alone, in the label's own font.
    int widest = 1;
    size_t start = 0;
    while (start <= message.size()) {
        size_t end = message.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = message.size();
        m_label->SetCaption(message.substr(start, end - start));
        widest = std::max(widest, m_label->Width());
        if (end < message.size() && message[end] == '\r' && end + 1 < message.size()
            && message[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    m_label->SetCaption(message);
    m_label->SetWidth(std::min(widest, maxWidth));
    m_label->SetWordWrap(true); // the height follows the lines at that width
}

// ---- 3. Keys ---------------------------------------------------------------------------------

void TzpMessageForm::KeyDown(WORD& key, TShiftState shift)
{
    TForm::KeyDown(key, shift);
    // A box without buttons still closes from the keyboard.
    if (key == VK_ESCAPE
        && std::none_of(std::begin(m_buttons), std::end(m_buttons), [](auto* b) { return b; })) {
        key = 0;
        SetModalResult(mrCancel);
    }
}

} // namespace zp
