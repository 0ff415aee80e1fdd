/*
 * Keeps the quick button items, their collection and the form component in step. Setters that
 * change what is drawn call Changed, which reaches the collection's Update and then
 * TzpZephraForm::QuickButtonsChanged. That call drops stale hover and press marks, lays the frame
 * out again and repaints it. Each item's popup menu is watched through free notifications on the
 * form component, and MenuFreed clears references to a menu that is going. LayOutQuickButtons
 * turns the visible items and the image size into rectangles, and ButtonAt hit tests the result.
 */
#include "form/caption/QuickButtons.h"

#include "form/ZephraForm.h"
#include "form/caption/CaptionObjects.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Properties.h"

namespace zp {

// ---- Item --------------------------------------------------------------------------------------

void TzpQuickButtonItem::DefineClassProperties(TPropertyTable<TzpQuickButtonItem>& p)
{
    using T = TzpQuickButtonItem;
    // The defaults given here (-1, true, true) match the initial values of the matching fields.
    p.Integer("ImageIndex", &T::ImageIndex, &T::SetImageIndex, -1);
    p.String("Hint", &T::Hint, &T::SetHint);
    p.Reference<TPopupMenu>("PopupMenu", &T::PopupMenu, &T::SetPopupMenu);
    p.Boolean("Visible", &T::Visible, &T::SetVisible, true);
    p.Boolean("Enabled", &T::Enabled, &T::SetEnabled, true);
    ZP_EVENT_PROPERTY(p, TzpQuickButtonItem, "OnClick");
}

TzpQuickButtonItem::TzpQuickButtonItem(TCollection* collection)
    : TCollectionItem(collection)
{
}

// Setting the menu to null drops this item's free-notification request. Without it, the request
// would outlive the item.
TzpQuickButtonItem::~TzpQuickButtonItem() { SetPopupMenu(nullptr); }

TzpZephraForm* TzpQuickButtonItem::Component() const
{
    // The form is reached through the owning collection. An item outside a TzpQuickButtonItems
    // gets null, and SetPopupMenu then skips the notification bookkeeping.
    auto* items = dynamic_cast<TzpQuickButtonItems*>(Collection());
    return items ? items->Component() : nullptr;
}

void TzpQuickButtonItem::SetImageIndex(int value)
{
    if (value == m_imageIndex)
        return;
    m_imageIndex = value;
    // Changed(false) reports only this item, which runs the collection's Update and so relayouts
    // and repaints the caption.
    Changed(false);
}

void TzpQuickButtonItem::SetPopupMenu(TPopupMenu* value)
{
    if (value == m_popupMenu)
        return;
    // The component hears when the menu goes and clears it here (TzpQuickButtonItems::MenuFreed);
    // each request is undone by one removal, so items that share a menu keep theirs.
    TzpZephraForm* component = Component();
    // The old menu's request is withdrawn before the field changes; after the change, the old
    // pointer would no longer be known.
    if (m_popupMenu && component)
        m_popupMenu->RemoveFreeNotification(component);
    m_popupMenu = value;
    if (value && component)
        value->FreeNotification(component);
}

void TzpQuickButtonItem::SetVisible(bool value)
{
    if (value == m_visible)
        return;
    m_visible = value;
    Changed(false);
}

void TzpQuickButtonItem::SetEnabled(bool value)
{
    if (value == m_enabled)
        return;
    m_enabled = value;
    Changed(false);
}

// ---- Collection ------------------------------------------------------------------------------

TzpQuickButtonItems::TzpQuickButtonItems(TzpZephraForm* component)
    : TCollection(component, ItemClass<TzpQuickButtonItem>())
    , m_component(component)
{
}

void TzpQuickButtonItems::MenuFreed(const TComponent* menu)
{
    // The loop does not stop at the first match, because several items may share one menu and each
    // must drop it.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->m_popupMenu && static_cast<const TComponent*>(Items(i)->m_popupMenu) == menu)
            Items(i)->m_popupMenu = nullptr;
}

void TzpQuickButtonItems::BindEvents()
{
    for (int i = 0; i < Count(); ++i)
        Items(i)->m_events.Bind(m_component, "OnClick", Items(i)->OnClick);
}

void TzpQuickButtonItems::Update(TCollectionItem*)
{
    // The collection can exist without a component, so the notification is skipped when there is
    // none.
    if (m_component)
        m_component->QuickButtonsChanged();
}

// ---- The form component's side --------------------------------------------------------------

void TzpZephraForm::SetQuickImageList(TCustomImageList* value)
{
    if (value == m_quickImageList)
        return;
    // SetReference takes the new list, and FollowImageList makes later changes in that list
    // relayout the buttons through QuickButtonsChanged.
    SetReference(this, m_quickImageList, value);
    FollowImageList(m_quickImagesLink, value, [this] { QuickButtonsChanged(); });
}

bool TzpZephraForm::HasQuickButtons() const
{
    // Hidden items count here: a collection whose items are all hidden still reports buttons, and
    // LayOutQuickButtons then returns an empty layout.
    return m_quickButtons && m_quickButtons->Count() > 0 && m_quickImageList;
}

void TzpZephraForm::QuickButtonsChanged()
{
    // While loading, designing or destroying, no layout or repaint takes place.
    if (IsLoadingOrDesigning() || ComponentState().Contains(csDestroying))
        return;
    // Marks that name a button no longer there go.
    for (auto& o : ActiveObjects)
        if (auto* caption = dynamic_cast<TzpSkinCaptionObject*>(o.get())) {
            // For example, if the collection shrinks from 4 items to 2, a hot index of 3 becomes
            // -1 and a pressed index of 1 stays.
            const int count = m_quickButtons ? m_quickButtons->Count() : 0;
            if (caption->HotQuickButton >= count)
                caption->HotQuickButton = -1;
            if (caption->PressedQuickButton >= count)
                caption->PressedQuickButton = -1;
        }
    // The layout runs before the repaint, so painting reads the new button rectangles.
    UpdateLayout();
    RepaintFrame();
}

// ---- Layout ----------------------------------------------------------------------------------

int TzpQuickButtonsLayout::ButtonAt(TPoint p) const
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].Contains(p))
            return int(i);
    return -1;
}

TzpQuickButtonsLayout LayOutQuickButtons(
    const TzpQuickButtonItems& items, TSize image, const TRect& textRect, TSize dividerSize)
{
    TzpQuickButtonsLayout layout;
    // An empty image size yields a layout with no buttons, so Empty() is true.
    if (image.cx <= 0 || image.cy <= 0)
        return layout;
    // For a 16 x 16 image each button is 22 x 22. With a text rect whose top is 0 and height 30,
    // top = 0 + 15 - 11 = 4.
    const int w = image.cx + 6, h = image.cy + 6;
    const int top = textRect.top + textRect.Height() / 2 - h / 2;
    int x = textRect.left + 5;
    // There is one slot per item so that indices match the collection. Hidden items keep an empty
    // TRect, which painting and ButtonAt skip.
    layout.buttons.resize(size_t(items.Count()));
    for (int i = 0; i < items.Count(); ++i) {
        if (!items.Items(i)->Visible())
            continue;
        layout.buttons[size_t(i)] = TRect(x, top, x + w, top + h);
        // Only visible items move end and x, so hidden items leave no gap.
        layout.end = x + w;
        x += w + 1;
    }
    // No visible item: the vector is cleared, so ButtonAt returns -1 and painting draws nothing.
    if (layout.Empty()) {
        layout.buttons.clear();
        return layout;
    }
    // Without a divider the text starts 5 pixels after the last button.
    int textLeft = layout.end + 5;
    if (dividerSize.cx > 0 && dividerSize.cy > 0) {
        // The divider starts 3 pixels past the last button and is centred on the text rect's
        // height. With one 22-pixel button from left 0, end is 27 and the divider starts at 30.
        const int dx = layout.end + 3, dy = textRect.top + textRect.Height() / 2 - dividerSize.cy / 2;
        layout.divider = TRect(dx, dy, dx + dividerSize.cx, dy + dividerSize.cy);
        textLeft = layout.divider.right + 5;
    }
    layout.textLeft = textLeft;
    return layout;
}

} // namespace zp
