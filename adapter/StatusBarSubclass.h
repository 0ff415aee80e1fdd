#pragma once
// TzpaStatusBarSubclass: the adapter's status bar. The bar is the skin's "statusbar" strip at the
// picture's height (the control takes that height), each part (SB_GETPARTS, SB_GETRECT) a
// "statuspanel" strip with its text (SB_GETTEXT) centred in its height, the last part reaching to
// the size grip. The grip shows, and answers as the sizing corner, only while the bar's form can
// be sized by it: the bar has its grip switched on, the form's skinned-form component is not
// maximized and the form's border is sizeable or none.

#include "adapter/Subclass.h"

namespace zp {

class TzpZephraForm;
class TzpDataSkinPanelControl;

class TzpaStatusBarSubclass : public TzpaSubclass {
public:
    TzpaStatusBarSubclass();
    ~TzpaStatusBarSubclass() override;
    static const TzpaSubclassClass& Class();
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    const TzpaMessageTable& Messages() const override;

    void Init() override;
    void Paint(TCanvas& canvas) override;
    void ChangeSkinData() override;

    // The size grip is shown and sizes the form.
    bool GripShown() const;

private:
    // Gives the control the height of the bar's picture; true when that changed it.
    bool TakeSkinHeight(const TzpDataSkinPanelControl& d);
    // The remembered skinned-form component while it is still one of the form's components.
    TzpZephraForm* FormComponent() const;
    void WMNCHitTest(TMessage& message);
    void WMEraseBkgnd(TMessage& message);

    // Not owned: found among the form's components at the first skin change, and looked up
    // there again before each use, so a component freed meanwhile is never touched.
    const TzpZephraForm* m_formComponent = nullptr;
    // The control's own height, before the skin gave it the picture's (0: never changed), and
    // the height given: the own one comes back when this object goes, unless someone sized the
    // bar since.
    int m_ownHeight = 0;
    int m_skinHeight = 0;
};

} // namespace zp
