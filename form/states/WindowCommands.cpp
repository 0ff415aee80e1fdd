// Window commands of the skinned form: one path for caption buttons, caption double clicks, keys
// and the system menu; the states they lead to are in WindowStates.cpp.
//
//   1. ExecuteCommand and the restore looks
//   2. Caption double click, shortcuts
//   3. Seams for the skinned popups, system menu and tray

#include "form/ZephraForm.h"

#include "form/FormSeams.h"
#include "form/caption/CaptionObjects.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <utility>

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
        // The system menu opens at the system-menu button (the form's corner without one).
        const TPoint origin = m_form->BoundsRect().TopLeft();
        TRect at(origin.x, origin.y, origin.x, origin.y);
        for (auto& o : ActiveObjects) {
            const TzpObjectLayoutInfo info = ObjectLayoutInfo(*o);
            if (info.rowButton && info.visible && o->Enabled && info.command == zpcmSysMenu) {
                at = ObjectRectOf(*o).Translated(origin);
                break;
            }
        }
        PopupSystemMenuAt(at);
        ShortcutLatch = false;
        handled = true;
        return;
    }
    if (MainMenuMode && m_mainMenuBar && msg.CharCode != VK_MENU && msg.CharCode != VK_F10) {
        // The main menu bar's keyboard mode holds the keys (its items, then its popups).
        handled = true;
        MenuModeKey(msg.CharCode);
        return;
    }
    if (m_menuOpen && m_skinMenu && m_skinMenu->Visible()) {
        // Menu mode: every key goes to the innermost popup and no further.
        handled = true;
        MenuModeKey(msg.CharCode);
        return;
    }
    if (ShortcutLatch) {
        ShortcutLatch = false;
        handled = false;
    }
    if (MenuBarAccelerator(msg)) {
        handled = true;
        return;
    }
    if (m_menuHost)
        handled = m_menuHost->TakeShortCut(*this, msg);
}

// ---- 3. Seams ------------------------------------------------------------------------------------

namespace {

TzpPopupEngineFactory& PopupEngineFactory()
{
    static TzpPopupEngineFactory factory;
    return factory;
}

} // namespace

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

namespace {

// The form whose menu mode holds the application's OnMessage.
TzpZephraForm* s_messageTaker = nullptr;

// The application's OnMessage during a menu mode. A plain function, not a closure: closing the
// menu inside it puts the previous handler back while it runs.
void MenuModeMessage(MSG& msg, bool& handled)
{
    TzpZephraForm* form = s_messageTaker;
    TzpPopupEngine* engine = form ? form->SkinMenuIfMade() : nullptr;
    if (!engine || !engine->Visible())
        return;
    if (msg.message == WM_KEYDOWN) {
        handled = true;
        form->MenuModeKey(WORD(msg.wParam));
    } else if (msg.message == WM_MOUSEWHEEL) {
        handled = true;
    }
}

} // namespace

void TzpZephraForm::MenuModeKey(WORD key)
{
    if (MainMenuMode && MenuBarKey(key))
        return;
    if (!m_skinMenu || !m_skinMenu->Visible())
        return;
    m_skinMenu->KeyDown(key);
    if (m_skinMenu && !m_skinMenu->Visible() && m_menuOpen)
        CloseSkinMenus();
}

void TzpZephraForm::TakeApplicationMessages()
{
    // Keys anywhere in the application go to the popups (the focus may be in another form, or the
    // form hidden behind its tray icon); one form at a time, so each gives back what it took.
    if (s_messageTaker || ComponentState().Contains(csDesigning))
        return;
    s_messageTaker = this;
    m_previousOnMessage = std::move(Application->OnMessage);
    Application->OnMessage = MenuModeMessage;
}

void TzpZephraForm::GiveBackApplicationMessages()
{
    if (s_messageTaker != this)
        return;
    s_messageTaker = nullptr;
    Application->OnMessage = std::move(m_previousOnMessage);
    m_previousOnMessage = nullptr;
}

void TzpZephraForm::EnterMenuMode()
{
    if (!MainMenuMode)
        TakeApplicationMessages();
    if (!m_menuOpen) {
        m_menuOpen = true;
        if (OnSkinMenuOpen)
            OnSkinMenuOpen(this);
    }
}

TzpPopupEngine* TzpZephraForm::SkinMenu()
{
    if (!m_skinMenu && !ComponentState().Contains(csDestroying))
        if (auto& factory = PopupEngineFactory())
            m_skinMenu = factory(*this);
    return m_skinMenu.get();
}

TzpPopupEngineFactory SetPopupEngineFactory(TzpPopupEngineFactory factory)
{
    return std::exchange(PopupEngineFactory(), std::move(factory));
}

void TzpZephraForm::CloseSkinMenus()
{
    // Cleared first: the engine's closing tells the form again (WM_CLOSESKINMENUS).
    const bool wasOpen = m_menuOpen;
    m_menuOpen = false;
    if (m_menuHost && wasOpen)
        m_menuHost->CloseMenus(*this);
    if (m_skinMenu && m_skinMenu->Visible())
        m_skinMenu->CloseAll();
    if (MenuLayerManager())
        HideLayerManagers();
    ReleaseMenuObjects();
    GiveBackApplicationMessages();
    if (wasOpen && OnSkinMenuClose)
        OnSkinMenuClose(this);
    if (MainMenuMode) {
        MainMenuMode = false;
        MenuBarModeEnded();
        if (OnMainMenuExit)
            OnMainMenuExit(this);
    }
}

void TzpZephraForm::LeaveMainMenuMode()
{
    MainMenuMode = false;
    CloseSkinMenus();
    MenuBarModeEnded();
    GiveBackApplicationMessages();
    if (OnMainMenuExit)
        OnMainMenuExit(this);
}

} // namespace zp
