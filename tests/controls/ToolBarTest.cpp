// The skinned tool bar: centring its children, the scroll arrows appearing when the row does not
// fit, scrolling by press and by hover (driven by the window system's clock), widening a scrolled
// bar, and what it passes on to the buttons on it.

#include "ControlsFixture.h"

#include "controls/ToolBarButton.h"
#include "platform/stdctrls/Panel.h"
#include "platform/vcl/ImgList.h"
#include "platform/win/MessageQueue.h"

namespace zp::test {
namespace {

// A button of the kind the bar speaks to, recording what it is told.
class RecordingButton : public TGraphicControl, public TzpToolBarButton {
public:
    explicit RecordingButton(TComponent* owner)
        : TGraphicControl(owner)
    {
    }
    void SetBarSkinData(TzpSkinData* value) override { skinData = value; }
    void SetBarSkinDataName(const std::string& name) override { skinDataName = name; }
    void SetBarFlat(bool value) override { flat = value; }
    void SetBarShowCaption(bool value) override { showCaption = value; }
    void BarImagesChanged() override { ++imagesChanged; }

    TzpSkinData* skinData = nullptr;
    std::string skinDataName;
    bool flat = false, showCaption = false;
    int imagesChanged = 0;
};

class ToolBarTest : public ControlsFixture {
protected:
    // A scrolling bar of width x 30 with `count` skinned 60-pixel items side by side.
    TzpSkinToolBar* MakeBar(int width, int count, TzpSkinData* skin = nullptr)
    {
        bar = Make<TzpSkinToolBar>(TRect::FromSize(20, 20, width, 30), skin);
        bar->SetCanScroll(true);
        for (int i = 0; i < count; ++i)
            AddItem(60 * i);
        ProcessMessages();
        return bar;
    }
    TzpSkinPanel* AddItem(int left)
    {
        auto* item = new TzpSkinPanel(form);
        item->SetParent(bar);
        item->SetBounds(left, 0, 60, 20);
        items.push_back(item);
        return item;
    }
    // The middle of the left (0) or right (1) arrow on the screen.
    TPoint Arrow(int i) const
    {
        const TRect w = GetWindowRect(bar->Handle());
        return {i == 0 ? w.left + 6 : w.right - 6, w.top + w.Height() / 2};
    }
    int FirstLeft() const { return items.front()->Left(); }

    TzpSkinToolBar* bar = nullptr;
    std::vector<TControl*> items;
};

TEST_F(ToolBarTest, ChildrenAreCentredVertically)
{
    bar = Make<TzpSkinToolBar>(TRect::FromSize(20, 20, 300, 40));
    auto* plain = new TPanel(form);
    plain->SetParent(bar);
    plain->SetBounds(0, 0, 50, 20);
    auto* skinned = new TzpSkinPanel(form);
    skinned->SetParent(bar);
    skinned->SetBounds(60, 0, 50, 10);
    ProcessMessages();
    EXPECT_EQ(plain->Top(), 10);
    EXPECT_EQ(skinned->Top(), 15);
    bar->SetHeight(60);
    EXPECT_EQ(plain->Top(), 20);
    EXPECT_EQ(skinned->Top(), 25);
    bar->SetAdjustControls(false);
    skinned->SetBounds(60, 0, 50, 10);
    EXPECT_EQ(skinned->Top(), 0) << "without AdjustControls a child stays where it is put";
}

TEST_F(ToolBarTest, ArrowsAppearOnlyWhenTheRowDoesNotFit)
{
    MakeBar(200, 2);
    EXPECT_FALSE(bar->ArrowsShown());
    EXPECT_EQ(bar->ClientWidth(), 200);
    AddItem(150);
    ProcessMessages();
    EXPECT_TRUE(bar->ArrowsShown());
    EXPECT_EQ(bar->ClientWidth(), 200 - 2 * TzpSkinToolBar::kArrowWidth);
    EXPECT_EQ(bar->ClientOrigin().x, bar->Parent()->ClientToScreen({20, 0}).x + TzpSkinToolBar::kArrowWidth);
    // The built-in arrows: framed button-face fills.
    const TRect w = GetWindowRect(bar->Handle());
    EXPECT_EQ(screen.PixelAt({w.left, w.top}), ColorToRGB(clBtnShadow));
    EXPECT_EQ(screen.PixelAt({w.left + 2, w.top + 2}), ColorToRGB(clBtnFace));
    // The row made short enough for the narrower client: the arrows go.
    items.back()->SetWidth(20);
    ProcessMessages();
    EXPECT_FALSE(bar->ArrowsShown());
    EXPECT_EQ(bar->ClientWidth(), 200);
}

TEST_F(ToolBarTest, PressingTheArrowsScrollsAPageWithinTheRow)
{
    MakeBar(200, 5); // a row of 300 in a client of 176: 124 pixels hidden
    ASSERT_TRUE(bar->ArrowsShown());
    const int client = bar->ClientWidth();
    ASSERT_EQ(client, 176);
    struct Step {
        int offset, arrow, position;
    };
    const Step steps[] = {
        {0, 1, 124}, // one client width, but never beyond the end
        {0, 1, 124},
        {0, 0, 0}, // back, never before the start
        {0, 0, 0},
        {50, 1, 50}, // ScrollOffset pages
        {50, 1, 100},
        {50, 1, 124},
        {50, 0, 74},
    };
    for (const Step& s : steps) {
        bar->SetScrollOffset(s.offset);
        screen.Click(Arrow(s.arrow));
        EXPECT_EQ(bar->ScrollPosition(), s.position) << "offset " << s.offset << " arrow " << s.arrow;
        EXPECT_EQ(FirstLeft(), -s.position) << "the row moves with the position";
    }
    bar->SetScrollOffset(-10);
    EXPECT_EQ(bar->ScrollOffset(), 50) << "a negative page is refused";
}

TEST_F(ToolBarTest, HoverScrollsEveryIntervalUntilTheEnd)
{
    MakeBar(200, 5, Skin("glacier"));
    ASSERT_TRUE(bar->ArrowsShown());
    bar->SetHotScroll(true);
    bar->SetScrollOffset(30);
    bar->SetScrollTimerInterval(0);
    ASSERT_EQ(bar->ScrollTimerInterval(), 50) << "0 keeps the previous interval";
    screen.MoveTo(Arrow(1));
    ProcessMessages();
    EXPECT_TRUE(bar->ArrowHot(1));
    EXPECT_EQ(bar->ScrollPosition(), 0) << "hovering waits one interval";
    const int expected[] = {30, 60, 90, 120, 124, 124};
    for (int position : expected) {
        PumpFor(50);
        EXPECT_EQ(bar->ScrollPosition(), position);
    }
    // Leaving the bar ends the hover (noticed within 100 ms); nothing scrolls afterwards.
    screen.MoveTo(Arrow(0));
    ProcessMessages();
    EXPECT_TRUE(bar->ArrowHot(0));
    PumpFor(50);
    EXPECT_EQ(bar->ScrollPosition(), 94);
    screen.MoveTo(bar->Parent()->ClientToScreen({5, 200}));
    PumpFor(120);
    EXPECT_FALSE(bar->ArrowHot(0) || bar->ArrowHot(1));
    const int stopped = bar->ScrollPosition();
    PumpFor(300);
    EXPECT_EQ(bar->ScrollPosition(), stopped);
}

TEST_F(ToolBarTest, WideningAScrolledBarBringsTheRowBack)
{
    MakeBar(200, 5);
    screen.Click(Arrow(1));
    ASSERT_EQ(bar->ScrollPosition(), 124);
    bar->SetWidth(250);
    EXPECT_EQ(bar->ScrollPosition(), 74) << "back right by the growth";
    EXPECT_EQ(FirstLeft(), -74);
    bar->SetWidth(300);
    EXPECT_EQ(bar->ScrollPosition(), 24);
    bar->SetWidth(400);
    EXPECT_EQ(bar->ScrollPosition(), 0) << "never beyond the start";
    EXPECT_EQ(FirstLeft(), 0);
    EXPECT_FALSE(bar->ArrowsShown());
}

TEST_F(ToolBarTest, PassesItsLooksToTheButtons)
{
    bar = Make<TzpSkinToolBar>(TRect::FromSize(20, 20, 300, 30));
    auto* button = new RecordingButton(form);
    button->SetParent(bar);
    bar->SetFlat(true);
    EXPECT_TRUE(button->flat);
    TzpSkinData* skin = Skin("classic");
    bar->SetSkinData(skin);
    EXPECT_EQ(button->skinData, skin);
    bar->SetShowCaptions(true);
    EXPECT_FALSE(button->showCaption) << "only with AutoShowHideCaptions";
    bar->SetShowCaptions(false);
    bar->SetAutoShowHideCaptions(true);
    bar->SetShowCaptions(true);
    EXPECT_TRUE(button->showCaption);
    EXPECT_EQ(bar->Width(), 300) << "widths are used only when both are set";
    bar->SetWidthWithCaptions(280);
    bar->SetWidthWithoutCaptions(180);
    bar->SetShowCaptions(false);
    EXPECT_EQ(bar->Width(), 180);
    bar->SetShowCaptions(true);
    EXPECT_EQ(bar->Width(), 280);
    auto* images = new TCustomImageList(form);
    bar->SetImages(images);
    EXPECT_EQ(button->imagesChanged, 1);
    images->SetWidth(24); // changes of the list itself reach the buttons too
    EXPECT_EQ(button->imagesChanged, 2);
    delete images;
    EXPECT_EQ(bar->Images(), nullptr) << "a destroyed list is forgotten";
}

} // namespace
} // namespace zp::test
