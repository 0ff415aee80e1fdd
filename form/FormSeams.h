#pragma once
// What the skinned form asks of parts that are built beside it: the skinned popups and menu bar,
// the tray icon and the skinned hints. Each is an interface the form calls when
// one is set (TzpZephraForm::SetMenuHost, SetTrayHost, SetSkinHint) and does without
// otherwise, so the form needs no knowledge of them and they plug in without touching it.
//
// The popup engine is the one the form owns: menus/ installs a factory (SetPopupEngineFactory)
// when it is registered, and every form makes its engine with it on first use (SkinMenu()).

#include "platform/base/Geometry.h"
#include "platform/win/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace zp {

class TComponent;
class TzpZephraForm;
class TzpSkinData;
class TControl;
class TMenuItem;
struct TWMKey;

// The skinned popups of one form: what the form, its system menu, its tray menu and the main menu
// bar need of them. Opening does not wait for the popups to close.
class TzpPopupEngine {
public:
    virtual ~TzpPopupEngine() = default;
    // Opens a popup run for the sub-items of items (from sub-item start) beside the screen
    // rectangle rect (a point is the empty rectangle at it); upward prefers above rect. control
    // (may be null) hears WM_CLOSESKINMENUS when the run closes.
    virtual void Popup(
        TControl* control, TzpSkinData* skinData, bool upward, TMenuItem* items, const TRect& rect, int start)
        = 0;
    // A popup run is open.
    virtual bool Visible() const = 0;
    // Number of open popup levels.
    virtual int Levels() const = 0;
    // Every popup closes; the form hears WM_CLOSESKINMENUS.
    virtual void CloseAll() = 0;
    // A key of the form's menu mode for the innermost popup.
    virtual void KeyDown(WORD key) = 0;
};

using TzpPopupEngineFactory = std::function<std::unique_ptr<TzpPopupEngine>(TzpZephraForm& form)>;
// Installs the factory forms make their popup engine with and returns the one it replaces, so the
// installer puts that back when it goes. Forms that already made their engine keep it.
TzpPopupEngineFactory SetPopupEngineFactory(TzpPopupEngineFactory factory);

class TzpMenuHost {
public:
    virtual ~TzpMenuHost() = default;
    // The form's system menu at a screen point.
    virtual void PopupSystemMenu(TzpZephraForm& form, TPoint at) = 0;
    // Every skinned popup of the form closes.
    virtual void CloseMenus(TzpZephraForm& form) = 0;
    // A key the main menu bar or a custom system menu may take (its accelerators); true if taken.
    virtual bool TakeShortCut(TzpZephraForm& form, TWMKey& key) = 0;
};

class TzpTrayHost {
public:
    virtual ~TzpTrayHost() = default;
    // The form goes to the notification area (hidden, an icon shown) and comes back.
    virtual void MinimizeToTray(TzpZephraForm& form) = 0;
    virtual void RestoreFromTray(TzpZephraForm& form) = 0;
    // The form's TrayIcon property took this host (taken) or let it go. A host that can go
    // before the form unsets itself (SetTrayHost(nullptr)) when it does.
    virtual void TakenByForm(TzpZephraForm& /*form*/, bool /*taken*/) { }
};

// The hint component (TzpSkinHint) that shows the hints of the caption objects and quick buttons.
class TzpObjectHintHost {
public:
    virtual ~TzpObjectHintHost() = default;
    // The component itself, for free notification and the form resource.
    virtual TComponent* HintComponent() = 0;
    // Shows text at the pointer after the application's hint pause.
    virtual void ActivateHintDelayed(const std::string& text) = 0;
    // Hides it (a pending one never shows).
    virtual void HideHint() = 0;
};

} // namespace zp
