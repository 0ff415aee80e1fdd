// A screen that starts or stops blending layered windows (a compositing manager that comes or
// goes): the window system reports it through DwmIsCompositionEnabled and tells every top-level
// window with WM_DWMCOMPOSITIONCHANGED.

#include "WinTestSupport.h"

namespace zp::test {
namespace {

using CompositionTest = WinTest;

TEST_F(CompositionTest, EveryTopLevelWindowIsToldOfEachChangeOnce)
{
    auto shown = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(10, 10, 200, 150));
    auto hidden = Make(WS_POPUP, TRect(50, 50, 100, 100));
    auto child = Make(WS_CHILD | WS_VISIBLE, TRect(5, 5, 50, 50), {}, 0, clWhite, shown.hwnd);
    // A recipient that destroys another window before it is told: that one is skipped.
    auto doomed = Make(WS_POPUP, TRect(0, 0, 10, 10));
    auto destroyer = Make(WS_POPUP | WS_VISIBLE, TRect(0, 0, 20, 20), [&](HWND, UINT m, WPARAM, LPARAM) {
        if (m == WM_DWMCOMPOSITIONCHANGED && IsWindow(doomed.hwnd))
            DestroyWindow(doomed.hwnd);
        return std::optional<LRESULT>();
    });
    SetWindowPos(destroyer.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_TRUE(DwmIsCompositionEnabled());

    screen.SetBlendsLayeredWindows(false);
    EXPECT_FALSE(DwmIsCompositionEnabled());
    EXPECT_EQ(shown.log->Count(WM_DWMCOMPOSITIONCHANGED), 1u);
    EXPECT_EQ(hidden.log->Count(WM_DWMCOMPOSITIONCHANGED), 1u);
    EXPECT_EQ(destroyer.log->Count(WM_DWMCOMPOSITIONCHANGED), 1u);
    EXPECT_EQ(child.log->Count(WM_DWMCOMPOSITIONCHANGED), 0u) << "top-level windows only";
    EXPECT_EQ(doomed.log->Count(WM_DWMCOMPOSITIONCHANGED), 0u);

    screen.SetBlendsLayeredWindows(false); // no change, no message
    EXPECT_EQ(shown.log->Count(WM_DWMCOMPOSITIONCHANGED), 1u);

    screen.SetBlendsLayeredWindows(true);
    EXPECT_TRUE(DwmIsCompositionEnabled());
    EXPECT_EQ(shown.log->Count(WM_DWMCOMPOSITIONCHANGED), 2u);
    EXPECT_EQ(hidden.log->Count(WM_DWMCOMPOSITIONCHANGED), 2u);
}

} // namespace
} // namespace zp::test
