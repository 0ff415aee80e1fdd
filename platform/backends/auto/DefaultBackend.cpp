/*
 * Picks and builds the window-system backend and takes pictures from it. CreateDefaultBackend
 * reads ZEPHRA_BACKEND first and otherwise probes the X11 display when the build has it, falling
 * back to the headless screen; CreateBackend does the construction for either kind. KindOf,
 * CaptureScreen and CaptureWindow tell the kinds apart by dynamic_cast, so any other Backend
 * subclass counts as headless and gives empty pictures. SaveScreenshot builds on the two captures.
 */
#include "platform/backends/auto/DefaultBackend.h"

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/base/Exceptions.h"
#include "platform/win/Constants.h"
#include "platform/win/Window.h"
#ifdef ZP_HAVE_X11
#include "platform/backends/x11/X11Backend.h"
#endif

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zp {

bool X11BackendBuilt()
{
#ifdef ZP_HAVE_X11
    return true;
#else
    return false;
#endif
}

// Any kind other than X11 builds the headless screen; asking for X11 in a build without it raises
// EInvalidOperation rather than falling back.
std::unique_ptr<Backend> CreateBackend(BackendKind kind)
{
    if (kind == BackendKind::X11) {
#ifdef ZP_HAVE_X11
        return std::make_unique<x11::X11Backend>();
#else
        throw EInvalidOperation("backend: this build has no X11 backend");
#endif
    }
    return std::make_unique<headless::HeadlessScreen>();
}

std::unique_ptr<Backend> CreateDefaultBackend()
{
    const char* env = std::getenv("ZEPHRA_BACKEND");
    // An unset variable reads as empty, which leaves the choice to the display probe below; the
    // comparisons are exact, so "X11" is rejected by the check that follows.
    const std::string_view forced = env ? env : "";
    if (forced == "x11")
        return CreateBackend(BackendKind::X11);
    if (forced == "headless")
        return CreateBackend(BackendKind::Headless);
    if (!forced.empty())
        throw EConvertError("ZEPHRA_BACKEND: \"" + std::string(forced) + "\" is neither x11 nor headless");
#ifdef ZP_HAVE_X11
    // Without ZEPHRA_BACKEND, X11 is used only when a display answers; otherwise, as in builds
    // without X11, the headless screen is used.
    if (x11::X11Backend::DisplayAvailable())
        return CreateBackend(BackendKind::X11);
#endif
    return CreateBackend(BackendKind::Headless);
}

// The (void) cast keeps the parameter used in builds without X11, where the dynamic_cast is
// compiled out.
BackendKind KindOf(const Backend& backend)
{
#ifdef ZP_HAVE_X11
    if (dynamic_cast<const x11::X11Backend*>(&backend))
        return BackendKind::X11;
#endif
    (void)backend;
    return BackendKind::Headless;
}

Bitmap CaptureScreen(Backend& backend)
{
#ifdef ZP_HAVE_X11
    if (auto* x = dynamic_cast<x11::X11Backend*>(&backend)) {
        x->Sync();
        return x->CaptureScreen();
    }
#endif
    if (auto* h = dynamic_cast<headless::HeadlessScreen*>(&backend))
        return h->Capture();
    return Bitmap();
}

Bitmap CaptureWindow(Backend& backend, HWND hwnd)
{
    // A null or stale handle gives an empty picture, which SaveScreenshot turns into
    // EInvalidOperation.
    if (!IsWindow(hwnd))
        return Bitmap();
#ifdef ZP_HAVE_X11
    if (auto* x = dynamic_cast<x11::X11Backend*>(&backend)) {
        x->Sync();
        return x->CaptureScreen(GetWindowRect(hwnd));
    }
#endif
    if (auto* h = dynamic_cast<headless::HeadlessScreen*>(&backend)) {
        Bitmap screen = h->Capture();
        // Clipping to the screen keeps only the visible part: a 100 px wide window at left -30
        // gives a 70 px wide picture taken from screen column 0.
        const TRect r = GetWindowRect(hwnd).Intersected(screen.Bounds());
        if (r.IsEmpty())
            return Bitmap();
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgra32);
        // Each row copies Width() * 4 bytes starting 4 * left bytes into the screen row, since
        // Bgra32 has four bytes per pixel.
        for (int32_t y = 0; y < r.Height(); ++y)
            std::copy_n(
                screen.Scanline(r.top + y) + size_t(r.left) * 4, size_t(r.Width()) * 4, out.Scanline(y));
        return out;
    }
    return Bitmap();
}

void SaveScreenshot(Backend& backend, HWND hwnd, const std::string& path)
{
    // A null hwnd means the whole screen.
    Bitmap picture = hwnd ? CaptureWindow(backend, hwnd) : CaptureScreen(backend);
    if (picture.IsEmpty())
        throw EInvalidOperation(path + ": nothing to save (no picture from this backend)");
    SaveBitmapAsPng(picture, path);
}

} // namespace zp
