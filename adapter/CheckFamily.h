#pragma once
// What the adapter's check box and radio button share: the check picture drawn with its
// see-through colour (plain or brightened for the grayed state), and the member that paints a
// check-like control from a "checkradio" description over its parent's image. The two members
// differ only in their description and in whether a third (grayed) state exists.
//
//   state        enabled, mouse out       mouse in                  disabled
//   checked      "checkimagerect"         "activecheckimagerect"    "unenabledcheckimagerect"
//   unchecked    "uncheckimagerect"       "activeuncheckimagerect"  "unenableduncheckimagerect"
//   grayed       the checked picture of the same column, brightened by half
//
// An empty state rectangle falls back to the plain one of its row.

#include "adapter/Subclass.h"
#include "platform/gdi/Bitmap.h"

namespace zp {

class TzpDataSkinCheckRadioControl;

// The source rectangle of picture drawn with its top-left at (x, y), the colour of its bottom-left
// pixel left out.
void DrawCheckImage(int x, int y, const Bitmap& picture, TCanvas& target, const TRect& source);
// The same, brightened by half first (the grayed look).
void DrawCheckImageBright(int x, int y, const Bitmap& picture, TCanvas& target, const TRect& source);

// The rectangle of a check state (BST_* value) by the table above; grayed answers the checked
// rectangle and sets brighten.
TRect CheckImageRect(
    const TzpDataSkinCheckRadioControl& d, int checkState, bool mouseIn, bool enabled, bool& brighten);

class TzpaCheckFamilySubclass : public TzpaSubclass {
public:
    TzpaCheckFamilySubclass();
    const TzpaMessageTable& Messages() const override;
    void Paint(TCanvas& canvas) override;

protected:
    // The description's name in the skin.
    virtual const char* DescriptionName() const = 0;
    // A radio button has no grayed state: its third state reads as checked.
    virtual bool HasGrayedState() const = 0;

private:
    const TzpDataSkinCheckRadioControl* Description() const;
    int CheckState() const;
    void Invalidate();

    void WMMove(TMessage& message);
    void WMParentBgChanged(TMessage& message);
    void BMSetCheck(TMessage& message);
    void WMKeyDownUp(TMessage& message);
    void WMLButtonDown(TMessage& message);
    void WMLButtonUp(TMessage& message);
    void WMLButtonDblClk(TMessage& message);
};

} // namespace zp
