// A track bar on a real X server with the real mouse: its thumb dragged along the channel, the
// position following the pointer and the control telling of each change, the thumb drawn where
// it went.

// The framework first: Xlib's macros (KeyPress, None) would clash with its names.
#include "platform/comctl/TrackBar.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/TrackBar.h"
#include "platform/vcl/Forms.h"

#include "X11TestSupport.h"

namespace zp::test {
namespace {

class X11TrackBarTest : public X11Test {
protected:
    void SetUp() override
    {
        RegisterCommonControls();
        X11Test::SetUp();
    }
    void TearDown() override
    {
        Application->Reset(); // the forms go before the window system and the display
        X11Test::TearDown();
    }
    static std::string Arg(TPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
};

TEST_F(X11TrackBarTest, ThumbDraggedAlongTheChannel)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(150, 120, 320, 160);
    auto* track = new TTrackBar(form);
    track->SetParent(form);
    track->SetBounds(20, 20, 240, 45);
    track->SetMax(100);
    std::vector<int> changes;
    track->OnChange = [&](TObject*) { changes.push_back(track->Position()); };
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));
    Settle();

    HWND h = track->Handle();
    TRect thumb, channel;
    SendMessage(h, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    SendMessage(h, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    TPoint from {thumb.left + thumb.Width() / 2, thumb.top + thumb.Height() / 2};
    // Half the thumb's travel to the right: the middle of the range.
    TPoint to = from.Translated((channel.Width() - thumb.Width()) / 2, 0);
    ClientToScreen(h, from);
    ClientToScreen(h, to);
    Xdotool("mousemove " + Arg(from) + " mousedown 1");
    ASSERT_TRUE(PumpUntil([&] { return GetCapture() == h; }));
    for (int i = 1; i <= 4; ++i) {
        Xdotool("mousemove " + Arg(from.Translated((to.x - from.x) * i / 4, 0)));
        ASSERT_TRUE(PumpUntil([&] { return track->Position() >= 50 * i / 4 - 1; })) << i;
    }
    Xdotool("mouseup 1");
    ASSERT_TRUE(PumpUntil([&] { return GetCapture() == nullptr; }));
    EXPECT_NEAR(track->Position(), 50, 1);
    EXPECT_GE(changes.size(), 2u); // several steps as the pointer moved
    EXPECT_NEAR(changes.back(), 50, 1);

    // The thumb is drawn where it went: its face at the new place, the channel at the old one.
    Settle();
    SendMessage(h, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    TPoint face {thumb.left + thumb.Width() / 2, thumb.top + 3};
    ClientToScreen(h, face);
    EXPECT_NEAR(face.x, to.x, 2);
    const uint32_t faceRgb = ScreenRgb(face);
    const uint32_t oldRgb = ScreenRgb({from.x, face.y});
    EXPECT_NE(faceRgb, oldRgb);
}

} // namespace
} // namespace zp::test
