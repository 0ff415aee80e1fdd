#pragma once
// TzpSkinMenu: the popup engine of one skinned form. It keeps the stack of open popup levels
// (level 0 first), opens a level for every sub-menu, closes levels from any one on, waits before a
// hovered sub-menu opens, and runs the chosen item's command once every popup has closed: the
// command is posted, as the window system's menus post theirs, so it runs after the run has
// unwound (and outside any popup's own message).
//
// The engine does not wait for the popups to close: Popup opens them and returns; they live on
// the form's message loop. TzpSkinPopupMenu::Popup is what waits (as the platform's popup does).

#include "form/FormSeams.h"
#include "platform/base/Geometry.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Messages.h"

#include <memory>
#include <vector>

namespace zp {

class TControl;
class TCustomForm;
class TFont;
class TMenuItem;
class TTimer;
class TzpSkinData;
class TzpSkinMenuItem;
class TzpSkinPopupWindow;
class TzpZephraForm;

// Sent to DoneCtrl after a command ran.
constexpr UINT WM_AFTERSKINMENUCOMMAND = WM_USER + 205; // 1229

class TzpSkinMenu : public TComponent, public TzpPopupEngine {
    ZP_CLASS(TzpSkinMenu, TComponent)
public:
    // form: the skinned-form component the engine belongs to (its settings are copied at every
    // popup, its form hears WM_CLOSESKINMENUS); may be null for an engine of its own.
    explicit TzpSkinMenu(TzpZephraForm* form);
    ~TzpSkinMenu() override;

    // --- TzpPopupEngine ------------------------------------------------------------------------
    void Popup(TControl* control, TzpSkinData* skinData, bool upward, TMenuItem* items, const TRect& rect,
        int start) override;
    bool Visible() const override { return m_visible; }
    int Levels() const override { return int(PopupList.size()); }
    void CloseAll() override;
    void KeyDown(WORD key) override;

    // --- levels and items ----------------------------------------------------------------------
    // Closes the levels from level to the last; level 0 ends the run.
    void CloseFrom(int level);
    int LevelOf(const TzpSkinPopupWindow* window) const;
    TzpSkinPopupWindow* Level(int level) const
    {
        return level >= 0 && level < Levels() ? PopupList[size_t(level)].get() : nullptr;
    }
    // What an item does when hovered (execute false) or chosen (execute true); byKey: it was
    // reached by a key (a sub-menu then waits for Enter or Right).
    void ItemAction(TzpSkinPopupWindow* window, TzpSkinMenuItem* item, bool byKey, bool execute);
    // Opens a level for the sub-items of an item of window (the sub-menu beside it).
    void OpenSubMenu(TzpSkinPopupWindow* window, TzpSkinMenuItem* item);
    // The hovered item's sub-menu opens after the wait (500 ms); moving off it first cancels it.
    void StartWait(TzpSkinMenuItem* item);
    void StopWait();
    // A chosen command is posted and has not run yet.
    bool CommandPending() const { return m_pendingItem != nullptr; }
    // Forgets an item that goes with its level.
    void ForgetItem(const TzpSkinMenuItem* item);

    std::vector<std::unique_ptr<TzpSkinPopupWindow>> PopupList;
    bool FirstPopup = false;
    TTimer* WaitTimer = nullptr; // 500 ms
    TzpSkinMenuItem* WaitItem = nullptr;
    TzpSkinData* SkinData = nullptr;
    TRect WorkArea;
    TControl* PopupCtrl() const { return m_popupCtrl; }
    TControl* DoneCtrl() const { return m_doneCtrl; }
    TzpZephraForm* FormComponent() const { return m_formComponent; }

    // Copied from the skinned-form component at every popup.
    bool AlphaBlend = false;
    bool AlphaBlendAnimation = false;
    int AlphaBlendValue = 150;
    int MaxMenuItemsInWindow = 0;
    bool UseSkinFont = true;
    bool UseSkinSize = true;
    int DefaultMenuItemHeight = 20;
    TFont* DefaultMenuItemFont() const { return m_defaultFont.get(); }
    // Called once when the popup run closes, then cleared.
    TNotifyEvent OnMenuClose;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void CopyFormSettings();
    void SetPopupCtrl(TControl* control);
    void SetDoneCtrl(TControl* control);
    void TellClosed(TControl* control, UINT message);
    void RunPendingCommand();
    HWND CommandWindow();

    TzpZephraForm* m_formComponent;
    TControl* m_popupCtrl = nullptr;
    TControl* m_doneCtrl = nullptr;
    TMenuItem* m_pendingItem = nullptr;
    std::unique_ptr<TFont> m_defaultFont;
    bool m_visible = false;
    HWND m_commandWindow = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zp
