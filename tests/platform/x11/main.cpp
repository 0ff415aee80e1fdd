// The X11 tests need a display: without one the program reports "skipped" to CTest (exit 77).
// Listing the tests (as the build does to register them) works without a display.

#include "platform/backends/x11/X11Backend.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests) && !zp::x11::X11Backend::DisplayAvailable()) {
        std::printf("no X display answers (DISPLAY=%s): the X11 tests are skipped\n",
            std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 77;
    }
    return RUN_ALL_TESTS();
}
