// The application's hints on a real X server: the pointer moved onto a button by xdotool rests
// there, and after the hint pause the hint window is mapped below it as an X window of its own.

// The framework's headers before Xlib's macros (KeyPress, None).
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/HintWindow.h"

#include "X11TestSupport.h"

namespace zp::test {
namespace {

class X11HintTest : public X11Test {
protected:
    void TearDown() override
    {
        Application->Reset(); // the forms go before the window system and the display
        X11Test::TearDown();
    }
    bool Mapped(HWND h)
    {
        XWindowAttributes attributes {};
        const ::Window xid = backend->XWindowOf(h);
        return xid && XGetWindowAttributes(Dpy(), xid, &attributes) && attributes.map_state == IsViewable;
    }
};

TEST_F(X11HintTest, RestingOnAButtonMapsTheHintWindowBelowThePointer)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(150, 150, 320, 200);
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(40, 40, 120, 30);
    button->SetCaption("Save");
    button->SetHint("Writes the file");
    button->SetShowHint(true);
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));

    const TPoint p = button->ClientToScreen({60, 15});
    Xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
    ASSERT_TRUE(PumpUntil([&] {
        THintWindow* w = Application->HintWindow();
        return w && w->IsHintShowing() && Mapped(w->Handle());
    }));
    THintWindow* w = Application->HintWindow();
    EXPECT_EQ(w->Caption(), "Writes the file");
    const TRect r = GetWindowRect(w->Handle());
    EXPECT_EQ(XGeometry(w->Handle()), r);
    EXPECT_EQ(r.top, p.y + GetCursorHeightMargin());
    // Its pixels reached the screen: the info colour inside the frame.
    const TColor info = ColorToRGB(clInfoBk);
    const uint32_t rgb
        = (uint32_t(GetRValue(info)) << 16) | (uint32_t(GetGValue(info)) << 8) | GetBValue(info);
    ASSERT_TRUE(PumpUntil([&] { return ScreenRgb({r.right - 2, r.bottom - 2}) == rgb; }));

    // A click hides it.
    Xdotool("click 1");
    ASSERT_TRUE(PumpUntil([&] { return !w->IsHintShowing() && !Mapped(w->Handle()); }));
}

} // namespace
} // namespace zp::test
