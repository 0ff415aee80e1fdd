// Project1: the demonstration's program start. It initialises the application, creates the main
// form TForm1 (Unit1) and runs the message loop, on the X display when one answers and on the
// headless screen otherwise (ZEPHRA_BACKEND=x11|headless forces either).
//
//   zephra-demo [--screenshot FILE.png] [--window] [--seconds N] [--skin INDEX] [--version]
//
// Headless it lets start-up finish (the fade-in runs on the screen's manual clock), saves the
// screen as PNG (FILE, or demo.png) and ends. On X it runs until the form is closed or N seconds
// have passed; with --screenshot it saves what the X server shows once the form has been drawn.
// --window saves only the rectangle of the program's windows (the main window with its layered
// border) instead of the whole screen.
// ZEPHRA_UI_DUMP=FILE keeps the automation tree (docs/automation.md) in FILE.

#include "demo/Unit1.h"
#include "gridpainter/zpaDevExSkin.h"
#include "platform/backends/auto/DefaultBackend.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/Bitmap.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/Window.h"
#include "skin/zpSkinData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace zp;

namespace {

// Headless start-up (fade-in, first paints) is over well within this much manual-clock time; on X
// the form has been presented and drawn by then.
constexpr UINT kScreenshotDelayMs = 700;

struct Options {
    std::string screenshot;
    bool windowOnly = false; // the screenshot holds the program's windows only
    int seconds = 0;
    int skin = 0; // item of the skin list to start with
};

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

int Run(const Options& options)
{
    std::unique_ptr<Backend> backend = CreateDefaultBackend();
    const bool onX11 = KindOf(*backend) == BackendKind::X11;
    const std::string screenshot = options.screenshot.empty() && !onX11 ? "demo.png" : options.screenshot;
    // The forms go before the window system they live in.
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;

    Application->Initialize();
    // The grid painter joins the painter registry before any form exists.
    RegisterZpfSkinPainter();
    TForm1* Form1 = nullptr;
    Application->CreateForm<TForm1>(&Form1);
    if (options.skin != 0)
        Form1->zpSkinData1->SetSkinIndex(options.skin);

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
            Form1->Close();
        });
    } else {
        if (!screenshot.empty())
            After(kScreenshotDelayMs, save);
        if (options.seconds > 0)
            After(UINT(options.seconds) * 1000, [&] { Form1->Close(); });
    }
    Application->Run();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            options.screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--window"))
            options.windowOnly = true;
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            options.seconds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--skin") && i + 1 < argc)
            options.skin = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--version")) {
            std::printf("zephra-demo %s\n", ZP_VERSION);
            return 0;
        } else {
            // --help asks for the usage; anything else is a usage error, told on standard error.
            const bool help = !std::strcmp(argv[i], "--help");
            std::fprintf(help ? stdout : stderr,
                "usage: %s [--screenshot FILE.png] [--window] [--seconds N] [--skin INDEX] [--version]\n"
                "Shows the demonstration on the X display when one answers, else on the headless\n"
                "screen (saving a screenshot and ending); ZEPHRA_BACKEND=x11|headless forces either.\n"
                "\"Change skin...\" chooses a skin in a dialog; F2 steps through the skins.\n",
                argv[0]);
            return help ? 0 : 2;
        }
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zephra-demo: %s\n", e.what());
        return 1;
    }
}
