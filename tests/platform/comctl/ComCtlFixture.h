#pragma once
// Shared fixture of the control-class tests: a headless screen with the manual clock, the
// control classes registered, and a parent window that records the notifications its controls
// send (WM_COMMAND, WM_NOTIFY, WM_HSCROLL / WM_VSCROLL, WM_CTLCOLOR*, WM_DRAWITEM) and can answer
// them through a handler.

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/ComCtl.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zp::test {

struct Notification {
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    WORD Code() const { return HIWORD(wParam); } // of WM_COMMAND
    WORD Id() const { return LOWORD(wParam); }
};

class ComCtlTest : public ::testing::Test {
protected:
    // Declared before the screen so they outlive it: the windows the screen destroys at the end
    // may still notify the parent.
    std::vector<Notification> notes;
    // Answers a notification (a value) or lets the default procedure run (nullopt).
    std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> answer;
    headless::HeadlessScreen screen;
    HWND parent = nullptr;

    void SetUp() override
    {
        EnsureControlClasses();
        WNDCLASS wc;
        wc.lpszClassName = "ComCtlTestParent";
        wc.hbrBackground = clBtnFace;
        wc.lpfnWndProc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (IsNotification(m)) {
                notes.push_back({m, w, l});
                if (answer)
                    if (auto r = answer(m, w, l))
                        return *r;
            }
            return DefWindowProc(h, m, w, l);
        };
        RegisterClass(wc);
        parent
            = CreateWindowEx(0, wc.lpszClassName, "Parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr);
    }

    // A control of the class at r in the parent's client area, shown.
    HWND Create(std::string_view cls, DWORD style, TRect r, std::string_view text = {}, DWORD exStyle = 0,
        int id = 100)
    {
        return CreateWindowEx(exStyle, cls, text, style | WS_CHILD | WS_VISIBLE, r.left, r.top, r.Width(),
            r.Height(), parent, id);
    }

    // WM_COMMAND notification codes received, in order.
    std::vector<WORD> Codes() const
    {
        std::vector<WORD> out;
        for (auto& n : notes)
            if (n.msg == WM_COMMAND)
                out.push_back(n.Code());
        return out;
    }
    size_t Count(UINT msg) const
    {
        size_t n = 0;
        for (auto& x : notes)
            n += x.msg == msg;
        return n;
    }

    // A point of a control's client area in screen coordinates.
    TPoint At(HWND control, TPoint client)
    {
        ClientToScreen(control, client);
        return client;
    }
    TColor Pixel(HWND control, TPoint client) { return screen.PixelAt(At(control, client)); }

private:
    static bool IsNotification(UINT m)
    {
        return m == WM_COMMAND || m == WM_NOTIFY || m == WM_HSCROLL || m == WM_VSCROLL || m == WM_DRAWITEM
            || m == WM_MEASUREITEM || (m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC);
    }
};

} // namespace zp::test
