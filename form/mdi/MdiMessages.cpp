// The skinned form's MDI messages: the WM_MDI_* messages between a main form and its children,
// what a child tells its main form as it shows, hides, goes, moves, activates or is retitled,
// and the main caption of a maximized child. The main form's side is its TzpMdiFrame.

#include "form/ZephraForm.h"

#include "form/MdiTabsBar.h"
#include "form/mdi/MdiFrame.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"

namespace zp {

namespace {

// The application's main form when it is an MDI main form, and its component.
TzpZephraForm* MdiMainComponent()
{
    // Returns null when there is no Application, no main form, or a main form whose style is not
    // fsMDIForm. Only then does it look up the main form's skin component.
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || main->FormStyle() != fsMDIForm)
        return nullptr;
    return FindSkinFormComponent(main);
}

void SendToMain(UINT msg, WPARAM w)
{
    // Sends only to an MDI main form whose handle already exists, so a send from here never makes
    // the main form create its window. lParam is always 0.
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (main && main->FormStyle() == fsMDIForm && main->HandleAllocated())
        SendMessage(main->Handle(), msg, w, 0);
}

} // namespace

TzpMdiFrame& TzpZephraForm::MdiFrameMade()
{
    // Made on first need and then kept; later calls return the same frame for as long as this
    // component holds it.
    if (!m_mdiFrame)
        m_mdiFrame = std::make_unique<TzpMdiFrame>(*this);
    return *m_mdiFrame;
}

void TzpZephraForm::HookMdiClient()
{
    // Only an MDI main form is hooked, and never at design time.
    if (m_form->FormStyle() == fsMDIForm && !ComponentState().Contains(csDesigning))
        MdiFrameMade().Hook();
}

void TzpZephraForm::UnhookMdiClient()
{
    // Unhooking never makes a frame; with no frame there is nothing to give back.
    if (m_mdiFrame)
        m_mdiFrame->Unhook();
}

TRect TzpZephraForm::MdiChildArea() const
{
    // Prefers the frame's ClientArea when the main form has a skin component. Otherwise it falls
    // back to the size of the main form's client window, moved to (0, 0): a 800 x 600 client gives
    // {0, 0, 800, 600}. It gives an empty rect when there is no main form or no client.
    TzpZephraForm* main = MdiMainComponent();
    if (main)
        return main->MdiFrameMade().ClientArea();
    TCustomForm* mainForm = Application ? Application->MainForm() : nullptr;
    if (!mainForm || !mainForm->ClientHandle())
        return {};
    const TRect c = GetClientRect(mainForm->ClientHandle());
    return {0, 0, c.Width(), c.Height()};
}

TCustomForm* TzpZephraForm::MaximizedMDIChild() const
{
    if (m_form->FormStyle() != fsMDIForm)
        return nullptr;
    // Maximized is judged by the skin component's ActualWindowState, so a child without a
    // component never counts.
    auto maximized = [](TCustomForm* f) {
        const TzpZephraForm* c = f ? FindSkinFormComponent(f) : nullptr;
        return c && c->ActualWindowState() == wsMaximized;
    };
    // The active child is checked first, so it wins when more than one child reports maximized.
    if (TCustomForm* active = m_form->ActiveMDIChild(); maximized(active))
        return active;
    // The loop runs until MDIChildren returns null.
    for (int i = 0; TCustomForm* child = m_form->MDIChildren(i); ++i)
        if (maximized(child))
            return child;
    return nullptr;
}

std::string TzpZephraForm::FrameCaption() const
{
    // In ChildMaximizedMode a maximized child's caption is added in brackets: "Editor" and "Doc1"
    // give "Editor - [Doc1]"; without such a child the plain caption stays.
    if (!ChildMaximizedMode)
        return m_form->Caption();
    TCustomForm* child = MaximizedMDIChild();
    return child ? m_form->Caption() + " - [" + child->Caption() + "]" : m_form->Caption();
}

void TzpZephraForm::SetShowMDIScrollBars(bool value)
{
    // Setting the same value does nothing.
    if (m_showMDIScrollBars == value)
        return;
    m_showMDIScrollBars = value;
    // While loading or designing, the value is only stored. The frame hears of it only if it
    // already exists.
    if (m_mdiFrame && !IsLoadingOrDesigning())
        m_mdiFrame->ScrollBarsSwitched();
}

void TzpZephraForm::SetMDITabsBar(TWinControl* value)
{
    if (m_mdiTabsBar == value)
        return;
    // Taken before SetReference overwrites m_mdiTabsBar; it is null when the old control is not a
    // TzpMdiTabsBar.
    TzpMdiTabsBar* previous = dynamic_cast<TzpMdiTabsBar*>(m_mdiTabsBar);
    SetReference(this, m_mdiTabsBar, value);
    if (IsLoadingOrDesigning())
        return;
    if (m_mdiFrame)
        m_mdiFrame->TabsBarChanged(previous);
    else {
        // With no frame there are no tracked tabs, so the old bar and the new bar are both simply
        // cleared.
        if (previous)
            previous->ClearTabs();
        if (auto* bar = dynamic_cast<TzpMdiTabsBar*>(m_mdiTabsBar))
            bar->ClearTabs();
    }
}

bool TzpZephraForm::HandleMdiMessage(TMessage& m)
{
    // Answered before the form-style check because it is sent to children, not to the main form.
    // SetBounds runs only when the area is non-empty and the bounds differ, which avoids a
    // needless resize.
    if (m.Msg == WM_MDI_CHILDREMAX) {
        // A maximized child fits the main form's client area again.
        if (IsMaximizedMDIChild()) {
            const TRect a = MdiChildArea();
            if (!a.IsEmpty() && m_form->BoundsRect() != a)
                m_form->SetBounds(a.left, a.top, a.Width(), a.Height());
        }
        m.Result = 0;
        return true;
    }
    if (m_form->FormStyle() != fsMDIForm)
        return false;
    // The frame is made on demand, so a message that arrives before the first show still finds
    // one.
    TzpMdiFrame& mdi = MdiFrameMade();
    m.Result = 0;
    switch (m.Msg) {
    case WM_MDI_CHILDMAXIMIZED:
        mdi.ChildMaximized();
        break;
    case WM_MDI_CHILDRESTORED:
        mdi.ChildRestored();
        break;
    case WM_MDI_RESTOREALL:
        mdi.RestoreAll(nullptr, false);
        break;
    case WM_MDI_RESTOREOTHERS:
        // WParam carries the child to leave alone; the others are restored and then tiled.
        mdi.RestoreAll(reinterpret_cast<HWND>(m.WParam), true);
        break;
    case WM_MDI_ISCHILDMAXIMIZED:
        // The 1 or 0 is read by a child as it is shown, to decide whether it comes up maximized.
        m.Result = ChildMaximizedMode ? 1 : 0;
        break;
    case WM_MDI_UPDATESCROLLBARS:
        // WParam is a child to leave out of the count (one hiding or being destroyed), or 0 for
        // none.
        mdi.UpdateScrollBars(reinterpret_cast<HWND>(m.WParam));
        break;
    // Unknown messages return false so the caller handles them.
    default:
        return false;
    }
    // The main menu bar shows a maximized child's buttons and merged menu.
    if (m.Msg != WM_MDI_ISCHILDMAXIMIZED && m.Msg != WM_MDI_UPDATESCROLLBARS)
        MenuBarMdiChanged(m.Msg);
    return true;
}

void TzpZephraForm::MdiPostProcess(const TMessage& m)
{
    if (m_form->FormStyle() == fsMDIForm) {
        // Hook does nothing when the client is already hooked, so each later show is harmless;
        // only a show (WParam non-zero) hooks.
        if (m.Msg == WM_SHOWWINDOW && m.WParam != 0)
            HookMdiClient();
        return;
    }
    if (m_form->FormStyle() != fsMDIChild)
        return;
    TzpZephraForm* main = MdiMainComponent();
    // The handle is read only when it is already allocated; otherwise 0 is sent, which excludes
    // nothing.
    const WPARAM self = m_form->HandleAllocated() ? reinterpret_cast<WPARAM>(m_form->Handle()) : 0;
    switch (m.Msg) {
    case WM_SHOWWINDOW:
        if (m.WParam != 0) {
            // The tab is accepted unless the OnAcceptToMDITabsBar handler clears the flag.
            bool accept = true;
            if (OnAcceptToMDITabsBar)
                OnAcceptToMDITabsBar(accept);
            if (main)
                main->MdiFrameMade().ChildShown(m_form, accept);
            // A new child comes maximized while the others are.
            TCustomForm* mainForm = Application ? Application->MainForm() : nullptr;
            // The new child is maximized only when the main form is a different MDI form with a
            // handle, its children are maximized, this child has a maximize icon, and it is not
            // maximized yet.
            if (mainForm && mainForm->FormStyle() == fsMDIForm && mainForm != m_form
                && mainForm->HandleAllocated()
                && SendMessage(mainForm->Handle(), WM_MDI_ISCHILDMAXIMIZED, 0, 0) == 1
                && m_borderIcons.Contains(TzpBorderIcon::biMaximize) && m_actualWindowState != wsMaximized)
                SetWindowState(wsMaximized);
            SendToMain(WM_MDI_UPDATESCROLLBARS, 0);
        } else {
            if (main)
                main->MdiFrameMade().ChildHidden(m_form);
            // The hiding child is passed as the one to exclude, since it may still count as
            // visible while WM_SHOWWINDOW is handled.
            SendToMain(WM_MDI_UPDATESCROLLBARS, self);
        }
        break;
    case WM_DESTROY:
        // A child that dies maximized or minimized is reset to normal in both states. The main
        // form is then told of a restore so the other children and the caption follow.
        if (m_actualWindowState != wsNormal) {
            m_actualWindowState = m_windowState = wsNormal;
            SendToMain(WM_MDI_CHILDRESTORED, 0);
        }
        if (main)
            main->MdiFrameMade().ChildHidden(m_form);
        SendToMain(WM_MDI_UPDATESCROLLBARS, self);
        break;
    case WM_MOVE:
    case WM_SIZE:
        // A moved or resized child changes how far the children reach, and so which bars are
        // needed.
        SendToMain(WM_MDI_UPDATESCROLLBARS, 0);
        break;
    case WM_NCACTIVATE:
        if (main)
            main->MdiFrameMade().ChildActivated();
        // The main caption shows the maximized child's caption, so it is repainted when that
        // child's activation changes.
        if (IsMaximizedMDIChild() && main)
            main->RepaintFrame();
        break;
    case WM_SETTEXT:
        if (main)
            main->MdiFrameMade().ChildRetitled(m_form);
        break;
    default:
        break;
    }
}

} // namespace zp
