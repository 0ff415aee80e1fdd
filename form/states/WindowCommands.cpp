// Window commands of the skinned form: one path for caption buttons, caption double clicks, keys
// and the system menu; the states they lead to are in WindowStates.cpp.
//
//   1. ExecuteCommand and the restore looks
//   2. Caption double click, shortcuts
//   3. Seams for the skinned popups, system menu and tray

#include "form/ZephraForm.h"

#include "form/FormSeams.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

namespace zp {

// ---- 1. ExecuteCommand ---------------------------------------------------------------------------

void TzpZephraForm::ExecuteCommand(TzpStdCommand command)
{
    // Every command but the roll-up changes the window under the mouse: the hover ends first, so
    // no button is left hot in a window that moved away from the pointer.
    if (command != zpcmRollUp && command != zpcmSysMenu && command != zpcmDefault)
        EndObjectHover();
    switch (command) {
    case zpcmClose:
        CloseForm(); // may free the form: nothing after it
        break;
    case zpcmMaximize:
        SetWindowState(m_actualWindowState == wsMaximized ? wsNormal : wsMaximized);
        break;
    case zpcmMinimize:
        if (AlwaysMinimizeToTray)
            MinimizeToTray();
        else
            SetWindowState(m_actualWindowState == wsMinimized ? wsNormal : wsMinimized);
        break;
    case zpcmRollUp:
        ToggleRollUp(!m_rollUpState);
        break;
    case zpcmMinimizeToTray:
        MinimizeToTray();
        break;
    case zpcmSysMenu:
    case zpcmDefault:
        break;
    }
}

bool TzpZephraForm::CommandInRestoreState(TzpStdCommand command) const
{
    switch (command) {
    case zpcmMaximize:
        return m_actualWindowState == wsMaximized;
    case zpcmMinimize:
        return m_actualWindowState == wsMinimized && (!Application || Application->MainForm() != m_form);
    case zpcmRollUp:
        return m_rollUpState;
    default:
        return false;
    }
}

// ---- 2. Caption double click, shortcuts -------------------------------------------------------

void TzpZephraForm::CaptionDoubleClick()
{
    const bool resizable = IsResizable();
    if (resizable && m_actualWindowState == wsMinimized)
        SetWindowState(wsNormal);
    else if (resizable && m_actualWindowState != wsMaximized && !m_rollUpState
        && m_borderIcons.Contains(TzpBorderIcon::biMaximize))
        ExecuteCommand(zpcmMaximize);
    else if (resizable && m_actualWindowState == wsMaximized && !MaxRollUpState)
        ExecuteCommand(zpcmMaximize); // back to normal
    else
        ExecuteCommand(zpcmRollUp);
}

void TzpZephraForm::CloseForm() { m_form->Close(); }

void TzpZephraForm::HandleShortCut(TWMKey& msg, bool& handled)
{
    if (OnShortCut) {
        OnShortCut(msg, handled);
        if (handled)
            return;
    }
    const bool altOnly
        = GetKeyState(VK_MENU) < 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0;
    if (altOnly && msg.CharCode == VK_SPACE) {
        // The system menu opens at the system-menu button.
        TPoint at = m_form->BoundsRect().TopLeft();
        for (auto& o : ActiveObjects) {
            const TzpObjectLayoutInfo info = ObjectLayoutInfo(*o);
            if (info.rowButton && info.command == zpcmSysMenu) {
                at = ObjectRectOf(*o).TopLeft() + m_form->BoundsRect().TopLeft();
                at.y += ObjectRectOf(*o).Height();
                break;
            }
        }
        PopupSystemMenu(at.x, at.y);
        ShortcutLatch = false;
        handled = true;
        return;
    }
    if (ShortcutLatch) {
        ShortcutLatch = false;
        handled = false;
    }
    if (m_menuHost)
        handled = m_menuHost->TakeShortCut(*this, msg);
}

// ---- 3. Seams ------------------------------------------------------------------------------------

void TzpZephraForm::MinimizeToTray()
{
    // Without a tray icon the command does nothing.
    if (!m_trayHost)
        return;
    m_trayHost->MinimizeToTray(*this);
    if (OnMinimizeToTray)
        OnMinimizeToTray(this);
}

void TzpZephraForm::RestoreFromTray()
{
    if (!m_trayHost)
        return;
    m_trayHost->RestoreFromTray(*this);
    if (OnRestoreFromTray)
        OnRestoreFromTray(this);
}

void TzpZephraForm::PopupSystemMenu(int x, int y)
{
    EnterMenuMode();
    if (m_menuHost) {
        m_menuHost->PopupSystemMenu(*this, TPoint(x, y));
        return;
    }
    // Without the skinned popups there is no menu to show: the menu mode ends at once.
    CloseSkinMenus();
}

void TzpZephraForm::EnterMenuMode()
{
    if (!m_menuOpen) {
        m_menuOpen = true;
        if (OnSkinMenuOpen)
            OnSkinMenuOpen(this);
    }
}

void TzpZephraForm::CloseSkinMenus()
{
    if (m_menuHost && m_menuOpen)
        m_menuHost->CloseMenus(*this);
    if (MenuLayerManager())
        HideLayerManagers();
    const bool wasOpen = m_menuOpen;
    m_menuOpen = false;
    if (wasOpen && OnSkinMenuClose)
        OnSkinMenuClose(this);
    if (MainMenuMode) {
        MainMenuMode = false;
        if (OnMainMenuExit)
            OnMainMenuExit(this);
    }
}

void TzpZephraForm::LeaveMainMenuMode()
{
    MainMenuMode = false;
    CloseSkinMenus();
    if (OnMainMenuExit)
        OnMainMenuExit(this);
}

} // namespace zp
