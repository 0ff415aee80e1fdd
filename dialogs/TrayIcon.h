#pragma once
// TzpTrayIcon: an icon in the desktop's notification area, with a popup menu, click, double
// click and mouse events, a tip, an animation through an image list, and the program hidden
// while it is minimized so that only the icon remains.
//
//   tray->SetIconList(images); tray->SetCycleIcons(true); tray->SetAnimateTimerInterval(200);
//   tray->SetPopupMenu(menu);                     // right button (and left, PopupByLeftButton)
//   tray->OnDblClick = [&](TObject*) { ... };
//   skinForm's TrayIcon property = tray           // minimize to tray, restore from it
//
// Mouse actions arrive from the window system as the icon's callback message on a hidden window
// of the component. A single click is reported one double-click time after the press (or at
// the release when that comes later), so that a double click reports no click.
//
// With no notification area on the screen the component says so (IconShown() is false) and
// keeps IconVisible as set; the icon appears once an area does. It never hides the program then
// (a minimize to tray stays an ordinary minimize), and an area that goes away while the program
// is hidden in it brings the program back, so no window is lost where the user cannot reach it.

#include "form/FormSeams.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Events.h"
#include "platform/win/NotifyIcon.h"

#include <functional>
#include <memory>
#include <string>

namespace zp {

class TBitmap;
class TCustomImageList;
class TPopupMenu;
class TTimer;
class TzpTrayTip;

// Sender, and the index the icon shows next.
using TzpCycleEvent = std::function<void(TObject* sender, int nextIndex)>;

class TzpTrayIcon : public TComponent, public TzpTrayHost {
    ZP_CLASS(TzpTrayIcon, TComponent)
public:
    // The callback message of the icon, and its id.
    static constexpr UINT kCallbackMessage = WM_USER + 1024; // 2048
    static constexpr UINT kIconId = 1;

    explicit TzpTrayIcon(TComponent* owner);
    ~TzpTrayIcon() override;
    void Loaded() override;

    // --- published --------------------------------------------------------------------------
    bool DesignPreview() const { return m_designPreview; }
    void SetDesignPreview(bool value);
    TCustomImageList* IconList() const { return m_iconList; }
    void SetIconList(TCustomImageList* value);
    bool CycleIcons() const { return m_cycleIcons; }
    void SetCycleIcons(bool value);
    UINT AnimateTimerInterval() const { return m_animateTimerInterval; }
    void SetAnimateTimerInterval(UINT value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value) { m_enabled = value; }
    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& value);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool value);
    // The icon shown (owned; assigning copies). The platform's icons are bitmaps: 32-bit with
    // alpha, or opaque 24-bit.
    TBitmap* Icon() const { return m_icon.get(); }
    void SetIcon(const TBitmap* value);
    bool IconVisible() const { return m_iconVisible; }
    void SetIconVisible(bool value);
    int IconIndex() const { return m_iconIndex; }
    void SetIconIndex(int value);
    TPopupMenu* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(TPopupMenu* value);
    bool PopupByLeftButton() const { return m_popupByLeftButton; }
    void SetPopupByLeftButton(bool value) { m_popupByLeftButton = value; }
    bool MinimizedOnStart() const { return m_minimizedOnStart; }
    void SetMinimizedOnStart(bool value) { m_minimizedOnStart = value; }
    // Minimizing the program hides it and shows the icon. True after construction, though a
    // stored false is not written: a skinned form that takes the icon sets it false itself.
    bool MinimizeToTray() const { return m_minimizeToTray; }
    void SetMinimizeToTray(bool value) { m_minimizeToTray = value; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown; // x, y: the pointer on the screen
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TzpCycleEvent OnCycle;
    TNotifyEvent OnBalloonHintClick;

    // --- the icon -----------------------------------------------------------------------------
    // Whether an empty Icon takes the program's icon at run time.
    virtual bool UseApplicationIcon() const { return true; }
    virtual void ShowIcon();
    virtual void HideIcon();
    virtual void ModifyIcon();
    // IconVisible, and a notification area on the screen shows it.
    bool IconShown() const;
    // The record handed to the window system (the hidden window, id 1, callback 2048).
    const NOTIFYICONDATA& IconData() const { return m_data; }
    HWND Handle() const { return m_window; }

    // --- the program --------------------------------------------------------------------------
    // Shows the main form again after the tray hid it (posts WM_RESTOREFROMTRAY to it).
    void RestoreApplication();
    // Hides the main form (the program is then reached through the icon).
    void HideApplication();
    // Hides the program and shows the icon; with no notification area the program stays as it
    // is (minimized).
    virtual void MinimizeApplicationToTray();
    // The program is hidden in the tray now.
    bool HiddenInTray() const { return m_hiddenInTray; }
    // Opens PopupMenu at the pointer (with AutoPopup on).
    void Popup();

    // --- the skinned form's seam (FormSeams.h) ----------------------------------------------
    void MinimizeToTray(TzpZephraForm& form) override;
    void RestoreFromTray(TzpZephraForm& form) override;
    void TakenByForm(TzpZephraForm& form, bool taken) override;
    // The form that took the icon, or nullptr.
    TzpZephraForm* SkinForm() const { return m_skinForm; }

    TEventNames& EventNames() { return m_events; }
    const TEventNames& EventNames() const { return m_events; }
    static void DefineClassProperties(TPropertyTable<TzpTrayIcon>& p);

    // The icon's tip as the program shows it while the pointer rests on the icon.
    const TzpTrayTip& Tip() const { return *m_tip; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool Designing() const;
    // Fills the record from Icon, Hint and ShowHint; false when nothing may be sent (designing
    // without the preview).
    bool UpdateIconData();
    void HiddenWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void IconMouse(UINT mouseMessage);
    void ClickTimerTick();
    void AnimateTimerTick();
    LRESULT ApplicationWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void AreaGone();
    // The default menu and double click a skinned form gives an icon that has none.
    void BuildFormMenu(TzpZephraForm& form);
    void DropFormMenu();

    bool m_designPreview = false;
    TCustomImageList* m_iconList = nullptr;
    bool m_cycleIcons = false;
    UINT m_animateTimerInterval = 0;
    bool m_enabled = true;
    std::string m_hint;
    bool m_showHint = true;
    std::unique_ptr<TBitmap> m_icon;
    bool m_iconVisible = true;
    int m_iconIndex = 0;
    TPopupMenu* m_popupMenu = nullptr;
    bool m_popupByLeftButton = false;
    bool m_minimizedOnStart = false;
    bool m_minimizeToTray = true;

    NOTIFYICONDATA m_data;
    HWND m_window = nullptr; // the hidden window that hears the icon
    TTimer* m_animateTimer = nullptr; // owned (component ownership)
    TTimer* m_clickTimer = nullptr;
    std::unique_ptr<TzpTrayTip> m_tip;
    bool m_clickStarted = false, m_clickReady = false, m_doubleClick = false;
    bool m_settingPreview = false;
    bool m_hiddenInTray = false;
    // The application window's procedure before ours (given back by the destructor).
    HWND m_appWindow = nullptr;
    WNDPROC m_previousAppProc;
    UINT m_taskbarCreated = 0;
    TzpZephraForm* m_skinForm = nullptr;
    // The skinned form's tray menu while it is the PopupMenu (the form owns it) and whether the
    // double click was set by that form.
    TPopupMenu* m_formMenu = nullptr;
    bool m_formDblClick = false;
    TEventNames m_events;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zp
