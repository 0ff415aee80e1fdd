#include "demo/Startup.h"

#include "platform/backends/auto/DefaultBackend.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/Bitmap.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zp {

namespace {

// Headless start-up (fade-in, first paints) is over well within this much manual-clock time; on X
// the form has been presented and drawn by then.
constexpr UINT kScreenshotDelayMs = 700;

// A timer owned by the application (freed with the forms) that fires once.
void After(UINT ms, std::function<void()> action)
{
    auto* timer = new TTimer(Application);
    timer->SetInterval(ms);
    timer->OnTimer = [timer, action = std::move(action)](TObject*) {
        timer->SetEnabled(false);
        action();
    };
    timer->SetEnabled(true);
}

// Saves the part of the screen the program's visible windows cover. A skin's frame may lie
// partly in the layered border's own windows around the form, so the form's rectangle is not
// enough.
void SaveWindowsScreenshot(Backend& backend, const std::string& path)
{
    const Bitmap screen = CaptureScreen(backend);
    TRect r;
    for (HWND h : EnumTopLevelWindows())
        if (IsWindowVisible(h))
            r.Unite(GetWindowRect(h));
    r = r.Intersected(screen.Bounds());
    if (r.IsEmpty())
        throw EInvalidOperation(path + ": no window to save");
    Bitmap out(r.Width(), r.Height(), PixelFormat::Bgra32);
    for (int32_t y = 0; y < r.Height(); ++y)
        std::copy_n(screen.Scanline(r.top + y) + size_t(r.left) * 4, size_t(r.Width()) * 4, out.Scanline(y));
    SaveBitmapAsPng(out, path);
}

} // namespace

bool ParseStartOption(int& i, int argc, char** argv, StartOptions& options)
{
    if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
        options.screenshot = argv[++i];
    else if (!std::strcmp(argv[i], "--window"))
        options.windowOnly = true;
    else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
        options.seconds = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--skin") && i + 1 < argc)
        options.skin = std::atoi(argv[++i]);
    else
        return false;
    return true;
}

int RunMainForm(const StartOptions& options, const std::string& defaultScreenshot,
    const std::function<TForm*()>& createForm)
{
    std::unique_ptr<Backend> backend = CreateDefaultBackend();
    const bool onX11 = KindOf(*backend) == BackendKind::X11;
    const std::string screenshot
        = options.screenshot.empty() && !onX11 ? defaultScreenshot : options.screenshot;
    // The forms go before the window system they live in.
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;

    Application->Initialize();
    TForm* form = createForm();

    auto save = [&] {
        FlushUiDump(); // the automation tree of what the screenshot shows
        if (options.windowOnly)
            SaveWindowsScreenshot(*backend, screenshot);
        else
            SaveScreenshot(*backend, nullptr, screenshot);
        if (onX11)
            std::printf(
                "screenshot written to %s (X display %s)\n", screenshot.c_str(), std::getenv("DISPLAY"));
        else
            std::printf("screenshot written to %s (headless screen)\n", screenshot.c_str());
        std::fflush(stdout);
    };
    if (!onX11) {
        After(kScreenshotDelayMs, [&] {
            save();
            form->Close();
        });
    } else {
        if (!screenshot.empty())
            After(kScreenshotDelayMs, save);
        if (options.seconds > 0)
            After(UINT(options.seconds) * 1000, [&] { form->Close(); });
    }
    Application->Run();
    return 0;
}

} // namespace zp
