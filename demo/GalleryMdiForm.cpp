/*
 * Runs the MDI page's main form. The constructor registers classes, binds the named event
 * handlers, reads the resource and looks up its components. The first show makes the starting
 * children. NewChild numbers each new child and points its skinned form at this form's skin data,
 * the same object that NextSkin steps through. Menu and key handlers close the active child,
 * arrange the children, show the about box and change the skin.
 */
#include "demo/GalleryMdiForm.h"

#include "controls/SkinMDITabsBar.h"
#include "demo/GalleryEngineForm.h"
#include "demo/GalleryMdiChild.h"
#include "dialogs/zpMessages.h"
#include "form/ZephraForm.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Constants.h"
#include "skin/zpSkinData.h"

#include <string>
#include <string_view>

namespace zp {

namespace resources {
extern const std::string_view GalleryMdiZfm;
} // namespace resources

namespace {

// How many children FormShow makes the first time the form shows.
constexpr int kChildrenAtStart = 3;

} // namespace

// Registers the engine form's classes as well, because the MDI resources use its skinned form,
// menus and dialogs.
void RegisterGalleryMdiClasses()
{
    // The same skinned form, menus and dialogs as the second form's resource.
    RegisterGalleryEngineClasses();
    RegisterClass<TGalleryMdiChild>();
}

TGalleryMdiForm::TGalleryMdiForm(TComponent* owner)
    : TForm(owner)
{
    RegisterGalleryMdiClasses();
    THandlerTable& h = Handlers();
    h.Add<TNotifyEvent>("FormShow", [this](TObject* s) { FormShow(s); });
    h.Add<TNotifyEvent>("NewChildClick", [this](TObject*) { NewChild(); });
    h.Add<TNotifyEvent>("CloseChildClick", [this](TObject* s) { CloseChildClick(s); });
    h.Add<TNotifyEvent>("ExitClick", [this](TObject*) { Close(); });
    h.Add<TNotifyEvent>("CascadeClick", [this](TObject*) { Cascade(); });
    h.Add<TNotifyEvent>("TileClick", [this](TObject*) { Tile(); });
    h.Add<TNotifyEvent>("ArrangeClick", [this](TObject*) { ArrangeIcons(); });
    h.Add<TNotifyEvent>("AboutClick", [this](TObject* s) { AboutClick(s); });
    h.Add<TKeyEvent>(
        "FormKeyDown", [this](TObject* s, WORD& key, TShiftState shift) { FormKeyDown(s, key, shift); });
    ReadResource(resources::GalleryMdiZfm, "GalleryMdi.zfm");
    zpZephraForm1 = dynamic_cast<TzpZephraForm*>(FindComponent("zpZephraForm1"));
    zpSkinData1 = dynamic_cast<TzpSkinData*>(FindComponent("zpSkinData1"));
    zpCompressedSkinList1 = dynamic_cast<TzpCompressedSkinList*>(FindComponent("zpCompressedSkinList1"));
    zpMainMenuBar1 = dynamic_cast<TzpSkinMainMenuBar*>(FindComponent("zpMainMenuBar1"));
    zpMDITabsBar1 = dynamic_cast<TzpSkinMDITabsBar*>(FindComponent("zpMDITabsBar1"));
    zpSkinMessage1 = dynamic_cast<TzpSkinMessage*>(FindComponent("zpSkinMessage1"));
    WindowMenu = dynamic_cast<TMenuItem*>(FindComponent("WindowMenu"));
}

TGalleryMdiForm::~TGalleryMdiForm()
{
    // The skinned frame, its popups and its border windows go before the form's window.
    delete zpZephraForm1;
}

// The form can show more than once. Without the flag, each later show would add three more
// children.
void TGalleryMdiForm::FormShow(TObject*)
{
    // The children need the form's client window, which exists once the form shows.
    if (m_childrenMade)
        return;
    m_childrenMade = true;
    for (int i = 0; i < kChildrenAtStart; ++i)
        NewChild();
}

TGalleryMdiChild* TGalleryMdiForm::NewChild()
{
    // The window system makes children only in the application's main form.
    if (Application->MainForm() != this || !ClientHandle())
        return nullptr;
    TGalleryMdiChild* child = nullptr;
    Application->CreateForm<TGalleryMdiChild>(&child);
    // Numbers only grow and are taken after the checks above, so a refused call spends none. With
    // Child 1 to 3 made and Child 2 closed, the next child is Child 4.
    const std::string number = std::to_string(++m_lastNumber);
    // The name tells its window-menu item apart from the other children's.
    child->SetName("Child" + number);
    child->SetCaption("Child " + number);
    // A child without a skinned form keeps its own look.
    if (child->zpZephraForm1)
        child->zpZephraForm1->SetSkinData(zpSkinData1);
    child->Show();
    return child;
}

void TGalleryMdiForm::CloseChildClick(TObject*)
{
    // Null when there are no children. Closing frees the child, because its OnClose sets caFree.
    if (TCustomForm* child = ActiveMDIChild())
        child->Close();
}

void TGalleryMdiForm::AboutClick(TObject*)
{
    // The message box is skipped when the resource has no skinned message component.
    if (zpSkinMessage1)
        zpSkinMessage1->ShowMessageBox("Children share this form's caption when maximized, and their menus "
                                       "show merged in its bar.",
            mtInformation, {mbOK}, 0);
}

void TGalleryMdiForm::NextSkin()
{
    if (!zpSkinData1 || !zpCompressedSkinList1)
        return;
    // Wraps around the list's size: with 3 skins, index 2 goes to 0.
    const int count = zpCompressedSkinList1->Skins()->Count();
    if (count > 0)
        zpSkinData1->SetSkinIndex((zpSkinData1->SkinIndex() + 1) % count);
}

void TGalleryMdiForm::FormKeyDown(TObject*, WORD& key, TShiftState shift)
{
    // Only an unmodified F2 counts. Zeroing the key marks it as handled.
    if (key == VK_F2 && shift.Empty()) {
        NextSkin();
        key = 0;
    }
}

} // namespace zp
