#pragma once
// The X11 tests' way of waiting: the message loop and the X connection run together until a
// condition holds or the time is up, and real input goes through xdotool.

#include "platform/backends/x11/X11Backend.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

namespace zp::test {

// Runs the message loop and the X connection until done() holds (true) or timeoutMs have passed
// (false).
inline bool PumpX11Until(x11::X11Backend& backend, const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        ProcessMessages();
        backend.Sync();
        backend.DispatchEvents();
        ProcessMessages();
        backend.Sync();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        backend.WaitForInput(10);
    }
}

// Runs xdotool with the arguments once the X server has seen all we sent, and waits for it.
inline void RunXdotool(x11::X11Backend* backend, const std::string& args)
{
    if (backend)
        backend->Sync();
    const std::string cmd = "xdotool " + args;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

inline bool XdotoolInstalled() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

inline std::string At(TPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

} // namespace zp::test
