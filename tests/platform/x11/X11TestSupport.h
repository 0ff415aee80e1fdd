#pragma once
// Shared fixture of the X11 tests: the real backend on $DISPLAY (no window manager expected),
// windows whose procedures log their messages, real input through xdotool, and plain X windows
// of another client to stand for "some other program's window" below ours.

#include "platform/backends/x11/X11Backend.h"
#include "platform/win/Windows.h"
#include "tests/platform/x11/X11Pump.h"

// gtest first: Xlib defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zp::test {

using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

struct Log {
    std::vector<MSG> msgs;
    void Clear() { msgs.clear(); }
    size_t Count(UINT m) const
    {
        size_t n = 0;
        for (auto& x : msgs)
            n += x.message == m;
        return n;
    }
    const MSG* Last(UINT m) const
    {
        for (auto it = msgs.rbegin(); it != msgs.rend(); ++it)
            if (it->message == m)
                return &*it;
        return nullptr;
    }
};

// A window of another X client: a solid colour that logs the presses it gets.
class ForeignWindow {
public:
    ForeignWindow(TRect r, unsigned long rgb);
    ~ForeignWindow();
    int Presses(); // reads its events
    void Unmap();
    unsigned long Xid() const { return m_win; }

private:
    Display* m_dpy = nullptr;
    ::Window m_win = 0;
    int m_presses = 0;
};

class X11Test : public ::testing::Test {
protected:
    std::unique_ptr<x11::X11Backend> backend;

    void SetUp() override;
    void TearDown() override;

    struct Made {
        HWND hwnd = nullptr;
        std::shared_ptr<Log> log;
    };
    Made Make(DWORD style, TRect r, Handler handler = {}, DWORD exStyle = 0, TColor background = clWhite);

    // Runs the message loop and the X connection until done() holds or the time is up.
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000)
    {
        return PumpX11Until(*backend, done, timeoutMs);
    }
    void Settle(int ms = 150)
    {
        PumpUntil([] { return false; }, ms);
    }
    // Runs xdotool with the arguments and waits for it.
    void Xdotool(const std::string& args) { RunXdotool(backend.get(), args); }
    bool HaveXdotool() { return XdotoolInstalled(); }

    Display* Dpy() const { return static_cast<Display*>(backend->NativeDisplay()); }
    ::Window FocusWindow();
    TRect XGeometry(HWND hwnd); // where the X window is, in root coordinates
    // The screen's pixel as 0x00RRGGBB.
    uint32_t ScreenRgb(TPoint p);

private:
    int m_classes = 0;
};

} // namespace zp::test
