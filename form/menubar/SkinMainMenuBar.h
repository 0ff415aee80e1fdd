#pragma once
// TzpSkinMainMenuBar: the skinned replacement of a form's menu bar. A windowed control (normally
// aligned to the top) that shows the top-level items of a TMainMenu as skinned bar items and opens
// their sub-menus through the popup engine of its form's TzpZephraForm, below the item.
//
// The bar follows the mouse (hot item, morph, frame animation), switches popups when the mouse
// moves to another item while one is open, answers the form's keyboard menu mode (Alt, F10,
// arrows, accelerators, Escape), folds the items that do not fit behind a small arrow whose popup
// lists them, and on an MDI main form shows the buttons of a maximized child (system menu,
// minimize, restore, close) and merges the active child's menu into its own.
//
// The bar's objects (child buttons first, then items) are plain objects owned by the bar; their
// behaviour is in MenuBarObjects.cpp, their drawing in MenuBarDraw.cpp, the layout in
// MenuBarLayout.cpp. The form drives the bar through the operations below (MenuBarGlue.cpp).
//
// The engine's controls are a layer above the form, so the bar does not derive from their base:
// it is a TCustomControl that hears the form's skin-change relay (TzpSkinChangeClient) and looks
// its description up itself.

#include "form/SkinComponent.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/PressBehavior.h"
#include "platform/vcl/WinControl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zp {

class DC;
class TFont;
class TMainMenu;
class TMenuItem;
class TTimer;
class TzpSkinData;
class TzpZephraForm;
class TzpSkinMainMenuBar;
class TzpDataSkinMainMenuBar;
class TzpDataSkinMainMenuItem;
class TzpDataSkinMainMenuBarButton;

using TzpMenuItemEvent = std::function<void(TObject* sender, TMenuItem* item)>;

// Base of the bar's objects: a place on the bar and the hover, press and morph states.
class TzpMenuBarObject {
public:
    explicit TzpMenuBarObject(TzpSkinMainMenuBar* parent)
        : Parent(parent)
    {
    }
    virtual ~TzpMenuBarObject() = default;
    TzpMenuBarObject(const TzpMenuBarObject&) = delete;
    TzpMenuBarObject& operator=(const TzpMenuBarObject&) = delete;

    TzpSkinMainMenuBar* Parent;
    std::string IDName;
    TRect ObjectRect; // bar coordinates
    TRect SkinRect, ActiveSkinRect, DownRect;
    const Bitmap* Picture = nullptr;
    bool Morphing = false;
    int MorphKind = 0;
    double MorphKf = 0; // 0 normal ... 1 hot
    bool Enabled = true, Visible = true, MouseIn = false, Active = false, Down = false;

    // Draws the object now, or starts its morph or animation, which draw it step by step.
    virtual void ReDraw();
    // Draws the object at ObjectRect into canvas (the bar's image or window).
    virtual void Draw(DC& canvas) = 0;
    virtual void MouseDown(int x, int y, TMouseButton button) { (void)x, (void)y, (void)button; }
    virtual void MouseUp(int x, int y, TMouseButton button) { (void)x, (void)y, (void)button; }
    virtual void DblClick() { }
    virtual void MouseEnter();
    virtual void MouseLeave();
    // The morph has not reached the state's end yet.
    virtual bool MorphRunning() const;
    // The description morphs and the skin and the bar's mode let it.
    bool Morphs() const;
    // One step of the morph timer; true when the object moved.
    bool MorphStep();
};

class TzpSkinMainMenuBarItem : public TzpMenuBarObject {
public:
    // desc null: the plain look.
    TzpSkinMainMenuBarItem(TzpSkinMainMenuBar* parent, TMenuItem* item, const TzpDataSkinMainMenuItem* desc);

    TMenuItem* MenuItem;
    const TzpDataSkinMainMenuItem* Desc;
    int CurrentFrame = 0;
    bool Hidden = false; // folded behind the arrow
    bool SavedEnabled = true; // the enabled state kept while hidden

    bool HasSubItems() const;
    // The description has a frame strip and the skin and the bar's mode let it play.
    bool Animates() const;
    bool AnimateStep();
    // The item's popup opens (Down) / the item is set up again.
    void SetDown();
    void SetUp();

    void ReDraw() override;
    void Draw(DC& canvas) override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
};

class TzpSkinMainMenuBarButton : public TzpMenuBarObject {
public:
    enum Kind { Close = 0, Restore = 1, Minimize = 2, SystemMenu = 3 };
    // desc null: the plain look.
    TzpSkinMainMenuBarButton(
        TzpSkinMainMenuBar* parent, Kind command, const TzpDataSkinMainMenuBarButton* desc);

    Kind Command;
    const TzpDataSkinMainMenuBarButton* Desc;

    void Draw(DC& canvas) override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseUp(int x, int y, TMouseButton button) override;
    void DblClick() override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    void Act();
};

class TzpSkinMainMenuBar : public TCustomControl, public TzpSkinChangeClient {
    ZP_CLASS(TzpSkinMainMenuBar, TCustomControl)
public:
    static constexpr UINT kMorphInterval = 25;
    static constexpr int kArrowWidth = 5;

    explicit TzpSkinMainMenuBar(TComponent* owner);
    ~TzpSkinMainMenuBar() override;

    // --- published properties ------------------------------------------------------------------
    TzpSkinData* SkinData() const { return m_skinData; }
    void SetSkinData(TzpSkinData* value);
    const std::string& SkinDataName() const { return m_skinDataName; }
    void SetSkinDataName(const std::string& value);
    TMainMenu* MainMenu() const { return m_mainMenu; }
    void SetMainMenu(TMainMenu* value);
    TzpZephraForm* ZephraForm() const { return m_zephraForm; }
    void SetZephraForm(TzpZephraForm* value);
    bool ToolBarMode() const { return m_toolBarMode; }
    void SetToolBarMode(bool value);
    bool ToolBarModeItemTransparent() const { return m_toolBarModeItemTransparent; }
    void SetToolBarModeItemTransparent(bool value);
    bool UseSkinSize() const { return m_useSkinSize; }
    void SetUseSkinSize(bool value);
    bool UseSkinFont() const { return m_useSkinFont; }
    void SetUseSkinFont(bool value);
    bool ScrollMenu() const { return m_scrollMenu; }
    void SetScrollMenu(bool value);
    TFont* DefItemFont() const { return m_defItemFont.get(); }
    void SetDefItemFont(TFont* value);
    int DefaultWidth() const { return m_defaultWidth; }
    void SetDefaultWidth(int value);
    int DefaultHeight() const { return m_defaultHeight; }
    void SetDefaultHeight(int value);
    bool PopupToUp() const { return m_popupToUp; }
    void SetPopupToUp(bool value) { m_popupToUp = value; }

    TzpMenuItemEvent OnItemMouseEnter;
    TzpMenuItemEvent OnItemMouseLeave;

    static void DefineClassProperties(TPropertyTable<TzpSkinMainMenuBar>& p);
    void Loaded() override;
    void SetBounds(int left, int top, int width, int height) override;

    // --- TzpSkinChangeClient -------------------------------------------------------------------
    TzpSkinData* SkinChangeData() const override { return m_skinData; }
    void BeforeChangeSkinData() override;
    void ChangeSkinData() override;

    // --- what the form calls -------------------------------------------------------------------
    void ShowChildButtons();
    void UpdateChildButtons();
    void RefreshItems();
    void StartKeyboardMode();
    void EndKeyboardMode();
    void NextItem();
    void PrevItem();
    bool PressActiveItem();
    void ReleaseDownItem();
    bool FindAccelerator(WORD key);
    void ReleaseSysMenuButton();
    // The accelerator underlines show (an item was pressed with the mouse).
    void ShowAccelerators();

    // --- run-time state ------------------------------------------------------------------------
    const std::vector<std::unique_ptr<TzpMenuBarObject>>& Objects() const { return m_objects; }
    int ChildButtonCount() const { return m_childButtons; }
    int ItemCount() const { return int(m_objects.size()) - m_childButtons; }
    TzpSkinMainMenuBarItem* Item(int index) const;
    // The items the bar shows, in order (the merged list on an MDI main form).
    TzpSkinMainMenuBarButton* ChildButton(TzpSkinMainMenuBarButton::Kind command) const;
    int HotIndex() const { return m_press.Hovered(); }
    bool HiddenItems() const { return m_hiddenItems; }
    bool ArrowHot() const { return m_arrowHot; }
    TRect ArrowRect() const { return m_arrowRect; }
    TRect ItemsRect() const { return m_itemsRect; }
    bool AcceleratorsShown() const { return m_acceleratorsShown; }
    bool Merged() const { return m_merged; }
    bool Skinned() const { return m_index >= 0; }
    // The "mainmenubar" description (null without a skin).
    const TzpDataSkinMainMenuBar* Description() const;
    bool HasSkin() const;
    // The morph and animation are allowed by the skin data.
    bool SkinEffects() const;
    // The items of a skinned bar are see-through: one redraw repaints the whole bar.
    bool ItemsTransparent() const;
    // The merged child menu (null when none is merged).
    TMainMenu* MergedMenu() const { return m_mergedMenu; }
    // The maximized MDI child of the bar's form, or null.
    TCustomForm* MaximizedChild() const;

    // --- for the objects ------------------------------------------------------------------------
    void RebuildItems();
    // Computes the objects' places for the present size (run before every paint).
    void LayoutObjects(DC& measure);
    // Paints the whole bar into out (sized to the bar).
    void PaintBar(Bitmap& out);
    // Draws one object straight onto the window (the whole bar when its items are see-through).
    void DrawObject(TzpMenuBarObject& object);
    void StartMorphTimer();
    void StartAnimateTimer(int interval);
    // The item font: the description's, or DefItemFont.
    FontSpec ItemFont(const TzpSkinMainMenuBarItem& item) const;
    TColor ItemFontColor(const TzpSkinMainMenuBarItem& item) const;
    int ItemWidth(DC& measure, const TzpSkinMainMenuBarItem& item) const;
    // The bar's own pixels (its background) under r, for see-through items.
    const Bitmap& Background() const { return m_background; }
    // The tool button description in tool-bar mode (null if none).
    const class TzpDataSkinButtonControl* ToolButtonDescription() const;
    const Bitmap* PictureAt(int index) const;
    // An item other than except that is Down (its popup is open), or null.
    TzpSkinMainMenuBarItem* DownItem(const TzpMenuBarObject* except = nullptr) const;
    TzpSkinMainMenuBarItem* ActiveItem(const TzpMenuBarObject* except = nullptr) const;
    // Opens the popup of the hidden items at the arrow.
    void OpenHiddenItems();
    void ItemEntered(TzpSkinMainMenuBarItem& item);
    void ItemLeft(TzpSkinMainMenuBarItem& item);

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool IsLoadingOrDesigning() const;
    void LoadSkinDescription();
    void FreeObjects();
    // The objects point into the skin's descriptions: a skin loaded without the form's relay
    // telling the bar (no skinned-form component) rebuilds them before they are used.
    void CatchUpSkin();
    void CreateChildButtons();
    void FreeChildButtons();
    void ApplyChildBorderIcons();
    // The first enabled, visible object at p, or kNoItem.
    int ObjectAt(TPoint p) const;
    // The objects the press behaviour reports left and entered hear of it.
    void ApplyHover(const TPressBehavior::Changes& c);
    // The pointer is at p (bar coordinates): hover and the arrow's hot look follow.
    void PointerAt(TPoint p);
    void SetArrowHot(bool hot);
    void MorphTick();
    void AnimateTick();
    std::vector<TMenuItem*> BarMenuItems(bool& merged) const;
    int VisibleItemCount() const;

    TzpSkinData* m_skinData = nullptr;
    std::string m_skinDataName = "mainmenubar";
    int m_index = -1;
    TMainMenu* m_mainMenu = nullptr;
    TMainMenu* m_mergedMenu = nullptr;
    TzpZephraForm* m_zephraForm = nullptr;
    bool m_toolBarMode = false;
    bool m_toolBarModeItemTransparent = false;
    bool m_useSkinSize = true;
    bool m_useSkinFont = true;
    bool m_scrollMenu = true;
    bool m_savedScrollMenu = true;
    std::unique_ptr<TFont> m_defItemFont;
    int m_defaultWidth = 0;
    int m_defaultHeight = 22;
    bool m_popupToUp = false;

    std::vector<std::unique_ptr<TzpMenuBarObject>> m_objects;
    int m_childButtons = 0;
    // Hover and hold of the objects (indexes into m_objects); the capture while one is held and
    // the pointer's leave come from the window system, so nothing polls.
    TPressBehavior m_press;
    TRect m_itemsRect, m_arrowRect;
    bool m_childButtonsShown = false;
    bool m_hiddenItems = false;
    bool m_arrowHot = false;
    bool m_acceleratorsShown = false;
    bool m_merged = false;
    // A press began on the item whose popup was open (noted before the form closed it).
    bool m_pressClosesItem = false;
    Bitmap m_background;
    uint64_t m_builtGeneration = 0; // the skin the objects were made from (0: none)
    TTimer* m_morphTimer = nullptr;
    TTimer* m_animateTimer = nullptr;
};

} // namespace zp
