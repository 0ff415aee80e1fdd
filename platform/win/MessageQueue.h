#pragma once
// Sending and posting messages, and the one message queue of the program.
//
// Retrieval order when a message is taken: posted messages (FIFO), then WM_QUIT, then raw input
// routed to its window (mouse and keys), then WM_PAINT for a window with an invalid region, then
// WM_TIMER for the timer due first. WM_PAINT and WM_TIMER are synthesised when nothing else is
// pending, as the window system does. Messages for a window destroyed meanwhile are dropped.

#include "platform/win/Types.h"

#include <cstddef>

namespace zp {

// Calls the window procedure at once (re-entrant); 0 for a handle that is not a window.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues a message; hwnd may be null for a message to the loop itself. False for a stale handle.
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);

// Waits until a message is there (the backend's WaitForInput, timers under the clock); false
// when the message is WM_QUIT.
bool GetMessage(MSG& msg);
// PM_REMOVE or PM_NOREMOVE; never waits.
bool PeekMessage(MSG& msg, UINT removeFlags = 1);
// WM_KEYDOWN of a key that produces a character posts WM_CHAR.
bool TranslateMessage(const MSG& msg);
LRESULT DispatchMessage(const MSG& msg);

// Pumps everything that is pending now (posted, input, paints, due timers) until the queue is
// empty; returns the number of messages dispatched. A WM_QUIT met on the way is kept for the
// next GetMessage. Stops with EInvalidOperation after a million messages (a window that never
// validates itself or posts to itself forever).
size_t ProcessMessages();

// Moves a ManualClock on by ms in steps, pumping at every timer's due time on the way, so that
// a 25 ms timer fires four times in PumpFor(100). With a real clock it pumps for ms of real time.
void PumpFor(uint32_t ms);

// The time and cursor position of the message being handled.
DWORD GetMessageTime();
TPoint GetMessagePos();
// True while a message sent with SendMessage is being handled (for diagnostics).
bool InSendMessage();

} // namespace zp
