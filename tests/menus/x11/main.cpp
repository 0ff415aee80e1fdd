// The skinned menus on a real X server needs a display: without one the program reports
// "skipped" to CTest (exit 77). Listing the tests works without a display.

#include "platform/backends/x11/X11Backend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests) && !zp::x11::X11Backend::DisplayAvailable()) {
        std::printf("no X display answers (DISPLAY=%s): the skinned menus X11 tests are skipped\n",
            std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 77;
    }
    return RUN_ALL_TESTS();
}
