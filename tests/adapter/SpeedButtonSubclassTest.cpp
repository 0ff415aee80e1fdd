// The adapter's speed button (a control without a window) on the headless screen: normal, hot,
// held and down looks from the "resizetoolbutton" description, clicks still working, and the
// native look back once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/ButtonFamily.h"
#include "controls/looks/SkinPart.h"
#include "platform/stdctrls/SpeedButton.h"

namespace zp::test {
namespace {

class SpeedButtonSubclassTest : public AdapterFixture {
protected:
    // The button is 60 by 28 at (20,20), and each click raises clicks, so a test can check that
    // clicks still arrive through the adapter.
    TSpeedButton* MakeSpeedButton()
    {
        TSpeedButton* b = Make<TSpeedButton>(TRect::FromSize(20, 20, 60, 28));
        b->OnClick = [this](TObject*) { ++clicks; };
        return b;
    }
    // Hooks only "tspeedbutton" controls. With useSkinSize false the button keeps its own size, so
    // faces composed at that size can be compared pixel for pixel. Pumping after Loaded lets the
    // hooking settle before shots are taken.
    TzpaMantler* MakeSpeedAdapter(TzpSkinData* skin, bool useSkinSize = false)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->SpeedButtonSubclass()->Add("tspeedbutton");
        a->SetSpeedButtonUseSkinSize(useSkinSize);
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    // The dynamic_cast to a reference throws if the named control is not a button description.
    const TzpDataSkinButtonControl& Desc(const char* name = "resizetoolbutton")
    {
        return dynamic_cast<const TzpDataSkinButtonControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl(name))]);
    }
    // Composes the face a w by h button shows when painted from rectangle S of the description's
    // picture; S chooses the state.
    Bitmap Expected(const TRect& S, int w, int h)
    {
        const auto& d = Desc();
        Bitmap out(w, h, PixelFormat::Bgr24);
        ComposeStateImage(
            PartGeometryOf(d), false, w, h, S, *skinData->ActivePictures()[size_t(d.pictureindex)], out);
        return out;
    }
    int clicks = 0;
};

TEST_F(SpeedButtonSubclassTest, EachStateShowsItsRectangle)
{
    TSpeedButton* b = MakeSpeedButton();
    TzpaMantler* a = MakeSpeedAdapter(Skin("classic"));
    const auto& d = Desc();
    const int w = b->Width(), h = b->Height();
    const TRect all {0, 0, w, h};
    // Precondition: if the normal and down faces were equal, the held and down checks below could
    // pass on the wrong face.
    ASSERT_GT(Differences(Expected(d.skinrect, w, h), Expected(d.downskinrect, w, h), all), 0);
    // The pointer is moved away and messages pumped for 100 ms so the hot state has settled before
    // the normal face is shot.
    screen.MoveTo({5, 5});
    PumpFor(100);
    EXPECT_EQ(Differences(Shot(b), Expected(d.skinrect, w, h), all), 0) << "normal";
    screen.MoveTo(Centre(b));
    PumpFor(100);
    EXPECT_EQ(Differences(Shot(b), Expected(d.activeskinrect, w, h), all), 0) << "hot";
    screen.Press(Centre(b));
    // No pump after Press: the held face has to be on screen already.
    EXPECT_EQ(Differences(Shot(b), Expected(d.downskinrect, w, h), all), 0) << "held";
    screen.Release(Centre(b));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Differences(Shot(b), Expected(d.activeskinrect, w, h), all), 0) << "released";

    // The group index is given before SetDown so the button stays down after the pointer has left
    // it.
    b->SetGroupIndex(1);
    b->SetDown(true);
    screen.MoveTo({5, 5});
    PumpFor(100);
    EXPECT_EQ(Differences(Shot(b), Expected(d.downskinrect, w, h), all), 0) << "down";
    b->SetDown(false);
    b->SetEnabled(false);
    EXPECT_EQ(Differences(Shot(b),
                  Expected(d.disabledskinrect.IsEmpty() ? d.skinrect : d.disabledskinrect, w, h), all),
        0)
        << "disabled";
    b->SetEnabled(true);

    // The skinned normal face is kept so that, once the adapter is deleted, a differing shot shows
    // the native look is back.
    const Bitmap skinned = Shot(b);
    delete a;
    PumpFor(100);
    EXPECT_GT(Differences(skinned, Shot(b), all), 0) << "native again";
    screen.Click(Centre(b));
    EXPECT_EQ(clicks, 2) << "and still clicking";
}

// With SpeedButtonUseSkinSize a description that sizes only the width gives the button its height.
TEST_F(SpeedButtonSubclassTest, UseSkinSizeTakesTheHeightOfAWidthOnlyDescription)
{
    TSpeedButton* b = MakeSpeedButton();
    auto* a = new TzpaMantler(form);
    a->SetAdapterType(zpaUseClasses);
    a->SpeedButtonSubclass()->Add("tspeedbutton");
    a->SetSpeedButtonSkinDataName("toolbutton");
    a->SetSpeedButtonUseSkinSize(true);
    a->SetSkinData(Skin("classic"));
    a->Loaded();
    PumpFor(50);
    const auto& d = Desc("toolbutton");
    // Precondition: a rightbottompoint of (0,0) marks the description as sizing only the width,
    // which is the case this test needs.
    ASSERT_EQ(d.rightbottompoint, TPoint(0, 0));
    EXPECT_EQ(b->Height(), d.skinrect.Height());
}

} // namespace
} // namespace zp::test
