/*
 * Answers monitor, metric and system-parameter queries from the monitor list the installed backend
 * reports, with the list's first entry as the primary. A monitor handle is its list index plus
 * one, so a null handle never names a monitor, and GetMonitorInfo turns a handle back into an
 * index. Every call reads the list afresh. When the list is empty, the metrics and the work area
 * fall back to fixed screen sizes. Most metrics are constants; the screen-sized ones come from the
 * primary monitor or from the union of all monitors.
 */
#include "platform/win/Monitors.h"

#include "platform/win/Backend.h"
#include "platform/win/Constants.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace zp {

namespace {

// Index 0 maps to handle value 1, which keeps nullptr free to mean no monitor.
HMONITOR ToHandle(size_t index) { return reinterpret_cast<HMONITOR>(uintptr_t(index + 1)); }

// Squared distance from a point to the nearest pixel of a rectangle whose right and bottom edges
// are exclusive; 0 inside it.
int64_t DistanceSq(const TRect& r, TPoint p)
{
    // The +1 counts the exclusive edge: for left 0 and right 100, x 100 is one pixel past the last
    // column, so dx is 1, while x -5 gives dx 5.
    int64_t dx = p.x < r.left ? r.left - p.x : p.x >= r.right ? p.x - r.right + 1 : 0;
    int64_t dy = p.y < r.top ? r.top - p.y : p.y >= r.bottom ? p.y - r.bottom + 1 : 0;
    // The squares are taken in 64 bits, so far-off points cannot overflow.
    return dx * dx + dy * dy;
}

TRect VirtualScreen()
{
    // With no monitors the result stays a default-constructed TRect.
    TRect u;
    for (auto& m : CurrentBackend().Monitors())
        u = u.United(m.rcMonitor);
    return u;
}

} // namespace

HMONITOR MonitorFromPoint(TPoint pt, DWORD flags)
{
    // The first monitor that contains the point wins, so where monitors overlap the lower index is
    // chosen.
    auto mons = CurrentBackend().Monitors();
    for (size_t i = 0; i < mons.size(); ++i)
        if (mons[i].rcMonitor.Contains(pt))
            return ToHandle(i);
    // For a point on no monitor: null under MONITOR_DEFAULTTONULL or when there are no monitors at
    // all; the primary under MONITOR_DEFAULTTOPRIMARY; any other flag picks the nearest monitor.
    if (flags == MONITOR_DEFAULTTONULL || mons.empty())
        return nullptr;
    if (flags == MONITOR_DEFAULTTOPRIMARY)
        return ToHandle(0);
    size_t best = 0;
    int64_t bestD = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < mons.size(); ++i) {
        int64_t d = DistanceSq(mons[i].rcMonitor, pt);
        // Strict less-than keeps the lower index when distances are equal.
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return ToHandle(best);
}

HMONITOR MonitorFromRect(const TRect& r, DWORD flags)
{
    auto mons = CurrentBackend().Monitors();
    // Picks the monitor that shares the largest area with r; the product is taken in 64 bits, and
    // ties keep the lower index.
    int64_t bestArea = 0;
    HMONITOR best = nullptr;
    for (size_t i = 0; i < mons.size(); ++i) {
        TRect x = mons[i].rcMonitor.Intersected(r);
        int64_t area = int64_t(x.Width()) * x.Height();
        if (!x.IsEmpty() && area > bestArea) {
            bestArea = area;
            best = ToHandle(i);
        }
    }
    // When no monitor overlaps r, or r is empty, the choice goes by r's centre point under the
    // same flags.
    if (best)
        return best;
    return MonitorFromPoint({r.left + r.Width() / 2, r.top + r.Height() / 2}, flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags)
{
    // A window that no longer exists maps to the primary monitor unless the caller asked for null.
    if (!IsWindow(hwnd))
        return flags == MONITOR_DEFAULTTONULL ? nullptr : ToHandle(0);
    TRect r;
    // Minimized and maximized windows are placed by their restored rectangle, not their current
    // one.
    if (IsIconic(hwnd) || IsZoomed(hwnd))
        GetRestoreRect(hwnd, r);
    else
        GetWindowRect(hwnd, r);
    return MonitorFromRect(r, flags);
}

bool GetMonitorInfo(HMONITOR monitor, MONITORINFO& out)
{
    auto mons = CurrentBackend().Monitors();
    // The handle value is the index plus one, so 0 and any value past the list fail.
    size_t i = reinterpret_cast<uintptr_t>(monitor);
    if (i == 0 || i > mons.size())
        return false;
    out.rcMonitor = mons[i - 1].rcMonitor;
    out.rcWork = mons[i - 1].rcWork;
    // Only the first monitor is marked primary.
    out.dwFlags = i == 1 ? DWORD(MONITORINFOF_PRIMARY) : 0u;
    return true;
}

std::vector<HMONITOR> EnumDisplayMonitors()
{
    std::vector<HMONITOR> out;
    auto n = CurrentBackend().Monitors().size();
    for (size_t i = 0; i < n; ++i)
        out.push_back(ToHandle(i));
    return out;
}

TRect GetPrimaryWorkArea()
{
    auto mons = CurrentBackend().Monitors();
    // Without monitors this returns the same fixed fallback that GetSystemMetrics uses for its
    // work area.
    return mons.empty() ? TRect(0, 0, 1280, 760) : mons.front().rcWork;
}

int GetSystemMetrics(int index)
{
    auto mons = CurrentBackend().Monitors();
    // Both rectangles fall back to fixed sizes when there are no monitors, so the screen metrics
    // never read an empty list.
    const TRect primary = mons.empty() ? TRect(0, 0, 1280, 800) : mons.front().rcMonitor;
    const TRect work = mons.empty() ? TRect(0, 0, 1280, 760) : mons.front().rcWork;
    switch (index) {
    case SM_CXSCREEN:
        return primary.Width();
    case SM_CYSCREEN:
        return primary.Height();
    case SM_CXFULLSCREEN:
        return work.Width();
    case SM_CYFULLSCREEN:
        // Work height less one caption: with the fallback work area this gives 760 - 23 = 737.
        return work.Height() - GetSystemMetrics(SM_CYCAPTION);
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return 17;
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXPADDEDBORDER:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
        return 75;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return 20;
    case SM_CXSIZE:
        return 36;
    case SM_CYSIZE:
        return 22;
    case SM_CYSMCAPTION:
        return 19;
    case SM_CXSMSIZE:
        return 22;
    case SM_CYSMSIZE:
        return 18;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE:
        return 19;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 15;
    case SM_CXMIN:
        return 136;
    case SM_CYMIN:
        return 39;
    case SM_CXMINTRACK:
        return 136;
    case SM_CYMINTRACK:
        return 39;
    case SM_CXMINIMIZED:
        return 160;
    case SM_CYMINIMIZED:
        return 28;
    case SM_CXMAXTRACK:
        // The virtual screen widened by 12 pixels on each side, 24 in all.
        return VirtualScreen().Width() + 2 * (4 + 4 + 4);
    case SM_CYMAXTRACK:
        return VirtualScreen().Height() + 2 * (4 + 4 + 4);
    case SM_CXMAXIMIZED:
        // The work area widened by 8 pixels on each side; with the 1280-wide fallback this gives
        // 1296.
        return work.Width() + 2 * 8;
    case SM_CYMAXIMIZED:
        return work.Height() + 2 * 8;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER:
        return 1;
    case SM_MOUSEPRESENT:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    case SM_SWAPBUTTON:
        return 0;
    case SM_MENUDROPALIGNMENT:
        return 0;
    case SM_XVIRTUALSCREEN:
        return VirtualScreen().left;
    case SM_YVIRTUALSCREEN:
        return VirtualScreen().top;
    case SM_CXVIRTUALSCREEN:
        return VirtualScreen().Width();
    case SM_CYVIRTUALSCREEN:
        return VirtualScreen().Height();
    case SM_CMONITORS:
        return int(mons.size());
    case SM_SAMEDISPLAYFORMAT:
        return 1;
    // Any metric not listed reads 0.
    default:
        return 0;
    }
}

// The fourth parameter is never read.
bool SystemParametersInfo(UINT action, UINT uiParam, void* pvParam, UINT)
{
    // Writes a boolean answer through pvParam as a BOOL; returns false and writes nothing when
    // pvParam is null.
    auto setBool = [&](bool v) {
        if (!pvParam)
            return false;
        *static_cast<BOOL*>(pvParam) = v ? 1 : 0;
        return true;
    };
    switch (action) {
    case SPI_GETWORKAREA:
        if (!pvParam)
            return false;
        *static_cast<TRect*>(pvParam) = GetPrimaryWorkArea();
        return true;
    case SPI_GETDRAGFULLWINDOWS:
        return setBool(detail::Sys().dragFullWindows);
    case SPI_SETDRAGFULLWINDOWS:
        // The new value comes in uiParam and pvParam is not read; the next SPI_GETDRAGFULLWINDOWS
        // reports the value stored here.
        detail::Sys().dragFullWindows = uiParam != 0;
        return true;
    case SPI_GETFLATMENU:
    case SPI_GETDROPSHADOW:
    case SPI_GETMENUANIMATION:
    case SPI_GETCOMBOBOXANIMATION:
        return setBool(true);
    case SPI_GETKEYBOARDCUES:
        return setBool(false);
    case SPI_GETWHEELSCROLLLINES:
    case SPI_GETMENUSHOWDELAY:
        if (!pvParam)
            return false;
        *static_cast<UINT*>(pvParam) = action == SPI_GETWHEELSCROLLLINES ? 3 : 400;
        return true;
    default:
        // Any other action returns false and writes nothing.
        return false;
    }
}

// Packs major 10 into the low byte, minor 0 into the next byte, and the build into the high word.
DWORD GetVersion() { return DWORD(10) | (DWORD(0) << 8) | (DWORD(19045) << 16); }

// Composition counts as on exactly when the backend blends layered windows.
bool DwmIsCompositionEnabled() { return CurrentBackend().BlendsLayeredWindows(); }

} // namespace zp
