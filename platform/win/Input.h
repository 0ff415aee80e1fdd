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
bool InputPending();

// --- capture ----------------------------------------------------------------------------------
// The window that had the capture gets WM_CAPTURECHANGED (lParam = the new one).
HWND SetCapture(HWND hwnd);
bool ReleaseCapture();
HWND GetCapture();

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
