#pragma once
// TGalleryEngineForm: the gallery's second form. A skinned form (its skin data and the three
// sample skins read from its compiled-in resource GalleryEngine.zfm) with a skinned main menu
// bar, a skinned popup menu on the right button, skinned hints, a tray icon, a message box and a
// page control whose "Engine controls" page holds the engine's own controls in their states.
// Everything is designed in the resource; the code here answers its events: every plain command
// writes "Command: <name>" into the status bar, so a user (or a test) sees that it ran.

#include "platform/vcl/Forms.h"

#include <string>

namespace zp {

class TzpCompressedSkinList;
class TzpSkinData;
class TzpZephraForm;
class TzpSkinMainMenuBar;
class TzpSkinPopupMenu;
class TzpSkinStatusBar;
class TzpSkinStdLabel;
class TzpSkinMessage;
class TzpTrayIcon;
class TPageControl;

class TGalleryEngineForm : public TForm {
    ZP_CLASS(TGalleryEngineForm, TForm)
public:
    explicit TGalleryEngineForm(TComponent* owner);
    ~TGalleryEngineForm() override;

    // The components of the resource, found by their names once it is read.
    TzpZephraForm* zpZephraForm1 = nullptr;
    TzpSkinData* zpSkinData1 = nullptr;
    TzpCompressedSkinList* zpCompressedSkinList1 = nullptr;
    TzpSkinMainMenuBar* zpMainMenuBar1 = nullptr;
    TzpSkinPopupMenu* PopupMenu1 = nullptr;
    TzpSkinStatusBar* StatusBar1 = nullptr;
    TzpSkinStdLabel* StatusLabel = nullptr; // the status bar's text
    TzpSkinMessage* zpSkinMessage1 = nullptr;
    TzpTrayIcon* zpTrayIcon1 = nullptr;
    TPageControl* PageControl1 = nullptr;

    // The status bar's text: what the last command did.
    std::string StatusText() const;
    // F2: the next skin of the list, after the last the first.
    void NextSkin();
    // Shows page index of the page control (clamped to the pages there are).
    void ShowPage(int index);
    int PageCount() const;

private:
    void ShowStatus(const std::string& text);
    // A menu item, button or edit button that ran: its caption without "&" and "...".
    void CommandClick(TObject* sender);
    void RadioItemClick(TObject* sender);
    void StatusBarItemClick(TObject* sender);
    void MessageButtonClick(TObject* sender);
    void TrayButtonClick(TObject* sender);
    void TrayRestoreClick(TObject* sender);
    void CloseClick(TObject* sender);
    void UpDownChange(TObject* sender);
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
};

// Makes the classes of the second form's resource known to the form-resource reader (safe twice).
void RegisterGalleryEngineClasses();

} // namespace zp
