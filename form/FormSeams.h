#pragma once
// What the skinned form asks of parts that are built beside it: the skinned popups and menu bar,
// the tray icon, the MDI client and the skinned hints. Each is an interface the form calls when
// one is set (TzpZephraForm::SetMenuHost, SetTrayHost, SetMdiHost, SetSkinHint) and does without
// otherwise, so the form needs no knowledge of them and they plug in without touching it.

#include "platform/base/Geometry.h"

#include <string>

namespace zp {

class TComponent;
class TzpZephraForm;
struct TWMKey;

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
};

class TzpMdiHost {
public:
    virtual ~TzpMdiHost() = default;
    // The area (screen coordinates) an MDI child is maximized into and snaps to.
    virtual TRect ChildArea(TzpZephraForm& child) = 0;
    // A skin change ended: maximized children fit the main form's new client area.
    virtual void RefitMaximizedChildren(TzpZephraForm& mainForm) = 0;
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
