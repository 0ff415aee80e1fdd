#pragma once
// Menus: TMenuItem (a caption with a shortcut, check mark, image and sub-items), TMenu (holds the
// root item), TMainMenu (a form's menu bar items) and TPopupMenu (shown at a screen point). Items
// stream inside their menu in a form resource, each item's sub-items inside it.
//
// Each menu keeps a menu of the window system (Handle) built from its visible items: a caption
// with its shortcut text after a tab, grayed, checked (radio items with the round mark), a
// sub-menu for an item with sub-items, a separator for "-". Any change of an item rebuilds it, so
// the bar or popup showing it follows. Every item has a command id of its own (Command), which
// the window system hands back (WM_COMMAND, TrackPopupMenu) to find the item to click.
// TPopupMenu::Popup runs the popup through TrackPopupMenu and clicks the chosen item after it
// closed.

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Events.h"
#include "platform/win/Menus.h"
#include "platform/win/Types.h"

#include <string>
#include <vector>

namespace zp {

class TMenu;
class TCustomImageList;

class TMenuItem : public TComponent {
    ZP_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    // A caption of "-" makes a separator line.
    bool IsLine() const { return m_caption == "-"; }
    TShortCut ShortCut() const { return m_shortCut; }
    void SetShortCut(TShortCut shortCut);
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool RadioItem() const { return m_radioItem; }
    void SetRadioItem(bool value);
    bool Default() const { return m_default; }
    void SetDefault(bool value);
    // The id the window system reports when this item is chosen; unique while the item lives.
    UINT Command() const { return m_command; }
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value) { m_groupIndex = value; }
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value) { m_imageIndex = value; }
    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& hint) { m_hint = hint; }

    // --- sub-items ----------------------------------------------------------------------------
    int Count() const { return int(m_items.size()); }
    TMenuItem* Items(int index) const { return m_items.at(size_t(index)); }
    TMenuItem* Parent() const { return m_parent; }
    int MenuIndex() const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    void Delete(int index);
    // Frees every sub-item.
    void Clear();
    int IndexOf(const TMenuItem* item) const;
    // The sub-item (at any depth) with this shortcut, enabled and visible; nullptr if none.
    TMenuItem* FindShortCut(TShortCut shortCut);
    // The menu the item belongs to (through its parents), or nullptr.
    TMenu* GetParentMenu() const;
    // The sub-item (at any depth, this one included) with the command id; nullptr if none.
    TMenuItem* FindCommand(UINT command);

    virtual void Click();

    TNotifyEvent OnClick;

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* component) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    void Loaded() override;
    TEventNames& EventNames() { return m_events; }
    const TEventNames& EventNames() const { return m_events; }
    static void DefineClassProperties(TPropertyTable<TMenuItem>& p);

private:
    friend class TMenu;
    // Something the menu shows changed: the menu's handle follows.
    void Changed();
    std::string m_caption;
    TShortCut m_shortCut = scNone;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_radioItem = false;
    bool m_default = false;
    int m_groupIndex = 0;
    int m_imageIndex = -1;
    std::string m_hint;
    std::vector<TMenuItem*> m_items;
    TMenuItem* m_parent = nullptr;
    TMenu* m_menu = nullptr; // set on the root item only
    UINT m_command = 0;
    TEventNames m_events;
};

class TMenu : public TComponent {
    ZP_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;
    // The root item; its sub-items are the menu's items.
    TMenuItem* Items() const { return m_items; }
    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* images);
    // Clicks the item with the key's shortcut; true when there was one.
    bool IsShortCut(const TWMKey& message);
    // The menu of the window system showing the items (built on first use, kept in step).
    HMENU Handle();
    bool HandleAllocated() const;
    // Clicks the item with this command id (WM_COMMAND of a menu); true when it was one of ours.
    virtual bool DispatchCommand(UINT command);
    // An item changed: the handle is rebuilt (when there is one) and whoever shows it told.
    virtual void ItemsChanged();

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    static void DefineClassProperties(TPropertyTable<TMenu>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    // The items the menu shows at its top level (a main menu merges another one in).
    virtual std::vector<TMenuItem*> TopItems() const;
    virtual bool IsBar() const { return false; }
    void RebuildHandle();

private:
    TMenuItem* m_items;
    TCustomImageList* m_images = nullptr;
    HMENU m_handle = nullptr;
};

// A main menu can show another one merged into it (the active MDI child's): an item of the merged
// menu replaces the items of the same GroupIndex, the others keep their places, and the bar lists
// them by GroupIndex (MergedItems). Shortcuts look in the merged menu first. The form gives it its
// window (SetWindowHandle), whose bar then shows the menu.
class TMainMenu : public TMenu {
    ZP_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* owner)
        : TMenu(owner)
    {
    }
    ~TMainMenu() override;

    void Merge(TMainMenu* menu); // null or this: as Unmerge
    void Unmerge(TMainMenu* menu); // only when it is the merged one
    TMainMenu* Merged() const { return m_merged; }
    // The top-level items a menu bar shows: the visible own items and merged items.
    std::vector<TMenuItem*> MergedItems() const;
    bool IsShortCut(const TWMKey& message);
    // The window whose bar shows the menu (null: none); the menu is taken off the old one.
    void SetWindowHandle(HWND hwnd);
    HWND WindowHandle() const { return m_window; }
    bool DispatchCommand(UINT command) override;
    void ItemsChanged() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    std::vector<TMenuItem*> TopItems() const override { return MergedItems(); }
    bool IsBar() const override { return true; }

private:
    TMainMenu* m_merged = nullptr;
    TMainMenu* m_mergedInto = nullptr; // the main menu this one is merged into
    HWND m_window = nullptr;
};

enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
    ZP_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    // Fires OnPopup, then shows the items at the screen point and runs them until the popup
    // closes (TrackPopupMenu); the chosen item is clicked after that.
    virtual void Popup(int x, int y);
    // Closes the popup if it is open.
    void ClosePopup();
    bool PopupShown() const;
    TPoint PopupPoint() const { return m_popupPoint; }
    TComponent* PopupComponent() const { return m_popupComponent; }
    void SetPopupComponent(TComponent* component) { m_popupComponent = component; }
    bool AutoPopup() const { return m_autoPopup; }
    void SetAutoPopup(bool value) { m_autoPopup = value; }
    TPopupAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TPopupAlignment value) { m_alignment = value; }

    TNotifyEvent OnPopup;

    void Loaded() override;
    TEventNames& EventNames() { return m_events; }
    const TEventNames& EventNames() const { return m_events; }
    static void DefineClassProperties(TPropertyTable<TPopupMenu>& p);

protected:
    // The plain look: the window system's popup menu.
    virtual void ShowPlainPopup(int x, int y);

private:
    TPoint m_popupPoint;
    TComponent* m_popupComponent = nullptr;
    bool m_autoPopup = true;
    TPopupAlignment m_alignment = paLeft;
    HWND m_window = nullptr; // a hidden window that owns the running popup
    bool m_shown = false;
    TEventNames m_events;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zp
