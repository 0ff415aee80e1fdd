/*
 * Runs the test screen. Construction checks the size, adds the default monitor, resets the window
 * system and installs the clock and then itself as backend; destruction undoes these in reverse
 * order. Waiting for input moves the manual clock instead of sleeping. Captures pump messages and
 * then composite the windows bottom to top over the desktop colour. The input helpers build on one
 * another: Click is Press then Release, DoubleClick is two Clicks with 50 ms of clock time between
 * them, and every injection is followed by a pump.
 */
#include "platform/backends/headless/HeadlessScreen.h"

#include "platform/backends/headless/Compositor.h"
#include "platform/base/Exceptions.h"
#include "platform/win/Constants.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"

namespace zp::headless {

HeadlessScreen::HeadlessScreen(ScreenOptions options)
    : m_options(std::move(options))
{
    // Each side must be positive and at most Bitmap::kMaxSide; the check runs before anything is
    // installed, so a failed construction leaves the window system as it was.
    if (m_options.width <= 0 || m_options.height <= 0 || m_options.width > Bitmap::kMaxSide
        || m_options.height > Bitmap::kMaxSide)
        throw EInvalidOperation("headless screen: size " + std::to_string(m_options.width) + " x "
            + std::to_string(m_options.height) + " is not usable");
    if (m_options.monitors.empty()) {
        TRect all(0, 0, m_options.width, m_options.height);
        // With the defaults the work area is (0, 0, 1280, 760); a task bar taller than the screen
        // gives an empty work area, not a negative height.
        TRect work(0, 0, m_options.width, std::max(0, m_options.height - m_options.taskBarHeight));
        m_options.monitors.push_back(MonitorDesc {all, work, true});
    }
    // The reset comes before installing, so the screen starts with no windows left over from
    // before.
    ResetWindowSystem();
    InstallClock(&m_clock);
    InstallBackend(this);
}

HeadlessScreen::~HeadlessScreen()
{
    ResetWindowSystem();
    InstallBackend(nullptr);
    InstallClock(nullptr);
}

void HeadlessScreen::SetBlendsLayeredWindows(bool blends)
{
    // An unchanged setting returns early, so no composition-changed notice is sent.
    if (m_options.blendsLayeredWindows == blends)
        return;
    m_options.blendsLayeredWindows = blends;
    NotifyCompositionChanged();
}

bool HeadlessScreen::WaitForInput(uint32_t timeoutMs)
{
    // An idle handler that injected something ends the wait at once with true, without moving the
    // clock.
    if (m_idle && m_idle())
        return true;
    if (timeoutMs == kInfinite)
        throw EInvalidOperation("headless screen: the message loop waits for input that nothing will inject");
    // A finite wait moves the clock by the whole timeout and reports no input, so time-based code
    // sees the timeout pass without real time passing.
    m_clock.Advance(timeoutMs);
    return false;
}

Bitmap HeadlessScreen::Capture()
{
    // Pumping first lets windows paint their pending invalid areas before they are composited.
    ProcessMessages();
    return Composite();
}

Bitmap HeadlessScreen::Composite() const
{
    Bitmap screen(m_options.width, m_options.height, PixelFormat::Bgra32);
    screen.Fill(m_options.desktopColor);
    // Later windows in the bottom-to-top order cover earlier ones; windows with no presentation
    // are skipped.
    for (HWND hwnd : GetTopLevelWindowsBottomToTop()) {
        WindowPresentation p;
        if (GetWindowPresentation(hwnd, p))
            CompositeWindow(screen, p);
    }
    return screen;
}

void HeadlessScreen::SaveScreenPng(const std::string& path) { SaveBitmapAsPng(Capture(), path); }

void HeadlessScreen::SaveWindowPng(HWND hwnd, const std::string& path)
{
    ProcessMessages();
    WindowPresentation p;
    if (!GetWindowPresentation(hwnd, p) || !p.pixels || p.pixels->IsEmpty())
        throw EInvalidOperation("headless screen: no pixels for window " + std::to_string(uintptr_t(hwnd)));
    SaveBitmapAsPng(*p.pixels, path, p.perPixelAlpha);
}

void HeadlessScreen::MoveTo(TPoint p)
{
    InjectMouseMove(p);
    ProcessMessages();
}

void HeadlessScreen::Press(TPoint p, MouseButton button)
{
    InjectMouseMove(p);
    // The move comes first so the button-down arrives at p even when the pointer was elsewhere;
    // Release below sends no move.
    InjectMouseDown(p, button);
    ProcessMessages();
}

void HeadlessScreen::Release(TPoint p, MouseButton button)
{
    InjectMouseUp(p, button);
    ProcessMessages();
}

void HeadlessScreen::Click(TPoint p, MouseButton button)
{
    Press(p, button);
    Release(p, button);
}

void HeadlessScreen::DoubleClick(TPoint p, MouseButton button)
{
    Click(p, button);
    m_clock.Advance(50);
    Click(p, button);
}

void HeadlessScreen::Drag(TPoint from, TPoint to, int steps)
{
    Press(from);
    // Steps below 1 count as 1; each point uses integer division, so x from 0 to 10 in 4 steps
    // visits 2, 5, 7 and 10.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        TPoint p {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        MoveTo(p);
    }
    Release(to);
}

void HeadlessScreen::Wheel(TPoint p, int delta)
{
    InjectMouseWheel(p, delta);
    ProcessMessages();
}

void HeadlessScreen::KeyDown(int vk)
{
    InjectKeyDown(vk);
    ProcessMessages();
}

void HeadlessScreen::KeyUp(int vk)
{
    InjectKeyUp(vk);
    ProcessMessages();
}

void HeadlessScreen::KeyPress(int vk)
{
    KeyDown(vk);
    KeyUp(vk);
}

void HeadlessScreen::TypeText(std::string_view utf8)
{
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            ++i;
            // Lowercase letters become their uppercase virtual-key codes without Shift; digits and
            // space are sent as their own codes.
            if (c >= 'a' && c <= 'z') {
                KeyPress(c - 'a' + 'A');
            } else if (c >= 'A' && c <= 'Z') {
                KeyDown(VK_SHIFT);
                KeyPress(c);
                KeyUp(VK_SHIFT);
            } else if ((c >= '0' && c <= '9') || c == ' ') {
                KeyPress(c);
            } else {
                // Other ASCII, such as punctuation, is injected as a character, not a key stroke.
                InjectChar(c);
                ProcessMessages();
            }
            continue;
        }
        // Decode one UTF-8 sequence; a broken one becomes U+FFFD and moves on by one byte.
        const int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        uint32_t cp = 0xFFFD;
        // A lead byte whose sequence runs past the end also gives U+FFFD and moves on one byte; a
        // lone byte from 0x80 to 0xBF gets length 1 and the same result.
        if (len > 1 && i + size_t(len) <= utf8.size()) {
            // The lead byte keeps its low bits under the mask 0x7F >> len: for two bytes the mask
            // is 0x1F, so C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            cp = c & (0x7F >> len);
            for (int k = 1; k < len; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
            i += size_t(len);
        } else {
            ++i;
        }
        InjectChar(cp);
        ProcessMessages();
    }
}

} // namespace zp::headless
