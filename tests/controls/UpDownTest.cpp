// The skinned up-down: its layout and looks with and without the sample skins, stepping by clicks
// and by holding a button (on the screen's clock), the limits of its values, and its properties
// read from a form resource.

#include "ControlsFixture.h"

#include <climits>

#include "platform/vcl/UiTree.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class UpDownTest : public ControlsFixture {
protected:
    // The default bounds are 50 by 25. The handlers only count into the fixture's fields, so a
    // test resets a counter before the clicks it wants to count.
    TzpSkinUpDown* MakeUpDown(TRect bounds = TRect::FromSize(20, 20, 50, 25), TzpSkinData* skin = nullptr)
    {
        auto* u = Make<TzpSkinUpDown>(bounds, skin);
        u->OnChange = [this](TObject*) { ++changes; };
        u->OnUpButtonClick = [this](TObject*) { ++upClicks; };
        u->OnDownButtonClick = [this](TObject*) { ++downClicks; };
        return u;
    }
    // The middle of button b on the screen.
    TPoint ButtonPt(TzpSkinUpDown* u, int b)
    {
        // The centre of the layout rectangle, turned into a screen point; for the up half
        // (25,0,50,25) that is (37,12) in the control.
        const TRect r = u->Layout().buttons[b];
        return ScreenPt(u, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    int changes = 0, upClicks = 0, downClicks = 0;
};

TEST_F(UpDownTest, NewControlWithoutSkinIsHorizontalHalves)
{
    auto* u = new TzpSkinUpDown(form);
    u->SetParent(form);
    ProcessMessages();
    EXPECT_EQ(u->Width(), 50);
    EXPECT_EQ(u->Height(), 25);
    EXPECT_EQ(u->Orientation(), udHorizontal);
    EXPECT_EQ(u->SkinDataName(), "hupdown");
    const TzpUpDownLayout l = u->Layout();
    // Without a skin the 50 by 25 control splits into two 25-pixel halves side by side.
    EXPECT_EQ(l.buttons[TzpSkinUpDown::kDown], TRect(0, 0, 25, 25)) << "the decreasing button on the left";
    EXPECT_EQ(l.buttons[TzpSkinUpDown::kUp], TRect(25, 0, 50, 25));
    // The built-in look: framed faces, a left arrow on the left and a right arrow on the right
    // (the arrow's tip one pixel before the centre column, its base three after it).
    EXPECT_EQ(Pixel(u, {0, 0}), TColor(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(Pixel(u, {5, 5}), TColor(ColorToRGB(clBtnFace)));
    // The arrow centres are the half centres: column 12 for (0+25)/2 and column 37 for (25+50)/2,
    // both on row 12.
    EXPECT_EQ(Pixel(u, {12 - 2, 12}), clBlack) << "left arrow's tip";
    EXPECT_EQ(Pixel(u, {12 + 1, 12 - 3}), clBlack) << "left arrow's base";
    EXPECT_EQ(Pixel(u, {37 + 2, 12}), clBlack) << "right arrow's tip";
    EXPECT_EQ(Pixel(u, {37 - 1, 12 - 3}), clBlack) << "right arrow's base";
}

TEST_F(UpDownTest, ClicksStepWithinTheRange)
{
    auto* u = MakeUpDown();
    u->SetPosition(50);
    // SetPosition itself raises OnChange, so the count starts after it.
    changes = 0;
    screen.Click(ButtonPt(u, TzpSkinUpDown::kUp));
    EXPECT_EQ(u->Position(), 51);
    screen.Click(ButtonPt(u, TzpSkinUpDown::kDown));
    screen.Click(ButtonPt(u, TzpSkinUpDown::kDown));
    EXPECT_EQ(u->Position(), 49);
    // Each of the three clicks moved the position (50 to 51 to 50 to 49), so each raised OnChange
    // once.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(upClicks, 1);
    EXPECT_EQ(downClicks, 2);
    // The right and middle buttons click too.
    screen.Click(ButtonPt(u, TzpSkinUpDown::kUp), MouseButton::Right);
    screen.Click(ButtonPt(u, TzpSkinUpDown::kUp), MouseButton::Middle);
    // 49 plus two more up clicks gives 51.
    EXPECT_EQ(u->Position(), 51);

    // A step that would leave the range is not taken, but the click is still told.
    u->SetPosition(99);
    u->SetIncrement(2);
    changes = upClicks = 0;
    // 99 + 2 = 101 passes the default Max of 100, so the step is refused.
    screen.Click(ButtonPt(u, TzpSkinUpDown::kUp));
    EXPECT_EQ(u->Position(), 99);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(upClicks, 1);
}

TEST_F(UpDownTest, RangeSettersKeepThePositionInside)
{
    auto* u = MakeUpDown();
    u->SetPosition(5);
    changes = 0;
    // Raising Min above the position lifts it to 10; lowering Max below that then pulls it down to
    // 8.
    u->SetMin(10);
    EXPECT_EQ(u->Position(), 10);
    u->SetMax(8);
    EXPECT_EQ(u->Position(), 8);
    EXPECT_EQ(changes, 0) << "a range change moves the position silently";
    u->SetMin(0);
    u->SetMax(100);
    // -1 is below Min 0 and 101 above Max 100; both are dropped with no OnChange.
    for (int v : {-1, 101}) {
        u->SetPosition(v);
        EXPECT_EQ(u->Position(), 8) << v << " is outside the range and ignored";
    }
    EXPECT_EQ(changes, 0);
    u->SetPosition(100);
    EXPECT_EQ(changes, 1);
    // Steps past the ends of the integers are steps out of the range, not wrapped values.
    u->SetMax(INT_MAX);
    u->SetMin(INT_MIN);
    u->SetPosition(INT_MAX - 1);
    u->SetIncrement(INT_MAX);
    // (INT_MAX - 1) + INT_MAX does not fit in an int; the step is refused instead of wrapping to a
    // negative value.
    screen.Click(ButtonPt(u, TzpSkinUpDown::kUp));
    EXPECT_EQ(u->Position(), INT_MAX - 1);
    u->SetPosition(INT_MIN + 1);
    u->SetIncrement(INT_MIN);
    // With a negative increment the up button steps downward: (INT_MIN + 1) + INT_MIN is below
    // INT_MIN, so it is refused.
    screen.Click(ButtonPt(u, TzpSkinUpDown::kUp));
    EXPECT_EQ(u->Position(), INT_MIN + 1);
    // The down button subtracts the increment: (INT_MIN + 1) - INT_MIN = 1, which fits and lies in
    // the range.
    screen.Click(ButtonPt(u, TzpSkinUpDown::kDown));
    EXPECT_EQ(u->Position(), 1) << "minus INT_MIN";
}

TEST_F(UpDownTest, ReleaseOverTheOtherButtonIsNoClick)
{
    auto* u = MakeUpDown();
    const TPoint up = ButtonPt(u, TzpSkinUpDown::kUp), down = ButtonPt(u, TzpSkinUpDown::kDown);
    // The press captures the up button; dragging to the down button neither makes that button hot
    // nor turns the release into a click.
    screen.Press(up);
    EXPECT_EQ(u->CapturedButton(), TzpSkinUpDown::kUp);
    screen.MoveTo(down);
    EXPECT_EQ(u->HotButton(), -1) << "while one button is held the other is not hot";
    screen.Release(down);
    EXPECT_EQ(u->Position(), 0);
    EXPECT_EQ(changes + upClicks + downClicks, 0);
    EXPECT_EQ(u->CapturedButton(), -1);
    EXPECT_FALSE(u->Repeating());
}

TEST_F(UpDownTest, HoldingRepeatsAfterTheDelayAndPausesOffTheButton)
{
    auto* u = MakeUpDown();
    const TPoint up = ButtonPt(u, TzpSkinUpDown::kUp);
    screen.Press(up);
    EXPECT_EQ(u->Position(), 0) << "a press alone does not step";
    // The timeline: the tick at 500 ms only ends the delay, then a step follows every 100 ms, at
    // 600 and at 700.
    PumpFor(590);
    EXPECT_EQ(u->Position(), 0) << "the first tick at 500 ms only ends the delay";
    PumpFor(20);
    EXPECT_EQ(u->Position(), 1) << "600 ms";
    PumpFor(100);
    EXPECT_EQ(u->Position(), 2) << "700 ms";
    // Row 60 lies below the 25-pixel-high control, off both buttons.
    screen.MoveTo(ScreenPt(u, {25, 60}));
    PumpFor(300);
    EXPECT_EQ(u->Position(), 2) << "off the button the repeat pauses";
    EXPECT_FALSE(u->Repeating());
    // On returning, the next tick comes after 50 ms and then every 50 ms: steps at 55 and 105 ms.
    screen.MoveTo(up);
    PumpFor(55);
    EXPECT_EQ(u->Position(), 3) << "back on it, after 50 ms";
    PumpFor(50);
    EXPECT_EQ(u->Position(), 4) << "and on at 50 ms";
    screen.Release(up);
    // 4 becomes 5 on the release.
    EXPECT_EQ(u->Position(), 5) << "the release over the button is a click";
    PumpFor(300);
    EXPECT_EQ(u->Position(), 5);
    EXPECT_FALSE(u->Repeating());
}

TEST_F(UpDownTest, BackOnTheButtonBeforeTheFirstTick)
{
    auto* u = MakeUpDown();
    const TPoint down = ButtonPt(u, TzpSkinUpDown::kDown);
    u->SetPosition(50);
    screen.Press(down);
    // 100 ms into the 500 ms delay the pointer leaves and comes straight back, restarting the
    // timing at 50 ms.
    PumpFor(100);
    screen.MoveTo(ScreenPt(u, {25, 60}));
    screen.MoveTo(down);
    PumpFor(55);
    EXPECT_EQ(u->Position(), 50) << "the tick 50 ms after coming back only ends the delay";
    PumpFor(100);
    // 50 ms after the delay ends, the first step takes the position from 50 to 49.
    EXPECT_EQ(u->Position(), 49);
    screen.Release(down);
}

TEST_F(UpDownTest, IncrementZeroClicksWithoutSteppingOrRepeating)
{
    auto* u = MakeUpDown();
    // With a zero increment each click is still reported, but the position never moves and holding
    // starts no repeat.
    u->SetIncrement(0);
    u->SetPosition(40);
    changes = 0;
    screen.Click(ButtonPt(u, TzpSkinUpDown::kUp));
    screen.Click(ButtonPt(u, TzpSkinUpDown::kDown));
    EXPECT_EQ(upClicks, 1);
    EXPECT_EQ(downClicks, 1);
    screen.Press(ButtonPt(u, TzpSkinUpDown::kUp));
    EXPECT_FALSE(u->Repeating());
    PumpFor(1000);
    screen.Release(ButtonPt(u, TzpSkinUpDown::kUp));
    EXPECT_EQ(u->Position(), 40);
    EXPECT_EQ(changes, 0);
}

TEST_F(UpDownTest, BuiltInLookFollowsHoverPressAndEnabled)
{
    auto* u = MakeUpDown();
    // (30,3) is inside the up half (x 25 to 50) and above the arrow centred on row 12.
    const TPoint inside {30, 3}; // inside the right (up) button's fill, clear of the arrow
    EXPECT_EQ(Pixel(u, inside), TColor(ColorToRGB(clBtnFace)));
    screen.MoveTo(ButtonPt(u, TzpSkinUpDown::kUp));
    EXPECT_EQ(u->HotButton(), TzpSkinUpDown::kUp);
    EXPECT_EQ(Pixel(u, inside), TColor(0xF3D4C1)) << "hot fill";
    // Column 25 is the up button's left edge, where the hot frame is drawn.
    EXPECT_EQ(Pixel(u, {25, 0}), TColor(0xB76B3B)) << "hot frame";
    screen.Press(ButtonPt(u, TzpSkinUpDown::kUp));
    EXPECT_EQ(Pixel(u, inside), TColor(0xE4BCA2)) << "pressed fill";
    screen.MoveTo(ScreenPt(u, {25, 60}));
    // A held button with the pointer away draws its normal face, matching the paused repeat.
    EXPECT_EQ(Pixel(u, inside), TColor(ColorToRGB(clBtnFace))) << "held but the pointer away: normal";
    screen.Release(ScreenPt(u, {25, 60}));
    u->SetEnabled(false);
    // (39,12) is the right arrow's tip, as in the first test.
    EXPECT_EQ(Pixel(u, {37 + 2, 12}), TColor(0x808080)) << "a disabled control's arrows are grey";
}

TEST_F(UpDownTest, OrientationAtRunTimeChangesLayoutAndArrowsNotTheName)
{
    // 20 by 40 gives two 20-pixel halves, the up button on top.
    auto* u = MakeUpDown(TRect::FromSize(20, 20, 20, 40));
    u->SetOrientation(udVertical);
    // The orientation changes at run time, but the skin description name stays as it was.
    EXPECT_EQ(u->SkinDataName(), "hupdown");
    const TzpUpDownLayout l = u->Layout();
    EXPECT_EQ(l.buttons[TzpSkinUpDown::kUp], TRect(0, 0, 20, 20));
    EXPECT_EQ(l.buttons[TzpSkinUpDown::kDown], TRect(0, 20, 20, 40));
    // An up arrow in the upper half (tip above the centre), a down arrow in the lower one.
    EXPECT_EQ(Pixel(u, {10, 10 - 2}), clBlack);
    EXPECT_EQ(Pixel(u, {10 - 3, 10 + 1}), clBlack);
    EXPECT_EQ(Pixel(u, {10, 30 + 2}), clBlack);
    EXPECT_EQ(Pixel(u, {10 - 3, 30 - 1}), clBlack);
    // (10,5) lies in the upper half, 0 to 20.
    screen.Click(ScreenPt(u, {10, 5}));
    EXPECT_EQ(u->Position(), 1) << "the upper button increases";
}

TEST_F(UpDownTest, SkinPictureTakesItsSizeAndShowsStates)
{
    for (const char* name : {"obsidian", "glacier", "classic"}) {
        SCOPED_TRACE(name);
        TzpSkinData* skin = Skin(name);
        auto* u = MakeUpDown(TRect::FromSize(20, 20, 50, 25), skin);
        // Each sample skin's picture sets the size to 26 by 15, ignoring the 50 by 25 asked for.
        EXPECT_EQ(u->Width(), 26);
        EXPECT_EQ(u->Height(), 15);
        const auto* d = dynamic_cast<const TzpDataSkinUpDownControl*>(u->Description());
        ASSERT_NE(d, nullptr);
        const TzpUpDownLayout l = u->Layout();
        EXPECT_EQ(l.buttons[TzpSkinUpDown::kUp], d->upbuttonrect);
        EXPECT_EQ(l.buttons[TzpSkinUpDown::kDown], d->downbuttonrect);
        // The pointer moves away first so that the normal shot has no hot button.
        screen.MoveTo({5, 5});
        const Bitmap normal = Shot(u);
        screen.MoveTo(ButtonPt(u, TzpSkinUpDown::kUp));
        const Bitmap hot = Shot(u);
        screen.Press(ButtonPt(u, TzpSkinUpDown::kUp));
        const Bitmap pressed = Shot(u);
        screen.Release(ButtonPt(u, TzpSkinUpDown::kUp));
        EXPECT_GT(Differences(normal, hot, d->upbuttonrect), 0) << "the hot picture over the up button";
        EXPECT_EQ(Differences(normal, hot, d->downbuttonrect), 0) << "the other button unchanged";
        EXPECT_GT(Differences(hot, pressed, d->upbuttonrect), 0) << "the pressed picture";
        // The press and release over the up button make one click, 0 to 1.
        EXPECT_EQ(u->Position(), 1);
        // Deleted so that the next skin's control starts fresh at the same bounds.
        delete u;
    }
}

TEST_F(UpDownTest, WithoutSkinSizeEachHalfIsAResizeButton)
{
    TzpSkinData* skin = Skin("obsidian");
    auto* plain = MakeUpDown(TRect::FromSize(20, 20, 60, 30));
    auto* u = new TzpSkinUpDown(form);
    // Set before the parent and the skin, so the requested 60 by 30 is kept.
    u->SetUseSkinSize(false);
    u->SetParent(form);
    u->SetBounds(20, 80, 60, 30);
    u->SetSkinData(skin);
    ProcessMessages();
    EXPECT_EQ(u->Width(), 60) << "any size";
    EXPECT_EQ(u->Height(), 30);
    EXPECT_EQ(u->Layout().buttons[TzpSkinUpDown::kUp], TRect(30, 0, 60, 30));
    // More than 200 differing pixels from the built-in look show that the skin's button faces are
    // drawn.
    EXPECT_GT(Differences(Shot(u), Shot(plain), TRect(0, 0, 60, 30)), 200) << "faces from the skin";
    const auto* button = dynamic_cast<const TzpDataSkinButtonControl*>(
        skin->SkinControls()[size_t(skin->FindSkinControl("resizebutton"))].get());
    ASSERT_NE(button, nullptr);
    // (45,15) is the centre of the up half (30 to 60); two pixels right of it is the arrow's tip.
    EXPECT_EQ(Pixel(u, {45 + 2, 15}), TColor(ColorToRGB(button->fontcolor)))
        << "the arrow in the font colour";
    screen.MoveTo(ScreenPt(u, {45, 5}));
    // Hovering the up half switches its arrow to the description's active font colour.
    EXPECT_EQ(Pixel(u, {45 + 2, 15}), TColor(ColorToRGB(button->activefontcolor)));
}

TEST_F(UpDownTest, SkinChangesAndDescriptionsOfAnotherKind)
{
    TzpSkinData* skin = Skin("obsidian");
    auto* u = MakeUpDown(TRect::FromSize(20, 20, 50, 25), skin);
    EXPECT_EQ(u->Width(), 26);
    // A description of another kind draws the built-in look and clicks on the halves.
    u->SetSkinDataName("resizebutton");
    u->SetBounds(20, 20, 40, 20);
    ProcessMessages();
    EXPECT_EQ(u->DescriptionIndex(), -1);
    EXPECT_EQ(u->Layout().buttons[TzpSkinUpDown::kUp], TRect(20, 0, 40, 20));
    // (30,10) lies in the right, up half, so the position goes from 0 to 1.
    screen.Click(ScreenPt(u, {30, 10}));
    EXPECT_EQ(u->Position(), 1);
    EXPECT_EQ(Pixel(u, {0, 0}), TColor(ColorToRGB(clBtnShadow)));
    // The vertical picture, by name.
    u->SetSkinDataName("vupdown");
    // ChangeSkinData applies the new name; the vertical picture then sets the size to 15 by 22.
    u->ChangeSkinData();
    ProcessMessages();
    EXPECT_EQ(u->Width(), 15);
    EXPECT_EQ(u->Height(), 22);
    screen.Click(ButtonPt(u, TzpSkinUpDown::kUp));
    // The position goes from 1 to 2.
    EXPECT_EQ(u->Position(), 2);
}

TEST_F(UpDownTest, PropertiesFromAFormResource)
{
    RegisterSkinControls();
    TForm* f = Application->CreateForm<TForm>();
    int upClicked = 0;
    // The handler is registered under the name the resource uses, before the resource is read.
    f->Handlers().Add<TNotifyEvent>("UpDown1UpClick", [&](TObject*) { ++upClicked; });
    f->ReadResource(R"(object Form2: TForm
  Width = 300
  Height = 200
  object UpDown1: TzpSkinUpDown
    Left = 8
    Top = 8
    Width = 30
    Height = 40
    SkinDataName = 'vupdown'
    UseSkinSize = False
    Orientation = udVertical
    Increment = 5
    Position = 150
    Min = -10
    Max = 200
    OnUpButtonClick = UpDown1UpClick
  end
  object UpDown2: TzpSkinUpDown
    Left = 100
    Position = 500
  end
end
)",
        "UpDownResource");
    auto* u = dynamic_cast<TzpSkinUpDown*>(f->FindComponent("UpDown1"));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->SkinDataName(), "vupdown");
    EXPECT_FALSE(u->UseSkinSize());
    EXPECT_EQ(u->Orientation(), udVertical);
    EXPECT_EQ(u->Increment(), 5);
    EXPECT_EQ(u->Min(), -10);
    EXPECT_EQ(u->Max(), 200);
    // 150 exceeds the default Max of 100, yet it is kept, so the position is not clamped until Max
    // 200 is read.
    EXPECT_EQ(u->Position(), 150) << "a position read before the range that holds it";
    f->Show();
    ProcessMessages();
    // (15,10) lies in the upper, increasing half of the 30 by 40 vertical control.
    screen.Click(u->ClientToScreen({15, 10}));
    EXPECT_EQ(upClicked, 1) << "the named handler is bound";
    // 150 plus the increment of 5.
    EXPECT_EQ(u->Position(), 155);
    auto* u2 = dynamic_cast<TzpSkinUpDown*>(f->FindComponent("UpDown2"));
    ASSERT_NE(u2, nullptr);
    // UpDown2 keeps the default range 0 to 100, so 500 becomes 100.
    EXPECT_EQ(u2->Position(), 100) << "a position outside the range is brought into it";
}

TEST_F(UpDownTest, AutomationTreeShowsTheValue)
{
    auto* u = MakeUpDown();
    u->SetName("UpDown1");
    u->SetMin(-5);
    u->SetPosition(-2);
    u->SetOrientation(udVertical);
    const std::string tree = UiTreeJson();
    const std::string expected = "\"name\": \"UpDown1\"";
    // The search for the value fragment starts at this name, so the match must belong to UpDown1
    // and not to another control earlier in the tree.
    const size_t at = tree.find(expected);
    ASSERT_NE(at, std::string::npos) << tree;
    EXPECT_NE(tree.find("\"position\": -2, \"min\": -5, \"max\": 100, \"orientation\": \"vertical\"", at),
        std::string::npos)
        << tree;
}

} // namespace
} // namespace zp::test
