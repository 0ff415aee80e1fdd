/*
 * Runs a cascade of skinned popup levels for one skinned form. Popup closes any earlier run,
 * copies the form's menu settings and work area, and opens level 0; OpenSubMenu pushes further
 * TzpSkinPopupWindow levels onto PopupList, whose index is the level. ItemAction decides per item:
 * a chosen leaf is posted to a private command window and everything closes, so its command runs
 * after the popups are gone, while a sub-menu item either starts the hover wait or clicks and
 * opens the next level. CloseFrom trims levels from the top and, at level 0, moves the popup
 * control to the done control and notifies it. A shared alive flag lets code after a re-entrant
 * call see that the engine was freed.
 */
#include "menus/SkinMenu.h"

#include "form/ZephraForm.h"
#include "graphics/SystemServices.h"
#include "menus/SkinPopupWindow.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

namespace {

// Posted to the engine's command window: run the chosen item.
constexpr UINT kRunCommand = WM_USER + 0x3E1;

} // namespace

TzpSkinMenu::TzpSkinMenu(TzpZephraForm* form)
    : TComponent(nullptr)
    , m_formComponent(form)
    , m_defaultFont(std::make_unique<TFont>())
{
    // These defaults hold until CopyFormSettings assigns the form's menu font at the next Popup.
    m_defaultFont->SetName("Tahoma");
    m_defaultFont->SetHeight(13);
    // The timer is owned by this component and gives the 500 ms hover delay before a sub-menu
    // opens.
    WaitTimer = new TTimer(this);
    WaitTimer->SetEnabled(false);
    WaitTimer->SetInterval(500);
    WaitTimer->OnTimer = [this](TObject*) {
        // It fires once: WaitItem is cleared before acting, and an item whose level has closed is
        // skipped; otherwise it acts as a click and opens the item's sub-menu.
        WaitTimer->SetEnabled(false);
        TzpSkinMenuItem* item = WaitItem;
        WaitItem = nullptr;
        if (item && !item->Popup->Closed())
            ItemAction(item->Popup, item, false, true);
    };
}

TzpSkinMenu::~TzpSkinMenu()
{
    *m_alive = false;
    WaitTimer->SetEnabled(false);
    WaitItem = nullptr;
    // Quietly: whoever frees the engine is going away itself.
    while (!PopupList.empty()) {
        // Levels are closed from the top without CloseFrom, so no control is notified and
        // OnMenuClose does not run.
        PopupList.back()->Close();
        FreeDeferred(static_cast<TComponent*>(PopupList.back().release()));
        PopupList.pop_back();
    }
    SetPopupCtrl(nullptr);
    SetDoneCtrl(nullptr);
    if (m_pendingItem)
        m_pendingItem->RemoveFreeNotification(this);
    DeallocateHWnd(m_commandWindow);
}

void TzpSkinMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == m_popupCtrl)
        m_popupCtrl = nullptr;
    if (component == m_doneCtrl)
        m_doneCtrl = nullptr;
    if (component == m_pendingItem)
        m_pendingItem = nullptr;
    if (component == static_cast<TComponent*>(SkinData)) {
        // The levels draw from its pictures: they go with it.
        SkinData = nullptr;
        if (m_visible)
            CloseAll();
    }
}

// Each reference asks for its own notification (requests count), so the two may name one control.
void TzpSkinMenu::SetPopupCtrl(TControl* control) { SetReference(this, m_popupCtrl, control); }
void TzpSkinMenu::SetDoneCtrl(TControl* control) { SetReference(this, m_doneCtrl, control); }

void TzpSkinMenu::CopyFormSettings()
{
    if (!m_formComponent)
        return;
    const TzpZephraForm& f = *m_formComponent;
    AlphaBlend = f.MenusAlphaBlend;
    AlphaBlendAnimation = f.MenusAlphaBlendAnimation;
    // Settings are clamped, e.g. MenusAlphaBlendValue 300 becomes 255, and item height stays at
    // least 1.
    AlphaBlendValue = std::clamp(f.MenusAlphaBlendValue, 0, 255);
    MaxMenuItemsInWindow = std::max(f.MaxMenuItemsInWindow, 0);
    UseSkinFont = f.UseSkinFontInMenu;
    UseSkinSize = f.UseSkinSizeInMenu;
    DefaultMenuItemHeight = std::max(f.DefMenuItemHeight, 1);
    m_defaultFont->Assign(*f.DefMenuItemFont());
}

void TzpSkinMenu::Popup(
    TControl* control, TzpSkinData* skinData, bool upward, TMenuItem* items, const TRect& rect, int start)
{
    // FirstPopup is true only during a Popup that starts while no run is shown, and is reset at
    // the end.
    FirstPopup = !m_visible;
    // The run before is closed first, so its control (not the new one) hears of it.
    if (!PopupList.empty() || m_visible)
        CloseFrom(0);
    SetPopupCtrl(control);
    CopyFormSettings();
    TCustomForm* form = m_formComponent ? m_formComponent->Form() : nullptr;
    // Work area comes from the form's monitor, else from the monitor nearest rect's top-left, else
    // from the primary work area.
    if (form && form->HandleAllocated())
        GetMonitorArea(form->Handle(), true, WorkArea);
    else {
        MONITORINFO info;
        if (GetMonitorInfo(MonitorFromPoint(rect.TopLeft(), MONITOR_DEFAULTTONEAREST), info))
            WorkArea = info.rcWork;
        else
            WorkArea = GetPrimaryWorkArea();
    }
    if (SkinData != skinData) {
        SetReference(this, SkinData, skinData);
    }
    // start must index one of items; otherwise no level opens, although the control and settings
    // have already been taken.
    if (items && start >= 0 && start < items->Count()) {
        m_visible = true;
        auto window = std::make_unique<TzpSkinPopupWindow>(this);
        TzpSkinPopupWindow* w = window.get();
        PopupList.push_back(std::move(window));
        w->Open(items, start, rect, upward, false);
        if (w->Count() == 0)
            CloseFrom(0); // nothing visible to show
    }
    FirstPopup = false;
}

void TzpSkinMenu::OpenSubMenu(TzpSkinPopupWindow* window, TzpSkinMenuItem* item)
{
    if (!item->MenuItem)
        return;
    const TRect r = item->ObjectRect;
    // The item's rect is shifted by the window's Left and Top to give the anchor the new level
    // opens beside.
    const TRect anchor(
        r.left + window->Left(), r.top + window->Top(), r.right + window->Left(), r.bottom + window->Top());
    auto level = std::make_unique<TzpSkinPopupWindow>(this);
    TzpSkinPopupWindow* w = level.get();
    PopupList.push_back(std::move(level));
    w->Open(item->MenuItem, 0, anchor, false, true);
    if (w->Count() == 0)
        CloseFrom(LevelOf(w)); // every sub-item hidden: no level to show
}

int TzpSkinMenu::LevelOf(const TzpSkinPopupWindow* window) const
{
    // Returns -1 for a window that is no longer a level.
    for (size_t i = 0; i < PopupList.size(); ++i)
        if (PopupList[i].get() == window)
            return int(i);
    return -1;
}

void TzpSkinMenu::ForgetItem(const TzpSkinMenuItem* item)
{
    // Stops the hover timer so it never acts on an item that is going away.
    if (WaitItem == item)
        StopWait();
}

void TzpSkinMenu::StartWait(TzpSkinMenuItem* item)
{
    WaitItem = item;
    // Turning the timer off and on restarts the full interval, so moving to another item starts a
    // new wait.
    WaitTimer->SetEnabled(false);
    WaitTimer->SetEnabled(true);
}

void TzpSkinMenu::StopWait()
{
    WaitTimer->SetEnabled(false);
    WaitItem = nullptr;
}

void TzpSkinMenu::CloseFrom(int level)
{
    // A negative level is treated as 0.
    level = std::max(level, 0);
    while (int(PopupList.size()) > level) {
        // The window is taken out of the list before Close, so code re-entered from Close sees the
        // list without it.
        std::unique_ptr<TzpSkinPopupWindow> window = std::move(PopupList.back());
        PopupList.pop_back();
        if (WaitItem && WaitItem->Popup == window.get())
            StopWait();
        window->Close();
        // The window may be handling the message that closes it: freed once that is done.
        FreeDeferred(static_cast<TComponent*>(window.release()));
    }
    // Only closing level 0 while a run is visible ends the run.
    if (level > 0 || !m_visible)
        return;
    m_visible = false;
    StopWait();
    // The popup control becomes the done control before being notified, so RunPendingCommand can
    // tell it after the command ran; both references may name one control.
    SetDoneCtrl(m_popupCtrl);
    if (TControl* control = m_popupCtrl) {
        SetPopupCtrl(nullptr);
        TellClosed(control, WM_CLOSESKINMENUS);
    }
    if (OnMenuClose) {
        // The handler is moved out and cleared before the call, so it runs once and may set a new
        // one.
        TNotifyEvent event = std::move(OnMenuClose);
        OnMenuClose = nullptr;
        event(this);
    }
}

void TzpSkinMenu::CloseAll()
{
    // CloseFrom runs handlers that may free the engine; the copied flag shows whether it survived.
    auto alive = m_alive;
    CloseFrom(0);
    if (!*alive)
        return;
    StopWait();
    if (m_formComponent && m_formComponent->Form()->HandleAllocated())
        SendMessage(m_formComponent->Form()->Handle(), WM_CLOSESKINMENUS, 0, 0);
    if (*alive && m_popupCtrl) {
        TControl* control = m_popupCtrl;
        SetPopupCtrl(nullptr);
        TellClosed(control, WM_CLOSESKINMENUS);
    }
}

void TzpSkinMenu::TellClosed(TControl* control, UINT message)
{
    // A windowed control with a handle gets the message sent to its window; any other control gets
    // it through Perform.
    if (auto* win = dynamic_cast<TWinControl*>(control); win && win->HandleAllocated())
        SendMessage(win->Handle(), message, 0, 0);
    else
        control->Perform(message, 0, 0);
}

void TzpSkinMenu::KeyDown(WORD key)
{
    if (!PopupList.empty())
        PopupList.back()->KeyDown(key);
}

void TzpSkinMenu::ItemAction(TzpSkinPopupWindow* window, TzpSkinMenuItem* item, bool byKey, bool execute)
{
    const int level = LevelOf(window);
    // Items of levels that have already closed are ignored.
    if (level < 0 || !item->MenuItem)
        return;
    if (!item->HasSubItems()) {
        // Hovering a leaf only closes the levels deeper than its own.
        if (!execute) {
            CloseFrom(level + 1);
            return;
        }
        // The command runs once every popup has closed: posted, so it runs after this message.
        StopWait();
        TMenuItem* chosen = item->MenuItem;
        if (m_pendingItem)
            m_pendingItem->RemoveFreeNotification(this);
        // The free notification lets Notification clear the item if it is freed before the posted
        // message arrives.
        m_pendingItem = chosen;
        chosen->FreeNotification(this);
        PostMessage(CommandWindow(), kRunCommand, 0, 0);
        CloseAll();
        return;
    }
    if (!execute) {
        // Hovering a sub-menu item closes deeper levels and starts the wait; a key does nothing
        // here.
        if (!byKey) {
            CloseFrom(level + 1);
            StartWait(item);
        }
        return;
    }
    // A sub-menu item's own click may fill its sub-items before they show.
    auto alive = m_alive;
    TMenuItem* menuItem = item->MenuItem;
    {
        TDispatchScope scope;
        menuItem->Click();
    }
    // Click may have freed the engine, closed the level or removed the item, so each is checked
    // before opening.
    if (!*alive || LevelOf(window) < 0 || window->IndexOf(item) < 0 || !item->MenuItem)
        return;
    StopWait();
    CloseFrom(level + 1);
    item->Down = true;
    OpenSubMenu(window, item);
}

HWND TzpSkinMenu::CommandWindow()
{
    // The window is created on first use and again if it has been destroyed.
    if (!m_commandWindow || !IsWindow(m_commandWindow))
        m_commandWindow = AllocateHWnd([this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == kRunCommand) {
                RunPendingCommand();
                return 0;
            }
            return DefWindowProc(h, m, w, l);
        });
    return m_commandWindow;
}

void TzpSkinMenu::RunPendingCommand()
{
    TMenuItem* item = m_pendingItem;
    if (!item)
        return;
    item->RemoveFreeNotification(this);
    // The pending item is cleared before dispatch, so a nested kRunCommand does not run it again.
    m_pendingItem = nullptr;
    auto alive = m_alive;
    {
        TDispatchScope scope;
        // The item's command goes through its parent menu's dispatch when it has one; otherwise
        // the item is clicked directly.
        if (TMenu* menu = item->GetParentMenu())
            menu->DispatchCommand(item->Command());
        else
            item->Click();
    }
    // The command may have freed the form and with it this engine.
    if (!*alive)
        return;
    if (TControl* done = m_doneCtrl) {
        // The done control is cleared first, so it hears WM_AFTERSKINMENUCOMMAND only once.
        SetDoneCtrl(nullptr);
        TellClosed(done, WM_AFTERSKINMENUCOMMAND);
    }
}

} // namespace zp
