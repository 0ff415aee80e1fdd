#pragma once
// TzpaGroupBoxSubclass: the adapter's group box. It shows its parent through: the parent's image
// is kept in a bitmap of the box's size (taken again only when the box is sized or moved, or its
// parent's background changes), with the frame of the skin's "panel" description over it, the
// frame's top edge through the middle of the caption, and the caption in the skin's label colour.
// Radio buttons inside a skinned group box are skinned with it (the manager hooks them).

#include "adapter/Subclass.h"
#include "platform/gdi/Bitmap.h"

#include <memory>

namespace zp {

class TzpaGroupBoxSubclass : public TzpaSubclass {
public:
    TzpaGroupBoxSubclass();
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;
    void ChangeSkinData() override;

private:
    void RefreshParentImage();
    void Changed(TMessage& message);
    void WMParentBgChanged(TMessage& message);

    std::unique_ptr<Bitmap> m_parentImage;
};

} // namespace zp
