#pragma once
// TzpSkinPopupMenu: a platform popup menu whose Popup shows its items through the skinned popups
// of the form it belongs to (that form's TzpZephraForm and its popup engine). Like the platform's
// popup, Popup waits: it runs the message loop until every popup has closed and the chosen item's
// command has run, so callers that look at the outcome after Popup keep working. Without a
// skinned form, or without a loaded skin, it shows the platform's plain popup instead.

#include "platform/vcl/Menus.h"

#include <memory>

namespace zp {

class TControl;
class TCustomForm;
class TzpSkinData;
class TzpZephraForm;

class TzpSkinPopupMenu : public TPopupMenu {
    ZP_CLASS(TzpSkinPopupMenu, TPopupMenu)
public:
    explicit TzpSkinPopupMenu(TComponent* owner);
    ~TzpSkinPopupMenu() override;

    // The skin of its popups; none: the form component's MenusSkinData, else its SkinData, taken
    // at the first popup and kept.
    TzpSkinData* SkinData() const { return m_skinData; }
    void SetSkinData(TzpSkinData* value);
    // A form whose skinned-form component shows the popups (else the owner's form).
    TCustomForm* ComponentForm() const { return m_componentForm; }
    void SetComponentForm(TCustomForm* form);
    // A skinned-form component to use directly.
    TzpZephraForm* SkinComponent() const { return m_skinComponent; }
    void SetSkinComponent(TzpZephraForm* component);
    // Where the last popup opened; (-1, -1) before the first.
    TPoint PopupPoint() const { return m_popupPoint; }

    // At a screen point, below and to the right of it; returns once the popups closed.
    void Popup(int x, int y) override;
    // Beside a screen rectangle (a menu button's), above it when upward; control hears
    // WM_CLOSESKINMENUS when the popups close.
    void PopupAt(TControl* control, const TRect& rect, bool upward);
    // The skinned-form component whose engine shows the popups (Popup's choice), or null.
    TzpZephraForm* ResolveComponent() const;

    TNotifyEvent OnMenuClose;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TzpSkinPopupMenu>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Show(TControl* control, const TRect& rect, bool upward);
    void RunUntilClosed(TzpZephraForm* component);

    TzpSkinData* m_skinData = nullptr;
    TCustomForm* m_componentForm = nullptr;
    TzpZephraForm* m_skinComponent = nullptr;
    TzpZephraForm* m_running = nullptr; // the component whose popups the loop waits for
    TPoint m_popupPoint {-1, -1};
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zp
