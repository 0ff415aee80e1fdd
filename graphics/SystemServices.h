#pragma once
// The optional system services the engine binds at start-up: layered windows, monitor and
// scroll-bar information, and the desktop composition calls (composition state, window
// attributes, blur behind). Older systems lack some of them, so every user goes through the
// bound entry and falls back when the entry is missing.
//
//   1. Bound entries       TzpSystemEntries, SystemEntries, BindSystemEntries, ReleaseSystemEntries
//   2. System tests        LayeredWindowsAvailable, IsXPOrLater, IsVistaOrLater, IsWindows7,
//                          IsWindows8OrLater (from the version word)
//   3. Services            SetWindowAlpha, PerPixelLayersAvailable, GetMonitorArea,
//                          GetScrollBarInfoSafe, CompositionEnabled, SetWindowTransitions,
//                          EnableBlurBehind
//
// Our window system has the layered-window, monitor, scroll-bar information and composition-state
// calls; it has no window-attribute or blur-behind call, so those entries stay unbound and their
// services take the fallbacks. The layered-window update call is bound only
// while the screen blends, and follows a compositing manager that starts or stops. Tests switch
// any entry off (or bind a recorder) through SystemEntries() and call BindSystemEntries() to
// return to the bound state.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Types.h"

#include <functional>

namespace zp {

// Scroll-bar information (SCROLLBARINFO, OBJID_*, STATE_SYSTEM_*) comes from the window system.

// ---- desktop composition ---------------------------------------------------------------------

enum : DWORD { DWMWA_TRANSITIONS_FORCEDISABLED = 3 };
enum : DWORD { DWM_BB_ENABLE = 0x1, DWM_BB_BLURREGION = 0x2, DWM_BB_TRANSITIONONMAXIMIZED = 0x4 };

struct DWM_BLURBEHIND {
    DWORD dwFlags = 0;
    BOOL fEnable = 0;
    const Region* hRgnBlur = nullptr; // window coordinates; the caller keeps it
    BOOL fTransitionOnMaximized = 0;
};

// ---- 1. Bound entries ------------------------------------------------------------------------

struct TzpSystemEntries {
    // The system's version word (major in the low byte, minor in the next byte).
    DWORD version = 0;
    // Text drawing may use wide characters.
    bool ntPlatform = false;

    // The window system's part.
    std::function<HMONITOR(HWND, DWORD)> MonitorFromWindow;
    std::function<bool(HMONITOR, MONITORINFO&)> GetMonitorInfo;
    std::function<bool(HWND, LONG, SCROLLBARINFO&)> GetScrollBarInfo;
    std::function<bool(HWND, TColor, BYTE, DWORD)> SetLayeredWindowAttributes;
    std::function<bool(
        HWND, const TPoint*, const TSize*, const Bitmap*, const TPoint*, TColor, const BLENDFUNCTION*, DWORD)>
        UpdateLayeredWindow;

    // The desktop composition library and its calls.
    bool dwmLoaded = false;
    std::function<bool(BOOL&)> DwmIsCompositionEnabled;
    std::function<bool(HWND, DWORD, const void*, DWORD)> DwmSetWindowAttribute;
    std::function<bool(HWND, const DWM_BLURBEHIND&)> DwmEnableBlurBehindWindow;
};

// The entries in force; bound on first use. Tests may change them.
TzpSystemEntries& SystemEntries();
// Binds every entry the system offers (and forgets any change made since).
void BindSystemEntries();
// Releases the composition library and forgets every entry (shutdown).
void ReleaseSystemEntries();

// ---- 2. System tests -------------------------------------------------------------------------

bool LayeredWindowsAvailable(DWORD version);
bool IsXPOrLater(DWORD version);
bool IsVistaOrLater(DWORD version);
bool IsWindows7(DWORD version);
bool IsWindows8OrLater(DWORD version);
// The same for the bound version.
bool LayeredWindowsAvailable();
bool IsXPOrLater();
bool IsVistaOrLater();
bool IsWindows7();
bool IsWindows8OrLater();

// ---- 3. Services -----------------------------------------------------------------------------

// Constant opacity of a layered window (no colour key); nothing without the call.
void SetWindowAlpha(HWND hwnd, BYTE alpha);

// Per-pixel-alpha windows can be shown now: the system has layered windows and the update call,
// which is there only while the screen blends.
bool PerPixelLayersAvailable();

// The work area (workArea) or the whole rectangle of the window's monitor. With one monitor, or
// without the monitor calls: the desktop work area, or (0, 0, screen width, screen height). A
// failing monitor query leaves out unchanged.
void GetMonitorArea(HWND hwnd, bool workArea, TRect& out);

// The system's scroll-bar information; without the call the bar is reported invisible and the
// result is false.
bool GetScrollBarInfoSafe(HWND hwnd, LONG bar, SCROLLBARINFO& info);

// False without the composition library or its call; otherwise the system's answer.
bool CompositionEnabled();
// Window transitions on or off (the forced-disabled attribute); nothing without the library.
void SetWindowTransitions(HWND hwnd, bool on);
// Blur behind the window, over region when given; nothing without the library.
void EnableBlurBehind(HWND hwnd, bool enable, const Region* region);

} // namespace zp
