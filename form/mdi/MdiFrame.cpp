// The MDI side of a skinned MDI main form.
//
//   1. The client hook (a matched pair)
//   2. ChildMaximizedMode
//   3. Scroll bars
//   4. Window-menu items and tabs

#include "form/mdi/MdiFrame.h"

#include "form/MdiTabsBar.h"
#include "form/ZephraForm.h"
#include "form/frame/FramePainter.h"
#include "form/mdi/MdiScrollBar.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <utility>

namespace zp {

namespace {

// The scroll-bar factory controls/ installs.
TzpMdiScrollBarFactory& InstalledScrollBarFactory()
{
    // A function-local static, so it is built on first use and starts empty; until
    // SetMdiScrollBarFactory installs one, CreateMdiScrollBar yields null for every bar.
    static TzpMdiScrollBarFactory factory;
    return factory;
}

// Appended to a child's Name to name its Window-menu item, e.g. a child named Doc1 gets an item
// named Doc1_ZPFCHILDITEM.
constexpr const char* kChildItemSuffix = "_ZPFCHILDITEM";

} // namespace

TzpMdiScrollBarFactory SetMdiScrollBarFactory(TzpMdiScrollBarFactory factory)
{
    // Swaps in the new factory and returns the one it replaced, so a caller can put the old one
    // back by passing the returned value in again.
    return std::exchange(InstalledScrollBarFactory(), std::move(factory));
}

std::unique_ptr<TzpMdiScrollBar> CreateMdiScrollBar(const TzpMdiScrollBarInit& init)
{
    // An empty factory gives no bar; UpdateScrollBars then returns early, since it needs both
    // bars.
    return InstalledScrollBarFactory() ? InstalledScrollBarFactory()(init) : nullptr;
}

TzpMdiFrame::TzpMdiFrame(TzpZephraForm& owner)
    : m_owner(owner)
{
}

TzpMdiFrame::~TzpMdiFrame()
{
    // Unhook first: the client's window procedure calls into this frame, so the previous procedure
    // must be back before the frame goes.
    Unhook();
    // The items go with the frame; the tabs bar keeps nothing of children it no longer hears of.
    while (!m_items.empty())
        RemoveItem(m_items.back().child);
    // The bars hold onChange callbacks that capture this frame; they are released while it is
    // still whole.
    m_hbar.reset();
    m_vbar.reset();
}

// ---- 1. The client hook ----------------------------------------------------------------------

void TzpMdiFrame::Hook()
{
    // The client handle is read fresh each time, so a recreated client window is hooked anew.
    TCustomForm* form = m_owner.Form();
    HWND client = form->HandleAllocated() ? form->ClientHandle() : nullptr;
    // Already hooked to the same live client: nothing to do. Otherwise any old hook is removed
    // first, so at most one client is hooked at a time.
    if (m_hooked && client == m_client && IsWindow(m_client))
        return;
    Unhook();
    if (!client || !IsWindow(client))
        return;
    m_client = client;
    // The returned procedure is kept for CallWindowProc in ClientProc and for Unhook to restore.
    m_previousProc = SetWindowProc(
        client, [this](HWND h, UINT msg, WPARAM w, LPARAM l) { return ClientProc(h, msg, w, l); });
    m_hooked = true;
    // Bars are made only once a hook exists; ScrollBarsSwitched relies on this and does nothing
    // while unhooked.
    MakeScrollBars();
    // The edge goes: the frame is computed again through the hook.
    SetWindowPos(client, nullptr, 0, 0, 0, 0,
        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(client, nullptr, true);
    // Bars are measured last, after the frame change, so they fit the edge-less client.
    UpdateScrollBars();
}

void TzpMdiFrame::Unhook()
{
    if (!m_hooked)
        return;
    // Cleared before any window call, so a nested Unhook returns at once.
    m_hooked = false;
    // A client that went with its window has nothing to give back.
    if (IsWindow(m_client)) {
        SetWindowProc(m_client, m_previousProc);
        // SWP_FRAMECHANGED makes the restored procedure compute its non-client area again,
        // bringing the edge back.
        SetWindowPos(m_client, nullptr, 0, 0, 0, 0,
            SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(m_client, nullptr, true);
    }
    m_previousProc = nullptr;
    m_client = nullptr;
    // The bars are hidden, not freed: a later Hook keeps them, as MakeScrollBars returns early
    // while m_hbar exists.
    for (TzpMdiScrollBar* bar : {m_hbar.get(), m_vbar.get()})
        if (bar)
            bar->Control()->SetVisible(false);
}

LRESULT TzpMdiFrame::ClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The previous procedure is copied: the call may unhook (and a message may arrive after).
    const auto previous = m_previousProc;
    switch (msg) {
    case WM_SIZE: {
        // The default handling runs first, so the client has its new size before the children are
        // refit and the bars measured.
        const LRESULT r = CallWindowProc(previous, hwnd, msg, wParam, lParam);
        RefitChildren();
        const TzpSkinData* skin = m_owner.HasSkin() ? m_owner.SkinData() : nullptr;
        const bool logo = m_owner.LogoBitMap() && !m_owner.LogoBitMap()->Empty();
        // The MDI background's stretch flag applies when the skin has an MDI picture (index not
        // -1), else the form background's; only a centred logo or a stretched picture depends on
        // the size, so only then is the whole client repainted.
        const bool stretched = skin
            && (skin->FormInfo().mdibgpictureindex != -1 ? skin->FormInfo().mdibgstretcheffect
                                                         : skin->FormInfo().stretcheffect);
        if (logo || stretched)
            InvalidateRect(hwnd, nullptr, true);
        UpdateScrollBars();
        return r;
    }
    case WM_ERASEBKGND:
        // Returning 1 reports the background as erased, so the default erase does not paint over
        // it.
        PaintBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
        // No client edge: the client is the whole window.
        return 0;
    case WM_NCACTIVATE:
        return 1;
    default:
        return CallWindowProc(previous, hwnd, msg, wParam, lParam);
    }
}

void TzpMdiFrame::PaintBackground(HDC hdc)
{
    if (!hdc || !m_client)
        return;
    DC& dc = *hdc;
    const TRect c = GetClientRect(m_client);
    const TzpSkinData* skin = m_owner.HasSkin() ? m_owner.SkinData() : nullptr;
    // Without a skin the client takes the plain application-workspace colour.
    if (!skin)
        dc.FillRect(c, SystemColor(COLOR_APPWORKSPACE));
    else {
        const TzpSkinFormInfo& fi = skin->FormInfo();
        // The same choice as in WM_SIZE: the MDI picture's keys when it is set, otherwise the form
        // background's.
        const TzpBackgroundKeys keys = fi.mdibgpictureindex != -1
            ? TzpBackgroundKeys {fi.mdibgpictureindex, fi.mdibgstretcheffect, fi.mdibgstretchtype}
            : TzpBackgroundKeys {fi.bgpictureindex, fi.stretcheffect, fi.stretchtype};
        PaintSkinClientBackground(dc, skin, keys, c.Width(), c.Height(), c.Width(), c.Height());
    }
    TBitmap* logo = m_owner.LogoBitMap();
    if (logo && !logo->Empty()) {
        // The transparency follows the owner's setting, changed only when it differs.
        if (logo->Transparent() != m_owner.LogoBitMapTransparent)
            logo->SetTransparent(m_owner.LogoBitMapTransparent);
        TCanvasBinding canvas(hdc);
        // Centred and clamped at 0: a client 300 wide with a logo 400 wide gives 150 - 200 = -50,
        // so x is 0 and the logo overhangs on the right.
        canvas.Canvas()->Draw(std::max(0, c.Width() / 2 - logo->Width() / 2),
            std::max(0, c.Height() / 2 - logo->Height() / 2), *logo);
    }
}

TRect TzpMdiFrame::ClientArea() const
{
    // Works hooked or not, as it reads the handle rather than m_client; the rectangle starts at
    // 0,0 and is empty when there is no client.
    HWND client = m_owner.Form()->HandleAllocated() ? m_owner.Form()->ClientHandle() : nullptr;
    if (!client || !IsWindow(client))
        return {};
    const TRect c = GetClientRect(client);
    return {0, 0, c.Width(), c.Height()};
}

std::vector<TCustomForm*> TzpMdiFrame::Children() const
{
    std::vector<TCustomForm*> out;
    // Indexes are asked until MDIChildren returns null.
    for (int i = 0; TCustomForm* child = m_owner.Form()->MDIChildren(i); ++i)
        out.push_back(child);
    return out;
}

// ---- 2. ChildMaximizedMode -------------------------------------------------------------------

void TzpMdiFrame::ChildMaximized()
{
    // The mode is set and the frame repainted on every call, nested ones included, before the
    // guard.
    m_owner.ChildMaximizedMode = true;
    m_owner.RepaintFrame();
    if (m_maximizingAll)
        return;
    // The others follow into the maximized state (each tells us again: hence the guard).
    m_maximizingAll = true;
    // Only skinned children that have a maximize icon and are not yet maximized; each
    // SetWindowState calls back here and stops at the guard.
    for (TCustomForm* child : Children())
        if (TzpZephraForm* c = FindSkinFormComponent(child))
            if (c->BorderIcons().Contains(TzpBorderIcon::biMaximize) && c->ActualWindowState() != wsMaximized)
                c->SetWindowState(wsMaximized);
    m_maximizingAll = false;
    // UpdateScrollBars takes no children in maximized mode, so the bars hide.
    UpdateScrollBars();
}

void TzpMdiFrame::ChildRestored()
{
    // Ignored during RestoreAll, which clears the mode itself once every child is restored.
    if (m_restoringAll)
        return;
    // The mode ends only when no skinned child stays maximized; with two maximized and one
    // restored, it holds.
    bool any = false;
    for (TCustomForm* child : Children())
        if (TzpZephraForm* c = FindSkinFormComponent(child))
            any = any || c->ActualWindowState() == wsMaximized;
    if (!any)
        m_owner.ChildMaximizedMode = false;
    m_owner.RepaintFrame();
    UpdateScrollBars();
}

void TzpMdiFrame::RestoreAll(HWND except, bool tile)
{
    // Nothing to do outside maximized mode or while already restoring.
    if (!m_owner.ChildMaximizedMode || m_restoringAll)
        return;
    m_restoringAll = true;
    for (TCustomForm* child : Children()) {
        // The child with the given handle is left untouched.
        if (except && child->HandleAllocated() && child->Handle() == except)
            continue;
        if (TzpZephraForm* c = FindSkinFormComponent(child)) {
            if (c->ActualWindowState() != wsNormal)
                c->SetWindowState(wsNormal);
            // Rolled-up children are unrolled as well as restored.
            if (c->RollUpState())
                c->ToggleRollUp(false);
        }
    }
    // Cleared before Tile, so the repaint and the bars see normal mode.
    m_owner.ChildMaximizedMode = false;
    m_restoringAll = false;
    if (tile)
        m_owner.Form()->Tile();
    m_owner.RepaintFrame();
    UpdateScrollBars();
}

void TzpMdiFrame::RefitChildren()
{
    for (TCustomForm* child : Children())
        if (child->HandleAllocated())
            SendMessage(child->Handle(), WM_MDI_CHILDREMAX, 0, 0);
}

void TzpMdiFrame::SkinApplied()
{
    for (TzpMdiScrollBar* bar : {m_hbar.get(), m_vbar.get()})
        if (bar)
            bar->SetSkinData(m_owner.SkinData());
    // The client is redrawn only while hooked, when the skinned background paints it.
    if (m_hooked && IsWindow(m_client))
        RedrawWindow(m_client, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    RefitChildren();
    UpdateScrollBars();
}

// ---- 3. Scroll bars --------------------------------------------------------------------------

void TzpMdiFrame::ScrollBarsSwitched()
{
    if (!m_hooked)
        return; // the hook makes them
    MakeScrollBars();
    UpdateScrollBars();
}

void TzpMdiFrame::MakeScrollBars()
{
    // One pair only: returns when the bars exist or the owner does not show MDI scroll bars. Both
    // bars share init; only vertical and onChange differ.
    if (m_hbar || !m_owner.ShowMDIScrollBars())
        return;
    TzpMdiScrollBarInit init;
    init.parent = m_owner.Form();
    // A bar gives an absolute position; the stored m_hpos turns it into a delta, e.g. position 40
    // with m_hpos 10 moves the children 30 to the left.
    init.onChange = [this](int position) { ScrollChildren(position - m_hpos, 0); };
    m_hbar = CreateMdiScrollBar(init);
    init.vertical = true;
    init.onChange = [this](int position) { ScrollChildren(0, position - m_vpos); };
    m_vbar = CreateMdiScrollBar(init);
    for (TzpMdiScrollBar* bar : {m_hbar.get(), m_vbar.get()})
        if (bar) {
            // Made hidden; UpdateScrollBars decides when each shows.
            bar->Control()->SetVisible(false);
            bar->SetSkinData(m_owner.SkinData());
        }
}

void TzpMdiFrame::UpdateScrollBars(HWND exclude)
{
    // Skipped while ScrollChildren moves children, which calls this once afterwards.
    if (m_scrolling || !m_hbar || !m_vbar)
        return;
    TWinControl* hc = m_hbar->Control();
    TWinControl* vc = m_vbar->Control();
    const TRect area = ClientArea();
    TRect extent;
    bool any = false;
    // The extent is the union of the visible children's bounds, leaving out exclude; with no such
    // child, any stays false and both bars hide.
    if (m_hooked && m_owner.ShowMDIScrollBars() && !m_owner.ChildMaximizedMode)
        for (TCustomForm* child : Children()) {
            if (!child->HandleAllocated() || child->Handle() == exclude || !IsWindowVisible(child->Handle()))
                continue;
            const TRect r = child->BoundsRect();
            extent = any ? TRect(std::min(extent.left, r.left), std::min(extent.top, r.top),
                         std::max(extent.right, r.right), std::max(extent.bottom, r.bottom))
                         : r;
            any = true;
        }
    bool needH = false, needV = false;
    int w = area.Width(), h = area.Height();
    if (any)
        // Twice: a bar over one edge narrows the area the other edge is measured against.
        for (int pass = 0; pass < 2; ++pass) {
            // 17 pixels is the bar thickness used throughout. With an area 500 x 400 and an extent
            // 0..490 by 0..420: pass 0 finds needV only; pass 1 narrows w to 483, so 490 > 483
            // sets needH too.
            w = area.Width() - (needV ? 17 : 0);
            h = area.Height() - (needH ? 17 : 0);
            needH = extent.left < 0 || extent.right > w;
            needV = extent.top < 0 || extent.bottom > h;
        }
    w = area.Width() - (needV ? 17 : 0);
    h = area.Height() - (needH ? 17 : 0);
    // The bars lie over the client window's edges, in the form's client coordinates.
    TRect place;
    if (m_hooked && IsWindow(m_client)) {
        place = GetWindowRect(m_client);
        const TPoint tl = m_owner.Form()->ScreenToClient(place.TopLeft());
        place = TRect::FromSize(tl.x, tl.y, place.Width(), place.Height());
    }
    if (needH) {
        // The range runs from the lesser of 0 and the children's left to the greater of the width
        // and their right. With left -50, right 600, w 483: range 0..649, page 483, position 50.
        const int lo = std::min(0, extent.left), hi = std::max(w, extent.right);
        m_hpos = -lo;
        m_hbar->SetParams(0, hi - lo - 1, w, m_hpos);
        hc->SetBounds(place.left, place.bottom - 17, w, 17);
        hc->SetVisible(true);
        hc->BringToFront();
    } else {
        m_hpos = 0;
        hc->SetVisible(false);
    }
    if (needV) {
        const int lo = std::min(0, extent.top), hi = std::max(h, extent.bottom);
        m_vpos = -lo;
        m_vbar->SetParams(0, hi - lo - 1, h, m_vpos);
        // Along the right edge, its height h shortened by 17 when the horizontal bar shows too.
        vc->SetBounds(place.right - 17, place.top, 17, h);
        vc->SetVisible(true);
        vc->BringToFront();
    } else {
        m_vpos = 0;
        vc->SetVisible(false);
    }
}

void TzpMdiFrame::ScrollChildren(int dx, int dy)
{
    // A zero delta or a nested call is ignored.
    if ((dx == 0 && dy == 0) || m_scrolling)
        return;
    m_scrolling = true;
    // Each visible child moves against the delta: scrolling right by dx shifts it left by dx.
    for (TCustomForm* child : Children())
        if (child->HandleAllocated() && IsWindowVisible(child->Handle()))
            child->SetBounds(child->Left() - dx, child->Top() - dy, child->Width(), child->Height());
    m_scrolling = false;
    // The bars are measured again, and m_hpos and m_vpos reset from the new extent.
    UpdateScrollBars();
}

// ---- 4. Window-menu items and tabs -------------------------------------------------------------

TzpMdiTabsBar* TzpMdiFrame::TabsBar() const { return dynamic_cast<TzpMdiTabsBar*>(m_owner.MDITabsBar()); }

TMenuItem* TzpMdiFrame::WindowMenuItem(const TCustomForm* child) const
{
    for (const ChildItem& ci : m_items)
        if (ci.child == child)
            return ci.item;
    return nullptr;
}

void TzpMdiFrame::ChildShown(TCustomForm* child, bool acceptTab)
{
    TMenuItem* menu = m_owner.Form()->WindowMenu();
    // One item per child; showing a child again adds none.
    if (menu && !WindowMenuItem(child)) {
        // Made without an owner: RemoveItem deletes it. FreeNotification tells the owner if it
        // goes otherwise, and Forget then drops it from m_items.
        auto* item = new TMenuItem(nullptr);
        item->SetName(child->Name() + kChildItemSuffix);
        item->SetCaption(child->Caption());
        item->FreeNotification(&m_owner);
        item->OnClick = [child](TObject*) {
            // Restored if minimized, then shown and made the active child.
            if (TzpZephraForm* c = FindSkinFormComponent(child); c && c->ActualWindowState() == wsMinimized)
                c->SetWindowState(wsNormal);
            child->Show();
            TCustomForm* main = Application ? Application->MainForm() : nullptr;
            // The child is made active through the main form's client window.
            if (main && main->ClientHandle() && child->HandleAllocated())
                SendMessage(
                    main->ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->Handle()), 0);
        };
        menu->Add(item);
        m_items.push_back({child, item});
    }
    if (acceptTab)
        if (TzpMdiTabsBar* bar = TabsBar())
            if (auto* f = dynamic_cast<TForm*>(child)) {
                bar->AddTab(f);
                // Each tabbed form is recorded once, so ChildHidden can find its tab by address.
                if (std::find(m_tabbed.begin(), m_tabbed.end(), f) == m_tabbed.end())
                    m_tabbed.push_back(f);
            }
    ChildActivated();
}

void TzpMdiFrame::RemoveItem(TCustomForm* child)
{
    auto it = std::find_if(
        m_items.begin(), m_items.end(), [&](const ChildItem& ci) { return ci.child == child; });
    if (it == m_items.end())
        return;
    TMenuItem* item = it->item;
    m_items.erase(it);
    // The notification is removed before delete, so deleting the item does not notify the owner of
    // an item already erased.
    item->RemoveFreeNotification(&m_owner);
    delete item;
}

void TzpMdiFrame::ChildHidden(TCustomForm* child)
{
    RemoveItem(child);
    // Items of children no longer there go as well.
    const std::vector<TCustomForm*> children = Children();
    // Indexes run downward, as RemoveItem erases from m_items and lower indexes stay valid.
    for (size_t i = m_items.size(); i-- > 0;)
        if (std::find(children.begin(), children.end(), m_items[i].child) == children.end())
            RemoveItem(m_items[i].child);
    // The form may be going (its TForm part destroyed already): found by address, not by type.
    auto tab = std::find_if(m_tabbed.begin(), m_tabbed.end(), [&](TForm* f) { return f == child; });
    if (tab != m_tabbed.end()) {
        TForm* f = *tab;
        m_tabbed.erase(tab);
        if (TzpMdiTabsBar* bar = TabsBar())
            bar->RemoveTab(f);
    }
}

void TzpMdiFrame::ChildActivated()
{
    TCustomForm* active = m_owner.Form()->ActiveMDIChild();
    for (const ChildItem& ci : m_items)
        ci.item->SetChecked(ci.child == active);
    if (TzpMdiTabsBar* bar = TabsBar())
        bar->UpdateActiveTab();
    // The skinned menu bar shows the active child's menu merged: another child, another menu.
    if (TzpSkinMainMenuBar* menuBar = m_owner.MainMenuBar())
        menuBar->RefreshItems();
}

void TzpMdiFrame::ChildRetitled(TCustomForm* child)
{
    if (TMenuItem* item = WindowMenuItem(child))
        item->SetCaption(child->Caption());
    if (TzpMdiTabsBar* bar = TabsBar())
        bar->UpdateActiveTab();
    // Only a retitled maximized child repaints the frame.
    if (m_owner.MaximizedMDIChild() == child)
        m_owner.RepaintFrame();
}

void TzpMdiFrame::TabsBarChanged(TzpMdiTabsBar* previous)
{
    // Tabs of both the old and the new bar are dropped; none are added back here.
    m_tabbed.clear();
    if (previous)
        previous->ClearTabs();
    if (TzpMdiTabsBar* bar = TabsBar())
        bar->ClearTabs();
}

void TzpMdiFrame::Forget(TComponent* component)
{
    // Drops, without deleting, each item that is the departing component.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                      [&](const ChildItem& ci) { return static_cast<TComponent*>(ci.item) == component; }),
        m_items.end());
}

} // namespace zp
