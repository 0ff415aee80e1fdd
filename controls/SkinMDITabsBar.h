#pragma once
// TzpSkinMDITabsBar: a strip of tabs, one per MDI child of the main form it lies on. A press on a
// tab shows its child; a tab may carry the child's icon and a close button; tabs are dragged to
// another place; a right click opens the child's system menu through the main form's skinned
// popups; tabs that do not fit wait in a drop-down on the right, and a drop-down on the left lists
// every child. The skinned form of the main form (its MDITabsBar) adds and removes the tabs
// through TzpMdiTabsBar; the bar draws from the skin's "tab" description or in a plain look.
//
// The layout (controls/looks/MdiTabsLook) is one value computed before every paint and before
// every mouse event reads it. Mouse state:
//   hot tab     the tab under the pointer (OnTabMouseEnter / OnTabMouseLeave on change)
//   pressed     a left press on a tab, until the release; with MoveTabs the tab is the dragged one
//   dragging    the first move to another x after the press; the tab follows the pointer and the
//               release drops it where the drop marker shows
//   close       a press on a tab's close button holds it (no drag); the release over it closes
//               the child, elsewhere nothing
//   add button  hot under the pointer, pressed by a press on it, clicked by the release over it

#include "controls/SkinControl.h"
#include "controls/looks/MdiTabsLook.h"
#include "form/MdiTabsBar.h"

#include <functional>
#include <memory>
#include <vector>

namespace zp {

class TForm;
class TCanvas;
class TPopupMenu;
class TzpZephraForm;
class TzpDataSkinTabControl;
class TzpSkinMDITabsBar;
class TzpSkinMenuSpeedButton;

enum TzpSkinMDITabKind { zptkTab, zptkButton };

// One tab (owned by the bar's list).
struct TzpMDITab {
    TzpSkinMDITabsBar* TabsBar = nullptr;
    TForm* Child = nullptr;
    TRect ObjectRect; // its place on the bar; empty while hidden
    bool Active = false;
    bool MouseIn = false;
    bool Visible = false;
    TRect CloseRect; // relative to the tab
    bool CloseHot = false;
    bool ClosePressed = false;
};

using TzpMDITabEvent = std::function<void(TObject* sender, TzpMDITab* tab)>;
using TzpMDITabMouseEvent
    = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, TzpMDITab* tab)>;
using TzpMDITabDrawParamsEvent = std::function<void(TzpMDITab* tab, TCanvas* canvas)>;

class TzpSkinMDITabsBar : public TzpSkinCustomControl, public TzpMdiTabsBar {
    ZP_CLASS(TzpSkinMDITabsBar, TzpSkinCustomControl)
public:
    explicit TzpSkinMDITabsBar(TComponent* owner);
    ~TzpSkinMDITabsBar() override;

    TzpZephraForm* ZephraForm() const { return m_zephraForm; }
    void SetZephraForm(TzpZephraForm* value);
    TzpSkinMDITabKind TabKind() const { return m_tabKind; }
    void SetTabKind(TzpSkinMDITabKind value);
    bool ShowCloseButtons() const { return m_showCloseButtons; }
    void SetShowCloseButtons(bool value);
    bool ShowChildIcon() const { return m_showChildIcon; }
    void SetShowChildIcon(bool value);
    bool ShowAddButton() const { return m_showAddButton; }
    void SetShowAddButton(bool value);
    bool MoveTabs() const { return m_moveTabs; }
    void SetMoveTabs(bool value) { m_moveTabs = value; }
    bool DblClickChildMove() const { return m_dblClickChildMove; }
    void SetDblClickChildMove(bool value) { m_dblClickChildMove = value; }
    bool SupportChildMenus() const { return m_supportChildMenus; }
    void SetSupportChildMenus(bool value) { m_supportChildMenus = value; }
    bool UseSkinSize() const { return m_useSkinSize; }
    void SetUseSkinSize(bool value);
    int DefaultTabWidth() const { return m_defaultTabWidth; }
    void SetDefaultTabWidth(int value);
    int MinTabWidth() const { return m_minTabWidth; }
    void SetMinTabWidth(int value);

    // TzpMdiTabsBar: the skinned form's calls.
    void AddTab(TForm* child) override;
    void RemoveTab(TForm* child) override;
    void UpdateActiveTab() override;
    void ClearTabs() override;

    // The tabs in their order on the bar.
    int TabCount() const { return int(m_tabs.size()); }
    TzpMDITab* Tabs(int index) const;
    int IndexOfChild(const TForm* child) const;
    // The layout for the present size, options and drag (also brings every tab's rectangle,
    // visibility and close rectangle up to date).
    const TzpMdiTabsLayout& UpdateLayout();
    int HiddenTabs() { return UpdateLayout().hidden; }
    TRect AddButtonRect() { return UpdateLayout().addButton; }
    int TabAt(TPoint p) { return MdiTabAt(UpdateLayout(), p); }
    // The state, for tests and tools.
    int HotTab() const { return m_hotTab; }
    int DraggedTab() const { return m_dragging ? m_dragged : -1; }
    bool Dragging() const { return m_dragging; }
    // Where a release would drop the dragged tab (-1: nowhere).
    int DropIndex();
    int CloseSize() const { return m_closeSize; }
    // The drop-down buttons: the left one while there are tabs, the right one while some are
    // hidden (made or freed at a paint).
    TzpSkinMenuSpeedButton* AllChildrenButton() const { return m_allButton; }
    TzpSkinMenuSpeedButton* HiddenChildrenButton() const { return m_hiddenButton; }

    TNotifyEvent OnAddButtonClick;
    TzpMDITabEvent OnTabMouseEnter;
    TzpMDITabEvent OnTabMouseLeave;
    TzpMDITabMouseEvent OnTabMouseDown;
    TzpMDITabMouseEvent OnTabMouseUp;
    TzpMDITabDrawParamsEvent OnTabGetDrawParamsEvent;

    void SetSkinData(TzpSkinData* value) override;
    void ChangeSkinData() override;
    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TzpSkinMDITabsBar>& p);

protected:
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void AdjustClientRect(TRect& rect) override;
    void AdjustSkinSize(int& width, int& height) override { (void)width, (void)height; }
    void UpdateRegion() override { }
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;

private:
    const TzpDataSkinTabControl* TabDescription() const;
    // The height of the bottom band: skinned tabs (not buttons) only.
    int BottomBand() const;
    void UpdateCloseSize();
    void ApplyHeight();
    void DrawBar(Bitmap& bitmap, bool skinned);
    void DrawTab(DC& dc, TzpMDITab& tab, bool skinned);
    void DrawAddButton(DC& dc, bool skinned);
    void DrawCloseButton(DC& dc, const TzpMDITab& tab, bool skinned);
    // The child's tab goes, with OnTabMouseLeave when it was hot, unless the child is being freed
    // (a handler would meet a child that is no longer whole).
    void DropTab(TForm* child, bool childFreed);
    void UpdateDropDownButtons();
    void FillChildrenMenu(TzpSkinMenuSpeedButton* button, bool hiddenOnly);
    void ShowChild(TForm* child);

    void PointerMoved(TPoint p);
    void PointerLeft();
    void LeftPressed(TPoint p, bool doubleClick, TShiftState shift);
    void RightPressed(TPoint p, TShiftState shift);
    void LeftReleased(TPoint p, TShiftState shift);
    void SetHotTab(int index);
    void FireTabEvent(const TzpMDITabEvent& event, int index);

    TzpZephraForm* m_zephraForm = nullptr;
    TzpSkinMDITabKind m_tabKind = zptkTab;
    bool m_showCloseButtons = false;
    bool m_showChildIcon = false;
    bool m_showAddButton = false;
    bool m_moveTabs = true;
    bool m_dblClickChildMove = false;
    bool m_supportChildMenus = true;
    bool m_useSkinSize = true;
    int m_defaultTabWidth = 100;
    int m_minTabWidth = 0;

    std::vector<std::unique_ptr<TzpMDITab>> m_tabs;
    TzpMdiTabsLayout m_layout;
    int m_hotTab = -1;
    int m_oldHotTab = -1;
    int m_dragged = -1;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_dragStartX = 0;
    int m_dragOffset = 0;
    bool m_releasingCapture = false;
    bool m_addHot = false;
    bool m_addPressed = false;
    int m_closeSize = kMdiTabCloseSize;
    // Children of the bar (owned by it as their owner component, freed with it).
    TzpSkinMenuSpeedButton* m_allButton = nullptr;
    TzpSkinMenuSpeedButton* m_hiddenButton = nullptr;
};

} // namespace zp
