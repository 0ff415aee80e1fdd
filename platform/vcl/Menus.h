#pragma once
// Menus: TMenuItem (a caption with a shortcut, check mark, image and sub-items), TMenu (holds the
// root item), TMainMenu (a form's menu bar items; the bar itself is drawn by whoever shows it) and
// TPopupMenu (shown at a screen point). Items stream inside their menu in a form resource, each
// item's sub-items inside it.
//
// A plain popup (no skin) is a top-level window listing the visible items; clicking an item (or
// Enter on the highlighted one) closes it and clicks the item, Escape or a click elsewhere closes
// it. Popup runs no loop of its own: the window lives among the program's other windows.

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Events.h"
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
    void SetShortCut(TShortCut shortCut) { m_shortCut = shortCut; }
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool RadioItem() const { return m_radioItem; }
    void SetRadioItem(bool value) { m_radioItem = value; }
    bool Default() const { return m_default; }
    void SetDefault(bool value) { m_default = value; }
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

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    static void DefineClassProperties(TPropertyTable<TMenu>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TMenuItem* m_items;
    TCustomImageList* m_images = nullptr;
};

// A main menu can show another one merged into it (the active MDI child's): an item of the merged
// menu replaces the items of the same GroupIndex, the others keep their places, and the bar lists
// them by GroupIndex (MergedItems). Shortcuts look in the merged menu first.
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

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TMainMenu* m_merged = nullptr;
};

enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
    ZP_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    // Fires OnPopup, then shows the items at the screen point.
    virtual void Popup(int x, int y);
    // Closes the plain popup window if one is open.
    void ClosePopup();
    bool PopupShown() const;
    HWND PopupWindow() const { return m_window; }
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
    // The plain look: one line per visible item.
    virtual void ShowPlainPopup(int x, int y);

private:
    LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    int ItemAt(TPoint clientPt) const;
    std::vector<TMenuItem*> VisibleItems() const;

    TPoint m_popupPoint;
    TComponent* m_popupComponent = nullptr;
    bool m_autoPopup = true;
    TPopupAlignment m_alignment = paLeft;
    HWND m_window = nullptr;
    HWND m_previousFocus = nullptr;
    int m_hot = -1;
    TEventNames m_events;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Item metrics of the plain popup.
constexpr int kPlainMenuItemHeight = 20;
constexpr int kPlainMenuLineHeight = 8;

} // namespace zp
