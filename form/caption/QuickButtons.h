#pragma once
// The quick buttons of a skinned caption: small image buttons left of the caption text (the
// form component's QuickButtons collection, pictures from its QuickImageList). A press on one
// opens its PopupMenu below it, a click fires its OnClick; hovering shows its Hint.
//
//   TzpQuickButtonItem        one button: image, hint, popup menu, click, visible, enabled
//   TzpQuickButtonItems       the collection, owned by the form component
//   TzpQuickButtonsLayout     where the buttons, the divider and the text start lie in the caption
//   LayOutQuickButtons        that layout, computed once per caption layout and read by painting
//                             and hit testing

#include "platform/base/Geometry.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Events.h"

#include <string>
#include <vector>

namespace zp {

class TPopupMenu;
class TzpZephraForm;

class TzpQuickButtonItem : public TCollectionItem {
    ZP_CLASS(TzpQuickButtonItem, TCollectionItem)
public:
    explicit TzpQuickButtonItem(TCollection* collection);
    ~TzpQuickButtonItem() override;

    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& value) { m_hint = value; }
    // Opened below the button at its press; the form component clears it when the menu goes.
    TPopupMenu* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(TPopupMenu* value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);

    TNotifyEvent OnClick;
    TEventNames& EventNames() { return m_events; }
    const TEventNames& EventNames() const { return m_events; }

    std::string DisplayName() const override { return m_hint.empty() ? ClassName() : m_hint; }
    static void DefineClassProperties(TPropertyTable<TzpQuickButtonItem>& p);

private:
    friend class TzpQuickButtonItems;
    TzpZephraForm* Component() const;

    int m_imageIndex = -1;
    std::string m_hint;
    TPopupMenu* m_popupMenu = nullptr;
    bool m_visible = true;
    bool m_enabled = true;
    TEventNames m_events;
};

class TzpQuickButtonItems : public TCollection {
    ZP_CLASS(TzpQuickButtonItems, TCollection)
public:
    explicit TzpQuickButtonItems(TzpZephraForm* component);
    TzpQuickButtonItem* Items(int index) const
    {
        return static_cast<TzpQuickButtonItem*>(TCollection::Items(index));
    }
    TzpQuickButtonItem* Add() { return static_cast<TzpQuickButtonItem*>(TCollection::Add()); }
    TzpZephraForm* Component() const { return m_component; }
    // The popup menu is going: every item that names it lets it go.
    void MenuFreed(const TComponent* menu);
    // Binds the items' OnClick to the handlers their resource names.
    void BindEvents();

protected:
    void Update(TCollectionItem* item) override;

private:
    TzpZephraForm* m_component;
};

// In the caption object's coordinates (its top-left is (0, 0)).
struct TzpQuickButtonsLayout {
    std::vector<TRect> buttons; // one per item; empty for a hidden item
    TRect divider; // empty: none
    int end = 0; // right end of the last button; 0: no button shows
    int textLeft = 0; // where the caption text begins
    bool Empty() const { return end == 0; }
    // The index of the visible button at p, or -1.
    int ButtonAt(TPoint p) const;
};

// Buttons of image + 6 pixels each way, 1 pixel apart, from 5 pixels into the text area and
// centred on its height; then the divider 3 pixels on (when dividerSize is not empty) and the text
// 5 pixels after that. Nothing when no item is visible or image is empty.
TzpQuickButtonsLayout LayOutQuickButtons(
    const TzpQuickButtonItems& items, TSize image, const TRect& textRect, TSize dividerSize);

} // namespace zp
