/*
 * Implements the gallery's second form. The constructor registers the classes the resource needs,
 * binds the handler names its events use to member functions, reads the compiled-in resource and
 * picks its components out by name. The handlers then answer menu items, buttons and the up-down,
 * each reporting what it did through the status label. NextSkin, ShowPage and PageCount serve
 * callers from outside. Each found component may be null, and every method checks the ones it
 * touches.
 */
#include "demo/GalleryEngineForm.h"

#include "adapter/zpaAdapter.h"
#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "dialogs/zpDialogs.h"
#include "dialogs/zpMessages.h"
#include "dialogs/zpTrayIcon.h"
#include "form/ZephraForm.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "menus/RegisterMenus.h"
#include "menus/zpSkinHint.h"
#include "menus/zpSkinMenus.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/PageControl.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Constants.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <mutex>
#include <string_view>

namespace zp {

namespace resources {
// The text of GalleryEngine.zfm, compiled into the program and read by the constructor.
extern const std::string_view GalleryEngineZfm;
} // namespace resources

namespace {

// What a command is called in the status bar: the caption without its accelerator mark and
// without the "..." that promises a dialog.
std::string CommandName(std::string caption)
{
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        // An ampersand is dropped, but a doubled one stands for one literal ampersand: "A&&B"
        // gives "A&B", and "Save &As..." gives "Save As".
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    // Only a trailing "..." is removed; an ellipsis elsewhere stays.
    if (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0)
        out.resize(out.size() - 3);
    return out;
}

const char* ResultName(TModalResult result)
{
    switch (result) {
    case mrOk:
        return "OK";
    case mrYes:
        return "Yes";
    case mrNo:
        return "No";
    case mrCancel:
        return "Cancel";
    // Any other result, such as a box closed without a button, is reported as closed.
    default:
        return "closed";
    }
}

} // namespace

void RegisterGalleryEngineClasses()
{
    RegisterClass<TzpZephraForm>();
    RegisterClass<TzpSkinData>();
    RegisterClass<TzpCompressedSkinList>();
    RegisterSkinControls();
    RegisterDialogs();
    RegisterAdapterClasses();
    RegisterStdControls();
    RegisterCommonControls();
    RegisterSkinHints();
    // The popups, the menu bar's drop-downs and the edit's context menu show skinned; they stay
    // registered for the program's life.
    static std::once_flag menus;
    // call_once keeps the skinned menus registered only once per process, however many engine
    // forms are made.
    std::call_once(menus, [] { RegisterSkinMenus(); });
}

TGalleryEngineForm::TGalleryEngineForm(TComponent* owner)
    : TForm(owner)
{
    RegisterGalleryEngineClasses();
    // The handlers go into the table before the resource is read, so the event names the resource
    // gives can be found there.
    THandlerTable& h = Handlers();
    h.Add<TNotifyEvent>("CommandClick", [this](TObject* s) { CommandClick(s); });
    h.Add<TNotifyEvent>("RadioItemClick", [this](TObject* s) { RadioItemClick(s); });
    h.Add<TNotifyEvent>("StatusBarItemClick", [this](TObject* s) { StatusBarItemClick(s); });
    h.Add<TNotifyEvent>("MessageButtonClick", [this](TObject* s) { MessageButtonClick(s); });
    h.Add<TNotifyEvent>("TrayButtonClick", [this](TObject* s) { TrayButtonClick(s); });
    h.Add<TNotifyEvent>("TrayRestoreClick", [this](TObject* s) { TrayRestoreClick(s); });
    h.Add<TNotifyEvent>("CloseClick", [this](TObject* s) { CloseClick(s); });
    h.Add<TNotifyEvent>("UpDownChange", [this](TObject* s) { UpDownChange(s); });
    h.Add<TKeyEvent>(
        "FormKeyDown", [this](TObject* s, WORD& key, TShiftState shift) { FormKeyDown(s, key, shift); });
    ReadResource(resources::GalleryEngineZfm, "GalleryEngine.zfm");
    // Each field stays null if the resource has no component of that name or it is of another
    // class.
    zpZephraForm1 = dynamic_cast<TzpZephraForm*>(FindComponent("zpZephraForm1"));
    zpSkinData1 = dynamic_cast<TzpSkinData*>(FindComponent("zpSkinData1"));
    zpCompressedSkinList1 = dynamic_cast<TzpCompressedSkinList*>(FindComponent("zpCompressedSkinList1"));
    zpMainMenuBar1 = dynamic_cast<TzpSkinMainMenuBar*>(FindComponent("zpMainMenuBar1"));
    PopupMenu1 = dynamic_cast<TzpSkinPopupMenu*>(FindComponent("PopupMenu1"));
    StatusBar1 = dynamic_cast<TzpSkinStatusBar*>(FindComponent("StatusBar1"));
    StatusLabel = dynamic_cast<TzpSkinStdLabel*>(FindComponent("StatusLabel"));
    zpSkinMessage1 = dynamic_cast<TzpSkinMessage*>(FindComponent("zpSkinMessage1"));
    zpTrayIcon1 = dynamic_cast<TzpTrayIcon*>(FindComponent("zpTrayIcon1"));
    PageControl1 = dynamic_cast<TPageControl*>(FindComponent("PageControl1"));
}

TGalleryEngineForm::~TGalleryEngineForm()
{
    // The skinned frame, its popups and its border windows go before the form's window.
    delete zpZephraForm1;
}

std::string TGalleryEngineForm::StatusText() const
{
    return StatusLabel ? StatusLabel->Caption() : std::string();
}

void TGalleryEngineForm::ShowStatus(const std::string& text)
{
    if (StatusLabel)
        StatusLabel->SetCaption(text);
}

void TGalleryEngineForm::CommandClick(TObject* sender)
{
    std::string name;
    // The edit is tested before the general control case, so an edit's button is reported by the
    // edit's name. A sender of none of these types leaves the name empty, giving just "Command: ".
    if (auto* item = dynamic_cast<TMenuItem*>(sender))
        name = item->Caption();
    else if (auto* edit = dynamic_cast<TzpSkinEdit*>(sender))
        name = edit->Name() + " button";
    else if (auto* control = dynamic_cast<TControl*>(sender))
        name = control->Caption();
    ShowStatus("Command: " + CommandName(name));
}

void TGalleryEngineForm::RadioItemClick(TObject* sender)
{
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item)
        return;
    // The items of one radio group: the chosen one checked, the others cleared.
    if (TMenuItem* parent = item->Parent())
        for (int i = 0; i < parent->Count(); ++i)
            if (TMenuItem* other = parent->Items(i);
                other->RadioItem() && other->GroupIndex() == item->GroupIndex())
                other->SetChecked(other == item);
    ShowStatus("View: " + CommandName(item->Caption()));
}

void TGalleryEngineForm::StatusBarItemClick(TObject* sender)
{
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item || !StatusBar1)
        return;
    // The bar's visibility follows the toggled check, so the menu item and the bar stay in step.
    item->SetChecked(!item->Checked());
    StatusBar1->SetVisible(item->Checked());
    ShowStatus(item->Checked() ? "Status bar shown" : "Status bar hidden");
}

void TGalleryEngineForm::MessageButtonClick(TObject*)
{
    if (!zpSkinMessage1)
        return;
    // The box offers Yes, No and Cancel, and ResultName turns its answer into the status text.
    const TModalResult result = zpSkinMessage1->ShowMessageBox(
        "The engine's controls, menus and hints, all drawn from the skin in force.\nShow this again?",
        mtConfirmation, {mbYes, mbNo, mbCancel}, 0);
    ShowStatus(std::string("Message box: ") + ResultName(result));
}

void TGalleryEngineForm::TrayButtonClick(TObject*)
{
    if (zpZephraForm1)
        zpZephraForm1->MinimizeToTray();
}

void TGalleryEngineForm::TrayRestoreClick(TObject*)
{
    if (zpZephraForm1)
        zpZephraForm1->RestoreFromTray();
    // The status is written even when there is no skinned form to restore.
    ShowStatus("Restored from the tray");
}

void TGalleryEngineForm::CloseClick(TObject*) { Close(); }

void TGalleryEngineForm::UpDownChange(TObject* sender)
{
    auto* upDown = dynamic_cast<TzpSkinUpDown*>(sender);
    // The edit is looked up by name at every change. If it or the sender is missing, nothing
    // happens.
    if (auto* edit = dynamic_cast<TzpSkinEdit*>(FindComponent("Edit5")); edit && upDown)
        edit->SetText(std::to_string(upDown->Position()));
}

void TGalleryEngineForm::NextSkin()
{
    if (!zpSkinData1 || !zpCompressedSkinList1)
        return;
    const int count = zpCompressedSkinList1->Skins()->Count();
    // The index wraps: with 3 skins, index 2 steps to 0. An empty list leaves the skin unchanged.
    if (count > 0)
        zpSkinData1->SetSkinIndex((zpSkinData1->SkinIndex() + 1) % count);
}

int TGalleryEngineForm::PageCount() const { return PageControl1 ? PageControl1->PageCount() : 0; }

void TGalleryEngineForm::ShowPage(int index)
{
    // PageCount is 0 without a page control, so the clamp never gets an empty range. An index of 9
    // with 3 pages shows page 2.
    if (PageCount() > 0)
        PageControl1->SetActivePageIndex(std::clamp(index, 0, PageCount() - 1));
}

void TGalleryEngineForm::FormKeyDown(TObject*, WORD& key, TShiftState shift)
{
    if (key == VK_F2 && shift.Empty()) {
        NextSkin();
        // Clearing the key keeps F2 from going on to the focused control.
        key = 0;
    }
}

} // namespace zp
