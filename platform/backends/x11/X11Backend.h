#pragma once
// The window system on a real X display. Every top-level window is one X window without
// window-manager decoration (the engine draws the whole frame); popups, hints and layer windows
// are override-redirect and never take the focus. Regions become bounding and input shapes;
// per-pixel alpha uses a 32-bit visual while a compositing manager runs, otherwise the shape of
// the non-transparent pixels; constant alpha is the compositor's window opacity. A compositing
// manager that starts or ends while the program runs is followed: windows made from then on take
// the fitting visual, shapes are recomputed, and the window system is told
// (NotifyCompositionChanged).
//
// Changes reported by the window system are collected and applied when the message loop goes
// idle (WaitForInput, or Flush from code that pumps messages itself): geometry, map state,
// shapes, opacity, stacking, focus and pointer grab follow the window system, and only the
// damaged rectangles are presented (shared memory when the server offers it). X events come
// back as injected input in screen coordinates.
//
// Constructing it opens the display and installs it as the backend; a display that cannot be
// opened raises EInvalidOperation. A connection lost later ends the program with a message.

#include "platform/gdi/Bitmap.h"
#include "platform/win/Backend.h"

#include <memory>
#include <string>

namespace zp::x11 {

struct X11Options {
    std::string displayName; // empty: $DISPLAY
    bool useShm = true; // MIT-SHM when the server offers it
    // XFixes tells every change of the compositing manager's selection; without it a manager's
    // start is seen only when it announces itself, and its end when its window goes.
    bool useXFixes = true;
};

class X11Backend : public Backend {
public:
    explicit X11Backend(X11Options options = {});
    ~X11Backend() override;
    X11Backend(const X11Backend&) = delete;
    X11Backend& operator=(const X11Backend&) = delete;

    // Whether a display answers (opens and closes a connection).
    static bool DisplayAvailable(const std::string& displayName = {});

    // --- backend ----------------------------------------------------------------------------
    std::vector<MonitorDesc> Monitors() const override;
    void WindowCreated(HWND hwnd) override;
    void WindowDestroyed(HWND hwnd) override;
    void WindowShown(HWND hwnd, bool shown) override;
    void WindowMoved(HWND hwnd, const TRect& screenRect) override;
    void WindowsRestacked() override;
    void WindowTextChanged(HWND hwnd) override;
    void WindowIconChanged(HWND hwnd) override;
    void WindowShapeChanged(HWND hwnd) override;
    void SurfaceChanged(HWND hwnd, const TRect& dirty) override;
    bool WaitForInput(uint32_t timeoutMs) override;
    // The CLIPBOARD selection (X11Clipboard.h).
    void SetClipboardText(std::string text) override;
    void ClearClipboard() override;
    std::optional<std::string> GetClipboardText() override;
    bool ClipboardHasText() override;

    // --- for code that pumps messages itself --------------------------------------------------
    // Applies what changed and presents the damage (no round trip).
    void Flush();
    // Flush, then waits until the server has handled every request.
    void Sync();
    // Reads the events that have arrived, without waiting; returns how many were handled.
    int DispatchEvents();

    // --- facts and pictures -------------------------------------------------------------------
    bool CompositorRunning() const;
    bool BlendsLayeredWindows() const override { return CompositorRunning(); }
    bool WindowManagerRunning() const;
    bool SharedMemoryInUse() const;
    // The X window that shows a top-level window (0 when none), for tests and tools.
    unsigned long XWindowOf(HWND hwnd) const;
    void* NativeDisplay() const; // the Xlib Display*
    // What the screen shows inside area (screen coordinates, clipped to the screen), Bgra32 with
    // alpha 255.
    Bitmap CaptureScreen(const TRect& area) const;
    Bitmap CaptureScreen() const;
    // What the screen shows where the window is.
    Bitmap CaptureWindow(HWND hwnd) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace zp::x11
