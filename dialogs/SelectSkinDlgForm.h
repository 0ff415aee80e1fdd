#pragma once
// TzpSelectSkinDlgForm: the window of the skin selection dialog, built in code for one Execute.
//
//   +-------------------------------------------+   client area, at least 420 x 240
//   | skin list      | preview window (a child   |   list 10,10 170x170; preview 190,10 220x170
//   | (one line per  |  form with its own frame  |
//   |  skin)         |  and a button, drawn by a |
//   |                |  private skin data)       |
//   |                           [ OK ] [ Cancel ]|   260,200 and 340,200, 70 wide
//   +-------------------------------------------+
//
// A click on a line loads that skin into the private preview skin data only; a double click
// confirms. The program's own skin data never changes here: applying the choice is the caller's.

#include "platform/vcl/Form.h"

#include <string>

namespace zp {

class TFont;
class TzpCompressedSkinList;
class TzpSkinButton;
class TzpSkinData;
class TzpSkinListBox;
class TzpZephraForm;

class TzpSelectSkinDlgForm : public TForm {
    ZP_CLASS(TzpSelectSkinDlgForm, TForm)
public:
    // Builds the whole window (hidden): the list filled from skinList with line initialIndex
    // selected, the preview showing that skin when the index is valid. Texts come from
    // ctrlSkinData's text table when it has one.
    TzpSelectSkinDlgForm(
        TComponent* owner, TzpSkinData* ctrlSkinData, TzpCompressedSkinList* skinList, int initialIndex);
    ~TzpSelectSkinDlgForm() override;

    TzpZephraForm* ZephraForm() const { return m_zephraForm; }
    TzpSkinListBox* SkinListBox() const { return m_listBox; }
    TzpSkinButton* OKButton() const { return m_okButton; }
    TzpSkinButton* CancelButton() const { return m_cancelButton; }
    // The preview: a disabled child form with its own skinned frame and a button, both drawn by
    // the preview skin data.
    TForm* PreviewForm() const { return m_previewForm; }
    TzpZephraForm* PreviewZephraForm() const { return m_previewZephraForm; }
    TzpSkinButton* PreviewButton() const { return m_previewButton; }
    TzpSkinData* PreviewSkinData() const { return m_previewSkinData; }

protected:
    void DoShow() override;

private:
    void ListClick();
    void ListDblClick();

    // All owned as components (of this window, or of the preview window for its frame and
    // button); the pointers only name them.
    TzpZephraForm* m_zephraForm = nullptr;
    TForm* m_previewForm = nullptr;
    TzpSkinData* m_previewSkinData = nullptr;
    TzpSkinButton* m_previewButton = nullptr;
    TzpZephraForm* m_previewZephraForm = nullptr;
    TzpSkinButton* m_okButton = nullptr;
    TzpSkinButton* m_cancelButton = nullptr;
    TzpSkinListBox* m_listBox = nullptr;
};

// The pack's text for key: ctrlSkinData's text table when it has one (empty when the table lacks
// the key), else builtIn.
std::string DialogText(const TzpSkinData* ctrlSkinData, const char* key, const char* builtIn);

} // namespace zp
