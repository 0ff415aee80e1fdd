// Window properties: kept per window by name, removed on request and gone with the window.

#include "WinTestSupport.h"

namespace zp::test {
namespace {

using PropertiesTest = WinTest;

TEST_F(PropertiesTest, KeptPerWindowByNameAndGoneWithTheWindow)
{
    auto a = Make(WS_POPUP, TRect(0, 0, 10, 10));
    auto b = Make(WS_POPUP, TRect(0, 0, 10, 10));
    int x = 0, y = 0;
    EXPECT_TRUE(SetProp(a.hwnd, "Marker", &x));
    EXPECT_TRUE(SetProp(b.hwnd, "Marker", &y));
    EXPECT_EQ(GetProp(a.hwnd, "marker"), &x); // names compare without case
    EXPECT_EQ(GetProp(b.hwnd, "Marker"), &y);
    EXPECT_EQ(GetProp(a.hwnd, "Other"), nullptr);

    EXPECT_TRUE(SetProp(a.hwnd, "Marker", &y)); // replaced
    EXPECT_EQ(RemoveProp(a.hwnd, "MARKER"), &y);
    EXPECT_EQ(GetProp(a.hwnd, "Marker"), nullptr);
    EXPECT_EQ(RemoveProp(a.hwnd, "Marker"), nullptr);

    HWND stale = b.hwnd;
    DestroyWindow(b.hwnd);
    EXPECT_EQ(GetProp(stale, "Marker"), nullptr);
    EXPECT_FALSE(SetProp(stale, "Marker", &x));
    EXPECT_FALSE(SetProp(a.hwnd, "", &x));
}

} // namespace
} // namespace zp::test
