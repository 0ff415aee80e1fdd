#pragma once
// Fixture of the tests that put framework forms on the real X server and drive them with xdotool;
// skipped without xdotool. The forms go before the window system and the display.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "platform/vcl/Forms.h"
#include "tests/platform/x11/X11Pump.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace zp::test {

class X11FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XdotoolInstalled())
            GTEST_SKIP() << "xdotool is not installed";
        ResetWindowSystem();
        backend = std::make_unique<x11::X11Backend>();
        Xdotool("mousemove 5 5");
    }
    void TearDown() override
    {
        Application->Reset(); // the forms go before the window system and the display
        ResetWindowSystem();
        backend.reset();
    }
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000)
    {
        return PumpX11Until(*backend, done, timeoutMs);
    }
    void Settle(int ms = 300)
    {
        PumpUntil([] { return false; }, ms);
    }
    void Xdotool(const std::string& args) { RunXdotool(backend.get(), args); }

    std::unique_ptr<x11::X11Backend> backend;
};

} // namespace zp::test
