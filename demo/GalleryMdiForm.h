#pragma once
// TGalleryMdiForm: the gallery's MDI page. An MDI main form, skinned, with a skinned main menu
// bar over its main menu (File, Window with the children's lines, Help) and a skinned tabs bar
// under it; three children
// (GalleryMdiChild.h) are made when it first shows, and "New child" adds more, numbered on. A
// child's own menu shows merged in the bar while the child is active, and a maximized child shares
// the main caption. Everything is designed in the resource GalleryMdi.zfm; the code answers events.

#include "platform/vcl/Forms.h"

namespace zp {

class TzpCompressedSkinList;
class TzpSkinData;
class TzpSkinMainMenuBar;
class TzpSkinMDITabsBar;
class TzpSkinMessage;
class TzpZephraForm;
class TGalleryMdiChild;
class TMenuItem;

class TGalleryMdiForm : public TForm {
    ZP_CLASS(TGalleryMdiForm, TForm)
public:
    explicit TGalleryMdiForm(TComponent* owner);
    ~TGalleryMdiForm() override;

    // The components of the resource, found by their names once it is read.
    TzpZephraForm* zpZephraForm1 = nullptr;
    TzpSkinData* zpSkinData1 = nullptr;
    TzpCompressedSkinList* zpCompressedSkinList1 = nullptr;
    TzpSkinMainMenuBar* zpMainMenuBar1 = nullptr;
    TzpSkinMDITabsBar* zpMDITabsBar1 = nullptr; // the children's tabs
    TzpSkinMessage* zpSkinMessage1 = nullptr;
    TMenuItem* WindowMenu = nullptr;

    // A new child, "Child <n>" with n one past the last number given, on this form's skin.
    // Null when this form cannot hold children (it is not the application's main form).
    TGalleryMdiChild* NewChild();
    // F2: the next skin of the list, after the last the first.
    void NextSkin();
    // The page table's entry point: the MDI page has one page.
    void ShowPage(int) { }

private:
    void FormShow(TObject* sender);
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void CloseChildClick(TObject* sender);
    void AboutClick(TObject* sender);

    int m_lastNumber = 0;
    bool m_childrenMade = false;
};

// Makes the classes of the MDI page's resources known to the form-resource reader (safe twice).
void RegisterGalleryMdiClasses();

} // namespace zp
