#include "dialogs/SelectSkinDlgForm.h"

#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "form/ZephraForm.h"
#include "platform/vcl/Forms.h"
#include "skin/zpSkinData.h"

namespace zp {

namespace {

// The layout of the client area.
constexpr TRect kListBounds = TRect::FromSize(10, 10, 170, 170);
constexpr TRect kPreviewBounds = TRect::FromSize(190, 10, 220, 170);
constexpr TRect kPreviewButtonBounds = TRect::FromSize(20, 20, 100, 25); // height: the skin's
constexpr TRect kOKBounds = TRect::FromSize(260, 200, 70, 25);
constexpr TRect kCancelBounds = TRect::FromSize(340, 200, 70, 25);

void Place(TControl* control, TWinControl* parent, const TRect& r)
{
    control->SetParent(parent);
    control->SetBounds(r.left, r.top, r.Width(), r.Height());
}

} // namespace

std::string DialogText(const TzpSkinData* ctrlSkinData, const char* key, const char* builtIn)
{
    if (ctrlSkinData && ctrlSkinData->ResourceStrData())
        return ctrlSkinData->ResourceStrData()->GetResStr(key);
    return builtIn;
}

TzpSelectSkinDlgForm::TzpSelectSkinDlgForm(
    TComponent* owner, TzpSkinData* ctrlSkinData, TzpCompressedSkinList* skinList, int initialIndex)
    : TForm(owner)
{
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    m_zephraForm = new TzpZephraForm(this);

    // The preview: a child form, hidden until everything on it is in place.
    m_previewForm = new TForm(this);
    m_previewForm->SetName("PreviewForm");
    m_previewForm->SetVisible(false);
    Place(m_previewForm, this, kPreviewBounds);
    m_previewForm->SetCaption(DialogText(ctrlSkinData, "MSG_PREVIEWSKIN", "Preview"));
    m_previewForm->SetEnabled(false);

    m_previewSkinData = new TzpSkinData(this);
    if (ctrlSkinData && ctrlSkinData->ResourceStrData())
        m_previewSkinData->SetResourceStrData(ctrlSkinData->ResourceStrData());

    m_previewButton = new TzpSkinButton(m_previewForm);
    m_previewButton->SetName("PreviewButton");
    Place(m_previewButton, m_previewForm, kPreviewButtonBounds);
    m_previewButton->SetCaption(DialogText(ctrlSkinData, "MSG_PREVIEWBUTTON", "Button"));
    m_previewButton->SetSkinData(m_previewSkinData);

    m_previewZephraForm = new TzpZephraForm(m_previewForm);
    m_previewZephraForm->PreviewMode = true;
    TzpBorderIcons icons = m_previewZephraForm->BorderIcons();
    icons.Exclude(TzpBorderIcon::biSystemMenu);
    m_previewZephraForm->SetBorderIcons(icons);
    m_previewZephraForm->SetSkinData(m_previewSkinData);

    m_okButton = new TzpSkinButton(this);
    m_okButton->SetName("OKButton");
    Place(m_okButton, this, kOKBounds);
    m_okButton->SetCaption(DialogText(ctrlSkinData, "MSG_BTN_OK", "OK"));
    m_okButton->SetDefault(true);
    m_okButton->SetModalResult(mrOk);
    m_okButton->SetCanFocused(true);

    m_cancelButton = new TzpSkinButton(this);
    m_cancelButton->SetName("CancelButton");
    Place(m_cancelButton, this, kCancelBounds);
    m_cancelButton->SetCaption(DialogText(ctrlSkinData, "MSG_BTN_CANCEL", "Cancel"));
    m_cancelButton->SetCancel(true);
    m_cancelButton->SetModalResult(mrCancel);
    m_cancelButton->SetCanFocused(true);

    m_listBox = new TzpSkinListBox(this);
    m_listBox->SetName("SkinListBox");
    Place(m_listBox, this, kListBounds);
    m_listBox->OnListBoxClick = [this](TObject*) { ListClick(); };
    m_listBox->OnListBoxDblClick = [this](TObject*) { ListDblClick(); };

    TzpSkinListItems* skins = skinList->Skins();
    for (int i = 0; i < skins->Count(); ++i) {
        const TzpSkinListItem* item = skins->Items(i);
        m_listBox->Items()->Add(item->Description().empty() ? item->Name() : item->Description());
    }

    // An index outside the list selects no line.
    m_listBox->SetItemIndex(initialIndex < skins->Count() ? initialIndex : -1);
    // The preview's window exists before its skin loads, so that it hears of the load.
    m_previewForm->HandleNeeded();
    // The index first, then the list: setting the list loads the skin when the index is valid.
    m_previewSkinData->SetSkinIndex(initialIndex);
    try {
        m_previewSkinData->SetSkinList(skinList);
    } catch (const std::exception&) {
        // A damaged package is told of; the preview stays without skin.
        Application->HandleException(this);
        m_listBox->SetItemIndex(-1);
    }

    // Placed, keeping the size its skinned frame gave it.
    m_previewForm->SetBounds(
        kPreviewBounds.left, kPreviewBounds.top, m_previewForm->Width(), m_previewForm->Height());
    m_previewForm->Show();
}

void TzpSelectSkinDlgForm::DoShow()
{
    TForm::DoShow();
    // The list takes the input focus as the window appears.
    if (m_listBox->ListBox()->CanFocus())
        SetActiveControl(m_listBox->ListBox());
}

TzpSelectSkinDlgForm::~TzpSelectSkinDlgForm()
{
    // The skinned frames go before the windows they took over (their layer windows would call
    // back into a dying form); the preview's first, as it lives inside the dialog.
    delete m_previewZephraForm;
    delete m_zephraForm;
}

void TzpSelectSkinDlgForm::ListClick()
{
    const int shown = m_previewSkinData->Empty() ? -1 : m_previewSkinData->SkinIndex();
    try {
        // With no line selected this is -1, which the skin data ignores.
        m_previewSkinData->SetSkinIndex(m_listBox->ItemIndex());
    } catch (const std::exception&) {
        // A damaged package is told of, and the dialog stays as it was: the line and the skin
        // shown before (loaded again, as the skin data dropped its index).
        Application->HandleException(this);
        m_listBox->SetItemIndex(shown);
        if (shown >= 0)
            m_previewSkinData->SetSkinIndex(shown);
    }
}

void TzpSelectSkinDlgForm::ListDblClick() { SetModalResult(mrOk); }

} // namespace zp
