#pragma once
// What the skinned form of an MDI main form asks of the tabs bar it names (its MDITabsBar
// property): a tab for every MDI child shown, none for one hidden or gone, and the active child's
// tab marked. The tabs bar lives in controls/, above the form; this seam keeps the form free of it.

namespace zp {

class TForm;

class TzpMdiTabsBar {
public:
    virtual ~TzpMdiTabsBar() = default;
    // A tab for child at the end (nothing when it has one already).
    virtual void AddTab(TForm* child) = 0;
    // The child's tab goes (nothing when it has none).
    virtual void RemoveTab(TForm* child) = 0;
    // Every tab takes the active state of its child (the main form's active MDI child).
    virtual void UpdateActiveTab() = 0;
    // Every tab goes.
    virtual void ClearTabs() = 0;
};

} // namespace zp
