// The skinned form's side of the main menu bar: the keyboard menu mode (Alt, F10, arrows, Enter,
// Escape, accelerators), the menu's shortcuts, and the MDI messages that change what the bar shows.

#include "form/FormSeams.h"
#include "form/ZephraForm.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Windows.h"

namespace zp {

void TzpZephraForm::SetMainMenuBar(TzpSkinMainMenuBar* value)
{
    if (m_mainMenuBar == value)
        return;
    SetReference(this, m_mainMenuBar, value);
    if (m_mainMenuBar && !IsLoadingOrDesigning())
        HidePlainMenuBar();
}

void TzpZephraForm::HidePlainMenuBar()
{
    // The skinned bar shows the menus; the platform's bar in the plain frame would show them twice.
    if (m_mainMenuBar && m_mainMenuBar->MainMenu() && m_form->Menu())
        m_form->SetMenu(nullptr);
}

void TzpZephraForm::EnterMainMenuMode()
{
    if (MainMenuMode)
        return;
    MainMenuMode = true;
    if (OnMainMenuEnter)
        OnMainMenuEnter(this);
}

void TzpZephraForm::MenuBarKeyMenu(LPARAM key)
{
    // Alt+letter was offered to the accelerators at its key-down; only Alt or F10 alone toggles
    // the bar's keyboard mode.
    if (key != 0)
        return;
    if (MainMenuMode) {
        LeaveMainMenuMode();
        return;
    }
    if (m_menuOpen)
        CloseSkinMenus();
    if (m_mainMenuBar && m_mainMenuBar->MainMenu() && m_mainMenuBar->Visible() && m_form->Visible())
        m_mainMenuBar->StartKeyboardMode();
}

bool TzpZephraForm::MenuBarKey(WORD key)
{
    TzpSkinMainMenuBar* bar = m_mainMenuBar;
    if (!MainMenuMode || !bar || key == VK_MENU || key == VK_F10)
        return false;
    TzpPopupEngine* engine = m_skinMenu.get();
    const int levels = engine && engine->Visible() ? engine->Levels() : 0;
    switch (key) {
    case VK_ESCAPE:
        if (levels == 0) {
            LeaveMainMenuMode();
            return true;
        }
        engine->KeyDown(VK_ESCAPE); // one level closes
        if (!engine->Visible() && m_menuOpen) {
            // The last one: the bar keeps its keyboard mode with the item highlighted.
            m_menuOpen = false;
            bar->ReleaseDownItem();
            if (OnSkinMenuClose)
                OnSkinMenuClose(this);
        }
        return true;
    case VK_LEFT:
        if (levels > 1)
            return false;
        bar->PrevItem();
        return true;
    case VK_RIGHT:
        if (levels > 0) {
            // The popup opens the highlighted item's sub-menu when it has one; else the next item.
            engine->KeyDown(VK_RIGHT);
            if (engine->Visible() && engine->Levels() != levels)
                return true;
        }
        bar->NextItem();
        return true;
    case VK_RETURN:
    case VK_DOWN:
        return bar->PressActiveItem();
    default:
        if (levels > 0)
            return false;
        bar->FindAccelerator(key);
        return true; // the bar holds the keys while no popup is open
    }
}

void TzpZephraForm::MenuBarModeEnded()
{
    if (m_mainMenuBar)
        m_mainMenuBar->EndKeyboardMode();
}

bool TzpZephraForm::MenuBarAccelerator(const TWMKey& msg)
{
    TzpSkinMainMenuBar* bar = m_mainMenuBar;
    if (!bar || !bar->MainMenu())
        return false;
    const bool altOnly
        = GetKeyState(VK_MENU) < 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0;
    if (altOnly && msg.CharCode != VK_F4 && bar->FindAccelerator(msg.CharCode))
        return true;
    TWMKey key = msg;
    if (bar->MainMenu()->IsShortCut(key)) {
        ShortcutLatch = true;
        return true;
    }
    if (TMainMenu* merged = bar->MergedMenu(); merged && merged->IsShortCut(key)) {
        ShortcutLatch = true;
        return true;
    }
    return false;
}

void TzpZephraForm::MenuBarMdiChanged(UINT message)
{
    if (!m_mainMenuBar || m_form->FormStyle() != fsMDIForm)
        return;
    m_mainMenuBar->RefreshItems();
    if (message == WM_MDI_CHILDMAXIMIZED)
        m_mainMenuBar->ShowChildButtons();
    else
        m_mainMenuBar->UpdateChildButtons();
}

void TzpZephraForm::TellMdiMainForm(TWindowState previous)
{
    if (m_form->FormStyle() != fsMDIChild || m_actualWindowState == previous)
        return;
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || main == m_form || !main->HandleAllocated())
        return;
    // A restored child restores the others; a minimized one restores and tiles them.
    if (m_actualWindowState == wsMaximized)
        SendMessage(main->Handle(), WM_MDI_CHILDMAXIMIZED, 0, 0);
    else if (m_actualWindowState == wsNormal) {
        SendMessage(main->Handle(), WM_MDI_CHILDRESTORED, 0, 0);
        SendMessage(main->Handle(), WM_MDI_RESTOREALL, 0, 0);
    } else {
        SendMessage(main->Handle(), WM_MDI_CHILDRESTORED, 0, 0);
        SendMessage(main->Handle(), WM_MDI_RESTOREOTHERS, reinterpret_cast<WPARAM>(m_form->Handle()), 0);
    }
}

} // namespace zp
