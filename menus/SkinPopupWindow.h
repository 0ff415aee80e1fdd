#pragma once
// TzpSkinPopupWindow: one open level of a popup run. A borderless top-level window that is never
// activated: it lays out the visible sub-items of one menu item (TzpSkinMenuItem each), paints its
// frame from the skin's "[POPUPWINDOW]" and every item from its "menuitem" description (or the
// plain look), follows the mouse (hover, the scroll zones, clicks) and the keys its engine passes
// on, and scrolls when the items do not fit.
//
//   geometry      Build (items, size, target points, rows), the shown rows (Layout)
//   painting      the whole window off-screen on WM_ERASEBKGND; one item at a time (PaintItem)
//   items         activation, deactivation, click, transitions (morph and frame animation)
//   mouse         hover step, the 50 ms tracking timer, scroll zones and timer 1, mouse up
//   keys          accelerators, Enter, Esc, Left, Right, Up, Down

#include "menus/PopupGeometry.h"
#include "menus/SkinMenuItem.h"
#include "menus/looks/MenuItemLook.h"
#include "platform/gdi/Bitmap.h"
#include "platform/vcl/WinControl.h"

#include <memory>
#include <string>
#include <vector>

namespace zp {

class TCustomImageList;
class TMenuItem;
class TTimer;
class TzpDataSkinMenuItem;
class TzpDataSkinPopupWindow;
class TzpSkinMenu;

class TzpSkinPopupWindow : public TCustomControl {
    ZP_CLASS(TzpSkinPopupWindow, TCustomControl)
public:
    // A level of menu's popup run (menu outlives it).
    explicit TzpSkinPopupWindow(TzpSkinMenu* menu);
    ~TzpSkinPopupWindow() override;

    // Builds the items for the visible sub-items of parent from start on, places the window
    // beside anchor (screen) and shows it without activating it (fading in when asked).
    void Open(TMenuItem* parent, int start, const TRect& anchor, bool upward, bool subMenu);
    // Stops the timers and hides the window; the engine frees it after.
    void Close();

    // --- state, read by the engine, the automation tree and tests ---------------------------
    TMenuItem* ParentItem() const { return m_parent; }
    int Count() const { return int(Items.size()); }
    TzpSkinMenuItem* Item(int index) const
    {
        return index >= 0 && index < Count() ? Items[size_t(index)].get() : nullptr;
    }
    int IndexOf(const TzpSkinMenuItem* item) const;
    // The item at a client point among the shown ones, or -1.
    int ItemAt(TPoint p) const;
    TRect TopZone() const;
    TRect BottomZone() const;
    bool Closed() const { return m_closed; }

    std::vector<std::unique_ptr<TzpSkinMenuItem>> Items;
    const TzpDataSkinPopupWindow* Frame = nullptr;
    const Bitmap* WindowPicture = nullptr;
    const Bitmap* MaskPicture = nullptr;
    const TzpDataSkinMenuItem* ItemDesc = nullptr;
    TCustomImageList* ImageList = nullptr;
    int GlyphWidth = 19;
    TzpPopupTarget Target;
    bool Scroll = false, ScrollByLimit = false;
    int VisibleStart = 0, VisibleCount = 0;
    int ScrollCode = 0; // 0 none, 1 up, 2 down
    int ActiveItem = -1, OldActiveItem = -1;
    int ShowX = 0, ShowY = 0;
    std::string Hint; // of the last activated item
    TTimer* MouseTimer = nullptr; // 50 ms
    TTimer* MorphTimer = nullptr; // 20 ms, or the animation's interval
    static constexpr UINT_PTR kScrollTimer = 1; // 100 ms while a zone scrolls

    // --- items -------------------------------------------------------------------------------
    void ActivateItem(int index, bool byKey);
    void DeactivateItem(int index);
    void ClickItem(int index);
    void StartTransition(int index);
    // Repaints one item on the window (nothing else is drawn).
    void PaintItem(int index);
    // The look context and an item's snapshot, as painting uses them.
    TzpMenuLookContext LookContext() const;
    TzpMenuItemLook LookOf(const TzpSkinMenuItem& item) const;

    // --- mouse and keys ------------------------------------------------------------------------
    void HoverAt(TPoint p);
    void KeyDown(WORD key);
    // Moves the shown range by one item (delta -1 or +1) and repaints.
    void ScrollBy(int delta);

    // The whole window as it paints (frame, items, scroll zones) into a bitmap of its size.
    void PaintWindow(Bitmap& out);

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Build(TMenuItem* parent, int start);
    void Layout();
    void UpdateRegion();
    void PaintZones(DC& dc, const Bitmap& zoneBackground);
    void PaintZonesOnWindow();
    void MouseTick();
    void MorphTick();
    void StartScroll(int code);
    void StopScroll();
    void MouseUp(TPoint p, bool left);
    void MoveSelection(int direction);
    bool Animates(const TzpSkinMenuItem& item) const;
    bool Morphs(const TzpSkinMenuItem& item) const;
    bool SkinEffects() const;

    TzpSkinMenu* m_menu;
    TMenuItem* m_parent = nullptr;
    std::vector<int> m_heights;
    std::unique_ptr<Bitmap> m_paintBuffer;
    TPoint m_lastMouse {-100000, -100000};
    bool m_closed = false;
};

} // namespace zp
