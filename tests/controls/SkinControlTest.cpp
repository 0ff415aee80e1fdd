// The skinned control base: sizing kinds, the built-in size without a skin, and the separate
// painting of border bands and centre.

#include "ControlsFixture.h"

#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class SkinControlTest : public ControlsFixture { };

TEST_F(SkinControlTest, SizingKindsForceTheirDimensions)
{
    TzpSkinData* skin = Skin("glacier");
    struct Case {
        const char* description;
        bool widthFree, heightFree;
    };
    const Case cases[] = {{"panel", true, true}, {"button", true, false}, {"vscrollbar", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        auto* control = Make<TzpSkinCustomControl>(TRect::FromSize(10, 10, 170, 140));
        control->SetSkinDataName(c.description);
        control->SetSkinData(skin);
        const TRect R = skin->SkinControls()[size_t(skin->FindSkinControl(c.description))]->skinrect;
        EXPECT_EQ(control->Width(), c.widthFree ? 170 : R.Width());
        EXPECT_EQ(control->Height(), c.heightFree ? 140 : R.Height());
        delete control;
    }
}

TEST_F(SkinControlTest, DefaultSizeAppliesOnlyWithoutASkin)
{
    auto* control = Make<TzpSkinCustomControl>(TRect::FromSize(10, 10, 170, 140));
    control->SetDefaultHeight(30);
    EXPECT_EQ(control->Height(), 30);
    control->SetDefaultWidth(0);
    EXPECT_EQ(control->Width(), 170) << "DefaultWidth 0 leaves the width";
    EXPECT_EQ(Pixel(control, {20, 10}), ColorToRGB(clBtnFace)) << "the built-in look";
}

TEST_F(SkinControlTest, SeparateBordersPaintTheSamePicture)
{
    TzpSkinData* skin = Skin("obsidian");
    auto* whole = Make<TzpSkinCustomControl>(TRect::FromSize(10, 10, 170, 130));
    auto* apart = Make<TzpSkinCustomControl>(TRect::FromSize(200, 10, 170, 130));
    for (auto* c : {whole, apart}) {
        c->SetSkinDataName("panel");
        c->SetSkinData(skin);
    }
    apart->SetSeparateBorders(true);
    ASSERT_EQ(apart->SizingKind(), 1);
    EXPECT_EQ(Differences(Shot(whole), Shot(apart), {0, 0, 170, 130}), 0);
    // Without the centre only the bands are drawn.
    apart->SetPaintClient(false);
    EXPECT_EQ(Differences(Shot(whole), Shot(apart), {0, 0, 170, 3}), 0);
}

} // namespace
} // namespace zp::test
