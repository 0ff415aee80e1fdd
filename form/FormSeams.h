#pragma once
// What the skinned form asks of parts that are built beside it: the skinned popups and menu bar,
// the tray icon and the MDI client. Each is an interface the form calls when one is set
// (TzpZephraForm::SetMenuHost, SetTrayHost, SetMdiHost) and does without otherwise, so the form
// needs no knowledge of them and they plug in without touching it.

#include "platform/base/Geometry.h"

namespace zp {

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
    // The form's TrayIcon property took this host (taken) or let it go. A host that can go
    // before the form unsets itself (SetTrayHost(nullptr)) when it does.
    virtual void TakenByForm(TzpZephraForm& /*form*/, bool /*taken*/) { }
};

class TzpMdiHost {
public:
    virtual ~TzpMdiHost() = default;
    // The area (screen coordinates) an MDI child is maximized into and snaps to.
    virtual TRect ChildArea(TzpZephraForm& child) = 0;
    // A skin change ended: maximized children fit the main form's new client area.
    virtual void RefitMaximizedChildren(TzpZephraForm& mainForm) = 0;
};

} // namespace zp
