// The menu mode: levels (the bar and open popups), the popup windows, mouse and keys, the
// notifications to the owner and the end with the chosen command. Index:
//   state            MenuMode, Level, sending with the session check
//   levels           opening and closing popups, placement on the work area, the hot item
//   input            mouse and keys as the menu mode takes them
//   entry points     the bar (from the default procedure), TrackPopupMenu(Ex), EndMenu
#include "platform/win/MenuTracker.h"

#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/MenuLayout.h"
#include "platform/win/MenuPaint.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Monitors.h"
#include "platform/win/NonClient.h"
#include "platform/win/Painting.h"
#include "platform/win/Timers.h"
#include "platform/win/Window.h"

#include <algorithm>

namespace zp {

using namespace detail;

namespace {

// --- state -------------------------------------------------------------------------------------

constexpr char kPopupClass[] = "#32768";
// Timer id set on a popup window to delay opening a hovered item's sub-menu by the system's show
// delay.
constexpr UINT_PTR kShowTimer = 1;

// One open menu: the owner's bar (no window) or a popup window, with its highlighted item or -1.
// levels runs from the outermost menu to the deepest.
struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr; // null: the bar of the owner
    int hot = -1;
};

// The single menu mode; Start refuses while one is active. session rises on each Start, so code
// that sent a notification can tell whether its session was ended or replaced meanwhile.
struct MenuMode {
    bool active = false;
    uint64_t session = 0;
    HWND owner = nullptr;
    bool bar = false; // levels[0] is the owner's bar
    bool popupCall = false; // started by TrackPopupMenu
    UINT flags = 0;
    bool keyboard = false; // entered or driven by keys: mnemonics underlined
    bool dropped = false; // bar items drop their popups as they are reached
    std::vector<Level> levels;
    // How the last session ended (read by TrackPopupMenu after its loop).
    uint64_t endedSession = 0;
    bool chosen = false;
    UINT command = 0;
};

MenuMode& Mode()
{
    static MenuMode mode;
    return mode;
}

// Bar sessions start with flags 0, so they always notify; only TrackPopupMenuEx callers can pass
// TPM_NONOTIFY.
bool Notifies() { return !(Mode().flags & TPM_NONOTIFY); }

// The same session still runs (a notification may have ended it or started another).
bool Still(uint64_t session)
{
    const MenuMode& m = Mode();
    // Checked after each sent notification, since the owner's handler can end the menu, start a
    // new one or destroy the owner.
    return m.active && m.session == session && Get(m.owner);
}

LRESULT Notify(UINT msg, WPARAM wParam, LPARAM lParam)
{
    MenuMode& m = Mode();
    // Returns 0 when notifications are off or the owner is gone; OnMnemonic reads such a 0 as no
    // answer, falling to its default case.
    if (!Notifies() || !Get(m.owner))
        return 0;
    return SendMessage(m.owner, msg, wParam, lParam);
}

WPARAM MenuHandleParam(HMENU menu) { return reinterpret_cast<WPARAM>(menu); }

void End(bool choose, UINT command);

// --- levels ------------------------------------------------------------------------------------

TRect BarRectOnScreen()
{
    const MenuMode& m = Mode();
    // The frame's bar rectangle is window-relative; shifting by the window's screen origin gives
    // the screen coordinates that hit testing and placement use.
    TRect bar = PlainFrameOf(m.owner).menuBar;
    return bar.Translated(GetWindowRect(m.owner).TopLeft());
}

// The item's rectangle on the screen.
TRect ItemRectOnScreen(size_t li, int item)
{
    MenuMode& m = Mode();
    const Level& lv = m.levels[li];
    const MenuRec* rec = GetMenuRec(lv.menu);
    // An unknown menu or an out-of-range item gives an empty rectangle.
    if (!rec || item < 0 || size_t(item) >= rec->items.size())
        return {};
    if (!lv.window) {
        const TRect bar = BarRectOnScreen();
        // The layout is rebuilt on each call, so it always reflects the current items and bar
        // width.
        MenuBarLayout l = LayoutMenuBar(*rec, bar.Width());
        return l.items[size_t(item)].Translated(bar.TopLeft());
    }
    return LayoutPopup(*rec).items[size_t(item)].Translated(GetWindowRect(lv.window).TopLeft());
}

void RepaintLevel(const Level& lv)
{
    // A popup repaints its own window; the bar level repaints the owner's frame, where the bar is
    // drawn.
    if (lv.window)
        InvalidateRect(lv.window, nullptr, false);
    else if (Get(Mode().owner))
        RedrawWindow(Mode().owner, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void SetHot(size_t li, int item)
{
    MenuMode& m = Mode();
    Level& lv = m.levels[li];
    // Setting the same item again neither repaints nor notifies.
    if (lv.hot == item)
        return;
    lv.hot = item;
    // The repaint comes before the range check, so setting -1 still clears the old highlight.
    RepaintLevel(lv);
    const MenuRec* rec = GetMenuRec(lv.menu);
    if (item < 0 || !rec || size_t(item) >= rec->items.size())
        return;
    const MenuItemRec& it = rec->items[size_t(item)];
    // The low word carries the item's type and state bits plus MF_HILITE; for a sub-menu item the
    // wParam's low word is its position, for a command its id.
    UINT flags = (it.type | it.state | MF_HILITE) & 0xFFFF;
    if (it.subMenu)
        flags |= MF_POPUP;
    if (!m.keyboard)
        flags |= MF_MOUSESELECT;
    Notify(WM_MENUSELECT, MAKEWPARAM(it.subMenu ? item : int(it.id), int(flags)),
        reinterpret_cast<LPARAM>(lv.menu));
}

bool Selectable(const MenuRec& rec, int i)
{
    return i >= 0 && size_t(i) < rec.items.size() && !rec.items[size_t(i)].IsSeparator();
}

// The next selectable item from `from` in direction dir (wrapping); -1 when there is none.
int StepItem(const MenuRec& rec, int from, int dir)
{
    const int n = int(rec.items.size());
    if (n == 0)
        return -1;
    int i = from;
    for (int k = 0; k < n; ++k) {
        // From -1 the first probe is the first item (dir > 0) or the last; after that it wraps
        // modulo n, e.g. n 4, from 3, dir +1 gives 0. At most n probes, so a menu of only
        // separators gives -1.
        i = from < 0 && k == 0 ? (dir > 0 ? 0 : n - 1) : (i + dir + n) % n;
        if (Selectable(rec, i))
            return i;
    }
    return -1;
}

LRESULT CALLBACK_PopupProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

void EnsurePopupClass()
{
    WNDCLASS wc;
    // The class is registered on first use; later calls find it and return.
    if (GetClassInfo(kPopupClass, wc))
        return;
    wc = WNDCLASS {};
    wc.lpszClassName = kPopupClass;
    // With no background brush and WM_ERASEBKGND answered with 1, all drawing is left to WM_PAINT.
    wc.style = CS_SAVEBITS;
    wc.hbrBackground = clNone;
    wc.lpfnWndProc = CALLBACK_PopupProc;
    RegisterClass(wc);
}

TRect WorkAreaAt(TPoint p)
{
    MONITORINFO info;
    GetMonitorInfo(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), info);
    return info.rcWork;
}

TPoint ClampInto(TPoint pos, TSize size, const TRect& work)
{
    // The max pins a window larger than the work area to its left or top edge. E.g. work 0 to
    // 1000, width 300, x 850 becomes 700.
    pos.x = std::clamp(pos.x, work.left, std::max(work.left, work.right - size.cx));
    pos.y = std::clamp(pos.y, work.top, std::max(work.top, work.bottom - size.cy));
    return pos;
}

// A popup at a point as the TPM_* flags align it, flipped to the other side of the point where
// the work area has no room, and kept off the excluded rectangle (the bar item it drops from).
TPoint PlacePopup(TSize size, TPoint pt, UINT flags, const TRect* exclude)
{
    const TRect work = WorkAreaAt(pt);
    TPoint pos = pt;
    // Alignment shifts the window from the point: centre by half the size, right or bottom by the
    // whole size; left and top need no shift.
    if (flags & TPM_CENTERALIGN)
        pos.x -= size.cx / 2;
    else if (flags & TPM_RIGHTALIGN)
        pos.x -= size.cx;
    if (flags & TPM_VCENTERALIGN)
        pos.y -= size.cy / 2;
    else if (flags & TPM_BOTTOMALIGN)
        pos.y -= size.cy;
    // Dropped from a bar item it only slides along; at a point it goes to the point's other side.
    if (!exclude && pos.x + size.cx > work.right)
        pos.x = pt.x - size.cx;
    if (!exclude && pos.x < work.left)
        pos.x = pt.x;
    if (pos.y + size.cy > work.bottom)
        pos.y = pt.y - size.cy;
    if (pos.y < work.top)
        pos.y = pt.y;
    // If the window still overlaps the excluded rectangle, it goes below it when that fits above
    // the work area's bottom, otherwise above it.
    if (exclude && !exclude->IsEmpty()) {
        const TRect r(pos.x, pos.y, pos.x + size.cx, pos.y + size.cy);
        if (r.Intersects(*exclude)) {
            if (exclude->bottom + size.cy <= work.bottom)
                pos.y = exclude->bottom;
            else
                pos.y = exclude->top - size.cy;
        }
    }
    // The final clamp covers sizes that neither flip could fit.
    return ClampInto(pos, size, work);
}

HWND CreatePopupWindow(TPoint pos, TSize size)
{
    EnsurePopupClass();
    // The owner is the mode's owner; WS_EX_NOACTIVATE here and MA_NOACTIVATE in the window
    // procedure keep activation with the owner.
    HWND h = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kPopupClass, "", WS_POPUP,
        pos.x, pos.y, size.cx, size.cy, Mode().owner);
    if (h)
        SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return h;
}

// Closes the levels from n on (the deepest first).
void CloseFrom(size_t n)
{
    MenuMode& m = Mode();
    while (m.levels.size() > n) {
        // Copied before removal, so the level is already out of levels when WM_UNINITMENUPOPUP is
        // sent; a level with no window, the bar, is dropped without a notification.
        Level lv = m.levels.back();
        m.levels.pop_back();
        if (lv.window) {
            KillTimer(lv.window, kShowTimer);
            DestroyWindow(lv.window);
            Notify(WM_UNINITMENUPOPUP, MenuHandleParam(lv.menu), 0);
        }
    }
}

// Opens the sub-menu of the hot item of level li (if it is not open yet).
bool OpenSub(size_t li, bool selectFirst)
{
    MenuMode& m = Mode();
    // The session and the level are copied because the WM_INITMENUPOPUP handler below can change
    // levels or end the session.
    const uint64_t session = m.session;
    const Level lv = m.levels[li];
    const MenuRec* rec = GetMenuRec(lv.menu);
    if (!rec || !Selectable(*rec, lv.hot))
        return false;
    const MenuItemRec& item = rec->items[size_t(lv.hot)];
    HMENU sub = item.subMenu;
    if (!sub || item.IsGrayed())
        return false;
    // Already open: at most its first item is highlighted, with no new notification or window.
    if (m.levels.size() > li + 1 && m.levels[li + 1].menu == sub) {
        if (selectFirst && m.levels[li + 1].hot < 0)
            if (const MenuRec* s = GetMenuRec(sub))
                SetHot(li + 1, StepItem(*s, -1, 1));
        return true;
    }
    CloseFrom(li + 1);
    Notify(WM_INITMENUPOPUP, MenuHandleParam(sub), MAKELPARAM(lv.hot, 0));
    // Also gives up if the handler opened or closed levels, since the new popup must sit at li +
    // 1.
    if (!Still(session) || m.levels.size() != li + 1)
        return false;
    const MenuRec* subRec = GetMenuRec(sub);
    // An empty sub-menu opens no window.
    if (!subRec || subRec->items.empty())
        return false;
    const PopupLayout layout = LayoutPopup(*subRec);
    const TRect anchor = ItemRectOnScreen(li, lv.hot);
    TPoint pos;
    if (!lv.window) {
        // From the bar it drops below the item, left-aligned, with the item as the excluded
        // rectangle so it slides along rather than covering it.
        pos = PlacePopup(layout.size, {anchor.left, anchor.bottom}, TPM_LEFTALIGN | TPM_TOPALIGN, &anchor);
    } else {
        // Beside the parent popup, on its left when the right has no room.
        const TRect parent = GetWindowRect(lv.window);
        const TRect work = WorkAreaAt(anchor.TopLeft());
        // Overlaps the parent by kPopupBorder so its first item lines up with the hot item; e.g.
        // parent right 500 gives x 497.
        pos = {parent.right - kPopupBorder, anchor.top - kPopupBorder};
        if (pos.x + layout.size.cx > work.right)
            pos.x = parent.left - layout.size.cx + kPopupBorder;
        pos = ClampInto(pos, layout.size, work);
    }
    HWND window = CreatePopupWindow(pos, layout.size);
    if (!window)
        return false;
    m.levels.push_back(Level {sub, window, -1});
    // Once the bar has dropped a popup, reaching other bar items opens theirs too (OnMove and
    // MoveOnBar check dropped).
    if (li == 0 && m.bar)
        m.dropped = true;
    if (selectFirst)
        SetHot(m.levels.size() - 1, StepItem(*subRec, -1, 1));
    return true;
}

void End(bool choose, UINT command)
{
    MenuMode& m = Mode();
    if (!m.active)
        return;
    // Copied first because the messages sent below can reach a handler that starts a new session
    // and overwrites the mode.
    const HWND owner = m.owner;
    const bool bar = m.bar;
    const bool popupCall = m.popupCall;
    const UINT flags = m.flags;
    // The bar level has no window, so only popups are closed, each notified while active is still
    // true; clear then drops the bar level.
    CloseFrom(bar ? 1 : 0);
    m.levels.clear();
    m.active = false;
    // TrackPopupMenuEx compares endedSession with its own session, so if a handler starts another
    // menu before its loop checks, Start resets these and it reports no choice.
    m.endedSession = m.session;
    m.chosen = choose;
    m.command = command;
    // The loop of TrackPopupMenu may be waiting for a message: this one lets it see the end.
    if (popupCall)
        PostMessage(nullptr, WM_NULL, 0, 0);
    if (!Get(owner))
        return;
    if (bar)
        RedrawWindow(owner, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    if (!(flags & TPM_NONOTIFY)) {
        // A null menu with 0xFFFF flags in WM_MENUSELECT tells the owner the menu has closed.
        SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        if (Get(owner))
            SendMessage(owner, WM_EXITMENULOOP, popupCall ? 1 : 0, 0);
    }
    // With TPM_RETURNCMD the command only comes back from TrackPopupMenuEx; otherwise it is
    // posted, so it arrives after the menu has finished.
    if (choose && !(flags & TPM_RETURNCMD) && Get(owner))
        PostMessage(owner, WM_COMMAND, command, 0);
}

// Chooses the item (an enabled command) or opens its sub-menu.
void Activate(size_t li, int index)
{
    const MenuRec* rec = GetMenuRec(Mode().levels[li].menu);
    if (!rec || !Selectable(*rec, index))
        return;
    SetHot(li, index);
    // SetHot's WM_MENUSELECT may have ended the mode.
    if (!Mode().active)
        return;
    const MenuItemRec& item = rec->items[size_t(index)];
    // A grayed sub-menu item is refused inside OpenSub; a grayed command does nothing.
    if (item.subMenu)
        OpenSub(li, true);
    else if (!item.IsGrayed())
        End(true, item.id);
}

// --- input -------------------------------------------------------------------------------------

// The level under a screen point (deepest first) and the item there (-1 none); -1 off them all.
int LevelAt(TPoint pt, int* item)
{
    MenuMode& m = Mode();
    *item = -1;
    // Deepest first, so a popup lying over the bar or over another popup takes the point.
    for (size_t i = m.levels.size(); i-- > 0;) {
        const Level& lv = m.levels[i];
        const MenuRec* rec = GetMenuRec(lv.menu);
        if (!rec)
            continue;
        if (lv.window) {
            const TRect r = GetWindowRect(lv.window);
            if (r.Contains(pt)) {
                *item = LayoutPopup(*rec).HitTest(pt - r.TopLeft());
                return int(i);
            }
        } else {
            const TRect bar = BarRectOnScreen();
            if (bar.Contains(pt)) {
                *item = LayoutMenuBar(*rec, bar.Width()).HitTest(pt - bar.TopLeft());
                return int(i);
            }
        }
    }
    return -1;
}

bool IsBarLevel(size_t li) { return Mode().bar && li == 0; }

void OnMove(TPoint pt)
{
    MenuMode& m = Mode();
    int item = -1;
    const int found = LevelAt(pt, &item);
    if (found < 0) {
        // Off the menus: the deepest popup loses its highlight unless a sub-menu hangs from it.
        const size_t d = m.levels.size() - 1;
        if (!IsBarLevel(d))
            SetHot(d, -1);
        return;
    }
    const size_t li = size_t(found);
    const Level lv = m.levels[li];
    // An unchanged item does no work, so moving within one item does not restart the show timer.
    if (item == lv.hot)
        return;
    const MenuRec* rec = GetMenuRec(lv.menu);
    if (IsBarLevel(li)) {
        // Over the bar but off its items, the current state is kept.
        if (item < 0)
            return;
        CloseFrom(1);
        SetHot(0, item);
        // Active is checked again because SetHot's WM_MENUSELECT can end the mode.
        if (m.dropped && Mode().active)
            OpenSub(0, false);
        return;
    }
    // A separator counts as no item.
    if (item >= 0 && rec && !Selectable(*rec, item))
        item = -1;
    // Moving to another popup item closes deeper popups at once; a new sub-menu opens only when
    // the show timer fires.
    CloseFrom(li + 1);
    SetHot(li, item);
    if (item >= 0 && rec && rec->items[size_t(item)].subMenu && !rec->items[size_t(item)].IsGrayed()) {
        // 400 ms stays if the system query leaves the value unchanged; the max keeps the timeout
        // above zero.
        UINT delay = 400;
        SystemParametersInfo(SPI_GETMENUSHOWDELAY, 0, &delay);
        SetTimer(lv.window, kShowTimer, std::max<UINT>(delay, 1));
    }
}

void OnButtonDown(TPoint pt)
{
    MenuMode& m = Mode();
    int item = -1;
    const int found = LevelAt(pt, &item);
    // A press outside every level cancels the menu.
    if (found < 0) {
        End(false, 0);
        return;
    }
    const size_t li = size_t(found);
    if (IsBarLevel(li)) {
        if (item < 0) {
            End(false, 0);
            return;
        }
        // A press on the item whose popup is open closes the menu.
        if (m.levels.size() > 1 && m.levels[0].hot == item) {
            End(false, 0);
            return;
        }
        CloseFrom(1);
        SetHot(0, item);
        if (Mode().active)
            OpenSub(0, false);
        return;
    }
    const MenuRec* rec = GetMenuRec(m.levels[li].menu);
    // In a popup a press only opens sub-menus; commands run on release, in OnButtonUp.
    if (rec && Selectable(*rec, item) && rec->items[size_t(item)].subMenu) {
        SetHot(li, item);
        if (Mode().active)
            OpenSub(li, false);
    }
}

void OnButtonUp(TPoint pt, MouseButton button)
{
    MenuMode& m = Mode();
    // A TrackPopupMenu session ignores right-button releases unless TPM_RIGHTBUTTON is set, so,
    // e.g., releasing the right click that opened a context menu chooses nothing.
    if (m.popupCall && button == MouseButton::Right && !(m.flags & TPM_RIGHTBUTTON))
        return;
    int item = -1;
    const int found = LevelAt(pt, &item);
    if (found < 0)
        return;
    const size_t li = size_t(found);
    const MenuRec* rec = GetMenuRec(m.levels[li].menu);
    if (!rec || !Selectable(*rec, item))
        return;
    const MenuItemRec& it = rec->items[size_t(item)];
    if (IsBarLevel(li)) {
        // A command item on the bar itself runs on release over it.
        if (!it.subMenu && !it.IsGrayed() && m.levels[0].hot == item)
            End(true, it.id);
        return;
    }
    if (it.subMenu) {
        SetHot(li, item);
        if (Mode().active)
            OpenSub(li, false);
    } else if (!it.IsGrayed()) {
        End(true, it.id);
    }
}

void OnMnemonic(uint32_t ch)
{
    MenuMode& m = Mode();
    const uint64_t session = m.session;
    const size_t d = m.levels.size() - 1;
    const Level lv = m.levels[d];
    const MenuRec* rec = GetMenuRec(lv.menu);
    if (!rec)
        return;
    // Lower-cased to match MenuMnemonic; letters from OnKey arrive as upper-case virtual-key
    // codes.
    if (ch >= 'A' && ch <= 'Z')
        ch += 'a' - 'A';
    std::vector<int> matches;
    for (size_t i = 0; i < rec->items.size(); ++i)
        if (!rec->items[i].IsSeparator() && MenuMnemonic(rec->items[i].Caption()) == ch)
            matches.push_back(int(i));
    if (matches.size() == 1) {
        Activate(d, matches[0]);
        return;
    }
    if (matches.size() > 1) {
        // Several items share the mnemonic: the highlight moves to the next match after the hot
        // item, wrapping. E.g. matches 1, 4, 6: hot 4 gives 6, hot 6 or -1 gives 1.
        auto next = std::upper_bound(matches.begin(), matches.end(), lv.hot);
        SetHot(d, next == matches.end() ? matches[0] : *next);
        return;
    }
    // No match: the owner may answer WM_MENUCHAR, its high word choosing the action and its low
    // word the item position.
    const LRESULT r = Notify(WM_MENUCHAR, MAKEWPARAM(int(ch), IsBarLevel(d) ? 0 : int(MF_POPUP)),
        reinterpret_cast<LPARAM>(lv.menu));
    // The answer is used only if the same session still runs at the same depth.
    if (!Still(session) || m.levels.size() != d + 1)
        return;
    switch (HIWORD(uintptr_t(r))) {
    case MNC_EXECUTE:
        // Activate checks the position with Selectable before using it.
        Activate(d, int(LOWORD(uintptr_t(r))));
        break;
    case MNC_SELECT:
        if (Selectable(*rec, int(LOWORD(uintptr_t(r)))))
            SetHot(d, int(LOWORD(uintptr_t(r))));
        break;
    case MNC_CLOSE:
        End(false, 0);
        break;
    default:
        break;
    }
}

void MoveOnBar(int dir)
{
    MenuMode& m = Mode();
    const MenuRec* rec = GetMenuRec(m.levels[0].menu);
    if (!rec)
        return;
    CloseFrom(1);
    SetHot(0, StepItem(*rec, m.levels[0].hot, dir));
    if (m.dropped && Mode().active)
        OpenSub(0, true);
}

void OnKey(int vk)
{
    MenuMode& m = Mode();
    // The first key switches to keyboard mode and repaints every level, so mnemonic underlines
    // appear.
    if (!m.keyboard) {
        m.keyboard = true;
        for (const Level& lv : m.levels)
            RepaintLevel(lv);
    }
    const size_t d = m.levels.size() - 1;
    const Level lv = m.levels[d];
    const MenuRec* rec = GetMenuRec(lv.menu);
    if (!rec)
        return;
    const bool onBar = IsBarLevel(d);
    switch (vk) {
    case VK_ESCAPE:
        // On the bar, or at the only popup of a TrackPopupMenu session (d 0), Escape ends the
        // menu; otherwise it closes just the deepest popup.
        if (onBar || d == 0) {
            End(false, 0);
            return;
        }
        CloseFrom(d);
        // Escaping the bar's popup leaves the bar item highlighted but stops popups dropping as
        // bar items are reached.
        if (m.bar && d == 1)
            m.dropped = false;
        return;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_F10:
        End(false, 0);
        return;
    case VK_LEFT:
        // Left closes a nested popup; in the popup hanging from the bar, or on the bar itself, it
        // moves to the previous bar item.
        if (!onBar && d >= (m.bar ? 2u : 1u))
            CloseFrom(d);
        else if (m.bar)
            MoveOnBar(-1);
        return;
    case VK_RIGHT:
        if (!onBar && Selectable(*rec, lv.hot) && rec->items[size_t(lv.hot)].subMenu
            && !rec->items[size_t(lv.hot)].IsGrayed())
            OpenSub(d, true);
        else if (m.bar)
            MoveOnBar(1);
        return;
    case VK_UP:
    case VK_DOWN:
        // Up or Down on the bar drops the hot item's popup and highlights its first item.
        if (onBar)
            OpenSub(0, true);
        else
            SetHot(d, StepItem(*rec, lv.hot, vk == VK_DOWN ? 1 : -1));
        return;
    case VK_HOME:
    case VK_END:
        if (!onBar)
            SetHot(d, StepItem(*rec, -1, vk == VK_HOME ? 1 : -1));
        return;
    case VK_RETURN:
        if (lv.hot < 0)
            return;
        // Return on a grayed command cancels the menu; a grayed sub-menu item reaches Activate,
        // which does nothing with it.
        if (rec->items[size_t(lv.hot)].IsGrayed() && !rec->items[size_t(lv.hot)].subMenu) {
            End(false, 0);
            return;
        }
        Activate(d, lv.hot);
        return;
    default:
        if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
            OnMnemonic(uint32_t(vk));
        return;
    }
}

void OnShowTimer(HWND popup)
{
    MenuMode& m = Mode();
    KillTimer(popup, kShowTimer);
    // Opens only if this popup is still the deepest level; otherwise the expired timer does
    // nothing.
    for (size_t i = 0; i < m.levels.size(); ++i)
        if (m.levels[i].window == popup && i + 1 == m.levels.size()) {
            OpenSub(i, false);
            return;
        }
}

LRESULT CALLBACK_PopupProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, ps);
        MenuMode& m = Mode();
        // Paints the level that owns this window; a window no longer in levels gets nothing drawn.
        for (const Level& lv : m.levels)
            if (lv.window == h && dc)
                if (const MenuRec* rec = GetMenuRec(lv.menu))
                    PaintPopupMenu(*dc, *rec, LayoutPopup(*rec), lv.hot, m.keyboard);
        EndPaint(h, ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEACTIVATE:
        // A click on a popup does not activate it, so the owner stays active.
        return MA_NOACTIVATE;
    case WM_TIMER:
        if (wParam == kShowTimer) {
            OnShowTimer(h);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

bool Start(HWND owner, bool bar, bool popupCall, UINT flags, HMENU menu)
{
    MenuMode& m = Mode();
    // Refuses while a menu runs, while TrackerActive reports true, or for an unknown owner or
    // menu.
    if (m.active || TrackerActive() || !Get(owner) || !GetMenuRec(menu))
        return false;
    // The counter survives the reset of the whole state, and endedSession is set to the previous
    // session, so the new one does not read as ended.
    const uint64_t session = m.session + 1;
    m = MenuMode {};
    m.session = session;
    m.endedSession = session - 1;
    m.active = true;
    m.owner = owner;
    m.bar = bar;
    m.popupCall = popupCall;
    m.flags = flags;
    // A popup session adds its level later, in TrackPopupMenuEx, after WM_INITMENUPOPUP.
    if (bar)
        m.levels.push_back(Level {menu, nullptr, -1});
    Notify(WM_ENTERMENULOOP, popupCall ? 1 : 0, 0);
    if (!Still(session))
        return false;
    Notify(WM_INITMENU, MenuHandleParam(menu), 0);
    return Still(session);
}

} // namespace

namespace detail {

bool MenuTrackerActive() { return Mode().active; }

bool MenuTrackerConsumes(const RawInput& in)
{
    MenuMode& m = Mode();
    if (!m.active)
        return false;
    // With the owner or every level gone, the mode ends and the input is not taken.
    if (!Get(m.owner) || m.levels.empty()) {
        End(false, 0);
        return false;
    }
    switch (in.kind) {
    case RawKind::Move:
        OnMove(in.pt);
        break;
    case RawKind::ButtonDown:
        OnButtonDown(in.pt);
        break;
    case RawKind::ButtonUp:
        OnButtonUp(in.pt, in.button);
        break;
    case RawKind::KeyDown:
        OnKey(in.vk);
        break;
    case RawKind::Char:
        OnMnemonic(in.ch);
        break;
    case RawKind::Leave:
        // Leaving becomes a move to a point far off every level, so the deepest popup loses its
        // highlight.
        OnMove({INT32_MIN / 2, INT32_MIN / 2});
        break;
    case RawKind::KeyUp:
    case RawKind::Wheel:
        break;
    }
    // Every input is taken while the mode is active, including key-up and wheel input, which have
    // no effect.
    return true;
}

void MenuTrackerMenuChanged()
{
    MenuMode& m = Mode();
    if (!m.active)
        return;
    for (size_t i = 0; i < m.levels.size(); ++i) {
        Level& lv = m.levels[i];
        const MenuRec* rec = GetMenuRec(lv.menu);
        if (!rec) {
            End(false, 0);
            return;
        }
        // A hot index past the end after items were removed is cleared; popup windows take the new
        // layout's size and keep their position.
        if (lv.hot >= int(rec->items.size()))
            lv.hot = -1;
        if (lv.window) {
            const PopupLayout l = LayoutPopup(*rec);
            SetWindowPos(
                lv.window, nullptr, 0, 0, l.size.cx, l.size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        RepaintLevel(lv);
    }
}

// Drops all state without closing windows or notifying anyone, and restarts session numbering at
// 0.
void MenuTrackerReset() { Mode() = MenuMode {}; }

void MenuTrackerWindowDestroyed(HWND hwnd)
{
    MenuMode& m = Mode();
    if (m.active && m.owner == hwnd)
        End(false, 0);
}

void StartMenuBarByMouse(HWND hwnd, TPoint screenPt)
{
    Window* w = Get(hwnd);
    if (!w || !w->menu || !Start(hwnd, true, false, 0, w->menu))
        return;
    // The pressed point picks the bar item; a press off the items leaves nothing hot, so the
    // session ends at once.
    OnButtonDown(screenPt);
    if (Mode().active && Mode().levels.size() == 1 && Mode().levels[0].hot < 0)
        End(false, 0);
}

void StartMenuBarByKey(HWND hwnd, uint32_t ch)
{
    Window* w = Get(hwnd);
    if (!w || !w->menu || !Start(hwnd, true, false, 0, w->menu))
        return;
    MenuMode& m = Mode();
    m.keyboard = true;
    const MenuRec* rec = GetMenuRec(w->menu);
    // With ch 0 the first selectable bar item is highlighted and nothing drops.
    if (ch == 0)
        SetHot(0, rec ? StepItem(*rec, -1, 1) : -1);
    else
        OnMnemonic(ch);
    // A mnemonic that matched nothing leaves no item hot, so the session ends instead of running
    // with nothing shown.
    if (m.active && m.levels.size() == 1 && m.levels[0].hot < 0)
        End(false, 0);
}

int MenuBarHotItem(HWND hwnd, bool* prefixes)
{
    const MenuMode& m = Mode();
    // Reports only for the bar session of this window; elsewhere it gives -1 and no prefixes.
    const bool ours = m.active && m.bar && m.owner == hwnd && !m.levels.empty();
    if (prefixes)
        *prefixes = ours && m.keyboard;
    return ours ? m.levels[0].hot : -1;
}

} // namespace detail

// --- entry points ----------------------------------------------------------------------------------

BOOL TrackPopupMenu(HMENU menu, UINT flags, int32_t x, int32_t y, int32_t, HWND owner, const TRect*)
{
    // TrackPopupMenuEx gets no exclusion rectangle here, so placement uses only the point, the
    // flags and the work area.
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int32_t x, int32_t y, HWND owner, const TPMPARAMS* params)
{
    const MenuRec* rec = GetMenuRec(menu);
    if (!rec || rec->items.empty() || !Start(owner, false, true, flags, menu))
        return 0;
    MenuMode& m = Mode();
    const uint64_t session = m.session;
    Notify(WM_INITMENUPOPUP, MenuHandleParam(menu), 0);
    // Fetched again because the WM_INITMENUPOPUP handler may have changed or destroyed the menu.
    rec = GetMenuRec(menu);
    if (!Still(session) || !rec || rec->items.empty()) {
        End(false, 0);
        return 0;
    }
    const PopupLayout layout = LayoutPopup(*rec);
    const TPoint pos = PlacePopup(layout.size, {x, y}, flags, params ? &params->rcExclude : nullptr);
    HWND window = CreatePopupWindow(pos, layout.size);
    if (!window) {
        End(false, 0);
        return 0;
    }
    // Level 0 is this popup, with nothing hot until the mouse or keys pick an item.
    m.levels.push_back(Level {menu, window, -1});
    // The menu runs in a loop of its own until it closes, as the window system's does.
    try {
        MSG msg;
        // End posts WM_NULL for popup sessions, so GetMessage returns and this test sees the mode
        // has ended.
        while (Mode().active && Mode().session == session) {
            if (!Get(owner)) {
                End(false, 0);
                break;
            }
            if (!GetMessage(msg)) {
                End(false, 0);
                // The WM_QUIT taken here is posted again, so the outer loop still sees it.
                PostQuitMessage(int(msg.wParam)); // for the loop that owns it
                break;
            }
            TranslateMessage(msg);
            DispatchMessage(msg);
        }
    } catch (...) {
        // An exception from a dispatched message ends this session before it propagates, so the
        // mode does not stay active.
        if (Mode().active && Mode().session == session)
            End(false, 0);
        throw;
    }
    const MenuMode& done = Mode();
    if (done.endedSession != session || !done.chosen)
        return 0;
    // With TPM_RETURNCMD the chosen command id, otherwise 1 (End has posted WM_COMMAND); 0 when
    // cancelled or when another session took over.
    return (flags & TPM_RETURNCMD) ? BOOL(done.command) : 1;
}

bool EndMenu()
{
    if (!Mode().active)
        return false;
    End(false, 0);
    return true;
}

bool InMenuMode() { return Mode().active; }
HWND MenuModeOwner() { return Mode().active ? Mode().owner : nullptr; }

bool GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, TRect& out)
{
    const MenuRec* rec = GetMenuRec(menu);
    // The item is named by position only.
    if (!rec || position >= rec->items.size())
        return false;
    // With a window the item must be on that window's bar; without one it is looked up in a popup
    // of the current menu mode.
    if (hwnd) {
        Window* w = Get(hwnd);
        if (!w || w->menu != menu)
            return false;
        const TRect bar = PlainFrameOf(hwnd).menuBar;
        if (bar.IsEmpty())
            return false;
        const MenuBarLayout l = LayoutMenuBar(*rec, bar.Width());
        // The layout is bar-relative and the bar window-relative, so both origins are added to
        // reach screen coordinates.
        out = l.items[position].Translated(bar.TopLeft() + GetWindowRect(hwnd).TopLeft());
        return true;
    }
    for (const Level& lv : Mode().levels)
        if (lv.menu == menu && lv.window) {
            out = LayoutPopup(*rec).items[position].Translated(GetWindowRect(lv.window).TopLeft());
            return true;
        }
    return false;
}

} // namespace zp
