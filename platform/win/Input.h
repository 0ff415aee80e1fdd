#pragma once
// Input: the entry API through which a backend feeds raw input (screen coordinates), mouse
// capture, the cursor position, key state and the windows under a point.
//
// Raw input waits in its own queue and is routed when the message loop takes it: the move/size
// loop first (it consumes mouse and key input while running), then capture, then the top-most
// shown top-level window whose region holds the point (mouse-transparent windows and fully
// transparent pixels of per-pixel-alpha windows are passed over; a disabled one swallows the
// click), then its deepest shown and enabled child. WM_NCHITTEST decides: HTCLIENT gives client
// messages (client coordinates, MK_* flags), HTTRANSPARENT passes to the window below, any other
// code gives WM_NC* messages (hit code in wParam, screen coordinates). A press on an inactive
// top-level window first sends WM_MOUSEACTIVATE and activates unless the answer says otherwise.
// The wheel and keys go to the focus window (else the active window).
//
// Leave tracking: a window that asked with TrackMouseEvent gets WM_MOUSELEAVE (client part) or
// WM_NCMOUSELEAVE (TME_NONCLIENT) once, posted, when the pointer is next routed anywhere else
// (another window, the other part of the same window, or none of ours); then the tracking ends.
// Under capture the pointer counts as being in the capture window's client part, and the window
// holding the capture is never told it was left: releasing the capture decides again where the
// pointer really is.

#include "platform/win/Types.h"

namespace zp {

enum class MouseButton : uint8_t { Left, Right, Middle };

// --- entry API for backends (queued; routed when the loop takes them) --------------------------
void InjectMouseMove(TPoint screenPt);
void InjectMouseDown(TPoint screenPt, MouseButton button);
void InjectMouseUp(TPoint screenPt, MouseButton button);
void InjectMouseWheel(TPoint screenPt, int delta); // WHEEL_DELTA (120) per notch; positive = away
void InjectKeyDown(int vk);
void InjectKeyUp(int vk);
void InjectChar(uint32_t codePoint); // a character from an input method, as WM_CHAR
// The pointer went to a place that is none of our windows (another program's window, the bare
// desktop); windows tracking their leave are told, the capture window excepted.
void InjectMouseLeave(TPoint screenPt);
bool InputPending();

// --- capture ----------------------------------------------------------------------------------
// The window that had the capture gets WM_CAPTURECHANGED (lParam = the new one).
HWND SetCapture(HWND hwnd);
bool ReleaseCapture();
HWND GetCapture();

// --- leave tracking ---------------------------------------------------------------------------
constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_NONCLIENT = 0x00000010;
constexpr DWORD TME_QUERY = 0x40000000;
constexpr DWORD TME_CANCEL = 0x80000000;

struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = 0; // hover tracking is not served; kept for the structure's shape
};

// TME_LEAVE [| TME_NONCLIENT] starts tracking hwndTrack's client (non-client) part; when the
// pointer is not there now, the leave is posted at once. With TME_CANCEL it stops that tracking.
// TME_QUERY fills dwFlags with what is tracked for hwndTrack (TME_LEAVE, with TME_NONCLIENT when
// the non-client part is tracked). False for a wrong cbSize, unknown flags or a stale window.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme);

// --- cursor and keys --------------------------------------------------------------------------
bool GetCursorPos(TPoint& out);
TPoint GetCursorPos();
// Moves the cursor: queues a mouse move there, as the window system does.
bool SetCursorPos(int32_t x, int32_t y);
// High bit set (negative) while the key or mouse button is down.
int16_t GetKeyState(int vk);
int16_t GetAsyncKeyState(int vk);

// --- windows under a point --------------------------------------------------------------------
// The deepest shown, enabled window under a screen point (regions and transparency as above;
// WM_NCHITTEST is not sent).
HWND WindowFromPoint(TPoint screenPt);
// The child of parent (any shown child, disabled ones included) under a point in parent's client
// coordinates; parent itself when no child is there but the point is inside it; else null.
HWND ChildWindowFromPoint(HWND parent, TPoint clientPt);

UINT GetDoubleClickTime();
void SetDoubleClickTime(UINT ms);

} // namespace zp
