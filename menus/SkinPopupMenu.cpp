/*
 * Decides which skinned-form component shows a popup menu's items, hands the items to that
 * component's popup engine, then pumps messages until the popups have closed and any posted
 * command has run. Show picks the skin (the menu's own SkinData, else the component's
 * MenusSkinData, else its SkinData) and falls back to the platform's plain popup when there is no
 * engine or the skin is empty. The skin, the component form, the component and the running
 * component are held as references with free notification, so Notification clears any that is
 * destroyed. m_alive is a shared flag the destructor clears, so PopupAt and RunUntilClosed can
 * tell that a handler or a dispatched message freed the menu.
 */
#include "menus/SkinPopupMenu.h"

#include "form/FormSeams.h"
#include "form/ZephraForm.h"
#include "menus/SkinMenu.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Properties.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

namespace zp {

void TzpSkinPopupMenu::DefineClassProperties(TPropertyTable<TzpSkinPopupMenu>& p)
{
    using T = TzpSkinPopupMenu;
    p.Reference<TzpSkinData>("SkinData", &T::SkinData, &T::SetSkinData);
    ZP_EVENT_PROPERTY(p, TzpSkinPopupMenu, "OnMenuClose");
}

TzpSkinPopupMenu::TzpSkinPopupMenu(TComponent* owner)
    : TPopupMenu(owner)
{
}

TzpSkinPopupMenu::~TzpSkinPopupMenu()
{
    *m_alive = false;
    SetSkinData(nullptr);
    SetComponentForm(nullptr);
    SetSkinComponent(nullptr);
    if (m_running)
        m_running->RemoveFreeNotification(this);
}

void TzpSkinPopupMenu::Loaded()
{
    TPopupMenu::Loaded();
    EventNames().Bind(this, "OnMenuClose", OnMenuClose);
}

namespace {

template<class T> void Track(TComponent* self, T*& field, T* value)
{
    // Unchanged values return early, so setting the same reference again does no work.
    if (field == value)
        return;
    SetReference(self, field, value);
}

} // namespace

void TzpSkinPopupMenu::SetSkinData(TzpSkinData* value) { Track(this, m_skinData, value); }
void TzpSkinPopupMenu::SetComponentForm(TCustomForm* form) { Track(this, m_componentForm, form); }
void TzpSkinPopupMenu::SetSkinComponent(TzpZephraForm* component) { Track(this, m_skinComponent, component); }

void TzpSkinPopupMenu::Notification(TComponent* component, TOperation operation)
{
    TPopupMenu::Notification(component, operation);
    if (operation != opRemove)
        return;
    // Each field is checked on its own: one component may sit in several of them (the skin
    // component is also the running one during a popup).
    if (component == m_skinData)
        m_skinData = nullptr;
    if (component == m_componentForm)
        m_componentForm = nullptr;
    if (component == m_skinComponent)
        m_skinComponent = nullptr;
    if (component == m_running)
        m_running = nullptr;
}

TzpZephraForm* TzpSkinPopupMenu::ResolveComponent() const
{
    // Order of choice: the component set directly, then the one on ComponentForm, then the one on
    // the owner if the owner is a form, else on the owner's owner.
    TzpZephraForm* c = m_skinComponent;
    if (!c && m_componentForm)
        c = FindSkinFormComponent(m_componentForm);
    if (!c)
        if (TComponent* owner = Owner()) {
            if (auto* form = dynamic_cast<TCustomForm*>(owner))
                c = FindSkinFormComponent(form);
            else if (auto* form2 = dynamic_cast<TCustomForm*>(owner->Owner()))
                c = FindSkinFormComponent(form2);
        }
    // An MDI child's popups are shown by its main form.
    if (c && c->Form()->FormStyle() == fsMDIChild)
        if (TCustomForm* main = Application->MainForm(); main && main != c->Form())
            c = FindSkinFormComponent(main);
    return c;
}

void TzpSkinPopupMenu::Popup(int x, int y) { PopupAt(nullptr, TRect(x, y, x, y), false); }

void TzpSkinPopupMenu::PopupAt(TControl* control, const TRect& rect, bool upward)
{
    // The copy of the flag outlives this menu, so if OnPopup frees it, Show is skipped rather than
    // run on a freed object.
    auto alive = m_alive;
    if (OnPopup)
        OnPopup(this);
    if (*alive)
        Show(control, rect, upward);
}

void TzpSkinPopupMenu::Show(TControl* control, const TRect& rect, bool upward)
{
    TzpZephraForm* c = ResolveComponent();
    TzpSkinData* skin = m_skinData;
    if (c && !skin)
        skin = c->MenusSkinData() ? c->MenusSkinData() : c->SkinData();
    TzpPopupEngine* engine = c ? c->SkinMenu() : nullptr;
    m_popupPoint = rect.TopLeft();
    if (!engine || !skin || skin->Empty()) {
        // No skinned form or no skin: the platform's own popup.
        ShowPlainPopup(rect.left, rect.top);
        return;
    }
    // The skin found at the first popup is kept, so later popups use it even if the component's
    // skin changes.
    if (!m_skinData)
        SetSkinData(skin);
    // A run still open on this engine is closed before the new one opens at level 0.
    if (engine->Visible())
        c->CloseSkinMenus();
    c->EnterMenuMode();
    engine->Popup(control, skin, upward, Items(), rect, 0);
    auto* menu = dynamic_cast<TzpSkinMenu*>(engine);
    // Still not visible after Popup means no level opened (for example every item is hidden), so
    // the menu mode just entered is left at once.
    if (!engine->Visible()) {
        // Nothing to show (no visible item).
        c->CloseSkinMenus();
        return;
    }
    // Handed to the engine, which calls it once when the run closes and then clears it.
    if (menu && OnMenuClose)
        menu->OnMenuClose = OnMenuClose;
    RunUntilClosed(c);
}

void TzpSkinPopupMenu::RunUntilClosed(TzpZephraForm* component)
{
    // The popups live on the message loop: this one runs until they closed and the chosen
    // command ran, as the platform's popup menu waits for its own.
    auto alive = m_alive;
    Track<TzpZephraForm>(this, m_running, component);
    auto open = [this] {
        TzpPopupEngine* engine = m_running ? m_running->SkinMenuIfMade() : nullptr;
        if (!engine)
            return false;
        const auto* menu = dynamic_cast<const TzpSkinMenu*>(engine);
        return engine->Visible() || (menu && menu->CommandPending());
    };
    try {
        MSG msg;
        // Stays while a level is visible or a chosen command is posted but not yet run; it also
        // stops as soon as the menu is freed.
        while (*alive && open()) {
            // A false GetMessage means WM_QUIT was taken: the popups are closed and the quit is
            // posted again with its exit code so the loop that owns it also ends.
            if (!GetMessage(msg)) {
                if (m_running && m_running->SkinMenuIfMade())
                    m_running->CloseSkinMenus();
                PostQuitMessage(int(msg.wParam)); // for the loop that owns it
                break;
            }
            // The application's message hook first, as its own loop does (the menu mode's keys).
            bool handled = false;
            if (TMessageEvent hook = Application->OnMessage)
                hook(msg, handled);
            if (handled)
                continue;
            TranslateMessage(msg);
            DispatchMessage(msg);
        }
    } catch (...) {
        // On an exception from a handler, popups are closed and the reference dropped only while
        // the menu still exists, then the exception goes on.
        if (*alive && m_running)
            m_running->CloseSkinMenus();
        if (*alive)
            Track<TzpZephraForm>(this, m_running, nullptr);
        throw;
    }
    // Once freed, no member may be touched, so nothing more is done.
    if (!*alive)
        return;
    // However the run ended, the form's menu mode ends with it.
    if (m_running && m_running->MenuOpen())
        m_running->CloseSkinMenus();
    Track<TzpZephraForm>(this, m_running, nullptr);
}

} // namespace zp
