#pragma once
// TGalleryForm: the gallery's main form. A skinned form (TzpZephraForm, with the skin data and the
// three sample skins read from its compiled-in resource Gallery.zfm) whose page control holds the
// platform's standard controls in the states users meet: enabled and disabled, checked, focused,
// scrolled, with items. A TzpaMantler with the default class lists re-skins them. F2 steps
// through the skins; Ctrl+A frees the adapter (the controls' own look) and makes it again. A
// button on the first page opens the gallery's second form (GalleryEngineForm.h).

#include "platform/vcl/Forms.h"

namespace zp {

class TzpCompressedSkinList;
class TzpSkinData;
class TzpZephraForm;
class TzpaMantler;
class TPageControl;
class TTabSheet;
class TGalleryEngineForm;

class TGalleryForm : public TForm {
    ZP_CLASS(TGalleryForm, TForm)
public:
    explicit TGalleryForm(TComponent* owner);
    ~TGalleryForm() override;

    TzpZephraForm* zpZephraForm1 = nullptr;
    TzpSkinData* zpSkinData1 = nullptr;
    TzpCompressedSkinList* zpCompressedSkinList1 = nullptr;
    TPageControl* PageControl1 = nullptr;

    // Null while Ctrl+A has freed it.
    TzpaMantler* Adapter() const { return m_adapter; }
    // Frees the adapter when there is one, else makes it (with the default class lists and the
    // skin data) and lets it collect the form.
    void ToggleAdapter();
    // F2: the next skin of the list, after the last the first.
    void NextSkin();
    // Shows page index (clamped to the pages there are); its first control takes the focus once
    // the form shows.
    void ShowPage(int index);
    int PageCount() const;
    // "Engine controls...": the gallery's second form (made on first use, then shown again) on
    // the skin in force here.
    TGalleryEngineForm* OpenEngineForm();

protected:
    void DoShow() override;

private:
    void FocusPage();
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
    TTabSheet* AddPage(const char* name, const char* caption);
    void FillButtonsPage(TTabSheet* page);
    void FillTextPage(TTabSheet* page);
    void FillListsPage(TTabSheet* page);
    void FillViewsPage(TTabSheet* page);
    void FillBarsPage(TTabSheet* page);
    void MakeAdapter();

    TzpaMantler* m_adapter = nullptr; // owned by the form as its component
};

} // namespace zp
