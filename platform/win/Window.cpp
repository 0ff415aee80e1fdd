// Window classes, creation and destruction, relations, text, window longs and the replaceable
// window procedure. Placement and show state live in Placement.cpp.

#include "platform/win/Window.h"

#include "platform/win/Activation.h"
#include "platform/win/Constants.h"
#include "platform/win/Input.h"
#include "platform/win/MenuTracker.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Monitors.h"
#include "platform/win/NotifyIcon.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <cctype>

namespace zp {

using namespace detail;

namespace {

// Class and property names are matched case-insensitively by keying on this lowercase copy;
// tolower is given an unsigned char so bytes above 127 are not passed as negative values.
std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Drops every system reference to a window being destroyed, then erases it from the window map.
// Its caller holds a shared pointer, so w stays valid after the erase.
void Unlink(Window* w)
{
    System& s = Sys();
    if (s.capture == w->handle)
        s.capture = nullptr;
    if (s.focus == w->handle)
        s.focus = nullptr;
    if (s.active == w->handle)
        s.active = nullptr;
    // The tracker is cleared directly instead of through TrackerEnd, so no messages reach the
    // dying window.
    if (s.tracker.hwnd == w->handle)
        s.tracker = Tracker {};
    if (s.lastClick.hwnd == w->handle)
        s.lastClick.valid = false;
    KillTimersOf(w->handle);
    MenuTrackerWindowDestroyed(w->handle);
    if (w->menu)
        DestroyMenuOfWindow(w->handle, w->menu);
    // Read before the parent is cleared, since the backend is told only about top-level windows.
    const bool topLevel = w->parent == nullptr;
    RemoveFromSiblings(w);
    // Owned windows lose their owner pointer, so none keeps pointing at this window.
    for (auto& [id, other] : s.windows)
        if (other->owner == w)
            other->owner = nullptr;
    w->destroyed = true;
    w->parent = nullptr;
    if (topLevel) {
        CurrentBackend().WindowDestroyed(w->handle);
        NoteArrangementChanged();
    }
    s.windows.erase(reinterpret_cast<uintptr_t>(w->handle));
}

// Sends WM_DESTROY to a window before its children and WM_NCDESTROY after them, and unlinks the
// window last. Children are held by shared pointer first because their handlers may destroy
// siblings or change the child list.
void DestroyTree(const std::shared_ptr<Window>& w)
{
    SendMessage(w->handle, WM_DESTROY);
    std::vector<std::shared_ptr<Window>> kids;
    for (Window* c : w->children)
        kids.push_back(Hold(c->handle));
    for (auto& c : kids) {
        // Skips children that a handler has already destroyed or that are being torn down
        // elsewhere.
        if (!c || c->destroyed || c->destroying)
            continue;
        c->destroying = true;
        DestroyTree(c);
    }
    SendMessage(w->handle, WM_NCDESTROY);
    // Children created during WM_DESTROY are orphans of a dying window: take them along.
    while (!w->children.empty()) {
        // Each pass takes the front child; the loop ends once destroying the children has emptied
        // the list.
        auto c = Hold(w->children.front()->handle);
        c->destroying = true;
        DestroyTree(c);
    }
    Unlink(w.get());
}

} // namespace

// --- classes ----------------------------------------------------------------------------------

ATOM RegisterClass(const WNDCLASS& wc)
{
    // An empty name, or one already registered in any letter case, is refused with 0.
    if (wc.lpszClassName.empty())
        return 0;
    auto key = Lower(wc.lpszClassName);
    auto& classes = Sys().classes;
    if (classes.count(key))
        return 0;
    auto rec = std::make_shared<WindowClassRec>();
    rec->name = wc.lpszClassName;
    rec->style = wc.style;
    // Windows made from the class share this procedure object until one of them replaces its own
    // with SetWindowProc.
    rec->proc = std::make_shared<const WNDPROC>(wc.lpfnWndProc);
    rec->background = wc.hbrBackground;
    classes[key] = rec;
    // The atom is 0xC000 plus the class count after insertion; the first class gets 0xC001.
    return ATOM(0xC000 + classes.size());
}

bool UnregisterClass(std::string_view className) { return Sys().classes.erase(Lower(className)) > 0; }

bool GetClassInfo(std::string_view className, WNDCLASS& out)
{
    auto& classes = Sys().classes;
    auto it = classes.find(Lower(className));
    if (it == classes.end())
        return false;
    out.style = it->second->style;
    out.lpfnWndProc = *it->second->proc;
    out.hbrBackground = it->second->background;
    out.lpszClassName = it->second->name;
    return true;
}

UINT GetClassStyle(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w ? w->cls->style : 0;
}

std::string GetClassName(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w ? w->cls->name : std::string();
}

// --- creation and destruction -----------------------------------------------------------------

HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view windowName, DWORD style,
    int32_t x, int32_t y, int32_t width, int32_t height, HWND parent, intptr_t id, void* param)
{
    System& s = Sys();
    auto cit = s.classes.find(Lower(className));
    if (cit == s.classes.end())
        return nullptr;
    Window* parentWin = Get(parent);
    // A child needs a live parent. A non-child given a parent is owned by that parent's top-level
    // window instead.
    if ((style & WS_CHILD) && !parentWin)
        return nullptr;

    auto w = std::make_shared<Window>();
    // Handles come from a counter, so a handle is never reused and a stale one fails Get.
    w->handle = reinterpret_cast<HWND>(s.nextId++);
    w->cls = cit->second;
    w->proc = cit->second->proc;
    // The visible, maximize and minimize bits are stripped here and applied through ShowWindow at
    // the end, after the creation messages.
    w->style = style & ~DWORD(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    w->exStyle = exStyle;
    w->text = std::string(windowName);
    w->id = id;
    if (style & WS_CHILD)
        w->parent = parentWin;
    else if (parentWin)
        w->owner = TopLevelOf(parentWin);

    // CW_USEDEFAULT for x places the window 40 pixels in from the primary work area's corner,
    // overriding y. For width it gives 640 x 480, capped to the work area: a 500 x 400 work area
    // gives 500 x 400.
    if (x == CW_USEDEFAULT || width == CW_USEDEFAULT) {
        TRect work = GetPrimaryWorkArea();
        if (x == CW_USEDEFAULT) {
            x = work.left + 40;
            y = work.top + 40;
        }
        if (width == CW_USEDEFAULT) {
            width = std::min(640, work.Width());
            height = std::min(480, work.Height());
        }
    }
    // Negative sizes become zero. The client covers the whole window until WM_NCCALCSIZE answers.
    w->rect = TRect::FromSize(x, y, std::max(0, width), std::max(0, height));
    w->client = TRect(0, 0, w->rect.Width(), w->rect.Height());

    HWND hwnd = w->handle;
    // The window is registered and put in the z-order before any message, so handlers can already
    // find it.
    s.windows[reinterpret_cast<uintptr_t>(hwnd)] = w;
    InsertInSiblings(w.get(), HWND_TOP);
    if (!w->parent) {
        ResizeSurface(w.get());
        CurrentBackend().WindowCreated(hwnd);
    }

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hwndParent = parent;
    cs.id = id;
    cs.x = x;
    cs.y = y;
    cs.cx = w->rect.Width();
    cs.cy = w->rect.Height();
    cs.style = style;
    cs.exStyle = exStyle;
    cs.name = std::string(windowName);
    cs.className = cit->second->name;

    // WM_NCCREATE returning 0 aborts creation: the window is destroyed and null is returned.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // Any message may run code that destroys the window, so each send is followed by a Get check.
    if (!Get(hwnd))
        return nullptr;
    NCCALCSIZE_PARAMS ncp;
    // All three rectangles start as the window rectangle in parent coordinates; the handler
    // narrows rgrc[0] to the client area.
    ncp.rgrc[0] = ncp.rgrc[1] = w->rect;
    ncp.rgrc[2] = w->rect;
    SendMessage(hwnd, WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&ncp));
    if (!Get(hwnd))
        return nullptr;
    {
        // The answer is made window-relative. An inverted answer gives an empty client rather than
        // a negative size.
        TRect c = ncp.rgrc[0].Translated(-w->rect.left, -w->rect.top);
        c.right = std::max(c.right, c.left);
        c.bottom = std::max(c.bottom, c.top);
        w->client = c;
    }
    // WM_CREATE returning -1 aborts in the same way as a failed WM_NCCREATE.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!Get(hwnd))
        return nullptr;
    if (w->parent && !(exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(w->parent->handle, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, int(id)),
            reinterpret_cast<LPARAM>(hwnd));
    if (!Get(hwnd))
        return nullptr;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->client.Width(), w->client.Height()));
    // WM_MOVE carries the client origin in parent coordinates, the window position plus the client
    // offset.
    SendMessage(hwnd, WM_MOVE, 0, PointToLParam(w->rect.TopLeft() + w->client.TopLeft()));
    if (!Get(hwnd))
        return nullptr;
    // The state asked for by the style bits goes through ShowWindow: minimize is checked before
    // maximize, and maximize before plain visibility.
    if (style & WS_MINIMIZE)
        ShowWindow(hwnd, (style & WS_VISIBLE) ? SW_SHOWMINIMIZED : SW_MINIMIZE);
    else if (style & WS_MAXIMIZE)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (style & WS_VISIBLE)
        ShowWindow(hwnd, SW_SHOW);
    return Get(hwnd) ? hwnd : nullptr;
}

bool DestroyWindow(HWND hwnd)
{
    // The shared pointer keeps the Window alive after it leaves the map; the destroying flag turns
    // away re-entrant calls from handlers.
    auto w = Hold(hwnd);
    if (!w || w->destroying)
        return false;
    w->destroying = true;
    RemoveNotifyIconsOf(hwnd); // an icon never outlives its window
    // A tracker bound to this window is ended as cancelled before teardown.
    if (Sys().tracker.hwnd == hwnd)
        TrackerEnd(true);
    // The window is hidden first, through the normal position path, while it is still whole.
    if (w->style & WS_VISIBLE)
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
            SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Owned windows go first, as the window system does.
    std::vector<HWND> owned;
    // Handles are collected first because each DestroyWindow changes the map being iterated.
    for (auto& [id, other] : Sys().windows)
        if (other->owner == w.get())
            owned.push_back(other->handle);
    for (HWND o : owned)
        DestroyWindow(o);
    // Activation passes on before the tree is torn down.
    if (Sys().active == hwnd)
        ActivateNextAfterLoss(w.get());
    // Focus inside the dying tree is dropped without messages to the dying windows.
    if (Window* f = Get(Sys().focus)) {
        for (Window* a = f; a; a = a->parent)
            if (a == w.get()) {
                Sys().focus = nullptr;
                break;
            }
    }
    // The parent handle is saved now because DestroyTree clears w->parent.
    Window* parent = w->parent;
    HWND parentHandle = parent ? parent->handle : nullptr;
    DestroyTree(w);
    // wParam packs WM_DESTROY with the id, and lParam carries the handle that is now dead.
    if (parentHandle && Get(parentHandle) && !(w->exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(parentHandle, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, int(w->id)), LPARAM(hwnd));
    return true;
}

bool IsWindow(HWND hwnd) { return Get(hwnd) != nullptr; }

// --- relations --------------------------------------------------------------------------------

HWND GetParent(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w && w->parent ? w->parent->handle : nullptr;
}

HWND SetParent(HWND hwnd, HWND newParent)
{
    Window* w = Get(hwnd);
    if (!w)
        return nullptr;
    Window* np = Get(newParent);
    // Refuses a new parent that is hwnd itself or one of its descendants.
    for (Window* a = np; a; a = a->parent)
        if (a == w)
            return nullptr; // would make a cycle
    HWND old = w->parent ? w->parent->handle : nullptr;
    Window* oldTop = TopLevelOf(w);
    const bool wasVisible = IsVisibleChain(w);
    // The area the window covered in its old top-level window is invalidated before it leaves.
    if (wasVisible && w->parent)
        InvalidateSurfaceArea(oldTop,
            Region(TRect::FromSize(
                OffsetInTopLevel(w).x, OffsetInTopLevel(w).y, w->rect.Width(), w->rect.Height())));
    const bool wasTop = w->parent == nullptr;
    RemoveFromSiblings(w);
    w->parent = np;
    // Becoming a child sets WS_CHILD and clears WS_POPUP and the owner, and a former top-level
    // window loses its backend window. Becoming top-level again gets a surface and a backend
    // window after the insertion.
    if (np) {
        w->style |= WS_CHILD;
        w->style &= ~DWORD(WS_POPUP);
        w->owner = nullptr;
        if (wasTop) {
            CurrentBackend().WindowDestroyed(hwnd);
            NoteArrangementChanged();
        }
    } else {
        w->style &= ~DWORD(WS_CHILD);
    }
    InsertInSiblings(w, HWND_TOP);
    if (!np && !wasTop) {
        ResizeSurface(w);
        CurrentBackend().WindowCreated(hwnd);
    }
    InvalidateWhole(w, true);
    return old;
}

HWND GetAncestor(HWND hwnd, UINT flags)
{
    Window* w = Get(hwnd);
    if (!w)
        return nullptr;
    switch (flags) {
    case GA_PARENT:
        return w->parent ? w->parent->handle : nullptr;
    case GA_ROOT:
        // GA_ROOT climbs parents only; GA_ROOTOWNER then follows owners up from that root.
        return TopLevelOf(w)->handle;
    case GA_ROOTOWNER: {
        Window* r = TopLevelOf(w);
        while (r->owner)
            r = r->owner;
        return r->handle;
    }
    default:
        return nullptr;
    }
}

HWND GetWindow(HWND hwnd, UINT cmd)
{
    Window* w = Get(hwnd);
    if (!w)
        return nullptr;
    if (cmd == GW_OWNER)
        return w->owner ? w->owner->handle : nullptr;
    if (cmd == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front()->handle;
    // it is the window's place in its sibling list; NEXT and PREV give null at the ends.
    auto& list = SiblingList(w);
    auto it = std::find(list.begin(), list.end(), w);
    switch (cmd) {
    case GW_HWNDFIRST:
        return list.front()->handle;
    case GW_HWNDLAST:
        return list.back()->handle;
    case GW_HWNDNEXT:
        return (it + 1) != list.end() ? (*(it + 1))->handle : nullptr;
    case GW_HWNDPREV:
        return it != list.begin() ? (*(it - 1))->handle : nullptr;
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND parent)
{
    // A null parent stands for the desktop: the front of the top-level list.
    if (!parent)
        return Sys().topLevels.empty() ? nullptr : Sys().topLevels.front()->handle;
    return GetWindow(parent, GW_CHILD);
}

bool IsChild(HWND parent, HWND hwnd)
{
    Window* p = Get(parent);
    Window* w = Get(hwnd);
    if (!p || !w)
        return false;
    // Only strict descendants count; a window is not its own child.
    for (Window* a = w->parent; a; a = a->parent)
        if (a == p)
            return true;
    return false;
}

std::vector<HWND> EnumTopLevelWindows()
{
    std::vector<HWND> out;
    for (Window* w : Sys().topLevels)
        out.push_back(w->handle);
    return out;
}

std::vector<HWND> EnumChildWindows(HWND parent)
{
    std::vector<HWND> out;
    if (Window* p = Get(parent))
        for (Window* c : p->children)
            out.push_back(c->handle);
    return out;
}

// --- coordinates ------------------------------------------------------------------------------

bool GetWindowRect(HWND hwnd, TRect& out)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    out = ScreenRectOf(w);
    return true;
}

bool GetClientRect(HWND hwnd, TRect& out)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    // The client rectangle is always reported at 0,0; GetClientRectInWindow gives its offset
    // inside the window.
    out = TRect(0, 0, w->client.Width(), w->client.Height());
    return true;
}

// A dead handle gives an empty rectangle.
TRect GetWindowRect(HWND hwnd)
{
    TRect r;
    GetWindowRect(hwnd, r);
    return r;
}

TRect GetClientRect(HWND hwnd)
{
    TRect r;
    GetClientRect(hwnd, r);
    return r;
}

TRect GetClientRectInWindow(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w ? w->client : TRect();
}

bool ClientToScreen(HWND hwnd, TPoint& p)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    // Screen point = window origin on screen + client offset + client point; ScreenToClient
    // subtracts the same sum.
    p += WindowOriginOnScreen(w) + w->client.TopLeft();
    return true;
}

bool ScreenToClient(HWND hwnd, TPoint& p)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    p -= WindowOriginOnScreen(w) + w->client.TopLeft();
    return true;
}

// A null or dead handle adds no offset and so stands for screen coordinates. The result packs the
// x shift in the low and the y shift in the high 16 bits.
int MapWindowPoints(HWND from, HWND to, TPoint* points, size_t count)
{
    TPoint d {0, 0};
    if (Window* f = Get(from))
        d += WindowOriginOnScreen(f) + f->client.TopLeft();
    if (Window* t = Get(to))
        d -= WindowOriginOnScreen(t) + t->client.TopLeft();
    for (size_t i = 0; i < count; ++i)
        points[i] += d;
    return int(uint16_t(d.x)) | (int(uint16_t(d.y)) << 16);
}

// --- enable, text, longs, procedure -----------------------------------------------------------

bool EnableWindow(HWND hwnd, bool enable)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    const bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // An unchanged state returns at once without WM_ENABLE; the result is always the previous
    // disabled state.
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable)
        w->style &= ~DWORD(WS_DISABLED);
    else
        w->style |= WS_DISABLED;
    if (!enable) {
        // A disabled window keeps neither the focus nor the mouse.
        if (Window* f = Get(Sys().focus))
            for (Window* a = f; a; a = a->parent)
                if (a == w) {
                    SetFocus(nullptr);
                    break;
                }
        if (Sys().capture == hwnd)
            ReleaseCapture();
    }
    SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled;
}

bool IsWindowEnabled(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w && !(w->style & WS_DISABLED);
}

bool SetWindowText(HWND hwnd, std::string_view text)
{
    if (!Get(hwnd))
        return false;
    std::string copy(text);
    // The text is sent as a null-terminated copy because a string_view need not end in one; the
    // handler's result decides success.
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str())) != 0;
}

std::string GetWindowText(HWND hwnd)
{
    // Asked of the window, as the system does: a control that keeps its own text (an edit)
    // answers from it.
    if (!Get(hwnd))
        return {};
    // The buffer gets one extra byte for the terminator. The copied count is clamped to the
    // reported length, so a handler that reports more cannot grow the string past it.
    const LRESULT length = SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return {};
    std::string text(size_t(length) + 1, '\0');
    const LRESULT copied
        = SendMessage(hwnd, WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}

LONG_PTR GetWindowLong(HWND hwnd, int index)
{
    Window* w = Get(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWL_STYLE:
        return LONG_PTR(w->style);
    case GWL_EXSTYLE:
        return LONG_PTR(w->exStyle);
    case GWL_USERDATA:
        return w->userData;
    case GWL_ID:
        return w->id;
    case GWL_HWNDPARENT:
        // A child reports its parent, and any other window its owner.
        return reinterpret_cast<LONG_PTR>(w->parent ? w->parent->handle
                : w->owner                          ? w->owner->handle
                                                    : nullptr);
    default:
        return 0;
    }
}

// --- properties -------------------------------------------------------------------------------

bool SetProp(HWND hwnd, std::string_view name, HANDLE data)
{
    Window* w = Get(hwnd);
    if (!w || name.empty())
        return false;
    // Names are case-insensitive; setting an existing property overwrites it.
    w->props[Lower(name)] = data;
    return true;
}

HANDLE GetProp(HWND hwnd, std::string_view name)
{
    Window* w = Get(hwnd);
    if (!w)
        return nullptr;
    auto it = w->props.find(Lower(name));
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hwnd, std::string_view name)
{
    Window* w = Get(hwnd);
    if (!w)
        return nullptr;
    auto it = w->props.find(Lower(name));
    if (it == w->props.end())
        return nullptr;
    HANDLE data = it->second;
    w->props.erase(it);
    return data;
}

// --- class data -------------------------------------------------------------------------------

bool SetWindowClassData(HWND hwnd, std::shared_ptr<void> data)
{
    Window* w = Get(hwnd);
    if (!w)
        return false;
    w->classData = std::move(data);
    return true;
}

void* GetWindowClassData(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w ? w->classData.get() : nullptr;
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value)
{
    // Held because style handlers may destroy the window during the call.
    auto w = Hold(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE: {
        DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
        STYLESTRUCT ss {field, DWORD(value)};
        if (index == GWL_EXSTYLE) // the top-most band is changed by SetWindowPos only
            ss.styleNew = (ss.styleNew & ~DWORD(WS_EX_TOPMOST)) | (field & WS_EX_TOPMOST);
        SendMessage(hwnd, WM_STYLECHANGING, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
        // A handler that destroyed the window ends the change with 0.
        if (w->destroyed)
            return 0;
        DWORD old = field;
        // The handler may have rewritten styleNew, and its value is the one stored.
        field = ss.styleNew;
        if (index == GWL_EXSTYLE && ((old ^ field) & WS_EX_LAYERED)) {
            // Leaving the layered state forgets its attributes; either way the window is shown
            // from its painted surface again.
            if (!(field & WS_EX_LAYERED)) {
                w->layeredAttrs = false;
                w->constantAlpha = 255;
                w->colorKey = clNone;
                w->lwaFlags = 0;
                w->layeredContent.reset();
                w->ulwPerPixel = false;
            }
            if (!w->parent) {
                CurrentBackend().WindowShapeChanged(hwnd);
                NoteArrangementChanged();
            }
            InvalidateWhole(w.get(), true);
        } else if (index == GWL_EXSTYLE && ((old ^ field) & WS_EX_TRANSPARENT) && !w->parent) {
            CurrentBackend().WindowShapeChanged(hwnd); // the input shape follows the mouse transparency
        }
        SendMessage(hwnd, WM_STYLECHANGED, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
        return LONG_PTR(old);
    }
    case GWL_USERDATA: {
        LONG_PTR old = w->userData;
        w->userData = value;
        return old;
    }
    case GWL_ID: {
        LONG_PTR old = w->id;
        w->id = value;
        return old;
    }
    default:
        return 0;
    }
}

WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc)
{
    Window* w = Get(hwnd);
    if (!w)
        return {};
    // A new shared object replaces only this window's procedure; other windows sharing the old one
    // keep it.
    WNDPROC old = *w->proc;
    w->proc = std::make_shared<const WNDPROC>(std::move(proc));
    return old;
}

WNDPROC GetWindowProc(HWND hwnd)
{
    Window* w = Get(hwnd);
    return w ? *w->proc : WNDPROC {};
}

LRESULT CallWindowProc(const WNDPROC& proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // An empty procedure answers 0.
    if (!proc)
        return 0;
    return proc(hwnd, msg, wParam, lParam);
}

// --- reset ------------------------------------------------------------------------------------

void ResetWindowSystem()
{
    // Clearing the tracker first means DestroyWindow finds no tracker to end for any window.
    System& s = Sys();
    s.tracker = Tracker {};
    // Destroy from the top of the z-order; owned windows go with their owners.
    for (int guard = 0; guard < 100000 && !s.topLevels.empty(); ++guard)
        DestroyWindow(s.topLevels.front()->handle);
    s.windows.clear();
    s.topLevels.clear();
    s.withHiddenParts.clear();
    s.classes.clear();
    s.active = s.focus = s.capture = nullptr;
    s.appActive = false;
    s.posted.clear();
    s.quitPosted = false;
    s.quitCode = 0;
    s.input.clear();
    s.timers.clear();
    s.cursor = {-1, -1};
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), uint8_t(0));
    s.lastClick = LastClick {};
    // Full-window dragging is on again, so moves and sizes are applied at every step.
    s.dragFullWindows = true;
    s.pointer = PointerPlace {};
    s.pointerStale = false;
    s.leaveTracking.clear();
    s.lastKeyDown = 0;
    ResetMenus();
}

} // namespace zp
