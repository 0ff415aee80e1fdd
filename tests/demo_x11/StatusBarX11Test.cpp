// The skinned status bar's size grip on a real X server: dragged with xdotool it sizes the skinned
// form, and it is gone while the form is maximized.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"
#include "controls/zpSkinCtrls.h"
#include "demo/Unit1.h"
#include "form/ZephraForm.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

using test::At;

class StatusBarX11Test : public test::DemoX11Fixture { };

TEST_F(StatusBarX11Test, GripDraggedWithTheMouseSizesTheForm)
{
    ShowDemo();
    TzpZephraForm& zf = *form->zpZephraForm1;
    auto* bar = new TzpSkinStatusBar(form);
    bar->SetParent(form);
    bar->SetSkinData(zf.SkinData());
    bar->SetSizeGrip(true);
    zf.SetStatusBar(bar);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(bar->Handle()); }));
    Settle();

    const TRect before = form->BoundsRect();
    const TRect grip = bar->GripRect();
    const TPoint from = bar->ClientToScreen({(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2});
    ASSERT_EQ(SendMessage(bar->Handle(), WM_NCHITTEST, 0, PointToLParam(from)), LRESULT(HTBOTTOMRIGHT));
    Drag(from, {from.x + 70, from.y + 40});
    EXPECT_TRUE(PumpUntil([&] {
        return form->Width() == before.Width() + 70 && form->Height() == before.Height() + 40;
    })) << "form is "
        << form->Width() << " x " << form->Height();
    EXPECT_EQ(form->Left(), before.left);
    EXPECT_EQ(form->Top(), before.top);
    EXPECT_EQ(bar->Width(), form->ClientWidth()) << "the bar stays docked at the bottom";

    // Maximized by the caption button the grip goes; restored it comes back.
    Xdotool("mousemove " + At(ButtonCentre(zpcmMaximize)) + " click 1");
    EXPECT_TRUE(PumpUntil([&] { return zf.ActualWindowState() == wsMaximized; }));
    EXPECT_FALSE(bar->GripInUse());
    const TPoint corner = bar->ClientToScreen({bar->Width() - 4, bar->Height() / 2});
    EXPECT_EQ(SendMessage(bar->Handle(), WM_NCHITTEST, 0, PointToLParam(corner)), LRESULT(HTCLIENT));
    Xdotool("mousemove " + At(ButtonCentre(zpcmMaximize)) + " click 1");
    EXPECT_TRUE(PumpUntil([&] { return zf.ActualWindowState() == wsNormal; }));
    EXPECT_TRUE(bar->GripInUse());
}

} // namespace
} // namespace zp
