// The run-time choice of backend and pictures from whichever one is active.

#include "platform/backends/auto/DefaultBackend.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/Bitmap.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zp::test {
namespace {

// Sets ZEPHRA_BACKEND for one scope.
struct ForcedBackend {
    // A null value unsets the variable so a case can test the default; the destructor unsets it
    // whatever it held before.
    explicit ForcedBackend(const char* value)
    {
        if (value)
            setenv("ZEPHRA_BACKEND", value, 1);
        else
            unsetenv("ZEPHRA_BACKEND");
    }
    ~ForcedBackend() { unsetenv("ZEPHRA_BACKEND"); }
};

TEST(DefaultBackendTest, TheEnvironmentChoosesAndADisplayIsPreferred)
{
    struct Case {
        const char* env;
        BackendKind kind;
    };
    // The tests run with a display, so the default is X11.
    const Case cases[]
        = {{nullptr, BackendKind::X11}, {"x11", BackendKind::X11}, {"headless", BackendKind::Headless}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env ? c.env : "(unset)");
        ForcedBackend env(c.env);
        // Each backend lives only for its loop iteration and is destroyed before the next case
        // creates one.
        auto backend = CreateDefaultBackend();
        EXPECT_EQ(KindOf(*backend), c.kind);
        EXPECT_EQ(&CurrentBackend(), backend.get()); // installed while it lives
    }
    // An unknown name throws EConvertError rather than falling back to a default.
    ForcedBackend bad("wayland");
    EXPECT_THROW(CreateDefaultBackend(), EConvertError);
}

TEST(DefaultBackendTest, ScreenshotsComeFromEitherBackend)
{
    for (BackendKind kind : {BackendKind::Headless, BackendKind::X11}) {
        SCOPED_TRACE(kind == BackendKind::X11 ? "x11" : "headless");
        // Resetting before each backend lets ShotClass be registered anew and the window start
        // from nothing on both passes.
        ResetWindowSystem();
        auto backend = CreateBackend(kind);
        WNDCLASS wc;
        wc.lpszClassName = "ShotClass";
        wc.hbrBackground = RGB(12, 34, 200);
        wc.lpfnWndProc = DefWindowProc;
        RegisterClass(wc);
        HWND h = CreateWindowEx(0, "ShotClass", "", WS_POPUP | WS_VISIBLE, 40, 30, 120, 80, nullptr);
        // Lets the window paint its background before it is captured.
        ProcessMessages();
        Bitmap shot = CaptureWindow(*backend, h);
        ASSERT_EQ(shot.Width(), 120);
        ASSERT_EQ(shot.Height(), 80);
        EXPECT_EQ(shot.GetPixel(60, 40), RGB(12, 34, 200));
        // Screen point (100, 70) is window origin (40, 30) plus (60, 40), the same pixel checked
        // in the window capture.
        EXPECT_EQ(CaptureScreen(*backend).GetPixel(100, 70), RGB(12, 34, 200));

        // The file is written to the temp directory, checked to be non-empty and removed.
        const auto path = std::filesystem::temp_directory_path() / "zephra_x11_shot.png";
        SaveScreenshot(*backend, h, path.string());
        EXPECT_GT(std::filesystem::file_size(path), 0u);
        std::filesystem::remove(path);
        ResetWindowSystem();
    }
}

} // namespace
} // namespace zp::test
