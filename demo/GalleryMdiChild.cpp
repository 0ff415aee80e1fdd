/*
 * Builds one document window of the MDI page. The constructor registers the resource classes and
 * fills the handler table with named click handlers before reading the resource. It then looks up
 * the memo and skinned form by name. Every handler that touches another object checks for null
 * first, because a failed lookup or a different main form leaves it null.
 */
#include "demo/GalleryMdiChild.h"

#include "demo/GalleryMdiForm.h"
#include "form/ZephraForm.h"
#include "platform/stdctrls/Memo.h"

#include <string_view>

namespace zp {

namespace resources {
extern const std::string_view GalleryMdiChildZfm;
} // namespace resources

TGalleryMdiChild::TGalleryMdiChild(TComponent* owner)
    : TForm(owner)
{
    // The child's resource needs these classes even when this child is made before any main form
    // has registered them.
    RegisterGalleryMdiClasses();
    THandlerTable& h = Handlers();
    h.Add<TNotifyEvent>("NewChildClick", [this](TObject*) {
        // Null when the application's main form is another gallery page, and then the click does
        // nothing.
        if (TGalleryMdiForm* main = MainForm())
            main->NewChild();
    });
    h.Add<TNotifyEvent>("ClearClick", [this](TObject*) {
        if (Memo1)
            Memo1->Clear();
    });
    h.Add<TNotifyEvent>("CloseClick", [this](TObject*) { Close(); });
    h.Add<TNotifyEvent>("ExitClick", [this](TObject*) {
        if (TGalleryMdiForm* main = MainForm())
            main->Close();
    });
    h.Add<TNotifyEvent>("CutClick", [this](TObject*) {
        if (Memo1)
            Memo1->CutToClipboard();
    });
    h.Add<TNotifyEvent>("CopyClick", [this](TObject*) {
        if (Memo1)
            Memo1->CopyToClipboard();
    });
    h.Add<TNotifyEvent>("PasteClick", [this](TObject*) {
        if (Memo1)
            Memo1->PasteFromClipboard();
    });
    h.Add<TNotifyEvent>("SelectAllClick", [this](TObject*) {
        if (Memo1)
            Memo1->SelectAll();
    });
    ReadResource(resources::GalleryMdiChildZfm, "GalleryMdiChild.zfm");
    // A name missing from the resource, or of another class, gives null here.
    zpZephraForm1 = dynamic_cast<TzpZephraForm*>(FindComponent("zpZephraForm1"));
    Memo1 = dynamic_cast<TMemo*>(FindComponent("Memo1"));
    // A closed document goes; the platform's default for a child is to minimize it.
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
}

TGalleryMdiChild::~TGalleryMdiChild()
{
    // The skinned frame goes before the form's window.
    delete zpZephraForm1;
}

TGalleryMdiForm* TGalleryMdiChild::MainForm() const
{
    // Null whenever the application's main form is not the MDI page.
    return dynamic_cast<TGalleryMdiForm*>(Application->MainForm());
}

} // namespace zp
