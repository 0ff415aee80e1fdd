#pragma once
// The screen behind the window system. Exactly one backend is installed at a time: the
// headless screen for tests (installed by its constructor), an X11 display later. Until one is
// installed a built-in default stands in (one 1280 x 800 monitor with a 40 px task bar at the
// bottom, nothing presented, no input).
//
// The window system calls the backend to tell it what changed; the backend reads what it
// presents through GetWindowPresentation and feeds input back through the entry API of
// platform/win/Input.h.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/win/Types.h"

#include <optional>
#include <string>
#include <vector>

namespace zp {

struct MonitorDesc {
    TRect rcMonitor;
    TRect rcWork;
    bool primary = false;
};

class Backend {
public:
    static constexpr uint32_t kInfinite = 0xFFFFFFFFu;

    virtual ~Backend() = default;

    // Monitors in screen coordinates; the primary one first. Never empty.
    virtual std::vector<MonitorDesc> Monitors() const = 0;

    // Notifications about top-level windows (children live inside their top-level surface).
    virtual void WindowCreated(HWND) { }
    virtual void WindowDestroyed(HWND) { }
    virtual void WindowShown(HWND, bool /*shown*/) { }
    virtual void WindowMoved(HWND, const TRect& /*screenRect*/) { }
    virtual void WindowsRestacked() { }
    // The title (WM_SETTEXT) or an icon (WM_SETICON, read with GetWindowIcon) changed.
    virtual void WindowTextChanged(HWND) { }
    virtual void WindowIconChanged(HWND) { }
    // The window region, the layered attributes or the per-pixel content changed.
    virtual void WindowShapeChanged(HWND) { }
    // Pixels of the window's surface changed inside dirty (window coordinates).
    virtual void SurfaceChanged(HWND, const TRect& /*dirty*/) { }

    // Whether the screen blends per-pixel-alpha and constant-alpha windows over what lies below
    // (an X display without a compositing manager cannot). The window system reports desktop
    // composition, and the engine its layered windows, only where this holds. A backend whose
    // answer changes while windows exist calls NotifyCompositionChanged.
    virtual bool BlendsLayeredWindows() const { return true; }

    // Whether the screen shows the top-level windows exactly in the window system's z-order, so
    // that what lies under an opaque window of ours is not seen until the windows move: the
    // window system then leaves those parts unpainted until they are uncovered. A display whose
    // window manager may stack windows otherwise answers false.
    virtual bool FollowsStacking() const { return false; }

    // Called by the message loop when nothing is pending: wait up to timeoutMs (kInfinite =
    // until something happens) for input, feed it through the input entry API and return true
    // when something was delivered.
    virtual bool WaitForInput(uint32_t timeoutMs) = 0;

    // The clipboard's text (UTF-8). The default keeps it in this process, as the headless screen
    // wants; a display shares it with other programs. Reading gives nothing when no text is there.
    virtual void SetClipboardText(std::string text) { m_clipboardText = std::move(text); }
    virtual void ClearClipboard() { m_clipboardText.reset(); }
    virtual std::optional<std::string> GetClipboardText() { return m_clipboardText; }
    virtual bool ClipboardHasText() { return m_clipboardText.has_value(); }

private:
    std::optional<std::string> m_clipboardText;
};

Backend& CurrentBackend();
// nullptr goes back to the built-in default. The caller keeps ownership.
void InstallBackend(Backend* backend);

// The screen started or stopped blending: every top-level window, shown or not, gets
// WM_DWMCOMPOSITIONCHANGED (sent, in z-order from the top), so that what relies on blending can
// follow without a restart. A window destroyed by an earlier recipient is skipped.
void NotifyCompositionChanged();

// What a backend needs to present one top-level window.
struct WindowPresentation {
    HWND hwnd = nullptr;
    TRect screenRect; // window rectangle on the screen
    bool visible = false; // shown and not minimized
    const Bitmap* pixels = nullptr; // window-sized Bgra32; premultiplied when perPixelAlpha
    bool perPixelAlpha = false; // content set by UpdateLayeredWindow with ULW_ALPHA
    uint8_t constantAlpha = 255; // LWA_ALPHA, or the blend's constant alpha
    std::optional<TColor> colorKey; // LWA_COLORKEY: pixels of this colour are not shown
    const Region* region = nullptr; // window region in window coordinates, or none
    bool topMost = false;
    bool mouseTransparent = false; // WS_EX_TRANSPARENT
};

// The visible-or-not top-level windows from the bottom of the z-order to the top.
std::vector<HWND> GetTopLevelWindowsBottomToTop();
// False for a handle that is not a top-level window. Pointers stay valid until the window
// system runs again.
bool GetWindowPresentation(HWND hwnd, WindowPresentation& out);

} // namespace zp
