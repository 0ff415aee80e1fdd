// The platform demonstration: a plain-framed window with text and shapes, a shaped window and a
// per-pixel-alpha glow, shown on the X display when one answers and on the headless screen
// otherwise, with a PNG screenshot written where --screenshot says. On X it runs until the main
// window is closed (or --seconds have passed); headless it clicks once, saves and ends.
//
// It stands in for the skinned demonstration until the engine's forms exist.

#include "platform/backends/auto/DefaultBackend.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/gdi/DC.h"
#include "platform/win/Windows.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

using namespace zp;

namespace {

// Both timers are set on the main window, so WM_TIMER tells them apart by these ids.
constexpr UINT_PTR kScreenshotTimer = 1;
constexpr UINT_PTR kQuitTimer = 2;
// This is set only on the X path, where it captures main's locals by reference. Headless it stays
// empty, so the screenshot timer would do nothing.
std::function<void()> g_takeScreenshot;

LRESULT MainWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_TIMER:
        // Killing the timer on its first tick makes each timer fire once: one screenshot after 500
        // ms, and one quit.
        KillTimer(hwnd, wParam);
        if (wParam == kScreenshotTimer && g_takeScreenshot)
            g_takeScreenshot();
        // Destroying the main window brings WM_DESTROY, whose PostQuitMessage ends the message
        // loop in main.
        if (wParam == kQuitTimer)
            DestroyWindow(hwnd);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, ps);
        TRect client;
        GetClientRect(hwnd, client);
        dc->FillRect(client, RGB(0xF7, 0xF7, 0xF7));
        dc->SetBkMode(TRANSPARENT);
        dc->SetFont(FontSpec {"Tahoma", -20, true});
        dc->SetTextColor(RGB(0x20, 0x30, 0x50));
        // The title row runs from y 12 to 48 with 16 pixels of margin on each side, and the text
        // is centred vertically in it.
        TRect title {16, 12, client.right - 16, 48};
        dc->DrawText("Zephra platform layer", title, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        dc->SetFont(FontSpec {"Tahoma", 13});
        dc->SetTextColor(RGB(0x40, 0x40, 0x40));
        TRect body {16, 56, client.right - 16, client.bottom - 16};
        dc->DrawText("Windows with a plain frame, window regions, per-pixel alpha and text through "
                     "fontconfig, FreeType and HarfBuzz. Drag the caption to move the window, "
                     "drag an edge to size it.",
            body, DT_LEFT | DT_WORDBREAK);
        const TColor swatches[] = {RGB(0xE0, 0x4F, 0x3F), RGB(0xF2, 0xA9, 0x3B), RGB(0x5F, 0xB0, 0x5F),
            RGB(0x3F, 0x7F, 0xD0), RGB(0x8F, 0x5F, 0xC0)};
        for (int i = 0; i < 5; ++i) {
            // The squares are 48 wide with a step of 56, which leaves 8 pixels between them. For
            // example, i = 4 gives x 240 to 288.
            TRect r = TRect::FromSize(16 + i * 56, 120, 48, 48);
            dc->FillRect(r, swatches[i]);
            dc->FrameRect(r, RGB(0x30, 0x30, 0x30));
        }
        EndPaint(hwnd, ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT ShapedWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, ps);
        TRect client;
        GetClientRect(hwnd, client);
        // Green rises by one every two rows. For a client 220 high, the last row (y 219) gets 0x60
        // + 109 = 205, which still fits in a byte.
        for (int y = 0; y < client.bottom; ++y) // a vertical gradient, row by row
            dc->FillRect({0, y, client.right, y + 1}, RGB(0x30, uint8_t(0x60 + y / 2), 0xC0));
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(clWhite);
        dc->SetFont(FontSpec {"Tahoma", -16, true});
        dc->DrawText("shaped", client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(hwnd, ps);
        return 0;
    }
    if (msg == WM_NCHITTEST) // the whole disc drags the window
        return HTCAPTION;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A disc of the given diameter as one rectangle per row.
Region DiscRegion(int d)
{
    std::vector<TRect> rows;
    double r = d / 2.0;
    for (int y = 0; y < d; ++y) {
        double dy = y + 0.5 - r;
        // For d = 220, r is 110. Row 0 has dy -109.5, so sqrt(109.75) truncates to 10 and the row
        // spans x 100 to 120. Row 109 has dy -0.5 and spans 1 to 219. max keeps the root's
        // argument from going negative.
        int half = int(std::sqrt(std::max(0.0, r * r - dy * dy)));
        rows.push_back({int(r) - half, y, int(r) + half, y + 1});
    }
    return Region::FromRects(rows);
}

// A soft round glow, premultiplied as UpdateLayeredWindow takes it.
Bitmap GlowPicture(int size, TColor color)
{
    Bitmap bmp(size, size, PixelFormat::Bgra32);
    double c = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // dist is 0 at the centre and 1 at the inscribed circle. Alpha falls from 235 at the
            // centre to 176 at dist 0.5, and is 0 at the circle and beyond.
            double dist = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
            int a = dist >= 1 ? 0 : int(235 * (1 - dist * dist));
            // Each colour channel is scaled by a/255 (premultiplied), so red 255 at alpha 176
            // becomes 176. The bytes are packed B, G, R, A from low to high.
            uint32_t px = uint32_t(GetBValue(color) * a / 255) | (uint32_t(GetGValue(color) * a / 255) << 8)
                | (uint32_t(GetRValue(color) * a / 255) << 16) | (uint32_t(a) << 24);
            bmp.SetPixel32(x, y, px);
        }
    return bmp;
}

} // namespace

int main(int argc, char** argv)
{
    std::string screenshot = "demo.png";
    int seconds = 0;
    for (int i = 1; i < argc; ++i) {
        // An option missing its value falls through to the usage text.
        if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::atoi(argv[++i]);
        else {
            std::printf("usage: %s [--screenshot FILE.png] [--seconds N]\n"
                        "Shows the platform demonstration on the X display when one answers, else on\n"
                        "the headless screen; ZEPHRA_BACKEND=x11|headless forces either.\n",
                argv[0]);
            // --help exits with 0, and any other unknown or incomplete option exits with 2.
            return std::strcmp(argv[i], "--help") ? 2 : 0;
        }
    }

    try {
        std::unique_ptr<Backend> backend = CreateDefaultBackend();
        const bool onX11 = KindOf(*backend) == BackendKind::X11;

        RegisterClass(WNDCLASS {CS_DBLCLKS, MainWindowProc, clBtnFace, "ZephraDemoMain"});
        RegisterClass(WNDCLASS {0, ShapedWindowProc, clNone, "ZephraDemoShaped"});
        // The glow window paints nothing itself; its picture comes only from UpdateLayeredWindow.
        RegisterClass(WNDCLASS {0, DefWindowProc, clNone, "ZephraDemoGlow"});

        HWND glow = CreateWindowEx(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW, "ZephraDemoGlow", "",
            WS_POPUP, 780, 430, 260, 260, nullptr);
        Bitmap glowPicture = GlowPicture(260, RGB(0xFF, 0xC0, 0x40));
        // A constant alpha of 255 with AC_SRC_ALPHA shows the picture's own per-pixel alpha
        // unchanged.
        BLENDFUNCTION blend {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        TPoint origin {0, 0};
        UpdateLayeredWindow(glow, nullptr, nullptr, &glowPicture, &origin, clNone, &blend, ULW_ALPHA);
        ShowWindow(glow, SW_SHOWNOACTIVATE);

        HWND main
            = CreateWindowEx(0, "ZephraDemoMain", "Zephra", WS_OVERLAPPEDWINDOW, 160, 120, 560, 380, nullptr);
        ShowWindow(main, SW_SHOW);

        HWND shaped
            = CreateWindowEx(WS_EX_TOOLWINDOW, "ZephraDemoShaped", "", WS_POPUP, 660, 350, 220, 220, nullptr);
        // The 220 disc matches the 220×220 window, so the region cuts the window to its inscribed
        // disc.
        SetWindowRgn(shaped, DiscRegion(220), false);
        ShowWindow(shaped, SW_SHOWNOACTIVATE);

        if (!onX11) {
            // Let everything paint, then activate the main window by a click on it.
            auto& screen = static_cast<headless::HeadlessScreen&>(*backend);
            // The pending paints are handled first, so the saved screen holds drawn windows.
            ProcessMessages();
            // The point (400, 300) lies inside the main window (160 to 720, 120 to 500) and
            // outside the shaped window (from x 660) and the glow (from x 780).
            screen.Click({400, 300});
            screen.SaveScreenPng(screenshot);
            std::printf("screenshot written to %s (headless screen)\n", screenshot.c_str());
            DestroyWindow(main);
            return 0;
        }

        // On X the screenshot waits until the windows have been presented and the server drew them.
        g_takeScreenshot = [&] {
            SaveScreenshot(*backend, nullptr, screenshot);
            std::printf(
                "screenshot written to %s (X display %s)\n", screenshot.c_str(), std::getenv("DISPLAY"));
            std::fflush(stdout);
        };
        SetTimer(main, kScreenshotTimer, 500);
        if (seconds > 0)
            SetTimer(main, kQuitTimer, UINT(seconds) * 1000);
        MSG msg;
        // GetMessage returns false once PostQuitMessage has run from the main window's WM_DESTROY.
        while (GetMessage(msg)) {
            TranslateMessage(msg);
            DispatchMessage(msg);
        }
        return 0;
    } catch (const std::exception& e) {
        // A failure such as creating the backend exits with 1, apart from the usage code 2.
        std::fprintf(stderr, "zephra_demo: %s\n", e.what());
        return 1;
    }
}
