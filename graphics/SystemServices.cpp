#include "graphics/SystemServices.h"

#include "platform/win/Backend.h"
#include "platform/win/Windows.h"

namespace zp {

namespace {

struct EntryState {
    TzpSystemEntries entries;
    bool bound = false;
    // The screen the entries were bound for: what it can show decides the layered-window entry,
    // so a new screen binds again (unless the entries were released on purpose).
    const Backend* boundFor = nullptr;
    // Whether that screen blended when the layered-window entry was last decided.
    bool boundBlends = false;
};

EntryState& State()
{
    static EntryState state;
    return state;
}

// Per-pixel-alpha windows only where the screen blends them: without that a glow or a soft shadow
// would stand as an opaque block over the form, so the feature stays off.
void DecideUpdateLayeredWindow(EntryState& state)
{
    state.boundBlends = CurrentBackend().BlendsLayeredWindows();
    if (state.boundBlends)
        state.entries.UpdateLayeredWindow
            = [](HWND hwnd, const TPoint* pos, const TSize* size, const Bitmap* src, const TPoint* srcPt,
                  TColor key, const BLENDFUNCTION* blend, DWORD flags) {
                  return zp::UpdateLayeredWindow(hwnd, pos, size, src, srcPt, key, blend, flags);
              };
    else
        state.entries.UpdateLayeredWindow = nullptr;
}

int Major(DWORD version) { return int(version & 0xFF); }
int Minor(DWORD version) { return int((version >> 8) & 0xFF); }

} // namespace

// ---- 1. Bound entries ------------------------------------------------------------------------

TzpSystemEntries& SystemEntries()
{
    EntryState& state = State();
    if (!state.bound || (state.boundFor && state.boundFor != &CurrentBackend()))
        BindSystemEntries();
    else if (state.boundFor && state.boundBlends != CurrentBackend().BlendsLayeredWindows())
        // A compositing manager started or stopped: only that entry follows, other changes stay.
        DecideUpdateLayeredWindow(state);
    return state.entries;
}

void BindSystemEntries()
{
    TzpSystemEntries e;
    e.version = GetVersion();
    // Every system our window system stands in for is of the wide-character family.
    e.ntPlatform = true;
    e.MonitorFromWindow = [](HWND hwnd, DWORD flags) { return zp::MonitorFromWindow(hwnd, flags); };
    e.GetMonitorInfo = [](HMONITOR monitor, MONITORINFO& info) { return zp::GetMonitorInfo(monitor, info); };
    e.GetScrollBarInfo = [](HWND hwnd, LONG objectId, SCROLLBARINFO& info) {
        return zp::GetScrollBarInfo(hwnd, objectId, info);
    };
    e.SetLayeredWindowAttributes = [](HWND hwnd, TColor key, BYTE alpha, DWORD flags) {
        return zp::SetLayeredWindowAttributes(hwnd, key, alpha, flags);
    };
    // The composition state is known; window attributes and blur behind are not offered.
    e.dwmLoaded = true;
    e.DwmIsCompositionEnabled = [](BOOL& enabled) {
        enabled = zp::DwmIsCompositionEnabled() ? 1 : 0;
        return true;
    };
    EntryState& state = State();
    state.entries = std::move(e);
    DecideUpdateLayeredWindow(state);
    state.bound = true;
    state.boundFor = &CurrentBackend();
}

void ReleaseSystemEntries()
{
    State().entries = TzpSystemEntries {};
    // Stays released until someone binds again explicitly.
    State().bound = true;
    State().boundFor = nullptr;
}

// ---- 2. System tests -------------------------------------------------------------------------

bool LayeredWindowsAvailable(DWORD version)
{
    return Major(version) > 5 || (Major(version) == 5 && Minor(version) <= 2);
}

// 5.2 (the server and 64-bit editions) came after 5.1, so it counts as well.
bool IsXPOrLater(DWORD version) { return Major(version) > 5 || (Major(version) == 5 && Minor(version) >= 1); }

bool IsVistaOrLater(DWORD version) { return Major(version) > 5; }

bool IsWindows7(DWORD version) { return Major(version) == 6 && Minor(version) == 1; }

// 6.3 (8.1) is later than 8 too.
bool IsWindows8OrLater(DWORD version)
{
    return Major(version) > 6 || (Major(version) == 6 && Minor(version) >= 2);
}

bool LayeredWindowsAvailable() { return LayeredWindowsAvailable(SystemEntries().version); }
bool IsXPOrLater() { return IsXPOrLater(SystemEntries().version); }
bool IsVistaOrLater() { return IsVistaOrLater(SystemEntries().version); }
bool IsWindows7() { return IsWindows7(SystemEntries().version); }
bool IsWindows8OrLater() { return IsWindows8OrLater(SystemEntries().version); }

// ---- 3. Services -----------------------------------------------------------------------------

void SetWindowAlpha(HWND hwnd, BYTE alpha)
{
    auto& e = SystemEntries();
    if (e.SetLayeredWindowAttributes)
        e.SetLayeredWindowAttributes(hwnd, 0, alpha, LWA_ALPHA);
}

bool PerPixelLayersAvailable() { return LayeredWindowsAvailable() && SystemEntries().UpdateLayeredWindow; }

void GetMonitorArea(HWND hwnd, bool workArea, TRect& out)
{
    auto& e = SystemEntries();
    if (GetSystemMetrics(SM_CMONITORS) > 1 && e.MonitorFromWindow && e.GetMonitorInfo) {
        MONITORINFO info;
        HMONITOR monitor = e.MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST);
        if (monitor && e.GetMonitorInfo(monitor, info))
            out = workArea ? info.rcWork : info.rcMonitor;
        return;
    }
    if (workArea) {
        TRect r;
        if (SystemParametersInfo(SPI_GETWORKAREA, 0, &r))
            out = r;
    } else {
        out = TRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
}

bool GetScrollBarInfoSafe(HWND hwnd, LONG bar, SCROLLBARINFO& info)
{
    auto& e = SystemEntries();
    if (e.GetScrollBarInfo)
        return e.GetScrollBarInfo(hwnd, bar, info);
    info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return false;
}

bool CompositionEnabled()
{
    auto& e = SystemEntries();
    if (!e.dwmLoaded || !e.DwmIsCompositionEnabled)
        return false;
    BOOL enabled = 0;
    return e.DwmIsCompositionEnabled(enabled) && enabled != 0;
}

void SetWindowTransitions(HWND hwnd, bool on)
{
    auto& e = SystemEntries();
    if (!e.dwmLoaded || !e.DwmSetWindowAttribute)
        return;
    const BOOL disabled = on ? 0 : 1;
    e.DwmSetWindowAttribute(hwnd, DWMWA_TRANSITIONS_FORCEDISABLED, &disabled, DWORD(sizeof(disabled)));
}

void EnableBlurBehind(HWND hwnd, bool enable, const Region* region)
{
    auto& e = SystemEntries();
    if (!e.dwmLoaded || !e.DwmEnableBlurBehindWindow)
        return;
    DWM_BLURBEHIND bb;
    bb.dwFlags = DWM_BB_ENABLE;
    if (region) {
        bb.dwFlags |= DWM_BB_BLURREGION;
        bb.hRgnBlur = region;
    }
    bb.fEnable = enable ? 1 : 0;
    bb.fTransitionOnMaximized = 0;
    e.DwmEnableBlurBehindWindow(hwnd, bb);
}

} // namespace zp
