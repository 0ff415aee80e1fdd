// Layer windows and their manager on the headless screen (fade, one window at a time, pixels),
// and the system services with their bound entries switched on and off.

#include "graphics/zpUtils.h"

#include "platform/backends/headless/Compositor.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

#include <vector>

namespace zp {
namespace {

// Each test gets its own headless screen; the destructor body runs before that member is
// destroyed, so the application reset (dropping forms a test created) happens while the screen
// still exists, and rebinding the system entries undoes any entry a test nulled or replaced.
class LayerFixture : public ::testing::Test {
protected:
    ~LayerFixture() override
    {
        Application->Reset();
        BindSystemEntries();
    }
    headless::HeadlessScreen screen;
};

// Scans the top-level windows and keeps those of the layer window class, so tests can count how
// many layer windows exist.
std::vector<HWND> LayerWindows()
{
    std::vector<HWND> out;
    for (HWND h : EnumTopLevelWindows())
        if (GetClassName(h) == "TzpLayerWindow")
            out.push_back(h);
    return out;
}

// Reads back how the window is presented: a layer must use per-pixel alpha, and its constant alpha
// is the current fade level. A failed read is recorded without stopping the test.
BYTE PresentedAlpha(HWND h)
{
    WindowPresentation p;
    EXPECT_TRUE(GetWindowPresentation(h, p));
    EXPECT_TRUE(p.perPixelAlpha);
    return p.constantAlpha;
}

// A picture of colour (r, g, b) everywhere, and a grey mask whose level rises along x.
void MakePictureAndMask(TzpBitmap& picture, TzpBitmap& mask, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    picture.SetSize(w, h);
    mask.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            picture.SetPixel(x, y, 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b);
            // Needs w of at least 2 or this divides by zero; grey runs from 0 at x = 0 to 255 at x
            // = w - 1, e.g. w = 8, x = 3 gives 765 / 7 = 109.
            const uint32_t grey = uint32_t(x * 255 / (w - 1));
            // Unequal channels: the alpha is their mean.
            const uint32_t rr = grey, gg = grey / 2, bb = std::min(255u, grey + grey / 2);
            mask.SetPixel(x, y, 0xFF000000u | (rr << 16) | (gg << 8) | bb);
        }
}

// A target opacity and the number of fade-timer ticks it takes to reach it.
struct FadeCase {
    int opacity;
    int ticks;
};

TEST_F(LayerFixture, FadeReachesItsTargetExactlyInTheStatedTicks)
{
    // Step max(1, opacity div 10); the last step is limited to the target.
    for (FadeCase c :
        {FadeCase {255, 11}, FadeCase {5, 5}, FadeCase {100, 10}, FadeCase {9, 9}, FadeCase {0, 1}}) {
        SCOPED_TRACE(c.opacity);
        // Worked ticks: 255 steps by 25, so ten ticks reach 250 and the eleventh is held to 255; 5
        // and 9 step by 1; 0 still takes one tick, at which the level stays 0.
        TzpLayerManager manager(nullptr);
        TzpBitmap picture, mask;
        MakePictureAndMask(picture, mask, 8, 4, 200, 100, 50);
        // The mask comes before the picture in the argument order.
        manager.ShowLayer(30, 40, c.opacity, mask, picture);
        ASSERT_TRUE(manager.IsVisible());
        HWND h = manager.LayerWindow()->Handle();
        EXPECT_EQ(PresentedAlpha(h), 0); // starts fully transparent
        // The window sits at the given position with the picture's size.
        EXPECT_EQ(GetWindowRect(h), TRect::FromSize(30, 40, 8, 4));
        const int step = std::max(1, c.opacity / 10);
        for (int tick = 1; tick <= c.ticks; ++tick) {
            ASSERT_TRUE(manager.FadeTimer()->Enabled()) << "tick " << tick;
            // Each pump of one fade interval gives exactly one tick.
            PumpFor(TzpLayerManager::kFadeInterval);
            const int expected = std::min(tick * step, c.opacity);
            EXPECT_EQ(manager.CurrentAlpha(), expected) << "tick " << tick;
            EXPECT_EQ(PresentedAlpha(h), expected) << "tick " << tick;
        }
        EXPECT_EQ(manager.CurrentAlpha(), c.opacity);
        EXPECT_FALSE(manager.FadeTimer()->Enabled());
        // Once the target is reached the timer is off, so further pumping leaves the level
        // unchanged.
        PumpFor(100);
        EXPECT_EQ(manager.CurrentAlpha(), c.opacity);
    }
}

TEST_F(LayerFixture, ShowingAgainKeepsOneWindowAndHidingLeavesNone)
{
    TzpLayerManager manager(nullptr);
    TzpBitmap picture, mask;
    MakePictureAndMask(picture, mask, 10, 6, 255, 255, 255);
    manager.ShowLayer(10, 10, 255, mask, picture);
    PumpFor(100);
    // Showing while a layer is up reuses a single window: it moves and resizes to the new place,
    // and the fade restarts from 0 towards the new target.
    manager.ShowLayer(50, 60, 200, mask, picture);
    ASSERT_EQ(LayerWindows().size(), 1u);
    EXPECT_EQ(GetWindowRect(LayerWindows()[0]), TRect::FromSize(50, 60, 10, 6));
    EXPECT_EQ(manager.CurrentAlpha(), 0); // the fade starts over
    EXPECT_EQ(manager.TargetAlpha(), 200);
    EXPECT_TRUE(IsWindowVisible(LayerWindows()[0]));
    EXPECT_TRUE(manager.LayerWindow()->Visible());

    // Hiding destroys the window, drops the picture and stops the fade; a second hide and a raise
    // while idle create nothing.
    manager.HideLayer();
    EXPECT_TRUE(LayerWindows().empty());
    EXPECT_FALSE(manager.IsVisible());
    EXPECT_EQ(manager.Picture(), nullptr);
    EXPECT_EQ(manager.LayerWindow(), nullptr);
    EXPECT_FALSE(manager.FadeTimer()->Enabled());
    manager.HideLayer(); // idle: nothing to do
    manager.RaiseLayer();
    EXPECT_TRUE(LayerWindows().empty());
}

TEST_F(LayerFixture, LayerWindowIsAMouseTransparentPopupThatNeverActivates)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    form->Show();
    // The shown form is active before the layer appears, so the checks below can see whether the
    // layer takes activation.
    ASSERT_EQ(GetActiveWindow(), form->Handle());

    TzpLayerManager manager(nullptr);
    TzpBitmap picture, mask;
    MakePictureAndMask(picture, mask, 40, 20, 255, 0, 0);
    manager.ShowLayer(150, 150, 255, mask, picture);
    HWND h = manager.LayerWindow()->Handle();
    // With the visible bit masked out, the style must be exactly a popup, and the extended style
    // without top-most exactly tool window, mouse-transparent and layered.
    EXPECT_EQ(DWORD(GetWindowLong(h, GWL_STYLE)) & ~WS_VISIBLE, DWORD(WS_POPUP));
    EXPECT_EQ(DWORD(GetWindowLong(h, GWL_EXSTYLE)) & ~DWORD(WS_EX_TOPMOST),
        DWORD(WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_LAYERED));
    EXPECT_TRUE(GetClassStyle(h) & CS_SAVEBITS);
    // A mouse activation is answered with no-activate, and the form stays the active window.
    EXPECT_EQ(SendMessage(h, WM_MOUSEACTIVATE, WPARAM(form->Handle()), 0), LRESULT(MA_NOACTIVATE));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    WindowPresentation p;
    ASSERT_TRUE(GetWindowPresentation(h, p));
    EXPECT_TRUE(p.topMost);
    EXPECT_TRUE(p.mouseTransparent);

    // A click on the glow reaches the form below it.
    PumpFor(300);
    bool clicked = false;
    form->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { clicked = true; };
    // (170, 160) lies inside the 40 x 20 layer at (150, 150) and inside the form, so the form
    // receives the press only if the layer lets the mouse through.
    screen.Click({170, 160});
    EXPECT_TRUE(clicked);
    EXPECT_EQ(GetActiveWindow(), form->Handle());

    // Not top-most: raised within the ordinary band.
    manager.SetTopMost(false);
    manager.RaiseLayer();
    ASSERT_TRUE(GetWindowPresentation(h, p));
    EXPECT_FALSE(p.topMost);
    EXPECT_EQ(EnumTopLevelWindows().front(), h);
}

TEST_F(LayerFixture, FadedInLayerBlendsOntoTheScreenPixelByPixel)
{
    const TColor desktop = screen.Options().desktopColor;
    // Desktop channels in blue, green, red order, matching src below.
    const uint32_t d[3] = {GetBValue(desktop), GetGValue(desktop), GetRValue(desktop)};
    TzpBitmap picture, mask;
    const int w = 32, h = 3;
    MakePictureAndMask(picture, mask, w, h, 240, 130, 20);
    TzpLayerManager manager(nullptr);
    const int opacity = 180;
    manager.ShowLayer(200, 100, opacity, mask, picture);

    // Before the first tick nothing shows.
    Bitmap shot = screen.Capture();
    // The fade starts at alpha 0, so before the first tick the desktop shows unchanged under the
    // layer.
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(shot.GetPixel(200 + x, 101), desktop);

    // Ten steps of 180 div 10 = 18 reach 180; the assertion checks the fade has ended before the
    // pixels are compared.
    PumpFor(25 * 10);
    ASSERT_EQ(manager.CurrentAlpha(), opacity);
    shot = screen.Capture();
    const uint32_t c = opacity;
    const uint32_t src[3] = {20, 130, 240}; // blue, green, red
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t grey = uint32_t(x * 255 / (w - 1));
            // The alpha is the mean of the mask's three channels; at x = 31 grey is 255, so a =
            // (255 + 127 + 255) / 3 = 212.
            const uint32_t a = (grey + grey / 2 + std::min(255u, grey + grey / 2)) / 3;
            // The pixel's coverage after the constant opacity is applied, which scales how much
            // desktop is let through.
            const uint32_t ac = headless::Div255(a * c);
            uint32_t expected[3];
            for (int k = 0; k < 3; ++k) {
                const uint32_t s = std::min(src[k], a); // clamped to the alpha
                // A source-over blend: the clamped source scaled by the opacity plus the desktop
                // scaled by 255 - ac, capped at 255. At x = 0, a and ac are 0, so the pixel is
                // exactly the desktop.
                expected[k] = std::min(255u, headless::Div255(s * c) + headless::Div255(d[k] * (255 - ac)));
            }
            const TColor got = shot.GetPixel(200 + x, 100 + y);
            // Channels are back in red, green, blue order for the comparison.
            ASSERT_EQ(got, RGB(expected[2], expected[1], expected[0])) << "x " << x << " y " << y;
        }
}

TEST_F(LayerFixture, WithoutLayeredWindowsOrTheUpdateCallTheFallbacksHold)
{
    TzpBitmap picture, mask;
    MakePictureAndMask(picture, mask, 8, 8, 255, 255, 255);
    {
        // Version word 4.0, which the version table below reports as having no layered windows:
        // the manager shows nothing and creates no window.
        SystemEntries().version = 0x0004; // 4.0: no layered windows
        TzpLayerManager manager(nullptr);
        manager.ShowLayer(0, 0, 255, mask, picture);
        EXPECT_FALSE(manager.IsVisible());
        EXPECT_TRUE(LayerWindows().empty());
    }
    // Restores the real entries before the second case.
    BindSystemEntries();
    {
        // Without the update call the window could get no content and would stand as an opaque
        // block (issue 24): no window at all.
        SystemEntries().UpdateLayeredWindow = nullptr;
        TzpLayerManager manager(nullptr);
        manager.ShowLayer(0, 0, 50, mask, picture);
        EXPECT_FALSE(manager.IsVisible());
        EXPECT_TRUE(LayerWindows().empty());
        // Refusing to show also leaves the fade timer off.
        EXPECT_FALSE(manager.FadeTimer()->Enabled());
    }
}

// Guards against issue 24: a glow over a button on a screen that cannot blend showed as an
// opaque white box. The manager shows a layer only while the screen blends, hides a shown one
// when blending stops, and shows again once it is back.
TEST_F(LayerFixture, LayersFollowTheScreensBlending)
{
    TzpBitmap picture, mask;
    MakePictureAndMask(picture, mask, 12, 8, 255, 255, 255);
    TzpLayerManager manager(nullptr);

    // While the screen does not blend, composition reads as off, a show is refused and a raise
    // does not create a window.
    screen.SetBlendsLayeredWindows(false);
    EXPECT_FALSE(CompositionEnabled());
    manager.ShowLayer(20, 20, 255, mask, picture);
    EXPECT_FALSE(manager.IsVisible());
    EXPECT_TRUE(LayerWindows().empty());
    manager.RaiseLayer();
    EXPECT_TRUE(LayerWindows().empty());

    screen.SetBlendsLayeredWindows(true);
    EXPECT_TRUE(CompositionEnabled());
    manager.ShowLayer(20, 20, 255, mask, picture);
    ASSERT_TRUE(manager.IsVisible());
    ASSERT_EQ(LayerWindows().size(), 1u);
    // Part of the fade has run, so the window is up and the timer is still on.
    PumpFor(100); // part of the way in

    // Blending stops in the middle of the fade: the window goes, the fade stops.
    screen.SetBlendsLayeredWindows(false);
    // The blending change reaches the manager only through the message loop; it then clears its
    // state as a hide would.
    ProcessMessages();
    EXPECT_FALSE(manager.IsVisible());
    EXPECT_EQ(manager.LayerWindow(), nullptr);
    EXPECT_EQ(manager.Picture(), nullptr);
    EXPECT_FALSE(manager.FadeTimer()->Enabled());
    EXPECT_TRUE(LayerWindows().empty());
    // Further pumping does not bring the window back.
    PumpFor(300);
    EXPECT_TRUE(LayerWindows().empty());

    // Back again: nothing appears by itself; the next show fades in to the end.
    screen.SetBlendsLayeredWindows(true);
    // Blending coming back does not restore the layer by itself; only the next show creates a
    // window, and its fade runs to 255.
    EXPECT_TRUE(LayerWindows().empty());
    manager.ShowLayer(30, 30, 255, mask, picture);
    ASSERT_EQ(LayerWindows().size(), 1u);
    PumpFor(300);
    EXPECT_EQ(manager.CurrentAlpha(), 255);
    EXPECT_EQ(PresentedAlpha(LayerWindows()[0]), 255);
}

TEST_F(LayerFixture, SetWindowAlphaUsesTheConstantOpacityCall)
{
    auto* form = Application->CreateForm<TForm>();
    HWND h = form->Handle();
    // The window is made layered first, since the constant-opacity attributes apply to layered
    // windows.
    SetWindowLong(h, GWL_EXSTYLE, GetWindowLong(h, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetWindowAlpha(h, 77);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(h, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 77);
    EXPECT_EQ(flags, DWORD(LWA_ALPHA));
    // With the entry gone the call does nothing, so the alpha read back stays 77.
    SystemEntries().SetLayeredWindowAttributes = nullptr;
    SetWindowAlpha(h, 10);
    ASSERT_TRUE(GetLayeredWindowAttributes(h, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 77);
}

// ---- system services -------------------------------------------------------------------------

TEST(SystemTests, VersionWordTable)
{
    struct Case {
        int major, minor;
        bool layered, xp, vista, seven, eight;
    };
    const Case cases[] = {
        {4, 0, false, false, false, false, false},
        {5, 0, true, false, false, false, false},
        {5, 1, true, true, false, false, false},
        {5, 2, true, true, false, false, false}, // server edition of the same generation
        {6, 0, true, true, true, false, false},
        {6, 1, true, true, true, true, false},
        {6, 2, true, true, true, false, true},
        {6, 3, true, true, true, false, true}, // 8.1
        {10, 0, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        // The version word holds the major version in the low byte, the minor in the next byte and
        // a build number in the high word, which the checks do not depend on; 6.1 is the only row
        // for which the 7 check holds.
        const DWORD v = DWORD(c.major) | (DWORD(c.minor) << 8) | (DWORD(1234) << 16);
        EXPECT_EQ(LayeredWindowsAvailable(v), c.layered);
        EXPECT_EQ(IsXPOrLater(v), c.xp);
        EXPECT_EQ(IsVistaOrLater(v), c.vista);
        EXPECT_EQ(IsWindows7(v), c.seven);
        EXPECT_EQ(IsWindows8OrLater(v), c.eight);
    }
    // Our platform reports a current system.
    BindSystemEntries();
    EXPECT_TRUE(LayeredWindowsAvailable());
    EXPECT_TRUE(IsVistaOrLater());
    EXPECT_FALSE(IsWindows7());
    EXPECT_TRUE(IsWindows8OrLater());
    EXPECT_TRUE(SystemEntries().ntPlatform);
}

TEST_F(LayerFixture, MonitorAreaOnOneMonitor)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(900, 500, 200, 100);
    TRect r(1, 2, 3, 4);
    // The initial rectangle is overwritten: true gives the work area (1280 x 760), false the whole
    // monitor (1280 x 800).
    GetMonitorArea(form->Handle(), true, r);
    EXPECT_EQ(r, TRect(0, 0, 1280, 760));
    GetMonitorArea(form->Handle(), false, r);
    EXPECT_EQ(r, TRect(0, 0, 1280, 800));
}

class TwoMonitorFixture : public ::testing::Test {
protected:
    static headless::ScreenOptions TwoMonitors()
    {
        headless::ScreenOptions o;
        o.width = 2304;
        o.height = 800;
        // The second monitor lies right of the first, 1024 x 768, with its work area starting 30
        // pixels down.
        o.monitors = {{TRect(0, 0, 1280, 800), TRect(0, 0, 1280, 760), true},
            {TRect(1280, 0, 2304, 768), TRect(1280, 30, 2304, 768), false}};
        return o;
    }
    ~TwoMonitorFixture() override
    {
        Application->Reset();
        BindSystemEntries();
    }
    // The screen is built with both monitors before each test body runs.
    headless::HeadlessScreen screen {TwoMonitors()};
};

TEST_F(TwoMonitorFixture, MonitorAreaIsTheNearestMonitors)
{
    auto* form = Application->CreateForm<TForm>();
    // The form spans x 1500..1800, wholly on the second monitor.
    form->SetBounds(1500, 100, 300, 200);
    TRect r;
    GetMonitorArea(form->Handle(), true, r);
    EXPECT_EQ(r, TRect(1280, 30, 2304, 768));
    GetMonitorArea(form->Handle(), false, r);
    EXPECT_EQ(r, TRect(1280, 0, 2304, 768));
    // Mostly on the first monitor.
    form->SetBounds(1100, 100, 300, 200);
    GetMonitorArea(form->Handle(), true, r);
    EXPECT_EQ(r, TRect(0, 0, 1280, 760));

    // A failing monitor query leaves the rectangle as it was.
    SystemEntries().GetMonitorInfo = [](HMONITOR, MONITORINFO&) { return false; };
    r = TRect(7, 7, 8, 8);
    GetMonitorArea(form->Handle(), true, r);
    EXPECT_EQ(r, TRect(7, 7, 8, 8));

    // Without the monitor calls: the desktop's work area and the primary screen.
    SystemEntries().MonitorFromWindow = nullptr;
    form->SetBounds(1500, 100, 300, 200);
    GetMonitorArea(form->Handle(), true, r);
    EXPECT_EQ(r, TRect(0, 0, 1280, 760));
    GetMonitorArea(form->Handle(), false, r);
    // The whole-screen case falls back to the screen metrics, which here describe the first
    // monitor.
    EXPECT_EQ(r, TRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
}

TEST(SystemServices, ScrollBarInfoWithAndWithoutTheSystemCall)
{
    BindSystemEntries();
    // Without the call the function returns false and marks the first state as invisible,
    // overwriting the pressed value set before.
    SystemEntries().GetScrollBarInfo = nullptr; // a system without the call
    SCROLLBARINFO info;
    info.rgstate[0] = STATE_SYSTEM_PRESSED;
    EXPECT_FALSE(GetScrollBarInfoSafe(nullptr, OBJID_VSCROLL, info));
    EXPECT_EQ(info.rgstate[0], DWORD(STATE_SYSTEM_INVISIBLE));

    LONG seenBar = 0;
    // With the call present the bar id is passed through and its results land in the caller's
    // structure.
    SystemEntries().GetScrollBarInfo = [&](HWND, LONG bar, SCROLLBARINFO& out) {
        seenBar = bar;
        out.rgstate[0] = 0;
        out.xyThumbTop = 12;
        return true;
    };
    SCROLLBARINFO info2;
    EXPECT_TRUE(GetScrollBarInfoSafe(nullptr, OBJID_HSCROLL, info2));
    EXPECT_EQ(seenBar, OBJID_HSCROLL);
    EXPECT_EQ(info2.xyThumbTop, 12);
    EXPECT_EQ(info2.rgstate[0], 0u);
    // This test has no fixture, so it rebinds the entries itself.
    BindSystemEntries();
}

TEST(SystemServices, CompositionCallsAndTheirFallbacks)
{
    BindSystemEntries();
    EXPECT_TRUE(CompositionEnabled());
    // The platform offers neither call: both are no-ops.
    SetWindowTransitions(nullptr, false);
    EnableBlurBehind(nullptr, true, nullptr);

    std::vector<DWORD> attributeValues;
    std::vector<DWM_BLURBEHIND> blurs;
    auto& e = SystemEntries();
    // The stub checks it gets the force-disabled attribute with a BOOL-sized value and records
    // that value.
    e.DwmSetWindowAttribute = [&](HWND, DWORD attribute, const void* value, DWORD size) {
        EXPECT_EQ(attribute, DWORD(DWMWA_TRANSITIONS_FORCEDISABLED));
        EXPECT_EQ(size, sizeof(BOOL));
        attributeValues.push_back(DWORD(*static_cast<const BOOL*>(value)));
        return true;
    };
    e.DwmEnableBlurBehindWindow = [&](HWND, const DWM_BLURBEHIND& bb) {
        blurs.push_back(bb);
        return true;
    };
    SetWindowTransitions(nullptr, true);
    SetWindowTransitions(nullptr, false);
    // The value is the inverse of the argument: enabling transitions writes 0 to force-disabled,
    // disabling writes 1.
    EXPECT_EQ(attributeValues, (std::vector<DWORD> {0, 1}));
    Region region(TRect(0, 0, 5, 5));
    EnableBlurBehind(nullptr, true, &region);
    EnableBlurBehind(nullptr, false, nullptr);
    ASSERT_EQ(blurs.size(), 2u);
    // With a region the flags add the blur region and the region is handed through; without one
    // only the enable flag is set.
    EXPECT_EQ(blurs[0].dwFlags, DWORD(DWM_BB_ENABLE | DWM_BB_BLURREGION));
    EXPECT_EQ(blurs[0].fEnable, 1);
    EXPECT_EQ(blurs[0].hRgnBlur, &region);
    EXPECT_EQ(blurs[0].fTransitionOnMaximized, 0);
    EXPECT_EQ(blurs[1].dwFlags, DWORD(DWM_BB_ENABLE));
    EXPECT_EQ(blurs[1].fEnable, 0);

    // Without the library nothing is called and composition reads as off.
    e.dwmLoaded = false;
    SetWindowTransitions(nullptr, true);
    EnableBlurBehind(nullptr, true, nullptr);
    EXPECT_EQ(attributeValues.size(), 2u);
    EXPECT_EQ(blurs.size(), 2u);
    EXPECT_FALSE(CompositionEnabled());
    // Releasing clears the entries, leaving a version of 0, so layered windows read as
    // unavailable; rebinding restores composition.
    ReleaseSystemEntries();
    EXPECT_FALSE(CompositionEnabled());
    EXPECT_FALSE(LayeredWindowsAvailable()); // version 0: nothing is known
    BindSystemEntries();
    EXPECT_TRUE(CompositionEnabled());
}

} // namespace
} // namespace zp
