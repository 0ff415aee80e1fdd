#pragma once
// Window classes and windows: creation and destruction, relations, z-order, placement, show
// state, text, window longs and the replaceable window procedure.
//
// Coordinates: a child's window rectangle is kept in its parent's client coordinates, a
// top-level window's in screen coordinates; GetWindowRect always answers in screen coordinates.

#include "platform/win/Types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

// --- classes ----------------------------------------------------------------------------------
// Registers a class; returns 0 when the name is empty or already registered.
ATOM RegisterClass(const WNDCLASS& wc);
bool UnregisterClass(std::string_view className);
bool GetClassInfo(std::string_view className, WNDCLASS& out);
UINT GetClassStyle(HWND hwnd);
std::string GetClassName(HWND hwnd);

// --- creation and destruction -----------------------------------------------------------------
// Creates a window of a registered class. parent is the parent for WS_CHILD windows and the
// owner otherwise. Sends WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE (lParam = CREATESTRUCT*);
// a WM_NCCREATE answer of 0 or a WM_CREATE answer of -1 destroys the window and gives null.
// WS_VISIBLE shows the window at the end. x == CW_USEDEFAULT places it on the work area.
constexpr int32_t CW_USEDEFAULT = int32_t(0x80000000);
HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view windowName, DWORD style,
    int32_t x, int32_t y, int32_t width, int32_t height, HWND parent, intptr_t id = 0, void* param = nullptr);
// Hides the window, destroys the windows it owns, sends WM_DESTROY to it and then to its
// children, WM_NCDESTROY to the children and then to it. Safe from inside the window's own
// procedure and safe twice; the handle is stale afterwards.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);

// --- relations and z-order --------------------------------------------------------------------
HWND GetParent(HWND hwnd); // the parent of a child window; null for top-level windows
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetAncestor(HWND hwnd, UINT flags); // GA_PARENT, GA_ROOT, GA_ROOTOWNER
HWND GetWindow(HWND hwnd, UINT cmd); // GW_* in z-order, top first
HWND GetTopWindow(HWND parent); // null parent: the top-most top-level window
bool IsChild(HWND parent, HWND hwnd); // hwnd is a descendant of parent
// Top-level windows in z-order, top first.
std::vector<HWND> EnumTopLevelWindows();
std::vector<HWND> EnumChildWindows(HWND parent); // direct children, top first

// --- placement --------------------------------------------------------------------------------
bool SetWindowPos(HWND hwnd, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags);
bool MoveWindow(HWND hwnd, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint = true);
bool BringWindowToTop(HWND hwnd);
bool GetWindowRect(HWND hwnd, TRect& out); // screen coordinates
bool GetClientRect(HWND hwnd, TRect& out); // (0, 0, width, height)
TRect GetWindowRect(HWND hwnd);
TRect GetClientRect(HWND hwnd);
// Client area in window coordinates (where WM_NCCALCSIZE put it).
TRect GetClientRectInWindow(HWND hwnd);
bool ClientToScreen(HWND hwnd, TPoint& p);
bool ScreenToClient(HWND hwnd, TPoint& p);
// Maps points from one window's client coordinates to another's (null = screen).
int MapWindowPoints(HWND from, HWND to, TPoint* points, size_t count);
inline int MapWindowRect(HWND from, HWND to, TRect& r)
{
    return MapWindowPoints(from, to, reinterpret_cast<TPoint*>(&r), 2);
}

// --- show state -------------------------------------------------------------------------------
// Returns whether the window was visible before. SW_MINIMIZE / SW_MAXIMIZE / SW_RESTORE keep the
// normal rectangle; maximize fills the work area of the window's monitor as WM_GETMINMAXINFO
// allows.
bool ShowWindow(HWND hwnd, int cmd);
bool IsWindowVisible(HWND hwnd); // the window and all its ancestors have WS_VISIBLE
bool IsIconic(HWND hwnd);
bool IsZoomed(HWND hwnd);
// The rectangle the window returns to when restored (screen/parent coordinates).
bool GetRestoreRect(HWND hwnd, TRect& out);
bool EnableWindow(HWND hwnd, bool enable); // returns whether it was disabled before
bool IsWindowEnabled(HWND hwnd);

// --- text and longs ---------------------------------------------------------------------------
bool SetWindowText(HWND hwnd, std::string_view text); // sends WM_SETTEXT
std::string GetWindowText(HWND hwnd);
LONG_PTR GetWindowLong(HWND hwnd, int index); // GWL_STYLE, GWL_EXSTYLE, GWL_USERDATA, GWL_ID
// Style changes send WM_STYLECHANGING / WM_STYLECHANGED; the frame is recomputed only with
// SetWindowPos(SWP_FRAMECHANGED), as the window system does it.
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value);

// --- properties -------------------------------------------------------------------------------
// Named values a window carries for whoever asks (names compare without case); they go with the
// window. SetProp is false for a stale window; GetProp and RemoveProp give null for a missing name.
bool SetProp(HWND hwnd, std::string_view name, HANDLE data);
HANDLE GetProp(HWND hwnd, std::string_view name);
HANDLE RemoveProp(HWND hwnd, std::string_view name); // hands back the value it held

// --- class data -----------------------------------------------------------------------------
// The state a window class keeps in each of its windows (what the class's extra bytes hold): the
// class procedure sets it at WM_NCCREATE and it is freed with the window, after WM_NCDESTROY, so
// a procedure hooked in front of the class's can neither lose nor leak it. Setting it again
// replaces it. GetWindowClassData gives null for a stale window or one without data.
bool SetWindowClassData(HWND hwnd, std::shared_ptr<void> data);
void* GetWindowClassData(HWND hwnd);
template<class T> T* WindowClassData(HWND hwnd) { return static_cast<T*>(GetWindowClassData(hwnd)); }

// --- window procedure -------------------------------------------------------------------------
// Replaces the procedure and hands back the previous one, which CallWindowProc can run and which
// can later be put back with SetWindowProc exactly as it was.
WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc);
WNDPROC GetWindowProc(HWND hwnd);
LRESULT CallWindowProc(const WNDPROC& proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// --- test support -----------------------------------------------------------------------------
// Destroys every window, forgets classes, timers, queued messages and input state. Used by the
// headless screen between tests.
void ResetWindowSystem();

} // namespace zp
