// Window regions and layered windows: what the screen shows and what the mouse hits.

#include "WinTestSupport.h"

#include "platform/backends/headless/Compositor.h"

namespace zp::test {
namespace {

using ShapeTest = WinTest;

TEST_F(ShapeTest, WindowRegionClipsPaintingTheScreenAndTheMouse)
{
    auto below = Make(WS_POPUP | WS_VISIBLE, TRect(100, 100, 300, 300), {}, 0, clBlue);
    // Top-most, so that activating the window below does not lift it over this one.
    auto above = Make(WS_POPUP | WS_VISIBLE, TRect(150, 150, 250, 250), {}, WS_EX_TOPMOST, clRed);
    SetWindowRgn(above.hwnd, Region(TRect(0, 0, 50, 100)), true); // the left half only
    Bitmap shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel(160, 200), clRed);
    EXPECT_EQ(shot.GetPixel(230, 200), clBlue); // outside the region the window below shows
    EXPECT_EQ(shot.GetPixel(120, 200), clBlue);
    // Painting itself was clipped: the surface outside the region was never touched.
    EXPECT_EQ(GetWindowSurface(above.hwnd)->GetPixel32(80, 50), 0u);
    EXPECT_EQ(GetWindowSurface(above.hwnd)->GetPixel32(20, 50) & 0xFFFFFFu, ColorToPixel(clRed) & 0xFFFFFFu);

    below.log->Clear();
    above.log->Clear();
    screen.Click({230, 200});
    EXPECT_EQ(above.log->Count(WM_LBUTTONDOWN), 0u);
    ASSERT_EQ(below.log->Count(WM_LBUTTONDOWN), 1u);
    EXPECT_EQ(LParamToPoint(below.log->Last(WM_LBUTTONDOWN)->lParam), TPoint(130, 100));
    screen.Click({160, 200});
    EXPECT_EQ(above.log->Count(WM_LBUTTONDOWN), 1u);
    EXPECT_EQ(WindowFromPoint({230, 200}), below.hwnd);

    Region back;
    EXPECT_EQ(GetWindowRgn(above.hwnd, back), SIMPLEREGION);
    EXPECT_EQ(back.Bounds(), TRect(0, 0, 50, 100));
    SetWindowRgn(above.hwnd, std::nullopt, true);
    EXPECT_EQ(GetWindowRgn(above.hwnd, back), RGN_ERROR);
    EXPECT_EQ(screen.PixelAt({230, 200}), clRed);
}

TEST_F(ShapeTest, ChildRegionAndSiblingsClipChildPainting)
{
    auto parent = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 200, 200), {}, 0, clWhite);
    auto child = Make(WS_CHILD | WS_VISIBLE, TRect(10, 10, 110, 110), {}, 0, clLime, parent.hwnd);
    auto top = Make(WS_CHILD | WS_VISIBLE, TRect(60, 60, 160, 160), {}, 0, clBlue, parent.hwnd);
    SetWindowRgn(child.hwnd, Region(TRect(0, 0, 100, 30)), true);
    InvalidateRect(child.hwnd, nullptr, true);
    Bitmap shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel(20, 20), clLime);
    EXPECT_EQ(shot.GetPixel(20, 60), clWhite); // outside the child's region: the parent
    EXPECT_EQ(shot.GetPixel(100, 100), clBlue); // the higher sibling wins
    EXPECT_EQ(shot.GetPixel(180, 180), clWhite);
    (void)top;
}

// A lower sibling repainted under several higher ones: each covers it only where its region lets
// it, whether plain rectangles or shaped windows overlap it.
TEST_F(ShapeTest, HigherSiblingsCoverALowerOneByTheirRegions)
{
    auto parent = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 200, 200), {}, 0, clWhite);
    auto low = Make(WS_CHILD | WS_VISIBLE, TRect(10, 10, 110, 110), {}, 0, clLime, parent.hwnd);
    auto shaped = Make(WS_CHILD | WS_VISIBLE, TRect(60, 60, 160, 160), {}, 0, clBlue, parent.hwnd);
    auto plain = Make(WS_CHILD | WS_VISIBLE, TRect(0, 90, 50, 150), {}, 0, clRed, parent.hwnd);
    auto far = Make(WS_CHILD | WS_VISIBLE, TRect(150, 0, 190, 40), {}, 0, clYellow, parent.hwnd);
    SetWindowRgn(shaped.hwnd, Region(TRect(0, 0, 20, 100)), true); // a strip at its left edge
    RedrawWindow(low.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Bitmap shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel(20, 20), clLime);
    EXPECT_EQ(shot.GetPixel(70, 70), clBlue); // inside the shaped sibling's strip
    EXPECT_EQ(shot.GetPixel(100, 70), clLime); // in its rectangle but outside its region
    EXPECT_EQ(shot.GetPixel(20, 100), clRed);
    EXPECT_EQ(shot.GetPixel(170, 20), clYellow);
    (void)far;
    (void)plain;
}

TEST_F(ShapeTest, PerPixelAlphaCompositesPremultipliedAndPassesTheMouseThroughClearPixels)
{
    auto below = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 200, 200), {}, 0, clWhite);
    auto layer = Make(WS_POPUP, TRect(50, 50, 60, 60), {}, WS_EX_LAYERED);
    Bitmap pic(10, 10, PixelFormat::Bgra32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            pic.SetPixel32(x, y, x < 5 ? 0x80800000u : 0u); // left: red at half alpha; right: clear
    BLENDFUNCTION blend {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    TPoint pos(50, 50), src(0, 0);
    TSize size(10, 10);
    ASSERT_TRUE(UpdateLayeredWindow(layer.hwnd, &pos, &size, &pic, &src, 0, &blend, ULW_ALPHA));
    ShowWindow(layer.hwnd, SW_SHOWNA);
    Bitmap shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel32(52, 55) & 0xFFFFFFu, 0xFF7F7Fu); // R 255, G 127, B 127
    EXPECT_EQ(shot.GetPixel(57, 55), clWhite);
    EXPECT_EQ(layer.log->Count(WM_PAINT), 0u); // content replaces painting

    below.log->Clear();
    screen.Click({57, 55});
    EXPECT_EQ(below.log->Count(WM_LBUTTONDOWN), 1u);
    screen.Click({52, 55});
    EXPECT_EQ(layer.log->Count(WM_LBUTTONDOWN), 1u);

    // A constant alpha on top of the per-pixel alpha.
    blend.SourceConstantAlpha = 128;
    ASSERT_TRUE(UpdateLayeredWindow(layer.hwnd, nullptr, nullptr, &pic, &src, 0, &blend, ULW_ALPHA));
    shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel32(52, 55) & 0xFFFFFFu, 0xFFBFBFu); // 64 + 191, 191, 191
    EXPECT_EQ(headless::Div255(255 * 191), 191u);

    // Regression: without a source only the blend changes; the content keeps its own alpha
    // (a fade-in updates the constant alpha of content it gave once).
    blend.SourceConstantAlpha = 255;
    ASSERT_TRUE(UpdateLayeredWindow(layer.hwnd, nullptr, nullptr, nullptr, nullptr, 0, &blend, ULW_ALPHA));
    shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel32(52, 55) & 0xFFFFFFu, 0xFF7F7Fu);
    EXPECT_EQ(shot.GetPixel(57, 55), clWhite);

    // A source that covers only part of the window: the rest is clear, not the last content.
    Bitmap opaque(10, 10, PixelFormat::Bgra32);
    opaque.Fill(clBlue);
    ASSERT_TRUE(UpdateLayeredWindow(layer.hwnd, nullptr, nullptr, &opaque, &src, 0, &blend, ULW_ALPHA));
    TPoint inside(6, 0);
    ASSERT_TRUE(UpdateLayeredWindow(layer.hwnd, nullptr, nullptr, &pic, &inside, 0, &blend, ULW_ALPHA));
    shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel(58, 55), clWhite) << "columns past the source's right edge";
    EXPECT_EQ(shot.GetPixel(51, 55), clWhite) << "the source's clear columns";
}

TEST_F(ShapeTest, ConstantAlphaAndColorKeyBlendThePaintedWindow)
{
    Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 200, 200), {}, 0, clWhite);
    auto top = Make(WS_POPUP | WS_VISIBLE, TRect(20, 20, 120, 120),
        [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, ps);
            dc->FillRect(TRect(0, 0, 100, 100), clRed);
            dc->FillRect(TRect(0, 0, 10, 10), clLime); // the key colour
            EndPaint(h, ps);
            return 0;
        });
    EXPECT_FALSE(SetLayeredWindowAttributes(top.hwnd, 0, 128, LWA_ALPHA)); // not layered yet
    SetWindowLong(top.hwnd, GWL_EXSTYLE, GetWindowLong(top.hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    ASSERT_TRUE(SetLayeredWindowAttributes(top.hwnd, clLime, 128, LWA_ALPHA | LWA_COLORKEY));
    Bitmap shot = screen.Capture();
    EXPECT_EQ(shot.GetPixel32(60, 60) & 0xFFFFFFu, 0xFF7F7Fu);
    EXPECT_EQ(shot.GetPixel(25, 25), clWhite);
    EXPECT_EQ(WindowFromPoint({25, 25}), EnumTopLevelWindows().back());
    // Dropping the layered style shows the window plainly again.
    SetWindowLong(top.hwnd, GWL_EXSTYLE, 0);
    EXPECT_EQ(screen.PixelAt({60, 60}), clRed);
}

} // namespace
} // namespace zp::test
