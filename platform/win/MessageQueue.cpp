/*
 * Implements the program's one message queue on the shared System state. Retrieve picks the next
 * message in a fixed order (posted messages, the quit flag, routed input, synthesised paints, due
 * timers), and PeekMessage and GetMessage wrap it, GetMessage waiting on the backend until input
 * or the next timer. SendMessage calls the procedure directly inside a DispatchScope that tracks
 * nesting. TranslateMessage turns key presses into character messages at the front of the posted
 * queue, and DispatchMessage clears a window's update region after WM_PAINT. ProcessMessages
 * drains everything pending, and PumpFor repeats that over time, stepping a ManualClock from one
 * timer to the next.
 */
#include "platform/win/MessageQueue.h"

#include "platform/base/Exceptions.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/Messages.h"
#include "platform/win/Painting.h"
#include "platform/win/ScrollBarTracking.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace zp {

using namespace detail;

namespace {

// Counts nesting while a procedure runs: dispatchDepth on the window and sendDepth for the whole
// system (read by InSendMessage). The destructor undoes both even when the procedure throws.
struct DispatchScope {
    Window* w;
    explicit DispatchScope(Window* win)
        : w(win)
    {
        ++w->dispatchDepth;
        ++Sys().sendDepth;
    }
    ~DispatchScope()
    {
        --w->dispatchDepth;
        --Sys().sendDepth;
    }
};

// With remove false the message stays at the front, so a later call with remove returns the same
// one. Posted messages for a destroyed window are discarded, while those with a null hwnd go
// through.
bool Retrieve(MSG& msg, bool remove)
{
    System& s = Sys();
    while (!s.posted.empty()) {
        MSG m = s.posted.front();
        if (m.hwnd && !Get(m.hwnd)) {
            s.posted.pop_front(); // its window is gone
            continue;
        }
        msg = m;
        if (remove)
            s.posted.pop_front();
        return true;
    }
    // Quit is a flag rather than a queued message, so it is reported only after every posted
    // message. A peek leaves the flag set.
    if (s.quitPosted) {
        msg = MSG {};
        msg.message = WM_QUIT;
        msg.wParam = WPARAM(s.quitCode);
        msg.time = Now();
        if (remove)
            s.quitPosted = false;
        return true;
    }
    while (!s.routed.empty() && s.routed.front().hwnd && !Get(s.routed.front().hwnd))
        s.routed.pop_front();
    // Routed input is pulled from the backend one message at a time, and only when nothing routed
    // is waiting.
    if (s.routed.empty()) {
        MSG m;
        if (RouteNextInput(m))
            s.routed.push_back(m);
        else if (!s.posted.empty())
            return Retrieve(msg, remove); // routing posted a leave for a window left behind
    }
    if (!s.routed.empty()) {
        msg = s.routed.front();
        if (remove)
            s.routed.pop_front();
        return true;
    }
    // The guard bounds the run of frame-only repaints, each of which clears ncDirty before moving
    // on to the next window needing paint.
    for (int guard = 0; guard < 100000; ++guard) {
        Window* w = FindWindowNeedingPaint();
        if (!w)
            break;
        if (w->update.IsEmpty()) {
            // Only the frame is invalid: repaint it without a WM_PAINT.
            w->ncDirty = false;
            SendMessage(w->handle, WM_NCPAINT, 1, 0);
            continue;
        }
        // WM_PAINT is synthesised rather than queued, so remove has no effect on it. It keeps
        // coming until DispatchMessage clears the update region.
        msg = MSG {};
        msg.hwnd = w->handle;
        msg.message = WM_PAINT;
        msg.time = Now();
        msg.pt = s.cursor;
        return true;
    }
    return TakeDueTimer(msg, remove);
}

} // namespace

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto w = Hold(hwnd);
    if (!w)
        return 0;
    // Our own references keep the window object and its procedure alive even if the procedure
    // destroys the window or replaces itself while it runs.
    std::shared_ptr<const WNDPROC> proc = w->proc;
    DispatchScope scope(w.get());
    // A missing or empty procedure falls back to the default procedure.
    if (proc && *proc)
        return (*proc)(hwnd, msg, wParam, lParam);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A null hwnd is accepted, giving a message for the loop itself.
    if (hwnd && !Get(hwnd))
        return false;
    MSG m;
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = Now();
    m.pt = Sys().cursor;
    Sys().posted.push_back(m);
    return true;
}

void PostQuitMessage(int exitCode)
{
    Sys().quitPosted = true;
    Sys().quitCode = exitCode;
}

bool PeekMessage(MSG& msg, UINT removeFlags)
{
    if (!Retrieve(msg, (removeFlags & PM_REMOVE) != 0))
        return false;
    // Only a removed message becomes current, so GetMessageTime and GetMessagePos describe the
    // message being handled, not a peeked one.
    if (removeFlags & PM_REMOVE)
        Sys().current = msg;
    return true;
}

bool GetMessage(MSG& msg)
{
    for (;;) {
        if (PeekMessage(msg, PM_REMOVE))
            return msg.message != WM_QUIT;
        // Example: a timer due at 1000 with Now at 990 waits 10 ms; at 1005 the signed difference
        // is -5, which max clamps to 0, so the wait returns at once.
        uint32_t timeout = Backend::kInfinite;
        if (auto due = NextTimerDue())
            timeout = uint32_t(std::max<int32_t>(0, int32_t(*due - Now())));
        CurrentBackend().WaitForInput(timeout);
    }
}

bool TranslateMessage(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    const int vk = int(msg.wParam);
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    uint32_t ch = 0;
    // Ctrl with a letter gives a control code: Ctrl+C gives 'C' - 'A' + 1 = 3. Shift keeps the
    // uppercase key code, and otherwise the key maps to lowercase.
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl)
            ch = uint32_t(vk - 'A' + 1);
        else
            ch = uint32_t(shift ? vk : vk + ('a' - 'A'));
    } else if (vk >= '0' && vk <= '9') {
        // The shifted digit row is indexed by the digit: Shift+1 gives kShifted[1], '!'.
        static const char kShifted[] = ")!@#$%^&*(";
        ch = uint32_t(shift ? kShifted[vk - '0'] : vk);
    } else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        ch = uint32_t('0' + (vk - VK_NUMPAD0));
    } else {
        switch (vk) {
        case VK_SPACE:
            ch = ' ';
            break;
        case VK_RETURN:
            ch = '\r';
            break;
        case VK_BACK:
            ch = 8;
            break;
        case VK_TAB:
            ch = 9;
            break;
        case VK_ESCAPE:
            ch = 27;
            break;
        case VK_MULTIPLY:
            ch = '*';
            break;
        case VK_ADD:
            ch = '+';
            break;
        case VK_SUBTRACT:
            ch = '-';
            break;
        case VK_DECIMAL:
            ch = '.';
            break;
        case VK_DIVIDE:
            ch = '/';
            break;
        case VK_OEM_1:
            ch = shift ? ':' : ';';
            break;
        case VK_OEM_PLUS:
            ch = shift ? '+' : '=';
            break;
        case VK_OEM_COMMA:
            ch = shift ? '<' : ',';
            break;
        case VK_OEM_MINUS:
            ch = shift ? '_' : '-';
            break;
        case VK_OEM_PERIOD:
            ch = shift ? '>' : '.';
            break;
        case VK_OEM_2:
            ch = shift ? '?' : '/';
            break;
        case VK_OEM_3:
            ch = shift ? '~' : '`';
            break;
        case VK_OEM_4:
            ch = shift ? '{' : '[';
            break;
        case VK_OEM_5:
            ch = shift ? '|' : '\\';
            break;
        case VK_OEM_6:
            ch = shift ? '}' : ']';
            break;
        case VK_OEM_7:
            ch = shift ? '"' : '\'';
            break;
        default:
            break;
        }
    }
    // Keys without a character, such as arrows or function keys, post nothing.
    if (!ch)
        return false;
    // The character goes before anything posted later, as it would come from the key itself.
    MSG c = msg;
    c.message = msg.message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    c.wParam = ch;
    Sys().posted.push_front(c);
    return true;
}

LRESULT DispatchMessage(const MSG& msg)
{
    if (!msg.hwnd)
        return 0;
    // A held scroll bar part's repeat timer is consumed here before any procedure sees it.
    if (ScrollTrackerTimer(msg)) // the repeat of a held scroll bar part, whatever the procedure
        return 0;
    if (msg.message != WM_PAINT)
        return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    LRESULT r = SendMessage(msg.hwnd, WM_PAINT, msg.wParam, msg.lParam);
    // A procedure that did not validate its update region would get WM_PAINT forever.
    if (Window* w = Get(msg.hwnd)) {
        w->update = Region();
        w->erase = false;
    }
    return r;
}

size_t ProcessMessages()
{
    size_t count = 0;
    MSG msg;
    while (PeekMessage(msg, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // PeekMessage has already cleared the quit flag, so it is set again before the loop
            // stops.
            PostQuitMessage(int(msg.wParam)); // kept for the loop that owns it
            break;
        }
        TranslateMessage(msg);
        DispatchMessage(msg);
        if (++count > 1000000)
            throw EInvalidOperation("message queue: more than a million messages without settling");
    }
    return count;
}

void PumpFor(uint32_t ms)
{
    // With a real clock it pumps, then sleeps in steps of at most 5 ms, pumping after each, until
    // ms has passed.
    auto* manual = dynamic_cast<ManualClock*>(&CurrentClock());
    if (!manual) {
        const uint32_t start = Now();
        ProcessMessages();
        while (Now() - start < ms) {
            CurrentClock().Sleep(std::min<uint32_t>(ms - (Now() - start), 5));
            ProcessMessages();
        }
        return;
    }
    const uint32_t end = manual->Now() + ms;
    ProcessMessages();
    // Each pass moves the clock forward to the next timer due no later than end, then pumps.
    // Comparisons use signed 32-bit differences so they hold when the time value wraps.
    for (;;) {
        auto due = NextTimerDue();
        if (!due || int32_t(*due - end) > 0)
            break;
        if (int32_t(*due - manual->Now()) > 0)
            manual->Set(*due);
        if (ProcessMessages() == 0 && int32_t(*due - manual->Now()) > 0)
            break;
    }
    // The clock still reaches end when no timer fell within the span, and it is never moved
    // backwards.
    if (int32_t(end - manual->Now()) > 0)
        manual->Set(end);
    ProcessMessages();
}

DWORD GetMessageTime() { return Sys().current.time; }
TPoint GetMessagePos() { return Sys().current.pt; }
bool InSendMessage() { return Sys().sendDepth > 0; }

} // namespace zp
