// The caption buttons' glow on a real X server: without a compositing manager a hovered button
// shows its hot look and nothing over it; once xcompmgr starts while the program runs, the next
// hover shows the glow in a layer window of its own.
//
// Guards against issue 24: without a compositor the glow's window stood as an opaque white box
// over the hovered button.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"
#include "demo/Unit1.h"
#include "form/ZephraForm.h"
#include "form/caption/CaptionObjects.h"
#include "graphics/LayerWindow.h"
#include "platform/backends/x11/X11Backend.h"
#include "platform/vcl/Forms.h"
#include "platform/win/WindowShape.h"
#include "platform/win/Windows.h"

// gtest before Xlib: its macros (None, Bool) clash with gtest's names.
#include <gtest/gtest.h>

#include "tests/platform/x11/CompositorProcess.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace zp {
namespace {

using test::At;

class GlowX11Test : public test::DemoX11Fixture {
protected:
    void SetUp() override
    {
        DemoX11Fixture::SetUp();
        if (!IsSkipped() && backend->CompositorRunning())
            GTEST_SKIP() << "a compositing manager is running already";
    }
    // Pixels of the screen inside area (window coordinates, within the form and its region) that
    // differ from the form's own pixels by more than tolerance in some channel.
    int DifferFromTheForm(const TRect& area, int tolerance)
    {
        const TRect inForm = area.Intersected(TRect(0, 0, form->Width(), form->Height()));
        const TPoint o = Screen(inForm.TopLeft());
        const Bitmap onX = backend->CaptureScreen(TRect::FromSize(o.x, o.y, inForm.Width(), inForm.Height()));
        WindowPresentation p;
        if (!GetWindowPresentation(form->Handle(), p) || !p.pixels || onX.IsEmpty())
            return -1;
        int differ = 0;
        for (int y = inForm.top; y < inForm.bottom; ++y)
            for (int x = inForm.left; x < inForm.right; ++x) {
                if (p.region && !p.region->Contains({x, y}))
                    continue;
                const uint32_t a = onX.GetPixel32(x - inForm.left, y - inForm.top);
                const uint32_t b = p.pixels->GetPixel32(x, y);
                for (int c = 0; c < 24; c += 8)
                    if (std::abs(int((a >> c) & 0xFF) - int((b >> c) & 0xFF)) > tolerance) {
                        ++differ;
                        break;
                    }
            }
        return differ;
    }
};

TEST_F(GlowX11Test, HoverShowsTheHotLookWithoutACompositorAndTheGlowOnceOneStarts)
{
    Application->CreateForm<TForm1>(&form);
    form->Show();
    ASSERT_TRUE(
        PumpUntil([&] { return form->zpZephraForm1->SkinActive() && IsWindowVisible(form->Handle()); }));
    form->SetBoundsRect(TRect::FromSize(200, 150, 520, 340));
    Settle(200);
    // Activated as a user would, so that the caption follows the mouse.
    Xdotool("mousemove " + At(form->ClientToScreen({20, 20})) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));
    TzpZephraForm& zf = *form->zpZephraForm1;
    TzpActiveSkinObject* minimize = Button(zpcmMinimize);
    ASSERT_NE(minimize, nullptr);
    ASSERT_NE(minimize->GlowLayerPictureIndex, -1) << "the demonstration's skin gives it a glow";
    const TRect r = minimize->ObjectRect;
    const TPoint centre = Screen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    // The glow's place around the button.
    const TRect around = r.Inflated(minimize->GlowLayerOffsetX + 4, minimize->GlowLayerOffsetY + 4);

    Xdotool("mousemove " + At(centre));
    ASSERT_TRUE(PumpUntil([&] { return minimize->Active && minimize->MouseIn; }));
    Settle(500); // the hot look's morph and any fade
    EXPECT_FALSE(zf.GlowLayerManager()->IsVisible());
    EXPECT_EQ(zf.GlowLayerManager()->LayerWindow(), nullptr);
    EXPECT_EQ(DifferFromTheForm(around, 2), 0) << "the screen shows the form's own hot look, no white block";

    // A compositing manager starts while the program runs.
    test::CompositorProcess compositor;
    if (!compositor.Running())
        GTEST_SKIP() << "xcompmgr is not available";
    ASSERT_TRUE(PumpUntil([&] { return backend->CompositorRunning(); }));
    Xdotool("mousemove " + At(form->ClientToScreen({20, 20})));
    ASSERT_TRUE(PumpUntil([&] { return !minimize->Active; }));
    Xdotool("mousemove " + At(centre));
    ASSERT_TRUE(PumpUntil([&] { return zf.GlowLayerManager()->IsVisible(); }));
    TzpLayerManager& glow = *zf.GlowLayerManager();
    ASSERT_NE(glow.LayerWindow(), nullptr);
    const HWND layer = glow.LayerWindow()->Handle();
    EXPECT_TRUE(PumpUntil([&] {
        XWindowAttributes a {};
        auto* dpy = static_cast<Display*>(backend->NativeDisplay());
        return glow.CurrentAlpha() == glow.TargetAlpha()
            && XGetWindowAttributes(dpy, backend->XWindowOf(layer), &a) && a.map_state == IsViewable
            && a.depth == 32;
    })) << "the glow's window is shown with a visual that blends";
    // The glow softens what lies around the button.
    EXPECT_TRUE(PumpUntil([&] { return DifferFromTheForm(around, 8) > 0; }));
    compositor.Stop();
    EXPECT_TRUE(PumpUntil([&] { return !backend->CompositorRunning() && !glow.IsVisible(); }))
        << "the glow goes when the compositing manager ends";
}

} // namespace
} // namespace zp
