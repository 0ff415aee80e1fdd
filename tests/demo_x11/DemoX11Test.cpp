// The demonstration's window on a real X server, handled with real input (xdotool): moved by its
// caption, sized by a corner, maximized and restored by its caption button; what the X server
// shows of it matches the headless screen's rendering of the same state.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"
#include "controls/zpSkinCtrls.h"
#include "demo/Unit1.h"
#include "dialogs/zpDialogs.h"
#include "form/ZephraForm.h"
#include "form/caption/CaptionObjects.h"
#include "platform/backends/auto/DefaultBackend.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/backends/x11/X11Backend.h"
#include "platform/vcl/Forms.h"
#include "platform/win/WindowShape.h"
#include "platform/win/Windows.h"
#include "skin/SkinData.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zp {
namespace {

using test::At;

class DemoX11Test : public test::DemoX11Fixture { };

TEST_F(DemoX11Test, MovedSizedMaximizedAndRestoredWithTheMouse)
{
    Application->CreateForm<TForm1>(&form);
    form->Show();
    ASSERT_TRUE(
        PumpUntil([&] { return form->zpZephraForm1->SkinActive() && IsWindowVisible(form->Handle()); }));
    Settle();
    TzpZephraForm& zf = *form->zpZephraForm1;

    // Moved by the caption: a point of the caption clear of icon, text end and buttons.
    const TRect caption = zf.Layout().caption;
    const TPoint grip = Screen({caption.left + caption.Width() / 2, (caption.top + caption.bottom) / 2});
    ASSERT_EQ(SendMessage(form->Handle(), WM_NCHITTEST, 0, PointToLParam(grip)), LRESULT(HTCAPTION));
    const TRect before = form->BoundsRect();
    Drag(grip, {grip.x + 80, grip.y + 40});
    EXPECT_TRUE(PumpUntil([&] { return form->Left() == before.left + 80 && form->Top() == before.top + 40; }))
        << "form at " << form->Left() << ", " << form->Top();

    // Sized by its bottom-right corner.
    const TRect moved = form->BoundsRect();
    const TPoint corner {moved.right - 3, moved.bottom - 3};
    ASSERT_EQ(SendMessage(form->Handle(), WM_NCHITTEST, 0, PointToLParam(corner)), LRESULT(HTBOTTOMRIGHT));
    Drag(corner, {corner.x + 60, corner.y + 30});
    EXPECT_TRUE(PumpUntil([&] {
        return form->Width() == moved.Width() + 60 && form->Height() == moved.Height() + 30;
    })) << "form is "
        << form->Width() << " x " << form->Height();
    EXPECT_EQ(form->Left(), moved.left);
    EXPECT_EQ(form->Top(), moved.top);

    // Maximized and restored by the caption button.
    const TRect normal = form->BoundsRect();
    Xdotool("mousemove " + At(ButtonCentre(zpcmMaximize)) + " click 1");
    EXPECT_TRUE(PumpUntil([&] { return zf.ActualWindowState() == wsMaximized; }));
    Settle();
    // The work area, less the pixel kept free when it is as large as the monitor.
    const TRect work = zf.MonitorArea(true);
    EXPECT_TRUE(work.Contains(form->BoundsRect()) && form->BoundsRect().Contains(work.Inflated(-1, -1)))
        << form->Left() << ", " << form->Top() << ", " << form->Width() << " x " << form->Height();
    Xdotool("mousemove " + At(ButtonCentre(zpcmMaximize)) + " click 1");
    EXPECT_TRUE(PumpUntil([&] { return zf.ActualWindowState() == wsNormal; }));
    Settle();
    EXPECT_EQ(form->BoundsRect(), normal);
}

// "Change skin..." with the real pointer: hovering morphs it to its mouse-over picture, a press
// holds it down, the release over it opens the skin selection dialog (closed here by Escape).
TEST_F(DemoX11Test, ChangeSkinButtonHoveredPressedAndClicked)
{
    Application->CreateForm<TForm1>(&form);
    form->Show();
    ASSERT_TRUE(
        PumpUntil([&] { return form->zpZephraForm1->SkinActive() && IsWindowVisible(form->Handle()); }));
    Settle();
    TzpSkinButton* b = form->zpSkinButton1;
    ASSERT_TRUE(b && b->Morphing()) << "the first sample skin morphs its buttons";
    const TPoint centre = b->ClientToScreen({b->Width() / 2, b->Height() / 2});
    Xdotool("mousemove " + At(centre));
    EXPECT_TRUE(PumpUntil([&] { return b->MouseIn() && b->MorphProgress() == 1.0; }));
    Xdotool("mousedown 1");
    EXPECT_TRUE(PumpUntil([&] { return b->Down() && b->Held(); }));
    EXPECT_FALSE(form->zpSelectSkinDialog1->DlgForm()) << "no click before the release";
    bool opened = false;
    test::ModalScript script({{[&] {
                                   auto* f = form->zpSelectSkinDialog1->DlgForm();
                                   return f && IsWindowVisible(f->Handle());
                               },
                                 [&] {
                                     opened = true;
                                     Xdotool("key Escape");
                                 }}},
        [&] {
            if (auto* f = form->zpSelectSkinDialog1->DlgForm())
                f->SetModalResult(mrCancel);
        });
    Xdotool("mouseup 1");
    EXPECT_TRUE(PumpUntil([&] { return script.Done() && !form->zpSelectSkinDialog1->DlgForm(); }, 10000));
    EXPECT_TRUE(opened);
    Settle();
    EXPECT_EQ(form->zpSkinData1->SkinIndex(), 0);
    EXPECT_FALSE(b->Down());
    EXPECT_GE(b->DescriptionIndex(), 0);
    // Pointer away: the hover ends through the window system's leave.
    Xdotool("mousemove 5 5");
    EXPECT_TRUE(PumpUntil([&] { return !b->MouseIn(); }));
}

// What the X server shows of the form, inside its window region and away from its border
// windows, against the headless screen's composition of the same form at the same place.
TEST_F(DemoX11Test, PixelsMatchTheHeadlessRendering)
{
    Application->CreateForm<TForm1>(&form);
    form->Show();
    ASSERT_TRUE(
        PumpUntil([&] { return form->zpZephraForm1->SkinActive() && IsWindowVisible(form->Handle()); }));
    const TRect bounds = TRect::FromSize(200, 150, 520, 340);
    form->SetBoundsRect(bounds);
    Settle();
    // Activate it as a user would, by a click into its client area.
    Xdotool("mousemove " + At(form->ClientToScreen({20, 20})) + " click 1 mousemove 5 5");
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));
    Settle(500);
    const Bitmap onX = CaptureWindow(*backend, form->Handle());
    ASSERT_EQ(onX.Width(), bounds.Width());
    ASSERT_EQ(onX.Height(), bounds.Height());
    Application->Reset();
    ResetWindowSystem();
    backend.reset();

    headless::HeadlessScreen screen;
    Application->CreateForm<TForm1>(&form);
    form->Show();
    for (int i = 0; i < 40; ++i) {
        screen.Clock().Advance(10);
        ProcessMessages();
    }
    form->SetBoundsRect(bounds);
    screen.Click(form->ClientToScreen({20, 20}));
    screen.MoveTo({5, 5});
    for (int i = 0; i < 40; ++i) {
        screen.Clock().Advance(10);
        ProcessMessages();
    }
    ASSERT_TRUE(form->Active());
    const Bitmap shot = screen.Capture();
    Region shape;
    const bool shaped = GetWindowRgn(form->Handle(), shape) != RGN_ERROR;
    std::vector<TRect> others;
    for (HWND h : GetTopLevelWindowsBottomToTop())
        if (h != form->Handle() && IsWindowVisible(h))
            others.push_back(GetWindowRect(h));

    int compared = 0, differ = 0;
    for (int y = 0; y < bounds.Height(); ++y)
        for (int x = 0; x < bounds.Width(); ++x) {
            const TPoint s {bounds.left + x, bounds.top + y};
            if (shaped && !shape.Contains({x, y}))
                continue;
            bool covered = false;
            for (const TRect& r : others)
                covered |= r.Contains(s);
            if (covered)
                continue;
            ++compared;
            const uint32_t a = onX.GetPixel32(x, y), b = shot.GetPixel32(s.x, s.y);
            for (int c = 0; c < 24; c += 8)
                if (std::abs(int((a >> c) & 0xFF) - int((b >> c) & 0xFF)) > 2) {
                    ++differ;
                    break;
                }
        }
    ASSERT_GT(compared, bounds.Width() * bounds.Height() / 2);
    EXPECT_LE(differ, compared / 200) << differ << " of " << compared << " pixels differ";
}

// A compositing manager ("xcompmgr -c", soft shadows included) for as long as the object lives;
// Running() once it owns the compositing selection.
class Compositor {
public:
    Compositor()
    {
        if (std::system("command -v xcompmgr >/dev/null 2>&1") != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            execlp("xcompmgr", "xcompmgr", "-c", static_cast<char*>(nullptr));
            _exit(127);
        }
        Display* d = XOpenDisplay(nullptr);
        if (!d)
            return;
        const std::string sel = "_NET_WM_CM_S" + std::to_string(DefaultScreen(d));
        for (int i = 0; i < 100 && !m_running; ++i) {
            m_running = XGetSelectionOwner(d, XInternAtom(d, sel.c_str(), False)) != 0;
            if (!m_running)
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        XCloseDisplay(d);
    }
    ~Compositor()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;
    bool Running() const { return m_running; }

private:
    pid_t m_pid = -1;
    bool m_running = false;
};

// Regression: with a compositing manager the default skin's shadow windows were stacked above the
// form and blended over its caption (about 40 % darker). The frame as the X server shows it is
// the same with and without a compositor: shown, activated by a click, and after a round trip
// through the skins; and the server stacks every shadow window directly below the form.
TEST_F(DemoX11Test, FrameLooksTheSameWithACompositor)
{
    const TRect bounds = TRect::FromSize(200, 150, 520, 340);
    // The frame's pixels on the X server (inside the window region, outside the client area).
    auto framePixels = [&] {
        backend->Sync();
        const Bitmap onX = CaptureWindow(*backend, form->Handle());
        Region shape;
        const bool shaped = GetWindowRgn(form->Handle(), shape) != RGN_ERROR;
        const TRect client = TRect::FromSize(form->ClientOrigin().x - form->Left(),
            form->ClientOrigin().y - form->Top(), form->ClientWidth(), form->ClientHeight());
        std::vector<uint32_t> out;
        for (int y = 0; y < onX.Height(); ++y)
            for (int x = 0; x < onX.Width(); ++x)
                out.push_back((shaped && !shape.Contains({x, y})) || client.Contains({x, y})
                        ? 0
                        : onX.GetPixel32(x, y) & 0xFFFFFF);
        return out;
    };
    // The shown border windows lie directly below the form in the server's stacking order
    // (without a compositor nothing can blend them: the form shows no border at all).
    bool composited = false;
    auto expectShadowBelowForm = [&](const char* when) {
        SCOPED_TRACE(when);
        Display* d = static_cast<Display*>(backend->NativeDisplay());
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        ASSERT_TRUE(XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count));
        std::vector<::Window> stack(children, children + count); // bottom first
        XFree(children);
        std::vector<::Window> mapped;
        for (::Window w : stack) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable)
                mapped.push_back(w);
        }
        const auto formAt = std::find(mapped.begin(), mapped.end(), backend->XWindowOf(form->Handle()));
        ASSERT_NE(formAt, mapped.end());
        int shadows = 0;
        for (HWND h : EnumTopLevelWindows())
            if (IsWindowVisible(h) && GetClassName(h) == "TzpFormLayerWindow") {
                ++shadows;
                const auto at = std::find(mapped.begin(), mapped.end(), backend->XWindowOf(h));
                ASSERT_NE(at, mapped.end());
                EXPECT_TRUE(at < formAt && at >= formAt - 4)
                    << "a shadow window is not directly below the form";
            }
        EXPECT_EQ(shadows, composited ? 4 : 0);
    };
    // Shown, activated by a click, after obsidian -> glacier -> classic -> obsidian.
    auto run = [&](bool withCompositor) {
        composited = withCompositor;
        std::vector<std::vector<uint32_t>> shots;
        backend.reset();
        std::unique_ptr<Compositor> compositor;
        if (composited) {
            compositor = std::make_unique<Compositor>();
            if (!compositor->Running())
                return shots;
        }
        backend = std::make_unique<x11::X11Backend>();
        EXPECT_EQ(backend->CompositorRunning(), composited);
        Xdotool("mousemove 5 5");
        Application->CreateForm<TForm1>(&form);
        form->Show();
        EXPECT_TRUE(
            PumpUntil([&] { return form->zpZephraForm1->SkinActive() && IsWindowVisible(form->Handle()); }));
        form->SetBoundsRect(bounds);
        Settle(600);
        expectShadowBelowForm("shown");
        shots.push_back(framePixels());
        Xdotool("mousemove " + At(form->ClientToScreen({20, 20})) + " click 1 mousemove 5 5");
        EXPECT_TRUE(PumpUntil([&] { return form->Active(); }));
        Settle(600);
        expectShadowBelowForm("clicked");
        shots.push_back(framePixels());
        for (int i = 0; i < 3; ++i) {
            form->NextSkin();
            Settle(600);
        }
        EXPECT_EQ(form->zpSkinData1->SkinIndex(), 0);
        expectShadowBelowForm("after a round trip through the skins");
        shots.push_back(framePixels());
        Application->Reset();
        ResetWindowSystem();
        backend.reset();
        return shots;
    };
    const auto plain = run(false);
    const auto blended = run(true);
    backend = std::make_unique<x11::X11Backend>(); // for TearDown
    if (blended.empty())
        GTEST_SKIP() << "xcompmgr is not available";
    ASSERT_EQ(plain.size(), 3u);
    ASSERT_EQ(blended.size(), 3u);
    const char* when[] = {"shown", "clicked", "after the round trip"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(when[i]);
        ASSERT_EQ(plain[i].size(), blended[i].size());
        size_t differ = 0, first = 0;
        for (size_t k = 0; k < plain[i].size(); ++k) {
            const uint32_t a = plain[i][k], b = blended[i][k];
            for (int c = 0; c < 24; c += 8)
                if (std::abs(int((a >> c) & 0xFF) - int((b >> c) & 0xFF)) > 2) {
                    if (differ++ == 0)
                        first = k;
                    break;
                }
        }
        EXPECT_EQ(differ, 0u) << "first at (" << first % size_t(bounds.Width()) << ", "
                              << first / size_t(bounds.Width()) << "): " << std::hex << plain[i][first]
                              << " without, " << blended[i][first] << " with a compositor";
    }
}

} // namespace
} // namespace zp
