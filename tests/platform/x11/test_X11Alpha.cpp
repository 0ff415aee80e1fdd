// Layered windows on X: per-pixel alpha as a shape without a compositor, blending and constant
// opacity with one (xcompmgr, when installed).

#include "CompositorProcess.h"
#include "X11TestSupport.h"

#include <cstdlib>

namespace zp::test {
namespace {

using X11AlphaTest = X11Test;

// Left half fully transparent, right half premultiplied red of the given alpha.
Bitmap HalfRed(int32_t w, int32_t h, uint8_t alpha)
{
    Bitmap b(w, h, PixelFormat::Bgra32);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = w / 2; x < w; ++x)
            b.SetPixel32(x, y, (uint32_t(alpha) << 24) | (uint32_t(alpha) << 16));
    return b;
}

HWND MakeLayered(X11Test& t, TRect r, const Bitmap& content, uint8_t constantAlpha = 255)
{
    (void)t;
    WNDCLASS wc;
    wc.lpszClassName = "X11AlphaLayer";
    wc.lpfnWndProc = DefWindowProc;
    RegisterClass(wc);
    HWND h = CreateWindowEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, "X11AlphaLayer", "", WS_POPUP, r.left, r.top,
        r.Width(), r.Height(), nullptr);
    BLENDFUNCTION blend {0, 0, constantAlpha, 1 /* AC_SRC_ALPHA */};
    TPoint origin {0, 0};
    TSize size {r.Width(), r.Height()};
    TPoint pos = r.TopLeft();
    EXPECT_TRUE(UpdateLayeredWindow(h, &pos, &size, &content, &origin, 0, &blend, ULW_ALPHA));
    ShowWindow(h, SW_SHOWNOACTIVATE);
    return h;
}

TEST_F(X11AlphaTest, WithoutACompositorPerPixelAlphaBecomesTheShape)
{
    if (backend->CompositorRunning())
        GTEST_SKIP() << "a compositing manager is running";
    ForeignWindow below(TRect(50, 50, 600, 500), 0x00FF00);
    HWND layer = MakeLayered(*this, TRect(100, 100, 300, 200), HalfRed(200, 100, 255));
    Settle();
    EXPECT_EQ(ScreenRgb({150, 150}), 0x00FF00u); // transparent half: what is below
    EXPECT_EQ(ScreenRgb({250, 150}), 0xFF0000u);
    if (!HaveXdotool())
        return;
    // The transparent half takes no clicks either.
    const int before = below.Presses();
    Xdotool("mousemove 150 150 click 1");
    EXPECT_TRUE(PumpUntil([&] { return below.Presses() == before + 1; }));
    (void)layer;
}

bool Near(uint32_t got, uint32_t want, int tolerance = 3)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

TEST_F(X11AlphaTest, WithACompositorPerPixelAndConstantAlphaBlendOverTheWindowBelow)
{
    backend.reset();
    CompositorProcess compositor;
    if (!compositor.Running()) {
        backend = std::make_unique<x11::X11Backend>();
        GTEST_SKIP() << "xcompmgr is not available";
    }
    backend = std::make_unique<x11::X11Backend>();
    ASSERT_TRUE(backend->CompositorRunning());
    ForeignWindow below(TRect(50, 50, 600, 500), 0xFFFFFF);
    // Premultiplied red of alpha 128 over white: 255, 127, 127.
    HWND layer = MakeLayered(*this, TRect(100, 100, 300, 200), HalfRed(200, 100, 128));
    EXPECT_TRUE(PumpUntil([&] {
        return Near(ScreenRgb({250, 150}), 0xFF7F7F);
    })) << std::hex
        << ScreenRgb({250, 150});
    EXPECT_EQ(ScreenRgb({150, 150}), 0xFFFFFFu);

    // A constant opacity of 128 on top halves it again: alpha 64, red 64 over white.
    BLENDFUNCTION blend {0, 0, 128, 1};
    const Bitmap content = HalfRed(200, 100, 128);
    const TPoint origin {0, 0};
    EXPECT_TRUE(UpdateLayeredWindow(layer, nullptr, nullptr, &content, &origin, 0, &blend, ULW_ALPHA));
    EXPECT_TRUE(PumpUntil([&] {
        return Near(ScreenRgb({250, 150}), 0xFFBFBF, 4);
    })) << std::hex
        << ScreenRgb({250, 150});
    DestroyWindow(layer);
    backend.reset();
}

} // namespace
} // namespace zp::test
