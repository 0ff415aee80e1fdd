#pragma once
// TzpaTabSheetSubclass: a page of a page control hooked by the tab member. The whole page is
// filled from the skin's "tab" description: its "bgpictureindex" picture, or else the inside
// ("clientrect") of its page picture, repeated from the top-left corner, or stretched by its
// "stretcheffect" and "stretchtype" (over the page, in columns, or in rows).

#include "adapter/Subclass.h"

namespace zp {

class TzpaTabSheetSubclass : public TzpaSubclass {
public:
    TzpaTabSheetSubclass();
    ~TzpaTabSheetSubclass() override;
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Paint(TCanvas& canvas) override;

private:
    void WMSize(TMessage& message);
};

} // namespace zp
