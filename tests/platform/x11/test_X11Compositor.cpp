// A compositing manager (xcompmgr) that starts or ends while the program runs: the backend
// follows it, tells the windows (WM_DWMCOMPOSITIONCHANGED), gives windows made from then on the
// visual that blends, and cuts per-pixel alpha into a shape again once it has gone.

#include "CompositorProcess.h"
#include "X11TestSupport.h"

namespace zp::test {
namespace {

using X11CompositorTest = X11Test;

// Left half fully transparent, right half premultiplied red of alpha 128.
HWND MakeHalfRedLayer(TRect r)
{
    Bitmap b(r.Width(), r.Height(), PixelFormat::Bgra32);
    for (int32_t y = 0; y < r.Height(); ++y)
        for (int32_t x = r.Width() / 2; x < r.Width(); ++x)
            b.SetPixel32(x, y, 0x80800000u);
    WNDCLASS wc;
    wc.lpszClassName = "X11CompositorLayer";
    wc.lpfnWndProc = DefWindowProc;
    RegisterClass(wc);
    HWND h = CreateWindowEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, "X11CompositorLayer", "", WS_POPUP, r.left,
        r.top, r.Width(), r.Height(), nullptr);
    BLENDFUNCTION blend {0, 0, 255, 1 /* AC_SRC_ALPHA */};
    TPoint origin {0, 0};
    TSize size {r.Width(), r.Height()};
    TPoint pos = r.TopLeft();
    EXPECT_TRUE(UpdateLayeredWindow(h, &pos, &size, &b, &origin, 0, &blend, ULW_ALPHA));
    ShowWindow(h, SW_SHOWNOACTIVATE);
    return h;
}

bool Near(uint32_t got, uint32_t want, int tolerance = 4)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

TEST_F(X11CompositorTest, StartAndEndWhileRunningAreFollowedAndTold)
{
    if (backend->CompositorRunning())
        GTEST_SKIP() << "a compositing manager is running already";
    auto plain = Make(WS_POPUP | WS_VISIBLE, TRect(700, 100, 800, 200));
    ASSERT_FALSE(DwmIsCompositionEnabled());
    ForeignWindow below(TRect(50, 50, 600, 500), 0xFFFFFF);

    CompositorProcess compositor;
    if (!compositor.Running())
        GTEST_SKIP() << "xcompmgr is not available";
    ASSERT_TRUE(PumpUntil([&] { return backend->CompositorRunning(); }));
    EXPECT_TRUE(DwmIsCompositionEnabled());
    EXPECT_EQ(plain.log->Count(WM_DWMCOMPOSITIONCHANGED), 1u);

    // A layer made now blends: premultiplied red of alpha 128 over white is 255, 127, 127.
    MakeHalfRedLayer(TRect(100, 100, 300, 200));
    EXPECT_TRUE(PumpUntil([&] {
        return Near(ScreenRgb({250, 150}), 0xFF7F7F);
    })) << std::hex
        << ScreenRgb({250, 150});
    EXPECT_EQ(ScreenRgb({150, 150}), 0xFFFFFFu);

    compositor.Stop();
    ASSERT_TRUE(PumpUntil([&] { return !backend->CompositorRunning(); }));
    EXPECT_FALSE(DwmIsCompositionEnabled());
    EXPECT_EQ(plain.log->Count(WM_DWMCOMPOSITIONCHANGED), 2u);
    // Nothing blends any more: the transparent half is cut away and shows what is below.
    Settle();
    EXPECT_EQ(ScreenRgb({150, 150}), 0xFFFFFFu);
}

// Without XFixes the end of a manager shows as its selection window going away.
TEST_F(X11CompositorTest, WithoutXFixesTheManagersEndIsSeenByItsWindow)
{
    backend.reset();
    CompositorProcess compositor;
    if (!compositor.Running()) {
        backend = std::make_unique<x11::X11Backend>();
        GTEST_SKIP() << "xcompmgr is not available";
    }
    x11::X11Options options;
    options.useXFixes = false;
    backend = std::make_unique<x11::X11Backend>(options);
    ASSERT_TRUE(backend->CompositorRunning());
    auto plain = Make(WS_POPUP | WS_VISIBLE, TRect(700, 100, 800, 200));
    compositor.Stop();
    EXPECT_TRUE(PumpUntil([&] { return !backend->CompositorRunning(); }));
    EXPECT_EQ(plain.log->Count(WM_DWMCOMPOSITIONCHANGED), 1u);
}

} // namespace
} // namespace zp::test
