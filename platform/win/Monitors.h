#pragma once
// Monitors (from the installed backend), system metrics, system parameters and the system
// version. The platform reports a current desktop: version 10.0, layered windows and desktop
// composition available, metrics of a 96 dpi screen.

#include "platform/win/Types.h"

#include <vector>

namespace zp {

HMONITOR MonitorFromPoint(TPoint pt, DWORD flags);
HMONITOR MonitorFromRect(const TRect& r, DWORD flags);
HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
bool GetMonitorInfo(HMONITOR monitor, MONITORINFO& out);
std::vector<HMONITOR> EnumDisplayMonitors();
TRect GetPrimaryWorkArea();

int GetSystemMetrics(int index);
// SPI_GETWORKAREA: pvParam is a TRect*. SPI_GETDRAGFULLWINDOWS (and the other boolean queries):
// pvParam is a BOOL*. SPI_SETDRAGFULLWINDOWS: uiParam is the new value.
bool SystemParametersInfo(UINT action, UINT uiParam, void* pvParam, UINT winIni = 0);

// Major version in the low byte, minor in the next byte, build in the high word.
DWORD GetVersion();
// Desktop composition is on (the compositing screen blends layered windows).
bool DwmIsCompositionEnabled();

} // namespace zp
