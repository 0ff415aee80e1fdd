// An MDI child on a real X server, maximized by a double click on its caption and restored by
// its caption button with the real mouse; the pixels read back from the screen show it.

// The framework first: Xlib's macros (KeyPress, None) would clash with its names.
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"

#include "X11TestSupport.h"

namespace zp::test {
namespace {

constexpr const char* kMdiMain = R"(object MdiMain: TX11MdiMain
  Left = 60
  Top = 60
  Caption = 'Documents'
  ClientHeight = 360
  ClientWidth = 520
  FormStyle = fsMDIForm
end
)";

constexpr const char* kMdiDoc = R"(object MdiDoc: TX11MdiDoc
  Left = 10
  Top = 10
  Caption = 'Doc'
  ClientHeight = 120
  ClientWidth = 200
  Color = clYellow
  FormStyle = fsMDIChild
end
)";

class TX11MdiMain : public TForm {
    ZP_CLASS(TX11MdiMain, TForm)
public:
    explicit TX11MdiMain(TComponent* owner)
        : TForm(owner)
    {
        ReadResource(kMdiMain, "MdiMain");
    }
};

class TX11MdiDoc : public TForm {
    ZP_CLASS(TX11MdiDoc, TForm)
public:
    explicit TX11MdiDoc(TComponent* owner)
        : TForm(owner)
    {
        ReadResource(kMdiDoc, "MdiDoc");
    }
};

class X11MdiTest : public X11Test {
protected:
    void SetUp() override
    {
        RegisterStdControls();
        X11Test::SetUp();
    }
    void TearDown() override
    {
        Application->Reset();
        X11Test::TearDown();
    }
    static std::string Arg(TPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
};

TEST_F(X11MdiTest, ChildMaximizedAndRestoredWithTheMouse)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto* main = Application->CreateForm<TX11MdiMain>();
    main->Show();
    ASSERT_TRUE(PumpUntil([&] { return main->Active(); }));
    auto* doc = Application->CreateForm<TX11MdiDoc>();
    const HWND child = doc->Handle();
    ASSERT_TRUE(PumpUntil([&] { return main->ActiveMDIChild() == doc && IsWindowVisible(child); }));
    Settle();

    // A point of the MDI client away from the child: the work-space colour until the child covers it.
    TPoint probe {400, 300};
    ClientToScreen(main->ClientHandle(), probe);
    const uint32_t bgr = uint32_t(ColorToRGB(SystemColor(COLOR_APPWORKSPACE)));
    const uint32_t workspace = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    const uint32_t yellow = 0xFFFF00;
    ASSERT_TRUE(PumpUntil([&] { return ScreenRgb(probe) == workspace; })) << std::hex << ScreenRgb(probe);

    // A double click on the caption maximizes the child.
    const PlainFrame f = PlainFrameOf(child);
    TRect wr = GetWindowRect(child);
    const TPoint caption {wr.left + f.text.left + 30, wr.top + f.caption.top + f.caption.Height() / 2};
    Xdotool("mousemove " + Arg(caption) + " click --repeat 2 --delay 80 1");
    ASSERT_TRUE(PumpUntil([&] { return IsZoomed(child); }));
    EXPECT_EQ(doc->WindowState(), wsMaximized);
    ASSERT_TRUE(PumpUntil([&] { return ScreenRgb(probe) == yellow; })) << std::hex << ScreenRgb(probe);

    // Its maximize box, now a restore box, brings it back.
    const PlainFrame fm = PlainFrameOf(child);
    wr = GetWindowRect(child);
    const TPoint box {wr.left + fm.maxButton.left + fm.maxButton.Width() / 2,
        wr.top + fm.maxButton.top + fm.maxButton.Height() / 2};
    ASSERT_EQ(SendMessage(child, WM_NCHITTEST, 0, PointToLParam(box)), HTMAXBUTTON);
    Xdotool("mousemove " + Arg(box) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return !IsZoomed(child); }));
    EXPECT_EQ(doc->WindowState(), wsNormal);
    ASSERT_TRUE(PumpUntil([&] { return ScreenRgb(probe) == workspace; })) << std::hex << ScreenRgb(probe);
}

} // namespace
} // namespace zp::test
