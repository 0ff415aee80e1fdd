#pragma once
// TzpSkinMenuSpeedButton: the engine's small menu speed button. It shows a standard arrow in its
// font colour over a button face ("resizetoolbutton" by default, the built-in face without a
// skin), and a press opens its popup menu below it: OnBeforePopup fires first (to fill the menu),
// then the items open through the skinned popups of the button's skinned form, or as the platform's
// plain popup when there is no skinned form or no skin. The button stays down while its popup is
// open. It takes no focus.
//
// Hover comes from the shared press behaviour (one item: the button); the press itself opens the
// popup at once instead of waiting for the release.

#include "controls/SkinControl.h"
#include "graphics/Arrow.h"

#include <memory>

namespace zp {

class TPopupMenu;
class TzpZephraForm;
class TzpDataSkinButtonControl;

class TzpSkinMenuSpeedButton : public TzpSkinCustomControl {
    ZP_CLASS(TzpSkinMenuSpeedButton, TzpSkinCustomControl)
public:
    explicit TzpSkinMenuSpeedButton(TComponent* owner);
    ~TzpSkinMenuSpeedButton() override;

    // TzpArrowDirection; anything else draws no arrow.
    int ArrowDirection() const { return m_arrowDirection; }
    void SetArrowDirection(int value);
    // The menu the button opens (owned; made from the installed popup-menu factory).
    TPopupMenu* SkinPopupMenu() const { return m_menu.get(); }
    // The skinned form whose popups show the menu; none: the skinned form of the button's form
    // (an MDI child's through its main form).
    TzpZephraForm* ZephraForm() const { return m_zephraForm; }
    void SetZephraForm(TzpZephraForm* value);

    // The popup is open (the button shows down).
    bool PopupOpen() const { return m_popupOpen; }
    bool MouseIn() const { return m_press.Hovered() == 0; }
    // Opens the popup as a press does.
    void OpenPopup();

    TNotifyEvent OnBeforePopup;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TzpSkinMenuSpeedButton>& p);

protected:
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void AdjustSkinSize(int& width, int& height) override { (void)width, (void)height; }
    void UpdateRegion() override { }
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;

private:
    const TzpDataSkinButtonControl* ButtonDescription() const;
    TzpZephraForm* ResolveZephraForm() const;
    void PopupClosed();

    int m_arrowDirection = zpadDown;
    std::unique_ptr<TPopupMenu> m_menu;
    TzpZephraForm* m_zephraForm = nullptr;
    bool m_popupOpen = false;
};

} // namespace zp
