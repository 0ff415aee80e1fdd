// The skinned check and radio box: toggling by mouse, Space and accelerator, radio groups, the
// grayed cycle, and the pictures of the flat look with and without a skin.

#include "ControlsFixture.h"

#include "skin/SkinControls.h"

namespace zp::test {
namespace {

// Fixture whose `fired` list records, in order, each box whose `OnClick` ran, so a test can check
// both how many clicks fired and which box fired them.
class CheckRadioBoxTest : public ControlsFixture {
protected:
    // Puts a box on the form through `Make`, with the given skin or none, and gives it the caption
    // "&Option", so 'o' is its accelerator.
    TzpSkinCheckRadioBox* MakeBox(TRect r, TzpSkinData* skin = nullptr)
    {
        auto* b = Make<TzpSkinCheckRadioBox>(r, skin);
        b->SetCaption("&Option");
        // `b` is captured by value, so each box's handler pushes that box and not the last one
        // made.
        b->OnClick = [this, b](TObject*) { fired.push_back(b); };
        return b;
    }
    std::vector<TzpSkinCheckRadioBox*> fired;
};

TEST_F(CheckRadioBoxTest, TogglesByClickSpaceAndAccelerator)
{
    auto* b = MakeBox(TRect::FromSize(20, 20, 150, 25));
    screen.Click(Centre(b));
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(b->Focused());
    screen.KeyPress(VK_SPACE);
    EXPECT_FALSE(b->Checked());
    // A lowercase 'o' matches the "&O" of the caption. `Perform` returns 1 when the box took the
    // character, and the box toggles back to checked. `fired` then holds three entries: click,
    // Space, accelerator.
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 'o'), 1);
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(fired.size(), 3u);
    // A press on the box and a release outside it leave it as it was.
    screen.Press(Centre(b));
    // (300, 100) in client coordinates lies outside the 150 x 25 box, so the release falls off it.
    screen.MoveTo(ScreenPt(b, {300, 100}));
    screen.Release(ScreenPt(b, {300, 100}));
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(CheckRadioBoxTest, RadioBoxesOfAGroupUncheckEachOther)
{
    auto* a = MakeBox(TRect::FromSize(20, 20, 150, 25));
    auto* b = MakeBox(TRect::FromSize(20, 50, 150, 25));
    auto* other = MakeBox(TRect::FromSize(20, 80, 150, 25));
    for (auto* r : {a, b, other})
        r->SetRadio(true);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    other->SetGroupIndex(2);
    // `other` is checked in group 2 and `a` in group 1 first. `fired` is cleared afterwards, so
    // only `b`'s click is counted.
    screen.Click(Centre(other));
    screen.Click(Centre(a));
    fired.clear();
    screen.Click(Centre(b));
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(other->Checked()) << "another group stays";
    ASSERT_EQ(fired.size(), 1u) << "only the newly checked box fires";
    EXPECT_EQ(fired[0], b);
    screen.Click(Centre(b));
    EXPECT_TRUE(b->Checked()) << "a click never unchecks a radio button";
}

TEST_F(CheckRadioBoxTest, AllowGrayedCyclesThroughThreeStates)
{
    auto* b = MakeBox(TRect::FromSize(20, 20, 150, 25));
    b->SetAllowGrayed(true);
    // From unchecked, each click moves one step along unchecked, grayed, checked, unchecked.
    const TCheckBoxState expected[] = {cbGrayed, cbChecked, cbUnchecked};
    for (TCheckBoxState s : expected) {
        screen.Click(Centre(b));
        EXPECT_EQ(b->State(), s);
    }
    // The grayed state is set directly before `Checked` is cleared.
    b->SetState(cbGrayed);
    b->SetChecked(false);
    EXPECT_EQ(b->State(), cbGrayed) << "clearing Checked keeps a grayed box grayed";
    auto* r = MakeBox(TRect::FromSize(20, 50, 150, 25));
    r->SetRadio(true);
    r->SetAllowGrayed(true);
    screen.Click(Centre(r));
    EXPECT_EQ(r->State(), cbChecked) << "a radio button is never grayed";
}

TEST_F(CheckRadioBoxTest, BuiltInSquareShowsHotAndCheckedLooks)
{
    auto* b = MakeBox(TRect::FromSize(20, 20, 150, 25));
    b->SetCanFocused(false);
    const int h = b->Height();
    // The built-in square is centred vertically. With h = 25, row h / 2 - 7 = 5 is its top edge,
    // and (10, 12) lies inside it.
    EXPECT_EQ(Pixel(b, {3, h / 2 - 7}), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(b, {10, h / 2}), ColorToRGB(clWindow));
    screen.MoveTo(Centre(b));
    EXPECT_EQ(Pixel(b, {3, h / 2 - 7}), RGB(59, 107, 183));
    b->SetChecked(true);
    // With h = 25, c = 8, so the mark's pixel checked is (7, 13).
    const int c = h / 2 - 4;
    EXPECT_EQ(Pixel(b, {7, c + 5}), RGB(0, 0, 0)) << "the check mark's first stroke";
    b->SetRadio(true);
    EXPECT_EQ(Pixel(b, {9, h / 2}), RGB(0, 0, 0)) << "the radio dot";
}

// The flat look draws the state's picture of the description at (3, centred), key colour left out.
TEST_F(CheckRadioBoxTest, FlatLookShowsTheStatePicture)
{
    TzpSkinData* skin = Skin("glacier");
    auto* b = MakeBox(TRect::FromSize(20, 20, 150, 25), skin);
    b->SetCanFocused(false);
    const auto& d = dynamic_cast<const TzpDataSkinCheckRadioControl&>(
        *skin->SkinControls()[size_t(skin->FindSkinControl("checkbox"))]);
    const Bitmap& picture = *skin->ActivePictures()[size_t(d.pictureindex)];
    EXPECT_EQ(b->Width(), 150) << "a flat box keeps its size";
    // Counts the picture pixels of rectangle S that differ on the screen. The picture is placed at
    // x = 3, with its top chosen so that the `checkimagerect` height is centred. With h = 25 and a
    // height of 13, top = 12 - 6 = 6. The key colour is S's bottom-left pixel, and pixels of that
    // colour are not compared.
    auto matches = [&](const TRect& S) {
        const Bitmap shot = Shot(b);
        const int top = b->Height() / 2 - d.checkimagerect.Height() / 2;
        const TColor key = picture.GetPixel(S.left, S.bottom - 1);
        int differ = 0;
        for (int y = 0; y < S.Height(); ++y)
            for (int x = 0; x < S.Width(); ++x) {
                const TColor want = picture.GetPixel(S.left + x, S.top + y);
                if (want != key && shot.GetPixel(3 + x, top + y) != want)
                    ++differ;
            }
        return differ;
    };
    EXPECT_EQ(matches(d.uncheckimagerect), 0);
    b->SetChecked(true);
    EXPECT_EQ(matches(d.checkimagerect), 0);
    screen.MoveTo(Centre(b));
    EXPECT_EQ(matches(d.activecheckimagerect), 0);
    // The mouse is still over the box, so the grayed state shows the hot grayed picture.
    b->SetAllowGrayed(true);
    b->SetState(cbGrayed);
    EXPECT_EQ(matches(d.activegrayedcheckimagerect), 0);
}

TEST_F(CheckRadioBoxTest, FramedLookTakesTheDescriptionsSize)
{
    TzpSkinData* skin = Skin("classic");
    // 40 is asked for, but with the framed look the height becomes the description's, while the
    // width stays 150.
    auto* b = MakeBox(TRect::FromSize(20, 20, 150, 40), skin);
    b->SetFlat(false);
    const auto& d = *skin->SkinControls()[size_t(skin->FindSkinControl("checkbox"))];
    EXPECT_EQ(b->Height(), d.skinrect.Height()) << "a width-only description fixes the height";
    EXPECT_EQ(b->Width(), 150);
}

} // namespace
} // namespace zp::test
