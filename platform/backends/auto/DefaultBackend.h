#pragma once
// The backend chosen at run time: the X11 display when one answers, else the headless screen.
// ZEPHRA_BACKEND=x11 or ZEPHRA_BACKEND=headless forces either one (x11 without a display raises
// EInvalidOperation; an unknown value raises EConvertError). The backend is installed while the
// returned object lives.
//
// Pictures come from whichever backend is active: the X11 display reads back what the screen
// shows, the headless screen composes its windows.

#include "platform/gdi/Bitmap.h"
#include "platform/win/Backend.h"

#include <memory>
#include <string>

namespace zp {

enum class BackendKind { Headless, X11 };

std::unique_ptr<Backend> CreateDefaultBackend();
std::unique_ptr<Backend> CreateBackend(BackendKind kind);
// Which kind a backend made by CreateBackend is (headless for anything unknown).
BackendKind KindOf(const Backend& backend);
// Whether this build has the X11 backend.
bool X11BackendBuilt();

// The whole screen, or what the screen shows where hwnd is (Bgra32). Empty when the backend
// cannot give pictures (the built-in default).
Bitmap CaptureScreen(Backend& backend);
Bitmap CaptureWindow(Backend& backend, HWND hwnd);
// Saves one of the above as PNG (hwnd null: the screen); raises EFCreateError when the file
// cannot be written, EInvalidOperation when there is no picture.
void SaveScreenshot(Backend& backend, HWND hwnd, const std::string& path);

} // namespace zp
