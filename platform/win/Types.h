#pragma once
// The window system's basic types: handles, message parameters, window procedures and the
// structures that travel in messages. Pointers to structures travel in LPARAM as the window
// system does it (WINDOWPOS*, MINMAXINFO*, NCCALCSIZE_PARAMS*, CREATESTRUCT*, TRect*).

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zp {

class DC;

// A window handle is weak: a pointer-sized id that is never reused, so a stale handle is
// detected by IsWindow. Null is "no window".
struct HWND__;
using HWND = HWND__*;
struct HMONITOR__;
using HMONITOR = HMONITOR__*;
using HDC = DC*;

using UINT = uint32_t;
using DWORD = uint32_t;
using WORD = uint16_t;
using BYTE = uint8_t;
using ATOM = uint16_t;
using LONG = int32_t;
using BOOL = int;
using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using ULONG_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using HANDLE = void*;

// A window procedure. Closures are allowed, so the framework can bind an object; a procedure
// replaced with SetWindowProc is handed back as a value and can be put back exactly.
using WNDPROC = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// Special insert-after values of SetWindowPos.
inline const HWND HWND_TOP = reinterpret_cast<HWND>(intptr_t(0));
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(intptr_t(1));
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(intptr_t(-1));
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(intptr_t(-2));

// --- parameter packing --------------------------------------------------------------------
constexpr WORD LOWORD(uintptr_t v) { return WORD(v & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t v) { return WORD((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(DWORD((WORD(lo)) | (DWORD(WORD(hi)) << 16))); }
constexpr WPARAM MAKEWPARAM(int lo, int hi) { return WPARAM(DWORD((WORD(lo)) | (DWORD(WORD(hi)) << 16))); }
constexpr LRESULT MAKELRESULT(int lo, int hi) { return LRESULT(MAKELPARAM(lo, hi)); }
// Signed coordinates packed in an LPARAM (screen points can be negative on a second monitor).
constexpr int GET_X_LPARAM(LPARAM lp) { return int(int16_t(LOWORD(uintptr_t(lp)))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return int(int16_t(HIWORD(uintptr_t(lp)))); }
constexpr LPARAM PointToLParam(TPoint p) { return MAKELPARAM(p.x, p.y); }
constexpr TPoint LParamToPoint(LPARAM lp) { return {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wp) { return int(int16_t(HIWORD(wp))); }
constexpr int GET_KEYSTATE_WPARAM(WPARAM wp) { return int(LOWORD(wp)); }

// --- structures ---------------------------------------------------------------------------
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    TPoint pt;
};

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    int32_t cx = 0;
    int32_t cy = 0;
    UINT flags = 0;
};

struct MINMAXINFO {
    TPoint ptReserved;
    TPoint ptMaxSize;
    TPoint ptMaxPosition;
    TPoint ptMinTrackSize;
    TPoint ptMaxTrackSize;
};

// rgrc[0]: in the proposed window rectangle, out the client rectangle (both in the parent's
// client coordinates, screen for top-level windows); rgrc[1], rgrc[2]: the old window and
// client rectangles.
struct NCCALCSIZE_PARAMS {
    TRect rgrc[3];
    WINDOWPOS* lppos = nullptr;
};

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HWND hwndParent = nullptr;
    intptr_t id = 0;
    int32_t cy = 0;
    int32_t cx = 0;
    int32_t y = 0;
    int32_t x = 0;
    DWORD style = 0;
    std::string name;
    std::string className;
    DWORD exStyle = 0;
};

// WM_STYLECHANGING / WM_STYLECHANGED (wParam = GWL_STYLE or GWL_EXSTYLE).
struct STYLESTRUCT {
    DWORD styleOld = 0;
    DWORD styleNew = 0;
};

struct BLENDFUNCTION {
    BYTE BlendOp = 0; // AC_SRC_OVER
    BYTE BlendFlags = 0;
    BYTE SourceConstantAlpha = 255;
    BYTE AlphaFormat = 0; // AC_SRC_ALPHA for per-pixel alpha
};

struct MONITORINFO {
    DWORD cbSize = 40;
    TRect rcMonitor;
    TRect rcWork;
    DWORD dwFlags = 0; // MONITORINFOF_PRIMARY
};

// A window class. The cursor and icon are not kept (the screen has no cursor shapes);
// hbrBackground is a colour (system colours allowed) or clNone for "no background erase".
struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc;
    TColor hbrBackground = clNone;
    std::string lpszClassName;
};

} // namespace zp
