/*
 * Keeps the process's notification icons in one shared state object, keyed by window and id and
 * kept in the order they were added, and tells an installed NotifyArea after each change.
 * Shell_NotifyIcon edits the list. The backend reads the list through NotifyIcons and feeds
 * pointer actions to NotifyIconMouse, which updates the cursor and button state and posts the
 * icon's callback message to its window. NotifyAreaAppeared and NotifyAreaGone broadcast the
 * area's arrival and departure, and RegisterWindowMessage hands out the message numbers such
 * broadcasts use.
 */
#include "platform/win/NotifyIcon.h"

#include "platform/win/Constants.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Monitors.h"
#include "platform/win/Window.h"
#include "platform/win/WindowShape.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace zp {

namespace {

// Every function here shares this through State(); the area pointer is not owned.
struct AreaState {
    NotifyArea* area = nullptr;
    std::vector<NotifyIconRecord> icons;
    uint64_t nextVersion = 1;
    // The last press on an icon, for double clicks.
    HWND pressHwnd = nullptr;
    UINT pressId = 0;
    MouseButton pressButton = MouseButton::Left;
    uint32_t pressTime = 0;
    TPoint pressPt;
    bool pressValid = false;
};

AreaState& State()
{
    static AreaState s;
    return s;
}

// A linear search by window and id; at most one record matches, because NIM_ADD reuses an existing
// record.
std::vector<NotifyIconRecord>::iterator FindIcon(HWND hwnd, UINT id)
{
    auto& icons = State().icons;
    return std::find_if(
        icons.begin(), icons.end(), [&](const NotifyIconRecord& r) { return r.hwnd == hwnd && r.id == id; });
}

void Changed()
{
    if (NotifyArea* a = State().area)
        a->IconsChanged();
}

// Only the fields named in uFlags change, but the version grows on every call, with or without
// flags, so a backend redraws after any NIM_ADD or NIM_MODIFY.
void Apply(NotifyIconRecord& r, const NOTIFYICONDATA& data)
{
    if (data.uFlags & NIF_MESSAGE)
        r.callbackMessage = data.uCallbackMessage;
    if (data.uFlags & NIF_ICON)
        r.icon = data.hIcon;
    // Leaves room for a terminator, so a 200-byte tip keeps its first 127 bytes.
    if (data.uFlags & NIF_TIP)
        r.tip = data.szTip.substr(0, std::min(data.szTip.size(), kNotifyTipSize - 1));
    r.version = State().nextVersion++;
}

UINT ButtonMessage(NotifyIconAction action, MouseButton button, bool dbl)
{
    switch (button) {
    case MouseButton::Left:
        return action == NotifyIconAction::Up ? WM_LBUTTONUP : dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    case MouseButton::Right:
        return action == NotifyIconAction::Up ? WM_RBUTTONUP : dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
    case MouseButton::Middle:
        return action == NotifyIconAction::Up ? WM_MBUTTONUP : dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
    }
    // Reached only for a button value outside the enumeration.
    return WM_NULL;
}

int ButtonVk(MouseButton button)
{
    return button == MouseButton::Left ? VK_LBUTTON : button == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
}

} // namespace

BOOL Shell_NotifyIcon(DWORD message, const NOTIFYICONDATA& data)
{
    // A dead window fails every message, NIM_DELETE included.
    if (!IsWindow(data.hWnd))
        return false;
    auto it = FindIcon(data.hWnd, data.uID);
    switch (message) {
    case NIM_ADD:
        if (it == State().icons.end()) {
            NotifyIconRecord r;
            r.hwnd = data.hWnd;
            r.id = data.uID;
            State().icons.push_back(std::move(r));
            // push_back may move the records, so the iterator is pointed again at the new last
            // record.
            it = State().icons.end() - 1;
        }
        Apply(*it, data);
        break;
    case NIM_MODIFY:
        if (it == State().icons.end())
            return false;
        Apply(*it, data);
        break;
    case NIM_DELETE:
        if (it == State().icons.end())
            return false;
        State().icons.erase(it);
        break;
    default:
        return false;
    }
    // Every successful message tells the area, even when nothing in the record changed.
    Changed();
    return true;
}

bool NotifyAreaPresent() { return State().area && State().area->Present(); }

UINT RegisterWindowMessage(std::string_view name)
{
    // Names compare without regard to case, as the window system's atoms do.
    static std::map<std::string, UINT> registered;
    if (name.empty())
        return 0;
    std::string key(name);
    std::transform(
        key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // A new name takes the next number in order of registration: the first gets 0xC000 and the
    // second 0xC001, while a known name keeps its number.
    auto [it, added] = registered.try_emplace(key, UINT(0xC000 + registered.size()));
    // After 16384 names the numbers pass 0xFFFF and are reported as 0.
    return it->second <= 0xFFFF ? it->second : 0;
}

void InstallNotifyArea(NotifyArea* area) { State().area = area; }
NotifyArea* CurrentNotifyArea() { return State().area; }
const std::vector<NotifyIconRecord>& NotifyIcons() { return State().icons; }

void NotifyAreaAppeared()
{
    const UINT msg = RegisterWindowMessage("TaskbarCreated");
    // The message is posted rather than sent, so the broadcast returns before any window handles
    // it.
    for (HWND h : GetTopLevelWindowsBottomToTop())
        PostMessage(h, msg, 0, 0);
}

void NotifyAreaGone()
{
    // Copied first: a window may take its icon away while it hears the news.
    const std::vector<NotifyIconRecord> icons = State().icons;
    // Icons without a callback message, or whose window is gone, hear nothing; every icon stays in
    // the list.
    for (const NotifyIconRecord& r : icons)
        if (r.callbackMessage && IsWindow(r.hwnd))
            SendMessage(r.hwnd, r.callbackMessage, WPARAM(r.id), LPARAM(NIN_AREAGONE));
}

void NotifyIconMouse(HWND hwnd, UINT id, NotifyIconAction action, MouseButton button, TPoint screenPt)
{
    auto it = FindIcon(hwnd, id);
    // Unknown icons and dead windows are ignored.
    if (it == State().icons.end() || !IsWindow(hwnd))
        return;
    const UINT callback = it->callbackMessage;
    if (action == NotifyIconAction::Leave) {
        // Where the pointer went is not ours to say: the cursor stays where it was last seen.
        if (callback)
            PostMessage(hwnd, callback, WPARAM(id), LPARAM(WM_MOUSELEAVE));
        return;
    }
    // The pointer is over the area, none of our windows: windows tracking their leave hear it
    // and the cursor position is where the icon was touched, before the callback is handled.
    detail::System& sys = detail::Sys();
    sys.cursor = screenPt;
    InjectMouseLeave(screenPt);
    UINT message = WM_MOUSEMOVE;
    if (action != NotifyIconAction::Move) {
        // The button's key state follows the press and the release.
        sys.keyDown[ButtonVk(button)] = action == NotifyIconAction::Down;
        bool dbl = false;
        if (action == NotifyIconAction::Down) {
            AreaState& s = State();
            const uint32_t now = detail::Now();
            // The allowed distance is half the double-click box each way, at least 1. With a box
            // of 4, presses at (100, 50) and (102, 51) pair up, while (100, 50) and (103, 50) do
            // not.
            const int cx = std::max(1, GetSystemMetrics(SM_CXDOUBLECLK) / 2);
            const int cy = std::max(1, GetSystemMetrics(SM_CYDOUBLECLK) / 2);
            // The unsigned subtraction keeps the elapsed time correct across a wrap of the clock.
            dbl = s.pressValid && s.pressHwnd == hwnd && s.pressId == id && s.pressButton == button
                && now - s.pressTime <= GetDoubleClickTime() && std::abs(screenPt.x - s.pressPt.x) <= cx
                && std::abs(screenPt.y - s.pressPt.y) <= cy;
            if (dbl)
                s.pressValid = false; // a third press starts a new pair
            else {
                s.pressHwnd = hwnd;
                s.pressId = id;
                s.pressButton = button;
                s.pressTime = now;
                s.pressPt = screenPt;
                s.pressValid = true;
            }
        }
        message = ButtonMessage(action, button, dbl);
    }
    // With no callback message the cursor and button state still change, but nothing is posted.
    if (callback)
        PostMessage(hwnd, callback, WPARAM(id), LPARAM(message));
}

void RemoveNotifyIconsOf(HWND hwnd)
{
    auto& icons = State().icons;
    const size_t before = icons.size();
    std::erase_if(icons, [&](const NotifyIconRecord& r) { return r.hwnd == hwnd; });
    // The area is told only when something was removed.
    if (icons.size() != before)
        Changed();
}

} // namespace zp
