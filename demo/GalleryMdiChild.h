#pragma once
// TGalleryMdiChild: a document of the gallery's MDI page (GalleryMdiForm.h): a memo filling it
// and a menu of its own (its File group and an Edit menu) that the main form's bar shows merged
// while it is active. Designed in the resource GalleryMdiChild.zfm.

#include "platform/vcl/Forms.h"

namespace zp {

class TMemo;
class TzpZephraForm;
class TGalleryMdiForm;

class TGalleryMdiChild : public TForm {
    ZP_CLASS(TGalleryMdiChild, TForm)
public:
    explicit TGalleryMdiChild(TComponent* owner);
    ~TGalleryMdiChild() override;

    TzpZephraForm* zpZephraForm1 = nullptr;
    TMemo* Memo1 = nullptr;

private:
    TGalleryMdiForm* MainForm() const;
};

} // namespace zp
