// The MDI client window class. Sections: state and lookups; activation; maximize, restore and
// minimize; arrangements (cascade, tile, icons); scroll bars; the window menu; the procedure.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/MdiClientState.h"
#include "platform/comctl/MdiLayout.h"
#include "platform/win/Activation.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/NonClient.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Window.h"

#include <algorithm>

namespace zp::mdi {

// --- state and lookups --------------------------------------------------------------------------

ClientState* StateOf(HWND client)
{
    // Any window that is not a live MDI client gives null, so every function taking a client
    // handle returns early for other windows.
    if (!IsWindow(client) || GetClassName(client) != WC_MDICLIENT)
        return nullptr;
    return WindowClassData<ClientState>(client);
}

// Null when the parent of child is not an MDI client.
HWND ClientOf(HWND child)
{
    HWND parent = GetParent(child);
    return StateOf(parent) ? parent : nullptr;
}

namespace {

bool Listed(const ClientState& st, HWND child)
{
    return std::find(st.children.begin(), st.children.end(), child) != st.children.end();
}

// The client's children that are MDI children, in z-order (top first).
std::vector<HWND> ChildrenInZOrder(HWND client, const ClientState& st)
{
    // Other windows under the client are dropped by the Listed check; the order is that of
    // EnumChildWindows.
    std::vector<HWND> out;
    for (HWND h : EnumChildWindows(client))
        if (Listed(st, h))
            out.push_back(h);
    return out;
}

bool Selectable(HWND h) { return IsWindow(h) && IsWindowVisible(h) && IsWindowEnabled(h); }

// The window rectangle is in screen coordinates; mapping from null converts it to the client's.
TRect RectInClient(HWND client, HWND child)
{
    TRect r = GetWindowRect(child);
    MapWindowRect(nullptr, client, r);
    return r;
}

// The frame counts as active when the top-level window holding the client is the active window.
bool FrameActive(HWND client) { return GetActiveWindow() == GetAncestor(client, GA_ROOT); }

// Ids follow the list position, so removing a child shifts those after it: with ids from 0xFF00,
// removing the second of three gives the third 0xFF01. MdiWindowMenuEntries uses the same formula,
// so menu ids match.
void Renumber(ClientState& st)
{
    for (size_t i = 0; i < st.children.size(); ++i)
        if (IsWindow(st.children[i]))
            SetWindowLong(st.children[i], GWL_ID, LONG_PTR(st.firstChildId + UINT(i)));
}

} // namespace

// A child already listed is ignored, as both WM_PARENTNOTIFY and CreateChild adopt.
void AdoptChild(HWND client, HWND child)
{
    ClientState* st = StateOf(client);
    if (!st || !IsWindow(child) || Listed(*st, child))
        return;
    st->children.push_back(child);
    Renumber(*st);
}

// --- activation ---------------------------------------------------------------------------------

void ActivateChild(HWND client, HWND child)
{
    ClientState* st = StateOf(client);
    if (!st || !Listed(*st, child) || !IsWindow(child))
        return;
    // A destroyed active child counts as none.
    HWND old = IsWindow(st->active) ? st->active : nullptr;
    // Activating the active child only raises it, with no notifications.
    if (old == child) {
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    // active is set before MaximizeChild, which calls back here; that nested call then sees the
    // child already active and only raises it.
    st->active = child;
    // A maximized child hands the maximized state on to the child activated after it.
    if (st->maximized && st->maximized != child && IsWindow(st->maximized)
        && (GetWindowLong(child, GWL_STYLE) & WS_MAXIMIZEBOX))
        MaximizeChild(client, child);
    // The nested maximize sends messages that may destroy the child or the client.
    if (!IsWindow(child) || StateOf(client) != st)
        return;
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The old child is drawn inactive; the new one is drawn active only while the frame is active.
    if (old && IsWindow(old))
        SendMessage(old, WM_NCACTIVATE, 0, 0);
    SendMessage(child, WM_NCACTIVATE, FrameActive(client) ? 1 : 0, 0);
    // Both children get the same pair, wParam the losing and lParam the gaining child.
    if (old && IsWindow(old))
        SendMessage(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    if (IsWindow(child))
        SendMessage(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    // The focus moves only while the frame is active and only when it is not already in the child.
    if (IsWindow(child) && FrameActive(client) && !IsChild(child, GetFocus()) && GetFocus() != child)
        SetFocus(child);
    RefreshWindowMenu(client);
}

namespace {

// The child to activate when the active one goes: the top-most selectable one, preferring one
// that is not minimized.
HWND NextToActivate(HWND client, const ClientState& st, HWND except)
{
    // Returns the first non-minimized selectable child from the top, else the top-most minimized
    // one, else null.
    HWND iconic = nullptr;
    for (HWND h : ChildrenInZOrder(client, st)) {
        if (h == except || !Selectable(h))
            continue;
        if (!IsIconic(h))
            return h;
        if (!iconic)
            iconic = h;
    }
    return iconic;
}

} // namespace

void ChildGone(HWND client, HWND child)
{
    ClientState* st = StateOf(client);
    if (!st || !Listed(*st, child))
        return;
    // Removed from the list first, so nothing below can pick it again.
    st->children.erase(std::find(st->children.begin(), st->children.end(), child));
    const bool wasMaximized = st->maximized == child;
    if (wasMaximized)
        st->maximized = nullptr;
    // While the client is being destroyed its children go one after another; renumbering and
    // reactivation are skipped.
    if (st->destroying)
        return;
    Renumber(*st);
    if (st->active == child) {
        st->active = nullptr;
        if (HWND next = NextToActivate(client, *st, child)) {
            // The maximized state passes on only to a child that can be maximized and is not
            // minimized; MaximizeChild activates it, so the ActivateChild after it only raises.
            if (wasMaximized && !IsIconic(next) && (GetWindowLong(next, GWL_STYLE) & WS_MAXIMIZEBOX))
                MaximizeChild(client, next);
            ActivateChild(client, next);
        }
    }
    UpdateScrollBars(client);
    RefreshWindowMenu(client);
}

// --- maximize, restore, minimize ----------------------------------------------------------------

TRect MaximizedRect(HWND client, HWND child)
{
    const TRect c = GetClientRect(client);
    const DWORD style = DWORD(GetWindowLong(child, GWL_STYLE));
    const DWORD exStyle = DWORD(GetWindowLong(child, GWL_EXSTYLE));
    // A frame computed for a 400 by 400 window gives the border widths: the offsets of its client
    // area on each side.
    const TSize probe {400, 400};
    const PlainFrame f = ComputePlainFrame(style, exStyle, probe, true, false);
    // The borders go outside the client; the caption stays inside it, where its buttons restore,
    // minimize and close the child (the frame has no menu bar to carry them).
    const int left = f.client.left;
    const int right = probe.cx - f.client.right;
    const int bottom = probe.cy - f.client.bottom;
    const int top = f.border;
    // Only the top border goes above the client, so the caption stays inside: with a 4-pixel
    // border on each side the result is (-4, -4, c.right + 4, c.bottom + 4).
    return TRect(-left, -top, c.right + right, c.bottom + bottom);
}

void MaximizeChild(HWND client, HWND child)
{
    ClientState* st = StateOf(client);
    if (!st || !Listed(*st, child))
        return;
    HWND previous = st->maximized;
    st->maximized = child;
    // Only one child is maximized at a time; the previous one is restored.
    if (previous && previous != child && IsWindow(previous))
        ShowWindow(previous, SW_RESTORE);
    if (!IsZoomed(child))
        ShowWindow(child, SW_MAXIMIZE);
    ActivateChild(client, child);
    // With a maximized child the bars span only the client, so nothing scrolls.
    UpdateScrollBars(client);
}

void RestoreChild(HWND client, HWND child)
{
    ClientState* st = StateOf(client);
    if (!st || !Listed(*st, child))
        return;
    if (st->maximized == child)
        st->maximized = nullptr;
    if (IsZoomed(child) || IsIconic(child))
        ShowWindow(child, SW_RESTORE);
    if (IsZoomed(child))
        st->maximized = child; // an icon that was maximized before comes back maximized
    // Restoring also makes the child active.
    ActivateChild(client, child);
    UpdateScrollBars(client);
}

void PlaceIcon(HWND client, HWND child)
{
    ClientState* st = StateOf(client);
    if (!st || !IsIconic(child))
        return;
    const TSize size {GetClientRect(client).Width(), GetClientRect(client).Height()};
    std::vector<TRect> taken;
    for (HWND h : st->children)
        if (h != child && IsIconic(h))
            taken.push_back(RectInClient(client, h));
    // Tries slots 0, 1, 2, ... and takes the first that overlaps no other icon.
    for (int i = 0;; ++i) {
        TRect slot = IconRect(size, i);
        if (std::none_of(taken.begin(), taken.end(), [&](const TRect& r) { return r.Intersects(slot); })) {
            SetWindowPos(
                child, nullptr, slot.left, slot.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
    }
}

void MinimizeChild(HWND client, HWND child)
{
    ClientState* st = StateOf(client);
    if (!st || !Listed(*st, child))
        return;
    if (st->maximized == child)
        st->maximized = nullptr;
    if (!IsIconic(child))
        ShowWindow(child, SW_MINIMIZE);
    PlaceIcon(client, child);
    // When only minimized children remain, the minimized child stays the active one.
    if (st->active == child)
        if (HWND next = NextToActivate(client, *st, child); next && !IsIconic(next))
            ActivateChild(client, next);
    UpdateScrollBars(client);
}

namespace {

// --- arrangements -------------------------------------------------------------------------------

// The children an arrangement moves, top of the z-order first; a maximized one is restored.
std::vector<HWND> ArrangedChildren(HWND client, ClientState& st, UINT how)
{
    // A maximized child is restored first so it is arranged with the others.
    if (st.maximized && IsWindow(st.maximized))
        RestoreChild(client, st.maximized);
    std::vector<HWND> out;
    for (HWND h : ChildrenInZOrder(client, st))
        if (IsWindowVisible(h) && !IsIconic(h) && !((how & MDITILE_SKIPDISABLED) && !IsWindowEnabled(h)))
            out.push_back(h);
    return out;
}

int IconCount(const ClientState& st)
{
    return int(std::count_if(st.children.begin(), st.children.end(), [](HWND h) { return IsIconic(h); }));
}

void Cascade(HWND client, ClientState& st, UINT how)
{
    std::vector<HWND> kids = ArrangedChildren(client, st, how);
    // Children are placed in the area above the rows of icons.
    const TRect area = AreaAboveIcons(GetClientRect(client).Size(), IconCount(st));
    std::vector<TRect> rects = CascadeRects(area.Size(), int(kids.size()));
    // The bottom of the z-order comes first, so the active child ends on top at the last place.
    for (size_t i = 0; i < kids.size(); ++i) {
        // With three children the top one takes rects[2] and the bottom one rects[0].
        const TRect& r = rects[kids.size() - 1 - i];
        SetWindowPos(kids[i], nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    UpdateScrollBars(client);
}

void Tile(HWND client, ClientState& st, UINT how)
{
    std::vector<HWND> kids = ArrangedChildren(client, st, how);
    const TRect area = AreaAboveIcons(GetClientRect(client).Size(), IconCount(st));
    // Tiled in z-order: the top child gets the first rectangle.
    std::vector<TRect> rects = TileRects(area, int(kids.size()), (how & MDITILE_HORIZONTAL) != 0);
    for (size_t i = 0; i < kids.size(); ++i)
        SetWindowPos(kids[i], nullptr, rects[i].left, rects[i].top, rects[i].Width(), rects[i].Height(),
            SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollBars(client);
}

void ArrangeIcons(HWND client, ClientState& st)
{
    const TSize size = GetClientRect(client).Size();
    int index = 0;
    for (HWND h : st.children)
        if (IsIconic(h)) {
            // Icons take slots from 0 in list order, closing up any gaps.
            const TRect slot = IconRect(size, index++);
            SetWindowPos(h, nullptr, slot.left, slot.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    UpdateScrollBars(client);
}

void Next(HWND client, ClientState& st, HWND from, bool previous)
{
    std::vector<HWND> order = ChildrenInZOrder(client, st);
    // A null from means the active child.
    if (!from)
        from = st.active;
    auto it = std::find(order.begin(), order.end(), from);
    // Nothing happens when from is not listed or there are fewer than two children.
    if (it == order.end() || order.size() < 2)
        return;
    const size_t n = order.size();
    const size_t at = size_t(it - order.begin());
    for (size_t k = 1; k < n; ++k) {
        // The index wraps around the z-order: with 4 children from the top, forward visits 1, 2, 3
        // and previous 3, 2, 1, taking the first selectable.
        HWND h = order[previous ? (at + n - k) % n : (at + k) % n];
        if (!Selectable(h))
            continue;
        ActivateChild(client, h);
        // Going forward sends the child left behind to the bottom, so repeating visits them all.
        if (!previous && IsWindow(from) && from != h)
            SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
}

// --- scroll bars --------------------------------------------------------------------------------

constexpr int kLineStep = 8;

// Children move against the scroll; since UpdateScrollBars then rebuilds the ranges from the new
// positions, scrolling lives only in where the children are.
void ScrollChildren(HWND client, ClientState& st, int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    for (HWND h : st.children) {
        if (!IsWindow(h))
            continue;
        const TRect r = RectInClient(client, h);
        SetWindowPos(h, nullptr, r.left - dx, r.top - dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    UpdateScrollBars(client);
}

void OnScroll(HWND client, ClientState& st, int bar, WPARAM wParam)
{
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    if (!GetScrollInfo(client, bar, si))
        return;
    // The page counts at least 1 so a page step always moves.
    const int page = std::max(1, int(si.nPage));
    int target = si.nPos;
    switch (int(LOWORD(wParam))) {
    case SB_LINEUP:
        target -= kLineStep;
        break;
    case SB_LINEDOWN:
        target += kLineStep;
        break;
    case SB_PAGEUP:
        target -= page;
        break;
    case SB_PAGEDOWN:
        target += page;
        break;
    case SB_THUMBPOSITION:
        // Read as signed 16 bits, since the range may start below 0.
        target = int(int16_t(HIWORD(wParam)));
        break;
    case SB_TOP:
        target = si.nMin;
        break;
    case SB_BOTTOM:
        target = si.nMax;
        break;
    default: // SB_THUMBTRACK: the children move once the thumb is let go
        return;
    }
    // Clamped so a full page still fits: nMin -100, nMax 599 and page 400 allow -100..200.
    target = std::clamp(target, si.nMin, std::max(si.nMin, si.nMax - page + 1));
    // nPos is always 0 as UpdateScrollBars sets it, so delta is the move itself.
    const int delta = target - si.nPos;
    if (bar == SB_HORZ)
        ScrollChildren(client, st, delta, 0);
    else
        ScrollChildren(client, st, 0, delta);
}

} // namespace

void UpdateScrollBars(HWND client)
{
    ClientState* st = StateOf(client);
    // arranging stops a nested call while the bars are being set; nothing happens while the client
    // is destroyed.
    if (!st || st->arranging || st->destroying)
        return;
    st->arranging = true;
    TRect extent;
    bool any = false;
    // A maximized child leaves the extent empty, so the bars cover just the client.
    if (!(st->maximized && IsWindow(st->maximized)))
        for (HWND h : st->children)
            if (IsWindowVisible(h)) {
                const TRect r = RectInClient(client, h);
                // The union of all visible children, in client coordinates.
                extent = any ? TRect(std::min(extent.left, r.left), std::min(extent.top, r.top),
                             std::max(extent.right, r.right), std::max(extent.bottom, r.bottom))
                             : r;
                any = true;
            }
    // Twice: showing one bar narrows the client and may call for the other.
    for (int pass = 0; pass < 2; ++pass) {
        const TRect c = GetClientRect(client);
        for (int bar : {SB_HORZ, SB_VERT}) {
            SCROLLINFO si;
            si.fMask = SIF_ALL;
            const bool h = bar == SB_HORZ;
            // The range always covers the client and the children: a 600-pixel client with a child
            // from -50 to 700 gives nMin -50, nMax 699, page 600.
            const int lo = any ? std::min(0, h ? extent.left : extent.top) : 0;
            const int hi = any ? std::max(h ? c.right : c.bottom, h ? extent.right : extent.bottom)
                               : (h ? c.right : c.bottom);
            si.nMin = lo;
            // nMax never drops below nMin.
            si.nMax = std::max(lo, hi - 1);
            si.nPage = UINT(std::max(0, h ? c.Width() : c.Height()));
            // The position is always 0: the client's own origin is where the view is.
            si.nPos = 0;
            SetScrollInfo(client, bar, si, true);
        }
    }
    st->arranging = false;
}

// --- the window menu ----------------------------------------------------------------------------

namespace {
constexpr size_t kMenuChildren = 9; // the window menu lists the first nine children
}

void RefreshWindowMenu(HWND client)
{
    ClientState* st = StateOf(client);
    // Nothing is sent without a window menu or while the client is destroyed.
    if (!st || !st->windowMenu || st->destroying)
        return;
    st->windowMenu->SetMdiChildEntries(MdiWindowMenuEntries(client));
}

} // namespace zp::mdi

namespace zp {

using namespace mdi;

std::vector<MdiMenuEntry> MdiWindowMenuEntries(HWND client)
{
    std::vector<MdiMenuEntry> out;
    ClientState* st = StateOf(client);
    if (!st)
        return out;
    // At most nine entries; hidden children are skipped.
    for (size_t i = 0; i < st->children.size() && out.size() < kMenuChildren; ++i) {
        HWND h = st->children[i];
        if (!IsWindow(h) || !(GetWindowLong(h, GWL_STYLE) & WS_VISIBLE))
            continue;
        MdiMenuEntry e;
        // The id comes from the list position but the number from the entry count: with the second
        // child hidden, the third shows "&2" and carries the first id + 2.
        e.id = st->firstChildId + UINT(i);
        e.text = "&" + std::to_string(out.size() + 1) + " " + GetWindowText(h);
        e.checked = h == st->active;
        e.child = h;
        out.push_back(std::move(e));
    }
    return out;
}

namespace {

HWND CreateChild(HWND client, ClientState& st, const MDICREATESTRUCT& mcs)
{
    const DWORD clientStyle = DWORD(GetWindowLong(client, GWL_STYLE));
    DWORD style = mcs.style;
    // Without MDIS_ALLCHILDSTYLES only the minimize, maximize and scroll bar bits of the asked
    // style are kept, and the overlapped window styles and WS_VISIBLE are added.
    if (!(clientStyle & MDIS_ALLCHILDSTYLES))
        style = (style & (WS_MINIMIZE | WS_MAXIMIZE | WS_HSCROLL | WS_VSCROLL)) | WS_CAPTION | WS_SYSMENU
            | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE;
    style |= WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    style &= ~DWORD(WS_POPUP);
    const bool visible = (style & WS_VISIBLE) != 0;
    // With a maximized child a new one comes maximized too.
    const bool maximize = visible && (style & WS_MAXIMIZEBOX)
        && ((style & WS_MAXIMIZE) || (st.maximized && IsWindow(st.maximized))) && !(style & WS_MINIMIZE);
    const bool minimize = (style & WS_MINIMIZE) != 0;
    int32_t x = mcs.x, y = mcs.y, cx = mcs.cx, cy = mcs.cy;
    // A default place or size is the last of the cascade places for one more child: with 2
    // children, slot 2 of 3. A default x also gives y, a default cx also gives cy.
    if (x == CW_USEDEFAULT || cx == CW_USEDEFAULT) {
        const int n = int(st.children.size());
        const TRect slot = CascadeRects(GetClientRect(client).Size(), n + 1)[size_t(n)];
        if (x == CW_USEDEFAULT) {
            x = slot.left;
            y = slot.top;
        }
        if (cx == CW_USEDEFAULT) {
            cx = slot.Width();
            cy = slot.Height();
        }
    }
    MDICREATESTRUCT copy = mcs;
    // The id matches the position AdoptChild gives it at the end of the list.
    const UINT id = st.firstChildId + UINT(st.children.size());
    HWND child = CreateWindowEx(WS_EX_MDICHILD, mcs.szClass, mcs.szTitle,
        style & ~DWORD(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE), x, y, cx, cy, client, intptr_t(id), &copy);
    // Null also when the client itself went away during creation.
    if (!child || !StateOf(client))
        return nullptr;
    // The child may already be listed through WM_PARENTNOTIFY; AdoptChild ignores the repeat.
    AdoptChild(client, child);
    if (!visible) {
        // A hidden child is listed and numbered but not shown, activated or placed in the menu.
        RefreshWindowMenu(client);
        return child;
    }
    if (maximize)
        MaximizeChild(client, child);
    else if (minimize)
        MinimizeChild(client, child);
    else
        ShowWindow(child, SW_SHOW);
    // A minimized child is not made active.
    if (IsWindow(child) && !minimize)
        ActivateChild(client, child);
    UpdateScrollBars(client);
    RefreshWindowMenu(client);
    // Null when the child was destroyed along the way.
    return IsWindow(child) ? child : nullptr;
}

LRESULT MdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Null until WM_NCCREATE attaches the state.
    ClientState* st = WindowClassData<ClientState>(hwnd);
    switch (msg) {
    case WM_NCCREATE:
        // The state is attached here so that WM_CREATE already finds it.
        SetWindowClassData(hwnd, std::make_shared<ClientState>());
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (st && cs && cs->lpCreateParams) {
            const auto* ccs = static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams);
            // hWindowMenu carries an MdiWindowMenu pointer.
            st->windowMenu = static_cast<MdiWindowMenu*>(ccs->hWindowMenu);
            st->firstChildId = ccs->idFirstChild;
        }
        return 0;
    }
    case WM_DESTROY:
        // The flag stops ChildGone, UpdateScrollBars and RefreshWindowMenu from working while the
        // children are destroyed.
        if (st)
            st->destroying = true;
        return 0;
    default:
        break;
    }
    if (!st)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // For the MDI messages wParam carries a child handle.
    const HWND child = reinterpret_cast<HWND>(wParam);
    switch (msg) {
    case WM_MDICREATE:
        if (!lParam)
            return 0;
        return reinterpret_cast<LRESULT>(
            CreateChild(hwnd, *st, *reinterpret_cast<const MDICREATESTRUCT*>(lParam)));
    case WM_MDIDESTROY:
        // Only listed children are destroyed; the list is cleaned through WM_PARENTNOTIFY and
        // ChildGone.
        if (Listed(*st, child))
            DestroyWindow(child);
        return 0;
    case WM_MDIACTIVATE:
        ActivateChild(hwnd, child);
        return 0;
    case WM_MDIGETACTIVE: {
        HWND active = IsWindow(st->active) ? st->active : nullptr;
        // lParam is an optional BOOL* told whether the active child is the maximized one.
        if (auto* maximized = reinterpret_cast<BOOL*>(lParam))
            *maximized = active && st->maximized == active ? 1 : 0;
        return reinterpret_cast<LRESULT>(active);
    }
    case WM_MDINEXT:
        Next(hwnd, *st, child, lParam != 0);
        return 0;
    case WM_MDIMAXIMIZE:
        // A child without WS_MAXIMIZEBOX is not maximized.
        if (Listed(*st, child) && (GetWindowLong(child, GWL_STYLE) & WS_MAXIMIZEBOX))
            MaximizeChild(hwnd, child);
        return 0;
    case WM_MDIRESTORE:
        RestoreChild(hwnd, child);
        return 0;
    case WM_MDICASCADE:
        Cascade(hwnd, *st, UINT(wParam));
        return 1;
    case WM_MDITILE:
        Tile(hwnd, *st, UINT(wParam));
        return 1;
    case WM_MDIICONARRANGE:
        ArrangeIcons(hwnd, *st);
        return 0;
    case WM_MDISETMENU: {
        HANDLE previous = st->frameMenu;
        // A zero wParam or lParam keeps the current frame or window menu.
        if (wParam)
            st->frameMenu = reinterpret_cast<HANDLE>(wParam);
        if (lParam)
            st->windowMenu = reinterpret_cast<MdiWindowMenu*>(lParam);
        RefreshWindowMenu(hwnd);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_MDIREFRESHMENU:
        RefreshWindowMenu(hwnd);
        return reinterpret_cast<LRESULT>(st->frameMenu);
    case WM_PARENTNOTIFY: {
        HWND h = reinterpret_cast<HWND>(lParam);
        // lParam is the child; only windows with WS_EX_MDICHILD are adopted, and a destroyed
        // window not listed is ignored by ChildGone.
        if (LOWORD(wParam) == WM_CREATE && (GetWindowLong(h, GWL_EXSTYLE) & WS_EX_MDICHILD))
            AdoptChild(hwnd, h);
        else if (LOWORD(wParam) == WM_DESTROY)
            ChildGone(hwnd, h);
        return 0;
    }
    case WM_SETFOCUS:
        // The focus passes to the active child unless it is minimized.
        if (IsWindow(st->active) && !IsIconic(st->active))
            SetFocus(st->active);
        return 0;
    case WM_SIZE:
        // A maximized child is stretched over the new client size.
        if (st->maximized && IsWindow(st->maximized)) {
            const TRect r = MaximizedRect(hwnd, st->maximized);
            SetWindowPos(
                st->maximized, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // The icons keep to the bottom edge.
        if (IconCount(*st) > 0)
            ArrangeIcons(hwnd, *st);
        UpdateScrollBars(hwnd);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // A zero lParam means the client's own bars, not a scroll bar control.
        if (lParam == 0)
            OnScroll(hwnd, *st, msg == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

namespace comctl {

void RegisterMdiClientClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = MdiClientProc;
    // The client is filled with the application workspace colour, and CS_DBLCLKS lets it get
    // double clicks.
    wc.hbrBackground = SystemColor(COLOR_APPWORKSPACE);
    wc.lpszClassName = std::string(WC_MDICLIENT);
    RegisterClass(wc);
}

} // namespace comctl

} // namespace zp
