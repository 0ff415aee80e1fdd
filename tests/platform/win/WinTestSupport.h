#pragma once
// Shared fixture of the window-system tests: a headless screen with the manual clock, windows
// whose procedures record every message and can answer some of them.

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zp::test {

// A handler answers a message (a value) or lets the default procedure run (nullopt).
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
    // The messages of the given kinds, in order.
    std::vector<UINT> Only(std::initializer_list<UINT> kinds) const
    {
        std::vector<UINT> out;
        for (auto& x : msgs)
            for (UINT k : kinds)
                if (x.message == k)
                    out.push_back(k);
        return out;
    }
};

class WinTest : public ::testing::Test {
protected:
    headless::HeadlessScreen screen;

    struct Made {
        HWND hwnd = nullptr;
        std::shared_ptr<Log> log;
    };

    // A window of its own class: background colour, class style and a handler; every message is
    // logged before the handler runs.
    Made Make(DWORD style, TRect r, Handler handler = {}, DWORD exStyle = 0, TColor background = clWhite,
        HWND parent = nullptr, UINT classStyle = 0, const std::string& text = "Window")
    {
        auto log = std::make_shared<Log>();
        WNDCLASS wc;
        wc.lpszClassName = "TestClass" + std::to_string(m_classes++);
        wc.style = classStyle;
        wc.hbrBackground = background;
        wc.lpfnWndProc = [log, handler](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            log->msgs.push_back(MSG {h, m, w, l, 0, {}});
            if (handler)
                if (auto r = handler(h, m, w, l))
                    return *r;
            return DefWindowProc(h, m, w, l);
        };
        RegisterClass(wc);
        HWND h = CreateWindowEx(
            exStyle, wc.lpszClassName, text, style, r.left, r.top, r.Width(), r.Height(), parent);
        return {h, log};
    }

    TColor Pixel(TPoint p) { return screen.PixelAt(p); }

private:
    int m_classes = 0;
};

} // namespace zp::test
