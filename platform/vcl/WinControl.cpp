/*
 * Implements windowed controls: each TWinControl owns at most one window, made on demand by Handle
 * and CreateHandle and bound to the control through HandleMap and InitWndProc. From then on every
 * message passes MainWndProc, which feeds the hints, calls the replaceable WindowProc and drops
 * the binding on WM_NCDESTROY. WndProc routes painting, reflected child notifications, keys, focus
 * and mouse messages to the control, its form or its graphic children. m_controls holds every
 * child in z-order, for painting, hit tests and alignment, and m_tabList holds the windowed ones
 * in tab order. Calls that may destroy the control are followed by a check of its AliveToken.
 */
#include "platform/vcl/WinControl.h"

#include "platform/comctl/ComCtl.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <unordered_map>

namespace zp {

namespace {

// Maps each window to its control, for FindControl. InitWndProc adds entries; they are removed on
// WM_NCDESTROY, or by Handle and DestroyHandle when a window vanished without that message.
std::unordered_map<HWND, TWinControl*>& HandleMap()
{
    static std::unordered_map<HWND, TWinControl*> map;
    return map;
}

// The control whose window is being created: its first message binds the window to it.
TWinControl* s_creating = nullptr;

bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }

bool IsNcButtonDown(UINT msg)
{
    return msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN || msg == WM_NCMBUTTONDOWN;
}

// These are the keys WndProc offers to the form as CM_DIALOGKEY, unless the focused control claims
// them by answering CM_WANTSPECIALKEY with a nonzero value.
bool IsDialogKey(WORD key)
{
    switch (key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_EXECUTE:
    case VK_CANCEL:
        return true;
    default:
        return false;
    }
}

} // namespace

// The class procedure of every framework window: binds the window to the control being created
// on its first message and from then on is out of the way.
LRESULT InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // CreateWnd sets s_creating only around CreateWindowHandle, so the first message of that new
    // window lands here. A window of a framework class made any other way gets plain
    // DefWindowProc.
    TWinControl* control = s_creating;
    if (!control)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // Cleared at once, so only this one window is bound to the control.
    s_creating = nullptr;
    control->m_handle = hwnd;
    HandleMap()[hwnd] = control;
    // Later messages skip InitWndProc. The new procedure holds the control's alive token, so
    // messages that arrive after the control is gone go to DefWindowProc instead of a freed
    // object.
    SetWindowProc(
        hwnd, [control, alive = control->AliveToken()](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (!*alive)
                return DefWindowProc(h, m, w, l);
            return control->MainWndProc(h, m, w, l);
        });
    // The first message itself is handled like any other.
    return control->MainWndProc(hwnd, msg, wParam, lParam);
}

// --- TWinControl --------------------------------------------------------------------------------

void TWinControl::DefineClassProperties(TPropertyTable<TWinControl>& p)
{
    // -1 is the default, and SetTabOrder ignores negative values, so a stored -1 leaves the
    // position the control got when it was inserted.
    p.Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1, -1, 32767);
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false);
    ZP_EVENT_PROPERTY(p, TWinControl, "OnEnter");
    ZP_EVENT_PROPERTY(p, TWinControl, "OnExit");
    ZP_EVENT_PROPERTY(p, TWinControl, "OnKeyDown");
    ZP_EVENT_PROPERTY(p, TWinControl, "OnKeyPress");
    ZP_EVENT_PROPERTY(p, TWinControl, "OnKeyUp");
}

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner)
{
}

TWinControl::~TWinControl()
{
    Destroying();
    // The window goes first. DestroyHandle also clears the m_handle of windowed descendants whose
    // windows are gone, so deleting the children next finds no window left to destroy.
    if (m_handle)
        DestroyHandle();
    // Children go with their parent; each takes itself out of its owner.
    while (!m_controls.empty()) {
        // Children are taken from the back. RemoveControl runs before delete, so the child's own
        // destructor finds no Parent to remove itself from.
        TControl* child = m_controls.back();
        RemoveControl(child);
        delete child;
    }
    if (Parent())
        Parent()->RemoveControl(this);
}

// --- window -------------------------------------------------------------------------------------

HWND TWinControl::Handle()
{
    if (m_handle && !IsWindow(m_handle)) {
        // The window went away without us (the window system was reset).
        HandleMap().erase(m_handle);
        m_handle = nullptr;
    }
    // A window is made on demand. Since CreateParams asks for the parent's Handle, asking a child
    // for its window also creates the windows of the parents above it.
    if (!m_handle)
        CreateHandle();
    return m_handle;
}

TWinControl* TWinControl::FindControl(HWND hwnd)
{
    auto& map = HandleMap();
    auto it = map.find(hwnd);
    return it == map.end() ? nullptr : it->second;
}

TControl* TWinControl::FindDragTarget(TPoint screenPt, bool allowDisabled)
{
    // The point may lie over a window with no control, such as a system child inside a framework
    // control. The walk goes up through parent windows to the nearest one that has a control.
    HWND hwnd = WindowFromPoint(screenPt);
    TWinControl* w = nullptr;
    while (hwnd && !(w = FindControl(hwnd)))
        hwnd = GetParent(hwnd);
    if (!w)
        return nullptr;
    TPoint client = screenPt;
    zp::ScreenToClient(w->m_handle, client);
    // Within that windowed control, a child under the point wins; without one, the windowed
    // control itself is the target.
    if (TControl* c = w->ControlAtPos(client, allowDisabled))
        return c;
    return w;
}

// Only a control without a Parent uses m_parentWindow (see CreateParams). If its window already
// exists, it is rebuilt under the new parent window.
void TWinControl::SetParentWindow(HWND window)
{
    if (window == m_parentWindow)
        return;
    m_parentWindow = window;
    if (!Parent() && m_handle)
        RecreateWnd();
}

// True only when the window exists and the window system reports it visible, which needs its
// parents visible too; the Visible flag alone is not enough.
bool TWinControl::Showing() const { return m_handle && IsWindowVisible(m_handle); }

// Defaults for a child window, which subclasses adjust. The window class is named after the
// control's class, so all controls of one class share one registered window class.
void TWinControl::CreateParams(TCreateParams& params)
{
    params.caption = Text();
    params.style = WS_CHILD | WS_CLIPSIBLINGS;
    if (Visible())
        params.style |= WS_VISIBLE;
    if (!Enabled())
        params.style |= WS_DISABLED;
    if (m_tabStop)
        params.style |= WS_TABSTOP;
    params.x = Left();
    params.y = Top();
    params.width = Width();
    params.height = Height();
    // Calling the parent's Handle creates the parent's window first when it has none.
    params.wndParent = Parent() ? Parent()->Handle() : m_parentWindow;
    params.winClassName = ClassName();
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    // A child style needs a parent window. A control with neither Parent nor ParentWindow fails
    // here, before anything is registered or made.
    if ((params.style & WS_CHILD) && !params.wndParent)
        throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    WNDCLASS wc;
    // The class is registered on first use, with InitWndProc as its procedure. CreateSubClass may
    // already have put a system class's style and background into params.
    if (!GetClassInfo(params.winClassName, wc)) {
        wc = WNDCLASS {};
        wc.lpszClassName = params.winClassName;
        wc.style = params.windowClassStyle;
        wc.lpfnWndProc = InitWndProc;
        wc.hbrBackground = params.windowClassBackground; // clNone: the control erases its own
        RegisterClass(wc);
    }
    // s_creating is cleared on every path, including when creation throws, so a later unrelated
    // window is never bound to this control.
    s_creating = this;
    try {
        CreateWindowHandle(params);
    } catch (...) {
        s_creating = nullptr;
        throw;
    }
    s_creating = nullptr;
    // Only InitWndProc sets m_handle, so it stays null when the new window never received a
    // message, as when creation failed.
    if (!m_handle)
        throw EOutOfResources("Error creating window of " + ClassName() + " '" + Name() + "'");
}

void TWinControl::CreateWindowHandle(const TCreateParams& params)
{
    CreateWindowEx(params.exStyle, params.winClassName, params.caption, params.style, params.x, params.y,
        params.width, params.height, params.wndParent);
}

void TWinControl::CreateHandle()
{
    if (m_handle)
        return;
    // Making the parent's window also makes its windowed children (see the loop below), which can
    // include this control; hence the second check.
    if (Parent()) {
        Parent()->HandleNeeded();
        if (m_handle)
            return; // made together with the parent's children
    }
    m_controlState.Include(csCreating);
    try {
        CreateWnd();
    } catch (...) {
        m_controlState.Exclude(csCreating);
        throw;
    }
    m_controlState.Exclude(csCreating);
    // The window system may give the window other bounds than the ones asked for, so the stored
    // bounds are read back from the window.
    UpdateBoundsFromWindow();
    // Windowed children that have no window get theirs now, in list order. Alignment runs once,
    // after all of them exist.
    for (size_t i = 0; i < m_controls.size(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(m_controls[i]); w && !w->m_handle)
            w->CreateHandle();
    Realign();
}

// Sets or clears csDestroyingHandle on this control and, recursively, on every windowed
// descendant.
void TWinControl::SetHandleState(bool destroying)
{
    if (destroying)
        m_controlState.Include(csDestroyingHandle);
    else
        m_controlState.Exclude(csDestroyingHandle);
    for (TControl* c : m_controls)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->SetHandleState(destroying);
}

void TWinControl::DestroyWnd()
{
    if (m_handle)
        DestroyWindow(m_handle);
}

void TWinControl::DestroyHandle()
{
    if (!m_handle)
        return;
    SetHandleState(true);
    DestroyWnd();
    SetHandleState(false);
    // Windows whose procedure was replaced by someone who did not pass WM_NCDESTROY on.
    std::vector<TWinControl*> pending {this};
    while (!pending.empty()) {
        TWinControl* w = pending.back();
        pending.pop_back();
        // Only windows that are really gone are forgotten; a control whose window still exists
        // keeps its handle.
        if (w->m_handle && !IsWindow(w->m_handle)) {
            HandleMap().erase(w->m_handle);
            w->m_handle = nullptr;
        }
        for (TControl* c : w->m_controls)
            if (auto* cw = dynamic_cast<TWinControl*>(c))
                pending.push_back(cw);
    }
}

void TWinControl::RecreateWnd()
{
    if (!m_handle)
        return;
    // Activation and focus are noted before the old windows go. The focused control is kept only
    // if it is this control or lies inside it, because only those windows are rebuilt.
    const bool wasActive = GetActiveWindow() == m_handle;
    TWinControl* focused = FindControl(GetFocus());
    if (focused && focused != this && !IsChild(m_handle, focused->m_handle))
        focused = nullptr;
    DestroyHandle();
    CreateHandle();
    // The new window is shown or hidden to match Visible.
    UpdateShowing();
    if (wasActive && m_handle)
        SetActiveWindow(m_handle);
    // The focused control has a new window; it gets the focus back only if it can still take it.
    if (focused && focused->m_handle && focused->CanFocus())
        zp::SetFocus(focused->m_handle);
}

LRESULT TWinControl::MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TDispatchScope scope;
    // The token is taken before anything runs, because the hint code or the procedure may destroy
    // this control; after that no member is touched.
    auto alive = AliveToken();
    TMessage m {msg, wParam, lParam, 0};
    // Every mouse and key message of the framework's windows passes here first, whatever
    // procedure a control or a hook puts in front: the application's hints watch them.
    if (IsMouseMessage(msg) || msg == WM_NCMOUSEMOVE || IsNcButtonDown(msg) || msg == WM_KEYDOWN
        || msg == WM_SYSKEYDOWN)
        Application->HintMouseMessage(this, m);
    if (!*alive)
        return 0;
    TWndMethod proc = WindowProc(); // the procedure may be replaced while it runs
    proc(m);
    // On the window's last message the map entry is dropped. m_handle is cleared only if it still
    // names this window, so a window made later stays bound.
    if (msg == WM_NCDESTROY && *alive) {
        HandleMap().erase(hwnd);
        if (m_handle == hwnd)
            m_handle = nullptr;
    }
    return m.Result;
}

// Sends the message to the original procedure of the system class that CreateSubClass took, or
// else to DefWindowProc. With no window nothing runs and Result keeps its value.
void TWinControl::DefaultHandler(TMessage& m)
{
    if (!m_handle)
        return;
    if (m_defWndProc)
        m.Result = CallWindowProc(m_defWndProc, m_handle, m.Msg, m.WParam, m.LParam);
    else
        m.Result = DefWindowProc(m_handle, m.Msg, m.WParam, m.LParam);
}

// Makes the control a wrapper of a registered system class. That class's procedure becomes the
// default handler, and its style and background go into params for the framework class that
// CreateWnd registers.
void TWinControl::CreateSubClass(TCreateParams& params, std::string_view controlClassName)
{
    EnsureControlClasses();
    WNDCLASS wc;
    if (!GetClassInfo(controlClassName, wc))
        throw EInvalidOperation("Window class '" + std::string(controlClassName) + "' is not registered");
    m_defWndProc = wc.lpfnWndProc;
    params.windowClassStyle = wc.style;
    params.windowClassBackground = wc.hbrBackground;
}

// Handles mouse messages other than the wheel: the system class handles the message first, then
// the framework's own TWinControl::WndProc (skipping any override) sees it, and the class's result
// is kept. For all other messages it returns false, so the caller handles them as usual.
bool TWinControl::ClassMouseFirst(TMessage& m)
{
    if (m.Msg < WM_MOUSEFIRST || m.Msg > WM_MOUSELAST || m.Msg == WM_MOUSEWHEEL || m.Msg == WM_MOUSEHWHEEL)
        return false;
    auto alive = AliveToken();
    DefaultHandler(m);
    // If the class handler destroyed the control, true is returned without touching any member.
    if (!*alive)
        return true;
    const LRESULT result = m.Result;
    TWinControl::WndProc(m);
    m.Result = result;
    return true;
}

// Only a wrapped system class paints here: it is sent WM_PAINT with the given DC as wParam. A
// plain framework control draws nothing in this method.
void TWinControl::PaintWindow(HDC dc)
{
    if (!m_defWndProc)
        return;
    TMessage m {WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
    DefaultHandler(m);
}

// A notification from a child window goes back to the child's control as CN_*; true when the
// child is a framework control (message.Result holds its answer).
bool TWinControl::ReflectNotification(TMessage& m)
{
    HWND child = nullptr;
    switch (m.Msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        child = reinterpret_cast<HWND>(m.LParam);
        break;
    case WM_NOTIFY:
        if (m.LParam)
            child = reinterpret_cast<const NMHDR*>(m.LParam)->hwndFrom;
        break;
    case WM_DRAWITEM:
        if (m.LParam)
            child = reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam)->hwndItem;
        break;
    case WM_MEASUREITEM:
        // Only the id names the control here.
        if (m.LParam && m_handle)
            for (HWND h : EnumChildWindows(m_handle))
                if (UINT(GetWindowLong(h, GWL_ID))
                    == reinterpret_cast<const MEASUREITEMSTRUCT*>(m.LParam)->CtlID)
                    child = h;
        break;
    default:
        return false;
    }
    // A notification from this control's own window is not reflected, so it cannot come back to
    // itself; neither is one from a window that has no control.
    TWinControl* control = child && child != m_handle ? FindControl(child) : nullptr;
    if (!control)
        return false;
    // The child gets the message as CN_BASE plus the message; WM_CTLCOLOREDIT, for example,
    // arrives as CN_CTLCOLOREDIT, which WndProc answers with the child's colours.
    m.Result = control->Perform(CN_BASE + m.Msg, m.WParam, m.LParam);
    return true;
}

// --- children -----------------------------------------------------------------------------------

void TWinControl::InsertControl(TControl* control)
{
    // A control has one parent at a time; it must be removed from the old one before it is
    // inserted here.
    assert(control && !control->m_parent);
    control->m_parent = this;
    m_controls.push_back(control);
    auto* w = dynamic_cast<TWinControl*>(control);
    if (w)
        m_tabList.push_back(w);
    // While the control is being read (csReading), the parent's font and colour are not pushed
    // onto it.
    if (!control->ComponentState().Contains(csReading)) {
        control->ParentFontChanged();
        control->ParentColorChanged();
    }
    // A windowed child gets its window at once if the parent has one. A graphic child is
    // invalidated so its area is painted.
    if (w && m_handle)
        w->CreateHandle();
    else if (!w)
        control->Invalidate();
    // An lParam of 1 tells CM_CONTROLLISTCHANGE handlers that a control was added; RemoveControl
    // sends 0.
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), 1);
    Realign();
}

void TWinControl::RemoveControl(TControl* control)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), control);
    if (it == m_controls.end())
        return;
    // The child's window goes while the child is still in the list; a graphic child is invalidated
    // while it still has this parent.
    if (auto* w = dynamic_cast<TWinControl*>(control); w && w->m_handle)
        w->DestroyHandle();
    else
        control->Invalidate();
    // The list is searched again because destroying the child's window runs messages that may
    // change m_controls, and that would invalidate the first iterator.
    m_controls.erase(std::find(m_controls.begin(), m_controls.end(), control));
    m_tabList.erase(std::remove_if(m_tabList.begin(), m_tabList.end(),
                        [control](TWinControl* t) { return static_cast<TControl*>(t) == control; }),
        m_tabList.end());
    control->m_parent = nullptr;
    // While this control is itself being destroyed, no notice and no layout run for each child it
    // drops.
    if (!ComponentState().Contains(csDestroying)) {
        Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), 0);
        Realign();
    }
}

// Walks Parent links up from control; true for this control itself as well as for any descendant.
bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled, bool allowWinControls) const
{
    // The search runs from the back, because later children paint on top, so the front-most match
    // wins.
    for (size_t i = m_controls.size(); i-- > 0;) {
        TControl* c = m_controls[i];
        const bool windowed = dynamic_cast<TWinControl*>(c) != nullptr;
        if (windowed && !allowWinControls)
            continue;
        if (!c->Visible() || (!allowDisabled && !c->Enabled()))
            continue;
        if (c->BoundsRect().Contains(p))
            return c;
    }
    return nullptr;
}

// Depth-first, in list order. The first control that sets a nonzero Result stops the broadcast,
// and Result carries its answer back to the caller.
void TWinControl::Broadcast(TMessage& message)
{
    for (size_t i = 0; i < m_controls.size(); ++i) {
        TControl* c = m_controls[i];
        c->Perform(message);
        if (message.Result != 0)
            return;
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            w->Broadcast(message);
            if (message.Result != 0)
                return;
        }
    }
}

void TWinControl::SetChildOrder(TControl* child, int order)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), child);
    if (it == m_controls.end())
        return;
    m_controls.erase(it);
    // order is clamped into the list: -5 becomes 0, and 99 with three other children becomes 3,
    // the last place.
    order = std::clamp(order, 0, int(m_controls.size()));
    m_controls.insert(m_controls.begin() + order, child);
    if (auto* w = dynamic_cast<TWinControl*>(child); w && w->m_handle) {
        // The window z-order follows: above the windowed sibling that precedes it, if any.
        HWND after = HWND_BOTTOM;
        for (int i = order - 1; i >= 0; --i)
            if (auto* prev = dynamic_cast<TWinControl*>(m_controls[size_t(i)]); prev && prev->m_handle) {
                // SetWindowPos puts a window below the one it is given. Naming the window just
                // above prev places this child directly above prev; when nothing is above prev,
                // HWND_TOP puts it on top.
                after = GetWindow(prev->m_handle, GW_HWNDPREV);
                if (!after)
                    after = HWND_TOP;
                break;
            }
        SetWindowPos(w->m_handle, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    } else
        child->Invalidate();
}

// --- tab order and focus ------------------------------------------------------------------------

int TWinControl::TabOrder() const
{
    // The index in the parent's m_tabList, or -1 when there is no parent or the control is not in
    // that list.
    if (!Parent())
        return -1;
    const auto& list = Parent()->m_tabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    // Negative orders are ignored, and large ones put the control last: 10 among four windowed
    // children becomes 3, since the list holds three once this control is removed.
    if (!Parent() || order < 0)
        return;
    auto& list = Parent()->m_tabList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    order = std::min(order, int(list.size()));
    list.insert(list.begin() + order, this);
}

// Pre-order: each control comes first, then its own tab list, so a container's children follow it
// directly.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    for (TWinControl* w : m_tabList) {
        list.push_back(w);
        w->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(
    TWinControl* current, bool forward, bool checkTabStop, bool checkParent) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const int n = int(list.size());
    if (n == 0)
        return nullptr;
    // When current is not in the list (null, or not a descendant), the search starts just before
    // the first control going forward, or just after the last going back.
    int i = int(std::find(list.begin(), list.end(), current) - list.begin());
    if (i == n)
        i = forward ? -1 : n;
    // At most one lap: forward from index 2 of 4 tries 3, 0 and 1. Coming back to current ends the
    // search, so current itself is never returned.
    for (int step = 0; step < n; ++step) {
        i = forward ? (i + 1) % n : (i - 1 + n) % n;
        TWinControl* w = list[size_t(i)];
        if (w == current)
            break;
        // checkParent keeps only direct children of this control; the list itself holds all
        // windowed descendants.
        if ((!checkTabStop || w->TabStop()) && (!checkParent || w->Parent() == this) && w->CanFocus())
            return w;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop)
{
    if (TWinControl* w = FindNextControl(current, forward, checkTabStop, false))
        w->SetFocus();
}

bool TWinControl::CanFocus() const
{
    // Only a control on a form can take focus, and then only when IsVisibleInTree and
    // IsEnabledInTree both hold.
    TCustomForm* form = GetParentForm(this);
    if (!form)
        return false;
    return IsVisibleInTree() && IsEnabledInTree();
}

bool TWinControl::Focused() const { return m_handle && GetFocus() == m_handle; }

void TWinControl::SetFocus()
{
    // Inside a form, focus goes through the form's FocusControl. A form itself, or a control with
    // no form, focuses its own window, which Handle creates if needed.
    if (TCustomForm* form = GetParentForm(this); form && form != this)
        form->FocusControl(this);
    else if (Handle())
        zp::SetFocus(m_handle);
}

// --- layout -------------------------------------------------------------------------------------

TRect TWinControl::ClientRect() const
{
    // Taken from the live window when there is one, else from TControl's stored bounds.
    if (m_handle && IsWindow(m_handle))
        return GetClientRect(m_handle);
    return TControl::ClientRect();
}

TPoint TWinControl::ClientOrigin() const
{
    if (m_handle && IsWindow(m_handle)) {
        TPoint p;
        zp::ClientToScreen(m_handle, p);
        return p;
    }
    return TControl::ClientOrigin();
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // Sizes below zero become zero before ConstrainedResize adjusts them.
    width = std::max(0, width);
    height = std::max(0, height);
    ConstrainedResize(width, height);
    if (m_handle) {
        // With a window, an unchanged rect sends nothing. Otherwise the window is moved, and the
        // bounds are read back from it because the window system may change them.
        if (left == Left() && top == Top() && width == Width() && height == Height())
            return;
        SetWindowPos(m_handle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateBoundsFromWindow();
        return;
    }
    TControl::SetBounds(left, top, width, height);
}

void TWinControl::UpdateBoundsFromWindow()
{
    // A minimized window's rect is not its normal bounds, so the stored bounds are left as they
    // were.
    if (!m_handle || IsIconic(m_handle))
        return;
    TRect r = GetWindowRect(m_handle);
    // Window rects are in screen coordinates; a child window's rect is mapped into its parent's
    // client area.
    if (HWND parent = GetParent(m_handle))
        MapWindowRect(nullptr, parent, r);
    if (r.left == Left() && r.top == Top() && r.Width() == Width() && r.Height() == Height())
        return;
    const bool sizeChanged = r.Width() != Width() || r.Height() != Height();
    StoreBounds(r.left, r.top, r.Width(), r.Height());
    BoundsChanged(sizeChanged);
}

void TWinControl::BoundsChanged(bool sizeChanged)
{
    if (m_handle) {
        // The window's WM_SIZE lays out the children and tells OnResize.
        RequestAlign();
        return;
    }
    // Without a window there is no WM_SIZE, so a new size lays out the children here.
    if (sizeChanged)
        Realign();
    TControl::BoundsChanged(sizeChanged);
}

void TWinControl::EnableAlign()
{
    // When the disable count falls back to zero, one alignment covers all the changes made while
    // it was disabled.
    if (--m_alignDisabled == 0)
        Realign();
}

void TWinControl::Realign()
{
    // m_aligning stops re-entry while children are being placed. Nothing aligns while loading or
    // destroying; Loaded calls Realign afterwards.
    if (m_alignDisabled > 0 || m_aligning || ComponentState().Contains(csLoading)
        || ComponentState().Contains(csDestroying))
        return;
    m_aligning = true;
    try {
        const TSize size = ClientRect().Size();
        // The first layout only records the client size. Each later layout moves the anchored
        // children by the difference from the recorded size, before the aligned children are
        // placed.
        if (m_anchorBaseValid && size != m_anchorBase)
            AnchorChildren(m_anchorBase, size);
        m_anchorBase = size;
        m_anchorBaseValid = true;
        TRect r = ClientRect();
        AdjustClientRect(r);
        AlignControls(nullptr, r);
    } catch (...) {
        m_aligning = false;
        throw;
    }
    m_aligning = false;
}

void TWinControl::AnchorChildren(TSize oldSize, TSize newSize)
{
    // Each axis follows the anchors: both sides anchored stretches, the far side alone moves,
    // neither side moves by half. For example, a client growing from 200 to 260 wide gives dx 60:
    // [akLeft, akRight] widens by 60, [akRight] moves 60 right, and no horizontal anchor moves 30.
    const int dx = newSize.cx - oldSize.cx, dy = newSize.cy - oldSize.cy;
    for (size_t i = 0; i < m_controls.size(); ++i) {
        TControl* c = m_controls[i];
        // Aligned children are placed by AlignControls instead.
        if (c->Align() != alNone)
            continue;
        const TAnchors a = c->Anchors();
        int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
        if (a.Contains(akRight)) {
            if (a.Contains(akLeft))
                w += dx;
            else
                l += dx;
        } else if (!a.Contains(akLeft))
            l += dx / 2;
        if (a.Contains(akBottom)) {
            if (a.Contains(akTop))
                h += dy;
            else
                t += dy;
        } else if (!a.Contains(akTop))
            t += dy / 2;
        c->SetBounds(l, t, w, h);
    }
}

void TWinControl::AlignControls(TControl*, TRect& rect)
{
    // Each pass carves rect in turn: top edges, then bottom, left and right edges, and alClient
    // children last; every alClient child gets the same remaining rect.
    static constexpr TAlign kOrder[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign align : kOrder) {
        std::vector<TControl*> list;
        for (TControl* c : m_controls)
            if (c->Align() == align && c->Visible())
                list.push_back(c);
        // Each edge is filled from the outside in, in order of position.
        auto key = [align](const TControl* c) {
            switch (align) {
            case alTop:
                return c->Top();
            case alBottom:
                // Negated, so the child lowest in the parent comes first and sits on the outer
                // edge; alRight does the same with the right edge.
                return -(c->Top() + c->Height());
            case alLeft:
                return c->Left();
            case alRight:
                return -(c->Left() + c->Width());
            default:
                return 0;
            }
        };
        // For example, two alTop children at Top 50 and 10: the one at 10 goes first at rect.top
        // and the other directly beneath it. stable_sort keeps list order among equal positions.
        std::stable_sort(list.begin(), list.end(), [&](TControl* a, TControl* b) { return key(a) < key(b); });
        for (TControl* c : list) {
            switch (align) {
            case alTop:
                // The height is read back after SetBounds, so if a constraint changed it, the
                // child's actual height is taken from rect.
                c->SetBounds(rect.left, rect.top, rect.Width(), c->Height());
                rect.top += c->Height();
                break;
            case alBottom:
                c->SetBounds(rect.left, rect.bottom - c->Height(), rect.Width(), c->Height());
                rect.bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(rect.left, rect.top, c->Width(), rect.Height());
                rect.left += c->Width();
                break;
            case alRight:
                c->SetBounds(rect.right - c->Width(), rect.top, c->Width(), rect.Height());
                rect.right -= c->Width();
                break;
            default:
                c->SetBounds(rect.left, rect.top, rect.Width(), rect.Height());
                break;
            }
        }
    }
}

// --- painting -----------------------------------------------------------------------------------

void TWinControl::Invalidate()
{
    // An opaque control paints every pixel, so the window system is told not to erase the
    // background first.
    if (m_handle)
        InvalidateRect(m_handle, nullptr, !m_controlStyle.Contains(csOpaque));
}

void TWinControl::Update()
{
    if (m_handle)
        UpdateWindow(m_handle);
}

void TWinControl::EraseBackground(HDC dc)
{
    if (m_controlStyle.Contains(csOpaque))
        return;
    dc->FillRect(ClientRect(), Color());
}

void TWinControl::PaintHandler(TMessage& m)
{
    // A WM_PAINT that carries a DC in wParam paints into that DC. Otherwise BeginPaint and
    // EndPaint bracket the update, and EndPaint runs even when painting throws.
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    PAINTSTRUCT ps;
    if (!dc) {
        dc = BeginPaint(m_handle, ps);
        if (!dc)
            return;
    }
    try {
        PaintWindow(dc);
        PaintControls(dc, nullptr);
    } catch (...) {
        if (!m.WParam)
            EndPaint(m_handle, ps);
        throw;
    }
    if (!m.WParam)
        EndPaint(m_handle, ps);
}

void TWinControl::PaintControls(HDC dc, TControl* first)
{
    // Only graphic children are painted, in list order, so later ones land on top. When first is
    // given, the children before it are skipped.
    bool started = first == nullptr;
    for (size_t i = 0; i < m_controls.size(); ++i) {
        TControl* c = m_controls[i];
        if (!started) {
            if (c != first)
                continue;
            started = true;
        }
        if (dynamic_cast<TWinControl*>(c) || !c->Visible() || c->Width() <= 0 || c->Height() <= 0)
            continue;
        const TRect b = c->BoundsRect();
        // Children outside the clip box are skipped. Each one drawn has the origin moved to its
        // top-left and is clipped to its size, so it paints at (0, 0).
        if (!dc->GetClipBox().Intersects(b))
            continue;
        dc->SaveDC();
        dc->SetWindowOrg(dc->WindowOrg() - b.TopLeft());
        dc->IntersectClipRect({0, 0, b.Width(), b.Height()});
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        dc->RestoreDC(-1);
    }
}

// Paints this control and every visible windowed descendant into dc at (x, y) without their
// windows. Each child is drawn inside its parent's saved state, at its Left/Top relative to the
// parent; csPaintCopy is set while this control's own part is drawn.
void TWinControl::PaintTo(HDC dc, int x, int y)
{
    dc->SaveDC();
    dc->SetWindowOrg(dc->WindowOrg() - TPoint(x, y));
    dc->IntersectClipRect({0, 0, Width(), Height()});
    m_controlState.Include(csPaintCopy);
    EraseBackground(dc);
    PaintWindow(dc);
    PaintControls(dc, nullptr);
    m_controlState.Exclude(csPaintCopy);
    for (TControl* c : m_controls)
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->Visible())
            w->PaintTo(dc, w->Left(), w->Top());
    dc->RestoreDC(-1);
}

// --- state --------------------------------------------------------------------------------------

void TWinControl::SetVisible(bool visible)
{
    if (visible == Visible())
        return;
    TControl::SetVisible(visible);
    UpdateShowing();
}

void TWinControl::UpdateShowing()
{
    // SW_SHOWNA shows the window without activating it.
    if (m_handle)
        ShowWindow(m_handle, Visible() ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::SetEnabled(bool enabled)
{
    if (enabled == Enabled())
        return;
    TControl::SetEnabled(enabled);
    if (m_handle)
        EnableWindow(m_handle, enabled);
}

void TWinControl::SetText(const std::string& text)
{
    if (text == Text())
        return;
    // The stored text changes first, so the WM_SETTEXT that SetWindowText causes finds them equal
    // in WndProc and does not store it again.
    TControl::SetText(text);
    if (m_handle)
        SetWindowText(m_handle, text);
}

void TWinControl::SetParent(TWinControl* parent)
{
    if (parent == Parent())
        return;
    TControl::SetParent(parent);
}

void TWinControl::Loaded()
{
    // Handlers named while loading are bound now. Realign runs because it was skipped while
    // csLoading was set.
    TControl::Loaded();
    EventNames().Bind(this, "OnEnter", OnEnter);
    EventNames().Bind(this, "OnExit", OnExit);
    EventNames().Bind(this, "OnKeyDown", OnKeyDown);
    EventNames().Bind(this, "OnKeyPress", OnKeyPress);
    EventNames().Bind(this, "OnKeyUp", OnKeyUp);
    Realign();
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root)
{
    // Only the children owned by root are passed to proc.
    for (size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i]->Owner() == root)
            proc(m_controls[i]);
}

// --- keys ---------------------------------------------------------------------------------------

void TWinControl::KeyDown(WORD& key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(uint32_t& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

bool TWinControl::DoKeyDown(WORD& key, TShiftState shift)
{
    TCustomForm* form = GetParentForm(this);
    // With KeyPreview on, the form's OnKeyDown sees the key first. Setting key to 0 there or in
    // KeyDown consumes it, and then true is returned.
    if (form && form != this && form->KeyPreview() && form->OnKeyDown) {
        form->OnKeyDown(form, key, shift);
        if (key == 0)
            return true;
    }
    KeyDown(key, shift);
    return key == 0;
}

bool TWinControl::OfferDialogChar(const TMessage& m)
{
    // Space presses the focused control (and with Alt opens the window menu); control
    // characters are Enter, Escape, Tab and Backspace, which have their own paths.
    const auto ch = uint32_t(m.WParam);
    // For example, 'S' (0x53) is offered, while Space (0x20), every code below it and 127 are not.
    if (ch <= ' ' || ch == 127)
        return false;
    TCustomForm* form = GetParentForm(this);
    return form && form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0;
}

bool TWinControl::DoKeyPress(uint32_t& key)
{
    TCustomForm* form = GetParentForm(this);
    // KeyPreview works here as in DoKeyDown, for characters.
    if (form && form != this && form->KeyPreview() && form->OnKeyPress) {
        form->OnKeyPress(form, key);
        if (key == 0)
            return true;
    }
    KeyPress(key);
    return key == 0;
}

void TWinControl::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit)
        OnExit(this);
}

// --- the window procedure -----------------------------------------------------------------------

void TWinControl::RouteMouseToChild(TMessage& m, bool& handled)
{
    handled = false;
    if (!IsMouseMessage(m.Msg) || m.Msg == WM_MOUSEWHEEL || m.Msg == WM_MOUSEHWHEEL)
        return;
    const TPoint p = LParamToPoint(m.LParam);
    TControl* target = nullptr;
    // A graphic child holding the mouse gets everything until it lets go.
    for (TControl* c : m_controls)
        if (c->MouseCapture() && !dynamic_cast<TWinControl*>(c)) {
            target = c;
            break;
        }
    if (!target)
        target = ControlAtPos(p, false);
    if (!target)
        return;
    // Coordinates become the child's own: a click at (30, 20) on a child placed at (10, 5) arrives
    // as (20, 15).
    TMessage forwarded {m.Msg, m.WParam, PointToLParam(p - target->BoundsRect().TopLeft()), 0};
    target->Perform(forwarded);
    m.Result = forwarded.Result;
    handled = true;
}

void TWinControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_PAINT:
        // A system class paints itself unless graphic children need the framework's painting.
        if (m_defWndProc && std::none_of(m_controls.begin(), m_controls.end(), [](TControl* c) {
                return dynamic_cast<TWinControl*>(c) == nullptr;
            })) {
            DefaultHandler(m);
            return;
        }
        PaintHandler(m);
        return;
    case WM_ERASEBKGND:
        // A wrapped system class erases itself. A framework control erases with EraseBackground
        // and returns 1, so the window system does not erase again.
        if (m_defWndProc) {
            DefaultHandler(m);
            return;
        }
        if (m.WParam)
            EraseBackground(reinterpret_cast<HDC>(m.WParam));
        m.Result = 1;
        return;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // Notifications from framework children go back to those children; all others go to the
        // default handler.
        if (!ReflectNotification(m))
            DefaultHandler(m);
        return;
    case CN_CTLCOLORMSGBOX:
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORLISTBOX:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORDLG:
    case CN_CTLCOLORSCROLLBAR:
    case CN_CTLCOLORSTATIC:
        // This answers a reflected colour request: the text takes the font colour, and the
        // background and the returned brush take Color.
        if (HDC dc = reinterpret_cast<HDC>(m.WParam)) {
            dc->SetTextColor(ColorToRGB(Font()->Color()));
            dc->SetBkColor(ColorToRGB(Color()));
        }
        m.Result = BrushResult(Color());
        return;
    case WM_WINDOWPOSCHANGED:
        // Whatever moved or resized the window, the stored bounds follow it.
        UpdateBoundsFromWindow();
        DefaultHandler(m);
        return;
    case WM_SIZE:
        DefaultHandler(m);
        // A minimize leaves the layout alone; the WM_SIZE of the restore aligns again.
        if (m.WParam != SIZE_MINIMIZED) {
            Realign();
            Resize();
        }
        return;
    case WM_SETTEXT: {
        DefaultHandler(m);
        // Text set on the window from outside, through WM_SETTEXT, is copied into the stored text.
        if (m_handle) {
            std::string text = GetWindowText(m_handle);
            if (text != Text())
                TControl::SetText(text);
        }
        return;
    }
    case WM_SETFOCUS: {
        DefaultHandler(m);
        // Telling the form may run handlers that destroy this control, so OnEnter runs only if the
        // control is still alive.
        auto alive = AliveToken();
        if (TCustomForm* form = GetParentForm(this); form && form != this)
            form->SetFocusedControl(this);
        if (*alive)
            DoEnter();
        return;
    }
    case WM_KILLFOCUS:
        DefaultHandler(m);
        DoExit();
        return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        WORD key = WORD(m.WParam);
        auto alive = AliveToken();
        TCustomForm* form = GetParentForm(this);
        if (form) {
            // The order is the form's shortcuts, then KeyPreview and OnKeyDown, then dialog keys
            // unless the control wants them, then the class. Any of these may free the control, so
            // alive is checked after each.
            TWMKey km {m.Msg, key, m.LParam, 0};
            if (form->IsShortCut(km) || !*alive)
                return;
        }
        if (DoKeyDown(key, KeyboardStateToShiftState()) || !*alive)
            return;
        if (form && IsDialogKey(key) && Perform(CM_WANTSPECIALKEY, key) == 0) {
            if (!*alive)
                return;
            if (form->Perform(CM_DIALOGKEY, key, m.LParam) != 0 || !*alive)
                return;
        }
        // A handler may have changed the key; the class sees the changed one.
        m.WParam = key;
        DefaultHandler(m);
        return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        WORD key = WORD(m.WParam);
        KeyUp(key, KeyboardStateToShiftState());
        // If OnKeyUp set the key to 0, the message ends here.
        if (key == 0)
            return;
        m.WParam = key;
        DefaultHandler(m);
        return;
    }
    case WM_CHAR: {
        // A control that does not take characters lets its form offer a letter to the
        // accelerators ("&Save") first, as a dialog does.
        auto alive = AliveToken();
        if ((Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) == 0 && OfferDialogChar(m))
            return;
        if (!*alive)
            return;
        uint32_t key = uint32_t(m.WParam);
        if (DoKeyPress(key))
            return;
        m.WParam = key;
        DefaultHandler(m);
        return;
    }
    case WM_SYSCHAR:
        // Alt+letter: the accelerators of the form's controls, whatever the control takes.
        if (OfferDialogChar(m))
            return;
        DefaultHandler(m);
        return;
    case WM_NCMOUSEMOVE:
        // Over the frame, the mouse control becomes whatever lies under the point. break lets
        // TControl::WndProc handle the message too.
        TControl::SetMouseControl(FindDragTarget(LParamToPoint(m.LParam), false));
        break;
    case CM_FONTCHANGED:
    case CM_COLORCHANGED: {
        // A font or colour change repaints the control and notifies each direct child, which then
        // decides whether to take the parent's value.
        Invalidate();
        TMessage note {
            m.Msg == CM_FONTCHANGED ? UINT(CM_PARENTFONTCHANGED) : UINT(CM_PARENTCOLORCHANGED), 0, 0, 0};
        for (size_t i = 0; i < m_controls.size(); ++i)
            m_controls[i]->Perform(note);
        return;
    }
    default:
        break;
    }
    if (IsMouseMessage(m.Msg)) {
        // Mouse moves first update which control is under the mouse, using screen coordinates,
        // before the message goes on to a child or to TControl.
        if (m.Msg == WM_MOUSEMOVE && m_handle) {
            TPoint screen = LParamToPoint(m.LParam);
            zp::ClientToScreen(m_handle, screen);
            TControl::SetMouseControl(FindDragTarget(screen, false));
        }
        bool handled = false;
        auto alive = AliveToken();
        RouteMouseToChild(m, handled);
        if (handled || !*alive)
            return;
    }
    TControl::WndProc(m);
}

// --- TCustomControl -----------------------------------------------------------------------------

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner)
    , m_canvas(std::make_unique<TControlCanvas>(this))
{
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(HDC dc)
{
    // The canvas draws on the paint DC only while Paint runs. Lock and Unlock bracket the borrowed
    // DC, and the handle is cleared before the DC goes back.
    m_canvas->Lock();
    m_canvas->SetHandle(dc);
    Paint();
    m_canvas->SetHandle(nullptr);
    m_canvas->Unlock();
}

} // namespace zp
