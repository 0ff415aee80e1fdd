#pragma once
// A virtual screen for tests: the window system's backend without a display. It keeps monitors
// and work areas set by the caller (default: one 1280 x 800 monitor whose work area leaves a
// 40 px task bar at the bottom), composites the shown top-level windows bottom to top with their
// regions and alpha over a desktop colour, injects input and saves pictures as PNG.
//
// Deterministic: it installs a ManualClock (auto-advance on) for its lifetime, uses no threads
// and no real time. Constructing it resets the window system; destroying it destroys every
// window and puts the default backend and the real clock back. One screen at a time.
//
// The input helpers inject and then pump the message queue (ProcessMessages), so a test sees
// the effect of each step at once; the raw Inject* calls of platform/win/Input.h do not pump.

#include "platform/gdi/Bitmap.h"
#include "platform/win/Backend.h"
#include "platform/win/Clock.h"
#include "platform/win/Input.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zp::headless {

struct ScreenOptions {
    int32_t width = 1280;
    int32_t height = 800;
    std::vector<MonitorDesc> monitors; // empty: one monitor over the whole screen
    int32_t taskBarHeight = 40; // for the default monitor
    TColor desktopColor = RGB(0x3A, 0x6E, 0xA5);
    // Whether the screen blends layered windows (a compositing desktop); false stands for an X
    // display without a compositing manager.
    bool blendsLayeredWindows = true;
};

class HeadlessScreen : public Backend {
public:
    explicit HeadlessScreen(ScreenOptions options = {});
    ~HeadlessScreen() override;
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    ManualClock& Clock() { return m_clock; }
    const ScreenOptions& Options() const { return m_options; }

    // --- backend ----------------------------------------------------------------------------
    std::vector<MonitorDesc> Monitors() const override { return m_options.monitors; }
    bool BlendsLayeredWindows() const override { return m_options.blendsLayeredWindows; }
    bool FollowsStacking() const override { return true; }
    // Starts or stops blending while windows exist, as a compositing manager that starts or
    // ends; a change tells every top-level window (WM_DWMCOMPOSITIONCHANGED).
    void SetBlendsLayeredWindows(bool blends);
    // Asks the idle handler (which may inject input) and otherwise moves the clock on by the
    // timeout. An endless wait with nothing to deliver raises EInvalidOperation instead of hanging.
    bool WaitForInput(uint32_t timeoutMs) override;
    void SurfaceChanged(HWND, const TRect&) override { ++m_surfaceChanges; }
    // Called when the message loop would wait; returns true when it injected something.
    void SetIdleHandler(std::function<bool()> handler) { m_idle = std::move(handler); }
    size_t SurfaceChangeCount() const { return m_surfaceChanges; }

    // --- pictures ---------------------------------------------------------------------------
    // Pumps pending messages (so invalid windows paint), then composites.
    Bitmap Capture();
    // Composites what the windows hold now, without pumping.
    Bitmap Composite() const;
    TColor PixelAt(TPoint screenPt) { return Capture().GetPixel(screenPt.x, screenPt.y); }
    void SaveScreenPng(const std::string& path);
    // The window's own pixels (its surface, or its per-pixel-alpha content with alpha).
    void SaveWindowPng(HWND hwnd, const std::string& path);

    // --- input (each step pumps) ------------------------------------------------------------
    void MoveTo(TPoint p);
    void Press(TPoint p, MouseButton button = MouseButton::Left);
    void Release(TPoint p, MouseButton button = MouseButton::Left);
    void Click(TPoint p, MouseButton button = MouseButton::Left);
    void DoubleClick(TPoint p, MouseButton button = MouseButton::Left);
    // Press at from, move in steps to to, release there.
    void Drag(TPoint from, TPoint to, int steps = 4);
    void Wheel(TPoint p, int delta);
    void KeyDown(int vk);
    void KeyUp(int vk);
    void KeyPress(int vk);
    // Letters, digits and space as key strokes (shift for capitals); anything else as characters.
    void TypeText(std::string_view utf8);

private:
    ScreenOptions m_options;
    ManualClock m_clock;
    std::function<bool()> m_idle;
    size_t m_surfaceChanges = 0;
};

} // namespace zp::headless
