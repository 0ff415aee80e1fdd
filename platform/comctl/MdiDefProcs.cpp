// The default procedures of an MDI frame and its children, and the keyboard shortcuts of the
// children (TranslateMDISysAccel).
#include "platform/comctl/MdiClient.h"
#include "platform/comctl/MdiClientState.h"
#include "platform/win/Activation.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include <algorithm>

namespace zp {

using namespace mdi;

// Returns true only when it used the key. The client must have state, the message must be a
// key-down for the client or one of its descendants, Control must be down without Alt, and an
// active child must still exist. Ctrl+F4 closes the active child, and Ctrl+F6 or Ctrl+Tab moves to
// the next child (the previous one with Shift). Each is sent as WM_SYSCOMMAND so that the child's
// own procedure sees it.
bool TranslateMDISysAccel(HWND client, const MSG& msg)
{
    ClientState* st = StateOf(client);
    if (!st || (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN))
        return false;
    if (msg.hwnd != client && !IsChild(client, msg.hwnd))
        return false;
    // GetKeyState gives a negative value for a key that is held down.
    if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
        return false;
    // st->active can still name a child that has been destroyed, so it is checked with IsWindow
    // first.
    HWND active = IsWindow(st->active) ? st->active : nullptr;
    if (!active)
        return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    UINT command = 0;
    switch (int(msg.wParam)) {
    case VK_F4:
        command = SC_CLOSE;
        break;
    case VK_F6:
    case VK_TAB:
        command = shift ? SC_PREVWINDOW : SC_NEXTWINDOW;
        break;
    default:
        return false;
    }
    SendMessage(active, WM_SYSCOMMAND, command, 0);
    return true;
}

// A frame whose client has no state gets plain DefWindowProc for every message.
LRESULT DefFrameProc(HWND frame, HWND client, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ClientState* st = StateOf(client);
    if (!st)
        return DefWindowProc(frame, msg, wParam, lParam);
    HWND active = IsWindow(st->active) ? st->active : nullptr;
    switch (msg) {
    case WM_COMMAND: {
        // A line of the window menu activates its child (restoring an icon); commands of the
        // maximized child's system menu go to it.
        const UINT id = LOWORD(wParam);
        // Ids map to children by position. With firstChildId 0xFF00, id 0xFF02 selects
        // children[2].
        if (id >= st->firstChildId && id < st->firstChildId + st->children.size()) {
            HWND child = st->children[id - st->firstChildId];
            if (IsIconic(child))
                SendMessage(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
            else
                SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
            return 0;
        }
        if (id >= 0xF000 && active)
            return SendMessage(active, WM_SYSCOMMAND, wParam, lParam);
        // Any other command id is swallowed here and never reaches DefWindowProc.
        return 0;
    }
    case WM_NCACTIVATE:
        // The active child's caption follows the frame's.
        if (active)
            SendMessage(active, WM_NCACTIVATE, wParam, 0);
        return DefWindowProc(frame, msg, wParam, lParam);
    case WM_SETFOCUS:
        // Focus given to the frame passes on to the client.
        SetFocus(client);
        return 0;
    case WM_SIZE: {
        const TRect c = GetClientRect(frame);
        // The client is stretched over the frame's whole client area, from 0,0.
        MoveWindow(client, 0, 0, c.Width(), c.Height(), true);
        return 0;
    }
    default:
        return DefWindowProc(frame, msg, wParam, lParam);
    }
}

LRESULT DefMDIChildProc(HWND child, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // For a window that is not an MDI child, ClientOf gives null, so StateOf finds no state and
    // plain DefWindowProc applies.
    HWND client = ClientOf(child);
    ClientState* st = StateOf(client);
    if (!st)
        return DefWindowProc(child, msg, wParam, lParam);
    const WPARAM self = reinterpret_cast<WPARAM>(child);
    switch (msg) {
    case WM_SYSCOMMAND:
        // The low four bits of a system command are masked off before comparing.
        switch (UINT(wParam) & 0xFFF0) {
        case SC_MAXIMIZE:
            SendMessage(client, WM_MDIMAXIMIZE, self, 0);
            return 0;
        case SC_RESTORE:
            SendMessage(client, WM_MDIRESTORE, self, 0);
            return 0;
        case SC_MINIMIZE:
            MinimizeChild(client, child);
            return 0;
        case SC_CLOSE:
            // Closing goes through WM_CLOSE so that the child's procedure may refuse it. If
            // WM_CLOSE reaches this procedure, it becomes WM_MDIDESTROY at the client.
            SendMessage(child, WM_CLOSE, 0, 0);
            return 0;
        case SC_NEXTWINDOW:
            SendMessage(client, WM_MDINEXT, self, 0);
            return 0;
        case SC_PREVWINDOW:
            // An lParam of 1 makes WM_MDINEXT go to the previous child instead of the next.
            SendMessage(client, WM_MDINEXT, self, 1);
            return 0;
        default:
            // Moving or sizing a child makes it the active one first.
            if ((UINT(wParam) & 0xFFF0) == SC_MOVE || (UINT(wParam) & 0xFFF0) == SC_SIZE)
                ActivateChild(client, child);
            return DefWindowProc(child, msg, wParam, lParam);
        }
    case WM_CLOSE:
        SendMessage(client, WM_MDIDESTROY, self, 0);
        return 0;
    case WM_CHILDACTIVATE:
        ActivateChild(client, child);
        return 0;
    case WM_SETFOCUS:
        // ActivateChild runs only when the active child changes, so focus coming back to the
        // active child does not reactivate it.
        if (st->active != child)
            ActivateChild(client, child);
        return 0;
    case WM_GETMINMAXINFO: {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(lParam);
        if (mmi) {
            const TRect r = MaximizedRect(client, child);
            mmi->ptMaxPosition = r.TopLeft();
            mmi->ptMaxSize = {r.Width(), r.Height()};
            // The tracking limit is only ever raised, so a child can still reach its full
            // maximized size.
            mmi->ptMaxTrackSize.x = std::max(mmi->ptMaxTrackSize.x, r.Width());
            mmi->ptMaxTrackSize.y = std::max(mmi->ptMaxTrackSize.y, r.Height());
        }
        return 0;
    }
    case WM_SIZE: {
        // The default handling runs first, so the new size is in place before the client's
        // bookkeeping changes.
        LRESULT r = DefWindowProc(child, msg, wParam, lParam);
        // Show changes made straight through ShowWindow keep the client's bookkeeping right.
        if (wParam == SIZE_MAXIMIZED && st->maximized != child)
            MaximizeChild(client, child);
        else if (wParam != SIZE_MAXIMIZED && st->maximized == child)
            st->maximized = nullptr;
        // Minimizing has already cleared a maximized entry in the branch above; MinimizeChild then
        // updates the client for the minimized child.
        if (wParam == SIZE_MINIMIZED)
            MinimizeChild(client, child);
        return r;
    }
    case WM_WINDOWPOSCHANGED: {
        LRESULT r = DefWindowProc(child, msg, wParam, lParam);
        // Any move or resize can change how far the children reach, so the client's scroll bars
        // are recomputed after each one.
        UpdateScrollBars(client);
        return r;
    }
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(child, msg, wParam, lParam);
        // The window menu is rebuilt after the child's text has changed.
        RefreshWindowMenu(client);
        return r;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        // The child is the message's target, so the accelerator check finds it inside the client.
        // A shortcut that was handled goes no further.
        MSG m {child, msg, wParam, lParam, 0, {}};
        if (TranslateMDISysAccel(client, m))
            return 0;
        return DefWindowProc(child, msg, wParam, lParam);
    }
    case WM_DESTROY:
        // The client drops the child from its bookkeeping before the default destruction runs.
        ChildGone(client, child);
        return DefWindowProc(child, msg, wParam, lParam);
    default:
        return DefWindowProc(child, msg, wParam, lParam);
    }
}

} // namespace zp
